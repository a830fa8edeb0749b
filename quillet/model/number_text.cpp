#include "quillet/model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/locale.h"

namespace quillet {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Replaces the "." of a to_chars result with the locale's separator.
std::string withLocaleSeparator(std::string text) {
  const char sep = platform::decimalSeparator();
  if (sep != '.')
    for (char& c : text)
      if (c == '.') c = sep;
  return text;
}

}  // namespace

int16_t TolerantStrToInt16(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '+') ++i;
  const char thousands = platform::thousandSeparator();
  std::string plain;
  plain.reserve(text.size() - i);
  for (; i < text.size(); ++i)
    if (text[i] != '$' && text[i] != thousands) plain += text[i];
  size_t j = 0;
  bool negative = false;
  if (j < plain.size() && plain[j] == '-') {
    negative = true;
    ++j;
  }
  int64_t magnitude = 0;
  bool any = false;
  for (; j < plain.size() && isDigit(plain[j]); ++j) {
    any = true;
    if (magnitude <= 1000000) magnitude = magnitude * 10 + (plain[j] - '0');
  }
  if (!any) return 0;
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value);
}

double TolerantStrToReal(std::string_view text) {
  const char sep = platform::decimalSeparator();
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string plain;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) { plain += text[i++]; ++digits; }
  if (i < text.size() && text[i] == sep) {
    plain += '.';
    ++i;
    while (i < text.size() && isDigit(text[i])) { plain += text[i++]; ++digits; }
  }
  if (digits == 0) return 0;
  // An exponent counts only when digits follow it.
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (text[j] == '+' || text[j] == '-') exponent += text[j++];
    size_t expDigits = 0;
    while (j < text.size() && isDigit(text[j])) { exponent += text[j++]; ++expDigits; }
    if (expDigits > 0) plain += exponent;
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || !std::isfinite(value)) return 0;
  return value;
}

std::string FloatToFixedText(double value, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (digits < 0) digits = 0;
  if (digits > 18) digits = 18;
  // The number as eighteen significant decimal digits, then rounded once,
  // halves away from zero, to `precision` digits or `digits` decimals,
  // whichever ends first. Working on the digits themselves, never on a
  // double read back, the places past the precision show zeros (100000000.1
  // as 100000000.10000000) and a half shows rounded up (1/64 as 0.01563).
  char buffer[64];
  const auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, 17);
  const std::string_view sci(buffer, static_cast<size_t>(res.ptr - buffer));
  const size_t e = sci.find('e');
  int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());  // of the first digit
  std::string significant;
  for (const char c : sci.substr(0, e))
    if (isDigit(c)) significant += c;
  const int kept = std::min(precision, exponent + 1 + digits);
  if (kept < 0 || (kept == 0 && significant[0] < '5')) {
    significant.clear();  // rounds to zero
  } else if (kept == 0) {
    significant.assign(1, '1');  // rounds up to one unit of the last decimal
    exponent = -digits;
  } else {
    const bool up = static_cast<size_t>(kept) < significant.size() && significant[static_cast<size_t>(kept)] >= '5';
    significant.resize(static_cast<size_t>(kept));
    if (up) {
      size_t i = significant.size();
      while (i > 0 && significant[i - 1] == '9') significant[--i] = '0';
      if (i == 0) {
        significant.insert(significant.begin(), '1');
        significant.pop_back();
        ++exponent;
      } else {
        ++significant[i - 1];
      }
    }
  }
  while (!significant.empty() && significant.back() == '0') significant.pop_back();
  if (significant.empty()) exponent = 0;
  const std::string sign = value < 0 && !significant.empty() ? "-" : "";
  if (exponent + 1 > precision) {
    // Too many whole digits: scientific, without trailing zeros.
    std::string mantissa = sign + significant.substr(0, 1);
    if (significant.size() > 1) mantissa.append(1, '.').append(significant, 1);
    return withLocaleSeparator(mantissa + "E" + std::to_string(exponent));
  }
  // The digit at the place of 10^power, zero where none was kept.
  auto digitAt = [&](int power) {
    const int index = exponent - power;
    return index >= 0 && index < static_cast<int>(significant.size()) ? significant[static_cast<size_t>(index)]
                                                                       : '0';
  };
  std::string text = sign;
  for (int power = std::max(exponent, 0); power >= 0; --power) text += digitAt(power);
  if (digits > 0) {
    text += '.';
    for (int power = -1; power >= -digits; --power) text += digitAt(power);
  }
  return withLocaleSeparator(std::move(text));
}

}  // namespace quillet
