/*
 * Runs menu::run on the headless machine and supplies the profiles, disks, key scripts and
 * attribute check the tests share. A test joins chooseEntry with its own keys into one script,
 * runs it and looks at the RunResult.
 */
#include "menu/tests/menu_test_support.hpp"

#include <fstream>

#include "menu/menu.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"

namespace menu_test {

RunResult runMenu(const std::string& keys, pc::Profile profile, std::filesystem::path disk, double idleLimit) {
  return pc::testing::runHeadless(menu::run, {.profile = profile, .keys = keys, .idleLimit = idleLimit, .disk = disk});
}

RunResult runMenuTimed(const std::string& keys, double& seconds, pc::Profile profile, double idleLimit) {
  auto timed = [&seconds](pc::Machine& m) {
    int status = menu::run(m);
    // Read from the machine's clock once menu::run has returned; if it never returns, the caller's
    // value stays as it was.
    seconds = m.clock().elapsed();
    return status;
  };
  return pc::testing::runHeadless(timed, {.profile = profile, .keys = keys, .idleLimit = idleLimit});
}

pc::Profile monoProfile() {
  pc::Profile p;
  p.adapter = pc::Adapter::Mono;
  return p;
}

std::filesystem::path diskWith(const std::string& name, const std::string& bytes) {
  auto dir = pc::testing::freshDisk();
  // Binary mode keeps \r\n and \n as given. The temporary stream closes at the end of the
  // statement, so the file is complete before its directory is returned.
  std::ofstream(dir / name, std::ios::binary) << bytes;
  return dir;
}

::testing::AssertionResult hasAttribute(const RunResult& r, int row, int column, int length, uint8_t attribute) {
  for (int c = column; c < column + length; ++c)
    if (r.at(row, c).attr != attribute)
      return ::testing::AssertionFailure() << "row " << row << " column " << c << " has attribute " << std::hex
                                           << int(r.at(row, c).attr) << ", not " << int(attribute);
  return ::testing::AssertionSuccess();
}

std::string chooseEntry(int entry) {
  // Counts from entry 0, where the highlight starts: 2 gives "Down Down Enter ". The last blank
  // lets callers append more keys directly.
  std::string keys;
  for (int i = 0; i < entry; ++i) keys += "Down ";
  return keys + "Enter ";
}

}  // namespace menu_test
