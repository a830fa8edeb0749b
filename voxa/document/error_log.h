#pragma once
// The error log Voxa_Err.log in the program folder: started afresh with its
// banner at every start, and given a time-stamped line for every problem the
// model reader finds while ErrorLogOn is set (settings [WIRE FRAME] ERROR_LOG).
#include <string>

namespace voxa {

extern bool ErrorLogOn;

// Deletes the previous run's log and writes the banner line. Raises
// platform::FileError, naming the log, when it cannot be started (a folder in
// its place, a program folder that is not writable); later lines still go
// the way WriteErrorLog gives.
void ResetErrorLog();

// Appends "[" + date + " " + time + "] " + message when ErrorLogOn is set.
// Outside an ErrorLogRun the line is written at once (the log is opened,
// appended to and closed); inside one it joins the run's buffer. A log that
// cannot be appended to in place (read-only, or a folder in its place) is
// rewritten through Temp_Log.tmp; when that cannot take the log's place, the
// lines stay in Temp_Log.tmp. Raises platform::FileError when the lines
// cannot be written at all.
void WriteErrorLog(const std::string& message);

// A run of log lines (a model walk): while one lives, the log stays open and
// the lines collect in one buffer that is written out when it grows large and
// when the run ends, so that thousands of lines cost a few writes instead of
// an open, write and close each. The file ends up byte for byte as if every
// line had been written alone. Its first line opens the log, so a log that
// cannot be written stops the caller at that line, as a line written alone
// does. Runs nest; the outermost one writes.
class ErrorLogRun {
 public:
  ErrorLogRun();
  // Writes what is still held, without raising: a run left by an exception
  // leaves every line logged before it in the file.
  ~ErrorLogRun();
  ErrorLogRun(const ErrorLogRun&) = delete;
  ErrorLogRun& operator=(const ErrorLogRun&) = delete;

  // Ends the run: writes what is still held and closes the log. Raises
  // platform::FileError when that fails, keeping every whole line written
  // before the failure and no part of a line.
  void Close();

 private:
  bool owner_ = false;
  bool closed_ = false;
};

}  // namespace voxa
