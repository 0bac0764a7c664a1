#include "temp_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace vessaryn {

namespace {

// Names come from the system's entropy: unpredictable, so another program
// cannot pre-create them; exclusive creation handles any clash.
std::string random_name() {
  static constexpr char symbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, 61);
  std::string name = ".tmp";
  for (int i = 0; i < 6; ++i) name += symbols[pick(generator)];
  return name;
}

constexpr int kMaxAttempts = 1 << 16;

}  // namespace

Result<TempFile> TempFile::create_in(const std::string& folder) {
  const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    const std::string path = base + random_name();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return TempFile(fd, path);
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

bool parent_folder(const std::string& path, std::string& folder) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return false;                  // a bare name
  if (slash + 1 == path.size()) return false;                    // ends in "/": names no file
  folder = slash == 0 ? std::string("/") : path.substr(0, slash);  // "/save.cards" lies in "/"
  return true;
}

}  // namespace vessaryn
