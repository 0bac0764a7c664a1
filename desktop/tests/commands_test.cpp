/*
 * Drives the command layer through a fake platform that runs work inline and answers dialogs from
 * a queue, so each invoke replies before it returns. The tests check the access list first, then
 * argument reading by exact key and type, the export, chunked write and read sessions with their
 * handles, dialog words sent by the page, the link opener and the storage check. A last test
 * checks that a call is answered once even when its work cannot be started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "commands.hpp"
#include "scratch_folder.hpp"

namespace vessaryn {
namespace {

namespace fs = std::filesystem;

// Runs work inline and answers dialogs from a script, recording what was shown.
class FakePlatform : public Platform {
 public:
  // Consumed front first, one per dialog; an empty queue answers as a cancel.
  std::deque<DialogChoice> answers;
  std::vector<std::string> shown;  // "save:<name>:<filter>:<parented>" / "open:<filter>"
  std::vector<std::string> titles;
  std::vector<std::string> opened;
  std::optional<std::string> launch_failure;

  // Records the dialog and answers at once, on the calling thread, before returning.
  void show_save_dialog(const SaveDialogOptions& o, std::function<void(DialogChoice)> done) override {
    shown.push_back("save:" + o.default_name + ":" + describe(o.filter) + ":" + (o.parented ? "parented" : "free"));
    titles.push_back(o.title);
    done(next());
  }
  void show_open_dialog(const OpenDialogOptions& o, std::function<void(DialogChoice)> done) override {
    shown.push_back("open:" + describe(o.filter));
    titles.push_back(o.title);
    done(next());
  }
  // Work runs inline, so a command's reply has arrived by the time invoke returns and call() can
  // count it.
  void run_blocking(std::function<void()> work) override { work(); }
  void run_task(std::function<void()> work) override { work(); }
  void open_external(const std::string& url, std::function<void(Result<Done>)> done) override {
    // When set, every launch fails with this text and nothing is recorded as opened.
    if (launch_failure) return done(Failure{*launch_failure});
    opened.push_back(url);
    done(Done{});
  }

 private:
  // Writes a filter as its name followed by each extension, comma-separated, so two extensions end
  // in ",cards,json".
  static std::string describe(const FileFilter& filter) {
    std::string text = filter.name;
    for (const std::string& e : filter.extensions) text += "," + e;
    return text;
  }
  DialogChoice next() {
    if (answers.empty()) return {};
    DialogChoice choice = answers.front();
    answers.pop_front();
    return choice;
  }
};

// A choice of a local path stands for a picked file; a default-constructed choice counts as a
// cancel.
DialogChoice pick(const std::string& path) { return {DialogChoice::Kind::LocalPath, path}; }
DialogChoice cancel() { return {}; }

// Calls from the window labelled main on the app's own index page; the access tests vary each of
// these parts.
const CallOrigin kOurPage{"main", "kindredvault://app/index.html"};
const std::vector<std::string> kLinks = {"https://video.example/@maker", "mailto:maker@example.org"};

class CommandCalls : public ScratchFolderTest {
 protected:
  CommandCalls() : ScratchFolderTest("commands_test") {}

  // Calls a command and returns its one answer: the JSON dump or "error: ...".
  std::string call(const std::string& key, const Json& args = Json::object(), const CallOrigin& origin = kOurPage) {
    // Counting the answers catches both a missing reply and a second one, and with inline work
    // either would show here.
    int answers = 0;
    std::string answer;
    commands.invoke(key, args, origin, [&](Result<Json> result) {
      ++answers;
      answer = result ? result.value().dump() : "error: " + result.error();
    });
    EXPECT_EQ(answers, 1) << key;
    return answer;
  }
  SaveFiles files;
  FakePlatform platform;
  // Declared after files and platform, so both already exist when Commands is built from them.
  Commands commands{files, platform, kLinks};
};

// Every command the page may call, written out here rather than read from
// the product's own list: a command added to that list, or a grant wider than
// these exact names, must fail this test.
const std::vector<std::string> kGranted = {
    "open_url", "export_save_json", "open_save_writer", "write_save_chunk",
    "open_save_reader",       "read_save_chunk",  "finish_save_file", "check_storage",
};

// The product's lists, the save commands plus the link and storage commands, must sort to exactly
// the granted names, nothing more and nothing less.
TEST(CommandGrants, TheSaveCommandsAreExactlyTheGrantedOnes) {
  std::vector<std::string> listed(kSaveCommands.begin(), kSaveCommands.end());
  listed.emplace_back(kOpenUrlCommand);
  listed.emplace_back(kCheckStorageCommand);
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> granted = kGranted;
  std::sort(granted.begin(), granted.end());
  EXPECT_EQ(listed, granted);
}

TEST(CommandGrants, OnlyTheWholeNameInItsOwnCaseIsGranted) {
  for (const std::string& name : kGranted) {
    EXPECT_FALSE(refuse_call(name, kOurPage).has_value()) << name;
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string first_upper = name;
    first_upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    std::string last_upper = name;
    last_upper.back() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.back())));
    // Each variant shares most of a granted name but is not that name: cut short, extended,
    // padded, split at a NUL or recased.
    const std::string variants[] = {
        name.substr(0, name.size() - 1),  // a prefix
        name.substr(0, name.find('_')),   // every granted name has a "_"
        name.substr(1),                   // a suffix
        name.substr(name.rfind('_')),
        name + "x",
        name + "_all",
        "x" + name,
        name + " ",
        " " + name,
        name + '\0' + "x",
        upper,
        first_upper,
        last_upper,
    };
    for (std::string variant : variants) {
      std::string shown = variant;
      if (const std::size_t nul = shown.find('\0'); nul != std::string::npos) shown.replace(nul, 1, "\\u0000");
      EXPECT_EQ(refuse_call(variant, kOurPage), "Command " + shown + " not allowed by ACL") << name << " as " << variant;
    }
  }
}

// A refusal names what the page sent whole: a NUL would end the text where
// the bridge hands it on as a C string, so controls are written as escapes.
TEST_F(CommandCalls, RefusalsShowControlCharactersAsEscapes) {
  using namespace std::string_literals;
  EXPECT_EQ(call("read_save_chunk\0 and the rest"s), "error: Command read_save_chunk\\u0000 and the rest not allowed by ACL");
  EXPECT_EQ(call("a\nb\x7f"s), "error: Command a\\u000ab\\u007f not allowed by ACL");
  // The URL refusal escapes control characters the same way.
  EXPECT_EQ(call("open_url", {{"url", "https://evil.example/\0tail"s}}),
            "error: Not allowed to open url https://evil.example/\\u0000tail");
  // Ordinary text, UTF-8 included, is shown as it came.
  EXPECT_EQ(call("导出"), "error: Command 导出 not allowed by ACL");
}

TEST_F(CommandCalls, AccessCheckComesFirst) {
  struct Case {
    std::string key;
    CallOrigin origin;
    bool allowed;
  };
  std::vector<Case> cases = {
      {"import_save_json", kOurPage, false},
      {"check_android_update", kOurPage, false},
      {"open_android_update_download", kOurPage, false},
      {"", kOurPage, false},
      {"nope", kOurPage, false},
      {"Read_save_chunk", kOurPage, false},
      {"open_save_dialog", kOurPage, false},
      {"read_file", kOurPage, false},
      {"close_window", kOurPage, false},
      {"read_save_chunk", {"other", "kindredvault://app/index.html"}, false},
      {"read_save_chunk", {"main", "https://example.org/"}, false},
      {"read_save_chunk", {"main", "kindredvault://app.example.org/"}, false},
      {"read_save_chunk", {"main", ""}, false},
  };
  for (const std::string& name : kGranted) cases.push_back({name, kOurPage, true});
  for (const Case& c : cases) {
    // refuse_call gives either a refusal text or nothing, and nothing means allowed. A wrong
    // window label, another origin, a longer host or an empty page URL is refused even for a
    // granted name.
    EXPECT_EQ(!refuse_call(c.key, c.origin).has_value(), c.allowed) << c.key << " from " << c.origin.page_url;
    if (!c.allowed) {
      // Refused before arguments are read: even malformed ones get the same text.
      EXPECT_EQ(call(c.key, Json("not an object"), c.origin), "error: Command " + c.key + " not allowed by ACL");
    }
  }
  // No refused call reached a dialog.
  EXPECT_TRUE(platform.shown.empty());
}

TEST_F(CommandCalls, DispatcherMatchesWholeNamesOnly) {
  for (const char* name : {"read_save_chunk ", "read_save_chunkx", "read_save_chunK", "read_save_chunQ",
                           "export_save_jsoN", "finish_save_filf", "", "x"}) {
    bool answered = false;
    // An unknown name returns false and never calls the reply.
    EXPECT_FALSE(commands.dispatch(name, Json::object(), [&](Result<Json>) { answered = true; })) << name;
    EXPECT_FALSE(answered);
  }
  // A known name returns true, whatever the command then answers.
  EXPECT_TRUE(commands.dispatch("finish_save_file", {{"handle", "1"}, {"commit", false}}, [](Result<Json>) {}));
}

TEST_F(CommandCalls, ArgumentsAreReadByExactKeyAndType) {
  EXPECT_EQ(call("read_save_chunk"),
            "error: invalid args `handle` for command `read_save_chunk`: command read_save_chunk missing required key "
            "handle");
  // A key that differs only in case counts as missing.
  EXPECT_EQ(call("read_save_chunk", {{"Handle", "1"}}).rfind("error: invalid args `handle`", 0), 0u);
  EXPECT_EQ(call("read_save_chunk", {{"handle", 1}}),
            "error: invalid args `handle` for command `read_save_chunk`: invalid type: number, expected a string");
  EXPECT_EQ(call("finish_save_file", {{"handle", "1"}, {"commit", "true"}}),
            "error: invalid args `commit` for command `finish_save_file`: invalid type: string, expected a boolean");
  EXPECT_EQ(call("write_save_chunk", {{"handle", "1"}}).rfind("error: invalid args `text`", 0), 0u);
  // A null text is refused like a missing or mistyped one.
  EXPECT_EQ(call("export_save_json", {{"text", nullptr}}).rfind("error: invalid args `text`", 0), 0u);
  // Extra keys are ignored; the command itself answers.
  EXPECT_EQ(call("read_save_chunk", {{"handle", "1"}, {"extra", true}}), "error: 文件会话已关闭");
  EXPECT_TRUE(platform.shown.empty());
}

TEST_F(CommandCalls, ExportChecksBeforeAnyDialog) {
  // Text that is not JSON, and text one byte over kExportLimitBytes, are both refused before any
  // dialog opens.
  EXPECT_EQ(call("export_save_json", {{"text", "[1,]"}}), "error: 存档不是有效的 JSON 文件。");
  EXPECT_EQ(call("export_save_json", {{"text", std::string(kExportLimitBytes + 1, ' ')}}),
            "error: 存档文件超过 64 MiB。");
  EXPECT_TRUE(platform.shown.empty());

  // Three exports answer in turn. A cancel gives false and writes nothing; a picked path gives
  // true, with the text written as sent and its spaces kept; a non-local choice gives an error
  // carrying its message.
  platform.answers = {cancel(), pick(path("save.json")), {DialogChoice::Kind::NotLocal, "not a local file: sftp://x"}};
  EXPECT_EQ(call("export_save_json", {{"text", "{}"}}), "false");
  EXPECT_FALSE(fs::exists(path("save.json")));
  EXPECT_EQ(call("export_save_json", {{"text", " {\"v\":3} "}}), "true");
  EXPECT_EQ(read("save.json"), " {\"v\":3} ");
  EXPECT_EQ(call("export_save_json", {{"text", "{}"}}), "error: 无法使用所选文件：not a local file: sftp://x");
  // The export's default dialog has a .json name and filter and is parented to the window.
  EXPECT_EQ(platform.shown.front(), "save:Vessaryn-save.json:Vessaryn save (.json),json:parented");

  platform.answers = {pick(path("missing/save.json"))};
  // A path inside a folder that does not exist fails with the system's message.
  EXPECT_EQ(call("export_save_json", {{"text", "{}"}}).rfind("error: 写入存档失败：No such file or directory", 0), 0u);
}

// The page sends a dialog's words in the player's language; the shell shows
// only what is safe there and keeps its English words for the rest.
TEST_F(CommandCalls, DialogsShowThePagesWordsWhereTheyAreSafe) {
  const Json german = {{"title", "Spielstand exportieren"}, {"filter", "Vessaryn Spielstand (.cards)"},
                       {"name", "Vessaryn-Spielstand-2026-12-16.cards"}};
  platform.answers = {cancel(), cancel()};
  call("open_save_writer", {{"dialog", german}});
  // The page's title, filter name and file name are shown as sent; the extension comes from the
  // name, and the writer's dialog is not parented.
  EXPECT_EQ(platform.shown.back(), "save:Vessaryn-Spielstand-2026-12-16.cards:Vessaryn Spielstand (.cards),cards:free");
  EXPECT_EQ(platform.titles.back(), "Spielstand exportieren");
  call("open_save_reader", {{"dialog", {{"title", "セーブデータをインポート"}, {"filter", "Vessaryn セーブデータ"}}}});
  // The reader's filter keeps the page's name but offers both extensions.
  EXPECT_EQ(platform.shown.back(), "open:Vessaryn セーブデータ,cards,json");
  EXPECT_EQ(platform.titles.back(), "セーブデータをインポート");

  // This name is exactly kDialogNameBytes long: it is accepted below, while one byte more is among
  // the unsafe cases.
  const std::string long_name = std::string(kDialogNameBytes - 5, 'a') + ".json";
  const std::vector<std::pair<Json, std::string>> unsafe = {
      {{{"name", "../../.bashrc.json"}}, "a path out of the chosen folder"},
      {{{"name", "saves/Vessaryn.json"}}, "a folder in the name"},
      {{{"name", "C:\\saves\\Vessaryn.json"}}, "a backslash"},
      {{{"name", ".Vessaryn.json"}}, "a hidden file"},
      {{{"name", "Vessaryn.desktop"}}, "another extension"},
      {{{"name", "Vessaryn\n.json"}}, "a control character"},
      {{{"name", long_name + "x"}}, "a name over its length"},
      {{{"name", 7}, {"title", ""}, {"filter", nullptr}}, "no texts"},
      {{{"title", std::string(kDialogWordBytes + 1, 'T')}, {"filter", "a\u0007b"}}, "a long title, a bell"},
      {Json::array({"x"}), "no object"},
  };
  // Any unsafe field discards the page's words, and the export falls back to its English title,
  // name and filter.
  for (const auto& [dialog, why] : unsafe) {
    platform.answers = {cancel()};
    EXPECT_EQ(call("export_save_json", {{"text", "{}"}, {"dialog", dialog}}), "false") << why;
    EXPECT_EQ(platform.shown.back(), "save:Vessaryn-save.json:Vessaryn save (.json),json:parented") << why;
    EXPECT_EQ(platform.titles.back(), "Export save") << why;
  }
  platform.answers = {cancel()};
  call("export_save_json", {{"text", "{}"}, {"dialog", {{"name", long_name}}}});
  EXPECT_EQ(platform.shown.back(), "save:" + long_name + ":Vessaryn save (.json),json:parented");
}

TEST_F(CommandCalls, ChunkedWriteAndReadRoundTrip) {
  platform.answers = {cancel(), pick(path("saves/new/save.cards"))};
  // A cancel answers null and uses no handle, so the next writer still gets "1".
  EXPECT_EQ(call("open_save_writer"), "null");  // cancelled: no handle used
  EXPECT_EQ(call("open_save_writer"), "\"1\"");
  EXPECT_EQ(platform.shown[0], "save:Vessaryn-save.cards:Vessaryn save (.cards),cards:free");
  EXPECT_EQ(call("write_save_chunk", {{"handle", "1"}, {"text", "VESSAROON3\n"}}), "null");
  EXPECT_EQ(call("write_save_chunk", {{"handle", "1"}, {"text", "{\"type\":\"end\"}\n"}}), "null");
  // Chunks are held aside until the commit; the target appears only then.
  EXPECT_FALSE(fs::exists(path("saves/new/save.cards")));  // nothing published before the commit
  EXPECT_EQ(call("finish_save_file", {{"handle", "1"}, {"commit", true}}), "null");
  EXPECT_EQ(read("saves/new/save.cards"), "VESSAROON3\n{\"type\":\"end\"}\n");
  // A finished handle is closed, so a second finish is an error.
  EXPECT_EQ(call("finish_save_file", {{"handle", "1"}, {"commit", true}}), "error: 文件会话已关闭");
  // The commit left no temporary file behind.
  EXPECT_EQ(temporary_files(), 0);

  platform.answers = {pick(path("saves/new/save.cards"))};
  // Handles keep counting across sessions: the reader gets "2", not a reused "1".
  EXPECT_EQ(call("open_save_reader"), "\"2\"");
  EXPECT_EQ(platform.shown.back(), "open:Vessaryn save (.cards, .json),cards,json");
  // The first read answers with a non-empty chunk, and the next with an empty string at the end of
  // the file.
  EXPECT_EQ(call("read_save_chunk", {{"handle", "2"}}), "\"VkVTU0FST09OMwp7InR5cGUiOiJlbmQifQo=\"");
  EXPECT_EQ(call("read_save_chunk", {{"handle", "2"}}), "\"\"");
  // A reader refuses writes, and finishing it leaves the file as it was, commit or not.
  EXPECT_EQ(call("write_save_chunk", {{"handle", "2"}, {"text", "x"}}), "error: 请选择可写的存档");
  EXPECT_EQ(call("finish_save_file", {{"handle", "2"}, {"commit", true}}), "null");  // a reader ignores commit
  EXPECT_EQ(read("saves/new/save.cards"), "VESSAROON3\n{\"type\":\"end\"}\n");
}

TEST_F(CommandCalls, DiscardAndCancelLeaveTargetsAndSessionsAlone) {
  std::ofstream(path("save.cards")) << "old";
  // Queued in order: the writer's target, then cancels for a reader and for a second writer.
  platform.answers = {pick(path("save.cards")), cancel(), cancel()};
  EXPECT_EQ(call("open_save_writer"), "\"1\"");
  EXPECT_EQ(call("write_save_chunk", {{"handle", "1"}, {"text", "new"}}), "null");
  // Cancelled dialogs leave the open writer as the one session.
  EXPECT_EQ(call("open_save_reader"), "null");  // cancelled: the writer stays open
  EXPECT_EQ(call("open_save_writer"), "null");
  EXPECT_EQ(files.open_handle(), "1");
  // Discarding keeps the old content and leaves none of the chunks written so far.
  EXPECT_EQ(call("finish_save_file", {{"handle", "1"}, {"commit", false}}), "null");
  EXPECT_EQ(read("save.cards"), "old");
  EXPECT_EQ(temporary_files(), 0);

  platform.answers = {pick(path("nowhere.cards"))};
  // A missing file fails at open with the system message and the OS error number.
  EXPECT_EQ(call("open_save_reader"), "error: No such file or directory (os error 2)");
}

TEST_F(CommandCalls, LinkOpenerAcceptsExactlyTheMakersLinks) {
  EXPECT_EQ(call("open_url", {{"url", "https://video.example/@maker"}}), "null");
  EXPECT_EQ(call("open_url", {{"url", "mailto:maker@example.org"}}), "null");
  for (const char* other : {"https://video.example/@maker/", "https://video.example/@maker?x=1",
                            "HTTPS://video.example/@maker", "https://evil.example/", "file:///etc/passwd", ""}) {
    // Only exact matches pass; a trailing slash, a query, an upper-case scheme, another host, a
    // file URL or an empty string is refused.
    EXPECT_EQ(call("open_url", {{"url", other}}), std::string("error: Not allowed to open url ") + other);
  }
  // Refused URLs never reach the platform.
  EXPECT_EQ(platform.opened, (std::vector<std::string>{"https://video.example/@maker", "mailto:maker@example.org"}));
  platform.launch_failure = "no handler for mailto";
  // A launch failure becomes the reply's error text.
  EXPECT_EQ(call("open_url", {{"url", "mailto:maker@example.org"}}), "error: no handler for mailto");
}

TEST_F(CommandCalls, StorageCheckNamesTheFolderAndItsProblem) {
  // Given a folder, check_storage reports that folder, an empty problem text and its free space.
  Commands checking{files, platform, kLinks, dir.string()};
  std::string answer;
  checking.invoke("check_storage", Json::object(), kOurPage,
                  [&](Result<Json> result) { answer = result ? result.value().dump() : "error: " + result.error(); });
  const Json state = Json::parse(answer);
  EXPECT_EQ(state["folder"], dir.string());
  EXPECT_EQ(state["problem"], "");
  EXPECT_GT(state["freeBytes"].get<std::uint64_t>(), 0u);
}

TEST(DialogFilters, MatchExtensionsInAnyCase) {
  // Each letter becomes a bracket holding both of its cases, while digits stay as they are.
  EXPECT_EQ(case_insensitive_pattern("cards"), "*.[cC][aA][rR][dD][sS]");
  EXPECT_EQ(case_insensitive_pattern("JSON"), "*.[jJ][sS][oO][nN]");
  EXPECT_EQ(case_insensitive_pattern("mp3"), "*.[mM][pP]3");
}

// A platform whose blocking pool fails every task.
class ThrowingPlatform : public FakePlatform {
 public:
  // Throws from run_blocking itself, before any work runs.
  void run_blocking(std::function<void()>) override { throw std::runtime_error("pool is gone"); }
};

TEST(CommandAnswers, EveryCallIsAnsweredExactlyOnce) {
  SaveFiles files;
  ThrowingPlatform platform;
  Commands commands(files, platform, {});
  int answers = 0;
  std::string answer;
  // The throw escapes run_blocking itself: the reply still answers, once.
  try {
    // invoke may let the throw out, so it is caught here; the reply must still have come exactly
    // once, with the fallback error text.
    commands.invoke("open_save_writer", Json::object(), kOurPage, [&](Result<Json> result) {
      ++answers;
      answer = result ? "ok" : result.error();
    });
  } catch (const std::exception&) {
  }
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(answer, "命令未完成");
}

}  // namespace
}  // namespace vessaryn
