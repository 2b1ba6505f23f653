#pragma once
namespace mamma {

struct Session;

// The first screen: the colour set or the monochrome one.
enum class ColourChoice { Colour, Monochrome };
ColourChoice colourQuestion(Session& session);

}  // namespace mamma
