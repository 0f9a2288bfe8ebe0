// The checker's report: its findings put into words, and the bytes of the
// class file made safe to show.

#ifndef ZHJEGY_CHECKER_REPORT_H_
#define ZHJEGY_CHECKER_REPORT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Checker.h"
#include "Decoder.h"
#include "Texts.h"

namespace ellenor {

/// `pattern` with every {name} of `fields` replaced by its value.
std::string Fill(
    const std::string& pattern,
    const std::vector<std::pair<std::string, std::string>>& fields);

/// Bytes of the class file as text that is safe on a screen: UTF-8 (bytes
/// that are not UTF-8 go through `decode`), tabs and other whitespace as
/// blanks, every other control character, and any byte still not UTF-8,
/// as <XX> in hexadecimal, and the characters that are invisible or turn
/// the direction of the text (no-break and zero-width spaces, the
/// byte-order mark, the bidirectional controls) as <U+XXXX>.
std::string Visible(const std::string& bytes, Decoder decode);

/// `text` with each line longer than 78 characters broken after the last
/// `/` or `\\` that leaves it short enough, and so on with what is left:
/// a path breaks between its folders, never inside a name. A line with
/// no such place is left as it is.
std::string WrappedAtFolders(const std::string& text);

/// `text` as it is when no line of it is longer than 78 characters;
/// otherwise its lines joined into one paragraph and broken again at
/// blanks, to fit (a word longer than a line is left whole). A long file
/// name filled into a sentence makes its lines too long.
std::string Refitted(const std::string& text);

/// The lines of `lines`, a range of three or more as first-last:
/// "2, 5, 9, 14-17".
std::string LineList(const std::vector<LineRange>& lines);

/// The mend of `trap` for a file saved by `tool`: in that tool's words
/// where `t` has them, the trap's own mend, which names no tool, otherwise.
/// Its fields are not filled in.
const char* MendOf(const Texts& t, Trap trap, Tool tool);

/// The warnings of `r`, one block a trap, each ending with an empty line;
/// empty when there are none. A block names every line of its trap and
/// shows the first kShownExamples of them in full. No line is longer than
/// 78 characters, but where a text from the file is.
std::string Warnings(const Result& r, const Texts& t, Decoder decode);

/// The warnings of `r` in short, one line each with its count and its
/// lines, under a heading; empty when there are none. A list of lines too
/// long for one line of 78 characters ends in "...".
std::string Recap(const Result& r, const Texts& t);

/// The map of the class `map`, as lines of 78 characters at most, `lines`
/// of them at most (but for a heading, three lines of columns and the
/// lines of the rows, which it always shows): a heading, a line a run of
/// columns (their numbers, their names in the header, what their cells hold,
/// what zhjegy does with them), the columns that do not fit counted on one
/// line, and then the lines that hold no student, on two lines at most.
std::string MapText(const ColumnMap& map, const Texts& t, Decoder decode,
                    std::size_t lines);

/// The Hungarian article before the number `n` as it is read: "az" before
/// a vowel (az 1., az 5., az 50.), "a" otherwise; capitalized when
/// `capital` is true.
const char* ArticleOf(uint64_t n, bool capital);

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_REPORT_H_
