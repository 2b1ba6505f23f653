#pragma once
#include <libintl.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace pc {

// The messages of the launcher and the front-ends (never a program's screen) in the person's
// language: English in the source, the catalogues in the text domain.
inline constexpr const char* kTextDomain = "quintara";

inline std::string tr(const char* english) { return ::dgettext(kTextDomain, english); }

// A message with its values in place of {1}, {2}, ...: a translation may put them in another order.
inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      size_t n = static_cast<size_t>(pattern[i + 1] - '1');
      if (n < values.size()) {
        out += values.begin()[n];
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

inline std::string tr(const char* english, std::initializer_list<std::string_view> values) { return fill(tr(english), values); }

}  // namespace pc
