#include "platform/error_box.h"

#include "platform/messages.h"

namespace platform {

// The class library's error box: the application title as caption, the error
// icon, OK, and the exception's text. It goes through the message service,
// so tests see it among the scripted messages.
void showErrorBox(const std::exception& error) {
  MessageBox(std::string(), error.what(), MsgIcon::Error, MsgOk, MsgOk);
}

}  // namespace platform
