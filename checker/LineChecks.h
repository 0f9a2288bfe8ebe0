// The checks of the lines of a class, one line at a time, by the roles
// that its first rows gave its columns: every trap that a line zhjegy
// grades shows, and what a line after the end of the class tells.

#ifndef ZHJEGY_CHECKER_LINE_CHECKS_H_
#define ZHJEGY_CHECKER_LINE_CHECKS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Checker.h"
#include "Codes.h"
#include "Columns.h"
#include "Findings.h"
#include "Infile.h"
#include "Mended.h"
#include "Summaries.h"
#include "Table.h"

namespace ellenor {

/// Everything the checks of the lines share: the findings, the codes seen,
/// the roles of the columns (set before the first line is checked), and
/// the counters of the columns and of the summary rows.
struct Checks {
  Collector c;
  CodeSet codes;
  Roles roles;
  ColumnCounter columns{0};
  SummaryCounter summaries;
  /// The rows found by their values alone since the last student's row.
  Finding trailing_summaries{Trap::kSummaryRow, 0, {}, {}};
  /// The line before opened a quote that it did not close: a cell goes on.
  bool in_cell = false;
  /// A row of a table drawn with | that holds a number has been checked:
  /// a row of words after it is no longer the table's header.
  bool pipe_numbers_seen = false;
  /// The rows under a code such as Max or Átlag that matched no rows above
  /// them: at the end, they are held to every row. A few are kept.
  struct WordRow {
    uint64_t line;
    Hallg h;
    bool odd;        ///< Its code is unlike the class's.
    RowWordOf word;  ///< What its code says of it; a sure word's row is
                     ///< not counted among the rows (SummaryCounter).
  };
  std::vector<WordRow> word_rows;
  std::vector<Cell> cells;  ///< The cells of the line being checked.
  /// The points of the line being checked that stand in the columns that
  /// are no task's (Roles::outsized_columns), as indices of its points.
  std::vector<std::size_t> outsized;
  /// Those that stand in the columns of the points possible
  /// (Roles::possible_columns).
  std::vector<std::size_t> possible;
  /// Those in the columns whose names say they hold no points
  /// (Roles::named_columns).
  std::vector<std::size_t> named;
  /// Those in the columns of the points as a percentage
  /// (Roles::share_columns).
  std::vector<std::size_t> share;
  /// Those in the columns of a retake (Roles::retake_columns).
  std::vector<std::size_t> retake;
  /// All of these together, in order: the points that the totals and the rows
  /// of sums leave out.
  std::vector<std::size_t> skip;
  /// The points of that line without those.
  std::vector<int32_t> kept;
  /// The roles of the columns as the mends that move columns leave them
  /// (MendedRoles), learnt from the first rows in that order
  /// (mended_order); null when no such mend is called for.
  std::unique_ptr<Roles> mended;
  /// That order: the code first, the columns of text that would then
  /// stand between it and the points after the points.
  std::vector<std::size_t> mended_order;
  /// Those columns of text, by cell of the file, from 0, in their order,
  /// for codes in a later column.
  std::vector<std::size_t> mended_names;
  /// Reads the lines moved so.
  std::unique_ptr<LineReader> reader;
  /// A line before this one held a student: a title or a header stands
  /// above them all.
  bool students_seen = false;
  /// The last line that zhjegy grades.
  uint64_t last_graded = 0;
  /// The code of the first line as zhjegy reads it, a UTF-8 mark and all;
  /// the codes of the class are kept as the teacher sees them.
  std::string first_code;
  /// The lines that zhjegy grades whose codes stand again after the end of
  /// the class, as ranges, merged when they are many; and the first of them
  /// in full.
  std::vector<LineRange> repeated;
  std::size_t repeated_merge_at = 1024;
  std::vector<Example> repeated_examples;
};

/// The checks of one line that zhjegy grades: line `line`, read as `h` and
/// `s`, its findings noted in `k.c`.
/// REQUIRES: k.roles and k.columns are those of the class; the lines are
/// checked in order.
void CheckLine(uint64_t line, const Hallg& h, const Sor& s, Checks& k);

/// Counts line `line`, read as `h` and `s`, which stands after the end of
/// the class, for the columns of the class: zhjegy never reads it, so no
/// warning but the end's own names it, with its code alone. A code that a
/// line zhjegy grades holds too is kept in k.repeated.
/// REQUIRES: every line that zhjegy grades has been checked.
void CountUnreadLine(uint64_t line, const Hallg& h, const Sor& s, Checks& k);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_LINE_CHECKS_H_
