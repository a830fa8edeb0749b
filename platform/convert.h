#pragma once
// Strict text-to-number conversions, as the class library's: anything that is
// not the number raises ConvertError with the library's message
// ("'x' is not a valid integer value").
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Leading blanks, optional sign and decimal digits (or "$" / "0x" followed by
// hex digits), within 32 bits.
int32_t StrToInt(std::string_view text);
// As StrToInt, but returns fallback instead of raising.
int32_t StrToIntDef(std::string_view text, int32_t fallback);
bool TryStrToInt(std::string_view text, int32_t& value);

// Blanks around a decimal number with the locale's decimal separator
// (locale.h), optional sign and exponent; no group separators, no "inf"/"nan", no hex floats; the
// value must be finite.
double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, double& value);

// The messages the conversions raise, for callers that report them themselves.
std::string invalidIntegerMessage(std::string_view text);
std::string invalidFloatMessage(std::string_view text);

}  // namespace platform
