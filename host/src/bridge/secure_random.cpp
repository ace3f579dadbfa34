/*
 * Wraps libsodium's random source, initialising it once per process before either draw and
 * throwing if that fails.
 */
#include "bridge/secure_random.hpp"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zintaro::bridge {
namespace {

void ensure_sodium() {
  static const int ready = sodium_init();
  if (ready < 0) throw std::runtime_error("the secure random source cannot be opened");
}

}  // namespace

std::string new_invoke_key() {
  ensure_sodium();
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // sodium_bin2hex writes a closing NUL, hence the extra byte; it is dropped afterwards, which
  // leaves 64 digits.
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

std::uint32_t random_u32() {
  ensure_sodium();
  return randombytes_random();
}

}  // namespace zintaro::bridge
