#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "result.hpp"

namespace zintaro::updater {

// Verifies `message` with a minisign signature made over its BLAKE2b-512 hash, including the
// signed trusted comment. Signature and public key are the Base64 of their files' text. The legacy
// algorithm that signs the message itself is refused.
Status verify_minisign(std::span<const std::uint8_t> message, std::string_view signature_base64,
                       std::string_view public_key_base64);

}  // namespace zintaro::updater
