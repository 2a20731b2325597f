// Any bytes read as a settings file: no crash, no hang, and what the program would write back
// reads as the same lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/CodePage1251.h"
#include "platform/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  vd::TStringList list;
  list.LoadFromBytes(bytes);

  const std::string text = list.GetTextStr();
  vd::TStringList again;
  again.LoadFromBytes(vd::EncodeCp1251(text));
  if (again.Count() != list.Count()) std::abort();
  for (int i = 0; i < list.Count(); ++i) {
    if (again.Get(i) != list.Get(i)) std::abort();
  }

  const std::string_view beforeNul = bytes.substr(0, bytes.find('\0'));
  if (vd::EncodeCp1251(vd::DecodeCp1251(beforeNul)) != beforeNul) std::abort();
  return 0;
}
