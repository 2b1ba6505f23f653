#pragma once

#include "mamma/page_writer.hpp"

namespace pc {
class Machine;
}

namespace mamma {

// One run of the guide: colour question, then the title screen and its paths until "2".
class Guide {
 public:
  explicit Guide(pc::Machine& machine);
  int run();

 private:
  void takeStartColours();
  void useColours(bool colour);

  pc::Machine& machine_;
  PageWriter screen_;
  int startForeground_ = 7;
  int startBackground_ = 0;
};

}  // namespace mamma
