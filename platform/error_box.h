#pragma once
// The standard error box. Qt does not carry exceptions through its event
// loop, so every command handler runs inside guarded(): an exception ends the
// command and its text is shown in the error box.
#include <exception>
#include <functional>
#include <utility>

namespace platform {

void showErrorBox(const std::exception& error);

template <typename F>
void guarded(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& error) {
    showErrorBox(error);
  }
}

// Wraps a handler for QObject::connect.
template <typename F>
auto guard(F handler) {
  return [handler = std::move(handler)](auto&&... args) {
    guarded([&] { handler(std::forward<decltype(args)>(args)...); });
  };
}

}  // namespace platform
