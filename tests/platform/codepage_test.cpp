#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class CodePageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::setCodePageOverride("");
    unsetenv("VOXA_QUILLET_CODEPAGE");
  }
};

TEST_F(CodePageTest, Windows1252RoundTripsEveryByte) {
  unsetenv("VOXA_QUILLET_CODEPAGE");
  EXPECT_EQ(platform::codePageName(), "CP1252");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string text = platform::decodeToUtf8(all);
  EXPECT_EQ(platform::encodeFromUtf8(text), all);
  EXPECT_EQ(platform::decodeToUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
  // Characters the page lacks, and broken UTF-8, become "?".
  EXPECT_EQ(platform::encodeFromUtf8("\xE6\x97\xA5 \xFF x"), "? ? x");
}

TEST_F(CodePageTest, Cp932RoundTripsJapaneseText) {
  setenv("VOXA_QUILLET_CODEPAGE", "932", 1);
  EXPECT_EQ(platform::codePageName(), "CP932");
  // "日本語 ｶﾅ A\" with a trail byte 0x5C, which must not be taken for "\".
  const std::string bytes = "\x93\xFA\x96\x7B\x8C\xEA \xB6\xC5 A\\ \x95\x5C";
  const std::string text = platform::decodeToUtf8(bytes);
  EXPECT_EQ(text, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xEF\xBD\xB6\xEF\xBE\x85 A\\ \xE8\xA1\xA8");
  EXPECT_EQ(platform::encodeFromUtf8(text), bytes);
  // A lead byte at the end decodes to the replacement character.
  EXPECT_EQ(platform::decodeToUtf8("a\x93"), "a\xEF\xBF\xBD");
}

TEST_F(CodePageTest, CaseMappingKeepsMultiByteCharacters) {
  EXPECT_EQ(platform::upperCase("abc\xE9\xFFz"), "ABC\xC9\x9FZ");
  EXPECT_EQ(platform::lowerCase("ABC\xC9"), "abc\xE9");
  EXPECT_TRUE(platform::sameTextIgnoreCase("Caf\xE9", "CAF\xC9"));
  EXPECT_FALSE(platform::sameTextIgnoreCase("Cafe", "Caf\xE9"));
  // \xB5 (micro sign) upper-cases to a Greek letter 1252 lacks: kept.
  EXPECT_EQ(platform::upperCase("\xB5"), "\xB5");
  platform::setCodePageOverride("CP932");
  EXPECT_EQ(platform::upperCase("\x95\x5C" "a"), "\x95\x5C" "A");
  EXPECT_EQ(platform::foldCaseUtf8("\xC3\x89T\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
}

TEST_F(CodePageTest, UnknownCodePageFallsBackToWindows1252) {
  platform::setCodePageOverride("NO-SUCH-PAGE");
  EXPECT_EQ(platform::decodeToUtf8("\xE9"), "\xC3\xA9");
}

}  // namespace
