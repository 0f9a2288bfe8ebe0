// Every mend that the checker gives, applied to a class exactly as its
// text says: the class that it gives is checked again, with no warning,
// and zhjegy's reading of it gives the grades the teacher meant.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Checker.h"
#include "Mends.h"
#include "Report.h"
#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

using ellenor::Check;
using ellenor::Finding;
using ellenor::Refusal;
using ellenor::Result;
using ellenor::Trap;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;
using namespace zhjegy_test::mends;

// The class that the cases start from: six students and the points the
// teacher meant, and their grades: 45, 18, 60, 24, 32 and 35 points.
struct Student {
  const char* code;
  int points[3];
};
constexpr Student kClass[] = {
    {"ABC123", {10, 20, 15}}, {"DEF456", {5, 5, 8}},   {"GHI789", {20, 20, 20}},
    {"JKL012", {12, 9, 3}},   {"MNO345", {15, 10, 7}}, {"PQR678", {0, 10, 25}},
};
const std::vector<std::string> kMeant = {"ABC123\t4", "DEF456\t1", "GHI789\t5",
                                         "JKL012\t2", "MNO345\t3", "PQR678\t3"};

// The class as a spreadsheet saves it with tabs, each row made by `row`
// from its student, its index and its total.
std::string Exported(
    const std::function<std::string(const Student&, std::size_t, int)>& row) {
  std::string out;
  for (std::size_t i = 0; i < std::size(kClass); ++i) {
    const Student& s = kClass[i];
    out += row(s, i, s.points[0] + s.points[1] + s.points[2]) + "\r\n";
  }
  return out;
}

std::string Points(const Student& s) {
  return std::to_string(s.points[0]) + "\t" + std::to_string(s.points[1]) +
         "\t" + std::to_string(s.points[2]);
}

// The plain class, with row `at` replaced by `line`.
std::string WithRow(std::size_t at, const std::string& line) {
  return Exported([&](const Student& s, std::size_t i, int) {
    return i == at ? line : std::string(s.code) + "\t" + Points(s);
  });
}

int GradeOf(int total) {
  const int g = total / 10;
  return g <= 1 ? 1 : g > 4 ? 5 : g;
}

struct MendCase {
  const char* name;
  std::string bytes;
  Trap trap;          // The trap the class shows, its only one.
  const char* lines;  // Every line of it.
  Mend mend;
  std::vector<std::string> meant;  // Code and grade, as Eredmeny.txt.
};

std::vector<MendCase> MendCases() {
  const std::string tab = "\t";
  return {
      {"TotalRightAfterTheCode",
       Exported([&](const Student& s, std::size_t, int total) {
         return s.code + tab + std::to_string(total) + tab + Points(s);
       }),
       Trap::kTotalColumn, "1-6", DeleteColumn(1), kMeant},
      {"GradeColumnAtTheEnd",
       Exported([&](const Student& s, std::size_t, int total) {
         return s.code + tab + Points(s) + tab + std::to_string(GradeOf(total));
       }),
       Trap::kGradeColumn, "1-6", DeleteColumn(4), kMeant},
      // Percentages of 60 points, rounded: 75, 30, 100, 40, 53, 58.
      {"PercentageAsAPlainNumber",
       Exported([&](const Student& s, std::size_t, int total) {
         return s.code + tab + Points(s) + tab +
                std::to_string((total * 100 + 30) / 60);
       }),
       Trap::kPercentColumn, "1-6", DeleteColumn(4), kMeant},
      // Moodle's plain-text export ends every row with the time of the
      // download: GHI789's 60 points give a 5 with it or without it.
      {"DownloadTimeAtTheEnd",
       Exported([&](const Student& s, std::size_t, int) {
         return s.code + tab + Points(s) + tab + "1767207000";
       }),
       Trap::kOutsizedColumn, "1, 2, 4-6", DeleteColumn(4), kMeant},
      // A school's identifiers beyond 32 bits after the code: deleted, as
      // a column of such numbers.
      {"IdentifierColumnBeyond32Bits",
       Exported([&](const Student& s, std::size_t i, int) {
         return s.code + tab + "7234567890" + std::to_string(i + 1) + tab +
                Points(s);
       }),
       Trap::kTooLarge, "1-6", DeleteColumn(1), kMeant},
      {"PercentageWithItsSign",
       Exported([&](const Student& s, std::size_t, int total) {
         return s.code + tab + Points(s) + tab +
                std::to_string((total * 100 + 30) / 60) + "%";
       }),
       Trap::kPercent, "1-6", DeleteColumn(4), kMeant},
      {"IdentifierTypedWithABlank",
       Exported([&](const Student& s, std::size_t i, int) {
         return (i == 2 ? std::string("723456 78903")
                        : "7234567890" + std::to_string(i + 1)) +
                tab + Points(s);
       }),
       Trap::kSplitCode,
       "3",
       Replace({{"723456 78903", "72345678903"}}),
       {"72345678901\t4", "72345678902\t1", "72345678903\t5", "72345678904\t2",
        "72345678905\t3", "72345678906\t3"}},
      {"MaximumAndAverageRowsUnderNames",
       Exported([&](const Student& s, std::size_t i, int) {
         static const char* const kNames[] = {
             "Kov\xc3\xa1\x63s_Anna",    "Nagy_B\xc3\xa9la",
             "T\xc3\xb3th_P\xc3\xa9ter", "Szab\xc3\xb3_\xc3\x89va",
             "Varga_Zolt\xc3\xa1n",      "Kiss_R\xc3\xb3za"};
         return kNames[i] + tab + Points(s);
       }) + "Max\t20\t30\t25\r\n\xc3\x81tlag\t10\t12\t13\r\n",
       Trap::kSummaryRow,
       "7, 8",
       DeleteRows({"Max", "\xc3\x81tlag"}),
       {"Kov\xc3\xa1"
        "cs_Anna\t4",
        "Nagy_B\xc3\xa9la\t1", "T\xc3\xb3th_P\xc3\xa9ter\t5",
        "Szab\xc3\xb3_\xc3\x89va\t2", "Varga_Zolt\xc3\xa1n\t3",
        "Kiss_R\xc3\xb3za\t3"}},
      {"ThinSpaceBetweenTheCodeAndThePoints",
       WithRow(2,
               "GHI789\xe2\x80\x89"
               "20\t20\t20"),
       Trap::kInvisibleSpace, "3", Replace({{"\xe2\x80\x89", "\t"}}), kMeant},
      {"HairSpaceBetweenPoints",
       WithRow(3,
               "JKL012\t12\xe2\x80\x8a"
               "9\t3"),
       Trap::kInvisibleSpace, "4", Replace({{"\xe2\x80\x8a", "\t"}}), kMeant},
      {"ZeroWidthSpaceInsideACode",
       WithRow(4,
               "MNO\xe2\x80\x8b"
               "345\t15\t10\t7"),
       Trap::kHiddenInCode, "5", Replace({{"\xe2\x80\x8b", ""}}), kMeant},
      // An identifier of the class's eleven digits, whatever its first ten
      // would be: the character is inside the code, not before a point.
      {"ZeroWidthSpaceInsideAnIdentifier",
       Exported([&](const Student& s, std::size_t i, int) {
         return "7234567890" + std::string(i == 2 ? "\xe2\x80\x8b" : "") +
                std::to_string(i + 1) + tab + Points(s);
       }),
       Trap::kHiddenInCode,
       "3",
       Replace({{"\xe2\x80\x8b", ""}}),
       {"72345678901\t4", "72345678902\t1", "72345678903\t5", "72345678904\t2",
        "72345678905\t3", "72345678906\t3"}},
      // Numbers of the class register: 1<U+200B>3 has its three points
      // after it, as every other line has, so the character is inside it.
      {"ZeroWidthSpaceInsideARegisterNumber",
       Exported([&](const Student& s, std::size_t i, int) {
         return "1" + std::string(i == 2 ? "\xe2\x80\x8b" : "") +
                std::to_string(i + 1) + tab + Points(s);
       }),
       Trap::kHiddenInCode,
       "3",
       Replace({{"\xe2\x80\x8b", ""}}),
       {"11\t4", "12\t1", "13\t5", "14\t2", "15\t3", "16\t3"}},
      // The teacher decides the half point: 19,5 becomes 20.
      {"FractionOnALineWithWholeDecimals", WithRow(0, "ABC123\t10,0\t19,5\t15"),
       Trap::kFraction, "1", Replace({{"10,0", "10"}, {"19,5", "20"}}), kMeant},
      {"OneWordInAPointColumn", WithRow(1, "DEF456\thi\xc3\xa1nyzott\t5\t8"),
       Trap::kWord, "2", Replace({{"hi\xc3\xa1nyzott", "0"}}), kMeant},
      {"MinusOfAWordProcessor",
       WithRow(5,
               "PQR678\t0\t10\t25\t\xe2\x88\x92"
               "5"),
       Trap::kOtherMinus, "6", Replace({{"\xe2\x88\x92", "-"}}), kMeant},
      {"EnDashBeforeAPenalty",
       WithRow(0,
               "ABC123\t10\t\xe2\x80\x93"
               "5\t20\t15"),
       Trap::kOtherMinus, "1", Replace({{"\xe2\x80\x93", "-"}}), kMeant},
      {"CodeColumnAfterThePoints",
       Exported([&](const Student& s, std::size_t, int) {
         return Points(s) + tab + s.code;
       }),
       Trap::kCodeNotFirst, "1-6", MoveColumn(3, 0), kMeant},
      // Names before the codes: the codes moved to the front, the names
      // then stand after them, and are deleted as the next warning says.
      {"NamesBeforeTheCodes",
       Exported([&](const Student& s, std::size_t i, int) {
         return "Kiss" + std::string(1, 'a' + i) + tab + s.code + tab +
                Points(s);
       }),
       Trap::kCodeNotFirst, "1-6",
       [](const std::string& bytes) {
         return DeleteColumn(1)(MoveColumn(1, 0)(bytes));
       },
       kMeant},
      // A spreadsheet's row numbers before the codes: deleted first, they
      // leave the codes in front.
      {"RowNumbersBeforeTheCodes",
       Exported([&](const Student& s, std::size_t i, int) {
         return std::to_string(i + 1) + tab + s.code + tab + Points(s);
       }),
       Trap::kCodeNotFirst, "1-6", DeleteColumn(0), kMeant},
      {"NameColumnAfterTheCode",
       Exported([&](const Student& s, std::size_t i, int) {
         return s.code + tab + "Kiss " + std::string(1, 'A' + i) + tab +
                Points(s);
       }),
       Trap::kNameColumn, "1-6", MoveColumn(1, 9), kMeant},
      {"DateFromATypedNumber", WithRow(2, "GHI789\tm\xc3\xa1j.10\t20\t20"),
       Trap::kDate, "3", Replace({{"m\xc3\xa1j.10", "20"}}), kMeant},
      // A gradebook's column of dates at the end: its year counts.
      {"ColumnOfDatesAtTheEnd",
       Exported([&](const Student& s, std::size_t, int) {
         return s.code + tab + Points(s) + tab + "2024.12.16";
       }),
       Trap::kDate, "1-6", DeleteColumn(4), kMeant},
      {"NoteThatStartsWithANumber",
       WithRow(4, "MNO345\t15\t10\t7\t10 perc k\xc3\xa9s\xc3\xa9s"),
       Trap::kNumberInNote, "5", Replace({{"10 perc", "t\xc3\xadz perc"}}),
       kMeant},
      // Identifiers that a narrow column showed rounded: given all their
      // digits back by a number format.
      {"CodesInScientificNotation",
       "72345678901\t10\t20\t15\r\n7,23457E+10\t5\t5\t8\r\n"
       "71234567890\t20\t20\t20\r\n70000000001\t12\t9\t3\r\n"
       "7,12346E+10\t15\t10\t7\r\n79999999999\t0\t10\t25\r\n",
       Trap::kScientificCode,
       "2, 5",
       Replace(
           {{"7,23457E+10", "72345678912"}, {"7,12346E+10", "71234567912"}}),
       {"72345678901\t4", "72345678912\t1", "71234567890\t5", "70000000001\t2",
        "71234567912\t3", "79999999999\t3"}},
      // A note typed with Alt+Enter: the line break inside the quoted cell
      // is replaced with a blank.
      {"CellBrokenOverLines",
       WithRow(3, "JKL012\t12\t9\t3\t\"k\xc3\xa9sett\nbeteg volt\""),
       Trap::kBrokenCell, "5",
       [](const std::string& bytes) {
         std::string out;
         bool quoted = false;
         for (const char c : bytes) {
           if (c == '"') quoted = !quoted;
           out += quoted && c == '\n' ? ' ' : c;
         }
         return out;
       },
       kMeant},
      // LibreOffice's "Quote all text cells": saved again without them.
      {"CodesInQuotes", Exported([&](const Student& s, std::size_t, int) {
         return "\"" + std::string(s.code) + "\"" + tab + Points(s);
       }),
       Trap::kQuotedCode, "1-6", Replace({{"\"", ""}}), kMeant},
      // Excel's number format 0 "pont": the General format drops the unit.
      {"PointsWithAUnit", Exported([&](const Student& s, std::size_t, int) {
         return s.code + tab + std::to_string(s.points[0]) + " pont" + tab +
                std::to_string(s.points[1]) + " pont" + tab +
                std::to_string(s.points[2]) + " pont";
       }),
       Trap::kUnit, "1-6", Replace({{" pont", ""}}), kMeant},
      {"HungarianDateWithBlanks", WithRow(3, "JKL012\t12\t2025. 10. 05.\t3"),
       Trap::kDate, "4", Replace({{"2025. 10. 05.", "9"}}), kMeant},
      {"ExcelsMsDosText",
       "Kov\xa0"
       "cs_Anna\t10\t20\t15\r\nNagy_B\x82la\t5\t5\t8\r\n"
       "T\xa2th_P\x82ter\t20\t20\t20\r\n",
       Trap::kMsDosText,
       "1-3",
       SavedAsTabDelimited,
       {"Kov\xe1"
        "cs_Anna\t4",
        "Nagy_B\xe9la\t1", "T\xf3th_P\xe9ter\t5"}},
      // The mend of a Ctrl-Z says where it stands and which keys delete
      // it: "It starts line 3: on that line, press Home, then Delete."
      {"CtrlZThatStartsALine",
       Exported([&](const Student& s, std::size_t i, int) {
         return (i == 2 ? "\x1a" : "") + std::string(s.code) + tab + Points(s);
       }),
       Trap::kAfterCtrlZ, "3-6", PressKeys(3, true, true), kMeant},
      // "It ends line 2: on that line, press End, then Backspace."
      {"CtrlZThatEndsALine",
       Exported([&](const Student& s, std::size_t i, int) {
         return std::string(s.code) + tab + Points(s) + (i == 1 ? "\x1a" : "");
       }),
       Trap::kAfterCtrlZ, "3-6", PressKeys(2, false, false), kMeant},
      // Opened in a spreadsheet and saved as tab-delimited text, from a
      // file that tells no tool and from one of Excel's Macintosh types.
      {"CrLineEnds",
       Replace({{"\r\n", "\r"}})(WithRow(0, "ABC123\t10\t20\t15")),
       Trap::kCrLineEnds, "1", OpenedAndSavedAsTabDelimited, kMeant},
      {"CrLineEndsOfExcel",
       "Kov\xe1"
       "cs_Anna\t10\t20\t15\rNagy_B\xe9la\t5\t5\t8\r"
       "T\xf3th_P\xe9ter\t20\t20\t20\r",
       Trap::kCrLineEnds,
       "1",
       OpenedAndSavedAsTabDelimited,
       {"Kov\xe1"
        "cs_Anna\t4",
        "Nagy_B\xe9la\t1", "T\xf3th_P\xe9ter\t5"}},
      // Word's numbered list before the codes: its column deleted.
      {"NumberingColumnBeforeTheCodes",
       Exported([&](const Student& s, std::size_t i, int) {
         return std::to_string(i + 1) + "." + tab + s.code + tab + Points(s);
       }),
       Trap::kNumberedRows, "1-6", DeleteColumn(0), kMeant},
      // A copy from a PDF, a cell a line: built again, a row a student.
      {"TableCopiedOneCellALine",
       Exported([&](const Student& s, std::size_t, int) {
         return s.code + std::string("\r\n") +
                Replace({{"\t", "\r\n"}})(Points(s));
       }),
       Trap::kOneCellALine, "1-24", RebuiltAsRowsOf(4), kMeant},
      // Google Forms: the time of the answer and the e-mail address before
      // the code. The code moved to the front, the dates deleted, the
      // addresses moved after the points.
      {"DateAndEmailOfAFormBeforeTheCode",
       Exported([&](const Student& s, std::size_t i, int) {
         return "2026/05/12 10:3" + std::to_string(i) + ":22 de. CET" + tab +
                "st" + std::to_string(i) + "@iskola.hu" + tab + s.code + tab +
                Points(s);
       }),
       Trap::kCodeNotFirst, "1-6",
       [](const std::string& bytes) {
         return MoveColumn(1, 9)(DeleteColumn(1)(MoveColumn(2, 0)(bytes)));
       },
       kMeant},
      // Neptun codes of capitals alone are codes all the same, not the
      // e-mail addresses before them.
      {"DateAndEmailOfAFormBeforeCodesOfCapitals",
       Exported([&](const Student& s, std::size_t i, int) {
         return "2026-05-12 10:3" + std::to_string(i) + tab + "st" +
                std::to_string(i) + "@iskola.hu" + tab + "NEPTU" +
                std::string(1, 'A' + i) + tab + Points(s);
       }),
       Trap::kCodeNotFirst,
       "1-6",
       [](const std::string& bytes) {
         return MoveColumn(1, 9)(DeleteColumn(1)(MoveColumn(2, 0)(bytes)));
       },
       {"NEPTUA\t4", "NEPTUB\t1", "NEPTUC\t5", "NEPTUD\t2", "NEPTUE\t3",
        "NEPTUF\t3"}},
      // Moodle's user names, Neptun codes in lower case, of letters alone.
      {"DateAndEmailOfAFormBeforeCodesOfSmallLetters",
       Exported([&](const Student& s, std::size_t i, int) {
         return "2026-05-12 10:3" + std::to_string(i) + tab + "st" +
                std::to_string(i) + "@iskola.hu" + tab + "neptu" +
                std::string(1, 'a' + i) + tab + Points(s);
       }),
       Trap::kCodeNotFirst,
       "1-6",
       [](const std::string& bytes) {
         return MoveColumn(1, 9)(DeleteColumn(1)(MoveColumn(2, 0)(bytes)));
       },
       {"neptua\t4", "neptub\t1", "neptuc\t5", "neptud\t2", "neptue\t3",
        "neptuf\t3"}},
      {"EmailBeforeTheNeptunCode",
       Exported([&](const Student& s, std::size_t i, int) {
         return "st" + std::to_string(i) + "@iskola.hu" + tab + s.code + tab +
                Points(s);
       }),
       Trap::kCodeNotFirst, "1-6",
       [](const std::string& bytes) {
         return MoveColumn(1, 9)(MoveColumn(1, 0)(bytes));
       },
       kMeant},
      // Canvas's "Last, First" in a tab-delimited file: a name column,
      // moved after the points.
      {"NameWithACommaInATabDelimitedFile",
       Exported([&](const Student& s, std::size_t i, int) {
         return s.code + tab + "Kiss, " + std::string(1, 'A' + i) + tab +
                Points(s);
       }),
       Trap::kNameColumn, "1-6", MoveColumn(1, 9), kMeant},
      // Rows of sums as Excel, LibreOffice and a Hungarian teacher head
      // them, under the class: deleted, never joined to a code.
      {"RowsOfSumsUnderTheClass",
       Exported([&](const Student& s, std::size_t, int) {
         return s.code + tab + Points(s);
       }) + "Sum\t62\t74\t78\r\nALL\t62\t74\t78\r\nMind\t62\t74\t78\r\n",
       Trap::kSummaryRow, "7-9", DeleteRows({"Sum", "ALL", "Mind"}), kMeant},
      // The minima, the deviations (which have decimals), the weights and
      // the medians of the class, and an average of other rows.
      {"RowsOfStatisticsAndWeights",
       Exported([&](const Student& s, std::size_t, int) {
         return s.code + tab + Points(s);
       }) + "Min\t0\t5\t3\r\nSz\xc3\xb3r\xc3\xa1s\t6,6\t5,7\t8,1\r\n"
            "S\xc3\xbaly\t0,3\t0,3\t0,4\r\nMedi\xc3\xa1n\t11\t10\t11,5\r\n"
            "\xc3\x81tlag\t1\t2\t3\r\n",
       Trap::kStatisticsRow, "7-11",
       DeleteRows({"Min", "Sz\xc3\xb3r\xc3\xa1s", "S\xc3\xbaly",
                   "Medi\xc3\xa1n", "\xc3\x81tlag"}),
       kMeant},
      {"TitleWithAYearAboveTheClass",
       "Matematika 2026 ZH1\r\n" +
           Exported([&](const Student& s, std::size_t, int) {
             return s.code + tab + Points(s);
           }),
       Trap::kTitleRow, "1", DeleteRows({"Matematika 2026 ZH1"}), kMeant},
      {"TitleWithANumberInAWordAboveTheClass",
       "ZH 2. f\xc3\xa9l\xc3\xa9v\r\n" +
           Exported([&](const Student& s, std::size_t, int) {
             return s.code + tab + Points(s);
           }),
       Trap::kTitleRow, "1", DeleteRows({"ZH 2. f\xc3\xa9l\xc3\xa9v"}), kMeant},
      // A school year and a term above the class: its comma is a title's,
      // not one between the columns of a CSV.
      {"SchoolYearTitleWithAComma",
       "2025/26 \xc5\x91sz, 1. zh\r\n" +
           Exported([&](const Student& s, std::size_t, int) {
             return s.code + tab + Points(s);
           }),
       Trap::kWord, "1", DeleteLines({1}), kMeant},
      // An error value in the last column of points, where a point was
      // meant: Excel's in Hungarian, LibreOffice's.
      {"ErrorValueInTheLastCell",
       WithRow(2, "GHI789\t20\t20\t#\xc3\x89RT\xc3\x89K!"), Trap::kErrorValue,
       "3", Replace({{"#\xc3\x89RT\xc3\x89K!", "20"}}), kMeant},
      {"LibreOfficesErrorValueInTheLastCell",
       WithRow(4, "MNO345\t15\t10\tErr:502"), Trap::kErrorValue, "5",
       Replace({{"Err:502", "7"}}), kMeant},
  };
}

std::string Described(const Result& r) {
  std::string s;
  for (const Finding& f : r.findings) {
    s += std::to_string(static_cast<int>(f.trap)) + ": " +
         ellenor::LineList(f.lines) + "; ";
  }
  return s;
}

// The grades that zhjegy's own reading gives the file `bytes`: code and
// grade a line, as Eredmeny.txt holds them.
std::vector<std::string> Graded(const std::string& bytes) {
  TempDir dir;
  WriteFile(dir / "t1.txt", bytes);
  std::vector<std::string> out;
  for (const zhjegy_test::GradedRecord& g :
       zhjegy_test::ZhjegyGrades(dir / "t1.txt")) {
    out.push_back(g.result.Neptun + "\t" + std::to_string(g.result.Jegy));
  }
  return out;
}

Result CheckBytes(const std::string& bytes) {
  TempDir dir;
  WriteFile(dir / "t1.txt", bytes);
  return Check(dir / "t1.txt");
}

TEST(CheckerMendTest, EveryMendAppliedGivesTheMeantGrades) {
  for (const MendCase& c : MendCases()) {
    const Result before = CheckBytes(c.bytes);
    EXPECT_EQ(before.refusal, Refusal::kNone) << c.name;
    if (before.findings.size() != 1) {
      ADD_FAILURE() << c.name << ": " << Described(before);
      continue;
    }
    EXPECT_EQ(before.findings[0].trap, c.trap)
        << c.name << ": " << Described(before);
    EXPECT_EQ(ellenor::LineList(before.findings[0].lines), c.lines) << c.name;

    const std::string mended = c.mend(c.bytes);
    const Result after = CheckBytes(mended);
    EXPECT_EQ(after.refusal, Refusal::kNone) << c.name;
    EXPECT_TRUE(after.findings.empty()) << c.name << ": " << Described(after);
    EXPECT_EQ(Graded(mended), c.meant) << c.name;
  }
}

// Classes with more than one column that is no task's: every mend of the
// first check, made together, gives no warning and the meant grades.
TEST(CheckerMendTest, TheFirstChecksMendsTogetherGiveTheMeantGrades) {
  const std::string tab = "\t";
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::pair<Trap, const char*>> want;  // In Trap order.
    std::vector<Mend> mends;                         // In their order.
    std::vector<std::size_t> columns;  // Those that the mend names, from 1.
    std::vector<std::string> meant = kMeant;
  };
  const Case cases[] = {
      // Canvas's user ID after the code, and the percentage of the
      // points (of 60) that it hid: the ID is column 2.
      {"UserIdAfterTheCodeAndAPercentage",
       Exported([&](const Student& s, std::size_t i, int total) {
         return s.code + tab + std::to_string(40100 + i) + tab + Points(s) +
                tab + std::to_string((total * 100 + 30) / 60);
       }),
       {{Trap::kPercentColumn, "1-6"}, {Trap::kOutsizedColumn, "1, 2, 4-6"}},
       {DeleteColumn(5), DeleteColumn(1)},
       {2}},
      // Canvas's user ID after the code, then the total before the tasks:
      // with both counted, every line gets a 5, and the ID is named on the
      // lines whose grade the two together change.
      {"UserIdAndATotalAfterTheCode",
       Exported([&](const Student& s, std::size_t i, int total) {
         return s.code + tab + std::to_string(40100 + i) + tab +
                std::to_string(total) + tab + Points(s);
       }),
       {{Trap::kTotalColumn, "1-6"}, {Trap::kOutsizedColumn, "1, 2, 4, 5"}},
       {DeleteColumn(2), DeleteColumn(1)},
       {2}},
      // A date after a total and its grade, whose year zhjegy counts: the
      // same check names the total and the grade behind it.
      {"DateAfterATotalAndAGrade",
       Exported([&](const Student& s, std::size_t i, int total) {
         return s.code + tab + Points(s) + tab + std::to_string(total) + tab +
                kMeant[i].substr(kMeant[i].size() - 1) + tab + "2025. 11. 1" +
                std::to_string(i) + ".";
       }),
       {{Trap::kTotalAndGrade, "1-6"}, {Trap::kDate, "1-6"}},
       {DeleteColumn(6), DeleteColumn(5), DeleteColumn(4)},
       {}},
      // Moodle's download time, and a Max row under the class.
      {"DownloadTimeAndAMaximumRow",
       Exported([&](const Student& s, std::size_t, int) {
         return s.code + tab + Points(s) + tab + "1767207000";
       }) + "Max\t20\t20\t25\t1767207000\r\n",
       {{Trap::kSummaryRow, "7"}, {Trap::kOutsizedColumn, "1, 2, 4-6"}},
       {DeleteRows({"Max"}), DeleteColumn(4)},
       {5}},
      // An Excel gradebook: a name column, which stops the points, before
      // the tasks, their total and its grade, which the first check names
      // all the same.
      {"NameColumnBeforeATotalAndAGrade",
       Exported([&](const Student& s, std::size_t i, int total) {
         return s.code + tab + "Kiss " + std::string(1, 'A' + i) + tab +
                Points(s) + tab + std::to_string(total) + tab +
                kMeant[i].substr(kMeant[i].size() - 1);
       }),
       {{Trap::kTotalAndGrade, "1-6"}, {Trap::kNameColumn, "1-6"}},
       {DeleteColumn(1), DeleteColumn(5), DeleteColumn(4)},
       {}},
      // A group's number after the code, named in the header: the header
      // deleted, and the column. Only line 3's grade is changed by it.
      {"GroupNumberNamedInTheHeader",
       "Neptun\tCsoport\tF1\tF2\tF3\r\n" +
           Exported([&](const Student& s, std::size_t i, int) {
             return s.code + tab + std::to_string(1 + i % 4) + tab + Points(s);
           }),
       {{Trap::kWord, "1"}, {Trap::kNamedNoPoints, "3"}},
       {DeleteLines({1}), DeleteColumn(1)},
       {}},
      // Canvas's scores after the points: the total as a percentage of
      // 60, whole or to two decimals, four times; the student's name,
      // "Last, First" in quotes, last. A whole score is counted, and of
      // 53.33 the 53.
      {"ScoresAsPercentagesAfterThePoints",
       Exported([&](const Student& s, std::size_t, int total) {
         const int hundredths = (total * 10000 + 30) / 60;
         std::string score = std::to_string(hundredths / 100);
         if (hundredths % 100 != 0) {
           score += "." + std::to_string(hundredths % 100 / 10) +
                    std::to_string(hundredths % 10);
         }
         return s.code + tab + Points(s) + tab + score + tab + score + tab +
                score + tab + score + tab + "\"Kiss, " + s.code[0] + "\"";
       }),
       {{Trap::kShareColumn, "1, 2, 4-6"}},
       {DeleteColumn(7), DeleteColumn(6), DeleteColumn(5), DeleteColumn(4)},
       {}},
      // Canvas: the student's name first, then the user ID, the code, the
      // login and the section, the points and their scores. The first
      // check names what the code column hides: the ID, the login and the
      // section, which would stop the points, and the scores.
      {"CanvasWithTheCodeInTheThirdColumn",
       "Student\tID\tSIS User ID\tSIS Login ID\tSection\tZH1\tZH2\tZH3\t"
       "Current Score\tFinal Score\r\n" +
           Exported([&](const Student& s, std::size_t i, int total) {
             const std::string score = std::to_string((total * 100 + 30) / 60);
             return std::string("\"Kiss, ") + s.code[0] + "\"" + tab +
                    std::to_string(48213 + 7 * i) + tab + s.code + tab +
                    "login" + std::to_string(i) + "x" + tab + "Group A" + tab +
                    Points(s) + tab + score + tab + score;
           }),
       {{Trap::kCodeNotFirst, "2-7"},
        {Trap::kNameColumn, "2-7"},
        {Trap::kWord, "1"},
        {Trap::kOutsizedColumn, "2-7"},
        {Trap::kNamedNoPoints, "2-7"},
        {Trap::kShareColumn, "2-7"}},
       {DeleteLines({1}), DeleteColumn(9), DeleteColumn(8), DeleteColumn(4),
        DeleteColumn(3), DeleteColumn(1), MoveColumn(0, 9)},
       {2}},
      // A retake's total after the test's points, on two lines, each
      // lower than the test's: the teacher decides that the test counts,
      // and deletes the column.
      {"RetakeAfterTheTest",
       "Neptun\tF1\tF2\tF3\tp\xc3\xb3tZH\r\n" +
           Exported([&](const Student& s, std::size_t i, int) {
             return s.code + tab + Points(s) + tab +
                    (i == 1   ? "12"
                     : i == 3 ? "20"
                              : "");
           }),
       {{Trap::kWord, "1"}, {Trap::kRetakeColumn, "3, 5"}},
       {DeleteLines({1}), DeleteColumn(4)},
       {}},
      // Teams with its feedback: the points possible after each task's
      // points, and a column of feedback after each, on a few lines.
      {"PointsPossibleAndFeedback",
       "Email\tZH1\tPoints\tFeedback\tZH2\tPoints\tFeedback\tZH3\tPoints\r\n" +
           Exported([&](const Student& s, std::size_t i, int) {
             return s.code + tab + std::to_string(s.points[0]) + tab + "20" +
                    tab + (i % 2 == 0 ? "Sz\xc3\xa9p munka" : "") + tab +
                    std::to_string(s.points[1]) + tab + "20" + tab +
                    (i == 3   ? "K\xc3\xa9sve"
                     : i == 5 ? "Jav\xc3\xadtsd"
                              : "") +
                    tab + std::to_string(s.points[2]) + tab + "25";
           }),
       {{Trap::kNameColumn, "2, 4-7"},
        {Trap::kWord, "1"},
        {Trap::kPointsPossible, "2, 3, 5-7"}},
       {DeleteLines({1}), DeleteColumn(8), DeleteColumn(6), DeleteColumn(5),
        DeleteColumn(3), DeleteColumn(2)},
       {}},
      // Blanks between the mark of UTF-8 and the first code, as a copy
      // leaves them: deleted alone, the mark stays, and so zhjegy reads
      // it into the first code.
      {"BlanksAfterTheMarkBeforeTheFirstCode",
       "\xef\xbb\xbf  " + WithRow(0, "ABC123\t10\t20\t15"),
       {{Trap::kNoCode, "1"}, {Trap::kWord, "1"}},
       {Replace({{"\xef\xbb\xbf  ", "\xef\xbb\xbf"}})},
       {},
       {"\xef\xbb\xbf"
        "ABC123\t4",
        "DEF456\t1", "GHI789\t5", "JKL012\t2", "MNO345\t3", "PQR678\t3"}},
      // Teams with a feedback column after each task, the last one after
      // the points, whose "10/20, ..." zhjegy would count as a 10: the
      // same check names the feedback among the points, the note after
      // them and the points possible.
      {"FeedbackAmongAndAfterThePoints",
       "Email\tZH1\tPoints\tFeedback\tZH2\tPoints\tFeedback\r\n" +
           Exported([&](const Student& s, std::size_t i, int) {
             return s.code + tab + std::to_string(s.points[0] + s.points[2]) +
                    tab + "45" + tab +
                    (i % 2 == 0 ? "A b) r\xc3\xa9sz, 4 pont" : "") + tab +
                    std::to_string(s.points[1]) + tab + "20" + tab +
                    (i % 3 == 0 ? "10/20, hi\xc3\xa1nyos" : "");
           }),
       {{Trap::kNameColumn, "2, 4, 6"},
        {Trap::kWord, "1"},
        {Trap::kNumberInNote, "2, 5"},
        {Trap::kPointsPossible, "3, 5-7"}},
       {DeleteLines({1}), DeleteColumn(6), DeleteColumn(5), DeleteColumn(3),
        DeleteColumn(2)},
       {}},
      // Teams: the points possible after each task's points. Line 3, of
      // full marks, gets a 5 either way.
      {"PointsPossibleAfterEachTask",
       Exported([&](const Student& s, std::size_t, int) {
         return s.code + tab + std::to_string(s.points[0]) + tab + "20" + tab +
                std::to_string(s.points[1]) + tab + "20" + tab +
                std::to_string(s.points[2]) + tab + "25";
       }),
       {{Trap::kPointsPossible, "1, 2, 4-6"}},
       {DeleteColumn(6), DeleteColumn(4), DeleteColumn(2)},
       {}},
  };
  // The class as tables drawn with |: a Markdown table, and a
  // database's print with its count of rows. Every | replaced with a
  // blank in Notepad, the header and the rule lines deleted.
  std::string markdown = "| Neptun | ZH1 | ZH2 | ZH3 |\n|---|--:|--:|--:|\n";
  std::string print = " neptun | zh1 | zh2 | zh3\n--------+-----+-----+-----\n";
  for (const Student& s : kClass) {
    markdown += std::string("| ") + s.code + " | " +
                Replace({{"\t", " | "}})(Points(s)) + " |\n";
    print += std::string(" ") + s.code + " | " +
             Replace({{"\t", " | "}})(Points(s)) + "\n";
  }
  print += "(6 rows)\n";
  const Mend bars = Replace({{"|", " "}});
  const Case tables[] = {
      {"MarkdownTable",
       markdown,
       {{Trap::kPipeTable, "3-8"}, {Trap::kTableFrame, "1, 2"}},
       {bars, DeleteLines({1, 2})},
       {}},
      {"DatabasePrint",
       print,
       {{Trap::kPipeTable, "3-8"}, {Trap::kTableFrame, "1, 2, 9"}},
       {bars, DeleteLines({1, 2, 9})},
       {}},
  };
  std::vector<const Case*> all;
  for (const Case& c : cases) all.push_back(&c);
  for (const Case& c : tables) all.push_back(&c);
  for (const Case* each : all) {
    const Case& c = *each;
    const Result before = CheckBytes(c.bytes);
    EXPECT_EQ(before.refusal, Refusal::kNone) << c.name;
    ASSERT_EQ(before.findings.size(), c.want.size())
        << c.name << ": " << Described(before);
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(before.findings[i].trap, c.want[i].first) << c.name;
      EXPECT_EQ(ellenor::LineList(before.findings[i].lines), c.want[i].second)
          << c.name;
    }
    EXPECT_EQ(before.outsized_columns, c.columns) << c.name;
    std::string mended = c.bytes;
    for (const Mend& m : c.mends) mended = m(mended);
    const Result after = CheckBytes(mended);
    EXPECT_TRUE(after.findings.empty()) << c.name << ": " << Described(after);
    EXPECT_EQ(Graded(mended), c.meant) << c.name;
  }
}

}  // namespace
