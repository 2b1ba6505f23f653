#include "rastelo/sort_order.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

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

}  // namespace

int SortOrder::build(dbase::Kit& kit, int handle, int recordLength, double recordCount, int keyField) {
  const auto count = static_cast<size_t>(recordCount);
  keys_.clear();
  keys_.reserve(count);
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
      keys_.push_back({{bigEndian(head), bigEndian(head + 8)}, static_cast<uint32_t>(bigEndian(head + 16) >> 32),
                       static_cast<uint32_t>(keys_.size())});
      if (tailWidth) tails_.append(key.substr(kInlineBytes));
    }
  }
  if (blocks.status() != 0) return blocks.status();

  // Equal keys by their old place: the order of a stable sort.
  std::sort(keys_.begin(), keys_.end(), [&](const Key& x, const Key& y) {
    if (x.head[0] != y.head[0]) return x.head[0] < y.head[0];
    if (x.head[1] != y.head[1]) return x.head[1] < y.head[1];
    if (x.last != y.last) return x.last < y.last;
    if (tailWidth) {
      const int c = std::memcmp(tails_.data() + x.record * tailWidth, tails_.data() + y.record * tailWidth, tailWidth);
      if (c != 0) return c < 0;
    }
    return x.record < y.record;
  });
  ranks_.assign(count, 0);
  for (size_t place = 0; place < keys_.size(); ++place) ranks_[keys_[place].record] = static_cast<uint32_t>(place);
  return 0;
}

std::span<char> SortOrder::spareMemory() {
  // The keys' bytes, reused as plain storage: they are not looked at again.
  tails_ = {};
  return {reinterpret_cast<char*>(keys_.data()), keys_.size() * sizeof(Key)};
}

}  // namespace rastelo
