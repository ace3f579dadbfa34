#pragma once

#include <gtk/gtk.h>

#include "platform/main_window.hpp"

namespace zintaro::platform::gtk {

// Shows the save dialog modal to `owner`; `done` runs on the main thread once the user answers.
void show_save_dialog(GtkWindow* owner, const SaveDialogRequest& request, SaveDialogDone done);

}  // namespace zintaro::platform::gtk
