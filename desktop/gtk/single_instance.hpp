// One running copy per data folder. Two copies on one storage folder would
// each hold the player's progress in memory and overwrite each other's saves,
// so a second start hands over to the running window and ends.
#pragma once

#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>

#include <functional>
#include <string>

namespace vessaryn {

class SingleInstance {
 public:
  // Takes the instance lock of `data_folder`; on success listens for later
  // starts and calls `on_activate` (main thread) for each.
  SingleInstance(const std::string& data_folder, std::function<void()> on_activate);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process may run: it holds the lock, or no lock could be
  // taken for a reason other than another running copy.
  bool primary() const { return lock_fd_ >= 0 || alone_; }

  // For a second start: asks the running copy to show its window.
  bool activate_running();

 private:
  std::string socket_name_;
  int lock_fd_ = -1;
  bool alone_ = false;
  GSocketService* service_ = nullptr;
  std::function<void()> on_activate_;
};

}  // namespace vessaryn
