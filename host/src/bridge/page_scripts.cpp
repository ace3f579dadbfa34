#include "bridge/page_scripts.hpp"

#include "bridge/message.hpp"

namespace zintaro::bridge::page_scripts {
namespace {

using nlohmann::json;

// JSON is valid script; text that is not UTF-8 (a file name, say) must not end the host.
std::string literal(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string page_function(std::uint32_t id) {
  return "window[\"_" + std::to_string(id) + "\"]";
}

// Page scripts run after this one and may replace any built-in or prototype member, so
// everything that touches the key is taken now, and nothing that holds the key is ever handed to
// a function the page could have replaced (toJSON, getters, String and RegExp methods).
constexpr std::string_view initial_body = R"js((post) => {
  const { stringify } = JSON;
  const { apply, defineProperty } = Reflect;
  const { freeze } = Object;
  const { slice, charCodeAt } = String.prototype;
  const { exec } = RegExp.prototype;
  const BridgeError = Error;
  // Well-formed JSON.stringify escapes a lone surrogate, which the host's reader refuses.
  const loneSurrogate = /(?:^|[^\\])(?:\\\\)*\\ud[89a-f]/i;
  const utf8Length = (text) => {
    let bytes = text.length;
    for (let i = 0; i < text.length; i += 1) {
      const unit = apply(charCodeAt, text, [i]);
      if (unit >= 0x800 && (unit < 0xd800 || unit > 0xdfff)) bytes += 2;
      else if (unit >= 0x80) bytes += 1;
    }
    return bytes;
  };
  const listeners = Object.create(null);
  const bridge = {
    windowLabel: WINDOW_LABEL,
    windowLabels: [WINDOW_LABEL],
    // Throws, and sends nothing, where the host could not read the message and so never answer it.
    invoke(message) {
      const text = stringify(message);
      if (typeof text !== "string" || text[0] !== "{" || text === "{}") {
        throw new BridgeError("a command must be a JSON object");
      }
      if (apply(exec, loneSurrogate, [text]) !== null) {
        throw new BridgeError("a command holds text that is not valid Unicode (a lone surrogate)");
      }
      const envelope = KEY_MEMBER + apply(slice, text, [1]);
      if (envelope.length > MAX_BYTES || (envelope.length * 3 > MAX_BYTES && utf8Length(envelope) > MAX_BYTES)) {
        throw new BridgeError("a command is over the host's limit of MAX_BYTES bytes");
      }
      post(envelope);
    },
    addListener(event, id, windowLabel, handler) {
      (listeners[event] ??= []).push({ id, windowLabel, handler });
    },
    removeListener(event, id) {
      if (listeners[event]) listeners[event] = listeners[event].filter((l) => l.id !== id);
    },
    deliver(event) {
      const list = [...(listeners[event.event] ?? [])];
      for (let i = list.length - 1; i >= 0; i -= 1) {
        const { id, windowLabel, handler } = list[i];
        if (event.windowLabel !== null && windowLabel !== null && windowLabel !== event.windowLabel) {
          continue;
        }
        try {
          handler({ ...event, id });
        } catch (error) {
          console.error(error);
        }
      }
    },
  };
  defineProperty(window, "__ZINTARO__", { value: freeze(bridge) });
})js";

void replace_all(std::string& text, std::string_view from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string initial(std::string_view invoke_key, std::string_view window_label) {
  std::string script(initial_body);
  replace_all(script, "WINDOW_LABEL", literal(window_label));
  replace_all(script, "MAX_BYTES", std::to_string(max_message_bytes));
  // The message's first member, as text: the key never is a value the page's functions could see.
  // It is passed in from outside the functions, so that no function's source text shows it.
  const std::string key_member = "{" + literal("key") + ":" + literal(invoke_key) + ",";
  replace_all(script, "KEY_MEMBER", "keyMember");
  return "((keyMember) => " + script + ")(" + literal(key_member) + ")";
}

std::string call(std::uint32_t function, const json& argument) {
  return page_function(function) + "?.(" + literal(argument) + ");";
}

std::string add_listener(const std::string& event, EventId id, const json& window_label,
                         std::uint32_t handler) {
  return "window.__ZINTARO__?.addListener(" + literal(event) + ", " + std::to_string(id) + ", " +
         literal(window_label) + ", " + page_function(handler) + ");";
}

std::string remove_listener(const std::string& event, EventId id) {
  return "window.__ZINTARO__?.removeListener(" + literal(event) + ", " + std::to_string(id) + ");";
}

std::string deliver(const std::string& event, const json& window_label, const json& payload) {
  const json message{
      {"event", event}, {"windowLabel", window_label}, {"payload", payload}, {"id", nullptr}};
  return "window.__ZINTARO__?.deliver(" + literal(message) + ");";
}

}  // namespace zintaro::bridge::page_scripts
