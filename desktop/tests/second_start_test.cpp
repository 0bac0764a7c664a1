#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scratch_folder.hpp"
#include "second_start.hpp"

namespace vessaryn {
namespace {

// The other copy, as a second start sees it try by try.
struct OtherCopy {
  int answers_from = -1;  // the try from which it acknowledges a hand-over (-1: never)
  int ends_at = -1;       // the try from which its lock is free (-1: never)
};

struct Case {
  std::string name;
  OtherCopy other;
  int tries_allowed;
  SecondStart expected;
  int tries_taken;
};

TEST(SecondStart, HandsOverOnlyToACopyThatAnswersAndOtherwiseWaitsForItsEnd) {
  const std::vector<Case> cases = {
      {"a running copy answers at once", {0, -1}, 50, SecondStart::HandedOver, 1},
      {"a copy still starting answers later", {3, -1}, 50, SecondStart::HandedOver, 4},
      {"an exiting copy does not answer and then ends", {-1, 5}, 50, SecondStart::Run, 6},
      {"a copy that ended before the start leaves the lock free", {-1, 0}, 50, SecondStart::Run, 1},
      {"a copy that neither answers nor ends", {-1, -1}, 20, SecondStart::NoAnswer, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int attempt = 0;
    int pauses = 0;
    int handovers_asked = 0;
    const InstanceOps ops{
        [&] { return c.other.ends_at >= 0 && attempt >= c.other.ends_at; },
        [&] {
          ++handovers_asked;
          return c.other.answers_from >= 0 && attempt >= c.other.answers_from;
        },
        [&] { return attempt + 1 >= c.tries_allowed; },
        [&] {
          ++pauses;
          ++attempt;
        },
    };
    EXPECT_EQ(settle_second_start(ops), c.expected);
    EXPECT_EQ(attempt + 1, c.tries_taken);
    EXPECT_EQ(pauses, attempt);
    // Once the lock is free the start runs without asking the ended copy.
    if (c.expected == SecondStart::Run) {
      EXPECT_EQ(handovers_asked, attempt);
    }
  }
}

class InstanceLocks : public ScratchFolderTest {
 protected:
  InstanceLocks() : ScratchFolderTest("second_start_test") {}
};

// A data folder reached through a symbolic link is the same storage: both
// paths must lead to one lock and one socket, or a second start through the
// link finds the lock taken and nobody answering on its socket.
TEST_F(InstanceLocks, APathThroughALinkIsTheSameFolder) {
  std::filesystem::create_directory(path("real"));
  std::filesystem::create_directory_symlink(path("real"), path("link"));
  EXPECT_EQ(instance_folder(path("link")), instance_folder(path("real")));
  EXPECT_EQ(instance_folder(path("link") + "/"), instance_folder(path("real")));
  // Not there yet: as given.
  EXPECT_EQ(instance_folder(path("missing")), path("missing"));

  InstanceLock first = lock_instance(instance_folder(path("real")));
  ASSERT_EQ(first.state, InstanceLock::State::Held);
  EXPECT_EQ(lock_instance(instance_folder(path("link"))).state, InstanceLock::State::HeldElsewhere);
  ::close(first.fd);
  InstanceLock again = lock_instance(instance_folder(path("link")));
  EXPECT_EQ(again.state, InstanceLock::State::Held);
  ::close(again.fd);
  EXPECT_EQ(lock_instance(path("missing")).state, InstanceLock::State::Unavailable);
}

}  // namespace
}  // namespace vessaryn
