/*
 * Runs the embed_assets tool as a separate process through the shell and checks how it fails. Each
 * test gets its own empty folder, builds the tool's command line from single-quoted paths, and
 * compares the exit code and the combined output with the exact message expected.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int exit_code = -1;  // -1: the tool did not end normally (a crash, an abort)
  std::string output;
};

ToolRun run_embed_assets(const std::string& arguments) {
  // The tool's path is single-quoted for the shell, and 2>&1 folds the error stream into the
  // captured output so the error lines are compared too.
  const std::string command = std::string("'") + EMBED_ASSETS_TOOL + "' " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  ToolRun run;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
    run.output += buffer;
  const int status = pclose(pipe);
  // Only a normal exit sets exit_code; a tool ended by a signal keeps -1.
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

class EmbedAssetsTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the test so tests never share one. It is removed first in case an
    // earlier run left it behind.
    folder_ = fs::temp_directory_path() /
              ("embed-assets-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

// The build then stops on a line that names the input, not on an uncaught exception.
TEST_F(EmbedAssetsTool, NamesAMissingInputAndFails) {
  const fs::path missing = folder_ / "no-site";
  const fs::path output = folder_ / "table.cpp";
  const ToolRun run =
      run_embed_assets("table '" + output.string() + "' '" + missing.string() + "'");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "embed_assets: " + missing.string() + " does not exist\n");
  EXPECT_FALSE(fs::exists(output));
}

TEST_F(EmbedAssetsTool, NamesAnOutputItCannotWriteAndFails) {
  // The parent folder is never created, so opening the output must fail.
  const fs::path output = folder_ / "no-folder" / "table.cpp";
  const ToolRun run =
      run_embed_assets("table '" + output.string() + "' '" + FIXTURE_SITE_DIR + "'");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "embed_assets: cannot write " + output.string() + "\n");
}

}  // namespace
