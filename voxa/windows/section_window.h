#pragma once
// Pieces every section window shares: a panel for the fields of the current
// entry and the label shown in its place when there is none.
#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstddef>

namespace voxa {

struct EntryArea {
  QWidget* fields = nullptr;  // the current entry's controls
  QLabel* none = nullptr;     // "No Boxes Defined" ...

  // Builds both inside `parent` (a tab control's page), the label centred.
  static EntryArea create(QWidget* parent, const QString& noneText, const char* noneName);
  void showEntry(bool present) const;
};

// Whether a tab index names an entry of a table of `size` entries; every
// handler tests this before touching a table.
inline bool NamesEntry(int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace voxa
