/*
 * Checks that parse_version normalises or refuses version texts, and that parsed versions compare
 * in a fixed order. Any run of lowercase v in front is dropped. An uppercase V, a space, a missing
 * or extra number, leading zeros in the core or in a numeric pre-release part, an empty identifier
 * or an underscore are refused. Build metadata may still start with zeros.
 */
#include "updater/semver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zintaro::updater {
namespace {

struct ReadCase {
  std::string text;
  std::string normalised;  // empty: refused
};

class ReadingVersions : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingVersions, NormalisesOrRefuses) {
  const auto version = parse_version(GetParam().text);
  if (GetParam().normalised.empty()) {
    // value() is read only to print a version that was wrongly accepted.
    EXPECT_FALSE(version.ok()) << version.value().to_string();
  } else {
    ASSERT_TRUE(version.ok()) << version.error().message;
    EXPECT_EQ(version.value().to_string(), GetParam().normalised);
  }
}

// The two largest cases mark the top of an unsigned 64-bit number: 18446744073709551615 passes,
// one more is refused.
INSTANTIATE_TEST_SUITE_P(
    Versions, ReadingVersions,
    ::testing::Values(
        ReadCase{"1.0.5", "1.0.5"}, ReadCase{"v1.0.5", "1.0.5"}, ReadCase{"vvv1.0.5", "1.0.5"},
        ReadCase{"0.0.0", "0.0.0"}, ReadCase{"10.20.30", "10.20.30"},
        ReadCase{"1.0.0-alpha.1+build.5-x", "1.0.0-alpha.1+build.5-x"},
        ReadCase{"1.0.0-x-y-z.--", "1.0.0-x-y-z.--"}, ReadCase{"1.0.0+007", "1.0.0+007"},
        ReadCase{"18446744073709551615.0.0", "18446744073709551615.0.0"}, ReadCase{"", ""},
        ReadCase{"v", ""}, ReadCase{"1.0", ""}, ReadCase{"1.0.5.1", ""}, ReadCase{"V1.0.5", ""},
        ReadCase{" 1.0.5", ""}, ReadCase{"01.0.5", ""}, ReadCase{"1.0.x", ""},
        ReadCase{"1.0.-5", ""}, ReadCase{"1.0.5-", ""}, ReadCase{"1.0.5-01", ""},
        ReadCase{"1.0.5-a..b", ""}, ReadCase{"1.0.5+", ""}, ReadCase{"1.0.5+a_b", ""},
        ReadCase{"18446744073709551616.0.0", ""}));

// Reads value() unchecked, so it suits only texts known to parse.
Version version(const std::string& text) {
  return parse_version(text).value();
}

// Ascending, as Semantic Versioning ranks them, with build metadata after.
const std::vector<std::string> ascending = {
    "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta",
    "1.0.0-beta",  "1.0.0-beta.2",  "1.0.0-beta.11",
    "1.0.0-rc.1",  "1.0.0",         "1.0.0+1",
    "1.0.0+2",     "1.0.0+a",       "1.0.1",
    "1.0.5",       "1.0.6-rc.1",    "1.0.6",
    "1.1.0",       "1.10.0",        "2.0.0",
    "10.0.0",
};

TEST(OrderingVersions, RanksEveryPairAsSemanticVersioningDoes) {
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      // Each of the 19 entries is compared with all 19, itself included, so equality and both
      // directions of every pair are checked. beta.2 before beta.11 shows numeric parts ranked as
      // numbers, and 1.0.0 before 1.0.0+1 shows build metadata ranked, not ignored.
      const auto order = version(ascending[i]) <=> version(ascending[j]);
      EXPECT_EQ(order, i <=> j) << ascending[i] << " against " << ascending[j];
    }
  }
}

TEST(OrderingVersions, IgnoresTheLeadingV) {
  EXPECT_EQ(version("v1.0.5"), version("1.0.5"));
  EXPECT_GT(version("v1.0.6"), version("1.0.5"));
}

}  // namespace
}  // namespace zintaro::updater
