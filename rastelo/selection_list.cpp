/*
 * Shows the matches through a window of eight lines and moves a highlight over them, scrolling
 * when it would pass an edge. The window keeps record numbers only: a line is drawn from the
 * record in the archive's slot, so that record must be read first. Matches outside the window are
 * found by scanning on from its first or last entry with the key and field the caller set. Those
 * scans move the current record, which is why the key loop sets it again from the list at each
 * turn.
 */
#include "rastelo/selection_list.hpp"

#include <array>
#include <vector>

#include "pc/machine/cp437.hpp"
#include "pc/machine/keyboard.hpp"
#include "pc/runtime/frame.hpp"
#include "rastelo/search.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

constexpr int kEntries = 8;
constexpr int kFirstRow = 14;  // entry 1
constexpr int kLastRow = kFirstRow + kEntries - 1;

using namespace pc::literals;

struct Column {
  std::string_view title;  // as wide as the field
  std::string_view field;
};

constexpr Column kSociety{"Società             "_cp437, "SOCIETA"};
constexpr Column kSport{"Sport               "_cp437, "SPORT"};
constexpr Column kSurname{"Cognome             "_cp437, "COGNOME"};
constexpr Column kName{"Nome                "_cp437, "NOME"};
constexpr Column kBirth{"Data N. "_cp437, "DATA_NASC"};
constexpr Column kCard{"Cartellino"_cp437, "N_CARTELL"};

// Layouts without a case of their own take the usual order: 1 and 3 for societies, 1 and 4 for the
// other archives.
std::vector<Column> columnsOf(ArchiveId id, int layout) {
  if (id == ArchiveId::Societies) {
    if (layout == 2) return {kSport, kSociety};
    return {kSociety, kSport};
  }
  switch (layout) {
    case 2: return {kBirth, kSurname, kName, kCard};
    case 3: return {kCard, kSurname, kName, kBirth};
    default: return {kSurname, kName, kBirth, kCard};
  }
}

// The window, top line first and counted from 1. Entries 1 to filled are in use and selected stays
// among them; the two flags tell whether a scan past that edge has a match to bring in.
struct List {
  std::array<double, kEntries> entries{};
  int filled = 0;
  int selected = 1;
  bool moreAbove = false;
  bool moreBelow = false;
  double& entry(int k) { return entries[static_cast<size_t>(k - 1)]; }
};

class ListScreen {
 public:
  explicit ListScreen(Session& s)
      : s_(s),
        a_(s.archives),
        width_(a_.current() == ArchiveId::Societies ? 41 : 61),
        columns_(columnsOf(a_.current(), s.search.listLayout)) {}

  void drawFrame() {
    ScreenPainter& screen = s_.screen;
    // Rows 14 to 21 are left for the entries, between the line at 13 and the lower border at 22.
    // Text starts at column 2 and ends at width_ + 1, inside the side borders.
    screen.frame({11, 1, 22, width_ + 2}, pc::FrameLine::Double, Colour::Normal, pc::TextWriter::Fill::Blank);
    // The titles' row is closed off from the entries.
    screen.put(13, 1, std::string("╠"_cp437) + std::string(static_cast<size_t>(width_), pc::cp437(U'═')) + std::string("╣"_cp437),
               Colour::Normal);
    std::string titles;
    for (size_t i = 0; i < columns_.size(); ++i) titles += (i ? " " : "") + std::string(columns_[i].title);
    screen.put(12, 2, titles, Colour::Normal);
  }

  void drawKeyHelp() {
    ScreenPainter& screen = s_.screen;
    screen.put(25, 1, "↑ ↓"_cp437, Colour::Accent);
    screen.put("  per muoveve il cursore.     ", Colour::Normal);
    screen.put("ENTER◄┘"_cp437, Colour::Accent);
    screen.put(" per scegliere.     ", Colour::Normal);
    screen.put("F10 - ", Colour::Accent);
    screen.put("per terminare.", Colour::Normal);
  }

  // Entry k as the record now read.
  void drawEntry(int k, Colour colour) {
    const ArchiveSlot& slot = a_.slot();
    std::string line;
    for (size_t i = 0; i < columns_.size(); ++i) {
      const int n = fieldNumber(a_.current(), columns_[i].field);
      std::string value = slot.fieldValues[static_cast<size_t>(n)];
      // Cut or filled to the title's width, so that the values stand under their titles and a
      // redraw covers the whole line.
      value.resize(columns_[i].title.size(), ' ');
      line += (i ? " " : "") + value;
    }
    s_.screen.put(kFirstRow + k - 1, 2, line, colour);
  }

  // Only the entries' rows and inner columns move. The line this opens is filled by the key loop,
  // whose selected entry is that very line.
  void scroll(bool up) {
    if (up) s_.screen.scrollRegionUp(kFirstRow, 2, kLastRow, width_ + 1);
    else s_.screen.scrollRegionDown(kFirstRow, 2, kLastRow, width_ + 1);
  }

 private:
  Session& s_;
  Archives& a_;
  int width_;
  std::vector<Column> columns_;
};

// The next match after the current record, if there is one.
bool nextMatch(Session& s) {
  Archives& a = s.archives;
  if (a.currentRecord >= a.slot().recordCount) return false;
  // The current record moves even when no further match is found, so callers cannot count on it
  // after a false.
  a.currentRecord += 1;
  return searchForward(s);
}

bool previousMatch(Session& s) {
  Archives& a = s.archives;
  if (a.currentRecord <= 1) return false;
  a.currentRecord -= 1;
  return searchBackward(s);
}

// The entries move up one line and the next match comes in as entry 8.
bool scrollOn(Session& s, List& list, ListScreen& view) {
  Archives& a = s.archives;
  a.currentRecord = list.entry(kEntries);
  // The list and the screen are still untouched here, so a false leaves the window as it was and
  // the caller only beeps.
  if (!nextMatch(s)) return false;
  for (int k = 1; k < kEntries; ++k) list.entry(k) = list.entry(k + 1);
  // Stored before the look ahead below, which moves the current record past this match.
  list.entry(kEntries) = a.currentRecord;
  list.moreAbove = true;
  list.moreBelow = nextMatch(s);
  view.scroll(true);
  return true;
}

// The entries move down one line and the match before entry 1 comes in at the top.
bool scrollBack(Session& s, List& list, ListScreen& view) {
  Archives& a = s.archives;
  a.currentRecord = list.entry(1);
  if (!previousMatch(s)) return false;
  // From the bottom up, so that each number is copied before it is overwritten; from the top down,
  // entry 1 would spread over the whole list.
  for (int k = kEntries; k > 1; --k) list.entry(k) = list.entry(k - 1);
  list.entry(1) = a.currentRecord;
  list.moreAbove = previousMatch(s);
  // Scrolling back is possible only after scrolling on, which needs eight filled entries, so the
  // one that drops off the bottom is a real match.
  list.moreBelow = true;
  view.scroll(false);
  return true;
}

}  // namespace

bool selectionList(Session& s) {
  ScreenPainter& screen = s.screen;
  Archives& a = s.archives;
  screen.clearRegion(13, 1, 25, 80);
  ListScreen view(s);
  view.drawFrame();

  List list;
  // The caller's match is already in the slot, so the first line needs no read.
  list.entry(1) = a.currentRecord;
  list.filled = 1;
  view.drawEntry(1, Colour::Normal);
  while (nextMatch(s)) {
    // A ninth match only proves that more follow; it is neither kept nor drawn.
    if (list.filled == kEntries) {
      list.moreBelow = true;
      break;
    }
    list.entry(++list.filled) = a.currentRecord;
    view.drawEntry(list.filled, Colour::Normal);
  }
  view.drawKeyHelp();

  bool chosen = false;
  for (bool done = false; !done;) {
    a.currentRecord = list.entry(list.selected);
    a.readRecord(a.handles.archive, a.currentRecord);
    view.drawEntry(list.selected, Colour::Highlight);
    const pc::Key key = screen.waitKey();
    if (!key.extended()) {
      if (key.ch == pc::keys::kEnter) chosen = done = true;
      else screen.beep();
      continue;
    }
    switch (key.scan) {
      case pc::keys::kF10: done = true; break;
      case pc::keys::kUp:
        // The slot still holds this entry's record from the top of the loop, so the highlight must
        // come off before a scan reads another one.
        view.drawEntry(list.selected, Colour::Normal);
        if (list.selected > 1) --list.selected;
        else if (!list.moreAbove || !scrollBack(s, list, view)) screen.beep();
        break;
      case pc::keys::kDown:
        view.drawEntry(list.selected, Colour::Normal);
        // When the window scrolls instead, selected stays on the last line and the next turn draws
        // the new record there.
        if (list.selected < list.filled) ++list.selected;
        else if (!list.moreBelow || !scrollOn(s, list, view)) screen.beep();
        break;
      default: break;
    }
  }
  a.currentRecord = list.entry(list.selected);
  a.readRecord(a.handles.archive, a.currentRecord);
  return chosen;
}

}  // namespace rastelo
