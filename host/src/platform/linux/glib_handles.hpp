/*
 * Pairs each GLib type with its release call, so that a std::unique_ptr frees it at scope end:
 * g_object_unref for objects, g_free for strings, g_error_free for errors and g_bytes_unref for
 * byte buffers.
 */
#pragma once

#include <glib-object.h>

#include <memory>

namespace zintaro::platform::gtk {

// Owning handles for GLib objects; each releases with the call its type needs.
struct GObjectUnref {
  void operator()(gpointer object) const noexcept { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFreeDeleter {
  void operator()(gpointer memory) const noexcept { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

struct GErrorDeleter {
  void operator()(GError* error) const noexcept { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorDeleter>;

struct GBytesUnref {
  void operator()(GBytes* bytes) const noexcept { g_bytes_unref(bytes); }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

}  // namespace zintaro::platform::gtk
