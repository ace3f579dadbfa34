#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "temp_folder.hpp"

namespace zintaro::testing {

struct ZipEntry {
  std::string name;
  std::string content;
  std::optional<mode_t> unix_mode = {};  // type and permission bits, as Unix zip tools record them
};

std::vector<std::uint8_t> make_zip(const std::vector<ZipEntry>& entries);

std::string base64(std::string_view bytes);

// A minisign key pair made by the minisign tool, without a password.
class MinisignKey {
 public:
  MinisignKey(const std::filesystem::path& folder, std::string_view name);

  std::string public_key_base64() const { return base64(read_text(public_file_)); }

  // The text of the signature file for `bytes`; `legacy` signs the bytes instead of their hash.
  std::string sign(std::string_view bytes, bool legacy = false,
                   std::string_view trusted_comment = "zintaro test package") const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path public_file_;
  std::filesystem::path secret_file_;
};

}  // namespace zintaro::testing
