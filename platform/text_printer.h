#pragma once
// The printer as a text device: a job is lines and page feeds in a named
// font, rendered by QPrinter on a printer, or as a PDF made in memory and
// written into the file the print dialog named. Tests install a
// ScriptedPrinter, which answers the print dialog and keeps the jobs, so that
// no test waits on a modal dialog or prints.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWidget;
class QPrinter;

namespace platform {

struct PrintJob {
  std::string title;                 // the job's title
  std::string fontName = "Courier New";
  int pointSize = 10;
  // Lines in the code page (UTF-8 when utf8Lines is set, for printouts that
  // hold host paths); an entry "\f" is a page feed.
  std::vector<std::string> lines;
  bool utf8Lines = false;
  // Characters of the job's font that fit between the page's margins; set
  // by the print dialog before a fill runs, 0 while unknown.
  int columns = 0;

  void writeLine(std::string line) { lines.push_back(std::move(line)); }
  void pageFeed() { lines.emplace_back("\f"); }
};

// Renders the job into a PDF file; false when the file cannot be written.
bool printToPdf(const PrintJob& job, const std::filesystem::path& pdf);

// Shows the print dialog (printer or PDF file) and prints; false when the
// user cancelled. A printout that cannot be written raises FileError with
// the system's reason: a PDF file is made in memory and written by us, since
// the print system reports success for a file it could not write.
bool printWithDialog(const PrintJob& job, QWidget* parent);

// The printer first: shows the print dialog; once it is confirmed, sets the
// job's columns for the chosen page, lets `fill` write the lines and prints
// them. A fill that raises still prints the lines it wrote; its error then
// goes on to the caller. False when the user cancelled; FileError when the
// printout cannot be written.
bool printWithDialog(PrintJob& job, const std::function<void(PrintJob&)>& fill, QWidget* parent);

// Characters of the job's font that fit across the printer's page.
int pageColumns(const PrintJob& job, QPrinter& printer);

// Renders the job on a printer that is set up already; false when it fails.
// Each "\f" entry starts a new page, and so does a line that no longer fits.
bool renderJob(const PrintJob& job, QPrinter& printer);

// Test double for printWithDialog: answers the dialog from a script (confirm
// when the script is empty) and keeps every confirmed job instead of
// printing, or prints it into a file as the dialog's Print to File does.
// Installs itself; the destructor restores the previous state.
class ScriptedPrinter {
 public:
  ScriptedPrinter();
  ~ScriptedPrinter();
  ScriptedPrinter(const ScriptedPrinter&) = delete;
  ScriptedPrinter& operator=(const ScriptedPrinter&) = delete;

  void answer(bool confirm) { script_.push_back(confirm); }
  // The columns a confirmed dialog gives a job (0: no limit, the default).
  void setColumns(int columns) { columns_ = columns; }
  // Confirmed jobs are also printed into this file (PDF, the default page),
  // failing as printWithDialog does; empty: none.
  void printToFile(std::filesystem::path file) { file_ = std::move(file); }
  // A stand-in for the dialog comes up over its parent while it answers and
  // goes, leaving the windows as the real dialog does: none of them active
  // until the window manager gives the focus back.
  void showDialogs(bool show) { showDialogs_ = show; }
  const std::vector<PrintJob>& jobs() const { return jobs_; }
  int dialogsShown() const { return dialogs_; }

  bool print(const PrintJob& job);  // what printWithDialog does meanwhile
  bool print(PrintJob& job, const std::function<void(PrintJob&)>& fill, QWidget* parent = nullptr);

 private:
  std::deque<bool> script_;
  std::vector<PrintJob> jobs_;
  int dialogs_ = 0;
  int columns_ = 0;
  bool showDialogs_ = false;
  std::filesystem::path file_;
  ScriptedPrinter* previous_;
};

}  // namespace platform
