#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "bridge/event_registry.hpp"

// The scripts the host runs in the page. The initial script keeps the invoke key and the page's
// listeners in a closure and exposes window.__ZINTARO__: windowLabel, windowLabels, invoke(),
// and the listener functions the other scripts call.
namespace zintaro::bridge::page_scripts {

// A function expression; the window calls it with the function that posts to the host.
std::string initial(std::string_view invoke_key, std::string_view window_label);

// Calls the page function "_<function>" with `argument`, if the page still has it.
std::string call(std::uint32_t function, const nlohmann::json& argument);

std::string add_listener(const std::string& event, EventId id, const nlohmann::json& window_label,
                         std::uint32_t handler);
std::string remove_listener(const std::string& event, EventId id);

// Walks the event's listeners last added first, each call with its own subscription id.
std::string deliver(const std::string& event, const nlohmann::json& window_label,
                    const nlohmann::json& payload);

}  // namespace zintaro::bridge::page_scripts
