#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "pc/machine/clock.hpp"
#include "pc/machine/disk.hpp"
#include "pc/machine/keyboard.hpp"
#include "pc/machine/printer.hpp"
#include "pc/machine/profile.hpp"
#include "pc/machine/program_exit.hpp"
#include "pc/machine/speaker.hpp"
#include "pc/machine/video.hpp"

namespace pc {

class FrontendPort;
class Host;

// The virtual PC as a program sees it: the BIOS and DOS services. Programs get a Machine& and
// nothing global. What a front-end does to it (typing, moving the clock, taking the sounds, routing
// the printer, flipping the switches) goes through a FrontendPort (pc/host/frontend_port.hpp).
class Machine {
 public:
  Machine(const Profile& profile, Clock clock, std::filesystem::path diskRoot);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const Profile& profile() const { return profile_; }

  Video& video() { return video_; }
  const Video& video() const { return video_; }
  // The time of day and the time since the start; only the front-end moves it.
  const Clock& clock() const { return clock_; }
  Speaker& speaker() { return speaker_; }
  Printer& printer() { return printer_; }
  Disk& disk() { return disk_; }

  // BIOS data area.
  uint8_t equipmentByte() const;  // bits 4-5: 11 = monochrome 80x25, 10 = colour 80x25
  uint16_t memoryKbytes() const;  // 0040:0013

  // Keyboard services. keyWaiting() does not wait: it lets the front-end deliver, and when no
  // key is there yields about a millisecond so polling loops cost almost nothing (on the real
  // clock the yields of a run of empty polls are taken together, kPollBatch at a time or more).
  static constexpr double kPollYield = 0.001;
  static constexpr double kPollBatch = 1.0 / 60;  // one frame of a 60 Hz display
  // Polls that change nothing on the screen or in the speaker are a program only waiting: their
  // batches double, up to this, so it wakes about four times a second. Keys (and the shift keys)
  // still end the sleep at once, and so does the end of a print job; a change brings one-frame
  // batches back.
  static constexpr double kIdlePollBatch = 16.0 / 60;
  bool keyWaiting();
  std::optional<Key> pollKey();
  Key readKey();  // waits
  void discardKeys();
  uint8_t shiftState();  // pumps the front-end first, so ALT held is seen

  // Lets machine time pass (keys typed meanwhile stay in the buffer).
  void sleep(double seconds);
  // Waits for a key or until `seconds` pass; true when a key is waiting.
  bool waitForKey(double seconds);

  // DOS standard output: teletype with the bell sounding.
  void dosWrite(std::string_view bytes);

  // Ends the running program from anywhere.
  [[noreturn]] void exitProgram(int status);
  // Ends it with a one-line report for the person, said when the terminal or window is given back.
  [[noreturn]] void exitProgram(int status, std::string report);

 private:
  friend class FrontendPort;
  // The switchable parts of the profile (write protection, printer), flipped by the front-end.
  void setWriteProtected(bool p);
  void setPrinterReady(bool ready);

  Profile profile_;
  Clock clock_;
  Video video_;
  Keyboard keyboard_;
  Speaker speaker_;
  Printer printer_;
  Disk disk_;
  // With no front-end: time passes by itself (virtual) or in a plain sleep (real).
  void passTime(double deadline);
  // A wait wakes when the open print job ends, so the job is handed on while the program waits.
  double withPrinterDeadline(double deadline) const;

  Host* host_ = nullptr;
  double pollDue_ = 0;             // real clock: when the empty polls so far have had their time
  double pollBatch_ = kPollBatch;  // real clock: the debt the next batch sleeps at
  // What the screen and the speaker were at the end of the last batch.
  uint64_t batchVideo_ = 0;
  uint64_t batchSounds_ = 0;
};

}  // namespace pc
