#pragma once
#include <optional>

#include "menu/subscription.hpp"

namespace menu {

struct Session;

// The offer screen (payment and invoice) and the details screen (the five fields). nullopt when the
// user goes back with M; otherwise the letter is to be printed.
std::optional<Subscription> askSubscription(Session& session);

}  // namespace menu
