#pragma once

#include <string>
#include <string_view>

#include "updater/windows_installer.hpp"

namespace zintaro::updater::windows {

// One argument as the C runtime's command-line parsing (CommandLineToArgvW) reads it back:
// quoted when it is empty or holds a blank or a quotation mark, with the backslashes before a
// quotation mark doubled.
std::string quoted_argument(std::string_view argument);

// The whole command line of CreateProcess: the program, then every argument, each quoted.
std::string command_line(const CommandLine& command);

}  // namespace zintaro::updater::windows
