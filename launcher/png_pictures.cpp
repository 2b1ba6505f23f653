#include "launcher/png_pictures.hpp"

#include "launcher/module_loader.hpp"
#include "launcher/modules/png_entry.hpp"
#include "pc/host/messages.hpp"

namespace launcher {

namespace {

std::string whatWritesPictures() { return pc::tr("PNG pictures"); }

}  // namespace

std::string writePicture(const pc::Video& screen, const std::string& file) {
  std::string problem;
  // Opened again for every picture: the module stays loaded, so that costs only a look-up.
  auto* writeFile = moduleFunction<WritePngFile>(kPngModule, kPngEntry, whatWritesPictures(), problem);
  if (writeFile) writeFile(pc::renderScreen(screen), file, pc::HostDurability::Kernel, problem);
  return problem;
}

std::string pngModuleMissing() { return moduleMissing(moduleFolder(), kPngModule, whatWritesPictures()); }

}  // namespace launcher
