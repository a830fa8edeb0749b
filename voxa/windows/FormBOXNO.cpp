#include "voxa/windows/FormBOXNO.h"

#include <QFontDatabase>
#include <QGridLayout>

#include "voxa/document/settings_file.h"
#include "voxa/windows/FormBOX.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/forms.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormBOXNO::TFormBOXNO(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormBOXNO", "Box No.", {503, 344}, false, {}, true});
  const auto boxes = TabbedEntries::create(body, TabbedEntries::Place::FillsBody,
                                           "TabControlBOXNO", "No Boxes Defined", "Label1", this,
                                           [this] { TabControlBOXNOChange(); });
  TabControlBOXNO = boxes.tabs;
  numbers_ = boxes.area;
  Label1 = numbers_.none;

  // Ten to a row, in reading order; numbers right-aligned in three
  // characters line up in a fixed-pitch font.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(numbers_.fields->font().pointSize());
  numbers_.fields->setFont(fixed);
  FieldGrid grid(numbers_.fields, false);
  // Ten to a row and twelve rows in the designed size.
  grid.grid()->setHorizontalSpacing(0);
  grid.grid()->setVerticalSpacing(0);
  for (int n = 1; n <= BoxNumberCount; ++n) {
    const QByteArray name = "CheckBox" + QByteArray::number(n);
    platform::CheckBox* box =
        grid.check((n - 1) / 10, (n - 1) % 10, name.constData(), QString("%1").arg(n, 3));
    CheckBoxes[static_cast<size_t>(n)] = box;
    connect(box, &platform::CheckBox::clickedByUser, this,
            platform::guard([this, n] { CheckBoxClick(n); }));
  }

  KeepFieldsWhole(this);
  ApplyChildLayout(this, WinLayouts[WinBOXNO]);
  TabControlBOXNOChange();
}

void TFormBOXNO::TabControlBOXNOChange() {
  int k = TabControlBOXNO->tabIndex();
  if (!NamesEntry(k, DataBOXES.size())) k = -1;
  numbers_.showEntry(k >= 0);
  if (k >= 0) {
    const std::string owner = std::to_string(k);
    for (int n = 1; n <= BoxNumberCount; ++n) {
      platform::CheckBox* box = CheckBoxes[static_cast<size_t>(n)];
      const std::string slot =
          NamesEntry(n, BOXNORefs.size()) ? BOXNORefs[static_cast<size_t>(n)] : std::string();
      box->setChecked(!slot.empty());
      box->setEnabled(slot.empty() || slot == owner);
    }
  }
  // Keeps the box window on the same box; when it already is, this ends the
  // exchange its own show handler started.
  if (FormBOX && FormBOX->TabControlBOX->tabIndex() != k && k >= 0) {
    FormBOX->TabControlBOX->setTabIndex(k);
    FormBOX->TabControlBOXChange();
    RedrawBluePrint();
  }
}

void TFormBOXNO::CheckBoxClick(int n) {
  const int k = TabControlBOXNO->tabIndex();
  if (!NamesEntry(k, DataBOXES.size()) || !NamesEntry(n, BOXNORefs.size()) || n < 1) return;
  BOXNORefs[static_cast<size_t>(n)] =
      CheckBoxes[static_cast<size_t>(n)]->isChecked() ? std::to_string(k) : std::string();
  MarkChanged();
}

}  // namespace voxa
