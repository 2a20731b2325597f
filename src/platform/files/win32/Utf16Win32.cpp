#include "platform/files/win32/Utf16Win32.h"

#include <windows.h>

#include <limits>

namespace vd {

namespace {

bool FitsInInt(std::size_t size) {
  return size <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

}  // namespace

std::optional<std::wstring> Utf8ToUtf16(std::string_view text) {
  if (text.find('\0') != std::string_view::npos || !FitsInInt(text.size())) return std::nullopt;
  if (text.empty()) return std::wstring();
  const int length = static_cast<int>(text.size());
  const int needed =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(),
                            needed) != needed) {
    return std::nullopt;
  }
  return wide;
}

std::optional<std::string> Utf16ToUtf8(std::wstring_view text) {
  if (text.find(L'\0') != std::wstring_view::npos || !FitsInInt(text.size())) return std::nullopt;
  if (text.empty()) return std::string();
  const int length = static_cast<int>(text.size());
  const int needed = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length,
                                           nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(needed), '\0');
  if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length, narrow.data(),
                            needed, nullptr, nullptr) != needed) {
    return std::nullopt;
  }
  return narrow;
}

}  // namespace vd
