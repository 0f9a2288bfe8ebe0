// The checker held to zhjegy's own grading over generated class files:
// every line that zhjegy grades otherwise than the teacher meant is named
// by a warning, and a class that zhjegy grades exactly as meant gets none.
//
// The files are drawn from a fixed seed, so every run checks the same ones.
// ZHJEGY_GEN_SEED and ZHJEGY_GEN_COUNT draw others, or more;
// ZHJEGY_GEN_ALL=1 puts in the kinds that the checker does not hold yet;
// ZHJEGY_GEN_ONLY=Kind,Kind puts in those kinds alone (docs/testing.md).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Checker.h"
#include "ExportGenerator.h"
#include "Infile.h"
#include "Mends.h"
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
namespace mends = zhjegy_test::mends;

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

bool Names(const ellenor::Finding& f, uint64_t line) {
  for (const ellenor::LineRange& range : f.lines) {
    if (range.first <= line && line <= range.last) return true;
  }
  return false;
}

// The kinds whose first report's mends, made together as its words say,
// do not give a class graded as meant without a warning yet: the fourth
// property leaves their files out; ZHJEGY_GEN_ALL=1 puts them in.
const std::vector<NotYetHeld> kMendsNotYetHeld = {
    {Kind::kUtf16WithoutMark,
     "the check reads the class as UTF-16 bytes: its other traps show only "
     "once it is saved again as UTF-8"},
    {Kind::kCrLineEnds,
     "the check reads the class as one line: its other traps show only once "
     "it is saved again with its rows"},
    {Kind::kBarTable,
     "with a mark of UTF-8 the blank that replaces the first | stands "
     "between it and the first code, and a cell left empty is no cell once "
     "the | are gone"},
    {Kind::kOneCellALine,
     "the class is exported again as a table: its other traps show only "
     "then"},
};

// The kinds that stop the reading of points on every line, or make the
// check read the lines otherwise: the traps of other kinds behind them
// show only once their mend is made, in a second round. Their files are
// left out where another harmful kind is put in with them.
const std::vector<NotYetHeld> kMendsHideOthers = {
    {Kind::kSemicolonSeparator,
     "the check reads a CSV's line as one code: what its cells hold shows "
     "once it is saved with tabs"},
    {Kind::kCommaSeparator,
     "the check reads a CSV's line as one code: what its cells hold shows "
     "once it is saved with tabs"},
    {Kind::kFormTimestamp, "the points stop at the code in its later column"},
    {Kind::kNumberingColumn,
     "the points stop at the code after the row's number"},
    {Kind::kIdAfterCode,
     "the points stop at the identifier, a number too large"},
    {Kind::kNameBeforePoints,
     "the points stop at the name: fractions, dates and words behind it "
     "show once it is moved"},
    {Kind::kDecimalColumn,
     "the points stop at the first number with decimals on most lines"},
    {Kind::kFormScore,
     "the score out of its maximum stops the points: a column after it is "
     "warned of as points after a word"},
    {Kind::kDateColumnAtEnd,
     "the year of its dates, counted on every line, gives every line a 5: "
     "what else changes a grade shows once it is deleted"},
    {Kind::kLeadingBlanks,
     "after a mark of UTF-8, blanks leave zhjegy the mark for the first "
     "line's code: what follows on that line shows once they are deleted"},
    {Kind::kEmptyLineInside,
     "the lines after it are checked for students alone"},
    {Kind::kCtrlZInside, "the lines after it are checked for students alone"},
    {Kind::kTitleRow,
     "an empty line may follow the title: the lines after it are checked "
     "for students alone"},
};

bool LeftOutOfMends(const Export& e) {
  if (std::getenv("ZHJEGY_GEN_ONLY") != nullptr ||
      FromEnvironment("ZHJEGY_GEN_ALL", 0) != 0)
    return false;
  std::set<Kind> hiders;
  for (const zhjegy_test::Injection& i : e.injections) {
    for (const NotYetHeld& n : kMendsNotYetHeld) {
      if (i.kind == n.kind) return true;
    }
    for (const NotYetHeld& n : kMendsHideOthers) {
      if (i.kind == n.kind) hiders.insert(i.kind);
    }
  }
  for (const zhjegy_test::Injection& i : e.injections) {
    for (Kind h : hiders) {
      if (i.bites && i.kind != h) return true;
    }
    // Two kinds that stop the points on one line: the reading stops at
    // the first, and the second shows once that is mended.
    for (const zhjegy_test::Injection& j : e.injections) {
      if (&i != &j && i.line != 0 && i.line == j.line && i.bites && j.bites)
        return true;
    }
  }
  return false;
}

// The fourth property: the mends of the first report, made together as its
// words say, give a class that the checker is silent on and that zhjegy
// grades as meant.

// The invisible spaces and characters that a copy leaves, by their code
// points in UTF-8; an 8-bit file has the no-break space alone.
bool IsInvisible(uint32_t cp) {
  return cp == 0x00a0 || cp == 0x00ad || cp == 0x1680 || cp == 0x180e ||
         (cp >= 0x2000 && cp <= 0x200f) || cp == 0x202f || cp == 0x205f ||
         cp == 0x2060 || cp == 0x3000 || cp == 0xfeff;
}

// The length of the UTF-8 sequence at `i` of `s` and its code point; 0
// when none starts there.
std::size_t Utf8At(const std::string& s, std::size_t i, uint32_t& cp) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t n = c < 0x80    ? 1
                  : c >= 0xf0 ? 4
                  : c >= 0xe0 ? 3
                  : c >= 0xc0 ? 2
                              : 0;
  if (n == 0 || i + n > s.size()) return 0;
  cp = n == 1 ? c : c & (0x7f >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xc0) != 0x80) return 0;
    cp = cp << 6 | (d & 0x3f);
  }
  return n;
}

// `s` with each invisible character replaced: with a blank where it ends
// its cell (a tab, a blank or the end of `s` follows), with `inside`
// elsewhere. `eight_bit` reads `s` a byte a character.
std::string WithoutInvisibles(const std::string& s, bool eight_bit,
                              const std::string& inside) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    uint32_t cp = 0;
    std::size_t n = eight_bit ? 1 : Utf8At(s, i, cp);
    if (eight_bit) cp = static_cast<unsigned char>(s[i]);
    if (n == 0) {
      n = 1;
      cp = 0;
    }
    // In an 8-bit file the no-break space is A0, or FF in code page 852.
    if (eight_bit ? cp == 0xa0 || cp == 0xff : cp >= 0x80 && IsInvisible(cp)) {
      const bool at_end =
          i + n >= s.size() || s[i + n] == '\t' || s[i + n] == ' ';
      out += at_end ? " " : inside;
    } else {
      out.append(s, i, n);
    }
    i += n;
  }
  return out;
}

// UTF-16 (little-endian, without its mark) as UTF-8: what Notepad saves it
// as.
std::string Utf8OfUtf16(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t cp = static_cast<unsigned char>(bytes[i]) |
                  static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (cp >= 0xd800 && cp < 0xdc00 && i + 3 < bytes.size()) {
      const uint32_t low = static_cast<unsigned char>(bytes[i + 2]) |
                           static_cast<unsigned char>(bytes[i + 3]) << 8;
      cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
      i += 2;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xc0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xe0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3f));
      out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3f));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3f));
      out += static_cast<char>(0x80 | (cp & 0x3f));
    }
  }
  return out;
}

bool IsBlanks(const std::string& sep) {
  return !sep.empty() && sep.find_first_not_of(' ') == std::string::npos;
}

// The cells of a line of a file whose cells stand between `sep`: a tab;
// `;` or `,` as a CSV, quotes taken off; blanks, any run of them.
std::vector<std::string> CellsOfLine(const std::string& line,
                                     const std::string& sep) {
  std::vector<std::string> cells;
  if (IsBlanks(sep)) {
    std::size_t i = line.find_first_not_of(" \t");
    while (i != std::string::npos) {
      const std::size_t end = line.find_first_of(" \t", i);
      cells.push_back(line.substr(i, end - i));
      i = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
    }
    return cells;
  }
  if (sep == "\t") return mends::CellsOf(line);
  std::string cell;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == '"' && cell.empty()) {
      quoted = true;
    } else if (c == sep[0]) {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(cell);
  return cells;
}

std::string RowOfCells(const std::vector<std::string>& cells,
                       const std::string& sep) {
  std::string out;
  const bool csv = sep == ";" || sep == ",";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += sep;
    if (csv && (cells[i].find(sep[0]) != std::string::npos ||
                cells[i].find('"') != std::string::npos)) {
      std::string q = "\"";
      for (char c : cells[i])
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
      out += q + "\"";
    } else {
      out += cells[i];
    }
  }
  return out;
}

// True when `cell` is a number with decimals: 10,0, 7,5, -2.50; `whole`
// gets it as a number format of 0 decimals shows it (half away from 0).
bool WithDecimals(const std::string& cell, std::string& whole,
                  bool zeros_only) {
  std::size_t i = cell[0] == '-' ? 1 : 0;
  const std::size_t digits = i;
  while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
  if (i == digits || i - digits > 18 || i + 1 >= cell.size() ||
      (cell[i] != ',' && cell[i] != '.'))
    return false;
  const std::size_t point = i;
  bool zeros = true;
  for (++i; i < cell.size(); ++i) {
    if (cell[i] < '0' || cell[i] > '9') return false;
    zeros = zeros && cell[i] == '0';
  }
  if (zeros_only && !zeros) return false;
  long long n = std::stoll(cell.substr(digits, point - digits));
  if (cell[point + 1] >= '5') ++n;
  whole = (digits == 1 && n != 0 ? "-" : "") + std::to_string(n);
  return true;
}

// A class after the mends of its first report.
struct Mended {
  std::string bytes;
  std::vector<uint64_t> line_of;      // Of each line, the line it was, from 1;
                                      // empty where lines were built anew.
  std::vector<std::string> expected;  // Code and grade, as Eredmeny.txt.
};

// The mends of the report `r`, the first check of the file `e`, made
// together and in the report's order, as a teacher reads their words. The
// columns that they name are counted on the file as it was. Where the
// report leaves a cell to the teacher (a half point, a word, an error
// value, a date, a code), the teacher types what the generator meant.
Mended MendedAsReported(const Export& e, const ellenor::Result& r) {
  using ellenor::Trap;
  std::map<Trap, const ellenor::Finding*> found;
  for (const ellenor::Finding& f : r.findings) found[f.trap] = &f;
  const auto has = [&](Trap t) { return found.count(t) != 0; };
  const auto names = [&](Trap t, uint64_t line) {
    return has(t) && Names(*found[t], line);
  };
  std::string bytes = e.bytes;
  std::function<std::string(const std::string&)> code_as_saved =
      [](const std::string& c) { return c; };
  bool lines_kept = true;
  // The mends of the file itself, and of how it is saved.
  if (has(Trap::kNulBytes)) {
    bytes = Utf8OfUtf16(bytes);
    code_as_saved = Utf8OfUtf16;
  }
  if (has(Trap::kCrLineEnds)) {
    bytes = mends::OpenedAndSavedAsTabDelimited(bytes);
    lines_kept = false;
  }
  if (has(Trap::kAfterCtrlZ)) {
    const std::size_t z = bytes.find('\x1a');
    if (z != std::string::npos) bytes.erase(z, 1);
  }
  if (has(Trap::kMsDosText)) {
    bytes = mends::SavedAsTabDelimited(bytes);
    code_as_saved = mends::SavedAsTabDelimited;
  }
  std::string sep = e.separator;
  if (has(Trap::kPipeTable)) {
    bytes = mends::Replace({{"|", " "}})(bytes);
    sep = " ";
  }
  if (has(Trap::kOneCellALine)) {
    bytes = mends::RebuiltAsRowsOf(e.columns.size())(bytes);
    lines_kept = false;
    sep = "\t";
  }
  const std::string out_sep = has(Trap::kSeparator) ? "\t" : sep;
  const bool blanks = IsBlanks(sep);

  // The workbook: its rows, each with its line, cut into cells, and what
  // each cell holds.
  struct SheetRow {
    uint64_t line = 0;
    std::string text;
    std::string eol;
    std::vector<std::string> cells;
    std::vector<std::string> roles;  // Of each cell, as e.columns names them.
    bool changed = false;
    bool deleted = false;
  };
  std::vector<SheetRow> rows;
  // A Ctrl-Z after the class stays where it is, at the end of the file.
  std::string end_of_file;
  if (!bytes.empty() && bytes.back() == '\x1a') {
    bytes.pop_back();
    end_of_file = "\x1a";
  }
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t lf = bytes.find('\n', from);
    const bool ended = lf != std::string::npos;
    if (!ended) lf = bytes.size();
    SheetRow row;
    row.line = rows.size() + 1;
    row.text = bytes.substr(from, lf - from);
    if (ended) row.eol = "\n";
    if (!row.text.empty() && row.text.back() == '\r') {
      row.text.pop_back();
      row.eol = "\r\n";
    }
    rows.push_back(row);
    from = lf + 1;
  }
  // A spreadsheet keeps the mark of UTF-8 before the first row.
  std::string mark;
  if (!rows.empty() && rows[0].text.compare(0, 3, kUtf8Mark) == 0) {
    mark = kUtf8Mark;
    rows[0].text.erase(0, 3);
  }
  const auto meant = [&](uint64_t line) -> const MeantLine* {
    return lines_kept && line >= 1 && line <= e.lines.size()
               ? &e.lines[line - 1]
               : nullptr;
  };
  const auto meant_code = [&](uint64_t line) -> const std::string* {
    const MeantLine* m = meant(line);
    return m != nullptr && m->students.size() == 1 ? &m->students[0].code
                                                   : nullptr;
  };
  uint64_t last_after_end = 0;
  if (has(Trap::kAfterEnd)) {
    last_after_end = found[Trap::kAfterEnd]->lines.back().last;
  }
  for (SheetRow& row : rows) {
    const uint64_t l = row.line;
    std::string text = row.text;
    // Bytes that are no UTF-8 are of an 8-bit code page.
    bool eight_bit = false;
    for (std::size_t i = 0; i < text.size() && !eight_bit;) {
      uint32_t cp = 0;
      const std::size_t n = Utf8At(text, i, cp);
      eight_bit = n == 0;
      i += n == 0 ? 1 : n;
    }
    const MeantLine* m = meant(l);
    // In a copy parted by blanks, a cell of several words (a name, a date)
    // is as many tokens: each token takes its cell's role.
    std::vector<std::string> token_roles;
    if (blanks && lines_kept && l <= e.cells.size() &&
        !e.cells[l - 1].empty()) {
      const std::vector<std::string>& written = e.cells[l - 1];
      std::string joined;
      for (std::size_t c = 0; c < written.size(); ++c) {
        joined +=
            (c > 0 ? e.separator : std::string()) + code_as_saved(written[c]);
      }
      const std::size_t start = text.find_first_not_of(' ');
      if (start != std::string::npos && text.substr(start) == joined) {
        for (std::size_t c = 0; c < written.size(); ++c) {
          const std::size_t n = CellsOfLine(written[c], " ").size();
          for (std::size_t t = 0; t < n; ++t) {
            token_roles.push_back(c < e.columns.size() ? e.columns[c] : "");
          }
        }
      }
    }
    // The cells that the teacher decides get the whole points meant.
    const bool decides =
        m != nullptr && (names(Trap::kFraction, l) || names(Trap::kWord, l) ||
                         names(Trap::kDate, l) || names(Trap::kErrorValue, l) ||
                         names(Trap::kGlued, l) || names(Trap::kLoneSign, l));
    if (decides && blanks) {
      // In Notepad: after the code, the text of the cell is typed over.
      for (const auto& [as_written, whole] : m->decided) {
        const std::string written = code_as_saved(as_written);
        const std::size_t code_end =
            text.find(' ', text.find_first_not_of(' '));
        const std::size_t at = code_end == std::string::npos
                                   ? code_end
                                   : text.find(written, code_end);
        if (at == std::string::npos) continue;
        const std::size_t tokens = CellsOfLine(written, " ").size();
        text.replace(at, written.size(), whole);
        // The cell was as many tokens as it had words: it is one now.
        const std::size_t before = CellsOfLine(text.substr(0, at), " ").size();
        if (before < token_roles.size() && tokens > 1) {
          token_roles.erase(
              token_roles.begin() + static_cast<std::ptrdiff_t>(before),
              token_roles.begin() +
                  static_cast<std::ptrdiff_t>(before + tokens - 1));
        }
      }
    }
    if (names(Trap::kInvisibleSpace, l)) {
      text = WithoutInvisibles(text, eight_bit, sep == "\t" ? "\t" : " ");
    }
    if (names(Trap::kLoneSign, l)) {
      for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if ((text[i] == '-' || text[i] == '+') && text[i + 1] == ' ') {
          std::size_t j = i + 1;
          while (j < text.size() && text[j] == ' ') ++j;
          if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            text.erase(i + 1, j - i - 1);
          }
        }
      }
    }
    if (names(Trap::kOtherMinus, l)) {
      text =
          mends::Replace({{"\xe2\x80\x93", "-"}, {"\xe2\x88\x92", "-"}})(text);
      if (eight_bit) text = mends::Replace({{"\x96", "-"}})(text);
    }
    row.changed = text != row.text;
    row.text = text;
    row.cells = CellsOfLine(text, sep);
    row.roles =
        token_roles.size() == row.cells.size() ? token_roles : e.columns;
    std::vector<std::string>& cells = row.cells;
    const std::vector<std::string> before = cells;
    // The rows that hold no student; blanks alone after the mark of
    // UTF-8, before a code, are deleted alone.
    for (Trap t : {Trap::kHeaderNumbers, Trap::kSummaryRow, Trap::kNoCode,
                   Trap::kStatisticsRow, Trap::kTitleRow, Trap::kTableFrame}) {
      if (names(t, l)) row.deleted = true;
    }
    if (names(Trap::kNoCode, l) && l == 1 && !mark.empty() &&
        text.find_first_not_of(" \t") != std::string::npos) {
      row.deleted = false;
      text.erase(0, text.find_first_not_of(" \t"));
      row.changed = true;
      row.text = text;
      row.cells = CellsOfLine(text, sep);
    }
    const bool no_student = m != nullptr && m->students.empty();
    if ((names(Trap::kOddCode, l) || names(Trap::kWord, l)) && no_student) {
      row.deleted = true;
    }
    if (l < last_after_end && text.empty()) row.deleted = true;
    if (cells.empty()) continue;
    // The code as the file saved again holds it.
    const std::string* meant_one = meant_code(l);
    const std::string saved_code =
        meant_one != nullptr ? code_as_saved(*meant_one) : std::string();
    const std::string* code = meant_one != nullptr ? &saved_code : nullptr;
    if (names(Trap::kEmptyFirstCell, l) && code != nullptr) {
      if (cells[0].empty()) {
        cells[0] = *code;
      } else {
        cells.insert(cells.begin(), *code);
        // The code's column had no cell of its own in a copy.
        if (row.roles.size() < cells.size()) {
          row.roles.insert(row.roles.begin(), "code");
        }
      }
    }
    if (names(Trap::kSplitCode, l)) {
      if (cells[0].find(' ') != std::string::npos) {
        cells[0].erase(std::remove(cells[0].begin(), cells[0].end(), ' '),
                       cells[0].end());
      } else if (cells.size() > 1) {
        cells[0] += cells[1];
        cells.erase(cells.begin() + 1);
        // The code's second half took a column of its own among the
        // tokens of a copy; among the table's columns it never had one.
        if (row.roles.size() > 1 && row.roles != e.columns) {
          row.roles.erase(row.roles.begin() + 1);
        }
      }
    }
    if (names(Trap::kHiddenInCode, l)) {
      cells[0] = WithoutInvisibles(cells[0], eight_bit, "");
      cells[0].erase(std::remove(cells[0].begin(), cells[0].end(), ' '),
                     cells[0].end());
    }
    if ((names(Trap::kDuplicate, l) || names(Trap::kRepeatedAfterEnd, l) ||
         names(Trap::kScientificCode, l)) &&
        code != nullptr) {
      cells[0] = *code;
    }
    if (decides && !blanks) {
      for (const auto& [as_written, whole] : m->decided) {
        const std::string written = code_as_saved(as_written);
        for (std::size_t c = 1; c < cells.size(); ++c) {
          if (cells[c] == written) {
            cells[c] = whole;
            break;
          }
        }
      }
    }
    for (std::size_t c = 1; c < cells.size(); ++c) {
      std::string whole;
      if (names(Trap::kFraction, l) && WithDecimals(cells[c], whole, true)) {
        cells[c] = whole;
      }
      // A number format of 0 decimals on the point columns.
      const bool points = c < row.roles.size() &&
                          (row.roles[c] == "task" || row.roles[c] == "penalty");
      if (has(Trap::kDecimal) && points &&
          WithDecimals(cells[c], whole, false)) {
        cells[c] = whole;
      }
      if (has(Trap::kUnit) && !cells[c].empty() && cells[c][0] >= '0' &&
          cells[c][0] <= '9') {
        const std::size_t blank = cells[c].find(' ');
        if (blank != std::string::npos) cells[c].erase(blank);
      }
    }
    if (has(Trap::kQuotedCode) && cells[0].size() >= 2 &&
        cells[0].front() == '"' && cells[0].back() == '"') {
      cells[0] = cells[0].substr(1, cells[0].size() - 2);
    }
    row.changed = row.changed || cells != before;
  }

  // The columns that the report names by their numbers, from 1, in the
  // file as it was; and those that it names by what they hold.
  std::set<std::size_t> deleted;
  std::set<std::string> deleted_roles;
  std::size_t to_front = 0;
  const ellenor::Finding* code_not_first =
      has(Trap::kCodeNotFirst) ? found[Trap::kCodeNotFirst] : nullptr;
  if (code_not_first != nullptr) {
    to_front =
        static_cast<std::size_t>(code_not_first->examples.at(0).other_line);
  }
  if (has(Trap::kTotalAndGrade)) {
    deleted_roles.insert("total");
    deleted_roles.insert("grade");
  }
  if (has(Trap::kTotalColumn)) deleted_roles.insert("total");
  if (has(Trap::kGradeColumn)) deleted_roles.insert("grade");
  if (has(Trap::kPercentColumn) || has(Trap::kPercent)) {
    deleted_roles.insert("percent");
  }
  if (has(Trap::kDate)) deleted_roles.insert("date");
  if (has(Trap::kNumberInNote)) deleted_roles.insert("note");
  if (has(Trap::kNumberedRows)) deleted.insert(1);
  const bool names_before_points =
      has(Trap::kNameColumn) && r.name_columns.empty();
  if (has(Trap::kNameColumn)) {
    deleted.insert(r.name_columns.begin(), r.name_columns.end());
  }
  if (has(Trap::kOutsizedColumn)) {
    deleted.insert(r.outsized_columns.begin(), r.outsized_columns.end());
  }
  if (has(Trap::kPointsPossible)) {
    deleted.insert(r.possible_columns.begin(), r.possible_columns.end());
  }
  if (has(Trap::kNamedNoPoints)) {
    deleted.insert(r.named_columns.begin(), r.named_columns.end());
  }
  // A column of numbers too large on most of the lines named is deleted.
  if (has(Trap::kTooLarge)) {
    std::map<std::size_t, uint64_t> large;
    uint64_t named = 0;
    for (const SheetRow& row : rows) {
      if (!names(Trap::kTooLarge, row.line)) continue;
      ++named;
      // The code's own column is the codes'.
      for (std::size_t c = 2; c <= row.cells.size(); ++c) {
        const std::string& cell = row.cells[c - 1];
        const std::size_t digits = cell[0] == '-' ? 1 : 0;
        if (cell.size() > digits + 9 &&
            cell.find_first_not_of("0123456789", digits) == std::string::npos &&
            std::stoull(cell.substr(digits)) > 2147483647u) {
          ++large[c];
        }
      }
    }
    for (const auto& [c, n] : large) {
      if (n >= 2 && n * 3 >= named * 2) deleted.insert(c);
    }
  }
  const bool columns_change = to_front != 0 || !deleted.empty() ||
                              !deleted_roles.empty() || names_before_points;

  Mended out;
  for (SheetRow& row : rows) {
    if (row.deleted) continue;
    if (columns_change && !row.cells.empty()) {
      const std::size_t n = row.cells.size();
      const auto role = [&](std::size_t c) {
        return c <= row.roles.size() ? row.roles[c - 1] : std::string();
      };
      std::vector<std::string> first, middle, last;
      bool points_seen = false;
      for (std::size_t c = 1; c <= n; ++c) {
        const std::string& cell = row.cells[c - 1];
        const std::string what = role(c);
        points_seen = points_seen || what == "task";
        if (c == to_front) {
          first.push_back(cell);
        } else if (deleted.count(c) != 0 || deleted_roles.count(what) != 0 ||
                   (names_before_points && !points_seen && what == "name")) {
          continue;
        } else if (c < to_front && (what == "numbering" || what == "answered" ||
                                    what == "date")) {
          // Rows' numbers and dates before the code are deleted; names and
          // e-mail addresses are moved after the points.
          continue;
        } else if (c < to_front && (what == "name" || what == "email")) {
          last.push_back(cell);
        } else {
          middle.push_back(cell);
        }
      }
      std::vector<std::string> cells = first;
      cells.insert(cells.end(), middle.begin(), middle.end());
      cells.insert(cells.end(), last.begin(), last.end());
      row.changed = row.changed || cells != row.cells;
      row.cells = cells;
    }
    // A row whose cells are still those of its text keeps its text, with
    // the mends typed into it, and its blanks.
    const bool rebuilt =
        out_sep != sep ||
        (row.changed && row.cells != CellsOfLine(row.text, sep));
    out.bytes += (out.bytes.empty() ? mark : std::string()) +
                 (rebuilt ? RowOfCells(row.cells, out_sep) : row.text) +
                 row.eol;
    if (lines_kept) out.line_of.push_back(row.line);
  }
  out.bytes += end_of_file;
  for (const MeantLine& ml : e.lines) {
    for (const zhjegy_test::MeantStudent& s : ml.students) {
      out.expected.push_back(code_as_saved(s.code) + "\t" +
                             std::to_string(s.decided_grade));
    }
  }
  return out;
}

TEST(CheckerPropertyTest,
     FirstReportsMendsTogetherGiveNoWarningAndTheMeantGrades) {
  const uint64_t seed = FromEnvironment("ZHJEGY_GEN_SEED", kDefaultSeed);
  const uint64_t count = FromEnvironment("ZHJEGY_GEN_COUNT", kDefaultCount);
  const std::vector<bool> allowed = AllowedKinds();
  TempDir dir;
  const fs::path file = dir / "t1.txt";
  std::map<std::string, uint64_t> failed, drawn;
  // Why the files failed: the trap that the second check still warns of,
  // or grades otherwise than meant.
  std::map<std::string, uint64_t> reasons;
  uint64_t failures = 0, mended = 0;
  constexpr uint64_t kShownFailures = 3;
  for (uint64_t i = 0; i < count; ++i) {
    ExportGenerator gen(seed + i);
    const Export e = gen.Draw(allowed);
    if (LeftOut(e) || LeftOutOfMends(e) || e.refused) continue;
    WriteFile(file, e.bytes);
    const ellenor::Result first = ellenor::Check(file);
    if (first.findings.empty()) continue;
    ++mended;
    const Mended m = MendedAsReported(e, first);
    WriteFile(file, m.bytes);
    const ellenor::Result again = ellenor::Check(file);
    std::string failure, reason;
    for (const ellenor::Finding& f : again.findings) {
      // A student's code of another shape: the warning stays, and the
      // grade is right.
      bool students = f.trap == ellenor::Trap::kOddCode && !m.line_of.empty();
      for (const ellenor::LineRange& range : f.lines) {
        for (uint64_t l = range.first; students && l <= range.last; ++l) {
          const uint64_t was = l <= m.line_of.size() ? m.line_of[l - 1] : 0;
          students = was >= 1 && was <= e.lines.size() &&
                     e.lines[was - 1].students.size() == 1;
        }
      }
      if (!students) {
        failure = "the mended class is warned of: " + Described(again);
        reason = "warned of: trap " + std::to_string(static_cast<int>(f.trap));
        break;
      }
    }
    std::vector<std::string> graded;
    for (const Graded& g : ZhjegyGrades(file)) {
      std::string code = g.result.Neptun;
      if (graded.empty() && code.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0)
        code.erase(0, kUtf8Mark.size());
      graded.push_back(code + "\t" + std::to_string(g.result.Jegy));
    }
    if (failure.empty() && graded != m.expected) {
      failure = "zhjegy grades the mended class otherwise than meant";
      reason = "graded otherwise";
      for (std::size_t k = 0; k < std::max(graded.size(), m.expected.size());
           ++k) {
        const std::string g = k < graded.size() ? graded[k] : "none";
        const std::string x = k < m.expected.size() ? m.expected[k] : "none";
        if (g != x) {
          failure += ": student " + std::to_string(k + 1) + " is " +
                     Escaped(g) + ", meant " + Escaped(x);
          break;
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
    ++reasons[reason];
    if (++failures <= kShownFailures) {
      ADD_FAILURE() << failure << "\nMended: " << Escaped(m.bytes) << "\n"
                    << Described(e, seed + i, {}, first);
    }
  }
  std::ostringstream tally;
  for (const auto& [kind, n] : failed) {
    tally << "  " << kind << ": " << n << " of " << drawn[kind] << "\n";
  }
  tally << "and by why:\n";
  for (const auto& [why, n] : reasons)
    tally << "  " << why << ": " << n << "\n";
  EXPECT_EQ(failures, 0u) << "files that failed, by the kinds in them:\n"
                          << tally.str();
  // The property must have been put to the test.
  EXPECT_GT(mended, count / 10);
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
