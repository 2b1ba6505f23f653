/*
 * Reads a range of records in blocks, upwards or downwards, starting small and doubling up to a
 * limit. Each successful next leaves one block in memory; it returns false at the end of the range
 * and after a read error, which status_ keeps.
 */
#include "rastelo/record_blocks.hpp"

#include <algorithm>
#include <span>

namespace rastelo {

namespace {
constexpr size_t kSmallBlockBytes = 4096;
}  // namespace

RecordBlocks::RecordBlocks(dbase::Kit& kit, int handle, int recordLength, double from, double to, size_t firstRecords)
    : kit_(kit),
      handle_(handle),
      length_(static_cast<size_t>(std::max(recordLength, 1))),
      next_(from),
      to_(to),
      step_(to < from ? -1 : 1),
      maxRecords_(std::max<size_t>(1, kBlockBytes / length_)),
      blockRecords_(std::clamp<size_t>(firstRecords, 1, maxRecords_)) {}

bool RecordBlocks::next() {
  if (status_ != 0) return false;
  const double left = step_ > 0 ? to_ - next_ + 1 : next_ - to_ + 1;
  if (left < 1) return false;
  const double n = std::min(left, static_cast<double>(blockRecords_));
  // A block is read from its lowest record even when going down: at 10 with n = 4 it reads 7-10,
  // and the next block ends at 6.
  const double lowest = step_ > 0 ? next_ : next_ - n + 1;
  const size_t bytes = static_cast<size_t>(n) * length_;
  // Beyond a few records, straight to the largest block: growing step by step would take more
  // memory in all, and fresh.
  if (images_.size() < bytes) images_.resize(bytes <= kSmallBlockBytes ? bytes : maxRecords_ * length_);
  status_ = kit_.dbReadRecords(handle_, lowest, n, std::span<char>(images_.data(), bytes));
  if (status_ != 0) return false;
  first_ = lowest;
  count_ = static_cast<size_t>(n);
  next_ += step_ * n;
  blockRecords_ = std::min(blockRecords_ * 2, maxRecords_);
  return true;
}

}  // namespace rastelo
