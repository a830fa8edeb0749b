#pragma once
// The user's locale as the programs see it: decimal separator, short date and
// long time texts. Tests override the separator.
#include <ctime>
#include <optional>
#include <string>

namespace platform {

// The decimal separator of the user's locale (LC_NUMERIC of the environment),
// or the override when one is set.
char decimalSeparator();
char thousandSeparator();
void setDecimalSeparatorOverride(std::optional<char> separator);

// Date and time texts in the user's short-date and long-time formats, 8-bit.
std::string shortDateText(std::time_t when);
std::string longTimeText(std::time_t when);

}  // namespace platform
