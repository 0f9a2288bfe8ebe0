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

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_UTF8_H_
