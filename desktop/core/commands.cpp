/*
 * Takes each call from the page, checks the calling window and page, reads the arguments, and
 * starts the work on the Platform's threads. The reply is wrapped first so that each call is
 * answered once. The opener and the storage check are handled directly; the six save commands go
 * through dispatch. The dialog commands show a dialog from the blocking pool and return to that
 * pool with the choice, while chunk calls run as ordered tasks against the shared SaveFiles
 * sessions. stop_ is shared with reader opening, so stop_waiting can end a stalled open.
 */
#include "commands.hpp"

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>

#include "app_config.hpp"
#include "json_check.hpp"
#include "storage_folder.hpp"

namespace vessaryn {

namespace {

// Wraps a reply so that it is answered exactly once: later answers are
// ignored, and a reply dropped without an answer (a task that lost its way)
// still answers with a failure rather than leaving the page waiting.
CommandReply once(CommandReply reply) {
  // Shared by every copy of the wrapper: the first answer flips `done`, and the destructor runs
  // only when the last copy is dropped.
  struct State {
    CommandReply reply;
    std::atomic<bool> done{false};
    ~State() {
      // Runs only when no copy ever answered, so a lost task still sends a failure.
      if (!done.exchange(true)) reply(Failure{"命令未完成"});
    }
  };
  auto state = std::make_shared<State>();
  state->reply = std::move(reply);
  return [state](Result<Json> result) {
    if (!state->done.exchange(true)) state->reply(std::move(result));
  };
}

// Runs a task body; an exception that escapes it becomes the call's failure,
// `prefix` followed by the failure's description.
std::function<void()> guarded(CommandReply reply, std::string prefix, std::function<void()> body) {
  // The reply, prefix and body are captured by value, so the task owns everything it needs after
  // the caller returns.
  return [reply = std::move(reply), prefix = std::move(prefix), body = std::move(body)] {
    try {
      body();
    } catch (const std::exception& error) {
      reply(Failure{prefix + error.what()});
    } catch (...) {
      reply(Failure{prefix + "unknown failure"});
    }
  };
}

constexpr const char* kTaskFailed = "task failed: ";

// Names the JSON type for argument errors; the integer, unsigned and floating kinds fall to the
// default case, "number".
std::string type_name(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    case Json::value_t::discarded: return "nothing";
    default: return "number";
  }
}

// Reads one argument under exactly its key; the failure names key and command.
template <class T>
std::optional<std::string> read_arg(const Json& args, const char* key, const std::string& command, T& out) {
  // Returns nothing on success and only then writes `out`. A missing key and a value of the wrong
  // type each give a message naming the key and the command.
  const auto found = args.find(key);
  const std::string where = std::string("invalid args `") + key + "` for command `" + command + "`: ";
  if (found == args.end()) return where + "command " + command + " missing required key " + key;
  if constexpr (std::is_same_v<T, bool>) {
    if (!found->is_boolean()) return where + "invalid type: " + type_name(*found) + ", expected a boolean";
    out = found->template get<bool>();
  } else {
    if (!found->is_string()) return where + "invalid type: " + type_name(*found) + ", expected a string";
    out = found->template get<std::string>();
  }
  return std::nullopt;
}

// Text from the page as it appears in an error text: its control characters
// written as \u escapes, since a NUL would end the error where it is handed
// on as a C string and other controls would garble the line.
std::string shown_in_error(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

bool has_control_character(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// A word of the page's that may stand in a dialog, or nothing.
std::optional<std::string> dialog_word(const Json& dialog, const char* key, std::size_t limit) {
  // A word that is missing, not a string, empty, longer than `limit` bytes or holding a control
  // character gives nothing, so the default stays.
  const auto found = dialog.find(key);
  if (found == dialog.end() || !found->is_string()) return std::nullopt;
  const std::string& word = found->get_ref<const std::string&>();
  if (word.empty() || word.size() > limit || has_control_character(word)) return std::nullopt;
  return word;
}

// The English words the dialogs show when the page sends none that may stand.
const DialogWords kExportWords{"Export save", "Vessaryn save (.json)", "Vessaryn-save.json"};
const DialogWords kWriterWords{"Export save", "Vessaryn save (.cards)", "Vessaryn-save.cards"};
// The open dialog suggests no file name, so the reader has an empty default name.
const DialogWords kReaderWords{"Import save", "Vessaryn save (.cards, .json)", ""};

}  // namespace

// Each word is judged on its own, so a bad title does not stop a good filter from being used.
DialogWords dialog_words(const Json& args, const DialogWords& defaults, std::string_view extension) {
  DialogWords words = defaults;
  const auto dialog = args.find("dialog");
  if (dialog == args.end() || !dialog->is_object()) return words;
  if (auto title = dialog_word(*dialog, "title", kDialogWordBytes)) words.title = *title;
  if (auto filter = dialog_word(*dialog, "filter", kDialogWordBytes)) words.filter = *filter;
  if (extension.empty()) return words;
  // A file name only: no folder of its own choosing, no hidden file, and the form's own extension.
  const std::string ending = "." + std::string(extension);
  if (auto name = dialog_word(*dialog, "name", kDialogNameBytes)) {
    // front() is only reached on a word that dialog_word has already found non-empty.
    const bool plain = name->find_first_of("/\\") == std::string::npos && name->front() != '.';
    // The match is case-sensitive, and the name must be longer than its ending: with "cards",
    // "Mine.cards" is taken, while ".cards" and "Mine.CARDS" are not.
    const bool typed = name->size() > ending.size() && name->compare(name->size() - ending.size(), ending.size(), ending) == 0;
    if (plain && typed) words.name = *name;
  }
  return words;
}

std::optional<std::string> refuse_call(const std::string& key, const CallOrigin& origin) {
  // Eight names are granted: the opener, the storage check and the six save commands.
  bool granted = key == kOpenUrlCommand || key == kCheckStorageCommand;
  for (std::string_view name : kSaveCommands) granted = granted || key == name;
  // Every grant is for window "main" showing a page served from our own files.
  if (!granted || origin.window_label != "main" || !is_app_url(origin.page_url))
    return "Command " + shown_in_error(key) + " not allowed by ACL";
  return std::nullopt;
}

std::optional<std::string> check_export_text(std::string_view text) {
  // The size is checked first, so the syntax check never scans more than 64 MiB.
  if (text.size() > kExportLimitBytes) return std::string("存档文件超过 64 MiB。");
  if (!is_json_text(text)) return std::string("存档不是有效的 JSON 文件。");
  return std::nullopt;
}

Result<std::string> open_writer_at(SaveFiles& files, const std::string& target) {
  std::string folder;
  // The target's folder is created and cleared of stale temporaries, and the temporary file is
  // made there, in the target's own folder.
  if (!parent_folder(target, folder)) return Failure{"目标文件夹无效"};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Failure{os_error_text(error.value())};
  remove_stale_temporaries(folder);  // what an export killed while writing here left behind
  Result<TempFile> temp = TempFile::create_in(folder);
  if (!temp) return Failure{temp.error()};
  // Opened last: a failure before this point uses no handle and keeps the old session.
  return files.session_open(WriterTarget{std::move(temp.value()), target});
}

// Write, sync, then persist: each step returns its own failure at once, and no later step runs.
Result<Done> write_export_file(const std::string& target, std::string_view text) {
  std::string folder;
  if (!parent_folder(target, folder)) return Failure{"invalid input parameter"};
  remove_stale_temporaries(folder);  // what an export killed while writing here left behind
  // Unlike open_writer_at, this writes into a folder that must already exist.
  Result<TempFile> temp = TempFile::create_in(folder);  // the folder is never created here
  if (!temp) return Failure{temp.error()};
  if (Result<Done> written = temp.value().write_all(text.data(), text.size()); !written) return written;
  if (Result<Done> synced = temp.value().sync(); !synced) return synced;
  return temp.value().persist(target);
}

Result<Done> commit_writer(WriterTarget writer) {
  // The sync comes before persist, so the finished file takes the target's place only after its
  // bytes have been flushed.
  if (Result<Done> synced = writer.temp.sync(); !synced) return synced;  // the temporary file drops with `writer`
  if (Result<Done> moved = writer.temp.persist(writer.target); !moved)
    return Failure{"failed to persist temporary file: " + moved.error()};
  return Done{};
}

std::string case_insensitive_pattern(const std::string& extension) {
  std::string pattern = "*.";
  for (char c : extension) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) {
      pattern += c;
      continue;
    }
    // OR with 0x20 gives the ASCII lower case and clearing that bit gives the upper, so 'C' and
    // 'c' both make "[cC]"; non-letters are kept as they are, so "7z" gives "*.7[zZ]".
    const char lower = static_cast<char>(c | 0x20), upper = static_cast<char>(c & ~0x20);
    pattern += std::string("[") + lower + upper + "]";
  }
  return pattern;
}

Commands::Commands(SaveFiles& files, Platform& platform, std::vector<std::string> allowed_links,
                   std::string storage_folder)
    : files_(files),
      platform_(platform),
      allowed_links_(std::move(allowed_links)),
      storage_folder_(std::move(storage_folder)) {}

void Commands::invoke(const std::string& key, const Json& args, const CallOrigin& origin, CommandReply reply) {
  // The reply is wrapped before any early return, so even a refusal goes through the answer-once
  // guard.
  reply = once(std::move(reply));
  // The access check comes before the argument check, so a refused caller gets the same text
  // whatever arguments it sent.
  if (std::optional<std::string> refusal = refuse_call(key, origin)) return reply(Failure{*refusal});
  if (!args.is_object()) return reply(Failure{"invalid args for command `" + key + "`: expected an object"});
  if (key == kOpenUrlCommand) {
    std::string url;
    if (auto problem = read_arg(args, "url", key, url)) return reply(Failure{*problem});
    return open_url(std::move(url), std::move(reply));
  }
  if (key == kCheckStorageCommand) return check_storage(std::move(reply));
  // A granted name that dispatch does not know is still answered, with "not found".
  if (!dispatch(key, args, reply)) reply(Failure{"Command " + key + " not found"});
}

// Sets the signal that open_save_reader hands to open_reader_within.
void Commands::stop_waiting() { stop_->stop(); }

// Comparisons are exact and case-sensitive.
bool Commands::dispatch(const std::string& name, const Json& args, CommandReply reply) {
  // Whole names, byte for byte: no prefix, alias or case folding.
  std::string handle, text;
  bool commit = false;
  // Returns true because a failure answer counts as handled, so invoke does not also answer "not
  // found".
  auto fail = [&](const std::string& problem) {
    reply(Failure{problem});
    return true;
  };
  if (name == kReadSaveChunk) {
    if (auto problem = read_arg(args, "handle", name, handle)) return fail(*problem);
    read_save_chunk(std::move(handle), std::move(reply));
  } else if (name == kExportSaveJson) {
    if (auto problem = read_arg(args, "text", name, text)) return fail(*problem);
    export_save_json(std::move(text), dialog_words(args, kExportWords, "json"), std::move(reply));
  } else if (name == kOpenSaveReader) {
    // The reader takes no arguments beyond its optional dialog words.
    open_save_reader(dialog_words(args, kReaderWords, ""), std::move(reply));
  } else if (name == kOpenSaveWriter) {
    open_save_writer(dialog_words(args, kWriterWords, "cards"), std::move(reply));
  } else if (name == kWriteSaveChunk) {
    if (auto problem = read_arg(args, "handle", name, handle)) return fail(*problem);
    if (auto problem = read_arg(args, "text", name, text)) return fail(*problem);
    write_save_chunk(std::move(handle), std::move(text), std::move(reply));
  } else if (name == kFinishSaveFile) {
    if (auto problem = read_arg(args, "handle", name, handle)) return fail(*problem);
    if (auto problem = read_arg(args, "commit", name, commit)) return fail(*problem);
    finish_save_file(std::move(handle), commit, std::move(reply));
  } else {
    return false;
  }
  return true;
}

void Commands::export_save_json(std::string text, DialogWords words, CommandReply reply) {
  // The text is kept behind a shared_ptr, so each closure that captures it shares one buffer of up
  // to 64 MiB.
  auto shared_text = std::make_shared<const std::string>(std::move(text));
  const std::string prefix = "导出未完成：";
  platform_.run_blocking(guarded(reply, prefix, [this, shared_text, words, reply, prefix] {
    // The text is checked before any dialog opens, so an oversized or invalid save is refused
    // without asking the player anything.
    if (std::optional<std::string> problem = check_export_text(*shared_text)) return reply(Failure{*problem});
    platform_.show_save_dialog(
        {{words.filter, {"json"}}, words.name, true, words.title}, [this, shared_text, reply, prefix](DialogChoice choice) {
          // The dialog's callback may run on any thread, so the file work is posted back to the
          // blocking pool.
          platform_.run_blocking(guarded(reply, prefix, [shared_text, reply, choice] {
            // Cancelling answers false and a written file answers true; the writer and reader
            // answer null on cancel instead.
            if (choice.kind == DialogChoice::Kind::Cancelled) return reply(Json(false));
            if (choice.kind == DialogChoice::Kind::NotLocal) return reply(Failure{"无法使用所选文件：" + choice.value});
            Result<Done> written = write_export_file(choice.value, *shared_text);
            if (!written) return reply(Failure{"写入存档失败：" + written.error()});
            reply(Json(true));
          }));
        });
  }));
}

void Commands::open_save_writer(DialogWords words, CommandReply reply) {
  platform_.run_blocking(guarded(reply, kTaskFailed, [this, words, reply] {
    platform_.show_save_dialog({{words.filter, {"cards"}}, words.name, false, words.title}, [this, reply](DialogChoice choice) {
      platform_.run_blocking(guarded(reply, kTaskFailed, [this, reply, choice] {
        if (choice.kind == DialogChoice::Kind::Cancelled) return reply(Json(nullptr));
        if (choice.kind == DialogChoice::Kind::NotLocal) return reply(Failure{choice.value});
        // Success answers with the session handle as a JSON string, which the chunk commands then
        // use.
        Result<std::string> handle = open_writer_at(files_, choice.value);
        if (!handle) return reply(Failure{handle.error()});
        reply(Json(handle.value()));
      }));
    });
  }));
}

void Commands::open_save_reader(DialogWords words, CommandReply reply) {
  platform_.run_blocking(guarded(reply, kTaskFailed, [this, words, reply] {
    platform_.show_open_dialog({{words.filter, {"cards", "json"}}, words.title}, [this, reply](DialogChoice choice) {
      platform_.run_blocking(guarded(reply, kTaskFailed, [this, reply, choice] {
        if (choice.kind == DialogChoice::Kind::Cancelled) return reply(Json(nullptr));
        if (choice.kind == DialogChoice::Kind::NotLocal) return reply(Failure{choice.value});
        // The opening is bounded by kReaderOpenLimit and by stop_, so a file that does not answer
        // cannot hold this task once stop_waiting runs.
        Result<ReaderFile> file = open_reader_within(choice.value, kReaderOpenLimit, stop_);
        if (!file) return reply(Failure{file.error()});
        Result<std::string> handle = files_.session_open(std::move(file.value()));
        if (!handle) return reply(Failure{handle.error()});
        reply(Json(handle.value()));
      }));
    });
  }));
}

void Commands::write_save_chunk(std::string handle, std::string text, CommandReply reply) {
  auto shared_text = std::make_shared<const std::string>(std::move(text));
  // run_task keeps chunk writes in the order they were posted, which the page relies on when it
  // sends several calls without waiting.
  platform_.run_task(guarded(reply, kTaskFailed, [this, handle, shared_text, reply] {
    Result<Done> written = files_.session_write_chunk(handle, *shared_text);
    reply(written ? Result<Json>(Json(nullptr)) : Result<Json>(Failure{written.error()}));
  }));
}

void Commands::read_save_chunk(std::string handle, CommandReply reply) {
  platform_.run_task(guarded(reply, kTaskFailed, [this, handle, reply] {
    Result<std::string> chunk = files_.session_read_chunk(handle);
    reply(chunk ? Result<Json>(Json(std::move(chunk.value()))) : Result<Json>(Failure{chunk.error()}));
  }));
}

void Commands::finish_save_file(std::string handle, bool commit, CommandReply reply) {
  platform_.run_task(guarded(reply, kTaskFailed, [this, handle, commit, reply] {
    // Out of the slot first: from here on no other call can reach this file.
    Result<SaveSessionKind> taken = files_.session_take(handle);
    if (!taken) return reply(Failure{taken.error()});
    if (!commit || !std::holds_alternative<WriterTarget>(taken.value())) {
      // A reader is closed, a discarded writer's temporary file deleted, before the answer.
      { SaveSessionKind dropped = std::move(taken.value()); }
      return reply(Json(nullptr));
    }
    auto shared_writer = std::make_shared<WriterTarget>(std::move(std::get<WriterTarget>(taken.value())));
    // The commit runs on the blocking pool, so this task ends without waiting on the sync and the
    // next task can start.
    platform_.run_blocking(guarded(reply, kTaskFailed, [shared_writer, reply] {
      Result<Done> committed = commit_writer(std::move(*shared_writer));
      reply(committed ? Result<Json>(Json(nullptr)) : Result<Json>(Failure{committed.error()}));
    }));
  }));
}

void Commands::check_storage(CommandReply reply) {
  // A stalled file system may hold the look for long: never on the window's thread.
  platform_.run_blocking(guarded(reply, kTaskFailed, [this, reply] {
    const StorageState state = check_storage_folder(storage_folder_);
    // The answer is an object with "folder", "problem" and "freeBytes".
    reply(Json{{"folder", state.folder}, {"problem", state.problem}, {"freeBytes", state.free_bytes}});
  }));
}

void Commands::open_url(std::string url, CommandReply reply) {
  bool allowed = false;
  // Only a byte-for-byte match with one of the allowed links passes; an empty list refuses every
  // URL.
  for (const std::string& link : allowed_links_) allowed = allowed || link == url;
  if (!allowed) return reply(Failure{"Not allowed to open url " + shown_in_error(url)});
  platform_.open_external(url, [reply](Result<Done> opened) {
    reply(opened ? Result<Json>(Json(nullptr)) : Result<Json>(Failure{opened.error()}));
  });
}

}  // namespace vessaryn
