/*
 * Shows the document's comment lines, RemLines, in a memo inside a child window with both scroll
 * bars always on. showing_ is handed to CreateDocumentMemo and is true only while ShowLines writes
 * RemLines into the memo.
 */
#include "voxa/windows/FormREM.h"

#include <QVBoxLayout>

#include "platform/controls/hints.h"
#include "platform/error_box.h"
#include "voxa/document/document.h"
#include "voxa/document/settings_file.h"
#include "voxa/windows/child_window.h"
#include "voxa/windows/window_layout.h"

namespace voxa {

TFormREM::TFormREM(QMdiArea* area) {
  QWidget* body = SetUpChildWindow(
      this, area,
      {"FormREM", "Comments", {512, 181}, true,
       "Comment| Comment will added at the beginning of DP file", true});
  Memo1 = CreateDocumentMemo(body, RemLines, showing_,
                             "Comments| Put \";\" at the beginning of each comment line");
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  ApplyChildLayout(this, WinLayouts[WinREM]);
  // RemLines are replaced by NewCommentLines when the window is made, then shown.
  RemLines = NewCommentLines();
  ShowLines();
}

void TFormREM::ShowLines() {
  showing_ = true;
  Memo1->setLines(RemLines);
  showing_ = false;
}

}  // namespace voxa
