#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace pc {

// The first parallel printer: a byte sink that can be "not ready".
class Printer {
 public:
  bool ready() const { return ready_; }
  void setReady(bool ready) { ready_ = ready; }
  // Sends bytes; false when the printer is not ready or the host file does not take them.
  bool write(std::string_view bytes);
  // Everything printed in this session.
  const std::string& output() const { return output_; }
  // Also append every printed byte to this file.
  void setSink(std::filesystem::path file) { sink_ = std::move(file); }

 private:
  bool ready_ = true;
  std::string output_;
  std::filesystem::path sink_;
};

}  // namespace pc
