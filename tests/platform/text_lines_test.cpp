/*
 * Checks that splitLines ends lines at CRLF, LF or a lone CR, and drops the empty piece left after
 * a final line end.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitLines, EveryLineEndAndNoEmptyLastLine) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(platform::splitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(platform::splitLines("a\r\n"), (V{"a"}));
  EXPECT_EQ(platform::splitLines("\n\n"), (V{"", ""}));
  EXPECT_EQ(platform::splitLines("a\r\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(platform::splitLines(""), V{});
}

}  // namespace
