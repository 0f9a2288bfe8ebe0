// The roles of a class's columns: what each column holds on most rows,
// what zhjegy does with it, where the codes stand, the shape of the codes,
// and the columns that a gradebook exports beside the points (a total, a
// grade, a percentage), learnt from the rows themselves.

#ifndef ZHJEGY_CHECKER_COLUMNS_H_
#define ZHJEGY_CHECKER_COLUMNS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Checker.h"
#include "Findings.h"
#include "Infile.h"
#include "Table.h"

namespace ellenor {

/// Roles::point_cells of a class whose rows hold differing counts.
inline constexpr std::size_t kUnknownCells = static_cast<std::size_t>(-1);

/// What the cells of one column held on the rows that the roles were
/// learnt from: the rows of data, that is those with a whole number after
/// their first cell, other than a header of task numbers
/// (Roles::data_rows).
/// Each count is of rows whose cell in the column is not empty.
struct ColumnTally {
  uint64_t present = 0;     ///< Rows with a cell there.
  uint64_t words = 0;       ///< ... that is a word (IsWordCell).
  uint64_t codes = 0;       ///< ... that looks like a code (IsCodeLike).
  uint64_t integers = 0;    ///< ... that is a whole number (IsInteger).
  uint64_t last_words = 0;  ///< ... of one word after the row's last
                            ///< whole number, in a line with tabs.
  uint64_t dates = 0;       ///< ... that starts with a date (2026.12.10.).
  uint64_t counts_up = 0;   ///< ... of a whole number one more than the
                            ///< column's on the row of data before: a
                            ///< column of row numbers.
  // What zhjegy does with the cell; every present cell is one of these.
  uint64_t code = 0;           ///< It holds the code that zhjegy reads.
  uint64_t counted = 0;        ///< It holds points that zhjegy counts.
  uint64_t stops = 0;          ///< It holds the token that stops the points.
  uint64_t counted_stops = 0;  ///< ... after a number of its own that
                               ///< zhjegy counts (2026. december 10.).
  uint64_t ignored = 0;        ///< It stands after that token: zhjegy reads
                               ///< nothing of it.
  // What the map of the class shows of the column (Roles::shown).
  uint64_t numbers = 0;    ///< Cells of a whole number of 32 bits.
  int64_t least = 0;       ///< The least of those numbers ...
  int64_t most = 0;        ///< ... and the largest.
  std::string word;        ///< The first cell that is no number, as bytes,
                           ///< kShownBytes at most; the first that looks
                           ///< like a code, where one does.
  bool code_word = false;  ///< `word` looks like a code.
};

/// What the rows of a class tell of its columns.
struct Roles {
  /// The columns that hold words on most rows (names, notes), by cell.
  std::vector<bool> text = std::vector<bool>(kColumns, false);
  /// The column that holds the codes, when it is not the first (whose
  /// cells are then points, mostly); 0 otherwise.
  std::size_t code_column = 0;
  /// How many digits the class's codes have when nearly every code is a
  /// number of 7 digits or more (an 11-digit identifier); 0 otherwise.
  std::size_t id_digits = 0;
  /// The shape that nearly every code has (Shape); 0 when there is none.
  unsigned shape = 0;
  /// The maximum of the points, when the last column on nearly every row
  /// is the total of the others as its percentage; 0 otherwise.
  int64_t percent_max = 0;
  /// How many cells of points nearly every row holds (10+5 is one cell);
  /// kUnknownCells when the rows differ.
  std::size_t point_cells = kUnknownCells;
  /// What each of the first kColumns columns held, and what zhjegy did
  /// with it, on the rows of data; a column's role is read off these.
  std::vector<ColumnTally> tallies = std::vector<ColumnTally>(kColumns);
  /// How many rows of data the tallies count.
  uint64_t data_rows = 0;
  /// The columns (by cell, from 0, in order) whose numbers zhjegy counts as
  /// points on most rows of data, but that are no task's points: 1000 or
  /// more, and ten times the largest point of the other columns at least
  /// (an identifier, a time, a year), or, alike on every row, larger than
  /// those (see OutsizedColumns).
  std::vector<std::size_t> outsized_columns;
  /// The least size of their numbers: a point of this size or more, on
  /// any line, is none of a task's (a row moved by a cell puts it in
  /// another column); 0 when there are none.
  int64_t outsized_least = 0;
  /// The columns (by cell, from 0, in order) that hold the points possible
  /// of the task before each, as Teams exports them: the same number on
  /// every row of data, none of the column before it larger, and two such
  /// columns at least (a task that every student got full marks on is one
  /// at most).
  std::vector<std::size_t> possible_columns;
  /// The columns (by cell, from 0, in order) whose numbers are the same
  /// share of the whole numbers before them on nearly every row, as a
  /// percentage (Canvas's Current Score, 81.67): see ShareColumns.
  std::vector<std::size_t> share_columns;
  /// The columns (by cell, from 0) whose numbers zhjegy counts on most
  /// rows, but whose names in the header say they hold no points: a group,
  /// a class, a section, a rank, an identifier, a year (IsNoPointsName).
  std::vector<std::size_t> named_columns;
  /// The columns (by cell, from 0) whose numbers zhjegy counts on most of
  /// their rows, whose names say they hold a retake's points (pótZH,
  /// javító, retake): IsRetakeName.
  std::vector<std::size_t> retake_columns;
  /// The columns (by cell, from 0) of dates whose year zhjegy counts as a
  /// point on most of their rows (2025. 11. 15.): warned of as dates, and
  /// left out of the points whose totals and grades are looked for.
  std::vector<std::size_t> year_columns;
  /// The columns of text between the code and the first column of points
  /// (by cell, from 0, in order): names, e-mail addresses, groups, which
  /// stop the points. Empty when the codes stand in a later column.
  std::vector<std::size_t> text_before_points;
  /// The columns of text among the columns of points (by cell, from 0, in
  /// order), in rows cut at tabs: a column of feedback between two tasks,
  /// on two rows at least, which stops the points after it.
  std::vector<std::size_t> text_among_points;
  /// The first column after the last column of whole numbers (by cell,
  /// from 0): the columns of text from there on are notes, names, a
  /// section, after the points. 0 when no column holds whole numbers.
  std::size_t text_after_points = 0;
  /// The first column holds codes (IsCodeLike) on two in three rows: a
  /// code there that looks like a name is a code all the same.
  bool first_codes = false;
  /// The row of column titles above the rows of data, by its line; 0 when
  /// the class has none.
  uint64_t header_line = 0;
  /// Its cells, one a column, when they stand above the cells of the rows
  /// of data (the rows are cut at tabs, or hold as many cells as the
  /// header); empty otherwise.
  std::vector<std::string> header;
  /// The rows of words above the header: titles.
  std::vector<uint64_t> title_lines;
  /// The rows further down that repeat the header's cells.
  std::vector<uint64_t> header_again;
  /// What each column held and what zhjegy did with it on every row that
  /// it grades among `rows` (a row of a few words or of a code alone too),
  /// but the header, the titles, the header again and the rows of sums or
  /// maxima under their word: what the map of the class shows.
  std::vector<ColumnTally> shown = std::vector<ColumnTally>(kColumns);
  /// How many rows `shown` counts.
  uint64_t shown_rows = 0;
  /// The rows of sums or maxima under their word, which it leaves out.
  std::vector<uint64_t> summary_lines;
  /// The rows are those of a table drawn with | between its cells
  /// (IsPipeRow): two at least, and with its rule lines and its count of
  /// rows two in three rows at least.
  bool pipe_table = false;
  /// The first column numbers the rows (1., 2., as Word writes them), and
  /// the codes follow: on two rows at least, and on two in three of the
  /// rows with a code.
  bool numbered = false;
  /// Nearly every row holds one cell alone, a code or a point, as a copy
  /// from a PDF has them: two in three rows at least, two codes (or
  /// words) and two points at least, and a point for every two codes at
  /// least (a row's number, its code and one point).
  bool one_cell = false;
  /// The first column holds dates (the time of a form's answer) on two in
  /// three rows of data, and two rows at least.
  bool dates_first = false;
  /// A row of data holds a whole number written with decimals (31,00).
  bool whole_decimals = false;
};

/// What a column held on the rows of data, as numbers that zhjegy counts.
/// Sizes are numbers without their signs.
struct ColumnSizes {
  uint64_t counted = 0;       ///< Cells of one whole number that zhjegy counts.
  int64_t first = 0;          ///< The first of them.
  bool varies = false;        ///< Not all of them are alike.
  int64_t largest = 0;        ///< The largest size of them.
  int64_t largest_small = 0;  ///< ... of those below kLeastOutsized.
  uint64_t large = 0;         ///< Those of kLeastOutsized or more in size.
  int64_t least_large = 0;    ///< The least size of those.
  int64_t first_large = 0;    ///< The first of those.
  bool large_vary = false;    ///< Not all of those are alike.
};

/// A task's points are mostly below 100, and a project's a few hundred;
/// an identifier, a time in seconds or a year is 1000 or more.
inline constexpr int64_t kLeastOutsized = 1000;

/// The columns of `sizes` (one a cell, of `data_rows` rows of data) whose
/// numbers are no task's points, as Roles::outsized_columns has them; the
/// code column `code_column` after a first column of points is none.
std::vector<std::size_t> OutsizedColumns(const std::vector<ColumnSizes>& sizes,
                                         uint64_t data_rows,
                                         std::size_t code_column);

/// The columns of `sizes` (one a cell, of `data_rows` rows of data) that
/// hold the points possible, as Roles::possible_columns has them.
std::vector<std::size_t> PossibleColumns(const std::vector<ColumnSizes>& sizes,
                                         uint64_t data_rows);

/// The columns of `rows` (by cell, from 0, in order) that hold a share of
/// one maximum, as a percentage or a grade out of 10, whole or to its
/// decimals, of the whole numbers before them, of those after them, or of
/// the one before them alone (a test's percentage after each test), other
/// than the code and the columns of `roles` that hold no points: on two in
/// three of the column's rows, three rows and three sums apart at least,
/// none above 100, and one of 50 at least unless two in three of them have
/// decimals. A maximum of 100 is a total's, and is none. Whole shares count
/// only beside another such column or one with decimals: one alone is the
/// last column's percentage (Roles::percent_max).
std::vector<std::size_t> ShareColumns(const std::vector<Row>& rows,
                                      const Roles& roles);

/// True when `name`, a column's name in a header, says that the column
/// holds no task's points: a group, a class, a section, a rank, a row's
/// number, an identifier, a year (Csoport, Osztály, Helyezés, Sorszám,
/// Azonosító, ID, Évfolyam, in any letter case).
bool IsNoPointsName(const std::string& name);

/// True when `name`, a column's name in a header, says that the column
/// holds the points of a retake: pót, javító, ismétlő, retake, resit,
/// make-up, anywhere in it, in any letter case.
bool IsRetakeName(const std::string& name);

/// The points of `points` (indices, in order) that are no task's, by
/// their size: `least` or more, without their sign (Roles::outsized_least),
/// into `out` (cleared first). None when `least` is 0.
void OutsizedPoints(const std::vector<int32_t>& points, int64_t least,
                    std::vector<std::size_t>& out);

/// The roles of the columns, learnt from the first rows of the class,
/// `rows` (those after the end of the class among them). Rows with a `;`
/// or a NUL byte tell nothing of the columns.
Roles LearnRoles(const std::vector<Row>& rows);

/// Counts the rows on which one number is the total of the others, or the
/// last is their grade or their percentage: columns that a gradebook
/// exported beside the points. The rows after the end of the class, which
/// zhjegy never reads, count for whether the class has such a column; only
/// the lines that zhjegy grades are named.
class ColumnCounter {
 public:
  /// `percent_max` is the class's Roles::percent_max: 0 when it has no
  /// column of percentages.
  explicit ColumnCounter(int64_t percent_max) : percent_max_(percent_max) {}

  /// Says that the rows added from now on stand after the end of the class.
  void EndOfClass() { graded_ = false; }

  /// Counts line `line`, read as `h`, for the columns it shows.
  /// `percent_sign` tells that a % follows the last point: the line is
  /// warned of as a percentage already.
  /// `skip`, indices of h.Pontok in order, are the points that are no
  /// task's (OutsizedPoints), which are left out of the totals that show
  /// the other columns. `shown`, when given, is the line as zhjegy reads
  /// it, which its examples show, where `h` holds the points that it
  /// would read once a mend is made (the text columns before the points
  /// deleted).
  void Add(uint64_t line, const Hallg& h, bool percent_sign,
           const std::vector<std::size_t>& skip = {},
           const Hallg* shown = nullptr);

  /// Reports in `c` the column that holds on most of the lines with three
  /// points or more: a total and a grade, a total alone, a grade, a
  /// percentage. The counter is not used afterwards.
  void Report(Collector& c);

 private:
  // The rows that show one column, and the lines of them that zhjegy
  // grades.
  struct Tally {
    uint64_t votes = 0;  // Every row, after the end of the class too.
    Finding graded;
  };

  // Counts line `line` for `t`; `example()` makes its example, as Note()
  // has it, where zhjegy grades the line.
  template <typename MakeFn>
  void Vote(Tally& t, uint64_t line, MakeFn example) {
    ++t.votes;
    if (graded_) Note(t.graded, line, example);
  }

  // Notes in `c` the lines of `t` that zhjegy grades, as `trap`.
  static void Give(Collector& c, Tally& t, Trap trap) {
    if (t.graded.count == 0) return;
    t.graded.trap = trap;
    c.Set(std::move(t.graded));
  }

  // More than half of the lines, and two at least.
  bool Holds(const Tally& t) const {
    return t.votes >= 2 && t.votes * 2 > lines_;
  }
  // Three in four lines, and three at least: a grade or a percentage
  // matches a column of points more often by chance than a total does.
  bool HoldsNearly(const Tally& t) const {
    return t.votes >= 3 && t.votes * 4 >= lines_ * 3;
  }

  // Every line, and four at least: a column of one or two grades, of a
  // class that mostly failed, where no column of points matches them all.
  bool HoldsAll(const Tally& t) const {
    return t.votes >= 4 && t.votes == lines_;
  }

  int64_t percent_max_;
  uint64_t lines_ = 0;  // Lines with three points or more.
  // Lines with two points or more, the last of them not 0.
  uint64_t percent_lines_ = 0;
  // The grades seen in the grade column, as bits: a column of three grades
  // at least, for small points are mostly the grade 1's.
  unsigned grades_ = 0;
  // False once the rows after the end of the class are added.
  bool graded_ = true;
  // The points of the line being added, without the one skipped.
  std::vector<int32_t> kept_;
  Tally total_last_;
  Tally pair_;
  Tally grade_;
  Tally percent_;
  std::array<Tally, kColumns> total_at_{};
  // For each column, the lines where it is the total of the points after
  // it but the last, and the last is the grade of that total.
  std::array<Tally, kColumns> total_then_grade_at_{};
  std::array<Tally, kColumns> grade_after_total_at_{};
  // For each total_at_, its lines whose total adds up two points or more.
  std::array<uint64_t, kColumns> summed_at_{};
  // Lines of two points, those of two zeros, and those whose two points
  // are alike otherwise: a test of one task, exported with its total. A
  // few points apart (three are enough) tell it from two tasks that every
  // student got full marks on.
  uint64_t two_lines_ = 0;
  uint64_t two_zeros_ = 0;
  Tally copy_;
  std::vector<int32_t> copy_points_;
};

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_COLUMNS_H_
