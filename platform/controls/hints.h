#pragma once
// Two-part hints, "short|long": the main window's status line shows the long
// part of whatever hint is current (a highlighted menu item, the control under
// the mouse). The full hint travels as the widget's or action's status tip, so
// Qt's status-tip events carry it to the main window from any child window.
#include <QString>

class QAction;
class QWidget;

namespace platform {

// The text after the first "|", unchanged (leading blank kept); the whole hint
// when it has no "|".
QString longHint(const QString& hint);
// The text before the first "|"; the whole hint when it has none.
QString shortHint(const QString& hint);

// Gives the widget its hint. With showShortAsTooltip the short part is also
// its tooltip (the box window's controls only).
void setHint(QWidget* widget, const QString& hint, bool showShortAsTooltip = false);
void setHint(QAction* action, const QString& hint);
// The hint given by setHint (empty when none).
QString hintOf(const QWidget* widget);

}  // namespace platform
