#include "quillet/model/number_text.h"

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
  char buffer[64];
  // Round to `precision` significant digits first.
  auto res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                           precision - 1);
  const std::string_view sci(buffer, static_cast<size_t>(res.ptr - buffer));
  const size_t e = sci.find('e');
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  if (value != 0 && exponent + 1 > precision) {
    // Too many whole digits: scientific, trailing zeros of the mantissa dropped.
    std::string mantissa(sci.substr(0, e));
    if (mantissa.find('.') != std::string::npos) {
      while (mantissa.back() == '0') mantissa.pop_back();
      if (mantissa.back() == '.') mantissa.pop_back();
    }
    return withLocaleSeparator(mantissa + "E" + std::to_string(exponent));
  }
  std::string text;
  // Decimals the precision reaches. Where the decimals asked for go further,
  // they show the precision's digits and then zeros: re-reading the rounded
  // number as a double would show its binary tail there (100000000.1 as
  // 100000000.09999999).
  const int reached = precision - 1 - exponent;
  if (reached >= digits) {
    res = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    text.assign(buffer, res.ptr);
  } else {
    std::string significant;  // the precision's digits, without sign and point
    for (const char c : sci.substr(0, e))
      if (isDigit(c)) significant += c;
    if (value < 0) text += '-';
    std::string fraction;
    if (exponent >= 0) {
      text += significant.substr(0, static_cast<size_t>(exponent) + 1);
      fraction = significant.substr(static_cast<size_t>(exponent) + 1);
    } else {
      text += '0';
      fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + significant;
    }
    fraction.resize(static_cast<size_t>(digits), '0');
    text += '.';
    text += fraction;
  }
  // A number that shows as zero shows without a sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return withLocaleSeparator(std::move(text));
}

}  // namespace quillet
