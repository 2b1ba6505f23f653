#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "rastelo/dbase/dbase.hpp"

namespace rastelo {

// The records of an open archive in blocks, one read call a block into one buffer: a few records
// at first and twice as many each time up to about 120 KB, so that a scan that stops early reads
// little and one that goes through the whole file makes few calls. Larger blocks save few calls
// and would take the buffer from fresh memory rather than from what the program already has.
class RecordBlocks {
 public:
  static constexpr size_t kBlockBytes = size_t{120} << 10;

  // Records `from` to `to`, both included, of `recordLength` bytes each; a `to` below `from`
  // reads backwards.
  RecordBlocks(dbase::Kit& kit, int handle, int recordLength, double from, double to, size_t firstRecords = 1);

  // The next block; false at the end, or when the kit failed (status(); the block's contents are
  // then undefined).
  bool next();
  int status() const { return status_; }
  // The block read: its lowest record number, how many records it holds and the image of each,
  // counted from the lowest.
  double first() const { return first_; }
  size_t count() const { return count_; }
  std::string_view image(size_t i) const { return {images_.data() + i * length_, length_}; }
  // The record the next block starts at: after a failure, the first one the kit could not give.
  double nextRecord() const { return next_; }

 private:
  dbase::Kit& kit_;
  int handle_;
  size_t length_;
  double next_;
  double to_;
  int step_;
  size_t maxRecords_;
  size_t blockRecords_;
  std::vector<char> images_;
  double first_ = 0;
  size_t count_ = 0;
  int status_ = 0;
};

}  // namespace rastelo
