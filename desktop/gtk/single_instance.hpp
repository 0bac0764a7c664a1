// One running copy per data folder. Two copies on one storage folder would
// each hold the player's progress in memory and overwrite each other's saves,
// so a second start hands over to the running window and ends, or, when that
// copy's window has already closed, waits for it to end and then runs.
#pragma once

#include <gio/gio.h>
#include <gio/gunixsocketaddress.h>

#include <functional>
#include <string>

namespace vessaryn {

class SingleInstance {
 public:
  // Takes the instance lock of `data_folder`; on success listens for later
  // starts and calls `on_activate` (main thread) for each. It returns true
  // when it brought a window forward; only then is the start acknowledged.
  SingleInstance(const std::string& data_folder, std::function<bool()> on_activate);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when this process may run: it holds the lock, or no lock could be
  // taken for a reason other than another running copy.
  bool primary() const { return lock_fd_ >= 0 || alone_; }

  // For a second start: hands over to the running copy, or waits for a copy
  // that is exiting to end and takes the lock (then primary() is true).
  // False when the other copy neither answered nor ended within the wait.
  bool hand_over_or_take();

  // The window has closed: later starts are no longer answered (they wait for
  // this process to end instead); the lock stays held until then.
  void stop_listening();

 private:
  bool try_lock();
  bool ask_running_copy();
  void listen();

  std::string folder_;
  std::string socket_name_;
  int lock_fd_ = -1;
  bool alone_ = false;
  GSocketService* service_ = nullptr;
  std::function<bool()> on_activate_;
};

}  // namespace vessaryn
