/*
 * Pairs each error kind with its user-visible message and derives the display form of a message.
 * The factories only return the exception; the caller has to throw it.
 */
#include "platform/number/PlatformError.h"

namespace vd {

namespace {

// The text goes in unescaped, so a'b becomes 'a'b' before the tail; the 2 extra bytes reserved are
// the quotes.
std::string Quoted(std::string_view text, std::string_view tail) {
  std::string message;
  message.reserve(text.size() + tail.size() + 2);
  message += '\'';
  message += text;
  message += '\'';
  message += tail;
  return message;
}

}  // namespace

EPlatformError FloatConvertError(std::string_view text) {
  return {TErrorKind::ekConvert, Quoted(text, " is not a valid floating point value")};
}

EPlatformError IntConvertError(std::string_view text) {
  return {TErrorKind::ekConvert, Quoted(text, " is not a valid integer value")};
}

EPlatformError ZeroDivideError() {
  return {TErrorKind::ekZeroDivide, "Floating point division by zero"};
}

EPlatformError InvalidOpError() {
  return {TErrorKind::ekInvalidOp, "Invalid floating point operation"};
}

EPlatformError OverflowError() { return {TErrorKind::ekOverflow, "Floating point overflow"}; }

EPlatformError ListIndexError(long long index) {
  return {TErrorKind::ekListIndex, "List index out of bounds (" + std::to_string(index) + ")"};
}

EPlatformError FileOpenError(std::string_view name) {
  return {TErrorKind::ekFileOpen, "Cannot open file " + std::string(name)};
}

EPlatformError FileCreateError(std::string_view name) {
  return {TErrorKind::ekFileCreate, "Cannot create file " + std::string(name)};
}

std::string ErrorDisplayText(std::string_view message) {
  std::string text(message);
  // The empty test comes first because back() on an empty string is undefined. Without the casts,
  // UTF-8 bytes from 0x80 up would be negative where char is signed and get no full stop. A final
  // '.' is not doubled.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace vd
