#include "calc/SharedLink.h"

#include <map>
#include <string>
#include <utility>

#include "entry/KeyRules.h"
#include "entry/TypedText.h"
#include "platform/text/Utf8.h"
#include "texts/WindowTexts.h"

namespace vd {

namespace {

constexpr std::array<std::string_view, 5> kTextKeys = {"p", "u", "l", "s", "c"};

bool IsKnownKey(std::string_view key) {
  for (const std::string_view text : kTextKeys) {
    if (key == text) return true;
  }
  return key == "k" || key == "n" || key == "m" || key == "d";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A literal replacement character reads as a broken sequence does: nothing the page writes holds
// one.
bool IsWellFormed(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (NextCodePoint(bytes, pos) == kReplacementCharacter) return false;
  }
  return true;
}

// A name or value of the form encoding: '+' is a space, "%XX" a byte, a '%' before anything else
// itself. nullopt when the bytes are no UTF-8, which a browser reads as replacement characters
// that no key the page writes and no rule lets in.
std::optional<std::string> DecodeComponent(std::string_view part) {
  std::string bytes;
  for (std::size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == '+') {
      bytes += ' ';
    } else if (c == '%' && i + 2 < part.size() && HexDigit(part[i + 1]) >= 0 &&
               HexDigit(part[i + 2]) >= 0) {
      bytes += static_cast<char>(HexDigit(part[i + 1]) * 16 + HexDigit(part[i + 2]));
      i += 2;
    } else {
      bytes += c;
    }
  }
  if (!IsWellFormed(bytes)) return std::nullopt;
  return bytes;
}

// The fragment's pairs by name; nullopt for a name twice or one the page never writes.
std::optional<std::map<std::string, std::string>> ReadPairs(std::string_view fragment) {
  if (!fragment.empty() && fragment.front() == '?') fragment.remove_prefix(1);
  std::map<std::string, std::string> pairs;
  while (!fragment.empty()) {
    const std::size_t end = fragment.find('&');
    const std::string_view pair = fragment.substr(0, end);
    fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    const std::optional<std::string> name = DecodeComponent(pair.substr(0, equals));
    const std::optional<std::string> value = DecodeComponent(
        equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    if (!name || !value || !IsKnownKey(*name)) return std::nullopt;
    if (!pairs.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
  }
  if (pairs.empty()) return std::nullopt;
  return pairs;
}

// The main window's rules for its inputs: the numeric edits' filter under moshKeyPress, the
// drop-down number boxes' voltageKeyPress.
TKeyOutcome InputKeyPress(TInputField field, unsigned char key, std::string_view text) {
  if (field == TInputField::ifVoltage || field == TInputField::ifSection) {
    return VoltageKeyPress(key, text);
  }
  return MoshKeyPress(NumericKeyFilter(key, text));
}

// A text the input's rules let in as it is, typed into the empty input. An empty one is a value
// the link lost: it calculates nothing.
bool IsTypedAsIs(TInputField field, const std::string& text) {
  if (text.empty()) return false;
  const TKeyRule rule = [field](unsigned char key, std::string_view current) {
    return InputKeyPress(field, key, current);
  };
  return TypeText(rule, {}, text).accepted == text;
}

// One digit below the list's length.
std::optional<int> ReadChoice(const std::string& text, int count) {
  if (text.size() != 1 || text[0] < '0' || text[0] >= '0' + count) return std::nullopt;
  return text[0] - '0';
}

// The bytes that the form encoding writes as they are; a space is '+', every other byte "%XX".
bool IsUnescaped(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}

void AppendComponent(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnescaped(byte)) {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
}

void AppendPair(std::string& out, std::string_view key, std::string_view value) {
  if (!out.empty()) out += '&';
  out += key;
  out += '=';
  AppendComponent(out, value);
}

const std::string* Find(const std::map<std::string, std::string>& pairs, const char* key) {
  const auto found = pairs.find(key);
  return found == pairs.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<TSharedLink> ReadSharedLink(std::string_view fragment) {
  if (fragment.size() > kSharedLinkLimit) return std::nullopt;
  const auto pairs = ReadPairs(fragment);
  if (!pairs) return std::nullopt;
  TSharedLink link;
  const std::string* kind = Find(*pairs, "k");
  if (kind && *kind != "ac" && *kind != "dc") return std::nullopt;
  link.Ac = !kind || *kind == "ac";
  for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
    const std::string* text = Find(*pairs, std::string(kTextKeys[i]).c_str());
    if (!text) continue;
    if (!IsTypedAsIs(static_cast<TInputField>(i), *text)) return std::nullopt;
    link.Texts[i] = *text;
  }
  const std::string* connection = Find(*pairs, "n");
  const std::optional<int> connectionItem =
      ReadChoice(connection ? *connection : "0", static_cast<int>(TConnection::ctNone));
  const std::string* material = Find(*pairs, "m");
  const std::optional<int> materialItem =
      ReadChoice(material ? *material : "0", static_cast<int>(std::size(texts::kMaterials)));
  if (!connectionItem || !materialItem) return std::nullopt;
  link.Connection = static_cast<TConnection>(*connectionItem);
  link.Material = *materialItem;
  if (const std::string* precision = Find(*pairs, "d")) link.Precision = *precision;
  return link;
}

std::string WriteSharedLink(const TSharedLink& link) {
  std::string fragment;
  for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
    if (link.Texts[i]) AppendPair(fragment, kTextKeys[i], *link.Texts[i]);
  }
  AppendPair(fragment, "k", link.Ac ? "ac" : "dc");
  if (link.Ac || link.Connection != TSharedLink().Connection) {
    AppendPair(fragment, "n", std::to_string(static_cast<int>(link.Connection)));
  }
  AppendPair(fragment, "m", std::to_string(link.Material));
  if (link.Precision) AppendPair(fragment, "d", *link.Precision);
  return fragment;
}

TSharedLink MainViewLink(const TViewInputs& inputs, std::optional<std::string> precision) {
  TSharedLink link;
  link.Ac = inputs.Ac;
  for (std::size_t i = 0; i < inputs.Texts.size(); ++i) {
    if (inputs.Ac || static_cast<TInputField>(i) != TInputField::ifCosPhi) {
      link.Texts[i] = inputs.Texts[i];
    }
  }
  if (inputs.Ac) link.Connection = inputs.Connection;
  link.Material = inputs.Material;
  link.Precision = std::move(precision);
  return link;
}

void OpenSharedLink(TMainView& view, const TSharedLink& link) {
  if (link.Ac != view.ShowsAc()) view.SetKind(link.Ac);
  for (std::size_t i = 0; i < link.Texts.size(); ++i) {
    if (link.Texts[i]) view.SetInputText(static_cast<TInputField>(i), *link.Texts[i]);
  }
  view.SetConnection(link.Connection);
  view.SetMaterialIndex(link.Material);
}

}  // namespace vd
