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
       "Comment| Comment will added at the beginning of DP file"});
  Memo1 = new platform::Memo(body);
  Memo1->setObjectName("Memo1");
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  platform::setHint(Memo1, "Comments| Put \";\" at the beginning of each comment line");
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
  // Typing changes the document's comments; showing them does not.
  connect(Memo1, &platform::Memo::changed, this, platform::guard([this] {
            if (showing_) return;
            RemLines = Memo1->lines();
            DPChanged = true;
          }));

  ApplyChildLayout(this, WinLayouts[WinREM]);
  RemLines = NewCommentLines();
  ShowLines();
}

void TFormREM::ShowLines() {
  showing_ = true;
  Memo1->setLines(RemLines);
  showing_ = false;
}

}  // namespace voxa
