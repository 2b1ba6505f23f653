// The quintara command with one test program, "prova", that draws a first screen and waits for a key.
#include "launcher/launcher.hpp"
#include "pc/runtime/text_writer.hpp"

namespace {

int prova(pc::Machine& machine) {
  pc::TextWriter w(machine);
  w.color(15, 1);
  w.cls();
  w.locate(12, 30);
  w.print("Prima schermata");
  machine.readKey();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<launcher::ProgramEntry> programs{{"prova", prova}};
  return launcher::launch(argc, argv, programs);
}
