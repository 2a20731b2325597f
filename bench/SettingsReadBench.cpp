// Time and peak memory of the settings readers on hostile files: 100 MB of bare line feeds and a
// 3 GB sparse file (all NUL bytes). The AC defaults load and the start-up precision load have
// targets; a whole-file string list read is shown for the cost of keeping every line. Each case
// runs in a child process of its own, so that the peak resident size that wait4() reports belongs
// to that case alone. Usage: settings_read_bench [folder for the files, default: the system's
// temporary folder]. Exits 1 when a target is missed.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/StringList.h"
#include "settings/DefaultsLoader.h"
#include "settings/PrecisionLoad.h"
#include "settings/SettingsFiles.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long long kMiB = 1024 * 1024;
constexpr int kMaxRuns = 5;
constexpr auto kRunBudget = std::chrono::seconds(1);

enum class TFileKind { fkBareLineFeeds, fkSparse };

enum class TReader { rdAcDefaults, rdPrecision, rdWholeList };

struct TCase {
  const char* name;
  TReader reader;
  TFileKind file;
  long long bytes;
  double maxMilliseconds;  // 0: no targets
  double maxPeakMiB;       // 0: no memory target
};

constexpr TCase kCases[] = {
    {"AC defaults, 100 MB of bare LF", TReader::rdAcDefaults, TFileKind::fkBareLineFeeds,
     100 * kMiB, 2000, 300},
    {"AC defaults, 3 GB sparse", TReader::rdAcDefaults, TFileKind::fkSparse, 3072 * kMiB, 50, 0},
    {"precision, 100 MB of bare LF", TReader::rdPrecision, TFileKind::fkBareLineFeeds, 100 * kMiB,
     2000, 300},
    {"precision, 3 GB sparse", TReader::rdPrecision, TFileKind::fkSparse, 3072 * kMiB, 50, 0},
    {"whole list, 100 MB of bare LF", TReader::rdWholeList, TFileKind::fkBareLineFeeds, 100 * kMiB,
     0, 0},
};

bool MakeFile(const std::string& name, TFileKind kind, long long bytes) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  if (kind == TFileKind::fkSparse) {
    ok = ::ftruncate(fd, bytes) == 0;
  } else {
    const std::string block(static_cast<std::size_t>(kMiB), '\n');
    for (long long left = bytes; ok && left > 0; left -= kMiB) {
      ok = ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
    }
  }
  return ::close(fd) == 0 && ok;
}

// One load as the program does it; returns how many values it set (the precision text counts
// as one when it is not empty; the whole list counts its lines).
int LoadOnce(const TCase& c) {
  if (c.reader == TReader::rdPrecision) {
    std::unique_ptr<TStringList> list;
    std::string text;
    LoadPrecision(list, text);
    return text.empty() ? 0 : 1;
  }
  if (c.reader == TReader::rdWholeList) {
    TStringList list;
    list.LoadFromFile(kAcDefaultsFile);
    return list.Count();
  }
  int set = 0;
  const auto count = [&set](const std::string&) { ++set; };
  LoadDefaultsInto(true, {count, count, count, count, count});
  return set;
}

// Runs in the child: repeats the load within the budget and writes "<median ms> <values set>".
void MeasureInChild(const TCase& c, int out) {
  std::vector<double> runs;
  int set = 0;
  const auto start = Clock::now();
  while (runs.size() < kMaxRuns && (runs.empty() || Clock::now() - start < kRunBudget)) {
    const auto before = Clock::now();
    set = LoadOnce(c);
    runs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
  }
  std::sort(runs.begin(), runs.end());
  const std::string line = std::to_string(runs[runs.size() / 2]) + " " + std::to_string(set) + " " +
                           std::to_string(runs.size()) + "\n";
  [[maybe_unused]] const ssize_t put = ::write(out, line.data(), line.size());
}

bool RunCase(const TCase& c, const fs::path& dir) {
  const std::string file =
      (dir / (c.reader == TReader::rdPrecision ? kPrecisionFile : kAcDefaultsFile)).string();
  if (!MakeFile(file, c.file, c.bytes)) {
    std::printf("%-34s cannot write %s\n", c.name, file.c_str());
    return false;
  }
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    if (::chdir(dir.c_str()) != 0) ::_exit(2);
    MeasureInChild(c, pipeFds[1]);
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  char buffer[128] = {};
  const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer - 1);
  ::close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  fs::remove(file);

  double milliseconds = 0;
  int set = 0;
  int runs = 0;
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(buffer, "%lf %d %d", &milliseconds, &set, &runs) != 3) {
    std::printf("%-34s the child failed (status %d)\n", c.name, status);
    return false;
  }
  const double peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  const bool met = c.maxMilliseconds == 0 || (milliseconds < c.maxMilliseconds &&
                                              (c.maxPeakMiB == 0 || peakMiB < c.maxPeakMiB));
  std::printf("%-34s %10.3f ms (median of %d) %8.1f MiB peak  %9d set", c.name, milliseconds, runs,
              peakMiB, set);
  if (c.maxMilliseconds > 0) {
    std::printf("   target < %g ms", c.maxMilliseconds);
    if (c.maxPeakMiB > 0) std::printf(", < %g MiB", c.maxPeakMiB);
    std::printf("  %s", met ? "met" : "MISSED");
  }
  std::printf("\n");
  return met;
}

}  // namespace
}  // namespace vd

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  std::string pattern = (base / "voltdrop-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  bool allMet = true;
  for (const auto& c : vd::kCases) allMet = vd::RunCase(c, pattern) && allMet;
  fs::remove_all(pattern);
  return allMet ? 0 : 1;
}
