// A class file seen as a table: its lines as zhjegy reads them, the
// tokens of a line, the cells of a row as the file separates them, and
// the rows that head a class rather than hold a student.

#ifndef ZHJEGY_CHECKER_TABLE_H_
#define ZHJEGY_CHECKER_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Infile.h"

namespace ellenor {

/// A UTF-8 byte-order mark, which Notepad may write before the first line.
inline const std::string kBom = "\xef\xbb\xbf";

/// How many columns the table model follows: a class has a few dozen.
inline constexpr std::size_t kColumns = 64;

/// A row of the class, as zhjegy read it: its line's number, from 1, its
/// code and points in `h`, and where they stand on its line in `s`.
struct Row {
  uint64_t line = 0;
  Hallg h;
  Sor s;
  bool unread = false;  ///< It stands after the end of the class.
};

/// How many bytes `c` stand from `p` up to `end`, found a run at a time
/// rather than a byte at a time.
std::size_t CountOf(const char* p, const char* end, char c);

/// The whitespace-separated token of `text` that holds the byte at `pos`.
std::string TokenAt(const std::string& text, std::size_t pos);

/// Where the token after the one at `pos` of `text` starts; the size of
/// `text` when none follows.
std::size_t NextTokenAt(const std::string& text, std::size_t pos);

/// The token after the one at `pos` of `text`; empty when none follows.
std::string NextToken(const std::string& text, std::size_t pos);

/// True when a token after `pos` in `text` is a number, whole or written
/// with decimals (10,0), or a sum of points in one cell (16+3): points
/// follow the word there.
bool NumberFollows(const std::string& text, std::size_t pos);

/// `text` from `from` on, without the whitespace at its ends.
std::string Trimmed(const std::string& text, std::size_t from);

/// True when a CR stands inside the line, with more of it after: the line
/// ends of the file are CRs alone, and what looks like many lines is one.
bool HasCrInside(const std::string& text);

/// A cell of a row as the file separates them: at tabs when the line holds
/// one, else at blanks. Its bytes, from `begin` up to `end` of the line,
/// come without the blanks around them.
struct Cell {
  std::size_t begin = 0;
  std::size_t end = 0;
};

/// The cells of the line `text`, into `cells` (which is cleared first). A
/// line with a tab is cut at every tab, and its empty cells are kept; a
/// line without one is cut at its blanks, and has no empty cell.
void SplitCells(const std::string& text, std::vector<Cell>& cells);

/// The index of the cell that holds the byte at `pos`, the blanks after a
/// cell counting as its own; the count of cells when none does.
std::size_t CellAt(const std::vector<Cell>& cells, std::size_t pos);

/// CellAt(cells, pos), sought from the cell `from` on: the bytes of a line
/// walked in order are placed in their cells in one pass.
/// REQUIRES: `from` is no larger than CellAt(cells, pos).
std::size_t CellAt(const std::vector<Cell>& cells, std::size_t pos,
                   std::size_t from);

/// The bytes of `cell` of the line `text`.
std::string CellText(const std::string& text, const Cell& cell);

/// The bytes of `cell` of the line `text`, where they stand, without a
/// copy: valid while `text` is.
inline std::string_view CellView(const std::string& text, const Cell& cell) {
  return std::string_view(text).substr(cell.begin, cell.end - cell.begin);
}

/// The cells of points of a line read as `h` and `s`: its points, less
/// those glued to the point before them (10+5 is one cell).
inline std::size_t PointCells(const Hallg& h, const Sor& s) {
  return h.Pontok.size() - s.Tapadt.size();
}

/// True when line `line`, read as `h`, is a header of task numbers: the
/// first line, whose points are 1, 2, 3, ... and whose first cell is a
/// title (Kód, Neptun-kód, E-mail). A first cell with a digit, an @, a _ or
/// a point is a student's code, whose points count up by chance.
bool IsHeaderOfTaskNumbers(uint64_t line, const Hallg& h);

/// The three tests below take no UTF-8 byte-order mark before a line for a
/// part of it.

/// True when the line `text` is a row of a table drawn with | between its
/// cells: it starts with a | (a Markdown table, a grid printed by pandas
/// or R), or a | stands alone between two cells (a database's print:
/// " ABC123 |   5 |   7").
bool IsPipeRow(const std::string& text);

/// True when the line `text` is a rule line of a table's frame: only -, =,
/// +, |, : and blanks, with three - or = at least (|---|:---:|, +----+,
/// --------+-----).
bool IsRuleLine(const std::string& text);

/// True when the line `text` is the count of rows that a database prints
/// under a table: (5 rows), (1 row).
bool IsRowCountLine(const std::string& text);

/// True when a cell of the line `text`, cut at blanks, tabs and |, is a
/// whole number: a row of a table with points, not its header.
bool HasNumberCell(const std::string& text);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_TABLE_H_
