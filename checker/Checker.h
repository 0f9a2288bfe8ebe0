// The checks of a class file: every line that zhjegy would grade otherwise
// than the teacher most likely meant.

#ifndef ZHJEGY_CHECKER_CHECKER_H_
#define ZHJEGY_CHECKER_CHECKER_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Digest.h"
#include "Map.h"

namespace ellenor {

/// Why zhjegy would refuse the whole file, or why the check could not be
/// made.
enum class Refusal {
  kNone,         ///< zhjegy reads it.
  kMissing,      ///< There is no such file.
  kTooLong,      ///< Its path is longer than the system opens.
  kNoFolder,     ///< A folder on its path may not be entered (no right).
  kDirectory,    ///< It is a folder.
  kUnopenable,   ///< It is there but cannot be opened (no right to read it).
  kUtf16,        ///< It starts with a UTF-16 byte-order mark.
  kReadError,    ///< Reading it failed part of the way.
  kOutOfMemory,  ///< A line is too long for the memory there is.
};

/// The traps, in the order in which the report shows them: first those
/// that concern the whole file, then those of single lines.
enum class Trap {
  kNulBytes,          ///< Lines hold NUL bytes: UTF-16 without its mark.
  kCrLineEnds,        ///< Lines end with a CR alone: the class is one line.
  kAfterEnd,          ///< Students after the empty line that ends the class.
  kAfterCtrlZ,        ///< Students after a Ctrl-Z, which ends the file.
  kUnreadPart,        ///< Reading failed after the end of the class.
  kMsDosText,         ///< Excel's MS-DOS text: code page 852 (á is A0).
  kHeaderNumbers,     ///< The first line's points are 1, 2, 3, ...
  kCodeNotFirst,      ///< The code column stands after the first column.
  kTotalAndGrade,     ///< The last two numbers are a total and its grade.
  kTotalColumn,       ///< One number is the total of the others.
  kGradeColumn,       ///< The last number is the grade of the others.
  kPercentColumn,     ///< The last number is the total as a percentage.
  kSummaryRow,        ///< The sums, averages or maxima of the rows above.
  kOddCode,           ///< A code unlike the class's: a row of totals, say.
  kNoCode,            ///< Whitespace alone, or a byte-order mark alone.
  kEmptyFirstCell,    ///< The code cell was empty: a point became the code.
  kSplitCode,         ///< A blank inside a code: half of it is a point.
  kInvisibleSpace,    ///< A no-break or other invisible space in a token.
  kHiddenInCode,      ///< An invisible character inside a code.
  kNameColumn,        ///< A name or other text column before the points.
  kFraction,          ///< A number with a fraction: 7,5 (and maybe 10,0).
  kDecimal,           ///< Whole numbers written with decimals: 10,0.
  kPercent,           ///< A percentage: 60%.
  kDate,              ///< A number that the spreadsheet turned into a date.
  kErrorValue,        ///< A spreadsheet error value (#N/A, #HIÁNYZIK, ...).
  kSeparator,         ///< `;` or `,` between the columns.
  kLoneSign,          ///< A sign standing apart from its number.
  kOtherMinus,        ///< A minus that is not the keyboard's -: − or –.
  kTooLarge,          ///< A number beyond 32 bits.
  kWord,              ///< A word: a name as the code, a title, "absent".
  kGlued,             ///< Numbers glued together: 10-5 is 10 and -5.
  kDuplicate,         ///< The same code on an earlier line.
  kNumberInNote,      ///< A note after the points starts with a number.
  kScientificCode,    ///< A number code saved as 7,23457E+10.
  kBrokenCell,        ///< The rest of a cell with a line break in it.
  kQuotedCode,        ///< A code in quotes: "ABC123".
  kUnit,              ///< A point with a unit after it: 10 pont.
  kRepeatedAfterEnd,  ///< A code that a row after the end of the class,
                      ///< which zhjegy never reads, holds again.
  kOutsizedColumn,    ///< A column of numbers far larger than points: an
                      ///< identifier, a time, a year.
  kPipeTable,         ///< A table drawn with | between its cells.
  kTableFrame,        ///< A table's header, rule line or count of rows.
  kNumberedRows,      ///< A numbering column (1., 2., ...) before the codes.
  kOneCellALine,      ///< A table copied one cell a line, from a PDF.
  kStatisticsRow,     ///< A row of minima, medians, deviations or weights,
                      ///< or under Átlag or Összesen whatever its values.
  kTitleRow,          ///< A title or header whose number is read as a point.
  kPointsPossible,    ///< Columns of the points possible of the task before
                      ///< each: the same number on every row (Teams).
  kNamedNoPoints,     ///< A column whose name says it holds no points: a
                      ///< group, a class, a rank, an identifier.
  kShareColumn,       ///< Columns of the points as a percentage of their
                      ///< maximum (Canvas's scores, 81.67).
  kRetakeColumn,      ///< A column whose name says it holds a retake's
                      ///< points (pótZH), which the teacher decides.
};

/// How many kinds of trap there are.
inline constexpr std::size_t kTrapCount =
    static_cast<std::size_t>(Trap::kRetakeColumn) + 1;

/// The invisible characters that a copy from a web page puts between a
/// code and a point, or inside a number, where a blank was meant, which the
/// report names in words: no-break space, figure space, narrow no-break
/// space, zero-width space, word joiner, ideographic space. Every other
/// space and format character of Unicode (see IsUnicodeSpace) is named by
/// its code point. zhjegy takes none of them for whitespace.
inline constexpr uint32_t kInvisibleSpaces[] = {0x00a0, 0x2007, 0x202f,
                                                0x200b, 0x2060, 0x3000};
inline constexpr std::size_t kInvisibleSpaceCount =
    sizeof(kInvisibleSpaces) / sizeof(kInvisibleSpaces[0]);

/// Consecutive lines, from `first` to `last`.
struct LineRange {
  uint64_t first = 0;
  uint64_t last = 0;
};

/// One line that shows a trap, as zhjegy read it. A line that zhjegy never
/// reads (kAfterEnd, kAfterCtrlZ) has its line and its code alone.
struct Example {
  uint64_t line = 0;            ///< The line's number, from 1.
  std::string code;             ///< The code zhjegy read, as bytes.
  std::vector<int32_t> points;  ///< The first points zhjegy counted.
  std::size_t point_count = 0;  ///< How many points it counted in all.
  int64_t total = 0;            ///< Their total.
  int32_t grade = 0;            ///< The grade zhjegy gives the line.
  std::string word;             ///< The token that shows the trap.
  std::string rest;             ///< What zhjegy left uncounted.
  uint64_t other_line = 0;      ///< For a duplicate: the line it repeats;
                                ///< for a code not in the first column:
                                ///< its column, from 1.
  std::size_t space = 0;        ///< For an invisible space: which one, as
                                ///< an index of kInvisibleSpaces, or
                                ///< kInvisibleSpaceCount for another.
  uint32_t character = 0;       ///< For an invisible space or character:
                                ///< its code point.
  /// For the line that a Ctrl-Z stands inside: zhjegy grades it as it
  /// stands before the Ctrl-Z, as the fields above show, and never reads
  /// what follows, `rest`.
  bool cut = false;
};

/// Every line that shows one trap: how many, which, and the first few of
/// them in full.
struct Finding {
  Trap trap;
  uint64_t count = 0;
  std::vector<LineRange> lines;   ///< Every line, in order, as ranges.
  std::vector<Example> examples;  ///< The first kShownExamples lines.
};

/// The tool that saved a class file, as far as its first bytes tell; the
/// mends of some traps say what to do in it.
enum class Tool {
  kUnknown,       ///< The bytes do not tell: the mends name no tool.
  kExcel,         ///< Tabs or `;`, and CR LF (or CR) with bytes of an 8-bit
                  ///< code page; or `;` with decimal commas, without LF alone.
  kGoogleSheets,  ///< Tabs or `;`, LF alone, UTF-8 without a byte-order mark.
  kLibreOffice,   ///< Tabs or `;`, CR LF, UTF-8 without a byte-order mark.
};

/// Where the first Ctrl-Z of a file stands in its line.
enum class CtrlZPlace {
  kNone,    ///< The file holds no Ctrl-Z.
  kStart,   ///< The first byte of its line: copy /b puts it there.
  kEnd,     ///< Right before the line's end, or the end of the file.
  kInside,  ///< Anywhere else in its line.
};

/// What the bytes of a file tell of how it was saved: its first line end,
/// its letters and separators on its first 64 KiB, and its first Ctrl-Z.
struct FileFacts {
  bool crlf = false;           ///< The first line ends with CR LF.
  bool lf = false;             ///< ... with LF alone.
  bool cr = false;             ///< ... with CR alone.
  bool bom = false;            ///< A UTF-8 byte-order mark comes first.
  bool utf8 = false;           ///< Letters beyond ASCII, all in UTF-8.
  bool eight_bit = false;      ///< Bytes beyond ASCII that are not UTF-8.
  bool tabs = false;           ///< A tab on the first line.
  bool semicolons = false;     ///< A `;` on the first line.
  bool decimal_comma = false;  ///< A digit, a comma and a digit.
  Tool tool = Tool::kUnknown;  ///< The tool these tell of.
  CtrlZPlace ctrl_z = CtrlZPlace::kNone;
  uint64_t ctrl_z_line = 0;  ///< The line of the Ctrl-Z, from 1.
};

/// The facts of the first `n` bytes of a file at `p`, its tool among them
/// (the Ctrl-Z's are left as they are).
FileFacts FactsOf(const char* p, std::size_t n);

/// What the check of a file found.
struct Result {
  Refusal refusal = Refusal::kNone;
  /// The file is a regular one, which gives the same bytes when read again
  /// (not a pipe, a device or a folder).
  bool regular = false;
  uint64_t students = 0;          ///< The records zhjegy grades.
  std::vector<Finding> findings;  ///< The traps found, in Trap order.
  FileFacts facts;  ///< Of a regular file; of a pipe, none are known.
  /// The columns whose numbers are no task's points, by their numbers
  /// from 1 (the code's), in order: what the mend of kOutsizedColumn
  /// deletes.
  std::vector<std::size_t> outsized_columns;
  /// The columns of text between the code and the points, by their
  /// numbers from 1, in order: what the mend of kNameColumn deletes.
  std::vector<std::size_t> name_columns;
  /// The columns of the points possible, by their numbers from 1, in
  /// order: what the mend of kPointsPossible deletes.
  std::vector<std::size_t> possible_columns;
  /// The columns whose names say they hold no points, by their numbers
  /// from 1: what the mend of kNamedNoPoints deletes.
  std::vector<std::size_t> named_columns;
  /// The columns of the points as a percentage, by their numbers from 1:
  /// what the mend of kShareColumn deletes.
  std::vector<std::size_t> share_columns;
  /// The columns of a retake, by their numbers from 1: what the mend of
  /// kRetakeColumn deletes once the teacher has decided.
  std::vector<std::size_t> retake_columns;
  /// The class as zhjegy will count it: its columns and the rows that hold
  /// no student.
  ColumnMap map;
  /// The bytes that were checked, when `bytes_read`: a regular file read
  /// to its end (a failed read after the class leaves them unknown).
  Digest bytes;
  bool bytes_read = false;
  /// The lines that zhjegy writes to Eredmeny.txt for the file, one a
  /// student, in order (see AddResultLine).
  Digest results;
};

/// How many lines of one trap a Result keeps to show in full.
inline constexpr std::size_t kShownExamples = 3;
/// How many points of a line an Example keeps to show.
inline constexpr std::size_t kShownPoints = 8;
/// How many bytes of a token or of the uncounted rest an Example keeps.
inline constexpr std::size_t kShownBytes = 60;

/// Reads the file at `file` as bytes, from its start to its end, handing
/// each piece to `take` in order. Returns false when the file cannot be
/// opened or reading it failed: the stream said so, or, for a regular
/// file, it ended before the file's size.
bool ReadBytes(const std::filesystem::path& file,
               const std::function<void(const char*, std::size_t)>& take);

/// Reads the file at `file` by zhjegy's own reading rules (through Infile)
/// and finds its traps. A clean class gives no finding. Memory grows with
/// the number of distinct codes, with the longest line, and with the line
/// numbers of the traps found (kept as ranges of consecutive lines). Out of
/// memory, the result is the refusal kOutOfMemory.
Result Check(const std::filesystem::path& file);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_CHECKER_H_
