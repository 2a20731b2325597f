// The module's entry points for the page's script. The page is the shell (layout, events,
// dialogs, storage); every rule runs here, in the same C++ as the desktop windows:
//   vd_start           the main window's creation: AC defaults, then the precision file;
//   vd_key             one typed key through the layers of an input;
//   vd_typed_text      text typed without keys (an input method's commit) through the same;
//   vd_request         a calculation request (Enter or a click on the result panel);
//   vd_switch_kind     the network kind switch, vd_clear and vd_restore the clear and restore
//                      commands, vd_put_row a table row into the main view (MainView.h);
//   vd_radio_connection the connection of a checked radio button;
//   vd_editor_*        the defaults editor's load and store, for the kind it was opened with;
//   vd_precision       the precision command;
//   vd_reload_settings and vd_create_error: opened .kdt files, and a store the browser refused;
//   vd_check_*         the check window over the main view's last completed request, its limit
//                      and heating inputs;
//   vd_share_link and vd_open_link: the shared link of the main view, and its reading into the
//                      main view (SharedLink.h; its precision holds for this visit only, its
//                      file is never written).
// The settings files live in the module's in-memory file system under their own names; the page
// fills them from the browser's storage before the start and saves them back after a store.
// Texts come in through the module's heap (never its stack, which holds a few megabytes at
// most), cut by the page at what a desktop line edit holds.
// Calls that may show a box wait for it (the page calls them as asynchronous functions) and end
// with an uncaught error in the default error display, as a desktop handler does.

#include <emscripten.h>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "PageCheck.h"
#include "PageGuard.h"
#include "PageKeys.h"
#include "PageReturned.h"
#include "PageRules.h"
#include "PageShell.h"
#include "PageWindow.h"
#include "calc/CalcState.h"
#include "calc/CalculationRequest.h"
#include "calc/ConnectionButtons.h"
#include "calc/DropCheckTexts.h"
#include "calc/MainView.h"
#include "calc/SharedLink.h"
#include "platform/files/StringList.h"
#include "platform/number/PlatformError.h"
#include "settings/DefaultsEditorFile.h"
#include "settings/DefaultsLoader.h"
#include "settings/DropLimitFile.h"
#include "settings/HeatingFile.h"
#include "settings/PrecisionCommand.h"
#include "settings/PrecisionLoad.h"
#include "settings/SettingsFiles.h"
#include "sizing/HeatingRule.h"
#include "texts/WindowTexts.h"

namespace vd {

namespace {

TCalcState g_calc;
TPageWindow g_window;
std::unique_ptr<TStringList> g_precisionList;
TStringList g_editorValues;
TTypedText g_typedText;
TPageCheck g_check;
using page::Guard;
using page::Returned;

TCheckedRequest CompletedRequest() {
  TCheckedRequest request;
  request.Inputs = g_calc.Inputs;
  request.Results = {g_calc.LineCurrent, g_calc.DropVolts, g_calc.DropFraction};
  request.PowerText = g_window.GetInputText(TInputField::ifPower);
  request.VoltageText = g_window.GetInputText(TInputField::ifVoltage);
  request.LengthText = g_window.GetInputText(TInputField::ifLength);
  request.SectionText = g_window.GetInputText(TInputField::ifSection);
  request.CosPhiText = g_window.GetInputText(TInputField::ifCosPhi);
  request.PrecisionText = g_calc.PrecisionText;
  return request;
}

void LoadDefaults(bool acMode) {
  const auto holder = [](TInputField field) {
    return [field](const std::string& text) { g_window.SetInputText(field, text); };
  };
  LoadDefaultsInto(acMode, {holder(TInputField::ifPower), holder(TInputField::ifVoltage),
                            holder(TInputField::ifLength), holder(TInputField::ifSection),
                            holder(TInputField::ifCosPhi)});
}

void SwitchKind(bool ac) {
  g_calc.AcMode = ac;
  LoadDefaults(ac);
}

// The main view as the main window's commands set it: every change goes to the page at once.
class TPageMainView : public TMainView {
 public:
  bool ShowsAc() override { return g_calc.AcMode; }
  void SetKind(bool ac) override {
    page::ShowKind(ac);
    SwitchKind(ac);
  }
  void SetInputText(TInputField field, const std::string& text) override {
    g_window.SetInputText(field, text);
  }
  void SetMaterialIndex(int index) override { page::SetMaterialIndex(index); }
  void SetConnection(TConnection connection) override {
    const std::string_view button = ConnectionButton(connection);
    if (!button.empty()) page::CheckRadioButton(std::string(button));
  }
  void LoadShownDefaults() override { LoadDefaults(g_calc.AcMode); }
  void HideCurrentLabel() override { page::HideCurrentLabel(); }
  // The check follows: it shows no completed request any more.
  void ClearResults() override {
    page::SetResultText(TResultField::rfVolts, {});
    page::SetResultText(TResultField::rfPercent, {});
    g_check.Forget();
  }
};

TPageMainView g_view;

class TPagePrecisionDialogs : public TPrecisionDialogs {
 public:
  std::string InputBox(const std::string& caption, const std::string& prompt,
                       const std::string& offered) override {
    return page::InputBox(caption, prompt, offered);
  }
  void RefuseAnswer(const std::string& message) override {
    page::MessageBox(message, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
  }
};

}  // namespace

}  // namespace vd

using namespace vd;

extern "C" {

EMSCRIPTEN_KEEPALIVE void vd_start() {
  LoadDefaults(true);
  g_calc.CalcFailed = false;
  Guard([] { LoadPrecision(g_precisionList, g_calc.PrecisionText); });
  g_calc.AcMode = true;
}

// -1: the key types nothing and goes to the browser; otherwise the key that is left (0: refused)
// plus kKeyRequestsCalculation when it asks for a calculation.
EMSCRIPTEN_KEEPALIVE int vd_key(int input, const char* key, const char* code, int control,
                                const char* text) {
  const std::optional<unsigned char> typed = PageTypedKey(key, code, control != 0);
  if (!typed) return -1;
  const TKeyOutcome outcome = PageKeyPress(static_cast<TPageInput>(input), *typed, text);
  return outcome.key | (outcome.calculate ? kKeyRequestsCalculation : 0);
}

// The characters of `typed` that the input's rules let in, each typed as a key press of its own.
EMSCRIPTEN_KEEPALIVE const char* vd_typed_text(int input, const char* head, const char* selected,
                                               const char* tail, const char* typed) {
  g_typedText = PageTypedText(static_cast<TPageInput>(input), {head, selected, tail}, typed);
  return g_typedText.accepted.c_str();
}

// 1 when the last vd_typed_text held an Enter, which asks for a calculation.
EMSCRIPTEN_KEEPALIVE int vd_typed_text_calculates() { return g_typedText.calculate ? 1 : 0; }

// 1 when the request completed; the check follows it then, as the desktop's check window does.
EMSCRIPTEN_KEEPALIVE int vd_request(const char* power, const char* voltage, const char* length,
                                    const char* section, const char* cosPhi, int materialIndex,
                                    int connection) {
  g_window.TakeInputs({power, voltage, length, section, cosPhi}, materialIndex,
                      static_cast<TConnection>(connection));
  const bool done = Guard([] { CalculationRequest(g_window, g_calc); }) && !g_calc.CalcFailed;
  if (done) Guard([] { g_check.Follow(CompletedRequest()); });
  return done ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vd_ac_mode() { return g_calc.AcMode ? 1 : 0; }

// 1 when the kind changed and the page must change its layout.
EMSCRIPTEN_KEEPALIVE int vd_switch_kind(int acMode) {
  const bool changed = g_calc.AcMode != (acMode != 0);
  SwitchKind(acMode != 0);
  return changed ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vd_clear() { ClearMainView(g_view); }

EMSCRIPTEN_KEEPALIVE void vd_restore() { RestoreMainView(g_view); }

// A row of the table of sections (whose module gives its inputs) into the main view; the page
// asks for its calculation then.
EMSCRIPTEN_KEEPALIVE void vd_put_row(int acMode, const char* power, const char* voltage,
                                     const char* length, const char* section, const char* cosPhi,
                                     int materialIndex, int connection) {
  PutIntoMainView(g_view, {acMode != 0,
                           {power, voltage, length, section, cosPhi},
                           materialIndex,
                           static_cast<TConnection>(connection)});
}

// The TConnection of the checked radio button's id; ctNone for "" (none checked).
EMSCRIPTEN_KEEPALIVE int vd_radio_connection(const char* button) {
  return static_cast<int>(ButtonConnection(button));
}

// The editor keeps the kind it was opened with: a switch of the main window meanwhile changes
// neither its rows nor the file it stores.
EMSCRIPTEN_KEEPALIVE void vd_editor_open(int acMode) {
  Guard([acMode] {
    TStringList list;
    LoadEditorRows(list, acMode != 0,
                   [](int row, const std::string& value) { page::SetEditorValue(row, value); });
  });
}

EMSCRIPTEN_KEEPALIVE void vd_editor_clear_values() { g_editorValues.Clear(); }

EMSCRIPTEN_KEEPALIVE void vd_editor_add_value(const char* value) { g_editorValues.Add(value); }

// The editor's "ОК" with the values added since the last clear, in row order, into the file of
// the kind the editor was opened with. 1 when stored: the editor closes, and the inputs take the
// stored defaults when the main window shows that kind.
EMSCRIPTEN_KEEPALIVE int vd_editor_store(int acMode) {
  const bool ac = acMode != 0;
  const bool stored = Guard([ac] {
    TStringList list;
    StoreEditorRows(list, ac, [](int row) { return g_editorValues.Get(row - 1); });
    page::KeepFileOrFail(DefaultsFileName(ac));
  });
  if (stored && ac == g_calc.AcMode) LoadDefaults(ac);
  return stored ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vd_precision() {
  Guard([] {
    TPagePrecisionDialogs dialogs;
    RunPrecisionCommand(dialogs, g_precisionList, g_calc.PrecisionText);
    page::KeepFileOrFail(kPrecisionFile);
  });
}

// The settings files were replaced from outside (opened .kdt files): read as at a start.
EMSCRIPTEN_KEEPALIVE void vd_reload_settings() {
  LoadDefaults(g_calc.AcMode);
  Guard([] { LoadPrecision(g_precisionList, g_calc.PrecisionText); });
}

// The browser's storage refused an opened settings file: the error of a file that cannot be
// created.
EMSCRIPTEN_KEEPALIVE void vd_create_error(const char* name) {
  Guard([name] { throw FileCreateError(name); });
}

// The check's texts by TCheckRow (the order of the page's rules' checkControls); "" for a row that
// shows nothing.
EMSCRIPTEN_KEEPALIVE const char* vd_check_text(int row) {
  return Returned(g_check.Text(static_cast<TCheckRow>(row)));
}

// How the verdict is marked (TPageCheck::VerdictMark).
EMSCRIPTEN_KEEPALIVE const char* vd_check_mark() { return g_check.VerdictMark(); }

// A typed limit: 1 when taken (and kept in its file, or told that it is not), 0 when refused with
// the desktop's box.
EMSCRIPTEN_KEEPALIVE int vd_check_limit(const char* text) {
  bool taken = false;
  Guard([text, &taken] {
    const std::optional<TLimitRefusal> refusal = g_check.SetLimit(text);
    if (refusal) {
      page::MessageBox(LimitRefusalText(*refusal), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
      return;
    }
    taken = true;
    // The new limit holds for this visit; the check window's own box says that it is not kept.
    if (!page::KeepFile(kDropLimitFile)) {
      page::MessageBox(texts::kOwnSettingsNotSaved[0] + std::string(kDropLimitFile) +
                           texts::kOwnSettingsNotSaved[1],
                       TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
  });
  return taken ? 1 : 0;
}

// A heating input's text by THeatingField: 1 when taken (and kept in its file, or told that it
// is not), 0 when refused with the window's box.
EMSCRIPTEN_KEEPALIVE int vd_check_heating(int field, const char* text) {
  bool taken = false;
  Guard([field, text, &taken] {
    const std::optional<std::string> refusal =
        g_check.SetHeating(static_cast<THeatingField>(field), text);
    if (refusal) {
      page::MessageBox(*refusal, TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
      return;
    }
    taken = true;
    if (!page::KeepFile(kHeatingFile)) {
      page::MessageBox(texts::kOwnSettingsNotSaved[0] + std::string(kHeatingFile) +
                           texts::kOwnSettingsNotSaved[1],
                       TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
    }
  });
  return taken ? 1 : 0;
}

// The Russian name of the laying that the check's list offers at `index`; "" past the last.
EMSCRIPTEN_KEEPALIVE const char* vd_laying_name(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kLayings.size()) return Returned({});
  return Returned(std::string(LayingNames(kLayings[static_cast<std::size_t>(index)]).Russian));
}

// How the heating line is marked (TPageCheck::HeatingMark).
EMSCRIPTEN_KEEPALIVE const char* vd_check_heating_mark() { return g_check.HeatingMark(); }

// The check as the plain-text report; "" with no completed request.
EMSCRIPTEN_KEEPALIVE const char* vd_check_report() { return Returned(g_check.Report()); }

// The fragment of the link of the main view with these inputs (which the page hands over as they
// stand) and the precision in force, when it is one the precision command takes.
EMSCRIPTEN_KEEPALIVE const char* vd_share_link(const char* power, const char* voltage,
                                               const char* length, const char* section,
                                               const char* cosPhi, int materialIndex,
                                               int connection) {
  const TViewInputs inputs{g_calc.AcMode,
                           {power, voltage, length, section, cosPhi},
                           materialIndex,
                           static_cast<TConnection>(connection)};
  std::optional<std::string> precision;
  if (IsPrecisionDigit(g_calc.PrecisionText)) precision = g_calc.PrecisionText;
  return Returned(WriteSharedLink(MainViewLink(inputs, std::move(precision))));
}

// The precision in force, as the table of sections takes it.
EMSCRIPTEN_KEEPALIVE const char* vd_calc_precision() { return Returned(g_calc.PrecisionText); }

// A shared link's fragment into the main view: 1 when it is one the page could have written and
// its precision one the precision command takes, which then holds until the page closes; 0 when
// it opens nothing. The page asks for the calculation then.
EMSCRIPTEN_KEEPALIVE int vd_open_link(const char* fragment) {
  const std::optional<TSharedLink> link = ReadSharedLink(fragment);
  if (!link || (link->Precision && !IsPrecisionDigit(*link->Precision))) return 0;
  if (link->Precision) g_calc.PrecisionText = *link->Precision;
  OpenSharedLink(g_view, *link);
  return 1;
}

}  // extern "C"
