#pragma once
// The Armaments dialog's work on the weapons template and on a gun station:
// Apply, Add, Del, Up, Down and Modify. Each template change sets
// ArmsChanged; an index that names no entry changes nothing.
#include <string>
#include <string_view>

#include "voxa/document/arms_file.h"

namespace voxa {

// A typed title as the template keeps it. Line breaks become blanks, and a
// title beginning with "[" or ";" gets a blank in front: the title starts its
// line in ARMS.DAT, and the reader ends the template at a line beginning with
// "[" and skips lines beginning with ";", so such a title would lose its
// entry (and with "[" all after it) at the next start.
std::string CleanArmTitle(std::string_view text);
// A typed remark as the template keeps it: line breaks become blanks, the
// rest as typed. The remark ends its line, so no first character can harm it.
std::string CleanArmRemark(std::string_view text);

// Copies the weapon values of DataARMS[arm] (trigger, spec, interval, speed,
// tracking, flash, range, sound, tracer, dice, weight) into
// DataGUNSTATIONS[station]; the station keeps its part number, pivot, angles
// and limits. True when the station changed.
bool ApplyArm(int arm, int station);

// Appends an entry made of every field of DataGUNSTATIONS[station], a comma
// in its Dice made a blank. False (nothing appended) when the station does
// not exist.
bool AddArm(int station, std::string title, std::string remark);
bool DeleteArm(int arm);
// Exchanges the entry with the one before (after) it; nothing on the first
// (last) entry.
bool MoveArmUp(int arm);
bool MoveArmDown(int arm);
// Sets the entry's title and remark.
bool ModifyArm(int arm, std::string title, std::string remark);

}  // namespace voxa
