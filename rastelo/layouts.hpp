#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rastelo {

// Which archive: the index of its slot, except the counter, which borrows slot 3 while open.
enum class ArchiveId { Societies = 1, Athletes = 2, Officials = 3, Counter = 4 };

// One field of an archive and where the entry form shows it (rows and columns from 1; 0 for the
// society code, which no form shows).
struct FieldLayout {
  std::string name;
  char type;
  int width;
  int decimals;
  std::string label;  // code page 437
  int row;
  int column;       // of the value
  int labelColumn;  // of the label
};

struct ArchiveLayout {
  std::string fileName;
  std::vector<FieldLayout> fields;
  int recordLength() const;
};

const ArchiveLayout& archiveLayout(ArchiveId id);
int slotOf(ArchiveId id);
// The number (from 1) of the field of that name in the archive's layout; 0 when it has none.
int fieldNumber(ArchiveId id, std::string_view name);

}  // namespace rastelo
