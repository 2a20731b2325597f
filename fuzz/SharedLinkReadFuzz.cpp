// Any bytes as a shared link's fragment, under both separators: the reader never fails, and what
// it takes is only what the page writes, so that no hostile link puts anything else into the main
// window: at most kSharedLinkLimit bytes, texts of digits with at most one separator, a
// connection and a material of their lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/SharedLink.h"
#include "platform/number/DecimalSeparator.h"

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

void Check(std::string_view fragment, char separator) {
  vd::SetDecimalSeparator(static_cast<char32_t>(separator));
  const std::optional<vd::TSharedLink> link = vd::ReadSharedLink(fragment);
  if (!link) return;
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
