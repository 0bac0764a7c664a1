// The shell's one slot for an open save session. At most one session exists
// in the process: a reader on a file the player picked, or a writer on a
// temporary file beside the target the player chose. The newest open wins.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "result.hpp"
#include "temp_file.hpp"

namespace vessaryn {

// A file open for reading; closed when dropped.
class ReaderFile {
 public:
  // Opens a regular file. The open never waits for a writer or a device: a
  // named pipe, a device, a socket or a folder is refused (kNotAFile).
  static Result<ReaderFile> open(const std::string& path);
  ReaderFile(ReaderFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ReaderFile& operator=(ReaderFile&& other) noexcept;
  ReaderFile(const ReaderFile&) = delete;
  ~ReaderFile();
  int fd() const { return fd_; }

 private:
  explicit ReaderFile(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct WriterTarget {
  TempFile temp;
  std::string target;
};

using SaveSessionKind = std::variant<ReaderFile, WriterTarget>;

struct SaveSession {
  std::string handle;
  SaveSessionKind kind;
};

inline constexpr std::size_t kReadChunkBytes = 262'144;
inline constexpr std::size_t kWriteChunkBytes = 1'048'576;

namespace save_texts {
inline constexpr const char* kUnavailable = "存档会话不可用";
inline constexpr const char* kClosed = "文件会话已关闭";
inline constexpr const char* kNotReadable = "请选择可读取的存档";
inline constexpr const char* kNotWritable = "请选择可写的存档";
inline constexpr const char* kChunkTooLarge = "单次写入超限";
inline constexpr const char* kNotAFile = "所选的不是普通文件，无法作为存档读取。";
inline constexpr const char* kOpenTimedOut = "所选文件迟迟无法打开，已停止读取。请检查文件所在的位置。";
inline constexpr const char* kOpenStopped = "游戏正在关闭，已停止打开文件。";
}  // namespace save_texts

// Ends waits that must not outlive the program: once stopped (as the window
// closes), every wait for a file that does not answer ends at once.
class StopSignal {
 public:
  void stop();
  std::mutex mutex;
  std::condition_variable changed;
  bool stopped = false;  // guarded by `mutex`
};

using ReaderOpener = std::function<Result<ReaderFile>(const std::string& path)>;

// Opens `path` for reading on a thread of its own and waits at most `limit`,
// or until `stop` is stopped: a file on a mount that no longer answers can
// hold an open for good, and neither the caller nor the program's exit may
// wait on it. An open that answers late closes its file by itself.
Result<ReaderFile> open_reader_within(const std::string& path, std::chrono::milliseconds limit,
                                      const std::shared_ptr<StopSignal>& stop,
                                      ReaderOpener opener = ReaderFile::open);

// How long the open of a picked save file may take.
inline constexpr std::chrono::milliseconds kReaderOpenLimit{10'000};

class SaveFiles {
 public:
  // Stores a new session (dropping any open one) and answers its handle: "1",
  // "2", ... in the order of opens, numbered before the lock is taken.
  Result<std::string> session_open(SaveSessionKind kind);

  // Takes the session with exactly this handle out of the slot.
  Result<SaveSessionKind> session_take(const std::string& handle);

  // Drops the open session, if any; does nothing on a broken slot.
  void session_clear();

  // One read of at most 262,144 bytes as base64; "" at the end of the file.
  Result<std::string> session_read_chunk(const std::string& handle);

  // Appends the text's bytes to the writer's temporary file.
  Result<Done> session_write_chunk(const std::string& handle, std::string_view text);

  bool broken() const;
  std::optional<std::string> open_handle() const;

  // Runs `body` under the lock. If it ends abnormally (throws), the slot is
  // marked broken before the lock is released, for the rest of the run, and
  // the exception goes on. Every operation runs through here.
  template <class Body>
  auto locked(Body&& body) -> decltype(body()) {
    std::lock_guard lock(mutex_);
    try {
      return body();
    } catch (...) {
      broken_ = true;
      throw;
    }
  }

 private:
  mutable std::mutex mutex_;
  bool broken_ = false;
  std::unique_ptr<SaveSession> session_;
  // Numbers sessions "1", "2", ... The program has one slot, so this is
  // the process-wide count of opens.
  std::atomic<std::uint64_t> next_save_handle_{1};
};

}  // namespace vessaryn
