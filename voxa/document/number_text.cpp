/*
 * Converts numbers to and from text in two spellings: with the locale's decimal separator for
 * display and input, and with a dot for files. Every reader of reals goes through parseReal, which
 * accepts optional spaces, a sign, digits with at most one separator and an optional exponent. The
 * file forms only swap the dot for the locale separator, or back, around the locale routines.
 * TextToReal throws ConvertError on bad text, while the file readers quietly give 0.
 */
#include "voxa/document/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/locale.h"

namespace voxa {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the real grammar with `sep` as decimal separator. False when the text
// is not a real (also when its value is beyond the double range).
bool parseReal(std::string_view text, char sep, double& value) {
  size_t pos = 0;
  const size_t n = text.size();
  while (pos < n && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < n && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

  // Mantissa: digits with at most one separator. Kept as digits and the
  // count of digits before the separator, to build a "." text for from_chars.
  std::string digits;
  size_t intDigits = 0;
  bool seenSep = false;
  while (pos < n) {
    const char c = text[pos];
    if (isDigit(c)) {
      digits.push_back(c);
      if (!seenSep) ++intDigits;
    } else if (c == sep && !seenSep) {
      seenSep = true;
    } else {
      break;
    }
    ++pos;
  }
  if (digits.empty()) return false;

  // Exponent, saturated: only its sign and size matter beyond a few digits.
  int64_t exponent = 0;
  if (pos < n && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool expNegative = false;
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) expNegative = text[pos++] == '-';
    const size_t start = pos;
    while (pos < n && isDigit(text[pos])) {
      if (exponent < 100000000) exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    if (pos == start) return false;
    if (expNegative) exponent = -exponent;
  }
  while (pos < n && text[pos] == ' ') ++pos;
  if (pos != n) return false;

  // An all-zero mantissa is zero whatever the exponent ("0e99999" is 0), and keeps its sign, so
  // "-0" gives -0.0.
  const size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) {
    value = negative ? -0.0 : 0.0;
    return true;
  }
  std::string normal;
  normal.reserve(digits.size() + 16);
  normal.append(digits, 0, intDigits);
  // With ',' as separator, ",5" gives digits "5" and intDigits 0, so the text built for from_chars
  // is "0.5e0".
  if (intDigits == 0) normal.push_back('0');
  if (intDigits < digits.size()) {
    normal.push_back('.');
    normal.append(digits, intDigits, std::string::npos);
  }
  normal.push_back('e');
  normal += std::to_string(exponent);

  double parsed = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), parsed,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal order of the first significant digit: below the double range
    // the value is 0, above it the text is not a real.
    const int64_t order = static_cast<int64_t>(intDigits) - static_cast<int64_t>(firstNonZero) + exponent;
    if (order > 0) return false;
    parsed = 0.0;
  } else if (result.ec != std::errc() || result.ptr != normal.data() + normal.size() ||
             !std::isfinite(parsed)) {
    return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

}  // namespace

std::string GetDecimalSep() { return std::string(1, platform::decimalSeparator()); }

bool IsRealText(std::string_view text) {
  double value;
  return parseReal(text, platform::decimalSeparator(), value);
}

double TextToReal(std::string_view text) {
  double value;
  if (!parseReal(text, platform::decimalSeparator(), value))
    throw platform::ConvertError(platform::invalidFloatMessage(text));
  return value;
}

std::string RealToText(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";
  const std::string sep = GetDecimalSep();
  // 15 significant digits, correctly rounded, as d.dddddddddddddde[+-]x.
  char buffer[64];
  // The sign is written separately below, so only the magnitude is formatted.
  const int length = std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
  std::string_view form(buffer, length > 0 ? static_cast<size_t>(length) : 0);
  const size_t ePos = form.find('e');
  std::string digits;
  for (char c : form.substr(0, ePos))
    if (isDigit(c)) digits.push_back(c);
  int e10 = 0;
  // from_chars takes no leading '+', so it is stepped over; 1234.5 prints as
  // "1.23450000000000e+03", which gives e10 = 3.
  std::from_chars(form.data() + ePos + 1 + (form[ePos + 1] == '+'), form.data() + form.size(), e10);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int E = e10 + 1;  // value = 0.d1d2... * 10^E

  std::string out;
  if (x < 0) out.push_back('-');
  // Plain notation runs from 0.0001 (E = -3, "0" + separator + "0001") up to 15 integer digits;
  // 0.00001 has E = -4 and becomes "1E-5".
  if (E >= -3 && E <= 15) {
    if (E >= 1) {
      for (int i = 0; i < E; ++i)
        out.push_back(i < static_cast<int>(digits.size()) ? digits[i] : '0');
      if (static_cast<int>(digits.size()) > E) {
        out += sep;
        out.append(digits, E, std::string::npos);
      }
    } else {
      out += "0";
      out += sep;
      out.append(static_cast<size_t>(-E), '0');
      out += digits;
    }
  } else {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out += sep;
      out.append(digits, 1, std::string::npos);
    }
    out.push_back('E');
    out += std::to_string(E - 1);
  }
  return out;
}

std::string DotToLocalSep(std::string_view text) {
  std::string out(text);
  const size_t dot = out.find('.');
  if (dot != std::string::npos) out[dot] = platform::decimalSeparator();
  return out;
}

std::string LocalSepToDot(std::string_view text) {
  std::string out(text);
  const size_t at = out.find(platform::decimalSeparator());
  if (at != std::string::npos) out[at] = '.';
  return out;
}

// A positive `digits` rounds to a multiple of 10^digits, a negative one to that many decimals,
// half away from zero: (-1, 0.25) gives t = 2.5 + 0.5 = 3, so the result is 0.3, and (0, -2.5)
// gives -3.
double RoundToDigits(int digits, double x) {
  const long double magnitude = std::fabs(static_cast<long double>(digits));
  const long double f = std::pow(10.0L, magnitude);
  long double t = digits < 0 ? static_cast<long double>(x) * f : static_cast<long double>(x) / f;
  t += x >= 0 ? 0.5L : -0.5L;
  // Beyond 64 bits (or not finite) there is nothing to round: keep x.
  constexpr long double limit = 9223372036854775807.0L;
  if (!std::isfinite(t) || t >= limit || t <= -limit) return x;
  // The cast truncates toward zero, which combined with the ±0.5 added above rounds halves away
  // from zero.
  const int64_t n = static_cast<int64_t>(t);
  const long double result = digits < 0 ? static_cast<long double>(n) / f
                                        : static_cast<long double>(n) * f;
  if (!std::isfinite(static_cast<double>(result))) return x;
  return static_cast<double>(result);
}

std::string RealToFileText(double x) { return LocalSepToDot(RealToText(x)); }

double FileTextToReal(std::string_view field) {
  double value;
  if (parseReal(DotToLocalSep(field), platform::decimalSeparator(), value)) return value;
  return 0;
}

// Only optional leading spaces, a sign and decimal digits are taken; on failure `value` is left
// unchanged.
bool TryFileTextToInt(std::string_view field, int32_t& value) {
  size_t pos = 0;
  while (pos < field.size() && field[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < field.size() && (field[pos] == '+' || field[pos] == '-'))
    negative = field[pos++] == '-';
  const size_t start = pos;
  int64_t magnitude = 0;
  while (pos < field.size() && isDigit(field[pos])) {
    magnitude = magnitude * 10 + (field[pos] - '0');
    // The magnitude may reach 2147483648 so that "-2147483648" is accepted; the positive form is
    // rejected just below.
    if (magnitude > 2147483648LL) return false;
    ++pos;
  }
  if (pos == start || pos != field.size()) return false;
  const int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue > std::numeric_limits<int32_t>::max()) return false;
  value = static_cast<int32_t>(signedValue);
  return true;
}

int32_t FileTextToInt(std::string_view field) {
  int32_t value = 0;
  return TryFileTextToInt(field, value) ? value : 0;
}

}  // namespace voxa
