#pragma once
// The Change Scale dialog's work: the profile's geometry times one factor.
namespace voxa {

enum class ScaleOutcome {
  Changed,
  Unchanged,  // nothing to scale, or every value stayed as it was
  NotFinite,  // some product is beyond the double range: nothing changed
};

// Multiplies the corners of every box, the pivot of every gun station and the
// offset of every gun by `factor`, each rounded to 8 decimal places. Hard
// points, part locations, angles and limits stay. Every product is checked
// before the first value changes.
ScaleOutcome ScaleGeometry(double factor);

}  // namespace voxa
