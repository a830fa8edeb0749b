#include "platform/codepage.h"

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <memory>
#include <optional>
#include <unordered_map>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr const char* kDefaultCodePage = "CP1252";

// "932" and "1252" name Windows code pages as the users know them.
std::string normalizedName(std::string name) {
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
    return "CP" + name;
  return name;
}

// One code page's converters. Single-byte pages get a full 256-entry table,
// so that every byte decodes to a character and back again: bytes the page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D in Windows-1252) map to the
// control characters of the same number, as Windows does.
struct Converter {
  std::string name;
  iconv_t toUnicode = reinterpret_cast<iconv_t>(-1);
  iconv_t fromUnicode = reinterpret_cast<iconv_t>(-1);
  bool singleByte = false;
  std::array<char32_t, 256> table{};
  std::unordered_map<char32_t, unsigned char> reverse;

  ~Converter() {
    if (toUnicode != reinterpret_cast<iconv_t>(-1)) iconv_close(toUnicode);
    if (fromUnicode != reinterpret_cast<iconv_t>(-1)) iconv_close(fromUnicode);
  }

  bool open(const std::string& pageName) {
    name = pageName;
    toUnicode = iconv_open("UTF-32LE", pageName.c_str());
    fromUnicode = iconv_open(pageName.c_str(), "UTF-32LE");
    if (toUnicode == reinterpret_cast<iconv_t>(-1) ||
        fromUnicode == reinterpret_cast<iconv_t>(-1))
      return false;
    singleByte = true;
    std::array<bool, 256> defined{};
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      size_t used = 0;
      const auto c = decodeOneIconv(std::string_view(&byte, 1), used);
      if (c) {
        table[b] = *c;
        defined[b] = true;
      } else if (errno == EINVAL) {
        singleByte = false;  // a lead byte: a multi-byte page
        break;
      }
    }
    if (singleByte) {
      for (int b = 0; b < 256; ++b) {
        if (defined[b]) continue;
        bool taken = false;
        for (int o = 0; o < 256; ++o) taken = taken || (defined[o] && table[o] == char32_t(b));
        table[b] = taken ? kReplacement : char32_t(b);
      }
      for (int b = 255; b >= 0; --b) reverse[table[b]] = static_cast<unsigned char>(b);
    }
    return true;
  }

  // One character from the front of `bytes` through iconv; `used` is the
  // number of bytes it took. nullopt (errno EILSEQ or EINVAL) when the bytes
  // do not start a character.
  std::optional<char32_t> decodeOneIconv(std::string_view bytes, size_t& used) {
    iconv(toUnicode, nullptr, nullptr, nullptr, nullptr);
    unsigned char out[4];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof out;
    const size_t r = iconv(toUnicode, &in, &inLeft, &outPtr, &outLeft);
    const int saved = errno;
    used = bytes.size() - inLeft;
    if (outLeft == 0) {
      return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 |
             char32_t(out[3]) << 24;
    }
    errno = (r == static_cast<size_t>(-1)) ? saved : EILSEQ;
    return std::nullopt;
  }

  // The character at the front of `bytes`; U+FFFD for a byte that starts
  // none (one byte consumed).
  char32_t decodeOne(std::string_view bytes, size_t& used) {
    if (singleByte) {
      used = 1;
      return table[static_cast<unsigned char>(bytes[0])];
    }
    const auto c = decodeOneIconv(bytes.substr(0, std::min<size_t>(bytes.size(), 8)), used);
    if (!c || used == 0) {
      used = 1;
      return kReplacement;
    }
    return *c;
  }

  // The code page's bytes for one character; nullopt when the page lacks it.
  std::optional<std::string> encodeOne(char32_t c) {
    if (singleByte) {
      if (c == kReplacement) return std::nullopt;
      const auto found = reverse.find(c);
      if (found == reverse.end()) return std::nullopt;
      return std::string(1, static_cast<char>(found->second));
    }
    iconv(fromUnicode, nullptr, nullptr, nullptr, nullptr);
    unsigned char in[4] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                           static_cast<unsigned char>(c >> 16),
                           static_cast<unsigned char>(c >> 24)};
    char out[16];
    char* inPtr = reinterpret_cast<char*>(in);
    size_t inLeft = sizeof in;
    char* outPtr = out;
    size_t outLeft = sizeof out;
    if (iconv(fromUnicode, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
        inLeft != 0)
      return std::nullopt;
    // Flush any shift state the page keeps.
    iconv(fromUnicode, nullptr, nullptr, &outPtr, &outLeft);
    return std::string(out, sizeof out - outLeft);
  }
};

struct State {
  std::mutex mutex;
  std::optional<std::string> overrideName;
  std::unique_ptr<Converter> converter;
};

// Never destroyed: text may still be converted by other objects' destructors
// while the program ends.
State& state() {
  static State* s = new State;
  return *s;
}

std::string wantedName(const State& s) {
  if (s.overrideName && !s.overrideName->empty()) return normalizedName(*s.overrideName);
  const char* env = std::getenv("VOXA_QUILLET_CODEPAGE");
  if (env && *env) return normalizedName(env);
  return kDefaultCodePage;
}

// The converter of the wanted code page, opened when the name changed; a page
// iconv does not know falls back to the default. Call with the mutex held.
Converter& converter(State& s) {
  const std::string wanted = wantedName(s);
  if (!s.converter || s.converter->name != wanted) {
    auto c = std::make_unique<Converter>();
    if (!c->open(wanted)) {
      std::fprintf(stderr, "Unknown code page \"%s\": using %s\n", wanted.c_str(), kDefaultCodePage);
      c = std::make_unique<Converter>();
      c->open(kDefaultCodePage);
      c->name = wanted;  // remember the request, so that we do not retry each call
    }
    s.converter = std::move(c);
  }
  return *s.converter;
}

locale_t unicodeLocale() {
  static locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return loc;
}

char32_t toUpper(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  return unicodeLocale() ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), unicodeLocale())) : c;
}

char32_t toLower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return unicodeLocale() ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), unicodeLocale())) : c;
}

// Maps each character of code-page text, keeping the original bytes of any
// character that does not decode or whose mapping the page lacks.
template <typename Map>
std::string mapCase(std::string_view bytes, Map map) {
  std::string out;
  out.reserve(bytes.size());
  bool ascii = true;
  for (char ch : bytes) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  if (ascii) {
    for (char ch : bytes) out += static_cast<char>(map(static_cast<char32_t>(ch)));
    return out;
  }
  State& s = state();
  std::lock_guard lock(s.mutex);
  Converter& conv = converter(s);
  size_t i = 0;
  while (i < bytes.size()) {
    size_t used = 0;
    const char32_t c = conv.decodeOne(bytes.substr(i), used);
    const std::string_view original = bytes.substr(i, used);
    i += used;
    const char32_t mapped = c == kReplacement ? c : map(c);
    if (mapped == c) {
      out += original;
      continue;
    }
    const auto encoded = conv.encodeOne(mapped);
    out += encoded ? std::string_view(*encoded) : original;
  }
  return out;
}

}  // namespace

std::string codePageName() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return wantedName(s);
}

void setCodePageOverride(std::string name) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (name.empty())
    s.overrideName.reset();
  else
    s.overrideName = std::move(name);
}

void appendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<char32_t> nextUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length = 0;
  char32_t c = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    ++i;
    return std::nullopt;
  }
  if (i + length > text.size()) {
    ++i;
    return std::nullopt;
  }
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return std::nullopt;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return std::nullopt;
  }
  i += length;
  return c;
}

std::string decodeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  State& s = state();
  std::lock_guard lock(s.mutex);
  Converter& conv = converter(s);
  size_t i = 0;
  while (i < bytes.size()) {
    if (conv.singleByte) {
      appendUtf8(out, conv.table[static_cast<unsigned char>(bytes[i])]);
      ++i;
      continue;
    }
    size_t used = 0;
    appendUtf8(out, conv.decodeOne(bytes.substr(i), used));
    i += used;
  }
  return out;
}

std::string encodeFromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  State& s = state();
  std::lock_guard lock(s.mutex);
  Converter& conv = converter(s);
  size_t i = 0;
  while (i < utf8.size()) {
    const auto c = nextUtf8(utf8, i);
    if (!c) {
      out += '?';
      continue;
    }
    const auto encoded = conv.encodeOne(*c);
    if (encoded)
      out += *encoded;
    else
      out += '?';
  }
  return out;
}

std::string upperCase(std::string_view bytes) { return mapCase(bytes, toUpper); }

std::string lowerCase(std::string_view bytes) { return mapCase(bytes, toLower); }

bool sameTextIgnoreCase(std::string_view a, std::string_view b) {
  return upperCase(a) == upperCase(b);
}

std::string foldCaseUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  bool ascii = true;
  for (char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) {
    for (char c : utf8) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    return out;
  }
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t start = i;
    const auto c = nextUtf8(utf8, i);
    if (c)
      appendUtf8(out, toLower(*c));
    else
      out += utf8.substr(start, i - start);
  }
  return out;
}

}  // namespace platform
