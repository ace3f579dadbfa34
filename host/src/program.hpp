#pragma once

#include <string>
#include <vector>

namespace zintaro {

// The whole program, the same on every system: one running copy, configuration, window, start-up
// hook, update listener, event loop. `arguments` are the command line's arguments after the
// program's own path, in UTF-8; only the first is read (a link). Returns the exit code.
int run_program(const std::vector<std::string>& arguments);

}  // namespace zintaro
