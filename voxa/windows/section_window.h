#pragma once
// Pieces every section window shares: a panel for the fields of the current
// entry and the label shown in its place when there is none.
#include <QLabel>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>

#include "voxa/document/document.h"  // NamesEntry

namespace platform {
class TabControl;
}

namespace voxa {

struct EntryArea {
  QWidget* fields = nullptr;  // the current entry's controls
  QLabel* none = nullptr;     // "No Boxes Defined" ...

  // Builds both inside `parent` (a tab control's page), the label centred.
  static EntryArea create(QWidget* parent, const QString& noneText, const char* noneName);
  void showEntry(bool present) const;
};

// A tab control over a table, with the area for its current entry on its
// page and its change handler connected (guarded, as every handler).
struct TabbedEntries {
  enum class Place {
    FillsBody,    // fills a window's body
    BelowFields,  // the lower part of the parent entry's fields
  };
  platform::TabControl* tabs = nullptr;
  EntryArea area;

  static TabbedEntries create(QWidget* parent, Place place, const char* tabName,
                              const QString& noneText, const char* noneName, QObject* owner,
                              std::function<void()> onChange);
};

// One tab per entry of a sub-list, captioned with its index, the first
// selected (silently, as every tab set from code).
void FillSubTabs(platform::TabControl* tabs, size_t count);

}  // namespace voxa
