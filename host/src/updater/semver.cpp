/*
 * Parses and orders semantic version strings. parse_version strips leading 'v's, cuts build
 * metadata at the first '+' and then a pre-release at the first '-'. It requires exactly three
 * numeric core fields without leading zeros. Ordering compares the core numbers, then the
 * pre-release, then the build identifiers, one identifier at a time through compare_identifier.
 */
#include "updater/semver.hpp"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace zintaro::updater {
namespace {

// Empty text does not count as a number.
bool is_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Empty parts are kept, so "1..2" gives three parts and callers can reject the empty one.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

Result<std::uint64_t> parse_number(std::string_view text, std::string_view what) {
  if (!is_digits(text)) return Error{std::string(what) + " is not a number"};
  if (text.size() > 1 && text.front() == '0') {
    return Error{std::string(what) + " has a leading zero"};
  }
  std::uint64_t value = 0;
  // from_chars reports values past 2^64 - 1 as out of range.
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc{}) return Error{std::string(what) + " is too large"};
  return value;
}

Result<std::vector<std::string>> parse_identifiers(std::string_view text, std::string_view what,
                                                   bool numbers_are_strict) {
  std::vector<std::string> identifiers;
  for (const auto part : split(text, '.')) {
    if (part.empty() || !std::all_of(part.begin(), part.end(), is_identifier_char)) {
      return Error{"invalid " + std::string(what) + " identifier \"" + std::string(part) + "\""};
    }
    // Only all-digit pre-release identifiers are checked: "01" fails, while "01a" passes. Build
    // metadata skips this check.
    if (numbers_are_strict && is_digits(part) && part.size() > 1 && part.front() == '0') {
      return Error{std::string(what) + " identifier \"" + std::string(part) +
                   "\" has a leading zero"};
    }
    identifiers.emplace_back(part);
  }
  return identifiers;
}

// Numeric identifiers rank numerically and below alphanumeric ones, which rank in ASCII order.
std::strong_ordering compare_identifier(const std::string& a, const std::string& b) {
  const bool a_numeric = is_digits(a);
  const bool b_numeric = is_digits(b);
  if (a_numeric && b_numeric) {
    // For numerals without leading zeros, the longer one is larger: "10" beats "9" on length, and
    // equal lengths compare digit by digit.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  if (a_numeric != b_numeric)
    return a_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

std::strong_ordering compare_identifiers(const std::vector<std::string>& a,
                                         const std::vector<std::string>& b) {
  // A list that is a prefix of the other ranks lower, so "alpha" comes before "alpha.1".
  return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                compare_identifier);
}

std::string join(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += '.';
    text += part;
  }
  return text;
}

}  // namespace

std::string Version::to_string() const {
  std::string text =
      std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
  if (!pre_release.empty()) text += '-' + join(pre_release);
  if (!build.empty()) text += '+' + join(build);
  return text;
}

Result<Version> parse_version(std::string_view text) {
  // Any number of leading 'v's are dropped, so "vv1.2.3" reads as 1.2.3.
  while (!text.empty() && text.front() == 'v')
    text.remove_prefix(1);
  Version version;

  // Build metadata is cut first, so a hyphen inside it is not taken for a pre-release: "1.0.0+b-1"
  // has no pre-release.
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    auto build = parse_identifiers(text.substr(plus + 1), "build metadata", false);
    if (!build) return build.error();
    version.build = std::move(build).value();
    text = text.substr(0, plus);
  }
  // Only the first hyphen splits, so "1.0.0-rc-1" has the single identifier "rc-1".
  if (const auto hyphen = text.find('-'); hyphen != std::string_view::npos) {
    auto pre_release = parse_identifiers(text.substr(hyphen + 1), "pre-release", true);
    if (!pre_release) return pre_release.error();
    version.pre_release = std::move(pre_release).value();
    text = text.substr(0, hyphen);
  }

  const auto core = split(text, '.');
  if (core.size() != 3) return Error{"expected major.minor.patch"};
  std::uint64_t* fields[] = {&version.major, &version.minor, &version.patch};
  const char* names[] = {"major version", "minor version", "patch version"};
  for (std::size_t i = 0; i < 3; ++i) {
    auto number = parse_number(core[i], names[i]);
    if (!number) return number.error();
    *fields[i] = number.value();
  }
  return version;
}

std::strong_ordering operator<=>(const Version& a, const Version& b) {
  if (const auto order =
          std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch);
      order != 0) {
    return order;
  }
  // A version without a pre-release ranks above the same version with one.
  if (a.pre_release.empty() != b.pre_release.empty()) {
    return a.pre_release.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  if (const auto order = compare_identifiers(a.pre_release, b.pre_release); order != 0) {
    return order;
  }
  // Build identifiers break the remaining ties, so only identical versions compare equal.
  return compare_identifiers(a.build, b.build);
}

}  // namespace zintaro::updater
