#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "pc/machine/command_interpreter.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/number_format.hpp"
#include "rastelo/notices.hpp"
#include "rastelo/session.hpp"
#include "rastelo/sorting.hpp"

namespace rastelo {
namespace {

constexpr const char* kSortFile = "SORT.TMP";

// The records of the archive as the kit gives them, one after another, and their keys.
struct Records {
  size_t length = 0;
  size_t keyWidth = 0;
  std::string images;
  std::string keys;
  size_t count() const { return length ? images.size() / length : 0; }
  std::string_view image(size_t i) const { return std::string_view(images).substr(i * length, length); }
  std::string_view key(size_t i) const { return std::string_view(keys).substr(i * keyWidth, keyWidth); }
};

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
    if (int status = a.kit().dbDefineField(target, static_cast<int>(i + 1), f.name, f.type, f.width, f.decimals);
        status != 0) {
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

// Every record in one read; the keys as the kit gives them.
bool readAll(Archives& a, int& source, int keyField, Records& records) {
  ArchiveSlot& slot = a.slot();
  records.length = static_cast<size_t>(slot.recordLength);
  records.keyWidth = static_cast<size_t>(slot.fieldWidths[static_cast<size_t>(keyField)]);
  int status = a.kit().dbReadRecords(source, 1, slot.recordCount, records.images);
  const size_t count = records.count();
  records.keys.reserve(count * records.keyWidth);
  std::string key;
  for (size_t i = 0; status == 0 && i < count; ++i) {
    status = a.kit().dbGetField(source, keyField, "", key, records.image(i));
    records.keys += key;
  }
  if (status != 0) a.showKitError(status);
  return status == 0;
}

// Ascending by the key's character codes; equal keys keep their order.
std::vector<size_t> sortedOrder(const Records& records) {
  std::vector<size_t> order(records.count());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t x, size_t y) { return records.key(x) < records.key(y); });
  return order;
}

// In a hundred writes or so, each followed by the progress line.
bool writeAll(Session& s, int& target, const Records& records, const std::vector<size_t>& order) {
  Archives& a = s.archives;
  Progress progress(s.screen, static_cast<double>(order.size()));
  const size_t step = std::max<size_t>(1, order.size() / 100);
  std::string chunk;
  for (size_t done = 0; done < order.size();) {
    const size_t end = std::min(order.size(), done + step);
    chunk.clear();
    for (size_t i = done; i < end; ++i) chunk += records.image(order[i]);
    if (int status = a.kit().dbAppendRecords(target, chunk); status != 0) {
      a.showKitError(status);
      return false;
    }
    done = end;
    progress.show(static_cast<double>(done));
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

  Records records;
  bool written = defineSortFile(a, target) && readAll(a, source, keyField, records) &&
                 writeAll(s, target, records, sortedOrder(records));
  records = {};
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
