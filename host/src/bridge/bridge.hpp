#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/event_registry.hpp"
#include "bridge/file_scope.hpp"
#include "platform/main_window.hpp"
#include "result.hpp"
#include "worker_pool.hpp"

namespace zintaro::bridge {

struct BridgeSettings {
  std::string origin;  // scheme://host of the pages that may send commands
  std::string window_label;
  std::string invoke_key;
  std::filesystem::path download_folder;  // where a relative default path of the dialog lies
  // Starts the program again and ends this copy; the page never gets an answer.
  std::function<void()> relaunch;
  std::function<void(std::string_view line)> log;
  std::size_t worker_threads = 4;  // 0: commands run on the thread that received them
};

// The page's one channel to the system: checks each message, runs its command on a worker and
// answers it exactly once on the window's thread; carries events both ways.
class Bridge {
 public:
  Bridge(platform::PageWindow& window, BridgeSettings settings);

  // For MainWindow::add_initial_script.
  std::string initial_script() const;

  // Window thread.
  void receive(platform::PageMessage message);
  // Window thread: the page's listeners went with its document, so their records go too.
  void page_replaced();

  // Host side, any thread. A host-side listener runs on the thread that emits.
  Result<EventId> listen(const std::string& event, HostListener listener);
  void unlisten(std::string_view event, EventId id);
  // Runs the host-side listeners of `event`, then delivers it to the page's listeners.
  Status emit(const std::string& event, const nlohmann::json& payload);
  // As emit, but while no page listener of `event` exists the page's delivery is held, and made
  // as soon as the page listens: a link that comes before the application subscribed still counts.
  Status emit_when_heard(const std::string& event, const nlohmann::json& payload);

  class Answer;

 private:
  void handle(const platform::PageMessage& message);
  void run_in_page(std::string script);

  void event_listen(const nlohmann::json& message, const Answer& answer);
  void event_unlisten(const nlohmann::json& message, const Answer& answer);
  void event_emit(const nlohmann::json& message, const Answer& answer);
  void process_relaunch(const nlohmann::json& message, const Answer& answer);
  void window_manage(const nlohmann::json& message, const Answer& answer);
  void dialog_save(const nlohmann::json& message, const Answer& answer);
  void fs_write_file(const nlohmann::json& message, const Answer& answer);

  struct Route {
    std::string_view module;
    std::string_view command;
    void (Bridge::*run)(const nlohmann::json& message, const Answer& answer);
  };
  static const Route routes[];

  platform::PageWindow& window_;
  BridgeSettings settings_;
  EventRegistry events_;
  std::mutex held_mutex_;  // orders held deliveries with the page's new listeners
  std::vector<std::pair<std::string, nlohmann::json>> held_;
  FileScope writable_;
  WorkerPool workers_;  // last: its threads end before the rest goes
};

// Sends one command's result or error to the page functions the message named.
class Bridge::Answer {
 public:
  Answer(Bridge& bridge, std::uint32_t callback, std::uint32_t error)
      : bridge_(&bridge), callback_(callback), error_(error) {}
  void operator()(const Result<nlohmann::json>& outcome) const;

 private:
  Bridge* bridge_;
  std::uint32_t callback_;
  std::uint32_t error_;
};

}  // namespace zintaro::bridge
