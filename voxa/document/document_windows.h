#pragma once
// What the document does to the windows: the damage-profile reader and the
// reset operations add and clear tabs, select entries, run the windows' show
// handlers and change a few menu items as they go. The main window implements
// this; tests implement it and record the calls. Every call is cheap for a
// window that does not exist (it is then skipped).
#include <string>

namespace voxa {

// The section windows' tab controls, by the controls' names.
enum class TabList {
  BOX,         // TFormBOX.TabControlBOX
  BOXMAP,      // TFormBOX.TabControlBOXMAP
  BOXNO,       // TFormBOXNO.TabControlBOXNO
  STRING,      // TFormSYSTEM.TabControlSTRING (parts)
  EFFECT,      // TFormSYSTEM.TabControlEFFECT
  GUNSTATION,  // TFormGUN.TabControlGUNSTATION
  GUN,         // TFormGUN.TabControlGUN
  HP,          // TFormHP.TabControlHP
  PLPOINT,     // TFormPAYLOAD.TabControlPLPOINT
  PAYLOAD,     // TFormPAYLOAD.TabControlPAYLOAD
};

// The string-list window's tabs (TFormSTRLIST.TabControlSTRLIST).
enum class StringListTab { BOX = 0, SYSTEM = 1, PAYLOAD = 2 };

// The position edits the Mirror command writes through, as a user would type.
enum class PositionEdit {
  BOX_LR1,  // TFormBOX.EditLR1
  BOX_LR2,  // TFormBOX.EditLR2
  HP_LR,    // TFormHP.EditLR
};

class DocumentWindows {
 public:
  virtual ~DocumentWindows() = default;

  // Tab lists. Setting the selection from code never runs the control's change
  // handler; runChange does (the window's show operation for that list).
  virtual void clearTabs(TabList list) = 0;
  virtual void addTab(TabList list, const std::string& text) = 0;
  virtual int tabIndex(TabList list) const = 0;  // -1: nothing selected
  virtual void setTabIndex(TabList list, int index) = 0;
  virtual void runChange(TabList list) = 0;
  // TFormPAYLOAD.FillComboBoxHP: the hard-point indexes 0..n-1.
  virtual void fillComboBoxHP() = 0;

  // The comments and misc windows show RemLines and MiscLines (document.h)
  // again after the document replaced them.
  virtual void showComments() = 0;
  virtual void showMisc() = 0;
  // TFormSTRLIST: select the tab of TabControlSTRLIST and click ButtonRefresh.
  virtual void refreshStringList(StringListTab tab) = 0;
  // Sets the edit's text; its change handler stores the value into the
  // current entry (0 when the text is no real) and redraws the Blue Print.
  virtual void setEditText(PositionEdit edit, const std::string& text) = 0;
  // The Blue Print's redraw (TFormBP.FormResize).
  virtual void redrawBluePrint() = 0;

  // Main window: caption, and the file names and folders of its dialogs.
  virtual void setMainCaption(const std::string& caption) = 0;
  // The "Blue Print" window's caption (New resets it to "Blue Print").
  virtual void setBluePrintCaption(const std::string& caption) = 0;
  virtual void setOpenFileName(const std::string& path) = 0;
  virtual void setSaveFileName(const std::string& path) = 0;
  // Both dialogs' initial folder := the folder of the open dialog's file name.
  virtual void alignDialogFolders() = 0;

  // ClearScrapePoints: ShowSCRAPE unchecked and disabled, WinSCRPNT hidden,
  // and the scrape-point data forgotten.
  virtual void clearScrapePoints() = 0;
  // ClearWireframe: ShowPOLY unchecked and disabled, the model tables
  // emptied, "MDL Data" and the polygon dialog closed, ShowAdrs hidden and
  // the Blue Print redrawn.
  virtual void clearWireframe() = 0;

  // End of a load: ReadScrapePoints with the profile's path, then the model
  // readers (MDLLoaded := false, busy cursor, ReadModel,
  // "MDL read error" when neither loaded). Errors they raise end the load.
  virtual void readScrapePoints(const std::string& path) = 0;
  virtual void readModel(const std::string& path) = 0;
};

}  // namespace voxa
