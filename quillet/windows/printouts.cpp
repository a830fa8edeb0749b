#include "quillet/windows/printouts.h"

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

}  // namespace

Printout::Printout(Kind kind, std::string airFileName)
    : kind_(kind), airFileName_(std::move(airFileName)) {
  job_.title = PrintJobTitle;
  job_.fontName = PrintFontName;
  job_.pointSize = kind == ParameterListing ? 8 : 10;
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
    job_.writeLine(margin + "Carrow Tarnwick  -   Parameter Listing for " + airFileName_ +
                   std::string(35, ' ') + "Page" + pageNumberText(PrnPageNumber));
    job_.writeLine(margin);
    job_.writeLine(margin);
  } else {
    job_.writeLine(margin);
    job_.writeLine(margin);
    job_.writeLine(margin + "Carrow Tarnwick   Page" + pageNumberText(PrnPageNumber));
    job_.writeLine(margin);
    job_.writeLine(margin + "Air File Contents of:  " + airFileName_);
    job_.writeLine(margin);
    job_.writeLine(margin);
  }
}

void Printout::PrintLine(std::string_view text) {
  if (PrnLineCount > 60) PrintHeader();
  job_.writeLine(std::string(kMargin) + std::string(text));
  ++PrnLineCount;
}

platform::PrintJob ParameterListingJob() {
  Printout printout(Printout::ParameterListing, platform::encodeFromUtf8(AirFileName));
  printout.PrintHeader();
  for (int i = 0; i < CtrlLastLine; ++i)
    printout.PrintLine(CtrlVariableName[static_cast<size_t>(i)] + ":  " + ShowVariable(i));
  return std::move(printout.job());
}

ContentsPrintout AirContentsJob(const std::vector<std::string>& lines) {
  Printout printout(Printout::AirFileContents, platform::encodeFromUtf8(AirFileName));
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
  return {std::move(printout.job()), unprintable};
}

void PrintParameterListing(QWidget* parent) {
  if (CtrlLastLine <= 0) return;
  const platform::PrintJob job = ParameterListingJob();
  platform::printWithDialog(job, parent);
}

void PrintAirContents(const std::vector<std::string>& lines, QWidget* parent) {
  if (lines.empty()) return;
  const ContentsPrintout printout = AirContentsJob(lines);
  if (!platform::printWithDialog(printout.job, parent)) return;
  for (int i = 0; i < printout.unprintable; ++i) platform::ShowMessage("Error");
}

}  // namespace quillet
