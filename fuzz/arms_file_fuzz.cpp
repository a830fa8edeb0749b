// The ARMS.DAT reader on any bytes, and the writer on what it read: the
// written text must read back to the same entries. Lost on the way, as the
// format has it: reals keep 15 significant digits, so the first read and the
// second compare reals by their written text; from then on the entries must
// come back exactly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "voxa/document/arms_file.h"
#include "voxa/document/number_text.h"

namespace {

std::vector<voxa::RECARM> readBack(std::string_view text) {
  voxa::DataARMS.clear();
  voxa::ParseArmsText(text);
  return voxa::DataARMS;
}

bool sameReal(double a, double b) { return voxa::RealToFileText(a) == voxa::RealToFileText(b); }

bool sameAsWritten(const voxa::RECARM& a, const voxa::RECARM& b) {
  return a.Title == b.Title && a.Trigger == b.Trigger && a.PartNo == b.PartNo && a.Spec == b.Spec &&
         sameReal(a.Round, b.Round) && sameReal(a.Speed, b.Speed) && sameReal(a.Trace, b.Trace) &&
         sameReal(a.Flush, b.Flush) && a.Range == b.Range && a.Sound == b.Sound &&
         a.Tracer == b.Tracer && a.Dice == b.Dice && sameReal(a.LR, b.LR) && sameReal(a.UL, b.UL) &&
         sameReal(a.FA, b.FA) && sameReal(a.Pitch, b.Pitch) && sameReal(a.Bank, b.Bank) &&
         sameReal(a.Heading, b.Heading) && sameReal(a.Left, b.Left) && sameReal(a.Right, b.Right) &&
         sameReal(a.Up, b.Up) && sameReal(a.Down, b.Down) && sameReal(a.Weight, b.Weight) &&
         a.Remark == b.Remark;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto first = readBack(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto second = readBack(voxa::FormatArmsText());
  if (second.size() != first.size()) __builtin_trap();
  for (size_t i = 0; i < first.size(); ++i)
    if (!sameAsWritten(first[i], second[i])) __builtin_trap();
  if (readBack(voxa::FormatArmsText()) != second) __builtin_trap();
  voxa::DataARMS.clear();
  return 0;
}
