#include "Map.h"

#include <cstddef>
#include <string>
#include <vector>

#include "Checker.h"
#include "Report.h"
#include "TestUtil.h"
#include "Texts.h"
#include "gtest/gtest.h"

namespace {

using ellenor::ColumnMap;
using ellenor::MapColumn;
using ellenor::Use;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

std::string Unchanged(const std::string& bytes) { return bytes; }

// The map of the class `bytes`, in the words of `t`, in a window of room
// enough.
std::string MapOf(const std::string& bytes,
                  const ellenor::Texts& t = ellenor::kEnglish,
                  std::size_t lines = 20) {
  TempDir dir;
  WriteFile(dir / "t1.txt", bytes);
  const ellenor::Result r = ellenor::Check(dir / "t1.txt");
  return ellenor::MapText(r.map, t, Unchanged, lines);
}

// `n` rows of a Neptun code and the cells `cells` after it, cut at tabs.
std::string Rows(int n, const std::string& cells) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    s += "ABC" + std::to_string(100 + i) + "\t" + cells + "\r\n";
  }
  return s;
}

struct MapCase {
  const char* name;
  std::string bytes;
  std::string map;
};

// The map shows every column as zhjegy reads it on most lines, with the
// name the header gives it, and the rows that hold no student.
TEST(MapTest, ShowsEachColumnAsZhjegyReadsIt) {
  const MapCase cases[] = {
      {"no header: the code, and the points folded into one run",
       "ABC123 10 5\nDEF456 3 4\n",
       "How zhjegy reads the columns:\n"
       "  1      \"ABC123\"         the code\n"
       "  2-3    3-10             counted as points\n"},
      {"a name column stops the points; what stands after it is named too, the "
       "total apart from the tasks",
       "Neptun\tN\xc3\xa9v\tZH1\tZH2\t\xc3\x96sszesen\n" +
           Rows(3, "Kiss Anna\t5\t7\t12"),
       "How zhjegy reads the columns (names from line 1):\n"
       "  1      Neptun                      \"ABC100\"         the code\n"
       "  2      N\xc3\xa9v                         \"Kiss Anna\"      "
       "stops the points\n"
       "  3-4    ZH1 ... ZH2                 5-7              not read\n"
       "  5      \xc3\x96sszesen                    12               not read\n"
       "Lines of no student: 1 (header)\n"},
      {"a date after the points: its year is counted, then it stops them",
       "ABC123\t5\t6\t2026. december 31.\nDEF456\t7\t8\t2026. december 31.\n",
       "How zhjegy reads the columns:\n"
       "  1      \"ABC123\"         the code\n"
       "  2-3    5-8              counted as points\n"
       "  4      \"2026. decembe~\" counts its number, stops\n"},
      {"a title, the header, a row of maxima, the header again",
       "Matematika ZH\n"
       "K\xc3\xb3"
       "d\tF1\tF2\n"
       "Max\t10\t10\n" +
           Rows(3, "4\t-2") +
           "K\xc3\xb3"
           "d\tF1\tF2\n" +
           Rows(1, "9\t9"),
       "How zhjegy reads the columns (names from line 2):\n"
       "  1      K\xc3\xb3"
       "d                         \"ABC100\"         "
       "the code\n"
       "  2-3    F1 ... F2                   -2..9            "
       "counted as points\n"
       "Lines of no student: 1 (title); 2 (header); 7 (header again); 3 "
       "(sums or\n"
       "  maxima)\n"},
      {"a header of the tasks' numbers",
       "K\xc3\xb3"
       "d 1 2 3\nABC123 5 6 7\nDEF456 1 2 3\n",
       "How zhjegy reads the columns (names from line 1):\n"
       "  1      K\xc3\xb3"
       "d                         \"ABC123\"         "
       "the code\n"
       "  2-4    1 ... 3                     1-7              "
       "counted as points\n"
       "Lines of no student: 1 (header)\n"},
      {"a byte-order mark before the first student is no part of its code",
       "\xef\xbb\xbf"
       "ABC123 5 7\nDEF456 3 4\n",
       "How zhjegy reads the columns:\n"
       "  1      \"ABC123\"         the code\n"
       "  2-3    3-7              counted as points\n"},
      {"a line of blanks above the header is no title",
       "\t\t\nKod\tF1\tF2\nABC123\t5\t6\nDEF456\t7\t8\n",
       "How zhjegy reads the columns (names from line 2):\n"
       "  1      Kod                         \"ABC123\"         the code\n"
       "  2-3    F1 ... F2                   5-8              "
       "counted as points\n"
       "Lines of no student: 2 (header)\n"},
      {"a column too large for points is shown apart from the points",
       Rows(4, "5\t7\t1760688123"),
       "How zhjegy reads the columns:\n"
       "  1      \"ABC100\"         the code\n"
       "  2-3    5-7              counted as points\n"
       "  4      1760688123       counted: too large\n"},
      {"a column of a few rows is left out",
       Rows(4, "5\t7") + "ABC200\t5\t7\tx\r\n",
       "How zhjegy reads the columns:\n"
       "  1      \"ABC100\"         the code\n"
       "  2-3    5-7              counted as points\n"},
      {"no line with points that zhjegy counts", "ABC;1;2\nDEF;3;4\n",
       "How zhjegy reads the columns:\n"
       "  1      \"ABC;1;2\"        the code\n"},
  };
  for (const MapCase& c : cases) {
    EXPECT_EQ(MapOf(c.bytes), c.map) << c.name;
  }
}

TEST(MapTest, SpeaksHungarian) {
  EXPECT_EQ(
      MapOf("Neptun\tN\xc3\xa9v\tZH1\tZH2\n" + Rows(3, "Kiss Anna\t5\t7") +
                "\xc3\x96sszesen\t\t15\t21\n",
            ellenor::kHungarian),
      "\xc3\x8dgy olvassa a zhjegy az oszlopokat (nev\xc3\xbck az 1. "
      "sorb\xc3\xb3l):\n"
      "  1      Neptun                      \xe2\x80\x9e"
      "ABC100"
      "\xe2\x80\x9d         a k\xc3\xb3"
      "d\n"
      "  2      N\xc3\xa9v                         \xe2\x80\x9eKiss "
      "Anna\xe2\x80\x9d      itt v\xc3\xa9get \xc3\xa9rnek a pontok\n"
      "  3-4    ZH1 ... ZH2                 5-7              "
      "nem olvassa be\n"
      "Nem di\xc3\xa1kot tartalmaz\xc3\xb3 sorok: 1 (fejl\xc3\xa9"
      "c); 5 "
      "(\xc3\xb6sszegek vagy maximumok)\n");
}

// However many columns a class has, the map keeps to the lines it is
// given, and no line is wider than 78 characters: long names are cut.
TEST(MapTest, KeepsToItsLinesAndTheWindowsWidth) {
  std::string header =
      "Felhaszn\xc3\xa1l\xc3\xb3n\xc3\xa9v nagyon hossz\xc3\xba "
      "oszlopn\xc3\xa9vvel\tN\xc3\xa9v";
  std::string row =
      "Egy nagyon hossz\xc3\xba n\xc3\xa9v, amely nem f\xc3\xa9r el";
  for (int i = 0; i < 30; ++i) {
    header += "\tFeladat " + std::to_string(i + 1) +
              " (a csoport k\xc3\xb6z\xc3\xb6s "
              "neve)";
    // Points and words by turns: no two columns fold.
    row += i % 2 == 0 ? "\t5" : "\tx";
  }
  const std::string bytes = header + "\n" + Rows(4, row);
  for (const std::size_t lines : {0u, 4u, 6u, 10u, 40u}) {
    for (const ellenor::Texts* t : {&ellenor::kEnglish, &ellenor::kHungarian}) {
      const std::string map = MapOf(bytes, *t, lines);
      std::size_t n = 0, width = 0, widest = 0;
      for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i] == '\n') {
          ++n;
          widest = std::max(widest, width);
          width = 0;
        } else if ((static_cast<unsigned char>(map[i]) & 0xc0) != 0x80) {
          ++width;
        }
      }
      // A heading, three lines of columns and the line of the header at
      // least; the 32 columns and those two lines at most.
      EXPECT_EQ(n, std::min<std::size_t>(std::max<std::size_t>(lines, 5), 34))
          << map;
      EXPECT_LE(widest, 78u) << map;
    }
  }
  EXPECT_EQ(MapOf(bytes, ellenor::kEnglish, 5),
            "How zhjegy reads the columns (names from line 1):\n"
            "  1      Felhaszn\xc3\xa1l\xc3\xb3n\xc3\xa9v nagyon hoss~ "
            "\"ABC100\"         the code\n"
            "  2      N\xc3\xa9v                         \"Egy nagyon ho~\" "
            "stops the points\n"
            "  ... and 30 more columns, up to column 32\n"
            "Lines of no student: 1 (header)\n");
}

// Runs of alike columns of numbers fold into one, with the names of their
// ends and the range of all their numbers; the code, a column too large
// for points and columns of words stand alone.
TEST(MapTest, FoldsRunsOfAlikeColumns) {
  const auto column = [](std::size_t at, Use use, bool numbers, int least,
                         int most) {
    MapColumn c;
    c.first = c.last = at;
    c.first_name = c.last_name = "C" + std::to_string(at);
    c.use = use;
    c.numbers = numbers;
    c.least = least;
    c.most = most;
    return c;
  };
  std::vector<MapColumn> columns = {
      column(1, Use::kCode, false, 0, 0),
      column(2, Use::kCode, false, 0, 0),
      column(3, Use::kCounted, true, 0, 5),
      column(4, Use::kCounted, true, -2, 3),
      column(6, Use::kCounted, true, 0, 9),
      column(7, Use::kCounted, false, 0, 0),
      column(8, Use::kIgnored, false, 0, 0),
      column(9, Use::kIgnored, false, 0, 0),
      column(11, Use::kIgnored, true, 0, 4),
      column(12, Use::kIgnored, true, 0, 5),
  };
  columns.insert(columns.end() - 2, column(10, Use::kIgnored, true, 0, 0));
  columns[columns.size() - 3].outsized = true;
  const std::vector<MapColumn> runs = ellenor::Folded(columns);
  std::vector<std::string> shown;
  for (const MapColumn& r : runs) {
    shown.push_back(std::to_string(r.first) + "-" + std::to_string(r.last) +
                    " " + r.first_name + ".." + r.last_name + " " +
                    std::to_string(r.least) + ".." + std::to_string(r.most));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "1-1 C1..C1 0..0", "2-2 C2..C2 0..0", "3-4 C3..C4 -2..5",
                       "6-6 C6..C6 0..9", "7-7 C7..C7 0..0", "8-8 C8..C8 0..0",
                       "9-9 C9..C9 0..0", "10-10 C10..C10 0..0",
                       "11-12 C11..C12 0..5"}));
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  uint64_t header_line;  // 0: none found.
};

// The header is the row of words just above the students, on both sides
// of each of its bounds.
TEST(MapTest, FindsTheHeaderWithinItsBounds) {
  const std::string five = "ABC123 1 2 3 4 5\nDEF456 5 4 3 2 1\n";
  const HeaderCase cases[] = {
      {"more words than numbers",
       "K\xc3\xb3"
       "d ZH ZH2 ZH3 5 7\n" +
           five,
       1},
      {"as many words as numbers",
       "K\xc3\xb3"
       "d ZH ZH2 5 7 9\n" +
           five,
       0},
      {"one word is a title, no header", "Eredm\xc3\xa9nyek\n" + five, 0},
      {"two words over two columns",
       "K\xc3\xb3"
       "d ZH\nABC123 5\nDEF456 7\n",
       1},
      // A header names half the columns of numbers at least; a student's
      // row with a word or a dash among its points, fewer.
      {"titles over half the columns of numbers",
       "K\xc3\xb3"
       "d F1 F2 F3 3 4\nABC123 1 2 3 4 5 6\nDEF456 5 4 3 2 1 0\n",
       1},
      {"titles of a task's number and a letter are words",
       "K\xc3\xb3"
       "d 1a 2a 3a\nABC123 1 2 3\nDEF456 5 4 3\n",
       1},
      {"a column of numbers on one row is one of them",
       "K\xc3\xb3"
       "d F1 F2\nABC123 1 2 3 4 5\nDEF456 5 4 3 2\n",
       0},
      {"titles over fewer than half",
       "K\xc3\xb3"
       "d F1 F2 3 4\nABC123 1 2 3 4 5 6 7\nDEF456 5 4 3 2 1 0 1\n",
       0},
      {"half the numbers of most rows, no more words, is a student",
       "ABC 5 7 9\nK\xc3\xb3"
       "d F1 F2 F3 F4 F5 F6\nABC123 1 2 3 4 5 6\nDEF456 5 4 3 2 1 0\n",
       0},
      {"fewer than half is none",
       "ABC 5 7\nK\xc3\xb3"
       "d F1 F2 F3 F4 F5 F6\nABC123 1 2 3 4 5 6\nDEF456 5 4 3 2 1 0\n",
       2},
      {"more words than numbers is none",
       "ABC x y z 5 7 9\nK\xc3\xb3"
       "d F1 F2 F3 F4 F5 F6\nABC123 1 2 3 4 5 6\nDEF456 5 4 3 2 1 0\n",
       2},
      {"the tasks' numbers",
       "K\xc3\xb3"
       "d 1 2\nABC123 5 6\nDEF456 7 8\n",
       1},
      {"rows of names after their points are students', and none is a header",
       "ABC123\t5\t6\tKiss\tAnna\tx@y.hu\nDEF456\t-\t7\tNagy\tBela\tz@y.hu\n"
       "GHI789\t8\t9\tToth\tEva\tq@y.hu\n",
       0},
      {"the tasks' numbers with a point after each",
       "Tanul\xc3\xb3 1. 2. 3.\nKiss_A 5 6 7\nNagy_B 7 8 9\n", 1},
      {"one task's number is a student",
       "K\xc3\xb3"
       "d 1\nABC123 5\nDEF456 7\n",
       0},
      {"numbers that do not count up",
       "K\xc3\xb3"
       "d 1 3\nABC123 5 6\n"
       "DEF456 7 8\n",
       0},
      {"a code with a digit counts up by chance",
       "A1 1 2\nABC123 5 6\n"
       "DEF456 7 8\n",
       0},
      {"a CSV's rows, cut at the blanks in their cells, have none",
       "K\xc3\xb3"
       "d;ZH1 feladat;ZH2 feladat\nABC;5 5;7\nDEF;4 4;3\n"
       "GHI;1 1;2\n",
       0},
      {"rows cut at tabs are none, whatever commas their first cells hold",
       "Student\tID\tZH1\tZH2\n\"Kiss, Anna\"\t4801\t5\t6\n"
       "\"Nagy, Bea\"\t4802\t7\t8\n\"Kov\xc3\xa1\x63s, Ede\"\t4803\t1\t2\n",
       1},
      {"of a title and a header, the one with the students' cells",
       "Matematika ZH 2026\nK\xc3\xb3"
       "d F1 F2\nABC123 5 6\nDEF456 7 8\n",
       2},
      {"of two alike, the first",
       "K\xc3\xb3"
       "d F1 F2\nNeptun T1 T2\n"
       "ABC123 5 6\nDEF456 7 8\n",
       1},
  };
  for (const HeaderCase& c : cases) {
    TempDir dir;
    WriteFile(dir / "t1.txt", c.bytes);
    EXPECT_EQ(ellenor::Check(dir / "t1.txt").map.header_line, c.header_line)
        << c.name;
  }
  // A header of more titles than the columns that the map counts.
  std::string wide =
      "K\xc3\xb3"
      "d";
  std::string points;
  for (int i = 1; i <= 70; ++i) {
    wide += " F" + std::to_string(i);
    points += " " + std::to_string(i % 10);
  }
  TempDir dir;
  WriteFile(dir / "t1.txt",
            wide + "\nABC123" + points + "\nDEF456" + points + "\n");
  EXPECT_EQ(ellenor::Check(dir / "t1.txt").map.header_line, 1u);
}

// A column on one row in four is shown; on fewer, it is no column of the
// class.
TEST(MapTest, ShowsAColumnOnOneRowInFour) {
  EXPECT_EQ(MapOf(Rows(3, "5\t7") + "ABC200\t5\t7\tx\r\n"),
            "How zhjegy reads the columns:\n"
            "  1      \"ABC100\"         the code\n"
            "  2-3    5-7              counted as points\n"
            "  4      \"x\"              stops the points\n");
  EXPECT_EQ(MapOf(Rows(4, "5\t7") + "ABC200\t5\t7\tx\r\n"),
            "How zhjegy reads the columns:\n"
            "  1      \"ABC100\"         the code\n"
            "  2-3    5-7              counted as points\n");
}

// Numbers fold while neither column reaches twice as far as the run's
// first, and a column of 1 to 5 beside one with a 0 stands apart.
TEST(MapTest, FoldsNumbersWithinTheirBounds) {
  struct {
    int least, most;
    bool folds;
  } const cases[] = {
      {0, 20, true}, {0, 21, false}, {0, 5, true},
      {0, 4, false}, {-20, 0, true}, {-21, 0, false},
      {1, 5, false}, {1, 6, true},   {0, 5, true},
  };
  for (const auto& c : cases) {
    MapColumn a, b;
    a.first = a.last = 2;
    b.first = b.last = 3;
    a.use = b.use = Use::kCounted;
    a.numbers = b.numbers = true;
    a.least = 0;
    a.most = 10;
    b.least = c.least;
    b.most = c.most;
    EXPECT_EQ(ellenor::Folded({a, b}).size(), c.folds ? 1u : 2u)
        << c.least << ".." << c.most;
  }
  // A column of grades first, then points with a 0: apart.
  {
    MapColumn g, p;
    g.first = g.last = 2;
    p.first = p.last = 3;
    g.numbers = p.numbers = true;
    g.least = 1;
    g.most = 5;
    p.least = 0;
    p.most = 5;
    EXPECT_EQ(ellenor::Folded({g, p}).size(), 2u);
    // A column of zeros reaches 1: beside it, 2 folds and 3 does not.
    g.least = g.most = 0;
    p.most = 2;
    EXPECT_EQ(ellenor::Folded({g, p}).size(), 1u);
    p.most = 3;
    EXPECT_EQ(ellenor::Folded({g, p}).size(), 2u);
  }
  // Grades beside tasks of no 0 fold.
  MapColumn a, b;
  a.first = a.last = 2;
  b.first = b.last = 3;
  a.numbers = b.numbers = true;
  a.least = 1;
  a.most = 10;
  b.least = 1;
  b.most = 5;
  EXPECT_EQ(ellenor::Folded({a, b}).size(), 1u);
}

// What zhjegy does with a column is what it does on most rows, the
// earlier of two as frequent; a column shows its numbers' range when half
// its cells or more are numbers, its first word otherwise.
TEST(MapTest, TellsAColumnByMostOfItsRows) {
  const MapCase cases[] = {
      {"counted on one row, stopping on one: counted", "A 5\nB x\n",
       "How zhjegy reads the columns:\n"
       "  1      \"A\"              the code\n"
       "  2      5                counted as points\n"},
      {"the code on one row, counted on one: the code", "A\t5\t7\n\t5\t7\n",
       "How zhjegy reads the columns:\n"
       "  1      \"A\"              the code\n"
       "  2      5                the code\n"
       "  3      7                counted as points\n"},
      {"a number in one cell of three: a word", "A x\nB y\nC 5\n",
       "How zhjegy reads the columns:\n"
       "  1      \"A\"              the code\n"
       "  2      \"x\"              stops the points\n"},
      {"rows that the findings name, in the order of their lines",
       Rows(3, "5\t7") + "XYZ999\t15\t21\r\nMax\t5\t7\r\n",
       "How zhjegy reads the columns:\n"
       "  1      \"ABC100\"         the code\n"
       "  2-3    5-21             counted as points\n"
       "Lines of no student: 4, 5 (sums or maxima)\n"},
      {"a row of one kind alone, the findings' kind",
       Rows(3, "5\t7") + "Sz\xc3\xb3r\xc3\xa1s\t1,5\t2,5\r\n",
       "How zhjegy reads the columns:\n"
       "  1      \"ABC100\"         the code\n"
       "  2-3    5-7              counted as points\n"
       "Lines of no student: 4 (statistics or weights)\n"},
  };
  for (const MapCase& c : cases) {
    EXPECT_EQ(MapOf(c.bytes), c.map) << c.name;
  }
}

// The quotes that a spreadsheet puts around a cell are no part of its name
// or its word, and its doubled quotes inside are one.
TEST(MapTest, ShowsCellsWithoutTheirQuotes) {
  EXPECT_EQ(
      MapOf("Neptun\t\"ZH \"\"A\"\"\"\t\"Megjegyz\xc3\xa9s, ha van\"\r\n" +
            Rows(3, "5\t\"j\xc3\xb3, de\"")),
      "How zhjegy reads the columns (names from line 1):\n"
      "  1      Neptun                      \"ABC100\"         the code\n"
      "  2      ZH \"A\"                      5                counted "
      "as points\n"
      "  3      Megjegyz\xc3\xa9s, ha van          \"j\xc3\xb3, de\"         "
      "stops the points\n"
      "Lines of no student: 1 (header)\n");
  // A cell that starts with a word in quotes, doubled inside the cell's
  // own, and one whose quotes close a nickname, are shown as they read.
  EXPECT_EQ(
      MapOf("Neptun\tNev\tBecenev\tZH\r\n"
            "ABC100\t\"\"\"Panni\"\" Kiss\"\tAnna \"Panni\"\t5\r\n"
            "ABC101\t\"\"\"Bela\"\" Nagy\"\tBela \"Bubu\"\t6\r\n"),
      "How zhjegy reads the columns (names from line 1):\n"
      "  1      Neptun                      \"ABC100\"         the code\n"
      "  2      Nev                         \"\"Panni\" Kiss\"   "
      "stops the points\n"
      "  3      Becenev                     \"Anna \"Panni\"\"   not read\n"
      "  4      ZH                          5-6              not read\n"
      "Lines of no student: 1 (header)\n");
  // A name of quotes alone is empty.
  EXPECT_EQ(MapOf("Neptun\t\"\"\tZH1\r\n" + Rows(3, "Kiss Anna\t5")),
            "How zhjegy reads the columns (names from line 1):\n"
            "  1      Neptun                      \"ABC100\"         the code\n"
            "  2                                  \"Kiss Anna\"      "
            "stops the points\n"
            "  3      ZH1                         5                not read\n"
            "Lines of no student: 1 (header)\n");
}

}  // namespace
