// Child windows of the frame: the close box makes an icon, icons line up
// along the bottom, a disabled window can still be restored from code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>

#include "platform/controls/hints.h"
#include "platform/controls/mdi_child.h"

namespace {

// Three 200 x 150 children are staggered at offsets 10, 20 and 30 inside an 800 x 600 area. Each
// is shown before the area, and events are processed so every test starts from settled geometry.
struct MdiFixture : ::testing::Test {
  QMdiArea area;
  std::vector<platform::MdiChildWindow*> windows;
  void SetUp() override {
    area.resize(800, 600);
    for (int i = 0; i < 3; ++i) {
      auto* window = new platform::MdiChildWindow;
      window->setWidget(new QLabel("child"));
      area.addSubWindow(window);
      window->setGeometry(10 * (i + 1), 10 * (i + 1), 200, 150);
      window->show();
      windows.push_back(window);
    }
    area.show();
    QApplication::processEvents();
  }
};

// Closing must only minimize the child; normalGeometry keeps the place it had before closing, so
// showNormal puts it back at 40,50 with size 220 x 160.
TEST_F(MdiFixture, CloseBoxMinimizesAndKeepsNormalPlace) {
  windows[0]->setGeometry(40, 50, 220, 160);
  windows[0]->close();
  QApplication::processEvents();
  EXPECT_TRUE(windows[0]->isMinimized());
  EXPECT_EQ(area.subWindowList().size(), 3) << "never destroyed";
  EXPECT_EQ(windows[0]->normalGeometry(), QRect(40, 50, 220, 160));
  windows[0]->showNormal();
  EXPECT_EQ(windows[0]->geometry(), QRect(40, 50, 220, 160));
}

// Disabling blocks the user's input, yet showNormal from code must still restore the window and
// leave it disabled.
TEST_F(MdiFixture, DisabledWindowIsRestoredFromCode) {
  windows[2]->showMinimized();
  windows[2]->setEnabled(false);
  windows[2]->showNormal();
  EXPECT_FALSE(windows[2]->isMinimized());
  EXPECT_FALSE(windows[2]->isEnabled());
}

// Compares the pixels of the icon's own rectangle: they must differ while the window is disabled
// and match again once it is enabled.
TEST_F(MdiFixture, DisabledIconLooksFadedUntilEnabledAgain) {
  windows[2]->showMinimized();
  QApplication::processEvents();
  auto shot = [&] { return area.viewport()->grab(windows[2]->geometry()).toImage(); };
  const QImage enabled = shot();
  windows[2]->setEnabled(false);
  QApplication::processEvents();
  EXPECT_NE(shot(), enabled);
  windows[2]->setEnabled(true);
  QApplication::processEvents();
  EXPECT_EQ(shot(), enabled);
}

TEST_F(MdiFixture, DisabledWindowHidesWhatLiesBelowIt) {
  // The window below is solid red; the top one, disabled, overlaps it and
  // must look disabled without letting the red show through.
  QWidget* below = windows[1]->widget();
  below->setAutoFillBackground(true);
  QPalette red = below->palette();
  red.setColor(QPalette::Window, Qt::red);
  below->setPalette(red);
  QApplication::processEvents();
  // Window 1 spans 20..219 by 20..169 and window 2 spans 30..229 by 30..179; window 2 was added
  // last, so it is on top.
  const QPoint overlap(150, 120);  // inside windows 1 and 2, window 2 on top
  ASSERT_TRUE(windows[1]->geometry().contains(overlap));
  ASSERT_TRUE(windows[2]->geometry().contains(overlap));
  auto shot = [&] { return area.viewport()->grab().toImage(); };
  const QImage enabled = shot();
  windows[2]->setEnabled(false);
  QApplication::processEvents();
  const QImage disabled = shot();
  const QColor seen = disabled.pixelColor(overlap);
  // Pure red gives a red-minus-green gap of 255, while a grey or faded face gives a gap near 0; 40
  // separates the two.
  EXPECT_LT(seen.red() - seen.green(), 40) << "red shows through: " << seen.name().toStdString();
  EXPECT_NE(disabled.copy(windows[2]->geometry()), enabled.copy(windows[2]->geometry()))
      << "looks disabled";
}

// Every icon must end on the viewport's bottom row, and each one's x must be the sum of the widths
// before it in list order, including the icon dragged up to 300,20.
TEST_F(MdiFixture, ArrangeIconsLinesThemUpAlongTheBottom) {
  for (auto* window : windows) window->showMinimized();
  windows[0]->move(300, 20);  // an icon dragged away
  platform::arrangeIcons(&area);
  const int bottom = area.viewport()->rect().bottom();
  int x = 0;
  for (auto* window : windows) {
    EXPECT_EQ(window->geometry().bottom(), bottom);
    EXPECT_EQ(window->x(), x);
    x += window->width();
  }
}

// Text before the first bar is the short part and the rest is the long part, so "a|b|c" gives "a"
// and "b|c"; text without a bar serves as both parts.
TEST(Hints, LongAndShortParts) {
  struct Case {
    QString hint, shortPart, longPart;
  };
  const std::vector<Case> cases = {
      {"Open| Open an available DP file", "Open", " Open an available DP file"},
      {"Open all windows", "Open all windows", "Open all windows"},
      {"a|b|c", "a", "b|c"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::shortHint(c.hint), c.shortPart) << c.hint.toStdString();
    EXPECT_EQ(platform::longHint(c.hint), c.longPart) << c.hint.toStdString();
  }
}

}  // namespace
