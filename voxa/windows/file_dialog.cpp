/*
 * Runs an open or save file dialog and stores the chosen path in FileName. The dialog is a runner
 * installed with SetFileDialogRunner or, when none is set, a non-native Qt dialog. Paths travel as
 * byte strings in the file-name encoding. FolderOf and PathForScreen help callers show and reuse
 * those paths.
 */
#include "voxa/windows/file_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QStringDecoder>
#include <filesystem>

#include "platform/codepage.h"

namespace voxa {

namespace {

// Empty until SetFileDialogRunner installs one; Execute tests it on every call.
FileDialogRunner& runner() {
  static FileDialogRunner installed;
  return installed;
}

std::optional<std::string> runQtDialog(const FileDialog& dialog, QWidget* parent) {
  QFileDialog box(parent, dialog.Title);
  box.setOption(QFileDialog::DontUseNativeDialog);
  box.setNameFilter(dialog.Filter);
  // Splitting on ";;" turns "A (*.a);;B (*.b)" into two selectable filters.
  box.setNameFilters(dialog.Filter.split(QStringLiteral(";;")));
  if (dialog.kind == FileDialog::Kind::Save) {
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setDefaultSuffix(dialog.DefaultExt);
    // The profile writer asks its own overwrite question.
    box.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::ExistingFile);
  }
  const QString dir = QFile::decodeName(QByteArray::fromStdString(dialog.InitialDir));
  // A missing or non-directory InitialDir leaves Qt's default directory.
  if (!dir.isEmpty() && QFileInfo(dir).isDir()) box.setDirectory(dir);
  if (!dialog.FileName.empty())
    box.selectFile(QFile::decodeName(QByteArray::fromStdString(dialog.FileName)));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(box.selectedFiles().front()).toStdString();
}

}  // namespace

void SetFileDialogRunner(FileDialogRunner replacement) { runner() = std::move(replacement); }

bool FileDialog::Execute(QWidget* parent) {
  const auto chosen = runner() ? runner()(*this, parent) : runQtDialog(*this, parent);
  // On cancel, FileName keeps its old value.
  if (!chosen) return false;
  std::string path = *chosen;
  // With DefaultExt "ext", saving "ship" gives "ship.ext"; "ship.txt" stays as it is.
  if (kind == Kind::Save && !DefaultExt.isEmpty() &&
      std::filesystem::path(path).extension().empty()) {
    path += '.';
    path += DefaultExt.toStdString();
  }
  FileName = path;
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return {};
  // "/a" gives "/", so the root keeps its separator; "dir/a" gives "dir"; "a" gives empty.
  if (slash == 0) return path.substr(0, 1);
  return path.substr(0, slash);
}

QString PathForScreen(const std::string& path) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(path.data(), static_cast<qsizetype>(path.size())));
  // Bytes that are not valid UTF-8 fall back to the code-page decoding.
  if (!utf8.hasError()) return text;
  return QString::fromStdString(platform::decodeToUtf8(path));
}

}  // namespace voxa
