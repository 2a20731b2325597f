#pragma once

#include <exception>
#include <string>

namespace vd::page {

// The text of the default error box for an error that ended a call: the desktop's text, but for
// memory that ran out, whose std::bad_alloc says nothing to a user.
std::string PageErrorText(const std::exception& error);

}  // namespace vd::page
