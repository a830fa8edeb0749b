#pragma once
// A one-row strip of text tabs that stays fast with many thousands of tabs.
//
// A profile may hold as many table entries as it has lines, one tab each.
// QTabBar lays out every tab again on each insert, so filling it is
// quadratic; here a tab is measured once when it is added and the strip keeps
// the tabs' left edges, so adding is amortised O(1), finding the tab under
// the mouse is a binary search, and painting touches only the tabs in view.
// All tabs are measured again only when the font or style changes.
//
// The signals mean what QTabBar's do: currentChanged(int) whenever the
// current tab changes (code or user), tabBarClicked(int) on a mouse press,
// before the press changes the current tab (-1 outside any tab).
#include <QHash>
#include <QString>
#include <QWidget>
#include <vector>

class QStyleOptionTab;
class QToolButton;

namespace platform {

class TabStrip : public QWidget {
  Q_OBJECT
 public:
  // Which side of the page the strip sits on; the tabs open towards it.
  enum class Shape { North, South };
  explicit TabStrip(Shape shape, QWidget* parent = nullptr);

  int count() const { return static_cast<int>(texts_.size()); }
  QString tabText(int index) const;
  // -1 only when there are no tabs.
  int currentIndex() const { return current_; }
  // Ignores an index that names no tab; scrolls the tab into view.
  void setCurrentIndex(int index);
  // The tab's rect in strip coordinates, as currently scrolled; empty for an
  // index that names no tab.
  QRect tabRect(int index) const;
  // The tab under a point of the strip, or -1.
  int tabAt(QPoint pos) const;

  // The first tab added becomes current. Returns the new tab's index.
  int addTab(const QString& text);
  void removeTab(int index);
  void clear();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void currentChanged(int index);
  void tabBarClicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int tabWidth(int index) const { return left_[index + 1] - left_[index]; }
  int tabsWidth() const { return left_.back(); }
  int measure(const QString& text) const;
  void measureAll();
  void initOption(QStyleOptionTab& option, int index) const;
  int buttonWidth() const { return buttonWidth_; }
  bool overflows() const { return tabsWidth() > width(); }
  // The width the tabs are shown in: all of it, or up to the scroll buttons.
  int viewWidth() const;
  void scrollTo(int x);
  void makeVisible(int index);
  void scrollBack();
  void scrollOn();
  void layoutButtons();
  void updateAll();
  void tabsChanged();
  void setHovered(int index);

  Shape shape_;
  std::vector<QString> texts_;
  // left_[i] is the left edge of tab i before scrolling; left_.back() is the
  // width of all tabs.
  std::vector<int> left_{0};
  int tabHeight_ = 0;
  int buttonWidth_ = 0;  // of each scroll button, by the style
  int lineHeight_ = 0;   // of the font
  // Widths by text, measured in the current font and style.
  mutable QHash<QString, int> widths_;
  int current_ = -1;
  int hovered_ = -1;
  int scroll_ = 0;     // pixels of tabs scrolled out at the left
  int wheelRest_ = 0;  // wheel angle not yet turned into a step
  QSize hint_;         // the size hint last told to the layout
  bool updatePending_ = false;  // a repaint of the whole strip is asked for
  QToolButton* back_;
  QToolButton* on_;
};

}  // namespace platform
