#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "pc/machine/keyboard.hpp"

namespace pc {

class Machine;

// The answer a key gives to a question of single letters ("C o M", "S/N", "C / I"): the letter of
// `answers` (upper case) that it types in either case; none for any other key.
std::optional<char> answerOf(Key key, std::string_view answers);

// Reads keys until one answers; `otherKey` is called for each one that does not (a beep, say).
char waitForAnswer(Machine& machine, std::string_view answers, const std::function<void()>& otherKey = {});

}  // namespace pc
