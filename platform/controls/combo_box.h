#pragma once
// A drop-down list without free text whose handler runs only when the user
// chooses an item (also the one already selected); filling the list or
// selecting an item from code runs nothing.
//
// Items are code-page bytes, as the document and the settings hold them.
#include <QComboBox>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);

  // Replaces the items; nothing is selected afterwards.
  void setItems(const std::vector<std::string>& items);
  // -1 when nothing is selected.
  int itemIndex() const { return currentIndex(); }
  // An index that names no item selects nothing.
  void setItemIndex(int index);
  // The first item equal to `text` without regard to case; -1 when none.
  int findIgnoringCase(std::string_view text) const;
  // The selected item's bytes; empty when nothing is selected.
  std::string codeText() const;

 signals:
  void chosen();

 private:
  std::vector<std::string> items_;
};

}  // namespace platform
