#pragma once
// Line splitting shared by every text reader: CR LF, LF or a lone CR end a
// line; a final line end adds no empty line.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace platform
