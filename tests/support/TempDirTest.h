#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace vd::testing {

// Every test runs in a fresh empty directory that is its current directory, so relative
// settings file names land there and never in the source tree.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = std::filesystem::current_path();
    dir_ = MakeUniqueDirectory();
    ASSERT_FALSE(dir_.empty()) << "no temporary directory";
    std::filesystem::current_path(dir_);
  }

  void TearDown() override {
    std::filesystem::current_path(original_);
    std::filesystem::remove_all(dir_);
  }

  static void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

  static std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The permission bits; on Windows the read-only attribute shows as no write bits.
  static unsigned Mode(const std::string& name) {
    return static_cast<unsigned>(std::filesystem::status(name).permissions() &
                                 std::filesystem::perms::mask);
  }

  // Every name under the current directory (UTF-8, "/" between folders), so that a stray
  // temporary file shows up.
  static std::set<std::string> Entries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
      const std::u8string name = entry.path().lexically_relative(".").generic_u8string();
      names.emplace(name.begin(), name.end());
    }
    return names;
  }

 private:
  // What mkdtemp does, on every system: a directory that did not exist before, for this user only.
  static std::filesystem::path MakeUniqueDirectory() {
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path path =
          std::filesystem::temp_directory_path() / ("voltdrop-" + std::to_string(random()));
      std::error_code error;
      if (std::filesystem::create_directory(path, error)) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
        return path;
      }
    }
    return {};
  }

  std::filesystem::path original_;
  std::filesystem::path dir_;
};

}  // namespace vd::testing
