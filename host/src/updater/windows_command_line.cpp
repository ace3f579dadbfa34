#include "updater/windows_command_line.hpp"

namespace zintaro::updater::windows {

std::string quoted_argument(std::string_view argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos) {
    return std::string(argument);
  }
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal except before a quotation mark, where each pair makes one.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    quoted += c;
    backslashes = 0;
  }
  // The closing quotation mark follows: the backslashes before it are doubled too.
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

std::string command_line(const CommandLine& command) {
  std::string line = quoted_argument(command.program);
  for (const auto& argument : command.arguments) {
    line += ' ';
    line += quoted_argument(argument);
  }
  return line;
}

}  // namespace zintaro::updater::windows
