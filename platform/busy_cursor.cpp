#include "platform/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace platform {

// Without an application object (a document used from a command-line tool)
// there is no cursor to change.
BusyCursor::BusyCursor() : active_(QApplication::instance() != nullptr) {
  if (active_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
  if (active_) QApplication::restoreOverrideCursor();
}

}  // namespace platform
