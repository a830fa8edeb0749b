#pragma once
// The component pack's number readings and the float-to-text conversion the
// value codec shows numbers with. The strict readings that raise the
// platform's conversion error are platform::StrToInt / StrToFloat.
#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

// Tolerant text -> 16-bit integer: leading blanks, a leading "+", the locale's
// thousands separators and "$" are dropped, then the leading whole number is
// read; 0 when there is none. The result is limited to -32768..32767.
int16_t TolerantStrToInt16(std::string_view text);

// Tolerant text -> real: the leading number (locale's decimal separator,
// optional exponent) after leading blanks; 0 for an empty text, a text that
// is no number, or a number beyond the range of a double.
double TolerantStrToReal(std::string_view text);

// Fixed-point text with `digits` decimals after rounding to `precision`
// significant digits, with the locale's decimal separator; scientific
// notation when the whole part has more digits than `precision`.
// Non-finite values show as "NAN", "INF" or "-INF".
std::string FloatToFixedText(double value, int precision, int digits);

}  // namespace quillet
