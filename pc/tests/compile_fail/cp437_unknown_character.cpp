// Must not compile: the euro sign has no code page 437 form.
#include "pc/machine/cp437.hpp"

using namespace pc::literals;
constexpr std::string_view kPrice = "10 €"_cp437;
int main() { return static_cast<int>(kPrice.size()); }
