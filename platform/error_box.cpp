#include "platform/error_box.h"

#include "platform/errors.h"
#include "platform/messages.h"

namespace platform {

// The class library's error box: the application title as caption, the error
// icon, OK, and the exception's text. It goes through the message service,
// so tests see it among the scripted messages.
void showErrorBox(const std::exception& error) {
  MessageRequest request;
  request.text = error.what();
  request.icon = MsgIcon::Error;
  // A file error names its file by its host path; other errors quote texts
  // from inside the files, in the code page.
  request.hostText = dynamic_cast<const FileError*>(&error) != nullptr;
  messageService().show(request);
}

}  // namespace platform
