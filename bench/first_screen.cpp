// How long a headless "quintara run" takes, as a whole process, from its start to its first screen
// written out (the program draws its first screen and waits for a key, which ends the headless run
// at once), and how many shared libraries it loads on the way: the dynamic loader's own account of
// every object it maps (LD_DEBUG=files), what a program opens later included, and the loader.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The strings as the null-ended array of pointers exec takes; they must outlive it.
std::vector<char*> execArray(const std::vector<std::string>& strings) {
  std::vector<char*> array;
  array.reserve(strings.size() + 1);
  for (const auto& s : strings) array.push_back(const_cast<char*>(s.c_str()));
  array.push_back(nullptr);
  return array;
}

// Milliseconds from starting a process, what it prints thrown away, to its end; negative when it
// could not start.
double processMs(const std::vector<std::string>& args) {
  std::vector<char*> argv = execArray(args);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Milliseconds of one run; negative when it could not run or drew nothing. `env` replaces the
// environment when it is not empty.
double runOnce(const std::vector<std::string>& args, const std::filesystem::path& screen,
               const std::vector<std::string>& env = {}) {
  std::filesystem::remove(screen);
  std::vector<char*> argv = execArray(args);
  std::vector<char*> envp = execArray(env);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.empty() ? environ : envp.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  auto t1 = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 3) return -1;  // 3: stopped at the first key wait
  std::error_code ec;
  if (auto size = std::filesystem::file_size(screen, ec); ec || size == 0) return -1;
  return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// The shared libraries one run loads, by name, the dynamic loader itself among them; empty when
// the run failed or the loader said nothing.
std::set<std::string> librariesLoaded(const std::vector<std::string>& args, const std::filesystem::path& screen,
                                      const std::filesystem::path& work) {
  const auto log = work / "loader";
  for (const auto& e : std::filesystem::directory_iterator(work))
    if (e.path().filename().string().rfind("loader.", 0) == 0) std::filesystem::remove(e.path());
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back("LD_DEBUG=files");
  env.push_back("LD_DEBUG_OUTPUT=" + log.string());
  if (runOnce(args, screen, env) < 0) return {};
  std::set<std::string> names;
  const std::regex mapped(R"(file=(\S+) \[\d+\];\s+generating link map)");
  for (const auto& e : std::filesystem::directory_iterator(work)) {
    if (e.path().filename().string().rfind("loader.", 0) != 0) continue;
    std::stringstream text;
    text << std::ifstream(e.path()).rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator m(s.begin(), s.end(), mapped), end; m != end; ++m)
      names.insert(std::filesystem::path((*m)[1].str()).filename().string());
    std::filesystem::remove(e.path());
  }
  if (!names.empty()) names.insert("ld-linux (the dynamic loader)");
  return names;
}

}  // namespace

int main(int argc, char** argv) try {
  // argv: pairs of executable and program name
  constexpr double kTargetMs = 3;
  constexpr size_t kLibraryTarget = 15;
  constexpr int kRuns = 30;
  auto work = std::filesystem::temp_directory_path() / "quintara-bench-first-screen";
  std::filesystem::create_directories(work);
  std::ofstream(work / "keys") << "";
  bool ok = argc >= 3;
  if (!ok) std::printf("first screen: no executable given: FAILED\n");
  // What starting any process costs on this machine now, for scale (no target).
  std::vector<double> floor;
  floor.reserve(kRuns);
  for (int r = 0; r < kRuns; ++r) floor.push_back(processMs({"/bin/true"}));
  std::sort(floor.begin(), floor.end());
  if (floor.front() >= 0)
    std::printf("first screen, for scale: /bin/true %d runs: median %.2f ms, best %.2f ms\n", kRuns, floor[floor.size() / 2],
                floor.front());
  // What the launcher costs before it runs anything (the loader, the C++ library, the option
  // parser): the part of a first screen no program can save.
  std::set<std::string> versioned;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string exe = argv[i], program = argv[i + 1];
    if (std::filesystem::exists(exe) && versioned.insert(exe).second) {
      std::vector<double> ms;
      ms.reserve(kRuns);
      for (int r = 0; r < kRuns; ++r) ms.push_back(processMs({exe, "--version"}));
      std::sort(ms.begin(), ms.end());
      if (ms.front() >= 0)
        std::printf("first screen, for scale: %s --version %d runs: median %.2f ms, best %.2f ms\n",
                    std::filesystem::path(exe).filename().c_str(), kRuns, ms[ms.size() / 2], ms.front());
    }
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string exe = argv[i], program = argv[i + 1];
    if (!std::filesystem::exists(exe)) {
      std::printf("first screen, %-8s %s is not built: FAILED\n", program.c_str(), exe.c_str());
      ok = false;
      continue;
    }
    auto disk = work / ("disk-" + program);
    auto screen = work / ("screen-" + program);
    std::vector<std::string> args{exe,
                                  "run",
                                  program,
                                  "--frontend=headless",
                                  "--disk=" + disk.string(),
                                  "--keys=" + (work / "keys").string(),
                                  "--screen=" + screen.string(),
                                  "--idle-limit=0"};
    runOnce(args, screen);  // seeds the disk folder, warms the caches
    std::vector<double> ms;
    ms.reserve(kRuns);
    for (int r = 0; r < kRuns; ++r) ms.push_back(runOnce(args, screen));
    if (*std::min_element(ms.begin(), ms.end()) < 0) {
      std::printf("first screen, %-8s did not run or drew nothing: FAILED\n", program.c_str());
      ok = false;
      continue;
    }
    // The median: one run in thirty slowed by a busy machine says nothing of quintara.
    std::sort(ms.begin(), ms.end());
    double median = ms[ms.size() / 2], worst = ms.back();
    bool pass = median < kTargetMs;
    ok &= pass;
    std::printf("first screen, %-8s %d runs: median %.2f ms, best %.2f ms, worst %.2f ms (target: median < %.0f ms): %s\n",
                program.c_str(), kRuns, median, ms.front(), worst, kTargetMs, pass ? "ok" : "OVER");

    auto libraries = librariesLoaded(args, screen, work);
    if (libraries.empty()) {
      std::printf("first screen, %-8s libraries: NOT MEASURED (the loader reported nothing): FAILED\n", program.c_str());
      ok = false;
      continue;
    }
    std::string names;
    for (const auto& n : libraries) names += (names.empty() ? "" : " ") + n;
    bool few = libraries.size() <= kLibraryTarget;
    ok &= few;
    std::printf("first screen, %-8s loads %zu shared libraries (target <= %zu): %s\n  %s\n", program.c_str(), libraries.size(),
                kLibraryTarget, few ? "ok" : "OVER", names.c_str());
  }
  return ok ? 0 : 1;
} catch (const std::exception& e) {
  // a folder that cannot be made or read, say: a failure, said as the others are
  std::printf("first screen: %s: FAILED\n", e.what());
  return 1;
}
