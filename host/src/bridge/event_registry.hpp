#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"

namespace zintaro::bridge {

inline constexpr std::string_view bad_event_name =
    "Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.";

// Letters, digits, "-", "/", ":" and "_"; at least one.
bool is_valid_event_name(std::string_view name);

using EventId = std::uint32_t;
using HostListener = std::function<void(const nlohmann::json& payload)>;

// Every live subscription: host-side ones with their function, page ones by id only (the page
// keeps its own functions). Ids are random and unique among the live ones. Any thread.
class EventRegistry {
 public:
  Result<EventId> listen_in_host(const std::string& event, HostListener listener);
  Result<EventId> listen_in_page(const std::string& event);
  void unlisten(std::string_view event, EventId id);
  // The page's listeners, all at once: they went with the page's document.
  void forget_page_listeners();

  bool has_page_listener(std::string_view event) const;
  // The host-side listeners of `event`, last added first, to be called without the lock held.
  std::vector<HostListener> host_listeners(std::string_view event) const;

 private:
  struct Subscription {
    std::string event;
    EventId id;
    HostListener host;  // empty for the page's listeners
  };

  Result<EventId> add(const std::string& event, HostListener listener);

  mutable std::mutex mutex_;
  std::vector<Subscription> subscriptions_;  // in the order they were added
};

}  // namespace zintaro::bridge
