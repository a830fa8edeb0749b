#include "quillet/windows/printouts.h"

#include <algorithm>
#include <cstdio>

#include "platform/codepage.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/value_codec.h"

namespace quillet {
namespace {

constexpr std::string_view kMargin = "         ";  // nine blanks before every line
constexpr std::string_view kMarker = " Offset:";
// A contents line longer than this is split at its offset markers.
constexpr size_t kLongestContentsLine = 101;

std::string pageNumberText(int page) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", page);  // "%3.0d": three wide, right-aligned
  return text;
}

// Printed lines are UTF-8: counted, cut and wrapped by characters.
std::vector<size_t> characterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size();) {
    starts.push_back(i);
    platform::nextUtf8(text, i);
  }
  return starts;
}

size_t characterCount(std::string_view text) { return characterStarts(text).size(); }

}  // namespace

platform::PrintJob Printout::NewJob(Kind kind) {
  platform::PrintJob job;
  job.title = PrintJobTitle;
  job.fontName = PrintFontName;
  job.pointSize = kind == ParameterListing ? 8 : 10;
  job.utf8Lines = true;  // host paths in the headers, file texts decoded
  return job;
}

Printout::Printout(Kind kind, std::string airFileName, platform::PrintJob& job)
    : kind_(kind), airFileName_(std::move(airFileName)), job_(job) {}

std::string Printout::fitted(const std::string& before, std::string_view path, std::string after) const {
  const size_t columns = static_cast<size_t>(job_.columns);
  const std::vector<size_t> starts = characterStarts(path);
  size_t fixed = characterCount(before) + characterCount(after);
  if (columns == 0 || fixed + starts.size() <= columns) return before + std::string(path) + after;
  // First the run of blanks before "Page N" gives way, down to one blank, so
  // that the path stays readable whenever it fits on the line.
  const size_t lead = after.find_first_not_of(' ');
  const size_t blanks = lead == std::string::npos ? after.size() : lead;
  const size_t spare = blanks > 1 ? blanks - 1 : 0;
  const size_t dropped = std::min(spare, fixed + starts.size() - columns);
  after.erase(0, dropped);
  fixed -= dropped;
  if (fixed + starts.size() <= columns) return before + std::string(path) + after;
  // Then the path loses characters in its middle, so that its start and its
  // file name stay, and so does what follows it; never below a few
  // characters on each side of the "…".
  const size_t shortest = std::min<size_t>(starts.size(), 12);
  const size_t keep = std::max(columns > fixed + 1 ? columns - fixed - 1 : 0, shortest);
  if (keep >= starts.size()) return before + std::string(path) + after;
  const size_t head = (keep + 1) / 2, tail = keep / 2;
  const std::string_view first = path.substr(0, starts[head]);
  const std::string_view last = tail == 0 ? std::string_view() : path.substr(starts[starts.size() - tail]);
  return before + std::string(first) + "\u2026" + std::string(last) + after;
}

void Printout::PrintHeader() {
  if (PrnFirstPage) PrnFirstPage = false;
  else job_.pageFeed();
  PrnLineCount = 6;
  ++PrnPageNumber;
  const std::string margin(kMargin);
  if (kind_ == ParameterListing) {
    job_.writeLine(margin);
    job_.writeLine(margin);
    job_.writeLine(fitted(margin + "Carrow Tarnwick  -   Parameter Listing for ", airFileName_,
                          std::string(35, ' ') + "Page" + pageNumberText(PrnPageNumber)));
    job_.writeLine(margin);
    job_.writeLine(margin);
  } else {
    job_.writeLine(margin);
    job_.writeLine(margin);
    job_.writeLine(margin + "Carrow Tarnwick   Page" + pageNumberText(PrnPageNumber));
    job_.writeLine(margin);
    job_.writeLine(fitted(margin + "Air File Contents of:  ", airFileName_, ""));
    job_.writeLine(margin);
    job_.writeLine(margin);
  }
}

void Printout::PrintLine(std::string_view text) {
  // A line wider than the page goes on in continuation lines under it,
  // broken after a blank where there is one.
  const size_t width = job_.columns > static_cast<int>(kMargin.size())
                           ? static_cast<size_t>(job_.columns) - kMargin.size()
                           : 0;
  do {
    std::string_view part = text;
    if (width > 0) {
      const std::vector<size_t> starts = characterStarts(text);
      if (starts.size() > width) {
        size_t cut = starts[width];
        const size_t blank = text.substr(0, cut).rfind(' ');
        if (blank != std::string_view::npos && blank >= starts[width / 2]) cut = blank + 1;
        part = text.substr(0, cut);
      }
    }
    if (PrnLineCount > 60) PrintHeader();
    job_.writeLine(std::string(kMargin) + std::string(part));
    ++PrnLineCount;
    text.remove_prefix(part.size());
  } while (!text.empty());
}

void FillParameterListing(platform::PrintJob& job) {
  Printout printout(Printout::ParameterListing, AirFileName, job);
  printout.PrintHeader();
  for (int i = 0; i < CtrlLastLine; ++i)
    printout.PrintLine(platform::decodeToUtf8(CtrlVariableName[static_cast<size_t>(i)] + ":  " + ShowVariable(i)));
}

ContentsPrintout AirContentsJob(const std::vector<std::string>& lines) {
  ContentsPrintout out{Printout::NewJob(Printout::AirFileContents), 0};
  out.unprintable = FillAirContents(out.job, lines);
  return out;
}

int FillAirContents(platform::PrintJob& job, const std::vector<std::string>& lines) {
  Printout printout(Printout::AirFileContents, AirFileName, job);
  int unprintable = 0;
  printout.PrintHeader();
  for (const std::string& line : lines) {
    const std::string_view text(line);
    if (text.size() <= kLongestContentsLine) {
      printout.PrintLine(text);
      continue;
    }
    size_t marker = text.find(kMarker);
    if (marker == std::string_view::npos) {
      ++unprintable;
      continue;
    }
    printout.PrintLine(text.substr(0, marker));
    // Each marker's "Offset:" (without its leading blank) up to the blank
    // that begins the next marker, or to the end of the line.
    while (marker != std::string_view::npos) {
      const size_t next = text.find(kMarker, marker + 1);
      const size_t from = marker + 1;
      const size_t to = next == std::string_view::npos ? text.size() : next;
      printout.PrintLine("  " + std::string(text.substr(from, to - from)));
      marker = next;
    }
  }
  return unprintable;
}

void PrintParameterListing(QWidget* parent) {
  if (CtrlLastLine <= 0) return;
  platform::PrintJob job = Printout::NewJob(Printout::ParameterListing);
  platform::printWithDialog(job, FillParameterListing, parent);
}

void PrintAirContents(const std::vector<std::string>& lines, QWidget* parent) {
  if (lines.empty()) return;
  platform::PrintJob job = Printout::NewJob(Printout::AirFileContents);
  int unprintable = 0;
  if (!platform::printWithDialog(job, [&](platform::PrintJob& j) { unprintable = FillAirContents(j, lines); },
                                 parent))
    return;
  for (int i = 0; i < unprintable; ++i) platform::ShowMessage("Error");
}

}  // namespace quillet
