#include "texts/WindowTexts.h"

namespace vd::texts {

std::string_view WithoutAccessKey(const char* caption) {
  const std::string_view text(caption);
  return !text.empty() && text.front() == '&' ? text.substr(1) : text;
}

}  // namespace vd::texts
