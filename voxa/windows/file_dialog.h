#pragma once
// The main window's open and save dialogs: a file name and an initial folder
// that the commands and the document read and set between runs. Running the
// dialog goes through a replaceable function, so tests choose the file
// without a modal window.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace voxa {

struct FileDialog {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString Title;
  QString Filter;      // Qt form: "DP Files (*.dp);;All (*)"
  QString DefaultExt;  // appended to a chosen name without extension ("dp")
  std::string FileName;    // host path
  std::string InitialDir;  // host path

  // Runs the dialog; OK sets FileName and returns true.
  bool Execute(QWidget* parent);
};

// Returns the chosen path, or nullopt for Cancel.
using FileDialogRunner = std::function<std::optional<std::string>(const FileDialog&, QWidget*)>;
// Replaces how dialogs run (nullptr: the real dialog).
void SetFileDialogRunner(FileDialogRunner runner);

// The folder of a path: the text before its last "/" (or "\"), without it
// unless it is the root; empty for a bare name.
std::string FolderOf(const std::string& path);

// A path or file text for the screen: UTF-8 when it is valid UTF-8 (host
// paths), otherwise decoded from the code page.
QString PathForScreen(const std::string& path);

}  // namespace voxa
