// A test fixture with a fresh folder under /tmp for each test, removed
// afterwards, and helpers to name and read the files in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace vessaryn {

class ScratchFolderTest : public ::testing::Test {
 protected:
  // The folder is /tmp/<prefix> followed by six random characters.
  explicit ScratchFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

  void SetUp() override {
    std::string pattern = "/tmp/" + prefix_ + "XXXXXX";
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Files anywhere in the folder whose names start with ".tmp".
  int temporary_files() const {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      count += entry.path().filename().string().rfind(".tmp", 0) == 0;
    }
    return count;
  }

  std::filesystem::path dir;

 private:
  std::string prefix_;
};

}  // namespace vessaryn
