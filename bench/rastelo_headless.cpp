// rastelo run headless in a process of its own, so that the process's peak memory is the
// program's: rastelo_headless DISK KEYS [TEXT]. Prints the seconds the run took; exit status 0
// when the run ended waiting for a key with TEXT (if given) on its screen.
#include <chrono>
#include <cstdio>
#include <string>

#include "pc/testing/headless_run.hpp"
#include "rastelo/rastelo.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: rastelo_headless DISK KEYS [TEXT]\n");
    return 2;
  }
  pc::testing::RunOptions options;
  options.disk = argv[1];
  options.keys = argv[2];
  const auto start = std::chrono::steady_clock::now();
  const auto result = pc::testing::runHeadless(&rastelo::run, options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.6f\n", seconds);
  const bool shown = argc < 4 || result.screen().find(argv[3]) != std::string::npos;
  return result.stoppedWaiting && shown ? 0 : 1;
}
