#pragma once
// Numbers as text: the windows show reals with the locale's decimal separator;
// the damage-profile file and the weapons template always hold ".". Parsing
// follows our own grammar (no "inf", "nan", hex floats or group separators).
#include <cstdint>
#include <string>
#include <string_view>

namespace voxa {

// The locale's decimal separator (platform::decimalSeparator) as text.
std::string GetDecimalSep();

// Blanks, optional sign, digits with at most one decimal separator (at least
// one digit), optional "E"/"e" and a signed whole number, blanks. Values
// outside the double range are not reals; ones too small become 0.
bool IsRealText(std::string_view text);
// As IsRealText, raising platform::ConvertError when the text is not a real.
double TextToReal(std::string_view text);
// 15 significant digits, no trailing zeros; fixed notation for decimal
// exponents -3..15 (0.0001 .. 99999999999999.9), else 1E-5, 2.5E20.
std::string RealToText(double x);

// First "." -> separator, and first separator -> ".".
std::string DotToLocalSep(std::string_view text);
std::string LocalSepToDot(std::string_view text);

// x rounded to a multiple of 10^digits, halves away from zero. A value whose
// scaled form is not finite or does not fit 64 bits comes back unchanged.
double RoundToDigits(int digits, double x);

// File forms: "." as separator whatever the locale.
std::string RealToFileText(double x);
// 0 when the field is not a real.
double FileTextToReal(std::string_view field);
// Leading blanks, optional sign, decimal digits within 32 bits, nothing
// after; 0 otherwise.
int32_t FileTextToInt(std::string_view field);
// As FileTextToInt, telling whether the field was a whole number.
bool TryFileTextToInt(std::string_view field, int32_t& value);

}  // namespace voxa
