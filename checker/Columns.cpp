#include "Columns.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Codes.h"
#include "Summaries.h"
#include "Totals.h"
#include "Values.h"

namespace ellenor {

namespace {

// True for six letters and digits of one case: a Neptun code, with a
// digit or none, in capitals or as Moodle's user name (HMTFJF, sspigs).
bool IsNeptunOfLetters(const std::string& cell) {
  const auto all = [&cell](bool (*letter)(char)) {
    return std::all_of(cell.begin(), cell.end(),
                       [letter](char c) { return letter(c) || IsDigit(c); });
  };
  return cell.size() == 6 && (all(IsUpper) || all(IsLower));
}

// A signed number of 128 bits, in two's complement: the products of two
// 64-bit numbers, which the percentage of a total needs.
struct Wide {
  uint64_t hi = 0;
  uint64_t lo = 0;
};

Wide WideOf(int64_t v) {
  return {v < 0 ? ~uint64_t{0} : 0, static_cast<uint64_t>(v)};
}

// `a` times `b`, exactly.
Wide Product(int64_t a, int64_t b) {
  const bool negative = (a < 0) != (b < 0);
  const uint64_t x =
      a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
  const uint64_t y =
      b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
  // The product of the 32-bit halves, each of which fits in 64 bits.
  const uint64_t x0 = x & 0xffffffffu, x1 = x >> 32;
  const uint64_t y0 = y & 0xffffffffu, y1 = y >> 32;
  const uint64_t p00 = x0 * y0, p01 = x0 * y1, p10 = x1 * y0, p11 = x1 * y1;
  const uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  Wide w{p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32),
         (mid << 32) | (p00 & 0xffffffffu)};
  if (negative) {
    w.lo = ~w.lo + 1;
    w.hi = ~w.hi + (w.lo == 0 ? 1 : 0);
  }
  return w;
}

Wide Difference(const Wide& a, const Wide& b) {
  return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

bool Less(const Wide& a, const Wide& b) {
  // The sign bit flipped orders the upper halves as signed numbers.
  constexpr uint64_t kSign = uint64_t{1} << 63;
  return (a.hi ^ kSign) != (b.hi ^ kSign) ? (a.hi ^ kSign) < (b.hi ^ kSign)
                                          : a.lo < b.lo;
}

// True when `v` is the share of `s` of the maximum `max`, in percent,
// within a point either way: |100 s - v max| < max, worked out exactly for
// every total and maximum, however large. False for a total of 0 or less.
// IsShareOf() for any sizes, in 128 bits.
bool IsWideShareOf(int64_t v, int64_t s, int64_t max) {
  const Wide diff = Difference(Product(s, 100), Product(v, max));
  return Less(diff, WideOf(max)) && Less(WideOf(-max), diff);
}

inline bool IsShareOf(int64_t v, int64_t s, int64_t max) {
  if (s <= 0 || max <= 0) return false;
  // The usual sizes fit in 64 bits, and are worked out there.
  constexpr int64_t kSmall = int64_t{1} << 40;
  if (s < kSmall && v < kSmall && v > -kSmall && max < (int64_t{1} << 20)) {
    const int64_t small_diff = s * 100 - v * max;
    return small_diff < max && -max < small_diff;
  }
  return IsWideShareOf(v, s, max);
}

// True when `v` is the share of `s` of the maximum `max` (IsShareOf), and
// is not `s` itself: a last number equal to the total of the others is
// that total, not its percentage.
bool IsPercentOf(int64_t v, int64_t s, int64_t max) {
  return v != s && IsShareOf(v, s, max);
}

// The maximum of the points when the last number of nearly every row of
// `rows` is the total of the others as a percentage of it; 0 otherwise.
// `points(i)` are the points of row i that count for it.
template <typename PointsFn>
int64_t PercentMax(std::size_t rows, PointsFn points) {
  std::vector<int64_t> tried;
  uint64_t eligible = 0;
  for (std::size_t i = 0; i < rows; ++i) {
    const std::vector<int32_t>& p = points(i);
    if (p.size() < 3) continue;
    const int64_t v = p.back();
    const int64_t s = Sum(p, p.size()) - v;
    // A total so large that 100 times it does not fit in 64 bits is no
    // class's: it gives no maximum to try.
    if (v < 1 || v > 100 || s <= 0 || s == v || s > kTotalBound / 100) {
      continue;
    }
    ++eligible;
    if (tried.size() < 40) {
      const int64_t m = (s * 100 + v / 2) / v;
      for (int64_t d = -2; d <= 2; ++d) {
        if (m + d > 0 && m + d != 100) tried.push_back(m + d);
      }
    }
  }
  // Each row's last number and the total of the others, taken once for
  // every maximum tried.
  std::vector<std::pair<int64_t, int64_t>> shares;
  if (!tried.empty()) {
    for (std::size_t i = 0; i < rows; ++i) {
      const std::vector<int32_t>& p = points(i);
      if (p.size() < 3) continue;
      shares.emplace_back(p.back(), Sum(p, p.size()) - p.back());
    }
  }
  int64_t best = 0;
  uint64_t best_hits = 0;
  for (int64_t m : tried) {
    uint64_t hits = 0;
    int64_t highest = 0;
    std::vector<int64_t> totals;
    for (const auto& [v, s] : shares) {
      if (!IsPercentOf(v, s, m)) continue;
      ++hits;
      highest = std::max<int64_t>(highest, v);
      if (totals.size() < 3 &&
          std::find(totals.begin(), totals.end(), s) == totals.end())
        totals.push_back(s);
    }
    // Totals of three values at least: rows alike prove nothing. Small
    // numbers match a share of the total within a point by chance, where
    // the points of a task follow a student's others: a class with a
    // column of percentages has students above half.
    // Two totals will do where every row with a share matches.
    const bool enough = totals.size() >= 3 ||
                        (totals.size() == 2 && hits >= 3 && hits == eligible);
    if (enough && highest >= 50 && hits > best_hits) {
      best = m;
      best_hits = hits;
    }
  }
  return best_hits >= 3 && best_hits * 4 >= eligible * 3 ? best : 0;
}

// The bytes of the cells `cells` of the row `r`, as `SplitCells` cut them.
std::vector<std::string> CellsOf(const Row& r, const std::vector<Cell>& cells) {
  std::vector<std::string> out;
  for (const Cell& c : cells) out.push_back(CellText(r.s.Szoveg, c));
  return out;
}

// `cell` without the quotes that a spreadsheet puts around it ("Kiss,
// Anna"), its doubled quotes inside made one.
std::string Unquoted(std::string cell) {
  if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') {
    return cell;
  }
  std::string out;
  for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
    out += cell[i];
    if (cell[i] == '"' && cell[i + 1] == '"' && i + 2 < cell.size()) ++i;
  }
  return out;
}

// Letters of ASCII in lower case: a header typed again may differ in case.
std::string LowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Finds the header of the class among `rows` into `roles`: a row of two
// words or more, more words than numbers, above the first row that holds
// half as many numbers as most rows do and no more words (a student's),
// with the most words in the columns of numbers; the rows above it are
// titles. A header of task
// numbers after its words (Kód 1 2 3, Kód Név 1 2 3) is one too. Further down,
// a row with the same cells is the header again. `cut` holds the cells
// of each row (SplitCells).
void FindHeader(const std::vector<Row>& rows,
                const std::vector<std::vector<Cell>>& cut, Roles& roles) {
  // How many numbers and words each row holds, and how many cells.
  struct Counts {
    std::size_t numbers = 0;
    std::size_t words = 0;
    std::size_t cells = 0;
    // Its numbers count 1, 2, 3, ... and a word stands before them: the
    // tasks' numbers as titles.
    bool task_numbers = false;
    // Its words in the columns of numbers: a header's titles stand there.
    std::size_t titles = 0;
  };
  std::vector<Counts> counts(rows.size());
  std::vector<uint64_t> by_numbers(kColumns + 1, 0);
  std::vector<uint64_t> by_cells(kColumns + 1, 0);
  // The cells of each column, and those of them that are numbers.
  std::vector<uint64_t> present(kColumns, 0), numeric(kColumns, 0);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::vector<Cell>& cells = cut[k];
    Counts& n = counts[k];
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].begin == cells[i].end) continue;
      const std::string_view cell = CellView(rows[k].s.Szoveg, cells[i]);
      ++n.cells;
      const bool number = IsNumberLike(cell);
      if (i < kColumns) {
        ++present[i];
        if (number) ++numeric[i];
      }
      if (number) {
        ++n.numbers;
        n.task_numbers = (n.numbers == 1 || n.task_numbers) && n.words > 0 &&
                         (cell == std::to_string(n.numbers) ||
                          cell == std::to_string(n.numbers) + ".");
      } else {
        ++n.words;
      }
    }
    // A first cell with a digit, an @, a _ or a point is a student's code,
    // whose points count up by chance.
    n.task_numbers =
        n.task_numbers && n.numbers >= 2 &&
        rows[k].h.Neptun.find_first_of("0123456789@_.") == std::string::npos;
    if (n.cells > 0) {
      ++by_numbers[std::min(n.numbers, kColumns)];
      ++by_cells[std::min(cells.size(), kColumns)];
    }
  }
  const auto mode = [](const std::vector<uint64_t>& v) {
    return static_cast<std::size_t>(std::max_element(v.begin(), v.end()) -
                                    v.begin());
  };
  // Most rows' count of numbers, among the rows that hold any: a header
  // and a title hold none.
  by_numbers[0] = 0;
  const std::size_t usual = mode(by_numbers);
  const std::size_t usual_cells = mode(by_cells);
  if (usual == 0) return;
  // A CSV's rows are one cell each, or cut at the blanks inside their
  // cells: their cells say nothing of the class's columns. A row cut at
  // tabs is none, whatever its first cell holds ("Kiss, Anna").
  std::size_t csv = 0, graded = 0;
  for (const Row& r : rows) {
    if (r.unread) continue;
    ++graded;
    if (r.h.Neptun.find_first_of(",;") != std::string::npos &&
        r.s.Szoveg.find('\t') == std::string::npos) {
      ++csv;
    }
  }
  if (csv * 2 >= graded) return;
  const auto numbers_column = [&](std::size_t i) {
    return i < kColumns && numeric[i] * 2 >= present[i];
  };
  std::size_t number_columns = 0;
  for (std::size_t i = 0; i < kColumns; ++i) {
    if (present[i] > 0 && numbers_column(i)) ++number_columns;
  }
  // A student's row holds half as many numbers as most rows at least, and
  // no more words than numbers (a title with a year holds more), or words
  // in fewer than half the columns of numbers (names and dates after the
  // points).
  std::size_t first_student = rows.size();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Counts& n = counts[k];
    if (rows[k].unread || n.numbers * 2 < usual || n.task_numbers) continue;
    bool student = n.numbers >= n.words;
    if (!student) {
      const std::vector<std::string> texts = CellsOf(rows[k], cut[k]);
      std::size_t words = 0;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].empty() && !IsNumberLike(texts[i]) && numbers_column(i)) {
          ++words;
        }
      }
      student = words * 2 < number_columns;
    }
    if (student) {
      first_student = k;
      break;
    }
  }
  // Of the rows above it that may be the header, the one with the most
  // words where the students have numbers, the first of two alike: a
  // title holds fewer, and a student's row with words among its points
  // comes after the header.
  std::size_t header = rows.size();
  std::size_t most_titles = 0;
  for (std::size_t k = 0; k < first_student; ++k) {
    Counts& n = counts[k];
    if (rows[k].unread || n.cells == 0) continue;
    if (!(n.words >= 2 && n.words > n.numbers) && !n.task_numbers) continue;
    // The tasks' numbers are titles too.
    n.titles = n.task_numbers ? n.numbers : 0;
    const std::vector<std::string> texts = CellsOf(rows[k], cut[k]);
    // So are the tasks' numbers with a point after them (1., 2.).
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (!texts[i].empty() &&
          (!IsNumberLike(texts[i]) || IsNumbering(texts[i])) &&
          numbers_column(i)) {
        ++n.titles;
      }
    }
    // A header names half the columns of numbers at least: a student's
    // row with a word or a dash among its points names one or two.
    if (n.titles > most_titles && n.titles * 2 >= number_columns) {
      header = k;
      most_titles = n.titles;
    }
  }
  if (header == rows.size()) return;
  roles.header_line = rows[header].line;
  for (std::size_t k = 0; k < header; ++k) {
    if (!rows[k].unread && counts[k].cells > 0) {
      roles.title_lines.push_back(rows[k].line);
    }
  }
  const std::vector<std::string> names = CellsOf(rows[header], cut[header]);
  // The names stand above the columns when the rows are cut at tabs, or
  // when the header has as many cells as most rows of data.
  const bool tabs = rows[header].s.Szoveg.find('\t') != std::string::npos;
  if (tabs || names.size() == usual_cells) {
    roles.header = names;
    // A byte-order mark before the first line is no part of its name, and
    // the quotes that a spreadsheet puts around a cell are none of it.
    std::string& first = roles.header[0];
    if (first.compare(0, kBom.size(), kBom) == 0) first.erase(0, kBom.size());
    for (std::string& name : roles.header) name = Unquoted(name);
    if (roles.header.size() > kColumns) roles.header.resize(kColumns);
  }
  std::vector<std::string> folded;
  for (const std::string& name : names) folded.push_back(LowerAscii(name));
  for (std::size_t k = header + 1; k < rows.size(); ++k) {
    if (rows[k].unread || counts[k].cells != counts[header].cells) continue;
    std::vector<std::string> again = CellsOf(rows[k], cut[k]);
    for (std::string& cell : again) cell = LowerAscii(cell);
    if (again == folded) roles.header_again.push_back(rows[k].line);
  }
}

// Counts into roles.shown what zhjegy does with each cell of `rows`, and
// what the cells hold: every row that zhjegy grades, but the header, the
// titles above it, the header again and the rows of sums or maxima under
// their word.
void TallyForMap(const std::vector<Row>& rows,
                 const std::vector<std::vector<Cell>>& cut, Roles& roles) {
  std::vector<ColumnTally>& tally = roles.shown;
  const auto listed = [](const std::vector<uint64_t>& lines, uint64_t line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    const std::vector<Cell>& cells = cut[k];
    if (r.unread || r.line == roles.header_line ||
        listed(roles.title_lines, r.line) ||
        listed(roles.header_again, r.line)) {
      continue;
    }
    if (IsSummaryWord(CodeOf(r.line, r.h))) {
      roles.summary_lines.push_back(r.line);
      continue;
    }
    ++roles.shown_rows;
    const std::string& text = r.s.Szoveg;
    const std::size_t code_cell = CellAt(cells, r.s.Kod);
    const std::size_t stop_cell =
        r.s.Maradek < text.size() ? CellAt(cells, r.s.Maradek) : cells.size();
    for (std::size_t i = 0; i < cells.size() && i < kColumns; ++i) {
      std::string cell = CellText(text, cells[i]);
      // A byte-order mark before the first line is no part of its cell,
      // nor are the quotes around it.
      if (i == 0 && cell.compare(0, kBom.size(), kBom) == 0) {
        cell.erase(0, kBom.size());
      }
      cell = Unquoted(std::move(cell));
      if (cell.empty()) continue;
      ColumnTally& t = tally[i];
      ++t.present;
      if (i == code_cell) {
        ++t.code;
      } else if (i < stop_cell) {
        ++t.counted;
      } else if (i == stop_cell) {
        ++t.stops;
        if (cells[i].begin < r.s.Maradek) ++t.counted_stops;
      } else {
        ++t.ignored;
      }
      const bool code_like = IsCodeLike(cell);
      if (code_like) ++t.codes;
      if (IsInteger(cell) && FitsInAPoint(cell)) {
        const int64_t v = PointValue(cell);
        t.least = t.numbers == 0 ? v : std::min(t.least, v);
        t.most = t.numbers == 0 ? v : std::max(t.most, v);
        ++t.numbers;
      } else if (t.word.empty() || (!t.code_word && code_like)) {
        // A code shows the column best, where it holds codes.
        t.word = ShownBytes(cell);
        t.code_word = code_like;
      }
    }
  }
}

}  // namespace

// `name` in small letters: those of ASCII, and the Hungarian capitals of
// UTF-8 and of Windows' code page 1250, which Excel saves its text in.
std::string SmallLetters(const std::string& name) {
  std::string n = LowerAscii(name);
  for (const auto& [capital, small] :
       {std::pair<const char*, const char*>{"\xc3\x81", "\xc3\xa1"},
        {"\xc3\x89", "\xc3\xa9"},
        {"\xc3\x8d", "\xc3\xad"},
        {"\xc3\x93", "\xc3\xb3"},
        {"\xc3\x96", "\xc3\xb6"}}) {
    for (std::size_t at = n.find(capital); at != std::string::npos;
         at = n.find(capital, at)) {
      n.replace(at, 2, small);
    }
  }
  // A lone byte of the code page is no part of a UTF-8 sequence there.
  for (std::size_t i = 0; i < n.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(n[i]);
    const bool lead =
        i > 0 && (static_cast<unsigned char>(n[i - 1]) & 0xe0) == 0xc0;
    if (!lead &&
        (b == 0xc1 || b == 0xc9 || b == 0xcd || b == 0xd3 || b == 0xd6)) {
      n[i] = static_cast<char>(b + 0x20);
    }
  }
  return n;
}

// True when `n`, in small letters, starts with (or, when `anywhere`,
// holds) one of `stems`, each in UTF-8 or in code page 1250.
bool HasStem(const std::string& n, std::initializer_list<const char*> stems,
             bool anywhere) {
  for (const char* stem : stems) {
    const std::size_t at = n.find(stem);
    if (anywhere ? at != std::string::npos : at == 0) return true;
  }
  return false;
}

bool IsNoPointsName(const std::string& name) {
  const std::string n = SmallLetters(name);
  if (HasStem(
          n,
          {"csoport", "group", "oszt\xc3\xa1ly", "oszt\xe1ly", "class",
           "section", "szekci", "helyez", "rank", "sorsz\xc3\xa1m",
           "sorsz\xe1m", "azonos\xc3\xadt", "azonos\xedt", "\xc3\xa9vfolyam",
           "\xe9vfolyam", "student id", "user id", "sis user id"},
          false)) {
    return true;
  }
  if (n == "id" || n == "id." || n == "no." || n == "nr.") return true;
  // A total, a grade or a score worked out from the points, as the
  // gradebooks name them: Összesen, Össz., Total, Current Points, Jegy,
  // Érdemjegy, Grade/10.00, Osztályzat, Százalék. (A score may be a
  // task's: Canvas's scores are told by their values.)
  return HasStem(
      n,
      {"\xc3\xb6sszes", "\xf6sszes", "\xc3\xb6ssz.", "\xf6ssz.",
       "\xc3\xb6sszpont", "\xf6sszpont", "v\xc3\xa9g\xc3\xb6sszeg", "total",
       "current points", "final points", "jegy", "grade", "oszt\xc3\xa1lyzat",
       "oszt\xe1lyzat", "sz\xc3\xa1zal\xc3\xa9k", "sz\xe1zal\xe9k", "percent"},
      true);
}

bool IsRetakeName(const std::string& name) {
  return HasStem(SmallLetters(name),
                 {"p\xc3\xb3t", "p\xf3t", "jav\xc3\xadt\xc3\xb3",
                  "jav\xedt\xf3", "ism\xc3\xa9tl", "ism\xe9tl", "retake",
                  "resit", "re-sit", "make-up", "makeup"},
                 true);
}

std::vector<std::size_t> PossibleColumns(const std::vector<ColumnSizes>& sizes,
                                         uint64_t data_rows) {
  // Five rows at least, and two in three rows of data.
  const auto on_most = [data_rows](const ColumnSizes& c) {
    return c.counted >= 5 && c.counted * 3 >= data_rows * 2;
  };
  std::vector<std::size_t> out;
  for (std::size_t i = 2; i < sizes.size(); ++i) {
    const ColumnSizes& c = sizes[i];
    const ColumnSizes& before = sizes[i - 1];
    if (on_most(c) && !c.varies && c.first > 0 && c.large == 0 &&
        on_most(before) && before.varies && before.largest <= c.first) {
      out.push_back(i);
    }
  }
  if (out.size() < 2) out.clear();
  return out;
}

std::vector<std::size_t> OutsizedColumns(const std::vector<ColumnSizes>& sizes,
                                         uint64_t data_rows,
                                         std::size_t code_column) {
  // Large numbers on two rows at least and on two in three rows of data,
  // and small ones on one in ten of the column's rows at most, or on one
  // beside four large ones (a row moved by a cell, a student without an
  // identifier).
  const auto large = [data_rows](const ColumnSizes& c) {
    const uint64_t small = c.counted - c.large;
    return c.large >= 2 && c.large * 3 >= data_rows * 2 &&
           (small * 10 <= c.counted || (small == 1 && c.large >= 4));
  };
  // The largest point of the other columns. Large numbers on fewer than
  // one in three rows of data are out of place there, and are left aside.
  int64_t points = 0;
  bool others_vary = false;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const ColumnSizes& c = sizes[i];
    if (c.counted == 0 || (i != code_column && large(c))) continue;
    points =
        std::max(points, c.large * 3 < data_rows ? c.largest_small : c.largest);
    others_vary = others_vary || c.varies;
  }
  std::vector<std::size_t> out;
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    const ColumnSizes& c = sizes[i];
    if (i == code_column || !large(c)) continue;
    // Ten times the largest point; or one number on every row where the
    // points differ (the time of a download), larger than every point.
    const bool far = c.least_large / 10 >= points;
    const bool alike =
        !c.large_vary && c.large >= 3 && others_vary && c.least_large > points;
    if (far || alike) out.push_back(i);
  }
  return out;
}

namespace {

// The value of `cell` as a number, whole or with decimals (81.67, 81,67),
// and the half of its last digit's unit, into `v` and `half`; false when
// it is no such number, or is below 0.
bool ShareValue(const std::string& cell, double& v, double& half) {
  bool whole = false;
  if (IsInteger(cell)) {
    half = 0.5;
  } else if (IsDecimal(cell, whole)) {
    const std::size_t point = cell.find_first_of(",.");
    half = 0.5;
    for (std::size_t i = point + 1; i < cell.size(); ++i) half /= 10;
  } else {
    return false;
  }
  if (IsSign(cell[0]) || cell.size() > 12) return false;
  std::string dotted = cell;
  for (char& c : dotted) {
    if (c == ',') c = '.';
  }
  v = std::strtod(dotted.c_str(), nullptr);
  return true;
}

}  // namespace

std::vector<std::size_t> ShareColumns(const std::vector<Row>& rows,
                                      const Roles& roles) {
  std::vector<std::size_t> out;
  const auto in = [](const std::vector<std::size_t>& v, std::size_t i) {
    return std::find(v.begin(), v.end(), i) != v.end();
  };
  // The columns whose numbers are no task's, which no share counts.
  const auto left_out = [&](std::size_t j) {
    return j == roles.code_column || in(roles.outsized_columns, j) ||
           in(roles.possible_columns, j) || in(roles.named_columns, j) ||
           in(out, j);
  };
  // Each row of data, cut into cells once, with the whole number of each
  // cell (kNoNumber where it holds none). The first few hundred tell the
  // shares as well as a thousand.
  constexpr int64_t kNoNumber = INT64_MIN;
  constexpr std::size_t kShareRows = 250;
  std::vector<std::vector<std::string>> table;
  std::vector<std::vector<int64_t>> numbers;
  std::vector<Cell> cells;
  for (const Row& r : rows) {
    if (table.size() == kShareRows) break;
    const std::string& text = r.s.Szoveg;
    if (text.find(';') != std::string::npos ||
        text.find('\0') != std::string::npos ||
        IsHeaderOfTaskNumbers(r.line, r.h) ||
        IsSummaryWord(CodeOf(r.line, r.h))) {
      continue;
    }
    SplitCells(text, cells);
    std::vector<std::string> row;
    for (std::size_t i = 0; i < cells.size() && i < kColumns; ++i) {
      row.push_back(Unquoted(CellText(text, cells[i])));
    }
    std::vector<int64_t> values;
    for (const std::string& cell : row) {
      values.push_back(IsInteger(cell) && FitsInAPoint(cell) ? PointValue(cell)
                                                             : kNoNumber);
    }
    table.push_back(std::move(row));
    numbers.push_back(std::move(values));
  }
  // The values of the column at hand, with the sum of the whole numbers
  // before it or after it (Moodle's grade out of 10 stands before the
  // points), or the one before it alone (a test's percentage after each
  // test), on each row that has both.
  struct Share {
    double v = 0;
    double half = 0;
    int64_t sum = 0;
  };
  // How `shares`, of a column of `present` cells, are the shares of their
  // sums of one maximum: 0 when they are not, 2 when some of those that
  // are have decimals, 1 otherwise.
  const auto holds = [](std::vector<Share>& shares, uint64_t present) {
    // The maximum is told by the shares whose digits tell it best: 100
    // times the sum over the share, to within the share's last digit.
    std::sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) {
      return a.half / a.v < b.half / b.v;
    });
    std::vector<int64_t> sums;
    for (std::size_t k = 0; k < shares.size() && k < 8; ++k) {
      const Share& m = shares[k];
      const double max = 100.0 * static_cast<double>(m.sum) / m.v;
      const double error = m.half / m.v;
      // A total is the share of 100 points: a total column, told apart.
      if (std::fabs(max - 100.0) < 0.5) continue;
      uint64_t hits = 0;
      int64_t highest = 0;
      double highest_share = 0;
      uint64_t decimals = 0;
      sums.clear();
      for (const Share& x : shares) {
        const double want = 100.0 * static_cast<double>(x.sum) / max;
        if (std::fabs(x.v - want) <= x.half + error * x.v + 1e-9 &&
            x.v <= 100.0 + x.half) {
          ++hits;
          highest = std::max(highest, x.sum);
          highest_share = std::max(highest_share, x.v);
          decimals += x.half < 0.5 ? 1 : 0;
          sums.push_back(x.sum);
        }
      }
      std::sort(sums.begin(), sums.end());
      const std::size_t distinct = static_cast<std::size_t>(
          std::unique(sums.begin(), sums.end()) - sums.begin());
      // Three sums apart at least, on two in three of the column's rows,
      // of a maximum that no sum passes, and a share of half at least:
      // small points match a share within a point by chance. Decimals on
      // two in three of them, three at least, match it to their last digit
      // (a grade out of 10, 5,67), and need no such share.
      const bool decimal = decimals >= 3 && decimals * 3 >= hits * 2;
      if (hits >= 3 && distinct >= 3 && hits * 3 >= present * 2 &&
          static_cast<double>(highest) <= max + 0.5 &&
          (highest_share >= 50 || decimal)) {
        return decimals > 0 ? 2 : 1;
      }
    }
    return 0;
  };
  std::vector<Share> before, after, last;
  std::vector<bool> decimals(kColumns, false);
  for (std::size_t c = 1; c < kColumns; ++c) {
    if (left_out(c)) continue;
    before.clear();
    after.clear();
    last.clear();
    uint64_t present = 0;
    for (std::size_t r = 0; r < table.size(); ++r) {
      const std::vector<std::string>& row = table[r];
      if (c >= row.size() || row[c].empty()) continue;
      ++present;
      Share x;
      if (!ShareValue(row[c], x.v, x.half) || x.v <= 0) continue;
      Share y = x, z = x;
      for (std::size_t j = 0; j < row.size(); ++j) {
        const int64_t v = numbers[r][j];
        if (j == c || v == kNoNumber) continue;
        // The one before it may be a total (Canvas's Current Points), but
        // no other share.
        if (j < c && j != roles.code_column && !in(out, j)) z.sum = v;
        if (left_out(j)) continue;
        (j < c ? x : y).sum += v;
      }
      if (x.sum > 0) before.push_back(x);
      if (y.sum > 0) after.push_back(y);
      if (z.sum > 0) last.push_back(z);
    }
    const int shares = std::max(
        {holds(before, present), holds(after, present), holds(last, present)});
    if (shares > 0) {
      out.push_back(c);
      decimals[c] = shares == 2;
    }
  }
  // Whole percentages alone are told by the last column's check; a
  // column of them counts here beside another of its kind, or where one
  // has decimals.
  bool any_decimals = false;
  for (const std::size_t c : out) any_decimals = any_decimals || decimals[c];
  if (out.size() < 2 && !any_decimals) out.clear();
  return out;
}

void OutsizedPoints(const std::vector<int32_t>& points, int64_t least,
                    std::vector<std::size_t>& out) {
  out.clear();
  if (least == 0) return;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int64_t v = points[i];
    if (v >= least || -v >= least) out.push_back(i);
  }
}

Roles LearnRoles(const std::vector<Row>& rows) {
  Roles roles;
  std::vector<ColumnTally>& tally = roles.tallies;
  std::array<uint64_t, 3> shapes{};
  std::array<uint64_t, 24> digits{};
  // Rows by their count of point cells; the last counts every larger one.
  std::array<uint64_t, kColumns + 1> point_cells{};
  uint64_t& data_rows = roles.data_rows;
  uint64_t code_count = 0, counted_rows = 0;
  // The rows of a table drawn with |, and those of its frame.
  uint64_t pipe_rows = 0, frame_rows = 0;
  // The rows of one cell alone: codes, and whole numbers.
  uint64_t single_codes = 0, single_numbers = 0;
  // The rows whose first cell numbers them, before a code.
  uint64_t numbered_rows = 0;
  // The rows of data whose first cell is a date.
  uint64_t date_rows = 0;
  // The cells of each column, on the rows of data, that are e-mail
  // addresses.
  std::vector<uint64_t> emails(kColumns, 0);
  // The cells of each column, on the rows of data, written as numbers are,
  // whole or not (7,5, 31,00, 34 / 50).
  std::vector<uint64_t> numberish(kColumns, 0);
  // The rows of data cut at tabs: only tabs tell a column of text among
  // the points, where blanks part the words of one cell too.
  uint64_t tab_rows = 0;
  // Cells of whole numbers of four digits or more: a time, an identifier.
  std::vector<uint64_t> large(kColumns, 0);
  // Cells of dates whose year zhjegy counts as a point.
  std::vector<uint64_t> year_counted(kColumns, 0);
  std::vector<ColumnSizes> sizes(kColumns);
  // The whole number of each column on the row of data before.
  std::vector<int64_t> previous(kColumns, -2);
  // Each row is cut into its cells once, for every count below.
  std::vector<std::vector<Cell>> cut(rows.size());
  {
    // Cut into one vector, and kept at its size: a row's cells take one
    // allocation.
    std::vector<Cell> cells;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      SplitCells(rows[k].s.Szoveg, cells);
      cut[k].assign(cells.begin(), cells.end());
    }
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& r = rows[k];
    const std::vector<Cell>& cells = cut[k];
    const std::string& text = r.s.Szoveg;
    if (text.find(';') != std::string::npos ||
        text.find('\0') != std::string::npos)
      continue;
    ++counted_rows;
    ++point_cells[std::min(PointCells(r.h, r.s), kColumns)];
    const std::string code = CodeOf(r.line, r.h);
    if (IsRuleLine(text) || IsRowCountLine(text)) {
      ++frame_rows;
    } else if (IsPipeRow(text)) {
      ++pipe_rows;
    }
    if (!code.empty() && NextTokenAt(text, r.s.Kod) >= text.size()) {
      ++(IsInteger(code) ? single_numbers : single_codes);
    }
    if (IsNumbering(code)) {
      const std::string next = NextToken(text, r.s.Kod);
      if (IsCodeLike(next) || IsOneWord(next)) ++numbered_rows;
    }
    const bool header = IsHeaderOfTaskNumbers(r.line, r.h);
    // A row of maxima or averages holds no identifier.
    const bool summary = IsSummaryWord(code);
    if (!code.empty() && !header) {
      ++code_count;
      const unsigned mask = ShapesOf(code);
      for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (mask & kShapes[k]) ++shapes[k];
      }
      if (mask == kDigits && code.size() < digits.size()) ++digits[code.size()];
    }
    // A form's score (34 / 50) is a number of its row too, and so are
    // points with decimals (31,00, as Moodle writes them).
    bool data = false;
    for (std::size_t i = 1; i < cells.size() && !data; ++i) {
      if (IsInteger(CellView(text, cells[i]))) {
        data = true;
        break;
      }
      const std::string cell = CellText(text, cells[i]);
      bool whole = false;
      data = IsScoreCell(cell) || IsDecimal(cell, whole);
    }
    if (!data || header) continue;  // A title or a header.
    ++data_rows;
    if (text.find('\t') != std::string::npos) ++tab_rows;
    if (IsNumericDate(TokenAt(text, r.s.Kod))) ++date_rows;
    // The last cell that holds a number.
    std::size_t last_number = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (IsInteger(CellView(text, cells[i]))) last_number = i;
    }
    // What zhjegy does with the cells: the code, the points it counts, the
    // token that stops them, and what it leaves after that.
    const std::size_t code_cell = CellAt(cells, r.s.Kod);
    const std::size_t stop_cell =
        r.s.Maradek < text.size() ? CellAt(cells, r.s.Maradek) : cells.size();
    for (std::size_t i = 0; i < cells.size() && i < kColumns; ++i) {
      // A cell in quotes ("Farkas, István") holds what stands inside them.
      const std::string cell = Unquoted(CellText(text, cells[i]));
      if (cell.empty()) continue;
      ++tally[i].present;
      const bool integer = IsInteger(cell);
      if (i == code_cell) {
        ++tally[i].code;
      } else if (i < stop_cell) {
        ++tally[i].counted;
        if (integer && !summary) {
          // zhjegy counted it, so it fits in 32 bits.
          const int64_t v = PointValue(cell);
          ColumnSizes& z = sizes[i];
          if (z.counted == 0) z.first = v;
          z.varies = z.varies || v != z.first;
          const int64_t size = v < 0 ? -v : v;
          z.largest = std::max(z.largest, size);
          if (size < kLeastOutsized) {
            z.largest_small = std::max(z.largest_small, size);
          } else {
            if (z.large == 0) {
              z.first_large = v;
              z.least_large = size;
            }
            z.large_vary = z.large_vary || v != z.first_large;
            z.least_large = std::min(z.least_large, size);
            ++z.large;
          }
          ++z.counted;
        }
      } else if (i == stop_cell) {
        ++tally[i].stops;
        // A date whose year zhjegy counts before it stops (2025. 11. 15.).
        if (cells[i].begin < r.s.Maradek && !r.h.Pontok.empty() &&
            r.s.Maradek < cells[i].end &&
            (text[r.s.Maradek] == '.' || text[r.s.Maradek] == '-' ||
             text[r.s.Maradek] == '/') &&
            r.h.Pontok.back() >= kFirstYear && r.h.Pontok.back() <= kLastYear) {
          ++year_counted[i];
        }
      } else {
        ++tally[i].ignored;
      }
      if (IsWordCell(cell)) ++tally[i].words;
      // A Neptun code of letters alone (HMTFJF, sspigs) is a code too.
      if (IsCodeLike(cell) || IsNeptunOfLetters(cell)) ++tally[i].codes;
      if (cell.find('@') != std::string::npos) ++emails[i];
      // Most cells are whole numbers: they are told at once.
      if (integer || IsNumberLike(cell) ||
          (cell.find('/') != std::string::npos && IsScoreCell(cell))) {
        ++numberish[i];
      }
      bool whole = false;
      if (!integer && IsDecimal(cell, whole) && whole) {
        roles.whole_decimals = true;
      }
      if (integer) {
        ++tally[i].integers;
        if (cell.size() >= (cell[0] == '-' || cell[0] == '+' ? 5u : 4u)) {
          ++large[i];
        }
        if (FitsInAPoint(cell)) {
          const int64_t v = PointValue(cell);
          if (v == previous[i] + 1) ++tally[i].counts_up;
          previous[i] = v;
        }
      }
      if (!integer && IsDigit(cell[0]) && IsNumericDate(TokenAt(cell, 0))) {
        ++tally[i].dates;
      }
      // Only tabs tell a cell of one word: blanks also part a name's words.
      if (i > last_number && IsOneWord(cell) &&
          text.find('\t') != std::string::npos) {
        ++tally[i].last_words;
      }
    }
  }
  // Two in three cells at least make a column's role.
  const auto most = [](uint64_t part, uint64_t whole) {
    return whole > 0 && part * 3 >= whole * 2;
  };
  for (std::size_t i = 1; i < kColumns; ++i) {
    roles.text[i] = most(tally[i].words, tally[i].present);
  }
  roles.pipe_table =
      pipe_rows >= 2 && most(pipe_rows + frame_rows, counted_rows);
  roles.one_cell = single_codes >= 2 && single_numbers >= 2 &&
                   single_numbers * 2 >= single_codes &&
                   most(single_codes + single_numbers, counted_rows);
  roles.numbered = numbered_rows >= 2 && most(numbered_rows, code_count);
  roles.dates_first = date_rows >= 2 && most(date_rows, data_rows);
  // The codes stand in a later column when the first holds points, or
  // names that are no codes (Kovács before ABC123), on three rows at least;
  // or the dates of a form's answers; or e-mail addresses, before a column
  // of other codes (a Neptun code).
  const bool first_points = most(tally[0].integers, tally[0].present);
  roles.first_codes = most(tally[0].codes, tally[0].present);
  const bool first_names = data_rows >= 3 &&
                           most(tally[0].words, tally[0].present) &&
                           !most(tally[0].codes, tally[0].present);
  const bool first_emails = most(emails[0], tally[0].present);
  if (first_points || first_names || roles.dates_first || first_emails) {
    // A column of e-mail addresses is the codes' only where no other
    // column of codes follows. After a first column of them, the codes
    // stand before the points: a column of codes after them is a note.
    const bool emails_alone =
        first_emails && !first_points && !first_names && !roles.dates_first;
    std::size_t email_column = 0;
    for (std::size_t i = 1; i < kColumns; ++i) {
      if (emails_alone && most(tally[i].counted, tally[i].present)) break;
      if (most(tally[i].codes, tally[i].present) &&
          most(tally[i].present, data_rows)) {
        if (most(emails[i], tally[i].present)) {
          if (email_column == 0) email_column = i;
          continue;
        }
        roles.code_column = i;
        break;
      }
    }
    if (roles.code_column == 0 && !first_emails) {
      roles.code_column = email_column;
    }
  }
  if (first_points) {
    // Codes of letters alone (names, user names) after the points: one
    // word in its cell on nearly every row, after its last number, and
    // hardly two alike, where notes repeat and leave most rows empty.
    for (std::size_t i = 1; i < kColumns && roles.code_column == 0; ++i) {
      if (!most(tally[i].last_words, tally[i].present) ||
          !most(tally[i].present, data_rows)) {
        continue;
      }
      std::unordered_set<std::string> distinct;
      for (std::size_t k = 0; k < rows.size(); ++k) {
        if (i < cut[k].size()) {
          distinct.insert(CellText(rows[k].s.Szoveg, cut[k][i]));
        }
      }
      if (most(distinct.size(), tally[i].present)) {
        roles.code_column = i;
      }
    }
  }
  FindHeader(rows, cut, roles);
  TallyForMap(rows, cut, roles);
  // The columns that zhjegy counts on most rows whose names say they hold
  // no points.
  // A column alone that zhjegy counts holds the points, whatever its name
  // (a form's Score, Összpontszám).
  std::size_t counted_columns = 0;
  for (std::size_t i = 1; i < kColumns; ++i) {
    const ColumnTally& t = roles.shown[i];
    if (t.counted * 2 > t.present && t.numbers * 2 > t.present) {
      ++counted_columns;
    }
  }
  // The rest, of numbers, by their names: those that zhjegy does not reach
  // yet, behind a stop, are named too, for they count once it is mended.
  for (std::size_t i = 1;
       i < roles.header.size() && i < kColumns && counted_columns >= 2; ++i) {
    const ColumnTally& t = roles.shown[i];
    if (t.numbers * 2 > t.present) {
      if (IsNoPointsName(roles.header[i])) {
        roles.named_columns.push_back(i);
      } else if (IsRetakeName(roles.header[i])) {
        roles.retake_columns.push_back(i);
      }
    }
  }
  // The points end at the last column of whole numbers, but for one of
  // times or identifiers, which holds no points.
  for (std::size_t i = 1; i < kColumns; ++i) {
    if (tally[i].present > 0 && most(tally[i].integers, tally[i].present) &&
        !most(large[i], tally[i].integers)) {
      roles.text_after_points = i + 1;
    }
  }
  for (std::size_t n = 7; n < digits.size(); ++n) {
    if (most(digits[n], code_count)) roles.id_digits = n;
  }
  // A class has a shape when at least five codes have it, and two in three
  // codes at least.
  std::size_t best = 0;
  for (std::size_t k = 1; k < shapes.size(); ++k) {
    if (shapes[k] > shapes[best]) best = k;
  }
  if (shapes[best] >= 5 && most(shapes[best], code_count)) {
    roles.shape = kShapes[best];
  }
  const std::size_t usual = static_cast<std::size_t>(
      std::max_element(point_cells.begin(), point_cells.end() - 1) -
      point_cells.begin());
  if (most(point_cells[usual], counted_rows)) roles.point_cells = usual;
  roles.outsized_columns =
      OutsizedColumns(sizes, data_rows, first_points ? roles.code_column : 0);
  roles.possible_columns = PossibleColumns(sizes, data_rows);
  for (std::size_t i = 1; i < kColumns; ++i) {
    if (year_counted[i] >= 2 && most(year_counted[i], tally[i].present)) {
      roles.year_columns.push_back(i);
    }
  }
  // The columns of text after the code, up to the first column of points
  // (of numbers, whole or not): of words, of codes (a user name, a login),
  // of dates and times with words (2026. december 10., 21 perc 4 mp),
  // beside the columns of numbers that are no points (an identifier).
  for (std::size_t i = 1; i < kColumns && roles.code_column == 0; ++i) {
    if (tally[i].present == 0) continue;
    if (std::find(roles.outsized_columns.begin(), roles.outsized_columns.end(),
                  i) != roles.outsized_columns.end()) {
      continue;
    }
    if (most(tally[i].integers, tally[i].present) ||
        most(numberish[i], tally[i].present)) {
      break;
    }
    roles.text_before_points.push_back(i);
  }
  // The columns of text after the first column of points, before the
  // last: numbers on few of their rows (feedback, "10/20, hiányos").
  bool points_seen = false;
  for (std::size_t i = 1; i + 1 < roles.text_after_points &&
                          roles.code_column == 0 && most(tab_rows, data_rows);
       ++i) {
    const ColumnTally& t = tally[i];
    if (t.present == 0) continue;
    // A column of identifiers is no points, and the text before the
    // points is named with the names.
    if (std::find(roles.outsized_columns.begin(), roles.outsized_columns.end(),
                  i) != roles.outsized_columns.end() ||
        std::find(roles.text_before_points.begin(),
                  roles.text_before_points.end(),
                  i) != roles.text_before_points.end()) {
      continue;
    }
    if (most(t.integers, t.present) || most(numberish[i], t.present)) {
      points_seen = true;
    } else if (points_seen && t.present >= 2 && numberish[i] * 3 < t.present &&
               t.integers * 3 < t.present) {
      roles.text_among_points.push_back(i);
    }
  }
  roles.share_columns = ShareColumns(rows, roles);
  if (roles.outsized_columns.empty()) {
    roles.percent_max = PercentMax(
        rows.size(), [&rows](std::size_t i) -> const std::vector<int32_t>& {
          return rows[i].h.Pontok;
        });
    return roles;
  }
  roles.outsized_least = sizes[roles.outsized_columns[0]].least_large;
  for (const std::size_t i : roles.outsized_columns) {
    roles.outsized_least = std::min(roles.outsized_least, sizes[i].least_large);
  }
  // The percentage of the points stands behind the columns that are no
  // task's: it is found without them.
  std::vector<std::vector<int32_t>> points(rows.size());
  std::vector<std::size_t> skip;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    OutsizedPoints(rows[i].h.Pontok, roles.outsized_least, skip);
    const std::vector<int32_t>& p = rows[i].h.Pontok;
    for (std::size_t k = 0, next = 0; k < p.size(); ++k) {
      if (next < skip.size() && skip[next] == k) {
        ++next;
      } else {
        points[i].push_back(p[k]);
      }
    }
  }
  roles.percent_max = PercentMax(
      rows.size(), [&points](std::size_t i) -> const std::vector<int32_t>& {
        return points[i];
      });
  return roles;
}

void ColumnCounter::Add(uint64_t line, const Hallg& h, bool percent_sign,
                        const std::vector<std::size_t>& skip,
                        const Hallg* shown) {
  // The line as its examples show it.
  const Hallg& e = shown != nullptr ? *shown : h;
  const std::vector<int32_t>* points = &h.Pontok;
  if (!skip.empty()) {
    kept_.clear();
    for (std::size_t k = 0, next = 0; k < h.Pontok.size(); ++k) {
      if (next < skip.size() && skip[next] == k) {
        ++next;
      } else {
        kept_.push_back(h.Pontok[k]);
      }
    }
    points = &kept_;
  }
  const std::vector<int32_t>& p = *points;
  const std::size_t n = p.size();
  if (n < 2) return;
  const int64_t all = Sum(p, n);
  const int64_t last = p[n - 1];
  // A percentage of 0 adds nothing; one of a line with a cell left empty
  // counts the same as any other.
  if (percent_max_ > 0 && last != 0) {
    ++percent_lines_;
    if (!percent_sign && IsShareOf(last, all - last, percent_max_)) {
      Vote(percent_, line, [&line, &e, last] {
        return MakeExample(line, e, std::to_string(last), {}, 0);
      });
    }
  }
  if (n == 2) {
    ++two_lines_;
    if (p[0] == 0 && p[1] == 0) ++two_zeros_;
    if (p[0] > 0 && p[0] == p[1]) {
      Vote(copy_, line, [&line, &e, last] {
        return MakeExample(line, e, std::to_string(last), {}, 0);
      });
      if (copy_points_.size() < 3 &&
          std::find(copy_points_.begin(), copy_points_.end(), p[0]) ==
              copy_points_.end()) {
        copy_points_.push_back(p[0]);
      }
    }
  }
  if (n < 3) return;
  ++lines_;
  const int64_t before_two = all - last - p[n - 2];
  const int64_t before_last = all - last;
  const auto example = [&](int64_t v) {
    return [&line, &e, v] {
      return MakeExample(line, e, std::to_string(v), {}, 0);
    };
  };
  if (before_last > 0 && last == before_last) {
    Vote(total_last_, line, example(last));
  }
  if (n >= 4 && before_two > 0 && p[n - 2] == before_two && last >= 1 &&
      last <= 5) {
    Vote(pair_, line, [&] {
      return MakeExample(line, e,
                         std::to_string(p[n - 2]) + " " + std::to_string(last),
                         {}, 0);
    });
  }
  // A total before the last number, with points after it: right after
  // the code, say. Or the total of three points or more before it, with a
  // column of penalties or bonuses after it.
  int64_t before = 0;
  for (std::size_t j = 0; j + 1 < n && j < kColumns; ++j) {
    const int64_t v = p[j];
    if ((v > 0 && 2 * v == all && all - before - v > 0) ||
        (j >= 3 && v > 0 && v == before)) {
      Vote(total_at_[j], line, example(v));
      // A total of one point alone is that point twice: two columns
      // alike, not a total.
      std::size_t addends = 0;
      for (std::size_t i = 0; i < (v == before ? j : n); ++i) {
        addends += i != j && p[i] != 0;
      }
      if (addends >= 2) ++summed_at_[j];
    }
    // A total with points after it, and the grade of that total last.
    if (j + 2 < n && v > 0 && 2 * v == before_last &&
        before_last - before - v > 0 && last >= 1 && last <= 5 &&
        GradeOfTotal(v) == last) {
      Vote(total_then_grade_at_[j], line, example(v));
      Vote(grade_after_total_at_[j], line, example(last));
    }
    before += v;
  }
  if (last >= 1 && last <= 5 && GradeOfTotal(before_last) == last) {
    grades_ |= 1u << last;
    Vote(grade_, line, example(last));
  }
}

void ColumnCounter::Report(Collector& c) {
  if (Holds(pair_)) {
    Give(c, pair_, Trap::kTotalAndGrade);
    return;
  }
  Tally* total = Holds(total_last_) ? &total_last_ : nullptr;
  for (std::size_t j = 0; j < total_at_.size(); ++j) {
    // Half of its lines at least add up two points or more.
    Tally& f = total_at_[j];
    if (total == nullptr && Holds(f) && summed_at_[j] * 2 >= f.votes) {
      total = &f;
    }
  }
  // A total column before the points and a grade column after them:
  // both are warned of, on the same lines. A grade column of the points
  // alone wins: a point may be the sum of two others by chance.
  const bool grade =
      (HoldsNearly(grade_) && std::bitset<8>(grades_).count() >= 3) ||
      HoldsAll(grade_);
  for (std::size_t j = 0; j < total_then_grade_at_.size() && !grade; ++j) {
    if (total == nullptr && Holds(total_then_grade_at_[j])) {
      Give(c, grade_after_total_at_[j], Trap::kGradeColumn);
      total = &total_then_grade_at_[j];
    }
  }
  // Most lines hold two points, alike on every one of them, four at least:
  // one task's points and their total.
  if (total == nullptr && !grade && two_lines_ > lines_ && copy_.votes >= 4 &&
      copy_.votes + two_zeros_ == two_lines_ && copy_points_.size() >= 3) {
    total = &copy_;
  }
  if (total != nullptr) {
    Give(c, *total, Trap::kTotalColumn);
  } else if (grade) {
    Give(c, grade_, Trap::kGradeColumn);
  } else if (percent_.votes >= 3 && percent_.votes * 4 >= percent_lines_ * 3) {
    Give(c, percent_, Trap::kPercentColumn);
  }
}

}  // namespace ellenor
