#include "table/file/FormulaGuard.h"

namespace vd {

namespace {

constexpr char kGuard = '\'';

bool StartsFormula(char c) noexcept {
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// A minus and digits alone, such as a medium's temperature "-5": a spreadsheet opens it as the
// number it is, and no formula is made of digits.
bool IsNegativeWhole(std::string_view text) noexcept {
  return text.size() > 1 && text.front() == '-' &&
         text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// Apostrophes, then a character that starts a formula: a text that reads back ambiguously
// unless it is guarded.
bool NeedsGuard(std::string_view text) noexcept {
  const std::size_t first = text.find_first_not_of(kGuard);
  return first != std::string_view::npos && StartsFormula(text[first]) && !IsNegativeWhole(text);
}

}  // namespace

std::string GuardedCell(std::string_view text) {
  if (!NeedsGuard(text)) return std::string(text);
  std::string cell;
  cell.reserve(text.size() + 1);
  cell += kGuard;
  cell += text;
  return cell;
}

std::string_view UnguardedCell(std::string_view cell) noexcept {
  if (!cell.empty() && cell.front() == kGuard && NeedsGuard(cell)) cell.remove_prefix(1);
  return cell;
}

}  // namespace vd
