/*
 * Holds the document's tables, clipboards and change flag, and looks up parts in DataSYSTEMS by
 * number, index or name. Each clipboard record is marked empty by a sentinel in one field rather
 * than by a flag: the ClipNoData name, Trigger -99 or LR 999999. The list clipboards count as
 * empty when they have no entries. NewDocument clears the tables, tab lists and clipboards, then
 * fills the misc and comment lines, runs the show handlers and clears DPChanged last.
 */
#include "voxa/document/document.h"

#include <ctime>

#include "platform/locale.h"
#include "voxa/document/settings_file.h"

namespace voxa {

std::vector<RECBOX> DataBOXES;
std::vector<std::vector<TBoxMapRec>> DataBOXMAPS;
std::vector<RECSYSTEM> DataSYSTEMS;
std::vector<std::vector<RECEFFECT>> DataEFFECTS;
std::vector<RECGUNSTATION> DataGUNSTATIONS;
std::vector<std::vector<TGunRec>> DataGUNS;
std::vector<THardPointRec> DataHARDPOINTS;
std::vector<RECPAYLOAD> DataPLNAMES;
std::vector<std::vector<RECPAYLD>> DataPAYLOADS;

// Sized one past BoxNumberCount so box numbers 1..BoxNumberCount index it directly.
std::vector<std::string> BOXNORefs(BoxNumberCount + 1);
std::vector<std::string> RemLines;
std::vector<std::string> MiscLines;

// Starts with the ClipNoData name, so ClipBOXEmpty is true before any Copy.
RECBOX ClipBOX{ClipNoData, 0, 0, 0, 0, 0, 0};
std::vector<TBoxMapRec> ClipBOXMAPS;
RECSYSTEM ClipSYSTEM{0, 0, ClipNoData, false, 0, 0, 0};
std::vector<RECEFFECT> ClipEFFECTS;
// Only Trigger is set to the -99 marker; every other field keeps its default.
RECGUNSTATION ClipGUNSTATION = [] {
  RECGUNSTATION empty;
  empty.Trigger = -99;
  return empty;
}();
std::vector<TGunRec> ClipGUNS;
THardPointRec ClipHP{999999, 0, 0};
RECPAYLOAD ClipPLNAME{ClipNoData};
std::vector<RECPAYLD> ClipPAYLOADS;

bool DPChanged = false;

bool ClipBOXEmpty() { return ClipBOX.Name == ClipNoData; }
bool ClipSYSTEMEmpty() { return ClipSYSTEM.Name == ClipNoData; }
bool ClipGUNSTATIONEmpty() { return ClipGUNSTATION.Trigger == -99; }
bool ClipHPEmpty() { return ClipHP.LR == 999999; }
bool ClipPLNAMEEmpty() { return ClipPLNAME.Name == ClipNoData; }

// Returns the first part with that number, so duplicate numbers resolve to the earliest entry; an
// empty string means no match.
std::string PartNameByNumber(int32_t partNo) {
  for (const auto& part : DataSYSTEMS)
    if (part.PartNo == partNo) return part.Name;
  return {};
}

std::string PartNameByIndex(int32_t index) {
  // Both -1 and DataSYSTEMS.size() give an empty string.
  if (index < 0 || static_cast<size_t>(index) >= DataSYSTEMS.size()) return {};
  return DataSYSTEMS[static_cast<size_t>(index)].Name;
}

// NoPart is returned when no part has exactly this name; the comparison is case-sensitive.
int32_t PartIndexByName(const std::string& name) {
  for (size_t i = 0; i < DataSYSTEMS.size(); ++i)
    if (DataSYSTEMS[i].Name == name) return static_cast<int32_t>(i);
  return NoPart;
}

int32_t PartNumberByName(const std::string& name) {
  for (const auto& part : DataSYSTEMS)
    if (part.Name == name) return part.PartNo;
  return NoPart;
}

int32_t PartIndexByNumber(int32_t partNo) {
  for (size_t i = 0; i < DataSYSTEMS.size(); ++i)
    if (DataSYSTEMS[i].PartNo == partNo) return static_cast<int32_t>(i);
  return NoPart;
}

void ClearClipboards() {
  // Only the markers: the other fields of the clipboard records stay.
  ClipBOX.Name = ClipNoData;
  ClipBOXMAPS.clear();
  ClipSYSTEM.Name = ClipNoData;
  ClipEFFECTS.clear();
  ClipGUNSTATION.Trigger = -99;
  ClipGUNS.clear();
  ClipHP.LR = 999999;
  ClipPLNAME.Name = ClipNoData;
  ClipPAYLOADS.clear();
}

namespace {

void clearTables() {
  DataBOXES.clear();
  DataSYSTEMS.clear();
  DataBOXMAPS.clear();
  DataEFFECTS.clear();
  DataGUNSTATIONS.clear();
  DataGUNS.clear();
  DataHARDPOINTS.clear();
  DataPLNAMES.clear();
  DataPAYLOADS.clear();
}

// The show handlers a new or loaded document runs, parents first.
constexpr TabList kShownLists[] = {TabList::BOX, TabList::STRING, TabList::GUNSTATION,
                                   TabList::HP, TabList::PLPOINT};

}  // namespace

void ClearDocument(DocumentWindows& windows) {
  clearTables();
  // Grows the list only when it is too short, then empties entries 1..BoxNumberCount; index 0 is
  // left as it is.
  if (BOXNORefs.size() < BoxNumberCount + 1) BOXNORefs.resize(BoxNumberCount + 1);
  for (int k = 1; k <= BoxNumberCount; ++k) BOXNORefs[k].clear();
  for (TabList list : {TabList::BOX, TabList::BOXMAP, TabList::BOXNO, TabList::STRING,
                       TabList::EFFECT, TabList::GUNSTATION, TabList::GUN, TabList::HP,
                       TabList::PLPOINT, TabList::PAYLOAD})
    windows.clearTabs(list);
  ClearClipboards();
}

void ClearScrapePoints(DocumentWindows& windows) { windows.clearScrapePoints(); }

void ClearWireframe(DocumentWindows& windows) { windows.clearWireframe(); }

// Unlike ClearDocument, this touches no window and also empties the comment and misc lines and
// clears DPChanged.
void ResetDocumentState() {
  clearTables();
  BOXNORefs.assign(BoxNumberCount + 1, std::string());
  RemLines.clear();
  MiscLines.clear();
  ClearClipboards();
  DPChanged = false;
}

RECBOX NewBoxRecord(int n) {
  RECBOX box;
  // For example, n = 3 gives "*** New Box *** (3)".
  box.Name = "*** New Box *** (" + std::to_string(n) + ")";
  return box;
}

TBoxMapRec NewBoxMapRecord() { return TBoxMapRec{0, NoPart}; }

RECSYSTEM NewSystemRecord(int n) {
  RECSYSTEM part;
  part.PartNo = NoPart;
  part.Name = "*** New Part *** (" + std::to_string(n) + ")";
  return part;
}

RECEFFECT NewEffectRecord() { return RECEFFECT{}; }

RECGUNSTATION NewGunStationRecord() {
  // A new station belongs to no part, with Spec 1 and the dice text "1d1*8".
  RECGUNSTATION station;
  station.PartNo = NoPart;
  station.Spec = 1;
  station.Dice = "1d1*8";
  return station;
}

TGunRec NewGunRecord() { return TGunRec{}; }

THardPointRec NewHardPointRecord() { return THardPointRec{}; }

RECPAYLOAD NewPayloadPointRecord(int n) {
  return RECPAYLOAD{"*** New Payload *** (" + std::to_string(n) + ")"};
}

RECPAYLD NewPayloadRecord() { return RECPAYLD{}; }

std::vector<std::string> NewCommentLines() {
  // The second comment line is this moment's local short date and long time.
  const std::time_t now = std::time(nullptr);
  return {"; Created or Modified by Voxa.",
          "; " + platform::shortDateText(now) + " " + platform::longTimeText(now)};
}

void RunShowHandlers(DocumentWindows& windows) {
  for (TabList list : kShownLists) windows.runChange(list);
}

void NewDocument(DocumentWindows& windows) {
  ClearDocument(windows);
  ClearScrapePoints(windows);
  ClearWireframe(windows);
  // Misc lines start as a copy of MiscDataLines, so edits to the document never alter that source.
  MiscLines = MiscDataLines;
  windows.showMisc();
  RemLines = NewCommentLines();
  windows.showComments();
  windows.setOpenFileName("");
  windows.setSaveFileName("");
  RunShowHandlers(windows);
  // Cleared only after every setup step, so a fresh document counts as unchanged.
  DPChanged = false;
  windows.setMainCaption("Voxa");
  windows.setBluePrintCaption("Blue Print");
}

}  // namespace voxa
