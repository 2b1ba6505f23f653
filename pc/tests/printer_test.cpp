#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pc/host/frontend_port.hpp"
#include "pc/machine/machine.hpp"
#include "pc/machine/printer.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

TEST(Printer, BytesReachTheSinkOnlyWhileReady) {
  auto folder = pc::testing::freshDisk();
  pc::Machine machine{pc::Profile{}, pc::Clock::virtualAt(0), folder};
  pc::FrontendPort port(machine);
  pc::Printer& printer = machine.printer();
  port.setPrintRoute(std::make_unique<pc::RawFileRoute>(folder / "out.prn"));
  EXPECT_TRUE(printer.write("uno\r\n"));
  port.setPrinterReady(false);
  EXPECT_FALSE(printer.write("due\r\n"));
  port.setPrinterReady(true);
  EXPECT_TRUE(printer.write("tre"));
  EXPECT_EQ(printer.output(), "uno\r\ntre");
  EXPECT_EQ(pc::testing::fileBytes(folder / "out.prn"), "uno\r\ntre");
}

TEST(Printer, AHostFileThatTakesNothingIsAPrinterNotReady) {
  auto folder = pc::testing::freshDisk();
  const std::filesystem::path sinks[] = {folder / "missing" / "out.prn", folder};  // no folder; a folder
  for (const auto& sink : sinks) {
    SCOPED_TRACE(sink.string());
    pc::Machine machine{pc::Profile{}, pc::Clock::virtualAt(0), folder};
    pc::FrontendPort(machine).setPrintRoute(std::make_unique<pc::RawFileRoute>(sink));
    EXPECT_FALSE(machine.printer().write("riga\r\n"));
    EXPECT_EQ(machine.printer().output(), "");
  }
  // Only the system's device takes nothing; a regular file of that name would take everything.
  if (std::filesystem::is_character_file("/dev/full")) {
    pc::Machine machine{pc::Profile{}, pc::Clock::virtualAt(0), folder};
    pc::FrontendPort(machine).setPrintRoute(std::make_unique<pc::RawFileRoute>("/dev/full"));
    EXPECT_FALSE(machine.printer().write(std::string(100000, 'x')));
  }
}

}  // namespace

namespace {

// Keeps the jobs it is given; can refuse them.
struct RecordingRoute : pc::PrintRoute {
  // Belongs to the fixture, since the route itself is moved into the printer.
  std::vector<std::string>* jobs;
  // Empty lets a job start; other text refuses it and becomes the report.
  std::string beginError;
  bool refuse = false;
  explicit RecordingRoute(std::vector<std::string>* j) : jobs(j) {}
  std::string begin() override { return beginError; }
  pc::PrintReport finish(std::string_view job) override {
    jobs->emplace_back(job);
    if (refuse) return {true, "rifiutato"};
    return {false, "lavoro " + std::to_string(jobs->size())};
  }
};

struct PrintJobs : ::testing::Test {
  pc::Machine machine{pc::Profile{}, pc::Clock::virtualAt(0), pc::testing::freshDisk()};
  pc::FrontendPort port{machine};
  std::vector<std::string> jobs;
  std::vector<pc::PrintReport> reports;
  RecordingRoute* route = nullptr;
  void SetUp() override {
    auto r = std::make_unique<RecordingRoute>(&jobs);
    route = r.get();
    port.setPrintRoute(std::move(r));
    port.setPrintReporter([this](const pc::PrintReport& r) { reports.push_back(r); });
  }
};

TEST_F(PrintJobs, AJobEndsAfterTwoSecondsWithoutBytesOrWhenTheProgramEnds) {
  auto& printer = machine.printer();
  EXPECT_TRUE(printer.write("a"));
  machine.sleep(1.9);
  EXPECT_TRUE(printer.write("b"));
  machine.sleep(1.9);  // each pause shorter than two seconds: still one job
  EXPECT_TRUE(printer.write("c"));
  EXPECT_TRUE(jobs.empty());
  machine.sleep(2.5);  // the job ends during the sleep, not at the next byte
  EXPECT_EQ(jobs, std::vector<std::string>{"abc"});
  EXPECT_TRUE(printer.write("d"));
  port.endPrintJob();
  port.endPrintJob();  // nothing open: no empty job
  EXPECT_EQ(jobs, (std::vector<std::string>{"abc", "d"}));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].text, "lavoro 2");
  EXPECT_EQ(printer.output(), "abcd");
}

// A front-end that moves the clock to each deadline and types a key when there is none.
struct KeyAtLastHost : pc::Host {
  std::vector<double> deadlines;
  void pump(pc::FrontendPort&) override {}
  void waitUntil(pc::FrontendPort& port, std::optional<double> deadline) override {
    if (deadline) {
      deadlines.push_back(*deadline);
      port.advanceClock(std::max(0.0, *deadline - port.now()));
    } else {
      port.pushKey({'k', 37});
    }
  }
  void sleepUntil(pc::FrontendPort& port, double deadline) override { waitUntil(port, deadline); }
};

TEST_F(PrintJobs, AProgramWaitingForAKeyStillHasItsJobHandedOn) {
  KeyAtLastHost host;
  port.attach(&host);
  port.advanceClock(5);
  machine.printer().write("lettera");
  machine.readKey();
  EXPECT_EQ(host.deadlines, std::vector<double>{7.0});
  EXPECT_EQ(jobs, std::vector<std::string>{"lettera"});
  port.attach(nullptr);
}

TEST_F(PrintJobs, ALostJobMakesThePrinterNotReadyAndIsSaidOnce) {
  route->refuse = true;
  auto& printer = machine.printer();
  EXPECT_TRUE(printer.write("a"));
  machine.sleep(3);
  EXPECT_FALSE(printer.ready());
  EXPECT_FALSE(printer.write("b"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].failed);
  EXPECT_EQ(reports[0].text, "rifiutato");
  // the switch puts it back, as Ctrl+F12 does; the next loss is said again
  port.setPrinterReady(true);
  EXPECT_TRUE(printer.write("c"));
  port.endPrintJob();
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PrintJobs, ARouteThatCannotStartAJobRefusesTheBytes) {
  route->beginError = "lp not found";
  auto& printer = machine.printer();
  EXPECT_FALSE(printer.write("a"));
  EXPECT_FALSE(printer.write("a"));
  EXPECT_EQ(printer.output(), "");
  ASSERT_EQ(reports.size(), 1u);  // a program retrying does not repeat the line
  EXPECT_EQ(reports[0].text, "lp not found");
  route->beginError.clear();
  EXPECT_TRUE(printer.write("b"));  // the condition is looked at again each time
  port.endPrintJob();
  EXPECT_EQ(jobs, std::vector<std::string>{"b"});
}

}  // namespace
