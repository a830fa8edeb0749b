#pragma once
// The two plain-text printouts: the parameter listing (File | Print: every
// control line's name with its value) and the air-file contents (the
// contents window's Print: the scan's listing lines, long ones split at their
// offset markers). Both print as lines with a nine-blank margin, a page header
// with the page number, and 55 body lines a page.
//
// A printout is built whole as a print job before the print dialog shows, so
// a value that cannot be decoded ends it before anything reaches the printer,
// and a job is never left half open.
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_printer.h"

class QWidget;

namespace quillet {

inline constexpr const char* PrintFontName = "Courrier New";  // the platform falls back to a typewriter face
inline constexpr const char* PrintJobTitle = "Carrow Tarnwick";

// The page layout: PrnFirstPage, PrnLineCount and PrnPageNumber of one
// printout, writing into its job.
class Printout {
 public:
  enum Kind { ParameterListing, AirFileContents };
  // OpenPrinter: the font at 8 points for the listing, 10 for the contents.
  Printout(Kind kind, std::string airFileName);

  void PrintHeader();
  // Starts a new page first when the page is full.
  void PrintLine(std::string_view text);

  platform::PrintJob& job() { return job_; }

 private:
  Kind kind_;
  std::string airFileName_;
  platform::PrintJob job_;
  bool PrnFirstPage = true;
  int PrnLineCount = 0;
  int PrnPageNumber = 0;
};

// The parameter listing of control lines 0 to CtrlLastLine - 1 (the closing
// line is not printed). Decodes through the model only: the editors on the
// screen stay as they are. A value that cannot be decoded raises
// platform::ConvertError.
platform::PrintJob ParameterListingJob();

struct ContentsPrintout {
  platform::PrintJob job;
  int unprintable = 0;  // long lines without an offset marker ("Error")
};
// The air-file contents of the given listing lines.
ContentsPrintout AirContentsJob(const std::vector<std::string>& lines);

// File | Print (Print1Click): with more than one control line, builds the
// listing and hands it to the print dialog. A cancelled dialog prints nothing.
void PrintParameterListing(QWidget* parent);

// The contents window's Print: nothing for an empty list; an "Error" box for
// each long line without a marker once the rest has printed.
void PrintAirContents(const std::vector<std::string>& lines, QWidget* parent);

}  // namespace quillet
