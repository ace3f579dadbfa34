#pragma once

#include <cstdint>
#include <string>

namespace zintaro::bridge {

// Both draw from the system's secure random source.
std::string new_invoke_key();  // 64 hexadecimal digits
std::uint32_t random_u32();

}  // namespace zintaro::bridge
