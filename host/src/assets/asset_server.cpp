/*
 * Answers requests of the private origin from the embedded site table alone. A request path is
 * first turned into a site path, then into a "/"-prefixed key, and looked up in the sorted table;
 * on a miss, `resolve` logs once and tries fallback keys. `serve` decompresses the chosen entry
 * and names its media type from its bytes and key.
 */
#include "assets/asset_server.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/content_type.hpp"
#include "assets/decompress.hpp"
#include "assets/request_path.hpp"
#include "diagnostics/log_excerpt.hpp"

namespace zintaro::assets {
namespace {

constexpr std::string_view kStartPage = "index.html";

// Table keys begin with "/" but `site_path_of` strips it, so it is put back here; for example,
// "docs" with ".html" gives "/docs.html".
std::string key_of(std::string_view path, std::string_view suffix = {}) {
  std::string key = "/";
  key.append(path).append(suffix);
  return key;
}

}  // namespace

AssetServer::AssetServer(AssetTable table, DiagnosticSink diagnostics)
    : table_(table), diagnostics_(std::move(diagnostics)) {}

const AssetEntry* AssetServer::find(std::string_view key) const {
  // A binary search that holds only because the table is sorted bytewise by key. The equality test
  // is needed because `lower_bound` stops at the first key not less than `key`, which may be a
  // different key.
  const auto found = std::ranges::lower_bound(table_, key, {}, &AssetEntry::key);
  return found != table_.end() && found->key == key ? &*found : nullptr;
}

const AssetEntry* AssetServer::resolve(std::string_view request_path) const {
  const std::string path = site_path_of(request_path);
  if (const auto* hit = find(key_of(path))) return hit;
  // The path is the page's to choose: the line shows its beginning only.
  const std::string shown = diagnostics::log_excerpt(path);
  // The miss is logged once per request, before any fallback is tried.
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
