#include "rastelo/sort_order.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>

#include "rastelo/joined_thread.hpp"
#include "rastelo/record_blocks.hpp"

namespace rastelo {
namespace {

constexpr size_t kInlineBytes = 20;

// Eight bytes from `at` as a big-endian number; they compare as the bytes do.
uint64_t bigEndian(const unsigned char* at) {
  uint64_t v;
  std::memcpy(&v, at, sizeof v);
  return __builtin_bswap64(v);
}

constexpr size_t kHugePage = size_t{2} << 20;

// Bytes from `at` to the next huge page's boundary, 0 on one; the places are then reached from the
// pointer, never made from a number.
size_t toHugePageBoundary(const void* at) {
  const size_t offset = reinterpret_cast<uintptr_t>(at) % kHugePage;
  return offset == 0 ? 0 : kHugePage - offset;
}

// Room for `size` elements in memory not yet touched, in huge pages where the kernel has them as
// far as the buffer's own alignment allows.
void reserveOnHugePages(std::vector<uint32_t>& buffer, size_t size) {
  buffer.reserve(size);
  auto* const first = reinterpret_cast<char*>(buffer.data());
  const size_t bytes = buffer.capacity() * sizeof(uint32_t), lead = toHugePageBoundary(first);
  if (bytes <= lead) return;
  if (const size_t whole = (bytes - lead) & ~(kHugePage - 1); whole > 0) ::madvise(first + lead, whole, MADV_HUGEPAGE);
}

size_t wholeHugePages(size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

// Sorted in `parts` parts at once where the machine has the cores: split around the median of a
// sample, each side sorted by a thread of its own. No two keys are equal (the record's number is
// part of each), so the order is the one a single sort gives.
template <typename It, typename Less>
void sortInParts(It begin, It end, Less less, unsigned parts) {
  const auto n = static_cast<size_t>(end - begin);
  if (parts < 2 || n < (size_t{1} << 15)) return std::sort(begin, end, less);
  std::vector<typename std::iterator_traits<It>::value_type> sample;
  for (size_t i = 0; i < 255; ++i) sample.push_back(begin[static_cast<std::ptrdiff_t>(i * n / 255)]);
  std::nth_element(sample.begin(), sample.begin() + 127, sample.end(), less);
  const auto pivot = sample[127];
  const It middle = std::partition(begin, end, [&](const auto& key) { return less(key, pivot); });
  JoinedThread other;
  try {
    other = JoinedThread([=] { sortInParts(middle, end, less, parts / 2); });
  } catch (const std::system_error&) {
    sortInParts(middle, end, less, 1);  // no thread to be had: sorted here
  }
  sortInParts(begin, middle, less, parts / 2);
}

}  // namespace

void* SortOrder::takeHugePages(size_t bytes) {
  if (bytes < kHugePage) return ::operator new(bytes);
  // A huge page more than needed, so that the start can be moved to a huge page's boundary.
  const size_t size = wholeHugePages(bytes);
  void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const size_t lead = toHugePageBoundary(mapped);
  char* const start = static_cast<char*>(mapped) + lead;
  if (lead > 0) ::munmap(mapped, lead);
  ::munmap(start + size, kHugePage - lead);  // the rest of the extra huge page
  ::madvise(start, size, MADV_HUGEPAGE);
  return start;
}

void SortOrder::giveHugePages(void* at, size_t bytes) {
  if (bytes < kHugePage) ::operator delete(at);
  else ::munmap(at, wholeHugePages(bytes));
}

int SortOrder::build(dbase::Kit& kit, int handle, int recordLength, double recordCount, int keyField) {
  const auto count = static_cast<size_t>(recordCount);
  keys_.clear();
  // Room for the keys, and a little more where that little spares a whole pass over the archive
  // once the keys' memory holds records.
  size_t room = count;
  const size_t keyBytes = count * sizeof(Key), archiveBytes = count * static_cast<size_t>(std::max(recordLength, 1));
  if (const size_t passes = keyBytes == 0 ? 0 : (archiveBytes + keyBytes - 1) / keyBytes; passes > 1) {
    const size_t fewer = (archiveBytes + passes - 2) / (passes - 1);
    if (fewer <= keyBytes + keyBytes / 20) room = (fewer + sizeof(Key) - 1) / sizeof(Key);
  }
  // Huge pages come whole: the rest of the last one is room for records too.
  if (room * sizeof(Key) >= kHugePage) room = wholeHugePages(room * sizeof(Key)) / sizeof(Key);
  keys_.reserve(room);
  tails_.clear();
  size_t offset = 0, width = 0, tailWidth = 0;
  RecordBlocks blocks(kit, handle, recordLength, 1, recordCount, RecordBlocks::kBlockBytes);
  while (blocks.next()) {
    if (keys_.empty()) {
      dbase::FieldInfo field;
      if (int status = kit.dbFieldInfo(handle, keyField, field); status != 0) return status;
      offset = static_cast<size_t>(field.offset);
      width = static_cast<size_t>(field.width);
      tailWidth = width > kInlineBytes ? width - kInlineBytes : 0;
      tails_.reserve(count * tailWidth);
    }
    // The key's first bytes, the rest as zeros: all keys are as wide, so the zeros never decide.
    unsigned char head[24] = {};
    for (size_t i = 0; i < blocks.count(); ++i) {
      const std::string_view key = blocks.image(i).substr(offset, width);
      std::memcpy(head, key.data(), std::min(width, kInlineBytes));
      keys_.push_back({{bigEndian(head), bigEndian(head + 8)}, (bigEndian(head + 16) & ~uint64_t{0xFFFFFFFF}) | keys_.size()});
      if (tailWidth) tails_.insert(tails_.end(), key.begin() + kInlineBytes, key.end());
    }
  }
  if (blocks.status() != 0) return blocks.status();

  // Equal keys by their old place: the order of a stable sort.
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned parts = cores >= 4 ? 4 : cores >= 2 ? 2 : 1;
  if (tailWidth == 0) {
    sortInParts(
        keys_.begin(), keys_.end(),
        [](const Key& x, const Key& y) {
          if (x.head[0] != y.head[0]) return x.head[0] < y.head[0];
          if (x.head[1] != y.head[1]) return x.head[1] < y.head[1];
          return x.lastAndRecord < y.lastAndRecord;
        },
        parts);
  } else {
    sortInParts(
        keys_.begin(), keys_.end(),
        [&](const Key& x, const Key& y) {
          if (x.head[0] != y.head[0]) return x.head[0] < y.head[0];
          if (x.head[1] != y.head[1]) return x.head[1] < y.head[1];
          if (x.last() != y.last()) return x.last() < y.last();
          const int c = std::memcmp(tails_.data() + x.record() * tailWidth, tails_.data() + y.record() * tailWidth, tailWidth);
          return c != 0 ? c < 0 : x.record() < y.record();
        },
        parts);
  }
  ranks_.clear();
  reserveOnHugePages(ranks_, count);
  ranks_.resize(count);
  for (size_t place = 0; place < keys_.size(); ++place) ranks_[keys_[place].record()] = static_cast<uint32_t>(place);
  return 0;
}

std::span<char> SortOrder::spareMemory() {
  // The keys' bytes, reused as plain storage: they are not looked at again.
  tails_ = decltype(tails_)();
  keys_.resize(keys_.capacity());
  return {reinterpret_cast<char*>(keys_.data()), keys_.size() * sizeof(Key)};
}

}  // namespace rastelo
