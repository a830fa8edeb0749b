#pragma once
// The message service of the programs: a QMessageBox with the caption, the
// text as plain text (never rich text: names come from files) and the buttons.
#include <QMetaObject>
#include <QPointer>
#include <vector>

#include "platform/messages.h"

class QWidget;

namespace platform {

class QtMessages : public MessageService {
 public:
  // Needs the application: from now on it follows which window the user
  // works in.
  QtMessages();
  ~QtMessages() override;
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;

  MsgButton show(const MessageRequest& request) override;
  // The main window. A box belongs to the active window; while none is, to
  // the window a closed dialog returns to; else (the program is in the
  // background, or no window is up) to this one.
  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* owner() const;

  QWidget* parent_ = nullptr;
  // The window that took the focus last (popups never count), then the
  // windows it was opened from, nearest first. Taken when it took the focus:
  // a dialog may be destroyed before its box is made.
  std::vector<QPointer<QWidget>> workedIn_;
  QMetaObject::Connection activation_;
};

}  // namespace platform
