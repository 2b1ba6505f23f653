#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rastelo/dbase/dbase.hpp"

namespace rastelo {

// Where each record of an open archive goes in ascending order of a field's character codes,
// records with equal keys in their old order. Only the keys are held, never the records.
class SortOrder {
 public:
  // 0, or the kit's status.
  int build(dbase::Kit& kit, int handle, int recordLength, double recordCount, int keyField);
  // ranks()[i] is the new place, from 0, of record i + 1.
  const std::vector<uint32_t>& ranks() const { return ranks_; }
  // The memory the keys took, free once the places are known: room to put records together in.
  std::span<char> spareMemory();

 private:
  // A key's first 20 bytes as numbers that compare as the bytes do; longer keys keep the rest in
  // `tails_`.
  struct Key {
    uint64_t head[2];
    uint32_t last;
    uint32_t record;  // from 0
  };
  std::vector<Key> keys_;
  std::string tails_;
  std::vector<uint32_t> ranks_;
};

}  // namespace rastelo
