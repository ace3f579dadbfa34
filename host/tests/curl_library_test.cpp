/*
 * Checks that open_curl_library reports a library it cannot use as an error value rather than
 * failing outright. The message names the file and carries the loader's reason, both for a missing
 * file and for a system library that loads but lacks curl's functions.
 */
#include "updater/curl_library.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zintaro::updater {
namespace {

struct Unloadable {
  // Used as the test's name, so it must be letters, digits or underscores.
  const char* case_name;
  const char* file_name;
  std::string reason;  // what the loader says, after the library's name
};

class OpeningAnUnloadableLibrary : public ::testing::TestWithParam<Unloadable> {};

// The update check then fails with this message instead of ending the program.
TEST_P(OpeningAnUnloadableLibrary, FailsNamingTheLibraryAndTheReason) {
  const auto opened = open_curl_library(GetParam().file_name);
  ASSERT_FALSE(opened);
  const std::string& message = opened.error().message;
  // Looks for the file name followed by ": ", with the loader's reason checked separately after
  // it.
  EXPECT_NE(message.find(std::string("cannot load ") + GetParam().file_name + ": "),
            std::string::npos)
      << message;
  EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningAnUnloadableLibrary,
                         ::testing::Values(Unloadable{"Absent", "libzintaro-absent.so.4",
                                                      "cannot open shared object file"},
                                           Unloadable{"WithoutCurlFunctions", "libc.so.6",
                                                      "undefined symbol: curl_global_init"}),
                         [](const auto& info) { return std::string(info.param.case_name); });

}  // namespace
}  // namespace zintaro::updater
