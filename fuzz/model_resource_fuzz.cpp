// The model reader's resource route on any bytes: module headers, the
// resource directory down to RCDATA #1, and the walk of what it holds.
#include <cstddef>
#include <cstdint>

#include "fuzz/error_log_switch.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setErrorLogForInput();
  voxa::WalkModelResource("FUZZ.MDL", {data, size});
  // Every outline entry names a vertex of its list; point entries may not,
  // and the look-up must say so instead of reading outside the list.
  for (const auto& entry : voxa::MDLDrawList) (void)voxa::MdlDrawVertex(entry);
  if (voxa::MdlGridRowCount() > 0) (void)voxa::MdlGridCells(voxa::MdlGridRowCount() - 1);
  (void)voxa::MdlGridCells(0);
  return 0;
}
