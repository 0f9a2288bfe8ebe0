// Every sentence that the checker shows, one table per language.
//
// A text may hold fields in braces, which the report fills in: {file},
// {folder}, {path}, {line}, {code}, {points}, {total}, {grade}, {word},
// {rest}, {other}, {n}, {status}. Texts end without a line end unless they
// hold more than one line.

#ifndef ZHJEGY_CHECKER_TEXTS_H_
#define ZHJEGY_CHECKER_TEXTS_H_

#include "Checker.h"

namespace ellenor {

/// What the report says of one trap.
struct TrapText {
  const char* title;   ///< The trap, in a few words.
  const char* cause;   ///< What zhjegy does with such a line.
  const char* mend;    ///< What the teacher does about it.
  const char* detail;  ///< About one line: {word}, {rest}, {other}; or "".
};

/// The checker's words in one language.
struct Texts {
  const char* open_quote;  ///< Around a text taken from the file.
  const char* close_quote;
  const char* usage;     ///< The command line is wrong.
  const char* checking;  ///< {file}
  // Why zhjegy would refuse the file: {file}.
  const char* missing;
  const char* directory;
  const char* unopenable;
  const char* utf16;
  const char* read_error;
  const char* refused;  ///< After any of them: {status}
  // A warning: its heading, then one item per line shown.
  const char* heading;      ///< {title} {n}
  const char* lines_one;    ///< "1 line"
  const char* lines_many;   ///< {n} lines
  const char* item;         ///< {line} {code} {points} {total} {grade}
  const char* item_unread;  ///< {line} {code}: a line zhjegy never reads.
  const char* no_code;      ///< In place of an empty code.
  const char* no_points;    ///< In place of an empty list of points.
  const char* more;         ///< {n}: lines not shown.
  TrapText traps[kTrapCount];
  // The end of the check.
  const char* clean;   ///< No warning at all.
  const char* warned;  ///< {file}
  const char* not_t1;  ///< The file is not named t1.txt.
  // Grading with zhjegy.
  const char* grading;  ///< {folder}
  const char* graded;   ///< {n}
  const char* results;  ///< {path}
  const char* status0;  ///< zhjegy's statuses, in words.
  const char* status1;
  const char* status2;
  const char* status_other;      ///< {status}
  const char* zhjegy_missing;    ///< {path}
  const char* zhjegy_unstarted;  ///< {path}
  const char* press_enter;
};

/// The checker's words in English.
extern const Texts kEnglish;
/// The checker's words in Hungarian.
extern const Texts kHungarian;

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_TEXTS_H_
