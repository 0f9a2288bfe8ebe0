// The class as zhjegy will count it, in short: each column with the name
// its header gives it, what its cells hold and what zhjegy does with it on
// most lines, and the rows that hold no student.

#ifndef ZHJEGY_CHECKER_MAP_H_
#define ZHJEGY_CHECKER_MAP_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ellenor {

/// What zhjegy does with a column's cells on most of the rows of data.
enum class Use {
  kCode,     ///< It reads them as the code.
  kCounted,  ///< It counts them as points.
  kStops,    ///< They stop the points: nothing after them is counted.
  kIgnored,  ///< They stand after the stop: zhjegy reads nothing of them.
};

/// A run of alike columns, next to each other, or a single one.
struct MapColumn {
  std::size_t first = 0;   ///< Its first column, from 1.
  std::size_t last = 0;    ///< Its last column.
  std::string first_name;  ///< The first column's name in the header, as
                           ///< bytes of the file; empty when it has none.
  std::string last_name;   ///< The last column's name.
  Use use = Use::kCounted;
  bool numbers = false;   ///< Its cells are whole numbers, mostly.
  int64_t least = 0;      ///< When `numbers`, the least of them ...
  int64_t most = 0;       ///< ... and the largest.
  std::string word;       ///< Otherwise its first cell, as bytes.
  bool outsized = false;  ///< Its numbers are too large for points: an
                          ///< identifier, a time, a year.
  bool possible = false;  ///< It holds the points possible of a task.
  bool share = false;     ///< It holds the points as a percentage.
  /// It stops the points on most rows after a number of its own that
  /// zhjegy counts: a date (2026. december 10.), 21 perc.
  bool number_counted = false;
};

/// Why a row holds no student.
enum class RowKind {
  kTitle,        ///< A title above the header.
  kHeader,       ///< The column titles.
  kHeaderAgain,  ///< The same titles again, further down.
  kSummary,      ///< Sums, averages, maxima of the students' rows.
  kStatistics,   ///< Minima, deviations, medians, weights.
};

/// Rows of one kind.
struct MapRows {
  RowKind kind = RowKind::kHeader;
  std::vector<uint64_t> lines;  ///< Their lines, from 1, in order.
};

/// The map of a class. Columns that are empty on every row of data are
/// left out; a class with no row of data has no column.
struct ColumnMap {
  /// The line of the header that names the columns; 0 when there is none.
  uint64_t header_line = 0;
  /// The name of each column in it, as bytes of the file, from the first;
  /// empty when its cells do not stand above the columns.
  std::vector<std::string> names;
  std::vector<MapColumn> columns;
  std::vector<MapRows> rows;  ///< By kind, in RowKind order; none empty.
};

/// Folds the columns of `columns` (one a column, in order) into runs: next
/// to each other, used alike, of numbers alike, and none of them a code or
/// too large for points. Columns of words stand alone: each may be
/// another thing (a name, an e-mail address, points with decimals). Numbers are
/// alike when neither reaches twice as far as the run's first column's (a total
/// among tasks is not), and a column of 1 to 5 (grades) beside one with a 0 is
/// not. A run keeps the names of its first and last columns, and the range of
/// all their numbers.
std::vector<MapColumn> Folded(const std::vector<MapColumn>& columns);

struct Roles;

/// The map of a class whose columns have the roles `roles`: its columns,
/// folded, and its title and header rows. The rows of sums or maxima come
/// from the findings, which the check adds.
ColumnMap MapOf(const Roles& roles);

/// Adds `lines` to the rows of kind `kind` of `map`, keeping the kinds and
/// the lines in order; a line that another kind held is this kind's now.
void AddRows(ColumnMap& map, RowKind kind, const std::vector<uint64_t>& lines);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_MAP_H_
