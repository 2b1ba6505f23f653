#include <ctime>

#include "rastelo/dbase/dbase.hpp"

namespace rastelo::dbase {

// The one place the kit reads the host's calendar.
Date hostToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace rastelo::dbase
