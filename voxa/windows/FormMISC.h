#pragma once
// The misc window "[MISC DATA]": the lines of the profile's [MISC_DATA]
// section (the document's MiscLines). Long lines wrap on the screen only.
#include "platform/controls/mdi_child.h"
#include "platform/controls/memo.h"

class QMdiArea;

namespace voxa {

class TFormMISC : public platform::MdiChildWindow {
  Q_OBJECT
 public:
  explicit TFormMISC(QMdiArea* area);  // FormCreate

  // Shows MiscLines again after the document replaced them.
  void ShowLines();

  platform::Memo* Memo1;

 private:
  bool showing_ = false;
};

}  // namespace voxa
