#pragma once
// Exceptions the platform raises, in place of the class library's own.
// Every command handler runs inside platform::guarded() (error_box.h), which
// shows the exception's text in the error box and ends the command.
#include <stdexcept>
#include <string>

namespace platform {

// The general exception (misuse reported with a fixed English text).
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that does not convert to a number.
class ConvertError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

// A file that cannot be opened, read, written, renamed or copied.
class FileError : public PlatformError {
 public:
  using PlatformError::PlatformError;
};

}  // namespace platform
