#pragma once
// The model targets walk with the error log off, as the settings leave it;
// with VOXA_FUZZ_ERROR_LOG set they walk with it on, writing the log into a
// scratch program folder (started afresh for every input), so the reports
// and their offsets are fuzzed too.
#include <cstdlib>

#include "fuzz/scratch_folder.h"
#include "platform/program_folder.h"
#include "voxa/document/error_log.h"

namespace fuzzing {

inline void setErrorLogForInput() {
  static const bool on = [] {
    if (!std::getenv("VOXA_FUZZ_ERROR_LOG")) return false;
    platform::setProgramFolder(scratchFolder());
    return true;
  }();
  voxa::ErrorLogOn = on;
  if (on) voxa::ResetErrorLog();
}

}  // namespace fuzzing
