// How long a headless "quintara run" takes, as a whole process, from its start to its first screen
// written out: the program draws its first screen and waits for a key, which ends the headless run
// at once.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Milliseconds of one run; negative when it could not run or drew nothing.
double runOnce(const std::vector<std::string>& args, const std::filesystem::path& screen) {
  std::filesystem::remove(screen);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  auto t1 = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 3) return -1;  // 3: stopped at the first key wait
  std::error_code ec;
  if (auto size = std::filesystem::file_size(screen, ec); ec || size == 0) return -1;
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  // argv: pairs of (label, command line) are built from the arguments: executable and program name
  constexpr double kTargetMs = 50;
  constexpr int kRuns = 30;
  auto work = std::filesystem::temp_directory_path() / "quintara-bench-first-screen";
  std::filesystem::create_directories(work);
  std::ofstream(work / "keys") << "";
  bool ok = argc >= 3;
  if (!ok) std::printf("first screen: no executable given: FAILED\n");
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string exe = argv[i], program = argv[i + 1];
    if (!std::filesystem::exists(exe)) {
      std::printf("first screen, %-8s %s is not built: FAILED\n", program.c_str(), exe.c_str());
      ok = false;
      continue;
    }
    auto disk = work / ("disk-" + program);
    auto screen = work / ("screen-" + program);
    std::vector<std::string> args{exe, "run", program, "--frontend=headless", "--disk=" + disk.string(),
                                  "--keys=" + (work / "keys").string(), "--screen=" + screen.string(), "--idle-limit=0"};
    runOnce(args, screen);  // seeds the disk folder, warms the caches
    std::vector<double> ms;
    ms.reserve(kRuns);
    for (int r = 0; r < kRuns; ++r) ms.push_back(runOnce(args, screen));
    if (*std::min_element(ms.begin(), ms.end()) < 0) {
      std::printf("first screen, %-8s did not run or drew nothing\n", program.c_str());
      ok = false;
      continue;
    }
    std::sort(ms.begin(), ms.end());
    double median = ms[ms.size() / 2], worst = ms.back();
    bool pass = worst < kTargetMs;
    ok &= pass;
    std::printf("first screen, %-8s %d runs: median %.1f ms, best %.1f ms, worst %.1f ms (target < %.0f ms): %s\n",
                program.c_str(), kRuns, median, ms.front(), worst, kTargetMs, pass ? "ok" : "OVER");
  }
  return ok ? 0 : 1;
}
