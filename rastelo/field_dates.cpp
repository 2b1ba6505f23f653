/*
 * Checks a typed date and converts between the eight-character form held in memory and the one
 * stored in the file. Only two digits of the year are typed, so storedDate has to work out the
 * century from the current year.
 */
#include "rastelo/field_dates.hpp"

#include <cmath>

#include "pc/machine/strings.hpp"
#include "pc/runtime/answer_value.hpp"

namespace rastelo {

bool checkDate(std::string_view text) {
  if (text.size() != 8) return false;
  auto separator = [](char c) { return c == '/' || c == '-' || c == '.'; };
  if (!separator(text[2]) || !separator(text[5])) return false;
  // A blank left in a digit's place would be written into the file as it stands.
  for (size_t i : {0, 1, 3, 4, 6, 7})
    if (text[i] < '0' || text[i] > '9') return false;
  const double day = pc::answerValue(text.substr(0, 2));
  const double month = pc::answerValue(text.substr(3, 2));
  const double year = pc::answerValue(text.substr(6, 2));
  if (day <= 0 || day != std::floor(day) || month < 1 || month > 12 || month != std::floor(month)) return false;
  switch (static_cast<int>(month)) {
    case 4:
    case 6:
    case 9:
    case 11: return day <= 30;
    // Two digits are enough for the leap year test: 29-02-76 passes, 29-02-75 does not, and year
    // 00 counts as leap.
    case 2: return day <= 28 || (day == 29 && static_cast<long>(year) % 4 == 0);
    default: return day <= 31;
  }
}

// Expects a date that checkDate has accepted. With thisYear 2026, 12-05-75 becomes 19750512
// because 75 is above 26, and 04-11-26 becomes 20261104.
std::string storedDate(std::string_view date, int thisYear) {
  std::string year(date.substr(6, 2));
  const bool thisCentury = pc::answerValue(year) <= thisYear % 100;
  return std::to_string(thisYear / 100 - (thisCentury ? 0 : 1)) + year + std::string(date.substr(3, 2)) +
         std::string(date.substr(0, 2));
}

std::string dateFromFile(std::string_view stored) {
  if (stored.size() < 8 || pc::blank(stored)) return std::string(stored);
  std::string held;
  held.append(stored.substr(6, 2)).append("-").append(stored.substr(4, 2)).append("-").append(stored.substr(2, 2));
  return held;
}

}  // namespace rastelo
