#include "platform/qt/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vd {

namespace {

TDialogResponder* g_responder = nullptr;

// "\r" (and "\r\n") in the program's texts is a line break.
QString BoxText(const std::string& text) {
  QString result = QString::fromStdString(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

QRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint Centred(const QSize& size) {
  const QRect area = ScreenArea();
  return {area.x() + (area.width() - size.width()) / 2,
          area.y() + (area.height() - size.height()) / 2};
}

// A message box whose outer frame's top-left corner goes to a given point. The box knows its
// size only when it is about to appear, so the point is applied there; a negative coordinate
// keeps the centred default for that axis.
class TPlacedMessageBox : public QMessageBox {
 public:
  TPlacedMessageBox(int x, int y) : QMessageBox(QApplication::activeWindow()), x_(x), y_(y) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QPoint centred = Centred(frameGeometry().size());
    move(x_ >= 0 ? x_ : centred.x(), y_ >= 0 ? y_ : centred.y());
  }

 private:
  int x_;
  int y_;
};

void SetUpBox(QMessageBox& box, const QString& title, QMessageBox::Icon icon, const QString& text) {
  box.setWindowTitle(title);
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
}

TModalResult ShowMessageBox(const TMessageRequest& request) {
  const TBoxWords& words = request.words;
  TPlacedMessageBox box(request.x, request.y);
  if (request.type == TMsgDlgType::mtWarning) {
    SetUpBox(box, QString::fromUtf8(words.warningTitle), QMessageBox::Warning,
             BoxText(request.text));
  } else {
    SetUpBox(box, QString::fromUtf8(words.errorTitle), QMessageBox::Critical,
             BoxText(request.text));
  }
  if (request.buttons == TMsgDlgButtons::mbOK) {
    QPushButton* ok = box.addButton(QString::fromUtf8(words.ok), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return TModalResult::mrOk;
  }
  QPushButton* yes = box.addButton(QString::fromUtf8(words.yes), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromUtf8(words.no), QMessageBox::NoRole);
  QPushButton* cancel =
      request.buttons == TMsgDlgButtons::mbYesNoCancel
          ? box.addButton(QString::fromUtf8(words.cancel), QMessageBox::RejectRole)
          : nullptr;
  QPushButton* preferred = request.defaultAnswer == TModalResult::mrNo ? no
                           : request.defaultAnswer == TModalResult::mrCancel && cancel != nullptr
                               ? cancel
                               : yes;
  box.setDefaultButton(preferred);
  box.setEscapeButton(cancel != nullptr ? cancel : no);
  box.exec();
  if (box.clickedButton() == yes) return TModalResult::mrYes;
  // A box closed by the program's end, with no button pressed, answers as Escape does.
  if (box.clickedButton() == no) return TModalResult::mrNo;
  return cancel != nullptr ? TModalResult::mrCancel : TModalResult::mrNo;
}

// A dialog centred on the screen once its layout has given it its final size.
class TCentredDialog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    move(Centred(frameGeometry().size()));
  }
};

std::optional<std::string> ShowInputBox(const TInputRequest& request) {
  TCentredDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(request.caption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* prompt = new QLabel(BoxText(request.prompt), &dialog);
  prompt->setTextFormat(Qt::PlainText);
  auto* field = new QLineEdit(&dialog);
  field->setMaxLength(255);
  field->setText(QString::fromStdString(request.defaultText));
  field->selectAll();
  field->setMinimumWidth(240);
  prompt->setBuddy(field);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(prompt);
  layout->addWidget(field);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  field->setFocus();
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return field->text().toStdString();
}

}  // namespace

TModalResult MessageDlgPos(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons,
                           int /*helpContext*/, int x, int y) {
  return MessageBoxAt({message, type, buttons, x, y});
}

TModalResult MessageBoxAt(const TMessageRequest& request) {
  if (g_responder != nullptr) {
    return g_responder->Message(request);
  }
  return ShowMessageBox(request);
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
  const TInputRequest request{caption, prompt, defaultText};
  const std::optional<std::string> answer =
      g_responder != nullptr ? g_responder->Input(request) : ShowInputBox(request);
  return answer.value_or(defaultText);
}

void ShowErrorBox(const std::string& title, const std::string& message) {
  if (g_responder != nullptr) {
    g_responder->ErrorBox({title, message});
    return;
  }
  QMessageBox box(QApplication::activeWindow());
  SetUpBox(box, QString::fromStdString(title), QMessageBox::Critical, BoxText(message));
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void SetDialogResponder(TDialogResponder* responder) noexcept { g_responder = responder; }

TDialogResponder* DialogResponder() noexcept { return g_responder; }

}  // namespace vd
