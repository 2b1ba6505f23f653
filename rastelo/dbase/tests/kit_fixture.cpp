/*
 * Gives a test its own disk folder with a kit on it, and ways to reach the files there without the
 * kit. Tests make files through the kit with create, or byte for byte with handBuiltDbf and write,
 * then look at the result with bytes and headerCount, so the kit's view can be held against what
 * is really stored.
 */
#include "kit_fixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace rastelo::dbase::testing {
namespace {

std::filesystem::path freshFolder() {
  // One generator for the whole process, so a test with two fixtures gets two folders.
  static std::mt19937_64 rng{std::random_device{}()};
  auto dir = std::filesystem::temp_directory_path() / ("rastelo-kit-" + std::to_string(rng()));
  std::filesystem::create_directories(dir);
  return dir;
}

void put16(std::string& s, size_t at, unsigned v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}

}  // namespace

KitFixture::KitFixture(Today today) : root(freshFolder()), disk(root), kit(disk, std::move(today)) {}

KitFixture::~KitFixture() {
  // With an error code a failed removal is not thrown out of the destructor, which would end the
  // test program.
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

void KitFixture::create(const std::string& name, const std::vector<FieldDefinition>& fields,
                        const std::vector<std::string>& records) {
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, name, 3, 1), 0);
  for (size_t i = 0; i < fields.size(); ++i)
    ASSERT_EQ(kit.dbDefineField(h, static_cast<int>(i + 1), fields[i].name, fields[i].type, fields[i].width, fields[i].decimals),
              0)
        << fields[i].name;
  ASSERT_EQ(kit.dbCreate(h), 0);
  for (size_t i = 0; i < records.size(); ++i) ASSERT_EQ(kit.dbWriteRecord(h, static_cast<double>(i + 1), records[i]), 0);
  ASSERT_EQ(kit.dbClose(h), 0);
}

std::string KitFixture::bytes(const std::string& name) const {
  // Reads the host file by its exact name; a missing one gives an empty string.
  std::ifstream in(root / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void KitFixture::write(const std::string& name, const std::string& bytes) {
  std::ofstream out(root / name, std::ios::binary);
  out << bytes;
}

std::string handBuiltDbf(const std::vector<FieldDefinition>& fields, const std::vector<std::string>& records, Date date,
                         uint8_t version) {
  // Starts at 1 for the deletion flag that leads a record.
  unsigned recordLength = 1;
  for (const auto& f : fields) recordLength += static_cast<unsigned>(f.width);
  std::string s(32, '\0');
  s[0] = static_cast<char>(version);
  s[1] = static_cast<char>(date.year - 1900);
  s[2] = static_cast<char>(date.month);
  s[3] = static_cast<char>(date.day);
  auto count = static_cast<uint32_t>(records.size());
  for (int i = 0; i < 4; ++i) s[4 + static_cast<size_t>(i)] = static_cast<char>((count >> (8 * i)) & 0xFF);
  put16(s, 8, static_cast<unsigned>(32 * fields.size() + 33));
  put16(s, 10, recordLength);
  for (const auto& f : fields) {
    std::string d(32, '\0');
    // Same length out as in, so the descriptor stays 32 bytes and the name is padded with zeros.
    d.replace(0, f.name.size(), f.name);
    d[11] = f.type;
    d[16] = static_cast<char>(f.width);
    d[17] = static_cast<char>(f.decimals);
    s += d;
  }
  s += '\x0D';
  for (const auto& r : records) s += r;
  s += '\x1A';
  return s;
}

uint32_t headerCount(const std::string& bytes) {
  uint32_t n = 0;
  // From byte 7 down to byte 4, the lowest last. The cast to uint8_t keeps bytes from 0x80 up from
  // spreading their sign.
  for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<uint8_t>(bytes.at(4 + static_cast<size_t>(i)));
  return n;
}

}  // namespace rastelo::dbase::testing
