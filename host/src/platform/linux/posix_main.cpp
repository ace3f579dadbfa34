#include <string>
#include <vector>

#include "program.hpp"

// Arguments arrive as the bytes they were given, UTF-8 on any system this builds for.
int main(int argc, char** argv) {
  return zintaro::run_program(std::vector<std::string>(argv + 1, argv + argc));
}
