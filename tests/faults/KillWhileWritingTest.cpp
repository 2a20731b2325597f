// A writer killed at a random moment must leave the settings file holding either the old or the
// new complete contents. The only debris a kill may leave is the killed writer's own temporary
// file beside the target (nothing runs to remove it); the test checks that it is at most one
// file, that it carries the killed writer's process id, and that it never replaces the target.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/StringList.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr const char* kTarget = "saveper.kdt";

// Two versions of the AC defaults file. The second is long enough that a kill often lands in
// the middle of writing it, not only between two writes.
TStringList Version(int which) {
  TStringList list;
  if (which == 0) {
    for (const char* line : {"12,5", "220", "35", "2,5", "0,92"}) list.Add(line);
  } else {
    for (int i = 0; i < 4000; ++i) list.Add("Строка " + std::to_string(i) + " мощность 1,5 кВт");
  }
  return list;
}

std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
  return lines;
}

class KillWhileWritingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "voltdrop-faults-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    target_ = (dir_ / kTarget).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts a child that saves the two versions in turn until it is killed.
  pid_t StartWriter() const {
    const pid_t pid = ::fork();
    if (pid == 0) {
      try {
        const TStringList versions[] = {Version(0), Version(1)};
        for (unsigned n = 0;; ++n) versions[n % 2].SaveToFile(target_);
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

TEST_F(KillWhileWritingTest, FileAlwaysHoldsOneCompleteVersion) {
  const std::vector<std::string> versions[] = {Lines(Version(0)), Lines(Version(1))};
  Version(0).SaveToFile(target_);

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

    TStringList read;
    read.LoadFromFile(target_);
    const std::vector<std::string> lines = Lines(read);
    ASSERT_TRUE(lines == versions[0] || lines == versions[1])
        << "torn file of " << lines.size() << " lines";

    const std::vector<std::string> others = Others();
    ASSERT_LE(others.size(), 1u);
    if (!others.empty()) {
      const std::string& name = others.front();
      EXPECT_EQ(name.rfind(std::string(".") + kTarget + "." + std::to_string(writer) + ".", 0), 0u)
          << name;
      // Nothing reclaims a killed writer's temporary; clear it so that each round stands alone.
      fs::remove(dir_ / name);
      ++leftovers;
    }
  }
  RecordProperty("kills_leaving_a_temporary", leftovers);
}

}  // namespace
}  // namespace vd
