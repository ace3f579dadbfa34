/*
 * Takes page messages on the window thread and hands each to a worker, which parses it against the
 * invoke key, checks the sending page's origin and dispatches it by module and command through
 * `routes`. Every answer and every script for the page goes back to the window thread through
 * `run_in_page`. Events travel both ways through the registry: host listeners run on the emitting
 * thread, and page listeners are reached by scripts. `emit_when_heard` parks page deliveries in
 * `held_` until a listener appears. Save dialogs pass chosen paths to `writable_`, which
 * `fs_write_file` then consults.
 */
#include "bridge/bridge.hpp"

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "bridge/message.hpp"
#include "bridge/page_scripts.hpp"
#include "diagnostics/log_excerpt.hpp"
#include "navigation/navigation_policy.hpp"
#include "utf8_path.hpp"

namespace zintaro::bridge {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// This gives the common message shape, for example "invalid arguments for Fs.writeFile: `path`
// must be text".
Error invalid(std::string_view command, std::string_view what) {
  return Error{"invalid arguments for " + std::string(command) + ": " + std::string(what)};
}

// An absent member reads as null.
json member(const json& object, std::string_view name) {
  // A non-object, such as null or an array, also yields null. Callers can therefore chain lookups,
  // such as `member(member(message, "data"), "label")`, without checking each level.
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found == object.end() ? json() : *found;
}

// The page sends either a list of byte values or, more compactly, Base64 text.
Result<std::vector<std::uint8_t>> bytes_of(const json& contents) {
  if (contents.is_string()) {
    const auto& text = contents.get_ref<const std::string&>();
    // Every four Base64 characters give at most three bytes, and the extra three cover an unpadded
    // tail. For example, "AAECAw" gets room for 6 bytes, decodes to 4, and is then trimmed to
    // `length`.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length,
                          nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
      return invalid("Fs.writeFile", "`contents` is not Base64");
    }
    bytes.resize(length);
    return bytes;
  }
  if (!contents.is_array()) return invalid("Fs.writeFile", "`contents` must be a list of bytes");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(contents.size());
  for (const json& value : contents) {
    // This rejects negatives, fractions and values above 255. For example, [72, 256] fails at 256,
    // and [-1] fails as not unsigned.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > 255) {
      return invalid("Fs.writeFile", "`contents` holds a value that is no byte");
    }
    bytes.push_back(value.get<std::uint8_t>());
  }
  return bytes;
}

// Where the dialog starts and which name it proposes, from the page's default path.
platform::SaveDialogRequest dialog_request(const fs::path& download_folder, const json& options) {
  platform::SaveDialogRequest request;
  const json filters = member(options, "filters");
  // Filters that are not a list read as no filters. Each element still yields a filter, keeping
  // only its text name and text extensions.
  for (const json& filter : filters.is_array() ? filters : json::array()) {
    platform::FileFilter choice;
    if (const json name = member(filter, "name"); name.is_string()) choice.name = name;
    const json extensions = member(filter, "extensions");
    for (const json& extension : extensions.is_array() ? extensions : json::array()) {
      if (extension.is_string()) choice.extensions.push_back(extension.get<std::string>());
    }
    request.filters.push_back(std::move(choice));
  }
  const json default_path = member(options, "defaultPath");
  // An absent, non-text or empty default path opens the dialog in the download folder with no
  // proposed name.
  if (!default_path.is_string() || default_path.get_ref<const std::string&>().empty()) {
    request.folder = utf8_of(download_folder);
    return request;
  }
  // Kept if absolute.
  const fs::path path =
      download_folder / path_from_utf8(default_path.get_ref<const std::string&>());
  std::error_code error;
  // The `error_code` form turns a missing path into "not a directory" instead of throwing. For
  // example, "reports/sum.csv" that does not exist yet opens "reports" and proposes "sum.csv".
  if (fs::is_directory(path, error)) {
    request.folder = utf8_of(path);
  } else {
    request.folder = utf8_of(path.parent_path());
    request.file_name = utf8_of(path.filename());
  }
  return request;
}

}  // namespace

// Searched linearly. Module and command are compared as JSON values, so a command name that is not
// text never matches.
const Bridge::Route Bridge::routes[] = {
    {"Event", "listen", &Bridge::event_listen},
    {"Event", "unlisten", &Bridge::event_unlisten},
    {"Event", "emit", &Bridge::event_emit},
    {"Process", "relaunch", &Bridge::process_relaunch},
    {"Window", "manage", &Bridge::window_manage},
    {"Dialog", "saveDialog", &Bridge::dialog_save},
    {"Fs", "writeFile", &Bridge::fs_write_file},
};

Bridge::Bridge(platform::PageWindow& window, BridgeSettings settings)
    : window_(window), settings_(std::move(settings)), workers_(settings_.worker_threads) {}

std::string Bridge::initial_script() const {
  return page_scripts::initial(settings_.invoke_key, settings_.window_label);
}

void Bridge::receive(platform::PageMessage message) {
  // The task owns the moved message, because `handle` runs later on a worker.
  workers_.submit([this, message = std::move(message)] { handle(message); });
}

void Bridge::page_replaced() {
  // `held_` is left as it is, so held deliveries wait for the new document's listeners.
  events_.forget_page_listeners();
}

void Bridge::handle(const platform::PageMessage& message) {
  // A dropped message gets no answer, since its callback ids are not known.
  auto read = read_command(message.text, settings_.invoke_key);
  if (const auto* dropped = std::get_if<Dropped>(&read)) {
    settings_.log("Bridge: dropped: " + diagnostics::log_excerpt(dropped->reason));
    return;
  }
  const auto& command = std::get<Command>(read);
  const Answer answer(*this, command.callback, command.error);
  // The origin is checked after parsing so that the refusal can still reach the message's error
  // function.
  if (!navigation::is_within_origin(message.page_uri, settings_.origin)) {
    settings_.log("Bridge: refused a command from " + diagnostics::log_excerpt(message.page_uri));
    answer(Error{"commands are not accepted from " + message.page_uri});
    return;
  }
  const json name = member(command.message, "cmd");
  for (const Route& route : routes) {
    if (command.module == json(route.module) && name == json(route.command)) {
      (this->*route.run)(command.message, answer);
      return;
    }
  }
  // This second pass only chooses between the two error texts.
  const bool known_module = std::any_of(std::begin(routes), std::end(routes), [&](const Route& r) {
    return command.module == json(r.module);
  });
  answer(Error{known_module
                   ? "the module " + command.module.dump() + " has no command " + name.dump()
                   : "there is no module " + command.module.dump()});
}

void Bridge::run_in_page(std::string script) {
  // Page scripts may only run on the window thread, so even calls made on that thread are
  // deferred.
  window_.post([this, script = std::move(script)] { window_.run_script(script); });
}

void Bridge::Answer::operator()(const Result<json>& outcome) const {
  // On success the value goes to the callback function; on failure the error text goes to the
  // error function.
  bridge_->run_in_page(outcome ? page_scripts::call(callback_, outcome.value())
                               : page_scripts::call(error_, outcome.error().message));
}

Result<EventId> Bridge::listen(const std::string& event, HostListener listener) {
  return events_.listen_in_host(event, std::move(listener));
}

void Bridge::unlisten(std::string_view event, EventId id) {
  events_.unlisten(event, id);
}

Status Bridge::emit(const std::string& event, const json& payload) {
  if (!is_valid_event_name(event)) return Error{std::string(bad_event_name)};
  // Host listeners run synchronously on the caller's thread, before the page delivery is posted.
  for (const auto& listener : events_.host_listeners(event))
    listener(payload);
  run_in_page(page_scripts::deliver(event, nullptr, payload));
  return Done{};
}

Status Bridge::emit_when_heard(const std::string& event, const json& payload) {
  if (!is_valid_event_name(event)) return Error{std::string(bad_event_name)};
  for (const auto& listener : events_.host_listeners(event))
    listener(payload);
  // The check and the push share the lock with `event_listen`. Without it, a payload could be held
  // just after a new listener flushed `held_`, and it would then wait for the next listen.
  const std::scoped_lock lock(held_mutex_);
  if (events_.has_page_listener(event)) {
    run_in_page(page_scripts::deliver(event, nullptr, payload));
  } else {
    held_.emplace_back(event, payload);
  }
  return Done{};
}

void Bridge::event_listen(const json& message, const Answer& answer) {
  const json event = member(message, "event");
  const json window_label = member(message, "windowLabel");
  const json handler = member(message, "handler");
  if (!event.is_string() || !is_valid_event_name(event.get_ref<const std::string&>())) {
    return answer(Error{std::string(bad_event_name)});
  }
  if (!window_label.is_null() && !window_label.is_string()) {
    return answer(invalid("Event.listen", "`windowLabel` must be text or null"));
  }
  if (!is_u32(handler)) return answer(invalid("Event.listen", "`handler` must be a function id"));
  const auto& name = event.get_ref<const std::string&>();
  // The lock is taken before registering, so a concurrent `emit_when_heard` either sees this
  // listener or has already held its payload, which is flushed below.
  const std::scoped_lock lock(held_mutex_);
  auto id = events_.listen_in_page(name);
  if (!id) return answer(id.error());
  run_in_page(
      page_scripts::add_listener(name, id.value(), window_label, handler.get<std::uint32_t>()));
  // This moves the held payloads for `name` to the end, keeping their emission order. For example,
  // [a1, b1, a2] listened to on "a" becomes [b1, a1, a2], delivers a1 then a2, and keeps b1.
  const auto heard = std::stable_partition(held_.begin(), held_.end(),
                                           [&](const auto& held) { return held.first != name; });
  for (auto held = heard; held != held_.end(); ++held)
    run_in_page(page_scripts::deliver(name, nullptr, held->second));
  held_.erase(heard, held_.end());
  // The page learns its listener id through the answer.
  answer(json(id.value()));
}

void Bridge::event_unlisten(const json& message, const Answer& answer) {
  const json event = member(message, "event");
  const json id = member(message, "eventId");
  if (!event.is_string() || !is_valid_event_name(event.get_ref<const std::string&>())) {
    return answer(Error{std::string(bad_event_name)});
  }
  if (!is_u32(id)) return answer(invalid("Event.unlisten", "`eventId` must be a listener id"));
  const auto& name = event.get_ref<const std::string&>();
  // The host record is removed whether or not it existed, then the page's copy is removed, and the
  // answer is null.
  events_.unlisten(name, id.get<EventId>());
  run_in_page(page_scripts::remove_listener(name, id.get<EventId>()));
  answer(json());
}

void Bridge::event_emit(const json& message, const Answer& answer) {
  const json event = member(message, "event");
  if (!event.is_string()) return answer(Error{std::string(bad_event_name)});
  // An absent payload is delivered as null.
  const Status emitted = emit(event.get_ref<const std::string&>(), member(message, "payload"));
  answer(emitted ? Result<json>(json()) : Result<json>(emitted.error()));
}

void Bridge::process_relaunch(const json&, const Answer&) {
  settings_.relaunch();
}

void Bridge::window_manage(const json& message, const Answer& answer) {
  const json data = member(message, "data");
  const json label = member(data, "label");
  const json window_command = member(data, "cmd");
  // Only this one window's label is accepted.
  if (label != json(settings_.window_label)) {
    return answer(Error{"there is no window labelled " + label.dump()});
  }
  if (member(window_command, "type") != json("requestUserAttention")) {
    return answer(Error{"the window has no command " + member(window_command, "type").dump()});
  }
  const json payload = member(window_command, "payload");
  const json kind = member(payload, "type");
  std::optional<platform::Attention> attention;
  // A null payload makes `kind` null too, so the checks below leave `none` in place. An object of
  // any other kind leaves `attention` empty.
  if (payload.is_null()) attention = platform::Attention::none;
  if (kind == json("Critical")) attention = platform::Attention::critical;
  if (kind == json("Informational")) attention = platform::Attention::informational;
  if (!attention) {
    return answer(invalid("requestUserAttention", "the kind is Critical, Informational or null"));
  }
  // The window call is posted to the window thread; the page is answered at once.
  window_.post([this, kind = *attention] { window_.request_attention(kind); });
  answer(json());
}

void Bridge::dialog_save(const json& message, const Answer& answer) {
  auto request = dialog_request(settings_.download_folder, member(message, "options"));
  // The dialog opens on the window thread. This handler returns at once, and the copied answer
  // runs only when the dialog closes.
  window_.post([this, request = std::move(request), answer] {
    window_.show_save_dialog(request, [this, answer](std::optional<std::string> path) {
      // A cancelled dialog answers null. A chosen path is allowed before the answer, so a write
      // the page makes once it has the path finds it allowed.
      if (!path) return answer(json());
      writable_.allow(*path);
      answer(json(*path));
    });
  });
}

void Bridge::fs_write_file(const json& message, const Answer& answer) {
  const json path = member(message, "path");
  if (!path.is_string()) return answer(invalid("Fs.writeFile", "`path` must be text"));
  auto bytes = bytes_of(member(message, "contents"));
  if (!bytes) return answer(bytes.error());
  // `writable_` decides whether `path` may be written, based on the paths earlier save dialogs
  // passed to `allow`.
  const Status written = writable_.write(path.get_ref<const std::string&>(), bytes.value());
  answer(written ? Result<json>(json()) : Result<json>(written.error()));
}

}  // namespace zintaro::bridge
