#pragma once

namespace menu {

struct Session;

// A single-line frame filled with blanks, in the warning colour. Nothing is saved underneath: a box
// goes away when the screen it covers is drawn again.
void drawBox(Session& session, int top, int left, int bottom, int right);

}  // namespace menu
