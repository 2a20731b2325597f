#include "PageRules.h"

#include <string_view>

#include "PageKeys.h"
#include "settings/DropLimitFile.h"
#include "settings/SettingsFiles.h"
#include "table/output/JsonText.h"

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

void AppendKey(std::string& out, std::string_view key) {
  if (out.back() != '{') out += ',';
  AppendJsonString(out, key);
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

std::string SettingsFilesJson() {
  std::string out = "[";
  for (const char* name : {kAcDefaultsFile, kDcDefaultsFile, kPrecisionFile}) {
    if (out.size() > 1) out += ',';
    AppendJsonString(out, name);
  }
  return out + ']';
}

}  // namespace

std::string PageRulesJson() {
  std::string out = "{";
  AppendKey(out, "textLimit");
  out += std::to_string(kPageTextLimit);
  AppendKey(out, "keyRequestsCalculation");
  out += std::to_string(kKeyRequestsCalculation);
  AppendKey(out, "inputKinds");
  out += InputKindsJson();
  AppendKey(out, "settingsFiles");
  out += SettingsFilesJson();
  AppendKey(out, "limitFile");
  AppendJsonString(out, kDropLimitFile);
  AppendKey(out, "editorRows");
  out += "{\"ac\":" + std::to_string(DefaultsLineCount(true)) +
         ",\"dc\":" + std::to_string(DefaultsLineCount(false)) + '}';
  return out + '}';
}

}  // namespace vd
