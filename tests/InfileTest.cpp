#include "Infile.h"

#include <cstdint>
#include <cstdlib>
#include <ios>
#include <iostream>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

using zhjegy_test::Record;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

// Reads `bytes` as an input file through Infile and returns every record up
// to the end of the data.
std::vector<Record> ReadAll(const std::string& bytes) {
  TempDir dir;
  WriteFile(dir / "t1.txt", bytes);
  Infile in;
  in.Nyit((dir / "t1.txt").string());
  std::vector<Record> records;
  Hallg h;
  Statusz st;
  // The bound only keeps a broken reader from looping forever.
  for (int i = 0; i < 1000; ++i) {
    in.Read(st, h);
    if (st == abnorm) break;
    records.push_back({h.Neptun, h.Pontok});
  }
  in.Zar();
  return records;
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<Record> want;
};

const ReadCase kReadCases[] = {
    {"OneLinePerRecord",
     "ABC123 10 5 8\nXYZ999 1\n",
     {{"ABC123", {10, 5, 8}}, {"XYZ999", {1}}}},
    {"EmptyFile", "", {}},
    {"LastLineWithoutLineFeed", "A 1\nB 2", {{"A", {1}}, {"B", {2}}}},
    {"CodeAlone", "A\nB 3\n", {{"A", {}}, {"B", {3}}}},
    {"AllWhitespaceKindsSeparate",
     "  A \t 1\v2\f3\r4  \t\n",
     {{"A", {1, 2, 3, 4}}}},
    {"WordEndsPoints", "A 10 20 abc 30\n", {{"A", {10, 20}}}},
    {"LetterGluedToNumberEndsPoints", "A 12b 5\n", {{"A", {12}}}},
    {"FullStopEndsPoints", "A 7 12.5 3\n", {{"A", {7, 12}}}},
    {"SignGluedToNumberStartsAnother", "A 10-5+3 1\n", {{"A", {10, -5, 3, 1}}}},
    {"SignsAndLeadingZeros", "A -7 +8 007 -0\n", {{"A", {-7, 8, 7, 0}}}},
    {"LoneSignEndsPoints", "A 1 - 2\n", {{"A", {1}}}},
    {"DoubleSignEndsPoints", "A 1 --2\n", {{"A", {1}}}},
    {"HexPrefixIsZeroThenAWord", "A 0x10 5\n", {{"A", {0}}}},
    {"ThirtyTwoBitLimitsFit",
     "A 2147483647 -2147483648\n",
     {{"A", {INT32_MAX, INT32_MIN}}}},
    {"OnePastMaxEndsPoints", "A 1 2147483648 2\n", {{"A", {1}}}},
    {"OnePastMinEndsPoints", "A 1 -2147483649 2\n", {{"A", {1}}}},
    {"HugeNumberEndsPoints", "A 3 99999999999999999999999 2\n", {{"A", {3}}}},
    {"CodeTakenWhole", "h\xc3\xa9t-3.x 4\n", {{"h\xc3\xa9t-3.x", {4}}}},
    {"NumericCodeIsACode", "123 4\n", {{"123", {4}}}},
    {"EmptyLineEndsData", "A 1\n\nB 2\n", {{"A", {1}}}},
    {"EmptyFirstLineEndsData", "\nA 1\n", {}},
    {"CrLfLinesReadAsLf", "A 1 2\r\nB 3\r\n", {{"A", {1, 2}}, {"B", {3}}}},
    {"CrLfOnlyLineEndsData", "A 1\r\n\r\nB 2\r\n", {{"A", {1}}}},
    {"LastCrLfLineWithoutLineFeed", "A 1\r\nB 2\r", {{"A", {1}}, {"B", {2}}}},
    // Only the one CR directly before the LF belongs to the line end; any
    // other CR is whitespace and makes a line non-empty.
    {"CrCrLfLineIsARecord",
     "A 1\r\n\r\r\nB 2\r\n",
     {{"A", {1}}, {"", {}}, {"B", {2}}}},
    {"LoneCrAtEndOfFileIsARecord", "A 1\r\n\r", {{"A", {1}}, {"", {}}}},
    {"CtrlZEndsTheFile",
     "A 1\r\n\x1a"
     "B 2\r\n",
     {{"A", {1}}}},
    {"CtrlZEndsLineAndFile", "A 1\nB\x1a 2\nC 3\n", {{"A", {1}}, {"B", {}}}},
    {"CrBeforeCtrlZIsARecord", "A 1\n\r\x1a", {{"A", {1}}, {"", {}}}},
    {"Utf8MarkIsPartOfTheCode",
     "\xef\xbb\xbf"
     "A 1\n",
     {{"\xef\xbb\xbf"
       "A",
       {1}}}},
    {"HalfAUtf16MarkIsPartOfTheCode", "\xfe\xfe 1\n", {{"\xfe\xfe", {1}}}},
    {"FileOfOneMarkByte", "\xff", {{"\xff", {}}}},
    // A line of whitespace is a record, but it has no code of its own and
    // must not borrow the previous student's.
    {"WhitespaceOnlyLineHasEmptyCode",
     "A 5\n  \t \nB 6\n",
     {{"A", {5}}, {"", {}}, {"B", {6}}}},
    {"WhitespaceOnlyFirstLineHasEmptyCode", " \nB 6\n", {{"", {}}, {"B", {6}}}},
};

TEST(InfileTest, ReadsRecordsByTheLineRules) {
  for (const ReadCase& c : kReadCases) {
    std::vector<Record> got = ReadAll(c.bytes);
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].code, c.want[i].code) << c.name << " record " << i;
      EXPECT_EQ(got[i].points, c.want[i].points) << c.name << " record " << i;
    }
  }
}

TEST(InfileTest, EndOfDataLeavesRecordUnchanged) {
  for (const std::string bytes : {"", "\n", "\r\n", "\x1a"}) {
    TempDir dir;
    WriteFile(dir / "t1.txt", bytes);
    Infile in;
    in.Nyit((dir / "t1.txt").string());
    Hallg h{"KEEP", {1, 2}};
    Statusz st = norm;
    in.Read(st, h);
    EXPECT_EQ(st, abnorm);
    EXPECT_EQ(h.Neptun, "KEEP");
    EXPECT_EQ(h.Pontok, (std::vector<int32_t>{1, 2}));
    in.Zar();
  }
}

TEST(InfileTest, ReadOverwritesPreviousPoints) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 1 2 3\nB\n");
  Infile in;
  in.Nyit((dir / "t1.txt").string());
  Hallg h;
  Statusz st;
  in.Read(st, h);
  in.Read(st, h);
  EXPECT_EQ(st, norm);
  EXPECT_EQ(h.Neptun, "B");
  EXPECT_TRUE(h.Pontok.empty());
  in.Zar();
}

// Hands out `data` and then fails as a file buffer reports a failed read
// of its file: by throwing.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string data) : data_(std::move(data)) {
    setg(data_.data(), data_.data(), data_.data() + data_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("injected read error");
  }

 private:
  std::string data_;
};

// An Infile that reads through a buffer of the test's.
class InfileOnBuffer : public Infile {
 public:
  explicit InfileOnBuffer(std::streambuf* sb) {
    static_cast<std::istream&>(f).rdbuf(sb);
  }
};

// A read error ends the run as an unreadable input does, also in the middle
// of a line; the part of the line read before it makes no record. Each
// record read is reported on standard error, ahead of the message.
TEST(InfileDeathTest, ReadErrorEndsTheRunWithStatus1) {
  struct {
    std::string bytes;  // What the buffer hands out before it fails.
    const char* err;    // What standard error must start with.
  } const cases[] = {
      {"A 1\nB 2", "^record A; Hibas fajl"},  // Inside the second line.
      {"A 1\n", "^record A; Hibas fajl"},     // At the start of a line.
      {"", "^Hibas fajl"},                    // At the first byte.
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          FailingBuffer sb(c.bytes);
          InfileOnBuffer in(&sb);
          Hallg h;
          Statusz st = norm;
          for (int i = 0; i < 10; ++i) {
            in.Read(st, h);
            if (st == abnorm) break;
            std::cerr << "record " << h.Neptun << "; ";
          }
          std::exit(0);
        },
        testing::ExitedWithCode(1), c.err)
        << testing::PrintToString(c.bytes);
  }
}

}  // namespace
