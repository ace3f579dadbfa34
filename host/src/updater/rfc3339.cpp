/*
 * Validates RFC 3339 date-time text in two passes. match first checks the shape against a layout
 * string and gives the position of the first bad character. Only after the whole text fits does
 * number read the fixed digit fields, so it never meets a non-digit, and those fields are then
 * range-checked.
 */
#include "updater/rfc3339.hpp"

#include <string>

namespace zintaro::updater {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_leap_year(int year) {
  // A year is leap when divisible by 4, except centuries not divisible by 400: 2000 is leap, 1900
  // is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

Error premature_end() {
  return Error{"premature end of input"};
}

Error invalid_character(std::size_t position) {
  return Error{"invalid character at position " + std::to_string(position + 1)};
}

Error out_of_range(std::string_view field) {
  return Error{std::string(field) + " is out of range"};
}

// Matches `layout` at `position`: 'd' is a digit, 'T' the date-time separator, '+' a sign, any
// other character itself.
Status match(std::string_view text, std::size_t position, std::string_view layout) {
  for (std::size_t i = 0; i < layout.size(); ++i, ++position) {
    if (position >= text.size()) return premature_end();
    const char c = text[position];
    const bool fits = layout[i] == 'd'   ? is_digit(c)
                      : layout[i] == 'T' ? c == 'T' || c == 't' || c == ' '
                      : layout[i] == '+' ? c == '+' || c == '-'
                                         : c == layout[i];
    if (!fits) return invalid_character(position);
  }
  return Done{};
}

// Reads digits without checking them; callers only pass fields that match has already verified.
int number(std::string_view text, std::size_t position, std::size_t length) {
  int value = 0;
  for (std::size_t i = position; i < position + length; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

Status check_rfc3339(std::string_view text) {
  if (auto matched = match(text, 0, "dddd-dd-ddTdd:dd:dd"); !matched) return matched;
  // 19 is the length of "dddd-dd-ddTdd:dd:dd", where an optional fraction may begin.
  std::size_t position = 19;
  if (position < text.size() && text[position] == '.') {
    const auto first_digit = ++position;
    while (position < text.size() && is_digit(text[position]))
      ++position;
    // A dot must be followed by at least one digit.
    if (position == first_digit) {
      return position == text.size() ? premature_end() : invalid_character(position);
    }
  }
  if (position == text.size()) return premature_end();
  std::size_t offset = std::string_view::npos;
  if (text[position] == 'Z' || text[position] == 'z') {
    ++position;
  } else {
    if (auto matched = match(text, position, "+dd:dd"); !matched) return matched;
    offset = position;
    // Skips the sign, two digits, the colon and two digits; offset keeps the position of the sign.
    position += 6;
  }
  if (position != text.size()) return invalid_character(position);

  const int year = number(text, 0, 4);
  const int month = number(text, 5, 2);
  if (month < 1 || month > 12) return out_of_range("month");
  const int day = number(text, 8, 2);
  // The day limit depends on month and year, so 2024-02-29 passes and 2023-02-29 fails.
  if (day < 1 || day > days_in_month(year, month)) return out_of_range("day");
  if (number(text, 11, 2) > 23) return out_of_range("hour");
  if (number(text, 14, 2) > 59) return out_of_range("minute");
  if (number(text, 17, 2) > 60) return out_of_range("second");  // 60: a leap second
  if (offset != std::string_view::npos) {
    if (number(text, offset + 1, 2) > 23) return out_of_range("offset hour");
    if (number(text, offset + 4, 2) > 59) return out_of_range("offset minute");
  }
  return Done{};
}

}  // namespace zintaro::updater
