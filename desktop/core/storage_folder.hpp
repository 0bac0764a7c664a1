// What stands in the way of the player's stored progress: the data folder in
// which the web view keeps it, checked when the page could not read or write
// it, so that the page can say where and why instead of only that it failed.
#pragma once

#include <cstdint>
#include <string>

namespace vessaryn {

// Below this much free space the folder counts as full: the web view's
// database needs room for its journal as well as the save.
inline constexpr std::uint64_t kStorageFullBelowBytes = 1'048'576;

struct StorageState {
  std::string folder;
  // Empty when nothing is wrong; else one stable kind, which the page turns
  // into a sentence: "missing", "not-a-folder", "read-only", "no-permission",
  // "disk-full" or "unusable".
  std::string problem;
  std::uint64_t free_bytes = 0;
};

StorageState check_storage_folder(const std::string& folder,
                                  std::uint64_t full_below_bytes = kStorageFullBelowBytes);

// The stable kind of a system error number, as check_storage_folder names it.
std::string storage_problem_of(int error_number);

}  // namespace vessaryn
