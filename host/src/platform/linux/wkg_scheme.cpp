/*
 * Serves a private URI scheme of a WebKitGTK web context from a SchemeService.
 * register_private_scheme hooks on_request to the scheme with a pointer to the service and marks
 * the scheme secure and CORS-enabled. Each request is checked against the service's origin, its
 * path goes to the handler, and the handler's result becomes a 200 response carrying the content
 * type and the origin as Access-Control-Allow-Origin. A foreign host is refused with a permission
 * error, and a handler error with not-found.
 */
#include "platform/linux/wkg_scheme.hpp"

#include <utility>
#include <vector>

#include "navigation/navigation_policy.hpp"
#include "platform/linux/glib_handles.hpp"

namespace zintaro::platform::gtk {
namespace {

GBytesPtr bytes_taking(std::vector<std::uint8_t>&& body) {
  // The vector is moved to the heap so the GBytes can point at its data without a copy; the free
  // function deletes the vector when the last reference to the bytes is dropped.
  auto* owner = new std::vector<std::uint8_t>(std::move(body));
  return GBytesPtr(g_bytes_new_with_free_func(
      owner->data(), owner->size(),
      [](gpointer vector) { delete static_cast<std::vector<std::uint8_t>*>(vector); }, owner));
}

void answer(WebKitURISchemeRequest* request, SchemeResponse&& response, const std::string& origin) {
  // The length is taken before the body is moved away, since response.body is left empty
  // afterwards.
  const auto length = static_cast<gint64>(response.body.size());
  const GBytesPtr body = bytes_taking(std::move(response.body));
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(body.get()));
  const GObjectPtr<WebKitURISchemeResponse> reply(
      webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(reply.get(), 200, "OK");
  // Pages only see the type in the headers; WebKit itself reads the property.
  webkit_uri_scheme_response_set_content_type(reply.get(), response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", response.content_type.c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", origin.c_str());
  webkit_uri_scheme_response_set_http_headers(reply.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, reply.get());
}

void refuse(WebKitURISchemeRequest* request, GIOErrorEnum code, const std::string& message) {
  const GErrorPtr error(g_error_new_literal(G_IO_ERROR, code, message.c_str()));
  webkit_uri_scheme_request_finish_error(request, error.get());
}

void on_request(WebKitURISchemeRequest* request, gpointer service_pointer) {
  const auto& service = *static_cast<const SchemeService*>(service_pointer);
  // The scheme is registered for every host name; only the program's own is served.
  const gchar* uri = webkit_uri_scheme_request_get_uri(request);
  // A missing URI is treated as empty, which never lies within the origin, so it is refused.
  if (!navigation::is_within_origin(uri != nullptr ? uri : "", service.origin)) {
    refuse(request, G_IO_ERROR_PERMISSION_DENIED, "only " + service.origin + " is served");
    return;
  }
  const gchar* path = webkit_uri_scheme_request_get_path(request);
  // A missing path is passed to the handler as an empty string.
  auto response = service.handler(path != nullptr ? path : "");
  if (!response) {
    refuse(request, G_IO_ERROR_NOT_FOUND, response.error().message);
    return;
  }
  answer(request, std::move(response).value(), service.origin);
}

}  // namespace

void register_private_scheme(WebKitWebContext* context, const std::string& scheme,
                             SchemeService& service) {
  // No destroy function is given, so the context never frees the service; the caller keeps it
  // alive as long as the context.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request, &service, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure makes it a secure context; registering it as local would make modules fail CORS.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace zintaro::platform::gtk
