// Every sentence that the checker shows, one table per language.
//
// A text may hold fields in braces, which the report fills in: {file},
// {folder}, {path}, {line}, {code}, {points}, {total}, {grade}, {word},
// {rest}, {other}, {space}, {character}, {lines}, {title}, {n}, {status},
// {graded}, {option}, {place}, {columns}, {column} (a column's number,
// from 1), {letter} (its letters in a spreadsheet: F); and, in Hungarian,
// the article before a number, {Az} before {line}, {az} before {other} and
// {az_column} before {column} ("a" or "az", as the number is read). Texts end
// without a line end unless they hold more than one line.

#ifndef ZHJEGY_CHECKER_TEXTS_H_
#define ZHJEGY_CHECKER_TEXTS_H_

#include "Checker.h"

namespace ellenor {

/// What the report says of one trap.
struct TrapText {
  const char* title;   ///< The trap, in a few words.
  const char* cause;   ///< What zhjegy does with such a line.
  const char* mend;    ///< What the teacher does about it.
  const char* detail;  ///< About one line: {word}, {rest}, {other},
                       ///< {space}; or "".
};

/// A trap's mend in the words of the tool that saved the file, one text a
/// tool; nullptr where the trap's own mend, which names no tool, serves.
struct ToolMend {
  Trap trap;
  const char* excel;
  const char* google_sheets;
  const char* libreoffice;
};

/// How many traps have a mend in a tool's words.
inline constexpr std::size_t kToolMendCount = 6;

/// The checker's words in one language.
struct Texts {
  const char* open_quote;  ///< Around a text taken from the file.
  const char* close_quote;
  const char* too_many;    ///< More than one file was given.
  const char* empty_arg;   ///< An empty file name was given.
  const char* bad_option;  ///< {option}: an option the checker lacks.
  const char* help;        ///< --help: the usage and the statuses.
  const char* checking;    ///< {file}
  // Why zhjegy would refuse the file, or why it could not be checked.
  const char* missing;
  const char* no_folder;
  const char* directory;
  const char* unopenable;
  const char* utf16;
  const char* read_error;
  const char* out_of_memory;
  const char* refused;    ///< After those zhjegy refuses too: {status}
  const char* unchecked;  ///< After read_error, out_of_memory: {status}
  // A warning: its heading, the lines it covers, then one item per line
  // shown.
  const char* heading;      ///< {title} {n}
  const char* lines_one;    ///< "1 line"
  const char* lines_many;   ///< {n} lines
  const char* line_label;   ///< Before the one line of a warning.
  const char* lines_label;  ///< Before its lines, when it has more.
  const char* item;         ///< {line} {code} {points} {total} {grade}
  const char* item_unread;  ///< {line} {code}: a line zhjegy never reads.
  const char* item_code;    ///< {line} {code}: a line shown by its code.
  /// After the item of the line that a Ctrl-Z stands inside: {rest}, what
  /// zhjegy never reads of it.
  const char* item_cut;
  const char* no_code;      ///< In place of an empty code.
  const char* no_code_bom;  ///< In place of a code that is a UTF-8 mark.
  const char* no_points;    ///< In place of an empty list of points.
  const char* more_one;     ///< One line not shown in full.
  const char* more_many;    ///< {n}: lines not shown in full.
  /// The names of kInvisibleSpaces, in their order.
  const char* spaces[kInvisibleSpaceCount];
  /// Any other invisible space or character: {character}, its code point
  /// as U+XXXX.
  const char* other_space;
  TrapText traps[kTrapCount];
  /// The mends of kCrLineEnds, kSeparator, kDecimal and kInvisibleSpace in
  /// a tool's words.
  ToolMend tool_mends[kToolMendCount];
  /// Where the Ctrl-Z stands, the {place} of its mend: {line}, for
  /// CtrlZPlace kStart, kEnd and kInside.
  const char* ctrl_z_places[3];
  // The end of the check.
  const char* recap;        ///< Heads the warnings in short.
  const char* recap_item;   ///< {title} {n} {lines}
  const char* clean;        ///< No warning at all.
  const char* no_students;  ///< No line holds a student, and none warned.
  const char* warned;       ///< {file}
  const char* not_t1;       ///< The file is not named t1.txt.
  const char* txt_txt;      ///< Its name ends in .txt.txt: {file}
  /// A missing file has a {file} with one more .txt beside it.
  const char* txt_txt_beside;
  /// Its name ends in .csv (LibreOffice's Text CSV, say): {file}
  const char* csv_name;
  /// Its name ends in .tsv (Google Sheets' download, say): {file}
  const char* tsv_name;
  const char* not_regular;  ///< t1.txt is no regular file: not graded.
  const char* old_results;  ///< {path}: an Eredmeny.txt that was there.
  // Grading with zhjegy.
  const char* grading;        ///< {folder}
  const char* graded;         ///< {n}
  const char* results;        ///< {path}
  const char* status0;        ///< zhjegy's statuses, in words.
  const char* status0_clean;  ///< Status 0 after no warnings.
  /// After status0, when the file could not be checked.
  const char* graded_unchecked;
  /// The class file's path is longer than the system opens.
  const char* too_long;
  /// Eredmeny.txt is the class file under another name: not graded.
  const char* results_same;
  /// Eredmeny.txt is no plain file but {kind}: not graded. {path}
  const char* results_special;
  /// Eredmeny.txt is a link to {kind}: not graded. {path}
  const char* results_special_link;
  /// The {kind}s of those two: a FIFO, a device, a socket, anything else.
  const char* results_kinds[4];
  /// In place of `results` when Eredmeny.txt is a link: {path} {target}
  const char* results_link;
  /// After zhjegy's run, the class file no longer holds what was checked.
  const char* changed;
  /// Eredmeny.txt's line {line} is {found}, where zhjegy writes
  /// {expected}.
  const char* results_other;
  /// Eredmeny.txt lacks line {line}: {expected}; {students} students.
  const char* results_short;
  /// Eredmeny.txt goes on after the class: its line {line} is {found}.
  const char* results_long;
  /// Eredmeny.txt, or the class file, could not be read back to compare.
  const char* results_unread;
  /// Eredmeny.txt differed from the lines foretold, then no longer did.
  const char* results_changing;
  /// zhjegy's summary counts {graded} students, the class has {n}.
  const char* summary_count;
  /// The class's folder is too long a path to start zhjegy in: {folder}
  const char* folder_too_long;
  const char* status1_empty;    ///< Eredmeny.txt is empty.
  const char* status1_partial;  ///< {n}: lines written before the failure.
  const char* status1_unread;   ///< Eredmeny.txt could not be read back.
  const char* status2;
  /// Last, when zhjegy made no grades or not all after a check.
  const char* ungraded;
  const char* status_other;    ///< {status}
  const char* zhjegy_missing;  ///< {path}
  /// The checker cannot tell where its own program file is.
  const char* self_unknown;
  const char* zhjegy_unstarted;  ///< {path}
  const char* zhjegy_unwaited;   ///< {path}
  const char* folder_failed;     ///< {folder}
  const char* press_enter;
  /// One column that the mend of kOutsizedColumn deletes, its {columns}:
  /// {column} {letter}; in Hungarian, {az_column}.
  const char* column_item;
  const char* column_and;  ///< Between two of them.
  /// A column as column_item has it, with its {name} in the header.
  const char* column_item_named;
  /// The mend of kNameColumn that names the {columns} to delete.
  const char* name_columns_mend;
  // The map of the class: how zhjegy reads its columns.
  const char* map_heading;        ///< A class without a header.
  const char* map_heading_named;  ///< {line} {az}: the header's line.
  /// What zhjegy does with a column, by Use: the code, counted as points,
  /// stops the points, not read.
  const char* map_uses[4];
  const char* map_outsized;  ///< In place of map_uses' second: no points.
  /// In place of map_uses' second: the points possible of a task.
  const char* map_possible;
  /// In place of map_uses' second: the points as a percentage.
  const char* map_share;
  /// In place of map_uses' third: a number counted, then the stop.
  const char* map_counted_stops;
  const char* map_none;  ///< No row holds points that zhjegy counts.
  const char* map_more;  ///< {n} {last}: columns not shown.
  const char* map_rows;  ///< Before the lines that hold no student.
  /// The kinds of those rows, by RowKind: a title, the header, the header
  /// again, sums or maxima, statistics or weights.
  const char* map_row_kinds[5];
};

/// The checker's words in English.
extern const Texts kEnglish;
/// The checker's words in Hungarian.
extern const Texts kHungarian;

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_TEXTS_H_
