// Placeholder bodies while the model is written.
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/number_text.h"
#include "quillet/model/value_codec.h"

namespace quillet {

// The tables are still sized to ControlFileCapacity, so code that indexes rows 0 to 1500 stays in
// range.
std::vector<std::string> CtrlSection(ControlFileCapacity), CtrlOffset(ControlFileCapacity),
    CtrlVariableName(ControlFileCapacity), CtrlDataFormat(ControlFileCapacity), CtrlFactor(ControlFileCapacity);
int CtrlLastLine = 0;
ControlFields SplitControlLine(std::string_view) { return {}; }
// Both readers return false, so LoadControlFile shows "Unable to continue" and OpenByName fails
// after reading the air file.
bool ReadControlText(std::string_view) { return false; }
bool ReadControlFile() { return false; }
std::string GridNameText(int) { return {}; }

int16_t TolerantStrToInt16(std::string_view) { return 0; }
double TolerantStrToReal(std::string_view) { return 0; }
std::string FloatToFixedText(double, int, int) { return {}; }

std::string AirFileName;
std::vector<std::string> FieldID;
std::vector<uint16_t> FieldNumber;
std::vector<std::string> FieldData;
std::vector<int> FieldLastIndex;
int FieldCount = 0;
std::string AirTail;
std::vector<std::string> AirContentsLines;
std::string AirBuffer;
int64_t AirBufferLength = 0;
std::string IdentifierText(uint16_t) { return {}; }
std::string ListingLine(uint16_t, std::string_view) { return {}; }
// The scan does nothing, so adopt leaves the record table and listing as they were while still
// renaming the document.
void ScanAirBytes(std::string_view) {}
void ScanAirFile() {}
void BuildAirBuffer() {}
std::filesystem::path BackupBase() { return {}; }
// Returning false makes SaveDocument fail, and makes SaveDocumentAs put the previous name back.
bool SaveAirFile() { return false; }

bool Modified = false;
// -1 is returned for every identifier, so no record is ever found.
int FindField(int) { return -1; }
VariableView DecodeVariable(int) { return {}; }
std::string ShowVariable(int) { return {}; }
std::string ControlInfoText(int, int, std::string_view) { return {}; }
// Every edit reports NotStored.
CommitResult CommitVariable(int, std::string_view) { return CommitResult::NotStored; }
std::string OutOfRangeMessage(int, std::string_view) { return {}; }

}  // namespace quillet
