#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vd {

// The check window's heating inputs, kept between runs in a file of their own beside
// droplimit.kdt (never in the three settings files, which keep exactly the lines they always had):
// four lines, each input's text as the window took it (empty: the input's default), in the same
// line format and written by the same safe replace. Reading them as a laying and numbers is the
// sizing rule's (sizing/HeatingEntry.h); this file only keeps the texts.
inline constexpr const char* kHeatingFile = "heating.kdt";
// The longest line taken: a laying's name or a number is a few dozen characters.
inline constexpr std::size_t kHeatingLineChars = 64;

// In the file's order.
struct THeatingTexts {
  std::string Laying;    // a laying's Russian name; empty: heating is not checked
  std::string AmbientC;  // empty: the table's reference temperature
  std::string Derating;  // empty: 1
  std::string Device;    // empty: the rating proposed for the current
  bool operator==(const THeatingTexts&) const = default;
};

// The stored texts; nullopt when the file is missing, unreadable or damaged: fewer than four
// lines, or a line longer than kHeatingLineChars (never cut into another value).
std::optional<THeatingTexts> LoadHeatingTexts() noexcept;
// Replaces the file with the four lines; "Cannot create file heating.kdt" leaves it as it was.
void SaveHeatingTexts(const THeatingTexts& texts);

}  // namespace vd
