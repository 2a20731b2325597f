#pragma once

#include <functional>
#include <string>

namespace vd::page {

// The desktop's application guard: an error ends the handler and shows the default error box.
// False when the handler ended so.
bool Guard(const std::function<void()>& handler);

// A file the C++ has just written reaches the browser's storage, or fails as a file that cannot
// be created: the file keeps its earlier bytes, as the desktop's staged replace leaves it.
void KeepFileOrFail(const std::string& name);

}  // namespace vd::page
