/*
 * Checks how a dialog's file-type filters become the dialog's patterns, and which extension is
 * added to a name typed without one.
 */
#include "platform/windows/wv2_dialog_filters.hpp"

#include <gtest/gtest.h>

namespace zintaro::platform::webview2 {
namespace {

TEST(DialogFilters, EachFilterIsOnePatternOfItsExtensions) {
  EXPECT_EQ(filter_pattern({"PDF", {"pdf"}}), "*.pdf");
  EXPECT_EQ(filter_pattern({"Pictures", {"png", "jpg", "jpeg"}}), "*.png;*.jpg;*.jpeg");
  EXPECT_EQ(filter_pattern({"Anything", {}}), "*.*");
  // A ";" would start a pattern of its own.
  EXPECT_EQ(filter_pattern({"PDF", {"pdf;*.exe"}}), "*.pdf*.exe");
}

TEST(DialogFilters, ANameTypedWithoutExtensionGetsTheFirstFiltersFirst) {
  // Only the first filter's first extension counts, kept as written. No extensions, or no filters
  // at all, give the empty string.
  EXPECT_EQ(default_extension({{"PDF", {"pdf", "PDF"}}, {"Text", {"txt"}}}), "pdf");
  EXPECT_EQ(default_extension({{"Anything", {}}}), "");
  EXPECT_EQ(default_extension({}), "");
}

}  // namespace
}  // namespace zintaro::platform::webview2
