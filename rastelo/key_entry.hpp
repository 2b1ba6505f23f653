#pragma once
#include <string>

namespace rastelo {

struct Session;

// What a search key is asked for: its prompt, its entry area and its test.
enum class KeyPrompt { SocietyName, Surname, Sport, BirthDate, Card };

// The key entry box on rows 13-15: asks again until the typed key passes its test, and gives it
// upper case (a date with "-" for its separators, the form dates are held in).
std::string keyEntry(Session& s, KeyPrompt prompt);

}  // namespace rastelo
