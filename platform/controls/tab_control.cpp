/*
 * Puts a TabStrip and a page widget in a vertical layout, with the strip above or below the page,
 * and keeps its own selected index in index_ beside the strip's current tab. The strip's
 * currentChanged and tabBarClicked signals both lead to changed(), but only while silent_ is zero.
 * Every mutator called by code raises silent_ through SilentScope while it runs, so strip signals
 * it causes neither set index_ nor emit. Each mutator then sets index_ itself, which can leave
 * index_ at -1 while the strip still shows a current tab.
 */
#include "platform/controls/tab_control.h"

#include <QVBoxLayout>

namespace platform {

namespace {

// Selection changes made by code run no handler.
class SilentScope {
 public:
  // Counts depth rather than setting a flag: setTabs calls setTabIndex inside its own scope, so
  // depth reaches 2, and only the outer destructor brings it back to zero.
  explicit SilentScope(int& depth) : depth_(depth) { ++depth_; }
  ~SilentScope() { --depth_; }
  SilentScope(const SilentScope&) = delete;
  SilentScope& operator=(const SilentScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

TabControl::TabControl(QWidget* parent, TabsAt at)
    : QWidget(parent),
      bar_(new TabStrip(at == TabsAt::Top ? TabStrip::Shape::North : TabStrip::Shape::South, this)),
      page_(new QWidget(this)) {
  // Clicks give the strip the focus, so the arrow keys then move the tab.
  bar_->setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (at == TabsAt::Top) {
    layout->addWidget(bar_);
    // Stretch 1 gives all extra height to the page, because the strip's vertical size is fixed.
    layout->addWidget(page_, 1);
  } else {
    layout->addWidget(page_, 1);
    layout->addWidget(bar_);
  }
  connect(bar_, &TabStrip::currentChanged, this, &TabControl::userSelected);
  // A click on the tab that is already current still selects it for the user.
  connect(bar_, &TabStrip::tabBarClicked, this, [this](int index) {
    // The strip emits tabBarClicked before it changes its tab, and its setCurrentIndex emits
    // nothing for the tab that is already current. So this covers only a click on the strip's
    // current tab while index_ differs, for example -1 after setTabIndex was given a bad index.
    if (silent_ == 0 && index >= 0 && index == bar_->currentIndex() && index_ != index) {
      index_ = index;
      emit changed();
    }
  });
}

int TabControl::count() const { return bar_->count(); }

QString TabControl::tabText(int index) const { return bar_->tabText(index); }

QStringList TabControl::tabs() const {
  QStringList out;
  for (int i = 0; i < bar_->count(); ++i) out << bar_->tabText(i);
  return out;
}

void TabControl::setTabIndex(int index) {
  SilentScope silent(silent_);
  if (index >= 0 && index < bar_->count()) {
    index_ = index;
    // The currentChanged this may emit is silenced; index_ is already set above.
    bar_->setCurrentIndex(index);
  } else {
    index_ = -1;
  }
}

void TabControl::addTab(const QString& text) {
  SilentScope silent(silent_);
  bar_->addTab(text);
  // The strip makes the first tab current and emits, which is silenced, so index_ is set here to
  // match.
  if (bar_->count() == 1) index_ = 0;
}

void TabControl::setTabs(const QStringList& texts) {
  SilentScope silent(silent_);
  const int keep = index_;
  bar_->clear();
  for (const QString& text : texts) bar_->addTab(text);
  // An index beyond the new list gives -1. For example, index 5 with a new list of 3 tabs gives
  // index_ -1, while the strip, which made tab 0 current on the first add, still shows tab 0.
  setTabIndex(keep);
}

void TabControl::clearTabs() {
  SilentScope silent(silent_);
  bar_->clear();
  index_ = -1;
}

void TabControl::userSelected(int index) {
  if (silent_ != 0) return;
  index_ = index;
  emit changed();
}

}  // namespace platform
