#include "platform/number/DecimalSeparator.h"

namespace vd {

namespace {
char32_t g_separator = U',';
}

char32_t DecimalSeparator() noexcept { return g_separator; }

void SetDecimalSeparator(char32_t separator) noexcept { g_separator = separator; }

TNumberFormat UserNumberFormat() noexcept { return {g_separator}; }

}  // namespace vd
