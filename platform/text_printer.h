#pragma once
// The printer as a text device: a job is lines and page feeds in a named
// font, rendered by QPrinter on a printer or into a PDF file. Tests read the
// job's lines instead of printing.
#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace platform {

struct PrintJob {
  std::string title;                 // the job's title
  std::string fontName = "Courier New";
  int pointSize = 10;
  // Lines in the code page; an entry "\f" is a page feed.
  std::vector<std::string> lines;

  void writeLine(std::string line) { lines.push_back(std::move(line)); }
  void pageFeed() { lines.emplace_back("\f"); }
};

// Renders the job into a PDF file; false when the file cannot be written.
bool printToPdf(const PrintJob& job, const std::filesystem::path& pdf);

// Shows the print dialog (printer or PDF file) and prints; false when the
// user cancelled or printing failed.
bool printWithDialog(const PrintJob& job, QWidget* parent);

}  // namespace platform
