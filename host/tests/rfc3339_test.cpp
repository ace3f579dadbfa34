/*
 * Runs check_rfc3339 over dates that must pass and dates that must fail with an exact message. The
 * passing ones show that lowercase t and z, a space in place of T, fractional seconds, numeric
 * offsets, the 2024 leap day and a 60th second are all accepted. In the failing ones, positions
 * count from 1.
 */
#include "updater/rfc3339.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zintaro::updater {
namespace {

struct DateCase {
  std::string text;
  std::string error;  // empty: accepted
};

class ReadingDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(ReadingDates, AcceptsRfc3339AndNamesTheFault) {
  const auto checked = check_rfc3339(GetParam().text);
  if (GetParam().error.empty()) {
    // gtest builds the streamed message only when the expectation fails, so error() is read only
    // after an unexpected refusal.
    EXPECT_TRUE(checked.ok()) << checked.error().message;
  } else {
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error().message, GetParam().error);
  }
}

// Positions traced: in '2024/05/01T12:30:00Z' the slash is the fifth character, giving position 5.
// In '...00.Z' the Z after the dot is the 21st, since a fraction needs at least one digit. In
// '+0530' the third offset digit sits at 23, where a colon was expected.
INSTANTIATE_TEST_SUITE_P(
    Dates, ReadingDates,
    ::testing::Values(DateCase{"2024-05-01T12:30:00Z", ""}, DateCase{"2024-05-01t12:30:00z", ""},
                      DateCase{"2024-05-01 12:30:00+05:30", ""},
                      DateCase{"2024-05-01T12:30:00.123456-08:00", ""},
                      DateCase{"2024-02-29T00:00:00Z", ""}, DateCase{"2016-12-31T23:59:60Z", ""},
                      DateCase{"", "premature end of input"},
                      DateCase{"2024-05-01", "premature end of input"},
                      DateCase{"2024-05-01T12:30:00", "premature end of input"},
                      DateCase{"2024-05-01T12:30:00.Z", "invalid character at position 21"},
                      DateCase{"2024/05/01T12:30:00Z", "invalid character at position 5"},
                      DateCase{"2024-05-01T12:30:00+0530", "invalid character at position 23"},
                      DateCase{"2024-05-01T12:30:00Zjunk", "invalid character at position 21"},
                      DateCase{"2024-5-01T12:30:00Z", "invalid character at position 7"},
                      DateCase{"May 1st 2024", "invalid character at position 1"},
                      DateCase{"2023-02-29T00:00:00Z", "day is out of range"},
                      DateCase{"2024-13-01T00:00:00Z", "month is out of range"},
                      DateCase{"2024-04-31T00:00:00Z", "day is out of range"},
                      DateCase{"2024-05-01T24:00:00Z", "hour is out of range"},
                      DateCase{"2024-05-01T12:60:00Z", "minute is out of range"},
                      DateCase{"2024-05-01T12:30:61Z", "second is out of range"},
                      DateCase{"2024-05-01T12:30:00+24:00", "offset hour is out of range"}));

}  // namespace
}  // namespace zintaro::updater
