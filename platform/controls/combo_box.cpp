#include "platform/controls/combo_box.h"

#include "platform/codepage.h"

namespace platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this](int) { emit chosen(); });
}

void ComboBox::setItems(const std::vector<std::string>& items) {
  // Windows refill their lists each time they show an entry (the part names,
  // the hard points): the same items are kept, not built again.
  if (items != items_ || count() != static_cast<int>(items_.size())) {
    items_ = items;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items_.size()));
    for (const std::string& item : items_) texts << QString::fromStdString(decodeToUtf8(item));
    clear();
    addItems(texts);
  }
  setCurrentIndex(-1);
}

void ComboBox::setItemIndex(int index) {
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

int ComboBox::findIgnoringCase(std::string_view text) const {
  for (size_t k = 0; k < items_.size(); ++k)
    if (sameTextIgnoreCase(items_[k], text)) return static_cast<int>(k);
  return -1;
}

std::string ComboBox::codeText() const {
  const int index = currentIndex();
  return index >= 0 && static_cast<size_t>(index) < items_.size() ? items_[static_cast<size_t>(index)]
                                                                  : std::string();
}

}  // namespace platform
