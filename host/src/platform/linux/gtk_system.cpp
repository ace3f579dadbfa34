/*
 * Answers three system questions through GLib: the program's own file, how to start another
 * program without waiting for it, and the user's download folder.
 */
#include <glib.h>

#include "platform/linux/glib_handles.hpp"
#include "platform/system.hpp"

namespace zintaro::platform {

Result<std::filesystem::path> current_executable() {
  GError* raw_error = nullptr;
  // /proc/self/exe is a link to the running executable. Reading it fails with a GError when the
  // link cannot be read.
  const gtk::GCharPtr path(g_file_read_link("/proc/self/exe", &raw_error));
  if (!path) {
    const gtk::GErrorPtr error(raw_error);
    return Error{std::string("the program's own file is unknown: ") + error->message};
  }
  return std::filesystem::path(path.get());
}

Status start_program(const std::filesystem::path& executable,
                     const std::vector<std::string>& arguments) {
  // argv points into executable and arguments and ends in the null entry g_spawn_async needs.
  std::vector<gchar*> argv{const_cast<gchar*>(executable.c_str())};
  for (const auto& argument : arguments)
    argv.push_back(const_cast<gchar*>(argument.c_str()));
  argv.push_back(nullptr);
  GError* raw_error = nullptr;
  // Without G_SPAWN_LEAVE_DESCRIPTORS_OPEN the new copy inherits no file but the standard three.
  if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                     &raw_error)) {
    const gtk::GErrorPtr error(raw_error);
    return Error{error->message};
  }
  return Done{};
}

std::filesystem::path download_folder() {
  const gchar* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  // Falls back to the home folder when no download folder is configured.
  return downloads != nullptr ? downloads : g_get_home_dir();
}

}  // namespace zintaro::platform
