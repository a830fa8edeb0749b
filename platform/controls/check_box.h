#pragma once
// A check box whose handler runs only when the user clicks it; ticking or
// unticking it from code (setChecked) runs nothing.
#include <QCheckBox>

namespace platform {

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);

 signals:
  void clickedByUser();
};

}  // namespace platform
