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
  // The owner of a box while no window of the program is up (the main
  // window); otherwise the active window owns it, or, while none is active,
  // the one the user last worked in.
  void setParent(QWidget* parent) { parent_ = parent; }

 private:
  QWidget* owner() const;

  QWidget* parent_ = nullptr;
  // The windows that were active, the latest last.
  std::vector<QPointer<QWidget>> workedIn_;
  QMetaObject::Connection activation_;
};

}  // namespace platform
