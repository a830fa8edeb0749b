/*
 * Draws a row of tabs itself. left_ holds the running sums of tab widths, each measured once
 * through the style and cached by text in widths_, so hit tests, scrolling and painting are binary
 * searches over it. Every change to the list goes through tabsChanged: it places or hides the
 * scroll buttons, clamps scroll_, asks for one repaint and tells the layout of a new size hint.
 * Clicks, the wheel and keys all go through setCurrentIndex, which scrolls the tab into view and
 * emits currentChanged. A font or style change measures everything again.
 */
#include "platform/controls/tab_strip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabBarBase>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

namespace platform {

namespace {

QTabBar::Shape styleShape(TabStrip::Shape shape) {
  return shape == TabStrip::Shape::North ? QTabBar::RoundedNorth : QTabBar::RoundedSouth;
}

QToolButton* scrollButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // Auto-repeat keeps scrolling while a button is held, and NoFocus leaves keyboard focus on the
  // strip.
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->hide();
  return button;
}

}  // namespace

TabStrip::TabStrip(Shape shape, QWidget* parent)
    : QWidget(parent),
      shape_(shape),
      back_(scrollButton(Qt::LeftArrow, this)),
      on_(scrollButton(Qt::RightArrow, this)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);  // hovered tab
  connect(back_, &QToolButton::clicked, this, &TabStrip::scrollBack);
  connect(on_, &QToolButton::clicked, this, &TabStrip::scrollOn);
  // Sets buttonWidth_, lineHeight_ and tabHeight_ before the first size hint is asked for; with no
  // tabs yet, its loop does nothing.
  measureAll();
}

QString TabStrip::tabText(int index) const {
  return index >= 0 && index < count() ? texts_[index] : QString();
}

void TabStrip::setCurrentIndex(int index) {
  if (index < 0 || index >= count()) return;
  // Runs before the equality test, so selecting the current tab again still scrolls it into view.
  makeVisible(index);
  if (index == current_) return;
  current_ = index;
  updateAll();  // repaints only the tabs in view
  emit currentChanged(index);
}

QRect TabStrip::tabRect(int index) const {
  if (index < 0 || index >= count()) return {};
  return {left_[index] - scroll_, 0, tabWidth(index), height()};
}

int TabStrip::tabAt(QPoint pos) const {
  if (pos.x() < 0 || pos.x() >= viewWidth() || pos.y() < 0 || pos.y() >= height()) return -1;
  const int x = pos.x() + scroll_;
  // upper_bound finds the first edge past x, so the tab just before it holds x. With left_
  // {0,40,90,150}, x=40 gives tab 1; x=150 gives index 3, which is count(), so -1.
  const auto after = std::upper_bound(left_.begin(), left_.end(), x);
  const int index = static_cast<int>(after - left_.begin()) - 1;
  return index >= 0 && index < count() ? index : -1;
}

int TabStrip::addTab(const QString& text) {
  texts_.push_back(text);
  // left_ holds count()+1 edges starting at 0, so back() is the right edge of the last tab.
  left_.push_back(left_.back() + measure(text));
  const int index = count() - 1;
  tabsChanged();
  if (current_ < 0) {
    current_ = index;
    emit currentChanged(current_);
  }
  return index;
}

void TabStrip::removeTab(int index) {
  if (index < 0 || index >= count()) return;
  const int width = tabWidth(index);
  texts_.erase(texts_.begin() + index);
  // Drops the removed tab's right edge and shifts later edges left by its width: with
  // {0,40,90,150}, removing tab 1 (width 50) gives {0,40,100}.
  left_.erase(left_.begin() + index + 1);
  for (std::size_t i = index + 1; i < left_.size(); ++i) left_[i] -= width;
  hovered_ = -1;
  const int old = current_;
  // The index moves down when an earlier tab goes, or when the current tab was the last one.
  // Removing the only tab gives -1.
  if (index < current_ || current_ >= count()) --current_;
  tabsChanged();
  // The tab that moves into the removed current tab's place becomes current.
  if (current_ >= 0) makeVisible(current_);
  // Emits when the index changed, or when the current tab itself was removed and its neighbour
  // took its index.
  if (index == old || current_ != old) emit currentChanged(current_);
}

void TabStrip::clear() {
  const bool had = current_ >= 0;
  texts_.clear();
  // Restores the single 0 edge that left_ must always start with.
  left_.assign(1, 0);
  current_ = -1;
  hovered_ = -1;
  scroll_ = 0;
  tabsChanged();
  if (had) emit currentChanged(-1);
}

QSize TabStrip::sizeHint() const {
  // As wide as the tabs, within reason: a window sized to thousands of tabs
  // would not fit a screen, and the strip scrolls anyway.
  const int most = 40 * lineHeight_;
  // For example, a line height of 16 caps the hint at 640, however wide 2000 tabs are.
  return {std::max(minimumSizeHint().width(), std::min(tabsWidth(), most)), tabHeight_};
}

QSize TabStrip::minimumSizeHint() const {
  // Room for the scroll buttons and a glimpse of a tab.
  return {2 * buttonWidth() + 2 * lineHeight_, tabHeight_};
}

int TabStrip::measure(const QString& text) const {
  // Tab lists are rebuilt with the same captions ("0", "1", ...) again and
  // again: each text is measured once per font and style.
  if (const auto known = widths_.constFind(text); known != widths_.constEnd()) return *known;
  QStyleOptionTab option;
  option.initFrom(this);
  option.shape = styleShape(shape_);
  option.text = text;
  const QFontMetrics metrics = fontMetrics();
  const int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
  const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
  const QSize contents(metrics.size(Qt::TextShowMnemonic, text).width() + hspace,
                       metrics.height() + vspace);
  // The style turns the text size plus its padding into the tab's outer size; only the width is
  // kept, because every tab has the same height.
  const int width = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).width();
  widths_.insert(text, width);
  return width;
}

void TabStrip::measureAll() {
  // Cached widths belong to the old font or style, so they must go before anything is measured
  // again.
  widths_.clear();
  {
    QStyleOption button;
    button.initFrom(this);
    buttonWidth_ = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &button, this);
  }
  QStyleOptionTab option;
  option.initFrom(this);
  option.shape = styleShape(shape_);
  const QFontMetrics metrics = fontMetrics();
  lineHeight_ = metrics.height();
  const int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
  const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
  // Every tab has one line of text, so all are as high as an empty one.
  tabHeight_ =
      style()
          ->sizeFromContents(QStyle::CT_TabBarTab, &option, QSize(hspace, metrics.height() + vspace), this)
          .height();
  // Rewrites the edges in place, since left_ already has count()+1 entries.
  for (int i = 0; i < count(); ++i) left_[i + 1] = left_[i] + measure(texts_[i]);
  tabsChanged();
  if (current_ >= 0) makeVisible(current_);
}

void TabStrip::initOption(QStyleOptionTab& option, int index) const {
  option.initFrom(this);
  // initFrom copies the widget's focus and hover state; here those states are kept only for the
  // focused current tab and the hovered tab.
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  option.rect = tabRect(index);
  option.shape = styleShape(shape_);
  option.text = texts_[index];
  option.documentMode = false;
  if (index == current_) {
    option.state |= QStyle::State_Selected;
    if (hasFocus()) option.state |= QStyle::State_HasFocus;
  }
  if (index == hovered_) option.state |= QStyle::State_MouseOver;
  if (count() == 1) {
    option.position = QStyleOptionTab::OnlyOneTab;
  } else if (index == 0) {
    option.position = QStyleOptionTab::Beginning;
  } else if (index == count() - 1) {
    option.position = QStyleOptionTab::End;
  } else {
    option.position = QStyleOptionTab::Middle;
  }
  if (current_ == index - 1) {
    option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
  } else if (current_ == index + 1 && current_ >= 0) {
    option.selectedPosition = QStyleOptionTab::NextIsSelected;
  } else {
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
  }
}

int TabStrip::viewWidth() const {
  // The two buttons sit at the right. max(0, …) covers a strip narrower than the buttons.
  return overflows() ? std::max(0, width() - 2 * buttonWidth()) : width();
}

void TabStrip::scrollTo(int x) {
  // The highest scroll puts the right edge of the last tab at the right edge of the view: tabs
  // 1000 wide in a 300 view give 0..700. Without overflow the range is just 0.
  x = std::clamp(x, 0, std::max(0, tabsWidth() - viewWidth()));
  back_->setEnabled(x > 0);
  // Enabled states are set even when x does not change, because a resize changes the room.
  on_->setEnabled(x < tabsWidth() - viewWidth());
  if (x == scroll_) return;
  scroll_ = x;
  updateAll();
}

void TabStrip::makeVisible(int index) {
  if (index < 0 || index >= count()) return;
  const int view = viewWidth();
  int x = scroll_;
  // The right edge is fitted first and the left edge second, so a tab wider than the view shows
  // its left part.
  if (left_[index + 1] > x + view) x = left_[index + 1] - view;
  if (left_[index] < x) x = left_[index];
  scrollTo(x);
}

void TabStrip::scrollBack() {
  // To the left edge of the tab cut by (or just left of) the view's left edge.
  const auto at = std::lower_bound(left_.begin(), left_.end(), scroll_);
  // lower_bound finds the first edge at or past scroll_. With {0,40,90,150}, a scroll_ of 60 or 90
  // goes to 40.
  scrollTo(at == left_.begin() ? 0 : *(at - 1));
}

void TabStrip::scrollOn() {
  // Brings the next tab's left edge to the view's left edge.
  const auto at = std::upper_bound(left_.begin(), left_.end(), scroll_);
  // The first edge strictly past scroll_: 40 goes to 90. scrollTo clamps a target near the end.
  if (at != left_.end()) scrollTo(*at);
}

void TabStrip::layoutButtons() {
  const bool show = overflows();
  if (show) {
    // Unchanged while tabs are added: no layout work per tab.
    const int width = buttonWidth();
    const QRect back(this->width() - 2 * width, 0, width, height());
    const QRect on(this->width() - width, 0, width, height());
    // Geometry is set only when it changes.
    if (back_->geometry() != back) back_->setGeometry(back);
    if (on_->geometry() != on) on_->setGeometry(on);
  }
  back_->setVisible(show);
  on_->setVisible(show);
  scrollTo(scroll_);  // clamps to the new room, sets the buttons' enabled state
}

void TabStrip::updateAll() {
  // Asked once until the strip is painted: a list of thousands of tabs is
  // filled one tab at a time.
  if (updatePending_) return;
  // paintEvent clears the flag, so many updateAll calls before one paint cost a single update().
  updatePending_ = true;
  update();
}

void TabStrip::tabsChanged() {
  layoutButtons();
  updateAll();
  const QSize hint = sizeHint();
  // updateGeometry runs only when the hint changes, so once the hint reaches its cap, adding tabs
  // no longer makes the layout work again.
  if (hint != hint_) {
    hint_ = hint;
    updateGeometry();
  }
}

void TabStrip::setHovered(int index) {
  if (index == hovered_) return;
  // The range check covers a hovered index whose tab is no longer there; only the two affected tab
  // rects are repainted.
  if (hovered_ >= 0 && hovered_ < count()) update(tabRect(hovered_));
  hovered_ = index;
  if (hovered_ >= 0) update(tabRect(hovered_));
}

void TabStrip::paintEvent(QPaintEvent* /*event*/) {
  updatePending_ = false;
  if (count() == 0) return;
  QStylePainter painter(this);
  const int view = viewWidth();
  // The tabs in view: from the one cut by the left edge to the one cut by
  // the right edge.
  const int first = static_cast<int>(
      std::upper_bound(left_.begin(), left_.end(), scroll_) - left_.begin() - 1);
  // first is the tab holding scroll_, and last is the last tab starting before the view's right
  // edge. With {0,40,90,150}, scroll_ 30 and view 100, tabs 0 to 2 are painted.
  const int last = std::min(
      count() - 1,
      static_cast<int>(std::lower_bound(left_.begin(), left_.end(), scroll_ + view) - left_.begin() - 1));

  QStyleOptionTab tab;
  tab.initFrom(this);
  tab.shape = styleShape(shape_);
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &tab, this);
  QStyleOptionTabBarBase base;
  base.initFrom(this);
  base.shape = styleShape(shape_);
  base.documentMode = false;
  // The base line runs along the edge that faces the page.
  base.rect = shape_ == Shape::North ? QRect(0, height() - overlap, width(), overlap)
                                     : QRect(0, 0, width(), overlap);
  base.tabBarRect = tabRect(first).united(tabRect(last));
  if (current_ >= first && current_ <= last) base.selectedTabRect = tabRect(current_);
  painter.drawPrimitive(QStyle::PE_FrameTabBarBase, base);

  // Keeps tabs from painting under the scroll buttons.
  painter.setClipRect(QRect(0, 0, view, height()));
  for (int i = first; i <= last; ++i) {
    if (i == current_) continue;
    initOption(tab, i);
    painter.drawControl(QStyle::CE_TabBarTab, tab);
  }
  // The current tab last, over its neighbours and the base line.
  if (current_ >= first && current_ <= last) {
    initOption(tab, current_);
    painter.drawControl(QStyle::CE_TabBarTab, tab);
  }
}

void TabStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutButtons();
  // A new width changes the view, so the current tab is brought back into view.
  if (current_ >= 0) makeVisible(current_);
}

void TabStrip::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) measureAll();
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
  const int index = tabAt(event->position().toPoint());
  // Sent for every mouse button and before any change of tab, so the control can see the old
  // current tab.
  emit tabBarClicked(index);
  if (event->button() != Qt::LeftButton) {
    // Other buttons are passed on to the parent without changing the tab.
    event->ignore();
    return;
  }
  if (index >= 0) setCurrentIndex(index);
}

void TabStrip::mouseMoveEvent(QMouseEvent* event) {
  setHovered(tabAt(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void TabStrip::leaveEvent(QEvent* event) {
  setHovered(-1);
  QWidget::leaveEvent(event);
}

void TabStrip::wheelEvent(QWheelEvent* event) {
  if (count() == 0) {
    event->ignore();
    return;
  }
  const QPoint angle = event->angleDelta();
  const int delta = std::abs(angle.y()) > std::abs(angle.x()) ? angle.y() : angle.x();
  // A notch (120) moves one tab; finer wheels add up to notches.
  if ((delta > 0) != (wheelRest_ > 0)) wheelRest_ = 0;
  wheelRest_ += delta;
  const int steps = wheelRest_ / 120;
  wheelRest_ %= 120;
  // A positive step moves to an earlier tab; the clamp stops at either end without wrapping.
  if (steps != 0) setCurrentIndex(std::clamp(current_ - steps, 0, count() - 1));
  event->accept();
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
  int to = -1;
  switch (event->key()) {
    case Qt::Key_Left: to = current_ - 1; break;
    case Qt::Key_Right: to = current_ + 1; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count() - 1; break;
    default: event->ignore(); return;
  }
  // With no tabs nothing is selected, but the key is still accepted.
  if (count() > 0) setCurrentIndex(std::clamp(to, 0, count() - 1));
  event->accept();
}

}  // namespace platform
