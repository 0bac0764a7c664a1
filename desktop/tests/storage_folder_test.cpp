/*
 * Tests that check_storage_folder reports the kind of problem a data folder has, or an empty
 * problem when it is usable, and always echoes back the folder it was given, and that
 * storage_problem_of maps system error numbers to the same kinds.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_folder.hpp"
#include "storage_folder.hpp"

namespace vessaryn {
namespace {

class StorageFolder : public ScratchFolderTest {
 protected:
  StorageFolder() : ScratchFolderTest("storage_folder_test") {}
};

TEST_F(StorageFolder, NamesWhatStandsInTheWayOfTheProgress) {
  // The file written here serves two cases below: the path itself and a path that runs through it
  // both report not-a-folder.
  std::ofstream(path("a-file")) << "not a folder";
  struct Case {
    std::string what;
    std::string folder;
    std::uint64_t full_below;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"a usable folder", dir.string(), 1, ""},
      {"a folder that is not there", path("gone"), 1, "missing"},
      {"a file where the folder should be", path("a-file"), 1, "not-a-folder"},
      {"a path through a file", path("a-file/inside"), 1, "not-a-folder"},
      {"less free space than the database needs", dir.string(), UINT64_MAX, "disk-full"},
  };
  for (const Case& c : cases) {
    const StorageState state = check_storage_folder(c.folder, c.full_below);
    EXPECT_EQ(state.problem, c.problem) << c.what;
    EXPECT_EQ(state.folder, c.folder) << c.what;
  }
}

TEST(StorageProblems, SystemErrorsHaveStableKinds) {
  EXPECT_EQ(storage_problem_of(EROFS), "read-only");
  EXPECT_EQ(storage_problem_of(EACCES), "no-permission");
  EXPECT_EQ(storage_problem_of(ENOSPC), "disk-full");
  // Both the out-of-space and over-quota errors share the disk-full kind.
  EXPECT_EQ(storage_problem_of(EDQUOT), "disk-full");
  EXPECT_EQ(storage_problem_of(EIO), "unusable");
}

}  // namespace
}  // namespace vessaryn
