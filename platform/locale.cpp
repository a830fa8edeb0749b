/*
 * Reads the user's number and date formats through one locale object built from the environment,
 * so the process's global locale never changes. Separators come from nl_langinfo_l and count only
 * when they are a single byte. Date and time texts fill the locale's format pattern with
 * strftime_l. A test's decimal override also reaches thousandSeparator, but only when the locale
 * gives no one-byte grouping character.
 */
#include "platform/locale.h"

#include <langinfo.h>
#include <locale.h>

namespace platform {
namespace {

std::optional<char>& separatorOverride() {
  static std::optional<char> separator;
  return separator;
}

// The user's locale from the environment, without touching the process's
// global locale (which would change how every printf formats numbers).
locale_t userLocale() {
  static locale_t loc = [] {
    locale_t l = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    // A locale the environment names but that cannot be made falls back to C; either way it is
    // built once, on first use.
    if (!l) l = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return l;
  }();
  return loc;
}

std::string formatTime(std::time_t when, nl_item item) {
  std::tm parts{};
  localtime_r(&when, &parts);
  const char* format = nl_langinfo_l(item, userLocale());
  char buffer[128];
  // An empty pattern falls back to %x; a text longer than the buffer makes strftime_l return 0,
  // giving an empty string.
  const size_t n = strftime_l(buffer, sizeof buffer, format && *format ? format : "%x",
                              &parts, userLocale());
  return std::string(buffer, n);
}

}  // namespace

char decimalSeparator() {
  if (separatorOverride()) return *separatorOverride();
  const char* radix = nl_langinfo_l(RADIXCHAR, userLocale());
  return radix && radix[0] && !radix[1] ? radix[0] : '.';
}

char thousandSeparator() {
  const char* sep = nl_langinfo_l(THOUSEP, userLocale());
  if (sep && sep[0] && !sep[1]) return sep[0];
  // With no usable grouping character, a ',' decimal gives '.', anything else gives ','.
  return decimalSeparator() == ',' ? '.' : ',';
}

void setDecimalSeparatorOverride(std::optional<char> separator) {
  separatorOverride() = separator;
}

std::string shortDateText(std::time_t when) { return formatTime(when, D_FMT); }

std::string longTimeText(std::time_t when) { return formatTime(when, T_FMT); }

}  // namespace platform
