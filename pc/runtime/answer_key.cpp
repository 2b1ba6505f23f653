/*
 * Matches keys against the letters a question accepts, reading from the machine until one fits.
 */
#include "pc/runtime/answer_key.hpp"

#include <cctype>

#include "pc/machine/machine.hpp"

namespace pc {

std::optional<char> answerOf(Key key, std::string_view answers) {
  if (key.extended()) return std::nullopt;
  // Only the key is raised to upper case, so a lower-case letter in answers would never match.
  const auto letter = static_cast<char>(std::toupper(key.ch));
  if (answers.find(letter) == std::string_view::npos) return std::nullopt;
  return letter;
}

char waitForAnswer(Machine& machine, std::string_view answers, const std::function<void()>& otherKey) {
  for (;;) {
    if (auto answer = answerOf(machine.readKey(), answers)) return *answer;
    if (otherKey) otherKey();
  }
}

}  // namespace pc
