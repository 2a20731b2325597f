// The main window's controls as data: one row per control, in creation order (a later control
// lies above an earlier one), with its parent, place, size and font; its name, text and tab order
// are those of the same row of the shells' common table.

#include <QFontMetrics>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "calc/CrossSections.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"
#include "texts/WindowTexts.h"
#include "ui/Labels.h"
#include "ui/UMain.h"

namespace vd {

namespace {

enum class TParent { paWindow, paResultPanel };

struct TFontSpec {
  const char* face;
  int pixelHeight;
  bool bold;
  bool italic;
};

constexpr TFontSpec kWindowFont{"MS Sans Serif", 11, false, false};
constexpr TFontSpec kRegular13{"MS Sans Serif", 13, false, false};
constexpr TFontSpec kBold13{"MS Sans Serif", 13, true, false};
constexpr TFontSpec kHeading{"MS Sans Serif", 17, true, false};
constexpr TFontSpec kResult{"MS Sans Serif", 16, true, true};
constexpr TFontSpec kCurrent{"Palatino Linotype", 24, false, false};

using TMaker = QWidget* (*)(TForm1& form, QWidget* parent);

// Creates the control's class and stores it in the member.
template <auto Member>
QWidget* Make(TForm1& form, QWidget* parent) {
  using T = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
  auto* control = new T(parent);
  form.*Member = control;
  return control;
}

struct TControlRow {
  TMaker make;
  TParent parent;
  QRect geometry;
  TFontSpec font;
};

using F = TForm1;
constexpr auto W = TParent::paWindow;
constexpr auto P = TParent::paResultPanel;

// clang-format off
// In the order of texts::kMainControls, which names each control and gives its text.
const TControlRow kControls[] = {
  {Make<&F::Label1>,          W, {56, 107, 155, 16},   kBold13},
  {Make<&F::Label2>,          W, {24, 75, 187, 16},    kBold13},
  {Make<&F::Label3>,          W, {40, 139, 173, 16},   kBold13},
  {Make<&F::Label4>,          W, {16, 171, 195, 16},   kBold13},
  {Make<&F::Label7>,          W, {168, 203, 44, 16},   kBold13},
  {Make<&F::Label9>,          W, {72, 235, 142, 16},   kBold13},
  {Make<&F::Label10>,         W, {168, 6, 370, 20},    kHeading},
  {Make<&F::Label11>,         W, {266, 26, 155, 20},   kHeading},
  {Make<&F::Label12>,         W, {471, 192, 96, 32},   kCurrent},
  {Make<&F::mosh>,            W, {224, 72, 120, 24},   kRegular13},
  {Make<&F::len>,             W, {224, 136, 120, 24},  kRegular13},
  {Make<&F::RadioGroup1>,     W, {16, 264, 361, 97},   kBold13},
  {Make<&F::RadioButton1>,    W, {24, 288, 345, 17},   kRegular13},
  {Make<&F::RadioButton2>,    W, {24, 336, 113, 17},   kRegular13},
  {Make<&F::GroupBox1>,       W, {368, 64, 289, 121},  kBold13},
  {Make<&F::Label13>,         P, {8, 16, 273, 97},     kRegular13},
  {Make<&F::Label5>,          P, {24, 40, 65, 16},     kRegular13},
  {Make<&F::Label6>,          P, {24, 80, 81, 16},     kRegular13},
  {Make<&F::Volts>,           P, {144, 38, 15, 20},    kResult},
  {Make<&F::Label8>,          P, {144, 78, 15, 20},    kResult},
  {Make<&F::ComboBox1>,       W, {224, 232, 121, 24},  kRegular13},
  {Make<&F::cosp>,            W, {224, 200, 120, 24},  kRegular13},
  {Make<&F::RadioButton3>,    W, {24, 312, 281, 17},   kRegular13},
  {Make<&F::voltage>,         W, {224, 104, 121, 21},  kWindowFont},
  {Make<&F::Sq>,              W, {224, 168, 121, 21},  kWindowFont},
};
// clang-format on
static_assert(std::size(kControls) == std::size(texts::kMainControls));

// The caption label of each input, which names it for screen readers.
struct TBuddy {
  QLabel* F::*label;
  QWidget* input;
};

QFont FontOf(const TFontSpec& font) {
  return UiFont(QString::fromUtf8(font.face), font.pixelHeight, font.bold, font.italic);
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

void SetText(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
    box->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  }
}

// Labels are opaque in their parent's colour and size themselves to their text from their
// left edge; the panel's Label13 keeps its size.
void FitLabel(QLabel* label) {
  label->setAutoFillBackground(true);
  SetColor(label, clBtnFace());
  label->setWordWrap(false);
  label->setTextFormat(Qt::PlainText);
  label->setMargin(0);
  label->setIndent(0);
}

// The fallback faces run wider than the designed ones: a button whose text would be cut at its
// designed width gets a narrower width of the same face.
void FitText(QAbstractButton* button) {
  for (const QFont::Stretch stretch : {QFont::SemiCondensed, QFont::Condensed}) {
    if (button->sizeHint().width() <= button->width()) return;
    QFont font = button->font();
    font.setStretch(stretch);
    button->setFont(font);
  }
}

QStringList Items(const auto& texts) {
  QStringList items;
  for (const std::string_view text : texts) {
    items << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  return items;
}

// The starting text of a control that the table names.
QString ControlText(std::string_view name) {
  for (const texts::TControlText& control : texts::kMainControls) {
    if (name == control.name) return QString::fromUtf8(control.text);
  }
  return {};
}

void SetUpNumberCombo(QComboBox* combo, const QStringList& items, const QString& text) {
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->addItems(items);
  combo->setCurrentIndex(0);
  combo->setEditText(text);
}

}  // namespace

void TForm1::BuildControls() {
  QWidget* client = Client();
  client->setFont(FontOf(kWindowFont));
  SetColor(client, clBtnFace());
  client->setAutoFillBackground(true);

  std::vector<std::pair<int, QWidget*>> tabStops;
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const TControlRow& row = kControls[i];
    const texts::TControlText& text = texts::kMainControls[i];
    QWidget* parent = row.parent == TParent::paWindow ? client : GroupBox1;
    QWidget* control = row.make(*this, parent);
    control->setObjectName(QString::fromUtf8(text.name));
    control->setGeometry(row.geometry);
    control->setFont(FontOf(row.font));
    SetText(control, QString::fromUtf8(text.text));
    if (auto* label = qobject_cast<QLabel*>(control)) FitLabel(label);
    if (text.tabOrder != texts::kNoTabStop) tabStops.emplace_back(text.tabOrder, control);
  }

  // The result labels are sized when a result is written into them: Volts and Label8 are empty
  // and Label12 is hidden until then, and measuring them now would load their two faces at start
  // for nothing that shows.
  for (QLabel* label :
       {Label1, Label2, Label3, Label4, Label7, Label9, Label10, Label11, Label5, Label6}) {
    AutoSize(label);
  }
  // The heading's second line switches between the two network kinds: room for the wider one.
  const QFontMetrics heading(Label11->font());
  const auto textWidth = [&heading](const QString& text) {
    return heading.boundingRect(QRect(0, 0, 1000, 100), Qt::AlignLeft, text).width();
  };
  const int dcWidth = textWidth(QString::fromUtf8(texts::kDcHeading));
  Label11->resize(Label11->width() + std::max(0, dcWidth - textWidth(Label11->text())),
                  Label11->height());
  SetTextColor(Label10, clNavy());
  SetTextColor(Label11, clNavy());
  Label12->hide();

  for (QLabel* label : {Label13, Label5, Label6, Volts, Label8}) {
    label->setCursor(Qt::PointingHandCursor);
  }
  SetColor(GroupBox1, clBtnFace());

  for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3}) FitText(button);
  RadioButton1->setChecked(true);
  ComboBox1->addItems(Items(texts::kMaterials));
  ComboBox1->setCurrentIndex(0);
  SetUpNumberCombo(voltage, Items(texts::kAcVoltages), ControlText("voltage"));
  SetUpNumberCombo(Sq, Items(kCrossSections), ControlText("Sq"));

  for (const TBuddy& buddy :
       {TBuddy{&F::Label2, mosh}, TBuddy{&F::Label1, voltage}, TBuddy{&F::Label3, len},
        TBuddy{&F::Label4, Sq}, TBuddy{&F::Label7, cosp}, TBuddy{&F::Label9, ComboBox1}}) {
    (this->*buddy.label)->setBuddy(buddy.input);
  }

  // Qt's own focus chain cannot be reordered reliably around drop-down boxes (their text field
  // drops out of it), so the window keeps its tab order itself; see focusNextPrevChild.
  std::sort(tabStops.begin(), tabStops.end());
  tabOrder_.clear();
  for (const auto& [order, control] : tabStops) tabOrder_.push_back(control);
  mosh->setFocus();
}

}  // namespace vd
