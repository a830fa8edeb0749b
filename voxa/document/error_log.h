#pragma once
// The error log Voxa_Err.log in the program folder: started afresh with its
// banner at every start, and given a time-stamped line for every problem the
// model reader finds while ErrorLogOn is set (settings [WIRE FRAME] ERROR_LOG).
#include <string>

namespace voxa {

extern bool ErrorLogOn;

// Deletes the previous run's log and writes the banner line. A log that cannot
// be written (read-only program folder) leaves the program without a log.
void ResetErrorLog();

// Appends "[" + date + " " + time + "] " + message when ErrorLogOn is set.
void WriteErrorLog(const std::string& message);

}  // namespace voxa
