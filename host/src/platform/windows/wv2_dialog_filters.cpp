/*
 * Builds the file dialog's patterns from filter extensions, and picks its default extension from
 * the first filter.
 */
#include "platform/windows/wv2_dialog_filters.hpp"

namespace zintaro::platform::webview2 {

std::string filter_pattern(const FileFilter& filter) {
  if (filter.extensions.empty()) return "*.*";
  std::string pattern;
  for (const auto& extension : filter.extensions) {
    // Extensions are joined with ';' and stripped of their own semicolons, so {"md", "c;d"} gives
    // "*.md;*.cd".
    if (!pattern.empty()) pattern += ';';
    pattern += "*.";
    for (const char c : extension) {
      if (c != ';') pattern += c;
    }
  }
  return pattern;
}

std::string default_extension(const std::vector<FileFilter>& filters) {
  if (filters.empty() || filters.front().extensions.empty()) return {};
  return filters.front().extensions.front();
}

}  // namespace zintaro::platform::webview2
