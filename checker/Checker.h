// The checks of a class file: every line that zhjegy would grade otherwise
// than the teacher most likely meant.

#ifndef ZHJEGY_CHECKER_CHECKER_H_
#define ZHJEGY_CHECKER_CHECKER_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ellenor {

/// Why zhjegy would refuse the whole file.
enum class Refusal {
  kNone,        ///< zhjegy reads it.
  kMissing,     ///< There is no such file.
  kDirectory,   ///< It is a folder.
  kUnopenable,  ///< It is there but cannot be opened (no right to read it).
  kUtf16,       ///< It starts with a UTF-16 byte-order mark.
  kReadError,   ///< Reading it failed part of the way.
};

/// The traps, in the order in which the report shows them: first those
/// that concern the whole file, then those of single lines.
enum class Trap {
  kNulBytes,        ///< Lines hold NUL bytes: UTF-16 without its mark.
  kCrLineEnds,      ///< Lines end with a CR alone: the class is one line.
  kAfterEnd,        ///< Students after the empty line that ends the class.
  kHeaderNumbers,   ///< The first line's points are 1, 2, 3, ...
  kTotalAndGrade,   ///< The last two numbers are a total and its grade.
  kTotalColumn,     ///< The last number is the total of those before it.
  kNoCode,          ///< Whitespace alone, or a byte-order mark alone.
  kEmptyFirstCell,  ///< The code cell was empty: a point became the code.
  kDecimal,         ///< A number with a decimal comma or point.
  kErrorValue,      ///< A spreadsheet error value (#N/A, #HIÁNYZIK, ...).
  kSeparator,       ///< `;` or `,` between the columns.
  kLoneSign,        ///< A sign standing apart from its number.
  kTooLarge,        ///< A number beyond 32 bits.
  kWord,            ///< A word: a name after the code, a title.
  kGlued,           ///< Numbers glued together: 10-5 is 10 and -5.
  kDuplicate,       ///< The same code on an earlier line.
};

/// How many kinds of trap there are.
inline constexpr std::size_t kTrapCount =
    static_cast<std::size_t>(Trap::kDuplicate) + 1;

/// One line that shows a trap, as zhjegy read it.
struct Example {
  uint64_t line = 0;            ///< The line's number, from 1.
  std::string code;             ///< The code zhjegy read, as bytes.
  std::vector<int32_t> points;  ///< The first points zhjegy counted.
  std::size_t point_count = 0;  ///< How many points it counted in all.
  int64_t total = 0;            ///< Their total.
  int32_t grade = 0;            ///< The grade zhjegy gives the line.
  std::string word;             ///< The token that shows the trap.
  std::string rest;             ///< What zhjegy left uncounted.
  uint64_t other_line = 0;      ///< For a duplicate: the line it repeats.
};

/// Every line that shows one trap: how many, and the first few of them.
struct Finding {
  Trap trap;
  uint64_t count = 0;
  std::vector<Example> examples;
};

/// What the check of a file found.
struct Result {
  Refusal refusal = Refusal::kNone;
  uint64_t students = 0;          ///< The records zhjegy grades.
  std::vector<Finding> findings;  ///< The traps found, in Trap order.
};

/// How many lines of one trap a Result keeps to show.
inline constexpr std::size_t kShownExamples = 3;
/// How many points of a line an Example keeps to show.
inline constexpr std::size_t kShownPoints = 8;
/// How many bytes of a token or of the uncounted rest an Example keeps.
inline constexpr std::size_t kShownBytes = 60;

/// Reads the file at `file` by zhjegy's own reading rules (through Infile)
/// and finds its traps. A clean class gives no finding. Memory grows with
/// the number of distinct codes and with nothing else.
Result Check(const std::filesystem::path& file);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_CHECKER_H_
