#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "result.hpp"

namespace zintaro::link_scheme {

struct HandlerEntry {
  std::string identifier;  // also the entry's file name, the icon's and the window class
  std::string name;
  std::string comment;
  std::string scheme;
  std::filesystem::path executable;
};

// The executable as the first word of a desktop entry's Exec line: quoted when it holds a
// character the quoting rules reserve (a space above all), with what quoting and the entry's
// string escapes reserve escaped.
Result<std::string> exec_word(const std::filesystem::path& executable);

// The Exec value that starts the executable with a link as its one argument (field code %u).
Result<std::string> exec_value(const std::filesystem::path& executable);

// The whole desktop entry that starts the executable with a link as its one argument.
Result<std::string> desktop_entry(const HandlerEntry& entry);

// `mimeapps` (the text of a mimeapps.list, maybe empty) with `desktop_file` as the default
// application of `mime_type`; every other line is kept as it was.
std::string with_default_application(std::string_view mimeapps, std::string_view mime_type,
                                     std::string_view desktop_file);

}  // namespace zintaro::link_scheme
