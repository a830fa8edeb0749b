#pragma once
// One service for every message box and question the programs show. The
// programs install the Qt one (message_box_qt.h); tests install
// ScriptedMessages, which answers from a script and records what was shown,
// so that no test ever waits on a modal window. Texts are 8-bit code-page
// bytes, as the programs hold them; they are shown as plain text.
#include <deque>
#include <string>
#include <vector>

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };

enum MsgButton : unsigned {
  MsgOk = 1u << 0,
  MsgCancel = 1u << 1,
  MsgYes = 1u << 2,
  MsgNo = 1u << 3,
  MsgAbort = 1u << 4,
  MsgRetry = 1u << 5,
  MsgIgnore = 1u << 6,
};
using MsgButtons = unsigned;  // an OR of MsgButton

struct MessageRequest {
  std::string caption;  // empty: the application title
  std::string text;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgOk;
  MsgButton defaultButton = MsgOk;
  // The text is host text (UTF-8, as file paths are), not code-page bytes:
  // a message built around a path shows the path as the file system names it.
  bool hostText = false;
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Returns the button chosen; closing the box counts as Cancel when there
  // is one, else as the default button.
  virtual MsgButton show(const MessageRequest& request) = 0;
};

// The installed service; a fallback that prints to stderr and answers the
// default button is used when none is installed.
MessageService& messageService();
void setMessageService(MessageService* service);  // nullptr: the fallback

// Application title used when a caption is empty.
void setApplicationTitle(std::string title);
const std::string& applicationTitle();

// Shorthands.
MsgButton ShowMessage(std::string text);  // plain box, OK only
MsgButton ShowHostMessage(std::string utf8Text);  // the same, for host text
MsgButton MessageBox(std::string caption, std::string text, MsgIcon icon,
                     MsgButtons buttons, MsgButton defaultButton = MsgOk);

// Test double: answers in script order (the default button when the script is
// empty) and keeps every request shown.
class ScriptedMessages : public MessageService {
 public:
  ScriptedMessages();  // installs itself
  ~ScriptedMessages() override;  // restores the previous service
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  void answer(MsgButton button) { script_.push_back(button); }
  MsgButton show(const MessageRequest& request) override;

  const std::vector<MessageRequest>& shown() const { return shown_; }
  std::vector<std::string> texts() const;
  void clear() { shown_.clear(); script_.clear(); }

 private:
  std::deque<MsgButton> script_;
  std::vector<MessageRequest> shown_;
  MessageService* previous_;
};

}  // namespace platform
