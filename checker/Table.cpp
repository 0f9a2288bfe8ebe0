/*
 * Takes single lines of table text apart by byte offset and recognizes lines that are not plain
 * data. Offsets tie the functions together: NextTokenAt gives a position that TokenAt turns into
 * text, and SplitCells fills the cell ranges that CellAt searches and CellText cuts out. These
 * ranges fit only the string they were made from. The line tests look at one line at a time and
 * skip a leading byte-order mark where it would hide the first character. No state is kept between
 * calls.
 */
#include "Table.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Infile.h"
#include "Values.h"

namespace ellenor {

namespace {

// True when the points `p` are 1, 2, 3, ... in order: a header row.
bool IsTaskNumbers(const std::vector<int32_t>& p) {
  // A lone 1 may well be a real score, so one number is not enough to make a header.
  if (p.size() < 2) return false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] != static_cast<int32_t>(i + 1)) return false;
  }
  return true;
}

}  // namespace

// Needs `p` <= `end`; zero bytes in the range do not stop the count.
std::size_t CountOf(const char* p, const char* end, char c) {
  std::size_t n = 0;
  while (p != end) {
    const void* at = std::memchr(p, c, static_cast<std::size_t>(end - p));
    if (at == nullptr) break;
    ++n;
    p = static_cast<const char*>(at) + 1;
  }
  return n;
}

// On the blank right after a token this gives that token, since the start is sought backwards;
// between two blanks it gives "". `pos` may equal the text's size but not exceed it.
std::string TokenAt(const std::string& text, std::size_t pos) {
  std::size_t start = pos;
  while (start > 0 && !IsBlank(text[start - 1])) --start;
  std::size_t end = pos;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return text.substr(start, end - start);
}

std::size_t NextTokenAt(const std::string& text, std::size_t pos) {
  std::size_t i = pos;
  while (i < text.size() && !IsBlank(text[i])) ++i;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

std::string NextToken(const std::string& text, std::size_t pos) {
  const std::size_t next = NextTokenAt(text, pos);
  return next < text.size() ? TokenAt(text, next) : std::string();
}

// The token that `pos` is in is not itself tested, only those after it.
bool NumberFollows(const std::string& text, std::size_t pos) {
  for (std::size_t i = NextTokenAt(text, pos); i < text.size();
       i = NextTokenAt(text, i)) {
    const std::string token = TokenAt(text, i);
    bool sum = false, whole = false;
    if (IsInteger(token) || IsDecimal(token, whole) ||
        (IsNumbers(token, sum) && sum))
      return true;
  }
  return false;
}

std::string Trimmed(const std::string& text, std::size_t from) {
  std::size_t start = from;
  while (start < text.size() && IsBlank(text[start])) ++start;
  std::size_t end = text.size();
  while (end > start && IsBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// A CR with only blanks after it, as a CR LF line leaves, does not count: "a\r" gives false,
// "a\rb" true.
bool HasCrInside(const std::string& text) {
  const std::size_t cr = text.find('\r');
  if (cr == std::string::npos) return false;
  for (std::size_t i = cr + 1; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return true;
  }
  return false;
}

void SplitCells(const std::string& text, std::vector<Cell>& cells) {
  cells.clear();
  const bool tabs = text.find('\t') != std::string::npos;
  std::size_t i = 0;
  // With tabs, `<=` lets a tab at the very end yield a last empty cell: "a\t\tb\t" gives four
  // cells, so columns keep their places.
  while (i <= text.size()) {
    if (!tabs) {
      while (i < text.size() && IsBlank(text[i])) ++i;
      if (i == text.size()) break;
    }
    std::size_t end = i;
    while (end < text.size() &&
           (tabs ? text[end] != '\t' : !IsBlank(text[end])))
      ++end;
    Cell cell{i, end};
    while (cell.begin < cell.end && IsBlank(text[cell.begin])) ++cell.begin;
    while (cell.end > cell.begin && IsBlank(text[cell.end - 1])) --cell.end;
    cells.push_back(cell);
    i = end + 1;
  }
}

std::size_t CellAt(const std::vector<Cell>& cells, std::size_t pos) {
  return CellAt(cells, pos, 0);
}

// A position between two cells belongs to the one before: with cells 0-2 and 4-6, position 3 gives
// cell 0. From the last cell's end on, the result is cells.size().
std::size_t CellAt(const std::vector<Cell>& cells, std::size_t pos,
                   std::size_t from) {
  for (std::size_t i = from; i < cells.size(); ++i) {
    if (pos < cells[i].end ||
        (i + 1 < cells.size() && pos < cells[i + 1].begin))
      return i;
  }
  return cells.size();
}

std::string CellText(const std::string& text, const Cell& cell) {
  return text.substr(cell.begin, cell.end - cell.begin);
}

bool IsHeaderOfTaskNumbers(uint64_t line, const Hallg& h) {
  // A digit or one of "@_." in the name column marks a student's row whose points merely happen to
  // run 1, 2, 3.
  return line == 1 && IsTaskNumbers(h.Pontok) &&
         h.Neptun.find_first_of("0123456789@_.") == std::string::npos;
}

namespace {

// Where the line `text` starts, after a UTF-8 byte-order mark.
std::size_t AfterBom(const std::string& text) {
  return text.size() >= 3 && text[0] == kBom[0] && text[1] == kBom[1] &&
                 text[2] == kBom[2]
             ? kBom.size()
             : 0;
}

}  // namespace

bool IsPipeRow(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t\v\f\r", AfterBom(text));
  if (start == std::string::npos) return false;
  if (text[start] == '|') return true;
  for (std::size_t i = start + 1; i + 1 < text.size(); ++i) {
    // Blanks are required on both sides and text after, so "a | b" is a row, but "a|b" and "a |"
    // are not.
    if (text[i] == '|' && IsBlank(text[i - 1]) && IsBlank(text[i + 1]) &&
        text.find_first_not_of(" \t\v\f\r", i + 1) != std::string::npos) {
      return true;
    }
  }
  return false;
}

bool IsRuleLine(const std::string& text) {
  std::size_t dashes = 0;
  for (std::size_t i = AfterBom(text); i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-' || c == '=') {
      ++dashes;
    } else if (c != '+' && c != '|' && c != ':' && !IsBlank(c)) {
      return false;
    }
  }
  return dashes >= 3;
}

bool IsRowCountLine(const std::string& text) {
  const std::string t = Trimmed(text, AfterBom(text));
  if (t.size() < 3 || t[0] != '(' || t.back() != ')') return false;
  const std::size_t digits = SkipDigits(t, 1);
  if (digits == 1 || digits >= t.size() || t[digits] != ' ') return false;
  // In "(3 rows)" `digits` is 2 and the size 8, so the word is the 4 characters from 3 on.
  const std::string word = t.substr(digits + 1, t.size() - digits - 2);
  return word == "row" || word == "rows";
}

bool HasNumberCell(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (IsBlank(text[i]) || text[i] == '|')) ++i;
    std::size_t end = i;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != '|') ++end;
    if (end > i && IsInteger(text.substr(i, end - i))) return true;
    i = end;
  }
  return false;
}

}  // namespace ellenor
