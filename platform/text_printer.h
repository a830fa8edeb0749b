#pragma once
// The printer as a text device: a job is lines and page feeds in a named
// font, rendered by QPrinter on a printer or into a PDF file. Tests install a
// ScriptedPrinter, which answers the print dialog and keeps the jobs, so that
// no test waits on a modal dialog or prints.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class QWidget;
class QPrinter;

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

// Renders the job on a printer that is set up already; false when it fails.
// Each "\f" entry starts a new page, and so does a line that no longer fits.
bool renderJob(const PrintJob& job, QPrinter& printer);

// Test double for printWithDialog: answers the dialog from a script (confirm
// when the script is empty) and keeps every confirmed job instead of
// printing. Installs itself; the destructor restores the previous state.
class ScriptedPrinter {
 public:
  ScriptedPrinter();
  ~ScriptedPrinter();
  ScriptedPrinter(const ScriptedPrinter&) = delete;
  ScriptedPrinter& operator=(const ScriptedPrinter&) = delete;

  void answer(bool confirm) { script_.push_back(confirm); }
  const std::vector<PrintJob>& jobs() const { return jobs_; }
  int dialogsShown() const { return dialogs_; }

  bool print(const PrintJob& job);  // what printWithDialog does meanwhile

 private:
  std::deque<bool> script_;
  std::vector<PrintJob> jobs_;
  int dialogs_ = 0;
  ScriptedPrinter* previous_;
};

}  // namespace platform
