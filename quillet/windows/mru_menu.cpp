/*
 * Maps the recently-used list's abstract menu items onto Qt actions and menus. A QtMenuItem holds
 * its QAction through a QPointer and reaches its submenu through action->menu(). QtMruMenus hands
 * out two kinds of item. wrap() keeps one non-owning item per existing action. newItem() creates
 * an owned action whose click runs a callback through platform::guarded. RecentFilesMenu
 * configures and loads the list, then installs the form's three callbacks. Its destructor clears
 * them, so the form never calls into a destroyed list.
 */
#include "quillet/windows/mru_menu.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <algorithm>

#include "platform/error_box.h"
#include "platform/errors.h"
#include "quillet/windows/Form1.h"

namespace quillet {
namespace {

class QtMenuItem : public MruMenuItem {
 public:
  QtMenuItem(QtMruMenus& menus, QAction* action, bool owned)
      : menus_(menus), action_(action), owned_(owned) {}

  // Only owned items delete their action, so wrapped actions stay with their menus. The QPointer
  // reads null if Qt has already deleted the action with its parent.
  ~QtMenuItem() override {
    if (!owned_ || !action_) return;
    detach(action_);
    // The action may be the one whose click is running: delete it later.
    action_->deleteLater();
  }

  QAction* action() const { return action_; }

  // The parent is the first QMenu holding the action, returned as that menu's menuAction() wrapped
  // through the adapter. Repeated calls therefore return the same item.
  MruMenuItem* parent() override {
    QMenu* menu = containingMenu(action_);
    return menu ? menus_.wrap(menu->menuAction()) : nullptr;
  }
  int count() override {
    QMenu* menu = ownMenu();
    return menu ? static_cast<int>(menu->actions().size()) : 0;
  }
  // Returns -1 when this item has no submenu or the child comes from another adapter.
  int indexOf(MruMenuItem* child) override {
    QMenu* menu = ownMenu();
    QAction* action = QtMruMenus::actionOf(child);
    return menu && action ? static_cast<int>(menu->actions().indexOf(action)) : -1;
  }
  // Detaching first takes the action out of every menu, so after insert it sits in this menu only.
  void insert(int index, MruMenuItem* child) override {
    QMenu* menu = ownMenu();
    QAction* action = QtMruMenus::actionOf(child);
    if (!menu || !action) return;
    detach(action);
    place(menu, index, action);
  }
  void move(MruMenuItem* child, int index) override {
    QMenu* menu = ownMenu();
    QAction* action = QtMruMenus::actionOf(child);
    if (!menu || !action) return;
    // Removal shifts later actions down, so the index counts among the remaining ones. For
    // example, moving A to 2 in [A,B,C] removes it to leave [B,C], then appends it, giving
    // [B,C,A].
    if (menu->actions().indexOf(action) == index) return;
    menu->removeAction(action);
    place(menu, index, action);
  }
  void setCaption(const std::string& caption) override {
    if (!action_) return;
    // A separator keeps whatever text the action had.
    if (caption == "-") {
      action_->setSeparator(true);
      return;
    }
    action_->setSeparator(false);
    // Entries are host paths: shown as the file system names them.
    action_->setText(QFile::decodeName(QByteArray::fromStdString(caption)));
  }
  bool enabled() override { return action_ && action_->isEnabled(); }
  void setEnabled(bool enabled) override {
    if (action_) action_->setEnabled(enabled);
  }

 private:
  QMenu* ownMenu() const { return action_ ? action_->menu() : nullptr; }

  static QMenu* containingMenu(QAction* action) {
    if (!action) return nullptr;
    for (QObject* object : action->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(object)) return menu;
    return nullptr;
  }
  // An action can belong to several menus, so the loop repeats until no containing menu is left.
  static void detach(QAction* action) {
    while (QMenu* menu = containingMenu(action)) menu->removeAction(action);
  }
  // The index is clamped to the range 0 to size. With three actions, index 7 becomes 3 and inserts
  // before nullptr, which appends; index -2 becomes 0, which inserts before the first action.
  static void place(QMenu* menu, int index, QAction* action) {
    const QList<QAction*> actions = menu->actions();
    index = std::clamp(index, 0, static_cast<int>(actions.size()));
    menu->insertAction(index < actions.size() ? actions.at(index) : nullptr, action);
  }

  QtMruMenus& menus_;
  QPointer<QAction> action_;
  bool owned_;
};

}  // namespace

QtMruMenus::QtMruMenus(QObject* owner) : owner_(owner) {}
QtMruMenus::~QtMruMenus() = default;

MruMenuItem* QtMruMenus::wrap(QAction* action) {
  if (!action) return nullptr;
  // operator[] makes an empty slot on first sight. The item is created once, so one action always
  // maps to the same item pointer.
  auto& item = wrapped_[action];
  if (!item) item = std::make_unique<QtMenuItem>(*this, action, false);
  return item.get();
}

std::unique_ptr<MruMenuItem> QtMruMenus::newItem(std::function<void()> onClick) {
  // If the owner is already gone, data() is null and the action has no parent.
  auto* action = new QAction(owner_.data());
  if (onClick) {
    // The action is the connection context, so the handler disconnects when the action is deleted.
    QObject::connect(action, &QAction::triggered, action,
                     [onClick = std::move(onClick)] { platform::guarded(onClick); });
  }
  return std::make_unique<QtMenuItem>(*this, action, true);
}

QAction* QtMruMenus::actionOf(MruMenuItem* item) {
  // Items from another factory yield nullptr, which makes insert, move and indexOf do nothing.
  auto* qt = dynamic_cast<QtMenuItem*>(item);
  return qt ? qt->action() : nullptr;
}

// menus_ is declared before list_, so the adapter exists when list_ receives its address.
RecentFilesMenu::RecentFilesMenu(TForm1& form) : form_(form), menus_(&form), list_(&menus_) {
  TKWStorage& storage = list_.Storage();
  storage.setKind(kwskINI);
  storage.setININame("quillet.ini");
  storage.setINILocal(true);
  storage.setRegistryRootKey(kwrkCurrentUser);
  list_.MaxItems = 5;
  list_.setMenuKind(mkInsertWithSeparator);
  list_.setRootMenuItem(menus_.wrap(form.SaveAs));
  list_.OnSelect = [this](TKWMostRecentlyUsedList&, const std::string& item, bool& opened) {
    opened = form_.KWMRUListSelect(item);
  };
  // Loaded is called only after every setting above has been made.
  list_.Loaded();

  form.RecentTouch = [this](const std::string& path) { list_.Touch(path); };
  form.RecentItemInUse = [this](const std::string& path) { list_.ItemInUse(path); };
  form.RecentSave = [this] { list_.Save(); };
  // This check comes after the callbacks are installed so that it can withdraw RecentSave.
  if (!list_.LoadError().empty()) {
    // A file that could not be read keeps the user's list: it is named once
    // and not written at the end.
    platform::showErrorBox(platform::FileError(list_.LoadError() +
                                               " The recent files are not saved."));
    form.RecentSave = nullptr;
  }
}

// Clearing the callbacks here means the form never calls into the destroyed list.
RecentFilesMenu::~RecentFilesMenu() {
  form_.RecentTouch = nullptr;
  form_.RecentItemInUse = nullptr;
  form_.RecentSave = nullptr;
}

}  // namespace quillet
