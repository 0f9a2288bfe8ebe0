#include "Values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Utf8.h"

namespace ellenor {

namespace {

// A letter of a word: ASCII, or a byte of a letter beyond it.
bool IsLetterByte(char c) {
  return IsUpper(c) || IsLower(c) || static_cast<unsigned char>(c) >= 0x80;
}

// ASCII letters in lower case; other bytes as they are.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The Hungarian months as a date format abbreviates them, without their
// point, in UTF-8 and in Windows-1250: márc, máj.
const std::string_view kHungarianMonths[] = {
    "jan",        "febr",   "m\xc3\xa1rc", "m\xe1rc", "\xc3\xa1pr", "\xe1pr",
    "m\xc3\xa1j", "m\xe1j", "j\xc3\xban",  "j\xfan",  "j\xc3\xbal", "j\xfal",
    "aug",        "szept",  "okt",         "nov",     "dec"};

// True when `s` is a Hungarian month as a date format abbreviates it,
// with its point when `point` is true: márc., máj.
bool IsHungarianMonth(const std::string& s, bool point = true) {
  if (point && (s.empty() || s.back() != '.')) return false;
  const std::string lower = Lower(point ? s.substr(0, s.size() - 1) : s);
  for (const std::string_view month : kHungarianMonths) {
    if (lower == month) return true;
  }
  return false;
}

// True when `s` is an English month's three letters: May, may, MAY.
bool IsEnglishMonth(const std::string& s) {
  static const std::string_view kMonths[] = {"jan", "feb", "mar", "apr",
                                             "may", "jun", "jul", "aug",
                                             "sep", "oct", "nov", "dec"};
  const std::string lower = Lower(s);
  for (const std::string_view month : kMonths) {
    if (lower == month) return true;
  }
  return false;
}

// True when `s` is a month's whole name, in Hungarian (UTF-8 or
// Windows-1250) or in English, in any letter case: október, May.
bool IsMonthName(const std::string& s) {
  static const std::string_view kNames[] = {"janu\xc3\xa1r",
                                            "janu\xe1r",
                                            "febru\xc3\xa1r",
                                            "febru\xe1r",
                                            "m\xc3\xa1rcius",
                                            "m\xe1rcius",
                                            "\xc3\xa1prilis",
                                            "\xe1prilis",
                                            "m\xc3\xa1jus",
                                            "m\xe1jus",
                                            "j\xc3\xbanius",
                                            "j\xfanius",
                                            "j\xc3\xbalius",
                                            "j\xfalius",
                                            "augusztus",
                                            "szeptember",
                                            "okt\xc3\xb3"
                                            "ber",
                                            "okt\xf3"
                                            "ber",
                                            "november",
                                            "december",
                                            "january",
                                            "february",
                                            "march",
                                            "april",
                                            "june",
                                            "july",
                                            "august",
                                            "september",
                                            "october",
                                            "may"};
  const std::string lower = LowerWord(s);
  for (const std::string_view name : kNames) {
    if (lower == name) return true;
  }
  return false;
}

// True when `s` is one or two digits, then a point when `point` is true.
bool IsDayOrMonth(const std::string& s, bool point) {
  const std::size_t digits = SkipDigits(s, 0);
  if (digits == 0 || digits > 2) return false;
  return point ? digits + 1 == s.size() && s.back() == '.' : digits == s.size();
}

// True when the byte A0 at `i` of `s`, which is no UTF-8, stands between
// letters: there it is the á of code page 852 (Excel's MS-DOS text), not
// the no-break space of Windows-1250.
bool IsMsDosLetterAt(const std::string& s, std::size_t i) {
  return i > 0 && i + 1 < s.size() && IsLetterByte(s[i - 1]) &&
         IsLetterByte(s[i + 1]);
}

// True when byte `k` of `s`, a token that is not UTF-8, is a no-break
// space of an 8-bit code page: A0 in Windows-1250 (where code page 852
// has its á, between letters), or FF in code page 852 beside a digit or
// at the end of the token (FF is a mark of Windows-1250 that ends no word
// and stands beside no digit).
bool Is8BitSpaceAt(const std::string& s, std::size_t k) {
  if (s[k] == '\xa0') return !IsMsDosLetterAt(s, k);
  return s[k] == '\xff' && (k + 1 == s.size() || IsDigit(s[k + 1]) ||
                            (k > 0 && IsDigit(s[k - 1])));
}

}  // namespace

bool FitsInAPoint(const std::string& s) {
  const bool minus = s[0] == '-';
  std::size_t i = IsSign(s[0]) ? 1 : 0;
  while (i + 1 < s.size() && s[i] == '0') ++i;
  // The digits from `i` on, compared in place.
  const std::size_t digits = s.size() - i;
  return digits < 10 ||
         (digits == 10 &&
          s.compare(i, digits, minus ? "2147483648" : "2147483647") <= 0);
}

bool IsNumbers(const std::string& s, bool& sum) {
  sum = !s.empty();
  for (std::size_t i = 0; i < s.size();) {
    if (IsSign(s[i])) ++i;
    const std::size_t end = SkipDigits(s, i);
    if (end == i || (end < s.size() && !IsSign(s[end]))) return false;
    if (end - i > 3 || (end - i > 1 && s[i] == '0')) sum = false;
    i = end;
  }
  return !s.empty();
}

bool IsDecimal(const std::string& s, bool& whole) {
  const std::size_t i = (!s.empty() && IsSign(s[0])) ? 1 : 0;
  const std::size_t before = SkipDigits(s, i);
  if (before == i || before >= s.size() ||
      (s[before] != ',' && s[before] != '.'))
    return false;
  const std::size_t after = SkipDigits(s, before + 1);
  if (after == before + 1 || after != s.size()) return false;
  whole = s.find_first_not_of('0', before + 1) == std::string::npos;
  return true;
}

bool IsNumberLike(std::string_view cell) {
  const std::size_t i = !cell.empty() && IsSign(cell[0]) ? 1 : 0;
  if (i >= cell.size() || !IsDigit(cell[i])) return false;
  for (const char c : cell) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x80 || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
      return false;
    }
  }
  return true;
}

bool IsPercent(const std::string& s) {
  if (s.empty() || s.back() != '%') return false;
  const std::string number = s.substr(0, s.size() - 1);
  bool whole = false;
  return number.empty() || IsInteger(number) || IsDecimal(number, whole);
}

std::string LowerWord(const std::string& s) {
  std::string word = Lower(s);
  for (const auto& [upper, lower] :
       {std::pair<const char*, const char*>{"\xc3\x81", "\xc3\xa1"},
        {"\xc3\x96", "\xc3\xb6"},
        {"\xc1", "\xe1"},
        {"\xd6", "\xf6"},
        {"\xb5", "\xa0"},
        {"\x99", "\x94"}}) {
    const std::size_t n = std::strlen(upper);
    if (word.compare(0, n, upper) == 0) {
      word.replace(0, n, lower);
      break;
    }
  }
  return word;
}

bool IsDate(const std::string& word, const std::string& next) {
  if (IsHungarianMonth(word)) return true;
  if (word.size() >= 2 && word.back() == '.' &&
      SkipDigits(word, 0) == word.size() - 1 && IsHungarianMonth(next))
    return true;
  // A year with its point, then the month's: 2025. 10. 05., or its name:
  // 2025. október 5. (Moodle's dates).
  if (word.size() == 5 && SkipDigits(word, 0) == 4 && word[4] == '.' &&
      (IsDayOrMonth(next, true) || IsMonthName(next) || IsHungarianMonth(next)))
    return true;
  // A month's name, then its day: október 5., October 5, 2025.
  if (SkipDigits(next, 0) > 0 && SkipDigits(next, 0) <= 2 && IsMonthName(word))
    return true;
  // The month glued to its day: máj.10, máj.10.
  const std::size_t point = word.find('.');
  if (point != std::string::npos && point + 1 < word.size() &&
      IsHungarianMonth(word.substr(0, point + 1))) {
    std::string day = word.substr(point + 1);
    if (!day.empty() && day.back() == '.') day.pop_back();
    if (IsDayOrMonth(day, false)) return true;
  }
  // Split at the separator of the date's parts.
  const std::size_t sep_at = word.find_first_of(".-/");
  if (sep_at == std::string::npos || sep_at == 0) return false;
  const char sep = word[sep_at];
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = word.find(sep, from);
    parts.push_back(word.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  // A point may close a Hungarian date: 2026.05.10.
  if (sep == '.' && parts.back().empty()) parts.pop_back();
  if (parts.size() < 2 || parts.size() > 3) return false;
  std::size_t months = 0, years = 0;
  for (const std::string& p : parts) {
    if (!p.empty() && p.size() <= 4 && SkipDigits(p, 0) == p.size()) {
      if (p.size() == 4) ++years;
    } else if (sep != '.' &&
               (IsEnglishMonth(p) || IsHungarianMonth(p, false))) {
      ++months;  // 10-May, 10-máj
    } else {
      return false;
    }
  }
  if (months > 0) return months == 1;        // 10-May, May-10-26
  if (parts.size() == 3) return years == 1;  // 2026.05.10, 10/05/2026
  return sep == '.' && word.back() == '.' && years == 0;  // 05.10.
}

bool IsScientific(const std::string& s) {
  std::size_t i = SkipDigits(s, 0);
  if (i == 0) return false;
  if (i < s.size() && (s[i] == ',' || s[i] == '.')) {
    const std::size_t fraction = i + 1;
    i = SkipDigits(s, fraction);
    if (i == fraction) return false;
  }
  if (i + 2 > s.size() || (s[i] != 'E' && s[i] != 'e') || s[i + 1] != '+') {
    return false;
  }
  const std::size_t exponent = i + 2;
  return exponent < s.size() && SkipDigits(s, exponent) == s.size();
}

bool HasSeparator(const std::string& s) {
  // One pass over the bytes: most codes are short, and hold neither.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ';') return true;
    if (s[i] != ',' || i + 1 == s.size()) continue;
    const char next = s[i + 1];
    if (IsDigit(next) || IsSign(next) || next == '"' || next == ',') {
      return true;
    }
  }
  return false;
}

bool IsMsDosText(const std::string& text) {
  static constexpr std::array<bool, 256> kLetters = [] {
    std::array<bool, 256> letters{};
    for (unsigned char c :
         {0x81, 0x82, 0x8b, 0x90, 0x94, 0x99, 0xa0, 0xa1, 0xa2, 0xb5}) {
      letters[c] = true;
    }
    return letters;
  }();
  bool between = false;
  for (std::size_t i = 1; i + 1 < text.size() && !between; ++i) {
    between = kLetters[static_cast<unsigned char>(text[i])] &&
              IsMsDosLetterAt(text, i);
  }
  return between && !IsUtf8(text);
}

Hidden FindHidden(const std::string& token) {
  Hidden found;
  const auto set = [&](std::size_t at, uint32_t cp) {
    found.at = at;
    found.cp = cp;
    for (std::size_t k = 0; k < kInvisibleSpaceCount; ++k) {
      if (cp == kInvisibleSpaces[k]) found.index = k;
    }
    return found;
  };
  for (std::size_t i = 0; i < token.size();) {
    uint32_t cp = 0;
    const std::size_t n = Utf8Length(token, i, cp);
    if (n == 0) {
      for (std::size_t k = 0; k < token.size(); ++k) {
        if (Is8BitSpaceAt(token, k)) return set(k, 0xa0);
      }
      return Hidden{};
    }
    if (IsUnicodeSpace(cp)) return set(i, cp);
    i += n;
  }
  return found;
}

std::vector<std::string> PartsOf(const std::string& token) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < token.size();) {
    uint32_t cp = 0;
    std::size_t n = Utf8Length(token, i, cp);
    const bool hidden = n == 0 ? Is8BitSpaceAt(token, i) : IsUnicodeSpace(cp);
    if (n == 0) n = 1;
    if (hidden) {
      if (!parts.back().empty()) parts.emplace_back();
    } else {
      parts.back().append(token, i, n);
    }
    i += n;
  }
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  return parts;
}

bool IsWordCell(const std::string& cell) {
  return !cell.empty() && IsLetterByte(cell[0]) && !IsDate(cell, {}) &&
         cell.compare(0, 3, "\xe2\x88\x92") != 0 &&
         cell.compare(0, 3, "\xe2\x80\x93") != 0;
}

bool IsOneWord(const std::string& cell) {
  return IsWordCell(cell) && std::none_of(cell.begin(), cell.end(), [](char c) {
           return IsBlank(c) || c == '"';
         });
}

bool IsErrorValue(const std::string& word) {
  if (!word.empty() && word[0] == '#') return true;
  // Err: and a number of three digits.
  return word.size() == 7 && word.compare(0, 4, "Err:") == 0 &&
         SkipDigits(word, 4) == word.size();
}

bool IsOtherMinus(const std::string& word) {
  std::size_t n = 0;
  if (word.compare(0, 3, "\xe2\x88\x92") == 0 ||
      word.compare(0, 3, "\xe2\x80\x93") == 0 ||
      word.compare(0, 3, "\xe2\x80\x94") == 0) {
    n = 3;
  } else if (word[0] == '\x96' || word[0] == '\x97') {
    n = 1;
  }
  return n > 0 && n < word.size() && IsDigit(word[n]);
}

bool IsUnit(std::string word) {
  while (!word.empty() && (word.back() == '.' || word.back() == ',')) {
    word.pop_back();
  }
  word = Lower(word);
  for (const char* unit : {"pont", "p", "pt", "pts", "point", "points"}) {
    if (word == unit) return true;
  }
  return false;
}

bool IsNumbering(const std::string& token) {
  const std::size_t digits = SkipDigits(token, 0);
  return digits >= 1 && digits <= 5 && token.size() == digits + 1 &&
         (token[digits] == '.' || token[digits] == ')');
}

bool IsNumericDate(const std::string& token) {
  std::size_t sizes[3] = {0, 0, 0};
  std::size_t i = 0;
  char separator = 0;
  for (std::size_t part = 0; part < 3; ++part) {
    const std::size_t end = SkipDigits(token, i);
    sizes[part] = end - i;
    if (sizes[part] == 0) return false;
    i = end;
    if (part == 2) break;
    if (i >= token.size()) return false;
    const char c = token[i];
    if (c != '/' && c != '-' && c != '.') return false;
    if (separator != 0 && c != separator) return false;
    separator = c;
    ++i;
  }
  // Hungarian dates end with a full stop: 2026.05.12.
  if (i < token.size() &&
      !(separator == '.' && i + 1 == token.size() && token[i] == '.'))
    return false;
  const bool small_first = sizes[0] <= 2 && sizes[1] <= 2;
  const bool small_last = sizes[1] <= 2 && sizes[2] <= 2;
  return (sizes[0] == 4 && small_last) || (sizes[2] == 4 && small_first);
}

bool IsScoreCell(const std::string& cell) {
  // Digits, blanks maybe, a /, blanks maybe, digits.
  std::size_t i = SkipDigits(cell, 0);
  if (i == 0) return false;
  while (i < cell.size() && cell[i] == ' ') ++i;
  if (i >= cell.size() || cell[i] != '/') return false;
  ++i;
  while (i < cell.size() && cell[i] == ' ') ++i;
  const std::size_t end = SkipDigits(cell, i);
  return end > i && end == cell.size();
}

}  // namespace ellenor
