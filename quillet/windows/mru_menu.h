#pragma once
// The recently-used list on Qt menus: menu items are QActions, a menu is the
// QMenu of an action (a QMenu's own menuAction() stands for the menu), and
// the caption "-" makes a separator.
//
// An entry's action that the list frees leaves its menu at once but is
// deleted only when control returns to the event loop, so a click whose
// handler drops the clicked entry never runs on a freed action.
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

#include "quillet/storage/recent_files.h"

class QAction;
class QMenu;

namespace quillet {

class TForm1;

class QtMruMenus : public MruMenuFactory {
 public:
  // `owner` parents the actions the list makes (so none outlives the window).
  explicit QtMruMenus(QObject* owner);
  ~QtMruMenus() override;

  // The item of an existing action (the root item, a menu's menuAction());
  // the adapter keeps it.
  MruMenuItem* wrap(QAction* action);
  std::unique_ptr<MruMenuItem> newItem(std::function<void()> onClick) override;

  // The action behind an item of this adapter.
  static QAction* actionOf(MruMenuItem* item);

 private:
  QPointer<QObject> owner_;
  std::map<QAction*, std::unique_ptr<MruMenuItem>> wrapped_;
};

// The main window's KWMRUList: quillet.ini beside the program (the section
// with the empty name), five entries after "Save &As" behind a separator, a
// chosen entry opened by name. Reads the list when made; writes it when the
// program ends (the window's RecentSave, whose failure shows an error box).
// A file that cannot be read is named once, when the list is made, and then
// not written at all.
class RecentFilesMenu {
 public:
  explicit RecentFilesMenu(TForm1& form);
  ~RecentFilesMenu();

  TKWMostRecentlyUsedList& KWMRUList() { return list_; }

 private:
  TForm1& form_;
  QtMruMenus menus_;
  TKWMostRecentlyUsedList list_;
};

}  // namespace quillet
