#pragma once
namespace mamma {

struct Session;

// The title screen, which every path returns to.
enum class TitleChoice { FindOutMore, Leave };
TitleChoice titleScreen(Session& session);

}  // namespace mamma
