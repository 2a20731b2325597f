// The main window's commands and a table row put into it, as both shells run them: what each sets,
// in order, on a view that logs every call.

#include "calc/MainView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/ConnectionButtons.h"

namespace vd {
namespace {

class TLoggedView : public TMainView {
 public:
  bool Ac = true;
  std::vector<std::string> Log;

  bool ShowsAc() override { return Ac; }
  void SetKind(bool ac) override {
    Ac = ac;
    Log.push_back(ac ? "kind ac" : "kind dc");
  }
  void SetInputText(TInputField field, const std::string& text) override {
    Log.push_back("text " + std::to_string(static_cast<int>(field)) + " " + text);
  }
  void SetMaterialIndex(int index) override { Log.push_back("material " + std::to_string(index)); }
  void SetConnection(TConnection connection) override {
    Log.push_back("connection " + std::to_string(static_cast<int>(connection)));
  }
  void LoadShownDefaults() override { Log.push_back("defaults"); }
  void HideCurrentLabel() override { Log.push_back("hide current"); }
  void ClearResults() override { Log.push_back("clear results"); }
};

using TLog = std::vector<std::string>;

TEST(MainViewCommands, ClearBlanksEveryInputAndTakesTheFirstItems) {
  TLoggedView view;
  ClearMainView(view);
  EXPECT_EQ(view.Log, (TLog{"text 0 ", "text 1 ", "text 2 ", "text 3 ", "text 4 ", "material 0",
                            "connection 0", "hide current", "clear results"}));
}

TEST(MainViewCommands, RestoreLoadsTheShownKindsDefaultsAndKeepsTheInputsElse) {
  TLoggedView view;
  view.Ac = false;
  RestoreMainView(view);
  EXPECT_EQ(view.Log, (TLog{"defaults", "clear results"}));
}

TEST(MainViewCommands, RowSwitchesTheKindOnlyWhenItDiffersAndSetsWhatItsKindHas) {
  struct TCase {
    bool shownAc;
    TViewInputs row;
    TLog log;
  };
  const std::array<std::string, 5> texts = {"1", "220", "100", "1,5", "0,9"};
  const TCase cases[] = {
      {true,
       {true, texts, 1, TConnection::ctThreePhase},
       {"text 0 1", "text 1 220", "text 2 100", "text 3 1,5", "text 4 0,9", "material 1",
        "connection 2"}},
      // A DC row over the AC view: the switch first, then no cos φ and no connection.
      {true,
       {false, texts, 0, TConnection::ctNone},
       {"kind dc", "text 0 1", "text 1 220", "text 2 100", "text 3 1,5", "material 0"}},
      // A material the list does not hold stays unset; ctNone goes to the view, which leaves the
      // buttons alone.
      {false,
       {true, texts, -1, TConnection::ctNone},
       {"kind ac", "text 0 1", "text 1 220", "text 2 100", "text 3 1,5", "text 4 0,9",
        "connection 3"}},
  };
  for (const TCase& c : cases) {
    TLoggedView view;
    view.Ac = c.shownAc;
    PutIntoMainView(view, c.row);
    EXPECT_EQ(view.Log, c.log);
  }
}

TEST(ConnectionButtons, EachConnectionHasItsButtonBothWays) {
  for (const TConnection connection :
       {TConnection::ctSinglePhase, TConnection::ctTwoPhaseNeutral, TConnection::ctThreePhase}) {
    EXPECT_EQ(ButtonConnection(ConnectionButton(connection)), connection);
  }
  EXPECT_EQ(ConnectionButton(TConnection::ctTwoPhaseNeutral), "RadioButton3");
  EXPECT_EQ(ConnectionButton(TConnection::ctThreePhase), "RadioButton2");
  EXPECT_EQ(ConnectionButton(TConnection::ctNone), "");
  EXPECT_EQ(ButtonConnection(""), TConnection::ctNone);
  EXPECT_EQ(ButtonConnection("RadioButton4"), TConnection::ctNone);
}

}  // namespace
}  // namespace vd
