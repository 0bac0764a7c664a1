/*
 * Opens save files and runs the process's single save session. `ReaderFile::open` accepts only
 * regular files and never blocks on the open itself. `open_reader_within` runs an opener on a
 * detached thread and gives up on a time limit or on a `StopSignal`. `SaveFiles` keeps one session
 * behind a mutex, reached only through `locked`, which marks the slot broken if a body throws.
 * Callers name the session by the handle string `session_open` returns, and any stale handle is
 * refused.
 */
#include "save_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "base64.hpp"

namespace vessaryn {

Result<ReaderFile> ReaderFile::open(const std::string& path) {
  // Without O_NONBLOCK the open of a named pipe waits for a writer, for good.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  // ENXIO from this open is answered as not a regular file.
  if (fd < 0) return Failure{errno == ENXIO ? save_texts::kNotAFile : os_error_text(errno)};
  // The descriptor is owned before the checks that follow, so each early return closes it.
  ReaderFile file(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return Failure{os_error_text(errno)};
  if (!S_ISREG(status.st_mode)) return Failure{save_texts::kNotAFile};
  // Reads of a regular file block as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  // Reads of the regular file block as usual once O_NONBLOCK is cleared.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Failure{os_error_text(errno)};
  return file;
}

void StopSignal::stop() {
  {
    std::lock_guard lock(mutex);
    stopped = true;
  }
  // Waiters are woken after the lock is released, and each rechecks `stopped` under the mutex.
  changed.notify_all();
}

Result<ReaderFile> open_reader_within(const std::string& path, std::chrono::milliseconds limit,
                                      const std::shared_ptr<StopSignal>& stop, ReaderOpener opener) {
  struct Attempt {
    std::optional<Result<ReaderFile>> result;
    bool abandoned = false;
  };
  // Held by both sides, so the detached thread can still write to it after this call has returned.
  auto attempt = std::make_shared<Attempt>();
  {
    std::lock_guard lock(stop->mutex);
    // Once stopped, no thread is started.
    if (stop->stopped) return Failure{save_texts::kOpenStopped};
  }
  std::thread([path, stop, attempt, opener = std::move(opener)] {
    Result<ReaderFile> opened = opener(path);
    std::lock_guard lock(stop->mutex);
    // `abandoned` is read and set under the same mutex. Either the result is delivered, or the
    // thread sees that nobody waits and drops it.
    if (attempt->abandoned) return;  // nobody waits: the file closes with `opened`
    attempt->result.emplace(std::move(opened));
    stop->changed.notify_all();
  }).detach();
  std::unique_lock lock(stop->mutex);
  // The predicate guards against spurious wakeups and against a result that came before the wait
  // began.
  stop->changed.wait_for(lock, limit, [&] { return attempt->result.has_value() || stop->stopped; });
  // A result that has arrived wins even when `stop` fired at the same time.
  if (attempt->result) return std::move(*attempt->result);
  attempt->abandoned = true;
  return Failure{stop->stopped ? save_texts::kOpenStopped : save_texts::kOpenTimedOut};
}

ReaderFile& ReaderFile::operator=(ReaderFile&& other) noexcept {
  if (this != &other) {
    // Closes its own descriptor before taking the other's, so none leaks.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

ReaderFile::~ReaderFile() {
  if (fd_ >= 0) ::close(fd_);
}

Result<std::string> SaveFiles::session_open(SaveSessionKind kind) {
  // The number is taken even when the open then fails, so handles can skip values.
  const std::string handle = std::to_string(next_save_handle_.fetch_add(1));
  auto session = std::make_unique<SaveSession>(SaveSession{handle, std::move(kind)});
  return locked([&]() -> Result<std::string> {
    if (broken_) return Failure{save_texts::kUnavailable};  // the new session drops with `session`
    session_ = std::move(session);                           // an old session drops here, under the lock
    return handle;
  });
}

Result<SaveSessionKind> SaveFiles::session_take(const std::string& handle) {
  return locked([&]() -> Result<SaveSessionKind> {
    if (broken_) return Failure{save_texts::kUnavailable};
    // A handle from an older open is refused once a newer session has replaced it.
    if (!session_ || session_->handle != handle) return Failure{save_texts::kClosed};
    SaveSessionKind kind = std::move(session_->kind);
    session_.reset();
    return kind;
  });
}

void SaveFiles::session_clear() {
  locked([&] {
    if (!broken_) session_.reset();
  });
}

Result<std::string> SaveFiles::session_read_chunk(const std::string& handle) {
  return locked([&]() -> Result<std::string> {
    if (broken_) return Failure{save_texts::kUnavailable};
    if (!session_ || session_->handle != handle) return Failure{save_texts::kClosed};
    auto* reader = std::get_if<ReaderFile>(&session_->kind);
    if (!reader) return Failure{save_texts::kNotReadable};
    // A fresh buffer of 262,144 bytes per call; only `got` bytes are encoded.
    std::vector<std::uint8_t> buffer(kReadChunkBytes);
    ssize_t got;
    do {
      got = ::read(reader->fd(), buffer.data(), buffer.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) return Failure{os_error_text(errno)};
    return base64_encode(buffer.data(), static_cast<std::size_t>(got));
  });
}

Result<Done> SaveFiles::session_write_chunk(const std::string& handle, std::string_view text) {
  // Size is checked before the lock, so an oversized chunk (more than 1,048,576 bytes) never waits
  // for it.
  if (text.size() > kWriteChunkBytes) return Failure{save_texts::kChunkTooLarge};
  return locked([&]() -> Result<Done> {
    if (broken_) return Failure{save_texts::kUnavailable};
    if (!session_ || session_->handle != handle) return Failure{save_texts::kClosed};
    auto* writer = std::get_if<WriterTarget>(&session_->kind);
    if (!writer) return Failure{save_texts::kNotWritable};
    return writer->temp.write_all(text.data(), text.size());
  });
}

bool SaveFiles::broken() const {
  std::lock_guard lock(mutex_);
  return broken_;
}

std::optional<std::string> SaveFiles::open_handle() const {
  std::lock_guard lock(mutex_);
  if (!session_) return std::nullopt;
  return session_->handle;
}

}  // namespace vessaryn
