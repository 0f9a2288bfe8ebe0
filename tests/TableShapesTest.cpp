// What a single line or cell of a table shows of the table's shape: a row
// of a table drawn with |, a rule line of its frame, a database's count of
// rows, a row's number from a numbered list, a form's date and its score
// out of a maximum. Each test is held on both sides of its edges.

#include <string>

#include "Table.h"
#include "Values.h"
#include "gtest/gtest.h"

namespace {

struct Case {
  const char* text;
  bool is;
};

TEST(TableShapesTest, RowsOfATableDrawnWithBars) {
  const Case cases[] = {
      {"| ABC123 | 5 |", true},
      {"|ABC123|5|", true},
      {"  | ABC123 | 5 |", true},
      {"\xef\xbb\xbf| Neptun | ZH1 |", true},
      {" ABC123 |   5 |   7", true},
      {"ABC123 | 5", true},
      // A | glued to a cell, or with nothing after it, parts no cells.
      {"ABC123 5 |7", false},
      {"ABC123 5 7|", false},
      {"ABC123 5 |", false},
      {"ABC123 5 | ", false},
      {"ABC123\t5\t7", false},
      {"", false},
      {"   ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ellenor::IsPipeRow(c.text), c.is) << c.text;
  }
}

TEST(TableShapesTest, RuleLinesOfATablesFrame) {
  const Case cases[] = {
      {"|---|:---:|---:|", true},
      {"+--------+-----+", true},
      {"+========+=====+", true},
      {"--------+-----+-----", true},
      {"---", true},
      {"-=-", true},
      {"- - -\r", true},
      {"\xef\xbb\xbf|---|---|", true},
      {"--", false},
      {"|--|", false},
      {"+++", false},
      {"|---|a|", false},
      {"---5", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ellenor::IsRuleLine(c.text), c.is) << c.text;
  }
}

TEST(TableShapesTest, CountOfRowsUnderATable) {
  const Case cases[] = {
      {"(5 rows)", true},   {"(1 row)", true},    {" (12 rows) \r", true},
      {"(rows)", false},    {"(5 rows", false},   {"5 rows)", false},
      {"(5rows)", false},   {"(5 sor)", false},   {"(5 rows) x", false},
      {"(5  rows)", false}, {"(-5 rows)", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ellenor::IsRowCountLine(c.text), c.is) << c.text;
  }
}

TEST(TableShapesTest, NumberCellsOfARowOfBars) {
  const Case cases[] = {
      {"| ABC123 | 5 |", true},    {"|ABC123|5|", true},
      {"| Neptun | ZH1 |", false}, {"|---|---|", false},
      {"| 5a | x |", false},       {"| -3 |", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ellenor::HasNumberCell(c.text), c.is) << c.text;
  }
}

TEST(TableShapesTest, NumbersOfANumberedList) {
  const Case cases[] = {
      {"1.", true},  {"12)", true},  {"12345.", true}, {"123456.", false},
      {".", false},  {"1", false},   {"1.2", false},   {"1..", false},
      {"a.", false}, {"-1.", false}, {"1:", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ellenor::IsNumbering(c.text), c.is) << c.text;
  }
}

TEST(TableShapesTest, DatesOfAFormsAnswer) {
  const Case cases[] = {
      {"2026/05/12", true},   {"2026-05-12", true},   {"2026.05.12.", true},
      {"2026.5.1", true},     {"5/12/2026", true},    {"12.05.2026", true},
      {"26/05/12", false},    {"20260/05/12", false}, {"2026/005/12", false},
      {"2026/05/123", false}, {"5/12/26", false},     {"2026/05-12", false},
      {"2026/05/12/", false}, {"2026-05-12.", false}, {"2026/05", false},
      {"2026//12", false},    {"2026/05/12x", false}, {"5/2026/12", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ellenor::IsNumericDate(c.text), c.is) << c.text;
  }
}

TEST(TableShapesTest, ScoresOutOfAMaximum) {
  const Case cases[] = {
      {"34 / 50", true},   {"34/50", true},     {"0 / 5", true},
      {"34 /", false},     {"/ 50", false},     {"34 / 50 p", false},
      {"-3 / 50", false},  {"34 / -50", false}, {"34 - 50", false},
      {"34  /  50", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ellenor::IsScoreCell(c.text), c.is) << c.text;
  }
}

}  // namespace
