#include "PageRules.h"

#include <initializer_list>
#include <iterator>
#include <string_view>

#include "PageCheckRows.h"
#include "PageKeys.h"
#include "calc/CalcWindow.h"
#include "platform/dialogs/DialogTypes.h"
#include "settings/DropLimitFile.h"
#include "settings/HeatingFile.h"
#include "settings/SettingsFiles.h"

namespace vd {

namespace {

struct TNamedInput {
  std::string_view name;
  TPageInput input;
};

// The kinds of input as the markup names them.
constexpr TNamedInput kMarkupInputs[] = {
    {"numeric", TPageInput::piNumericEdit},
    {"combo", TPageInput::piNumberCombo},
    {"choice", TPageInput::piChoice},
    {"cell", TPageInput::piEditorCell},
};

// The controls of the form's fields, by TInputField and TResultField: the desktop form's names,
// which the markup takes as ids.
constexpr std::string_view kInputControls[] = {"mosh", "voltage", "len", "Sq", "cosp"};
static_assert(std::size(kInputControls) == static_cast<std::size_t>(TInputField::ifCosPhi) + 1);
constexpr std::string_view kResultControls[] = {"Volts", "Label12", "Label8"};
static_assert(std::size(kResultControls) == static_cast<std::size_t>(TResultField::rfPercent) + 1);

// The platform's boxes by TMsgDlgType and TMsgDlgButtons, as the page's dialogs name them.
constexpr std::string_view kBoxTypes[] = {"warning", "error"};
static_assert(std::size(kBoxTypes) == static_cast<std::size_t>(TMsgDlgType::mtError) + 1);
constexpr std::string_view kBoxButtons[] = {"ok", "yesNo", "yesNoCancel"};
static_assert(std::size(kBoxButtons) ==
              static_cast<std::size_t>(TMsgDlgButtons::mbYesNoCancel) + 1);

// Every name here is one of the program's own, of letters, digits and full stops: none holds a
// character that a JSON string escapes.
void AppendName(std::string& out, std::string_view name) { ((out += '"') += name) += '"'; }

void AppendKey(std::string& out, std::string_view key) {
  if (out.back() != '{') out += ',';
  AppendName(out, key);
  out += ':';
}

std::string InputKindsJson() {
  std::string out = "{";
  for (const TNamedInput& input : kMarkupInputs) {
    AppendKey(out, input.name);
    out += std::to_string(static_cast<int>(input.input));
  }
  return out + '}';
}

template <typename Names>
std::string NamesJson(const Names& names) {
  std::string out = "[";
  for (const std::string_view name : names) {
    if (out.size() > 1) out += ',';
    AppendName(out, name);
  }
  return out + ']';
}

}  // namespace

std::string PageRulesJson() {
  std::string out = "{";
  AppendKey(out, "inputs");
  out += NamesJson(kInputControls);
  AppendKey(out, "results");
  out += NamesJson(kResultControls);
  AppendKey(out, "checkControls");
  out += NamesJson(kCheckRowControls);
  AppendKey(out, "checkInputs");
  out += '[';
  for (const TCheckRow row : kCheckInputRows) {
    if (row != kCheckInputRows[0]) out += ',';
    AppendName(out, kCheckRowControls[static_cast<std::size_t>(row)]);
  }
  out += ']';
  AppendKey(out, "boxTypes");
  out += NamesJson(kBoxTypes);
  AppendKey(out, "boxButtons");
  out += NamesJson(kBoxButtons);
  AppendKey(out, "textLimit");
  out += std::to_string(kPageTextLimit);
  AppendKey(out, "keyRequestsCalculation");
  out += std::to_string(kKeyRequestsCalculation);
  AppendKey(out, "inputKinds");
  out += InputKindsJson();
  AppendKey(out, "settingsFiles");
  out += NamesJson(
      std::initializer_list<std::string_view>{kAcDefaultsFile, kDcDefaultsFile, kPrecisionFile});
  AppendKey(out, "limitFile");
  AppendName(out, kDropLimitFile);
  AppendKey(out, "heatingFile");
  AppendName(out, kHeatingFile);
  AppendKey(out, "heatingTextLimit");
  out += std::to_string(kHeatingLineChars);
  AppendKey(out, "editorRows");
  out += "{\"ac\":" + std::to_string(DefaultsLineCount(true)) +
         ",\"dc\":" + std::to_string(DefaultsLineCount(false)) + '}';
  return out + '}';
}

}  // namespace vd
