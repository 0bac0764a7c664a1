// A temporary file beside a target: ".tmp" + six random letters and digits in
// the target's folder, created new and exclusively (mode 0666 less the umask,
// so the published save is an ordinary document). It is deleted when dropped
// unless it was moved over its target.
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

// Parent folder of a path; nothing when it has none ("/" or a bare name).
bool parent_folder(const std::string& path, std::string& folder);

}  // namespace vessaryn
