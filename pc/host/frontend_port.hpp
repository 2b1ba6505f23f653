#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pc/host/host.hpp"
#include "pc/machine/machine.hpp"

namespace pc {

// The machine as a front-end or a launcher meets it: keys and the shift state go in, the clock
// moves, the screen, the sounds and the printer's jobs come out, the switches flip. Programs get
// the Machine and its BIOS and DOS services; they never include this. A port is only a view of the
// machine: make one where it is needed, as many as wanted.
class FrontendPort {
 public:
  explicit FrontendPort(Machine& machine) : machine_(machine) {}

  // The front-end the machine pumps while a program looks at the keyboard or waits (null: none).
  void attach(Host* host) { machine_.host_ = host; }
  Host* host() const { return machine_.host_; }
  const Profile& profile() const { return machine_.profile(); }

  // The BIOS keyboard buffer and shift state, as the keyboard's hardware fills them.
  // False when the buffer is full (the key is lost, as on the PC).
  bool pushKey(Key key) { return machine_.keyboard_.push(key); }
  bool keyBufferEmpty() const { return machine_.keyboard_.empty(); }
  bool keyBufferFull() const { return machine_.keyboard_.size() >= Keyboard::kCapacity; }
  size_t keysInBuffer() const { return machine_.keyboard_.size(); }
  // As it is now; unlike the machine's service it does not pump the front-end.
  uint8_t shiftState() const { return machine_.keyboard_.shiftState(); }
  void setShiftState(uint8_t state) { machine_.keyboard_.setShiftState(state); }
  void setAlt(bool held) { machine_.keyboard_.setAlt(held); }

  // Machine time; only virtual and stepped clocks can be advanced.
  const Clock& clock() const { return machine_.clock_; }
  double now() const { return machine_.clock_.elapsed(); }
  void advanceClock(double seconds) { machine_.clock_.advance(seconds); }

  // What to show: cells, attributes, cursor, mode, framebuffer and the change counter.
  const Video& screen() const { return machine_.video_; }
  // A front-end that cannot show the graphics modes takes them away from the programs.
  void setGraphicsAvailable(bool available) { machine_.video_.setGraphicsAvailable(available); }

  // Sounds not yet taken, to play or drop; the pitch through the open port 61h gate, if open.
  std::vector<SoundEvent> takeSounds() { return machine_.speaker_.takeEvents(); }
  std::optional<double> gateTone() const { return machine_.speaker_.gateTone(); }
  // Every sound so far (for a sound log); kept by default only on a virtual clock.
  const std::vector<SoundEvent>& soundHistory() const { return machine_.speaker_.history(); }
  void keepSoundHistory(bool keep) { machine_.speaker_.keepHistory(keep); }
  // A program starts afresh, as a new DOS process: the speaker's defaults, nothing queued.
  void resetSpeaker() { machine_.speaker_.reset(); }

  // Where the printer's jobs go and who is told what became of them.
  void setPrintRoute(std::unique_ptr<PrintRoute> route) { machine_.printer_.setRoute(std::move(route)); }
  void setPrintReporter(std::function<void(const PrintReport&)> reporter) { machine_.printer_.setReporter(std::move(reporter)); }
  // The program ended: its open job ends with it.
  void endPrintJob() { machine_.printer_.endJob(); }
  // Everything printed in this session.
  const std::string& printed() const { return machine_.printer_.output(); }

  // The switches a person flips (pc/host/switches.hpp).
  bool writeProtected() const { return machine_.disk_.writeProtected(); }
  void setWriteProtected(bool on) { machine_.setWriteProtected(on); }
  bool printerReady() const { return machine_.printer_.ready(); }
  void setPrinterReady(bool ready) { machine_.setPrinterReady(ready); }

  // The disk's host folder (a picture saved from the window goes there).
  const std::filesystem::path& diskRoot() const { return machine_.disk_.root(); }
  // Told of each change to the disk's files: a host that keeps them elsewhere writes them through.
  void setDiskChangeHook(DiskChangeHook hook) { machine_.disk_.setChangeHook(std::move(hook)); }

  // A short notice for the person at the machine, through the attached front-end.
  void showNotice(const std::string& text) {
    if (machine_.host_) machine_.host_->showNotice(*this, text);
  }

 private:
  Machine& machine_;
};

}  // namespace pc
