// The defaults the man page states are the ones quintara uses.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "pc/host/headless/headless_host.hpp"
#include "pc/machine/profile.hpp"

namespace {

std::string manPage() {
  std::ifstream in(QUINTARA_MAN_PAGE);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The "(default: N)" of the option's paragraph, from its tag to the next one; empty when it says none.
std::string statedDefault(const std::string& page, const std::string& option) {
  const std::string tag = ".BI \\-\\-" + option + "=";
  size_t at = page.find(tag);
  if (at == std::string::npos) return "no paragraph for --" + option;
  size_t end = page.find("\n.TP", at);
  std::string paragraph = page.substr(at, end == std::string::npos ? std::string::npos : end - at);
  std::smatch m;
  if (!std::regex_search(paragraph, m, std::regex(R"(\(default: ([0-9.]+)\))"))) return "";
  return m[1];
}

TEST(ManPage, StatesTheDefaultsQuintaraUses) {
  const std::string page = manPage();
  ASSERT_FALSE(page.empty()) << QUINTARA_MAN_PAGE;
  auto number = [](double v) {
    std::ostringstream s;
    s << v;
    return s.str();
  };
  EXPECT_EQ(statedDefault(page, "idle\\-limit"), number(pc::HeadlessHost::kDefaultIdleLimit));
  EXPECT_EQ(statedDefault(page, "memory"), number(pc::Profile{}.memoryKbytes));
}

}  // namespace
