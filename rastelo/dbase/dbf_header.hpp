#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rastelo::dbase {

struct Date {
  int year = 1900;
  int month = 1;
  int day = 1;
  bool operator==(const Date&) const = default;
};

struct FieldDescriptor {
  std::string name;
  char type = 'C';
  int width = 0;
  int decimals = 0;
  int offset = 0;  // within the record; the deletion flag is byte 0
};

// The dBASE III header: 32 bytes, 32 per field, the 0x0D terminator.
struct DbfHeader {
  static constexpr size_t kFixedSize = 32;
  static constexpr size_t kDescriptorSize = 32;
  static constexpr uint8_t kTerminator = 0x0D;
  static constexpr uint8_t kEndOfFile = 0x1A;
  static constexpr uint8_t kVersion = 0x03;
  static constexpr uint8_t kVersionWithMemo = 0x83;
  static constexpr int kMaxFields = 128;
  static constexpr int kMaxRecordLength = 4000;

  uint8_t version = kVersion;
  Date lastUpdate;
  uint32_t recordCount = 0;
  uint16_t headerLength = 0;
  uint16_t recordLength = 1;
  std::vector<FieldDescriptor> fields;

  // Offset of a record (1-based) in the file.
  uint64_t recordOffset(uint64_t recordNumber) const {
    return headerLength + (recordNumber - 1) * static_cast<uint64_t>(recordLength);
  }
  // Where the data ends and the end-of-file byte stands.
  uint64_t dataEnd() const { return recordOffset(uint64_t{recordCount} + 1); }
};

// Reads the version byte and the lengths from the first 32 bytes; false when they cannot start a
// dBASE III file of `fileSize` bytes.
bool parseFixedHeader(std::span<const uint8_t> bytes, uint64_t fileSize, DbfHeader& header);
// Reads the field descriptors from the header's bytes (headerLength of them) and checks that the
// widths add up to the record length.
bool parseDescriptors(std::span<const uint8_t> bytes, DbfHeader& header);

// The bytes of the header, headerLength long (set from the fields by layOut).
std::vector<uint8_t> encodeHeader(const DbfHeader& header);
// Bytes 1 to 7: the date of last update and the record count.
std::vector<uint8_t> encodeDateAndCount(const DbfHeader& header);
// Sets offsets, the header length and the record length from the fields.
void layOut(DbfHeader& header);

}  // namespace rastelo::dbase
