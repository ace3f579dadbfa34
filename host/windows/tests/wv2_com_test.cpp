/*
 * Tests the hand-written COM handler and reference wrapper. make_handler wraps a function as a
 * WebView2 handler object, and ComRef holds counted references to it. The tests check which
 * interfaces QueryInterface answers and that Invoke passes its arguments and result through. They
 * also check that the captured function lives exactly as long as the last reference, seen through
 * a shared_ptr's use_count.
 */
#include "platform/windows/wv2_com.hpp"

#include <WebView2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// The hand-written COM plumbing that stands in for WRL: WebView2 holds, queries and releases the
// handlers as any COM client would.
namespace zintaro::platform::webview2 {
namespace {

TEST(ComHandler, AnswersItsOwnInterfaceAndIUnknownOnly) {
  const auto handler = make_handler<ICoreWebView2ExecuteScriptCompletedHandler>(
      IID_ICoreWebView2ExecuteScriptCompletedHandler, [](HRESULT, LPCWSTR) { return S_OK; });
  for (const IID* iid : {&IID_IUnknown, &IID_ICoreWebView2ExecuteScriptCompletedHandler}) {
    void* object = nullptr;
    ASSERT_EQ(handler->QueryInterface(*iid, &object), S_OK);
    EXPECT_EQ(object, handler.get());
    static_cast<IUnknown*>(object)->Release();
  }
  // Starts non-null so the check below shows that a refused query clears the out pointer.
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(handler->QueryInterface(IID_ICoreWebView2WebMessageReceivedEventHandler, &other),
            E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

TEST(ComHandler, InvokesItsFunctionAndGoesWithItsLastReference) {
  auto witness = std::make_shared<std::wstring>();
  ICoreWebView2ExecuteScriptCompletedHandler* held = nullptr;
  {
    const auto handler = make_handler<ICoreWebView2ExecuteScriptCompletedHandler>(
        IID_ICoreWebView2ExecuteScriptCompletedHandler, [witness](HRESULT result, LPCWSTR json) {
          *witness = std::to_wstring(result) + L" " + json;
          return E_ABORT;
        });
    held = handler.get();
    held->AddRef();  // as WebView2 keeps a handler until it is done with it
  }
  // Two owners: the test and the lambda's capture, kept alive by the AddRef above after the ComRef
  // left scope.
  EXPECT_EQ(witness.use_count(), 2);
  EXPECT_EQ(held->Invoke(S_OK, L"{\"a\":1}"), E_ABORT);
  EXPECT_EQ(*witness, L"0 {\"a\":1}");
  // Zero means this was the last reference, so the handler and its captured witness go here.
  EXPECT_EQ(held->Release(), 0u);
  EXPECT_EQ(witness.use_count(), 1);
}

TEST(ComRef, CopiesHoldTheirOwnReference) {
  auto witness = std::make_shared<int>();
  ComRef<ICoreWebView2ExecuteScriptCompletedHandler> first =
      make_handler<ICoreWebView2ExecuteScriptCompletedHandler>(
          IID_ICoreWebView2ExecuteScriptCompletedHandler,
          [witness](HRESULT, LPCWSTR) { return S_OK; });
  auto second = first;
  // retained takes its own reference from a raw pointer, so third keeps the handler alive after
  // first and second are reset.
  auto third = retained(first.get());
  first.reset();
  second.reset();
  EXPECT_EQ(witness.use_count(), 2);
  EXPECT_TRUE(third.as<IUnknown>(IID_IUnknown));
  EXPECT_FALSE(third.as<IUnknown>(IID_ICoreWebView2WebMessageReceivedEventHandler));
  third.reset();
  EXPECT_EQ(witness.use_count(), 1);
}

}  // namespace
}  // namespace zintaro::platform::webview2
