#include "second_start.hpp"

namespace vessaryn {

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
