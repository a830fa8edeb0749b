/*
 * Cleans typed text for the weapons template and edits the template list DataARMS and the
 * gun-station table DataGUNSTATIONS. Each edit first checks its indices with NamesEntry and
 * returns false, changing nothing, when one is rejected. Add, Del, Up, Down and Modify set
 * ArmsChanged. ApplyArm changes only the station, never ArmsChanged, and reports whether any
 * copied value differed.
 */
#include "voxa/document/arms_commands.h"

#include <algorithm>
#include <utility>

#include "voxa/document/document.h"

namespace voxa {

namespace {

// Every line break (CR LF, LF or CR) as one blank: an entry is one line.
std::string blanksForLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Works byte by byte, so multi-byte characters pass through unchanged; the output never grows,
  // which is why the reserve is enough.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(' ');
      // Skipping the LF of a CR LF pair makes "a\r\nb" become "a b" and not "a  b"; a lone CR or
      // LF is one blank each.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // one break
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string CleanArmTitle(std::string_view text) {
  // Only the first character counts: "[Gun]" becomes " [Gun]", while "Gun[1]" and an empty title
  // stay as they are.
  const bool guarded = !text.empty() && (text.front() == '[' || text.front() == ';');
  return (guarded ? " " : "") + blanksForLineBreaks(text);
}

std::string CleanArmRemark(std::string_view text) { return blanksForLineBreaks(text); }

bool ApplyArm(int arm, int station) {
  if (!NamesEntry(arm, DataARMS.size()) || !NamesEntry(station, DataGUNSTATIONS.size()))
    return false;
  const RECARM& a = DataARMS[static_cast<size_t>(arm)];
  RECGUNSTATION& s = DataGUNSTATIONS[static_cast<size_t>(station)];
  // Snapshot taken before the copy so the result can tell whether anything actually changed.
  const RECGUNSTATION before = s;
  s.Trigger = a.Trigger;
  s.Spec = a.Spec;
  s.Round = a.Round;
  s.Speed = a.Speed;
  s.Trace = a.Trace;
  s.Flush = a.Flush;
  s.Range = a.Range;
  s.Sound = a.Sound;
  s.Tracer = a.Tracer;
  s.Dice = a.Dice;
  s.Weight = a.Weight;
  // Applying the same entry twice in a row returns true, then false the second time, because every
  // copied value already matches.
  return !(s == before);
}

bool AddArm(int station, std::string title, std::string remark) {
  if (!NamesEntry(station, DataGUNSTATIONS.size())) return false;
  RECARM arm = ArmFromStation(DataGUNSTATIONS[static_cast<size_t>(station)], std::move(title),
                              std::move(remark));
  // The template holds Dice as its text: a comma would shift the fields after
  // it, so it becomes a blank.
  std::replace(arm.Dice.begin(), arm.Dice.end(), ',', ' ');
  DataARMS.push_back(std::move(arm));
  ArmsChanged = true;
  return true;
}

bool DeleteArm(int arm) {
  if (!NamesEntry(arm, DataARMS.size())) return false;
  // Later entries shift down by one, so an index held for a following entry now names the next
  // one.
  DataARMS.erase(DataARMS.begin() + arm);
  ArmsChanged = true;
  return true;
}

bool MoveArmUp(int arm) {
  // Index 0 is refused because there is no entry before it.
  if (!NamesEntry(arm, DataARMS.size()) || arm == 0) return false;
  std::swap(DataARMS[static_cast<size_t>(arm)], DataARMS[static_cast<size_t>(arm - 1)]);
  ArmsChanged = true;
  return true;
}

bool MoveArmDown(int arm) {
  // The second check refuses the last entry, since arm + 1 then names nothing.
  if (!NamesEntry(arm, DataARMS.size()) || !NamesEntry(arm + 1, DataARMS.size())) return false;
  std::swap(DataARMS[static_cast<size_t>(arm)], DataARMS[static_cast<size_t>(arm + 1)]);
  ArmsChanged = true;
  return true;
}

bool ModifyArm(int arm, std::string title, std::string remark) {
  if (!NamesEntry(arm, DataARMS.size())) return false;
  RECARM& a = DataARMS[static_cast<size_t>(arm)];
  // Title and remark are stored as passed; no cleaning happens here, so line breaks or a leading
  // "[" remain unless the caller ran CleanArmTitle or CleanArmRemark.
  a.Title = std::move(title);
  a.Remark = std::move(remark);
  ArmsChanged = true;
  return true;
}

}  // namespace voxa
