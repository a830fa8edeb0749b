#pragma once
// The flight-model file image: the record table of the open *.air file, the
// scan that fills it, the rebuild and the safe write with three generations
// of backups.
//
// Record format (little-endian): identifier (4 bytes, of which the program
// uses the low 16 bits), data length (4 bytes, low 16 bits signed), data.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillet {

// Most bytes of a file that are split into records; whatever lies beyond is
// kept as tail bytes.
inline constexpr int64_t AirScanLimit = 20008;
// Most records the table takes.
inline constexpr int RecordCapacity = 1501;

// Full path of the open flight-model file.
extern std::string AirFileName;

// The record table, indexed by the record's position in the file.
extern std::vector<std::string> FieldID;       // identifier text: upper-case hex, no leading zeros ("401", "C00")
extern std::vector<uint16_t> FieldNumber;      // the same identifier as its 16-bit number (written back as is)
extern std::vector<std::string> FieldData;     // each record's data bytes (never transcoded)
extern std::vector<int> FieldLastIndex;        // each record's data length minus 1
extern int FieldCount;                         // records in the table

// Bytes that follow the last record taken (damage, trailing zeros, records
// the program cannot represent, anything beyond AirScanLimit): written back
// unchanged after the records.
extern std::string AirTail;

// The file-contents listing, one line per record (the contents window's
// HxListBox1), refilled by every scan.
extern std::vector<std::string> AirContentsLines;

// The image the last scan read (bytes scanned) or the last rebuild made.
extern std::string AirBuffer;
extern int64_t AirBufferLength;

// Identifier text of a 16-bit identifier: 0x1005 -> "1005", 0x0C00 -> "C00".
std::string IdentifierText(uint16_t identifier);
// The listing line of one record.
std::string ListingLine(uint16_t identifier, std::string_view data);

// Splits `bytes` (a whole file) into the record table, showing the scan's
// messages where it stops early; the records before the stop stay.
void ScanAirBytes(std::string_view bytes);
// Reads AirFileName and scans it. A file that cannot be read raises
// platform::FileError; the table is then emptied and Modified cleared, so
// that nothing of another file can be saved under this name.
void ScanAirFile();

// Rebuilds the identifier index FindField looks records up in; the scan
// calls it, code that fills the record table by hand must too.
void IndexRecords();

// Rebuilds the file image from the record table (and AirTail) into AirBuffer.
void BuildAirBuffer();

// The backup base: AirFileName without its ".air" (any case).
std::filesystem::path BackupBase();

// Rebuilds the image and writes it to AirFileName: the new file is written
// beside the old one first, then the backups rotate (.bk2 -> .bk3,
// .bak -> .bk2, .air -> .bak, dates kept) and the new file takes the old one's
// place. Returns true and clears Modified on success. On failure the error is
// shown, the old file, its backups and Modified stay as they were, and false
// is returned. Does not test Modified, touch the recently-used list or show
// the "saved" message: the Save commands do.
bool SaveAirFile();

}  // namespace quillet
