#pragma once
// The two plain-text printouts: the parameter listing (File | Print: every
// control line's name with its value) and the air-file contents (the
// contents window's Print: the scan's listing lines, long ones split at their
// offset markers). Both print as lines with a nine-blank margin, a page header
// with the page number, and 55 body lines a page.
//
// The print dialog comes first; its page decides how many characters a line
// holds. A header too wide for the page first gives up the blanks before
// "Page" and only then characters in the middle of its path ("…"); a body
// line goes on in continuation lines. A value that cannot
// be decoded ends the listing: the lines before it are printed, then the
// conversion error is shown.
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
  // OpenPrinter's settings: the font at 8 points for the listing, 10 for the
  // contents; the lines are UTF-8.
  static platform::PrintJob NewJob(Kind kind);
  // Writes into `job`, within its columns; `airFileName` is a host path.
  Printout(Kind kind, std::string airFileName, platform::PrintJob& job);

  void PrintHeader();
  // Starts a new page first when the page is full; UTF-8 text.
  void PrintLine(std::string_view text);

 private:
  // before + path + after fitted to the page: the blanks leading `after`
  // shrink first, then the path in its middle.
  std::string fitted(const std::string& before, std::string_view path, std::string after) const;

  Kind kind_;
  std::string airFileName_;
  platform::PrintJob& job_;
  bool PrnFirstPage = true;
  int PrnLineCount = 0;
  int PrnPageNumber = 0;
};

// The parameter listing of control lines 0 to CtrlLastLine - 1 (the closing
// line is not printed). Decodes through the model only: the editors on the
// screen stay as they are. A value that cannot be decoded raises
// platform::ConvertError, which leaves the lines before the failing one in
// the job.
void FillParameterListing(platform::PrintJob& job);

struct ContentsPrintout {
  platform::PrintJob job;
  int unprintable = 0;  // long lines without an offset marker ("Error")
};
// The air-file contents of the given listing lines.
ContentsPrintout AirContentsJob(const std::vector<std::string>& lines);
// The same into a job the print dialog set up; returns the unprintable lines.
int FillAirContents(platform::PrintJob& job, const std::vector<std::string>& lines);

// File | Print (Print1Click): with more than one control line, builds the
// listing and hands it to the print dialog. A cancelled dialog prints nothing;
// a printout that cannot be written raises platform::FileError.
void PrintParameterListing(QWidget* parent);

// The contents window's Print: nothing for an empty list; an "Error" box for
// each long line without a marker once the rest has printed. A printout that
// cannot be written raises platform::FileError.
void PrintAirContents(const std::vector<std::string>& lines, QWidget* parent);

}  // namespace quillet
