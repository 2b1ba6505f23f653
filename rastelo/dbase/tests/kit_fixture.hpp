#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pc/machine/disk.hpp"
#include "rastelo/dbase/dbase.hpp"

namespace rastelo::dbase::testing {

inline const Date kToday{2026, 12, 22};

struct FieldDefinition {
  std::string name;
  char type;
  int width;
  int decimals;
};

// A fresh disk folder with a kit whose calendar says kToday (or what `today` returns).
struct KitFixture {
  explicit KitFixture(Today today = [] { return kToday; });
  ~KitFixture();

  std::filesystem::path root;
  pc::Disk disk;
  Kit kit;

  // Creates the file with the fields and appends the records (deletion flag + fields each);
  // the kit's statuses must all be 0.
  void create(const std::string& name, const std::vector<FieldDefinition>& fields, const std::vector<std::string>& records);
  std::string bytes(const std::string& name) const;
  void write(const std::string& name, const std::string& bytes);
  std::filesystem::path path(const std::string& name) const { return root / name; }
};

// The published layout written out by hand: header, descriptors, terminator, records, end byte.
std::string handBuiltDbf(const std::vector<FieldDefinition>& fields, const std::vector<std::string>& records, Date date,
                         uint8_t version = 0x03);

uint32_t headerCount(const std::string& bytes);

}  // namespace rastelo::dbase::testing
