#include "link_scheme/desktop_entry.hpp"

#include <algorithm>
#include <vector>

#include "instance/hand_over.hpp"

namespace zintaro::link_scheme {
namespace {

constexpr std::string_view default_section = "[Default Applications]";
// Characters that make an argument of an Exec line need quotes.
constexpr std::string_view quoting_reserved = " \t\n\"'\\><~|&;$*?#()`";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

// One argument of an Exec line. Quoted only where the rules ask for it: xdg-open without a
// desktop takes the first word as it stands, quotes included, and could not start a quoted path.
std::string exec_argument(std::string_view text) {
  const bool quoted = text.find_first_of(quoting_reserved) != std::string_view::npos;
  std::string word = quoted ? "\"" : "";
  for (const char c : text) {
    // Inside double quotes these four take a backslash; the entry's string escapes then double
    // every backslash once more. A percent sign would start a field code.
    if (c == '"' || c == '`' || c == '$') {
      word += "\\\\";
      word += c;
    } else if (c == '\\') {
      word += "\\\\\\\\";
    } else if (c == '%') {
      word += "%%";
    } else {
      word += c;
    }
  }
  return quoted ? word + '"' : word;
}

}  // namespace

Result<std::string> exec_word(const std::filesystem::path& executable) {
  const std::string& path = executable.native();
  if (!instance::is_utf8(path)) return Error{"the program's path is not UTF-8: " + path};
  if (std::any_of(path.begin(), path.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    return Error{"the program's path holds a control character: " + path};
  }
  return exec_argument(path);
}

Result<std::string> exec_value(const std::filesystem::path& executable) {
  auto word = exec_word(executable);
  if (!word) return word.error();
  if (executable.native().find('%') == std::string::npos) return word.value() + " %u";
  // GLib looks the program up before it reads "%%" as "%", and finds no program whose path has
  // a "%": the shell starts it instead, given the path as an argument, where "%%" is "%" again.
  return "/bin/sh -c " + exec_argument(R"(exec "$0" "$@")") + " " + word.value() + " %u";
}

Result<std::string> desktop_entry(const HandlerEntry& entry) {
  auto exec = exec_value(entry.executable);
  if (!exec) return exec.error();
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         entry.name +
         "\n"
         "Comment=" +
         entry.comment +
         "\n"
         "Exec=" +
         exec.value() +
         "\n"
         "Icon=" +
         entry.identifier +
         "\n"
         "Terminal=false\n"
         "Categories=Education;Math;\n"
         "StartupWMClass=" +
         entry.identifier +
         "\n"
         "MimeType=x-scheme-handler/" +
         entry.scheme + ";\n";
}

std::string with_default_application(std::string_view mimeapps, std::string_view mime_type,
                                     std::string_view desktop_file) {
  const std::string setting = std::string(mime_type) + "=" + std::string(desktop_file);
  std::vector<std::string> lines;
  bool in_section = false;
  bool has_section = false;
  bool placed = false;
  std::size_t section_end = 0;  // where a new line of the section goes
  for (const std::string_view line : lines_of(mimeapps)) {
    const std::string_view text = trimmed(line);
    if (text.starts_with('[')) {
      in_section = text == default_section;
      has_section = has_section || in_section;
    } else if (in_section && trimmed(text.substr(0, text.find('='))) == mime_type &&
               text.find('=') != std::string_view::npos) {
      if (placed) continue;  // a repeated key would only confuse readers
      lines.push_back(setting);
      placed = true;
      section_end = lines.size();
      continue;
    }
    lines.emplace_back(line);
    if (in_section && !text.empty()) section_end = lines.size();
  }
  if (!placed && has_section) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(section_end), setting);
  } else if (!placed) {
    if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
    lines.emplace_back(default_section);
    lines.push_back(setting);
  }
  std::string text;
  for (const auto& line : lines)
    text += line + '\n';
  return text;
}

}  // namespace zintaro::link_scheme
