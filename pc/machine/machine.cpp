#include "pc/machine/machine.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "pc/host/frontend_port.hpp"

namespace pc {

Machine::Machine(const Profile& profile, Clock clock, std::filesystem::path diskRoot)
    : profile_(profile),
      clock_(clock),
      video_(profile.adapter, profile.startMode()),
      speaker_(*this),
      disk_(std::move(diskRoot)) {
  disk_.setWriteProtected(profile.writeProtected);
  disk_.setRoomLeft(profile.diskRoom);
  printer_.setReady(profile.printerReady);
  printer_.setClock(&clock_);
}

double Machine::withPrinterDeadline(double deadline) const {
  auto jobEnd = printer_.jobDeadline();
  return jobEnd ? std::min(deadline, *jobEnd) : deadline;
}

void Machine::setWriteProtected(bool p) {
  profile_.writeProtected = p;
  disk_.setWriteProtected(p);
}

void Machine::setPrinterReady(bool ready) {
  profile_.printerReady = ready;
  printer_.setReady(ready);
}

uint8_t Machine::equipmentByte() const {
  int mode = profile_.startMode();
  uint8_t video = mode == 7 ? 0x30 : (mode == 0 || mode == 1) ? 0x10 : 0x20;
  return static_cast<uint8_t>(0x01 | 0x02 | video);  // disk drives present, maths coprocessor
}

uint16_t Machine::memoryKbytes() const { return static_cast<uint16_t>(profile_.memoryKbytes); }

bool Machine::keyWaiting() {
  FrontendPort port(*this);
  if (host_) host_->pump(port);
  printer_.poll();
  if (!keyboard_.empty()) return true;
  double now = clock_.elapsed();
  if (!host_) {
    passTime(now + kPollYield);
    return false;
  }
  if (clock_.isVirtual()) {
    host_->waitUntil(port, now + kPollYield);
    return !keyboard_.empty();
  }
  // On the real clock a wake-up costs more than the poll itself, so the yields of a run of empty
  // polls are paid together: each poll owes a millisecond, and the machine sleeps once the debt
  // reaches kPollBatch. On average a poll still takes its millisecond; a front-end that wakes on
  // input ends the sleep at the first key.
  pollDue_ = std::max(pollDue_, now) + kPollYield;
  if (pollDue_ - now >= pollBatch_) {
    const bool idle = video_.version() == batchVideo_ && speaker_.soundsMade() == batchSounds_ && !speaker_.gateTone() &&
                      speaker_.backgroundEnd() <= now;
    pollBatch_ = idle ? std::min(pollBatch_ * 2, kIdlePollBatch) : kPollBatch;
    // A job the program left open ends on time, not when the batch is paid.
    host_->waitUntil(port, withPrinterDeadline(pollDue_));
    printer_.poll();
    batchVideo_ = video_.version();
    batchSounds_ = speaker_.soundsMade();
  }
  return !keyboard_.empty();
}

std::optional<Key> Machine::pollKey() {
  if (!keyWaiting()) return std::nullopt;
  return keyboard_.pop();
}

Key Machine::readKey() {
  FrontendPort port(*this);
  if (host_) host_->pump(port);
  while (keyboard_.empty()) {
    if (!host_) throw SessionEnd{3, "waiting for a key with no keyboard"};
    // A job the program left open ends while it waits, not at the next key.
    host_->waitUntil(port, printer_.jobDeadline());
    printer_.poll();
  }
  return *keyboard_.pop();
}

// Only what is already in the buffer goes: a key the front-end has not delivered yet is typed
// after the discard, as a person types after seeing the screen.
void Machine::discardKeys() { keyboard_.clear(); }

uint8_t Machine::shiftState() {
  FrontendPort port(*this);
  if (host_) host_->pump(port);
  return keyboard_.shiftState();
}

void Machine::sleep(double seconds) {
  FrontendPort port(*this);
  double deadline = clock_.elapsed() + seconds;
  while (clock_.elapsed() < deadline) {
    if (host_) {
      host_->sleepUntil(port, withPrinterDeadline(deadline));
    } else {
      passTime(withPrinterDeadline(deadline));
    }
    printer_.poll();
  }
}

bool Machine::waitForKey(double seconds) {
  FrontendPort port(*this);
  double deadline = clock_.elapsed() + seconds;
  if (host_) host_->pump(port);
  while (keyboard_.empty() && clock_.elapsed() < deadline) {
    if (host_) {
      host_->waitUntil(port, withPrinterDeadline(deadline));
    } else {
      passTime(withPrinterDeadline(deadline));
    }
    printer_.poll();
  }
  return !keyboard_.empty();
}

void Machine::passTime(double deadline) {
  double left = deadline - clock_.elapsed();
  if (left <= 0) return;
  if (clock_.isVirtual()) {
    clock_.advance(left);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
}

void Machine::dosWrite(std::string_view bytes) {
  for (char c : bytes) {
    if (c == 7) {
      speaker_.beep();
    } else if (c == '\t') {
      // DOS, not the BIOS, expands a tab: blanks to the next column of eight
      do video_.teletype(' ');
      while (video_.cursorCol() % 8 != 0);
    } else {
      video_.teletype(static_cast<uint8_t>(c));
    }
  }
}

void Machine::exitProgram(int status) { throw ProgramExit{status, {}}; }
void Machine::exitProgram(int status, std::string report) { throw ProgramExit{status, std::move(report)}; }

}  // namespace pc
