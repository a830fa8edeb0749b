#pragma once
// The open damage profile: module-level tables (one document at a time), the
// box-number table, the section clipboards and the changed flag, with the part
// look-ups, the reset operations and the data side of the New commands.
//
// Positions are metres: LR left(-)/right(+), UL up(+)/down(-), FA fore(+)/aft(-).
// A child table (DataBOXMAPS, DataEFFECTS, DataGUNS, DataPAYLOADS) always has
// exactly one list per entry of its parent table, in the same order.
//
// DPChanged rule, for every window and command: set it on every change the
// user makes to the document (an edit that stores a value different from the
// shown one, every command that changes a table, a drag in the Blue Print, the
// scale dialog); never set it for showing an entry. The reader, the writer,
// New and start-up clear it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "voxa/document/document_windows.h"

namespace voxa {

// Whether a tab index names an entry of a table of `size` entries; every
// command and handler tests this before touching a table.
inline bool NamesEntry(int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) < size;
}

// "no part" in every part-number field.
constexpr int32_t NoPart = -99;

struct RECBOX {
  std::string Name;
  double LR1 = 0, UL1 = 0, FA1 = 0;
  double LR2 = 0, UL2 = 0, FA2 = 0;
  bool operator==(const RECBOX&) const = default;
};

struct TBoxMapRec {
  int32_t Ratio = 0;   // percent of the box's hits
  int32_t PartNo = 0;  // a RECSYSTEM's PartNo; NoPart = none
  bool operator==(const TBoxMapRec&) const = default;
};

struct RECSYSTEM {
  int32_t LifePoint = 0;
  int32_t PartNo = 0;  // a code of the settings' [PARTS]; NoPart = none chosen
  std::string Name;
  bool HasLocation = false;
  double LR = 0, UL = 0, FA = 0;
  bool operator==(const RECSYSTEM&) const = default;
};

struct RECEFFECT {
  int32_t Ratio = 0;    // percent of the life point
  std::string Effect;   // a name of [EFFECTS]; "LIBRARY": LibName is used
  int32_t Par1 = 0;     // smoke kind
  int32_t Par2 = 0;     // severity
  std::string LibName;
  bool operator==(const RECEFFECT&) const = default;
};

struct RECGUNSTATION {
  int32_t Trigger = 0;
  int32_t PartNo = 0;
  int32_t Spec = 0;
  double Round = 0, Speed = 0, Trace = 0, Flush = 0;
  int32_t Range = 0, Sound = 0, Tracer = 0;
  std::string Dice;
  double LR = 0, UL = 0, FA = 0;
  double Pitch = 0, Bank = 0, Heading = 0;
  double Left = 0, Right = 0, Up = 0, Down = 0;
  double Weight = 0;
  bool operator==(const RECGUNSTATION&) const = default;
};

struct TGunRec {
  int32_t MaxAmmo = 0;
  double LR = 0, UL = 0, FA = 0;
  double Pitch = 0, Heading = 0;
  int32_t TracerOn = 0;
  int32_t DefaultAmmo = 0;
  bool operator==(const TGunRec&) const = default;
};

struct THardPointRec {
  double LR = 0, UL = 0, FA = 0;
  bool operator==(const THardPointRec&) const = default;
};

struct RECPAYLOAD {
  std::string Name;
  bool operator==(const RECPAYLOAD&) const = default;
};

struct RECPAYLD {
  int32_t MountNo = 0;  // index into DataHARDPOINTS
  std::string Payload;
  int32_t Par1 = 0, Par2 = 0;
  bool operator==(const RECPAYLD&) const = default;
};

extern std::vector<RECBOX> DataBOXES;
extern std::vector<std::vector<TBoxMapRec>> DataBOXMAPS;
extern std::vector<RECSYSTEM> DataSYSTEMS;
extern std::vector<std::vector<RECEFFECT>> DataEFFECTS;
extern std::vector<RECGUNSTATION> DataGUNSTATIONS;
extern std::vector<std::vector<TGunRec>> DataGUNS;
extern std::vector<THardPointRec> DataHARDPOINTS;
extern std::vector<RECPAYLOAD> DataPLNAMES;
extern std::vector<std::vector<RECPAYLD>> DataPAYLOADS;

// Box numbers: entry k (1..120) is the decimal text of the owning box's index,
// or empty. Entry 0 is never used. 121 entries from start-up.
constexpr int BoxNumberCount = 120;
extern std::vector<std::string> BOXNORefs;

// The comments window's lines (TFormREM.Memo1) and the misc window's lines
// (TFormMISC.Memo1): part of the document, written to and read from the
// file. The windows show them and write every edit back.
extern std::vector<std::string> RemLines;
extern std::vector<std::string> MiscLines;

// Section clipboards. A parent clipboard is empty by its marker field.
extern RECBOX ClipBOX;                  // empty: Name == "_no_data_"
extern std::vector<TBoxMapRec> ClipBOXMAPS;
extern RECSYSTEM ClipSYSTEM;            // empty: Name == "_no_data_"
extern std::vector<RECEFFECT> ClipEFFECTS;
extern RECGUNSTATION ClipGUNSTATION;    // empty: Trigger == -99
extern std::vector<TGunRec> ClipGUNS;
extern THardPointRec ClipHP;            // empty: LR == 999999
extern RECPAYLOAD ClipPLNAME;           // empty: Name == "_no_data_"
extern std::vector<RECPAYLD> ClipPAYLOADS;

inline const char* const ClipNoData = "_no_data_";
bool ClipBOXEmpty();
bool ClipSYSTEMEmpty();
bool ClipGUNSTATIONEmpty();
bool ClipHPEmpty();
bool ClipPLNAMEEmpty();

// The document has changes not yet saved (see the rule above).
extern bool DPChanged;

// Part look-ups: first match in table order, exact text comparison.
std::string PartNameByNumber(int32_t partNo);     // empty when none
std::string PartNameByIndex(int32_t index);       // the caller passes a valid index
int32_t PartIndexByName(const std::string& name);  // NoPart when none
int32_t PartNumberByName(const std::string& name); // NoPart when none
int32_t PartIndexByNumber(int32_t partNo);         // NoPart when none

// Reset operations.
void ClearClipboards();
// Empties the tables, the box numbers (entries 1..120) and the section
// windows' tab lists, then the clipboards. Comments and misc lines stay.
void ClearDocument(DocumentWindows& windows);
void ClearScrapePoints(DocumentWindows& windows);
void ClearWireframe(DocumentWindows& windows);
// Start-up state: empty tables, 121 empty box numbers, empty clipboards,
// no comments or misc lines, DPChanged false. Needs no windows.
void ResetDocumentState();

// Default records of the New commands; n is the new entry's index.
RECBOX NewBoxRecord(int n);
TBoxMapRec NewBoxMapRecord();
RECSYSTEM NewSystemRecord(int n);
RECEFFECT NewEffectRecord();
RECGUNSTATION NewGunStationRecord();
TGunRec NewGunRecord();
THardPointRec NewHardPointRecord();
RECPAYLOAD NewPayloadPointRecord(int n);
RECPAYLD NewPayloadRecord();

// The New commands the reader runs (data and tabs, then the show handler,
// without the Blue Print redraw of the main window's commands, which are
// NewEntry in section_commands.h).
// Appends a default box with an empty map list, its tab in BOX and BOXNO,
// selects it and runs the BOX change handler.
void NewBOX(DocumentWindows& windows);
// Appends a default map to the current box (BOX tab index); rebuilds the
// BOXMAP tabs, selects the last and runs its change handler. Nothing without
// a current box.
void NewBOXMAP(DocumentWindows& windows);
// Appends a default payload point with an empty payload list, its tab,
// selects it and runs the PLPOINT change handler.
void NewPLNAME(DocumentWindows& windows);

// The comment lines a new document starts with: the program's line and the
// date and time.
std::vector<std::string> NewCommentLines();
// The show handlers of the box, part, gun-station, hard-point and
// payload-point tab lists, in that order.
void RunShowHandlers(DocumentWindows& windows);

// The New command of the File menu (ActionNEWExecute) without its window
// caption parts: resets, misc lines from the settings, the two comment
// lines, empty dialog names, show handlers, DPChanged false, captions.
void NewDocument(DocumentWindows& windows);

}  // namespace voxa
