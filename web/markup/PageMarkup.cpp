// Writes the page's markup from its template and the shells' common table of texts, so that the
// page shows the desktop's captions without a copy of them. A `{{key}}` of the template is a text
// of the table (HTML-escaped) or a part built from it (the menu bar, lists, the check window's
// rows, the texts the page's script needs, the module's rules for it). A key the table does not
// know, or a text of the table that the page does not show, stops the build: neither side can
// lose an id or a caption unseen. It also writes the captions by id, which the page's tests
// compare with what the page shows, and fills the web app manifest's names from the same table.
// Usage: page_markup TEMPLATE OUTPUT CAPTIONS_JSON MANIFEST_TEMPLATE MANIFEST

#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PageRules.h"
#include "calc/CrossSections.h"
#include "platform/dialogs/DialogTypes.h"
#include "texts/WindowTexts.h"

namespace {

using namespace vd::texts;
using vd::kPlatformBoxWords;
using vd::TBoxWords;

std::string Html(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A JSON string that may stand inside a <script> element.
std::string Json(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '<':
        out += "\\u003c";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

template <typename List>
std::string JsonList(const List& items) {
  std::string out = "[";
  for (const char* item : items) out += (out.size() > 1 ? "," : "") + Json(item);
  return out + "]";
}

template <typename List>
std::string Options(const List& items, bool asValues) {
  std::string out;
  for (const auto& item : items) {
    const std::string text = Html(std::string_view(item));
    out += asValues ? "<option value=\"" + text + "\"></option>" : "<option>" + text + "</option>";
  }
  return out;
}

// A caption without the '&' before its access key, wherever in the caption it stands.
std::string PlainCaption(const char* caption) {
  std::string text(caption);
  if (const std::size_t mark = text.find('&'); mark != std::string::npos) text.erase(mark, 1);
  return text;
}

class TMarkup {
 public:
  TMarkup() {
    for (const TControlText& control : kMainControls) {
      if (*control.text != '\0') Text(control.name, control.text);
    }
    Text("Form1", kMainTitle);
    Text("Form2", kHelpTitle);
    for (const TControlText& label : kHelpLabels)
      Text(std::string("Form2-") + label.name, label.text);
    Text("Form3", kEditorTitle);
    Text("ValueListEditor1-names", kEditorColumns[0]);
    Text("ValueListEditor1-values", kEditorColumns[1]);
    Text("Button1", kEditorButton);
    Text("DropCheckWindow", kCheckTitle);
    Text("LimitCaption", WithoutAccessKey(kCheckLimitCaption));
    Text("LimitBox", kCheckLimitName);
    for (const TButtonText& button : kCheckButtons) {
      Text(button.name, WithoutAccessKey(button.caption));
      Text(std::string(button.name) + "-name", button.accessibleName);
    }
    Text("SectionTableWindow", kSectionTableTitle);
    Text("TableLimitCaption", WithoutAccessKey(kSectionTableLimitCaption));
    Text("TableLimitBox-name", kSectionTableLimitName);
    Text("TableLayingCaption", WithoutAccessKey(kSectionTableLayingCaption));
    Text("TableLayingBox-name", kSectionTableLayingName);
    Text("TableAmbientCaption", WithoutAccessKey(kSectionTableAmbientCaption));
    Text("TableAmbientBox-name", kSectionTableAmbientName);
    Text("SectionTableView-name", kSectionTableViewName);
    for (const TNamedText& text : kPageTexts) Text(std::string("page-") + text.name, text.text);
    Text("page-tableSaveQuestion", kSectionTableSaveQuestion);
    // The boxes' words as both shells' boxes show them ("&" before an access key).
    BoxWords("page-mainBox", kPlatformBoxWords);
    BoxWords("page-ownBox", kOwnBoxWords);
    // The page's script takes these from the markup; its own notices are among them.
    // clang-format off
    static constexpr const char* kScriptTexts[] = {
        "page-appTitle", "page-moduleRestarted", "page-closeTab", "page-moduleLost",
        "page-filesTaken", "page-filesLeft", "page-filesNamed", "page-linkCopied",
        "page-linkShown", "page-linkRefused", "page-tableNotKept", "page-tableDamaged",
        "page-tableFile", "page-tableSaveQuestion", "page-tableUnreachable", "page-tableRestarted",
        "page-tableElsewhere", "page-tableConflict", "page-tableOpening", "page-tableSteps",
        "page-mainBox", "page-ownBox"};
    // clang-format on
    for (const char* name : kScriptTexts) scriptTexts_.push_back(name);
    parts_["menubar"] = [] { return MenuBar(); };
    parts_["materials"] = [] { return Options(kMaterials, false); };
    parts_["voltages"] = [] { return Options(kAcVoltages, true); };
    parts_["sections"] = [] { return Options(vd::kCrossSections, true); };
    parts_["limits"] = [] { return Options(kCheckLimitItems, true); };
    parts_["check-rows"] = [] { return CheckRows(); };
    parts_["check-inputs"] = [] { return CheckInputs(); };
    parts_["table-commands"] = [] { return TableCommands(); };
    parts_["script-texts"] = [this] { return ScriptTexts(); };
    parts_["script-rules"] = [] { return vd::PageRulesJson(); };
  }

  // The template with every key replaced; false with a message when the two sides differ.
  bool Fill(const std::string& source, std::string& out) {
    std::size_t at = 0;
    while (true) {
      const std::size_t open = source.find("{{", at);
      out += source.substr(at, open - at);
      if (open == std::string::npos) break;
      const std::size_t close = source.find("}}", open);
      if (close == std::string::npos) return Fail("an unclosed {{ in the template");
      const std::string key = source.substr(open + 2, close - open - 2);
      if (const auto part = parts_.find(key); part != parts_.end()) {
        out += part->second();
        used_.insert(key);
      } else if (const auto text = texts_.find(key); text != texts_.end()) {
        out += Html(text->second);
        used_.insert(key);
      } else {
        return Fail("the template asks for \"" + key + "\", which the table does not have");
      }
      at = close + 2;
    }
    for (const auto& [key, text] : texts_) {
      if (!used_.contains(key)) return Fail("the page does not show \"" + key + "\"");
    }
    for (const auto& [key, part] : parts_) {
      if (!used_.contains(key)) return Fail("the page does not show \"" + key + "\"");
    }
    return true;
  }

  // A JSON template: its `{{key}}`s are texts of the table, written inside JSON strings.
  bool FillJson(const std::string& source, std::string& out) {
    std::size_t at = 0;
    while (true) {
      const std::size_t open = source.find("{{", at);
      out += source.substr(at, open - at);
      if (open == std::string::npos) return true;
      const std::size_t close = source.find("}}", open);
      if (close == std::string::npos) return Fail("an unclosed {{ in the template");
      const std::string key = source.substr(open + 2, close - open - 2);
      const auto text = texts_.find(key);
      if (text == texts_.end()) {
        return Fail("the template asks for \"" + key + "\", which the table does not have");
      }
      const std::string quoted = Json(text->second);
      out += quoted.substr(1, quoted.size() - 2);
      at = close + 2;
    }
  }

  // Every caption by the id of the element that shows it (or that it names).
  std::string Captions() const {
    std::string out = "{";
    for (const auto& [key, text] : texts_) {
      out += (out.size() > 1 ? ",\n" : "\n") + Json(key) + ":" + Json(text);
    }
    for (const TMenuText& menu : kMenus) out += ",\n" + Json(menu.name) + ":" + Json(menu.caption);
    for (const TMenuItemText& item : kMenuItems) {
      if ((item.shells & shPage) != 0 && item.kind != TItemKind::ikSeparator) {
        out += ",\n" + Json(item.name) + ":" + Json(item.caption);
      }
    }
    for (const TNamedText& row : kCheckRows) {
      if (row.text != nullptr) {
        out += ",\n" + Json(std::string(row.name) + "-caption") + ":" + Json(row.text);
      }
    }
    for (const TCheckInputText& input : kCheckHeatingInputs) {
      out += ",\n" + Json(std::string(input.name) + "-caption") + ":" +
             Json(PlainCaption(input.caption));
      out += ",\n" + Json(std::string(input.name) + "-name") + ":" + Json(input.accessibleName);
    }
    for (const TCommandText& command : kSectionTableCommands) {
      if (std::string_view(command.caption) != "-" && (command.shells & shPage) != 0) {
        out += ",\n" + Json(command.name) + ":" + Json(command.caption);
      }
    }
    return out + "\n}\n";
  }

  const std::string& Error() const { return error_; }

 private:
  void Text(const std::string& key, std::string_view text) { texts_[key] = std::string(text); }
  // One text of the words in the order warning, error, OK, yes, no, separated by "|".
  void BoxWords(const std::string& key, const TBoxWords& words) {
    Text(key, std::string(words.warningTitle) + '|' + words.errorTitle + '|' + words.ok + '|' +
                  words.yes + '|' + words.no);
  }

  bool Fail(const std::string& message) {
    error_ = message;
    return false;
  }

  static std::string MenuItem(const TMenuItemText& item) {
    const std::string id = item.name;
    if (item.kind == TItemKind::ikSeparator) return "<hr id=\"" + id + "\" role=\"separator\">";
    std::string role = "role=\"menuitem\"";
    // The page opens showing AC.
    if (item.kind == TItemKind::ikRadio) {
      role = std::string("role=\"menuitemradio\" aria-checked=\"") +
             (id == "N8" ? "true" : "false") + "\"";
    }
    return "<button type=\"button\" id=\"" + id + "\" " + role + " tabindex=\"-1\">" +
           Html(item.caption) + "</button>";
  }

  static std::string MenuBar() {
    std::string out;
    for (const TMenuText& menu : kMenus) {
      const std::string id = menu.name;
      out +=
          "<div class=\"menu-root\"><button type=\"button\" id=\"" + id +
          "\" role=\"menuitem\" aria-haspopup=\"menu\" aria-expanded=\"false\" tabindex=\"-1\">" +
          Html(menu.caption) + "</button><div class=\"menu\" role=\"menu\" aria-labelledby=\"" +
          id + "\" hidden>";
      for (const TMenuItemText& item : kMenuItems) {
        if ((item.shells & shPage) != 0 && item.menu != nullptr && id == item.menu) {
          out += MenuItem(item);
        }
      }
      out += "</div></div>\n";
    }
    for (const TMenuItemText& item : kMenuItems) {
      if ((item.shells & shPage) != 0 && item.menu == nullptr) {
        out += "<div class=\"menu-root\">" + MenuItem(item) + "</div>\n";
      }
    }
    return out;
  }

  // The heating inputs above the limit. The laying's list has only its first item here: the
  // module gives the layings' names (sizing/HeatingRule.h), which this writer does not build.
  static std::string CheckInputs() {
    std::string out;
    for (const TCheckInputText& input : kCheckHeatingInputs) {
      const std::string id = input.name;
      const std::string name = Html(input.accessibleName);
      out += "      <dt><label id=\"" + id + "-caption\" for=\"" + id + "\">" +
             Html(PlainCaption(input.caption)) + "</label></dt>\n      <dd>";
      if (id == "LayingBox") {
        out += "<select id=\"LayingBox\" aria-label=\"" + name + "\"><option value=\"\">" +
               Html(kCheckNoLaying) + "</option></select>";
      } else {
        // Only a medium's temperature takes a minus: the defaults grid's key rule.
        const bool signedNumber = id == "AmbientEdit";
        out += "<input id=\"" + id + "\" type=\"text\"" +
               (signedNumber ? "" : " inputmode=\"decimal\"") +
               " autocomplete=\"off\" spellcheck=\"false\" maxlength=\"64\" data-input=\"" +
               (signedNumber ? "cell" : "combo") + "\" placeholder=\"" + Html(input.placeholder) +
               "\" aria-label=\"" + name + "\">";
      }
      out += "</dd>\n";
    }
    return out;
  }

  static std::string CheckRows() {
    std::string out;
    for (const TNamedText& row : kCheckRows) {
      const std::string id = row.name;
      const std::string caption = row.text == nullptr ? "" : Html(row.text);
      const std::string captionId = row.text == nullptr ? "LengthCaption" : id + "-caption";
      out += "<dt id=\"" + captionId + "\">" + caption + "</dt><dd id=\"" + id + "\"></dd>\n";
    }
    return out;
  }

  // The table's menus as toolbars of buttons, each with the page's keys of its command.
  static std::string TableCommands() {
    std::string out;
    for (const TMenuText& menu : kSectionTableMenus) {
      out += "<div class=\"table-commands\" role=\"toolbar\" id=\"" + std::string(menu.name) +
             "\" aria-label=\"" + Html(WithoutAccessKey(menu.caption)) + "\">";
      for (const TCommandText& command : kSectionTableCommands) {
        if (std::string_view(command.menu) != menu.name || (command.shells & shPage) == 0) continue;
        if (std::string_view(command.caption) == "-") {
          out += "<span class=\"table-line\" role=\"separator\"></span>";
          continue;
        }
        out += "<button type=\"button\" id=\"" + std::string(command.name) +
               "\" aria-keyshortcuts=\"" + command.pageKeys + "\">" + Html(command.caption) +
               "</button>";
      }
      out += "</div>\n";
    }
    return out;
  }

  std::string ScriptTexts() {
    std::string out = "{\"headings\":{\"ac\":" + Json(kAcHeading) + ",\"dc\":" + Json(kDcHeading) +
                      "},\"voltages\":{\"ac\":" + JsonList(kAcVoltages) +
                      ",\"dc\":" + JsonList(kDcVoltages) +
                      "},\"editorRows\":" + JsonList(kEditorRows);
    for (const std::string& key : scriptTexts_) {
      out += ",\n" + Json(key.substr(5)) + ":" + Json(texts_.at(key));
      used_.insert(key);
    }
    return out + "}";
  }

  std::map<std::string, std::string> texts_;
  std::map<std::string, std::function<std::string()>> parts_;
  std::vector<std::string> scriptTexts_;
  std::set<std::string> used_;
  std::string error_;
};

bool ReadFile(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

bool WriteFile(const char* path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: page_markup TEMPLATE OUTPUT CAPTIONS_JSON MANIFEST_TEMPLATE MANIFEST\n";
    return 2;
  }
  std::string source;
  if (!ReadFile(argv[1], source)) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  TMarkup markup;
  std::string page;
  if (!markup.Fill(source, page)) {
    std::cerr << argv[1] << ": " << markup.Error() << "\n";
    return 1;
  }
  std::string manifestSource;
  if (!ReadFile(argv[4], manifestSource)) {
    std::cerr << argv[4] << ": cannot read\n";
    return 1;
  }
  std::string manifest;
  if (!markup.FillJson(manifestSource, manifest)) {
    std::cerr << argv[4] << ": " << markup.Error() << "\n";
    return 1;
  }
  if (!WriteFile(argv[2], page) || !WriteFile(argv[3], markup.Captions()) ||
      !WriteFile(argv[5], manifest)) {
    std::cerr << "page_markup: cannot write its output\n";
    return 1;
  }
  return 0;
}
