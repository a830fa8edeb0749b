/*
 * Scales the profile's geometry in two passes over the same fields: the first only checks that
 * every product stays finite, the second stores each rounded product and notes whether any value
 * moved.
 */
#include "voxa/document/scale_commands.h"

#include <cmath>
#include <functional>

#include "voxa/document/document.h"
#include "voxa/document/number_text.h"

namespace voxa {

namespace {

// Every scaled field, in table order.
void forEachScaledValue(const std::function<void(double&)>& visit) {
  for (RECBOX& box : DataBOXES) {
    for (double* v : {&box.LR1, &box.UL1, &box.FA1, &box.LR2, &box.UL2, &box.FA2}) visit(*v);
  }
  for (size_t i = 0; i < DataGUNSTATIONS.size(); ++i) {
    RECGUNSTATION& station = DataGUNSTATIONS[i];
    for (double* v : {&station.LR, &station.UL, &station.FA}) visit(*v);
    // Stations past the end of DataGUNS have no guns to visit.
    if (i >= DataGUNS.size()) continue;
    for (TGunRec& gun : DataGUNS[i]) {
      for (double* v : {&gun.LR, &gun.UL, &gun.FA}) visit(*v);
    }
  }
}

}  // namespace

ScaleOutcome ScaleGeometry(double factor) {
  bool finite = std::isfinite(factor);
  forEachScaledValue([&](double& v) { finite = finite && std::isfinite(v * factor); });
  if (!finite) return ScaleOutcome::NotFinite;
  bool changed = false;
  forEachScaledValue([&](double& v) {
    // A multiple of 10^-8, so 1.234567891 becomes 1.23456789.
    const double scaled = RoundToDigits(-8, v * factor);
    if (scaled != v) changed = true;
    v = scaled;
  });
  return changed ? ScaleOutcome::Changed : ScaleOutcome::Unchanged;
}

}  // namespace voxa
