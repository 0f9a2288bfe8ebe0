// What a token or a cell of a class file holds, as a teacher's tools write
// it: whole numbers, decimals, percentages, dates and months, numbers in
// scientific notation, units, words, separators, minus signs that are no
// keyboard's, invisible and 8-bit spaces, and the letters of Excel's
// MS-DOS text. Each test looks at the bytes alone, whatever column they
// stand in.

#ifndef ZHJEGY_CHECKER_VALUES_H_
#define ZHJEGY_CHECKER_VALUES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Checker.h"

namespace ellenor {

/// The bytes that separate tokens on a line, as the reader has them.
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsSign(char c) { return c == '+' || c == '-'; }

/// Digits from `i` on; returns where they end.
inline std::size_t SkipDigits(const std::string& s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

/// An optional sign, then one digit or more, and nothing else. It takes a
/// cell in its line as it takes a string.
inline bool IsInteger(std::string_view s) {
  const std::size_t i = (!s.empty() && IsSign(s[0])) ? 1 : 0;
  std::size_t digits = i;
  while (digits < s.size() && IsDigit(s[digits])) ++digits;
  return digits > i && digits == s.size();
}

/// True when the integer `s` fits in a point: 32 bits.
/// REQUIRES: IsInteger(s).
bool FitsInAPoint(const std::string& s);

/// The value of the integer `s`, read without the stream or the C library.
/// REQUIRES: IsInteger(s) and FitsInAPoint(s).
inline int64_t PointValue(const std::string& s) {
  const std::size_t i = IsSign(s[0]) ? 1 : 0;
  uint64_t v = 0;
  for (std::size_t k = i; k < s.size(); ++k) {
    v = v * 10 + static_cast<uint64_t>(s[k] - '0');
  }
  const int64_t value = static_cast<int64_t>(v);
  return s[0] == '-' ? -value : value;
}

/// One integer or more, each after the one before it with its sign: 10,
/// 10+5, 2025-10-05, all of which zhjegy reads as points. `sum` tells
/// whether they are a sum as a teacher types one in a cell (10+5, 9-2,
/// 3+2+4), which zhjegy sums as meant: a number of four digits or more, or
/// one that starts with a 0, is no task's points, but a part of a date, a
/// phone number or the like (2025-10-05, 06-30-1234567).
bool IsNumbers(const std::string& s, bool& sum);

/// An optional sign, digits, one decimal comma or point, digits: 10,0 or
/// 9.5. `whole` tells whether the digits after the comma are all 0.
bool IsDecimal(const std::string& s, bool& whole);

/// The years that a title or a date holds: Matematika 2026, 2025. 11. 15.
inline constexpr int32_t kFirstYear = 1900;
inline constexpr int32_t kLastYear = 2100;

/// True when `cell` is written as a number is, whole or not: a sign or a
/// digit first, and no letter (4, -2, 7,5, 60%, 10+5, 2025.10.05), where a
/// header's title holds one (1. feladat).
bool IsNumberLike(std::string_view cell);

/// A percentage: 60%, 7,5% or 7.5%, or a % standing apart (60 %).
bool IsPercent(const std::string& s);

/// `s` in lower case as a word is compared: its ASCII letters, and a first
/// capital Á or Ö of a Hungarian word (Április, Összesen) in UTF-8,
/// Windows-1250 or code page 852.
std::string LowerWord(const std::string& s);

/// True when `word`, followed by `next`, is a date as a spreadsheet writes
/// one: máj. 10., máj.10, 10. máj., 10-máj, 2025. 10. 05., 10-May, May-10,
/// 10-May-26, 2026.05.10., 2026-05-10, 10/05/2026, 05.10. The months are
/// Hungarian (UTF-8 or Windows-1250, abbreviated with their point or in
/// full) or English (three letters or in full), in any letter case.
bool IsDate(const std::string& word, const std::string& next);

/// True when `s` is a number in scientific notation, as a spreadsheet shows
/// a long number in a narrow column: 7,23457E+10, 7.2E+10, 7E+10.
bool IsScientific(const std::string& s);

/// A comma or a semicolon that stands between fields of a code or a token:
/// `ABC123;10;5`, `10,20,30`, `kiss,hiányzott,4` or `"Kiss Anna",,5`: a
/// comma before a digit, a sign, a quote or another comma, wherever it
/// stands in the token.
bool HasSeparator(const std::string& s);

/// True when `text` (a code) is written in code page 852: it is no UTF-8,
/// and between letters stands a byte A0 (Kov\xa0cs), or another of the
/// Hungarian letters of code page 852 that Windows-1250 has for no letter:
/// ü 81, é 82, ő 8B, É 90, ö 94, Ö 99, í A1, ó A2, Á B5.
bool IsMsDosText(const std::string& text);

/// An invisible space or character in a token.
struct Hidden {
  std::size_t at = std::string::npos;        ///< Where it starts; npos for
                                             ///< none.
  uint32_t cp = 0;                           ///< Which it is.
  std::size_t index = kInvisibleSpaceCount;  ///< Its index in
                                             ///< kInvisibleSpaces.
};

/// The first invisible space or character in `token` (IsUnicodeSpace). A
/// token that is not UTF-8 comes from a file in an 8-bit code page, where
/// byte A0 is the no-break space, but where it stands between letters
/// (the á of code page 852), and FF is code page 852's beside a digit or
/// at the end of the token; both are told as U+00A0.
Hidden FindHidden(const std::string& token);

/// `token` cut at its invisible spaces and characters: the parts that a
/// reader of the file sees as words.
std::vector<std::string> PartsOf(const std::string& token);

/// True when `cell` is a word: it starts with a letter and is no date.
bool IsWordCell(const std::string& cell);

/// True when `cell` is one word that starts with a letter: a name or a user
/// name in one word (Kovács_Anna, kiss.anna), which may be a code.
bool IsOneWord(const std::string& cell);

/// True when `word` is an error value of a spreadsheet: #N/A, #ÉRTÉK!,
/// #DIV/0!, #ERROR! (every one starts with #), or LibreOffice's Err:502.
bool IsErrorValue(const std::string& word);

/// True when `word` stands where a number was typed with a minus that is
/// not the keyboard's: − (U+2212), – or — (en and em dash, in UTF-8 or
/// Windows-1250).
bool IsOtherMinus(const std::string& word);

/// True when `word` is a unit of points that a number format or a teacher
/// writes after them: pont, p, pt, points.
bool IsUnit(std::string word);

/// True when `token` numbers a row as Word or a numbered list writes it:
/// one to five digits and a full stop or a closing bracket (1., 12), 3)).
bool IsNumbering(const std::string& token);

/// True when `token` is a date of digits alone, as a form writes the time
/// of an answer: 2026/05/12, 2026-05-12, 2026.05.12., 5/12/2026,
/// 12.05.2026: three numbers parted by /, - or . (the same twice), the
/// year of four digits first or last, the others of one or two digits.
bool IsNumericDate(const std::string& token);

/// True when `cell` is a score out of its maximum, as a form's quiz keeps
/// it: 34 / 50, 34/50.
bool IsScoreCell(const std::string& cell);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_VALUES_H_
