#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quintara_test {

// A quintara process started from the build, its standard error going to a file.
struct Process {
  pid_t pid = -1;
  int input = -1;  // its standard input, when it was given a pipe; else -1
  // Waits for it to end: its exit status, or 128 + the signal that ended it.
  int wait();
  // Gives it `text` on standard input, then the end of it.
  void type(const std::string& text);
};
Process start(const std::string& quintara, const std::vector<std::string>& args, const std::filesystem::path& errFile,
              bool pipedInput = false);

// The built quintara as installed under `prefix`, outside the build tree: bin/quintara beside
// share/quintara/disk, which holds every file the disk ships, and nothing else (no modules, no
// catalogues). The executable's path.
std::filesystem::path installAt(const std::filesystem::path& prefix);

}  // namespace quintara_test
