// Event rules of the drop-down list, the check box and the spin edit: their
// handlers run for what the user does, never for what code shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/spin_edit.h"

namespace {

void press(QWidget* widget, Qt::Key key, const QString& text = {}) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &event);
}

TEST(ComboBox, OnlyTheUsersChoiceRunsTheHandler) {
  platform::ComboBox box;
  int chosen = 0;
  QObject::connect(&box, &platform::ComboBox::chosen, [&] { ++chosen; });
  // Bytes of the code page, shown decoded and given back unchanged.
  box.setItems({"Engine", "K\xe9pi", "ENGINE"});
  EXPECT_EQ(box.itemIndex(), -1) << "filled with nothing selected";
  box.setItemIndex(1);
  box.setItemIndex(7);  // names no item: no selection
  EXPECT_EQ(box.itemIndex(), -1);
  box.setItemIndex(1);
  EXPECT_EQ(box.codeText(), "K\xe9pi");
  EXPECT_EQ(chosen, 0) << "filling and selecting from code run nothing";
  EXPECT_EQ(box.findIgnoringCase("engine"), 0) << "the first in any case";
  EXPECT_EQ(box.findIgnoringCase("k\xc9pi"), 1);
  EXPECT_EQ(box.findIgnoringCase("Fuel"), -1);
  box.show();
  box.setFocus();
  press(&box, Qt::Key_Down);  // the keyboard chooses the next item
  EXPECT_EQ(box.itemIndex(), 2);
  EXPECT_EQ(chosen, 1);
}

// Windows refill their lists on every show: the same items again leave the
// list as filled anew, other items replace them.
TEST(ComboBox, FillingAgainSelectsNothing) {
  platform::ComboBox box;
  box.setItems({"Engine", "Tail"});
  box.setItemIndex(1);
  box.setItems({"Engine", "Tail"});
  EXPECT_EQ(box.itemIndex(), -1);
  EXPECT_EQ(box.codeText(), "");
  box.setItems({"Engine", "Fin"});
  ASSERT_EQ(box.count(), 2);
  EXPECT_EQ(box.itemText(1), "Fin");
  box.setItemIndex(1);
  EXPECT_EQ(box.codeText(), "Fin");
  box.setItems({});
  EXPECT_EQ(box.count(), 0);
}

TEST(CheckBox, OnlyAClickRunsTheHandler) {
  platform::CheckBox box("Tracer On");
  int clicks = 0;
  QObject::connect(&box, &platform::CheckBox::clickedByUser, [&] { ++clicks; });
  box.setChecked(true);
  box.setChecked(false);
  EXPECT_EQ(clicks, 0);
  box.click();
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(clicks, 1);
}

TEST(SpinEdit, ShowsAnyValueAndClampsOnlyTypedText) {
  platform::SpinEdit spin;
  spin.setRange(-99, 999);
  int changes = 0;
  QObject::connect(&spin, &platform::SpinEdit::changed, [&] { ++changes; });
  spin.show();
  // Values from code, in range or not, are shown as they are.
  for (int32_t value : {1500, INT32_MIN, INT32_MAX, -99}) {
    spin.setValue(value);
    EXPECT_EQ(spin.editText(), QString::number(value));
  }
  EXPECT_EQ(changes, 4) << "every text set from code runs the handler";
  spin.setValue(-99);
  EXPECT_EQ(changes, 4) << "the same text runs nothing";
  spin.setValue(1500);
  QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
  QApplication::sendEvent(&spin, &in);
  QApplication::sendEvent(&spin, &out);
  EXPECT_EQ(spin.editText(), "1500") << "focus alone clamps nothing";
  // Typed text out of range: kept while typing, the nearer limit on leaving.
  spin.selectAll();
  for (QChar c : QString("-500")) press(&spin, Qt::Key_unknown, QString(c));
  EXPECT_EQ(spin.editText(), "-500");
  QApplication::sendEvent(&spin, &out);
  EXPECT_EQ(spin.editText(), "-99");
  // The arrows step within the range; a text that is no number steps from 0.
  spin.stepBy(-1);
  EXPECT_EQ(spin.editText(), "-99");
  spin.setEditText("1.5");
  spin.stepBy(1);
  EXPECT_EQ(spin.editText(), "1");
  spin.setValue(1500);
  spin.stepBy(1);
  EXPECT_EQ(spin.editText(), "999");
}

}  // namespace
