#pragma once
#include <cstring>
#include <filesystem>
#include <string>

namespace launcher {

// quintara's modules (the window, PDF printing, sixel pictures) are shared objects that a run opens
// only when it needs them, from one folder fixed when quintara was built: the build tree's for a
// quintara run from the build tree, else the package's. Nothing outside quintara chooses it.
std::filesystem::path moduleFolder();

// The entry point `entry` of the module `file` in `folder`, the module kept open for the rest of
// the process; null with `error` set to one line naming what needs it (`what`) when the module is
// not there or cannot be loaded.
void* moduleEntry(const std::filesystem::path& folder, const char* file, const char* entry, const std::string& what,
                  std::string& error);

// Why the module `file` in `folder` cannot be used, in one line; empty when its file is there.
std::string moduleMissing(const std::filesystem::path& folder, const char* file, const std::string& what);

// The entry point as the function it is, from the module folder.
template <class Function>
Function* moduleFunction(const char* file, const char* entry, const std::string& what, std::string& error) {
  void* address = moduleEntry(moduleFolder(), file, entry, what, error);
  Function* function = nullptr;
  static_assert(sizeof function == sizeof address);
  std::memcpy(&function, &address, sizeof function);
  return function;
}

}  // namespace launcher
