#pragma once
// The comments window "Comments": the comment block at the top of the damage
// profile (the document's RemLines), edited freely.
#include "platform/controls/mdi_child.h"
#include "platform/controls/memo.h"

class QMdiArea;

namespace voxa {

class TFormREM : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormREM(QMdiArea* area);  // FormCreate

  // Shows RemLines again after the document replaced them.
  void ShowLines();

  platform::Memo* Memo1;

 private:
  bool showing_ = false;
};

}  // namespace voxa
