#include "launcher/language.hpp"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

#include "launcher/executable_path.hpp"
#include "pc/host/messages.hpp"

namespace launcher {

void speakTheUsersLanguage() {
  // Only the messages: numbers, character classes and the rest stay as the programs expect them.
  std::setlocale(LC_MESSAGES, "");
  std::error_code ec;
  auto exe = executablePath(ec);
  auto prefix = exe.parent_path().parent_path();
  std::filesystem::path catalogues = QUINTARA_BUILD_LOCALE_DIR;
  if (!ec && std::filesystem::is_directory(prefix / "share" / "quintara", ec)) catalogues = prefix / "share" / "locale";
  ::bindtextdomain(pc::kTextDomain, catalogues.c_str());
  ::bind_textdomain_codeset(pc::kTextDomain, "UTF-8");
}

}  // namespace launcher
