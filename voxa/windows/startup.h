#pragma once
// Start-up and end of Voxa's windows, shared by main() and the window tests.
#include <string>
#include <vector>

namespace voxa {

// The main window (its creation reads the settings) and then the ten child
// windows in their order, each applying its saved layout; then the icons are
// arranged.
void CreateVoxaWindows();
// Releases every window; the module-level references become empty.
void DestroyVoxaWindows();

}  // namespace voxa
