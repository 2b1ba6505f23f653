#include "menu/state_file.hpp"

#include <cctype>
#include <cmath>

#include "menu/session.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/answer_value.hpp"
#include "pc/runtime/number_format.hpp"
#include "pc/runtime/sequential_file.hpp"

namespace menu {
namespace {

// A line that holds a number and nothing else (blanks around it and between sign and digits are
// allowed, as the program writes " 1 "); anything else is not a number.
std::optional<double> lineNumber(std::string_view line) {
  size_t i = 0;
  auto blanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  blanks();
  size_t start = i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  blanks();
  size_t digits = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
  if (i < line.size() && line[i] == '.') {
    ++i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  std::string_view number = line.substr(start, i - start);
  blanks();
  if (i != line.size()) return std::nullopt;
  return pc::answerValue(number);
}

}  // namespace

std::optional<MenuState> parseStateFile(std::string_view text) {
  pc::SequentialReader file(text);
  auto first = lineNumber(file.line().value_or(""));
  auto second = lineNumber(file.line().value_or(""));
  if (!first || !second) return std::nullopt;
  // Far outside any range the value needs no rounding (and must not overflow an integer).
  auto whole = [](double v) { return std::abs(v) > 1e9 ? v : static_cast<double>(pc::roundHalfEven(v)); };
  double mono = whole(*first);
  double advert = whole(*second);
  MenuState state;
  state.monochrome = mono != 0;  // 1, and anything out of range, is the monochrome set
  state.advertIndex = (advert < 0 || advert > kLastAdvertLine) ? 0 : static_cast<int>(advert);
  return state;
}

std::string formatStateFile(const MenuState& state) {
  return pc::SequentialWriter().number(state.monochrome ? 1 : 0).number(state.advertIndex).number(0).bytes();
}

void loadState(Session& session) {
  auto file = session.machine.disk().readFile(kStateFileName);
  std::optional<MenuState> state;
  if (file.error == pc::DosError::None) state = parseStateFile(file.bytes);
  if (state) {
    session.monochrome = state->monochrome;
    session.advertIndex = state->advertIndex;
  } else {
    // bits 4 and 5 both set: the machine started in the monochrome 80x25 mode
    session.monochrome = (session.machine.equipmentByte() & 0x30) == 0x30;
    session.advertIndex = 1;
  }
  session.startMonochrome = session.monochrome;
}

pc::DosError saveState(Session& session) {
  return session.machine.disk().writeFile(kStateFileName, formatStateFile({session.monochrome, session.advertIndex}));
}

}  // namespace menu
