// Large inputs, run through the real program: a line of a million points,
// a code of a megabyte, a class of a million students. Each must come out
// exactly right, and memory must not grow with the number of students.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

using zhjegy_test::kEol;
using zhjegy_test::Lines;
using zhjegy_test::ReadFile;
using zhjegy_test::RunResult;
using zhjegy_test::RunZhjegy;
using zhjegy_test::Summary;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

TEST(LargeInputTest, LineOfAMillionPoints) {
  // 7 and -7 half a million times each, then 35: the total is 35.
  std::string line = "BIG001";
  line.reserve(4'000'000);
  for (int i = 0; i < 500'000; ++i) line += " 7 -7";
  line += " 35\n";
  TempDir dir;
  WriteFile(dir / "t1.txt", line + "SMALL1 45\n");
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"),
            std::string("BIG001\t3") + kEol + "SMALL1\t4" + kEol);
  EXPECT_EQ(r.out, Summary({0, 0, 1, 1, 0}));
  EXPECT_EQ(r.err, "");
}

TEST(LargeInputTest, CodeOfAMegabyte) {
  std::string code(1 << 20, 'K');
  code.back() = 'Z';
  TempDir dir;
  WriteFile(dir / "t1.txt", code + " 20 25\nNEXT01 50\n");
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 0);
  const std::string results = ReadFile(dir / "Eredmeny.txt");
  EXPECT_EQ(results, code + "\t4" + kEol + "NEXT01\t5" + kEol);
  EXPECT_EQ(r.out, Summary({0, 0, 0, 1, 1}));
}

// A class of `n` students whose grades run through 1 to 5 in turn; fills in
// the results and the count of each grade that the program must produce.
std::string MakeClass(int n, std::string& results, std::array<int, 5>& db) {
  static const char* const kPoints[] = {"3 4 5", "10 10 2", "11 12 13",
                                        "20 20 1", "30 30"};
  std::string input;
  db = {0, 0, 0, 0, 0};
  results.clear();
  for (int i = 0; i < n; ++i) {
    std::string code = std::to_string(100'000'000 + i);
    const int g = i % 5;
    input += code + " " + kPoints[g] + "\n";
    results += code + "\t" + std::to_string(g + 1) + kEol;
    ++db[g];
  }
  return input;
}

TEST(LargeInputTest, ClassOfAMillionStudents) {
  std::string results;
  std::array<int, 5> db;
  TempDir dir;
  WriteFile(dir / "t1.txt", MakeClass(1'000'000, results, db));
  RunResult r = RunZhjegy(dir.path());
  EXPECT_EQ(r.status, 0);
  // Compared as a whole, not with EXPECT_EQ, which would print megabytes.
  EXPECT_TRUE(ReadFile(dir / "Eredmeny.txt") == results);
  EXPECT_EQ(r.out, Summary(db));
  EXPECT_EQ(r.err, "");
}

TEST(LargeInputTest, MemoryDoesNotGrowWithTheClass) {
#if defined(_WIN32)
  GTEST_SKIP() << "peak memory is measured on POSIX systems only (wait4)";
#elif ZHJEGY_UNDER_ASAN
  GTEST_SKIP() << "under AddressSanitizer the peak is the sanitizer's";
#else
  std::string results;
  std::array<int, 5> db;
  TempDir small;
  WriteFile(small / "t1.txt", MakeClass(1'000, results, db));
  TempDir large;
  WriteFile(large / "t1.txt", MakeClass(1'000'000, results, db));
  RunResult r_small = RunZhjegy(small.path());
  RunResult r_large = RunZhjegy(large.path());
  ASSERT_EQ(r_small.status, 0);
  ASSERT_EQ(r_large.status, 0);
  ASSERT_GT(r_small.peak_kib, 0);
  // A thousand times the students, and at most a little page-level noise.
  EXPECT_LE(r_large.peak_kib, r_small.peak_kib + 512)
      << "1000 students: " << r_small.peak_kib
      << " KiB, 1000000 students: " << r_large.peak_kib << " KiB";
#endif
}

// The checker keeps a note of every distinct code, and of nothing else that
// grows with the class: here a thousand times the lines, each with a
// warning, over the same hundred codes.
TEST(LargeInputTest, CheckersMemoryGrowsWithTheDistinctCodesAlone) {
#if defined(_WIN32)
  GTEST_SKIP() << "peak memory is measured on POSIX systems only (wait4)";
#elif ZHJEGY_UNDER_ASAN
  GTEST_SKIP() << "under AddressSanitizer the peak is the sanitizer's";
#else
  const auto make = [](int n) {
    std::string input;
    for (int i = 0; i < n; ++i) {
      input += "K" + std::to_string(i % 100) + " 10,5 20 30\n";
    }
    return input;
  };
  TempDir small;
  WriteFile(small / "t1.txt", make(1'000));
  TempDir large;
  WriteFile(large / "t1.txt", make(1'000'000));
  const std::vector<std::string> env = {"LC_ALL=C"};
  RunResult r_small = zhjegy_test::RunProgram(zhjegy_test::CheckerPath(),
                                              small.path(), {}, env);
  RunResult r_large = zhjegy_test::RunProgram(zhjegy_test::CheckerPath(),
                                              large.path(), {}, env);
  ASSERT_EQ(r_small.status, 3);  // Warned, and graded.
  ASSERT_EQ(r_large.status, 3);
  ASSERT_GT(r_small.peak_kib, 0);
  EXPECT_LE(r_large.peak_kib, r_small.peak_kib + 512)
      << "1000 lines: " << r_small.peak_kib
      << " KiB, 1000000 lines: " << r_large.peak_kib << " KiB";
#endif
}

// A record that does not fit into memory is an input that cannot be read:
// "Hibas fajl", status 1, no summary, and the results before it stay.
TEST(LargeInputTest, RecordTooLargeForMemoryFailsWithStatus1) {
#if ZHJEGY_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the "
                  "limit allows";
#else
  if (!zhjegy_test::AddressSpaceLimitHolds()) {
    GTEST_SKIP() << "this system does not enforce a limit on a program's "
                    "memory (RLIMIT_AS): Windows has none, macOS ignores it";
  }
  // 16 Mi points on a line of 32 MiB: the line itself fits into the limit,
  // the 64 MiB of points that it holds do not.
  std::string input = "A 50\nB 20\nBIG";
  input.reserve(input.size() + (std::size_t{32} << 20) + 8);
  for (int i = 0; i < (16 << 20); ++i) input += " 1";
  input += "\nC 30\n";
  TempDir dir;
  WriteFile(dir / "t1.txt", input);
  input = std::string();
  RunResult r = RunZhjegy(dir.path(), {}, 128LL << 20);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, Lines({"Hibas fajl"}));
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5", "B\t2"}));
#endif
}

}  // namespace
