#pragma once
// A tab control over a table: a tab strip with one tab per entry and a page
// below (or above) it that holds the controls showing the current entry.
//
// Event rules the windows rely on:
// - setTabIndex() and clearTabs() from code never emit changed();
// - the first tab added to an empty list is selected silently;
// - every change the user makes (click, mouse wheel, arrow keys) emits changed().
// The change handler is the window's show operation; code that selects an
// entry sets the index and then runs that handler itself.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/controls/tab_strip.h"

namespace platform {

class TabControl : public QWidget {
  Q_OBJECT
 public:
  enum class TabsAt { Top, Bottom };
  explicit TabControl(QWidget* parent = nullptr, TabsAt at = TabsAt::Top);

  // The page under the tabs, parent of the controls of the current entry.
  QWidget* page() const { return page_; }
  TabStrip* tabBar() const { return bar_; }

  int count() const;
  QString tabText(int index) const;
  QStringList tabs() const;

  // -1 when nothing is selected.
  int tabIndex() const { return index_; }
  // An index that names no tab selects nothing (-1). Emits nothing.
  void setTabIndex(int index);

  void addTab(const QString& text);
  void setTabs(const QStringList& texts);  // keeps the index when it still names a tab
  void clearTabs();

 signals:
  void changed();

 private:
  void userSelected(int index);

  TabStrip* bar_;
  QWidget* page_;
  int index_ = -1;
  int silent_ = 0;
};

}  // namespace platform
