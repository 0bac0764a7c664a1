/*
 * Names what keeps a data folder from holding saves, in order: stat finds a missing path or one
 * that is not a folder, statvfs finds a read-only mount and the free space, then creating a file
 * tests write permission. storage_problem_of turns a failing errno into one of the stable kinds
 * that StorageState carries.
 */
#include "storage_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace vessaryn {

std::string storage_problem_of(int error_number) {
  switch (error_number) {
    case ENOENT: return "missing";
    case ENOTDIR: return "not-a-folder";
    case EROFS: return "read-only";
    case EACCES:
    case EPERM: return "no-permission";
    case ENOSPC:
    case EDQUOT: return "disk-full";
    default: return "unusable";
  }
}

StorageState check_storage_folder(const std::string& folder, std::uint64_t full_below_bytes) {
  StorageState state{folder, "", 0};
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    state.problem = storage_problem_of(errno);
    return state;
  }
  if (!S_ISDIR(info.st_mode)) {
    state.problem = "not-a-folder";
    return state;
  }
  struct statvfs space {};
  const bool measured = ::statvfs(folder.c_str(), &space) == 0;
  if (measured) {
    // Blocks free to unprivileged processes times the fragment size: 256 blocks of 4096 bytes give
    // 1,048,576, exactly the default limit and so not full.
    state.free_bytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
    if (space.f_flag & ST_RDONLY) {
      state.problem = "read-only";
      return state;
    }
  }
  // A file that is never named: whether this process may create one here,
  // which also meets a folder out of inodes, without leaving anything behind.
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    state.problem = storage_problem_of(errno);
    return state;
  } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    // Reached only when the kernel or file system cannot make unnamed files; write and search
    // permission is then asked of access(), which does not detect a folder out of inodes.
    state.problem = storage_problem_of(errno);
    return state;
  }
  // Only with a measurement: free_bytes stays 0 when statvfs failed, and would otherwise always
  // count as full.
  if (measured && state.free_bytes < full_below_bytes) state.problem = "disk-full";
  return state;
}

}  // namespace vessaryn
