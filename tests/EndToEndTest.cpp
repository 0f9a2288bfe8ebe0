// Runs the real zhjegy program in a fresh directory and checks the exact
// bytes it leaves: the result file, standard output, standard error and the
// exit status.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;
using zhjegy_test::kEol;
using zhjegy_test::Lines;
using zhjegy_test::ReadFile;
using zhjegy_test::RunResult;
using zhjegy_test::RunZhjegy;
using zhjegy_test::Summary;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

const std::string kHibasFajl = std::string("Hibas fajl") + kEol;

struct RunCase {
  const char* name;
  std::string input;                 // Bytes of t1.txt.
  std::vector<std::string> results;  // Lines of Eredmeny.txt.
  std::array<int, 5> db;             // Count of each grade.
};

const RunCase kRunCases[] = {
    {"SpecExample", "ABC123 10 5 8\n", {"ABC123\t2"}, {0, 1, 0, 0, 0}},
    {"ThreeStudentsInInputOrder",
     "K1 15\nK2 20 7\nK3 30 25\n",
     {"K1\t1", "K2\t2", "K3\t5"},
     {1, 1, 0, 0, 1}},
    {"ClassWithOddLines",
     "AB12CD 10 10 10 10\n"
     "EF34GH\t9\t9\t9\r\n"        // Tabs and a CR LF line end.
     "IJ56KL 20 20 x 20\n"        // A word ends the points.
     "MN78OP\n"                   // No points at all.
     "   \n"                      // Whitespace only: no code.
     "QR90ST 25 25 2147483647\n"  // A huge total still grades 5.
     "UV12WX 12.5 30\n"           // A full stop ends the points.
     "YZ34AB -5 +40",             // Signs; no line feed at the end.
     {"AB12CD\t4", "EF34GH\t2", "IJ56KL\t4", "MN78OP\t1", "\t1", "QR90ST\t5",
      "UV12WX\t1", "YZ34AB\t3"},
     {3, 1, 1, 2, 1}},
    {"EmptyInput", "", {}, {0, 0, 0, 0, 0}},
    {"EmptyFirstLine", "\nA 50\n", {}, {0, 0, 0, 0, 0}},
    {"EmptyLineEndsData", "A 50\n\nB 50\n", {"A\t5"}, {0, 0, 0, 0, 1}},
    {"CrLfOnlyLineEndsData", "A 50\r\n\r\nB 50\r\n", {"A\t5"}, {0, 0, 0, 0, 1}},
};

TEST(EndToEndTest, GradesTheClass) {
  for (const RunCase& c : kRunCases) {
    TempDir dir;
    WriteFile(dir / "t1.txt", c.input);
    RunResult r = RunZhjegy(dir.path());
    EXPECT_EQ(r.status, 0) << c.name;
    EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines(c.results)) << c.name;
    EXPECT_EQ(r.out, Summary(c.db)) << c.name;
    EXPECT_EQ(r.err, "") << c.name;
  }
}

TEST(EndToEndTest, ArgumentsAreIgnored) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 35\n");
  RunResult r = RunZhjegy(dir.path(), {"other.txt", "-h", "--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t3"}));
  EXPECT_EQ(r.out, Summary({0, 0, 1, 0, 0}));
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(fs::exists(dir / "other.txt"));
}

TEST(EndToEndTest, SecondRunReplacesTheResults) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 10\nB 20\nC 30\n");
  ASSERT_EQ(RunZhjegy(dir.path()).status, 0);
  WriteFile(dir / "t1.txt", "D 45\n");
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"D\t4"}));
  EXPECT_EQ(r.out, Summary({0, 0, 0, 1, 0}));
}

TEST(EndToEndTest, MissingInputFailsWithStatus1AndEmptiesResults) {
  TempDir dir;
  WriteFile(dir / "Eredmeny.txt", "OLD\t5\n");
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kHibasFajl);
  EXPECT_TRUE(fs::exists(dir / "Eredmeny.txt"));
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "");
}

// On Linux a directory opens and fails at the first read; on Windows it
// fails at open. Either way it is an unreadable input, not empty data.
TEST(EndToEndTest, InputThatIsADirectoryFailsWithStatus1) {
  TempDir dir;
  fs::create_directory(dir / "t1.txt");
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kHibasFajl);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "");
}

TEST(EndToEndTest, UncreatableResultFileFailsWithStatus2) {
  TempDir dir;
  const std::string input = "A 50\n";
  WriteFile(dir / "t1.txt", input);
  fs::create_directory(dir / "Eredmeny.txt");
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kHibasFajl);
  EXPECT_TRUE(fs::is_directory(dir / "Eredmeny.txt"));
  EXPECT_EQ(ReadFile(dir / "t1.txt"), input);
}

TEST(EndToEndTest, WriteFailureFailsWithStatus2) {
#ifdef _WIN32
  GTEST_SKIP() << "needs /dev/full, which only Linux has";
#else
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\nB 20\n");
  fs::create_symlink("/dev/full", dir / "Eredmeny.txt");
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kHibasFajl);
#endif
}

}  // namespace
