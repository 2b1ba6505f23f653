#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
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
  // Where a little more room spares a whole pass over the archive, it was taken with the keys.
  std::span<char> spareMemory();

 private:
  // A key's first 20 bytes as numbers that compare as the bytes do, the last four of them above
  // the record's number (from 0), so that one comparison settles both; longer keys keep the rest
  // in `tails_`.
  struct Key {
    uint64_t head[2];
    uint64_t lastAndRecord;
    uint32_t last() const { return static_cast<uint32_t>(lastAndRecord >> 32); }
    uint32_t record() const { return static_cast<uint32_t>(lastAndRecord); }
  };
  // Memory for the tables of a large archive in whole huge pages, where the kernel has them: a few
  // page faults for tens of megabytes instead of thousands, which some machines pay dearly.
  static void* takeHugePages(size_t bytes);
  static void giveHugePages(void* at, size_t bytes);
  template <typename T>
  struct InHugePages {
    using value_type = T;
    InHugePages() = default;
    template <typename U>
    explicit InHugePages(const InHugePages<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(takeHugePages(n * sizeof(T))); }
    void deallocate(T* at, size_t n) { giveHugePages(at, n * sizeof(T)); }
    bool operator==(const InHugePages&) const = default;
  };
  std::vector<Key, InHugePages<Key>> keys_;
  std::vector<char, InHugePages<char>> tails_;
  std::vector<uint32_t> ranks_;
};

}  // namespace rastelo
