/*
 * Shows GTK's native save dialog for a request and hands the chosen path, or none, to a callback.
 * The callback is moved to the heap and passed as the response handler's data. That handler frees
 * the callback and drops the dialog's reference, so both live until the user answers.
 */
#include "platform/linux/gtk_save_dialog.hpp"

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/linux/glib_handles.hpp"

namespace zintaro::platform::gtk {
namespace {

// GTK 3 patterns match case-sensitively; "pdf" becomes "*.[pP][dD][fF]".
std::string any_case_pattern(const std::string& extension) {
  // Non-letters are kept as they are: "tar.gz" becomes "*.[tT][aA][rR].[gG][zZ]".
  std::string pattern = "*.";
  for (const char c : extension) {
    const auto letter = static_cast<unsigned char>(c);
    if (std::isalpha(letter)) {
      pattern += {'[', static_cast<char>(std::tolower(letter)),
                  static_cast<char>(std::toupper(letter)), ']'};
    } else {
      pattern += c;
    }
  }
  return pattern;
}

// GTK's own catalogue names the dialog in the system's language, as system dialogs are.
std::string dialog_title() {
  // Removes the mnemonic underscore from the label, since a window title shows no access key.
  std::string title = g_dgettext("gtk30", "Save _As");
  std::erase(title, '_');
  return title;
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer done_pointer) {
  // Takes back the callback allocated in show_save_dialog, so it is freed when this handler
  // returns.
  const auto done = std::unique_ptr<SaveDialogDone>(static_cast<SaveDialogDone*>(done_pointer));
  std::optional<std::string> path;
  // Cancelling or closing the dialog gives an empty optional, and so does an accepted choice that
  // has no local file name.
  if (response == GTK_RESPONSE_ACCEPT) {
    if (const GCharPtr file{gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))}) {
      path = file.get();
    }
  }
  // Releases the reference from gtk_file_chooser_native_new, the only release of the dialog in
  // this file, before the callback runs.
  g_object_unref(dialog);
  (*done)(std::move(path));
}

}  // namespace

void show_save_dialog(GtkWindow* owner, const SaveDialogRequest& request, SaveDialogDone done) {
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      dialog_title().c_str(), owner, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  // GTK asks before a chosen file replaces an existing one.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  if (!request.folder.empty()) gtk_file_chooser_set_current_folder(chooser, request.folder.c_str());
  if (!request.file_name.empty()) {
    gtk_file_chooser_set_current_name(chooser, request.file_name.c_str());
  }
  for (const auto& filter : request.filters) {
    GtkFileFilter* choice = gtk_file_filter_new();
    gtk_file_filter_set_name(choice, filter.name.c_str());
    for (const auto& extension : filter.extensions) {
      gtk_file_filter_add_pattern(choice, any_case_pattern(extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, choice);  // takes the floating reference
  }
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(on_response),
                   new SaveDialogDone(std::move(done)));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace zintaro::platform::gtk
