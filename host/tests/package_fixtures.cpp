/*
 * Test helpers for building update packages. make_zip writes a ZIP archive into memory with
 * libzip, base64 encodes with libsodium, and MinisignKey drives the minisign command-line tool, at
 * the path in MINISIGN, through the shell. The constructor makes a key pair in the given folder,
 * and sign signs bytes with it. sign reuses fixed file names in that folder, so each call
 * overwrites the previous message and signature.
 */
#include "package_fixtures.hpp"

#include <sodium.h>
#include <zip.h>

#include <cstdlib>
#include <stdexcept>

namespace zintaro::testing {
namespace {

namespace fs = std::filesystem;

// Single quotes keep spaces and other shell characters in the path literal on the command line.
std::string quoted(const fs::path& path) {
  std::string text = path.string();
  text.insert(text.begin(), '\'');
  text += '\'';
  return text;
}

void run(const std::string& command) {
  // Output is discarded and input closed, so the tool cannot prompt. Any nonzero exit throws with
  // the command in the message.
  if (std::system((command + " >/dev/null 2>&1 </dev/null").c_str()) != 0) {
    throw std::runtime_error("failed: " + command);
  }
}

}  // namespace

std::vector<std::uint8_t> make_zip(const std::vector<ZipEntry>& entries) {
  zip_error_t error;
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("cannot start a ZIP archive");
  // zip_close frees the archive together with its source. This extra reference keeps the memory
  // buffer alive afterwards so the written bytes can be read back.
  zip_source_keep(memory);
  for (const auto& entry : entries) {
    // Flag 0 means libzip does not take ownership of the data, so each entry's content must stay
    // alive until zip_close; the caller's vector keeps it alive.
    zip_source_t* content =
        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content, 0);
    if (index < 0) throw std::runtime_error("cannot add " + entry.name);
    if (entry.unix_mode) {
      // Unix zip tools store the file type and permission bits in the high 16 bits, so S_IFREG |
      // 0755 becomes 0100755 << 16.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       *entry.unix_mode << 16);
    }
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write the ZIP archive");

  // After the close the source holds the finished archive. Seeking to the end gives its size, then
  // the whole buffer is read from the start.
  zip_source_open(memory);
  zip_source_seek(memory, 0, SEEK_END);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(zip_source_tell(memory)));
  zip_source_seek(memory, 0, SEEK_SET);
  zip_source_read(memory, bytes.data(), bytes.size());
  zip_source_close(memory);
  zip_source_free(memory);
  return bytes;
}

std::string base64(std::string_view bytes) {
  // The encoded length counts a terminating zero, which is trimmed below.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating zero
  return text;
}

MinisignKey::MinisignKey(const fs::path& folder, std::string_view name)
    : folder_(folder),
      public_file_(folder / (std::string(name) + ".pub")),
      secret_file_(folder / (std::string(name) + ".key")) {
  // -G generates a key pair, -W skips the password, and -f overwrites existing key files.
  run(std::string(MINISIGN) + " -G -W -f -p " + quoted(public_file_) + " -s " +
      quoted(secret_file_));
}

std::string MinisignKey::sign(std::string_view bytes, bool legacy,
                              std::string_view trusted_comment) const {
  const fs::path message = folder_ / "message";
  const fs::path signature = folder_ / "message.minisig";
  write_text(message, std::string(bytes));
  // -S signs, -l makes a legacy signature over the bytes themselves, -x names the signature file,
  // and -t sets the trusted comment, placed inside single quotes.
  run(std::string(MINISIGN) + " -S" + (legacy ? " -l" : "") + " -s " + quoted(secret_file_) +
      " -m " + quoted(message) + " -x " + quoted(signature) + " -t '" +
      std::string(trusted_comment) + "'");
  return read_text(signature);
}

}  // namespace zintaro::testing
