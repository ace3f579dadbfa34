/*
 * Builds Windows installation commands as plain text: parameters for a setup program, the
 * scheduled-task commands, the package path the task expects, and PowerShell or msiexec command
 * lines for a Windows Installer package. Nothing is run or checked against the file system. The
 * helpers split paths at either kind of slash, strip the last extension and map InstallMode to
 * each installer's switches.
 */
#include "updater/windows_installer.hpp"

namespace zintaro::updater::windows {
namespace {

// The setup switches for each mode; basic_ui adds none, and the final return covers a value
// outside the enum.
std::vector<std::string> setup_mode_arguments(InstallMode mode) {
  switch (mode) {
    case InstallMode::passive:
      return {"/P", "/R"};
    case InstallMode::quiet:
      return {"/S", "/R"};
    case InstallMode::basic_ui:
      return {};
  }
  return {};
}

// The same mapping for msiexec; for example, quiet gives "/quiet".
std::string msi_mode_argument(InstallMode mode) {
  switch (mode) {
    case InstallMode::passive:
      return "/passive";
    case InstallMode::quiet:
      return "/quiet";
    case InstallMode::basic_ui:
      return "/qb+";
  }
  return {};
}

// The separator goes in only once the text is non-empty, so {"", "a"} joined with " " gives "a".
std::string join(std::span<const std::string> parts, std::string_view separator) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

void append(std::vector<std::string>& to, std::span<const std::string> parts) {
  to.insert(to.end(), parts.begin(), parts.end());
}

// Either slash counts, so "C:\App/bin\x.exe" splits at its last backslash.
std::size_t last_separator(std::string_view path) {
  return path.find_last_of("\\/");
}

std::string_view file_name(std::string_view path) {
  const auto separator = last_separator(path);
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// Only the last dot is cut, so "app.v2.exe" gives "app.v2", and a name with no dot stays whole.
std::string_view without_extension(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::string enclosed(std::string_view text, std::string_view mark) {
  std::string result(mark);
  result += text;
  result += mark;
  return result;
}

std::string system_program(std::optional<std::string_view> system_root, std::string_view below_root,
                           std::string_view plain_name) {
  // Without SYSTEMROOT the bare name is returned, for example "powershell.exe"; with it, the root
  // and the relative path are joined.
  if (!system_root) return std::string(plain_name);
  return std::string(*system_root) + std::string(below_root);
}

}  // namespace

std::string setup_parameters(InstallMode mode, std::span<const std::string> program_arguments,
                             std::span<const std::string> installer_arguments) {
  // The order is mode switches, then "/ARGS", then program arguments, then installer arguments,
  // joined unquoted; for example, passive with {"--x"} and {"/D"} gives "/P /R /ARGS --x /D".
  auto arguments = setup_mode_arguments(mode);
  arguments.push_back("/ARGS");
  append(arguments, program_arguments);
  append(arguments, installer_arguments);
  return join(arguments, " ");
}

std::string elevated_task_name(std::string_view executable_path) {
  // For example, "C:\Apps\tool.exe" gives "Update tool - Skip UAC".
  return "Update " + std::string(without_extension(file_name(executable_path))) + " - Skip UAC";
}

CommandLine query_task(std::string_view task_name) {
  return {"schtasks", {"/QUERY", "/TN", std::string(task_name)}};
}

CommandLine run_task(std::string_view task_name) {
  return {"schtasks", {"/RUN", "/TN", std::string(task_name)}};
}

std::string elevated_package_path(std::string_view extraction_folder,
                                  std::string_view executable_path) {
  // A trailing separator names the same folder.
  while (!extraction_folder.empty() &&
         last_separator(extraction_folder) == extraction_folder.size() - 1) {
    extraction_folder.remove_suffix(1);
  }
  const auto separator = last_separator(extraction_folder);
  // The parent keeps its trailing separator, and a folder with no separator has an empty parent;
  // for example, "C:\work\x\" with "D:\app\tool.exe" gives "C:\work\tool.msi".
  const auto parent = separator == std::string_view::npos
                          ? std::string_view{}
                          : extraction_folder.substr(0, separator + 1);
  return std::string(parent) + std::string(without_extension(file_name(executable_path))) + ".msi";
}

CommandLine powershell_install(std::optional<std::string_view> system_root,
                               std::string_view package_path, InstallMode mode,
                               std::span<const std::string> installer_arguments,
                               std::string_view executable_path,
                               std::span<const std::string> program_arguments) {
  std::vector<std::string> msi_arguments{msi_mode_argument(mode)};
  append(msi_arguments, installer_arguments);
  // The script starts msiexec with -Wait and then starts the executable. The package path is
  // wrapped in three quotation marks on each side and the executable in one. The msi switches
  // become comma-separated list items ending with "/promptrestart;", which separates the two
  // Start-Process commands. msiexec's path comes from $Env:SYSTEMROOT as PowerShell expands it,
  // not from system_root.
  std::vector<std::string> arguments{
      "-NoProfile",
      "-WindowStyle",
      "Hidden",
      "Start-Process",
      "-Wait",
      "-FilePath",
      "$Env:SYSTEMROOT\\System32\\msiexec.exe",
      "-ArgumentList",
      "/i,",
      enclosed(package_path, "\"\"\""),
      ", " + join(msi_arguments, ", ") + ", /promptrestart;",
      "Start-Process",
      enclosed(executable_path, "\""),
  };
  // -ArgumentList is added only when program arguments exist, and they are joined with ", "
  // without quoting.
  if (!program_arguments.empty()) {
    arguments.push_back("-ArgumentList");
    arguments.push_back(join(program_arguments, ", "));
  }
  return {system_program(system_root, "\\System32\\WindowsPowerShell\\v1.0\\powershell.exe",
                         "powershell.exe"),
          std::move(arguments)};
}

CommandLine msiexec_install(std::optional<std::string_view> system_root,
                            std::string_view package_path, InstallMode mode) {
  // The order is /i, the package, the mode switch, then /promptrestart; neither installer nor
  // program arguments are passed.
  return {system_program(system_root, "\\System32\\msiexec.exe", "msiexec.exe"),
          {"/i", std::string(package_path), msi_mode_argument(mode), "/promptrestart"}};
}

}  // namespace zintaro::updater::windows
