/*
 * Checks a minisign signature on a message against a public key, both given as Base64 of their
 * files' text. verify_minisign decodes each file into lines, then decodes the key, signature and
 * global-signature lines from minisign's own Base64. It checks their lengths, algorithm tags and
 * matching key ids. It then verifies the signature over the BLAKE2b hash of the message, and the
 * global signature over that signature plus the trusted comment.
 */
#include "updater/minisign.hpp"

#include <sodium.h>

#include <array>
#include <string>
#include <vector>

namespace zintaro::updater {
namespace {

constexpr std::string_view prehashed_algorithm = "ED";
constexpr std::string_view key_algorithm = "Ed";
constexpr std::string_view trusted_prefix = "trusted comment: ";
constexpr std::size_t algorithm_size = 2;
constexpr std::size_t key_id_size = 8;
// 2 + 8 + 32 = 42 bytes: algorithm tag, key id, then the Ed25519 public key.
constexpr std::size_t key_line_size = algorithm_size + key_id_size + crypto_sign_PUBLICKEYBYTES;
// 2 + 8 + 64 = 74 bytes: algorithm tag, key id, then the signature.
constexpr std::size_t signature_line_size = algorithm_size + key_id_size + crypto_sign_BYTES;

Error decoding_error(std::string_view reason) {
  return Error{"Signature decoding error: " + std::string(reason)};
}

Error verify_error(std::string_view reason) {
  return Error{"Verify signature error: " + std::string(reason)};
}

// Line breaks are tolerated in the outer Base64 (a wrapped build setting), not in minisign's own.
Result<std::string> decode_base64(std::string_view text, std::string_view what,
                                  const char* ignored) {
  // Every 4 characters yield at most 3 bytes, plus slack for an unpadded tail. For example, 56
  // characters get a 45-byte buffer for a 42-byte key.
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  const int outcome =
      sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), ignored, &length, &end, sodium_base64_VARIANT_ORIGINAL);
  // Decoding must consume the whole text, so trailing non-Base64 input also fails; the reported
  // position is one-based.
  if (outcome != 0 || end != text.data() + text.size()) {
    const auto position = (end != nullptr ? end : text.data()) - text.data();
    return decoding_error("the " + std::string(what) + " is not valid Base64 at character " +
                          std::to_string(position + 1));
  }
  bytes.resize(length);
  return bytes;
}

std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequence_length(lead);
    if (length == 0 || i + length > text.size()) return false;
    // The lead byte keeps 7 minus length payload bits: mask 0x1F for 2 bytes, 0x0F for 3, 0x07 for
    // 4.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, code points past U+10FFFF and surrogates. For example, C0 80 decodes
    // to 0, which is below 0x80, so it fails.
    constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// The decoded file as lines without their line ends.
Result<std::vector<std::string>> file_lines(std::string_view base64, std::string_view what) {
  auto text = decode_base64(base64, what, "\r\n");
  if (!text) return text.error();
  if (!is_utf8(text.value())) return Error{"The " + std::string(what) + " is not UTF-8 text"};
  std::vector<std::string> lines;
  std::string_view rest = text.value();
  // A final line end adds no empty line, so "a\nb\n" gives two lines; blank lines in the middle
  // are kept.
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return lines;
}

Result<std::string> decode_line(const std::string& line, std::size_t size, std::string_view what) {
  // No characters are skipped here, so a line break inside a key or signature line is invalid.
  auto bytes = decode_base64(line, what, nullptr);
  if (!bytes) return bytes.error();
  // A line that decodes to the wrong length, such as a 41-byte key, is an encoding error.
  if (bytes.value().size() != size) return verify_error("InvalidEncoding");
  return bytes;
}

const unsigned char* as_bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Status verify_minisign(std::span<const std::uint8_t> message, std::string_view signature_base64,
                       std::string_view public_key_base64) {
  // sodium_init may run more than once; only a negative value means failure.
  if (sodium_init() < 0) return Error{"The signature checker cannot start"};
  if (public_key_base64.empty()) return decoding_error("no public key is built in");

  auto key_file = file_lines(public_key_base64, "public key");
  if (!key_file) return key_file.error();
  auto signature_file = file_lines(signature_base64, "signature");
  if (!signature_file) return signature_file.error();
  const auto& key_lines = key_file.value();
  const auto& signature_lines = signature_file.value();
  // The key file is a comment, then the key. The signature file is a comment, signature, trusted
  // comment, then global signature; lines past the fourth are ignored.
  if (key_lines.size() < 2 || signature_lines.size() < 4 ||
      !signature_lines[2].starts_with(trusted_prefix)) {
    return verify_error("InvalidEncoding");
  }

  auto key = decode_line(key_lines[1], key_line_size, "public key");
  if (!key) return key.error();
  auto signature = decode_line(signature_lines[1], signature_line_size, "signature");
  if (!signature) return signature.error();
  auto global_signature = decode_line(signature_lines[3], crypto_sign_BYTES, "global signature");
  if (!global_signature) return global_signature.error();

  const std::string_view key_bytes = key.value();
  const std::string_view signature_bytes = signature.value();
  // The key must be tagged "Ed" and the signature "ED", the prehashed form; the legacy tag fails
  // here.
  if (key_bytes.substr(0, algorithm_size) != key_algorithm ||
      signature_bytes.substr(0, algorithm_size) != prehashed_algorithm) {
    return verify_error("UnexpectedAlgorithm");
  }
  // A signature from a different key fails on the key id before any cryptographic check.
  if (key_bytes.substr(algorithm_size, key_id_size) !=
      signature_bytes.substr(algorithm_size, key_id_size)) {
    return verify_error("UnexpectedKeyId");
  }
  const auto* public_key = as_bytes(key.value()) + algorithm_size + key_id_size;
  const auto* message_signature = as_bytes(signature.value()) + algorithm_size + key_id_size;

  std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
  // Unkeyed BLAKE2b at its 64-byte maximum length is what the prehashed form signs.
  crypto_generichash(hash.data(), hash.size(), message.data(), message.size(), nullptr, 0);
  if (crypto_sign_verify_detached(message_signature, hash.data(), hash.size(), public_key) != 0) {
    return verify_error("InvalidSignature");
  }

  // The global signature covers the message signature followed by the trusted comment.
  std::string signed_comment(reinterpret_cast<const char*>(message_signature), crypto_sign_BYTES);
  // Only the text after "trusted comment: " is signed, not the prefix.
  signed_comment += std::string_view(signature_lines[2]).substr(trusted_prefix.size());
  if (crypto_sign_verify_detached(as_bytes(global_signature.value()), as_bytes(signed_comment),
                                  signed_comment.size(), public_key) != 0) {
    return verify_error("InvalidGlobalSignature");
  }
  return Done{};
}

}  // namespace zintaro::updater
