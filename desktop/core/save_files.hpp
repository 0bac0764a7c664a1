// The shell's one slot for an open save session: a lock guarding at most one
// reader or writer session. Registered empty at start-up, before the first
// page load, so the page-load and window hooks always find it.
#pragma once

#include <memory>
#include <mutex>

namespace vessaryn {

// One open save session (a reader on a picked file or a writer on a temporary
// file with its target); its body comes with the save-file commands.
struct SaveSession {
  virtual ~SaveSession() = default;
};

class SaveFiles {
 public:
  bool has_session() const {
    std::lock_guard lock(mutex_);
    return session_ != nullptr;
  }

  // Drops the open session, if any (a writer's unfinished temporary file is
  // deleted by the session's destructor).
  void session_clear() {
    std::unique_ptr<SaveSession> dropped;
    {
      std::lock_guard lock(mutex_);
      dropped = std::move(session_);
    }
  }

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<SaveSession> session_;
};

}  // namespace vessaryn
