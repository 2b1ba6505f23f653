#include "rastelo/sort_order.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "rastelo/record_blocks.hpp"

namespace rastelo {
namespace {

constexpr size_t kHeadBytes = 16;

// A record's key: its first 16 bytes as two big-endian numbers, so that most keys compare in
// two steps without a look elsewhere; longer keys keep the rest beside.
struct SortKey {
  uint64_t head[2];
  uint32_t record;  // from 0
};

uint64_t bigEndian(std::string_view bytes) {
  uint64_t v = 0;
  for (size_t i = 0; i < 8; ++i) v = v << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
  return v;
}

}  // namespace

int sortedRanks(dbase::Kit& kit, int handle, int recordLength, double recordCount, int keyField,
                std::vector<uint32_t>& ranks) {
  const auto count = static_cast<size_t>(recordCount);
  std::vector<SortKey> keys;
  keys.reserve(count);
  std::string tails;  // the key bytes after the head, one run per record
  size_t offset = 0, width = 0, tailWidth = 0;
  RecordBlocks blocks(kit, handle, recordLength, 1, recordCount, RecordBlocks::kBlockBytes);
  while (blocks.next()) {
    if (keys.empty()) {
      dbase::FieldInfo field;
      if (int status = kit.dbFieldInfo(handle, keyField, field); status != 0) return status;
      offset = static_cast<size_t>(field.offset);
      width = static_cast<size_t>(field.width);
      tailWidth = width > kHeadBytes ? width - kHeadBytes : 0;
      tails.reserve(count * tailWidth);
    }
    for (size_t i = 0; i < blocks.count(); ++i) {
      const std::string_view key = blocks.image(i).substr(offset, width);
      const std::string_view head = key.substr(0, std::min(width, kHeadBytes));
      keys.push_back({{bigEndian(head), bigEndian(head.substr(std::min<size_t>(8, head.size())))},
                      static_cast<uint32_t>(keys.size())});
      if (tailWidth) tails.append(key.substr(kHeadBytes));
    }
  }
  if (blocks.status() != 0) return blocks.status();

  // Equal keys by their old place: the order of a stable sort.
  std::sort(keys.begin(), keys.end(), [&](const SortKey& x, const SortKey& y) {
    if (x.head[0] != y.head[0]) return x.head[0] < y.head[0];
    if (x.head[1] != y.head[1]) return x.head[1] < y.head[1];
    if (tailWidth) {
      const int c = std::memcmp(tails.data() + x.record * tailWidth, tails.data() + y.record * tailWidth, tailWidth);
      if (c != 0) return c < 0;
    }
    return x.record < y.record;
  });
  ranks.assign(count, 0);
  for (size_t place = 0; place < keys.size(); ++place) ranks[keys[place].record] = static_cast<uint32_t>(place);
  return 0;
}

}  // namespace rastelo
