#include "ui/USave.h"

#include <QPalette>

#include "entry/KeyRules.h"
#include "platform/qt/Application.h"
#include "platform/qt/Colors.h"
#include "platform/qt/Fonts.h"
#include "settings/DefaultsEditorFile.h"
#include "texts/WindowTexts.h"
#include "ui/UMain.h"

namespace vd {

TForm3* Form3 = nullptr;
std::unique_ptr<TStringList> DefaultsList;

namespace {

constexpr int kRowHeight = 18;
constexpr int kPlacementDrop = 50;
// The rows of a DC editor: all but cos φ.
constexpr int kDcEditorRows = 4;

// DefaultsList for one load or one store, released on every way out of it.
class TDefaultsListScope {
 public:
  TDefaultsListScope() { DefaultsList = std::make_unique<TStringList>(); }
  ~TDefaultsListScope() { DefaultsList.reset(); }
  TDefaultsListScope(const TDefaultsListScope&) = delete;
  TDefaultsListScope& operator=(const TDefaultsListScope&) = delete;
};

}  // namespace

TForm3::TForm3() {
  setWindowTitle(QString::fromUtf8(texts::kEditorTitle));
  // A dialog frame with the close box alone.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  SetFormStyle(TFormStyle::fsStayOnTop);
  setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
  QPalette background = palette();
  background.setColor(QPalette::Window, clBackground());
  setPalette(background);
  setAutoFillBackground(true);
  SetClientSize(252, 166);
  BuildControls();
}

void TForm3::BuildControls() {
  ValueListEditor1 = new TValueListEditor(Client());
  ValueListEditor1->setGeometry(5, 8, 241, 117);
  ValueListEditor1->SetTitleCaptions(texts::kEditorColumns[0], texts::kEditorColumns[1]);
  ValueListEditor1->SetDefaultRowHeight(kRowHeight);
  ValueListEditor1->SetNamesColumnWidth(180);
  ValueListEditor1->InsertRow(texts::kEditorRows[0], "", true);
  ValueListEditor1->SetOnKeyPress(
      [this](unsigned char& key) { Application->Guard([&] { ValueListEditor1KeyPress(key); }); });

  Button1 = new QPushButton(QString::fromUtf8(texts::kEditorButton), Client());
  Button1->setGeometry(88, 136, 75, 25);
  // Enter presses the button only while it has the focus: it is no window default.
  Button1->setAutoDefault(true);
  Button1->setDefault(false);
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));

  setTabOrder(ValueListEditor1, Button1);
  ValueListEditor1->setFocus();
}

void TForm3::FormCreate() {
  Form1->EditorShown = true;
  Form3->SetTop(Form1->Top() + kPlacementDrop);
  Form3->SetLeft(Form1->Left());
  for (int row = 1; row <= kDcEditorRows - 1; ++row) {
    ValueListEditor1->InsertRow(texts::kEditorRows[row], "", true);
  }
  acMode_ = Form1->Calc.AcMode;
  if (acMode_) {
    ValueListEditor1->InsertRow(texts::kEditorRows[kDcEditorRows], "", true);
  } else {
    // The title and four rows fill the grid; the window keeps its size.
    ValueListEditor1->resize(ValueListEditor1->width(), ValueListEditor1->height() - kRowHeight);
  }
  ValueListEditor1->SetFixedCols(1);
  TDefaultsListScope list;
  LoadEditorRows(*DefaultsList, acMode_, [this](int row, const std::string& value) {
    ValueListEditor1->SetValue(row, value);
  });
}

void TForm3::Button1Click() {
  {
    TDefaultsListScope list;
    StoreEditorRows(*DefaultsList, acMode_,
                    [this](int row) { return ValueListEditor1->Value(row); });
  }
  if (Form1->Calc.AcMode == acMode_) Form1->LoadDefaults(acMode_);
  Form3->Close();
}

void TForm3::ValueListEditor1KeyPress(unsigned char& Key) {
  Key = NumericKeyFilter(Key, ValueListEditor1->EditText());
}

void TForm3::FormClose(TCloseAction& /*Action*/) { Form1->EditorShown = false; }

void TForm3::FormDestroy() {
  // Editors left at the end of the run may go after the main window.
  if (Form1 != nullptr) Form1->EditorShown = false;
}

}  // namespace vd
