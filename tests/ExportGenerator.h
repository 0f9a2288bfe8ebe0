// Class files as teachers' tools write them, each with the grade the
// teacher meant for every student, for tests that hold the checker to what
// zhjegy makes of them.

#ifndef ZHJEGY_TESTS_EXPORTGENERATOR_H_
#define ZHJEGY_TESTS_EXPORTGENERATOR_H_

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zhjegy_test {

/// The tools whose exports are made, each with its encoding, separator and
/// line ends.
enum class Tool {
  kExcelTab,      ///< "Text (Tab delimited)": Windows-1250, tab, CR LF.
  kExcelCsv,      ///< CSV: Windows-1250 (or UTF-8 with a mark), `;`, CR LF.
  kExcelUnicode,  ///< "Unicode text": UTF-16 with its mark, tab, CR LF.
  kExcelDos,      ///< "Text (MS-DOS)": code page 852, tab, CR LF.
  kLibreOffice,   ///< UTF-8, LF or CR LF, tab (or `,` as a CSV).
  kGoogleSheets,  ///< UTF-8, LF, tab (or `,` as a CSV).
  kMoodle,        ///< A grade export: UTF-8, tab, user names as codes.
  kNotepadCopy,   ///< A copy from a web page, a PDF or an e-mail: blanks.
  kNumbers,       ///< Apple's Numbers: UTF-8, LF, tab (or `;`).
  kCount,
};

/// What the codes of a class are.
enum class CodeKind {
  kNeptun,       ///< Neptun codes in capitals: ABC123, 3XKQ9B.
  kLowerNeptun,  ///< Neptun codes in lower case, as Moodle's user names.
  kDigits,       ///< Numbers of the class register: 1, 2, ... 32.
  kSchoolId,     ///< 11-digit school identifiers: 72345678901.
  kEmail,        ///< E-mail addresses: kiss.anna@iskola.hu.
  kName,         ///< Names in one word: Kovács_Anna, NagyBéla.
  kUserName,     ///< User names: kissanna, toth.p2, nagy_b.
  kCount,
};

/// What can be put into a class beside its students: the traps of real
/// exports, and the variations that a clean class may have and that must
/// stay without a warning. Each kind is either harmful (zhjegy reads the
/// sheet otherwise than it holds) or harmless (zhjegy grades it as meant).
enum class Kind {
  // Columns and rows of the whole class.
  kTotalAfterCode,          ///< A total column right after the code.
  kTotalAtEnd,              ///< A total column after the points.
  kTotalAndGradeAtEnd,      ///< A total and a grade column after the points.
  kGradeAtEnd,              ///< A grade column after the points.
  kPercentAtEnd,            ///< A percentage column (75 or 75%) at the end.
  kNameBeforePoints,        ///< A name column between the code and the points.
  kNameAfterPoints,         ///< A name column after the points (harmless).
  kCodeAfterPoints,         ///< The code column after the points.
  kIdAfterCode,             ///< An 11-digit identifier column after the code.
  kDecimalColumn,           ///< Point columns written with decimals: 10,0.
  kDateColumnAtEnd,         ///< A date and time column at the end (Moodle's).
  kSemicolonSeparator,      ///< Saved as a CSV with `;` (Excel, Numbers).
  kCommaSeparator,          ///< Saved as a CSV with `,` (LibreOffice, Google
                            ///< Sheets), cells with a comma in quotes.
  kHeaderRow,               ///< A row of column titles.
  kTitleRow,                ///< A title above the class.
  kMaxRow,                  ///< A row of the maximum points.
  kAverageRow,              ///< A row of the averages.
  kTotalRow,                ///< A row of the column totals.
  kStatisticsRow,           ///< A row of minima, deviations or medians
                            ///< under the class, or of the tasks' weights
                            ///< above it.
  kCrLineEnds,              ///< Every line ends with a CR alone.
  kUtf16WithoutMark,        ///< UTF-16 whose byte-order mark was lost.
  kUnicodeText,             ///< Excel's "Unicode text": UTF-16, refused.
  kCp852Letters,            ///< Accented names in code page 852 (harmless
                            ///< after the points; names as codes come out
                            ///< garbled for Windows programs).
  kLowerCaseAmongCapitals,  ///< A few codes in lower case (harmless).
  kDigitFirstLowerCodes,    ///< Lower-case codes that may start with a
                            ///< digit, as Moodle's (harmless).
  kLeadingBlanks,           ///< Blanks before the codes of a copy (harmless).
  kNoteAtEnd,               ///< A last column of notes, a word or an error
                            ///< value on a few lines (harmless).
  kFirstPointsCountUp,      ///< The first student's points are 1, 2, 3, ...
                            ///< (harmless). Other classes never start so.
  kDownloadTimeAtEnd,       ///< The time of the download as a Unix time,
                            ///< the same on every row, at the end
                            ///< (Moodle's plain-text export).
  kUserIdAfterCode,         ///< A 5-digit user ID after the code (Canvas's).
  kNumberingColumn,         ///< A column of 1., 2., ... before the codes, as
                            ///< Word's numbered list.
  kFormTimestamp,           ///< The date and time of a form's answer first,
                            ///< an e-mail address maybe, then the code
                            ///< (Google Forms, Microsoft Forms).
  kCommaInName,             ///< Names written "Last, First" (Canvas's).
                            ///< Harmless after the points.
  kFormScore,               ///< A form's score out of its maximum, 34 / 50,
                            ///< its only task (harmless).
  kBarTable,                ///< A table drawn with |: a Markdown table, a
                            ///< database's print, with its rule line.
  kOneCellALine,            ///< A copy from a PDF: each cell on a line.
  // Single lines.
  kSplitId,             ///< An 11-digit identifier typed with a blank.
  kUnicodeSpace,        ///< A Unicode space or format character between
                        ///< the code and a point, or between two points.
  kUnicodeSpaceInName,  ///< A no-break space inside a name (harmless).
  kHalfPoint,           ///< A half point: 7,5.
  kWordInPoints,        ///< A word in a point cell, points after it.
  kUnicodeMinus,        ///< A penalty with U+2212 or an en dash.
  kZeroWidthInCode,     ///< A zero-width space inside a code.
  kDate,                ///< A typed 10.5 that became a date.
  kCtrlZInside,         ///< A Ctrl-Z between two files joined by copy /b.
  kEmptyLineInside,     ///< An empty line inside the class.
  kBlankRow,            ///< A row emptied with the Delete key: tabs alone.
  kDuplicateOfEarlier,  ///< A code copied from a line above.
  kDuplicateOfLater,    ///< A code copied from a line below.
  kGlued,               ///< 10+5 or 10-3 in one cell (harmless: summed).
  kErrorValue,          ///< #N/A, #HIÁNYZIK ... in a point cell, points
                        ///< after it.
  kEmptyCodeCell,       ///< The code cell left empty.
  kLoneSign,            ///< A penalty whose sign stands apart: - 3.
  kErrorValueAtEnd,     ///< An error value in the last task's cell, where
                        ///< a point was meant.
  kCount,
};

inline constexpr std::size_t kKindCount =
    static_cast<std::size_t>(Kind::kCount);

/// The kind's name as tests and environment variables write it:
/// "TotalAfterCode".
const char* KindName(Kind kind);
/// The tool's name: "ExcelTab".
const char* ToolName(Tool tool);
/// The code kind's name: "LowerNeptun".
const char* CodeKindName(CodeKind kind);

/// A student the teacher meant: the code as the file holds its bytes, and
/// the grade of the total of the student's task points.
struct MeantStudent {
  std::string code;
  int32_t grade = 0;
  /// The grade once the teacher has typed each half point as the whole
  /// points below it, which zhjegy can count.
  int32_t decided_grade = 0;
};

/// What the teacher meant a line of the file to hold. Lines are counted as
/// the checker counts them: by their line feeds, from 1.
struct MeantLine {
  std::vector<MeantStudent> students;  ///< Usually one, or none.
  bool other = false;  ///< Something that is no student: a title, a row of
                       ///< column titles, of totals, or of blanks.
  /// The point cells that the teacher must decide, as the file holds them
  /// (a half point, a word, an error value, a date), each with the whole
  /// points that the teacher types in its place.
  std::vector<std::pair<std::string, std::string>> decided;
};

/// One kind put into a class.
struct Injection {
  Kind kind;
  uint64_t line = 0;  ///< Its line; 0 when it concerns the whole class.
  /// True when it makes zhjegy read the sheet otherwise than it holds, so
  /// that a warning is due even where the grade comes out as meant by
  /// chance (a word before a point of 0); false for the harmless kinds.
  bool bites = true;
};

/// One generated class file.
struct Export {
  Tool tool = Tool::kExcelTab;
  CodeKind codes = CodeKind::kNeptun;
  std::string bytes;  ///< The file, byte for byte.
  /// True when zhjegy refuses the file as a whole (UTF-16 with its mark).
  bool refused = false;
  std::vector<MeantLine> lines;  ///< Line 1 first; every line of the file.
  std::vector<Injection> injections;
  /// The row of column titles (Kind::kHeaderRow), its cells as the file
  /// holds their bytes, and its line; empty and 0 when there is none.
  std::vector<std::string> header;
  uint64_t header_line = 0;
  std::string separator;  ///< Between the cells: a tab, `;`, `,` or blanks.
  /// What each column of the table holds, from the first: "code", "task",
  /// "penalty", "total", "grade", "percent", "name", "id", "user id",
  /// "date", "note", "download", "numbering", "answered", "email". A
  /// teacher knows the columns of the workbook by these.
  std::vector<std::string> columns;
  /// The cells of each line that is a row of the table, as the file holds
  /// their bytes, from line 1; none for the other lines, and none in a
  /// table drawn with | or copied a cell a line.
  std::vector<std::vector<std::string>> cells;
};

/// Makes class files from a seed: the same seed gives the same files with
/// every C++ library (its draws use no distribution of the library).
class ExportGenerator {
 public:
  explicit ExportGenerator(uint64_t seed) : rng_(seed) {}

  /// A class with the kinds that the draw picks among `allowed` (indexed
  /// by Kind): none, one, or several together, each at random lines.
  /// Kinds that do not fit the class drawn are left out, and a kind that
  /// another needs is put in (a name column for a space inside a name);
  /// `injections` names those that were put in.
  Export Draw(const std::vector<bool>& allowed);

  /// A class of `tool` with codes of `codes` and nothing put into it.
  /// The tools that always write a trap (a CSV's separator, UTF-16) make
  /// Excel's tab-delimited text here.
  Export Clean(Tool tool, CodeKind codes);

  /// A number below `n`, the same on every C++ library.
  /// REQUIRES: n > 0.
  uint64_t Below(uint64_t n);

 private:
  std::mt19937_64 rng_;
};

}  // namespace zhjegy_test

#endif  // ZHJEGY_TESTS_EXPORTGENERATOR_H_
