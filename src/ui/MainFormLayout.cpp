// The main window's controls as data: one row per control, in creation order (a later control
// lies above an earlier one), with its parent, place, size, text, font and tab order.

#include <QFontMetrics>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "calc/CrossSections.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"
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

constexpr int kNoTabStop = -1;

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
  const char* name;
  TMaker make;
  TParent parent;
  QRect geometry;
  const char* text;
  TFontSpec font;
  int tabOrder;
};

using F = TForm1;
constexpr auto W = TParent::paWindow;
constexpr auto P = TParent::paResultPanel;

// clang-format off
const TControlRow kControls[] = {
  {"Label1",       Make<&F::Label1>,       W, {56, 107, 155, 16},  "Напряжение сети (B)",        kBold13,    kNoTabStop},
  {"Label2",       Make<&F::Label2>,       W, {24, 75, 187, 16},   "Мощность нагрузки (кВт)",    kBold13,    kNoTabStop},
  {"Label3",       Make<&F::Label3>,       W, {40, 139, 173, 16},  "Длина участка сети (м)",     kBold13,    kNoTabStop},
  {"Label4",       Make<&F::Label4>,       W, {16, 171, 195, 16},  "Сечение провода (мм. кв.)",  kBold13,    kNoTabStop},
  {"Label7",       Make<&F::Label7>,       W, {168, 203, 44, 16},  "Сos ф",                      kBold13,    kNoTabStop},
  {"Label9",       Make<&F::Label9>,       W, {72, 235, 142, 16},  "Материал провода",           kBold13,    kNoTabStop},
  {"Label10",      Make<&F::Label10>,      W, {168, 6, 370, 20},   "Расчет потери напряжения в электросетях", kHeading, kNoTabStop},
  {"Label11",      Make<&F::Label11>,      W, {266, 26, 155, 20},  "переменного тока",           kHeading,   kNoTabStop},
  {"Label12",      Make<&F::Label12>,      W, {471, 192, 96, 32},  "Ip = ???,?",                 kCurrent,   kNoTabStop},
  {"mosh",         Make<&F::mosh>,         W, {224, 72, 120, 24},  "",                           kRegular13, 0},
  {"len",          Make<&F::len>,          W, {224, 136, 120, 24}, "",                           kRegular13, 2},
  {"RadioGroup1",  Make<&F::RadioGroup1>,  W, {16, 264, 361, 97},  "Подключение нагрузки",       kBold13,    kNoTabStop},
  {"RadioButton1", Make<&F::RadioButton1>, W, {24, 288, 345, 17},  "Однофазное или  двухфазное без рабочего нуля", kRegular13, 6},
  {"RadioButton2", Make<&F::RadioButton2>, W, {24, 336, 113, 17},  "Трёхфазное",                 kRegular13, 8},
  {"GroupBox1",    Make<&F::GroupBox1>,    W, {368, 64, 289, 121}, "    Результат   ",           kBold13,    kNoTabStop},
  {"Label13",      Make<&F::Label13>,      P, {8, 16, 273, 97},    "",                           kRegular13, kNoTabStop},
  {"Label5",       Make<&F::Label5>,       P, {24, 40, 65, 16},    "В Вольтах",                  kRegular13, kNoTabStop},
  {"Label6",       Make<&F::Label6>,       P, {24, 80, 81, 16},    "В процентах",                kRegular13, kNoTabStop},
  {"Volts",        Make<&F::Volts>,        P, {144, 38, 15, 20},   "",                           kResult,    kNoTabStop},
  {"Label8",       Make<&F::Label8>,       P, {144, 78, 15, 20},   "",                           kResult,    kNoTabStop},
  {"ComboBox1",    Make<&F::ComboBox1>,    W, {224, 232, 121, 24}, "",                           kRegular13, 5},
  {"cosp",         Make<&F::cosp>,         W, {224, 200, 120, 24}, "",                           kRegular13, 4},
  {"RadioButton3", Make<&F::RadioButton3>, W, {24, 312, 281, 17},  "Двухфазное с рабочим нулём", kRegular13, 7},
  {"voltage",      Make<&F::voltage>,      W, {224, 104, 121, 21}, "220",                        kWindowFont, 1},
  {"Sq",           Make<&F::Sq>,           W, {224, 168, 121, 21}, "1,5",                        kWindowFont, 3},
};
// clang-format on

const char* const kMaterials[] = {"Медь", "Алюминий"};
const char* const kAcVoltages[] = {"220", "380"};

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
  for (const TControlRow& row : kControls) {
    QWidget* parent = row.parent == TParent::paWindow ? client : GroupBox1;
    QWidget* control = row.make(*this, parent);
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(row.geometry);
    control->setFont(FontOf(row.font));
    SetText(control, QString::fromUtf8(row.text));
    if (auto* label = qobject_cast<QLabel*>(control)) FitLabel(label);
    if (row.tabOrder != kNoTabStop) tabStops.emplace_back(row.tabOrder, control);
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
  const int dcWidth = textWidth(QStringLiteral("постоянного тока"));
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
  ComboBox1->addItems(Items(kMaterials));
  ComboBox1->setCurrentIndex(0);
  SetUpNumberCombo(voltage, Items(kAcVoltages), QStringLiteral("220"));
  SetUpNumberCombo(Sq, Items(kCrossSections), QStringLiteral("1,5"));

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
