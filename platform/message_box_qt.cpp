#include "platform/message_box_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "platform/codepage.h"

namespace platform {
namespace {

struct ButtonPair {
  MsgButton ours;
  QMessageBox::StandardButton qt;
};

// In the order Windows lays them out.
constexpr ButtonPair kButtons[] = {
    {MsgOk, QMessageBox::Ok},         {MsgYes, QMessageBox::Yes},
    {MsgNo, QMessageBox::No},         {MsgAbort, QMessageBox::Abort},
    {MsgRetry, QMessageBox::Retry},   {MsgIgnore, QMessageBox::Ignore},
    {MsgCancel, QMessageBox::Cancel},
};

QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QString screenText(const std::string& bytes) {
  return QString::fromStdString(decodeToUtf8(bytes));
}

// The window manager draws the caption in its own, often bold and larger,
// title font beside an icon and up to three buttons; a box sized for a short
// text alone gets its caption cut. A spacer across the box's grid keeps it at
// least that wide.
void makeRoomForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont title = box.font();
  title.setBold(true);
  if (title.pointSizeF() > 0) title.setPointSizeF(title.pointSizeF() * 1.1);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int needed = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 4 * std::max(bar, 24) + 32;
  grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                0, 1, std::max(grid->columnCount(), 1));
}

// Whether a window of the program that stays on top is up: a box must stand
// in front of it, as a box over such a window does on Windows.
bool windowOnTopShown() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
    return window->isVisible() && (window->windowFlags() & Qt::WindowStaysOnTopHint);
  });
}

// A completion list, menu or tool tip: it closes as soon as anything else
// comes up, so it never owns a box and is never a window worked in.
bool isPopup(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return type == Qt::Popup || type == Qt::ToolTip;
}

QWidget* topLevelOf(const QWindow* window) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto found = std::find_if(windows.begin(), windows.end(),
                                  [window](const QWidget* w) { return w->windowHandle() == window; });
  return found == windows.end() ? nullptr : *found;
}

}  // namespace

QtMessages::QtMessages() {
  activation_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [this](QWindow* window) {
    // No window: the program went into the background; that changes nothing
    // of where the user works.
    QWidget* widget = window ? topLevelOf(window) : nullptr;
    if (!widget || isPopup(widget)) return;
    workedIn_.clear();
    for (QWidget* w = widget; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
      workedIn_.emplace_back(w);
  });
}

QtMessages::~QtMessages() { QObject::disconnect(activation_); }

QWidget* QtMessages::owner() const {
  // The window the user works in: a dialog checking its own entry gets its
  // message over itself.
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible() && !isPopup(active)) return active;
  // Right after a dialog closed (the print dialog, a file dialog, a box) no
  // window is active until the window manager gives the focus back to the
  // window it was opened from; as on Windows, the box stands over that one.
  const bool closed = !workedIn_.empty() && (!workedIn_.front() || !workedIn_.front()->isVisible());
  if (closed)
    for (const QPointer<QWidget>& window : workedIn_)
      if (window && window->isVisible()) return window;
  // The window worked in is still up and none is active: the program is in
  // the background (closed from a task bar), and the box goes over the main
  // window.
  return parent_;
}

MsgButton QtMessages::show(const MessageRequest& request) {
  QMessageBox box(owner());
  if (windowOnTopShown()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
  // Texts and captions come from files and paths: never rich text.
  box.setTextFormat(Qt::PlainText);
  box.setWindowTitle(screenText(request.caption.empty() ? applicationTitle() : request.caption));
  box.setText(request.hostText ? QString::fromStdString(request.text) : screenText(request.text));
  box.setIcon(qtIcon(request.icon));

  MsgButtons buttons = request.buttons;
  if (buttons == 0) buttons = MsgOk;
  QAbstractButton* defaultButton = nullptr;
  QAbstractButton* first = nullptr;
  QAbstractButton* cancel = nullptr;
  for (const auto& pair : kButtons) {
    if (!(buttons & pair.ours)) continue;
    QPushButton* button = box.addButton(pair.qt);
    if (!first) first = button;
    if (pair.ours == request.defaultButton) defaultButton = button;
    if (pair.ours == MsgCancel) cancel = button;
  }
  if (!defaultButton) defaultButton = first;
  box.setDefaultButton(static_cast<QPushButton*>(defaultButton));
  // Escape and the close box answer Cancel when there is one, else the
  // default button.
  box.setEscapeButton(cancel ? cancel : defaultButton);
  makeRoomForCaption(box);
  // A box raised while the busy cursor is up (a failed open) wants the arrow
  // for its buttons; the busy cursor comes back when the box closes.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  if (busy) QApplication::restoreOverrideCursor();

  QAbstractButton* clicked = box.clickedButton();
  if (!clicked) clicked = cancel ? cancel : defaultButton;
  const auto standard = box.standardButton(clicked);
  for (const auto& pair : kButtons)
    if (pair.qt == standard) return pair.ours;
  return cancel ? MsgCancel : request.defaultButton;
}

}  // namespace platform
