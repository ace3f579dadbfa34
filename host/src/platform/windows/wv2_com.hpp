#pragma once

#include <windows.h>
// windows.h first: the headers below build on it.
#include <objbase.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

// The little of COM the window needs, written for MinGW, which has neither WRL nor wil.
namespace zintaro::platform::webview2 {

// Holds one reference to a COM object.
template <typename Interface>
class ComRef {
 public:
  ComRef() = default;
  // Takes over the reference the caller holds.
  explicit ComRef(Interface* adopted) : pointer_(adopted) {}
  ComRef(const ComRef& other) : pointer_(other.pointer_) {
    if (pointer_ != nullptr) pointer_->AddRef();
  }
  ComRef(ComRef&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComRef& operator=(ComRef other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~ComRef() { reset(); }

  void reset() {
    if (pointer_ != nullptr) std::exchange(pointer_, nullptr)->Release();
  }
  // For a call that hands out a new reference.
  Interface** put() {
    reset();
    return &pointer_;
  }
  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  // The object's interface `iid`, or nothing where the object (an older runtime) lacks it.
  template <typename Other>
  ComRef<Other> as(const IID& iid) const {
    ComRef<Other> other;
    if (pointer_ != nullptr) pointer_->QueryInterface(iid, reinterpret_cast<void**>(other.put()));
    return other;
  }

 private:
  Interface* pointer_ = nullptr;
};

// A new reference to an object the caller only borrows.
template <typename Interface>
ComRef<Interface> retained(Interface* borrowed) {
  if (borrowed != nullptr) borrowed->AddRef();
  return ComRef<Interface>(borrowed);
}

// A string a COM method allocated for its caller.
class CoTaskText {
 public:
  CoTaskText() = default;
  CoTaskText(const CoTaskText&) = delete;
  CoTaskText& operator=(const CoTaskText&) = delete;
  ~CoTaskText() { ::CoTaskMemFree(text_); }

  LPWSTR* put() {
    ::CoTaskMemFree(std::exchange(text_, nullptr));
    return &text_;
  }
  std::wstring str() const { return text_ != nullptr ? text_ : L""; }

 private:
  LPWSTR text_ = nullptr;
};

// A copy of `text` that the callee's caller frees with CoTaskMemFree.
inline LPWSTR co_task_copy(const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  auto* copy = static_cast<LPWSTR>(::CoTaskMemAlloc(bytes));
  if (copy != nullptr) std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
  return copy;
}

// Reference counting and QueryInterface for a class of ours that implements `Interface`.
template <typename Interface>
class ComObject : public Interface {
 public:
  explicit ComObject(const IID& iid) : iid_(iid) {}
  virtual ~ComObject() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (!::IsEqualIID(iid, IID_IUnknown) && !::IsEqualIID(iid, iid_)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<Interface*>(this);
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  const IID iid_;
  std::atomic<ULONG> references_{1};
};

// A WebView2 handler (a callback interface with one Invoke) that runs `function`.
template <typename Interface, typename Function, typename Invoke = decltype(&Interface::Invoke)>
class Handler;

template <typename Interface, typename Function, typename Class, typename... Args>
class Handler<Interface, Function, HRESULT (STDMETHODCALLTYPE Class::*)(Args...)> final
    : public ComObject<Interface> {
 public:
  Handler(const IID& iid, Function function)
      : ComObject<Interface>(iid), function_(std::move(function)) {}
  HRESULT STDMETHODCALLTYPE Invoke(Args... args) override { return function_(args...); }

 private:
  Function function_;
};

// A new handler of `Interface` (named by `iid`) around `function`, with one reference.
template <typename Interface, typename Function>
ComRef<Interface> make_handler(const IID& iid, Function function) {
  return ComRef<Interface>(new Handler<Interface, Function>(iid, std::move(function)));
}

}  // namespace zintaro::platform::webview2
