/*
 * Restores one entry's bytes with Brotli's one-shot decoder into a buffer of the recorded size,
 * and fails unless the decoder fills that buffer exactly.
 */
#include "assets/decompress.hpp"

#include <brotli/decode.h>

#include <string>

namespace zintaro::assets {

Result<std::vector<std::uint8_t>> decompress(const AssetEntry& entry) {
  std::vector<std::uint8_t> bytes(entry.size);
  // This goes in as the buffer's capacity and comes back as the count of bytes written.
  std::size_t decoded_size = bytes.size();
  const auto outcome =
      BrotliDecoderDecompress(entry.compressed_size, entry.compressed, &decoded_size, bytes.data());
  if (outcome != BROTLI_DECODER_RESULT_SUCCESS || decoded_size != entry.size) {
    return Error{"asset " + std::string(entry.key) + " does not decompress"};
  }
  return bytes;
}

}  // namespace zintaro::assets
