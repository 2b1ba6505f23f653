#pragma once
#include <cstdint>
#include <optional>

namespace pc {

enum class Adapter { Colour, Mono, Text };

// What the virtual PC is: the settings that let a run reach every branch of the programs.
struct Profile {
  int memoryKbytes = 640;
  Adapter adapter = Adapter::Colour;
  int initialVideoMode = -1;  // -1: 7 on a monochrome adapter, 3 otherwise
  bool writeProtected = false;
  std::optional<uint64_t> diskRoom;  // bytes the disk can still take; none: room enough
  bool printerReady = true;
  bool sound = true;

  int startMode() const { return initialVideoMode >= 0 ? initialVideoMode : adapter == Adapter::Mono ? 7 : 3; }
};

}  // namespace pc
