// The mends of the checker's report as a teacher makes them, in a
// spreadsheet or in Notepad, on the bytes of a class file: shared by the
// tests that apply the report's mends and check the class again.

#ifndef ZHJEGY_TESTS_MENDS_H_
#define ZHJEGY_TESTS_MENDS_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zhjegy_test::mends {

/// A mend: the file's bytes before it in, the bytes after it out.
using Mend = std::function<std::string(const std::string&)>;

/// The lines of `bytes`, without their line ends (LF or CR LF).
std::vector<std::string> LinesOf(const std::string& bytes);

/// `lines` as a spreadsheet saves them: each ending with CR LF.
std::string Joined(const std::vector<std::string>& lines);

/// The cells of `line`, parted by tabs.
std::vector<std::string> CellsOf(const std::string& line);

/// `cells` as a row of tab-delimited text.
std::string RowOf(const std::vector<std::string>& cells);

/// Deletes the column `column` (from 0) of every row.
Mend DeleteColumn(std::size_t column);

/// Moves the column `from` of every row before the column `to`; a `to`
/// beyond the row puts it after the last.
Mend MoveColumn(std::size_t from, std::size_t to);

/// Replaces every `what` with `with`: retyping a cell, or Find and Replace.
Mend Replace(std::vector<std::pair<std::string, std::string>> pairs);

/// Deletes the rows whose first cell is one of `codes`.
Mend DeleteRows(std::vector<std::string> codes);

/// Deletes the lines `lines` (from 1), in Notepad.
Mend DeleteLines(std::vector<std::size_t> lines);

/// Builds the file again as a table, each `cells` lines one row of cells
/// parted by tabs.
Mend RebuiltAsRowsOf(std::size_t cells);

/// Keys pressed in Notepad on line `line` (from 1): Home or End, then
/// Delete or Backspace. End stands before the line's CR LF or LF.
Mend PressKeys(uint64_t line, bool home, bool del);

/// Opens the file in a spreadsheet, which ends a row at a CR LF, an LF or
/// a CR alone, and saves it as tab-delimited text.
std::string OpenedAndSavedAsTabDelimited(const std::string& bytes);

/// Saves the file again as Excel's tab-delimited text, from its MS-DOS
/// text: the Hungarian letters of code page 852 as Windows-1250 has them.
std::string SavedAsTabDelimited(std::string bytes);

}  // namespace zhjegy_test::mends

#endif  // ZHJEGY_TESTS_MENDS_H_
