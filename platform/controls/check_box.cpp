#include "platform/controls/check_box.h"

namespace platform {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
  // clicked() comes from the mouse and the keyboard only, never from setChecked().
  connect(this, &QAbstractButton::clicked, this, [this](bool) { emit clickedByUser(); });
}

}  // namespace platform
