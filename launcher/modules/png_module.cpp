/*
 * Exports writePng under an unmangled name, so that dlsym can find it by plain text; its result
 * and error pass through unchanged.
 */
#include "launcher/modules/png_entry.hpp"
#include "pc/host/png/png_picture.hpp"

extern "C" __attribute__((visibility("default"))) bool quintara_write_png(const pc::Picture& picture,
                                                                          const std::filesystem::path& file,
                                                                          pc::HostDurability durability, std::string& error) {
  return pc::writePng(picture, file, &error, durability);
}
