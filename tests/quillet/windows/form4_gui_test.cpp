// The file-contents window: its lines are the scan's listing, it follows the
// main window's "Show *.air File Info", and its list scrolls sideways.
#include "quillet/windows/Form4.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/messages.h"
#include "platform/text_printer.h"
#include "quillet/model/air_file.h"
#include "quillet/windows/Form1.h"
#include "quillet/windows/HxListBox.h"
#include "tests/quillet/windows/quillet_fixture.h"

namespace quillet_test {
namespace {

using Lines = std::vector<std::string>;

// Collects the text of every row of HxListBox1 in order, so the test checks what the list widget
// shows and not only what the form keeps in lines().
Lines shownLines(const quillet::TForm4& form4) {
  Lines out;
  for (int i = 0; i < form4.HxListBox1->count(); ++i)
    out.push_back(form4.HxListBox1->item(i)->text().toStdString());
  return out;
}

class Form4Test : public QuilletWorld {
 protected:
  void SetUp() override {
    QuilletWorld::SetUp();
    std::string big;
    // Makes 25 bytes, 0xF0 to 0xFF repeating. Only the length matters: the print check below
    // expects this record to take three printed lines.
    for (int i = 0; i < 25; ++i) big.push_back(static_cast<char>(0xF0 + i % 16));
    // The Spit aircraft gets the sample file plus one extra record 0x1005 holding those 25 bytes.
    addAircraft(kFS98, "Spit", cfg({{"Spitfire", "spit"}}), {"spit"},
                sampleAir("Spit") + airRecord(0x1005, big));
  }
  std::string spit() const { return (simFolder(kFS98) / "Aircraft" / "Spit" / "spit.air").string(); }

  platform::ScriptedMessages messages_;
  platform::ScriptedPrinter printer_;
};

TEST_F(Form4Test, LinesAreTheScansListingAndFollowTheMenuItem) {
  quillet::TForm1 form;
  quillet::TForm4 form4;
  // Links the two windows. The visibility and check-state assertions after the menu trigger and
  // the closes test this link.
  quillet::HookUpFileContents(form, form4);
  EXPECT_EQ(form4.windowTitle(), "Pellum Tarnwick - Air File Contents");
  EXPECT_EQ(form4.size(), QSize(696, 424));
  EXPECT_EQ(form4.Label6->text(), "Contents of the *.AIR file");
  EXPECT_EQ(form4.HxListBox1->size(), QSize(625, 321));
  EXPECT_EQ(form4.HxListBox1->HorzExtent(), 20000);
  EXPECT_TRUE(form4.HxListBox1->HorzScrollBar());

  form.OpenFileName = spit();
  form.show();
  // Opening the file in show() fills AirContentsLines with one line per record. Asserting the
  // count of four first keeps the [1] index below in range.
  ASSERT_EQ(quillet::AirContentsLines.size(), 4u);
  EXPECT_EQ(form4.lines(), quillet::AirContentsLines);
  EXPECT_EQ(shownLines(form4), quillet::AirContentsLines);
  EXPECT_EQ(shownLines(form4)[1].substr(0, 30), "Field ID=401, Length=14, Data=");
  // Loading fills the window's list but leaves the window hidden until the menu item asks for it.
  EXPECT_FALSE(form4.isVisible());

  form.ShowairFileInfo->trigger();
  EXPECT_TRUE(form4.isVisible());
  // The menu item's check mark and AirInfoShown both follow the window being shown.
  EXPECT_TRUE(form.ShowairFileInfo->isChecked());
  EXPECT_TRUE(form.AirInfoShown);
  form4.CloseButton->click();
  // The Close button hides the window and clears the check mark and the AirInfoShown flag as well.
  EXPECT_FALSE(form4.isVisible());
  EXPECT_FALSE(form.ShowairFileInfo->isChecked());
  EXPECT_FALSE(form.AirInfoShown);

  form.ShowairFileInfo->trigger();
  form4.close();  // the close box
  // Closing through the window's close box must reset the menu state exactly as the Close button
  // does.
  EXPECT_FALSE(form4.isVisible());
  EXPECT_FALSE(form.ShowairFileInfo->isChecked());
  EXPECT_FALSE(form.AirInfoShown);

  // Print prints the shown lines; the 25-byte record takes three lines.
  form4.PrintButton->click();
  // One job of 13 lines: seven header lines, three for the 25-byte record, and three for the other
  // records.
  ASSERT_EQ(printer_.jobs().size(), 1u);
  EXPECT_EQ(printer_.jobs().front().lines.size(), 7u + 3u + 3u);
  EXPECT_TRUE(messages_.texts().empty());
  form.close();
}

TEST_F(Form4Test, AnEmptyListPrintsNothing) {
  quillet::TForm4 form4;
  form4.setLines({});
  form4.PrintButton->click();
  // With no lines the print dialog is never opened.
  EXPECT_EQ(printer_.dialogsShown(), 0);
}

TEST(HxListBox, ScrollsSidewaysOverItsExtentAndHidesTheBarOnRequest) {
  quillet::THxListBox list;
  list.resize(200, 100);
  // Four hundred W's are much wider than the 200-pixel list, so there is something to scroll.
  list.addItem(QString(400, QChar('W')));  // wider than the list
  list.show();
  list.setHorzExtent(5000);
  // The extent sets the scroll range: the maximum is at least the extent less the visible width.
  EXPECT_GE(list.horizontalScrollBar()->maximum(), 5000 - list.viewport()->width());
  // Setting an extent does not turn the bar on. The policy stays off until setHorzScrollBar(true).
  EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // setHorzScrollBar maps true and false straight onto the AlwaysOn and AlwaysOff policies.
  list.setHorzScrollBar(true);
  EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  list.setHorzScrollBar(false);
  EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

  // An item wider than the extent can still be scrolled to its end.
  list.setHorzExtent(10);
  // An extent smaller than the item's width does not clip the range. Scrolling still reaches the
  // item's end.
  EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace quillet_test
