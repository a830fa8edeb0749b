#pragma once
// The main window: the variables of the open flight-model file in a grid, the
// editor of the chosen variable on the right, and the commands (Open, Save,
// Save As, Exit, the Options menu, Help). The window has a fixed size.
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace platform {
class InstanceLock;
class Memo;
}  // namespace platform

namespace quillet {

class DBaseMaskEdit;
class TForm3;
class TForm5;
struct Simulators;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Runs FormCreate; check started() before showing the window.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // false when FormCreate ended the program ("Tarnwick Already Running",
  // "Cannot Locate FS98 nor CFS").
  bool started() const { return started_; }

  // Handlers, named as the users' documentation names the commands.
  void FormShow();
  void OpenClick();
  void SaveClick();
  void SaveAsClick();
  void ExitClick();
  void MRU1Click();  // open by name: the file in OpenFileName
  // A recently-used entry picked: false when the user cancelled, so the
  // list keeps the entry.
  bool KWMRUListSelect(const std::string& path);
  void FlightSim98Click();
  void FlightSim2000Click();
  void CombatFlightSimClick();
  void ShowControlFileInfoClick();
  void ShowairFileInfoClick();
  void About1Click();
  void Help2Click();
  void Print1Click();
  void StringGrid1Click();
  void FormActivate();

  // Editors (their events call these; tests may too).
  void ShowEditor(const std::string& kind);  // "hide", "text", "numeric", "boolean"
  // Decodes control line `line`, sets up its editor and labels, returns the
  // grid text. The editor shown then edits that line.
  std::string ShowVariable(int line);
  void ChangeButtonClick();  // commit of the open editor into its line
  void Memo1Enter();
  void Memo1Exit();
  void TzMaskEdit1Enter();
  void TzMaskEdit1Exit();
  void TzMaskEdit1KeyPress(int key);
  void RadioGroup1Click();
  void RadioGroup1Exit();
  // Commits a value still in the open editor; every command that reads or
  // replaces the document runs it first, so a typed value is never left out.
  void CommitOpenEditor();
  // The control line the open editor edits, -1 when none.
  int editLine() const { return editLine_; }

  // The path to open by name (command line, recently-used entry).
  std::string OpenFileName;

  // Modal dialogs, replaceable so that no test waits on one.
  std::function<void(TForm3&)> runChooser;
  // Save As's dialog: given the current file, the chosen path or nothing.
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> saveDialog;

  // Hooks for the recently-used list, the printouts and the file-contents
  // window; each is optional and does nothing until set.
  std::function<void(const std::string&)> RecentTouch;      // KWMRUList.Touch
  std::function<void(const std::string&)> RecentItemInUse;  // KWMRUList.ItemInUse
  std::function<void()> RecentSave;                         // when the program ends
  std::function<void()> PrintHook;                          // File | Print
  std::function<void(bool)> ShowAirContents;                // TForm4 shown / hidden
  std::function<void()> AirContentsChanged;                 // every scan refilled the listing

  TForm3* Form3() const { return form3_; }
  TForm5* Form5() const { return form5_; }

  // Controls.
  QWidget* Panel2;
  QToolButton* OpenSpeedButton;
  QToolButton* SaveSpeedButton;
  QToolButton* SaveAsSpeedButton;
  QToolButton* ExitSpeedButton;
  QLabel* Label2;
  QLabel* AircraftNameLabel;
  QLabel* AirFileLabel;
  QLabel* Label7;
  QLabel* Label1;
  QTableWidget* StringGrid1;
  QLabel* Image2;
  QLabel* Image1;
  platform::Memo* Memo1;
  DBaseMaskEdit* TzMaskEdit1;
  QGroupBox* RadioGroup1;
  QRadioButton* RadioYes;  // RadioGroup1's item 0
  QRadioButton* RadioNo;   // item 1
  QLabel* NumericLabel;
  QLabel* TextLabel;
  QLabel* WarningLabel;
  QLabel* SectionLabel;
  QLabel* DebugLabel;

  // Menus and their items; the recently-used entries go after SaveAs (and
  // before N2).
  QMenu* File1;
  QMenu* Options1;
  QMenu* Help1;
  QAction* Open;
  QAction* Save;
  QAction* SaveAs;
  QAction* N2;
  QAction* Print1;
  QAction* Exit;
  QAction* FlightSim2000;
  QAction* FlightSim98;
  QAction* CombatFlightSim;
  QAction* ShowControlFileInfo;
  QAction* ShowairFileInfo;
  QAction* Help2;
  QAction* About1;

  bool ShowCtrlInfo = false;
  bool AirInfoShown = false;
  int RadioIndex = -1;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  // Builds every menu and the speed buttons from the actions.
  void buildMenus();
  void buildControls();
  // Exit and the close box: true when the program may end.
  bool FormClose();
  // Asks "Save changes to file?" when there are changes: true to go on
  // (saved or No), false after Cancel or a failed save.
  bool askSaveChanges();
  // Rows and names from the control table, the value column empty; the
  // editors are hidden.
  void fillGrid();
  // The value column from the open document (emptied first).
  void fillValues();
  void showGrid();
  // No document open: the values, the contents listing and the editors empty.
  void closeDocument();
  // The aircraft label from AircraftCaption, the file label from `fileLabel`.
  void showAircraftLabels(const std::string& fileLabel);
  // Reads the file and makes it the open document; on failure nothing of the
  // previous document changes and false is returned.
  bool adoptAirFile(const std::filesystem::path& file);
  bool LoadControlFile();
  // MRU1Click after its question about unsaved changes.
  void openByName();
  void optionClick(const char* simName);
  void focusChanged(QWidget* old, QWidget* now);
  int radioItemIndex() const;
  std::string memoText() const;
  std::string numericText() const;  // TzMaskEdit1's text as code-page bytes
  void setRadioItemIndex(int index);
  void touchOpenFile();
  // After a save that succeeded: the open editor's value is the saved one.
  void editorSaved();
  // Empties the labels and editors of the right-hand side and hides them.
  void clearEditorsAndLabels();
  void setLabelText(QLabel* label, const std::string& bytes);

  Simulators& sims_;
  std::unique_ptr<platform::InstanceLock> instanceLock_;
  TForm3* form3_ = nullptr;
  TForm5* form5_ = nullptr;
  bool started_ = false;
  bool shown_ = false;
  int editLine_ = -1;
  std::string editorKind_ = "hide";
  std::string MemoTextOnEnter;
  size_t memoKeepLength_ = 0;  // most bytes a commit of the text editor keeps
  std::string EditTextOnEnter;
  std::string EditShownText;  // the numeric field's text as ShowVariable last set it
  int committing_ = 0;
  QMetaObject::Connection focusConnection_;
};

}  // namespace quillet
