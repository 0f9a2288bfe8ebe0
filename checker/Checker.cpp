#include "Checker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "Felsorolo.h"
#include "Infile.h"
#include "System.h"
#include "Utf8.h"

namespace ellenor {

namespace {

namespace fs = std::filesystem;

// A UTF-8 byte-order mark, which Notepad may write before the first line.
const std::string kBom = "\xef\xbb\xbf";

constexpr char kCtrlZ = '\x1a';

// The bytes that separate tokens on a line, as the reader has them.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Digits from `i` on; returns where they end.
std::size_t SkipDigits(const std::string& s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// An optional sign, then one digit or more, and nothing else.
bool IsInteger(const std::string& s) {
  const std::size_t i = (!s.empty() && IsSign(s[0])) ? 1 : 0;
  const std::size_t digits = SkipDigits(s, i);
  return digits > i && digits == s.size();
}

// An optional sign, digits, one decimal comma or point, digits: 10,0 or
// 9.5. `whole` tells whether the digits after the comma are all 0.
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

// A percentage: 60%, 7,5% or 7.5%, or a % standing apart (60 %).
bool IsPercent(const std::string& s) {
  if (s.empty() || s.back() != '%') return false;
  const std::string number = s.substr(0, s.size() - 1);
  bool whole = false;
  return number.empty() || IsInteger(number) || IsDecimal(number, whole);
}

// ASCII letters in lower case; other bytes as they are.
std::string Lower(std::string s) {
  for (char& c : s) {
    if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// True when `s` is a Hungarian month as a date format abbreviates it, with
// its point, in UTF-8 or in Windows-1250: márc., máj.
bool IsHungarianMonth(const std::string& s) {
  static const char* const kMonths[] = {
      "jan.",        "febr.",   "m\xc3\xa1rc.", "m\xe1rc.",
      "\xc3\xa1pr.", "\xe1pr.", "m\xc3\xa1j.",  "m\xe1j.",
      "j\xc3\xban.", "j\xfan.", "j\xc3\xbal.",  "j\xfal.",
      "aug.",        "szept.",  "okt.",         "nov.",
      "dec."};
  const std::string lower = Lower(s);
  for (const char* month : kMonths) {
    if (lower == month) return true;
  }
  return false;
}

// True when `s` is an English month's three letters: May, may, MAY.
bool IsEnglishMonth(const std::string& s) {
  static const char* const kMonths[] = {"jan", "feb", "mar", "apr",
                                        "may", "jun", "jul", "aug",
                                        "sep", "oct", "nov", "dec"};
  const std::string lower = Lower(s);
  for (const char* month : kMonths) {
    if (lower == month) return true;
  }
  return false;
}

// True when `word`, followed by `next`, is a date as a spreadsheet writes
// one: máj. 10., 10. máj., 10-May, May-10, 10-May-26, 2026.05.10.,
// 2026-05-10, 10/05/2026, 05.10.
bool IsDate(const std::string& word, const std::string& next) {
  if (IsHungarianMonth(word)) return true;
  if (word.size() >= 2 && word.back() == '.' &&
      SkipDigits(word, 0) == word.size() - 1 && IsHungarianMonth(next))
    return true;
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
    } else if (sep != '.' && IsEnglishMonth(p)) {
      ++months;
    } else {
      return false;
    }
  }
  if (months > 0) return months == 1;        // 10-May, May-10-26
  if (parts.size() == 3) return years == 1;  // 2026.05.10, 10/05/2026
  return sep == '.' && word.back() == '.' && years == 0;  // 05.10.
}

// A comma or a semicolon that stands between fields of a code or a token:
// `ABC123;10;5` or `10,20,30`.
bool HasSeparator(const std::string& s) {
  if (s.find(';') != std::string::npos) return true;
  const std::size_t comma = s.find(',');
  return comma != std::string::npos && comma + 1 < s.size() &&
         (IsDigit(s[comma + 1]) || IsSign(s[comma + 1]));
}

// Which of kInvisibleSpaces stands in `token`, as its index plus one; 0
// when none does. A token that is not UTF-8 comes from a file in an 8-bit
// code page, where byte A0 is the no-break space.
std::size_t InvisibleSpace(const std::string& token) {
  std::size_t found = 0;
  for (std::size_t i = 0; i < token.size();) {
    uint32_t cp = 0;
    const std::size_t n = Utf8Length(token, i, cp);
    if (n == 0) {
      // Not UTF-8: look for the no-break space of the 8-bit code pages.
      return token.find('\xa0') != std::string::npos ? 1 : 0;
    }
    for (std::size_t k = 0; k < kInvisibleSpaceCount && found == 0; ++k) {
      if (cp == kInvisibleSpaces[k]) found = k + 1;
    }
    i += n;
  }
  return found;
}

// The whitespace-separated token of `text` that holds the byte at `pos`.
std::string TokenAt(const std::string& text, std::size_t pos) {
  std::size_t start = pos;
  while (start > 0 && !IsBlank(text[start - 1])) --start;
  std::size_t end = pos;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return text.substr(start, end - start);
}

// Where the token after the one at `pos` of `text` starts; the size of
// `text` when none follows.
std::size_t NextTokenAt(const std::string& text, std::size_t pos) {
  std::size_t i = pos;
  while (i < text.size() && !IsBlank(text[i])) ++i;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// The token after the one at `pos` of `text`; empty when none follows.
std::string NextToken(const std::string& text, std::size_t pos) {
  const std::size_t next = NextTokenAt(text, pos);
  return next < text.size() ? TokenAt(text, next) : std::string();
}

// True when a token after `pos` in `text` is a whole number: points follow
// the word there.
bool IntegerFollows(const std::string& text, std::size_t pos) {
  for (std::size_t i = NextTokenAt(text, pos); i < text.size();
       i = NextTokenAt(text, i)) {
    if (IsInteger(TokenAt(text, i))) return true;
  }
  return false;
}

// True when `code` reads as a name: letters alone (bytes beyond ASCII
// count as letters), with a hyphen at most. Such a code is a name split in
// two, not a code followed by a name column.
bool IsNameLike(const std::string& code) {
  if (code.size() < 2) return false;
  for (char c : code) {
    const bool letter = IsUpper(c) || IsLower(c) ||
                        static_cast<unsigned char>(c) >= 0x80 || c == '-';
    if (!letter) return false;
  }
  return true;
}

// At most kShownBytes of `s`, cut before a UTF-8 sequence, not inside one.
std::string Shown(const std::string& s) {
  if (s.size() <= kShownBytes) return s;
  std::size_t n = kShownBytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
  // Bytes that are not UTF-8 at all are cut where they stand.
  if (n == 0) n = kShownBytes;
  return s.substr(0, n);
}

// `text` without the whitespace at its ends.
std::string Trimmed(const std::string& text, std::size_t from) {
  std::size_t start = from;
  while (start < text.size() && IsBlank(text[start])) ++start;
  std::size_t end = text.size();
  while (end > start && IsBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// True when a CR stands inside the line, with more of it after: the line
// ends of the file are CRs alone, and what looks like many lines is one.
bool HasCrInside(const std::string& text) {
  const std::size_t cr = text.find('\r');
  if (cr == std::string::npos) return false;
  for (std::size_t i = cr + 1; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return true;
  }
  return false;
}

int64_t Sum(const std::vector<int32_t>& v, std::size_t n) {
  int64_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += v[i];
  return sum;
}

// Adds `line` to `lines`, which holds lines in increasing order.
// REQUIRES: `line` is after every line in `lines`.
void AddLine(std::vector<LineRange>& lines, uint64_t line) {
  if (!lines.empty() && lines.back().last + 1 == line) {
    lines.back().last = line;
  } else {
    lines.push_back({line, line});
  }
}

// The lines of `a` and of `b` together, in order.
std::vector<LineRange> MergeLines(const std::vector<LineRange>& a,
                                  const std::vector<LineRange>& b) {
  std::vector<LineRange> all(a);
  all.insert(all.end(), b.begin(), b.end());
  std::sort(all.begin(), all.end(), [](const LineRange& x, const LineRange& y) {
    return x.first < y.first;
  });
  std::vector<LineRange> out;
  for (const LineRange& r : all) {
    if (!out.empty() && r.first <= out.back().last + 1) {
      out.back().last = std::max(out.back().last, r.last);
    } else {
      out.push_back(r);
    }
  }
  return out;
}

// Every line of `from` joined to `into`: their counts, their lines, and
// the first examples of both, in the order of their lines.
void Merge(Finding& into, Finding&& from) {
  into.count += from.count;
  into.lines = MergeLines(into.lines, from.lines);
  for (Example& e : from.examples) into.examples.push_back(std::move(e));
  std::sort(into.examples.begin(), into.examples.end(),
            [](const Example& x, const Example& y) { return x.line < y.line; });
  if (into.examples.size() > kShownExamples) {
    into.examples.resize(kShownExamples);
  }
}

Example MakeExample(uint64_t line, const Hallg& h, std::string word,
                    std::string rest, uint64_t other_line) {
  Example e;
  e.line = line;
  e.code = Shown(h.Neptun);
  e.point_count = h.Pontok.size();
  e.points.assign(h.Pontok.begin(),
                  h.Pontok.begin() + static_cast<std::ptrdiff_t>(std::min(
                                         h.Pontok.size(), kShownPoints)));
  e.total = Sum(h.Pontok, h.Pontok.size());
  e.grade = Felsorolo::Jegy(h.Pontok);
  e.word = Shown(word);
  e.rest = Shown(rest);
  e.other_line = other_line;
  return e;
}

// Notes line `line` in `f`. `example()` makes its example, only while few
// are kept: a trap on every line of a large file costs no copy a line.
template <typename MakeFn>
void Note(Finding& f, uint64_t line, MakeFn example) {
  // A line that shows one trap twice (in its code and in a point) is
  // one line of it.
  if (!f.lines.empty() && f.lines.back().last == line) return;
  ++f.count;
  AddLine(f.lines, line);
  if (f.examples.size() < kShownExamples) f.examples.push_back(example());
}

// Gathers the findings of one file as its lines are read.
class Collector {
 public:
  // Notes that line `line`, read as `h`, shows `trap`.
  void Add(Trap trap, uint64_t line, const Hallg& h, std::string word = {},
           std::string rest = {}, uint64_t other_line = 0,
           std::size_t space = 0) {
    Note(At(trap), line, [&] {
      Example e =
          MakeExample(line, h, std::move(word), std::move(rest), other_line);
      e.space = space;
      return e;
    });
  }

  // Notes a line that zhjegy never reads, shown as `e`.
  void Add(Trap trap, Example&& e) {
    const uint64_t line = e.line;
    Note(At(trap), line, [&] { return std::move(e); });
  }

  // Notes a trap that its own counting found.
  void Set(Finding&& f) { At(f.trap) = std::move(f); }

  Finding& At(Trap trap) {
    Finding& f = findings_[static_cast<std::size_t>(trap)];
    f.trap = trap;
    return f;
  }

  // The findings, in Trap order, without the traps that no line showed.
  std::vector<Finding> Take() {
    // Whole numbers with decimals and fractions call for one mend, the
    // fractions': a number format would round the fractions silently.
    Finding& fraction = At(Trap::kFraction);
    Finding& decimal = At(Trap::kDecimal);
    if (fraction.count > 0 && decimal.count > 0) {
      Merge(fraction, std::move(decimal));
      decimal = Finding{Trap::kDecimal, 0, {}, {}};
    }
    std::vector<Finding> out;
    for (Finding& f : findings_) {
      if (f.count > 0) out.push_back(std::move(f));
    }
    return out;
  }

 private:
  std::array<Finding, kTrapCount> findings_{};
};

// Counts the lines whose last numbers are a total (and a grade), which a
// gradebook exported with its total column shows on most of its lines.
class TotalCounter {
 public:
  void Add(uint64_t line, const Hallg& h) {
    const std::vector<int32_t>& p = h.Pontok;
    const std::size_t n = p.size();
    if (n < 3) return;
    ++lines_;
    // One pass over the points: the sum of all but the last two, and from
    // it the sum of all but the last.
    const int64_t before_two = Sum(p, n - 2);
    const int64_t before_last = before_two + p[n - 2];
    if (before_last > 0 && p[n - 1] == before_last) {
      Note(total_, line, [&] {
        return MakeExample(line, h, std::to_string(p[n - 1]), {}, 0);
      });
    }
    if (n >= 4 && before_two > 0 && p[n - 2] == before_two && p[n - 1] >= 1 &&
        p[n - 1] <= 5) {
      Note(pair_, line, [&] {
        return MakeExample(
            line, h, std::to_string(p[n - 2]) + " " + std::to_string(p[n - 1]),
            {}, 0);
      });
    }
  }

  // Reports the pair, or else the total column, when it holds on more than
  // half of the lines with three points or more, and on two at least.
  void Report(Collector& c) {
    if (Holds(pair_)) {
      pair_.trap = Trap::kTotalAndGrade;
      c.Set(std::move(pair_));
    } else if (Holds(total_)) {
      total_.trap = Trap::kTotalColumn;
      c.Set(std::move(total_));
    }
  }

 private:
  bool Holds(const Finding& f) const {
    return f.count >= 2 && f.count * 2 > lines_;
  }

  uint64_t lines_ = 0;  // Lines with three points or more.
  Finding total_{Trap::kTotalColumn, 0, {}, {}};
  Finding pair_{Trap::kTotalAndGrade, 0, {}, {}};
};

// The shapes of codes that a class may have.
enum class Shape {
  kDigits,  // Numbers alone: 7, 12, 105, 20231234.
  kNeptun,  // Six capitals and digits: ABC123.
  kLogin,   // A user name: kiss.anna, nagyb2, toth_p@iskola.hu.
  kOther,   // Anything else: names, words, Átlag, Összesen, Max.
  kCount,
};

Shape ShapeOf(const std::string& code) {
  if (SkipDigits(code, 0) == code.size()) return Shape::kDigits;
  if (code.size() == 6 && std::all_of(code.begin(), code.end(), [](char c) {
        return IsUpper(c) || IsDigit(c);
      }))
    return Shape::kNeptun;
  if (IsLower(code[0]) && std::all_of(code.begin(), code.end(), [](char c) {
        return IsLower(c) || IsDigit(c) || c == '.' || c == '_' || c == '-' ||
               c == '@';
      }))
    return Shape::kLogin;
  return Shape::kOther;
}

// Finds the codes that are unlike the class's: when nearly every code has
// one shape, a line whose code has another is likely no student but a row
// of totals, averages or maximum points.
class ShapeCounter {
 public:
  void Add(uint64_t line, const Hallg& h, const std::string& code) {
    ++codes_;
    Finding& f = shapes_[static_cast<std::size_t>(ShapeOf(code))];
    Note(f, line, [&] { return MakeExample(line, h, {}, {}, 0); });
  }

  // A class has a shape when at least kMinCodes codes have it, and two
  // in three codes at least; a class of another shape, or a smaller or more
  // mixed one, has none.
  void Report(Collector& c) {
    const Finding* most = &shapes_[0];
    for (const Finding& f : shapes_) {
      if (f.count > most->count) most = &f;
    }
    const std::size_t shape = static_cast<std::size_t>(most - shapes_.data());
    if (shape == static_cast<std::size_t>(Shape::kOther) ||
        most->count < kMinCodes || most->count * 3 < codes_ * 2)
      return;
    Finding odd{Trap::kOddCode, 0, {}, {}};
    for (std::size_t s = 0; s < shapes_.size(); ++s) {
      if (s != shape) Merge(odd, std::move(shapes_[s]));
    }
    if (odd.count > 0) c.Set(std::move(odd));
  }

 private:
  static constexpr uint64_t kMinCodes = 5;
  uint64_t codes_ = 0;
  std::array<Finding, static_cast<std::size_t>(Shape::kCount)> shapes_{};
};

// The trap that the token `word`, which stopped the reading of points,
// shows. `h` and `s` are its line as read, `code` its code.
Trap StopTrap(const std::string& word, const Hallg& h, const Sor& s,
              const std::string& code) {
  bool whole = false;
  if (InvisibleSpace(word) != 0) return Trap::kInvisibleSpace;
  if (word.find(';') != std::string::npos) return Trap::kSeparator;
  if (word[0] == '#') return Trap::kErrorValue;
  if (IsPercent(word)) return Trap::kPercent;
  if (IsDate(word, NextToken(s.Szoveg, s.Maradek))) return Trap::kDate;
  if (IsDecimal(word, whole)) return whole ? Trap::kDecimal : Trap::kFraction;
  if (word.find(',') != std::string::npos) return Trap::kSeparator;
  if (word == "+" || word == "-") return Trap::kLoneSign;
  if (IsInteger(word)) return Trap::kTooLarge;
  // A word right after a code, with points after it: a column of names or
  // other text between the code and the points.
  if (h.Pontok.empty() && !code.empty() && !IsNameLike(code) &&
      IntegerFollows(s.Szoveg, s.Maradek))
    return Trap::kNameColumn;
  return Trap::kWord;
}

// The checks of one line that zhjegy grades: line `line`, read as `h` and
// `s`.
void CheckLine(uint64_t line, const Hallg& h, const Sor& s, Collector& c,
               std::unordered_map<std::string, uint64_t>& first_line,
               TotalCounter& totals, ShapeCounter& shapes) {
  const std::string& text = s.Szoveg;
  // A file in UTF-16 has a NUL beside every letter, and a file with CRs
  // alone as line ends is one line: the other checks would only repeat it.
  if (text.find('\0') != std::string::npos) {
    c.Add(Trap::kNulBytes, line, h);
    return;
  }
  if (HasCrInside(text)) {
    c.Add(Trap::kCrLineEnds, line, h, {}, Trimmed(text, s.Kod));
    return;
  }

  // A header of task numbers: 1, 2, 3, ... on the first line.
  bool header = false;
  if (line == 1 && h.Pontok.size() >= 2) {
    header = true;
    for (std::size_t i = 0; i < h.Pontok.size() && header; ++i) {
      header = h.Pontok[i] == static_cast<int32_t>(i + 1);
    }
    if (header) c.Add(Trap::kHeaderNumbers, line, h);
  }

  // The code as the teacher sees it: a byte-order mark before the first
  // line is invisible.
  std::string code = h.Neptun;
  if (line == 1 && code.compare(0, kBom.size(), kBom) == 0) {
    code.erase(0, kBom.size());
  }
  bool separator = false;
  if (code.empty()) {
    c.Add(Trap::kNoCode, line, h);
  } else {
    if (!header) shapes.Add(line, h, code);
    if (s.Kod > 0 && IsInteger(code)) {
      c.Add(Trap::kEmptyFirstCell, line, h, code);
    }
    if (const std::size_t space = InvisibleSpace(code)) {
      c.Add(Trap::kInvisibleSpace, line, h, code, {}, 0, space - 1);
    }
    if (HasSeparator(code)) {
      separator = true;
      c.Add(Trap::kSeparator, line, h, code, Trimmed(text, s.Kod));
    }
    const auto [it, inserted] = first_line.emplace(code, line);
    if (!inserted) c.Add(Trap::kDuplicate, line, h, {}, {}, it->second);
  }

  // The points end before the line does: the token that ended them tells
  // why.
  if (s.Maradek < text.size() && !separator) {
    const std::string word = TokenAt(text, s.Maradek);
    const Trap trap = StopTrap(word, h, s, code);
    const std::size_t space =
        trap == Trap::kInvisibleSpace ? InvisibleSpace(word) - 1 : 0;
    c.Add(trap, line, h, word, Trimmed(text, s.Maradek), 0, space);
  }
  if (!s.Tapadt.empty()) {
    c.Add(Trap::kGlued, line, h, TokenAt(text, s.Tapadt.front()));
  }
  totals.Add(line, h);
}

// The lines after the first Ctrl-Z of the file at `file`, which ends the
// file for zhjegy: each that holds a code is named. Its lines are counted
// by their line feeds, as the reader counts them. Returns false when the
// file could not be read to its end.
bool FindAfterCtrlZ(const fs::path& file, Collector& c) {
  uint64_t line = 1;
  bool found = false;
  // The line being read after the Ctrl-Z: the part after it, at first.
  std::string text;
  auto note = [&]() {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos) return;
    Example e;
    e.line = line;
    e.code = Shown(TokenAt(text, start));
    c.Add(Trap::kAfterCtrlZ, std::move(e));
  };
  const bool read = ReadBytes(file, [&](const char* p, std::size_t n) {
    if (!found) {
      const char* const z = static_cast<const char*>(std::memchr(p, kCtrlZ, n));
      const char* const upto = z != nullptr ? z : p + n;
      line += static_cast<uint64_t>(std::count(p, upto, '\n'));
      if (z == nullptr) return;
      found = true;
      n -= static_cast<std::size_t>(z + 1 - p);
      p = z + 1;
    }
    // The rest of the file, a line at a time.
    for (const char* const end = p + n; p != end;) {
      const char* const lf = std::find(p, end, '\n');
      text.append(p, lf);
      if (lf == end) break;
      note();
      text.clear();
      ++line;
      p = lf + 1;
    }
  });
  if (found) note();
  return read;
}

Result CheckFile(const fs::path& file) {
  Result r;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  r.regular = fs::is_regular_file(status);
  if (ec == std::errc::permission_denied) {
    r.refusal = Refusal::kNoFolder;
    return r;
  }
  if (!fs::exists(status)) {
    r.refusal = Refusal::kMissing;
    return r;
  }
  if (fs::is_directory(status)) {
    r.refusal = Refusal::kDirectory;
    return r;
  }
  Infile x;
  if (!OpenWithoutWaiting(x, file)) {
    r.refusal = Refusal::kUnopenable;
    return r;
  }

  Collector c;
  TotalCounter totals;
  ShapeCounter shapes;
  std::unordered_map<std::string, uint64_t> first_line;
  Hallg h;
  Sor s;
  Statusz st = norm;
  uint64_t line = 0;
  // The class: every line up to the end of the data.
  for (;;) {
    if (!x.Read(st, h, s)) {
      r.refusal = s.Utf16 ? Refusal::kUtf16 : Refusal::kReadError;
      return r;
    }
    if (st == abnorm) break;
    ++line;
    ++r.students;
    CheckLine(line, h, s, c, first_line, totals, shapes);
  }
  // After an empty line: the lines that zhjegy never reads. Empty lines
  // and lines of whitespace alone hold no student. A failed read there
  // does not touch zhjegy's reading, which has ended.
  if (!s.Vege) ++line;  // The empty line that ended the class.
  bool unread_part = false;
  while (!s.Vege) {
    if (!x.Read(st, h, s)) {
      Example e;
      e.line = line + 1;
      c.Add(Trap::kUnreadPart, std::move(e));
      unread_part = true;
      break;
    }
    if (st == abnorm && s.Vege) break;
    ++line;  // A line after the class, or one more empty line.
    if (st == norm && !h.Neptun.empty()) c.Add(Trap::kAfterEnd, line, h);
  }
  x.Zar();
  // A Ctrl-Z ends the file wherever it stands. Only a regular file can be
  // read a second time; when that read fails, the file is not checked.
  // After a part that could not be read behind the class, already warned
  // of, the second read fails as the first did, and tells nothing more:
  // a Ctrl-Z in the class would have ended the first read before it.
  if (r.regular && !FindAfterCtrlZ(file, c) && !unread_part) {
    r.refusal = Refusal::kReadError;
    return r;
  }
  totals.Report(c);
  shapes.Report(c);
  r.findings = c.Take();
  return r;
}

}  // namespace

bool ReadBytes(const fs::path& file,
               const std::function<void(const char*, std::size_t)>& take) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::array<char, 65536> buf;
  uint64_t total = 0;
  while (in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    const std::size_t n = static_cast<std::size_t>(in.gcount());
    total += n;
    if (n > 0) take(buf.data(), n);
  }
  if (in.bad()) return false;
  // Some C++ libraries take a failed read for the end of the file: a
  // regular file that ends before its size was not read to its end.
  std::error_code ec;
  const uint64_t size = fs::file_size(file, ec);
  return ec || total >= size;
}

Result Check(const fs::path& file) {
  try {
    return CheckFile(file);
  } catch (const std::bad_alloc&) {
    Result r;
    r.refusal = Refusal::kOutOfMemory;
    return r;
  }
}

}  // namespace ellenor
