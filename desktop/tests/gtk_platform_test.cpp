// The host's task line, without a display: GtkPlatform's constructor and
// run_task touch no GTK, so the real class runs here as it does in the shell.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "../gtk/bridge.hpp"

namespace vessaryn {
namespace {

// The page sends chunk writes and reads without waiting for each answer: a
// write of one piece must never overtake the piece before it, nor one read
// hand its bytes to the request before.
TEST(GtkPlatform, TasksRunOneAtATimeInPostingOrder) {
  constexpr int kTasks = 4000;
  std::mutex guard;
  std::vector<int> order;
  std::atomic<int> running{0};
  std::atomic<int> overlaps{0};
  {
    GtkPlatform platform(nullptr, {});
    for (int i = 0; i < kTasks; ++i) {
      platform.run_task([&, i] {
        if (running.fetch_add(1) != 0) overlaps.fetch_add(1);
        // Gives a second worker, if one were free to run the next task, the time to start it: 20 µs of work,
        // and the processor itself every eighth task. Not at every task: on a loaded processor a yield can hand
        // it away for a whole time slice, and 20 yields a task took 80 s there.
        if (i % 8 == 0) std::this_thread::yield();
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
        while (std::chrono::steady_clock::now() < until) {
        }
        {
          std::lock_guard lock(guard);
          order.push_back(i);
        }
        running.fetch_sub(1);
      });
    }
    platform.shut_down();  // runs everything posted before it returns
  }
  EXPECT_EQ(overlaps.load(), 0);
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kTasks));
  int out_of_order = 0;
  for (int i = 0; i < kTasks; ++i) out_of_order += order[i] != i;
  EXPECT_EQ(out_of_order, 0);
}

}  // namespace
}  // namespace vessaryn
