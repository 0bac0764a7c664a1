// What a start of the program does when another copy holds the instance lock
// of the same storage folder. That copy may be running, and then it is asked
// to bring its window forward; or its window may have closed while it still
// finishes its last work (a save file being written), and then this start
// waits for it to end and runs itself. Handing over to a copy that is exiting
// would show the player nothing.
#pragma once

#include <functional>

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

}  // namespace vessaryn
