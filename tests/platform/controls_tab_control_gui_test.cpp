// Event rules of the tab control: code never runs the change handler, the
// user always does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "platform/controls/tab_control.h"
#include "platform/controls/tab_strip.h"

namespace {

// Events as the user's mouse and keyboard deliver them (no QtTest here).
void click(QWidget* widget, QPoint at) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void key(QWidget* widget, int code) {
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

struct TabFixture : ::testing::Test {
  platform::TabControl tabs;
  int changes = 0;
  std::vector<int> indexSeen;
  void SetUp() override {
    QObject::connect(&tabs, &platform::TabControl::changed, [this] {
      ++changes;
      indexSeen.push_back(tabs.tabIndex());
    });
    tabs.resize(300, 200);
    tabs.show();
  }
  void addTabs(int n) {
    for (int i = 0; i < n; ++i) tabs.addTab(QString::number(i));
  }
};

TEST_F(TabFixture, CodeChangesRunNoHandler) {
  EXPECT_EQ(tabs.tabIndex(), -1);
  tabs.addTab("0");
  EXPECT_EQ(tabs.tabIndex(), 0) << "first tab is selected";
  tabs.addTab("1");
  tabs.addTab("2");
  EXPECT_EQ(tabs.tabIndex(), 0) << "later tabs do not move the selection";
  tabs.setTabIndex(2);
  EXPECT_EQ(tabs.tabIndex(), 2);
  EXPECT_EQ(tabs.tabBar()->currentIndex(), 2);
  tabs.setTabIndex(-1);
  EXPECT_EQ(tabs.tabIndex(), -1);
  tabs.setTabIndex(7);
  EXPECT_EQ(tabs.tabIndex(), -1) << "an index naming no tab selects nothing";
  tabs.setTabIndex(1);
  tabs.setTabs({"a", "b"});
  EXPECT_EQ(tabs.tabIndex(), 1);
  tabs.clearTabs();
  EXPECT_EQ(tabs.tabIndex(), -1);
  EXPECT_EQ(tabs.count(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(TabFixture, ClickRunsHandler) {
  addTabs(3);
  const QRect second = tabs.tabBar()->tabRect(1);
  click(tabs.tabBar(), second.center());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tabs.tabIndex(), 1);
  EXPECT_EQ(indexSeen.back(), 1) << "the handler sees the new index";
}

TEST_F(TabFixture, ClickOnShownTabAfterCodeClearedSelectionRunsHandler) {
  addTabs(2);
  tabs.setTabIndex(-1);
  click(tabs.tabBar(), tabs.tabBar()->tabRect(0).center());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tabs.tabIndex(), 0);
}

TEST_F(TabFixture, KeysRunHandler) {
  addTabs(3);
  tabs.tabBar()->setFocus();
  key(tabs.tabBar(), Qt::Key_Right);
  EXPECT_EQ(tabs.tabIndex(), 1);
  key(tabs.tabBar(), Qt::Key_Left);
  EXPECT_EQ(tabs.tabIndex(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(TabFixture, WheelRunsHandler) {
  addTabs(3);
  const QPointF at = tabs.tabBar()->tabRect(0).center();
  QWheelEvent wheel(at, tabs.tabBar()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(tabs.tabBar(), &wheel);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tabs.tabIndex(), 1);
}

// A profile may make a window add a tab per line of the file; adding them
// must stay linear, or opening such a file hangs the editor.
TEST_F(TabFixture, ManyTabsAreAddedQuickly) {
  constexpr int kTabs = 20000;
  addTabs(kTabs);
  QApplication::processEvents();
  ASSERT_EQ(tabs.count(), kTabs);
  EXPECT_EQ(tabs.tabText(0), "0");
  EXPECT_EQ(tabs.tabText(kTabs - 1), QString::number(kTabs - 1));
  EXPECT_EQ(tabs.tabIndex(), 0);
  EXPECT_EQ(tabs.tabBar()->currentIndex(), 0);
  EXPECT_EQ(changes, 0);
  // Selecting the last tab scrolls it into view, where the user can click
  // its neighbour.
  tabs.setTabIndex(kTabs - 1);
  const QRect last = tabs.tabBar()->tabRect(kTabs - 1);
  EXPECT_TRUE(tabs.tabBar()->rect().contains(last)) << "the current tab is in view";
  click(tabs.tabBar(), tabs.tabBar()->tabRect(kTabs - 2).center());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tabs.tabIndex(), kTabs - 2);
}

// Widths are measured once per caption and font: the same captions listed
// again take the same places, and a new font measures them anew.
TEST_F(TabFixture, CaptionsListedAgainTakeTheirPlaces) {
  addTabs(12);
  std::vector<QRect> places;
  for (int i = 0; i < 12; ++i) places.push_back(tabs.tabBar()->tabRect(i));
  tabs.clearTabs();
  addTabs(12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(tabs.tabBar()->tabRect(i), places[static_cast<size_t>(i)]) << i;
  QFont larger = tabs.font();
  larger.setPointSize(larger.pointSize() * 3);
  tabs.setFont(larger);
  EXPECT_GT(tabs.tabBar()->tabRect(10).width(), places[10].width());
  EXPECT_GT(tabs.tabBar()->tabRect(11).left(), places[11].left());
}

// Repaints asked for while tabs are added one by one come as one; none is
// lost, also after changes made while the strip was hidden.
TEST(TabControl, EveryChangeIsPainted) {
  QWidget window;
  window.resize(300, 200);
  auto* tabs = new platform::TabControl(&window);
  tabs->setGeometry(0, 0, 300, 200);
  int paints = 0;
  struct PaintCounter : QObject {
    int& paints;
    explicit PaintCounter(int& count) : paints(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter(paints);
  tabs->tabBar()->installEventFilter(&counter);
  window.show();
  QApplication::processEvents();
  const auto paintedAfter = [&](const std::function<void()>& change) {
    QApplication::processEvents();
    const int before = paints;
    change();
    QApplication::processEvents();
    return paints - before;
  };
  EXPECT_EQ(paintedAfter([&] {
              for (int i = 0; i < 50; ++i) tabs->addTab(QString::number(i));
            }),
            1);
  window.hide();
  tabs->addTab("50");
  tabs->setTabIndex(3);
  window.show();
  QApplication::processEvents();
  EXPECT_GE(paintedAfter([&] { tabs->setTabIndex(1); }), 1);
  EXPECT_GE(paintedAfter([&] { tabs->clearTabs(); }), 1);
  EXPECT_GE(paintedAfter([&] { tabs->addTab("0"); }), 1);
}

TEST(TabControl, TabsAddedWhileHiddenShowWhenShown) {
  QWidget window;
  window.resize(300, 200);
  auto* tabs = new platform::TabControl(&window);
  tabs->setGeometry(0, 0, 300, 200);
  window.show();
  QApplication::processEvents();
  window.hide();  // an icon, say
  tabs->addTab("0");
  tabs->addTab("1");
  window.show();
  QApplication::processEvents();
  EXPECT_GT(tabs->tabBar()->height(), 0);
}

}  // namespace
