/*
 * Sets the language before launching, and exits with launch's status.
 */
#include "launcher/language.hpp"
#include "launcher/launcher.hpp"

int main(int argc, char** argv) {
  launcher::speakTheUsersLanguage();
  return launcher::launch(argc, argv, launcher::builtPrograms());
}
