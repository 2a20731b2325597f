#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vd {

// What went wrong, for code that must react to one kind of error only (the numeric edit
// catches conversion errors and lets the others pass).
enum class TErrorKind {
  ekConvert,     // a text is no number
  ekZeroDivide,  // a non-zero value divided by zero
  ekInvalidOp,   // zero divided by zero, an integer conversion out of range
  ekOverflow,    // a result beyond the range of the type it is stored in
  ekListIndex,   // a string list index outside the list
  ekFileOpen,    // a file that cannot be opened for reading
  ekFileCreate,  // a file that cannot be created or written
};

// The one exception type of the platform layer. The message is the text the user sees in the
// default error display, before the full-stop rule (see ErrorDisplayText).
class EPlatformError : public std::runtime_error {
 public:
  EPlatformError(TErrorKind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}

  TErrorKind Kind() const noexcept { return kind_; }
  std::string Message() const { return what(); }

 private:
  TErrorKind kind_;
};

// Factories with the exact messages.
EPlatformError FloatConvertError(
    std::string_view text);  // "'%s' is not a valid floating point value"
EPlatformError IntConvertError(std::string_view text);  // "'%s' is not a valid integer value"
EPlatformError ZeroDivideError();                       // "Floating point division by zero"
EPlatformError InvalidOpError();                        // "Invalid floating point operation"
EPlatformError OverflowError();                         // "Floating point overflow"
EPlatformError ListIndexError(long long index);         // "List index out of bounds (%d)"
EPlatformError FileOpenError(std::string_view name);    // "Cannot open file %s"
EPlatformError FileCreateError(std::string_view name);  // "Cannot create file %s"

// The text of the default error display: the message with a full stop appended when its last
// character sorts after "." in byte order ("Cannot open file x.kdt" gets one, "(4)" does not).
std::string ErrorDisplayText(std::string_view message);

}  // namespace vd
