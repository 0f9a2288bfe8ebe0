// UTF-8 as the checker reads it: strict, as the Unicode standard has it.

#ifndef ZHJEGY_CHECKER_UTF8_H_
#define ZHJEGY_CHECKER_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string>

namespace ellenor {

/// The length of the UTF-8 sequence at byte `i` of `s`, with its code point
/// in `cp`; 0 when none starts there: a byte that starts no sequence, a
/// sequence cut off, an overlong one, a surrogate, or one beyond U+10FFFF.
/// REQUIRES: i < s.size().
inline std::size_t Utf8Length(const std::string& s, std::size_t i,
                              uint32_t& cp) {
  const auto b = [&](std::size_t k) {
    return static_cast<unsigned char>(s[i + k]);
  };
  const unsigned char c = b(0);
  cp = c;
  if (c < 0x80) return 1;
  std::size_t n = 0;
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2;
    cp = c & 0x1fu;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    cp = c & 0x0fu;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    cp = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3fu);
  }
  const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  const bool surrogate = cp >= 0xd800 && cp <= 0xdfff;
  if (overlong || surrogate || cp > 0x10ffff) return 0;
  return n;
}

/// True when `s` is UTF-8 throughout.
inline bool IsUtf8(const std::string& s) {
  uint32_t cp = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8Length(s, i, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

/// True for the characters that zhjegy does not take for whitespace but a
/// reader of the file cannot see, or sees as a blank: the spaces beyond
/// ASCII (Unicode's Zs), the line and paragraph separators, and the format
/// characters (Cf: zero-width spaces and joiners, soft hyphens, marks of
/// the text's direction, the byte-order mark).
inline bool IsUnicodeSpace(uint32_t cp) {
  if (cp < 0xa0) return false;
  if (cp < 0x2000) {
    return cp == 0x00a0 || cp == 0x00ad || cp == 0x1680 ||
           (cp >= 0x0600 && cp <= 0x0605) || cp == 0x061c || cp == 0x06dd ||
           cp == 0x070f || cp == 0x08e2 || cp == 0x180e;
  }
  if (cp <= 0x200f) return true;  // The spaces of U+2000, and the marks.
  if (cp >= 0x2028 && cp <= 0x202f) return true;
  if (cp >= 0x205f && cp <= 0x206f && cp != 0x2065) return true;
  return cp == 0x3000 || cp == 0xfeff || (cp >= 0xfff9 && cp <= 0xfffb) ||
         cp == 0x110bd || cp == 0x110cd || (cp >= 0x13430 && cp <= 0x1343f) ||
         (cp >= 0x1bca0 && cp <= 0x1bca3) || (cp >= 0x1d173 && cp <= 0x1d17a) ||
         cp == 0xe0001 || (cp >= 0xe0020 && cp <= 0xe007f);
}

/// True for the characters of IsUnicodeSpace that take no room at all
/// (Cf): such a character inside a code or a number was never meant as a
/// blank.
inline bool IsZeroWidth(uint32_t cp) {
  if (cp == 0x00a0 || cp == 0x1680 || cp == 0x3000 || cp == 0x2028 ||
      cp == 0x2029 || cp == 0x202f || cp == 0x205f)
    return false;
  return !(cp >= 0x2000 && cp <= 0x200a) && IsUnicodeSpace(cp);
}

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_UTF8_H_
