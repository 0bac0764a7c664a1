// The command bridge's native side: the access check, the dispatcher of the
// six save-file commands and the link opener, with their argument glue.
// Everything here decides; the host only moves data (dialogs, threads, the
// system's link handler) through the Platform it supplies.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"
#include "save_files.hpp"

namespace vessaryn {

using Json = nlohmann::json;

// The answer to one call: a JSON result or one plain text. Called exactly once.
using CommandReply = std::function<void(Result<Json>)>;

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

struct SaveDialogOptions {
  FileFilter filter;
  std::string default_name;
  bool parented;  // parented to the calling window
  std::string title;
};

struct OpenDialogOptions {
  FileFilter filter;
  std::string title;
};

// The words of a file dialog, in the player's language: the page sends them
// with the command as `dialog: {title, filter, name}` (name: the suggested
// file name of a save dialog). Each is taken only when it is safe to show;
// otherwise the command's own English word stands.
struct DialogWords {
  std::string title;
  std::string filter;
  std::string name;
};

inline constexpr std::size_t kDialogWordBytes = 200;
inline constexpr std::size_t kDialogNameBytes = 120;

// `defaults` with each word of `args["dialog"]` that passes: a title or filter
// label of 1 to 200 bytes without control characters; a name of at most 120
// bytes that is a plain file name (no folder separator, no control character,
// not hidden) ending in `.<extension>`. An empty extension takes no name.
DialogWords dialog_words(const Json& args, const DialogWords& defaults, std::string_view extension);

// What the player answered in a file dialog.
struct DialogChoice {
  enum class Kind { Cancelled, LocalPath, NotLocal };
  Kind kind = Kind::Cancelled;
  std::string value;  // the path, or why the location is not a local path
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Show a dialog without blocking the window; `done` runs once, on any thread.
  virtual void show_save_dialog(const SaveDialogOptions& options, std::function<void(DialogChoice)> done) = 0;
  virtual void show_open_dialog(const OpenDialogOptions& options, std::function<void(DialogChoice)> done) = 0;
  // Run on the pool for blocking work (dialog follow-ups, whole-file work).
  virtual void run_blocking(std::function<void()> work) = 0;
  // Run as a task on a worker thread, never the window's (chunk reads and
  // writes, closing a session). Tasks run one at a time, in the order they
  // were posted: the page may send several chunk calls without waiting for
  // the answers, and the file is written, read and closed in the order of its
  // calls. A task therefore must not wait for another task.
  virtual void run_task(std::function<void()> work) = 0;
  // Hand a link to the system's default handler; `done` gets the outcome.
  virtual void open_external(const std::string& url, std::function<void(Result<Done>)> done) = 0;
};

// Who is calling: the label of the calling window and the address of the page.
struct CallOrigin {
  std::string window_label;
  std::string page_url;
};

// The page names these commands in page/src/transfer/shellCommands.ts; a
// page unit test holds that list and the names below alike.

// The link opener's command: it opens one of the maker's links outside the
// game, and only those (LinkOpenerAcceptsExactlyTheMakersLinks).
inline constexpr std::string_view kOpenUrlCommand = "open_url";

// The storage check: where the player's progress is kept and what, if
// anything, stands in its way (storage_folder.hpp). No arguments.
inline constexpr std::string_view kCheckStorageCommand = "check_storage";

// The six save-file commands, the only application commands the page may call.
inline constexpr std::string_view kExportSaveJson = "export_save_json";
inline constexpr std::string_view kOpenSaveWriter = "open_save_writer";
inline constexpr std::string_view kWriteSaveChunk = "write_save_chunk";
inline constexpr std::string_view kOpenSaveReader = "open_save_reader";
inline constexpr std::string_view kReadSaveChunk = "read_save_chunk";
inline constexpr std::string_view kFinishSaveFile = "finish_save_file";
inline constexpr std::array<std::string_view, 6> kSaveCommands = {
    kExportSaveJson, kOpenSaveWriter, kWriteSaveChunk, kOpenSaveReader, kReadSaveChunk, kFinishSaveFile,
};

// The access check, before anything else: nothing when the call may go on,
// else "Command <key> not allowed by ACL". Exactly the six save-file commands,
// the opener and the storage check pass, for window "main" showing a page of
// our own origin.
std::optional<std::string> refuse_call(const std::string& key, const CallOrigin& origin);

// Strict check of one JSON text (size first, then syntax) as the single-file
// export does before any dialog.
std::optional<std::string> check_export_text(std::string_view text);

inline constexpr std::size_t kExportLimitBytes = 67'108'864;

class Commands {
 public:
  // `storage_folder`: the data folder that check_storage looks at.
  Commands(SaveFiles& files, Platform& platform, std::vector<std::string> allowed_links,
           std::string storage_folder = {});

  // A call from the page: access check, argument glue, then the command as a
  // task that answers through `reply`. Every call is answered exactly once.
  void invoke(const std::string& key, const Json& args, const CallOrigin& origin, CommandReply reply);

  // Ends every wait for a file that does not answer, now and from here on
  // (the window has closed: the program's exit must not wait on a file).
  void stop_waiting();

  // The dispatcher: true when `name` is one of the six save-file commands
  // (exact, case-sensitive) and a task was started for it.
  bool dispatch(const std::string& name, const Json& args, CommandReply reply);

 private:
  void export_save_json(std::string text, DialogWords words, CommandReply reply);
  void open_save_writer(DialogWords words, CommandReply reply);
  void open_save_reader(DialogWords words, CommandReply reply);
  void write_save_chunk(std::string handle, std::string text, CommandReply reply);
  void read_save_chunk(std::string handle, CommandReply reply);
  void finish_save_file(std::string handle, bool commit, CommandReply reply);
  void open_url(std::string url, CommandReply reply);
  void check_storage(CommandReply reply);

  SaveFiles& files_;
  Platform& platform_;
  std::vector<std::string> allowed_links_;
  std::shared_ptr<StopSignal> stop_ = std::make_shared<StopSignal>();
  std::string storage_folder_;
};

// A dialog's file pattern for an extension that matches it in any case, as
// file types match on Windows: "cards" -> "*.[cC][aA][rR][dD][sS]".
std::string case_insensitive_pattern(const std::string& extension);

// The writer's and the export's file work, apart from the dialogs.
Result<std::string> open_writer_at(SaveFiles& files, const std::string& target);
Result<Done> write_export_file(const std::string& target, std::string_view text);
Result<Done> commit_writer(WriterTarget writer);

}  // namespace vessaryn
