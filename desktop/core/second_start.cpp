#include "second_start.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vessaryn {

namespace {

// Locks an open file; the lock's state, closing `fd` unless it is held.
InstanceLock lock_open_file(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {InstanceLock::State::Held, fd, 0};
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return {InstanceLock::State::HeldElsewhere, -1, 0};
  return {InstanceLock::State::Unavailable, -1, error};
}

}  // namespace

std::string instance_folder(const std::string& data_folder) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(data_folder, error);
  return error ? data_folder : resolved.string();
}

InstanceLock lock_instance(const std::string& folder) {
  const std::string lock_path = folder + "/instance.lock";
  int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) fd = ::open(lock_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT) fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {InstanceLock::State::Unavailable, -1, errno};
  return lock_open_file(fd);
}

SecondStart settle_second_start(const InstanceOps& ops) {
  for (;;) {
    // The lock first: a copy that has ended since the last try leaves it free.
    if (ops.take_lock()) return SecondStart::Run;
    if (ops.hand_over()) return SecondStart::HandedOver;
    if (ops.expired()) return SecondStart::NoAnswer;
    ops.pause();
  }
}

}  // namespace vessaryn
