#pragma once
// Opening and saving the flight-model document: the sequences the main
// window's Open, open by name, Save and Save As run, callable without a
// window. The window asks its questions and shows its dialogs first, then
// calls these and shows what they leave in the tables.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quillet {

// A flight-model file is open (the record table holds it).
extern bool DocumentOpen;

// The control file, as every open reads it first. False after the reader's
// own messages and "Unable to continue"; the control table then keeps what it
// held. A file that cannot be read raises platform::FileError.
bool LoadControlFile();

// Reads `file` and makes it the open document: AirFileName, the record table
// and the contents listing, Modified cleared. False after a message naming
// the file when it cannot be read; the open document stays as it was.
bool OpenAirFile(const std::filesystem::path& file);

// The open by name: "Unable to open file: ..." when there is no such file;
// otherwise the file is read before the control file, so that a failure of
// either leaves the open document as it was, and then made the open document.
bool OpenByName(const std::string& path);

// Leaves no document open: the record table and the contents listing empty,
// Modified clear. AirFileName keeps naming the last file, for the
// recently-used list.
void CloseDocument();

// The grid's value column: the value text of every control line, the
// parameter listing's values. A line that does not decode raises
// platform::ConvertError.
std::vector<std::string> DocumentValues();

// Called with the saved file's path, to put it on top of the recently-used
// list.
using TouchRecent = std::function<void(const std::string&)>;

// Save: nothing (false) unless Modified. Otherwise writes the file with its
// backups; on success touches the recently-used list, clears Modified and
// says "File <path> saved.". A failed save has shown why and changed nothing.
bool SaveDocument(const TouchRecent& touch = {});

// Save As to `chosen`, after the window's dialog and replace question:
// nothing (false) unless Modified. The document takes the new name only when
// it was written; a failed save keeps the previous name.
bool SaveDocumentAs(const std::filesystem::path& chosen, const TouchRecent& touch = {});

}  // namespace quillet
