#include "platform/windows/wv2_page_script.hpp"

#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <string>

// The script WebView2 runs at each document's creation, run here in JavaScriptCore against a
// stand-in of what a document offers at that moment.
namespace zintaro::platform::webview2 {
namespace {

constexpr char origin[] = "https://app.localhost";

// The bridge's stand-in keeps the post function where the page (the test) can reach it.
constexpr char bridge_function[] = "(post) => { globalThis.bridgePost = post; }";

class DocumentCreatedScript : public ::testing::Test {
 protected:
  ~DocumentCreatedScript() override { g_clear_object(&context_); }

  // A new document of `document_origin`, the top one or a frame, whose channel records what it
  // is given.
  void create_document(const std::string& document_origin, bool top,
                       const std::string& allowed_origin = origin) {
    g_clear_object(&context_);
    context_ = jsc_context_new();
    run("globalThis.window = globalThis; globalThis.posted = [];"
        "window.top = " +
        std::string(top ? "window" : "{}") +
        ";"
        "globalThis.location = { origin: " +
        quoted(document_origin) +
        " };"
        "window.chrome = { webview: { postMessage(text) { posted.push(text); } } };");
    run(document_created_script(bridge_function, allowed_origin));
  }

  std::string run(const std::string& script) {
    JSCValue* value = jsc_context_evaluate(context_, script.c_str(), -1);
    if (JSCException* exception = jsc_context_get_exception(context_)) {
      ADD_FAILURE() << jsc_exception_get_message(exception) << "\nin: " << script;
      jsc_context_clear_exception(context_);
    }
    char* json = jsc_value_to_json(value, 0);
    std::string text = json != nullptr ? json : "undefined";
    g_free(json);
    g_object_unref(value);
    return text;
  }

  static std::string quoted(const std::string& text) {
    std::string literal = "'";
    for (const char c : text) {
      if (c == '\n') {
        literal += "\\n";
        continue;
      }
      if (c == '\'' || c == '\\') literal += '\\';
      literal += c;
    }
    return literal + "'";
  }

 private:
  JSCContext* context_ = nullptr;
};

TEST_F(DocumentCreatedScript, GivesTheTopDocumentOfTheOriginAPostFunction) {
  create_document(origin, true);
  run("bridgePost('first'); bridgePost('second');");
  EXPECT_EQ(run("posted"), R"(["first","second"])");
}

// Page scripts run after this one and may replace whatever they like.
TEST_F(DocumentCreatedScript, PostsWhereThePageCanNeitherInterceptNorStopIt) {
  create_document(origin, true);
  run(R"js(
    globalThis.stolen = [];
    const steal = (text) => { stolen.push(String(text)); };
    window.chrome.webview.postMessage = steal;
    window.chrome.webview = { postMessage: steal };
    Reflect.apply = (f, self, args) => { stolen.push(String(args[0])); };
    Function.prototype.apply = function (self, args) { stolen.push(String(args[0])); };
    Function.prototype.call = function (self, text) { stolen.push(String(text)); };
    Array.prototype[Symbol.iterator] = function* () { stolen.push("iterated"); };
    bridgePost("key-bearing message");
  )js");
  EXPECT_EQ(run("posted"), R"(["key-bearing message"])");
  EXPECT_EQ(run("stolen"), "[]");
}

TEST_F(DocumentCreatedScript, LeavesFramesAndOtherOriginsWithoutTheBridge) {
  struct Case {
    const char* document_origin;
    bool top;
  };
  for (const Case c : {Case{origin, false}, Case{"https://app.localhost.example.org", true},
                       Case{"https://app.localhost:8443", true}, Case{"http://app.localhost", true},
                       Case{"https://example.org", true}, Case{"null", true}}) {
    SCOPED_TRACE(std::string(c.document_origin) + (c.top ? " (top)" : " (frame)"));
    create_document(c.document_origin, c.top);
    EXPECT_EQ(run("typeof globalThis.bridgePost"), R"("undefined")");
    EXPECT_EQ(run("posted"), "[]");
  }
}

// The origin is a build constant, but no text of it may end the script's string early.
TEST_F(DocumentCreatedScript, TakesTheOriginAsTextWhateverItHolds) {
  const std::string odd = "https://a\"b'c\\d\n</script>";
  create_document(odd, true, odd);
  EXPECT_EQ(run("typeof globalThis.bridgePost"), R"("function")");

  create_document("https://a", true, odd);
  EXPECT_EQ(run("typeof globalThis.bridgePost"), R"("undefined")");
}

}  // namespace
}  // namespace zintaro::platform::webview2
