#pragma once
// Saved window layouts (VOXA.INI [WIN ...]): every long-lived child window
// applies its own first thing at creation; closing reads them back from the
// live windows.
#include <QSize>

#include "voxa/document/settings_file.h"

namespace platform {
class MdiChildWindow;
}

namespace voxa {

// Sizes the child window so that its client area is `client`, its size as
// designed; a saved layout may then override it.
void SetDesignClientSize(platform::MdiChildWindow* window, QSize client);

// The rule for every child window but the "Blue Print": Left and Top set,
// Width and Height only when above 0; "wsMaximized" and "wsNormal" give the
// normal state (a child window is never maximized), "wsMinimized" an icon,
// any other state text leaves the state as it is.
void ApplyChildLayout(platform::MdiChildWindow* window, const TWinLayout& layout);

// The "Blue Print" rule: place and size set unconditionally; "wsMaximized"
// fills the frame's client area above its status line, in the normal state.
// `frameClient` is that area.
void ApplyBluePrintLayout(platform::MdiChildWindow* window, const TWinLayout& layout,
                          QSize frameClient);

// The live window as a layout line: its normal place and size (also while it
// is an icon), negative Left and Top as 0, and its state.
TWinLayout LiveLayout(const platform::MdiChildWindow* window);

}  // namespace voxa
