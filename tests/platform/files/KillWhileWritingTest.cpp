// A writer killed at a random moment must leave the settings file holding either the old or the
// new complete contents, and nothing beside it that the next save does not remove. An unnamed
// staged file has a name only between linking and renaming, so a leftover there is rare and
// always a complete version; a named one (filesystems without O_TMPFILE) may be cut short. Either
// way a leftover is no more readable than the target and carries the killed writer's process id.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/FileBytes.h"
#include "platform/files/StringList.h"
#include "platform/text/CodePage1251.h"

namespace vd {

// Names the staging in test names and messages.
void PrintTo(TStaging staging, std::ostream* out) {
  *out << (staging == TStaging::stNamed ? "Named" : "UnnamedFirst");
}

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr const char* kTarget = "saveper.kdt";
constexpr mode_t kTargetMode = 0600;

// Two versions of the AC defaults file, as the bytes that are written. The second is long enough
// that a kill often lands in the middle of writing it, not only between two writes.
std::string Version(int which) {
  TStringList list;
  if (which == 0) {
    for (const char* line : {"12,5", "220", "35", "2,5", "0,92"}) list.Add(line);
  } else {
    for (int i = 0; i < 4000; ++i) list.Add("Строка " + std::to_string(i) + " мощность 1,5 кВт");
  }
  return EncodeCp1251(list.GetTextStr());
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t Mode(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

class KillWhileWritingTest : public ::testing::TestWithParam<TStaging> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "voltdrop-faults-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    target_ = (dir_ / kTarget).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Save(const std::string& bytes) const { ReplaceFileBytes(target_, bytes, GetParam()); }

  // Starts a child that saves the two versions in turn until it is killed.
  pid_t StartWriter() const {
    const pid_t pid = ::fork();
    if (pid == 0) {
      try {
        const std::string versions[] = {Version(0), Version(1)};
        for (unsigned n = 0;; ++n) Save(versions[n % 2]);
      } catch (...) {
        ::_exit(2);
      }
    }
    return pid;
  }

  // Every name in the directory except the target itself.
  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename() != kTarget) names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
  std::string target_;
};

TEST_P(KillWhileWritingTest, FileAlwaysHoldsOneCompleteVersionAndTheNextSaveLeavesNothingBeside) {
  const std::string versions[] = {Version(0), Version(1)};
  Save(versions[0]);
  ASSERT_EQ(::chmod(target_.c_str(), kTargetMode), 0);
  const bool unnamed = GetParam() == TStaging::stUnnamedFirst;

  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
  int leftovers = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t writer = StartWriter();
    ASSERT_GT(writer, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    const std::string bytes = ReadBytes(target_);
    ASSERT_TRUE(bytes == versions[0] || bytes == versions[1])
        << "torn file of " << bytes.size() << " bytes";
    ASSERT_EQ(Mode(target_), kTargetMode);

    const std::vector<std::string> others = Others();
    ASSERT_LE(others.size(), 1u);
    if (others.empty()) continue;
    ++leftovers;
    const fs::path leftover = dir_ / others.front();
    EXPECT_EQ(
        others.front().rfind("." + std::string(kTarget) + "." + std::to_string(writer) + ".", 0),
        0u)
        << others.front();
    EXPECT_EQ(Mode(leftover), kTargetMode) << others.front();
    if (unnamed) {
      const std::string staged = ReadBytes(leftover);
      EXPECT_TRUE(staged == versions[0] || staged == versions[1])
          << "an unnamed file was named before it was complete";
    }
    // A save by a live writer must clear the dead one's debris.
    Save(versions[kill % 2]);
    ASSERT_EQ(Others(), std::vector<std::string>{});
  }
  RecordProperty("kills_leaving_a_staged_file", leftovers);
  std::printf("%d of %d kills left a staged file until the next save\n", leftovers, kKills);
}

INSTANTIATE_TEST_SUITE_P(Staging, KillWhileWritingTest,
                         ::testing::Values(TStaging::stUnnamedFirst, TStaging::stNamed),
                         [](const ::testing::TestParamInfo<TStaging>& info) {
                           return ::testing::PrintToString(info.param);
                         });

}  // namespace
}  // namespace vd
