#include "ui/DropCheckWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <variant>

#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "entry/KeyRules.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/text/Utf8.h"
#include "settings/DropLimitFile.h"
#include "ui/FocusedWheel.h"
#include "ui/KeyPressFilter.h"
#include "ui/NamedComboBox.h"
#include "ui/ReportPrinting.h"
#include "ui/UMain.h"

namespace vd {

TDropCheckWindow* DropCheckWindow = nullptr;

namespace {

constexpr int kGap = 8;
constexpr int kValueWidth = 380;
// The refusal box opens over the limit box.
constexpr int kMessageOffsetX = 40;
constexpr int kMessageOffsetY = 60;

// Whatever the window stores, its file gives back whole.
static_assert(TDropLimit::kMaxChars <= kDropLimitLineChars);

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The usual limits: lighting circuits, the load, from the substation.
QStringList LimitItems() {
  std::string separator;
  AppendUtf8(separator, DecimalSeparator());
  return {Q("2" + separator + "5"), QStringLiteral("3"), QStringLiteral("5"),
          Q("7" + separator + "5")};
}

TDropLimit StoredLimit() {
  if (const std::optional<std::string> text = LoadDropLimitText()) {
    if (std::optional<TDropLimit> limit = TDropLimit::FromText(*text)) return *limit;
  }
  return *TDropLimit::FromText(kDefaultDropLimit);
}

QLabel* ValueLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // A fixed width keeps the window's width whatever the texts; long ones wrap.
  label->setFixedWidth(kValueWidth);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QColor VerdictColor(TVerdict verdict) {
  return verdict == TVerdict::vdWithin ? QColor(0, 110, 0) : QColor(170, 0, 0);
}

// The first place beside the main window that lies wholly on its screen: on its right, on its
// left, below it; failing all, on its right, kept on the screen as far as it goes.
QPoint BesidePlace(const TForm& main, QSize size) {
  const QRect frame = main.frameGeometry();
  const QPoint right(frame.right() + 1 + kGap, frame.top());
  const QScreen* screen = main.screen();
  if (screen == nullptr) return right;
  const QRect area = screen->availableGeometry();
  for (const QPoint place : {right, QPoint(frame.left() - kGap - size.width(), frame.top()),
                             QPoint(frame.left(), frame.bottom() + 1 + kGap)}) {
    if (area.contains(QRect(place, size))) return place;
  }
  return {std::max(area.left(), std::min(right.x(), area.right() + 1 - size.width())),
          std::max(area.top(), std::min(right.y(), area.bottom() + 1 - size.height()))};
}

}  // namespace

TCheckedRequest CompletedRequest(TForm1& main) {
  TCheckedRequest request;
  request.Inputs = main.Calc.Inputs;
  request.Results = {main.Calc.LineCurrent, main.Calc.DropVolts, main.Calc.DropFraction};
  request.PowerText = main.GetInputText(TInputField::ifPower);
  request.VoltageText = main.GetInputText(TInputField::ifVoltage);
  request.LengthText = main.GetInputText(TInputField::ifLength);
  request.SectionText = main.GetInputText(TInputField::ifSection);
  request.CosPhiText = main.GetInputText(TInputField::ifCosPhi);
  request.PrecisionText = main.Calc.PrecisionText;
  return request;
}

TDropCheckWindow::TDropCheckWindow() : main_(*Form1), limit_(StoredLimit()) {
  setWindowTitle(QStringLiteral("Проверка и подбор"));
  setAccessibleName(windowTitle());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  SetFormStyle(TFormStyle::fsStayOnTop);
  setFont(main_.font());
  BuildControls();
  BindEvents();
  // The window takes the size of its texts and follows them; the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void TDropCheckWindow::BuildControls() {
  QWidget* client = Client();
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);

  LimitBox = new TNamedComboBox(client);
  LimitBox->setEditable(true);
  LimitBox->setInsertPolicy(QComboBox::NoInsert);
  LimitBox->setCompleter(nullptr);
  LimitBox->addItems(LimitItems());
  TakeWheelOnlyWithFocus(LimitBox);
  ShowLimit();
  LimitBox->setAccessibleName(QStringLiteral("Допустимая потеря напряжения, процентов"));
  auto* limitCaption = new QLabel(QStringLiteral("&Допустимая потеря, %:"), client);
  limitCaption->setBuddy(LimitBox);
  form->addRow(limitCaption, LimitBox);

  InputsValue = ValueLabel(client);
  VerdictValue = ValueLabel(client);
  ResultsValue = ValueLabel(client);
  SectionValue = ValueLabel(client);
  LengthValue = ValueLabel(client);
  NextValue = ValueLabel(client);
  LengthCaption = new QLabel(client);
  form->addRow(QStringLiteral("Исходные данные:"), InputsValue);
  form->addRow(QStringLiteral("Потеря напряжения:"), ResultsValue);
  form->addRow(QStringLiteral("Проверка:"), VerdictValue);
  form->addRow(QStringLiteral("Наименьшее сечение:"), SectionValue);
  form->addRow(LengthCaption, LengthValue);
  form->addRow(QStringLiteral("На шаг длиннее:"), NextValue);

  CopyButton = new QPushButton(QStringLiteral("&Копировать"), client);
  PrintButton = new QPushButton(QStringLiteral("&Печать…"), client);
  CloseButton = new QPushButton(QStringLiteral("&Закрыть"), client);
  CopyButton->setAccessibleName(QStringLiteral("Копировать отчёт"));
  PrintButton->setAccessibleName(QStringLiteral("Печать отчёта"));
  CloseButton->setAccessibleName(QStringLiteral("Закрыть"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {CopyButton, PrintButton, CloseButton}) {
    button->setAutoDefault(true);
    buttons->addWidget(button);
  }
  // A click on "Закрыть" closes like Escape: it must not first take the focus from the limit box,
  // which would commit a limit the user is walking away from.
  CloseButton->setFocusPolicy(Qt::TabFocus);

  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(kGap, kGap, kGap, kGap);
  column->addLayout(form);
  column->addLayout(buttons);

  setTabOrder(LimitBox, CopyButton);
  setTabOrder(CopyButton, PrintButton);
  setTabOrder(PrintButton, CloseButton);
}

void TDropCheckWindow::BindEvents() {
  BindKeyPress(LimitBox, [this](QObject* /*sender*/, unsigned char& key) {
    Application->Guard(
        [&] { key = ComboNumberKeyFilter(key, LimitBox->currentText().toStdString()); });
  });
  // Enter and leaving the box end the typing; a picked item is taken at once.
  connect(LimitBox->lineEdit(), &QLineEdit::editingFinished, this,
          Guarded([this] { CommitLimit(); }));
  connect(LimitBox, &QComboBox::activated, this, Guarded([this] { CommitLimit(); }));
  connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { CopyReport(); }));
  connect(PrintButton, &QPushButton::clicked, this, Guarded([this] { PrintReport(); }));
  connect(CloseButton, &QPushButton::clicked, this, Guarded([this] { Close(); }));
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, Guarded([this] { Close(); }));
  connect(&main_, &TForm1::RequestCompleted, this, Guarded([this] { FollowMainWindow(); }));
  connect(&main_, &TForm1::ResultsCleared, this, Guarded([this] { ForgetRequest(); }));
}

// However the window goes (its own close or the application's end while it is shown), the text
// field loses the focus on a window no longer whole: that is no commit.
TDropCheckWindow::~TDropCheckWindow() {
  LimitBox->lineEdit()->disconnect(this);
  LimitBox->disconnect(this);
}

void TDropCheckWindow::FormCreate() { FollowMainWindow(); }

// Placed once, at its first showing, when its size is final (see BesidePlace); like the other
// secondary windows it does not follow later moves of the main window.
void TDropCheckWindow::FormShow() {
  if (placed_) return;
  placed_ = true;
  const QPoint place = BesidePlace(main_, frameGeometry().size());
  SetLeft(place.x());
  SetTop(place.y());
}

// The window goes once the close is handled; the next open command makes a new one. Every way
// out (Escape, "Закрыть", the title bar's close button) drops a limit typed but not committed.
// The window stays while the refusal box of its last commit is still to be answered: that box's
// event loop runs under CommitLimit, which must find the window when it returns.
void TDropCheckWindow::FormClose(TCloseAction& action) {
  if (committing_) {
    action = TCloseAction::caNone;
    return;
  }
  closing_ = true;
  ShowLimit();
  action = TCloseAction::caFree;
  if (DropCheckWindow == this) DropCheckWindow = nullptr;
}

void TDropCheckWindow::FormDestroy() {
  if (DropCheckWindow == this) DropCheckWindow = nullptr;
}

void TDropCheckWindow::FollowMainWindow() {
  request_ = CompletedRequest(main_);
  Recheck();
}

void TDropCheckWindow::ForgetRequest() {
  request_.reset();
  Recheck();
}

void TDropCheckWindow::Recheck() {
  CopyButton->setEnabled(request_.has_value());
  PrintButton->setEnabled(request_.has_value());
  if (!request_) {
    ShowNoRequest();
    return;
  }
  const TCheckedRequest& request = *request_;
  check_ = CheckDrop(request.Inputs, request.Results, limit_);
  const std::string& precision = request.PrecisionText;
  InputsValue->setText(Q(InputsText(request)));
  ResultsValue->setText(Q(ResultsText(request.Results, precision)));
  VerdictValue->setText(Q(VerdictText(check_.Verdict, request.Results, precision, limit_)));
  QPalette palette = VerdictValue->palette();
  palette.setColor(QPalette::WindowText, VerdictColor(check_.Verdict));
  VerdictValue->setPalette(palette);
  SectionValue->setText(Q(SmallestSectionText(check_.Section, precision, limit_)));
  LengthCaption->setText(Q("Наибольшая длина при " + request.SectionText + " мм²:"));
  LengthValue->setText(Q(LongestLengthText(check_.Length, precision, limit_)));
  NextValue->setText(Q(NextLengthText(check_.Length, precision, limit_)));
}

void TDropCheckWindow::ShowNoRequest() {
  check_ = {};
  InputsValue->setText(Q(kNoRequestText));
  for (QLabel* value : {ResultsValue, VerdictValue, SectionValue, LengthValue, NextValue}) {
    value->setText(Q(kNoFigureText));
  }
  VerdictValue->setPalette(InputsValue->palette());
  LengthCaption->setText(QStringLiteral("Наибольшая длина:"));
}

void TDropCheckWindow::CommitLimit() {
  // The refusal box takes the focus from the limit box, which ends its typing once more.
  if (committing_ || closing_) return;
  std::variant<TDropLimit, TLimitRefusal> read =
      TDropLimit::Read(LimitBox->currentText().toStdString());
  if (const auto* refusal = std::get_if<TLimitRefusal>(&read)) {
    RefuseLimit(*refusal);
    return;
  }
  const bool changed = std::get<TDropLimit>(read).Text() != limit_.Text();
  limit_ = std::move(std::get<TDropLimit>(read));
  ShowLimit();
  if (!changed) return;
  Recheck();
  // The new limit holds for this window even when the file cannot take it.
  SaveDropLimitText(limit_.Text());
}

void TDropCheckWindow::RefuseLimit(TLimitRefusal refusal) {
  committing_ = true;
  const QPointer<TDropCheckWindow> alive(this);
  MessageDlgPos(LimitRefusalText(refusal), TMsgDlgType::mtError, TMsgDlgButtons::mbOK, 0,
                Left() + kMessageOffsetX, Top() + kMessageOffsetY);
  if (!alive) return;
  committing_ = false;
  ShowLimit();
  LimitBox->setFocus();
  LimitBox->lineEdit()->selectAll();
}

void TDropCheckWindow::ShowLimit() {
  const QString text = Q(limit_.Text());
  // On the item, if it is one, so that the arrow keys and the wheel step on from it.
  LimitBox->setCurrentIndex(LimitBox->findText(text));
  LimitBox->setEditText(text);
}

std::string TDropCheckWindow::ReportText() const {
  if (!request_) return {};
  return DropReport(*request_, limit_, check_);
}

void TDropCheckWindow::CopyReport() {
  if (request_) QApplication::clipboard()->setText(Q(ReportText()));
}

void TDropCheckWindow::PrintReport() {
  if (request_) PreviewAndPrintReport(this, Q(ReportText()));
}

}  // namespace vd
