/*
 * Runs the document's open, close and save sequences over the record table and the control table.
 * Both open paths read the file's bytes first and hand them to adopt, which names, scans and marks
 * the document open in one step. Both saves go through SaveAirFile and, on success, finishSave.
 * DocumentOpen and Modified are the shared state these sequences set.
 */
#include "quillet/model/document_commands.h"

#include "platform/file_io.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/value_codec.h"

namespace fs = std::filesystem;

namespace quillet {

bool DocumentOpen = false;

namespace {

// The scan works on the bytes already read, so the name is set first and Modified cleared only
// after the table is filled.
void adopt(const fs::path& file, std::string_view bytes) {
  AirFileName = file.string();
  ScanAirBytes(bytes);
  Modified = false;
  DocumentOpen = true;
}

// Any read error is shown as host text; a reader that gives no text gets a generic "Cannot open
// file" message.
std::optional<std::string> readAirFile(const fs::path& file) {
  std::string error;
  auto bytes = platform::readFileBytes(file, &error);
  if (!bytes) platform::ShowHostMessage(error.empty() ? "Cannot open file " + file.string() : error);
  return bytes;
}

// The touch callback is optional: an empty std::function or an empty file name skips the
// recently-used update.
bool finishSave(const TouchRecent& touch) {
  if (touch && !AirFileName.empty()) touch(AirFileName);
  Modified = false;
  platform::ShowHostMessage("File " + AirFileName + " saved.");
  return true;
}

}  // namespace

// A FileError from ReadControlFile is not caught here and reaches the caller.
bool LoadControlFile() {
  if (ReadControlFile()) return true;
  platform::ShowMessage("Unable to continue");
  return false;
}

bool OpenAirFile(const fs::path& file) {
  const auto bytes = readAirFile(file);
  if (!bytes) return false;
  adopt(file, *bytes);
  return true;
}

bool OpenByName(const std::string& path) {
  const fs::path file(path);
  if (!platform::fileExists(file)) {
    platform::ShowHostMessage("Unable to open file: " + path + "\n\r\n\r" +
                              "   Choose aircraft from File | Open menu.");
    return false;
  }
  const auto bytes = readAirFile(file);
  // Short-circuit: when the air file cannot be read, the control file is not read at all.
  if (!bytes || !LoadControlFile()) return false;
  adopt(file, *bytes);
  return true;
}

void CloseDocument() {
  // An empty byte view clears every record table, the listing and AirTail.
  ScanAirBytes({});
  Modified = false;
  DocumentOpen = false;
}

std::vector<std::string> DocumentValues() {
  std::vector<std::string> values;
  // With CtrlLastLine at -1 the result is empty.
  for (int line = 0; line <= CtrlLastLine; ++line) values.push_back(ShowVariable(line));
  return values;
}

bool SaveDocument(const TouchRecent& touch) {
  if (!Modified) return false;
  if (!SaveAirFile()) return false;
  return finishSave(touch);
}

bool SaveDocumentAs(const fs::path& chosen, const TouchRecent& touch) {
  // An empty path returns before AirFileName is touched.
  if (!Modified || chosen.empty()) return false;
  const std::string previous = AirFileName;
  AirFileName = chosen.string();
  if (!SaveAirFile()) {
    AirFileName = previous;
    return false;
  }
  return finishSave(touch);
}

}  // namespace quillet
