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
#include <iterator>
#include <string_view>
#include <utility>
#include <variant>

#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "entry/KeyRules.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/PlatformError.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/RussianQtDialogs.h"
#include "platform/text/Utf8.h"
#include "settings/DropLimitFile.h"
#include "sizing/CheckHeatingTexts.h"
#include "table/output/RowCheckTexts.h"
#include "texts/WindowTexts.h"
#include "ui/FocusedWheel.h"
#include "ui/HeldTableRow.h"
#include "ui/KeyPressFilter.h"
#include "ui/NamedComboBox.h"
#include "ui/OwnBoxes.h"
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

QString Q(const char* text) { return QString::fromUtf8(text); }

// The usual limits, with the platform's decimal separator.
QStringList LimitItems() {
  std::string separator;
  AppendUtf8(separator, DecimalSeparator());
  QStringList items;
  for (const std::string_view item : texts::kCheckLimitItems) {
    std::string text(item);
    if (const std::size_t comma = text.find(','); comma != std::string::npos) {
      text.replace(comma, 1, separator);
    }
    items << Q(text);
  }
  return items;
}

QLabel* ValueLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // A fixed width keeps the window's width whatever the texts; long ones wrap.
  label->setFixedWidth(kValueWidth);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QColor VerdictColor(bool within) { return within ? QColor(0, 110, 0) : QColor(170, 0, 0); }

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

TDropCheckWindow::TDropCheckWindow()
    : main_(*Form1),
      limit_(StoredDropLimit()),
      heatingTexts_(StoredHeatingTexts()),
      heating_(*ReadHeatingTexts(heatingTexts_)) {
  setWindowTitle(Q(texts::kCheckTitle));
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
  BuildHeatingInputs(form);

  LimitBox = new TNamedComboBox(client);
  LimitBox->setEditable(true);
  LimitBox->setInsertPolicy(QComboBox::NoInsert);
  LimitBox->setCompleter(nullptr);
  LimitBox->addItems(LimitItems());
  TakeWheelOnlyWithFocus(LimitBox);
  ShowLimit();
  LimitBox->setAccessibleName(Q(texts::kCheckLimitName));
  auto* limitCaption = new QLabel(Q(texts::kCheckLimitCaption), client);
  limitCaption->setBuddy(LimitBox);
  form->addRow(limitCaption, LimitBox);

  InputsValue = ValueLabel(client);
  VerdictValue = ValueLabel(client);
  ResultsValue = ValueLabel(client);
  SectionValue = ValueLabel(client);
  LengthValue = ValueLabel(client);
  NextValue = ValueLabel(client);
  LengthCaption = new QLabel(client);
  // In the order of texts::kCheckRows; the length row's caption follows the section.
  HeatingValue = ValueLabel(client);
  SectionCaption = new QLabel(client);
  SectionCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
  QLabel* const values[] = {InputsValue,  ResultsValue, VerdictValue, HeatingValue,
                            SectionValue, LengthValue,  NextValue};
  static_assert(std::size(values) == std::size(texts::kCheckRows));
  for (std::size_t i = 0; i < std::size(values); ++i) {
    if (texts::kCheckRows[i].text == nullptr) {
      form->addRow(LengthCaption, values[i]);
    } else if (values[i] == SectionValue) {
      // Its caption says when the section is chosen by the drop alone.
      SectionCaption->setText(Q(texts::kCheckRows[i].text));
      form->addRow(SectionCaption, values[i]);
    } else {
      form->addRow(Q(texts::kCheckRows[i].text), values[i]);
    }
  }

  // In the order of texts::kCheckButtons.
  QPushButton** const buttonMembers[] = {&CopyButton, &PrintButton, &CloseButton};
  static_assert(std::size(buttonMembers) == std::size(texts::kCheckButtons));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (std::size_t i = 0; i < std::size(buttonMembers); ++i) {
    const texts::TButtonText& text = texts::kCheckButtons[i];
    auto* button = new QPushButton(Q(text.caption), client);
    button->setAccessibleName(Q(text.accessibleName));
    button->setAutoDefault(true);
    buttons->addWidget(button);
    *buttonMembers[i] = button;
  }
  // A click on "Закрыть" closes like Escape: it must not first take the focus from the limit box,
  // which would commit a limit the user is walking away from.
  CloseButton->setFocusPolicy(Qt::TabFocus);

  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(kGap, kGap, kGap, kGap);
  column->addLayout(form);
  column->addLayout(buttons);

  setTabOrder(DeviceEdit, LimitBox);
  setTabOrder(LimitBox, CopyButton);
  setTabOrder(CopyButton, PrintButton);
  setTabOrder(PrintButton, CloseButton);
  // The window opens in the limit, as it did before the heating inputs came above it.
  LimitBox->setFocus();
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
  BindHeatingEvents();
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
  for (QWidget* input : {static_cast<QWidget*>(LayingBox), static_cast<QWidget*>(AmbientEdit),
                         static_cast<QWidget*>(DeratingEdit), static_cast<QWidget*>(DeviceEdit)}) {
    input->disconnect(this);
  }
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
  ShowHeatingTexts();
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

void TDropCheckWindow::TableRowChanged() { Recheck(); }

void TDropCheckWindow::Recheck() {
  CopyButton->setEnabled(request_.has_value());
  PrintButton->setEnabled(request_.has_value());
  row_.reset();
  if (!request_) {
    ShowNoRequest();
    return;
  }
  if (const TRowInMainWindow* row = TableRowOfRequest(*request_)) {
    row_ = *row;
    ShowRowCheck(*request_, *row_);
  } else {
    ShowSectionCheck(*request_);
  }
}

void TDropCheckWindow::ShowSectionCheck(const TCheckedRequest& request) {
  check_ = CheckWithHeating(request, limit_, heating_);
  const TDropCheck& drop = check_.Drop;
  const std::string& precision = request.PrecisionText;
  InputsValue->setText(Q(InputsText(request)));
  ResultsValue->setText(Q(ResultsText(request.Results, precision)));
  ShowVerdict(VerdictText(drop.Verdict, request.Results, precision, limit_),
              drop.Verdict == TVerdict::vdWithin);
  ShowHeating(request);
  SectionCaption->setText(Q(SmallestSectionCaption(check_.Heating.has_value())));
  SectionValue->setText(Q(CheckedSectionText(check_, precision, limit_)));
  LengthCaption->setText(
      Q(texts::kCheckLengthCaption[0] + request.SectionText + texts::kCheckLengthCaption[1]));
  LengthValue->setText(Q(LongestLengthText(drop.Length, precision, limit_)));
  NextValue->setText(Q(NextLengthText(drop.Length, precision, limit_)));
}

// The table's answer: the drop from the source, and the section and the length for the row and
// the rows below, not those that would hold for the section alone.
void TDropCheckWindow::ShowRowCheck(const TCheckedRequest& request, const TRowInMainWindow& row) {
  check_ = {};
  InputsValue->setText(Q(RowInputsText(row, request)));
  ResultsValue->setText(Q(RowResultsText(row, request)));
  // The verdict's line tells the drop; the heating has its own line and colour.
  ShowVerdict(RowVerdictText(row, request.PrecisionText), row.Result.DropWithin);
  // The table checks the row's heating under the row's own laying, not the window's.
  HeatingValue->setText(Q(RowHeatingText(row, request)));
  QPalette palette = InputsValue->palette();
  if (const std::optional<bool> within = RowHeatingWithin(row)) {
    palette.setColor(QPalette::WindowText, VerdictColor(*within));
  }
  HeatingValue->setPalette(palette);
  SectionCaption->setText(Q(SmallestSectionCaption(true)));
  SectionValue->setText(Q(RowSmallestText(row)));
  LengthCaption->setText(
      Q(texts::kCheckLengthCaption[0] + request.SectionText + texts::kCheckLengthCaption[1]));
  const std::optional<TLongestLength> length = RowLength(row);
  LengthValue->setText(Q(RowLengthText(row, length, request.PrecisionText)));
  NextValue->setText(Q(RowNextLengthText(row, length, request.PrecisionText)));
}

void TDropCheckWindow::ShowVerdict(const std::string& text, bool within) {
  VerdictValue->setText(Q(text));
  QPalette palette = VerdictValue->palette();
  palette.setColor(QPalette::WindowText, VerdictColor(within));
  VerdictValue->setPalette(palette);
}

void TDropCheckWindow::ShowHeating(const TCheckedRequest& request) {
  HeatingValue->setText(Q(HeatingLineText(check_, request, heating_)));
  QPalette palette = InputsValue->palette();
  if (const std::optional<bool> within = HeatingWithin(check_)) {
    palette.setColor(QPalette::WindowText, VerdictColor(*within));
  }
  HeatingValue->setPalette(palette);
}

void TDropCheckWindow::ShowNoRequest() {
  check_ = {};
  InputsValue->setText(Q(kNoRequestText));
  for (QLabel* value :
       {ResultsValue, VerdictValue, HeatingValue, SectionValue, LengthValue, NextValue}) {
    value->setText(Q(kNoFigureText));
  }
  VerdictValue->setPalette(InputsValue->palette());
  HeatingValue->setPalette(InputsValue->palette());
  SectionCaption->setText(Q(SmallestSectionCaption(heating_.Laying.has_value())));
  LengthCaption->setText(Q(texts::kCheckLengthCaptionBare));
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
  const bool changed =
      std::get<TDropLimit>(read).Text(UserNumberFormat()) != limit_.Text(UserNumberFormat());
  limit_ = std::move(std::get<TDropLimit>(read));
  ShowLimit();
  if (!changed) return;
  Recheck();
  // The new limit holds for this window even when the file cannot take it.
  try {
    SaveDropLimitText(limit_.Text(UserNumberFormat()));
  } catch (const EPlatformError&) {
    OwnBox(texts::kOwnSettingsNotSaved[0] + std::string(kDropLimitFile) +
               texts::kOwnSettingsNotSaved[1],
           TMsgDlgType::mtError, TMsgDlgButtons::mbOK, Left() + kMessageOffsetX,
           Top() + kMessageOffsetY);
  }
}

void TDropCheckWindow::RefuseLimit(TLimitRefusal refusal) {
  committing_ = true;
  const QPointer<TDropCheckWindow> alive(this);
  OwnBox(LimitRefusalText(refusal), TMsgDlgType::mtError, TMsgDlgButtons::mbOK,
         Left() + kMessageOffsetX, Top() + kMessageOffsetY);
  if (!alive) return;
  committing_ = false;
  ShowLimit();
  LimitBox->setFocus();
  LimitBox->lineEdit()->selectAll();
}

void TDropCheckWindow::ShowLimit() {
  const QString text = Q(limit_.Text(UserNumberFormat()));
  // On the item, if it is one, so that the arrow keys and the wheel step on from it.
  LimitBox->setCurrentIndex(LimitBox->findText(text));
  LimitBox->setEditText(text);
}

std::string TDropCheckWindow::ReportText() const {
  if (!request_) return {};
  if (row_) return RowCheckReport(*row_, *request_);
  return HeatingCheckReport(*request_, limit_, check_, heating_);
}

void TDropCheckWindow::CopyReport() {
  if (request_) QApplication::clipboard()->setText(Q(ReportText()));
}

void TDropCheckWindow::PrintReport() {
  const TRussianQtDialogs russian;
  if (request_) PreviewAndPrintReport(this, Q(ReportText()));
}

}  // namespace vd
