/*
 * Checks the text written to register the program as handler of its link scheme. exec_word quotes
 * the executable path only when it holds characters that need quotes, escapes quote, dollar,
 * backtick and backslash inside quotes, doubles each "%", and refuses control characters and
 * invalid UTF-8. exec_value adds the %u link argument and, for a path with "%", goes through
 * /bin/sh. with_default_application rewrites a mimeapps list to set one default while keeping the
 * other lines.
 */
#include "link_scheme/desktop_entry.hpp"

#include <gtest/gtest.h>

namespace zintaro::link_scheme {
namespace {

TEST(DesktopEntryTest, QuotesTheExecutableWhereNeededAndEscapesWhatQuotingAndValuesReserve) {
  // "=", ",", "+" and non-ASCII UTF-8 pass unquoted, while a space, "'", ";", "|", "&" or "~"
  // force quotes. Inside quotes, each escape backslash is itself doubled; for example, a\b becomes
  // "a\\\\b". A "%" is doubled with or without quotes.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/usr/bin/zintaro-math", "/usr/bin/zintaro-math"},
      {"/opt/a=b,c+d/zintaro-math", "/opt/a=b,c+d/zintaro-math"},
      {"/home/a b/Zin Taro/zintaro-math", R"("/home/a b/Zin Taro/zintaro-math")"},
      {"/opt/it's;a|b&c", R"("/opt/it's;a|b&c")"},
      {R"(/opt/"x"/bin)", R"("/opt/\\"x\\"/bin")"},
      {"/opt/$HOME/`id`", R"("/opt/\\$HOME/\\`id\\`")"},
      {R"(/opt/a\b)", R"("/opt/a\\\\b")"},
      {"/opt/100%/bin", "/opt/100%%/bin"},
      {"/opt/100 %/bin", R"("/opt/100 %%/bin")"},
      {"/opt/Математик", "/opt/Математик"},
      {"/opt/~a/b", R"("/opt/~a/b")"},
  };
  for (const auto& [path, word] : cases)
    EXPECT_EQ(exec_word(path).value(), word) << path;

  // A newline and a byte that is not UTF-8 are each refused, with the path kept in the message.
  EXPECT_EQ(exec_word("/opt/a\nb").error().message,
            "the program's path holds a control character: /opt/a\nb");
  EXPECT_EQ(exec_word("/opt/\xff").error().message, "the program's path is not UTF-8: /opt/\xff");
}

// GLib would look for a program named with the "%%" itself: a path with "%" is the shell's
// argument, and the shell's script is quoted and escaped as any argument is.
TEST(DesktopEntryTest, StartsAPathWithAPercentSignThroughTheShell) {
  EXPECT_EQ(exec_value("/usr/bin/zintaro-math").value(), "/usr/bin/zintaro-math %u");
  EXPECT_EQ(exec_value("/home/a b/zintaro-math").value(), R"("/home/a b/zintaro-math" %u)");
  // sh -c receives the path as $0 and the link as $1, so exec "$0" "$@" replaces the shell with
  // the program and passes the link through unchanged.
  EXPECT_EQ(exec_value("/opt/100%/zintaro-math").value(),
            R"(/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" /opt/100%%/zintaro-math %u)");
  EXPECT_EQ(exec_value("/opt/100 %/zintaro-math").value(),
            R"(/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" "/opt/100 %%/zintaro-math" %u)");
  // The shell form still refuses a control character.
  EXPECT_FALSE(exec_value("/opt/%\n"));
}

TEST(DesktopEntryTest, StartsTheExecutableWithTheLinkAsOneArgument) {
  const HandlerEntry entry{.identifier = "com.zintaro.math",
                           .name = "ZinTaro Math",
                           .comment = "Student application for ZinTaro Math",
                           .scheme = "com.zintaro.math",
                           .executable = "/home/a b/zintaro-math"};
  // Exec uses the quoted word with %u, so the link arrives as one argument. Icon and
  // StartupWMClass reuse the identifier, and MimeType uses the scheme.
  EXPECT_EQ(desktop_entry(entry).value(),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=ZinTaro Math\n"
            "Comment=Student application for ZinTaro Math\n"
            "Exec=\"/home/a b/zintaro-math\" %u\n"
            "Icon=com.zintaro.math\n"
            "Terminal=false\n"
            "Categories=Education;Math;\n"
            "StartupWMClass=com.zintaro.math\n"
            "MimeType=x-scheme-handler/com.zintaro.math;\n");
}

struct MimeappsCase {
  std::string name;
  std::string before;
  std::string after;
};

void PrintTo(const MimeappsCase& c, std::ostream* out) {
  *out << c.name;
}

class MimeappsTest : public ::testing::TestWithParam<MimeappsCase> {};

// The line every result is expected to hold exactly once.
constexpr const char* kOurs = "x-scheme-handler/com.zintaro.math=com.zintaro.math.desktop";

TEST_P(MimeappsTest, SetsOurDefaultAndKeepsEverythingElse) {
  EXPECT_EQ(with_default_application(GetParam().before, "x-scheme-handler/com.zintaro.math",
                                     "com.zintaro.math.desktop"),
            GetParam().after);
}

// The cases cover several behaviours. The section is created when absent, after a blank line if
// other text comes first. An existing key is replaced in place, even with spaces around "=", and
// later repeats are dropped. A new key goes at the end of the section, before its trailing blank
// line and the next section. A longer key counts as another key, and a missing final newline is
// added. A list that is already right comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, MimeappsTest,
    ::testing::Values(
        MimeappsCase{"no list yet", "", std::string("[Default Applications]\n") + kOurs + "\n"},
        MimeappsCase{"another section only", "[Added Associations]\ntext/plain=ed.desktop\n",
                     std::string("[Added Associations]\ntext/plain=ed.desktop\n\n"
                                 "[Default Applications]\n") +
                         kOurs + "\n"},
        MimeappsCase{"a handler elsewhere, replaced in place",
                     "[Default Applications]\ntext/html=web.desktop\n"
                     "x-scheme-handler/com.zintaro.math = old.desktop\nimage/png=view.desktop\n",
                     std::string("[Default Applications]\ntext/html=web.desktop\n") + kOurs +
                         "\nimage/png=view.desktop\n"},
        MimeappsCase{"a repeated key, left once",
                     std::string("[Default Applications]\n") + kOurs +
                         "\nx-scheme-handler/com.zintaro.math=old.desktop\n",
                     std::string("[Default Applications]\n") + kOurs + "\n"},
        MimeappsCase{"added at the end of the section, before the next one",
                     "# mine\n[Default Applications]\ntext/html=web.desktop\n\n"
                     "[Removed Associations]\nx-scheme-handler/com.zintaro.math=old.desktop\n",
                     std::string("# mine\n[Default Applications]\ntext/html=web.desktop\n") +
                         kOurs +
                         "\n\n[Removed Associations]\n"
                         "x-scheme-handler/com.zintaro.math=old.desktop\n"},
        MimeappsCase{"a key that only begins like ours is another",
                     "[Default Applications]\nx-scheme-handler/com.zintaro.mathx=a.desktop",
                     std::string("[Default Applications]\n"
                                 "x-scheme-handler/com.zintaro.mathx=a.desktop\n") +
                         kOurs + "\n"},
        MimeappsCase{"already ours", std::string("[Default Applications]\n") + kOurs + "\n",
                     std::string("[Default Applications]\n") + kOurs + "\n"}));

}  // namespace
}  // namespace zintaro::link_scheme
