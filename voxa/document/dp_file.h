#pragma once
// The damage-profile file (*.dp): a text file of sections, read into and
// written from the document (document.h). Bytes in, bytes out: lines end with
// CR LF, LF or CR on reading, CR LF on writing.
#include <string>
#include <string_view>

#include "voxa/document/document_windows.h"

namespace voxa {

// Loads the file at path into the document and refreshes the windows. A
// missing file does nothing. A "[STRINGS]" index that is not a whole number
// raises platform::ConvertError, a file that cannot be read
// platform::FileError; either way the save dialog's file name is emptied
// first, so that OverWrite cannot put the half-read document over a file.
void ReadDPFile(const std::string& path, DocumentWindows& windows);

// Asks "File already exist. Overwrite ?" when path exists (false when not
// confirmed), writes the document with the previous file kept as *.DBK, and
// updates caption, open dialog and history. A failed write raises
// platform::FileError and leaves the previous file and its .DBK untouched.
bool WriteDPFile(const std::string& path, DocumentWindows& windows);

// The pieces, for tests, the fuzz target and the benchmark. Parsing needs the
// windows only for the tabs and New commands it runs; it does no finishing.
void ParseDPText(std::string_view text, DocumentWindows& windows);
// The file text for the simulator kind ("2": full format). Drops blank
// comment lines from RemLines first, as the writer does.
std::string FormatDPText(const std::string& simVersion);

// path with its extension replaced by ".DBK" (or ".DBK" appended).
std::string BackupPathFor(const std::string& path);

}  // namespace voxa
