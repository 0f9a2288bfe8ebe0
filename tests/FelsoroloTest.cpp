/*
 * Walks Felsorolo over small files written to a temporary directory and compares codes and grades
 * with what each line should give. Every test opens its file through the constructor, calls First
 * before End or Current, moves on with Next and finishes with Lezar.
 */
#include "Felsorolo.h"

#include <string>

#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

// A line's points and the grade their sum must give: "60 -25" totals 35, so 3. "2147483647 1" must
// give 5; a sum wrapped to 32 bits would be negative and give 1.
struct GradeCase {
  const char* points;  // The points as they stand on the line.
  int32_t grade;
};

// Grade boundaries: one step for every ten points, clamped to 1..5.
const GradeCase kGradeCases[] = {
    {"19", 1},
    {"20", 2},
    {"10 9 1", 2},
    {"29", 2},
    {"30", 3},
    {"39", 3},
    {"40", 4},
    {"49", 4},
    {"50", 5},
    {"1000", 5},
    {"", 1},  // No points: total 0.
    {"0", 1},
    {"-1", 1},
    {"-19", 1},  // Quotient -1.
    {"-25", 1},
    {"-2147483648", 1},
    {"60 -25", 3},
    // Totals beyond 32 bits follow the true total.
    {"2147483647 1", 5},
    {"2147483647 2147483647 2147483647 -2147483648 -2147483648 -2147483648", 1},
    {"2147483647 2147483647 -2147483648 -2147483648 25", 2},
    {"-2147483648 -1", 1},
    {"-2147483648 -2147483648 2147483647 2147483647 45", 4},
};

TEST(FelsoroloTest, GradesFollowTheTotal) {
  TempDir dir;
  std::string bytes;
  for (const GradeCase& c : kGradeCases) {
    // One line per case in table order, so the loop below can step through file and table
    // together. Empty points leave "S ", still a record because the line is not empty.
    bytes += std::string("S ") + c.points + "\n";
  }
  WriteFile(dir / "t1.txt", bytes);

  Felsorolo t((dir / "t1.txt").string());
  t.First();
  for (const GradeCase& c : kGradeCases) {
    ASSERT_FALSE(t.End()) << c.points;
    EXPECT_EQ(t.Current().Jegy, c.grade) << "points: " << c.points;
    t.Next();
  }
  EXPECT_TRUE(t.End());
  t.Lezar();
}

TEST(FelsoroloTest, CurrentTwiceGivesEqualResultsAndDoesNotMove) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "ABC123 10 5 8\nXYZ789 50\n");
  Felsorolo t((dir / "t1.txt").string());
  t.First();
  ZHjegy a = t.Current();
  ZHjegy b = t.Current();
  EXPECT_EQ(a.Neptun, "ABC123");
  // 10 + 5 + 8 = 23, which lies in 20..29.
  EXPECT_EQ(a.Jegy, 2);
  EXPECT_EQ(b.Neptun, a.Neptun);
  EXPECT_EQ(b.Jegy, a.Jegy);
  t.Next();
  ASSERT_FALSE(t.End());
  EXPECT_EQ(t.Current().Neptun, "XYZ789");
  EXPECT_EQ(t.Current().Jegy, 5);
  t.Next();
  EXPECT_TRUE(t.End());
  t.Lezar();
}

TEST(FelsoroloTest, NoRecordsMeansEndRightAfterFirst) {
  // In the last input the empty first line ends the data, so the student after it is never
  // reached.
  for (const std::string bytes : {"", "\n", "\nA 10\n"}) {
    TempDir dir;
    WriteFile(dir / "t1.txt", bytes);
    Felsorolo t((dir / "t1.txt").string());
    t.First();
    EXPECT_TRUE(t.End()) << "input: " << testing::PrintToString(bytes);
    t.Lezar();
  }
}

}  // namespace
