#include "voxa/windows/section_window.h"

#include <QVBoxLayout>

#include "platform/controls/tab_control.h"
#include "platform/error_box.h"

namespace voxa {

EntryArea EntryArea::create(QWidget* parent, const QString& noneText, const char* noneName) {
  EntryArea area;
  area.fields = new QWidget(parent);
  area.fields->setObjectName(QString::fromLatin1(noneName) + "Fields");
  area.none = new QLabel(noneText, parent);
  area.none->setObjectName(QString::fromLatin1(noneName));
  area.none->setTextFormat(Qt::PlainText);
  area.none->setAlignment(Qt::AlignCenter);
  QFont font = area.none->font();
  font.setBold(true);
  area.none->setFont(font);
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(area.fields, 1);
  layout->addWidget(area.none, 1);
  area.showEntry(false);
  return area;
}

TabbedEntries TabbedEntries::create(QWidget* parent, Place place, const char* tabName,
                                    const QString& noneText, const char* noneName, QObject* owner,
                                    std::function<void()> onChange) {
  TabbedEntries out;
  out.tabs = new platform::TabControl(parent);
  out.tabs->setObjectName(QString::fromLatin1(tabName));
  auto* layout = new QVBoxLayout(parent);
  if (place == Place::FillsBody) {
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(out.tabs);
  } else {
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(out.tabs, 1);
  }
  out.area = EntryArea::create(out.tabs->page(), noneText, noneName);
  QObject::connect(out.tabs, &platform::TabControl::changed, owner,
                   platform::guard([onChange = std::move(onChange)] { onChange(); }));
  return out;
}

void FillSubTabs(platform::TabControl* tabs, size_t count) {
  tabs->clearTabs();
  for (size_t j = 0; j < count; ++j) tabs->addTab(QString::number(j));
  if (count > 0) tabs->setTabIndex(0);
}

void EntryArea::showEntry(bool present) const {
  fields->setVisible(present);
  none->setVisible(!present);
}

}  // namespace voxa
