// The check window's heating inputs: the laying's list and the three number fields above the
// allowed drop, committed each on its own as the limit is (Enter, an item chosen, leaving the
// field), refused with the window's own box, and kept in their file.

#include <QPointer>
#include <iterator>

#include "entry/KeyRules.h"
#include "platform/number/PlatformError.h"
#include "platform/qt/Application.h"
#include "texts/WindowTexts.h"
#include "ui/DropCheckWindow.h"
#include "ui/FocusedWheel.h"
#include "ui/KeyPressFilter.h"
#include "ui/NamedComboBox.h"
#include "ui/OwnBoxes.h"

namespace vd {

namespace {

// The refusal box opens over the inputs, as the limit's does.
constexpr int kMessageOffsetX = 40;
constexpr int kMessageOffsetY = 60;

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(const char* text) { return QString::fromUtf8(text); }
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The number fields in the order of texts::kCheckHeatingInputs after the list.
constexpr THeatingField kEditFields[] = {THeatingField::hfAmbient, THeatingField::hfDerating,
                                         THeatingField::hfDevice};

QLabel* Caption(const texts::TCheckInputText& text, QWidget* input, QWidget* parent) {
  input->setObjectName(Q(text.name));
  input->setAccessibleName(Q(text.accessibleName));
  auto* caption = new QLabel(Q(text.caption), parent);
  caption->setBuddy(input);
  return caption;
}

}  // namespace

void TDropCheckWindow::BuildHeatingInputs(QFormLayout* form) {
  QWidget* client = Client();
  static_assert(std::size(texts::kCheckHeatingInputs) == 1 + std::size(kEditFields));
  LayingBox = new TNamedComboBox(client);
  LayingBox->addItem(Q(texts::kCheckNoLaying));
  for (const TLaying laying : kLayings) LayingBox->addItem(Q(LayingNames(laying).Russian));
  TakeWheelOnlyWithFocus(LayingBox);
  form->addRow(Caption(texts::kCheckHeatingInputs[0], LayingBox, client), LayingBox);

  QLineEdit** const edits[] = {&AmbientEdit, &DeratingEdit, &DeviceEdit};
  for (std::size_t i = 0; i < std::size(edits); ++i) {
    const texts::TCheckInputText& text = texts::kCheckHeatingInputs[i + 1];
    auto* edit = new QLineEdit(client);
    edit->setPlaceholderText(Q(text.placeholder));
    edit->setMaxLength(static_cast<int>(kHeatingLineChars));
    form->addRow(Caption(text, edit, client), edit);
    *edits[i] = edit;
  }
  ShowHeatingTexts();
  setTabOrder(LayingBox, AmbientEdit);
  setTabOrder(AmbientEdit, DeratingEdit);
  setTabOrder(DeratingEdit, DeviceEdit);
}

void TDropCheckWindow::BindHeatingEvents() {
  connect(LayingBox, &QComboBox::activated, this,
          Guarded([this] { CommitHeating(THeatingField::hfLaying); }));
  for (const THeatingField field : kEditFields) {
    QLineEdit* edit = HeatingEdit(field);
    // A medium may be below zero; a factor and a rating never are.
    const bool signedNumber = field == THeatingField::hfAmbient;
    BindKeyPress(edit, [edit, signedNumber](QObject* /*sender*/, unsigned char& key) {
      Application->Guard([&] {
        const std::string text = edit->text().toStdString();
        key = signedNumber ? NumericKeyFilter(key, text) : ComboNumberKeyFilter(key, text);
      });
    });
    connect(edit, &QLineEdit::editingFinished, this,
            Guarded([this, field] { CommitHeating(field); }));
  }
}

QLineEdit* TDropCheckWindow::HeatingEdit(THeatingField field) const {
  switch (field) {
    case THeatingField::hfAmbient:
      return AmbientEdit;
    case THeatingField::hfDerating:
      return DeratingEdit;
    case THeatingField::hfDevice:
      return DeviceEdit;
    case THeatingField::hfLaying:
      break;
  }
  return nullptr;
}

std::string TDropCheckWindow::HeatingText(THeatingField field) const {
  if (field != THeatingField::hfLaying) return HeatingEdit(field)->text().toStdString();
  const int index = LayingBox->currentIndex();
  if (index <= 0) return {};
  return std::string(LayingNames(kLayings[static_cast<std::size_t>(index - 1)]).Russian);
}

void TDropCheckWindow::ShowHeatingTexts() {
  const std::optional<TLaying> laying = LayingOfName(heatingTexts_.Laying);
  int index = 0;
  for (std::size_t i = 0; laying && i < kLayings.size(); ++i) {
    if (kLayings[i] == *laying) index = static_cast<int>(i) + 1;
  }
  LayingBox->setCurrentIndex(index);
  for (const THeatingField field : kEditFields) {
    HeatingEdit(field)->setText(Q(HeatingTextOf(heatingTexts_, field)));
  }
}

void TDropCheckWindow::CommitHeating(THeatingField field) {
  // The refusal box takes the focus from the field, which ends its typing once more.
  if (committing_ || closing_) return;
  const std::string text = HeatingText(field);
  if (text == HeatingTextOf(heatingTexts_, field)) return;
  if (const std::optional<std::string> refusal = HeatingTextRefusal(field, text)) {
    RefuseHeating(field, *refusal);
    return;
  }
  HeatingTextOf(heatingTexts_, field) = text;
  heating_ = *ReadHeatingTexts(heatingTexts_);
  Recheck();
  SaveHeating();
}

// The new inputs hold for this window even when the file cannot take them.
void TDropCheckWindow::SaveHeating() {
  try {
    SaveHeatingTexts(heatingTexts_);
  } catch (const EPlatformError&) {
    OwnBox(
        texts::kOwnSettingsNotSaved[0] + std::string(kHeatingFile) + texts::kOwnSettingsNotSaved[1],
        TMsgDlgType::mtError, TMsgDlgButtons::mbOK, Left() + kMessageOffsetX,
        Top() + kMessageOffsetY);
  }
}

void TDropCheckWindow::RefuseHeating(THeatingField field, const std::string& message) {
  committing_ = true;
  const QPointer<TDropCheckWindow> alive(this);
  OwnBox(message, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, Left() + kMessageOffsetX,
         Top() + kMessageOffsetY);
  if (!alive) return;
  committing_ = false;
  ShowHeatingTexts();
  QLineEdit* edit = HeatingEdit(field);
  if (edit == nullptr) return;
  edit->setFocus();
  edit->selectAll();
}

}  // namespace vd
