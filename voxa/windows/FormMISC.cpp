/*
 * Sets up the [MISC DATA] child window with a wrapping memo over the document's MiscLines and
 * applies its stored layout. It then appends the settings' MiscDataLines to MiscLines and shows
 * them.
 */
#include "voxa/windows/FormMISC.h"

#include <QVBoxLayout>

#include "platform/controls/hints.h"
#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormMISC::TFormMISC(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(this, area, {"FormMISC", "[MISC DATA]", {210, 302}, false, {}, true});
  Memo1 = CreateDocumentMemo(body, MiscLines, showing_, "Misc Data|Misc Data");
  Memo1->setWordWrap(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  ApplyChildLayout(this, WinLayouts[WinMISC_DATA]);
  // The settings' [MISC DATA] lines are a new document's misc lines.
  MiscLines.insert(MiscLines.end(), MiscDataLines.begin(), MiscDataLines.end());
  ShowLines();
}

void TFormMISC::ShowLines() {
  // showing_, which was handed to CreateDocumentMemo, is true only while the memo is refilled from
  // MiscLines.
  showing_ = true;
  Memo1->setLines(MiscLines);
  showing_ = false;
}

}  // namespace voxa
