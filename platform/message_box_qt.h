#pragma once
// The message service of the programs: a QMessageBox with the caption, the
// text as plain text (never rich text: names come from files) and the buttons.
#include "platform/messages.h"

class QWidget;

namespace platform {

class QtMessages : public MessageService {
 public:
  MsgButton show(const MessageRequest& request) override;
  // The owner of a box while no window of the program is active (the main
  // window); otherwise the active window owns it.
  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace platform
