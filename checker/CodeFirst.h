// The class as it stands once its code column is moved to the front, as
// the mend of codes in a later column asks: the order of its columns then,
// each row rebuilt in it, and read again by zhjegy's own reader, so that
// the columns that the code hides today (an identifier, a total, the
// scores after the points) are named by the same report.

#ifndef ZHJEGY_CHECKER_CODEFIRST_H_
#define ZHJEGY_CHECKER_CODEFIRST_H_

#include <cstddef>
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
/// before it (names, e-mail addresses), moved after the points. A first
/// column of dates (the time of a form's answer) is deleted. Covers the
/// first kColumns columns.
std::vector<std::size_t> CodeFirstOrder(const Roles& roles);

/// The row `text`, cut at tabs, with its cells in `order` (CodeFirstOrder),
/// joined by tabs; the cells past kColumns follow in their own order, and
/// a byte-order mark before the first cell is dropped. `cells` is room for
/// the cutting.
std::string Reordered(const std::string& text,
                      const std::vector<std::size_t>& order,
                      std::vector<Cell>& cells);

/// The rows of `rows` as they stand in `order`, read by `reader`; a row
/// without a tab, or one that reads as empty, stays as it is.
std::vector<Row> ReorderedRows(const std::vector<Row>& rows,
                               const std::vector<std::size_t>& order,
                               LineReader& reader);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_CODEFIRST_H_
