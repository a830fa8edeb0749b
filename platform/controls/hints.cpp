/*
 * Splits "short|long" hints at their first bar and stores the whole hint as the status tip, which
 * the status line reads.
 */
#include "platform/controls/hints.h"

#include <QAction>
#include <QWidget>

namespace platform {

QString longHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.mid(bar + 1);
}

QString shortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(u'|');
  return bar < 0 ? hint : hint.left(bar);
}

void setHint(QWidget* widget, const QString& hint, bool showShortAsTooltip) {
  widget->setStatusTip(hint);
  // The tooltip gets only the short part; the status tip keeps both.
  if (showShortAsTooltip) widget->setToolTip(shortHint(hint));
}

void setHint(QAction* action, const QString& hint) { action->setStatusTip(hint); }

QString hintOf(const QWidget* widget) { return widget->statusTip(); }

}  // namespace platform
