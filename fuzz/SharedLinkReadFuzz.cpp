// Any bytes as a shared link's fragment, under both separators: the reader never fails, and what
// it takes is only what the page writes, so that no hostile link puts anything else into the main
// window: at most kSharedLinkLimit bytes, texts of digits with at most one separator, a
// connection and a material of their lists. Whatever it takes is written into a fragment that it
// reads back as it was; and a link built of the same bytes (its texts and precision split at line
// breaks) is written into one that reads back as it was or as nothing, never as another link: a
// link that gives no text but a well-formed precision, in the limit, always reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/SharedLink.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/text/Utf8.h"

namespace {

bool IsNumberText(const std::string& text, char separator) {
  if (text.empty()) return false;
  int separators = 0;
  for (const char c : text) {
    if (c == separator) {
      ++separators;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return separators <= 1;
}

bool IsWellFormed(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (vd::NextCodePoint(text, pos) == vd::kReplacementCharacter) return false;
  }
  return true;
}

// The link of the bytes: the first one chooses the kind, the connection and the material, and
// each line after it (up to six) gives a text or, the last one, the precision.
vd::TSharedLink LinkOf(std::string_view bytes) {
  vd::TSharedLink link;
  if (bytes.empty()) return link;
  const auto choice = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  link.Ac = (choice & 1) == 0;
  link.Connection = static_cast<vd::TConnection>((choice >> 1) % 4);
  link.Material = static_cast<int>((choice >> 3) % 3);
  for (std::size_t i = 0; i <= link.Texts.size() && !bytes.empty(); ++i) {
    const std::size_t end = bytes.find('\n');
    std::string part(bytes.substr(0, end));
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (part == "-") continue;  // a field the link leaves out
    if (i < link.Texts.size()) {
      link.Texts[i] = std::move(part);
    } else {
      link.Precision = std::move(part);
    }
  }
  return link;
}

bool HasTexts(const vd::TSharedLink& link) {
  for (const std::optional<std::string>& text : link.Texts) {
    if (text) return true;
  }
  return false;
}

void CheckWriting(std::string_view bytes) {
  const vd::TSharedLink link = LinkOf(bytes);
  const std::string fragment = vd::WriteSharedLink(link);
  const std::optional<vd::TSharedLink> read = vd::ReadSharedLink(fragment);
  if (read && *read != link) std::abort();
  const bool plain = !HasTexts(link) && link.Connection != vd::TConnection::ctNone &&
                     link.Material < 2 && IsWellFormed(link.Precision.value_or(""));
  if (plain && fragment.size() <= vd::kSharedLinkLimit && !read) std::abort();
}

void Check(std::string_view fragment, char separator) {
  vd::SetDecimalSeparator(static_cast<char32_t>(separator));
  CheckWriting(fragment);
  const std::optional<vd::TSharedLink> link = vd::ReadSharedLink(fragment);
  if (!link) return;
  // A fragment within the limit may carry bytes as they are that the writer encodes at three
  // times their length: written past the limit, the link reads as nothing, as any that long does.
  const std::string rewritten = vd::WriteSharedLink(*link);
  if (rewritten.size() <= vd::kSharedLinkLimit && vd::ReadSharedLink(rewritten) != link) {
    std::abort();
  }
  if (fragment.size() > vd::kSharedLinkLimit) std::abort();
  for (const std::optional<std::string>& text : link->Texts) {
    if (text && !IsNumberText(*text, separator)) std::abort();
  }
  if (link->Connection == vd::TConnection::ctNone) std::abort();
  if (link->Material < 0 || link->Material > 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view fragment(reinterpret_cast<const char*>(data), size);
  Check(fragment, ',');
  Check(fragment, '.');
  return 0;
}
