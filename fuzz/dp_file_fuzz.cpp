// The damage-profile reader on any bytes, through the entry points the main
// window uses: read the file, save it, read the saved file again. The second
// read must give what the first gave, as far as the file stores it: the
// saved text of both reads is the same. What the format itself loses on the
// way (so the second read differs from the first there, and the comparison
// of the saved texts is where it shows): box corners come back sorted per
// axis, reals keep 15 significant digits, box maps and parts without a part
// number and blank comment lines are dropped, names are trimmed (box names
// of the full format too, which a box line may hold untrimmed), and the
// reduced format (any kind but "2") drops hard points, payloads, misc data and
// box numbers. A box name holding "," (read from "[STRINGS]") breaks the
// fields of the reduced format's box line, which has no escape for it: such
// a document is not compared. The first byte picks the kind the file is
// saved in.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/messages.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/headless_windows.h"
#include "voxa/document/settings_file.h"
#include "voxa/document/text_helpers.h"
#include "fuzz/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The child tables keep one list per parent entry whatever the file held.
void checkParallelTables() {
  if (voxa::DataBOXMAPS.size() != voxa::DataBOXES.size() ||
      voxa::DataEFFECTS.size() != voxa::DataSYSTEMS.size() ||
      voxa::DataGUNS.size() != voxa::DataGUNSTATIONS.size() ||
      voxa::DataPAYLOADS.size() != voxa::DataPLNAMES.size())
    __builtin_trap();
}

// The document goes with its input: a run that leaves nothing behind is not
// run once more by the leak check.
struct ResetAfterRun {
  ~ResetAfterRun() { voxa::ResetDocumentState(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::ScriptedMessages quiet;
  const ResetAfterRun reset;
  const fs::path input = fuzzing::scratchFolder() / "in.dp";
  const fs::path saved = fuzzing::scratchFolder() / "out.dp";
  fuzzing::writeBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));
  std::error_code ec;
  fs::remove(saved, ec);
  fs::remove(voxa::BackupPathFor(saved.string()), ec);

  voxa::HeadlessWindows windows;
  voxa::ResetDocumentState();
  voxa::SimVersion = std::string(1, size > 0 && (data[0] & 1) ? '1' : '2');  // not a literal: GCC 12 warns falsely
  try {
    voxa::ReadDPFile(input.string(), windows);
  } catch (const platform::ConvertError&) {
    // A [STRINGS] index that is not a number ends the load; the tables stand.
    checkParallelTables();
    return 0;
  }
  checkParallelTables();
  const bool kind2 = voxa::SimVersion == "2";
  const size_t boxes = voxa::DataBOXES.size();
  const size_t stations = voxa::DataGUNSTATIONS.size();
  const size_t hardPoints = voxa::DataHARDPOINTS.size();
  const size_t points = voxa::DataPLNAMES.size();
  const bool commaInBoxLine =
      !kind2 && std::any_of(voxa::DataBOXES.begin(), voxa::DataBOXES.end(),
                            [](const voxa::RECBOX& box) { return box.Name.find(',') != std::string::npos; });
  const size_t numberedParts = static_cast<size_t>(std::count_if(
      voxa::DataSYSTEMS.begin(), voxa::DataSYSTEMS.end(),
      [](const voxa::RECSYSTEM& part) { return part.PartNo != voxa::NoPart; }));

  // The full format names boxes in "[STRINGS]", whose names read back
  // trimmed; a name read from a box line may not be.
  if (kind2)
    for (auto& box : voxa::DataBOXES) box.Name = voxa::Trimmed(box.Name);
  if (!voxa::WriteDPFile(saved.string(), windows)) __builtin_trap();
  const std::string written = fuzzing::readBytes(saved);
  voxa::ReadDPFile(saved.string(), windows);
  checkParallelTables();
  if (voxa::DataBOXES.size() != boxes || voxa::DataGUNSTATIONS.size() != stations ||
      voxa::DataSYSTEMS.size() != numberedParts)
    __builtin_trap();
  if (kind2 && (voxa::DataHARDPOINTS.size() != hardPoints || voxa::DataPLNAMES.size() != points))
    __builtin_trap();
  if (voxa::FormatDPText(voxa::SimVersion) != written && !commaInBoxLine) __builtin_trap();
  return 0;
}
