#include "Columns.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Infile.h"
#include "Table.h"
#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

using ellenor::ColumnTally;
using ellenor::LearnRoles;
using ellenor::Roles;
using ellenor::Row;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

// The rows of `bytes` as zhjegy reads them, up to the end of the class.
std::vector<Row> RowsOf(const TempDir& dir, const std::string& bytes) {
  WriteFile(dir / "t1.txt", bytes);
  Infile x;
  EXPECT_TRUE(x.Megnyit(dir / "t1.txt"));
  std::vector<Row> rows;
  Statusz st = norm;
  Row r;
  while (x.Read(st, r.h, r.s) && st == norm) {
    r.line = rows.size() + 1;
    rows.push_back(r);
  }
  x.Zar();
  return rows;
}

// What zhjegy does with one column on every row of a case: each letter a
// column, from the first: c the code, n counted, s stops the points, i
// ignored after them.
struct UseCase {
  const char* name;
  const char* bytes;
  const char* uses;
};

const UseCase kUseCases[] = {
    {"points alone", "ABC123 10 8 18\nDEF456 7 9 16\nGHI789 5 5 10\n", "cnnn"},
    {"a note after the points",
     "ABC123 10 8 kesz\nDEF456 7 9 kesz\nGHI789 5 5 kesz\n", "cnns"},
    {"a name column before the points, with tabs",
     "ABC123\tKiss Anna\t10\t8\nDEF456\tNagy Bela\t7\t9\n"
     "GHI789\tToth Eva\t5\t5\n",
     "csii"},
    {"a fraction stops its cell, the cells after it are ignored",
     "ABC123 9,5 8 7\nDEF456 7,5 9 6\nGHI789 5,5 5 5\n", "csii"},
    {"an empty code cell makes the first point the code",
     "\t10\t8\t7\n\t7\t9\t6\n\t5\t5\t5\n", "_cnn"},
};

TEST(ColumnsTest, TalliesTellWhatZhjegyDoesWithEachColumn) {
  for (const UseCase& c : kUseCases) {
    TempDir dir;
    const std::vector<Row> rows = RowsOf(dir, c.bytes);
    const Roles roles = LearnRoles(rows);
    const std::string uses = c.uses;
    for (std::size_t i = 0; i < uses.size(); ++i) {
      const ColumnTally& t = roles.tallies[i];
      const uint64_t all = uses[i] == '_' ? 0 : rows.size();
      EXPECT_EQ(t.present, all) << c.name << ", column " << i;
      EXPECT_EQ(t.code, uses[i] == 'c' ? all : 0) << c.name << ", " << i;
      EXPECT_EQ(t.counted, uses[i] == 'n' ? all : 0) << c.name << ", " << i;
      EXPECT_EQ(t.stops, uses[i] == 's' ? all : 0) << c.name << ", " << i;
      EXPECT_EQ(t.ignored, uses[i] == 'i' ? all : 0) << c.name << ", " << i;
    }
    EXPECT_EQ(roles.tallies[uses.size()].present, 0u) << c.name;
  }
}

TEST(ColumnsTest, TalliesTellWhatEachColumnHolds) {
  TempDir dir;
  const std::vector<Row> rows = RowsOf(dir,
                                       "Kod\tNev\tZH1\tZH2\n"
                                       "ABC123\tKiss Anna\t10\t8\n"
                                       "DEF456\tNagy Bela\t7\t9\n"
                                       "GHI789\tToth Eva\t5\t\n");
  const Roles roles = LearnRoles(rows);
  // The title row holds no number after its first cell: no row of data.
  EXPECT_EQ(roles.data_rows, 3u);
  const ColumnTally& code = roles.tallies[0];
  EXPECT_EQ(code.codes, 3u);
  EXPECT_EQ(code.words, 3u);
  const ColumnTally& name = roles.tallies[1];
  EXPECT_EQ(name.words, 3u);
  EXPECT_EQ(name.codes, 0u);
  EXPECT_EQ(name.integers, 0u);
  EXPECT_TRUE(roles.text[1]);
  EXPECT_EQ(roles.tallies[2].integers, 3u);
  // An empty cell is no cell of the column.
  EXPECT_EQ(roles.tallies[3].present, 2u);
  EXPECT_EQ(roles.tallies[3].integers, 2u);
  EXPECT_FALSE(roles.text[2]);
}

// The column of the codes, when the first holds points: a column of codes
// that holds digits, or of one word a cell after the row's last whole
// number, on nearly every row.
TEST(ColumnsTest, FindsTheCodeColumnAfterAColumnOfPoints) {
  const struct {
    const char* name;
    const char* bytes;
    std::size_t code_column;
  } cases[] = {
      {"Neptun codes between points",
       "5\t6\tABC121\t7\r\n9\t3\tABC122\t8\r\n4\t4\tABC123\t1\r\n", 2},
      {"user names before points with decimals alone",
       "12\tkissa\t31,5\r\n9\tnagyb\t20,5\r\n7\ttothc\t10,5\r\n", 1},
      // A row of no whole number has its names after none.
      {"user names, half of them beside no number",
       "12\tkissa\t31,5\r\n9\tnagyb\t20,5\r\n\ttothc\t10,5\r\n"
       "\tszaboe\t11,5\r\n",
       1},
      {"user names before whole points",
       "12\tkissa\t31\r\n9\tnagyb\t20\r\n7\ttothc\t10\r\n", 0},
  };
  for (const auto& c : cases) {
    TempDir dir;
    EXPECT_EQ(LearnRoles(RowsOf(dir, c.bytes)).code_column, c.code_column)
        << c.name;
  }
}

// A first column of e-mail addresses on two in three rows stands before
// the codes; on fewer, it is the codes' own.
TEST(ColumnsTest, FindsTheCodeColumnAfterAColumnOfEmailAddresses) {
  const struct {
    const char* name;
    const char* bytes;
    std::size_t code_column;
  } cases[] = {
      {"on two rows of three",
       "st1@iskola.hu\tABC121\t31\r\nst2@iskola.hu\tABC122\t32\r\n"
       "XYZ123\tABC123\t33\r\n",
       1},
      {"on two rows of four",
       "st1@iskola.hu\tABC121\t31\r\nst2@iskola.hu\tABC122\t32\r\n"
       "XYZ123\tABC123\t33\r\nXYZ124\tABC124\t34\r\n",
       0},
  };
  for (const auto& c : cases) {
    TempDir dir;
    EXPECT_EQ(LearnRoles(RowsOf(dir, c.bytes)).code_column, c.code_column)
        << c.name;
  }
}

// The columns of text between the code and the points, whatever the
// codes are: numbers too.
TEST(ColumnsTest, FindsTheTextColumnsBeforeThePoints) {
  const struct {
    const char* name;
    const char* bytes;
    std::vector<std::size_t> columns;
  } cases[] = {
      {"a name after numbers as codes",
       "1\tKiss Anna\t5\t7\r\n2\tNagy Bela\t6\t8\r\n3\tToth Eva\t9\t9\r\n",
       {1}},
      {"a name and an e-mail address after Neptun codes",
       "ABC121\tKiss Anna\tkissa@iskola.hu\t5\r\n"
       "ABC122\tNagy Bela\tnagyb@iskola.hu\t6\r\n"
       "ABC123\tToth Eva\ttothe@iskola.hu\t9\r\n",
       {1, 2}},
      {"none", "ABC121\t5\tKiss Anna\r\nABC122\t6\tNagy Bela\r\n", {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    EXPECT_EQ(LearnRoles(RowsOf(dir, c.bytes)).text_before_points, c.columns)
        << c.name;
  }
}

// The first column after the last column of whole numbers, the codes'
// own aside: 0 when no other column holds them.
TEST(ColumnsTest, FindsTheFirstColumnAfterTheWholeNumbers) {
  const struct {
    const char* name;
    const char* bytes;
    std::size_t column;
  } cases[] = {
      {"two columns of points and a note",
       "ABC121\t5\t7\tok\r\nABC122\t6\t8\tok\r\nABC123\t9\t9\tbeteg\r\n", 3},
      {"numbers as codes, points with decimals alone",
       "1\t31,5\tKiss\r\n2\t20,5\tNagy\r\n3\t10,5\tToth\r\n", 0},
  };
  for (const auto& c : cases) {
    TempDir dir;
    EXPECT_EQ(LearnRoles(RowsOf(dir, c.bytes)).text_after_points, c.column)
        << c.name;
  }
}

}  // namespace

// The names of columns that hold no task's points, in any letter case, and
// names of tasks that merely look like them.
TEST(ColumnsTest, NamesOfColumnsOfNoPoints) {
  const std::pair<const char*, bool> cases[] = {
      {"Csoport", true},
      {"CSOPORT", true},
      {"Group", true},
      {"Oszt\xc3\xa1ly", true},
      {"OSZT\xc3\x81LY", true},
      {"Helyez\xc3\xa9s", true},
      {"Sorsz\xc3\xa1m", true},
      {"Azonos\xc3\xadt\xc3\xb3", true},
      {"\xc3\x89vfolyam", true},
      {"ID", true},
      {"SIS User ID", true},
      {"ZH1", false},
      {"1. feladat", false},
      {"Idegen nyelv", false},
      {"Rangsor ZH", false},
      {"Pont", false},
      // A total, a grade, a score, as gradebooks name them.
      {"\xc3\x96sszesen", true},
      {"ZH \xc3\xb6ssz.", true},
      {"Elm\xc3\xa9let Current Points", true},
      {"\xc3\x89rdemjegy", true},
      {"V\xc3\xa9gleges jegy", true},
      {"Grade/10.00", true},
      {"Task 1 score", false},
      {"\xd6sszesen", true},
      {"Pontok", false},
      // Excel's text in code page 1250.
      {"Oszt\xe1ly", true},
      {"OSZT\xc1LY", true},
      {"Azonos\xedt\xf3", true},
  };
  for (const auto& [name, no_points] : cases) {
    EXPECT_EQ(ellenor::IsNoPointsName(name), no_points) << name;
  }
}

// The names of a retake's column, anywhere in the name, in UTF-8 and in
// code page 1250.
TEST(ColumnsTest, NamesOfColumnsOfARetake) {
  const std::pair<const char*, bool> cases[] = {
      {"p\xc3\xb3tZH", true},
      {"P\xc3\x93TZH", true},
      {"ZH p\xc3\xb3tl\xc3\xa1s", true},
      {"p\xf3tZH", true},
      {"Jav\xc3\xadt\xc3\xb3", true},
      {"Ism\xc3\xa9tl\xc5\x91 ZH", true},
      {"Retake", true},
      {"Resit exam", true},
      {"ZH1", false},
      {"Pontsz\xc3\xa1m", false},
      {"Beadand\xc3\xb3", false},
  };
  for (const auto& [name, retake] : cases) {
    EXPECT_EQ(ellenor::IsRetakeName(name), retake) << name;
  }
}

// A column of the points before it as a percentage of one maximum is
// found on its bounds: three rows, three sums apart, a share of half at
// least, decimals or a second such column; a total is none.
TEST(ColumnsTest, FindsColumnsOfThePointsAsAPercentage) {
  struct Case {
    const char* name;
    const char* bytes;
    std::vector<std::size_t> columns;
  } cases[] = {
      {"of 60, to two decimals, half at most",
       "A1\t9\t8\t28.33\nB2\t19\t10\t48.33\nC3\t10\t20\t50\n",
       {3}},
      {"decimals below half, a grade out of 10 say, are one",
       "A1\t9\t8\t1.42\nB2\t10\t12\t1.83\nC3\t30\t29\t4.92\n",
       {3}},
      {"whole shares below half on every row are none",
       "A1\t3\t3\t5\t5\nB2\t6\t6\t10\t10\nC3\t30\t24\t45\t45\n",
       {}},
      {"whole shares of half on a row",
       "A1\t3\t3\t5\t5\nB2\t6\t6\t10\t10\nC3\t30\t30\t50\t50\n",
       {3, 4}},
      {"the share of the points after it",
       "A1\t2.83\t9\t8\nB2\t5.17\t19\t12\nC3\t5\t10\t20\nD4\t1.17\t4\t3\n",
       {1}},
      {"two rows of decimals are too few below half",
       "A1\t2.83\t9\t8\nB2\t5.17\t19\t12\nC3\t5\t10\t20\n",
       {}},
      {"a test's percentage after each test",
       "A1\t9\t45\t8\t40\nB2\t19\t95\t12\t60\nC3\t10\t50\t20\t100\n"
       "D4\t4\t20\t3\t15\n",
       {2, 4}},
      {"two sums alike are too few",
       "A1\t9\t8\t28.33\nB2\t8\t9\t28.33\nC3\t30\t20\t83.33\n",
       {}},
      {"one whole column alone is the last column's percentage",
       "A1\t9\t9\t30\nB2\t20\t10\t50\nC3\t30\t24\t90\n",
       {}},
      {"two whole columns alike are both",
       "A1\t9\t9\t30\t30\nB2\t20\t10\t50\t50\nC3\t30\t24\t90\t90\n",
       {3, 4}},
      {"a total is the share of 100, and none",
       "A1\t9\t8\t17.0\nB2\t19\t12\t31.0\nC3\t30\t20\t50.0\n",
       {}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::vector<Row> rows = RowsOf(dir, c.bytes);
    EXPECT_EQ(LearnRoles(rows).share_columns, c.columns) << c.name;
  }
}
