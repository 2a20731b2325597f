#include "texts/WindowTexts.h"

namespace vd::texts {

std::string WithoutAccessKey(const char* caption) {
  std::string text(caption);
  if (const std::size_t mark = text.find('&'); mark != std::string::npos) text.erase(mark, 1);
  return text;
}

}  // namespace vd::texts
