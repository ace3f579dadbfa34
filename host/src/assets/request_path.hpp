#pragma once

#include <string>
#include <string_view>

namespace zintaro::assets {

// The site path a request asks for: query and fragment dropped, one trailing "/" dropped,
// percent-escapes decoded and the leading "/" removed; "index.html" when nothing is left.
// The result is only ever compared with table keys, never handed to a file system.
std::string site_path_of(std::string_view request_path);

}  // namespace zintaro::assets
