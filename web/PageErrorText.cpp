#include "PageErrorText.h"

#include <new>

#include "platform/number/PlatformError.h"
#include "texts/WindowTexts.h"

namespace vd::page {

std::string PageErrorText(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return texts::kPageOutOfMemory;
  return ErrorDisplayText(error.what());
}

}  // namespace vd::page
