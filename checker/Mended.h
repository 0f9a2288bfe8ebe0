// The class as it stands once the mends that move its columns are made:
// the code moved to the front, the names moved after the points, whole
// points written without their decimals. The order of its columns then,
// each row rebuilt in it and read again by zhjegy's own reader, so that
// the columns that those hide today (an identifier, a total, the scores
// after the points) are named by the same report.

#ifndef ZHJEGY_CHECKER_MENDED_H_
#define ZHJEGY_CHECKER_MENDED_H_

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Columns.h"
#include "Infile.h"
#include "Table.h"

namespace ellenor {

/// Reads lines held in memory as zhjegy reads a line of its file, through
/// its own reader: the code, the points, where they stop.
class LineReader : private Infile {
 public:
  LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  /// Reads `line`, which holds no line end, as zhjegy reads a line of its
  /// file other than the first, into `h` and `s`. Returns false when
  /// zhjegy finds no record in it: it is empty.
  bool Read(const std::string& line, Hallg& h, Sor& s);

 private:
  std::stringbuf buffer_;
};

/// The order of the columns once the code column of `roles`
/// (Roles::code_column, not 0) is moved to the front: each entry is the
/// column, by cell from 0, that stands there. The code column comes
/// first; then the columns of numbers that stood before it, in their
/// order; then every column after it; last the columns of text that stood
/// before it (names, e-mail addresses), moved after the points. The
/// columns of dates before it (the times of a form's answer) and one of
/// row numbers (1, 2, 3) are deleted. Covers the first kColumns columns.
std::vector<std::size_t> CodeFirstOrder(const Roles& roles);

/// The row `text`, cut at tabs, with its cells in `order` (CodeFirstOrder),
/// joined by tabs; the cells past kColumns follow in their own order, a
/// byte-order mark before the first cell is dropped, and, when `whole`, a
/// whole number written with decimals (31,00) is written whole. `cells` is
/// room for the cutting.
std::string Reordered(const std::string& text,
                      const std::vector<std::size_t>& order,
                      std::vector<Cell>& cells, bool whole = true);

/// The rows of `rows` as they stand in `order`, read by `reader`; a row
/// without a tab, or one that reads as empty, stays as it is.
std::vector<Row> ReorderedRows(const std::vector<Row>& rows,
                               const std::vector<std::size_t>& order,
                               LineReader& reader);

/// The roles of the columns of `rows` (whose roles are `roles`) as the
/// mends that move columns leave them, read by `reader`: with codes in a
/// later column, the code moved to the front (CodeFirstOrder); the columns
/// of text that then stand between the code and the points moved after
/// the points; whole points written with decimals (31,00) written whole.
/// Takes the order of the columns into `order` and those columns of text,
/// by cell of the file, into `names`. Null when no such mend is called
/// for, or when the codes of the rows so moved still stand in a later
/// column.
std::unique_ptr<Roles> MendedRoles(const std::vector<Row>& rows,
                                   const Roles& roles, LineReader& reader,
                                   std::vector<std::size_t>& order,
                                   std::vector<std::size_t>& names);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_MENDED_H_
