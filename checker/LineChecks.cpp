#include "LineChecks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Totals.h"
#include "Utf8.h"
#include "Values.h"

namespace ellenor {

namespace {

// True when the code `code` of the line `text`, read as `h` and `s`, is
// the first point of a line whose code cell was left empty: a number after
// a tab, or after blanks where the class's codes are no numbers. A copy
// from a web page starts its lines with blanks too: where the codes are
// numbers, a number after blanks is a code when it has the digits of the
// class's identifiers, if they have a count of digits, and its line holds
// the cells of points that nearly every line holds (an empty code cell
// leaves one fewer, or moves an identifier into its place). A number too
// large for a point, of the digits of the class's identifiers, is a code
// wherever it stands.
bool IsEmptyFirstCell(const std::string& text, const std::string& code,
                      const Hallg& h, const Sor& s, const Roles& roles) {
  if (s.Kod == 0 || !IsInteger(code)) return false;
  const bool cells_as_most = roles.point_cells != kUnknownCells &&
                             PointCells(h, s) == roles.point_cells;
  if (text.find('\t') < s.Kod) {
    // A number beyond 32 bits was never a point: an identifier of the
    // class's digits, on a line with the cells of nearly every line, is a
    // code in a column after an empty one.
    return FitsInAPoint(code) || roles.id_digits == 0 ||
           code.size() != roles.id_digits || !cells_as_most;
  }
  if (roles.shape != kDigits) return true;
  if (roles.id_digits > 0 && code.size() != roles.id_digits) return true;
  return !cells_as_most;
}

// True when `code`, whose shapes are `shapes` (ShapesOf), and the token
// after it in `text`, are one code split by a blank: the halves of an
// identifier of the class's digits, the parts of one cell of digits, or
// the halves of a code of the class's shape. Then `shown` holds them.
bool IsSplitCode(const std::string& text, const std::string& code,
                 unsigned shapes, const Sor& s, const Checks& k,
                 std::string& shown) {
  // Most lines hold a code of the class's shape, and no blank in a cell.
  const bool digits = SkipDigits(code, 0) == code.size();
  if (digits ? k.roles.id_digits <= code.size() &&
                   text.find('\t') == std::string::npos
             : k.roles.shape == 0 || (shapes & k.roles.shape) != 0)
    return false;
  const std::size_t next = NextTokenAt(text, s.Kod);
  if (next >= text.size()) return false;
  const std::string second = TokenAt(text, next);
  if (SkipDigits(second, 0) != second.size()) return false;
  const std::size_t tab = text.find('\t', s.Kod);
  const bool same_cell = tab != std::string::npos && next < tab;
  const unsigned shape = k.roles.shape;
  if (!digits) {
    // A code of the class's shape only when its halves are joined: XYZ 123.
    if ((ShapesOf(code + second) & shape) == 0) return false;
  } else {
    const bool halves = k.roles.id_digits > code.size() &&
                        code.size() + second.size() == k.roles.id_digits;
    if (!same_cell && !halves) return false;
  }
  shown = text.substr(s.Kod, next + second.size() - s.Kod);
  return true;
}

// No trap: the token that stops the points changes no grade.
constexpr Trap kNoTrap = static_cast<Trap>(kTrapCount);

// True when what stands at `pos` of `text`, which stopped the reading of
// the line's one point, `point`, ends a score out of its maximum, as a
// form's quiz writes it: 34 / 50, 34/50. zhjegy counts the 34, as meant,
// when nothing but words follows the maximum (in a line cut at tabs, when
// the next cell holds no number), and the score is no more than it.
bool IsScoreOutOf(const std::string& text, std::size_t pos, int32_t point) {
  // The word from where the reading stopped: the / of 34/50 on.
  std::size_t end = pos;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  const std::string word = text.substr(pos, end - pos);
  std::string maximum;
  std::size_t at = pos;
  if (word == "/") {
    at = NextTokenAt(text, pos);
    if (at >= text.size()) return false;
    maximum = TokenAt(text, at);
  } else if (word.size() > 1 && word[0] == '/') {
    maximum = word.substr(1);
  } else {
    return false;
  }
  if (!IsInteger(maximum) || !FitsInAPoint(maximum) || IsSign(maximum[0])) {
    return false;
  }
  if (point < 0 || point > std::stoll(maximum)) return false;
  // In a line cut at tabs, the form's answers after the score (a name,
  // "4,0") are no points: only a number in the next cell would be one.
  if (text.find('\t') != std::string::npos) {
    const std::size_t tab = text.find('\t', at);
    if (tab == std::string::npos) return true;
    const std::size_t next = text.find('\t', tab + 1);
    const std::string cell =
        text.substr(tab + 1, next == std::string::npos ? std::string::npos
                                                       : next - tab - 1);
    bool whole = false;
    const std::string first = TokenAt(cell, 0);
    return !(IsInteger(first) || IsDecimal(first, whole));
  }
  return !NumberFollows(text, at);
}

// True when the word `word` at `pos` of the line `text` ends with the
// comma of a name written "Last, First" (Kovács, Anna): the name goes on
// after a blank, with a word. Where points follow it, that takes a line
// with tabs, whose cells hold the name whole; after the last point, any
// line. The quotes that a spreadsheet puts around such a cell ("Kovács,
// Anna") are none of its words.
bool IsCommaOfAName(const std::string& text, std::size_t pos,
                    const std::string& word, bool points_follow) {
  const std::size_t quote = !word.empty() && word[0] == '"' ? 1 : 0;
  const std::string last = word.substr(quote);
  if (last.size() < 2 || last.back() != ',' ||
      last.find(',') != last.size() - 1 || !IsWordCell(last) ||
      (points_follow && text.find('\t') == std::string::npos)) {
    return false;
  }
  const std::size_t end = pos + word.size();
  if (end + 1 >= text.size() || text[end] != ' ') return false;
  std::string first = TokenAt(text, end + 1);
  if (quote == 1 && !first.empty() && first.back() == '"') first.pop_back();
  return IsWordCell(first);
}

// The trap that the token `word`, which stopped the reading of points,
// shows; kNoTrap for a word, or words, after the last point. `h` and `s`
// are its line as read, `code` its code.
// True when a number follows the token at `pos` of the line `text` where
// points may stand: in a line cut at tabs, not in the same cell (a section
// named "Programming 1 - Group A") nor in a column of text after the
// points, whose numbers zhjegy would never count once the stop is mended,
// nor in a column of the points as a percentage.
bool PointFollows(const std::string& text, std::size_t pos, Checks& k) {
  const std::vector<std::size_t>& share = k.roles.share_columns;
  const bool cells = text.find('\t') != std::string::npos &&
                     (k.roles.text_after_points != 0 || !share.empty());
  if (cells) SplitCells(text, k.cells);
  const std::size_t stop = cells ? CellAt(k.cells, pos) : 0;
  // The tokens come in order, and so do their cells.
  std::size_t cell = stop;
  for (std::size_t i = NextTokenAt(text, pos); i < text.size();
       i = NextTokenAt(text, i)) {
    const std::string token = TokenAt(text, i);
    bool sum = false, whole = false;
    if (!IsInteger(token) && !IsDecimal(token, whole) &&
        !(IsNumbers(token, sum) && sum)) {
      continue;
    }
    // A number of four digits or more is no point (a time of download,
    // an identifier), and its own column's warning tells of it.
    const std::size_t sign = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (IsInteger(token) && token.size() >= sign + 4) continue;
    if (!cells) return true;
    cell = CellAt(k.cells, i, cell);
    if (std::find(share.begin(), share.end(), cell) != share.end()) continue;
    if (cell == stop && stop >= k.roles.text_after_points) continue;
    if (cell < kColumns && cell >= k.roles.text_after_points &&
        k.roles.text[cell]) {
      continue;
    }
    return true;
  }
  return false;
}

Trap StopTrap(const std::string& word, const Hallg& h, const Sor& s,
              const std::string& code, Checks& k) {
  const std::string& text = s.Szoveg;
  const bool follows = PointFollows(text, s.Maradek, k);
  // The word starts inside a token whose start was read as a point, as
  // the 9 of 9.B or the 1 of "1. feladat": that point is no point either.
  const bool after_point =
      !h.Pontok.empty() && (s.Maradek == 0 || !IsBlank(text[s.Maradek - 1]));
  const Hidden hidden = FindHidden(word);
  if (hidden.at != std::string::npos) {
    // It joins a point to what stands before it; in a word, it changes
    // nothing.
    const std::vector<std::string> parts = PartsOf(word);
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (IsInteger(parts[i])) return Trap::kInvisibleSpace;
    }
    if (IsInteger(parts[0]) || follows) return Trap::kInvisibleSpace;
    if (!h.Pontok.empty() && !after_point) return kNoTrap;
  }
  // A column of text among the points (feedback between two tasks).
  if (follows && !k.roles.text_among_points.empty()) {
    SplitCells(text, k.cells);
    const std::vector<std::size_t>& among = k.roles.text_among_points;
    if (std::find(among.begin(), among.end(), CellAt(k.cells, s.Maradek)) !=
        among.end()) {
      return Trap::kNameColumn;
    }
  }
  bool whole = false;
  if (word.find(';') != std::string::npos) return Trap::kSeparator;
  // An error value after the last point, with no point after it, is told
  // by its column (ErrorValueInPoints).
  if (IsErrorValue(word)) {
    return !h.Pontok.empty() && !follows && !after_point ? kNoTrap
                                                         : Trap::kErrorValue;
  }
  if (IsPercent(word)) return Trap::kPercent;
  if (IsDate(word, NextToken(text, s.Maradek))) return Trap::kDate;
  if (IsDecimal(word, whole)) {
    // A percentage with its decimals, in a column of them, stops nothing
    // that counts where no point follows it; before points, the column is
    // to be deleted.
    if (!k.roles.share_columns.empty()) {
      SplitCells(text, k.cells);
      const std::size_t cell = CellAt(k.cells, s.Maradek);
      if (std::find(k.roles.share_columns.begin(), k.roles.share_columns.end(),
                    cell) != k.roles.share_columns.end()) {
        return follows ? Trap::kShareColumn : kNoTrap;
      }
    }
    if (!whole) return Trap::kFraction;
    // A fraction further on the line calls for the fractions' mend.
    for (std::size_t i = NextTokenAt(text, s.Maradek); i < text.size();
         i = NextTokenAt(text, i)) {
      if (IsDecimal(TokenAt(text, i), whole) && !whole) return Trap::kFraction;
    }
    return Trap::kDecimal;
  }
  // A comma inside a cell in quotes, in a line cut at tabs, is the cell's
  // own ("Thursday, 31 December 2026").
  const bool quoted_cell =
      word[0] == '"' && text.find('\t') != std::string::npos;
  // A word that ends with its comma before a blank, with no point before
  // it, above the students and after a first word without a letter (a
  // school year), is a title's prose: 2025/26 ősz, 1. zh.
  const std::size_t end = s.Maradek + word.size();
  const bool prose =
      !k.students_seen &&
      std::none_of(code.begin(), code.end(),
                   [](char c) { return IsUpper(c) || IsLower(c); }) &&
      h.Pontok.empty() && word.size() >= 2 &&
      word.find(',') == word.size() - 1 && IsWordCell(word) &&
      end < text.size() && text[end] == ' ';
  // Nor is one in a note after the last point whose number zhjegy counted
  // (10/20, a levezetés hiányos): that is a note that starts with a number.
  bool note_cell = false;
  if (!follows && !h.Pontok.empty() && text.find('\t') != std::string::npos) {
    SplitCells(text, k.cells);
    const std::size_t at = CellAt(k.cells, s.Maradek);
    note_cell = at < k.cells.size() && k.cells[at].begin < s.Maradek;
  }
  if (word.find(',') != std::string::npos && !prose && !quoted_cell &&
      !note_cell && !IsCommaOfAName(text, s.Maradek, word, follows))
    return Trap::kSeparator;
  if (word == "+" || word == "-") {
    // A cell of a dash alone, cut at tabs, is no sign: Moodle and other
    // gradebooks write it where there is no grade, which the teacher
    // decides.
    if (word == "-" && text.find('\t') != std::string::npos) {
      SplitCells(text, k.cells);
      const std::size_t cell = CellAt(k.cells, s.Maradek);
      if (cell < k.cells.size() && CellText(text, k.cells[cell]) == "-") {
        // After the last point, with no number after it, it changes no
        // grade.
        return !h.Pontok.empty() && !follows ? kNoTrap : Trap::kWord;
      }
    }
    return Trap::kLoneSign;
  }
  if (IsOtherMinus(word)) return Trap::kOtherMinus;
  // A minus that a code page could not hold, saved as a question mark.
  if (word.size() >= 2 && word[0] == '?' &&
      SkipDigits(word, 1) == word.size()) {
    return Trap::kOtherMinus;
  }
  if (IsInteger(word)) return Trap::kTooLarge;
  // Words after the last point, names or notes, change no grade.
  // In a line cut at tabs, a cell after the last point that starts with a
  // number (a class, 10.B) is told as a note whose number is counted; a
  // header's "1. feladat" after its first word is a word.
  if (!h.Pontok.empty() && !follows &&
      (!after_point ||
       (h.Pontok.size() >= 2 && text.find('\t') != std::string::npos))) {
    return kNoTrap;
  }
  // A word right after a code, in a column of words: a column of names or
  // other text before the points. A name split in two as the code is a
  // word.
  if (h.Pontok.empty() && follows && !code.empty() &&
      (!IsNameLike(code) || k.roles.first_codes)) {
    SplitCells(text, k.cells);
    const std::size_t cell = CellAt(k.cells, s.Maradek);
    if (cell > 0 && cell < kColumns && k.roles.text[cell]) {
      return Trap::kNameColumn;
    }
  }
  // A unit after a point, by a number format or typed: 10 pont.
  if (!h.Pontok.empty() && IsUnit(word)) return Trap::kUnit;
  return Trap::kWord;
}

// True when the column of `tally` holds points: zhjegy counts a number in
// it on half the rows with a cell there, or more. A column of notes after
// the points is none.
bool IsPointColumn(const ColumnTally& tally) {
  return tally.counted > 0 && tally.counted * 2 >= tally.present;
}

// True when an error value of the spreadsheet stands in the line `text`,
// from the byte `from` on, in a column of points (IsPointColumn): a point
// typed as a formula that failed, which zhjegy does not count.
bool ErrorValueInPoints(const std::string& text, std::size_t from, Checks& k) {
  // Most lines hold none: they are told without their cells.
  if (text.find('#', from) == std::string::npos &&
      text.find("Err:", from) == std::string::npos) {
    return false;
  }
  SplitCells(text, k.cells);
  const std::size_t n = std::min(k.cells.size(), kColumns);
  for (std::size_t i = CellAt(k.cells, from); i < n; ++i) {
    const Cell& cell = k.cells[i];
    if (!IsPointColumn(k.roles.tallies[i])) continue;
    for (std::size_t at = std::max(cell.begin, from); at < cell.end;
         at = NextTokenAt(text, at)) {
      if (IsErrorValue(TokenAt(text, at))) return true;
    }
  }
  return false;
}

// True when the word that stops the points at the byte `from` of the line
// `text`, cut at tabs, fills a cell of a column of points, alone:
// "abs", "hiányzott", a minus that the code page lost ("?2"), where the
// teacher meant a point, which zhjegy does not count.
bool WordInPoints(const std::string& text, std::size_t from, Checks& k) {
  if (text.find('\t') == std::string::npos) return false;
  SplitCells(text, k.cells);
  const std::size_t i = CellAt(k.cells, from);
  if (i >= k.cells.size() || i >= kColumns || k.cells[i].begin != from) {
    return false;
  }
  // Three rows at least, and two in three of the column's: a word there
  // stands where the others have points. A name of two words there is a
  // row short of a cell (10-5 in one).
  const ColumnTally& t = k.roles.tallies[i];
  const std::string cell = CellText(text, k.cells[i]);
  return t.counted >= 3 && t.counted * 3 >= t.present * 2 &&
         !IsNumberLike(cell) && cell.find(' ') == std::string::npos;
}

// True when the line read as `h`, whose code `code` `row` (RowWordIn)
// tells of, is a title or a header above the class whose number zhjegy
// reads as a point (Matematika 2026 ZH1, ZH 2. félév, E-mail 1. feladat):
// before every student, a code of letters (a hyphen at most) unlike the
// class's codes, or with a year alone after it (a user name is letters
// too).
bool IsTitleRow(const std::string& code, const Hallg& h, RowWordOf row,
                const Checks& k) {
  if (k.students_seen || h.Pontok.empty() || row.kind != RowWord::kNone ||
      !IsNameLike(code)) {
    return false;
  }
  if (h.Pontok.size() == 1 && h.Pontok[0] >= kFirstYear &&
      h.Pontok[0] <= kLastYear) {
    return true;
  }
  // A code is of the class's shape as the teacher sees it: without the
  // characters that show nothing.
  std::string seen = code;
  if (FindHidden(code).at != std::string::npos) {
    seen.clear();
    for (const std::string& part : PartsOf(code)) seen += part;
  }
  return k.roles.shape != 0 && (ShapesOf(seen) & k.roles.shape) == 0;
}

// The first token of `text` whose points, starting at `glued` (Sor::Tapadt),
// are glued into no sum (a date, 10-5-2): empty where every one is a sum
// (10+5), as meant.
std::string GluedToken(const std::string& text,
                       const std::vector<std::size_t>& glued) {
  for (const std::size_t at : glued) {
    std::string token = TokenAt(text, at);
    bool sum = false;
    if (!IsNumbers(token, sum) || !sum) return token;
  }
  return {};
}

// The points of the line read as `h` that are no task's, by their size
// (OutsizedPoints), into k.outsized: none when the class has no column of
// such numbers.
void FindOutsized(const Hallg& h, const Sor& s, Checks& k) {
  OutsizedPoints(h.Pontok, k.roles.outsized_least, k.outsized);
  k.possible.clear();
  k.named.clear();
  k.share.clear();
  k.retake.clear();
  const std::vector<std::size_t>& retake = k.roles.retake_columns;
  const std::vector<std::size_t>& years = k.roles.year_columns;
  std::vector<std::size_t> year_points;
  const std::vector<std::size_t>& possible = k.roles.possible_columns;
  const std::vector<std::size_t>& named = k.roles.named_columns;
  const std::vector<std::size_t>& share = k.roles.share_columns;
  const std::string& text = s.Szoveg;
  const auto in = [](const std::vector<std::size_t>& v, std::size_t cell) {
    return std::find(v.begin(), v.end(), cell) != v.end();
  };
  // Most classes have none of these columns: nothing is left out.
  if (k.outsized.empty() && possible.empty() && named.empty() &&
      share.empty() && retake.empty() && years.empty()) {
    k.skip.clear();
    return;
  }
  // Each point is a token of its own, or glued to the one before it in
  // its token (10+5), where s.Tapadt says it starts.
  if (!possible.empty() || !named.empty() || !share.empty() ||
      !retake.empty() || !years.empty()) {
    SplitCells(text, k.cells);
    std::size_t at = NextTokenAt(text, s.Kod);
    std::size_t glued = 0;
    const auto next = [&](std::size_t from) {
      const std::size_t token = NextTokenAt(text, from);
      if (glued < s.Tapadt.size() && s.Tapadt[glued] > from &&
          s.Tapadt[glued] < token) {
        return s.Tapadt[glued++];
      }
      return token;
    };
    // The points come in order, and so do their cells.
    std::size_t cell = 0;
    for (std::size_t j = 0; j < h.Pontok.size() && at < text.size();
         ++j, at = next(at)) {
      cell = CellAt(k.cells, at, cell);
      if (in(possible, cell)) k.possible.push_back(j);
      if (in(named, cell)) k.named.push_back(j);
      if (in(share, cell)) k.share.push_back(j);
      if (in(retake, cell)) k.retake.push_back(j);
      if (in(years, cell)) year_points.push_back(j);
    }
  }
  k.skip = k.outsized;
  k.skip.insert(k.skip.end(), k.possible.begin(), k.possible.end());
  k.skip.insert(k.skip.end(), k.named.begin(), k.named.end());
  k.skip.insert(k.skip.end(), k.share.begin(), k.share.end());
  k.skip.insert(k.skip.end(), k.retake.begin(), k.retake.end());
  k.skip.insert(k.skip.end(), year_points.begin(), year_points.end());
  std::sort(k.skip.begin(), k.skip.end());
  k.skip.erase(std::unique(k.skip.begin(), k.skip.end()), k.skip.end());
}

// Counts line `line`, read as `h` and `s`, for the columns it shows, with
// the points of k.outsized (FindOutsized) left out. Its examples show the
// line as `shown` holds it, zhjegy's reading, where `h` is another.
void AddToColumns(uint64_t line, const Hallg& h, const Sor& s, Checks& k,
                  const Hallg* shown = nullptr) {
  // A % after the last point: the line is warned of as a percentage.
  const std::string& text = s.Szoveg;
  // Points cut short by an error value, or by an invisible space after a
  // point, which are warned of, tell nothing of the columns after them:
  // its line would hide a grade column. One in a column of notes after
  // the points cuts nothing short, nor does a space inside a name.
  const std::string stop =
      s.Maradek < text.size() ? TokenAt(text, s.Maradek) : std::string();
  if (IsErrorValue(stop) || (FindHidden(stop).at != std::string::npos &&
                             IsInteger(PartsOf(stop)[0]))) {
    bool in_points = PointFollows(text, s.Maradek, k);
    if (!in_points && text.find('\t') != std::string::npos) {
      SplitCells(text, k.cells);
      in_points = CellAt(k.cells, s.Maradek) < k.roles.text_after_points;
    }
    if (in_points) return;
  }
  // Text columns before the points stop them: the columns after them
  // (a total, a grade) are told by the points that zhjegy would read once
  // those columns are deleted, so that one round of mends deletes all.
  const std::vector<std::size_t>& text_columns = k.roles.text_before_points;
  if (s.Maradek < text.size() && !text_columns.empty()) {
    SplitCells(text, k.cells);
    const std::size_t stop = CellAt(k.cells, s.Maradek);
    const std::size_t last = text_columns.back();
    if (std::find(text_columns.begin(), text_columns.end(), stop) !=
            text_columns.end() &&
        last < k.cells.size() && k.cells[last].end > 0) {
      Hallg mended = h;
      for (std::size_t at = NextTokenAt(text, k.cells[last].end - 1);
           at < text.size(); at = NextTokenAt(text, at)) {
        const std::string token = TokenAt(text, at);
        if (!IsInteger(token) || !FitsInAPoint(token)) break;
        mended.Pontok.push_back(static_cast<int32_t>(std::stol(token)));
      }
      std::vector<std::size_t> skip;
      OutsizedPoints(mended.Pontok, k.roles.outsized_least, skip);
      k.columns.Add(line, mended, false, skip, shown != nullptr ? shown : &h);
      return;
    }
  }
  k.columns.Add(line, h, s.Maradek < text.size() && text[s.Maradek] == '%',
                k.skip, shown);
}

// Notes line `line`, read as `h`, under the traps of the columns whose
// numbers are no task's points (FindOutsized found them in it), where they
// change the line's grade; its examples show it as `shown` holds it.
void NoteNoPoints(uint64_t line, const Hallg& h, const Hallg& shown,
                  Checks& k) {
  Collector& c = k.c;
  // A retake's points counted beside the test's are the teacher's to
  // decide, on every line that holds them.
  if (!k.retake.empty()) {
    std::string numbers;
    for (const std::size_t at : k.retake) {
      numbers += (numbers.empty() ? "" : " ") + std::to_string(h.Pontok[at]);
    }
    Note(c.At(Trap::kRetakeColumn), line,
         [&] { return MakeExample(line, shown, numbers, {}, 0); });
  }
  // The numbers that are no task's points (an identifier, a time, a year,
  // the points possible, a column whose name says so, a percentage), where
  // they change the line's grade: each kind is named on every line whose
  // grade all of them together change, from that of the task's points
  // alone, less the percentage last that the class has (which a large
  // number hid).
  if (!k.skip.empty()) {
    const std::size_t n = h.Pontok.size();
    const int64_t all = Sum(h.Pontok, n);
    int64_t left_out = 0;
    for (const std::size_t at : k.skip) left_out += h.Pontok[at];
    const int64_t percent = !k.outsized.empty() && k.roles.percent_max > 0 &&
                                    k.outsized.back() + 1 < n
                                ? h.Pontok[n - 1]
                                : 0;
    // Of the points left, one that is the total of three others at least
    // (a total column, which its own warning names) is no task's either.
    int64_t meant = all - left_out - percent;
    std::size_t addends = 0;
    for (std::size_t at = 0, next = 0; at < n; ++at) {
      if (next < k.skip.size() && k.skip[next] == at) {
        ++next;
      } else if (h.Pontok[at] != 0) {
        ++addends;
      }
    }
    for (std::size_t at = 0, next = 0; at < n && addends >= 4; ++at) {
      if (next < k.skip.size() && k.skip[next] == at) {
        ++next;
        continue;
      }
      if (h.Pontok[at] > 0 && 2 * static_cast<int64_t>(h.Pontok[at]) == meant) {
        meant -= h.Pontok[at];
        break;
      }
    }
    if (GradeOfTotal(all) != GradeOfTotal(meant)) {
      const auto note = [&](const std::vector<std::size_t>& points, Trap trap) {
        if (points.empty()) return;
        std::string numbers;
        for (const std::size_t at : points) {
          numbers +=
              (numbers.empty() ? "" : " ") + std::to_string(h.Pontok[at]);
        }
        Note(c.At(trap), line,
             [&] { return MakeExample(line, shown, numbers, {}, 0); });
      };
      note(k.outsized, Trap::kOutsizedColumn);
      note(k.possible, Trap::kPointsPossible);
      note(k.named, Trap::kNamedNoPoints);
      note(k.share, Trap::kShareColumn);
    }
  }
}

// Checks the columns of line `line`, `text`, read by zhjegy as `zhjegys`,
// as the line stands once the mends that move columns are made
// (Checks::mended): the columns that are no task's points, a total and a
// grade, and the columns of text that stop the points after a code moved
// to the front, each named on the line.
void CheckMended(uint64_t line, const Hallg& zhjegys, const std::string& text,
                 Checks& k) {
  Hallg h;
  Sor s;
  if (!k.reader->Read(Reordered(text, k.mended_order, k.cells), h, s)) {
    return;
  }
  // A cell of text in a column that would stand between the code and the
  // points, once the code is moved to the front, stops them there. (Before
  // the points, the line's own reading tells.)
  SplitCells(text, k.cells);
  for (const std::size_t i :
       k.roles.code_column != 0 ? k.mended_names : std::vector<std::size_t>{}) {
    if (i >= k.cells.size()) continue;
    const std::string cell = CellText(text, k.cells[i]);
    if (!cell.empty() && !IsInteger(TokenAt(cell, 0))) {
      k.c.Add(Trap::kNameColumn, line, zhjegys, cell);
      break;
    }
  }
  std::swap(k.roles, *k.mended);
  FindOutsized(h, s, k);
  AddToColumns(line, h, s, k, &zhjegys);
  NoteNoPoints(line, h, zhjegys, k);
  // What stops the points once the columns are moved (a number with
  // decimals, a word, an error value, a date), and once the whole points
  // lose their decimals too, is named on the line, as the line's own
  // reading would name it; so are points glued into a date, and a code
  // cell that is empty once the code stands first.
  const bool moved_columns =
      !k.mended_order.empty() &&
      (k.mended_order[0] != 0 || !k.mended_names.empty());
  for (const bool whole : {false, true}) {
    if (k.roles.code_column != 0 || (!whole && !moved_columns)) continue;
    Hallg moved;
    Sor how;
    if (!k.reader->Read(Reordered(text, k.mended_order, k.cells, whole), moved,
                        how)) {
      continue;
    }
    const std::string& row = how.Szoveg;
    if (moved_columns && !moved.Neptun.empty() &&
        IsEmptyFirstCell(row, moved.Neptun, moved, how, k.roles)) {
      k.c.Add(Trap::kEmptyFirstCell, line, zhjegys, moved.Neptun);
    }
    const std::string glued = GluedToken(row, how.Tapadt);
    if (!glued.empty()) k.c.Add(Trap::kGlued, line, zhjegys, glued);
    // Text after the last column of whole numbers, moved there, stops
    // nothing; where its cell starts with a number, zhjegy counts that.
    bool after_points = false;
    if (how.Maradek < row.size() && k.roles.text_after_points > 0) {
      SplitCells(row, k.cells);
      const std::size_t at = CellAt(k.cells, how.Maradek);
      if (at < k.cells.size() && at + 1 >= k.roles.text_after_points &&
          !IsNumberLike(CellView(row, k.cells[at]))) {
        after_points = true;
        if (at > 0 && k.cells[at].begin < how.Maradek) {
          k.c.Add(Trap::kNumberInNote, line, zhjegys,
                  CellText(row, k.cells[at]));
        }
      }
    }
    if (how.Maradek < row.size() && !after_points &&
        !(moved.Pontok.size() == 1 &&
          IsScoreOutOf(row, how.Maradek, moved.Pontok[0]))) {
      const std::string word = TokenAt(row, how.Maradek);
      Trap trap = StopTrap(word, moved, how, moved.Neptun, k);
      if (trap == kNoTrap && ErrorValueInPoints(row, how.Maradek, k)) {
        trap = Trap::kErrorValue;
      }
      if (trap != kNoTrap && trap != Trap::kNameColumn) {
        k.c.Add(trap, line, zhjegys, word, Trimmed(row, how.Maradek));
      }
    }
  }
  std::swap(k.roles, *k.mended);
}

}  // namespace

void CheckLine(uint64_t line, const Hallg& h, const Sor& s, Checks& k) {
  Collector& c = k.c;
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

  // A cell with a line break in it (Alt+Enter) is saved in quotes, and the
  // rest of it stands on lines of its own, up to the line that closes the
  // quote: zhjegy grades each as a student.
  const bool odd_quotes =
      CountOf(text.data(), text.data() + text.size(), '"') % 2 == 1;
  if (k.in_cell) {
    c.Add(Trap::kBrokenCell, line, h, {}, Trimmed(text, s.Kod));
    k.in_cell = !odd_quotes;
    return;
  }
  k.in_cell = odd_quotes;

  // A table copied one cell a line: no line of it is a student's row, and
  // the whole file is to be built again.
  if (k.roles.one_cell) {
    c.Add(Trap::kOneCellALine, line, h);
    return;
  }
  // A table drawn with |: its rows are warned of as such, its header, its
  // rule lines and its count of rows as rows to delete. A rule line is no
  // student in any file.
  if (IsRuleLine(text) || (k.roles.pipe_table && IsRowCountLine(text))) {
    c.Add(Trap::kTableFrame, line, h);
    return;
  }
  if (k.roles.pipe_table && IsPipeRow(text)) {
    const bool numbers = HasNumberCell(text);
    if (!numbers && !k.pipe_numbers_seen) {
      c.Add(Trap::kTableFrame, line, h);
    } else {
      c.Add(Trap::kPipeTable, line, h);
    }
    k.pipe_numbers_seen = k.pipe_numbers_seen || numbers;
    return;
  }

  // A header of task numbers: 1, 2, 3, ... on the first line.
  const bool header = IsHeaderOfTaskNumbers(line, h);
  if (header) c.Add(Trap::kHeaderNumbers, line, h);

  // The code as the teacher sees it: on the first line, without a
  // byte-order mark; on the others, as zhjegy read it, without a copy.
  std::string first_line_code;
  if (line == 1) first_line_code = CodeOf(line, h);
  const std::string& code = line == 1 ? first_line_code : h.Neptun;
  const unsigned code_shapes = ShapesOf(code);
  if (line == 1) k.first_code = h.Neptun;
  // A row of sums, averages or maxima by its word: Max, Átlag, Összesen;
  // or of other figures of the class: Min, Szórás, Súly.
  const RowWordOf row_word = RowWordIn(code, text, s.Kod);
  const bool summary_word = row_word.kind != RowWord::kNone;
  // The code stands in another column: every line is graded under a
  // point, and what stops the points from there on is that code.
  std::size_t code_at = text.size();
  if (k.roles.code_column > 0) {
    SplitCells(text, k.cells);
    if (k.roles.code_column < k.cells.size()) {
      const Cell& cell = k.cells[k.roles.code_column];
      // A code of letters and digits, or of letters alone: ABC123, kiss.anna.
      const std::string cell_text = CellText(text, cell);
      if (IsCodeLike(cell_text) || IsOneWord(cell_text)) code_at = cell.begin;
    }
  }
  // A number and a full stop before the code: the row's number, whose
  // code follows it.
  const bool numbered = k.roles.numbered && code_at == text.size() &&
                        IsNumbering(code) &&
                        NextTokenAt(text, s.Kod) < text.size();
  bool separator = false;
  bool split_code = false;
  if (code.empty()) {
    c.Add(Trap::kNoCode, line, h);
    // Blanks after a byte-order mark leave zhjegy the mark alone for a
    // code; the teacher sees the word after them as the code, and the
    // same code on a later line as the same code twice.
    const std::size_t next = NextTokenAt(text, s.Kod);
    if (!h.Neptun.empty() && next < text.size()) {
      k.codes.Insert(TokenAt(text, next), line);
    }
  } else {
    // Letters of code page 852 in a code come out garbled in Eredmeny.txt;
    // in a name after the points they change nothing, as zhjegy reads no
    // name.
    if (IsMsDosText(code)) c.Add(Trap::kMsDosText, line, h);
    if (code_at < text.size()) {
      c.Add(Trap::kCodeNotFirst, line, h, TokenAt(text, code_at), {},
            k.roles.code_column + 1);
    }
    if (numbered) {
      c.Add(Trap::kNumberedRows, line, h, NextToken(text, s.Kod));
    }
    std::string split;
    if (code[0] == '#') {
      // An error value of the spreadsheet in place of the code.
      c.Add(Trap::kErrorValue, line, h, code, Trimmed(text, s.Kod));
    } else if (code[0] == '"' &&
               text.find_first_of(",;") == std::string::npos) {
      // A text cell saved in quotes: zhjegy keeps them in the code.
      c.Add(Trap::kQuotedCode, line, h, code);
    } else if (IsEmptyFirstCell(text, code, h, s, k.roles)) {
      c.Add(Trap::kEmptyFirstCell, line, h, code);
    } else if (!summary_word &&
               IsSplitCode(text, code, code_shapes, s, k, split)) {
      // Sum 141 150 is a row of sums, not a code Sum141.
      c.Add(Trap::kSplitCode, line, h, split);
      split_code = true;
    }
    const Hidden hidden = FindHidden(code);
    if (hidden.at != std::string::npos) {
      // A point joined to the code, or a character inside the code.
      const std::vector<std::string> parts = PartsOf(code);
      bool point = false;
      for (std::size_t i = 1; i < parts.size(); ++i) {
        point = point || IsInteger(parts[i]);
      }
      std::string joined;
      for (const std::string& part : parts) joined += part;
      const bool before_point = point;
      if (k.roles.shape != 0) {
        // Digits alone have the shape of the class's identifiers only in
        // their number: 7234567890 is no code of a class of 11 digits.
        const auto shaped = [&k](const std::string& c) {
          return (ShapesOf(c) & k.roles.shape) != 0 &&
                 (k.roles.shape != kDigits || k.roles.id_digits == 0 ||
                  c.size() == k.roles.id_digits);
        };
        point = point && !(shaped(joined) && !shaped(parts[0]));
      } else {
        point = point && !IsZeroWidth(hidden.cp);
      }
      // A character that takes no room shows the code and the point as
      // one: the cells of points tell. With as many as nearly every other
      // line, they all stand after the code (1<U+200B>7 among the numbers
      // 1 to 31); with one fewer, the first of them is joined to it.
      if (IsZeroWidth(hidden.cp) && k.roles.point_cells != kUnknownCells) {
        const std::size_t cells = PointCells(h, s);
        if (cells == k.roles.point_cells) point = false;
        if (cells + 1 == k.roles.point_cells) point = before_point;
      }
      c.Add(point ? Trap::kInvisibleSpace : Trap::kHiddenInCode, line, h, code,
            {}, 0, hidden);
    }
    if (IsScientific(code)) {
      c.Add(Trap::kScientificCode, line, h, code);
    } else if (HasSeparator(code)) {
      separator = true;
      c.Add(Trap::kSeparator, line, h, code, Trimmed(text, s.Kod));
    }
    // A code in another column is no code of the line: the first cells of
    // many lines are the same points. A row of the whole class is deleted
    // whatever its word, which may head another such row (two Átlag rows,
    // of two groups).
    // A row's number is no code either: the code after it is the row's.
    // Nor is the date of a form's answer, which many rows share.
    // After a row's number, the code is the cell after it, whole: a name
    // there (Bíró Luca, as KRÉTA writes it) is two words, of which the
    // first is no code.
    const bool answered = k.roles.dates_first && IsNumericDate(code);
    if (code_at == text.size() && !answered && !row_word.sure) {
      std::string after = numbered ? NextToken(text, s.Kod) : code;
      if (numbered && text.find('\t') != std::string::npos) {
        SplitCells(text, k.cells);
        if (k.cells.size() > 1) after = CellText(text, k.cells[1]);
      }
      if (const uint64_t first = k.codes.Insert(after, line)) {
        c.AddDuplicate(first, line, h);
      }
    }
  }

  // A title or a header: the row is to be deleted, whatever stops its
  // points.
  const bool title = !header && !code.empty() && code_at == text.size() &&
                     IsTitleRow(code, h, row_word, k);
  if (title) c.Add(Trap::kTitleRow, line, h);
  // The points end before the line does: the token that ended them tells
  // why. The code in its other column says it already, and so does the
  // row's number at the code; so does the code after a form's date, whose
  // mend moves the cells before the code away.
  // So does a column of names or other text before the code, whose
  // mend moves it after the points; the header is a row to delete all the
  // same.
  bool before_code =
      code_at < text.size() && k.roles.dates_first && IsNumericDate(code);
  if (code_at < text.size() && s.Maradek < code_at && !before_code &&
      line != k.roles.header_line) {
    SplitCells(text, k.cells);
    const std::size_t cell = CellAt(k.cells, s.Maradek);
    // The first cell is no code either: a name with a blank in it.
    before_code = cell == 0 || (cell < kColumns && k.roles.text[cell] &&
                                IsWordCell(CellText(text, k.cells[cell])));
  }
  if (s.Maradek < text.size() && !separator && s.Maradek < code_at &&
      !numbered && !before_code && !title) {
    const std::string word = TokenAt(text, s.Maradek);
    // A score out of its maximum: its one point is counted as meant, and
    // the maximum after it is none.
    const bool score =
        h.Pontok.size() == 1 && IsScoreOutOf(text, s.Maradek, h.Pontok[0]);
    Trap trap = score ? kNoTrap : StopTrap(word, h, s, code, k);
    // An error value in a column of points, at the end of the points or
    // after a word there.
    if (trap == kNoTrap && !score && ErrorValueInPoints(text, s.Maradek, k)) {
      trap = Trap::kErrorValue;
    } else if (trap == kNoTrap && !score && WordInPoints(text, s.Maradek, k)) {
      trap = Trap::kWord;
    }
    // Averages with decimals under Átlag, a deviation under Szórás, any
    // word under Súly: the row is to be deleted, not its numbers retyped.
    // Under Max or Min, which may be a student's code, only decimals tell.
    const bool decimals = trap == Trap::kFraction || trap == Trap::kDecimal;
    if (trap != kNoTrap && summary_word && (decimals || row_word.sure)) {
      const RowWord kind = row_word.kind;
      trap =
          decimals && (kind == RowWord::kSums || kind == RowWord::kAverages ||
                       kind == RowWord::kMaxima)
              ? Trap::kSummaryRow
              : Trap::kStatisticsRow;
    }
    if (trap != kNoTrap) {
      c.Add(trap, line, h, word, Trimmed(text, s.Maradek), 0,
            trap == Trap::kInvisibleSpace ? FindHidden(word) : Hidden{});
    } else if (!score && text.find('\t') != std::string::npos) {
      // Words after the last point change no grade, but where they stand
      // in one cell with the number before them, that number was counted:
      // a note such as "10 perc késés".
      SplitCells(text, k.cells);
      const std::size_t at = CellAt(k.cells, s.Maradek);
      const std::vector<std::size_t>& share = k.roles.share_columns;
      // A percentage's decimals stop it there: its whole part is told by
      // the column's own warning.
      if (at > 0 && at < k.cells.size() && k.cells[at].begin < s.Maradek &&
          std::find(share.begin(), share.end(), at) == share.end()) {
        c.Add(Trap::kNumberInNote, line, h, CellText(text, k.cells[at]));
      }
    }
  }
  // Points glued by their signs: a cell that sums them is counted as the
  // teacher meant; a date or the like is not.
  const std::string glued = GluedToken(text, s.Tapadt);
  if (!glued.empty()) c.Add(Trap::kGlued, line, h, glued);
  // A code split in two gives its second half as a point, and a header's
  // numbers, or a row's under Max or Összesen, are no student's points:
  // such a line tells nothing of the columns.
  // Codes in a later column: the columns are told by the line as it
  // stands once the code is moved to the front, which the mend asks.
  const bool mended =
      k.mended != nullptr && text.find('\t') != std::string::npos &&
      (k.roles.code_column == 0 || code_at < text.size()) && !split_code &&
      !header && !summary_word && line != k.roles.header_line;
  if (mended) CheckMended(line, h, text, k);
  FindOutsized(h, s, k);
  if (!mended && !split_code && !header && !summary_word) {
    AddToColumns(line, h, s, k);
  }
  if (!mended && !header && !summary_word) NoteNoPoints(line, h, h, k);
  // A row of sums or of a code unlike the class's: a line with another
  // trap is a student's, whose trap says what to mend.
  if (header || code.empty() || code_at < text.size() || title) return;
  const bool other_trap = c.LastLine() == line;
  if (!summary_word) k.students_seen = true;
  // The rows of sums hold no identifier: the students' points are summed
  // without theirs.
  const std::vector<int32_t>* points = &h.Pontok;
  if (!k.skip.empty()) {
    k.kept.clear();
    for (std::size_t i = 0, next = 0; i < h.Pontok.size(); ++i) {
      if (next < k.skip.size() && k.skip[next] == i) {
        ++next;
      } else {
        k.kept.push_back(h.Pontok[i]);
      }
    }
    points = &k.kept;
  }
  const Summary summary = k.summaries.Add(*points, row_word);
  if (summary == Summary::kNone || other_trap) {
    // A student's row below: the rows that matched by value were
    // students too. A row of the whole class is none.
    if (!row_word.sure) {
      k.trailing_summaries = Finding{Trap::kSummaryRow, 0, {}, {}};
    }
    const bool odd = k.roles.shape != 0 && (code_shapes & k.roles.shape) == 0;
    if (other_trap) return;
    if (summary_word && k.word_rows.size() < kShownExamples * 100) {
      k.word_rows.push_back({line, h, odd, row_word});
    } else if (row_word.sure) {
      c.Add(Trap::kStatisticsRow, line, h);
    } else if (odd) {
      c.Add(Trap::kOddCode, line, h);
    }
    return;
  }
  if (summary == Summary::kByWord) {
    c.Add(row_word.kind == RowWord::kMinima ? Trap::kStatisticsRow
                                            : Trap::kSummaryRow,
          line, h);
  } else {
    Note(k.trailing_summaries, line,
         [&] { return MakeExample(line, h, {}, {}, 0); });
  }
}

void CountUnreadLine(uint64_t line, const Hallg& h, const Sor& s, Checks& k) {
  k.columns.EndOfClass();
  FindOutsized(h, s, k);
  AddToColumns(line, h, s, k);
  // Its code on a line that zhjegy grades: one of the two is wrong, or the
  // class is saved twice. A code in another column is none of the line's.
  // The rest of the line that a Ctrl-Z stands in is no line of its own.
  std::string stood;
  const uint64_t first = k.roles.code_column == 0 && line > k.last_graded
                             ? k.codes.Find(h.Neptun, stood)
                             : 0;
  if (first == 0) return;
  k.repeated.push_back({first, first});
  if (k.repeated.size() >= k.repeated_merge_at) {
    k.repeated = MergeLines(k.repeated, {});
    k.repeated_merge_at = std::max<std::size_t>(1024, 2 * k.repeated.size());
  }
  // The first lines in full, each once, in their order.
  std::vector<Example>& shown = k.repeated_examples;
  const auto at =
      std::lower_bound(shown.begin(), shown.end(), first,
                       [](const Example& e, uint64_t l) { return e.line < l; });
  if ((at != shown.end() && at->line == first) ||
      (at == shown.end() && shown.size() == kShownExamples)) {
    return;
  }
  Example e = CodeExample(first, first == 1 ? k.first_code : stood);
  e.other_line = line;
  shown.insert(at, std::move(e));
  if (shown.size() > kShownExamples) shown.pop_back();
}

}  // namespace ellenor
