/*
 * Routes every message to one service: the pointer set by setMessageService or a live
 * ScriptedMessages, or else a static fallback that prints to stderr. The shorthands build a
 * MessageRequest and hand it to whichever service is current at the time of the call.
 * ScriptedMessages installs itself when made and puts back the service it found when destroyed, so
 * nested ones must end in reverse order.
 */
#include "platform/messages.h"

#include <cstdio>

namespace platform {
namespace {

class StderrMessages : public MessageService {
 public:
  MsgButton show(const MessageRequest& request) override {
    // The answer is always the default button, so a question takes its default path.
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return request.defaultButton;
  }
};

MessageService*& installed() {
  static MessageService* service = nullptr;
  return service;
}

std::string& title() {
  static std::string text;
  return text;
}

}  // namespace

MessageService& messageService() {
  static StderrMessages fallback;
  return installed() ? *installed() : fallback;
}

void setMessageService(MessageService* service) { installed() = service; }

void setApplicationTitle(std::string text) { title() = std::move(text); }
const std::string& applicationTitle() { return title(); }

// Caption, icon and buttons keep MessageRequest's defaults: the application title, no icon, OK
// only.
MsgButton ShowMessage(std::string text) {
  MessageRequest request;
  request.text = std::move(text);
  return messageService().show(request);
}

MsgButton ShowHostMessage(std::string utf8Text) {
  MessageRequest request;
  request.text = std::move(utf8Text);
  request.hostText = true;
  return messageService().show(request);
}

MsgButton MessageBox(std::string caption, std::string text, MsgIcon icon,
                     MsgButtons buttons, MsgButton defaultButton) {
  // The fields follow the struct's order; hostText stays false.
  MessageRequest request{std::move(caption), std::move(text), icon, buttons, defaultButton};
  return messageService().show(request);
}

ScriptedMessages::ScriptedMessages() : previous_(installed()) { installed() = this; }

ScriptedMessages::~ScriptedMessages() { installed() = previous_; }

MsgButton ScriptedMessages::show(const MessageRequest& request) {
  shown_.push_back(request);
  // Once the script runs out, every box answers its default button.
  if (script_.empty()) return request.defaultButton;
  const MsgButton answer = script_.front();
  script_.pop_front();
  return answer;
}

std::vector<std::string> ScriptedMessages::texts() const {
  std::vector<std::string> out;
  out.reserve(shown_.size());
  for (const auto& request : shown_) out.push_back(request.text);
  return out;
}

}  // namespace platform
