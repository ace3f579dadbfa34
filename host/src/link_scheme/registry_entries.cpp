/*
 * Turns a handler entry into the per-user registry values of its URL scheme. The executable path
 * is converted to UTF-8 and loses its long-path prefix, so the command and icon values hold an
 * ordinary path.
 */
#include "link_scheme/registry_entries.hpp"

namespace zintaro::link_scheme {
namespace {

// Windows paths are UTF-16 inside: string() would go through the ANSI code page.
std::string utf8_path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace

// \\?\UNC\srv\share\a.exe becomes \\srv\share\a.exe, and \\?\C:\a.exe becomes C:\a.exe. The UNC
// form is tested first because such a path also starts with the local prefix.
std::string without_long_path_prefix(std::string path) {
  constexpr std::string_view share = "\\\\?\\UNC\\";
  constexpr std::string_view local = "\\\\?\\";
  if (path.starts_with(share)) return "\\\\" + path.substr(share.size());
  if (path.starts_with(local)) return path.substr(local.size());
  return path;
}

std::vector<RegistryValue> registry_entries(const HandlerEntry& entry) {
  const std::string key = "Software\\Classes\\" + entry.scheme;
  const std::string executable = without_long_path_prefix(utf8_path(entry.executable));
  // The default value names the scheme and the empty URL Protocol value marks the key as a link
  // scheme. The icon is the executable's first one (index 0), and the command passes the link as
  // %1.
  return {
      {key, "", "URL:" + entry.identifier},
      {key, "URL Protocol", ""},
      {key + "\\DefaultIcon", "", executable + ",0"},
      {key + "\\shell\\open\\command", "", "\"" + executable + "\" \"%1\""},
  };
}

}  // namespace zintaro::link_scheme
