// The same file with characters the code page has: it compiles, so the other one fails for its
// character and nothing else.
#include "pc/machine/cp437.hpp"

using namespace pc::literals;
constexpr std::string_view kPrice = "10 £"_cp437;
int main() { return static_cast<int>(kPrice.size()); }
