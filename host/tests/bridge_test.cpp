#include "bridge/bridge.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include "bridge/message.hpp"
#include "bridge/page_scripts.hpp"
#include "fake_page_window.hpp"
#include "temp_folder.hpp"

namespace zintaro::bridge {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::FakePageWindow;
using testing::read_text;
using testing::TempFolder;

// The invoke key the bridge is built with. Every command carries it, and the refusal cases change
// or remove it to show the message is then dropped.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kOrigin = "zintaro://app.localhost";
// This address lies under kOrigin, so commands sent with the default page address pass the origin
// check.
constexpr const char* kPage = "zintaro://app.localhost/teacher/exam";
// These are the page function ids that the answer and error scripts call. answered() and failed()
// build the expected scripts from the same ids, so tests can compare whole scripts.
constexpr std::uint32_t kCallback = 11;
constexpr std::uint32_t kError = 12;

// Wraps a module command in the channel envelope with the right key and both function ids. The
// refusal cases then remove or overwrite single members of this envelope.
json command(const json& module, const json& message) {
  return {{"cmd", "invoke"}, {"callback", kCallback}, {"error", kError},
          {"key", kKey},     {"module", module},      {"message", message}};
}

std::string answered(const json& result) {
  return page_scripts::call(kCallback, result);
}

std::string failed(const std::string& text) {
  return page_scripts::call(kError, text);
}

class BridgeTest : public ::testing::Test {
 protected:
  // Zero worker threads is the default; BridgeOnWorkers passes 4.
  explicit BridgeTest(std::size_t threads = 0) : bridge_(window_, settings(threads)) {}

  BridgeSettings settings(std::size_t threads) {
    return {.origin = kOrigin,
            .window_label = "main",
            .invoke_key = kKey,
            .download_folder = downloads_.path(),
            .relaunch = [this] { ++relaunched_; },
            .log =
                [this](std::string_view line) {
                  // The lock keeps appends to log_ from overlapping when the bridge logs from more
                  // than one thread, as it can in BridgeOnWorkers.
                  const std::scoped_lock lock(log_mutex_);
                  log_.emplace_back(line);
                },
            .worker_threads = threads};
  }

  // Hands the bridge one message as a pair of text and page address, then drains the window and
  // returns what run_loop reports. A dropped message yields an empty list.
  std::vector<std::string> send(const std::string& text, const std::string& page = kPage) {
    bridge_.receive({text, page});
    return window_.run_loop();
  }
  // Serialises the JSON first, so tests can send either prepared objects or raw, possibly
  // malformed, text through the same path.
  std::vector<std::string> send(const json& message, const std::string& page = kPage) {
    return send(message.dump(), page);
  }

  // The id a command answered with, read back from the answer script.
  static std::uint32_t answered_id(const std::string& script) {
    std::smatch match;
    // The pattern fixes the function id 11, so only a call of kCallback matches; the captured
    // digits are its argument.
    EXPECT_TRUE(std::regex_match(script, match, std::regex(R"re(window\["_11"\]\?\.\((\d+)\);)re")))
        << script;
    // If the match fails, the EXPECT has already reported the script, and 0 is returned so the
    // test can go on without indexing an empty match.
    return match.empty() ? 0 : static_cast<std::uint32_t>(std::stoul(match[1]));
  }

  // The folder the bridge resolves relative save-dialog paths against, as DialogDefaultPath shows.
  TempFolder downloads_;
  FakePageWindow window_;
  std::mutex log_mutex_;
  std::vector<std::string> log_;
  int relaunched_ = 0;
  // Declared last, so it is built after, and destroyed before, the members its settings capture
  // through this.
  Bridge bridge_;
};

// Every message that is refused: dropped with a log line (no answer at all), or answered with
// an error and not run.
struct RefusalCase {
  std::string name;
  std::string text;
  // The page address the message claims to come from.
  std::string page;
  // The exact scripts expected, in order. An empty list means the message got no answer.
  std::vector<std::string> scripts;
  std::string logged;  // empty: nothing
};

// Lets gtest print a case by its name instead of dumping its long text.
void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

// Takes the message by value, so the shared kWrite stays unchanged for the later cases.
json without(json message, const std::string& member) {
  message.erase(member);
  return message;
}

json with(json message, const std::string& member, const json& value) {
  message[member] = value;
  return message;
}

// A write to a path that no dialog has granted. With the right key and page it reaches the scope
// check and is refused there, so most cases change one member of it to trigger an earlier refusal.
const json kWrite =
    command("Fs", {{"cmd", "writeFile"}, {"path", "/tmp/exam.pdf"}, {"contents", "JVBERi0="}});
const json kListen = command(
    "Event", {{"cmd", "listen"}, {"event", "deep"}, {"windowLabel", nullptr}, {"handler", 5}});
// The answer kWrite gets when nothing stops it earlier: the scope_refused text followed by the
// path.
const std::string kNotAllowed = failed(std::string(scope_refused) + "/tmp/exam.pdf");

std::vector<RefusalCase> refusal_cases() {
  // Cases with a non-empty logged string are dropped with one log line and no answer (bad key, bad
  // JSON, missing or out-of-range function ids; 4294967296 is one past the largest 32-bit value).
  // Cases with an empty logged string reach command handling and are answered through the error
  // function. In the long address case, the 20-character prefix plus 100,000 x's is logged as its
  // first 200 characters followed by the count of the remaining 99,820 bytes.
  return {
      {"no key", without(kWrite, "key").dump(), kPage, {}, "without the invoke key"},
      {"wrong key", with(kWrite, "key", "0123456789abcdeF").dump(), kPage, {}, "wrong invoke key"},
      {"shorter key", with(kWrite, "key", "0123").dump(), kPage, {}, "wrong invoke key"},
      {"key as a number", with(kWrite, "key", 7).dump(), kPage, {}, "wrong invoke key"},
      {"not JSON", R"({"cmd": "invoke",)", kPage, {}, "not JSON"},
      {"a list", "[1, 2]", kPage, {}, "not a JSON object"},
      {"another channel word", with(kWrite, "cmd", "run").dump(), kPage, {}, "names no command"},
      {"no answer function", without(kWrite, "callback").dump(), kPage, {}, "no page functions"},
      {"negative function id", with(kWrite, "error", -1).dump(), kPage, {}, "no page functions"},
      {"function id over 32 bits",
       with(kWrite, "error", 4294967296).dump(),
       kPage,
       {},
       "no page functions"},
      {"another host",
       kWrite.dump(),
       "zintaro://app.localhost.evil/",
       {failed("commands are not accepted from zintaro://app.localhost.evil/")},
       "refused a command"},
      {"a navigated page",
       kWrite.dump(),
       "about:blank",
       {failed("commands are not accepted from about:blank")},
       "refused a command"},
      {"a web page",
       kWrite.dump(),
       "https://example.org/",
       {failed("commands are not accepted from https://example.org/")},
       "refused a command"},
      {"a web page with a long address, logged in part",
       kWrite.dump(),
       "https://example.org/" + std::string(100'000, 'x'),
       {failed("commands are not accepted from https://example.org/" + std::string(100'000, 'x'))},
       "refused a command from https://example.org/" + std::string(180, 'x') + "...[+99820 bytes]"},
      {"the right origin", kWrite.dump(), "zintaro://app.localhost/", {kNotAllowed}, ""},
      {"unknown module",
       command("Shell", {{"cmd", "open"}}).dump(),
       kPage,
       {failed("there is no module \"Shell\"")},
       ""},
      {"no module",
       without(kWrite, "module").dump(),
       kPage,
       {failed("there is no module null")},
       ""},
      {"unknown command",
       command("Fs", {{"cmd", "readFile"}}).dump(),
       kPage,
       {failed("the module \"Fs\" has no command \"readFile\"")},
       ""},
      {"command of another module",
       command("Dialog", {{"cmd", "writeFile"}}).dump(),
       kPage,
       {failed("the module \"Dialog\" has no command \"writeFile\"")},
       ""},
      {"event name with a space",
       command("Event", {{"cmd", "listen"}, {"event", "update check"}, {"handler", 5}}).dump(),
       kPage,
       {failed(std::string(bad_event_name))},
       ""},
      {"event name with a dot",
       command("Event", {{"cmd", "emit"}, {"event", "update.check"}}).dump(),
       kPage,
       {failed(std::string(bad_event_name))},
       ""},
      {"empty event name",
       command("Event", {{"cmd", "unlisten"}, {"event", ""}, {"eventId", 1}}).dump(),
       kPage,
       {failed(std::string(bad_event_name))},
       ""},
      {"event name not text",
       with(kListen, "message", with(kListen["message"], "event", 3)).dump(),
       kPage,
       {failed(std::string(bad_event_name))},
       ""},
      {"listener without handler",
       command("Event", {{"cmd", "listen"}, {"event", "deep"}}).dump(),
       kPage,
       {failed("invalid arguments for Event.listen: `handler` must be a function id")},
       ""},
      {"another window",
       command("Window", {{"cmd", "manage"},
                          {"data",
                           {{"label", "other"},
                            {"cmd", {{"type", "requestUserAttention"}, {"payload", nullptr}}}}}})
           .dump(),
       kPage,
       {failed("there is no window labelled \"other\"")},
       ""},
      {"another window command",
       command("Window",
               {{"cmd", "manage"}, {"data", {{"label", "main"}, {"cmd", {{"type", "maximize"}}}}}})
           .dump(),
       kPage,
       {failed("the window has no command \"maximize\"")},
       ""},
      {"unknown attention kind",
       command("Window",
               {{"cmd", "manage"},
                {"data",
                 {{"label", "main"},
                  {"cmd", {{"type", "requestUserAttention"}, {"payload", {{"type", "Loud"}}}}}}}})
           .dump(),
       kPage,
       {failed("invalid arguments for requestUserAttention: the kind is Critical, Informational or "
               "null")},
       ""},
      {"write outside the scope", kWrite.dump(), kPage, {kNotAllowed}, ""},
      {"write stepping up",
       command("Fs",
               {{"cmd", "writeFile"}, {"path", "/tmp/a/../exam.pdf"}, {"contents", json::array()}})
           .dump(),
       kPage,
       {failed(std::string(traversal_refused))},
       ""},
      {"write without a path",
       command("Fs", {{"cmd", "writeFile"}, {"contents", json::array()}}).dump(),
       kPage,
       {failed("invalid arguments for Fs.writeFile: `path` must be text")},
       ""},
      {"byte over 255",
       command("Fs", {{"cmd", "writeFile"}, {"path", "/tmp/exam.pdf"}, {"contents", {1, 256}}})
           .dump(),
       kPage,
       {failed("invalid arguments for Fs.writeFile: `contents` holds a value that is no byte")},
       ""},
      {"contents not Base64",
       command("Fs", {{"cmd", "writeFile"}, {"path", "/tmp/exam.pdf"}, {"contents", "%PDF"}})
           .dump(),
       kPage,
       {failed("invalid arguments for Fs.writeFile: `contents` is not Base64")},
       ""},
  };
}

// Joins the fixture with a case parameter, so each table row gets a fresh bridge, window and log.
class Refusal : public BridgeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, AnswersAsExpectedAndRunsNothing) {
  // Scripts must match exactly, so an extra answer, or any script from a command that ran, fails
  // the case.
  EXPECT_EQ(send(GetParam().text, GetParam().page), GetParam().scripts);
  if (GetParam().logged.empty()) {
    EXPECT_EQ(log_, std::vector<std::string>{});
  } else {
    // A refusal logs exactly one line, and find lets the table give only the distinctive part of
    // it.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(GetParam().logged), std::string::npos) << log_[0];
  }
  // None of the side effects a command could cause may have happened: no attention request, no
  // dialog, no relaunch.
  EXPECT_EQ(window_.attention, std::vector<platform::Attention>{});
  EXPECT_EQ(window_.dialogs.size(), 0u);
  EXPECT_EQ(relaunched_, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusal, ::testing::ValuesIn(refusal_cases()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // gtest names allow only letters, digits and underscores, so every
                             // other character becomes '_'. For example, "key as a number" becomes
                             // key_as_a_number.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST_F(BridgeTest, DropsAMessageOverTheSizeLimitBeforeReadingIt) {
  std::string text = kWrite.dump();
  // JSON ignores the trailing spaces, so the padded text still parses and reaches the scope check.
  text.resize(max_message_bytes, ' ');  // still a valid command, at the limit
  EXPECT_EQ(send(text), std::vector<std::string>{kNotAllowed});

  text.push_back(' ');
  // A single byte over the limit is enough to drop the message without an answer, even though the
  // text is otherwise a valid command.
  EXPECT_EQ(send(text), std::vector<std::string>{});
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("over the limit"), std::string::npos);
}

TEST_F(BridgeTest, PageListenersAreAddedAndRemovedByIdAndGetEmittedEvents) {
  const auto listened = send(kListen);
  // A listen yields two scripts: first add_listener on the page side, then the answer carrying the
  // id the bridge chose.
  ASSERT_EQ(listened.size(), 2u);
  const EventId id = answered_id(listened[1]);
  EXPECT_EQ(listened[0], page_scripts::add_listener("deep", id, nullptr, 5));

  // A second listen for the same event, now with a window label, must get a different id.
  const auto labelled =
      send(with(kListen, "message", with(kListen["message"], "windowLabel", "main")));
  ASSERT_EQ(labelled.size(), 2u);
  EXPECT_NE(answered_id(labelled[1]), id);
  EXPECT_EQ(labelled[0], page_scripts::add_listener("deep", answered_id(labelled[1]), "main", 5));

  // An emit delivers to page listeners before answering. With no payload member, as in the
  // update-check emit, null is delivered.
  EXPECT_EQ(
      send(command("Event", {{"cmd", "emit"}, {"event", "deep"}, {"payload", "x"}})),
      (std::vector<std::string>{page_scripts::deliver("deep", nullptr, "x"), answered(nullptr)}));
  EXPECT_EQ(send(command("Event", {{"cmd", "emit"}, {"event", "update-check"}})),
            (std::vector<std::string>{page_scripts::deliver("update-check", nullptr, nullptr),
                                      answered(nullptr)}));

  // Removes the first listener by the id read from its answer.
  EXPECT_EQ(
      send(command("Event", {{"cmd", "unlisten"}, {"event", "deep"}, {"eventId", id}})),
      (std::vector<std::string>{page_scripts::remove_listener("deep", id), answered(nullptr)}));
}

TEST_F(BridgeTest, HostListenersRunLastAddedFirstBeforeThePageGetsTheEvent) {
  std::vector<std::string> heard;
  // listen returns a result that tests true on success, holds the id in value(), and holds an
  // error with a message on failure.
  const auto first =
      bridge_.listen("update-check", [&](const json& p) { heard.push_back("first " + p.dump()); });
  const auto second =
      bridge_.listen("update-check", [&](const json&) { heard.push_back("second"); });
  bridge_.listen("update-install", [&](const json&) { heard.push_back("install"); }).value();
  ASSERT_TRUE(first && second);

  send(command("Event", {{"cmd", "emit"}, {"event", "update-check"}, {"payload", 1}}));
  // Host listeners run last-added first, and the update-install listener is not called for another
  // event's emit.
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "first 1"}));

  bridge_.unlisten("update-check", second.value());
  heard.clear();
  // Host listeners have already run when emit returns, while the page's delivery waits in the
  // window's loop.
  ASSERT_TRUE(bridge_.emit("update-check", nullptr));
  EXPECT_EQ(heard, (std::vector<std::string>{"first null"}));
  EXPECT_EQ(window_.run_loop(),
            std::vector<std::string>{page_scripts::deliver("update-check", nullptr, nullptr)});

  // A name with a space is refused by listen and emit alike, with the same bad_event_name message.
  EXPECT_EQ(bridge_.listen("update available", [](const json&) {}).error().message, bad_event_name);
  EXPECT_EQ(bridge_.emit("update available", nullptr).error().message, bad_event_name);
}

// 20,000 listens over reloads once slowed every emit: the page's listeners went with each old
// document, but their records stayed, and a held link was "delivered" to nobody.
TEST_F(BridgeTest, ANewPageStartsWithNoPageListenersAndKeepsTheHostOnes) {
  int checks = 0;
  ASSERT_TRUE(bridge_.listen("update-check", [&](const json&) { ++checks; }));
  ASSERT_EQ(send(kListen).size(), 2u);

  // After page_replaced the page listener is gone, so the next emit_when_heard finds nobody to
  // hear it and holds the link.
  bridge_.page_replaced();
  ASSERT_TRUE(bridge_.emit_when_heard("deep", "com.zintaro.math://?id=7"));
  EXPECT_EQ(window_.run_loop(), std::vector<std::string>{});  // held for the new page

  const auto listened = send(kListen);
  // The new page's listen yields three scripts: add_listener, the held delivery, then the answer.
  ASSERT_EQ(listened.size(), 3u);
  EXPECT_EQ(listened[1], page_scripts::deliver("deep", nullptr, "com.zintaro.math://?id=7"));

  send(command("Event", {{"cmd", "emit"}, {"event", "update-check"}}));
  // The host listener survived the page replacement and still hears the emit.
  EXPECT_EQ(checks, 1);
}

TEST_F(BridgeTest, HoldsAnEventNoPageListenerHearsYetUntilThePageListens) {
  const std::string link = "com.zintaro.math://?id=7";
  ASSERT_TRUE(bridge_.emit_when_heard("deep", link));
  // An empty payload is held too, behind the link and in the order of the calls.
  ASSERT_TRUE(bridge_.emit_when_heard("deep", ""));
  EXPECT_EQ(window_.run_loop(), std::vector<std::string>{});

  // Another event's listener takes nothing of it.
  const auto other = send(with(kListen, "message", with(kListen["message"], "event", "other")));
  ASSERT_EQ(other.size(), 2u);

  const auto listened = send(kListen);
  // Four scripts: add_listener, both held deliveries in the order they were held, then the answer,
  // which is why the id is read from listened[3].
  ASSERT_EQ(listened.size(), 4u);
  EXPECT_EQ(listened[0], page_scripts::add_listener("deep", answered_id(listened[3]), nullptr, 5));
  EXPECT_EQ(listened[1], page_scripts::deliver("deep", nullptr, link));
  EXPECT_EQ(listened[2], page_scripts::deliver("deep", nullptr, ""));

  // Delivered once: a second listener starts with nothing held, later events go straight on.
  EXPECT_EQ(send(kListen).size(), 2u);
  // Now that a listener exists, emit_when_heard delivers at once instead of holding.
  ASSERT_TRUE(bridge_.emit_when_heard("deep", "again"));
  EXPECT_EQ(window_.run_loop(),
            std::vector<std::string>{page_scripts::deliver("deep", nullptr, "again")});
  EXPECT_EQ(bridge_.emit_when_heard("deep link", "").error().message, bad_event_name);
}

TEST_F(BridgeTest, AsksForAttentionOfTheKindGiven) {
  // Builds a requestUserAttention command aimed at the main window with the given payload.
  const auto manage = [](const json& payload) {
    return command(
        "Window",
        {{"cmd", "manage"},
         {"data",
          {{"label", "main"}, {"cmd", {{"type", "requestUserAttention"}, {"payload", payload}}}}}});
  };
  EXPECT_EQ(send(manage({{"type", "Critical"}})), std::vector<std::string>{answered(nullptr)});
  EXPECT_EQ(send(manage({{"type", "Informational"}})), std::vector<std::string>{answered(nullptr)});
  // A null payload is accepted and recorded as Attention::none.
  EXPECT_EQ(send(manage(nullptr)), std::vector<std::string>{answered(nullptr)});
  EXPECT_EQ(window_.attention, (std::vector<platform::Attention>{platform::Attention::critical,
                                                                 platform::Attention::informational,
                                                                 platform::Attention::none}));
}

TEST_F(BridgeTest, RelaunchGoesToTheHostAndIsNeverAnswered) {
  // Not even an answer script is expected: the command only calls the relaunch hook once.
  EXPECT_EQ(send(command("Process", {{"cmd", "relaunch"}})), std::vector<std::string>{});
  EXPECT_EQ(relaunched_, 1);
}

json save_dialog(const json& options) {
  return command("Dialog", {{"cmd", "saveDialog"}, {"options", options}});
}

json write_file(const std::string& path, const json& contents) {
  return command("Fs", {{"cmd", "writeFile"}, {"path", path}, {"contents", contents}});
}

// Where the dialog starts and what it proposes, for the page's default path.
struct DefaultPathCase {
  json default_path;
  std::string folder;  // relative to the temporary folder the test makes; "downloads" is there
  std::string file_name;
};

void PrintTo(const DefaultPathCase& c, std::ostream* out) {
  *out << c.default_path.dump();
}

class DialogDefaultPath : public BridgeTest,
                          public ::testing::WithParamInterface<DefaultPathCase> {};

TEST_P(DialogDefaultPath, StartsInTheFolderAndProposesTheName) {
  fs::create_directories(downloads_ / "class 3");
  json default_path = GetParam().default_path;
  // Absolute paths can only be built once the temporary folder exists, so the table uses the "@/"
  // prefix and this replaces it.
  if (default_path.is_string() && default_path.get<std::string>().starts_with("@/")) {
    default_path = (downloads_.path() / default_path.get<std::string>().substr(2)).string();
  }
  const json filters = json::array({{{"name", "exam"}, {"extensions", {"pdf"}}}});
  send(save_dialog({{"defaultPath", default_path}, {"filters", filters}}));

  ASSERT_EQ(window_.dialogs.size(), 1u);
  const auto& request = window_.dialogs[0];
  // An empty expected folder stands for the download folder itself.
  const auto folder =
      GetParam().folder.empty() ? downloads_.path() : downloads_ / GetParam().folder;
  EXPECT_EQ(request.folder, folder.string());
  EXPECT_EQ(request.file_name, GetParam().file_name);
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].name, "exam");
  EXPECT_EQ(request.filters[0].extensions, std::vector<std::string>{"pdf"});
}

// "@/" stands for the test's download folder; relative paths lie in the download folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogDefaultPath,
    ::testing::Values(DefaultPathCase{"exam.pdf", "", "exam.pdf"}, DefaultPathCase{nullptr, "", ""},
                      DefaultPathCase{"class 3", "class 3", ""},
                      DefaultPathCase{"class 3/exam.pdf", "class 3", "exam.pdf"},
                      DefaultPathCase{"@/class 3", "class 3", ""},
                      DefaultPathCase{"@/class 3/answers.pdf", "class 3", "answers.pdf"},
                      DefaultPathCase{"@/missing/answers.pdf", "missing", "answers.pdf"}));

TEST_F(BridgeTest, WritesTheBytesToTheFileTheDialogReturnedAndNothingWhenCancelled) {
  const std::string chosen = (downloads_ / "exam.pdf").string();
  // With no dialog_answer set, the dialog is treated as cancelled: it is answered with null and
  // grants no file.
  EXPECT_EQ(send(save_dialog({{"defaultPath", "exam.pdf"}})),
            std::vector<std::string>{answered(nullptr)});
  // So the write is refused with the scope error naming the path.
  EXPECT_EQ(send(write_file(chosen, "AP8l")),
            std::vector<std::string>{failed(std::string(scope_refused) + chosen)});

  // Once the dialog returns this path, writes to it are allowed.
  window_.dialog_answer = chosen;
  EXPECT_EQ(send(save_dialog({{"defaultPath", "exam.pdf"}})),
            std::vector<std::string>{answered(chosen)});
  // Text contents are read as Base64. The test expects these four characters to write the three
  // bytes 0x00, 0xff and 0x25.
  EXPECT_EQ(send(write_file(chosen, "AP8l")), std::vector<std::string>{answered(nullptr)});
  EXPECT_EQ(read_text(chosen), std::string("\x00\xff\x25", 3));
  // An array of numbers is written byte for byte and replaces the earlier file. The check below
  // expects "%PDF".
  EXPECT_EQ(send(write_file(chosen, {37, 80, 68, 70})),
            std::vector<std::string>{answered(nullptr)});
  EXPECT_EQ(read_text(chosen), "%PDF");
}

// The window's thread only posts; commands from many messages at once run on the workers, and
// each message still gets exactly one answer.
class BridgeOnWorkers : public BridgeTest {
 protected:
  BridgeOnWorkers() : BridgeTest(4) {}
};

TEST_F(BridgeOnWorkers, AnswersEveryMessageOnceOnTheWindowsThread) {
  constexpr std::uint32_t kMessages = 200;
  std::atomic<int> heard = 0;
  ASSERT_TRUE(bridge_.listen("tick", [&](const json&) { ++heard; }));
  std::vector<std::thread> senders;
  // Four senders split the 200 messages by i modulo 4, so each i is sent exactly once.
  for (std::uint32_t sender = 0; sender < 4; ++sender) {
    senders.emplace_back([&, sender] {
      for (std::uint32_t i = sender; i < kMessages; i += 4) {
        // Even messages emit tick. Odd ones write to a path no dialog granted, so they get an
        // error answer.
        json message = i % 2 == 0 ? command("Event", {{"cmd", "emit"}, {"event", "tick"}})
                                  : write_file("/nowhere/" + std::to_string(i), json::array());
        // Each message gets its own function ids: 1000+i for success and 5000+i for error. Since i
        // stays under 1000, taking the id modulo 1000 gives i back either way; for example, 1137
        // and 5137 both count for message 137.
        message["callback"] = 1000 + i;
        message["error"] = 5000 + i;
        bridge_.receive({message.dump(), kPage});
      }
    });
  }
  for (auto& sender : senders)
    sender.join();

  // Half the messages also deliver their event: one script each.
  ASSERT_TRUE(window_.run_loop_until(kMessages + kMessages / 2));
  std::map<std::uint32_t, int> answers;
  const std::regex answer(R"re(window\["_(\d+)"\]\?\..*)re");
  for (const auto& script : window_.scripts) {
    std::smatch match;
    if (std::regex_match(script, match, answer)) ++answers[std::stoul(match[1]) % 1000];
  }
  // Every message must appear with a count of exactly 1. An unanswered message would be missing,
  // and one answered twice would count 2.
  EXPECT_EQ(answers.size(), kMessages);
  EXPECT_TRUE(
      std::all_of(answers.begin(), answers.end(), [](const auto& a) { return a.second == 1; }));
  EXPECT_EQ(heard, static_cast<int>(kMessages / 2));
}

}  // namespace
}  // namespace zintaro::bridge
