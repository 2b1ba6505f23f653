/*
 * Translates between the bytes of a dBASE III header and DbfHeader. Reading takes two steps: the
 * fixed part gives the header length, and with that many bytes the descriptors can be read and
 * checked. Writing goes the other way: layOut derives the lengths from the fields, and
 * encodeHeader relies on them for the size of its buffer.
 */
#include "rastelo/dbase/dbf_header.hpp"

#include <algorithm>
#include <string_view>

namespace rastelo::dbase {
namespace {

// Little-endian, lowest byte first: 5, 1, 0, 0 reads as 5 + 256 = 261.
uint32_t read32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

uint16_t read16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The types accepted when reading. F is among them, although dbDefineField does not create it.
constexpr std::string_view kKnownTypes = "CNDLMF";

}  // namespace

bool parseFixedHeader(std::span<const uint8_t> bytes, uint64_t fileSize, DbfHeader& header) {
  if (bytes.size() < DbfHeader::kFixedSize || fileSize < DbfHeader::kFixedSize) return false;
  if (bytes[0] != DbfHeader::kVersion && bytes[0] != DbfHeader::kVersionWithMemo) return false;
  header.version = bytes[0];
  // The year is kept as an offset from 1900: a byte of 95 gives 1995.
  header.lastUpdate = {1900 + bytes[1], bytes[2], bytes[3]};
  header.recordCount = read32(bytes, 4);
  header.headerLength = read16(bytes, 8);
  header.recordLength = read16(bytes, 10);
  // The shortest header has one field: 32 + 32 + 1 = 65 bytes. A record likewise needs its
  // deletion flag and at least one byte of data.
  if (header.headerLength < DbfHeader::kFixedSize + DbfHeader::kDescriptorSize + 1) return false;
  if (header.headerLength > fileSize || header.recordLength < 2) return false;
  // Every record the header counts must be in the file.
  return header.dataEnd() <= fileSize;
}

bool parseDescriptors(std::span<const uint8_t> bytes, DbfHeader& header) {
  header.fields.clear();
  if (bytes.size() < header.headerLength) return false;
  int offset = 1;
  for (size_t pos = DbfHeader::kFixedSize;; pos += DbfHeader::kDescriptorSize) {
    if (pos >= header.headerLength) return false;  // no terminator
    // Tested before the room for a whole descriptor, because the terminator is a single byte and
    // may be the header's last.
    if (bytes[pos] == DbfHeader::kTerminator) break;
    if (pos + DbfHeader::kDescriptorSize > header.headerLength) return false;
    if (header.fields.size() == DbfHeader::kMaxFields) return false;
    FieldDescriptor f;
    // The name ends at its first zero byte or after 11 characters; blanks, control characters and
    // bytes from 127 up refuse the file.
    for (size_t i = 0; i < 11 && bytes[pos + i] != 0; ++i) {
      if (bytes[pos + i] <= ' ' || bytes[pos + i] >= 127) return false;
      f.name += static_cast<char>(bytes[pos + i]);
    }
    f.type = static_cast<char>(bytes[pos + 11]);
    f.width = bytes[pos + 16];
    f.decimals = bytes[pos + 17];
    if (f.name.empty() || kKnownTypes.find(f.type) == std::string_view::npos || f.width == 0) return false;
    f.offset = offset;
    offset += f.width;
    header.fields.push_back(std::move(f));
  }
  // The flag and the widths must fill the record exactly: widths 5 and 30 give offsets 1 and 6 and
  // a length of 36.
  return !header.fields.empty() && offset == header.recordLength;
}

void layOut(DbfHeader& header) {
  int offset = 1;
  for (auto& f : header.fields) {
    f.offset = offset;
    offset += f.width;
  }
  header.recordLength = static_cast<uint16_t>(offset);
  // Two fields give 32 + 64 + 1 = 97.
  header.headerLength = static_cast<uint16_t>(DbfHeader::kFixedSize + DbfHeader::kDescriptorSize * header.fields.size() + 1);
}

std::vector<uint8_t> encodeHeader(const DbfHeader& header) {
  std::vector<uint8_t> b(header.headerLength, 0);
  b[0] = header.version;
  auto dateAndCount = encodeDateAndCount(header);
  std::copy(dateAndCount.begin(), dateAndCount.end(), b.begin() + 1);
  put16(b, 8, header.headerLength);
  put16(b, 10, header.recordLength);
  size_t pos = DbfHeader::kFixedSize;
  for (const auto& f : header.fields) {
    // At most 10 characters are copied, so the name's eleventh byte stays zero and ends it.
    std::copy_n(f.name.begin(), std::min<size_t>(f.name.size(), 10), b.begin() + static_cast<std::ptrdiff_t>(pos));
    b[pos + 11] = static_cast<uint8_t>(f.type);
    b[pos + 16] = static_cast<uint8_t>(f.width);
    b[pos + 17] = static_cast<uint8_t>(f.decimals);
    pos += DbfHeader::kDescriptorSize;
  }
  b[pos] = DbfHeader::kTerminator;
  return b;
}

std::vector<uint8_t> encodeDateAndCount(const DbfHeader& header) {
  std::vector<uint8_t> b(7, 0);
  b[0] = static_cast<uint8_t>(std::clamp(header.lastUpdate.year - 1900, 0, 255));
  b[1] = static_cast<uint8_t>(header.lastUpdate.month);
  b[2] = static_cast<uint8_t>(header.lastUpdate.day);
  // Position 3 here is byte 4 of the file, since these seven bytes are written from byte 1.
  put32(b, 3, header.recordCount);
  return b;
}

}  // namespace rastelo::dbase
