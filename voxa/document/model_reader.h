#pragma once
// Finding the model file (*.MDL) that belongs to a damage profile, and getting
// its drawing program out of it: as the RCDATA resource #1 of the module, or
// as the raw data of its third section. Both hand the data to WalkMDLData.
//
// Calling order, the same for every caller (profile open, Open of a *.mdl,
// a model named on the command line), with the busy cursor shown around it:
//   MDLLoaded = false; the resource route; if (!MDLLoaded) the third-section
//   route; if (!MDLLoaded) show "MDL read error".
// ReadModel does this, reading the file once, and returns what the windows
// need.
#include <filesystem>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace voxa {

enum class MdlReadStatus {
  NoModelFile,  // nothing at the model path: tables emptied; "Wireframe" off
                // and unchecked, "MDL Address" hidden
  NotRead,      // the file is there but gave no model data (see the log)
  Walked,       // the tables hold the model: "Wireframe" on and checked,
                // "MDL Address" visible when WireMdlAdrs is "YES", polygon
                // range adjusted, Blue Print redrawn and captioned
};

struct MdlReadResult {
  MdlReadStatus status = MdlReadStatus::NoModelFile;
  // The located model file (both dialogs' initial folder becomes its folder
  // whenever it exists); empty with NoModelFile.
  std::filesystem::path modelPath;
};

// `path` is a profile (MODEL\<name>.MDL beside it, or MODEL\<name>_n.MDL when
// `original`, i.e. WireOriginal is "YES", and the first is missing) or a model
// file itself (extension .MDL in any case). Names match without regard to case.
std::optional<std::filesystem::path> LocateModelFile(const std::string& path, bool original);

// The calling order above; the status is Walked when MDLLoaded ended true.
// Raises platform::FileError when the error log cannot be written.
MdlReadResult ReadModel(const std::string& path, bool original);

// The two routes over a model file already in memory (ReadModel calls them
// once the file is read; `modelPath` names it in the log). NotRead when the
// file gives no model data.
// The resource route walks the RCDATA #1 resource from its offset 30 to its
// end; a file that is not a module or has no such resource is logged and
// leaves MDLLoaded false.
// The third-section route walks that section's raw data; a file that is not
// a module ("MZ", "PE\0\0", at least three sections, the section inside the
// file) is not walked and leaves MDLLoaded as it was.
MdlReadStatus WalkModelResource(const std::filesystem::path& modelPath,
                                std::span<const uint8_t> file);
MdlReadStatus WalkModelThirdSection(const std::filesystem::path& modelPath,
                                    std::span<const uint8_t> file);

// "Blue Print   [" + model file name + "]".
std::string MdlBluePrintCaption(const std::filesystem::path& modelPath);

}  // namespace voxa
