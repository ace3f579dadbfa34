#include "bridge/page_scripts.hpp"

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

constexpr std::string_view initial_body = R"js((post) => {
  const listeners = Object.create(null);
  const bridge = {
    windowLabel: WINDOW_LABEL,
    windowLabels: [WINDOW_LABEL],
    invoke(message) {
      post(JSON.stringify({ ...message, key }));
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
  Object.defineProperty(window, "__ZINTARO__", { value: Object.freeze(bridge) });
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
  // Outside the functions, so that no function's source text shows the key.
  return "((key) => " + script + ")(" + literal(invoke_key) + ")";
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
