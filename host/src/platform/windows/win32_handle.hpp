/*
 * Owns one kernel handle and closes it exactly once. INVALID_HANDLE_VALUE, the failure value of
 * CreateFileW, is stored as null, so a single test covers both failure values. Move assignment
 * swaps, so the replaced handle closes along with the moved-from object.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace zintaro::platform::windows {

// Closes the kernel handle it holds.
class Handle {
 public:
  explicit Handle(HANDLE handle = nullptr)
      : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Handle() { reset(); }
  void reset() {
    if (handle_ != nullptr) ::CloseHandle(std::exchange(handle_, nullptr));
  }
  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  HANDLE handle_;
};

}  // namespace zintaro::platform::windows
