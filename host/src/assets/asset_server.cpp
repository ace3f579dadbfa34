#include "assets/asset_server.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "assets/content_type.hpp"
#include "assets/decompress.hpp"
#include "assets/request_path.hpp"

namespace zintaro::assets {
namespace {

constexpr std::string_view kStartPage = "index.html";

// Decoded paths may hold control bytes; escaped, they cannot break the diagnostic line.
std::string printable(std::string_view text) {
  std::string shown;
  for (const unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    } else {
      shown.push_back(static_cast<char>(c));
    }
  }
  return shown;
}

std::string key_of(std::string_view path, std::string_view suffix = {}) {
  std::string key = "/";
  key.append(path).append(suffix);
  return key;
}

}  // namespace

AssetServer::AssetServer(AssetTable table, DiagnosticSink diagnostics)
    : table_(table), diagnostics_(std::move(diagnostics)) {}

const AssetEntry* AssetServer::find(std::string_view key) const {
  const auto found = std::ranges::lower_bound(table_, key, {}, &AssetEntry::key);
  return found != table_.end() && found->key == key ? &*found : nullptr;
}

const AssetEntry* AssetServer::resolve(std::string_view request_path) const {
  const std::string path = site_path_of(request_path);
  if (const auto* hit = find(key_of(path))) return hit;
  const std::string shown = printable(path);
  diagnostics_("Asset `" + shown + "` not found; fallback to " + shown + ".html");
  for (const std::string& fallback :
       {key_of(path, ".html"), key_of(path, "/index.html"), key_of(kStartPage)}) {
    if (const auto* hit = find(fallback)) return hit;
  }
  return nullptr;
}

Result<ServedAsset> AssetServer::serve(std::string_view request_path) const {
  const AssetEntry* entry = resolve(request_path);
  if (entry == nullptr) return Error{"the asset table has no start page"};
  auto bytes = decompress(*entry);
  if (!bytes) return bytes.error();
  const std::string_view type = content_type_of(entry->key, bytes.value());
  return ServedAsset{entry->key, type, std::move(bytes).value()};
}

}  // namespace zintaro::assets
