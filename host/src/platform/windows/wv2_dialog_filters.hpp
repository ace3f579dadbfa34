#pragma once

#include <string>
#include <vector>

#include "platform/main_window.hpp"

// Portable: no Windows header, so the Linux tests run it too.
namespace zintaro::platform::webview2 {

// The file dialog's pattern of one filter: "*.pdf;*.txt". An extension cannot add a pattern of
// its own (a ";" in it is dropped); a filter without extensions shows every file.
std::string filter_pattern(const FileFilter& filter);

// The extension the dialog adds to a name typed without one: the first filter's first, if any.
std::string default_extension(const std::vector<FileFilter>& filters);

}  // namespace zintaro::platform::webview2
