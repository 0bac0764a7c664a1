#include "temp_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <random>
#include <string_view>
#include <vector>

namespace vessaryn {

namespace {

// Names come from the system's entropy: unpredictable, so another program
// cannot pre-create them; exclusive creation handles any clash.
// The game's own mark in the name: what lets a later export tell a file it
// left from anyone else's.
constexpr std::string_view kPrefix = ".tmp-vessaryn-";
constexpr std::size_t kRandomLength = 6;

std::string random_name() {
  static constexpr char symbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, 61);
  std::string name(kPrefix);
  for (std::size_t i = 0; i < kRandomLength; ++i) name += symbols[pick(generator)];
  return name;
}

bool is_our_temporary_name(std::string_view name) {
  if (name.size() != kPrefix.size() + kRandomLength || name.substr(0, kPrefix.size()) != kPrefix) return false;
  for (char c : name.substr(kPrefix.size())) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

// Deletes `name` in the open folder `dir` when it is a stale temporary file
// of ours; true when it did.
bool remove_if_stale(int dir, const char* name, int min_age_seconds) {
  // Opened without following a link and without waiting on anything but a regular file.
  const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool removed = false;
  struct stat info {};
  struct stat now_there {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      std::time(nullptr) - info.st_mtime >= min_age_seconds &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&  // a running writer holds its file locked
      ::fstatat(dir, name, &now_there, AT_SYMLINK_NOFOLLOW) == 0 && now_there.st_dev == info.st_dev &&
      now_there.st_ino == info.st_ino) {
    removed = ::unlinkat(dir, name, 0) == 0;
  }
  ::close(fd);
  return removed;
}

constexpr int kMaxAttempts = 1 << 16;

}  // namespace

Result<TempFile> TempFile::create_in(const std::string& folder) {
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    const std::string path = base + random_name();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Held for as long as the file is ours: see remove_stale_temporaries.
      // A file system without locks still gets the file; its age guards it.
      ::flock(fd, LOCK_EX | LOCK_NB);
      return TempFile(fd, path);
    }
    if (errno != EEXIST) return Failure{os_error_text(errno) + " at path " + path};
  }
  return Failure{"too many temporary files exist"};
}

TempFile::TempFile(TempFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

TempFile& TempFile::operator=(TempFile&& other) noexcept {
  if (this != &other) {
    discard();
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

TempFile::~TempFile() { discard(); }

void TempFile::discard() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());  // deleted before it is closed
  ::close(fd_);
  fd_ = -1;
}

Result<Done> TempFile::write_all(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Failure{os_error_text(errno) + " at path " + path_};
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return Done{};
}

Result<Done> TempFile::sync() {
  if (::fsync(fd_) != 0) return Failure{os_error_text(errno)};
  return Done{};
}

Result<Done> TempFile::persist(const std::string& target) {
  if (::rename(path_.c_str(), target.c_str()) != 0) {
    const int error = errno;
    discard();
    return Failure{os_error_text(error)};
  }
  ::close(fd_);  // moved before it is closed
  fd_ = -1;
  return Done{};
}

int remove_stale_temporaries(const std::string& folder, int min_age_seconds) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return 0;
  DIR* listing = ::fdopendir(dir);
  if (listing == nullptr) {
    ::close(dir);
    return 0;
  }
  // Names first, deletions after: a folder is not changed while it is listed.
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(listing)) {
    if (is_our_temporary_name(entry->d_name)) candidates.emplace_back(entry->d_name);
  }
  int removed = 0;
  for (const std::string& name : candidates) removed += remove_if_stale(::dirfd(listing), name.c_str(), min_age_seconds);
  ::closedir(listing);
  return removed;
}

bool parent_folder(const std::string& path, std::string& folder) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return false;                  // a bare name
  if (slash + 1 == path.size()) return false;                    // ends in "/": names no file
  folder = slash == 0 ? std::string("/") : path.substr(0, slash);  // "/save.cards" lies in "/"
  return true;
}

}  // namespace vessaryn
