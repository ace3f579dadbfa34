#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "assets/asset_table.hpp"
#include "result.hpp"

namespace zintaro::assets {

struct ServedAsset {
  std::string_view key;  // the table entry that answered
  std::string_view content_type;
  std::vector<std::uint8_t> body;
};

// Receives one line of diagnostic output, without its line feed.
using DiagnosticSink = std::function<void(std::string_view line)>;

// Answers requests of the private origin from the asset table alone.
class AssetServer {
 public:
  AssetServer(AssetTable table, DiagnosticSink diagnostics);

  // The entry a request path resolves to: the path itself, then the path with ".html", then
  // with "/index.html", then the start page; null only when the table has no start page.
  const AssetEntry* resolve(std::string_view request_path) const;

  Result<ServedAsset> serve(std::string_view request_path) const;

 private:
  const AssetEntry* find(std::string_view key) const;

  AssetTable table_;
  DiagnosticSink diagnostics_;
};

}  // namespace zintaro::assets
