#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "calc/CalcState.h"
#include "calc/CalcWindow.h"
#include "calc/MainView.h"
#include "platform/files/StringList.h"
#include "platform/qt/Form.h"
#include "ui/GroupBox.h"
#include "ui/NamedComboBox.h"
#include "ui/NkEdit.h"

namespace vd {

// The main window. Its controls are built from the table in MainFormLayout.cpp and its menu from
// the one in MainFormMenu.cpp; the handlers live apart by concern (UMain.cpp: creation, the
// calculation request and the result panel; UMainCommands.cpp: the file, stay-on-top and help
// commands; UMainKindSwitch.cpp and UMainSettingsCommands.cpp: the network kind and the
// settings windows). Every handler runs under the application's guard.
//
// A calculation request (a click on the result panel, or Enter in any input) goes to
// RunRequest, which hands the window, as a TCalcWindow, to the calculation library; the
// library reads the inputs and asks its questions through the TCalcWindow operations below and
// writes the results back through them. The other windows drive this one through the methods
// named for what they do (RunRequest, SetKind, ...), never through its controls' handlers.
class TForm1 : public TForm, public TCalcWindow, public TMainView {
  Q_OBJECT

 public:
  TForm1();
  ~TForm1() override;

  // Controls and menu items.
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  TNkEdit* mosh = nullptr;
  TNkEdit* len = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  TGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  TNamedComboBox* ComboBox1 = nullptr;
  QLabel* Volts = nullptr;
  TNkEdit* cosp = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* N2 = nullptr;
  QAction* N3 = nullptr;
  QAction* N4 = nullptr;
  QMenu* N5 = nullptr;
  QAction* N6 = nullptr;
  QAction* N10 = nullptr;
  QAction* N11 = nullptr;
  QAction* N12 = nullptr;
  QAction* N14 = nullptr;
  QAction* N15 = nullptr;
  QLabel* Label11 = nullptr;
  TNamedComboBox* voltage = nullptr;
  TNamedComboBox* Sq = nullptr;
  QAction* N8 = nullptr;
  QAction* N7 = nullptr;
  QAction* N13 = nullptr;
  QMenu* C1 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  // "Проверка и подбор…", after the precision command.
  QAction* DropCheckItem = nullptr;
  // "Участки сети…", after it.
  QAction* SectionTableItem = nullptr;

  // Program-wide state.
  TCalcState Calc;
  bool OnTop = false;
  bool HelpShown = false;
  bool EditorShown = false;
  std::unique_ptr<TStringList> PrecisionList;

  // Event handlers.
  void FormCreate() override;
  void Label5MouseLeave();
  void N10Click();
  void N2Click();
  void N7Click();
  void N8Click();
  void N11Click();
  void N15Click();
  void N4Click();
  void N6Click();
  void FormShow() override;
  void moshKeyPress(QObject* sender, unsigned char& key);
  void voltageKeyPress(QObject* sender, unsigned char& key);
  void N13Click();
  void FormClose(TCloseAction& action) override;
  void Label13MouseEnter();
  void Label13MouseLeave();
  void Label13Click();
  // Runs a calculation request as Enter does and, when it completes, opens the check window.
  void DropCheckItemClick();
  // Opens the table of sections, built at its first use.
  void SectionTableItemClick();
  // The table's unsaved changes are saved or let go before the program ends: false to go on.
  bool SectionTableSettled();

  // Fills the inputs from the defaults file of a kind (true: AC); silent on every error.
  void LoadDefaults(bool acMode);
  // Validates the inputs and computes the drop into Calc.
  void Calculate();

  // What the other windows ask of this one.
  // Runs a calculation request as Enter in an input and a click on the result panel do.
  void RunRequest();
  // Chooses the network kind (true: AC) as its menu item does: the defaults of the kind are
  // loaded even when the kind stays.
  void SetKind(bool ac) override;
  // Checks the connection's radio button; ctNone leaves the buttons alone.
  void SetConnection(TConnection connection) override;
  // Selects an item of the material list (see GetMaterialIndex).
  void SetMaterialIndex(int index) override;

  // The window as the calculation sees it.
  std::string GetInputText(TInputField field) override;
  void SetInputText(TInputField field, const std::string& text) override;
  float GetInputNumb(TInputField field) override;
  void FocusInput(TInputField field) override;
  bool AskAt(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) override;
  int GetMaterialIndex() override;
  TConnection GetConnection() override;
  void SetResultText(TResultField field, const std::string& text) override;
  void ShowCurrentLabel() override;

  // The window as its commands set it (MainView.h).
  bool ShowsAc() override;
  void LoadShownDefaults() override;
  void HideCurrentLabel() override;

 signals:
  // A calculation request completed: its results are shown and Calc holds its inputs.
  void RequestCompleted();
  // The results were blanked: the window shows no completed request any more.
  void ResultsCleared();

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void BuildControls();
  void BuildMenu();
  void BindControlEvents();
  QWidget* InputControl(TInputField field) const;
  // Label13 takes the colour, then the four labels above it take Label13's.
  void PaintResultPanel(const QColor& color);
  // Blanks the drop in volts and percent, as "Очистить" and "Восстановить значения по умолчанию"
  // do.
  void ClearResults() override;

  bool shownOnce_ = false;
  std::vector<QWidget*> tabOrder_;
};

// The main window, set by Application->CreateForm before its creation handler runs.
extern TForm1* Form1;

}  // namespace vd
