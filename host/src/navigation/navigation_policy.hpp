#pragma once

#include <string_view>

namespace zintaro::navigation {

enum class Verdict { allow, open_in_browser, refuse };

// Whether `uri` addresses `origin` ("scheme://host") itself: no other host, port or user part.
bool is_within_origin(std::string_view uri, std::string_view origin);

// A frame may move only within the private origin (and to the blank documents frames start with).
Verdict verdict_for_navigation(std::string_view uri, std::string_view origin);

// Whether a frame shows the response its navigation got; what it does not show is dropped, and
// nothing is ever downloaded. The top frame shows only pages (HTML): a font, a tone or a picture
// opened there would replace the application with no way back. Other frames show what the view can.
bool shows_response(std::string_view mime_type, bool top_frame, bool view_can_show);

// Nothing opens a second window inside the program: outside web addresses go to the system
// browser, anything else is refused.
Verdict verdict_for_new_window(std::string_view uri);

}  // namespace zintaro::navigation
