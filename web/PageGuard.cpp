#include "PageGuard.h"

#include <exception>

#include "PageErrorText.h"
#include "PageShell.h"
#include "platform/number/PlatformError.h"

namespace vd::page {

bool Guard(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ErrorBox(PageErrorText(error));
  } catch (...) {
    ErrorBox(ErrorDisplayText("Unknown exception"));
  }
  return false;
}

void KeepFileOrFail(const std::string& name) {
  if (!page::KeepFile(name)) throw FileCreateError(name);
}

}  // namespace vd::page
