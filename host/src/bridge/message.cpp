/*
 * Turns one raw page message into a Command, or a Dropped with a reason for the log. It checks the
 * size, the JSON shape, the invoke key, the channel word and the two answer ids, in that order.
 * module and message pass through unchecked.
 */
#include "bridge/message.hpp"

#include <limits>

namespace zintaro::bridge {
namespace {

using nlohmann::json;

// Takes as long for every wrong key of the right length, so timing tells nothing about the key.
bool same_key(std::string_view sent, std::string_view key) {
  // A length mismatch returns at once, so timing shows only whether the length is right; equal
  // lengths always walk every byte.
  if (sent.size() != key.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < key.size(); ++i)
    difference |= sent[i] ^ key[i];
  return difference == 0;
}

}  // namespace

bool is_u32(const json& value) {
  // Negative numbers and fractions fail is_number_unsigned. 4294967296 is unsigned but over the
  // limit.
  return value.is_number_unsigned() &&
         value.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max();
}

std::variant<Command, Dropped> read_command(std::string_view text, std::string_view invoke_key) {
  if (text.size() > max_message_bytes) {
    return Dropped{"a message of " + std::to_string(text.size()) + " bytes is over the limit"};
  }
  // Parsing without exceptions turns bad JSON into a discarded value instead of a throw.
  json body = json::parse(text, nullptr, false);
  if (body.is_discarded()) return Dropped{"a message is not JSON"};
  if (!body.is_object()) return Dropped{"a message is not a JSON object"};

  const auto key = body.find("key");
  if (key == body.end()) return Dropped{"a message came without the invoke key"};
  if (!key->is_string() || !same_key(key->get_ref<const std::string&>(), invoke_key)) {
    return Dropped{"a message came with a wrong invoke key"};
  }
  if (body.value("cmd", json()) != json(channel_word)) return Dropped{"a message names no command"};
  const json callback = body.value("callback", json());
  const json error = body.value("error", json());
  if (!is_u32(callback) || !is_u32(error)) {
    return Dropped{"a message names no page functions for its answer"};
  }

  return Command{callback.get<std::uint32_t>(), error.get<std::uint32_t>(),
                 body.value("module", json()), body.value("message", json())};
}

}  // namespace zintaro::bridge
