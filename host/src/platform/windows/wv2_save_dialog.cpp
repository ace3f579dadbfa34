/*
 * Builds the shell's file-save dialog from a SaveDialogRequest and reads back the chosen
 * file-system path. ask_save_path creates the dialog through COM, adds its options, installs the
 * file types that FileTypes builds from the request's filters, sets the start folder and the
 * suggested name, shows the dialog modally and hands the result to chosen_path. Every text goes in
 * as UTF-16 through wide_or_empty, and the path comes back through to_utf8.
 */
#include "platform/windows/wv2_save_dialog.hpp"

// windows.h first (through the header): the shell's headers build on it.
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <vector>

#include "platform/windows/win32_text.hpp"
#include "platform/windows/wv2_com.hpp"
#include "platform/windows/wv2_dialog_filters.hpp"

namespace zintaro::platform::webview2 {
namespace {

using windows::to_utf8;
using windows::to_wide;

// A text that cannot be converted becomes an empty wide string, so a bad name or folder turns into
// no suggestion rather than an error.
std::wstring wide_or_empty(const std::string& text) {
  auto wide = to_wide(text);
  return wide ? std::move(wide).value() : std::wstring();
}

// The dialog keeps pointers into the texts: they live until it is gone.
struct FileTypes {
  std::vector<std::wstring> names;
  std::vector<std::wstring> patterns;
  std::vector<COMDLG_FILTERSPEC> specs;

  // Two passes: all strings are stored first and only then are pointers taken, because a push into
  // names or patterns can reallocate and move the buffers of short strings already taken.
  explicit FileTypes(const std::vector<FileFilter>& filters) {
    for (const auto& filter : filters) {
      names.push_back(wide_or_empty(filter.name));
      patterns.push_back(wide_or_empty(filter_pattern(filter)));
    }
    for (std::size_t i = 0; i < names.size(); ++i)
      specs.push_back({names[i].c_str(), patterns[i].c_str()});
  }
};

// An empty folder leaves the start folder to the dialog, and a folder the shell cannot parse is
// skipped without a message.
void start_in(IFileSaveDialog* dialog, const std::string& folder) {
  if (folder.empty()) return;
  ComRef<IShellItem> item;
  if (SUCCEEDED(::SHCreateItemFromParsingName(wide_or_empty(folder).c_str(), nullptr,
                                              IID_IShellItem,
                                              reinterpret_cast<void**>(item.put())))) {
    dialog->SetFolder(item.get());
  }
}

// If either call fails, for example because no item was chosen, there is no path.
std::optional<std::string> chosen_path(IFileSaveDialog* dialog) {
  ComRef<IShellItem> item;
  CoTaskText path;
  if (FAILED(dialog->GetResult(item.put())) ||
      FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, path.put()))) {
    return std::nullopt;
  }
  return to_utf8(path.str());
}

}  // namespace

std::optional<std::string> ask_save_path(HWND owner, const SaveDialogRequest& request) {
  ComRef<IFileSaveDialog> dialog;
  const HRESULT created =
      ::CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                         reinterpret_cast<void**>(dialog.put()));
  if (FAILED(created)) {
    std::fprintf(stderr, "The save dialog cannot be created (0x%08lx)\n",
                 static_cast<unsigned long>(created));
    return std::nullopt;
  }
  // The dialog's current options are read first so its defaults are kept and these flags are only
  // added; if the read fails, options stays 0.
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  // Files only, and the user confirms before an existing one is replaced.
  dialog->SetOptions(options | FOS_FORCEFILESYSTEM | FOS_OVERWRITEPROMPT | FOS_NOREADONLYRETURN);
  // types lives until the function returns, past SetFileTypes and Show, as the comment on
  // FileTypes requires.
  const FileTypes types(request.filters);
  if (!types.specs.empty()) {
    dialog->SetFileTypes(static_cast<UINT>(types.specs.size()), types.specs.data());
    // A default extension is set only together with file types; without filters the name is taken
    // as typed.
    dialog->SetDefaultExtension(wide_or_empty(default_extension(request.filters)).c_str());
  }
  start_in(dialog.get(), request.folder);
  if (!request.file_name.empty()) dialog->SetFileName(wide_or_empty(request.file_name).c_str());
  // Cancelling is an error code too.
  if (FAILED(dialog->Show(owner))) return std::nullopt;
  return chosen_path(dialog.get());
}

}  // namespace zintaro::platform::webview2
