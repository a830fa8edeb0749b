#pragma once
// The weapons template ARMS.DAT in the program folder: ready-made gun-station
// settings shared by every profile. Read at start-up, written at closing when
// it changed (the previous file kept as ARMS.OLD).
#include <string>
#include <string_view>
#include <vector>

#include "voxa/document/document.h"

namespace voxa {

struct RECARM {
  std::string Title;
  int32_t Trigger = 0, PartNo = 0, Spec = 0;
  double Round = 0, Speed = 0, Trace = 0, Flush = 0;
  int32_t Range = 0, Sound = 0, Tracer = 0;
  std::string Dice;
  double LR = 0, UL = 0, FA = 0;
  double Pitch = 0, Bank = 0, Heading = 0;
  double Left = 0, Right = 0, Up = 0, Down = 0;
  double Weight = 0;
  std::string Remark;
  bool operator==(const RECARM&) const = default;
};

extern std::vector<RECARM> DataARMS;
// Set by every change of the template (Add, Del, Up, Down, Modify with OK);
// cleared when the template is read or written.
extern bool ArmsChanged;
// Set by the title dialog's and the save dialog's OK; callers clear it first.
extern bool DialogOK;

// Appends the entries of ARMS.DAT to DataARMS; clears ArmsChanged. A missing
// file, a line with too few fields or a number that does not convert is
// skipped; start-up goes on. A file that exists but cannot be read sets
// ArmsProblem.
void ReadArms();
// Writes DataARMS to ARMS.DAT, the previous file becoming ARMS.OLD, and
// clears ArmsChanged. Raises platform::FileError when it cannot be written
// (nothing is changed then, ArmsChanged included).
// Does nothing after ArmsProblem was set: the template is then kept in
// memory only, and ARMS.DAT and ARMS.OLD stay as they are.
void WriteArms();
// Set by ReadArms when ARMS.DAT exists but cannot be read: the message that
// names the file and the reason, for the main window to show.
extern std::string ArmsProblem;

// The pieces, for tests and the fuzz target.
void ParseArmsText(std::string_view text);
std::string FormatArmsText();

// Station fields Trigger..Weight between an entry and a gun station.
RECARM ArmFromStation(const RECGUNSTATION& station, std::string title, std::string remark);

}  // namespace voxa
