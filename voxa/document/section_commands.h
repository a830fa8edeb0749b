#pragma once
// The section commands of the main window (New, Delete, Copy, Cut, Paste,
// Move, Mirror) as document operations: each takes the current entry from the
// windows' tab lists, changes the tables, BOXNORefs and the clipboards, brings
// the tab lists in step, selects and runs the show handler. None shows a
// message: what a command cannot do (no current entry, an empty clipboard, a
// move past either end) it leaves undone. Each returns whether a table (or
// BOXNORefs) changed, for DPChanged.
//
// Box numbers follow their boxes when boxes are deleted, pasted and moved;
// part numbers and payloads' hard-point indexes are changed by no command.
#include "voxa/document/document_windows.h"

namespace voxa {

// The sections, a parent table or the child list of its current entry.
enum class Section {
  BOX,         // DataBOXES
  BOXMAP,      // DataBOXMAPS of the current box
  SYSTEM,      // DataSYSTEMS (parts)
  EFFECT,      // DataEFFECTS of the current part
  GUNSTATION,  // DataGUNSTATIONS
  GUN,         // DataGUNS of the current station
  HP,          // DataHARDPOINTS
  PLPOINT,     // DataPLNAMES (payload points)
  PAYLOAD,     // DataPAYLOADS of the current payload point
};

// A parent New appends and selects the new entry; New of a hard point keeps
// the selection and refills ComboBoxHP; a child New appends to the current
// parent's list and selects it.
bool NewEntry(Section section, DocumentWindows& windows);
// Removes the current entry with its child list, selects the one before it
// (or the first); a box's numbers are freed, later boxes' numbers follow.
bool DeleteEntry(Section section, DocumentWindows& windows);

// A parent Copy takes the entry and its whole child list; a child Copy marks
// the parent clipboard empty (not for payloads) and takes the one child.
// Changes no table.
void CopyEntry(Section section, DocumentWindows& windows);
// Copy, then Delete.
bool CutEntry(Section section, DocumentWindows& windows);
// Inserts the clipboard after the current entry (first into an empty table);
// the selection stays. A child Paste inserts the first entry of the list
// clipboard.
bool PasteEntry(Section section, DocumentWindows& windows);
// Whether the section's popup menu enables its Paste item.
bool PasteEnabled(Section section);

// "Move <" (Forward, towards index 0) and "Move >" (Backward): exchanges the
// current entry with its neighbour and selects it where it went; the
// clipboards then hold the neighbour, as if it had been copied. Boxes, box
// maps, parts, gun stations, hard points and payload points.
enum class MoveWay { Forward, Backward };
bool MoveEntry(Section section, MoveWay way, DocumentWindows& windows);

// Mirror across the centre plane by setting the left/right edits (boxes:
// EditLR1 and EditLR2, hard points: EditLR) to the negated values, so the
// stored values are what the edits read back. Boxes and hard points.
bool MirrorEntry(Section section, DocumentWindows& windows);

}  // namespace voxa
