/*
 * Runs poppler's pdftotext on a printed PDF and brings its output and the job's own bytes to the
 * same form, one string per page, so that the two can be compared. outputOf starts the program and
 * collects what it writes; layoutPages and gridPages read two of its output formats. expectedPages
 * works from the bytes alone. expectPdfShowsBytes ties them together: the grid must match exactly,
 * the layout text only after textLines has taken the margin off.
 */
#include "pc/host/printing/tests/pdf_reading.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <regex>
#include <sstream>

#include "pc/machine/cp437.hpp"

extern char** environ;

namespace pdf_reading {
namespace {

// 210 mm in points, about 595.28. The column sums in gridPages start from this width, so they hold
// for A4 sheets.
constexpr double kA4Width = 210 / 25.4 * 72;
constexpr double kColumn = 7.2, kLine = 12, kTop = 36;

std::string withoutTrailingBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Lines joined by LF, without trailing blanks and trailing blank lines.
std::string joinPage(const std::vector<std::string>& lines) {
  // Counts down past the blank lines at the end; a page with nothing but blanks becomes an empty
  // string.
  size_t last = lines.size();
  while (last > 0 && withoutTrailingBlanks(lines[last - 1]).empty()) --last;
  std::string out;
  for (size_t i = 0; i < last; ++i) out += withoutTrailingBlanks(lines[i]) + "\n";
  return out;
}

std::string unescapeXml(std::string s) {
  // &amp; comes last: "&amp;lt;" has to end as the text "&lt;", and replacing the ampersand first
  // would turn it into "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::strlen(from), to);
  return s;
}

}  // namespace

std::optional<std::string> outputOf(const std::vector<std::string>& args) {
  // A temporary file takes the output instead of a pipe, so the program can write any amount and
  // end before reading starts.
  std::FILE* out = std::tmpfile();
  if (!out) return std::nullopt;
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // The pointers lead into args, which outlives the spawn; posix_spawnp wants char* but does not
  // change the strings.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is redirected; error messages still go where the test's own go.
  posix_spawn_file_actions_adddup2(&actions, fileno(out), 1);
  pid_t pid = 0;
  int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // The start is checked first, because waitpid with the pid still 0 would wait for some other
  // child. A program ended by a signal counts as failed, like one with a nonzero status.
  bool ok = started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::string text;
  // The child wrote through the same open file, so the shared position stands at the end of its
  // output.
  std::rewind(out);
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  std::fclose(out);
  if (!ok) return std::nullopt;
  return text;
}

std::vector<std::string> layoutPages(const std::filesystem::path& pdf) {
  auto text = outputOf({"pdftotext", "-layout", "-fixed", "7.2", pdf.string(), "-"});
  EXPECT_TRUE(text) << "pdftotext failed on " << pdf;
  std::vector<std::string> pages;
  if (!text) return pages;
  std::string page;
  for (char c : *text) {
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page += c;
    }
  }
  return pages;  // pdftotext ends every page, the last one too, with a form feed
}

std::vector<std::string> gridPages(const std::filesystem::path& pdf) {
  auto xml = outputOf({"pdftotext", "-bbox", pdf.string(), "-"});
  EXPECT_TRUE(xml) << "pdftotext -bbox failed on " << pdf;
  std::vector<std::string> pages;
  if (!xml) return pages;
  // On A4 the 80 columns take 576 points, which leaves about 9.64 on each side.
  const double left = (kA4Width - 80 * kColumn) / 2;
  // One pattern finds both page starts and words, in document order; a page start leaves group 1
  // unmatched, and the loop tells them apart by that.
  static const std::regex item(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<std::u32string> grid;
  auto flush = [&] {
    std::vector<std::string> lines;
    for (const auto& row : grid) {
      std::string line;
      for (char32_t ch : row) line += pc::utf8Encode(ch);
      lines.push_back(line);
    }
    pages.push_back(joinPage(lines));
    grid.clear();
  };
  // The first page start has no page before it to close. Later ones close the page before them,
  // and the last page is closed after the loop, so a page without words still gives an empty
  // string.
  bool inPage = false;
  for (auto it = std::sregex_iterator(xml->begin(), xml->end(), item); it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    if (!m[1].matched) {
      if (inPage) flush();
      inPage = true;
      continue;
    }
    // the middle of the word's box stands inside its line; its left edge at its column
    double yMiddle = (std::stod(m[2]) + std::stod(m[3])) / 2;
    auto line = static_cast<size_t>(std::floor((yMiddle - kTop) / kLine));
    auto column = static_cast<size_t>(std::lround((std::stod(m[1]) - left) / kColumn));
    std::string word = unescapeXml(m[4]);
    if (grid.size() <= line) grid.resize(line + 1);
    auto& row = grid[line];
    size_t pos = 0;
    // One column per character, not per byte: utf8Decode moves pos past the character it reads.
    // Columns no word has reached are filled with blanks.
    for (size_t c = column; pos < word.size(); ++c) {
      if (row.size() <= c) row.resize(c + 1, U' ');
      row[c] = pc::utf8Decode(word, pos);
    }
  }
  if (inPage) flush();
  return pages;
}

// Long lines and full sheets are not broken here and tabs are not expanded, so this suits jobs
// whose lines and pages fit the paper as they are.
std::vector<std::string> expectedPages(const std::string& bytes) {
  std::vector<std::string> pages;
  std::vector<std::string> lines{""};
  for (char c : bytes) {
    if (c == '\f') {
      pages.push_back(joinPage(lines));
      lines = {""};
    } else if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r') {
      lines.back() += pc::cp437ToUtf8(std::string(1, c));
    }
  }
  // What follows the last form feed is a page only if it has text: "a\f" is one page, while
  // "a\f\fb" is three with an empty one in the middle.
  std::string last = joinPage(lines);
  if (!last.empty()) pages.push_back(last);
  return pages;
}

std::vector<std::string> textLines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  size_t indent = std::string::npos;
  for (std::string line; std::getline(in, line);) {
    line = withoutTrailingBlanks(line);
    if (line.empty()) continue;
    // Blank lines are already skipped, so a character other than a blank is always found.
    indent = std::min(indent, line.find_first_not_of(' '));
    lines.push_back(line);
  }
  for (auto& line : lines) line = line.substr(indent);
  return lines;
}

void expectPdfShowsBytes(const std::filesystem::path& pdf, const std::string& bytes) {
  const auto expected = expectedPages(bytes);
  EXPECT_EQ(gridPages(pdf), expected);
  const auto layout = layoutPages(pdf);
  // A different page count ends the comparison here, since the loop indexes both lists by the same
  // number.
  ASSERT_EQ(layout.size(), expected.size()) << "pages";
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    EXPECT_EQ(textLines(layout[i]), textLines(expected[i]));
  }
}

}  // namespace pdf_reading
