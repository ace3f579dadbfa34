/*
 * Keeps one list of live event subscriptions under a mutex, for the host's listeners and the
 * page's alike. Both listen calls go through add, which checks the name and draws a random id that
 * no live entry holds. A page listener is stored with an empty function, and forget_page_listeners
 * and has_page_listener tell it apart by that. host_listeners hands out copies of the functions,
 * so callers can run them after the lock is released.
 */
#include "bridge/event_registry.hpp"

#include <algorithm>
#include <utility>

#include "bridge/secure_random.hpp"

namespace zintaro::bridge {

bool is_valid_event_name(std::string_view name) {
  // Only ASCII letters, digits and the four listed marks pass. An empty name fails, and so does
  // any byte of a multi-byte UTF-8 character.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '/' || c == ':' || c == '_';
  });
}

Result<EventId> EventRegistry::listen_in_host(const std::string& event, HostListener listener) {
  return add(event, std::move(listener));
}

Result<EventId> EventRegistry::listen_in_page(const std::string& event) {
  return add(event, {});
}

Result<EventId> EventRegistry::add(const std::string& event, HostListener listener) {
  if (!is_valid_event_name(event)) return Error{std::string(bad_event_name)};
  const std::scoped_lock lock(mutex_);
  EventId id = 0;
  // The id is redrawn until no live subscription has it, so an id freed by unlisten can be drawn
  // again.
  do {
    id = random_u32();
  } while (std::any_of(subscriptions_.begin(), subscriptions_.end(),
                       [id](const Subscription& s) { return s.id == id; }));
  subscriptions_.push_back({event, id, std::move(listener)});
  return id;
}

void EventRegistry::unlisten(std::string_view event, EventId id) {
  const std::scoped_lock lock(mutex_);
  // Both the event and the id must match, so an id given with another event's name removes
  // nothing.
  std::erase_if(subscriptions_,
                [&](const Subscription& s) { return s.id == id && s.event == event; });
}

void EventRegistry::forget_page_listeners() {
  const std::scoped_lock lock(mutex_);
  std::erase_if(subscriptions_, [](const Subscription& s) { return !s.host; });
}

bool EventRegistry::has_page_listener(std::string_view event) const {
  const std::scoped_lock lock(mutex_);
  return std::any_of(subscriptions_.begin(), subscriptions_.end(),
                     [&](const Subscription& s) { return !s.host && s.event == event; });
}

std::vector<HostListener> EventRegistry::host_listeners(std::string_view event) const {
  const std::scoped_lock lock(mutex_);
  std::vector<HostListener> listeners;
  for (auto s = subscriptions_.rbegin(); s != subscriptions_.rend(); ++s) {
    if (s->host && s->event == event) listeners.push_back(s->host);
  }
  return listeners;
}

}  // namespace zintaro::bridge
