// The checker's findings on the traps of real gradebook exports, and its
// silence on clean classes.

#include "Checker.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Report.h"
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

// One expected finding: the trap, on how many lines, the first of them.
struct Want {
  Trap trap;
  uint64_t count;
  uint64_t first_line;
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

// Exports as Excel and Notepad write them, each with the trap it must show.
const TrapCase kTrapCases[] = {
    {"DecimalsFromHungarianExcel",
     "ABC123\t10,0\t5,0\t8,0\r\nDEF456\t25,0\t25,0\t0,0\r\n"
     "GHI789\t9.5\t20\t9\r\n",
     {{Trap::kDecimal, 3, 1}}},
    {"EmptyCodeCell",
     "ABC123 10\n\t15\t10\t20\n",
     {{Trap::kEmptyFirstCell, 1, 2}}},
    {"ErrorValues",
     "ABC123 25 #HI\xc3\x81NYZIK 20\nDEF456 10 #N/A 5\n",
     {{Trap::kErrorValue, 2, 1}}},
    {"RowEmptiedWithTheDeleteKey",
     "A 10\n\t\t\t\nB 20\n",
     {{Trap::kNoCode, 1, 2}}},
    {"BlanksAlone", "A 10\n   \n", {{Trap::kNoCode, 1, 2}}},
    {"MarkBeforeAnEmptyFirstLine",
     "\xef\xbb\xbf\r\nA 50\r\n",
     {{Trap::kNoCode, 1, 1}}},
    {"MacintoshLineEnds",
     "A 10 20\rB 30 40\rC 50\r",
     {{Trap::kCrLineEnds, 1, 1}}},
    {"HeaderOfTaskNumbers",
     "Neptun 1 2 3 4\nA 10 20 5 5\n",
     {{Trap::kHeaderNumbers, 1, 1}}},
    {"TotalColumn",
     "A 10 20 30\nB 5 5 10\nC 1 2 4\n",
     {{Trap::kTotalColumn, 2, 1}}},
    {"TotalAndGradeColumns",
     "A 10 20 30 3\nB 20 25 45 4\nC 5 5 10 1\n",
     {{Trap::kTotalAndGrade, 3, 1}}},
    {"StudentsAfterAnEmptyLine",
     "A 10\n\nB 20\n\nC 30\n",
     {{Trap::kAfterEnd, 2, 3}}},
    {"GluedNumbers", "A 10-5 20\nB 10+40 5\n", {{Trap::kGlued, 2, 1}}},
    {"SameCodeTwice", "A 10\nB 20\nA 30\n", {{Trap::kDuplicate, 1, 3}}},
    {"SemicolonSeparated", "ABC123;10;5;8\n", {{Trap::kSeparator, 1, 1}}},
    {"CommaSeparated", "A 10,20,30\nB 10, 20\n", {{Trap::kSeparator, 2, 1}}},
    {"SignStandingApart", "A 10 - 5\n", {{Trap::kLoneSign, 1, 1}}},
    {"NumberBeyond32Bits", "A 10 99999999999 5\n", {{Trap::kTooLarge, 1, 1}}},
    {"NameAfterTheCode",
     "Kov\xc3\xa1"
     "cs Anna 10 20 30\n",
     {{Trap::kWord, 1, 1}}},
    {"TitleRow", "Z\xc3\xa1rthelyi dolgozat\nA 10\n", {{Trap::kWord, 1, 1}}},
    // Each line feed is followed by the NUL of its two bytes: three lines.
    {"Utf16WithoutItsMark",
     "A\0 \0"
     "5\0"
     "0\0\r\0\n\0B\0 \0"
     "7\0\r\0\n\0"s,
     {{Trap::kNulBytes, 3, 1}}},
    {"SeveralTrapsInOrder",
     "\t15\t10\n"
     "B 10,5\n"
     "B 20\n",
     {{Trap::kEmptyFirstCell, 1, 1},
      {Trap::kDecimal, 1, 2},
      {Trap::kDuplicate, 1, 3}}},
};

TEST(CheckerTest, FindsTheTrapsOfGradebookExports) {
  for (const TrapCase& c : kTrapCases) {
    const Result r = CheckBytes(c.bytes);
    EXPECT_EQ(r.refusal, Refusal::kNone) << c.name;
    ASSERT_EQ(r.findings.size(), c.want.size()) << c.name;
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      const Finding& f = r.findings[i];
      EXPECT_EQ(f.trap, c.want[i].trap) << c.name;
      EXPECT_EQ(f.count, c.want[i].count) << c.name;
      ASSERT_FALSE(f.examples.empty()) << c.name;
      EXPECT_EQ(f.examples[0].line, c.want[i].first_line) << c.name;
    }
  }
}

// Every clean class must pass without a word: a false alarm teaches the
// teacher to skip the warnings.
const std::pair<const char*, std::string> kCleanClasses[] = {
    {"NeptunCodes", "ABC123 10 5 8\nXYZ987 20 20 9\nQD6XNS 7\n"},
    {"NumericCodesAtTheLineStart", "12345 10 20\n67890 5 5\n"},
    {"NegativeAndSignedPoints", "A -5 20 30\nB +5 10\n"},
    {"CodesAlone", "A\nB\nC 10\n"},
    {"CrLfLineEnds", "A 10 20\r\nB 30\r\n"},
    {"MarkBeforeTheFirstStudent",
     "\xef\xbb\xbf"
     "A 10\r\nB 20\r\n"},
    {"TrailingEmptyLine", "A 10\nB 20\n\n"},
    {"TrailingEmptyLineAndBlanks", "A 10\r\n\r\n   \r\n"},
    {"LastLineWithoutLineEnd", "A 10\nB 20"},
    {"WordCodeAfterBlanks", "  ABC123 10\n\tDEF456 20\n"},
    {"CtrlZAfterTheClass", "A 10\r\nB 20\r\n\x1a"},
    {"TotalsThatHoldOnOneLineOnly", "A 10 20 30\nB 5 6 7\nC 1 1 1\n"},
    {"TabSeparatedWithTrailingTab", "A\t10\t20\t\r\nB\t5\t5\t\r\n"},
    {"EmptyFile", ""},
};

TEST(CheckerTest, CleanClassesGiveNoWarning) {
  for (const auto& [name, bytes] : kCleanClasses) {
    const Result r = CheckBytes(bytes);
    EXPECT_EQ(r.refusal, Refusal::kNone) << name;
    EXPECT_TRUE(r.findings.empty())
        << name << ": " << static_cast<int>(r.findings[0].trap);
  }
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

// Thirty lines of one cause are said once, with their count and the first
// few lines.
TEST(CheckerTest, ManyLinesOfOneCauseKeepTheFirstFew) {
  std::string bytes;
  for (int i = 0; i < 30; ++i) bytes += "K" + std::to_string(i) + " 10,0 5\n";
  const Result r = CheckBytes(bytes);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0].count, 30u);
  ASSERT_EQ(r.findings[0].examples.size(), ellenor::kShownExamples);
  EXPECT_EQ(r.findings[0].examples[2].line, 3u);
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

// Bytes of the file reach the screen as text that cannot steer a terminal.
TEST(CheckerTest, FileBytesAreShownSafely) {
  const std::pair<std::string, std::string> cases[] = {
      {"Kov\xc3\xa1"
       "cs",
       "Kov\xc3\xa1"
       "cs"},
      {"a\tb\rc", "a b c"},
      {"\x1b[2J", "<1B>[2J"},
      {"x\0y"s, "x<00>y"},
      {"\xc2\x9b"
       "31m",
       "<9B>31m"},
      {"K\xe1rol", "K<E1>rol"},
  };
  for (const auto& [bytes, shown] : cases) {
    EXPECT_EQ(ellenor::Visible(bytes, Unchanged), shown)
        << testing::PrintToString(bytes);
  }
}

// Every trap is put into words in both languages, with every field filled.
TEST(CheckerTest, EveryTrapIsSaidInBothLanguages) {
  Result r;
  for (std::size_t i = 0; i < ellenor::kTrapCount; ++i) {
    Finding f{static_cast<Trap>(i), 5, {}};
    ellenor::Example e;
    e.line = 7;
    e.code = "ABC123";
    e.word = "10,0";
    f.examples.push_back(e);
    r.findings.push_back(f);
  }
  for (const ellenor::Texts* t : {&ellenor::kEnglish, &ellenor::kHungarian}) {
    const std::string text = ellenor::Warnings(r, *t, Unchanged);
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
    EXPECT_NE(text.find("ABC123"), std::string::npos);
    EXPECT_NE(text.find(t->traps[0].title), std::string::npos);
    EXPECT_NE(text.find(t->traps[ellenor::kTrapCount - 1].mend),
              std::string::npos);
  }
}

}  // namespace
