#pragma once

namespace rastelo {

struct Session;

// "C" colour or "M" monochrome, asked once after the file check.
void askColourMode(Session& session);

}  // namespace rastelo
