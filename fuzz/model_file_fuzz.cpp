// The model reader's third-section route on any bytes, and the opcode walk
// over the bytes themselves (as a resource would hand them over).
#include <cstddef>
#include <cstdint>

#include "fuzz/error_log_switch.h"
#include "voxa/document/model_data.h"
#include "voxa/document/model_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::setErrorLogForInput();
  voxa::WalkModelThirdSection("FUZZ.MDL", {data, size});
  voxa::WalkMDLData("FUZZ.MDL", {data, size}, 0, size);
  for (const auto& entry : voxa::MDLDrawList) (void)voxa::MdlDrawVertex(entry);
  for (const auto& list : voxa::MDLVertexLists)
    if (list.count() > 0) (void)list.vertex(list.count() - 1);
  return 0;
}
