/*
 * Prints the current record's block, a rule of 78 signs and an empty line, each only if the one
 * before went through, and clears the prompt rows even after a cancel.
 */
#include "rastelo/single_record_print.hpp"

#include <string>

#include "rastelo/print_run.hpp"
#include "rastelo/printer_prompt.hpp"
#include "rastelo/record_block.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

void printSingleRecord(Session& s) {
  if (printerPrompt(s, false) != kPrintCancelled) {
    PrintRun run(s);
    if (printRecordBlock(s, run) && run.line(std::string(78, '='))) run.line("");
  }
  s.screen.clearRegion(23, 1, 25, 80);
}

}  // namespace rastelo
