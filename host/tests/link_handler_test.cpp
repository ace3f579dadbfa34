#include "platform/link_handler.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "temp_folder.hpp"

namespace zintaro::platform {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

link_scheme::HandlerEntry entry_for(const fs::path& executable) {
  return {.identifier = "com.zintaro.math",
          .name = "ZinTaro Math",
          .comment = "Student application for ZinTaro Math",
          .scheme = "com.zintaro.math",
          .executable = executable};
}

// A home folder whose path has spaces, with the XDG folders at their defaults under it.
class LinkHandlerTest : public ::testing::Test {
 protected:
  LinkHandlerTest() {
    fs::create_directories(home_);
    ::setenv("HOME", home_.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
  }

  fs::path entry_file() const {
    return home_ / ".local/share/applications/com.zintaro.math.desktop";
  }
  fs::path mimeapps() const { return home_ / ".config/mimeapps.list"; }

  TempFolder folder_;
  fs::path home_ = folder_ / "home of Bat Erdene";
};

TEST_F(LinkHandlerTest, WritesTheEntryAndMakesItTheDefaultKeepingTheUsersOtherDefaults) {
  fs::create_directories(home_ / ".config");
  write_text(mimeapps(),
             "[Default Applications]\ntext/html=web.desktop\n"
             "x-scheme-handler/com.zintaro.math=someone-else.desktop\n");
  const fs::path program = home_ / "Zin Taro Math/zintaro-math";

  ASSERT_TRUE(register_link_handler(entry_for(program)));
  EXPECT_EQ(read_text(entry_file()), link_scheme::desktop_entry(entry_for(program)).value());
  EXPECT_NE(read_text(entry_file()).find("Exec=\"" + program.string() + "\" %u\n"),
            std::string::npos);
  EXPECT_EQ(read_text(mimeapps()),
            "[Default Applications]\ntext/html=web.desktop\n"
            "x-scheme-handler/com.zintaro.math=com.zintaro.math.desktop\n");
}

TEST_F(LinkHandlerTest, FollowsTheExecutableWhenItMovesAndComesBackWhenRemoved) {
  ASSERT_TRUE(register_link_handler(entry_for("/opt/old place/zintaro-math")));
  ASSERT_TRUE(register_link_handler(entry_for("/opt/new place/zintaro-math")));
  EXPECT_NE(read_text(entry_file()).find("Exec=\"/opt/new place/zintaro-math\" %u"),
            std::string::npos);

  fs::remove(entry_file());
  write_text(mimeapps(), "");
  ASSERT_TRUE(register_link_handler(entry_for("/opt/new place/zintaro-math")));
  EXPECT_TRUE(fs::exists(entry_file()));
  EXPECT_EQ(read_text(mimeapps()),
            "[Default Applications]\n"
            "x-scheme-handler/com.zintaro.math=com.zintaro.math.desktop\n");
}

TEST_F(LinkHandlerTest, UsesTheXdgFoldersWhenSetAndFailsWhereItCannotWrite) {
  const fs::path data = folder_ / "data home";
  const fs::path config = folder_ / "config home";
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ASSERT_TRUE(register_link_handler(entry_for("/opt/zintaro-math")));
  EXPECT_TRUE(fs::exists(data / "applications/com.zintaro.math.desktop"));
  EXPECT_TRUE(fs::exists(config / "mimeapps.list"));

  // A file where the folder of entries belongs: the registration fails with the reason.
  fs::remove_all(data / "applications");
  write_text(data / "applications", "");
  const auto failed = register_link_handler(entry_for("/opt/zintaro-math"));
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().message.find((data / "applications").string()), std::string::npos)
      << failed.error().message;
}

// A copy that crashed while writing left its new file behind, under the name a copy with the same
// process id would pick (routine in a container), or someone put a link there: no start fails
// for it, and nothing is written through the link.
TEST_F(LinkHandlerTest, FilesLeftBesideTheEntryAndTheListStopNoStart) {
  const std::string pid = std::to_string(::getpid());
  fs::create_directories(entry_file().parent_path());
  fs::create_directories(mimeapps().parent_path());
  write_text(folder_ / "victim.txt", "keep me");
  write_text(entry_file().string() + ".new-" + pid, "[Desktop Entry]\nName=half");
  fs::create_symlink(folder_ / "victim.txt", mimeapps().string() + ".new-" + pid);

  const auto registered = register_link_handler(entry_for("/opt/zintaro-math"));
  ASSERT_TRUE(registered) << registered.error().message;
  EXPECT_EQ(read_text(entry_file()),
            link_scheme::desktop_entry(entry_for("/opt/zintaro-math")).value());
  EXPECT_NE(
      read_text(mimeapps()).find("x-scheme-handler/com.zintaro.math=com.zintaro.math.desktop"),
      std::string::npos);
  EXPECT_EQ(read_text(folder_ / "victim.txt"), "keep me");
}

// The desktop's own reader: gio opens a link with the registered program, whose path has
// spaces and characters that quoting reserves, "%" among them; the link arrives whole as its one
// argument.
TEST_F(LinkHandlerTest, OpeningALinkStartsTheRegisteredProgramWithTheLinkAsOneArgument) {
  for (const std::string folder : {R"(Zin Taro "math" $HOME `id` \ok)", "100% Zin Taro %u %%"}) {
    const fs::path program = home_ / folder / "zintaro-math";
    const fs::path arguments = folder_ / "arguments";
    fs::create_directories(program.parent_path());
    // Written whole under another name first: the test sees all of it or nothing.
    write_text(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + arguments.string() +
                            ".part' && mv '" + arguments.string() + ".part' '" +
                            arguments.string() + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    ASSERT_TRUE(register_link_handler(entry_for(program)));

    const std::string link = "com.zintaro.math://?id=7&fullName=A%20B&x=$HOME;y=`id`";
    const std::string command = std::string("'") + GIO + "' open '" + link + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << folder;
    // gio returns once the program is started; the minute is only a safety net.
    for (int i = 0; i < 1200 && !fs::exists(arguments); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(read_text(arguments), "1\n" + link + "\n") << folder;
    fs::remove(arguments);
  }
}

}  // namespace
}  // namespace zintaro::platform
