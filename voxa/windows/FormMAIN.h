#pragma once
// The main window of Voxa: a multiple-document frame with the menus, the
// action list, the open and save dialogs and the status line. It holds no
// document data; it runs the file commands and the Window menu, and carries
// out what the document asks of the windows (DocumentWindows).
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "voxa/document/document_windows.h"
#include "voxa/windows/file_dialog.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QMenuBar;

namespace platform {
class MdiChildWindow;
class TabControl;
}

namespace voxa {

class TFormSCRPNT;

class TFormMAIN : public QMainWindow, public DocumentWindows {
  Q_OBJECT
 public:
  TFormMAIN();  // FormCreate
  ~TFormMAIN() override;

  // File commands.
  void ActionNEWExecute();
  void ActionOPENExecute();
  void ActionOverWriteExecute();
  void ActionSAVEExecute();
  void MenSaveExitClick();
  void ActionEXITExecute();
  // The recent files.
  void File1Click();
  void UpdateHistoryMenu();
  void MenuHistClick(int k);  // MenuHist0Click .. MenuHist9Click
  // Window menu.
  void WinBOXClick();
  void WinBOXNOClick();
  void WinSYSTEMClick();
  void WinGUNClick();
  void WinHARDPOINTClick();
  void WinPAYLOADClick();
  void WinMISCClick();
  void WinCOMMENTClick();
  void WinBPClick();
  void ActionShowSTRINGExecute();
  void WinOPENClick();
  void WinCLOSEClick();
  void WinARRANGEClick();
  void WinSCRPNTClick();
  // Show menu: each toggles its check mark and redraws the Blue Print.
  void ShowSCRAPEClick();
  void ShowPOLYClick();
  // Edit and Help menus, and the Armaments dialog's Add.
  void EditArmClick();
  void ActionAddARMExecute();
  void EditScaleClick();
  void Version1Click();
  // The application's hint handler: the long part of the hint to the status line.
  void ShowLongHint(const QString& hint);

  // Opens a file as the command line and Open do: ".DP" reads the damage
  // profile, ".MDL" the model, any other extension nothing.
  void OpenByExtension(const std::string& path);
  // The model sequence: MDLLoaded cleared, resource reader, file reader,
  // "MDL read error" when neither read it.
  void ReadModelSequence(const std::string& path);
  // The last step of start-up (the splash window's FormDestroy): the file
  // named on the command line, the windows of kind "2" only, Arrange Icons.
  void FinishStartUp(const std::vector<std::string>& args);

  // DocumentWindows.
  void clearTabs(TabList list) override;
  void addTab(TabList list, const std::string& text) override;
  int tabIndex(TabList list) const override;
  void setTabIndex(TabList list, int index) override;
  void runChange(TabList list) override;
  void fillComboBoxHP() override;
  void showComments() override;
  void showMisc() override;
  void refreshStringList(StringListTab tab) override;
  void setEditText(PositionEdit edit, const std::string& text) override;
  void redrawBluePrint() override;
  void setMainCaption(const std::string& caption) override;
  void setBluePrintCaption(const std::string& caption) override;
  void setOpenFileName(const std::string& path) override;
  void setSaveFileName(const std::string& path) override;
  void alignDialogFolders() override;
  void clearScrapePoints() override;
  void clearWireframe() override;
  void readScrapePoints(const std::string& path) override;
  void readModel(const std::string& path) override;

  // The action list: every action by its name ("ActionOPEN").
  QAction* action(const QString& name) const;
  const std::vector<QAction*>& ActionList1() const { return actions_; }
  // Any menu item or action by its name ("MenNew", "WinBOX", "MenuHist0").
  QAction* item(const QString& name) const;

  // The frame's client area: where the child windows live.
  QMdiArea* MDIClient() const { return area_; }
  // Its size above the status line (the "Blue Print" layout's maximum).
  QSize ClientAreaSize() const;
  // The child windows in the order the Window menu's "Close All" names them.
  std::vector<platform::MdiChildWindow*> childWindows() const;

  std::string DecimalSep;

  FileDialog OpenDialog1;
  FileDialog SaveDialog1;
  QMenuBar* MainMenu1;
  QLabel* PanelHINT;
  QMenu* File1;
  QMenu* Edit1;
  QMenu* Show1;
  QMenu* Win1;
  QMenu* Help1;
  // The scrape-point window while it exists.
  QPointer<TFormSCRPNT> FormSCRPNT;

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void ApplyMainLayout();
  // Closing: false when the user's unsaved work would be lost.
  bool FormClose();
  void StoreLiveLayouts();
  platform::TabControl* tabControl(TabList list) const;
  void showChild(platform::MdiChildWindow* window);

  QMdiArea* area_;
  std::vector<QAction*> actions_;
  std::map<QString, QAction*> items_;
  std::array<QAction*, 10> history_{};
  bool closing_ = false;
};

}  // namespace voxa
