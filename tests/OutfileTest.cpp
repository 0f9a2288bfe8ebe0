/*
 * Checks what Outfile leaves on disk. Each test opens Eredmeny.txt in its own temporary folder
 * with Nyit, writes code and grade pairs with Write, closes with Zar and compares the raw bytes.
 * Between them they pin down the line layout, when a line becomes visible and what opening does to
 * old contents.
 */
#include "Outfile.h"

#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

using zhjegy_test::Lines;
using zhjegy_test::ReadFile;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

TEST(OutfileTest, WritesCodeTabGradeLineEnd) {
  TempDir dir;
  Outfile y;
  y.Nyit((dir / "Eredmeny.txt").string());
  y.Write({"S", 4});
  y.Write({"h\xc3\xa9t 1", 5});  // The code goes out byte for byte.
  y.Write({"", 1});
  y.Zar();
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"),
            Lines({"S\t4", "h\xc3\xa9t 1\t5", "\t1"}));
}

TEST(OutfileTest, EachLineReachesTheFileBeforeZar) {
  TempDir dir;
  Outfile y;
  y.Nyit((dir / "Eredmeny.txt").string());
  y.Write({"ABC123", 2});
  // Read while y is still open: a line held in a buffer until Zar would fail here.
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"ABC123\t2"}));
  y.Write({"XYZ789", 3});
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"ABC123\t2", "XYZ789\t3"}));
  y.Zar();
}

TEST(OutfileTest, OpeningEmptiesAnExistingFile) {
  TempDir dir;
  WriteFile(dir / "Eredmeny.txt", "OLD\t5\nOLDER\t4\n");
  Outfile y;
  y.Nyit((dir / "Eredmeny.txt").string());
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "");
  y.Write({"NEW", 3});
  y.Zar();
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"NEW\t3"}));
}

}  // namespace
