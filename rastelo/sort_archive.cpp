#include "rastelo/sort_archive.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "pc/machine/command_interpreter.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/number_mask.hpp"
#include "rastelo/joined_thread.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/record_blocks.hpp"
#include "rastelo/session.hpp"
#include "rastelo/sort_order.hpp"

namespace rastelo {
namespace {

constexpr const char* kSortFile = "SORT.TMP";

// "###% Record Ordinati" at row 23, drawn again only when the whole figure changes.
class Progress {
 public:
  Progress(ScreenPainter& screen, double total) : screen_(screen), total_(total) {}
  void show(double done) {
    double percent = done / total_ * 100;
    if (std::round(percent) == shown_) return;
    shown_ = std::round(percent);
    screen_.put(23, 1, pc::formatMask("###", percent) + "% Record Ordinati", Colour::Normal);
    // No wait of its own: a look at the keyboard lets a window show the line as it moves.
    screen_.machine().waitForKey(0);
  }

 private:
  ScreenPainter& screen_;
  double total_;
  double shown_ = -1;
};

bool defineSortFile(Archives& a, int& target) {
  const auto& fields = a.expectedLayout().fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldLayout& f = fields[i];
    if (int status = a.kit().dbDefineField(target, static_cast<int>(i + 1), f.name, f.type, f.width, f.decimals); status != 0) {
      a.showKitError(status);
      return false;
    }
  }
  if (int status = a.kit().dbCreate(target); status != 0) {
    a.showKitError(status);
    return false;
  }
  return true;
}

// The records whose new place is in [from, to), at those places in `window`; the pass reads only
// the records from `lowest` to `highest` (from 0), the part of the file that holds them, in up to
// four parts at once where the machine has the cores, each part's records into places of its own.
bool fillWindow(Archives& a, int source, const std::vector<uint32_t>& ranks, size_t from, size_t to, size_t lowest,
                size_t highest, std::span<char> window) {
  const auto length = static_cast<size_t>(a.slot().recordLength);
  const size_t places = to - from, records = highest - lowest + 1;
  const size_t parts = std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(), records / 256), 1, 4);
  std::vector<int> status(parts, 0);
  auto fill = [&](size_t part) {
    const size_t first = lowest + records * part / parts, last = lowest + records * (part + 1) / parts - 1;
    RecordBlocks blocks(a.kit(), source, a.slot().recordLength, static_cast<double>(first + 1), static_cast<double>(last + 1),
                        RecordBlocks::kBlockBytes);
    while (blocks.next()) {
      const uint32_t* rank = ranks.data() + static_cast<size_t>(blocks.first()) - 1;
      for (size_t i = 0; i < blocks.count(); ++i) {
        const size_t place = rank[i] - from;  // wraps round below `from`
        if (place < places) std::memcpy(window.data() + place * length, blocks.image(i).data(), length);
      }
    }
    status[part] = blocks.status();
  };
  {
    std::vector<JoinedThread> others;
    size_t started = 1;
    try {
      for (; started < parts; ++started) others.emplace_back(fill, started);
    } catch (const std::system_error&) {
      // No thread to be had: the parts left are read here.
    }
    for (size_t part = started; part < parts; ++part) fill(part);
    fill(0);
  }
  for (int s : status)
    if (s != 0) {
      a.showKitError(s);
      return false;
    }
  return true;
}

// The records in key order, appended in a hundred writes or so, each followed by the progress
// line. They are put together a window of places at a time, each window filled by a pass over
// the source, in the memory the keys took: a tenth of the archive or so, never all of it.
bool writeSorted(Session& s, int source, int target, int keyField) {
  Archives& a = s.archives;
  const ArchiveSlot& slot = a.slot();
  SortOrder order;
  if (int status = order.build(a.kit(), source, slot.recordLength, slot.recordCount, keyField); status != 0) {
    a.showKitError(status);
    return false;
  }
  const std::vector<uint32_t>& ranks = order.ranks();
  const size_t count = ranks.size();
  const auto length = static_cast<size_t>(slot.recordLength);
  const size_t step = std::max<size_t>(1, count / 100);
  std::span<char> window = order.spareMemory();
  std::string ownWindow;
  if (window.size() < step * length) {
    ownWindow.resize(step * length);
    window = ownWindow;
  }
  const size_t windowRecords = std::min(count, window.size() / length);
  // Where in the file each window's records are, found in one look at the places.
  const size_t windows = count == 0 ? 0 : (count + windowRecords - 1) / windowRecords;
  std::vector<size_t> lowest(windows, count), highest(windows, 0);
  for (size_t i = 0; i < count; ++i) {
    const size_t w = ranks[i] / windowRecords;
    lowest[w] = std::min(lowest[w], i);
    highest[w] = i;
  }
  Progress progress(s.screen, static_cast<double>(count));
  for (size_t w = 0; w < windows; ++w) {
    const size_t from = w * windowRecords, to = std::min(count, from + windowRecords);
    if (!fillWindow(a, source, ranks, from, to, lowest[w], highest[w], window)) return false;
    // The writes end where the progress line moves, every `step` records, and where the window does.
    for (size_t done = from; done < to;) {
      const size_t end = std::min(to, (done / step + 1) * step);
      const std::string_view chunk(window.data() + (done - from) * length, (end - done) * length);
      if (int status = a.kit().dbAppendRecords(target, chunk); status != 0) {
        a.showKitError(status);
        return false;
      }
      done = end;
      if (done % step == 0 || done == count) progress.show(static_cast<double>(done));
    }
  }
  return true;
}

// Rows 18 and 19, over the warning of the sort menu, then a key.
void showFailure(ScreenPainter& screen, const std::string& message) {
  screen.clearRegion(18, 1, 19, 80);
  pressAKeyNotice(screen, 18, message, Colour::Normal);
}

// The old file as a .BAK copy, through the command interpreter.
bool copyToBak(pc::Machine& machine, const std::string& name) {
  pc::CommandInterpreter shell(machine, {});
  shell.run("copy " + name + " *.bak > nul");
  return !shell.lastFailed();
}

const std::string kSortFileError = "ERRORE NELLA CREAZIONE DEL FILE DI ORDINAMENTO";

}  // namespace

void sortArchive(Session& s, int keyField) {
  Archives& a = s.archives;
  ScreenPainter& screen = s.screen;
  int& source = a.handles.archive;
  int& target = a.handles.sort;
  if (a.kit().dbOpen(target, kSortFile, dbase::kFileTypeDbase3, dbase::kModeCreate) != 0) {
    showFailure(screen, kSortFileError);
    a.closeArchive(source);
    return;
  }
  screen.put(22, 1, "Ordinamento in corso...", Colour::Normal);

  bool written = defineSortFile(a, target) && writeSorted(s, source, target, keyField);
  a.closeArchive(source);

  // The sorted copy takes the archive's place in one step, and only once the old file is safe as
  // a .BAK copy; an incomplete copy never does, and goes, so as not to stop the next sort.
  const std::string& name = a.currentFile();
  std::string failure;
  if (!written) {
    failure = kSortFileError;
  } else if (!copyToBak(s.machine, name)) {
    failure = "ERRORE NELLA CREAZIONE DEL FILE " + name.substr(0, name.find('.')) + ".BAK";
  } else if (int status = a.kit().dbCloseReplacing(target, name); status != 0) {
    a.showKitError(status);
    failure = kSortFileError;
  }
  if (failure.empty()) return;
  if (target != 0) a.kit().dbDiscard(target);
  showFailure(screen, failure);
}

}  // namespace rastelo
