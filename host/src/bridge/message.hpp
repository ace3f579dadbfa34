#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace zintaro::bridge {

// Room for the largest worksheet's bytes in their compact encoding, and no more.
inline constexpr std::size_t max_message_bytes = std::size_t{64} << 20;

// The page's command messages: {"cmd": "invoke", "callback": u32, "error": u32, "key": the
// invoke key, "module": name, "message": {"cmd": command name, ...arguments}}.
inline constexpr std::string_view channel_word = "invoke";

struct Command {
  std::uint32_t callback = 0;  // page function "_<callback>" takes the result
  std::uint32_t error = 0;     // page function "_<error>" takes the error text
  nlohmann::json module;       // not checked yet: an unknown module is answered, not dropped
  nlohmann::json message;
};

// A message that gets no answer at all; the reason goes to the diagnostic log.
struct Dropped {
  std::string reason;
};

// Page function and listener ids are unsigned 32-bit numbers.
bool is_u32(const nlohmann::json& value);

std::variant<Command, Dropped> read_command(std::string_view text, std::string_view invoke_key);

}  // namespace zintaro::bridge
