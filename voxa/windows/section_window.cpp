#include "voxa/windows/section_window.h"

#include <QVBoxLayout>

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

void EntryArea::showEntry(bool present) const {
  fields->setVisible(present);
  none->setVisible(!present);
}

}  // namespace voxa
