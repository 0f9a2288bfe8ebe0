// The checker held to zhjegy's own grading over generated class files:
// every line that zhjegy grades otherwise than the teacher meant is named
// by a warning, and a class that zhjegy grades exactly as meant gets none.
//
// The files are drawn from a fixed seed, so every run checks the same ones.
// ZHJEGY_GEN_SEED and ZHJEGY_GEN_COUNT draw others, or more;
// ZHJEGY_GEN_ALL=1 puts in the kinds that the checker does not hold yet;
// ZHJEGY_GEN_ONLY=Kind,Kind puts in those kinds alone (docs/testing.md).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Checker.h"
#include "ExportGenerator.h"
#include "Infile.h"
#include "Report.h"
#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;
using zhjegy_test::Export;
using zhjegy_test::ExportGenerator;
using zhjegy_test::Kind;
using zhjegy_test::kKindCount;
using zhjegy_test::MeantLine;
using zhjegy_test::TempDir;
using zhjegy_test::Tool;
using zhjegy_test::WriteFile;

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return otherwise;
  return std::strtoull(v, nullptr, 10);
}

// The kinds that the checker does not hold yet: on some of their files a
// line graded otherwise than meant goes unwarned, or a class graded as
// meant is warned. The run in CI leaves them out; ZHJEGY_GEN_ALL=1 puts
// them in.
struct NotYetHeld {
  Kind kind;
  const char* why;
};
const NotYetHeld kNotYetHeld[] = {
    {Kind::kFirstPointsCountUp,
     "a first student's 1 2 3 under a code of letters alone (a name, a "
     "user name, a Neptun code without a digit) is a header of task "
     "numbers"},
    {Kind::kPercentAtEnd,
     "a plain-number percentage of a class below half is counted, "
     "unwarned: by its values it is a column of small points"},
    {Kind::kCodeAfterPoints,
     "number codes after the points, codes of letters alone after the points "
     "of a file without tabs, and such codes among names after the points "
     "go unwarned"},
};

// Kinds that the checker holds alone but not together: CI leaves out the
// files that hold both.
struct NotYetHeldTogether {
  Kind one;
  Kind other;
  const char* why;
};
const NotYetHeldTogether kNotYetHeldTogether[] = {
    {Kind::kTotalAfterCode, Kind::kTotalAndGradeAtEnd,
     "two total columns hide each other"},
    {Kind::kTotalAfterCode, Kind::kTotalAtEnd,
     "two total columns hide each other"},
    {Kind::kTitleRow, Kind::kHeaderRow,
     "task numbers are a header on the first line alone"},
    {Kind::kGlued, Kind::kDecimalColumn,
     "a sum in a cell of a column of decimals reads on, where the decimals "
     "stop every other line: a total or a grade column after it counts on "
     "that line alone, too few to be found"},
};

// True when `e` holds two kinds that are not held together yet, and the
// run leaves such files out.
bool LeftOut(const Export& e) {
  if (std::getenv("ZHJEGY_GEN_ONLY") != nullptr ||
      FromEnvironment("ZHJEGY_GEN_ALL", 0) != 0)
    return false;
  auto has = [&](Kind k) {
    for (const zhjegy_test::Injection& i : e.injections) {
      if (i.kind == k) return true;
    }
    return false;
  };
  for (const NotYetHeldTogether& n : kNotYetHeldTogether) {
    if (has(n.one) && has(n.other)) return true;
  }
  return false;
}

// How many files a run checks unless ZHJEGY_GEN_COUNT says otherwise:
// fewer under the sanitizers, where each check is slow. (Under Wine the
// 2,000 take about two seconds.)
#if ZHJEGY_UNDER_ASAN
constexpr uint64_t kDefaultCount = 500;
#else
constexpr uint64_t kDefaultCount = 2000;
#endif
constexpr uint64_t kDefaultSeed = 20251005;

// The kinds that a run puts in.
std::vector<bool> AllowedKinds() {
  std::vector<bool> allowed(kKindCount, true);
  if (const char* only = std::getenv("ZHJEGY_GEN_ONLY");
      only != nullptr && *only != '\0') {
    allowed.assign(kKindCount, false);
    std::stringstream names(only);
    std::string name;
    while (std::getline(names, name, ',')) {
      for (std::size_t k = 0; k < kKindCount; ++k) {
        if (name == zhjegy_test::KindName(static_cast<Kind>(k))) {
          allowed[k] = true;
        }
      }
    }
    return allowed;
  }
  if (FromEnvironment("ZHJEGY_GEN_ALL", 0) == 0) {
    for (const NotYetHeld& n : kNotYetHeld) {
      allowed[static_cast<std::size_t>(n.kind)] = false;
    }
  }
  return allowed;
}

using Graded = zhjegy_test::GradedRecord;
using zhjegy_test::ZhjegyGrades;

// True when zhjegy refuses the file at `file` as UTF-16.
bool ZhjegyRefusesAsUtf16(const fs::path& file) {
  Infile x;
  if (!x.Megnyit(file)) return false;
  Statusz sf = norm;
  Hallg df;
  Sor s;
  const bool read = x.Read(sf, df, s);
  x.Zar();
  return !read && s.Utf16;
}

const std::string kUtf8Mark = "\xef\xbb\xbf";

// `bytes` in C's notation, on one line: "ABC123\t10\xC2\xA0" "5\r\n".
std::string Escaped(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s = "\"";
  bool after_hex = false;
  for (unsigned char c : bytes) {
    const bool hex_digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                           (c >= 'A' && c <= 'F');
    // A hex escape would take a hex digit after it along: the string is
    // cut there.
    if (after_hex && hex_digit) s += "\" \"";
    after_hex = false;
    if (c == '\t') {
      s += "\\t";
    } else if (c == '\r') {
      s += "\\r";
    } else if (c == '\n') {
      s += "\\n";
    } else if (c == '"' || c == '\\') {
      s += '\\';
      s += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      s += static_cast<char>(c);
    } else {
      s += "\\x";
      s += kHex[c >> 4];
      s += kHex[c & 15];
      after_hex = true;
    }
  }
  return s + "\"";
}

// The lines that zhjegy grades otherwise than meant: a student graded with
// another code or grade, a student not graded, more than one student on a
// line, or a line graded that holds no student. zhjegy's n-th record is
// its file's n-th line: the data ends at the first empty line. A UTF-8
// mark before the first code is no part of it for the teacher.
std::vector<uint64_t> WrongLines(const Export& e,
                                 const std::vector<Graded>& graded) {
  std::vector<uint64_t> wrong;
  const std::size_t n = std::max(e.lines.size(), graded.size());
  for (std::size_t i = 0; i < n; ++i) {
    const MeantLine* m = i < e.lines.size() ? &e.lines[i] : nullptr;
    const Graded* g = i < graded.size() ? &graded[i] : nullptr;
    bool right = false;
    if (m == nullptr || m->students.empty()) {
      right = g == nullptr;
    } else if (m->students.size() == 1 && !m->other && g != nullptr) {
      std::string code = g->result.Neptun;
      if (i == 0 && code.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) {
        code.erase(0, kUtf8Mark.size());
      }
      right =
          code == m->students[0].code && g->result.Jegy == m->students[0].grade;
    }
    if (!right) wrong.push_back(i + 1);
  }
  return wrong;
}

bool Names(const ellenor::Result& r, uint64_t line) {
  for (const ellenor::Finding& f : r.findings) {
    for (const ellenor::LineRange& range : f.lines) {
      if (range.first <= line && line <= range.last) return true;
    }
  }
  return false;
}

// The findings as "trap: lines" text.
std::string Described(const ellenor::Result& r) {
  std::string s;
  for (const ellenor::Finding& f : r.findings) {
    s += std::to_string(static_cast<int>(f.trap)) + ": " +
         ellenor::LineList(f.lines) + "; ";
  }
  return s.empty() ? "none" : s;
}

// Everything needed to see a failure and to draw its file again.
std::string Described(const Export& e, uint64_t seed,
                      const std::vector<Graded>& graded,
                      const ellenor::Result& r) {
  std::ostringstream s;
  s << "To draw it again: ZHJEGY_GEN_SEED=" << seed << " ZHJEGY_GEN_COUNT=1";
  if (const char* only = std::getenv("ZHJEGY_GEN_ONLY")) {
    s << " ZHJEGY_GEN_ONLY=" << only;
  } else if (FromEnvironment("ZHJEGY_GEN_ALL", 0) != 0) {
    s << " ZHJEGY_GEN_ALL=1";
  }
  s << "\nTool " << zhjegy_test::ToolName(e.tool) << ", codes "
    << zhjegy_test::CodeKindName(e.codes) << ", put in:";
  for (const zhjegy_test::Injection& i : e.injections) {
    s << " " << zhjegy_test::KindName(i.kind);
    if (i.line != 0) s << "@" << i.line;
    if (!i.bites) s << "(harmless)";
  }
  s << "\nFile: " << Escaped(e.bytes) << "\nLines:";
  const std::size_t n = std::max(e.lines.size(), graded.size());
  for (std::size_t i = 0; i < n; ++i) {
    s << "\n  " << i + 1 << ": meant";
    if (i < e.lines.size()) {
      for (const auto& st : e.lines[i].students) {
        s << " " << Escaped(st.code) << "=" << st.grade;
      }
      if (e.lines[i].other) s << " (no student)";
    }
    s << "; graded ";
    if (i < graded.size()) {
      s << Escaped(graded[i].result.Neptun) << "=" << graded[i].result.Jegy;
    } else {
      s << "none";
    }
  }
  s << "\nFindings: " << Described(r);
  return s.str();
}

TEST(CheckerPropertyTest, WarnsOfEveryLineGradedOtherwiseThanMeantAndNoOther) {
  const uint64_t seed = FromEnvironment("ZHJEGY_GEN_SEED", kDefaultSeed);
  const uint64_t count = FromEnvironment("ZHJEGY_GEN_COUNT", kDefaultCount);
  const std::vector<bool> allowed = AllowedKinds();
  TempDir dir;
  const fs::path file = dir / "t1.txt";
  // The kinds in the files that failed, and in all files: which kinds the
  // checker does not hold shows in the counts.
  std::map<std::string, uint64_t> failed, drawn;
  uint64_t failures = 0, graded_as_meant = 0, by_chance = 0;
  constexpr uint64_t kShownFailures = 3;
  for (uint64_t i = 0; i < count; ++i) {
    ExportGenerator gen(seed + i);
    const Export e = gen.Draw(allowed);
    if (LeftOut(e)) continue;
    WriteFile(file, e.bytes);
    const ellenor::Result r = ellenor::Check(file);
    std::string failure;
    std::vector<Graded> graded;
    if (e.refused) {
      // Excel's Unicode text: zhjegy refuses it, and the checker says so.
      if (!ZhjegyRefusesAsUtf16(file)) failure = "zhjegy reads a UTF-16 file";
      if (r.refusal != ellenor::Refusal::kUtf16) {
        failure = "the checker does not refuse a UTF-16 file";
      }
    } else {
      graded = ZhjegyGrades(file);
      const std::vector<uint64_t> wrong = WrongLines(e, graded);
      for (uint64_t line : wrong) {
        if (!Names(r, line)) {
          failure = "line " + std::to_string(line) +
                    " is graded otherwise than meant, and no warning names "
                    "it";
          break;
        }
      }
      bool bites = false;
      for (const zhjegy_test::Injection& in : e.injections) {
        bites = bites || in.bites;
      }
      if (wrong.empty()) {
        ++graded_as_meant;
        // A trap that by chance changes no grade (a word before a 0) may
        // still be warned of.
        if (bites) {
          ++by_chance;
        } else if (r.refusal != ellenor::Refusal::kNone ||
                   !r.findings.empty()) {
          failure = "zhjegy grades the class as meant, yet it is warned of";
        }
      }
    }
    std::set<std::string> kinds;
    for (const zhjegy_test::Injection& in : e.injections) {
      kinds.insert(zhjegy_test::KindName(in.kind));
    }
    if (kinds.empty()) kinds.insert("(none)");
    for (const std::string& kind : kinds) {
      ++drawn[kind];
      if (!failure.empty()) ++failed[kind];
    }
    if (failure.empty()) continue;
    ++failures;
    if (failures <= kShownFailures) {
      ADD_FAILURE() << failure << "\n" << Described(e, seed + i, graded, r);
    }
  }
  std::ostringstream tally;
  for (const auto& [kind, n] : failed) {
    tally << "  " << kind << ": " << n << " of " << drawn[kind] << "\n";
  }
  EXPECT_EQ(failures, 0u) << "files that failed, by the kinds in them:\n"
                          << tally.str();
  // The second property must have been put to the test.
  EXPECT_GT(graded_as_meant - by_chance, count / 10);
}

// Every tool's clean class, with every kind of code, is graded by zhjegy
// exactly as meant (the generator and zhjegy agree), and the checker is
// silent on it.
TEST(CheckerPropertyTest, CleanClassesOfEveryToolGetNoWarning) {
  TempDir dir;
  const fs::path file = dir / "t1.txt";
  for (std::size_t t = 0; t < static_cast<std::size_t>(Tool::kCount); ++t) {
    for (std::size_t c = 0;
         c < static_cast<std::size_t>(zhjegy_test::CodeKind::kCount); ++c) {
      for (uint64_t seed = 1; seed <= 3; ++seed) {
        ExportGenerator gen(seed * 1000 + t * 10 + c);
        const Export e = gen.Clean(static_cast<Tool>(t),
                                   static_cast<zhjegy_test::CodeKind>(c));
        WriteFile(file, e.bytes);
        const std::vector<Graded> graded = ZhjegyGrades(file);
        const ellenor::Result r = ellenor::Check(file);
        EXPECT_TRUE(WrongLines(e, graded).empty() && r.findings.empty())
            << Described(e, seed * 1000 + t * 10 + c, graded, r);
      }
    }
  }
}

// The same seed gives the same files with every C++ library: the draws
// use no distribution of the library, whose results differ between them.
// (A change to the generator changes the files, and so this hash.)
TEST(CheckerPropertyTest, SameSeedGivesTheSameFilesEverywhere) {
  uint64_t hash = 14695981039346656037u;  // FNV-1a, 64 bits.
  for (uint64_t seed = 0; seed < 50; ++seed) {
    ExportGenerator gen(seed);
    const Export e = gen.Draw(std::vector<bool>(kKindCount, true));
    for (unsigned char c : e.bytes) {
      hash = (hash ^ c) * 1099511628211u;
    }
  }
  EXPECT_EQ(hash, uint64_t{3353253375769576270u});
}

}  // namespace

// A class with a row of column titles, its cells cut at tabs, is shown in
// the map under its header: the header's line, and every run of columns
// under the names of its first and last columns, each a column of the
// header.
TEST(CheckerPropertyTest, MapNamesEveryColumnByItsHeader) {
  const uint64_t seed = FromEnvironment("ZHJEGY_GEN_SEED", kDefaultSeed);
  const uint64_t count = FromEnvironment("ZHJEGY_GEN_COUNT", kDefaultCount);
  const std::vector<bool> allowed = AllowedKinds();
  TempDir dir;
  const fs::path file = dir / "t1.txt";
  uint64_t failures = 0, mapped = 0;
  constexpr uint64_t kShownFailures = 3;
  // One file in fifty has such a header: ten times as many are drawn, and
  // only those are checked.
  for (uint64_t i = 0; i < count * 10; ++i) {
    ExportGenerator gen(seed + i);
    const Export e = gen.Draw(allowed);
    if (LeftOut(e) || e.refused || e.header.empty() || e.separator != "\t") {
      continue;
    }
    // A file whose lines run together has no rows to map, and a table
    // drawn with | or copied a cell a line has no header cut at tabs.
    bool no_columns = false;
    for (const zhjegy_test::Injection& in : e.injections) {
      no_columns = no_columns || in.kind == zhjegy_test::Kind::kCrLineEnds ||
                   in.kind == zhjegy_test::Kind::kUtf16WithoutMark ||
                   in.kind == zhjegy_test::Kind::kBarTable ||
                   in.kind == zhjegy_test::Kind::kOneCellALine;
    }
    if (no_columns) continue;
    WriteFile(file, e.bytes);
    const ellenor::Result r = ellenor::Check(file);
    ++mapped;
    std::string failure;
    if (r.map.header_line != e.header_line) {
      failure = "the map's header is line " +
                std::to_string(r.map.header_line) + ", not " +
                std::to_string(e.header_line);
    }
    for (const ellenor::MapColumn& c : r.map.columns) {
      if (!failure.empty()) break;
      const auto name = [&e](std::size_t column) {
        return column <= e.header.size() ? e.header[column - 1] : std::string();
      };
      if (c.first_name != name(c.first) || c.last_name != name(c.last)) {
        failure = "columns " + std::to_string(c.first) + "-" +
                  std::to_string(c.last) + " are named \"" + c.first_name +
                  "\" and \"" + c.last_name + "\" in the map";
      }
    }
    if (failure.empty()) continue;
    if (++failures <= kShownFailures) {
      ADD_FAILURE() << failure << "\n" << Described(e, seed + i, {}, r);
    }
  }
  EXPECT_EQ(failures, 0u);
  // The property must have been put to the test.
  EXPECT_GT(mapped, count / 10);
}
