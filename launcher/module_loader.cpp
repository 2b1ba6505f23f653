#include "launcher/module_loader.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <system_error>

#include "launcher/executable_path.hpp"
#include "pc/host/messages.hpp"

// GCC says it builds with AddressSanitizer one way, Clang another.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUINTARA_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUINTARA_ADDRESS_SANITIZER)
// fontconfig, which the PDF module uses, keeps what it read of the fonts for the life of the
// process. The leak check takes its suppressions from the executable only, never from a module.
// NOLINTBEGIN(bugprone-reserved-identifier): the names the leak checker calls.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)
#endif

namespace launcher {

using pc::tr;

std::filesystem::path moduleFolder() {
  std::error_code ec;
  const auto exe = executablePath(ec);
  if (ec) return QUINTARA_INSTALLED_MODULE_DIR;
  const auto tree = std::filesystem::weakly_canonical(QUINTARA_BUILD_TREE, ec);
  if (ec) return QUINTARA_INSTALLED_MODULE_DIR;
  auto [inTree, inExe] = std::mismatch(tree.begin(), tree.end(), exe.begin(), exe.end());
  return inTree == tree.end() ? QUINTARA_BUILD_MODULE_DIR : QUINTARA_INSTALLED_MODULE_DIR;
}

std::string moduleMissing(const std::filesystem::path& folder, const char* file, const std::string& what) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(folder / file, ec)) return {};
  return tr("{1} is missing, needed for {2}", {(folder / file).string(), what});
}

void* moduleEntry(const std::filesystem::path& folder, const char* file, const char* entry, const std::string& what,
                  std::string& error) {
  if (error = moduleMissing(folder, file, what); !error.empty()) return nullptr;
  const std::string path = (folder / file).string();
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* address = module ? ::dlsym(module, entry) : nullptr;
  if (address) return address;
  // dlerror names the file first: said once is enough.
  const char* said = ::dlerror();
  std::string reason = said ? said : "";
  if (reason.rfind(path + ": ", 0) == 0) reason.erase(0, path.size() + 2);
  error = tr("cannot load {1}, needed for {2}: {3}", {path, what, reason});
  return nullptr;
}

}  // namespace launcher
