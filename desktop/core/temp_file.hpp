// A temporary file beside a target: ".tmp-vessaryn-" + six random letters and
// digits in the target's folder, created new and exclusively (mode 0666 less
// the umask, so the published save is an ordinary document). It is deleted
// when dropped unless it was moved over its target. While it is open this
// process holds an exclusive lock on it, so a temporary file of ours that
// nobody holds is one left by a program that was killed while writing.
#pragma once

#include <string>

#include "result.hpp"

namespace vessaryn {

class TempFile {
 public:
  // Creates the file in `folder`. Errors: the system's message + " at path " +
  // the temporary path, or "too many temporary files exist".
  static Result<TempFile> create_in(const std::string& folder);

  TempFile(TempFile&& other) noexcept;
  TempFile& operator=(TempFile&& other) noexcept;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile();

  const std::string& path() const { return path_; }

  // Appends all bytes, repeating partial writes. Error: the system's message
  // + " at path " + the temporary path.
  Result<Done> write_all(const char* data, std::size_t size);

  // Data and metadata to the disk. Error: the system's message.
  Result<Done> sync();

  // Renames the file over `target` (same folder, nothing copied). On failure
  // the file is deleted and the error is the system's message.
  Result<Done> persist(const std::string& target);

 private:
  TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  void discard();

  int fd_ = -1;
  std::string path_;
};

// A temporary file younger than this is never taken for a stale one.
inline constexpr int kStaleTemporarySeconds = 60;

// Deletes the temporary files that an export of ours left in `folder` when it
// was killed: only regular files named as TempFile names them, not held by a
// running writer and untouched for `min_age_seconds` (the moment between a
// writer's creating and locking its file). Everything else is left alone,
// other programs' ".tmp" files among them. Returns how many it deleted.
int remove_stale_temporaries(const std::string& folder, int min_age_seconds = kStaleTemporarySeconds);

// Parent folder of a path; nothing when it has none ("/" or a bare name).
bool parent_folder(const std::string& path, std::string& folder);

}  // namespace vessaryn
