/*
 * Runs the program from start to end. run_program settles the single running copy (a later copy
 * returns 0 at once), reads the test hooks, builds the asset server and a main window that serves
 * the private scheme from it, and wires the bridge into the window's initial script, messages and
 * page changes. It then installs the link-scheme startup hook and the update listener and runs the
 * window's loop. The relaunch and installer callbacks post work onto the window's thread that sets
 * exit_code and closes the window, so run_program returns that code once the loop ends.
 */
#include "program.hpp"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app_identity.hpp"
#include "assets/asset_server.hpp"
#include "assets/asset_table.hpp"
#include "assets/decompress.hpp"
#include "bridge/bridge.hpp"
#include "bridge/secure_random.hpp"
#include "instance/single_instance.hpp"
#include "link_scheme/startup_hook.hpp"
#include "platform/main_window.hpp"
#include "platform/system.hpp"
#include "updater/update_listener.hpp"
#ifdef ZINTARO_TEST_HOOKS
#include "test_hooks.hpp"
#endif

namespace zintaro {
namespace {

void write_diagnostic(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

int fail(std::string_view reason) {
  std::fprintf(stderr, "%.*s failed to run: %.*s\n", static_cast<int>(app::window_title.size()),
               app::window_title.data(), static_cast<int>(reason.size()), reason.data());
  return 1;
}

// Only the first icon asset is used; no icon asset or a failed decompression gives empty bytes,
// the latter with a diagnostic.
std::vector<std::uint8_t> window_icon() {
  const assets::AssetTable icons = assets::icon_assets();
  if (icons.empty()) return {};
  auto png = assets::decompress(icons.front());
  if (!png) {
    write_diagnostic(png.error().message);
    return {};
  }
  return std::move(png).value();
}

// A shipped build has no switches at all: nothing in its environment can drive or inject into it.
Result<platform::TestHooks> test_hooks() {
#ifdef ZINTARO_TEST_HOOKS
  return test_hooks_from_environment();
#else
  return platform::TestHooks{};
#endif
}

updater::Settings update_settings(const Result<std::filesystem::path>& executable,
                                  const std::vector<std::string>& arguments,
                                  std::function<void()> end_program) {
  // A missing executable path reaches build_settings as an empty path instead of stopping here.
  auto settings =
      updater::build_settings(executable ? executable.value() : std::filesystem::path());
  settings.program_arguments = arguments;
  settings.end_program = std::move(end_program);
#ifdef ZINTARO_TEST_HOOKS
  override_update_settings_from_environment(settings);
#endif
  return settings;
}

platform::WindowSpec main_window_spec(platform::TestHooks hooks) {
  return {
      .identifier = std::string(app::identifier),
      .title = std::string(app::window_title),
      .width = app::window_width,
      .height = app::window_height,
      .icon_png = window_icon(),
      .scheme = std::string(app::asset_scheme),
      .host = std::string(app::asset_host),
      .test_hooks = std::move(hooks),
  };
}

platform::SchemeHandler serving_from(const assets::AssetServer& server) {
  // The handler holds a reference to server, which run_program declares before the window, so the
  // server is destroyed after the window.
  return [&server](std::string_view path) -> Result<platform::SchemeResponse> {
    auto asset = server.serve(path);
    if (!asset) return asset.error();
    return platform::SchemeResponse{std::move(asset.value().body),
                                    std::string(asset.value().content_type)};
  };
}

// Starts a new copy with this copy's arguments.
Status start_again(const Result<std::filesystem::path>& executable,
                   const std::vector<std::string>& arguments) {
  // A failed executable lookup becomes the returned Status without starting anything.
  return executable ? platform::start_program(executable.value(), arguments) : executable.error();
}

}  // namespace

int run_program(const std::vector<std::string>& arguments) {
  // An empty argument list gives an empty first argument.
  const std::string_view first_argument =
      arguments.empty() ? std::string_view() : std::string_view(arguments.front());
  auto first_copy =
      instance::settle_single_instance(app::identifier, first_argument, write_diagnostic);
  // Without a first-copy result this copy ends with 0 and opens no window.
  if (!first_copy) return 0;

  auto hooks = test_hooks();
  if (!hooks) return fail(hooks.error().message);
  const assets::AssetServer server(assets::site_assets(), write_diagnostic);

  auto window = platform::create_main_window(main_window_spec(std::move(hooks).value()),
                                             serving_from(server));
  if (!window) return fail(window.error().message);
  platform::MainWindow& main_window = *window.value();

  // Written by the callbacks posted to the window and read once run returns.
  int exit_code = 0;
  // Looked up before the bridge because relaunch captures it, but checked only after the bridge is
  // wired into the window.
  const auto executable = platform::current_executable();
  // Starts empty and is captured by reference, so relaunch reads whatever listener exists when it
  // runs; it is filled after the startup hook.
  std::unique_ptr<instance::HandOverListener> hand_overs;
  bridge::Bridge host_bridge(
      main_window,
      {.origin = std::string(app::asset_scheme) + "://" + std::string(app::asset_host),
       .window_label = std::string(app::window_label),
       .invoke_key = bridge::new_invoke_key(),
       .download_folder = platform::download_folder(),
       .relaunch =
           [&] {
             // Runs on the window's thread; the window closes whether or not the next copy
             // started, and only the exit code tells: 0 for started, 1 otherwise.
             main_window.post([&] {
               const Status started = instance::start_next_copy(
                   hand_overs.get(), [&] { return start_again(executable, arguments); });
               if (!started) {
                 write_diagnostic("application failed to start: " + started.error().message);
               }
               exit_code = started ? 0 : 1;
               main_window.close();
             });
           },
       .log = write_diagnostic});
  // Registered before the loop runs so each page gets the bridge's script.
  main_window.add_initial_script(host_bridge.initial_script());
  main_window.on_message(
      [&host_bridge](platform::PageMessage message) { host_bridge.receive(std::move(message)); });
  main_window.on_new_page([&host_bridge] { host_bridge.page_replaced(); });

  if (!executable) return fail(executable.error().message);
  // The single-instance server moves into the hook here, so first_copy no longer holds it
  // afterwards.
  auto hooked = link_scheme::run_startup_hook(
      {.server = std::move(first_copy->server),
       .handler = {.identifier = std::string(app::identifier),
                   .name = std::string(app::window_title),
                   .comment = std::string(app::description),
                   .scheme = std::string(app::identifier),
                   .executable = executable.value()},
       .first_argument = std::string(first_argument),
       .deliver =
           [&host_bridge](std::string text) {
             (void)host_bridge.emit_when_heard("scheme-request-received", text);
           },
       .bring_forward = [&main_window] { main_window.post([&] { main_window.bring_to_front(); }); },
       .log = write_diagnostic});
  // A failed hook ends the program before the update listener exists.
  if (!hooked) return fail(hooked.error().message);
  hand_overs = std::move(hooked).value();
  // An installer took over (Windows): it starts the new version once this copy has ended, and
  // that one must become the first copy.
  const auto end_for_installer = [&] {
    main_window.post([&] {
      if (hand_overs) hand_overs->stop();
      exit_code = 0;
      main_window.close();
    });
  };
  // updates lives until run_program returns, after the loop has ended.
  const updater::UpdateListener updates(host_bridge,
                                        update_settings(executable, arguments, end_for_installer));
  // Blocks until the window closes.
  const Status ran = main_window.run();
  hand_overs.reset();  // its thread delivers to the bridge, which goes first otherwise
  // hand_overs has been reset by then, so the failure is reported only after its thread has ended.
  if (!ran) return fail(ran.error().message);
  return exit_code;
}

}  // namespace zintaro
