// The checker's findings on the traps of real gradebook exports, its
// silence on clean classes, and the exact words of its report.

#include "Checker.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Report.h"
#include "Summaries.h"
#include "System.h"
#include "TestUtil.h"
#include "Texts.h"
#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ellenor::Check;
using ellenor::Finding;
using ellenor::Refusal;
using ellenor::Result;
using ellenor::Trap;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

// One expected finding: the trap, and every line it covers, as the report
// lists them.
struct Want {
  Trap trap;
  const char* lines;
};

struct TrapCase {
  const char* name;
  std::string bytes;
  std::vector<Want> want;  // In the order of Trap.
};

Result CheckBytes(const std::string& bytes) {
  TempDir dir;
  WriteFile(dir / "t1.txt", bytes);
  return Check(dir / "t1.txt");
}

// A class of `n` Neptun codes, each with two points, from line 1 on.
std::string NeptunClass(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    s += "ABC" + std::to_string(100 + i) + "\t10\t20\r\n";
  }
  return s;
}

// Every finding of `r` as "trap: lines" text, for a readable failure.
std::string Described(const Result& r) {
  std::string s;
  for (const Finding& f : r.findings) {
    s += std::to_string(static_cast<int>(f.trap)) + ": " +
         ellenor::LineList(f.lines) + "; ";
  }
  return s;
}

// A date of every month, as a spreadsheet writes it in English (10-Feb)
// and in Hungarian (márc. 10.), the Hungarian both in UTF-8 and in
// Windows-1250: one line each, from line 1 on.
std::string DatesOfEveryMonth() {
  const char* const months[] = {
      "10-Jan",          "10-Feb",      "10-Mar",           "10-Apr",
      "10-May",          "10-Jun",      "10-Jul",           "10-Aug",
      "10-Sep",          "10-Oct",      "10-Nov",           "10-Dec",
      "jan. 10.",        "febr. 10.",   "m\xc3\xa1rc. 10.", "m\xe1rc. 10.",
      "\xc3\xa1pr. 10.", "\xe1pr. 10.", "m\xc3\xa1j. 10.",  "m\xe1j. 10.",
      "j\xc3\xban. 10.", "j\xfan. 10.", "j\xc3\xbal. 10.",  "j\xfal. 10.",
      "aug. 10.",        "szept. 10.",  "okt. 10.",         "nov. 10.",
      "dec. 10.",
  };
  std::string s;
  int n = 0;
  for (const char* month : months) {
    s += "K" + std::to_string(++n) + " 5 " + month + " 5\n";
  }
  return s;
}

// Exports as Excel, LibreOffice, Google Sheets and Notepad write them, each
// with the trap it must show.
const TrapCase kTrapCases[] = {
    // Rows of maxima and averages under lower-case words without accents,
    // as a Moodle export of user names has them.
    {"SummaryRowsUnderWordsWithoutAccents",
     "kiss.anna\t10\t12\t8\nnagy.bela\t15\t20\t18\ntoth.peter\t5\t9\t4\n"
     "szabo.eva\t12\t14\t10\nvarga.zoli\t18\t16\t20\nmax\t20\t20\t20\n"
     "atlag\t12\t14\t12\n",
     {{Trap::kSummaryRow, "6, 7"}}},
    // Excel's MS-DOS text writes its no-break space as byte FF: beside a
    // digit it joins a point to the code, at the end of a code it hides
    // in it.
    {"NoBreakSpaceOfCodePage852",
     "ABC123\xff\x31\x30\t5\r\nDEF456\t20\t5\r\nGHI789\xff\t7\t8\r\n",
     {{Trap::kInvisibleSpace, "1"}, {Trap::kHiddenInCode, "3"}}},
    // A class after the points (10.B), whose 10 zhjegy counts: a note
    // that starts with a number.
    {"ClassAfterThePoints",
     "ABC123\t5\t6\t10.B\r\nDEF456\t7\t8\t10.B\r\nGHI789\t9\t9\t10.A\r\n",
     {{Trap::kNumberInNote, "1-3"}}},
    // A title or a header whose word starts with a number: the 9 of 9.B
    // and the 1 of "1. feladat" are read as points of the line.
    {"TitleAndHeaderWithNumbersInWords",
     "Matematika 9.B \xe2\x80\x93 1. t\xc3\xa9mak\xc3\xb6z\xc3\xa9pi\n"
     "E-mail\t1. feladat\t2. feladat\nabc123\t10\t20\nxyz789\t5\t5\n",
     {{Trap::kWord, "1, 2"}}},
    // An error value in place of a code, among the points, and in the last
    // column of points, where a point was meant.
    {"ErrorValueAsCodeOrAmongThePoints",
     "ABC123 10 20\n #N/A 5 4 3\nDEF456 7 #DIV/0!\nGHI789 7 #DIV/0! 2,0\n",
     {{Trap::kErrorValue, "2-4"}}},
    {"DecimalsThatAreWhole",
     "ABC123\t10,0\t5,0\t8,0\r\nDEF456\t25,0\t25,0\t0,0\r\n"
     "GHI789\t9.0\t20\t9\r\n",
     {{Trap::kDecimal, "1-3"}}},
    {"FractionsTakeTheWholeDecimalsAlong",
     "A 10,0 5\nB 7,5 5\nC 8 10.0\nD 1 2\n",
     {{Trap::kFraction, "1-3"}}},
    {"EmptyCodeCell",
     "ABC123 10\n\t15\t10\t20\n",
     {{Trap::kEmptyFirstCell, "2"}}},
    {"ErrorValues",
     "ABC123 25 #HI\xc3\x81NYZIK 20\nDEF456 10 #N/A 5\n",
     {{Trap::kErrorValue, "1, 2"}}},
    {"RowEmptiedWithTheDeleteKey",
     "A 10\n\t\t\t\nB 20\n",
     {{Trap::kNoCode, "2"}}},
    {"MarkBeforeAnEmptyFirstLine",
     "\xef\xbb\xbf\r\nA 50\r\n",
     {{Trap::kNoCode, "1"}}},
    {"MacintoshLineEnds",
     "A 10 20\rB 30 40\rC 50\r",
     {{Trap::kCrLineEnds, "1"}}},
    {"HeaderOfTaskNumbers",
     "Neptun 1 2 3 4\nA 10 20 5 5\n",
     {{Trap::kHeaderNumbers, "1"}}},
    {"StudentsAfterAnEmptyLine",
     "A 10\n\nB 20\n\nC 30\n",
     {{Trap::kAfterEnd, "3, 5"}}},
    // A line whose points an invisible space cuts short tells nothing of
    // the columns: the grade column of the others is warned of all the
    // same, in a class of eight.
    {"GradeColumnBesidePointsCutShort",
     "kiraly_z4\t6\t7\t17\t19\t4\t5\t9\t11\t5\n"
     "kovacsi\t7\t9\t23\t23\t7\t5\t10\t11\t5\n"
     "farkas_z6\t1\t1\t9\t1\t3\t1\t2\t0\t1\n"
     "szilagyi_l9\t3\t5\t7\t17\t3\t4\t5\t12\t5\n"
     "\t\t\t\t\t\t\t\t\t\n"
     "molnarb\t6\t9\t21\t19\t4\t3\t7\t13\t5\n"
     "szoke_d9\t2\t7\t8\t15\xe2\x80\x84"
     "5\t2\t9\t9\t5\n"
     "nemetha\t4\t6\t16\t14\t3\t4\t9\t9\t5\n"
     "kissanna\t0\t1\t4\t2\t0\t0\t3\t0\t1\n",
     {{Trap::kGradeColumn, "1-4, 6, 8, 9"},
      {Trap::kNoCode, "5"},
      {Trap::kInvisibleSpace, "7"}}},
    // A no-break space inside a name after the points cuts no point
    // short: its line tells of the total column as any other.
    {"TotalColumnBeforeANameWithANoBreakSpace",
     "ABC123\t10\t5\t15\tKiss\xc2\xa0"
     "Anna\t1767207000\n"
     "DEF456\t20\t5\t25\tNagy B\xc3\xa9la\t1767207000\n"
     "GHI789\t8\t4\t12\tT\xc3\xb3th P\xc3\xa9ter\t1767207000\n"
     "JKL012\t12\t9\t21\tSzab\xc3\xb3 \xc3\x89va\t1767207000\n"
     "MNO345\t15\t10\t25\tVarga Zolt\xc3\xa1n\t1767207000\n",
     {{Trap::kTotalColumn, "1-5"}}},
    // The first student's code holds a zero-width space: it has the
    // class's shape as the teacher sees it, so the line is no title.
    {"ZeroWidthSpaceInTheFirstCode",
     "kissan\xe2\x80\x8b"
     "na 7 4 3\nnagybela 5 5 5\ntoth.peter 1 2 3\nszabo_eva 4 4 4\n"
     "varga.zoli 3 3 3\nkiss.bela 2 2 2\n",
     {{Trap::kHiddenInCode, "1"}}},
    // A CSV's row of averages after the empty line, by its first cell.
    {"AveragesOfACsvAfterAnEmptyLine",
     "kiss.anna;1;2\r\nnagy.bela;3;4\r\n\r\n\xc3\x81tlag:;2;3\r\n",
     {{Trap::kSeparator, "1, 2"}}},
    // A column of times of download holds no points: an error value in
    // the notes before it stands after the points, and its line tells of
    // the total column as any other.
    {"ErrorValueInTheNotesBeforeATimeOfDownload",
     "anna\t30\t10\t20\t\t1760646561\r\nbela\t12\t5\t7\t\t1760646561\r\n"
     "cili\t9\t4\t5\t#N/A\t1760646561\r\ndani\t25\t20\t5\t\t1760646561\r\n"
     "emma\t16\t8\t8\t\t1760646561\r\nferi\t3\t1\t2\t\t1760646561\r\n",
     {{Trap::kTotalColumn, "1-6"}, {Trap::kOutsizedColumn, "2, 5, 6"}}},
    // Rows of the whole class after the empty line are no students that
    // it keeps from being graded: the teacher deletes them all the same.
    {"StatisticsAfterAnEmptyLine",
     "A 10\t5\nB 20\t7\n\nStd. dev.\t4,27\t2,15\nMax\t20\t7\nC 30\t1\n",
     {{Trap::kAfterEnd, "6"}}},
    {"StudentsAfterACtrlZ",
     "ABC123 40\x1a\r\nDEF456 50\r\nGHI789 45",
     {{Trap::kAfterCtrlZ, "2, 3"}}},
    {"StudentOnTheLineOfTheCtrlZ",
     "A 40\nB 10\x1a"
     "C 20\n",
     {{Trap::kAfterCtrlZ, "2"}}},
    // Either line of a repeated code may be the wrong one: both are named.
    {"SameCodeTwice", "A 10\nB 20\nA 30\n", {{Trap::kDuplicate, "1, 3"}}},
    {"SameCodeInAnotherLetterCase",
     "ABC123 10\nDEF456 20\nabc123 30\n",
     {{Trap::kDuplicate, "1, 3"}}},
    {"SemicolonSeparated", "ABC123;10;5;8\n", {{Trap::kSeparator, "1"}}},
    {"SemicolonInAWord", "A 10 x;y\n", {{Trap::kSeparator, "1"}}},
    // The separator says it all: what stops the points is not warned of
    // again.
    {"SemicolonInTheCodeThenAWord", "ABC;10 5 hi\n", {{Trap::kSeparator, "1"}}},
    {"CommaSeparated", "A 10,20,30\nB 10, 20\n", {{Trap::kSeparator, "1, 2"}}},
    // A comma after a word, before a quote or before another comma: the
    // fields of a CSV all the same.
    {"CommaSeparatedAfterAWord",
     "kiss,hi\xc3\xa1nyzott,4,3\n\"Kiss Anna\",,5\nnagy,\"x\",2\n",
     {{Trap::kSeparator, "1-3"}}},
    // Commas in the code: the line as a CSV of Excel, with a comma as the
    // list separator, is one word; a comma before the last digit counts.
    {"CommaSeparatedCodes",
     "ABC123,10,5\nDEF456,-5,10\nG,5\n",
     {{Trap::kSeparator, "1-3"}}},
    {"SignStandingApart", "A 10 - 5\nB 10 + 5\n", {{Trap::kLoneSign, "1, 2"}}},
    // A gradebook's dash for no grade, a cell of its own: a word, for the
    // teacher to decide; the last cell, it changes no grade.
    {"DashForNoGradeInACell",
     "A\t10\t-\t5\nB\t10\t5\t-\nC\t- 5\t5\n",
     {{Trap::kLoneSign, "3"}, {Trap::kWord, "1"}}},
    {"NumberBeyond32Bits", "A 10 99999999999 5\n", {{Trap::kTooLarge, "1"}}},
    {"NameSplitAsTheCode",
     "Kov\xc3\xa1"
     "cs Anna 10 20 30\n",
     {{Trap::kWord, "1"}}},
    {"TitleRow", "Z\xc3\xa1rthelyi dolgozat\nA 10\n", {{Trap::kWord, "1"}}},
    // Words with a point or a slash in them are no dates.
    {"AbsentAmongThePoints",
     "A 10 hi\xc3\xa1nyzott 5\nB 5 n/a 5\nC 1 abs. 2\n",
     {{Trap::kWord, "1-3"}}},
    {"NameColumnAfterTheCode",
     "ABC123\tKiss Anna\t10\t20\r\nDEF456\tNagy B\xc3\xa9la\t5\t5\r\n"
     "12345 Kov\xe1"
     "cs 10\r\nB\tNagy\t5\t5\r\n",
     {{Trap::kNameColumn, "1-4"}}},
    {"PercentageColumn",
     "A 10 20 60%\nB 10 20 7,5%\nC 10 %\n",
     {{Trap::kPercent, "1-3"}}},
    {"DatesFromTypedNumbers",
     "A m\xc3\xa1j. 10. 5\nB 10-May 5\nC 2026.05.10. 5\nD 10/05/2026\n"
     "E 05.10. 3\nF 5. m\xe1j. 2\nG May-10 1\nH 2026.05.10 1\n",
     {{Trap::kDate, "1-8"}}},
    {"DatesOfEveryMonth", DatesOfEveryMonth(), {{Trap::kDate, "1-29"}}},
    {"NoBreakSpaceInTheCode",
     "ABC123\xc2\xa0"
     "30\t10\t5\n",
     {{Trap::kInvisibleSpace, "1"}}},
    {"InvisibleSpacesInPoints",
     "A 10\xe2\x80\xaf"
     "20\nB 10\xe3\x80\x80"
     "20\nC 10\xe2\x80\x8b"
     "5\nD 1\xe2\x80\x87"
     "000\n",
     {{Trap::kInvisibleSpace, "1-4"}}},
    // One line, though the space stands between its code and a point and
    // between points.
    {"NoBreakSpacesInTheCodeAndAPoint",
     "A\xc2\xa0"
     "30 10\xc2\xa0"
     "20\nC 5\n",
     {{Trap::kInvisibleSpace, "1"}}},
    {"NoBreakSpaceOfWindows1250",
     "Kov\xe1"
     "cs\xa0"
     "30 10\n",
     {{Trap::kInvisibleSpace, "1"}}},
    // Each line feed is followed by the NUL of its two bytes: three lines.
    {"Utf16WithoutItsMark",
     "A\0 \0"
     "5\0"
     "0\0\r\0\n\0B\0 \0"
     "7\0\r\0\n\0"s,
     {{Trap::kNulBytes, "1-3"}}},
    {"SeveralTrapsInOrder",
     "\t15\t10\n"
     "B 10,5\n"
     "B 20\n",
     {{Trap::kEmptyFirstCell, "1"},
      {Trap::kFraction, "2"},
      {Trap::kDuplicate, "2, 3"}}},
    // A header elsewhere than on the first line is a student of odd
    // points, not a header.
    {"RowsOfTotalsUnderNeptunCodes",
     NeptunClass(10) + "\xc3\x96sszesen\t120\t95\t110\r\n" +
         "\xc3\x81tlag\t20\t16\t18\r\nMax 30 30\r\nPontsz\xc3\xa1m 1 2 3\r\n",
     {{Trap::kSummaryRow, "11-13"}, {Trap::kOddCode, "14"}}},
    {"RowOfPointsUnderUserNames",
     "kiss.anna 10\nnagyb 20\ntoth_peter2 5\nszabo-eva 7\nvarga 3\n"
     "pontsz\xc3\xa1m 30\n",
     {{Trap::kOddCode, "6"}}},
    // A real student whose line has another trap is no row of totals.
    {"StudentWithAnotherTrapIsNoRowOfTotals",
     NeptunClass(10) + "XY12\t7,5\t10\r\n",
     {{Trap::kFraction, "11"}}},
    {"NeptunCodeTypedWithABlank",
     NeptunClass(10) + "XYZ 123\t7\t10\r\n",
     {{Trap::kSplitCode, "11"}}},
    // Moodle's dates, with the month's whole name.
    {"DatesWithTheMonthsName",
     "A 10 2025. okt\xc3\xb3"
     "ber 5., 14:03\nB 10 2025. m\xc3\xa1jus 10.\n"
     "C 10 October 5, 2025\n",
     {{Trap::kDate, "1-3"}}},
    {"DatesThatExcelWrites",
     "A 2025. 10. 05. 5\nB 2025.10.05. 5\nC m\xc3\xa1j. 10. 5\nD m\xc3\xa1j.10 "
     "5\n"
     "E 10-m\xc3\xa1j 5\nF 10-May-2025 5\nG 5/10/2025 5\n",
     {{Trap::kDate, "1-7"}}},
    {"AnyUnicodeSpaceJoiningPoints",
     "A 10\xe2\x80\x89"
     "20\nB 10\xe2\x80\x8a"
     "20\nC 10\xe1\x9a\x80"
     "20\nD\xe2\x80\x83"
     "10 5\n",
     {{Trap::kInvisibleSpace, "1-4"}}},
    {"RowsOfSumsWhateverTheirCode",
     "Kiss_Anna 10 20 5\nNagy_Bela 5 5 5\nToth_Peter 20 20 1\n"
     "Szabo_Eva 1 2 3\nAnna_Kiss 36 47 14\n",
     {{Trap::kSummaryRow, "5"}}},
    // A class that mostly failed has a grade column of 1s and 2s alone:
    // it matches on every line, where no column of points would.
    {"GradeColumnOfOnesAndTwos",
     "A 4 3 12 1\nB 1 1 2 1\nC 5 6 12 2\nD 6 5 12 2\nE 4 4 11 1\n",
     {{Trap::kGradeColumn, "1-5"}}},
    // A code typed with a blank gives a point too many, which hides the
    // grade column on its line alone.
    {"GradeColumnBesideACodeTypedWithABlank",
     "71284 590425\t5\t6\t15\t-2\t2\n72150709244\t0\t1\t0\t-2\t1\n"
     "79888228365\t1\t0\t3\t-4\t1\n70109947681\t3\t4\t10\t0\t1\n"
     "78793287443\t1\t2\t5\t-3\t1\n77730246894\t5\t6\t12\t-4\t1\n",
     {{Trap::kGradeColumn, "2-6"}, {Trap::kSplitCode, "1"}}},
    // The rows after the end of the class tell of its columns, and their
    // codes are looked up: once the end is mended, zhjegy grades them. But
    // zhjegy never reads them, and only the lines that it grades are
    // named for a column or a code.
    {"GradeColumnOfAClassThatACtrlZEndsEarly",
     "YD6EBX\t7\t6\t8\t5\t21\t4\r\n\x1a"
     "CQ2IXB\t2\t3\t4\t1\t3\t1\r\nE560ZA\t10\t7\t8\t9\t21\t5\r\n"
     "CJJCR2\t1\t3\t3\t5\t6\t1\r\nFB9AQ4\t4\t4\t3\t3\t14\t2\r\n",
     {{Trap::kAfterCtrlZ, "2-5"}, {Trap::kGradeColumn, "1"}}},
    {"GradeColumnOfAClassThatAnEmptyLineEndsEarly",
     "YD6EBX\t7\t6\t8\t5\t21\t4\r\n\r\n"
     "CQ2IXB\t2\t3\t4\t1\t3\t1\r\nE560ZA\t10\t7\t8\t9\t21\t5\r\n"
     "CJJCR2\t1\t3\t3\t5\t6\t1\r\nFB9AQ4\t4\t4\t3\t3\t14\t2\r\n",
     {{Trap::kAfterEnd, "3-6"}, {Trap::kGradeColumn, "1"}}},
    {"SameCodeBeforeAndAfterACtrlZ",
     "A 10\n\x1a"
     "B 5\nA 7\n",
     {{Trap::kAfterCtrlZ, "2, 3"}, {Trap::kRepeatedAfterEnd, "1"}}},
    {"SameCodeBeforeAndAfterAnEmptyLine",
     "A 10\nB 20\n\nB 5\nC 7\na 7\n",
     {{Trap::kAfterEnd, "4-6"}, {Trap::kRepeatedAfterEnd, "1, 2"}}},
    // A first student whose points count up is no header: a header's
    // first cell is a title, not a code with digits, a number or an
    // e-mail address.
    {"FirstStudentsPointsCountUp",
     "ABC123\t1\t2\t3\r\nDJ7WPA\t20\t18\t15\r\nPZ4RJE\t0\t0\t0\r\n"
     "K3LMNO\t15\t15\t15\r\nX9Y8Z7\t0\t0\t0\r\n",
     {}},
    {"FirstStudentsPointsCountUpUnderAnEmailAddress",
     "kiss.anna@iskola.hu 1 2 3\nnagy.bela@iskola.hu 9 9 9\n",
     {}},
    // A column of feedback between two tasks (Teams), cut at tabs: text
    // among the points, on the lines that hold some; with blanks, the
    // words are a word among the points.
    {"FeedbackBetweenTwoTasks",
     "A1\t5\tj\xc3\xb3\t6\r\nB2\t7\t\t8\r\nC3\t9\thiba van\t9\r\n",
     {{Trap::kNameColumn, "1, 3"}}},
    // A half point behind a name column: the same check names both, so
    // that deleting the names brings no new warning.
    {"HalfPointBehindANameColumn",
     "ABC123\tKiss Anna\t5\t7,5\r\nDEF456\tNagy Bela\t6\t8\r\n"
     "GHI789\tToth Eva\t9\t9\r\n",
     {{Trap::kNameColumn, "1-3"}, {Trap::kFraction, "1"}}},
    // A form's score before its answers: the answers, numbers too, are no
    // points once a name stands between; a number right after it is one.
    {"FormScoreBeforeItsAnswers",
     "ABC123\t34 / 50\tKiss Anna\t4,0\tIgaz\r\n"
     "DEF456\t21 / 50\tNagy Bela\t3,5\tHamis\r\n",
     {}},
    {"FormScoreBeforeAPoint",
     "ABC123\t34 / 50\t5\r\nDEF456\t21 / 50\t7\r\n",
     {{Trap::kWord, "1, 2"}}},
    // Moodle's time of the download after the points, in quotes, its
    // commas the cell's own; without tabs, the commas part the columns.
    {"QuotedDateAfterThePoints",
     "ABC123\t5\t6\t\"Thursday, 31 December 2026, 11:55 PM\"\r\n"
     "DEF456\t7\t8\t\"Thursday, 31 December 2026, 11:55 PM\"\r\n",
     {}},
    // The best points of each task, under Legjobb, in a class whose codes
    // are names: a row of maxima all the same.
    {"BestRowOfAClassOfNames",
     "Kiss_Anna\t5\t9\r\nNagy_Bela\t10\t7\r\nToth_Eva\t3\t4\r\n"
     "Legjobb\t10\t9\r\n",
     {{Trap::kSummaryRow, "4"}}},
    // A word in the last column of points, where three rows in four hold
    // points: a point that the teacher decides; on two rows in three, it
    // is a note.
    {"WordInTheLastColumnOfPoints",
     "A1\t5\t6\r\nB2\t7\tabs\r\nC3\t8\t9\r\nD4\t9\t9\r\n",
     {{Trap::kWord, "2"}}},
    {"WordInTheLastColumnOfTwoPoints",
     "A1\t5\t6\r\nB2\t7\tabs\r\nC3\t8\t9\r\n",
     {}},
    // A minus that code page 1250 could not hold (−), saved as a ?.
    {"MinusSavedAsAQuestionMark",
     "A1\t5\t6\r\nB2\t7\t?2\r\nC3\t8\t-1\r\n",
     {{Trap::kOtherMinus, "2"}}},
    // A note's number counts where the note shares its cell with it; after
    // blanks alone, it is a point like any other.
    {"NoteThatStartsWithANumber",
     "A\t12\t0\t9\t10 perc k\xc3\xa9s\xc3\xa9s\nB\t1\t2\tbeteg\n"
     "C 12 0 9 10 perc\n",
     {{Trap::kNumberInNote, "1"}}},
    {"CodeInScientificNotation",
     "7,23457E+10\t10\n7E+10\t5\n",
     {{Trap::kScientificCode, "1, 2"}}},
    // Under a word, maxima above the students and averages among them are
    // held to every row; a student called Max is a student.
    {"MaximaAboveAndAverageAmongTheStudents",
     "Max\t20\t20\t20\r\nABC123\t10\t5\t8\r\n\xc3\x81tlag\t14\t9\t10\r\n"
     "DJ7WPA\t20\t18\t15\r\nPZ4RJE\t12\t4\t9\r\n",
     {{Trap::kSummaryRow, "1, 3"}}},
    // Averages with decimals under a word: a row to delete, not numbers to
    // retype.
    {"AverageRowWithDecimals",
     "ABC123\t10\t5\t8\r\nDJ7WPA\t20\t18\t15\r\n"
     "Oszt\xc3\xa1ly\xc3\xa1tlag\t14,33333\t10,66667\t10\r\n"
     "PZ4RJE\t12\t9\t7\r\n",
     {{Trap::kSummaryRow, "3"}}},
    {"CodesInQuotes",
     "\"ABC123\"\t10\n\"Kiss Anna\"\t5\nDEF456\t\"x\"\n",
     {{Trap::kWord, "2, 3"}, {Trap::kQuotedCode, "1, 2"}}},
    // A unit after points that go on; at the end it changes nothing.
    {"PointsWithAUnit",
     "A 10 pont 5 pont\nB 3 p. 4\nC 10 pont\n",
     {{Trap::kUnit, "1, 2"}}},
    {"StudentCalledMax", "Max 9 0 9\nA 10 10 10\nB 1 1 1\nC 2 3 4\n", {}},
    // A cell with line breaks: each line up to the closing quote is the
    // rest of it.
    {"CellBrokenOverLines",
     "A\t1\t\"x\ny\nz\"\r\nB\t2\t\"fine\"\r\nC\t3\r\n",
     {{Trap::kBrokenCell, "2, 3"}}},
    // Codes of letters alone after the points: one word on every row, no
    // two alike. Notes after the points of number codes are no codes.
    {"NamesAsCodesAfterThePoints",
     "6\t3\t8\tT\xc3\xb6r\xc3\xb6k\xc3\x96"
     "d\xc3\xb6n\n18\t4\t18\tFekete-Ors\n"
     "9\t3\t16\tkiss.julia\n9\t4\t16\tnagyb\n",
     {{Trap::kCodeNotFirst, "1-4"}}},
    // The codes between two columns of points are looked for past the
    // points before them.
    {"CodeColumnBetweenPoints",
     "5\t6\tABC121\t7\r\n9\t3\tABC122\t8\r\n4\t4\tABC123\t1\r\n",
     {{Trap::kCodeNotFirst, "1-3"}}},
    // User names after a column of numbers, before points with decimals
    // alone: the names follow the row's last whole number.
    {"UserNamesBeforePointsWithDecimals",
     "12\tkissa\t31,5\r\n9\tnagyb\t20,5\r\n7\ttothc\t10,5\r\n",
     {{Trap::kCodeNotFirst, "1-3"}, {Trap::kFraction, "1-3"}}},
    // A word among the points before the codes' column is one all the
    // same.
    {"WordAmongThePointsBeforeTheCodeColumn",
     "5\t6\tABC121\t7\r\n9\tx\tABC122\t8\r\n4\t4\tABC123\t1\r\n",
     {{Trap::kCodeNotFirst, "1-3"}, {Trap::kWord, "2"}}},
    // A zero-width space inside a code of digits, on a line of as many
    // points as the others: a character inside the code (1 and 6 of 16);
    // after a user name, it joins a point to it (kissb before 5).
    {"ZeroWidthSpaceInsideANumberCode",
     "12 5 6\n13 5 6\n14 5 6\n15 5 6\n17 5 6\n1\xe2\x80\x8b"
     "6 5 6\n",
     {{Trap::kHiddenInCode, "6"}}},
    {"ZeroWidthSpaceAfterAUserName",
     "kiss.anna 5 6\nnagyb 5 6\ntoth_p 5 6\nszabo.eva 5 6\nvarga 5 6\n"
     "kissb\xe2\x80\x8b"
     "5 6\n",
     {{Trap::kInvisibleSpace, "6"}}},
    // A code of letters alone in a column of codes is a code all the
    // same: the name after it is the name column's.
    {"CodeOfLettersInAColumnOfCodes",
     "ABC121\tKiss Anna\t5\t7\r\nABC122\tNagy Bela\t6\t8\r\n"
     "ABC123\tToth Eva\t9\t9\r\nszabo\tSzabo Eva\t4\t4\r\n",
     {{Trap::kNameColumn, "1-4"}}},
    {"NotesAfterThePointsOfNumberCodes",
     "1\t5\t6\n2\t5\t6\thi\xc3\xa1nyzott\n3\t1\t1\n4\t2\t2\n5\t3\t3\tbeteg\n",
     {}},
    // A total of the points before it, with a column of penalties or
    // bonuses after it.
    {"TotalAmongTheColumns",
     "ABC123\t10\t5\t8\t23\t0\r\nDJ7WPA\t20\t18\t15\t53\t0\r\n"
     "PZ4RJE\t12\t9\t7\t28\t3\r\nBX9K2L\t15\t12\t15\t42\t-2\r\n"
     "C4TQ8M\t3\t2\t4\t9\t0\r\n",
     {{Trap::kTotalColumn, "1-5"}}},
    {"TotalBeforeThePointsAndGradeAfterThem",
     "A 30 10 20 3\nB 15 5 10 1\nC 45 20 25 4\n",
     {{Trap::kTotalColumn, "1-3"}, {Trap::kGradeColumn, "1-3"}}},
    // Points with decimals after a word are points all the same.
    {"WordBeforePointsWithDecimals",
     "A 10 hi\xc3\xa1nyzott 5,0\nB 10 5,0 5,0\n",
     {{Trap::kDecimal, "2"}, {Trap::kWord, "1"}}},
    // A percentage column of a maximum of 20: the line with a cell left
    // empty has two numbers alone, and 15 is its share all the same.
    {"PercentColumnOnALineOfTwoNumbers",
     "A 10 5 75\nB 4 4 40\nC 8 2 50\nD 6 6 60\nE 3 15\n",
     {{Trap::kPercentColumn, "1-5"}}},
    // A test of one task, exported with its total: the two alike on
    // every line but those of two zeros, four at least, three apart.
    {"OneTaskAndItsTotal",
     "A1 5 5\nB2 17 17\nC3 0 0\nD4 30 30\nE5 17 17\n",
     {{Trap::kTotalColumn, "1, 2, 4, 5"}}},
    {"OneTaskAndItsTotalOnThreeLines", "A1 5 5\nB2 17 17\nD4 30 30\n", {}},
    {"OneTaskAndItsTotalOfTwoPointsApart",
     "A1 5 5\nB2 17 17\nD4 17 17\nE5 5 5\n",
     {}},
    {"RowOfMaximumsAboveNumericCodes",
     "Max 30 30\n1 20 20\n2 10 5\n3 5 5\n4 30 30\n12 7 7\n",
     {{Trap::kSummaryRow, "1"}}},
    // A column of text after the points with a number in its cell (a
    // section, a class) changes no grade, as any note there.
    {"SectionWithANumberAfterThePoints",
     "ABC121\t5\t7\tProgramming 1 - Group A\r\n"
     "ABC122\t6\t8\tProgramming 1 - Group B\r\n"
     "ABC123\t9\t9\tProgramming 1 - Group A\r\n",
     {}},
    // So does a word in the last column of points before such a section:
    // no point follows it.
    {"WordInTheLastColumnOfPointsBeforeASection",
     "ABC121\t5\t7\tProgramming 1\r\nABC122\t6\tx\tProgramming 1\r\n"
     "ABC123\t9\t9\tProgramming 2\r\n",
     {}},
    // ... but a word in a column of points, with points after it, is one.
    {"WordAmongThePointsBeforeASection",
     "ABC121\t5\t7\tProgramming 1\r\nABC122\tx\t8\tProgramming 1\r\n"
     "ABC123\t9\t9\tProgramming 2\r\n",
     {{Trap::kWord, "2"}}},
    // Names in quotes before the codes (Canvas's "Last, First"), and names
    // before the codes of points with decimals (Moodle's quiz results):
    // the code column is not the first, and two students of one surname
    // are no code twice.
    {"NamesInQuotesBeforeTheCodeColumn",
     "\"Kiss, Anna\"\tABC121\t5\t7\r\n\"Kiss, B\xc3\xa9la\"\tABC122\t6\t8\r\n"
     "\"Nagy, Cecil\"\tABC123\t9\t9\r\n",
     {{Trap::kCodeNotFirst, "1-3"}}},
    // The decimals, which stop the points once the code is moved to the
    // front, are named by the same check.
    {"NamesBeforeTheCodesOfPointsWithDecimals",
     "Kiss\tAnna\tABC121\t31,00\t6,00\r\nKiss\tB\xc3\xa9la\tABC122\t20,00\t5,"
     "00\r\n"
     "Nagy\tCecil\tABC123\t10,00\t4,00\r\n",
     {{Trap::kCodeNotFirst, "1-3"}, {Trap::kDecimal, "1-3"}}},
    // Names before the code column, as Moodle exports them: one heading
    // for their lines, whose mend moves the names after the points; the
    // header is a row to delete.
    {"NamesBeforeTheCodeColumnHaveOneHeading",
     "Vezet\xc3\xa9kn\xc3\xa9v\tKeresztn\xc3\xa9v\tAzonos\xc3\xadt\xc3\xb3\tZH1"
     "\r\n"
     "Kiss\tAnna\tABC121\t5\r\nNagy\tB\xc3\xa9la\tABC122\t7\r\n"
     "T\xc3\xb3th\tCsilla\tABC123\t9\r\n",
     {{Trap::kCodeNotFirst, "1-4"}, {Trap::kWord, "1"}}},
};

// Checks the bytes of `c` and holds the findings to what it wants: the
// traps in order, each with its lines, its count and its first example.
void ExpectFindings(const TrapCase& c) {
  const Result r = CheckBytes(c.bytes);
  EXPECT_EQ(r.refusal, Refusal::kNone) << c.name;
  ASSERT_EQ(r.findings.size(), c.want.size()) << c.name << ": " << Described(r);
  for (std::size_t i = 0; i < c.want.size(); ++i) {
    const Finding& f = r.findings[i];
    EXPECT_EQ(f.trap, c.want[i].trap) << c.name << ": " << Described(r);
    EXPECT_EQ(ellenor::LineList(f.lines), c.want[i].lines) << c.name;
    uint64_t lines = 0;
    for (const ellenor::LineRange& range : f.lines) {
      lines += range.last - range.first + 1;
    }
    EXPECT_EQ(f.count, lines) << c.name;
    ASSERT_FALSE(f.examples.empty()) << c.name;
    // The example of a repeated code is its later line, which names the
    // first.
    EXPECT_EQ(f.trap == Trap::kDuplicate ? f.examples[0].other_line
                                         : f.examples[0].line,
              f.lines[0].first)
        << c.name;
  }
}

TEST(CheckerTest, FindsTheTrapsOfGradebookExports) {
  for (const TrapCase& c : kTrapCases) ExpectFindings(c);
}

// A sign right after a number starts another number, so a cell of 10+5 or
// 9-2 is summed as the teacher meant it: no warning. Numbers glued into a
// date or a phone number are no points, and a word glued to a number
// still ends the points early.
TEST(CheckerTest, SumsTypedInACellAreCountedAsMeant) {
  const TrapCase cases[] = {
      {"SumsOfTwoOrThreeParts", "A 10-5 20\nB 10+40 5\nC 3+2+4 1\n", {}},
      {"PenaltyGluedToTheLastPoint", "ABC123\t8\t10-3\r\nDEF456\t5\t7\r\n", {}},
      {"DateOrPhoneNumberGluedIntoPoints",
       "A 2025-10-05 5\nB 5 06-30-1234567\nC 10-5-2025\nD 1000+5\n",
       {{Trap::kGlued, "1-4"}}},
      {"WordGluedToANumberAfterASum",
       "A 10+5 12pont 5\n",
       {{Trap::kWord, "1"}}},
      // The sum after the word is points that the word keeps from being
      // counted.
      {"WordBeforeASumInACell",
       "A 10 x 16+3\nB 10 #N/A 2+2\n",
       {{Trap::kErrorValue, "2"}, {Trap::kWord, "1"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// Excel's MS-DOS text writes á as byte A0, which Windows shows as a blank:
// a code with such letters comes out garbled in Eredmeny.txt, but a name
// after the points changes nothing. Nor does a no-break space between the
// words of such a name, in Windows-1250 or in UTF-8.
TEST(CheckerTest, LettersOfCodePage852MatterInCodesAlone) {
  const TrapCase cases[] = {
      {"NamesAsCodes",
       "Kov\xa0"
       "cs_Anna\t10\t20\r\nNagy_B\x82la\t5\t5\r\nVarga_Zoli\t5\t5\r\n",
       {{Trap::kMsDosText, "1, 2"}}},
      {"NamesAfterThePoints",
       "ABC123\t10\t5\tKov\xa0"
       "cs Anna\r\nDEF456\t5\t5\tT\xa2th P\x82ter\r\n",
       {}},
      {"NoBreakSpaceInANameOfWindows1250",
       "ABC123\t10\t5\tR\xe1"
       "cz\xa0\xd6"
       "d\xf6n\r\nDEF456\t5\t5\tKiss\xa0"
       "Anna\r\n",
       {}},
      {"NoBreakSpacesInANameOfUtf8",
       "ABC123\t10\t5\tKiss\xc2\xa0"
       "Anna\nDEF456\t5\t5\tNagy\xe2\x80\xaf"
       "B\xc3\xa9la\n",
       {}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A copy from a web page may start its lines with blanks. A number after
// them is the line's code where the class's codes are such numbers and
// the line holds the point cells of the others; after a tab, or with a
// point cell too few, it is the first point of an empty code cell.
TEST(CheckerTest, NumberCodesAfterBlanksAreCodesOfTheirClass) {
  const TrapCase cases[] = {
      {"RegisterNumbersAfterBlanks",
       "  12 10 5\n13 7 8\n  14 1 2\n15 3 3\n 16 4 4\n",
       {}},
      {"IdentifiersAfterBlanks",
       "  72345678901 10 5\n72345678902 7 8\n 72345678903 1 2\n"
       "72345678904 3 3\n72345678905 4 4\n",
       {}},
      {"EmptyCodeCellAmongRegisterNumbers",
       "1 10 5\n2 7 8\n 9 9\n4 1 2\n5 3 3\n6 4 4\n",
       {{Trap::kEmptyFirstCell, "3"}}},
      {"EmptyCodeCellAfterATab",
       "1\t10\t5\n2\t7\t8\n\t9\t9\n4\t1\t2\n5\t3\t3\n6\t4\t4\n",
       {{Trap::kEmptyFirstCell, "3"}}},
      // The identifier column after the code moves into the empty code
      // cell: it has the codes' digits, but the line has points.
      {"IdentifierInAnEmptyCodeCell",
       "71279059232 78857954790 4 1\n77245856224 72975048053 3 9\n"
       "70307950016 71828379795 2 6\n72795502763 71477296365 3 6\n"
       "70503566136 74511325696 1 2\n  73714788107 7 3\n",
       {{Trap::kEmptyFirstCell, "6"}, {Trap::kTooLarge, "1-5"}}},
      // After a byte-order mark, blanks leave zhjegy the mark alone for a
      // code; the code the teacher sees there may come twice.
      // An identifier after an empty first column is a code: it is too
      // large for a point, and has the digits of the class's codes.
      {"IdentifiersAfterAnEmptyFirstColumn",
       "\t72345678901\t10\t12\t14\n\t72345678902\t10\t12\t14\n"
       "\t72345678903\t10\t12\t14\n\t72345678904\t10\t12\t14\n"
       "\t72345678905\t10\t12\t14\n\t2147483647\t1\n",
       {{Trap::kEmptyFirstCell, "6"}}},
      // One too large for a point, of other digits than the class's, is
      // no code: the first point of an empty code cell.
      {"NumberOfOtherDigitsAfterAnEmptyFirstColumn",
       "\t72345678901\t10\t12\t14\n\t72345678902\t10\t12\t14\n"
       "\t72345678903\t10\t12\t14\n\t72345678904\t10\t12\t14\n"
       "\t72345678905\t10\t12\t14\n\t9876543210\t10\t12\t14\n",
       {{Trap::kEmptyFirstCell, "6"}}},
      {"CodeAfterAMarkAndBlanksComesTwice",
       "\xef\xbb\xbf ABC123 10\nDEF456 5\nABC123 7\n",
       {{Trap::kNoCode, "1"}, {Trap::kWord, "1"}, {Trap::kDuplicate, "1, 3"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// Every clean class must pass without a word: a false alarm teaches the
// teacher to skip the warnings.
const std::pair<const char*, std::string> kCleanClasses[] = {
    {"NeptunCodes", NeptunClass(30) + "QD6XNS 7\nXYZABC 20\n"},
    {"NumericCodesOfOneToThreeDigits",
     "1 10\n2 20\n3 5\n9 5\n10 7\n11 8\n99 1\n100 2\n101 3\n250 4\n"},
    {"NumericCodesAtTheLineStart", "12345 10 20\n67890 5 5\n"},
    {"UserNamesOfDifferentLengths",
     "kiss.anna 10\nnagyb 20\ntoth_peter2 5\nszabo-eva 7\nab 8\n"
     "kovacs.bela@iskola.hu 9\nvarga 3\n"},
    {"NamesAsCodes",
     "Kov\xc3\xa1"
     "cs_Anna 10\nNagy_B\xc3\xa9la 20\nT\xc3\xb3th_P\xc3\xa9ter 5\n"
     "Szab\xc3\xb3_\xc3\x89va 7\nVarga_Zolt\xc3\xa1n 8\n"},
    {"TooSmallToHaveAShape", "ABC123 10\nDEF456 20\nGHI789 5\nMax 30\n"},
    // Four codes of one shape of five: a shape takes five codes at least.
    {"FourCodesAreTooFewForAShape",
     "ABC123 10\nDEF456 20\nGHI789 5\nJKL012 7\nMax 30\n"},
    // Five Neptun codes of eight: fewer than two in three.
    {"TooMixedToHaveAShape",
     "ABC123 1\nDEF456 2\nGHI789 3\nJKL012 4\nMNO345 5\n12 5\n13 6\n"
     "kiss.a 7\n"},
    {"NegativeAndSignedPoints", "A -5 20 30\nB +5 10\n"},
    {"CodesAlone", "A\nB\nC 10\n"},
    // A comma before a letter, or at the end of the code, is part of a
    // name.
    {"NamesWithACommaAsCodes", "Kiss,Anna 10\nNagy,Bela 20\nToth, 5\n"},
    {"CrLfLineEnds", "A 10 20\r\nB 30\r\n"},
    {"CrBeforeATrailingBlank", "A 10\r \nB 20\n"},
    // U+10FFE0, whose last byte is A0: a letter, not a no-break space.
    {"LetterOfFourBytesEndingInA0", "A\xf4\x8f\xbf\xa0 10\nB 20\n"},
    {"MarkBeforeTheFirstStudent",
     "\xef\xbb\xbf"
     "A 10\r\nB 20\r\n"},
    {"TrailingEmptyLine", "A 10\nB 20\n\n"},
    {"TrailingEmptyLineAndBlanks", "A 10\r\n\r\n   \r\n"},
    {"LastLineWithoutLineEnd", "A 10\nB 20"},
    {"WordCodeAfterBlanks", "  ABC123 10\n\tDEF456 20\n"},
    {"CtrlZAfterTheClass", "A 10\r\nB 20\r\n\x1a"},
    {"CtrlZAndBlanksAfterTheClass", "A 10\r\nB 20\r\n\x1a\r\n  \r\n"},
    {"TabSeparatedWithTrailingTab", "A\t10\t20\t\r\nB\t5\t5\t\r\n"},
    {"AccentedLettersOfWindows1250",
     "Kov\xe1"
     "cs 10\n\xc1"
     "rp\xe1"
     "d 20\n"},
    {"HeaderOfNumbersNotOnTheFirstLine", "A 10 20\nB 1 2 3 4\n"},
    // Moodle's user names: Neptun codes in lower case, some of them
    // starting with a digit.
    {"LowerCaseNeptunCodes",
     "abc123\t10\t20\r\ndef456\t5\t5\r\nqd6xns\t7\t8\r\nkl9mmx\t20\t1\r\n"
     "zz1234\t3\t3\r\n1abc23\t4\t4\r\n2def45\t6\t6\r\n"},
    {"AFewCodesInLowerCaseAmongCapitals",
     NeptunClass(10) + "abc999\t5\t5\r\nqd6xns\t7\t7\r\n"},
    {"ElevenDigitIdentifiers",
     "72345678901\t10\t20\r\n72345678902\t5\t5\r\n72345678903\t7\t8\r\n"
     "72345678904\t20\t1\r\n72345678905\t3\t3\r\n72345678906\t4\t4\r\n"},
    {"EmailAddresses",
     "kiss.anna@iskola.hu 10 20\nnagy.bela@iskola.hu 5 5\n"
     "toth.peter@iskola.hu 7 8\nszabo.eva@iskola.hu 20 1\n"
     "varga.zoltan@iskola.hu 3 3\n"},
    {"PenaltiesOfEveryStudent",
     "ABC123\t10\t-5\t20\r\nDEF456\t5\t-2\t5\r\nGHI789\t20\t0\t20\r\n"
     "JKL012\t12\t-1\t3\r\nMNO345\t15\t-3\t7\r\n"},
    // zhjegy ignores what follows the points: names, or a note.
    {"NamesAfterTheLastPoint",
     "ABC123\t10\t20\tKiss Anna\r\nDEF456\t5\t5\tNagy B\xc3\xa9la\r\n"
     "GHI789\t7\t8\tT\xc3\xb3th\xe2\x80\x89P\xc3\xa9ter\r\n"},
    {"WordAtTheEndOfALine", "ABC123 10 20 hi\xc3\xa1nyzott\nDEF456 5 5\n"},
    {"EmptyFile", ""},
};

TEST(CheckerTest, CleanClassesGiveNoWarning) {
  for (const auto& [name, bytes] : kCleanClasses) {
    const Result r = CheckBytes(bytes);
    EXPECT_EQ(r.refusal, Refusal::kNone) << name;
    EXPECT_TRUE(r.findings.empty()) << name << ": " << Described(r);
  }
}

// A form's quiz keeps a score out of its maximum in one cell, 34 / 50:
// zhjegy counts the 34, as meant, when it is the line's one point, no
// more than the maximum, and no number follows the maximum.
TEST(CheckerTest, FormScoreOutOfItsMaximumIsCountedAsMeant) {
  const TrapCase cases[] = {
      {"ScoreAfterTheCode",
       "ABC123\t34 / 50\r\nDEF456\t40 / 50\r\nGHI789\t0 / 50\r\n"
       "JKL012\t50 / 50\r\n",
       {}},
      {"ScoreWithoutBlanksAndANameAfterIt",
       "ABC123 34/50 Kiss Anna\nDEF456 40/50\n",
       {}},
      {"ScoreAboveItsMaximum",
       "ABC123\t34 / 50\r\nDEF456\t51 / 50\r\n",
       {{Trap::kWord, "2"}}},
      {"MaximumWithASign",
       "ABC123 34 / +50\nDEF456 20 / 50\n",
       {{Trap::kWord, "1"}}},
      {"NegativeScore",
       "ABC123 -3 / 50\nDEF456 34 / 50\n",
       {{Trap::kWord, "1"}}},
      {"TwoPointsBeforeTheMaximum",
       "ABC123 10 34 / 50\nDEF456 34 / 50\n",
       {{Trap::kWord, "1"}}},
      // Two quizzes on a line: the second is lost.
      {"ANumberAfterTheMaximum",
       "ABC123\t34 / 50\t12 / 20\r\nDEF456\t34 / 50\r\n",
       {{Trap::kWord, "1"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A name written "Last, First" (Kovács, Anna), as Canvas writes it, in a
// file with tabs is a name column, not a separator: the file is no CSV.
TEST(CheckerTest, CommaInANameOfATabDelimitedFileIsNoSeparator) {
  const TrapCase cases[] = {
      {"LastCommaFirst",
       "ABC123\tKov\xc3\xa1"
       "cs, Anna\t5\t7\r\nDEF456\tNagy, B\xc3\xa9la\t10\t12\r\n"
       "GHI789\tT\xc3\xb3th, P\xc3\xa9ter\t3\t4\r\n",
       {{Trap::kNameColumn, "1-3"}}},
      // Without tabs, or with no blank after the comma, the comma stands
      // between fields.
      {"CommaWithoutTabs",
       "ABC123 Kiss, Anna 5 7\nDEF456 5 7\n",
       {{Trap::kSeparator, "1"}}},
      {"CommaWithoutABlankAfterIt",
       "ABC123\tKiss,Anna\t5\t7\r\nDEF456\tNagy,Bela\t5\t7\r\n",
       {{Trap::kSeparator, "1, 2"}}},
      // After the last point, a name with a comma changes no grade, with
      // tabs or without.
      {"NameAfterThePoints",
       "ABC123 5 7 Kiss, Anna\nDEF456\t5\t7\tNagy, B\xc3\xa9la\r\n",
       {}},
      // Nor before a time of download, too large for a point, which
      // zhjegy never reads there.
      {"NameAfterThePointsBeforeATimeOfDownload",
       "ABC123\t5\t7\tKiss, Anna\t1767207000\r\n"
       "DEF456\t5\t7\tNagy, B\xc3\xa9la\t1767207000\r\n",
       {}},
      {"NameWithoutTabsBeforeATimeOfDownload",
       "ABC123 5 7 Kiss, Anna 1767207000\n"
       "DEF456 5 7 Nagy, B\xc3\xa9la 1767207000\n",
       {}},
      {"CommaThenATab",
       "ABC123\tKiss,\t5\t7\r\nDEF456\t5\t7\r\n",
       {{Trap::kSeparator, "1"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A table drawn with | between its cells, as a Markdown table, a
// database's print or a grid of pandas or R has it: its rows are one
// warning, its header, rule lines and count of rows rows to delete. It
// takes two rows of | at least, and two in three rows with its frame.
TEST(CheckerTest, TablesDrawnWithBarsAreWarnedAsTables) {
  const TrapCase cases[] = {
      {"Markdown",
       "| Neptun | ZH1 | ZH2 |\n|---|:---:|---:|\n| ABC123 | 5 | 7 |\n"
       "| DEF456 | 10 | 12 |\n| GHI789 | 3 | 4 |\n| JKL012 | 8 | 9 |\n"
       "| MNO345 | 1 | 2 |\n",
       {{Trap::kPipeTable, "3-7"}, {Trap::kTableFrame, "1, 2"}}},
      {"MarkdownWithoutBlanks",
       "|Neptun|ZH1|\r\n|---|---|\r\n|ABC123|5|\r\n|DEF456|10|\r\n",
       {{Trap::kPipeTable, "3, 4"}, {Trap::kTableFrame, "1, 2"}}},
      // pandas' to_markdown() numbers its rows from 0 in a column of its
      // own.
      {"PandasMarkdownWithItsIndex",
       "|    | Neptun   |   ZH1 |\n|---:|:---------|------:|\n"
       "|  0 | ABC123   |     5 |\n|  1 | DEF456   |    10 |\n",
       {{Trap::kPipeTable, "3, 4"}, {Trap::kTableFrame, "1, 2"}}},
      {"DatabasePrint",
       " neptun | zh1 | zh2\n--------+-----+-----\n ABC123 |   5 |   7\n"
       " DEF456 |  10 |  12\n(2 rows)\n",
       {{Trap::kPipeTable, "3, 4"}, {Trap::kTableFrame, "1, 2, 5"}}},
      {"Grid",
       "+--------+-----+\n| Neptun | ZH1 |\n+========+=====+\n"
       "| ABC123 |   5 |\n+--------+-----+\n| DEF456 |  10 |\n"
       "+--------+-----+\n",
       {{Trap::kPipeTable, "4, 6"}, {Trap::kTableFrame, "1-3, 5, 7"}}},
      // A row of words after a row of points is the table's too.
      {"RowOfWordsAfterTheFirstPoints",
       "| ABC123 | 5 |\n| DEF456 | hi\xc3\xa1nyzott |\n",
       {{Trap::kPipeTable, "1, 2"}}},
      // Two rows of | in three rows: a table; in four, none.
      {"TwoBarRowsInThree",
       "| ABC123 | 5 |\n| DEF456 | 7 |\nGHI789 5\n",
       {{Trap::kPipeTable, "1, 2"}}},
      {"TwoBarRowsInFour",
       "| ABC123 | 5 |\n| DEF456 | 7 |\nGHI789 5\nJKL012 6\n",
       {{Trap::kWord, "1, 2"}, {Trap::kDuplicate, "1, 2"}}},
      // One row of | under a rule line: two in three rows with the frame,
      // but one row alone.
      {"OneBarRowUnderARuleLine",
       "|---|---|\n| DEF456 | 7 |\nABC123 5\n",
       {{Trap::kWord, "2"}, {Trap::kTableFrame, "1"}}},
      {"OneBarRowIsNoTable",
       "ABC123 5\n| DEF456 | 7 |\n",
       {{Trap::kWord, "2"}}},
      // A | among the points, with a blank on one side only, is a word.
      {"BarGluedToAPoint",
       "ABC123 5 |7\nDEF456 5 7|\nGHI789 1\n",
       {{Trap::kWord, "2"}}},
      // A rule line is no student's in any file; two dashes make none.
      {"RuleLineInAPlainClass",
       "ABC123\t5\r\n---\r\nDEF456\t7\r\n",
       {{Trap::kTableFrame, "2"}}},
      {"TwoDashesAreNoRuleLine", "ABC123\t5\r\n--\r\nDEF456\t7\r\n", {}},
      // A count of rows outside a table of | is a word.
      {"CountOfRowsWithoutATable",
       "ABC123 5\nDEF456 7\n(2 rows)\n",
       {{Trap::kWord, "3"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A numbering column (1., 2., as Word writes a numbered list) before the
// codes: on two rows at least, and on two in three rows with a code.
TEST(CheckerTest, NumberingColumnBeforeTheCodesIsNamedAsOne) {
  const TrapCase cases[] = {
      {"NumberedWithFullStops",
       "1.\tABC123\t5\t7\r\n2.\tDEF456\t10\t12\r\n3.\tGHI789\t3\t4\r\n"
       "4.\tJKL012\t8\t9\r\n",
       {{Trap::kNumberedRows, "1-4"}}},
      // KRÉTA's names after the numbers: two of one surname are no code
      // twice.
      {"NumberedNamesOfOneSurname",
       "1.\tKiss Anna\t5\t7\r\n2.\tKiss B\xc3\xa9la\t10\t12\r\n"
       "3.\tNagy Cecil\t3\t4\r\n",
       {{Trap::kNumberedRows, "1-3"}}},
      {"NumberedWithBrackets",
       "1) ABC123 5 7\n2) kiss.anna 10 12\n",
       {{Trap::kNumberedRows, "1, 2"}}},
      {"TwoInThree",
       "1.\tABC123\t5\r\n2.\tDEF456\t7\r\nGHI789\t5\r\n",
       {{Trap::kNumberedRows, "1, 2"}}},
      {"TwoInFour",
       "1.\tABC123\t5\r\n2.\tDEF456\t7\r\nGHI789\t5\r\nJKL012\t6\r\n",
       {{Trap::kWord, "1, 2"}}},
      {"OneOfOneIsNoColumn", "1.\tABC123\t5\r\n", {{Trap::kNameColumn, "1"}}},
      {"OneIsNoColumn", "1.\tABC123\t5\r\nDEF456\t7\r\n", {{Trap::kWord, "1"}}},
      // Six digits and a full stop are no row's number.
      {"SixDigitsAreNoNumbering",
       "123456.\tABC123\t5\r\n123457.\tDEF456\t7\r\n",
       {{Trap::kNameColumn, "1, 2"}}},
      // The codes after the numbers are the rows' codes: one twice is
      // named.
      {"CodeTwiceAfterTheNumbers",
       "1. ABC123 5\n2. ABC123 7\n3. DEF456 1\n",
       {{Trap::kDuplicate, "1, 2"}, {Trap::kNumberedRows, "1-3"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A table copied one cell a line, as from a PDF: two codes at least, as
// many points at least, and two in three rows of one cell.
TEST(CheckerTest, TableCopiedOneCellALineIsWarnedAsAWhole) {
  const TrapCase cases[] = {
      {"CopyOfAPdf",
       "ABC123\r\n5\r\n7\r\nDEF456\r\n10\r\n12\r\nGHI789\r\n5\r\n4\r\n"
       "JKL012\r\n8\r\n9\r\n",
       {{Trap::kOneCellALine, "1-12"}}},
      {"TwoCodesTwoPoints",
       "ABC123\n5\nDEF456\n7\n",
       {{Trap::kOneCellALine, "1-4"}}},
      {"TwoCodesOnePoint", "ABC123\n5\nDEF456\n", {}},
      // A row's number, its code, and one point.
      {"TwoPointsForFourCells",
       "1.\nABC123\n5\n2.\nDEF456\n7\n",
       {{Trap::kOneCellALine, "1-6"}}},
      {"TwoPointsForFiveCells", "1.\nABC123\n5\n2.\nDEF456\n7\nGHI789\n", {}},
      {"OneCodeThreePoints", "ABC123\n5\n7\n9\n", {}},
      {"FourCellsInSixRows",
       "ABC123\n5\nDEF456\n7\nX 1 2\nY 3 4\n",
       {{Trap::kOneCellALine, "1-6"}}},
      {"FourCellsInSevenRows",
       "ABC123\n5\nDEF456\n7\nX 1 2\nY 3 4\nZ 5 6\n",
       {}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A form's answers start with their date and time (Google Forms,
// Microsoft Forms): the code column is not the first, and the dates are
// no codes, so no line is the same code twice. The first column holds
// dates on two rows at least and two in three rows of data.
TEST(CheckerTest, DateOfAFormsAnswerBeforeTheCodeIsNoCode) {
  std::string google = "Timestamp\tEmail Address\tNeptun\tScore\r\n";
  std::string microsoft;
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    google += "2026/05/12 10:3" + n + ":22 de. CET\tst" + n +
              "@iskola.hu\tABC12" + n + "\t3" + n + " / 50\r\n";
    microsoft += "5/12/2026 10:3" + n + ":22\tst" + n + "@iskola.hu\tKiss " +
                 n + "\t3" + n + "\r\n";
  }
  const TrapCase cases[] = {
      {"GoogleForms",
       google,
       {{Trap::kCodeNotFirst, "1-5"}, {Trap::kWord, "1"}}},
      // Once the e-mail addresses, the codes, are moved to the front, the
      // names after them stop the points: the same check names them.
      {"MicrosoftFormsWithEmailsAlone",
       microsoft,
       {{Trap::kCodeNotFirst, "1-4"}, {Trap::kNameColumn, "1-4"}}},
      {"DatesWithBlanks",
       "2026-05-12 10:31 ABC121 31\n2026-05-12 10:32 ABC122 32\n",
       {{Trap::kCodeNotFirst, "1, 2"}}},
      {"HungarianDates",
       "2026.05.12. 10:31\tABC121\t31\r\n2026.05.12. 10:32\tABC122\t32\r\n",
       {{Trap::kCodeNotFirst, "1, 2"}}},
      // Two dates in three rows of data; one in two is none.
      {"TwoDatesInThree",
       "2026-05-12\tABC121\t31\r\n2026-05-12\tABC122\t32\r\n"
       "ABC123\t5\t5\r\n",
       {{Trap::kCodeNotFirst, "1, 2"}}},
      {"TwoDatesInFour",
       "2026-05-12\tABC121\t31\r\n2026-05-12\tABC122\t32\r\n"
       "ABC123\t5\t5\r\nABC124\t5\t5\r\n",
       {{Trap::kWord, "1, 2"}, {Trap::kDuplicate, "1, 2"}}},
      {"OneDateInOne",
       "2026-05-12\tABC121\t31\r\n",
       {{Trap::kNameColumn, "1"}}},
      {"OneDateInTwo",
       "2026-05-12\tABC121\t31\r\nABC123\t5\t5\r\n",
       {{Trap::kWord, "1"}}},
      // A year of two digits, or a date with two kinds of separator, is
      // no date.
      {"YearOfTwoDigits",
       "26/05/12\tABC121\t31\r\n26/05/12\tABC122\t32\r\n",
       {{Trap::kNameColumn, "1, 2"}, {Trap::kDuplicate, "1, 2"}}},
      {"TwoSeparators",
       "2026/05-12\tABC121\t31\r\n2026/05-12\tABC122\t32\r\n",
       {{Trap::kNameColumn, "1, 2"}, {Trap::kDuplicate, "1, 2"}}},
      // E-mail addresses first, and Neptun codes after them: the Neptun
      // codes are the codes.
      // Without a column of codes, the dates are still no codes: no line
      // is the same code twice.
      {"NoColumnOfCodes",
       "2026-05-12 10:31\tKiss Anna\t31\r\n2026-05-12 10:32\tNagy "
       "Anna\t32\r\n2026-05-12 10:33\tT\xc3\xb3th Anna\t33\r\n",
       {{Trap::kWord, "1-3"}}},
      // Codes after the points of e-mail addresses are notes, which
      // zhjegy ignores.
      {"CodesAfterThePointsOfEmails",
       "st1@iskola.hu\t31\t5\tA1B2\r\nst2@iskola.hu\t32\t5\tC3D4\r\n",
       {}},
      {"EmailsBeforeNeptunCodes",
       "st1@iskola.hu\tABC121\t31\r\nst2@iskola.hu\tABC122\t32\r\n",
       {{Trap::kCodeNotFirst, "1, 2"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
  // The column of the codes is named: the Neptun codes', not the e-mail
  // addresses', where both stand. Google's first line is its header.
  const struct {
    std::string bytes;
    std::size_t example;
    const char* code;
    uint64_t column;
  } named[] = {
      {google, 1, "ABC121", 3},
      {"st1@iskola.hu\tABC121\t31\r\nst2@iskola.hu\tABC122\t32\r\n", 0,
       "ABC121", 2},
      {microsoft, 0, "st1@iskola.hu", 2},
  };
  for (const auto& n : named) {
    const Result r = CheckBytes(n.bytes);
    ASSERT_FALSE(r.findings.empty()) << n.bytes;
    ASSERT_EQ(r.findings[0].trap, Trap::kCodeNotFirst) << n.bytes;
    ASSERT_GT(r.findings[0].examples.size(), n.example) << n.bytes;
    const ellenor::Example& e = r.findings[0].examples[n.example];
    EXPECT_EQ(e.word, n.code) << n.bytes;
    EXPECT_EQ(e.other_line, n.column) << n.bytes;
  }
}

// A total column is reported when it holds on two lines at least, and on
// more than half of the lines with three points or more; a total and a
// grade (1 to 5) win over a total alone.
TEST(CheckerTest, TotalColumnsAreFoundByTheirShare) {
  const std::pair<std::string, std::vector<Want>> cases[] = {
      {"A 10 20 30\nB 5 5 10\nC 1 2 4\n", {{Trap::kTotalColumn, "1, 2"}}},
      {"A 10 20 30 3\nB 20 25 45 4\nC 5 5 10 1\n",
       {{Trap::kTotalAndGrade, "1-3"}}},
      // On one line only.
      {"A 10 20 30\nB 5 6 7\nC 1 1 1\n", {}},
      // On half of the lines, not more.
      {"A 10 20 30\nB 5 5 10\nC 1 1 1\nD 2 2 2\n", {}},
      // A total last on two lines and before a last column on two others:
      // two columns, each on half of the lines.
      {"A 1 2 3 6\nB 2 2 2 6\nC 1 2 3 6 0\nD 2 3 4 9 -1\n", {}},
      // A total after points of 0, or of a penalty, is the total of the
      // others all the same: line 3 is counted 20 points for 10.
      {"A 3 13 6 4\nB 5 20 10 5\nC 0 10 6 4\nD -2 9 7 4\n",
       {{Trap::kTotalColumn, "1-4"}}},
      {"A 10 30 20 3\nB 15 40 25 4\nC 0 25 25 2\n",
       {{Trap::kTotalColumn, "1-3"}, {Trap::kGradeColumn, "1-3"}}},
      // A total of the points before it, with a column after it: a line
      // of zeros before a 0 there holds no total.
      {"A 1 2 3 6 0\nB 2 2 2 6 -1\nC 3 4 5 12 0\nD 0 0 0 0 7\n",
       {{Trap::kTotalColumn, "1-3"}}},
      // A total of one point alone is that point twice: two columns alike.
      {"A 5 5 0\nB 7 7 0\nC 3 3 0\n", {}},
      // A total between two points, and the grade of that total last, 5
      // too.
      {"A 10 30 20 3\nB 15 40 25 4\nC 5 25 20 2\nD 20 60 40 5\n",
       {{Trap::kTotalColumn, "1-4"}, {Trap::kGradeColumn, "1-4"}}},
      // A grade column on three lines in four, of three grades; of two,
      // it may be points that match by chance.
      {"A 10 15 2\nB 5 10 1\nC 20 15 3\nD 3 4 9\n",
       {{Trap::kGradeColumn, "1-3"}}},
      {"A 10 15 2\nB 5 10 1\nC 12 12 2\nD 3 4 9\n", {}},
      // A total of 0 tells nothing.
      {"A 0 0 0\nB 0 0 0\nC 0 0 0\n", {}},
      // The last number is a total, and it is no grade: 6 is beyond 5.
      {"A 1 2 3 6\nB 2 2 4 8\n", {{Trap::kTotalColumn, "1, 2"}}},
      // A grade of 0 is no grade either.
      {"A 1 2 3 0\nB 2 2 4 0\nC 1 1 2 0\n", {}},
      // Lines with fewer than three points do not count for the share.
      {"A 10 20 30\nB 5 5 10\nC 1\nD 2\nE 3\n", {{Trap::kTotalColumn, "1, 2"}}},
  };
  for (const auto& [bytes, want] : cases) {
    const Result r = CheckBytes(bytes);
    ASSERT_EQ(r.findings.size(), want.size()) << bytes << Described(r);
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(r.findings[i].trap, want[i].trap) << bytes;
      EXPECT_EQ(ellenor::LineList(r.findings[i].lines), want[i].lines) << bytes;
    }
  }
}

// A column that zhjegy counts whose numbers are no task's points: each
// of them 1000 or more and ten times the largest point of the other
// columns, or alike on three rows or more where the points differ and
// larger than all of them; on two rows at least, and two in three rows.
// Each threshold with the case that just makes it and the one that just
// does not. Only the lines whose grade it changes are named.
TEST(CheckerTest, ColumnsOfNumbersFarLargerThanPointsAreWarnedOf) {
  const TrapCase cases[] = {
      // Moodle's time of the download, the same on every line.
      {"DownloadTimeAtTheEnd",
       "A 7 8 1 13 1767207000\nB 9 8 5 13 1767207000\nC 2 3 1 0 1767207000\n",
       {{Trap::kOutsizedColumn, "1-3"}}},
      {"YearsBesideThePoints",
       "A 10 20 2025\nB 5 5 2024\nC 7 8 2025\n",
       {{Trap::kOutsizedColumn, "1-3"}}},
      // 1000 is ten times 100; line 1 has a 5 with or without it.
      {"LeastOf1000TenTimesThePoints",
       "A 100 1000\nB 5 1200\n",
       {{Trap::kOutsizedColumn, "2"}}},
      {"LeastOf999", "A 99 999\nB 5 1200\n", {}},
      {"LeastBelowTenTimesThePoints", "A 101 1000\nB 5 1200\n", {}},
      // A negative point counts by its size.
      {"NegativePointOfTheTenth",
       "A -100 1000\nB 5 1200\n",
       {{Trap::kOutsizedColumn, "1, 2"}}},
      {"NegativeLargeNumbers",
       "A 45 -40100\nB 30 -40101\n",
       {{Trap::kOutsizedColumn, "1, 2"}}},
      {"NegativePointLargerThanTheTenth", "A -101 1000\nB 5 1200\n", {}},
      // One number on three rows, larger than the points, which differ.
      {"AlikeOnThreeRows",
       "A 300 1500\nB 20 1500\nC 90 1500\n",
       {{Trap::kOutsizedColumn, "2"}}},
      {"AlikeOnTwoRows", "A 300 1500\nB 20 1500\n", {}},
      {"AlikeBesidePointsAlike", "A 300 1500\nB 300 1500\nC 300 1500\n", {}},
      {"AlikeNotLargerThanThePoints",
       "A 1500 1500\nB 20 1500\nC 90 1500\n",
       {}},
      // Counted on two rows at least, and on two in three.
      {"OneRowAlone", "A 5 1767207000\n", {}},
      {"TwoOfThreeRows",
       "A 1 2 40100\nB 3 4 40101\nC 5 6\n",
       {{Trap::kOutsizedColumn, "1, 2"}}},
      {"TwoOfFourRows", "A 1 2 40100\nB 3 4 40101\nC 5 6\nD 7 8\n", {}},
      // Small numbers in such a column: one beside four large ones, or
      // one in ten.
      {"OneSmallBesideFourLarge",
       "L0 5 6 40000\nL1 5 6 40001\nL2 5 6 40002\nL3 5 6 40003\nS0 5 6 7\n",
       {{Trap::kOutsizedColumn, "1-4"}}},
      {"OneSmallBesideThreeLarge",
       "L0 5 6 40000\nL1 5 6 40001\nL2 5 6 40002\nS0 5 6 7\n",
       {}},
      {"TwoSmallInTwenty",
       "L0 5 6 40000\nL1 5 6 40001\nL2 5 6 40002\nL3 5 6 40003\nL4 5 6 "
       "40004\nL5 5 6 40005\nL6 5 6 40006\nL7 5 6 40007\nL8 5 6 40008\nL9 5 6 "
       "40009\nL10 5 6 40010\nL11 5 6 40011\nL12 5 6 40012\nL13 5 6 40013\nL14 "
       "5 6 40014\nL15 5 6 40015\nL16 5 6 40016\nL17 5 6 40017\nS0 5 6 7\nS1 5 "
       "6 7\n",
       {{Trap::kOutsizedColumn, "1-18"}}},
      {"TwoSmallInNineteen",
       "L0 5 6 40000\nL1 5 6 40001\nL2 5 6 40002\nL3 5 6 40003\nL4 5 6 "
       "40004\nL5 5 6 40005\nL6 5 6 40006\nL7 5 6 40007\nL8 5 6 40008\nL9 5 6 "
       "40009\nL10 5 6 40010\nL11 5 6 40011\nL12 5 6 40012\nL13 5 6 40013\nL14 "
       "5 6 40014\nL15 5 6 40015\nL16 5 6 40016\nS0 5 6 7\nS1 5 6 7\n",
       {}},
      // Line 3's other points are 50: graded 5 with the time or without.
      {"LineWhoseGradeItLeaves",
       "A 7 8 1 13 1767207000\nB 9 8 5 13 1767207000\n"
       "C 20 20 10 0 1767207000\n",
       {{Trap::kOutsizedColumn, "1, 2"}}},
      // A row of the sums of the points beside the time, under no word.
      {"RowOfSumsBesideTheTime",
       "ABC100\t7\t8\t1767207000\nABC101\t9\t5\t1767207000\n"
       "ABC102\t3\t4\t1767207000\nXYZ999\t19\t17\t1767207000\n",
       {{Trap::kSummaryRow, "4"}, {Trap::kOutsizedColumn, "1-4"}}},
      // A percentage before the time: the time alone changes no grade,
      // the percentage does.
      {"PercentageBeforeTheTime",
       "A 10 10 50 1767207000\nB 8 8 40 1767207000\nC 12 12 60 1767207000\n",
       {{Trap::kPercentColumn, "1-3"}}},
      // Clean classes: a project of 0-200 beside quizzes is a task.
      {"ProjectBesideQuizzes", "A 8 9 180\nB 5 6 200\nC 10 7 95\n", {}},
      {"PointsUpTo100", "A 100 90\nB 35 100\nC 0 12\n", {}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A column whose name says it holds no points is warned of where zhjegy
// counts it on more than half of its rows. Names with a blank stop the
// points before it on lines 4 and 5.
TEST(CheckerTest, ColumnsNamedForNoPointsAreCountedOnMoreThanHalfTheirRows) {
  const std::string rows =
      "Nev\tCsoport\tZH1\tZH2\r\nkissa\t11\t5\t7\r\nnagyb\t12\t6\t8\r\n"
      "Toth Eva\t11\t9\t9\r\nSzabo Eva\t12\t4\t4\r\n";
  const TrapCase cases[] = {
      {"OnThreeRowsOfFive",
       rows + "varga\t11\t3\t3\r\n",
       {{Trap::kWord, "1, 4, 5"}, {Trap::kNamedNoPoints, "2, 3"}}},
      {"OnHalfItsRows", rows, {{Trap::kWord, "1, 4, 5"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A percentage column is found when the last number of three lines in
// four at least is the share of the others' total in a maximum, within a
// point either way: a share rounded up as well as one rounded down, on
// three totals at least, or on two where every line matches. The maximum
// is tried from the shares on the first eight lines that may hold one; a
// share across a multiple of 2^32 is weighed exactly.
TEST(CheckerTest, PercentColumnsAreFoundWithinTheirBounds) {
  // Seven totals of 1, as 2% and 3% of 40 (34-99 and 26-49 are maxima
  // that they match), and a total of 20 that is 50% of 40 alone.
  std::string inexact;
  for (int i = 1; i <= 7; ++i) {
    inexact += "K" + std::to_string(i) + (i % 2 == 1 ? " 1 0 2\n" : " 0 1 3\n");
  }
  const TrapCase cases[] = {
      // 37.5% and 62.5% of 40, shown as 38 and 63.
      {"SharesRoundedUp",
       "A 10 5 38\nB 8 8 40\nC 12 13 63\nD 20 10 75\n",
       {{Trap::kPercentColumn, "1-4"}}},
      {"ThreeSharesOfFourLines",
       "A 10 10 50\nB 8 8 40\nC 12 12 60\nD 5 5 90\n",
       {{Trap::kPercentColumn, "1-3"}}},
      {"ThreeSharesOfFiveLines",
       "A 10 10 50\nB 8 8 40\nC 12 12 60\nD 5 5 90\nE 6 6 90\n",
       {}},
      // Lines of two numbers add to the lines that show the column, not to
      // those that give its maximum: three of five give none.
      {"ThreeSharesOfFiveLinesBesideLinesOfTwoNumbers",
       "A 10 10 50\nB 8 8 40\nC 12 12 60\nD 5 5 90\nE 6 6 90\n"
       "F 20 50\nG 16 40\nH 24 60\nI 4 10\n",
       {}},
      // Full marks of 99 points as 100%, and 99% of them: 99 alone is the
      // maximum of every line.
      {"MaximumOf99",
       "A 50 49 100\nB 50 48 99\nC 50 47 98\nD 50 46 97\n",
       {{Trap::kPercentColumn, "1-4"}}},
      {"TwoTotalsOnEveryLine",
       "A 10 10 50\nB 10 10 50\nC 8 8 40\n",
       {{Trap::kPercentColumn, "1-3"}}},
      {"TwoTotalsNotOnEveryLine",
       "A 10 10 50\nB 10 10 50\nC 8 8 40\nD 5 5 90\n",
       {}},
      {"MaximumFromTheEighthLine",
       inexact + "K8 10 10 50\n",
       {{Trap::kPercentColumn, "1-8"}}},
      {"MaximumFromTheNinthLineAlone", inexact + "K8 1 0 2\nK9 10 10 50\n", {}},
      // Percentages of 99,999,998, tried from line 1: 100 times line 4's
      // total is just below 2^32, and 43 times the maximum just above it.
      // Line 4 has two numbers: its share is no maximum to try.
      {"ShareAcrossAMultipleOf2To32",
       "A 49999990 5 5 50\nB 5 74999990 5 75\nC 5 5 89999990 90\n"
       "D 42949672 43\n",
       {{Trap::kPercentColumn, "1-4"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// Ten students of two tasks: the columns' sums are 145 and 155, their
// averages 14.5 and 15.5, their maxima 19 and 20, their minima 10 and 11.
std::string TenStudents() {
  std::string s;
  for (int i = 0; i < 10; ++i) {
    s += "ABC1" + std::to_string(10 + i) + "\t" + std::to_string(10 + i) +
         "\t" + std::to_string(20 - i) + "\r\n";
  }
  return s;
}

// The rows of the whole class that spreadsheets, Moodle, Canvas and
// teachers put under it or above it: each is a row to delete, whatever
// its word's letters, and never a student's code with a blank inside.
TEST(CheckerTest, RowsOfTheWholeClassAreRowsToDelete) {
  const TrapCase cases[] = {
      {"SumsUnderTheWordsOfTheTools",
       TenStudents() + "Sum\t145\t155\r\nALL\t145\t155\r\nMind\t145\t155\r\n"
                       "\xc3\x96sszesen\t145\t155\r\nTOTAL\t145\t155\r\nSumma\t"
                       "145\t155\r\n",
       {{Trap::kSummaryRow, "11-16"}}},
      // Sum141 would be a Neptun code: the row is none the less a row, of
      // numbers above every student's. One of no such numbers is a row of
      // the class by its word.
      {"SumWithBlanksThatWouldJoinIntoACode",
       TenStudents() + "Sum 141 150\r\n",
       {{Trap::kSummaryRow, "11"}}},
      {"SumOfOtherRows",
       TenStudents() + "Sum 3 4\r\n",
       {{Trap::kStatisticsRow, "11"}}},
      {"SumsTypedWithBlanks",
       TenStudents() + "Sum 145 155\r\n",
       {{Trap::kSummaryRow, "11"}}},
      // The weights above the class, with decimals and without: no points
      // to decide.
      {"WeightsAboveTheClass",
       "S\xc3\xbaly\t0,3\t0,7\r\nWeights\t30\t70\r\n" + TenStudents(),
       {{Trap::kStatisticsRow, "1, 2"}}},
      {"DeviationsAndMediansUnderTheClass",
       TenStudents() + "Sz\xc3\xb3r\xc3\xa1s\t3,03\t3,03\r\nStDev\t3\t3\r\n"
                       "Std. dev.\t3\t3\r\nStandard deviation\t3\t3\r\n"
                       "Medi\xc3\xa1n\t14,5\t15,5\r\nMedian\t14\t15\r\n",
       {{Trap::kStatisticsRow, "11-16"}}},
      {"MinimaUnderTheClass",
       TenStudents() + "Min\t10\t11\r\nMinimum\t10\t11\r\n",
       {{Trap::kStatisticsRow, "11, 12"}}},
      // Averages as a spreadsheet rounds them: 14.5 and 15.5 shown as 15
      // and 16.
      {"RoundedAverages",
       TenStudents() + "\xc3\x81tlag\t15\t16\r\n",
       {{Trap::kSummaryRow, "11"}}},
      // An average of other rows (a group's) is a row all the same; the
      // averages of these rows are averages.
      {"AveragesOfOtherRows",
       TenStudents() + "\xc3\x81tlag\t3\t4\r\nMean\t14\t15\r\n",
       {{Trap::kSummaryRow, "12"}, {Trap::kStatisticsRow, "11"}}},
      // Capitals, Windows-1250 and code page 852 (Súly, Átlag), and a word
      // twice: no code repeated.
      {"WordsInEveryCaseAndCodePage",
       TenStudents() + "SZ\xc3\x93R\xc3\x81S\t3\t3\r\nSz\xf3r\xe1s\t3\t3\r\n"
                       "S\xa3ly\t1\t1\r\n\xb5tlag\t1\t1\r\nStd.Dev.\t3\t3\r\n"
                       "\xc3\x81tlag\t1\t1\r\n",
       {{Trap::kStatisticsRow, "11-16"}}},
      // Canvas's maxima and Moodle's averages under two words, whose
      // second stops the points.
      {"RowsUnderTwoWordsOfTheTools",
       TenStudents() + "Points Possible\t20\t20\r\nOverall average\t14\t15\r\n"
                       "Points\t19\t20\r\n",
       {{Trap::kSummaryRow, "13"}, {Trap::kStatisticsRow, "11, 12"}}},
      // Other traps on such a row are the row's: it is deleted.
      {"RowTrapsBeforeOtherTraps",
       TenStudents() + "\xc3\x81tlag\t#DIV/0!\t3\r\nS\xc3\xbaly\t30%\t70%\r\n",
       {{Trap::kStatisticsRow, "11, 12"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
  // More such rows than are kept to be held to every row at the end.
  std::string many = TenStudents();
  for (int i = 0; i < 310; ++i) many += "\xc3\x81tlag\t1\t1\r\n";
  ExpectFindings(
      {"ManyRowsUnderOneWord", many, {{Trap::kStatisticsRow, "11-320"}}});
}

// The boundaries of the rows of the whole class: minima on half the
// columns or fewer, under a code that may be a student's.
TEST(CheckerTest, MinimaRowsAreToldOnHalfTheColumns) {
  const std::string names = "Kiss 1 5 9 3\nNagy 2 6 8 4\nToth 3 7 7 5\n";
  const TrapCase cases[] = {
      {"MinimaOnHalfTheColumns",
       names + "Min 1 5 10 10\n",
       {{Trap::kStatisticsRow, "4"}}},
      {"MinimaOnFewerThanHalf", names + "Min 1 6 10 10\n", {}},
      {"MinimaAboveTheStudents",
       "Min 1 5 7 3\n" + names,
       {{Trap::kStatisticsRow, "1"}}},
      // Under Minimum, no student.
      {"MinimumWhateverItsValues",
       names + "Minimum 9 9 9 9\n",
       {{Trap::kStatisticsRow, "4"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// A row under Max is held to the rows above it once two students stand
// there; above fewer, to every row of the class, of which line 3 here is
// no maxima, nor the averages of the others.
TEST(CheckerTest, MaximaRowsAreHeldToTheRowsAboveThemFromTwoOn) {
  const TrapCase cases[] = {
      {"MaximaOfTwoStudents",
       "A 2 1\nB 3 4\nMax 3 4\nC 12 12\n",
       {{Trap::kSummaryRow, "3"}}},
      {"MaximaOfOneStudent", "A 3 4\nMax 3 4\nC 12 12\n", {}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// The rows under a word, held to the rows above them and, above the
// students or where those do not tell, to every row of the class: sums,
// averages or maxima on half the columns at least, minima under Min; a
// column of fewer than two students' points tells nothing. Without a
// word, the sums of three rows at least, not all 0.
TEST(CheckerTest, RowsOfTheWholeClassWithinTheirBounds) {
  const std::string later = "ABC199\t90\t90\r\n";
  const TrapCase cases[] = {
      {"AveragesOnHalfTheColumnsAmongTheStudents",
       TenStudents() + "\xc3\x81tlag\t14\t3\r\n" + later,
       {{Trap::kSummaryRow, "11"}}},
      {"MaximaOnHalfTheColumnsAmongTheStudents",
       TenStudents() + "Max\t19\t3\r\n" + later,
       {{Trap::kSummaryRow, "11"}}},
      {"MinimaOnHalfTheColumnsAmongTheStudents",
       TenStudents() + "Min\t10\t99\r\n" + "ABC199\t1\t1\r\n",
       {{Trap::kStatisticsRow, "11"}}},
      {"MinimaOfTheRowsAbove",
       "A 5 6\nB 7 8\nMin 5 6\nC 1 1\n",
       {{Trap::kStatisticsRow, "3"}}},
      {"MaximaOnAThirdOfTheColumns",
       "A 5 6 7\nB 7 8 9\nMax 7 1 1\nC 1 1 1\n",
       {}},
      {"MinimaOnAThirdOfTheColumns",
       "A 5 6 7\nB 7 8 9\nMin 5 9 9\nC 1 1 1\n",
       {}},
      {"AveragesOnHalfTheColumnsAboveTheStudents",
       "\xc3\x81tlag\t14\t3\r\n" + TenStudents(),
       {{Trap::kSummaryRow, "1"}}},
      {"MaximaOnHalfTheColumnsAboveTheStudents",
       "Max\t19\t3\r\n" + TenStudents(),
       {{Trap::kSummaryRow, "1"}}},
      {"MinimaOnHalfTheColumnsAboveTheStudents",
       "Min 1 5 10 10\nKiss 1 5 9 3\nNagy 2 6 8 4\nToth 3 7 7 5\n",
       {{Trap::kStatisticsRow, "1"}}},
      {"MinimaOnFewerAboveTheStudents",
       "Min 1 6 10 10\nKiss 1 5 9 3\nNagy 2 6 8 4\nToth 3 7 7 5\n",
       {}},
      {"MinimaOnAThirdAboveTheStudents",
       "Min 1 9 9\nKiss 1 5 6\nNagy 3 6 7\nToth 2 7 8\n",
       {}},
      {"AveragesOfOnesAboveTheStudents",
       "\xc3\x81tlag 1 1\nA 0 2\nB 2 0\nC 1 1\n",
       {{Trap::kSummaryRow, "1"}}},
      // Columns 3 and 4 hold two students' points, which tell against
      // the word: the row holds no averages.
      {"ColumnsOfTwoStudentsTell",
       "\xc3\x81tlag 3 3 3 3\nA 1 1 1 1\nB 9 9 9 9\nC 5 5\n",
       {{Trap::kStatisticsRow, "1"}}},
      {"SumsOfThreeRows",
       "ABC121 1 2\nABC122 3 4\nABC123 2 2\nABC124 6 8\n",
       {{Trap::kSummaryRow, "4"}}},
      {"SumsOfTwoRowsAreAStudents", "ABC121 1 2\nABC122 3 4\nABC123 4 6\n", {}},
      {"ZerosUnderZerosAreAStudents",
       "ABC121 0 0\nABC122 0 0\nABC123 0 0\nABC124 0 0\n",
       {}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
  // The rows under a word are held to every row of the class up to 300 of
  // them; a later one, to the rows above it alone: this Max, above the
  // students, to none.
  for (const int before : {299, 300}) {
    std::string rows;
    for (int i = 0; i < before; ++i) rows += "\xc3\x81tlag\t1\t1\r\n";
    ExpectFindings({"MaximaAfterManyRowsUnderWords",
                    rows + "Max\t19\t20\r\n" + TenStudents(),
                    before == 299
                        ? std::vector<Want>{{Trap::kSummaryRow, "300"},
                                            {Trap::kStatisticsRow, "1-299"}}
                        : std::vector<Want>{{Trap::kStatisticsRow, "1-300"}}});
  }
}

// The words of the rows of the whole class in UTF-8, Windows-1250 and
// code page 852, with every Hungarian letter folded to its base (ő, ű
// typed for ó, ú too), and points or colons after them, in a code of 20
// bytes at most.
TEST(CheckerTest, WordsOfRowsOfTheWholeClass) {
  const struct {
    std::string code;
    ellenor::RowWord kind;
  } cases[] = {
      {"El\xc3\xa9rhet\xc5\x91", ellenor::RowWord::kMaxima},
      {"EL\xc3\x89RHET\xc5\x90", ellenor::RowWord::kMaxima},
      {"El\xe9rhet\xf5", ellenor::RowWord::kMaxima},
      {"El\x82rhet\x8b", ellenor::RowWord::kMaxima},
      {"S\xc5\xb1ly", ellenor::RowWord::kWeights},
      {"S\xc5\xb0LY", ellenor::RowWord::kWeights},
      {"S\xfbly", ellenor::RowWord::kWeights},
      {"Sum" + std::string(17, '.'), ellenor::RowWord::kSums},
      {"Sum" + std::string(18, '.'), ellenor::RowWord::kNone},
      {"\xc3\x96sszesen:", ellenor::RowWord::kSums},
  };
  for (const auto& c : cases) {
    const ellenor::RowWordOf w = ellenor::RowWordIn(c.code, c.code + " 5", 0);
    EXPECT_EQ(w.kind, c.kind) << c.code;
    EXPECT_EQ(w.sure, c.kind != ellenor::RowWord::kNone) << c.code;
  }
}

// A title or a header whose number zhjegy reads as a point, above the
// students: by its code unlike the class's, or, in a class too small to
// have a shape, by a year. Below a student, it is no title.
TEST(CheckerTest, TitleRowsAreToldAboveTheClass) {
  const std::string five =
      "ABC123\t10\t20\nDEF456\t5\t5\nGHI789\t1\t1\nJKL012\t7\t8\n"
      "MNO345\t3\t4\n";
  const std::string three = "ABC123 10 20\nDEF456 5 5\nGHI789 1 1\n";
  const TrapCase cases[] = {
      {"TitleWithAYear",
       "Matematika 2026 ZH1\n" + five,
       {{Trap::kTitleRow, "1"}}},
      {"TitleWithANumberInAWord",
       "ZH 2. f\xc3\xa9l\xc3\xa9v\n" + five,
       {{Trap::kTitleRow, "1"}}},
      {"TitleWithADate",
       "Dolgozat 2026.05.12\n" + five,
       {{Trap::kTitleRow, "1"}}},
      {"TitleThenAHeader",
       "Matematika 9.B\nE-mail\t1. feladat\t2. feladat\n" + five,
       {{Trap::kTitleRow, "1, 2"}}},
      {"CodeOfTheClassWithAWord",
       "PQR678 2. f\xc3\xa9l\xc3\xa9v\n" + five,
       {{Trap::kWord, "1"}}},
      {"TitleBelowAStudent",
       "ABC999\t1\t1\nMatematika 2026 ZH1\n" + five,
       {{Trap::kOddCode, "2"}}},
      // User names are letters too: a year alone tells.
      {"TitleWithAYearAboveUserNames",
       "Matematika 2026 ZH1\nkiss.anna 1 2\nnagyb 3 4\ntoth_p 5 6\n"
       "szabo.eva 7 8\nvarga 9 9\n",
       {{Trap::kTitleRow, "1"}}},
      // Without a shape, the years from 1900 to 2100 tell.
      {"YearAtTheFirst",
       "Dolgozat 1900 ZH1\n" + three,
       {{Trap::kTitleRow, "1"}}},
      {"YearAtTheLast",
       "Dolgozat 2100 ZH1\n" + three,
       {{Trap::kTitleRow, "1"}}},
      {"NumberBeforeTheYears", "Dolgozat 1899 ZH1\n" + three, {}},
      {"NumberAfterTheYears", "Dolgozat 2101 ZH1\n" + three, {}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// An error value where the class has points, in any of their columns, the
// last one too, as Excel writes them in English and in Hungarian,
// LibreOffice (Err:502) and Google Sheets (#ERROR!); in a column of notes,
// where most rows hold no points, it changes nothing.
TEST(CheckerTest, ErrorValuesInAnyColumnOfPointsAreWarnedOf) {
  const char* const values[] = {"#\xc3\x89RT\xc3\x89K!",
                                "#VALUE!",
                                "#N/A",
                                "#HI\xc3\x81NYZIK",
                                "#DIV/0!",
                                "#Z\xc3\x89R\xc3\x93OSZT\xc3\x93!",
                                "#REF!",
                                "#HIV!",
                                "#NAME?",
                                "#N\xc3\x89V?",
                                "#NUM!",
                                "#SZ\xc3\x81M!",
                                "#NULL!",
                                "#NULLA!",
                                "Err:502",
                                "#ERROR!"};
  std::string last, first;
  int n = 0;
  for (const char* v : values) {
    ++n;
    last += "ABC" + std::to_string(100 + n) + "\t10\t20\t" + v + "\r\n";
    first += "ABC" + std::to_string(100 + n) + "\t" + v + "\t20\t5\r\n";
  }
  for (int i = 0; i < 16; ++i) {
    last += "DEF" + std::to_string(100 + i) + "\t10\t20\t5\r\n";
    first += "DEF" + std::to_string(100 + i) + "\t10\t20\t5\r\n";
  }
  const TrapCase cases[] = {
      {"InTheLastColumn", last, {{Trap::kErrorValue, "1-16"}}},
      {"InTheFirstColumn", first, {{Trap::kErrorValue, "1-16"}}},
      // A point column: counted on half its rows, or more.
      {"ColumnCountedOnHalfItsRows",
       "A 10 20 5\nB 10 20 #N/A\nC 10 20 7\nD 1 1 #N/A\n",
       {{Trap::kErrorValue, "2, 4"}}},
      {"ColumnCountedOnFewerThanHalf",
       "A 10 20 5\nB 10 20 #N/A\nC 10 20 #N/A\n",
       {}},
      // After a word that ends the points, in a column of points.
      {"AfterANoteInTheColumnsOfPoints",
       "A\t10\t20\t5\nB\t10\tbeteg\t#N/A\nC\t1\t2\t5\nD\t4\t2\t1\n",
       {{Trap::kErrorValue, "2"}}},
      {"InAColumnOfNotes",
       "A\t10\t20\tbeteg\nB\t10\t20\t#N/A\nC\t10\t20\t\nD\t1\t2\tok\n",
       {}},
      // After the columns of whole numbers, with a number after it: it
      // cut line 1 short, which tells nothing of the total column.
      {"AfterTheWholeNumbersBeforeANumber",
       "A\t10\t20\t30\t#N/A\t1,5\nB\t3\t4\t7\nC\t5\t5\t10\nD\t1\t1\t1\n",
       {{Trap::kTotalColumn, "2, 3"}, {Trap::kErrorValue, "1"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

// Points at the ends of 32 bits, whose totals, shares and sums pass 64
// bits once multiplied: each is weighed exactly (the sanitizers' build
// stops at an overflow), and the columns of such classes are found as
// those of small points are.
TEST(CheckerTest, PointsAtThe32BitLimitsAreWeighedExactly) {
  const TrapCase cases[] = {
      // The share of the first line's total is tried as a maximum, and
      // the second line's last point is held to it.
      {"TwoLinesOfTheLargestPoints",
       "X 2147483647 2147483647 1\nY 1 1 2147483647\n",
       {}},
      {"TwoLinesOfTheSmallestPoints",
       "X -2147483648 -2147483648 1\nY 1 1 -2147483648\n",
       {}},
      // Percentages of a maximum of 5,000,000,000 points, and a line whose
      // last point is no share of it.
      {"PercentagesOfAMaximumBeyond32Bits",
       "A 1250000000 1250000000 50\nB 1875000000 1875000000 75\n"
       "C 2000000000 2000000000 1000000000 100\nD 1 1 2147483647\n",
       {{Trap::kPercentColumn, "1-3"}}},
      // A total column of the largest points there are, and rows of sums
      // that pass 32 bits.
      {"TotalsAtTheLimit",
       "A 1073741823 1073741824 2147483647\nB 2147483647 0 2147483647\n"
       "C 1 2147483646 2147483647\n",
       {{Trap::kTotalColumn, "1-3"}}},
      {"SumsOfRowsBeyond32Bits",
       "A 2147483647 -2147483648 5\nB 2147483647 -2147483648 6\n"
       "C 2147483647 -2147483648 7\nD 2147483647 -2147483648 8\n"
       "Max 2147483647 -2147483648 8\n"
       "Atlag 2147483647 -2147483648 7\n",
       {{Trap::kSummaryRow, "5, 6"}}},
  };
  for (const TrapCase& c : cases) ExpectFindings(c);
}

TEST(CheckerTest, LineShowsWhatZhjegyCountedAndWhatItLeft) {
  const Result r = CheckBytes("ABC123 10 5 #N/A 20\r\nB 1\r\n");
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.students, 2u);
  const ellenor::Example& e = r.findings[0].examples.at(0);
  EXPECT_EQ(e.code, "ABC123");
  EXPECT_EQ(e.points, (std::vector<int32_t>{10, 5}));
  EXPECT_EQ(e.total, 15);
  EXPECT_EQ(e.grade, 1);
  EXPECT_EQ(e.word, "#N/A");
  EXPECT_EQ(e.rest, "#N/A 20");
}

// Every line of a trap is named, the first few in full.
TEST(CheckerTest, ManyLinesOfOneCauseAreAllNamed) {
  std::string bytes;
  for (int i = 0; i < 30; ++i) {
    bytes += (i % 7 == 3 ? "K" : "L") + std::to_string(i) +
             (i % 7 == 3 || i >= 25 ? " 10,0 5\n" : " 10 5\n");
  }
  const Result r = CheckBytes(bytes);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0].count, 9u);
  EXPECT_EQ(ellenor::LineList(r.findings[0].lines), "4, 11, 18, 25-30");
  ASSERT_EQ(r.findings[0].examples.size(), ellenor::kShownExamples);
  EXPECT_EQ(r.findings[0].examples[2].line, 18u);
}

TEST(CheckerTest, FilesThatZhjegyRefuses) {
  TempDir dir;
  EXPECT_EQ(Check(dir / "t1.txt").refusal, Refusal::kMissing);
  fs::create_directory(dir / "folder");
  EXPECT_EQ(Check(dir / "folder").refusal, Refusal::kDirectory);
  WriteFile(dir / "le.txt",
            "\xff\xfe"
            "A\0 \0"
            "5\0\r\0\n\0"s);
  EXPECT_EQ(Check(dir / "le.txt").refusal, Refusal::kUtf16);
  WriteFile(dir / "be.txt",
            "\xfe\xff\0A\0 \0"
            "5\0\r\0\n"s);
  EXPECT_EQ(Check(dir / "be.txt").refusal, Refusal::kUtf16);
}

std::string Unchanged(const std::string& bytes) { return bytes; }

// Bytes of the file reach the screen as text that cannot steer a terminal
// nor hide in it.
TEST(CheckerTest, FileBytesAreShownSafely) {
  const std::pair<std::string, std::string> cases[] = {
      {"Kov\xc3\xa1"
       "cs",
       "Kov\xc3\xa1"
       "cs"},
      {"a\tb\rc\vd\fe", "a b c d e"},
      {"\x1b[2J", "<1B>[2J"},
      {"x\0y"s, "x<00>y"},
      {"a\x7f", "a<7F>"},
      {"\xc2\x9b"
       "31m",
       "<9B>31m"},
      {"K\xe1rol", "K<E1>rol"},
      // Overlong and surrogate sequences are no UTF-8.
      {"\xc0\xaf", "<C0><AF>"},
      {"\xe0\x80\xaf", "<E0><80><AF>"},
      {"\xed\xa0\x80", "<ED><A0><80>"},
      // Characters that turn the text's direction, or show nothing.
      {"abc\xe2\x80\xae"
       "fed",
       "abc<U+202E>fed"},
      {"\xe2\x81\xa6x\xe2\x81\xa9", "<U+2066>x<U+2069>"},
      {"a\xe2\x80\x8b"
       "b\xe2\x80\x8f",
       "a<U+200B>b<U+200F>"},
      {"a\xe2\x80\xa8"
       "b",
       "a<U+2028>b"},
      {"\xef\xbb\xbf"
       "A",
       "<U+FEFF>A"},
      {"so\xc2\xad"
       "ft",
       "so<U+00AD>ft"},
      {"\xd8\x9c"
       "x",
       "<U+061C>x"},
      {"10\xc2\xa0"
       "20",
       "10<U+00A0>20"},
      // The edges of the ranges of such characters: the interlinear
      // annotation marks U+FFF9 to U+FFFB are hidden; the object mark
      // U+FFFC and the replacement character U+FFFD show as they are.
      {"\xef\xbf\xb8\xef\xbf\xb9\xef\xbf\xbb\xef\xbf\xbc\xef\xbf\xbd",
       "\xef\xbf\xb8<U+FFF9><U+FFFB>\xef\xbf\xbc\xef\xbf\xbd"},
      {"\xe1\xbf\xbf\xe2\x80\x80\xe2\x80\x8f\xe2\x80\x90",
       "\xe1\xbf\xbf<U+2000><U+200F>\xe2\x80\x90"},
      {"\xe2\x80\xa7\xe2\x80\xa8\xe2\x80\xaf\xe2\x80\xb0",
       "\xe2\x80\xa7<U+2028><U+202F>\xe2\x80\xb0"},
      {"\xe2\x81\x9e\xe2\x81\x9f\xe2\x81\xaf\xe2\x81\xb0",
       "\xe2\x81\x9e<U+205F><U+206F>\xe2\x81\xb0"},
      {"\xe1\xa0\x8e\xe3\x80\x80\xe3\x80\x81", "<U+180E><U+3000>\xe3\x80\x81"},
      // The edges of the controls: DEL and U+0080 to U+009F, which a
      // terminal may obey, are escaped; ~, the no-break space (hidden) and
      // the inverted exclamation mark are not controls.
      {"~\x7f\xc2\x80\xc2\x81\xc2\x9e\xc2\x9f\xc2\xa0\xc2\xa1",
       "~<7F><80><81><9E><9F><U+00A0>\xc2\xa1"},
  };
  for (const auto& [bytes, shown] : cases) {
    EXPECT_EQ(ellenor::Visible(bytes, Unchanged), shown)
        << testing::PrintToString(bytes);
  }
}

// A file saved in an 8-bit code page reads as its letters: Windows-1250
// for a Hungarian user, Windows-1252 for others.
TEST(CheckerTest, EightBitCodePagesShowTheirLetters) {
  const std::string bytes =
      "Kov\xe1"
      "cs \xd5r\xf6s \xfb\x8a\x80\x81";
  EXPECT_EQ(ellenor::Visible(bytes, ellenor::FromWindows1250),
            "Kovács Őrös űŠ€<81>");
  EXPECT_EQ(ellenor::Visible(bytes, ellenor::FromWindows1252),
            "Kovács Õrös ûŠ€<81>");
}

// A long code is cut before the character that does not fit, and a code
// of bytes that are not UTF-8 is cut too, never emptied.
TEST(CheckerTest, LongCodesAreCutWithoutEmptyingThem) {
  const std::string accented = std::string(59, 'a') + "\xc3\xa1" + "bbb";
  const std::string windows1250(70, '\x9a');
  const Result r = CheckBytes(accented + " 1 x 2\n" + windows1250 + " 1 x 2\n");
  ASSERT_EQ(r.findings.size(), 1u);
  ASSERT_EQ(r.findings[0].examples.size(), 2u);
  EXPECT_EQ(r.findings[0].examples[0].code, std::string(59, 'a'));
  EXPECT_EQ(r.findings[0].examples[1].code, std::string(60, '\x9a'));
}

TEST(CheckerTest, LineListsShowRangesOfThreeOrMore) {
  using ellenor::LineRange;
  const std::pair<std::vector<LineRange>, std::string> cases[] = {
      {{}, ""},
      {{{7, 7}}, "7"},
      {{{2, 2}, {5, 6}, {9, 9}, {14, 17}}, "2, 5, 6, 9, 14-17"},
  };
  for (const auto& [lines, text] : cases) {
    EXPECT_EQ(ellenor::LineList(lines), text);
  }
}

// The report of one file, word for word, in both languages: the lines,
// the first three in full with what zhjegy left uncounted, the count of
// the others, and the recap.
TEST(CheckerTest, ReportSaysEveryLineInBothLanguages) {
  std::string bytes;
  for (int i = 1; i <= 10; ++i) {
    bytes += "K" + std::to_string(i) + (i == 9 ? " 10 5\n" : " 10,0 5\n");
  }
  bytes += "K3 1\n";
  const Result r = CheckBytes(bytes);
  EXPECT_EQ(ellenor::Warnings(r, ellenor::kEnglish, Unchanged),
            "WARNING: a whole number with decimals (9 lines)\n"
            "Lines: 1-8, 10\n"
            "zhjegy counts whole points only. In 10,0 it counts the 10 and "
            "stops\n"
            "the reading of points there: the points after it are not "
            "counted.\n"
            "In your spreadsheet, give the point columns a number format "
            "with 0\n"
            "decimals.\n"
            "Where that changes nothing (the points are text), replace their\n"
            "decimals (,00 or .00) with nothing in those columns (Ctrl+H).\n"
            "  Line 1, code K1: points 10; total 10, grade 1.\n"
            "    Stops at \"10,0\"; not counted: \",0 5\".\n"
            "  Line 2, code K2: points 10; total 10, grade 1.\n"
            "    Stops at \"10,0\"; not counted: \",0 5\".\n"
            "  Line 3, code K3: points 10; total 10, grade 1.\n"
            "    Stops at \"10,0\"; not counted: \",0 5\".\n"
            "  ... and 6 more lines.\n"
            "\n"
            "WARNING: the same code twice (2 lines)\n"
            "Lines: 3, 11\n"
            "Two lines have the same code (letter case aside): zhjegy "
            "grades\n"
            "both, and Eredmeny.txt holds the code twice.\n"
            "Find out which line is the student's, and correct or delete the\n"
            "other.\n"
            "  Line 11, code K3: points 1; total 1, grade 1.\n"
            "    The same code stands on line 3.\n"
            "\n");
  EXPECT_EQ(ellenor::Recap(r, ellenor::kEnglish),
            "In short:\n"
            "  - a whole number with decimals: 9 lines (1-8, 10)\n"
            "  - the same code twice: 2 lines (3, 11)\n");
  EXPECT_EQ(ellenor::Recap(r, ellenor::kHungarian),
            "Röviden:\n"
            "  - tizedesjegyekkel írt egész szám: 9 sor (1-8, 10)\n"
            "  - kétszer szereplő kód: 2 sor (3, 11)\n");
  const std::string hu = ellenor::Warnings(r, ellenor::kHungarian, Unchanged);
  EXPECT_NE(hu.find("FIGYELEM: tizedesjegyekkel írt egész szám (9 sor)\n"
                    "Sorok: 1-8, 10\n"),
            std::string::npos)
      << hu;
  EXPECT_NE(hu.find("  1. sor, kód: K1, pontok: 10; összesen 10, jegy: 1.\n"
                    "    Itt áll meg: „10,0”; ezt már nem számolja: „,0 5”.\n"),
            std::string::npos)
      << hu;
  EXPECT_NE(hu.find("  … és még 6 sor.\n"), std::string::npos) << hu;
  EXPECT_NE(hu.find("    Ugyanez a kód a 3. sorban is szerepel.\n"),
            std::string::npos)
      << hu;
}

// The warning of columns far larger than points, word for word in both
// languages: each column by its number and its letters, one article
// before a number read with a vowel (az 5.) and one before another.
TEST(CheckerTest, ColumnsOfLargeNumbersAreNamedInBothLanguages) {
  const std::string bytes =
      "A\t40100\t7\t8\t1767207000\nB\t40101\t9\t8\t1767207000\n"
      "C\t40102\t50\t20\t1767207000\n";
  const Result r = CheckBytes(bytes);
  EXPECT_EQ(r.outsized_columns, (std::vector<std::size_t>{2, 5}));
  EXPECT_EQ(ellenor::Warnings(r, ellenor::kEnglish, Unchanged),
            "WARNING: a column of numbers that are no points (2 lines)\n"
            "Lines: 1, 2\n"
            "On most lines this column holds numbers far larger than the "
            "points\n"
            "of the other columns: an identifier, a time or a year, no "
            "task's\n"
            "points. zhjegy counts them as points too, so its grades come "
            "out\n"
            "too high.\n"
            "Delete column 2 (B) and column 5 (E) before saving t1.txt.\n"
            "  Line 1, code A: points 40100 7 8 1767207000; total 1767247115, "
            "grade 5.\n"
            "    Not points: \"40100 1767207000\".\n"
            "  Line 2, code B: points 40101 9 8 1767207000; total 1767247118, "
            "grade 5.\n"
            "    Not points: \"40101 1767207000\".\n"
            "\n");
  EXPECT_EQ(ellenor::Warnings(r, ellenor::kHungarian, Unchanged),
            "FIGYELEM: nem pontszámokat tartalmazó számoszlop (2 sor)\n"
            "Sorok: 1, 2\n"
            "A legtöbb sorban ebben az oszlopban a többi oszlop pontjainál "
            "jóval\n"
            "nagyobb számok állnak: azonosító, időpont vagy évszám, nem egy\n"
            "feladat pontjai. A zhjegy ezeket is pontnak számolja, így a "
            "jegyei\n"
            "túl magasak lesznek.\n"
            "A t1.txt mentése előtt törölje a 2. oszlopot (B) és az 5. "
            "oszlopot (E).\n"
            "  1. sor, kód: A, pontok: 40100 7 8 1767207000; összesen "
            "1767247115, jegy: 5.\n"
            "    Nem pontok: „40100 1767207000”.\n"
            "  2. sor, kód: B, pontok: 40101 9 8 1767207000; összesen "
            "1767247118, jegy: 5.\n"
            "    Nem pontok: „40101 1767207000”.\n"
            "\n");
}

// Columns of the points possible after each task, as Teams exports them:
// the same number on every row of five or more, none of the task's points
// larger, and two such columns at least.
TEST(CheckerTest, ColumnsOfThePointsPossibleAreNamed) {
  const auto teams = [](int rows, int possible, int top, int columns) {
    std::string s;
    for (int i = 0; i < rows; ++i) {
      s += "ABC" + std::to_string(100 + i);
      for (int c = 0; c < columns; ++c) {
        s += "\t" + std::to_string(i == 0 ? top : (i * 7 + c * 3) % top) +
             "\t" + std::to_string(possible);
      }
      s += "\r\n";
    }
    return s;
  };
  // Nine rows, of which `full` hold the points possible: the others leave
  // those cells empty.
  const auto partly = [](int full) {
    std::string s;
    for (int i = 0; i < 9; ++i) {
      s += "ABC" + std::to_string(100 + i);
      for (int c = 0; c < 2; ++c) {
        s += "\t" + std::to_string(i == 0 ? 20 : (i * 7 + c * 3) % 20) + "\t" +
             (i < full ? "20" : "");
      }
      s += "\r\n";
    }
    return s;
  };
  const TrapCase cases[] = {
      {"TwoColumnsOfFiveRows",
       teams(5, 20, 20, 2),
       {{Trap::kPointsPossible, "1-5"}}},
      {"OnTwoInThreeRows", partly(6), {{Trap::kPointsPossible, "1-6"}}},
      {"OnFewerThanTwoInThreeRows", partly(5), {}},
      // The sums of the columns under the word Sum are no row of data.
      {"ARowOfSumsBelow",
       teams(5, 20, 20, 2) + "Sum\t48\t100\t45\t100\r\n",
       {{Trap::kPointsPossible, "1-5"}}},
      {"OneColumnIsATaskAllGotFullMarksOn", teams(5, 20, 20, 1), {}},
      {"FourRowsAreTooFew", teams(4, 20, 20, 2), {}},
      {"APointLargerThanTheColumn", teams(5, 20, 21, 2), {}},
  };
  for (const TrapCase& c : cases) {
    const Result r = CheckBytes(c.bytes);
    bool possible = false;
    for (const Finding& f : r.findings) {
      possible = possible || f.trap == Trap::kPointsPossible;
    }
    EXPECT_EQ(possible,
              !c.want.empty() && c.want[0].trap == Trap::kPointsPossible)
        << c.name << ": " << Described(r);
  }
  // A total column of the tasks alone, without their points possible.
  ExpectFindings(
      {"TotalOfTheTasksAlone",
       "ABC100\t5\t10\t7\t10\t12\nABC101\t6\t10\t3\t10\t9\n"
       "ABC102\t10\t10\t4\t10\t14\nABC103\t2\t10\t8\t10\t10\n"
       "ABC104\t9\t10\t9\t10\t18\n",
       {{Trap::kTotalColumn, "1-5"}, {Trap::kPointsPossible, "1-5"}}});
  // A header of the tasks' numbers holds no points possible.
  ExpectFindings(
      {"HeaderOfTaskNumbersAbove",
       "Kod 1 2 3 4 5 6 7 8\nABC100 3 10 5 10 7 10 9 10\n"
       "ABC101 4 10 6 10 2 10 1 10\nABC102 10 10 3 10 4 10 5 10\n"
       "ABC103 6 10 7 10 8 10 9 10\nABC104 1 10 2 10 3 10 4 10\n",
       {{Trap::kHeaderNumbers, "1"}, {Trap::kPointsPossible, "2-6"}}});
  const Result r = CheckBytes(teams(5, 20, 20, 2));
  EXPECT_EQ(r.possible_columns, (std::vector<std::size_t>{3, 5}));
  const std::string en = ellenor::Warnings(r, ellenor::kEnglish, Unchanged);
  EXPECT_NE(en.find("WARNING: a column of the points possible (5 lines)\n"
                    "Lines: 1-5\n"),
            std::string::npos)
      << en;
  EXPECT_NE(en.find("Delete column 3 (C) and column 5 (E) before saving "
                    "t1.txt.\n"),
            std::string::npos)
      << en;
  const std::string hu = ellenor::Warnings(r, ellenor::kHungarian, Unchanged);
  EXPECT_NE(hu.find("FIGYELEM: az elérhető pontszám oszlopa (5 sor)\n"),
            std::string::npos)
      << hu;
  EXPECT_NE(hu.find("A t1.txt mentése előtt törölje a 3. oszlopot (C) és az "
                    "5. oszlopot (E).\n"),
            std::string::npos)
      << hu;
}

// The shapes of tables that are no rows of students, word for word in
// both languages: a table drawn with |, its header and rule line; a
// numbering column; one cell a line; and the column of the codes after a
// form's dates, named by its number.
TEST(CheckerTest, ShapesOfTablesAreNamedInBothLanguages) {
  const struct {
    const char* name;
    const char* bytes;
    const char* en;
    const char* hu;
  } cases[] = {
      {"MarkdownTable",
       "| Neptun | ZH1 |\n|---|--:|\n| ABC123 | 5 |\n| DEF456 | 10 |\n",
       "WARNING: a table drawn with | (2 lines)\n"
       "Lines: 3, 4\n"
       "The lines are the rows of a table with | between its cells (a\n"
       "Markdown table, or one that a database, pandas or R printed).\n"
       "zhjegy separates the columns at blanks and tabs only: it takes the\n"
       "first | for the code, or stops the reading of points at a |, so no\n"
       "line is graded as meant.\n"
       "This is mended in the file itself: open it in Notepad, press Ctrl+H\n"
       "(Replace), find |, replace with a blank, and click Replace All; then\n"
       "save it. The header and the rule lines of the table are warned of\n"
       "apart: delete them too.\n"
       "  Line 3, code |: points none; total 0, grade 1.\n"
       "  Line 4, code |: points none; total 0, grade 1.\n"
       "\n"
       "WARNING: the header or a rule line of a table (2 lines)\n"
       "Lines: 1, 2\n"
       "The line is the header of a table (the names of its columns), a\n"
       "line of its frame (|---|, +----+), or the line under it that counts\n"
       "its rows (5 rows). It holds no student, but zhjegy grades it as one.\n"
       "Delete the line.\n"
       "  Line 1, code |: points none; total 0, grade 1.\n"
       "  Line 2, code |---|--:|: points none; total 0, grade 1.\n"
       "\n",
       "FIGYELEM: függőleges vonalakkal (|) tagolt táblázat (2 sor)\n"
       "Sorok: 3, 4\n"
       "A sorok egy olyan táblázat sorai, amelynek celláit | jel választja\n"
       "el (Markdown-táblázat, vagy egy adatbázis, a pandas vagy az R\n"
       "kiírása). A zhjegy csak a szóközöknél és a tabulátoroknál választja\n"
       "szét az oszlopokat: az első | jelet veszi kódnak, vagy egy | jelnél\n"
       "megállítja a pontok beolvasását, így egyik sort sem úgy osztályozza,\n"
       "ahogy kellene.\n"
       "Ezt magában a fájlban kell javítani: nyissa meg a Jegyzettömbben,\n"
       "nyomja meg a Ctrl+H billentyűt (Csere), keresse a | jelet, cserélje\n"
       "egy szóközre, és kattintson Az összes cseréje gombra; majd mentse a\n"
       "fájlt. A táblázat fejlécéről és elválasztó vonalairól külön\n"
       "figyelmeztetés szól: azokat is törölje.\n"
       "  3. sor, kód: |, pontok: nincs; összesen 0, jegy: 1.\n"
       "  4. sor, kód: |, pontok: nincs; összesen 0, jegy: 1.\n"
       "\n"
       "FIGYELEM: táblázat fejléce vagy elválasztó vonala (2 sor)\n"
       "Sorok: 1, 2\n"
       "A sor egy táblázat fejléce (az oszlopok nevei), keretének egy\n"
       "vonala (|---|, +----+), vagy az alatta álló sor, amely a sorok\n"
       "számát adja meg (5 rows). Nem diák, de a zhjegy diákként\n"
       "osztályozza.\n"
       "Törölje a sort.\n"
       "  1. sor, kód: |, pontok: nincs; összesen 0, jegy: 1.\n"
       "  2. sor, kód: |---|--:|, pontok: nincs; összesen 0, jegy: 1.\n"
       "\n"},
      {"NumberingColumn", "1.\tABC123\t5\r\n2.\tDEF456\t7\r\n",
       "WARNING: a numbering column before the codes (2 lines)\n"
       "Lines: 1, 2\n"
       "The lines start with a number and a full stop (1., 2., 3., as Word\n"
       "or a numbered list writes them), and the code comes after it. zhjegy\n"
       "takes the number for the code, and stops the reading of points at\n"
       "the real code: none of the points are counted.\n"
       "Delete the numbering column (1., 2., 3., ...), so that the codes\n"
       "stand first.\n"
       "  Line 1, code 1.: points none; total 0, grade 1.\n"
       "    The code: \"ABC123\".\n"
       "  Line 2, code 2.: points none; total 0, grade 1.\n"
       "    The code: \"DEF456\".\n"
       "\n",
       "FIGYELEM: sorszámoszlop a kódok előtt (2 sor)\n"
       "Sorok: 1, 2\n"
       "A sorok egy számmal és egy ponttal kezdődnek (1., 2., 3., ahogy a\n"
       "Word vagy egy számozott lista írja), és a kód csak utána jön. A\n"
       "zhjegy a számot veszi kódnak, és a valódi kódnál megállítja a pontok\n"
       "beolvasását: egyetlen pontot sem számol.\n"
       "Törölje a sorszámoszlopot (1., 2., 3., …), hogy a kódok álljanak\n"
       "elöl.\n"
       "  1. sor, kód: 1., pontok: nincs; összesen 0, jegy: 1.\n"
       "    A kód: „ABC123”.\n"
       "  2. sor, kód: 2., pontok: nincs; összesen 0, jegy: 1.\n"
       "    A kód: „DEF456”.\n"
       "\n"},
      {"OneCellALine", "ABC123\n5\nDEF456\n7\n",
       "WARNING: a table copied one cell a line (4 lines)\n"
       "Lines: 1-4\n"
       "Nearly every line holds a single cell: a code, or one point. A copy\n"
       "from a PDF puts each cell of a table on a line of its own. zhjegy\n"
       "grades every line as a student: each code without its points, and\n"
       "each point as a code of its own.\n"
       "No mend of single lines helps: the file must be built again as a\n"
       "table, a row a student, with the code first and the points after\n"
       "it. Export the class again from the gradebook or the workbook it\n"
       "came from (not from the PDF), or type it into a spreadsheet a row a\n"
       "student, and save it as tab-delimited text.\n"
       "  Line 1, code ABC123: points none; total 0, grade 1.\n"
       "  Line 2, code 5: points none; total 0, grade 1.\n"
       "  Line 3, code DEF456: points none; total 0, grade 1.\n"
       "  ... and 1 more line.\n"
       "\n",
       "FIGYELEM: soronként egy cellára szétesett táblázat (4 sor)\n"
       "Sorok: 1-4\n"
       "Szinte minden sorban egyetlen cella áll: egy kód vagy egy pont. A\n"
       "PDF-ből másolt táblázat minden cellája külön sorba kerül. A zhjegy\n"
       "minden sort diákként osztályoz: a kódokat pontok nélkül, a pontokat\n"
       "pedig külön kódként.\n"
       "Ezt nem lehet soronként javítani: a fájlt újra táblázatként kell\n"
       "elkészíteni, diákonként egy sorral, elöl a kóddal, utána a\n"
       "pontokkal. Exportálja újra az osztályt a naplóból vagy a\n"
       "munkafüzetből, ahonnan származik (ne a PDF-ből), vagy gépelje be\n"
       "egy táblázatkezelőbe diákonként egy sorba, és mentse tabulátorral\n"
       "tagolt szövegként.\n"
       "  1. sor, kód: ABC123, pontok: nincs; összesen 0, jegy: 1.\n"
       "  2. sor, kód: 5, pontok: nincs; összesen 0, jegy: 1.\n"
       "  3. sor, kód: DEF456, pontok: nincs; összesen 0, jegy: 1.\n"
       "  … és még 1 sor.\n"
       "\n"},
      {"DateOfAFormsAnswer",
       "2026-05-12 10:31\tABC121\t31\r\n2026-05-12 10:32\tABC122\t32\r\n",
       "WARNING: the code column is not the first (2 lines)\n"
       "Lines: 1, 2\n"
       "The codes stand in a later column: zhjegy takes the first cell of a\n"
       "line for its code, so every line is graded under what stands first\n"
       "(a point, a name, or the date and time of a form's answer, which is\n"
       "no code), and the reading of points stops at the code.\n"
       "Delete a column of row numbers (1, 2, 3, ...), if there is one.\n"
       "Then move the code column to the front, before every other column;\n"
       "delete the columns of dates that stood before it, and move those of\n"
       "names or e-mail addresses after the last point.\n"
       "  Line 1, code 2026-05-12: points 10; total 10, grade 1.\n"
       "    The code \"ABC121\" stands in column 2.\n"
       "  Line 2, code 2026-05-12: points 10; total 10, grade 1.\n"
       "    The code \"ABC122\" stands in column 2.\n"
       "\n",
       "FIGYELEM: a kódoszlop nem az első (2 sor)\n"
       "Sorok: 1, 2\n"
       "A kódok egy későbbi oszlopban állnak: a zhjegy a sor első celláját\n"
       "veszi kódnak, így minden sort az alatt osztályoz, ami elöl áll (egy\n"
       "pont, egy név, vagy egy űrlapválasz dátuma és ideje, amely nem kód),\n"
       "és a pontok beolvasása a kódnál megáll.\n"
       "Ha van sorszámoszlop (1, 2, 3, …), törölje. Ezután helyezze a\n"
       "kódoszlopot előre, minden más oszlop elé; az előtte álló\n"
       "dátumoszlopokat törölje, a név- és e-mail-oszlopokat pedig helyezze\n"
       "az utolsó pont mögé.\n"
       "  1. sor, kód: 2026-05-12, pontok: 10; összesen 10, jegy: 1.\n"
       "    A kód, „ABC121”, a 2. oszlopban áll.\n"
       "  2. sor, kód: 2026-05-12, pontok: 10; összesen 10, jegy: 1.\n"
       "    A kód, „ABC122”, a 2. oszlopban áll.\n"
       "\n"},
  };
  for (const auto& c : cases) {
    const Result r = CheckBytes(c.bytes);
    EXPECT_EQ(ellenor::Warnings(r, ellenor::kEnglish, Unchanged), c.en)
        << c.name;
    EXPECT_EQ(ellenor::Warnings(r, ellenor::kHungarian, Unchanged), c.hu)
        << c.name;
  }
}

// A column of identifiers beyond 32 bits stops every line's points: its
// mend says to delete it, in both languages.
TEST(CheckerTest, ColumnOfNumbersTooLargeIsToDeleteInBothLanguages) {
  const Result r =
      CheckBytes("ABC123\t72345678901\t10\t5\r\nDEF456\t72345678902\t7\t8\r\n");
  EXPECT_EQ(ellenor::Warnings(r, ellenor::kEnglish, Unchanged),
            "WARNING: a number too large (2 lines)\n"
            "Lines: 1, 2\n"
            "zhjegy reads numbers up to 2147483647 (32 bits). At a larger one\n"
            "it stops the reading of points: neither it nor the points after "
            "it\n"
            "are counted.\n"
            "Check the number: it is likely a typo, or a cell that holds\n"
            "something else. A column of such numbers (identifiers, say) "
            "holds\n"
            "no points: delete the column.\n"
            "  Line 1, code ABC123: points none; total 0, grade 1.\n"
            "    Stops at \"72345678901\"; not counted: \"72345678901 10 "
            "5\".\n"
            "  Line 2, code DEF456: points none; total 0, grade 1.\n"
            "    Stops at \"72345678902\"; not counted: \"72345678902 7 "
            "8\".\n"
            "\n");
  EXPECT_EQ(ellenor::Warnings(r, ellenor::kHungarian, Unchanged),
            "FIGYELEM: túl nagy szám (2 sor)\n"
            "Sorok: 1, 2\n"
            "A zhjegy legfeljebb 2147483647-ig (32 bit) olvassa a számokat. "
            "Egy\n"
            "nagyobb számnál abbahagyja a pontok beolvasását: sem azt, sem az\n"
            "utána álló pontokat nem számolja.\n"
            "Nézze meg a számot: valószínűleg elírás, vagy a cellában más "
            "áll.\n"
            "Ha egy egész oszlopban ilyen számok állnak (például azonosítók),\n"
            "abban nincsenek pontszámok: törölje az oszlopot.\n"
            "  1. sor, kód: ABC123, pontok: nincs; összesen 0, jegy: 1.\n"
            "    Itt áll meg: „72345678901”; ezt már nem számolja: "
            "„72345678901 10 5”.\n"
            "  2. sor, kód: DEF456, pontok: nincs; összesen 0, jegy: 1.\n"
            "    Itt áll meg: „72345678902”; ezt már nem számolja: "
            "„72345678902 7 8”.\n"
            "\n");
}

// A title above the class, an error value in the last column of points,
// and a deviation row under it, in both languages.
TEST(CheckerTest, RowsToDeleteAndErrorValuesAreNamedInBothLanguages) {
  const Result r = CheckBytes(
      "Matematika 2026 ZH1\r\nABC123\t10\t20\t5\r\nDEF456\t5\t5\t5\r\n"
      "GHI789\t7\t8\t#\xc3\x89RT\xc3\x89K!\r\nJKL012\t1\t2\t3\r\n"
      "MNO345\t4\t4\t4\r\nSz\xc3\xb3r\xc3\xa1s\t3,5\t7,2\t1,1\r\n");
  EXPECT_EQ(ellenor::Warnings(r, ellenor::kEnglish, Unchanged),
            "WARNING: an error value of the spreadsheet (1 line)\n"
            "Line: 4\n"
            "#N/A, #HIÁNYZIK, #ÉRTÉK! and the like are no numbers: zhjegy "
            "stops\n"
            "the reading of points there, so neither the point meant in that "
            "cell\n"
            "nor the points after it are counted.\n"
            "Put numbers in their place in the spreadsheet (0 where nothing "
            "was\n"
            "scored).\n"
            "  Line 4, code GHI789: points 7 8; total 15, grade 1.\n"
            "    Stops at \"#ÉRTÉK!\"; not counted: \"#ÉRTÉK!\".\n"
            "\n"
            "WARNING: a row of statistics or weights (1 line)\n"
            "Line: 7\n"
            "Its first cell (Min, Medián, Szórás, Súly, Átlag, Összesen and "
            "the\n"
            "like) says that it holds figures of the whole class or the "
            "tasks'\n"
            "weights, not a student's points: zhjegy grades it as a student.\n"
            "Delete this row.\n"
            "  Line 7, code Szórás: points 3; total 3, grade 1.\n"
            "\n"
            "WARNING: a title or header row (1 line)\n"
            "Line: 1\n"
            "The line is a title or a header (Matematika 2026 ZH1, 1. "
            "feladat),\n"
            "not a student: zhjegy takes its first word for a code and the "
            "number\n"
            "in it for a point, and grades it as a student.\n"
            "Delete this row.\n"
            "  Line 1, code Matematika: points 2026; total 2026, grade 5.\n"
            "\n");
  EXPECT_EQ(ellenor::Warnings(r, ellenor::kHungarian, Unchanged),
            "FIGYELEM: a táblázatkezelő hibaértéke (1 sor)\n"
            "Sor: 4\n"
            "A #HIÁNYZIK, az #N/A, az #ÉRTÉK! és a hasonlók nem számok: ott "
            "a\n"
            "zhjegy abbahagyja a pontok beolvasását, így sem az abba a "
            "cellába\n"
            "szánt pontot, sem az utána állókat nem számolja.\n"
            "Írjon helyettük számot a táblázatba (0-t, ahol nincs pont).\n"
            "  4. sor, kód: GHI789, pontok: 7 8; összesen 15, jegy: 1.\n"
            "    Itt áll meg: „#ÉRTÉK!”; ezt már nem számolja: „#ÉRTÉK!”.\n"
            "\n"
            "FIGYELEM: statisztikai vagy súlyokat tartalmazó sor (1 sor)\n"
            "Sor: 7\n"
            "Az első cellája (Min, Medián, Szórás, Súly, Átlag, Összesen és\n"
            "hasonlók) szerint az egész osztály adatait vagy a feladatok "
            "súlyát\n"
            "tartalmazza, nem egy diák pontjait: a zhjegy mégis diákként\n"
            "osztályozza.\n"
            "Törölje ezt a sort.\n"
            "  7. sor, kód: Szórás, pontok: 3; összesen 3, jegy: 1.\n"
            "\n"
            "FIGYELEM: cím- vagy fejlécsor (1 sor)\n"
            "Sor: 1\n"
            "A sor egy cím vagy fejléc (Matematika 2026 ZH1, 1. feladat), "
            "nem\n"
            "diák: a zhjegy az első szavát kódnak, a benne álló számot "
            "pontnak\n"
            "veszi, és diákként osztályozza.\n"
            "Törölje ezt a sort.\n"
            "  1. sor, kód: Matematika, pontok: 2026; összesen 2026, jegy: 5.\n"
            "\n");
}

// The words of single lines: a first line of a UTF-8 mark alone, an unread
// line, one more line than shown, points beyond the shown few, and none.
TEST(CheckerTest, ReportSaysEachKindOfLine) {
  const Result r = CheckBytes(
      "\xef\xbb\xbf\r\n"
      "A 1 2 3 4 5 6 7 8 9 x 1\r\n"
      "B y\r\nC z\r\nD w\r\n"
      "\r\nLONGCODE 5\r\n");
  const std::string en = ellenor::Warnings(r, ellenor::kEnglish, Unchanged);
  for (const char* want : {
           // Broken at a blank to fit a window of 80 columns.
           "  Line 1, code (none: only an invisible UTF-8 mark): points "
           "none; total 0,\n    grade 1.\n",
           "  Line 7, code LONGCODE: never read.\n",
           "WARNING: a word among the points (4 lines)\nLines: 2-5\n",
           "  Line 2, code A: points 1 2 3 4 5 6 7 8 ... (9); total 45, "
           "grade 4.\n    Stops at \"x\"; not counted: \"x 1\".\n",
           "  ... and 1 more line.\n",
       }) {
    EXPECT_NE(en.find(want), std::string::npos) << want << "\n---\n" << en;
  }
  const std::string hu = ellenor::Warnings(r, ellenor::kHungarian, Unchanged);
  for (const char* want : {
           "  1. sor, kód: (nincs: csak egy láthatatlan UTF-8 jelölés), "
           "pontok: nincs;\n    összesen 0, jegy: 1.\n",
           "  7. sor, kód: LONGCODE. Ezt a sort a zhjegy nem olvassa be.\n",
           "  … és még 1 sor.\n",
       }) {
    EXPECT_NE(hu.find(want), std::string::npos) << want << "\n---\n" << hu;
  }
}

// The lines of a warning not shown in full are counted, each once: one
// is "1 more line", more are "N more lines", none is not said. A repeated
// code's example names its first line too, which counts as shown.
TEST(CheckerTest, LinesNotShownAreCountedInBothLanguages) {
  const struct {
    const char* name;
    const char* bytes;
    const char* en;  // The last line of the warning, or "" for none.
    const char* hu;
  } cases[] = {
      {"OneMore", "B y\nC z\nD w\nE v\n", "  ... and 1 more line.\n",
       "  … és még 1 sor.\n"},
      {"TwoMore", "B y\nC z\nD w\nE v\nF u\n", "  ... and 2 more lines.\n",
       "  … és még 2 sor.\n"},
      {"NoneMore", "B y\nC z\nD w\n", "", ""},
      // Shown: lines 2, 4 and 5, and their first lines 1 and 3; line 6
      // is not.
      {"OneMoreOfRepeatedCodes", "A 1\nA 2\nB 3\nB 4\nB 5\nB 6\n",
       "  ... and 1 more line.\n", "  … és még 1 sor.\n"},
      {"NoneMoreOfRepeatedCodes", "A 1\nA 2\nB 3\nB 4\nB 5\n", "", ""},
  };
  for (const auto& c : cases) {
    const Result r = CheckBytes(c.bytes);
    ASSERT_EQ(r.findings.size(), 1u) << c.name << Described(r);
    for (const auto& [texts, want] :
         {std::pair<const ellenor::Texts*, const char*>{&ellenor::kEnglish,
                                                        c.en},
          {&ellenor::kHungarian, c.hu}}) {
      const std::string text = ellenor::Warnings(r, *texts, Unchanged);
      // The warning's last line, before the empty line that ends it.
      const std::size_t end = text.size() - 2;
      const std::string last = text.substr(text.rfind('\n', end - 1) + 1,
                                           end - text.rfind('\n', end - 1));
      if (*want == '\0') {
        EXPECT_EQ(last.find(" more line"), std::string::npos) << c.name << "\n"
                                                              << text;
        EXPECT_EQ(last.find("még"), std::string::npos) << c.name << "\n"
                                                       << text;
      } else {
        EXPECT_EQ(last, want) << c.name << "\n" << text;
      }
    }
  }
}

// The mends that fit each trap, and the character an invisible space is.
TEST(CheckerTest, EachTrapGivesItsOwnMend) {
  const std::pair<std::string, std::vector<const char*>> cases[] = {
      {"ABC123\tKiss Anna\t10\t20\n",
       {"WARNING: a name or other text column after the code (1 line)\n",
        "Delete column 2 (B) before saving t1.txt; or move a column that you "
        "need\n"
        "after the last point: zhjegy ignores what follows the points.\n",
        "    Stops at \"Kiss\"; not counted: \"Kiss Anna 10 20\".\n"}},
      // Every text column before the points, by its name in the header.
      {"Neptun\tVezet\xc3\xa9kn\xc3\xa9v\tKeresztn\xc3\xa9v\tE-mail\tZH1\tZH2\n"
       "ABC123\tKiss\tAnna\tkiss@x.hu\t5\t7\n"
       "DEF456\tNagy\tB\xc3\xa9la\tnagy@x.hu\t6\t8\n",
       {"Delete column 2 (B, Vezet\xc3\xa9kn\xc3\xa9v) and column 3 (C, "
        "Keresztn\xc3\xa9v) and column 4 (D,\n"
        "E-mail) before saving t1.txt; or move a column that you need after "
        "the last\n"
        "point: zhjegy ignores what follows the points.\n"}},
      {"A 7,5 2\n",
       {"zhjegy cannot count half points, so it cannot grade this test as\n"
        "meant. Grade it without zhjegy; or decide each such point yourself\n"
        "in the workbook and type it as a whole number, and the grades are\n"
        "then those of your whole points, not of the half ones.\n"}},
      {"A 10 60%\n", {"Delete the percentage column before saving t1.txt.\n"}},
      // Beside a column far larger than points, each mend keeps its lines.
      {"A 10 1767207000\nB 20 1767207000\nC 7,5 3 1767207000\n",
       {"zhjegy cannot count half points, so it cannot grade this test as\n"
        "meant. Grade it without zhjegy; or decide each such point yourself\n"
        "in the workbook and type it as a whole number, and the grades are\n"
        "then those of your whole points, not of the half ones.\n",
        "Delete column 3 (C) before saving t1.txt.\n"}},
      {"A m\xc3\xa1j. 10.\n",
       {"Retype a typed number as a number, in a cell formatted as a number.\n"
        "Delete a column of dates (the date of a last download, say).\n",
        "    Stops at \"máj.\"; not counted: \"máj. 10.\".\n"}},
      {"ABC123\xc2\xa0"
       "30 10\n",
       {"Replace it with a tab or a blank (with Find and Replace).\n",
        "  Line 1, code ABC123<U+00A0>30: points 10; total 10, grade 1.\n"
        "    \"ABC123<U+00A0>30\" holds a no-break space (U+00A0).\n"}},
      {"A 10\xe3\x80\x80"
       "5\n",
       {"    \"10<U+3000>5\" holds an ideographic space (U+3000).\n"}},
      {"A;10;5\n",
       {"Save it from your spreadsheet as tab-delimited text, not as CSV.\n"}},
      {"A 10 20 30 3\nB 20 25 45 4\n",
       {"  Line 1, code A: points 10 20 30 3; total 63, grade 5.\n"
        "    The last two numbers: \"30 3\".\n"}},
      {"A 10 20 30\nB 20 25 45\n",
       {"  Line 2, code B: points 20 25 45; total 90, grade 5.\n"
        "    The total: \"45\".\n"}},
  };
  for (const auto& [bytes, wants] : cases) {
    const std::string en =
        ellenor::Warnings(CheckBytes(bytes), ellenor::kEnglish, Unchanged);
    for (const char* want : wants) {
      EXPECT_NE(en.find(want), std::string::npos) << want << "\n---\n" << en;
    }
  }
}

// A path too long for a window of 80 columns breaks between its folders,
// as many times as it must, never inside a name; other lines stay whole.
TEST(CheckerTest, LongPathsBreakBetweenFolders) {
  const std::string a(30, 'a'), b(30, 'b'), c(40, 'c'), long_name(90, 'n');
  const struct {
    std::string text, wrapped;
  } cases[] = {
      {"Checking /x/t1.txt\nNext line", "Checking /x/t1.txt\nNext line"},
      {"Checking /tmp/" + a + "/" + c + "/t1.txt",
       "Checking /tmp/" + a + "/\n" + c + "/t1.txt"},
      {"Grading with zhjegy in C:\\Users\\" + a + "\\" + b + "\\" + c,
       "Grading with zhjegy in C:\\Users\\" + a + "\\\n" + b + "\\" + c},
      {"Results: /" + a + "/" + b + "/" + c + "/" + c + "/" + c,
       "Results: /" + a + "/" + b + "/\n" + c + "/\n" + c + "/\n" + c},
      // Letters beyond ASCII count once: the line of 78 characters fits.
      {"\xc3\xa1/" + std::string(76, 'x'), "\xc3\xa1/" + std::string(76, 'x')},
      // A break that leaves a first line of exactly 78 is taken.
      {"/" + std::string(76, 'x') + "/" + b,
       "/" + std::string(76, 'x') + "/\n" + b},
      // A name longer than a line starts a line of its own.
      {"Checking /" + long_name, "Checking /\n" + long_name},
      {"Checking " + long_name, "Checking " + long_name},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ellenor::WrappedAtFolders(c.text), c.wrapped) << c.text;
  }
}

// A recap line too long for a window of 80 columns ends in "...".
TEST(CheckerTest, RecapLinesFitTheWindow) {
  std::string bytes;
  for (int i = 1; i <= 60; ++i) {
    bytes += "K" + std::to_string(i) + (i % 2 ? " 1,0\n" : " 1\n");
  }
  const std::string recap =
      ellenor::Recap(CheckBytes(bytes), ellenor::kEnglish);
  EXPECT_EQ(recap,
            "In short:\n"
            "  - a whole number with decimals: 30 lines (1, 3, 5, 7, 9, 11, "
            "13, 15, ...)\n");
  // A line of exactly 78 characters fits.
  bytes.clear();
  for (int i = 1; i <= 24; ++i) {
    bytes +=
        "K" + std::to_string(i) + (i >= 6 && i % 2 == 0 ? " 1,0\n" : " 1\n");
  }
  EXPECT_EQ(ellenor::Recap(CheckBytes(bytes), ellenor::kEnglish),
            "In short:\n"
            "  - a whole number with decimals: 10 lines (6, 8, 10, 12, 14, 16, "
            "18, 20, ...)\n");
  // A whole list of exactly 78 characters is not cut; one of 79 is.
  const auto every_other = [](int first) {
    std::string s;
    for (int i = 1; i <= 20; ++i) {
      s += "K" + std::to_string(i) +
           (i >= first && (i - first) % 2 == 0 ? " 1,0\n" : " 1\n");
    }
    return s;
  };
  EXPECT_EQ(
      ellenor::Recap(CheckBytes(every_other(1)), ellenor::kEnglish),
      "In short:\n"
      "  - a whole number with decimals: 10 lines (1, 3, 5, 7, 9, 11, 13, "
      "15, 17, 19)\n");
  EXPECT_EQ(
      ellenor::Recap(CheckBytes(every_other(2)), ellenor::kEnglish),
      "In short:\n"
      "  - a whole number with decimals: 10 lines (2, 4, 6, 8, 10, 12, 14, "
      "16, ...)\n");
}

}  // namespace

// No line of the checker's own words is wider than a window of 80 columns
// can show with the fields filled in; the fields of a line are counted
// at the width they take in a report of a class.
TEST(CheckerTest, EveryTextFitsTheWindow) {
  using T = ellenor::Texts;
  const char* T::*const fields[] = {
      &T::too_many,
      &T::missing,
      &T::no_folder,
      &T::directory,
      &T::unopenable,
      &T::utf16,
      &T::read_error,
      &T::out_of_memory,
      &T::refused,
      &T::clean,
      &T::warned,
      &T::not_t1,
      &T::txt_txt,
      &T::not_regular,
      &T::status0,
      &T::status1_empty,
      &T::status1_partial,
      &T::status2,
      &T::zhjegy_missing,
      &T::self_unknown,
      &T::zhjegy_unstarted,
      &T::zhjegy_unwaited,
      &T::folder_failed,
      &T::press_enter,
      &T::empty_arg,
      &T::bad_option,
      &T::help,
      &T::unchecked,
      &T::graded_unchecked,
      &T::too_long,
      &T::status1_unread,
      &T::results_same,
      &T::results_special,
      &T::results_special_link,
      &T::results_link,
      &T::changed,
      &T::results_other,
      &T::results_short,
      &T::results_long,
      &T::results_unread,
      &T::results_changing,
      &T::summary_count,
      &T::folder_too_long,
      &T::old_results,
      &T::status0_clean,
      &T::other_space,
      &T::ungraded,
      &T::txt_txt_beside,
      &T::csv_name,
      &T::name_columns_mend,
      &T::tsv_name,
      &T::no_students,
      &T::map_heading,
      &T::map_heading_named,
      &T::map_none,
      &T::map_more,
      &T::map_rows,
  };
  const auto check = [](const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\n') {
        EXPECT_LE(width, 76u) << text;
        width = 0;
      } else if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
        ++width;
      }
    }
  };
  for (const T* t : {&ellenor::kEnglish, &ellenor::kHungarian}) {
    for (const char* T::*field : fields) check(t->*field);
    for (const ellenor::TrapText& tt : t->traps) {
      check(tt.cause);
      check(tt.mend);
      check(std::string(tt.title) + " (100 lines)");
    }
    for (const ellenor::ToolMend& m : t->tool_mends) {
      for (const char* mend : {m.excel, m.google_sheets, m.libreoffice}) {
        if (mend != nullptr) check(mend);
      }
    }
    // Where a Ctrl-Z stands, on a line of a class of a million.
    for (const char* place : t->ctrl_z_places) {
      check(ellenor::Fill(place, {{"line", "1000000"}}));
    }
  }
}

// The lines that show a warning's example are broken at blanks to fit a
// window of 80 columns, in both languages: long e-mail addresses, names
// and notes taken from the file.
TEST(CheckerTest, ExamplesFitTheWindow) {
  const Result r = CheckBytes(
      "Kiss_B\xc3\xa9la\tkiss.bela\tkiss.bela@student.elte.hu\t10\t12\t8\n"
      "Nagy_Anna\tnagy.anna\tnagy.anna@student.elte.hu\t5\t6\t7\n"
      "toth.peter.istvan@student.elte.hu 1 2 3 4 5 6 7 8 9 10 "
      "k\xc3\xa9s\xc3\xa9s "
      "miatt nem \xc3\xadrta meg a negyedik feladatot\n");
  ASSERT_FALSE(r.findings.empty());
  for (const ellenor::Texts* t : {&ellenor::kEnglish, &ellenor::kHungarian}) {
    const std::string report = ellenor::Warnings(r, *t, Unchanged);
    std::size_t width = 0;
    for (std::size_t i = 0; i <= report.size(); ++i) {
      if (i == report.size() || report[i] == '\n') {
        EXPECT_LE(width, 78u) << report;
        width = 0;
      } else if ((static_cast<unsigned char>(report[i]) & 0xc0) != 0x80) {
        ++width;
      }
    }
    // The text of the file loses no character to the breaks.
    EXPECT_NE(report.find("kiss.bela@student.elte.hu"), std::string::npos);
  }
}

// Hungarian puts "az" before a number read with a vowel first: 1 (egy), 5
// (öt), 50, 1000 (ezer); "a" before the others.
// The article before a line's number is the one its Hungarian reading
// takes: "az" before a vowel (egy, öt, ötven, ötszáz, ezer, ötezer), "a"
// before any other sound, on both sides of each rule's bounds. Held in the
// line of a Ctrl-Z ({Az}) and in a repeated code's first line ({az}).
TEST(CheckerTest, HungarianArticleFollowsTheReadingOfTheNumber) {
  const std::pair<uint64_t, const char*> cases[] = {
      {1, "az"},    {2, "a"},     {4, "a"},      {5, "az"},    {6, "a"},
      {9, "a"},     {10, "a"},    {11, "a"},     {15, "a"},    {49, "a"},
      {50, "az"},   {51, "az"},   {59, "az"},    {60, "a"},    {99, "a"},
      {100, "a"},   {101, "a"},   {150, "a"},    {499, "a"},   {500, "az"},
      {501, "az"},  {550, "az"},  {599, "az"},   {600, "a"},   {999, "a"},
      {1000, "az"}, {1001, "az"}, {1050, "az"},  {1999, "az"}, {2000, "a"},
      {4999, "a"},  {5000, "az"}, {5999, "az"},  {6000, "a"},  {9999, "a"},
      {10000, "a"}, {49999, "a"}, {50000, "az"},
  };
  for (const auto& [n, az] : cases) {
    std::string lines;
    for (uint64_t i = 1; i < n; ++i) {
      lines += "K" + std::to_string(i) + " 1\n";
    }
    const std::string last = "K" + std::to_string(n);
    // Line n + 1 repeats the code of line n.
    const std::string repeated =
        ellenor::Warnings(CheckBytes(lines + last + " 1\n" + last + " 2\n"),
                          ellenor::kHungarian, Unchanged);
    const std::string said = std::string("    Ugyanez a kód ") + az + " " +
                             std::to_string(n) + ". sorban is szerepel.\n";
    EXPECT_NE(repeated.find(said), std::string::npos) << said << repeated;
    // A Ctrl-Z inside line n.
    const std::string ctrl_z =
        ellenor::Warnings(CheckBytes(lines + last + " 1\x1a 2\n"),
                          ellenor::kHungarian, Unchanged);
    std::string place =
        std::string(az) + " " + std::to_string(n) + ". sor belsejében áll";
    place[0] = 'A';
    EXPECT_NE(ctrl_z.find("\n" + place), std::string::npos) << place << ctrl_z;
  }
}

TEST(CheckerTest, HungarianArticleFitsTheLineNumber) {
  const std::pair<std::string, std::vector<const char*>> cases[] = {
      {"A 1\x1a 2\r\nB 5\r\n",
       {"Az 1. sor belsejében áll", "  2. sor, kód: B."}},
      {"A 1\r\nB 2\r\nC 3\r\nD 4\r\nE 5\x1a 6\r\nF 7\r\n",
       {"Az 5. sor belsejében áll"}},
      {"A 1\nB 2\nA 3\n", {"Ugyanez a kód az 1. sorban is szerepel."}},
      {"A 1\nB 2\nB 3\n", {"Ugyanez a kód a 2. sorban is szerepel."}},
  };
  for (const auto& [bytes, wants] : cases) {
    const std::string hu =
        ellenor::Warnings(CheckBytes(bytes), ellenor::kHungarian, Unchanged);
    for (const char* want : wants) {
      EXPECT_NE(hu.find(want), std::string::npos) << want << "\n---\n" << hu;
    }
  }
}

// The lines after a Ctrl-Z are named with their codes, counted by their
// line feeds as zhjegy's reader counts lines.
TEST(CheckerTest, LinesAfterACtrlZAreNamedWithTheirCodes) {
  const Result r = CheckBytes("A 1\x1a\r\nBB 2\r\n\r\n  CC 3\n");
  ASSERT_EQ(r.findings.size(), 1u);
  ASSERT_EQ(r.findings[0].examples.size(), 2u);
  EXPECT_EQ(r.findings[0].examples[0].line, 2u);
  EXPECT_EQ(r.findings[0].examples[0].code, "BB");
  EXPECT_EQ(r.findings[0].examples[1].line, 4u);
  EXPECT_EQ(r.findings[0].examples[1].code, "CC");
  EXPECT_EQ(r.students, 1u);
}

// A long list of lines wraps under its label, with no line wider than 78
// characters, its commas included.
TEST(CheckerTest, LongListsOfLinesWrapWithinTheWindow) {
  std::string bytes;
  for (int i = 1; i <= 120; ++i) {
    bytes += "K" + std::to_string(i) + (i % 2 ? " 1,0\n" : " 1\n");
  }
  const std::string text =
      ellenor::Warnings(CheckBytes(bytes), ellenor::kEnglish, Unchanged);
  EXPECT_NE(
      text.find(
          "Lines: 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, "
          "33, 35, 37,\n"
          "       39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, "
          "69, 71, 73,\n"
          "       75, 77, 79, 81, 83, 85, 87, 89, 91, 93, 95, 97, 99, 101, "
          "103, "
          "105, 107,\n"
          "       109, 111, 113, 115, 117, 119\n"),
      std::string::npos)
      << text;
}

// A line of the list may be 78 characters long with its comma, and no
// more: the item that would make it 79 starts the next line.
TEST(CheckerTest, ListsOfLinesWrapAtTheir78thColumn) {
  std::vector<ellenor::LineRange> lines;
  for (uint64_t line = 100; line <= 124; line += 2)
    lines.push_back({line, line});
  const std::string first_row =
      "Lines: 100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124,";
  const auto warnings = [](std::vector<ellenor::LineRange> lines) {
    Result r;
    r.findings.push_back(Finding{
        Trap::kDecimal, static_cast<uint64_t>(lines.size()), lines, {}});
    return ellenor::Warnings(r, ellenor::kEnglish, Unchanged);
  };
  std::vector<ellenor::LineRange> fits = lines;
  fits.push_back({10000, 10000});
  fits.push_back({10002, 10002});
  EXPECT_NE(warnings(fits).find("\n" + first_row + " 10000,\n       10002\n"),
            std::string::npos)
      << warnings(fits);
  std::vector<ellenor::LineRange> longer = lines;
  longer.push_back({100000, 100000});
  EXPECT_NE(warnings(longer).find("\n" + first_row + "\n       100000\n"),
            std::string::npos)
      << warnings(longer);
}

// A name ends in .txt.txt, in any letter case, or it does not; a name
// shorter than that ending is simply not one of them.
TEST(CheckerTest, TxtTxtIsToldByTheEndOfTheName) {
  const std::pair<const char*, bool> cases[] = {
      {"t1.txt.txt", true}, {"T1.TXT.Txt", true},      {".txt.txt", true},
      {"x.txt", false},     {"t12.txt", false},        {"txt.txt", false},
      {"t1.txt", false},    {"t1.txt.txt.bak", false}, {"", false},
  };
  for (const auto& [name, txt_txt] : cases) {
    EXPECT_EQ(ellenor::NamedTxtTxt(fs::path("folder") / name), txt_txt) << name;
  }
}

// A name ends in .csv or .tsv, in any letter case, or it does not; the
// ending is given in lower case.
TEST(CheckerTest, ExportEndingIsToldByTheEndOfTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"t1.csv", ".csv"},
      {"t1.txt.csv", ".csv"},
      {"T1.CSV", ".csv"},
      {".csv", ".csv"},
      {"Sheet1 - Munkalap1.tsv", ".tsv"},
      {"t1.TsV", ".tsv"},
      {"t1.txt", ""},
      {"t1.csv.txt", ""},
      {"csv", ""},
      {"t1.tsv.bak", ""},
      {"", ""},
  };
  for (const auto& [name, ending] : cases) {
    EXPECT_EQ(ellenor::ExportEnding(fs::path("folder") / name), ending) << name;
  }
}

// The first bytes of a file tell the tool that saved it: its line ends,
// its letters (UTF-8, or an 8-bit code page), a byte-order mark and its
// separators. A file that tells no tool clearly is of none.
TEST(CheckerTest, FileFactsTellTheToolThatSavedIt) {
  using ellenor::Tool;
  const struct {
    const char* name;
    std::string bytes;
    Tool tool;
  } cases[] = {
      {"ExcelTabText",
       "Kov\xe1"
       "cs\t10\t20\r\nNagy\t5\t5\r\n",
       Tool::kExcel},
      {"ExcelMsDosText",
       "Kov\xa0"
       "cs\t10\t20\r\n",
       Tool::kExcel},
      {"ExcelMacintoshText",
       "Kov\xe1"
       "cs\t10\t20\rNagy\t5\t5\r",
       Tool::kExcel},
      {"ExcelCsv", "ABC123;10,5;20\r\n", Tool::kExcel},
      {"ExcelCsvUtf8",
       "\xef\xbb\xbf"
       "ABC123;10,0;20\r\n",
       Tool::kExcel},
      {"GoogleSheetsTsv",
       "Kov\xc3\xa1"
       "cs\t10\t20\nNagy\t5\t5\n",
       Tool::kGoogleSheets},
      // A letter cut by the end of the bytes looked at tells nothing.
      {"GoogleSheetsCutLetter",
       "Kov\xc3\xa1"
       "cs\t10\t20\n\xc3",
       Tool::kGoogleSheets},
      {"LibreOfficeOnWindows",
       "Kov\xc3\xa1"
       "cs\t10\t20\r\n",
       Tool::kLibreOffice},
      {"AsciiOnly", "ABC123\t10\t20\r\n", Tool::kUnknown},
      {"NotepadWithItsMark",
       "\xef\xbb\xbf"
       "Kov\xc3\xa1"
       "cs\t10\t20\r\n",
       Tool::kUnknown},
      {"NotepadCopyWithBlanks",
       "Kov\xc3\xa1"
       "cs 10 20\r\n",
       Tool::kUnknown},
      {"CommaCsv",
       "Kov\xc3\xa1"
       "cs,10,20\n",
       Tool::kUnknown},
      {"SemicolonsWithoutDecimals", "ABC123;10;20\r\n", Tool::kUnknown},
      {"EightBitWithLf",
       "Kov\xe1"
       "cs\t10\t20\n",
       Tool::kUnknown},
      {"Empty", "", Tool::kUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ellenor::FactsOf(c.bytes.data(), c.bytes.size()).tool, c.tool)
        << c.name;
    // The check of a file takes the same facts.
    EXPECT_EQ(CheckBytes(c.bytes).facts.tool, c.tool) << c.name;
  }
}

// The mends that name a tool, word for word in both languages: in the
// words of the tool that saved the file, and in words of none when the
// file does not tell.
TEST(CheckerTest, MendsAreSaidInTheWordsOfTheToolThatSavedTheFile) {
  // A class of two with one trap on its first line, as each tool saves it:
  // Excel in Windows-1250 with CR LF, Google Sheets in UTF-8 with LF,
  // LibreOffice in UTF-8 with CR LF; UTF-8 with a byte-order mark (as
  // Notepad saves it) tells no tool.
  const auto saved = [](const std::string& tool, const std::string& first) {
    if (tool == "Excel")
      return "Kov\xe1"
             "cs\t" +
             first + "\r\nNagy\t5\t5\r\n";
    if (tool == "Google")
      return "Kov\xc3\xa1"
             "cs\t" +
             first + "\nNagy\t5\t5\n";
    if (tool == "Libre") {
      return "Kov\xc3\xa1"
             "cs\t" +
             first + "\r\nNagy\t5\t5\r\n";
    }
    return "\xef\xbb\xbfKovacs\t" + first + "\r\nNagy\t5\t5\r\n";
  };
  const struct {
    const char* tool;
    const char* first;
    const char* en;
    const char* hu;
  } cases[] = {
      {"Excel", "10,0\t5",
       "In Excel, give the point columns a number format with 0 decimals\n"
       "(Format Cells, Number, Decimal places: 0).\n"
       "Where that changes nothing (the points are text), replace their\n"
       "decimals (,00 or .00) with nothing in those columns (Ctrl+H).\n",
       "Excelben adjon a pontok oszlopainak 0 tizedesjegyű számformátumot\n"
       "(Cellák formázása, Szám, Tizedesjegyek: 0).\n"
       "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
       "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H).\n"},
      {"Google", "10,0\t5",
       "In Google Sheets, give the point columns a number format with 0\n"
       "decimals (Format > Number > Custom number format: 0).\n"
       "Where that changes nothing (the points are text), replace their\n"
       "decimals (,00 or .00) with nothing in those columns (Ctrl+H).\n",
       "A Google Táblázatokban adjon a pontok oszlopainak 0 tizedesjegyű\n"
       "számformátumot (Formátum > Szám > Egyéni számformátum: 0).\n"
       "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
       "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H).\n"},
      {"Libre", "10,0\t5",
       "In LibreOffice Calc, give the point columns a number format with 0\n"
       "decimals (Format > Cells, Numbers, Decimal places: 0).\n"
       "Where that changes nothing (the points are text), replace their\n"
       "decimals (,00 or .00) with nothing in those columns (Ctrl+H).\n",
       "A LibreOffice Calcban adjon a pontok oszlopainak 0 tizedesjegyű\n"
       "számformátumot (Formátum > Cellák, Számok, Tizedesjegyek: 0).\n"
       "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
       "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H).\n"},
      {"None", "10,0\t5",
       "In your spreadsheet, give the point columns a number format with 0\n"
       "decimals.\n"
       "Where that changes nothing (the points are text), replace their\n"
       "decimals (,00 or .00) with nothing in those columns (Ctrl+H).\n",
       "A táblázatkezelőben adjon a pontok oszlopainak 0 tizedesjegyű\n"
       "számformátumot.\n"
       "Ahol ez nem változtat semmit (a pontok szövegek), cserélje a\n"
       "tizedeseket (,00 vagy .00) semmire azokban az oszlopokban (Ctrl+H).\n"},
      {"Excel",
       "10\xa0"
       "5\t8",
       "Replace it with a tab or a blank (in Excel: Find and Replace).\n",
       "Cserélje le tabulátorra vagy szóközre (Excelben: Keresés és csere).\n"},
      {"Google",
       "10\xc2\xa0"
       "5\t8",
       "Replace it with a blank (in Google Sheets: Edit > Find and replace).\n",
       "Cserélje le szóközre (a Google Táblázatokban: Szerkesztés > Keresés\n"
       "és csere).\n"},
      {"Libre",
       "10\xc2\xa0"
       "5\t8",
       "Replace it with a blank (in LibreOffice Calc: Edit > Find & "
       "Replace).\n",
       "Cserélje le szóközre (a LibreOffice Calcban: Szerkesztés > Keresés "
       "és\ncsere).\n"},
      {"None",
       "10\xc2\xa0"
       "5\t8",
       "Replace it with a tab or a blank (with Find and Replace).\n",
       "Cserélje le tabulátorra vagy szóközre (Keresés és csere).\n"},
      {"Excel", "10;5",
       "In Excel, save as \"Text (Tab delimited) (*.txt)\", not as CSV.\n",
       "Excelben „Szöveg (tabulátorral tagolt) (*.txt)” formátumban\n"
       "mentsen, ne „CSV (pontosvesszővel tagolt) (*.csv)” formátumban.\n"},
      {"Google", "10;5",
       "In Google Sheets, use File > Download > Tab-separated values "
       "(.tsv),\nnot CSV, and rename the file that you get to t1.txt.\n",
       "A Google Táblázatokban: Fájl > Letöltés > Tabulátorral "
       "elválasztott\nértékek (.tsv), ne CSV; a letöltött fájlt nevezze át "
       "t1.txt-re.\n"},
      {"Libre", "10;5",
       "In LibreOffice Calc: File > Save As, type \"Text CSV\", name "
       "t1.txt,\nand in \"Edit filter settings\", the field delimiter: "
       "tab.\n",
       "A LibreOffice Calcban: Fájl > Mentés másként, „Strukturált szöveg\n"
       "(CSV)”, a név t1.txt, a szűrő beállításaiban a mezőelválasztó:\n"
       "tabulátor.\n"},
      {"None", "10;5",
       "Save it from your spreadsheet as tab-delimited text, not as CSV.\n",
       "Mentse a táblázatkezelőből tabulátorral tagolt szövegként, ne\n"
       "CSV-ként.\n"},
  };
  for (const auto& c : cases) {
    const Result r = CheckBytes(saved(c.tool, c.first));
    ASSERT_EQ(r.findings.size(), 1u) << c.tool << " " << Described(r);
    const std::string en = ellenor::Warnings(r, ellenor::kEnglish, Unchanged);
    EXPECT_NE(en.find(".\n" + std::string(c.en) + "  Line 1, code "),
              std::string::npos)
        << c.en << "\n---\n"
        << en;
    const std::string hu = ellenor::Warnings(r, ellenor::kHungarian, Unchanged);
    EXPECT_NE(hu.find(".\n" + std::string(c.hu) + "  1. sor, kód: "),
              std::string::npos)
        << c.hu << "\n---\n"
        << hu;
  }
}

// The mends of a file with CR line ends, of students after an empty line
// and of a line without a code, word for word in both languages: Notepad
// keeps CR line ends, so its mend is a spreadsheet's.
TEST(CheckerTest, LineEndAndRowMendsSayWhatWorks) {
  const struct {
    std::string bytes;
    const char* en;
    const char* hu;
  } cases[] = {
      {"A\t10\t20\rB\t30\t40\r",
       "This is mended in how the file is saved, not in the workbook: open\n"
       "the file in your spreadsheet program, which reads such line ends,\n"
       "and save it as tab-delimited text. Saving it again in Notepad mends\n"
       "nothing: since Windows 10 (1809), Notepad keeps CR line ends.\n",
       "Ezt a fájl mentésének módja javítja, nem a munkafüzet: nyissa meg a\n"
       "fájlt a táblázatkezelőjében, amely az ilyen sorvégeket is olvassa,\n"
       "és mentse tabulátorral tagolt szövegként. A Jegyzettömbben hiába\n"
       "menti újra: a Windows 10 (1809) óta a Jegyzettömb megtartja a CR\n"
       "sorvégeket.\n"},
      {"Kov\xe1"
       "cs\t10\t20\rNagy\t30\t40\r",
       "This is mended in how the file is saved, not in the workbook: open\n"
       "the file in Excel (File > Open, All Files) and save it as \"Text\n"
       "(Tab delimited) (*.txt)\", not as a Macintosh type. Saving it again\n"
       "in Notepad mends nothing: Notepad keeps CR line ends.\n",
       "Ezt a fájl mentésének módja javítja, nem a munkafüzet: nyissa meg a\n"
       "fájlt az Excelben (Fájl > Megnyitás, Minden fájl), és mentse\n"
       "„Szöveg (tabulátorral tagolt) (*.txt)” formátumban, ne\n"
       "Macintosh-félében. A Jegyzettömbben hiába menti újra: a Jegyzettömb\n"
       "megtartja a CR sorvégeket.\n"},
      {"A 10\n\nB 20\n",
       "Delete the empty line (in a spreadsheet: right-click the empty row's\n"
       "number, then delete the row).\n",
       "Törölje az üres sort (táblázatkezelőben: jobb gomb az üres sor\n"
       "számán, majd a sor törlése).\n"},
      {"A 10\n\t\t\nB 20\n",
       "Delete the whole row, not just its contents (in a spreadsheet:\n"
       "right-click the row's number, then delete the row). Where a code\n"
       "follows the invisible mark, delete only the blanks before it.\n",
       "Törölje az egész sort, ne csak a tartalmát (táblázatkezelőben: jobb\n"
       "gomb a sor számán, majd a sor törlése). Ha a láthatatlan jelölés\n"
       "után kód áll, csak a kód előtti szóközöket törölje.\n"},
  };
  for (const auto& c : cases) {
    const Result r = CheckBytes(c.bytes);
    ASSERT_EQ(r.findings.size(), 1u) << Described(r);
    const std::string en = ellenor::Warnings(r, ellenor::kEnglish, Unchanged);
    EXPECT_NE(en.find(".\n" + std::string(c.en)), std::string::npos)
        << c.en << "\n---\n"
        << en;
    const std::string hu = ellenor::Warnings(r, ellenor::kHungarian, Unchanged);
    EXPECT_NE(hu.find(".\n" + std::string(c.hu)), std::string::npos)
        << c.hu << "\n---\n"
        << hu;
  }
}

// A Ctrl-Z that starts a line (as copy /b leaves it between two files)
// and one that ends a line: the report says where it stands and how to
// delete it, and shows the Ctrl-Z before the code of the line it starts.
TEST(CheckerTest, CtrlZMendSaysWhereItStands) {
  const struct {
    const char* name;
    std::string bytes;
    const char* en;
    const char* hu;
  } cases[] = {
      {"AtTheStartOfALine",
       "ABC123\t10\r\nDEF456\t9\r\n\x1a"
       "C4TQ8M\t5\t6\r\nGHI789\t7\r\n",
       "WARNING: students after a Ctrl-Z (2 lines)\n"
       "Lines: 3, 4\n"
       "A Ctrl-Z character (an arrow or a box in Notepad) ends the file for\n"
       "zhjegy: it reads no further and grades nothing that stands after it.\n"
       "This is mended in the file itself, not in the workbook: open it in\n"
       "Notepad, delete the Ctrl-Z, and save it.\n"
       "It starts line 3: on that line, press Home, then Delete.\n"
       "  Line 3, code <1A>C4TQ8M: never read.\n"
       "  Line 4, code GHI789: never read.\n\n",
       "FIGYELEM: diákok egy Ctrl-Z után (2 sor)\n"
       "Sorok: 3, 4\n"
       "A Ctrl-Z karakter (a Jegyzettömbben nyíl vagy téglalap) a zhjegy\n"
       "számára a fájl végét jelenti: ott abbahagyja az olvasást, és semmit\n"
       "sem osztályoz, ami utána áll.\n"
       "Ezt magában a fájlban kell javítani, nem a munkafüzetben: nyissa meg\n"
       "a Jegyzettömbben, törölje a Ctrl-Z karaktert, és mentse el.\n"
       "A 3. sor elején áll: a sorban nyomja meg a Home, majd a Delete\n"
       "billentyűt.\n"
       "  3. sor, kód: <1A>C4TQ8M. Ezt a sort a zhjegy nem olvassa be.\n"
       "  4. sor, kód: GHI789. Ezt a sort a zhjegy nem olvassa be.\n\n"},
      {"AtTheEndOfALine", "ABC123\t10\r\nDEF456\t9\x1a\r\nGHI789\t7\r\n",
       "WARNING: students after a Ctrl-Z (1 line)\n"
       "Line: 3\n"
       "A Ctrl-Z character (an arrow or a box in Notepad) ends the file for\n"
       "zhjegy: it reads no further and grades nothing that stands after it.\n"
       "This is mended in the file itself, not in the workbook: open it in\n"
       "Notepad, delete the Ctrl-Z, and save it.\n"
       "It ends line 2: on that line, press End, then Backspace.\n"
       "  Line 3, code GHI789: never read.\n\n",
       "FIGYELEM: diákok egy Ctrl-Z után (1 sor)\n"
       "Sor: 3\n"
       "A Ctrl-Z karakter (a Jegyzettömbben nyíl vagy téglalap) a zhjegy\n"
       "számára a fájl végét jelenti: ott abbahagyja az olvasást, és semmit\n"
       "sem osztályoz, ami utána áll.\n"
       "Ezt magában a fájlban kell javítani, nem a munkafüzetben: nyissa meg\n"
       "a Jegyzettömbben, törölje a Ctrl-Z karaktert, és mentse el.\n"
       "A 2. sor végén áll: a sorban nyomja meg az End, majd a\n"
       "Backspace billentyűt.\n"
       "  3. sor, kód: GHI789. Ezt a sort a zhjegy nem olvassa be.\n\n"},
      {"InsideALine", "ABC123\t10\r\nDEF456\t9\x1a\t5\r\n",
       "WARNING: students after a Ctrl-Z (1 line)\n"
       "Line: 2\n"
       "A Ctrl-Z character (an arrow or a box in Notepad) ends the file for\n"
       "zhjegy: it reads no further and grades nothing that stands after it.\n"
       "This is mended in the file itself, not in the workbook: open it in\n"
       "Notepad, delete the Ctrl-Z, and save it.\n"
       "It stands inside line 2: the arrow key stops once more there.\n"
       "  Line 2, code DEF456: points 9; total 9, grade 1.\n"
       "    zhjegy reads this line up to the Ctrl-Z only; never read: "
       "\"5\"\n\n",
       "FIGYELEM: diákok egy Ctrl-Z után (1 sor)\n"
       "Sor: 2\n"
       "A Ctrl-Z karakter (a Jegyzettömbben nyíl vagy téglalap) a zhjegy\n"
       "számára a fájl végét jelenti: ott abbahagyja az olvasást, és semmit\n"
       "sem osztályoz, ami utána áll.\n"
       "Ezt magában a fájlban kell javítani, nem a munkafüzetben: nyissa meg\n"
       "a Jegyzettömbben, törölje a Ctrl-Z karaktert, és mentse el.\n"
       "A 2. sor belsejében áll: ott a nyílbillentyű eggyel többször\n"
       "áll meg.\n"
       "  2. sor, kód: DEF456, pontok: 9; összesen 9, jegy: 1.\n"
       "    A zhjegy a sort csak a Ctrl-Z-ig olvassa be, a többit nem: "
       "„5”\n\n"},
  };
  for (const auto& c : cases) {
    const Result r = CheckBytes(c.bytes);
    EXPECT_EQ(ellenor::Warnings(r, ellenor::kEnglish, Unchanged), c.en)
        << c.name;
    EXPECT_EQ(ellenor::Warnings(r, ellenor::kHungarian, Unchanged), c.hu)
        << c.name;
  }
}

namespace {

// Rows after the end of the class, one with a code of the class and both
// with a total column: they count for the column and the code, but only
// the lines that zhjegy grades are shown with points and a grade, and the
// rows after the end are said to be never read.
TEST(CheckerTest, RowsAfterTheEndAreNeverShownAsGraded) {
  const Result r = CheckBytes(
      "ABC123 10 20 30\nDEF456 5 5 10\n\nXYZ789 25 25 50\nabc123 1 1 2\n");
  EXPECT_EQ(
      ellenor::Warnings(r, ellenor::kEnglish, Unchanged),
      "WARNING: students after an empty line (2 lines)\n"
      "Lines: 4, 5\n"
      "An empty line ends the class: zhjegy reads no further and grades\n"
      "none of the lines after it.\n"
      "Delete the empty line (in a spreadsheet: right-click the empty "
      "row's\n"
      "number, then delete the row).\n"
      "  Line 4, code XYZ789: never read.\n"
      "  Line 5, code abc123: never read.\n"
      "\n"
      "WARNING: a total column (2 lines)\n"
      "Lines: 1, 2\n"
      "On most lines one number is the total of the other points. zhjegy\n"
      "counts it as a point too, so it counts every point twice.\n"
      "Delete the total column before saving t1.txt.\n"
      "  Line 1, code ABC123: points 10 20 30; total 60, grade 5.\n"
      "    The total: \"30\".\n"
      "  Line 2, code DEF456: points 5 5 10; total 20, grade 2.\n"
      "    The total: \"10\".\n"
      "\n"
      "WARNING: a code again after the end of the class (1 line)\n"
      "Line: 1\n"
      "A line that zhjegy grades has the same code (letter case aside) as\n"
      "a line after the end of the class, which zhjegy never reads. Once\n"
      "the end is mended, zhjegy grades both, and Eredmeny.txt holds the\n"
      "code twice.\n"
      "Find out which line is the student's, and correct or delete the\n"
      "other.\n"
      "  Line 1, code ABC123.\n"
      "    The same code stands on line 5, which zhjegy never reads.\n"
      "\n");
  EXPECT_EQ(
      ellenor::Warnings(r, ellenor::kHungarian, Unchanged),
      "FIGYELEM: diákok egy üres sor után (2 sor)\n"
      "Sorok: 4, 5\n"
      "Az üres sor az osztály végét jelenti: ott a zhjegy abbahagyja az\n"
      "olvasást, és az utána álló sorokat nem osztályozza.\n"
      "Törölje az üres sort (táblázatkezelőben: jobb gomb az üres sor\n"
      "számán, majd a sor törlése).\n"
      "  4. sor, kód: XYZ789. Ezt a sort a zhjegy nem olvassa be.\n"
      "  5. sor, kód: abc123. Ezt a sort a zhjegy nem olvassa be.\n"
      "\n"
      "FIGYELEM: összegoszlop (2 sor)\n"
      "Sorok: 1, 2\n"
      "A legtöbb sorban az egyik szám a többi pont összege. A zhjegy ezt is\n"
      "pontnak számolja, így minden pontot kétszer számol.\n"
      "A t1.txt mentése előtt törölje az összegoszlopot.\n"
      "  1. sor, kód: ABC123, pontok: 10 20 30; összesen 60, jegy: 5.\n"
      "    Az összeg: „30”.\n"
      "  2. sor, kód: DEF456, pontok: 5 5 10; összesen 20, jegy: 2.\n"
      "    Az összeg: „10”.\n"
      "\n"
      "FIGYELEM: az osztály vége után újra szereplő kód (1 sor)\n"
      "Sor: 1\n"
      "Egy sor, amelyet a zhjegy osztályoz, ugyanazt a kódot tartalmazza\n"
      "(a kis- és nagybetűktől eltekintve), mint egy sor az osztály vége\n"
      "után, amelyet a zhjegy nem olvas be. Ha az osztály végét kijavítja,\n"
      "a zhjegy mindkettőt osztályozza, és az Eredmeny.txt-ben kétszer\n"
      "szerepel a kód.\n"
      "Nézze meg, melyik sor a diáké, és a másikat javítsa vagy törölje.\n"
      "  1. sor, kód: ABC123.\n"
      "    Ugyanez a kód az 5. sorban is áll, amelyet a zhjegy nem olvas be.\n"
      "\n");
}

}  // namespace

// A sentence that a long file name makes too wide is broken again at its
// blanks; one that fits keeps its own breaks.
TEST(CheckerTest, SentenceWithALongNameIsRefitted) {
  const std::string fits = "Save t1.txt\nfrom the workbook.";
  EXPECT_EQ(ellenor::Refitted(fits), fits);
  const std::string name(70, 'n');
  EXPECT_EQ(ellenor::Refitted("Save " + name + "\nfrom, save " + name +
                              " from it again."),
            "Save " + name + "\nfrom, save\n" + name + " from it\nagain.");
  // A line of exactly 78 characters fits; one of 79 does not.
  const std::string line78 = std::string(77, 'x') + ".";
  EXPECT_EQ(ellenor::Refitted(line78 + "\nEnd."), line78 + "\nEnd.");
  EXPECT_EQ(ellenor::Refitted("a " + line78 + "\nEnd."),
            "a\n" + line78 + "\nEnd.");
}
