/*
 * Turns text into numbers strictly. The Try functions return false on any stray character,
 * StrToInt and StrToFloat throw ConvertError with a message quoting the text, and StrToIntDef
 * returns a fallback. Integers are read digit by digit into 64 bits and then range-checked. Floats
 * are rebuilt into a string with "." as the separator and handed to std::from_chars, so parsing
 * does not depend on the C locale.
 */
#include "platform/convert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/errors.h"
#include "platform/locale.h"

namespace platform {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

namespace {
// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
std::string quotedMessage(std::string_view text, std::string_view rest) {
  std::string message(1, '\'');
  message.append(text).append(rest);
  return message;
}
}  // namespace

std::string invalidIntegerMessage(std::string_view text) {
  return quotedMessage(text, "' is not a valid integer value");
}

std::string invalidFloatMessage(std::string_view text) {
  return quotedMessage(text, "' is not a valid floating point value");
}

bool TryStrToInt(std::string_view text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;  // leading blanks only
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // No digits after the sign or prefix fails: "", "-", "$" and "0x" all return false.
  if (i >= text.size()) return false;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    // For hex, hexValue gives -1 on a non-hex character, which fails the parse.
    const int digit = base == 10 ? (isDigit(text[i]) ? text[i] - '0' : -1) : hexValue(text[i]);
    if (digit < 0) return false;
    magnitude = magnitude * base + digit;
    // Stopping just past 2^32 keeps the 64-bit value from overflowing, yet lets 0xFFFFFFFF
    // through; the exact range is checked below.
    if (magnitude > (int64_t{1} << 32)) return false;
  }
  int64_t result = negative ? -magnitude : magnitude;
  if (base == 16 && !negative && result <= 0xFFFFFFFFll && result > std::numeric_limits<int32_t>::max())
    result -= int64_t{1} << 32;  // hex texts name the 32-bit pattern
  if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max())
    return false;
  value = static_cast<int32_t>(result);
  return true;
}

int32_t StrToInt(std::string_view text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) throw ConvertError(invalidIntegerMessage(text));
  return value;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

bool TryStrToFloat(std::string_view text, double& value) {
  // Only this separator is accepted: with ",", "1,5" becomes "1.5" and "1.5" fails at its ".".
  const char sep = decimalSeparator();
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  std::string plain;  // the number with "." as the separator, for from_chars
  size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  size_t digits = 0;
  while (i < end && isDigit(text[i])) { plain += text[i++]; ++digits; }
  if (i < end && text[i] == sep) {
    plain += '.';
    ++i;
    while (i < end && isDigit(text[i])) { plain += text[i++]; ++digits; }
  }
  // Mantissa digits may stand on either side of the separator, but at least one is needed, so a
  // lone separator or sign fails.
  if (digits == 0) return false;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    size_t expDigits = 0;
    while (i < end && isDigit(text[i])) { plain += text[i++]; ++expDigits; }
    // An exponent mark needs digits after it: "1e" and "1e+" fail.
    if (expDigits == 0) return false;
  }
  if (i != end) return false;
  double result = 0;
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), result);
  // An out-of-range value such as "1e400" is rejected here, either as a from_chars range error or
  // as a non-finite result.
  if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(result))
    return false;
  value = result;
  return true;
}

double StrToFloat(std::string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value)) throw ConvertError(invalidFloatMessage(text));
  return value;
}

}  // namespace platform
