// What a start of the program does when another copy holds the instance lock
// of the same storage folder. That copy may be running, and then it is asked
// to bring its window forward; or its window may have closed while it still
// finishes its last work (a save file being written), and then this start
// waits for it to end and runs itself. Handing over to a copy that is exiting
// would show the player nothing.
#pragma once

#include <functional>
#include <string>

namespace vessaryn {

enum class SecondStart {
  HandedOver,  // the running copy showed its window: this start ends
  Run,         // the lock is ours now: this start runs
  NoAnswer,    // the other copy neither answered nor ended in time
};

struct InstanceOps {
  std::function<bool()> take_lock;  // true once the lock is ours (the other copy has ended)
  std::function<bool()> hand_over;  // true when the other copy acknowledged and showed its window
  std::function<bool()> expired;    // the time for trying has run out
  std::function<void()> pause;      // waits a moment before the next try
};

// Tries, in turn, to take the lock and to hand over, until one succeeds or
// the time runs out.
SecondStart settle_second_start(const InstanceOps& ops);

// The folder by which copies know each other: the data folder with every
// symbolic link resolved, so that a path through a link and the real path
// name one storage and meet at one socket. As given when it cannot be resolved.
std::string instance_folder(const std::string& data_folder);

// The instance lock of a data folder, taken without waiting.
struct InstanceLock {
  enum class State {
    Held,           // ours: `fd` holds it until closed
    HeldElsewhere,  // another copy holds it
    Unavailable,    // no lock can be had here (no file system support, no folder)
  };
  State state = State::Unavailable;
  int fd = -1;
  int error = 0;  // the system's error number when Unavailable
};

// Locks "instance.lock" in the folder. A folder the player may not write to
// (read-only, another owner) still locks: the file is opened for reading when
// it exists, else the folder itself is locked, so every copy on that folder
// takes the same lock and the one-copy guard holds.
InstanceLock lock_instance(const std::string& folder);

}  // namespace vessaryn
