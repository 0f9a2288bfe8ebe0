#include "Checker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "Felsorolo.h"
#include "Infile.h"

namespace ellenor {

namespace {

namespace fs = std::filesystem;

// A UTF-8 byte-order mark, which Notepad may write before the first line.
const std::string kBom = "\xef\xbb\xbf";

// The bytes that separate tokens on a line, as the reader has them.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `i` on; returns where they end.
std::size_t SkipDigits(const std::string& s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// An optional sign, then one digit or more, and nothing else.
bool IsInteger(const std::string& s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  const std::size_t digits = SkipDigits(s, i);
  return digits > i && digits == s.size();
}

// An optional sign, digits, one decimal comma or point, digits: 10,0 or 9.5.
bool IsDecimal(const std::string& s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  const std::size_t whole = SkipDigits(s, i);
  if (whole == i || whole >= s.size() || (s[whole] != ',' && s[whole] != '.'))
    return false;
  const std::size_t fraction = SkipDigits(s, whole + 1);
  return fraction > whole + 1 && fraction == s.size();
}

// A comma or a semicolon that stands between fields of a code or a token:
// `ABC123;10;5` or `10,20,30`.
bool HasSeparator(const std::string& s) {
  if (s.find(';') != std::string::npos) return true;
  const std::size_t comma = s.find(',');
  return comma != std::string::npos && comma + 1 < s.size() &&
         (IsDigit(s[comma + 1]) || s[comma + 1] == '-' || s[comma + 1] == '+');
}

// The whitespace-separated token of `text` that holds the byte at `pos`.
std::string TokenAt(const std::string& text, std::size_t pos) {
  std::size_t start = pos;
  while (start > 0 && !IsBlank(text[start - 1])) --start;
  std::size_t end = pos;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return text.substr(start, end - start);
}

// At most kShownBytes of `s`, cut before a UTF-8 sequence, not inside one.
std::string Shown(const std::string& s) {
  if (s.size() <= kShownBytes) return s;
  std::size_t n = kShownBytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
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

// Gathers the findings of one file as its lines are read.
class Collector {
 public:
  // Notes that line `line`, read as `h`, shows `trap`.
  void Add(Trap trap, uint64_t line, const Hallg& h, std::string word = {},
           std::string rest = {}, uint64_t other_line = 0) {
    Finding& f = findings_[static_cast<std::size_t>(trap)];
    f.trap = trap;
    ++f.count;
    if (f.examples.size() < kShownExamples) {
      f.examples.push_back(
          MakeExample(line, h, std::move(word), std::move(rest), other_line));
    }
  }

  // Notes a trap that its own counting found: `count` lines, of which
  // `examples` are the first.
  void Set(Trap trap, uint64_t count, std::vector<Example> examples) {
    Finding& f = findings_[static_cast<std::size_t>(trap)];
    f.trap = trap;
    f.count = count;
    f.examples = std::move(examples);
  }

  static Example MakeExample(uint64_t line, const Hallg& h, std::string word,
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

  // The findings, in Trap order, without the traps that no line showed.
  std::vector<Finding> Take() {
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
      Note(total_, line, h, std::to_string(p[n - 1]));
    }
    if (n >= 4) {
      if (before_two > 0 && p[n - 2] == before_two && p[n - 1] >= 1 &&
          p[n - 1] <= 5) {
        Note(pair_, line, h,
             std::to_string(p[n - 2]) + " " + std::to_string(p[n - 1]));
      }
    }
  }

  // Reports the pair, or else the total column, when it holds on more than
  // half of the lines with three points or more, and on two at least.
  void Report(Collector& c) {
    if (Holds(pair_)) {
      c.Set(Trap::kTotalAndGrade, pair_.count, std::move(pair_.examples));
    } else if (Holds(total_)) {
      c.Set(Trap::kTotalColumn, total_.count, std::move(total_.examples));
    }
  }

 private:
  struct Tally {
    uint64_t count = 0;
    std::vector<Example> examples;
  };

  static void Note(Tally& t, uint64_t line, const Hallg& h, std::string word) {
    ++t.count;
    if (t.examples.size() < kShownExamples) {
      t.examples.push_back(
          Collector::MakeExample(line, h, std::move(word), {}, 0));
    }
  }

  bool Holds(const Tally& t) const {
    return t.count >= 2 && t.count * 2 > lines_;
  }

  uint64_t lines_ = 0;  // Lines with three points or more.
  Tally total_;
  Tally pair_;
};

// The checks of one line that zhjegy grades: line `line`, read as `h` and
// `s`.
void CheckLine(uint64_t line, const Hallg& h, const Sor& s, Collector& c,
               std::unordered_map<std::string, uint64_t>& first_line,
               TotalCounter& totals) {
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
    if (s.Kod > 0 && IsInteger(code)) {
      c.Add(Trap::kEmptyFirstCell, line, h, code);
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
    const std::string rest = Trimmed(text, s.Maradek);
    Trap trap = Trap::kWord;
    if (word.find(';') != std::string::npos) {
      trap = Trap::kSeparator;
    } else if (word[0] == '#') {
      trap = Trap::kErrorValue;
    } else if (IsDecimal(word)) {
      trap = Trap::kDecimal;
    } else if (word.find(',') != std::string::npos) {
      trap = Trap::kSeparator;
    } else if (word == "+" || word == "-") {
      trap = Trap::kLoneSign;
    } else if (IsInteger(word)) {
      trap = Trap::kTooLarge;
    }
    c.Add(trap, line, h, word, rest);
  }
  if (!s.Tapadt.empty()) {
    c.Add(Trap::kGlued, line, h, TokenAt(text, s.Tapadt.front()));
  }

  // A header of task numbers: 1, 2, 3, ... on the first line.
  if (line == 1 && h.Pontok.size() >= 2) {
    bool numbers = true;
    for (std::size_t i = 0; i < h.Pontok.size() && numbers; ++i) {
      numbers = h.Pontok[i] == static_cast<int32_t>(i + 1);
    }
    if (numbers) c.Add(Trap::kHeaderNumbers, line, h);
  }
  totals.Add(line, h);
}

}  // namespace

Result Check(const fs::path& file) {
  Result r;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) {
    r.refusal = Refusal::kMissing;
    return r;
  }
  if (fs::is_directory(status)) {
    r.refusal = Refusal::kDirectory;
    return r;
  }
  Infile x;
  if (!x.Megnyit(file)) {
    r.refusal = Refusal::kUnopenable;
    return r;
  }

  Collector c;
  TotalCounter totals;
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
    CheckLine(line, h, s, c, first_line, totals);
  }
  // After an empty line: the lines that zhjegy never reads. Empty lines
  // and lines of whitespace alone hold no student.
  if (!s.Vege) ++line;  // The empty line that ended the class.
  while (!s.Vege) {
    if (!x.Read(st, h, s)) {
      r.refusal = Refusal::kReadError;
      return r;
    }
    if (st == abnorm && s.Vege) break;
    ++line;  // A line after the class, or one more empty line.
    if (st == norm && !h.Neptun.empty()) c.Add(Trap::kAfterEnd, line, h);
  }
  x.Zar();
  totals.Report(c);
  r.findings = c.Take();
  return r;
}

}  // namespace ellenor
