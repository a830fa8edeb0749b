/*
 * Tests how one control line turns record bytes into shown text and back. A section such as 401
 * selects the record with identifier 0x0401. DecodeVariable reads the bytes at the line's offset
 * in the given format, divides numbers by the factor, and returns the text with an editor kind and
 * input mask. CommitVariable parses typed text, scales it, writes the bytes into FieldData and
 * marks the document Modified. BuildAirBuffer reassembles the whole file image. Every case runs
 * under both decimal separators where they matter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/errors.h"
#include "tests/quillet/model/model_fixture.h"

using namespace quillet;
using namespace quillet_test;

namespace {

const std::string kNotPart = "Variable is not part of this file";
const std::string kMask16 = "################";
const std::string kMask12 = "############";

class CodecTest : public ModelTest {
 protected:
  // One control line (line 0) over one record 401, and a closing line 1.
  void one(const std::string& format, const std::string& factor, const std::string& offset,
           const std::string& data) {
    // Clears earlier messages so that only messages from this load are checked.
    messages.clear();
    ReadControlText("401," + offset + ",Value," + format + "," + factor + "\n,,END,,");
    ScanAirBytes(record(0x0401, data));
    ASSERT_TRUE(messages.texts().empty());
  }
};

// A factor of 1 shows a whole number with a "#9..." mask sized to the type. Another factor divides
// and shows decimals with an all-'#' mask: -5 over 2 shows -2.50000, and 10 over 4 shows 2.5000.
// An offset whose bytes run past the record shows the not-part text: 10 plus 4 bytes is past 12. A
// negative or huge offset does too. Any nonzero boolean is Yes. An unknown format shows nothing,
// and a trailing blank in the format is ignored.
TEST_F(CodecTest, DecodesEveryFormatUnderBothSeparators) {
  struct Case {
    const char* format;
    const char* factor;
    const char* offset;
    std::string data;
    std::string dot;  // the shown text with "." as separator; "," swaps in
    EditorKind editor;
    std::string mask;
  };
  const std::vector<Case> cases = {
      {"INTEGER2", "1", "0", le16(static_cast<uint16_t>(-5)), "-5", EditorKind::Numeric, "#9999999"},
      {"INTEGER2", "2", "0", le16(static_cast<uint16_t>(-5)), "-2.50000", EditorKind::Numeric, kMask12},
      {"INTEGER1", "1", "1", bytesOf({0, 0xFF}), "-1", EditorKind::Numeric, "#999"},
      {"INTEGER1", "4", "0", bytesOf({10}), "2.5000", EditorKind::Numeric, "#########"},
      {"INTEGER4", "1", "2", "xx" + le32(0x7FFFFFFF), "2147483647", EditorKind::Numeric, "#999999999"},
      {"INTEGER4", "1", "0", le32(0x80000000), "-2147483648", EditorKind::Numeric, "#999999999"},
      {"INTEGER4", "1000", "0", le32(1234567), "1234.56700", EditorKind::Numeric, kMask12},
      {"FLOAT8", "1", "0", f64(1.5), "1.50000000", EditorKind::Numeric, kMask16},
      {"FLOAT8", "1.0", "0", f64(1.5), "1.50000000", EditorKind::Numeric, kMask16},
      {"FLOAT8", "1", "0", f64(std::numeric_limits<double>::quiet_NaN()), "NAN", EditorKind::Numeric, kMask16},
      {"FLOAT8", "1", "0", f64(3e30), "3E30", EditorKind::Numeric, kMask16},
      {"BOOLEAN2", "1", "0", le16(1), "Yes", EditorKind::Boolean, ""},
      {"BOOLEAN2", "1", "0", le16(0), "No", EditorKind::Boolean, ""},
      {"BOOLEAN4", "1", "0", le32(0x80000000), "Yes", EditorKind::Boolean, ""},
      {"BOOLEAN4", "1", "10", std::string(12, '\0'), kNotPart, EditorKind::Unchanged, ""},
      {"INTEGER2", "1", "11", std::string(12, '\0'), kNotPart, EditorKind::Unchanged, ""},
      {"FLOAT8", "1", "-4", std::string(12, '\0'), kNotPart, EditorKind::Unchanged, ""},
      {"INTEGER4", "1", "2147483647", std::string(12, '\0'), kNotPart, EditorKind::Unchanged, ""},
      {"TEXT", "32", "0", std::string("ABC\0", 4), "ABC", EditorKind::Text, ""},
      {"TEXT", "32", "0", std::string(1, '\0'), "", EditorKind::Text, ""},
      {"TEXT", "32", "0", "\xE9t\xE9", "\xE9t", EditorKind::Text, ""},  // bytes, not transcoded
      {"WORD", "1", "0", le16(1), "", EditorKind::Unchanged, ""},
      {"FLOAT8 ", "1", "0", f64(2), "2.00000000", EditorKind::Numeric, kMask16},
  };
  for (char sep : {'.', ','}) {
    platform::setDecimalSeparatorOverride(sep);
    for (const auto& c : cases) {
      std::string factor = c.factor;
      for (char& ch : factor)
        if (ch == '.') ch = sep;
      one(c.format, factor, c.offset, c.data);
      const VariableView view = DecodeVariable(0);
      std::string want = c.dot;
      // The not-part text holds no number, so it gets no separator swap.
      if (want != kNotPart)
        for (char& ch : want)
          if (ch == '.') ch = sep;
      const std::string label = std::string(c.format) + " " + c.factor + " @" + c.offset + " sep " + sep;
      EXPECT_EQ(view.value, want) << label;
      EXPECT_EQ(view.editor, c.editor) << label;
      EXPECT_EQ(view.mask, c.mask) << label;
      EXPECT_EQ(view.record, 0) << label;
      EXPECT_TRUE(view.updatesLabels) << label;
    }
  }
}

// A TEXT line's factor is the editor's maximum length, and 0xFFFF reads as yes.
TEST_F(CodecTest, TextAndBooleanDetailsForTheEditors) {
  one("TEXT", "32", "0", std::string("ABC\0", 4));
  EXPECT_EQ(DecodeVariable(0).textMaxLength, 32);
  EXPECT_EQ(DecodeVariable(0).text, "ABC");
  one("BOOLEAN2", "1", "0", le16(0xFFFF));
  EXPECT_TRUE(DecodeVariable(0).yes);
}

TEST_F(CodecTest, MissingRecordsWarnExceptOnTheLastLineAndEmptyOrZeroSections) {
  control("999,0,Gone,FLOAT8,1\n,,Heading,HEADER,\n0,0,Zero,FLOAT8,1\n401,0,Here,INTEGER1,1\n998,0,Last,TEXT,1");
  ScanAirBytes(record(0x0401, "a"));
  const VariableView gone = DecodeVariable(0);
  EXPECT_EQ(gone.value, kNotPart);
  EXPECT_EQ(gone.warning, "Selected variable not part of this file");
  EXPECT_EQ(gone.editor, EditorKind::Hide);
  EXPECT_FALSE(gone.updatesLabels);
  for (int line : {1, 2, 4}) {
    EXPECT_EQ(DecodeVariable(line).value, "") << line;
    EXPECT_EQ(DecodeVariable(line).warning, "") << line;
    EXPECT_EQ(DecodeVariable(line).editor, EditorKind::Hide) << line;
  }
  EXPECT_EQ(ShowVariable(3), "97");
  EXPECT_EQ(ShowVariable(5), "");
  EXPECT_EQ(ShowVariable(-1), "");
}

// The section text must match exactly, so " 401" finds nothing. With two 401 records, the first in
// scan order, index 1, is taken. An empty section gives -1.
TEST_F(CodecTest, FindFieldTakesTheFirstRecordWithTheExactIdentifier) {
  control("401,0,a,INTEGER1,1\n 401,0,b,INTEGER1,1\n1005,0,c,INTEGER1,1\n,,,,");
  ScanAirBytes(record(0x1005, "x") + record(0x0401, "y") + record(0x0401, "z"));
  EXPECT_EQ(FindField(0), 1);
  EXPECT_EQ(FindField(1), -1);
  EXPECT_EQ(FindField(2), 0);
  EXPECT_EQ(FindField(3), -1);
}

// Offset "12abc" passes the control-file check, but decoding it raises ConvertError. Under ',' the
// factor "2.5" is no number. "2,5" is a real number, but a TEXT length must be whole.
TEST_F(CodecTest, UnconvertibleOffsetOrFactorRaisesTheConversionError) {
  one("INTEGER1", "1", "12abc", "a");
  EXPECT_THROW(DecodeVariable(0), platform::ConvertError);
  platform::setDecimalSeparatorOverride(',');
  one("INTEGER1", "2.5", "0", "a");
  EXPECT_THROW(DecodeVariable(0), platform::ConvertError);
  one("TEXT", "2,5", "0", "a");
  EXPECT_THROW(DecodeVariable(0), platform::ConvertError);  // a text's length is a whole number
}

// The typed number is multiplied by the factor and rounded, with halves going to the even
// neighbour: 2.5 stores 2 and 3.5 stores 4. Under INTEGER2 with factor 2, -2.5 stores -5 (0xFFFB)
// at offset 1 and leaves byte 0 alone. Yes stores all ones. TEXT stores the string plus a NUL and
// resizes the record. An equal value returns Unchanged.
TEST_F(CodecTest, CommitEncodesEveryFormat) {
  struct Case {
    const char* format;
    const char* factor;
    const char* offset;
    std::string before;
    const char* typed;  // "." is swapped for the separator under test
    std::string after;
    CommitResult result;
  };
  const std::vector<Case> cases = {
      {"INTEGER1", "1", "0", bytesOf({0}), "-56", bytesOf({0xC8}), CommitResult::Changed},
      {"INTEGER1", "1", "0", bytesOf({0}), "2.5", bytesOf({2}), CommitResult::Changed},
      {"INTEGER1", "1", "0", bytesOf({0}), "3.5", bytesOf({4}), CommitResult::Changed},
      {"INTEGER1", "1", "0", bytesOf({0}), " 127 ", bytesOf({127}), CommitResult::Changed},
      {"INTEGER1", "1.0", "0", bytesOf({0}), "2.5", bytesOf({2}), CommitResult::Changed},
      {"INTEGER2", "2", "1", bytesOf({9, 0, 0}), "-2.5", bytesOf({9, 0xFB, 0xFF}), CommitResult::Changed},
      {"INTEGER2", "1", "0", le16(7), "7", le16(7), CommitResult::Unchanged},
      {"INTEGER4", "1", "0", le32(0), "-2147483648", le32(0x80000000), CommitResult::Changed},
      {"FLOAT8", "1", "0", f64(0), "1.5", f64(1.5), CommitResult::Changed},
      {"FLOAT8", "2", "0", f64(0), "1.5", f64(3), CommitResult::Changed},
      {"BOOLEAN2", "1", "0", le16(1), "Yes", le16(0xFFFF), CommitResult::Changed},
      {"BOOLEAN2", "1", "0", le16(1), "No", le16(0), CommitResult::Changed},
      {"BOOLEAN2", "1", "0", le16(0), "No", le16(0), CommitResult::Unchanged},
      {"BOOLEAN4", "1", "0", le32(0), "Yes", le32(0xFFFFFFFF), CommitResult::Changed},
      {"TEXT", "32", "0", std::string(1, '\0'), "ABC", std::string("ABC\0", 4), CommitResult::Changed},
      {"TEXT", "32", "0", std::string("ABC\0", 4), "", std::string(1, '\0'), CommitResult::Changed},
      {"TEXT", "32", "0", std::string("ABC\0", 4), "ABC", std::string("ABC\0", 4), CommitResult::Unchanged},
      {"TEXT", "32", "-3", std::string("A\0", 2), "B", std::string("B\0", 2), CommitResult::Changed},
      {"TEXT", "600", "0", std::string(1, '\0'), nullptr, std::string(511, 'w') + '\0', CommitResult::Changed},
      {"BOOLEAN4", "1", "10", std::string(12, '\0'), "Yes", std::string(12, '\0'), CommitResult::NotStored},
      {"FLOAT8", "1", "-1", std::string(12, '\0'), "1", std::string(12, '\0'), CommitResult::NotStored},
      {"WORD", "1", "0", le16(0), "1", le16(0), CommitResult::NotStored},
      {"FLOAT8 ", "1", "0", f64(0), "2", f64(2), CommitResult::Changed},
  };
  const std::string longText(511, 'w');  // the most a text record holds
  for (char sep : {'.', ','}) {
    platform::setDecimalSeparatorOverride(sep);
    for (const auto& c : cases) {
      // A null typed entry stands for the 511-character text.
      std::string factor = c.factor, typed = c.typed ? c.typed : longText;
      for (std::string* s : {&factor, &typed})
        for (char& ch : *s)
          if (ch == '.') ch = sep;
      one(c.format, factor, c.offset, c.before);
      // Cleared after loading, so the check on Modified reflects only this commit. Unchanged still
      // sets Modified; only NotStored leaves it false.
      Modified = false;
      const std::string label = std::string(c.format) + " typed " + typed.substr(0, 10) + " sep " + sep;
      EXPECT_EQ(CommitVariable(0, typed), c.result) << label;
      EXPECT_EQ(FieldData[0], c.after) << label;
      EXPECT_EQ(FieldLastIndex[0] + 1, static_cast<int>(FieldData[0].size())) << label;
      EXPECT_EQ(Modified, c.result != CommitResult::NotStored) << label;
      EXPECT_TRUE(messages.texts().empty()) << label;
    }
  }
}

// Each value is refused after scaling: "12.8" with factor 10 is 128, past INTEGER1's 127, and
// 1e308 with factor 10 overflows FLOAT8. The bytes and Modified stay as they were, and exactly one
// message is shown, the one OutOfRangeMessage builds.
TEST_F(CodecTest, NumbersThatDoNotFitAreRefusedWithAMessage) {
  struct Case {
    const char* format;
    const char* factor;
    const char* typed;
  };
  const std::vector<Case> cases = {
      {"INTEGER1", "1", "200"},        {"INTEGER1", "1", "-129"},   {"INTEGER1", "10", "12.8"},
      {"INTEGER2", "1", "32768"},      {"INTEGER4", "1", "2147483648"}, {"INTEGER4", "1", "1e300"},
      {"FLOAT8", "10", "1e308"},
  };
  for (const auto& c : cases) {
    one(c.format, c.factor, "0", std::string(8, '\x11'));
    Modified = false;
    EXPECT_EQ(CommitVariable(0, c.typed), CommitResult::NotStored) << c.typed;
    EXPECT_EQ(FieldData[0], std::string(8, '\x11')) << c.typed;
    EXPECT_FALSE(Modified) << c.typed;
    ASSERT_EQ(messages.texts().size(), 1u) << c.typed;
    EXPECT_EQ(messages.texts()[0], OutOfRangeMessage(0, c.typed));
  }
  // A text longer than a record holds is refused, not cut.
  one("TEXT", "600", "0", std::string("Old\0", 4));
  messages.clear();
  // The message counts 512 characters, one past the 511 a text record holds.
  EXPECT_EQ(CommitVariable(0, std::string(512, 'w')), CommitResult::NotStored);
  EXPECT_EQ(FieldData[0], std::string("Old\0", 4));
  EXPECT_FALSE(Modified);
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"The text for Value has 512 characters; a text holds at most 511. Nothing was stored."});
  messages.clear();
  one("INTEGER1", "1", "0", "a");
  EXPECT_EQ(OutOfRangeMessage(0, "200"),
            "The value 200 is out of range for Value. It is stored as a whole number from -128 to 127. "
            "Nothing was stored.");
}

// Empty text and a number written with the other separator are refused the same way as letters, by
// an exception, before anything is stored.
TEST_F(CodecTest, TypedTextThatIsNoNumberRaisesTheConversionError) {
  for (char sep : {'.', ','}) {
    platform::setDecimalSeparatorOverride(sep);
    one("FLOAT8", "1", "0", f64(0));
    EXPECT_THROW(CommitVariable(0, "abc"), platform::ConvertError);
    EXPECT_THROW(CommitVariable(0, ""), platform::ConvertError);
    EXPECT_THROW(CommitVariable(0, sep == '.' ? "1,5" : "1.5"), platform::ConvertError);
    EXPECT_FALSE(Modified);
  }
}

// Each record is a 4-byte id, a 4-byte length and its data. The records before the weight take 14
// and 16 bytes, and 1005's header takes 8 more, so with the offset of 8 the weight starts at byte
// 6+8+8+8+8+8 = 46. Only those 8 bytes may differ.
TEST_F(CodecTest, OneEditedNumberChangesOnlyItsBytesInTheSavedImage) {
  control("401,4,Speed,INTEGER2,1\n1005,8,Weight,FLOAT8,1\n1001,0,Name,TEXT,32\n,,END,,");
  const std::string file = record(0x1001, std::string("Plane\0", 6)) + record(0x0401, "abcdefgh") +
                           record(0x1005, std::string(8, 'x') + f64(2400.5)) + record(0x0C00, "tail rec");
  ScanAirBytes(file);
  EXPECT_EQ(ShowVariable(1), "2400.50000000");
  EXPECT_EQ(CommitVariable(1, "2500.25"), CommitResult::Changed);
  EXPECT_EQ(ShowVariable(1), "2500.25000000");
  BuildAirBuffer();
  std::string want = file;
  const std::string changed = f64(2500.25);
  // Only the 8 bytes of the edited FLOAT8 are swapped into the expected image.
  want.replace(6 + 8 + 8 + 8 + 8 + 8, 8, changed);
  EXPECT_EQ(AirBuffer, want);
}

// Twelve filler lines put the tested lines at indices 12 and 13, and those indices appear as the
// "Line #". A number line reports the mask it is given. A TEXT line reports the length of its
// current text, 3 for "Abc", not its factor.
TEST_F(CodecTest, ControlInfoTextDescribesTheLine) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += ",,x,,\n";
  control(text + "401,8,Lift,FLOAT8,1\n1001,0,Name,TEXT,32\n,,END,,");
  ScanAirBytes(record(0x0401, std::string(16, '\0')) + record(0x1001, std::string("Abc\0", 4)));
  EXPECT_EQ(ControlInfoText(12, FindField(12), DecodeVariable(12).mask),
            "Ctrl File Line #: 12, Data Format: FLOAT8, Offset: 8, Factor: 1, Mask: ################");
  EXPECT_EQ(ControlInfoText(13, FindField(13), "#999"),
            "Ctrl File Line #: 13, Data Format: TEXT, Offset: 0, Factor: 32, Length: 3");
}

}  // namespace
