// The checker's report held to zhjegy's own grading over random files: every
// example that it shows with points and a grade is a line that zhjegy
// grades, with the code, the points and the grade that zhjegy gives it;
// every line that a warning names as graded is one; every line that it
// names as never read is none; and it counts zhjegy's students.
//
// The files are the generator's class files and random bytes rich in what
// ends a class or a line (empty lines, Ctrl-Z, CR, tabs), drawn from a
// fixed seed. ZHJEGY_GEN_SEED and ZHJEGY_GEN_COUNT draw others, or more, as
// for the property test (docs/testing.md).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Checker.h"
#include "ExportGenerator.h"
#include "Infile.h"
#include "Report.h"
#include "TestUtil.h"
#include "Texts.h"
#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;
using ellenor::Example;
using ellenor::Finding;
using ellenor::Result;
using ellenor::Trap;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return otherwise;
  return std::strtoull(v, nullptr, 10);
}

#if ZHJEGY_UNDER_ASAN
constexpr uint64_t kDefaultCount = 500;
#else
constexpr uint64_t kDefaultCount = 2000;
#endif
constexpr uint64_t kDefaultSeed = 20261231;

using Graded = zhjegy_test::GradedRecord;
using zhjegy_test::ZhjegyGrades;

// A random number source of its own, the same with every C++ library.
class Draws {
 public:
  explicit Draws(uint64_t seed) : state_(seed) {}
  uint64_t Next() {  // SplitMix64
    uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t n) {
    return static_cast<std::size_t>(Next() % n);
  }

 private:
  uint64_t state_;
};

// Random bytes in lines of tokens: codes and points, and what ends a class,
// a line or a token, the limits of 32 bits, letters beyond ASCII.
std::string RandomBytes(Draws& d) {
  static const char* const kPieces[] = {"ABC123",
                                        "abc123",
                                        "DEF456",
                                        "X",
                                        "7",
                                        "12",
                                        "0",
                                        "-5",
                                        "+3",
                                        "10",
                                        "25",
                                        "50",
                                        "100",
                                        "2147483647",
                                        "-2147483648",
                                        "2147483648",
                                        "10,5",
                                        "60%",
                                        "#N/A",
                                        "Max",
                                        "\xc3\xa1tlag",
                                        "\xc3\xa1",
                                        "\xa0",
                                        "\x1a",
                                        "\r",
                                        "\t",
                                        "\t",
                                        " ",
                                        " ",
                                        " ",
                                        "\n",
                                        "\n",
                                        "\n\n",
                                        "\r\n",
                                        ";",
                                        "\"",
                                        "\xef\xbb\xbf",
                                        "-",
                                        "10-5",
                                        "\x00"};
  constexpr std::size_t kCount = sizeof(kPieces) / sizeof(kPieces[0]);
  std::string s;
  const std::size_t n = 1 + d.Below(80);
  for (std::size_t i = 0; i < n; ++i) {
    const char* piece = kPieces[d.Below(kCount)];
    // The NUL byte, which the table cannot hold in a string.
    if (*piece == '\0') {
      s += '\0';
    } else {
      s += piece;
    }
    // Mostly a blank between tokens, as lines hold them.
    if (d.Below(3) != 0) s += d.Below(4) == 0 ? '\t' : ' ';
  }
  return s;
}

bool StartsWithUtf16Mark(const std::string& s) {
  return s.size() >= 2 && ((s[0] == '\xff' && s[1] == '\xfe') ||
                           (s[0] == '\xfe' && s[1] == '\xff'));
}

// True for the traps of lines that zhjegy never reads.
bool OfUnreadLines(Trap trap) {
  return trap == Trap::kAfterEnd || trap == Trap::kAfterCtrlZ ||
         trap == Trap::kUnreadPart;
}

// What `e` shows of line `line`, held to zhjegy's grading of it `g`;
// empty when they agree. `points` tells whether it shows points.
std::string Disagreement(const Example& e, const Graded& g, bool points) {
  std::string code = g.record.Neptun;
  // A UTF-8 mark before the first code is no part of it for the teacher,
  // and a code may be shown without it.
  const std::string mark = "\xef\xbb\xbf";
  if (e.line == 1 && code.compare(0, 3, mark) == 0 &&
      e.code.compare(0, 3, mark) != 0) {
    code.erase(0, 3);
  }
  // A code longer than kShownBytes is cut, before a UTF-8 sequence.
  if (code.compare(0, e.code.size(), e.code) != 0 ||
      (e.code.size() < code.size() && code.size() <= ellenor::kShownBytes)) {
    return "another code than zhjegy's";
  }
  if (!points) {
    return e.point_count == 0 && e.grade == 0 ? "" : "points and a grade";
  }
  const std::vector<int32_t>& p = g.record.Pontok;
  int64_t total = 0;
  for (int32_t v : p) total += v;
  if (e.point_count != p.size()) return "another count of points";
  for (std::size_t i = 0; i < e.points.size(); ++i) {
    if (i >= p.size() || e.points[i] != p[i]) return "other points";
  }
  if (e.points.size() != std::min(p.size(), ellenor::kShownPoints)) {
    return "other points";
  }
  if (e.total != total) return "another total";
  if (e.grade != g.result.Jegy) return "another grade";
  return "";
}

// Where `r` disagrees with zhjegy's grading `graded`; empty when nowhere.
std::string Disagreement(const Result& r, const std::vector<Graded>& graded) {
  const uint64_t students = graded.size();
  if (r.refusal != ellenor::Refusal::kNone) return "the file is refused";
  if (r.students != students) {
    return "counts " + std::to_string(r.students) + " students, zhjegy " +
           std::to_string(students);
  }
  // The line that a Ctrl-Z stands inside, when zhjegy reads it up to there.
  const uint64_t cut = r.facts.ctrl_z == ellenor::CtrlZPlace::kInside &&
                               r.facts.ctrl_z_line == students
                           ? students
                           : 0;
  for (const Finding& f : r.findings) {
    const std::string trap = "trap " + std::to_string(static_cast<int>(f.trap));
    for (const ellenor::LineRange& range : f.lines) {
      const bool unread = OfUnreadLines(f.trap);
      if (!unread && (range.first < 1 || range.last > students)) {
        return trap + " names a line that zhjegy does not grade: " +
               std::to_string(range.last);
      }
      if (unread && range.first <= students &&
          !(f.trap == Trap::kAfterCtrlZ && range.first == cut)) {
        return trap + " says that zhjegy never reads line " +
               std::to_string(range.first) + ", which it grades";
      }
    }
    for (const Example& e : f.examples) {
      const std::string at = trap + ", line " + std::to_string(e.line) + ": ";
      if (OfUnreadLines(f.trap) && !e.cut) {
        if (e.line <= students) return at + "never read, yet graded";
        if (e.point_count != 0 || e.grade != 0) {
          return at + "a line never read with points and a grade";
        }
        continue;
      }
      if (e.cut && (f.trap != Trap::kAfterCtrlZ || e.line != cut)) {
        return at + "cut by a Ctrl-Z that does not stand inside it";
      }
      if (e.line < 1 || e.line > students) {
        return at + "shown as graded, and zhjegy does not grade it";
      }
      const bool repeated = f.trap == Trap::kRepeatedAfterEnd;
      const std::string wrong = Disagreement(e, graded[e.line - 1], !repeated);
      if (!wrong.empty()) return at + wrong;
      if (repeated && e.other_line <= students) {
        return at + "its code's other line is graded";
      }
      if (f.trap == Trap::kDuplicate &&
          (e.other_line < 1 || e.other_line > students)) {
        return at + "the first line of its code is not graded";
      }
    }
  }
  return "";
}

// Where the English report disagrees with zhjegy's grading: each line that
// it shows with a grade must be graded so, each that it says is never read
// must not be graded. Empty when nowhere.
std::string ReportDisagreement(const Result& r,
                               const std::vector<Graded>& graded) {
  const std::string text =
      ellenor::Warnings(r, ellenor::kEnglish, ellenor::FromWindows1252);
  const std::string item = "  Line ";
  for (std::size_t at = text.find(item); at != std::string::npos;
       at = text.find(item, at + 1)) {
    if (at > 0 && text[at - 1] != '\n') continue;
    const std::size_t end = text.find("\n  Line ", at + 1);
    const std::string shown = text.substr(at, end - at);
    const uint64_t line =
        std::strtoull(shown.c_str() + item.size(), nullptr, 10);
    const bool never = shown.find(": never read.") != std::string::npos &&
                       shown.find("; total ") == std::string::npos;
    const std::size_t grade_at = shown.find(", grade ");
    if (never && line <= graded.size()) {
      return "the report says that line " + std::to_string(line) +
             " is never read, and zhjegy grades it";
    }
    if (grade_at != std::string::npos) {
      if (line < 1 || line > graded.size()) {
        return "the report gives line " + std::to_string(line) +
               " a grade, and zhjegy does not grade it";
      }
      const int grade = std::atoi(shown.c_str() + grade_at + 8);
      if (grade != graded[line - 1].result.Jegy) {
        return "the report gives line " + std::to_string(line) +
               " another grade than zhjegy";
      }
    }
  }
  return "";
}

// `bytes` with the bytes that a terminal or a log would not show escaped.
std::string Escaped(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      s += static_cast<char>(c);
    } else {
      s += "\\x";
      s += kHex[c >> 4];
      s += kHex[c & 15];
    }
  }
  return s;
}

TEST(CheckerDifferentialTest, ReportAgreesWithZhjegysGrading) {
  const uint64_t seed = FromEnvironment("ZHJEGY_GEN_SEED", kDefaultSeed);
  const uint64_t count = FromEnvironment("ZHJEGY_GEN_COUNT", kDefaultCount);
  TempDir dir;
  const fs::path file = dir / "t1.txt";
  uint64_t failures = 0, checked = 0, with_end = 0;
  for (uint64_t i = 0; i < count; ++i) {
    // Each seed gives a generated class and a file of random bytes.
    zhjegy_test::ExportGenerator gen(seed + i);
    Draws d(seed + i);
    const std::string files[] = {
        gen.Draw(std::vector<bool>(zhjegy_test::kKindCount, true)).bytes,
        RandomBytes(d)};
    for (const std::string& bytes : files) {
      if (StartsWithUtf16Mark(bytes)) continue;
      WriteFile(file, bytes);
      const Result r = ellenor::Check(file);
      const std::vector<Graded> graded = ZhjegyGrades(file);
      std::string wrong = Disagreement(r, graded);
      if (wrong.empty()) wrong = ReportDisagreement(r, graded);
      ++checked;
      for (const Finding& f : r.findings) {
        with_end += f.trap == Trap::kAfterEnd || f.trap == Trap::kAfterCtrlZ;
      }
      if (wrong.empty()) continue;
      if (++failures <= 3) {
        ADD_FAILURE() << wrong
                      << "\nTo draw it again: ZHJEGY_GEN_SEED=" << seed + i
                      << " ZHJEGY_GEN_COUNT=1\nFile: " << Escaped(bytes) << "\n"
                      << ellenor::Warnings(r, ellenor::kEnglish,
                                           ellenor::FromWindows1252);
      }
    }
  }
  EXPECT_EQ(failures, 0u);
  // Files whose classes end before their last rows must have been drawn.
  EXPECT_GT(with_end, checked / 20);
}

}  // namespace
