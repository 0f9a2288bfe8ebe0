// Runs the real checker, zhjegy-ellenor, as a teacher would: a class file
// dropped onto it (its full path as the argument, from another current
// folder), or started in the class's folder. Checks what it grades, where,
// the statuses it gives and passes on, and the words it shows.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Report.h"
#include "TestUtil.h"
#include "Texts.h"
#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ellenor::Fill;
using ellenor::Texts;
using zhjegy_test::CheckerPath;
using zhjegy_test::Lines;
using zhjegy_test::ReadFile;
using zhjegy_test::RunProgram;
using zhjegy_test::RunResult;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

// The checker's statuses.
constexpr int kClean = 0, kInputFailed = 1, kResultsFailed = 2, kWarned = 3,
              kZhjegyFailed = 4, kUsage = 5;

// English for the native runs. A Windows program takes the user's UI
// language from the system, so the texts looked for there may be in
// either language.
const std::vector<std::string> kEnglishEnv = {"LC_ALL=C"};

RunResult RunChecker(const fs::path& dir, const std::vector<fs::path>& args,
                     const std::vector<std::string>& env = kEnglishEnv) {
  RunResult r = RunProgram(CheckerPath(), dir, args, env);
  // Written to a file on Windows, the lines end with CR LF.
  std::string out;
  for (char c : r.out) {
    if (c != '\r') out += c;
  }
  r.out = out;
  return r;
}

// True when `out` holds the text `field`, filled with `fields`, in English
// or in Hungarian.
bool Says(const std::string& out, const char* Texts::*field,
          const std::vector<std::pair<std::string, std::string>>& fields = {}) {
  for (const Texts* t : {&ellenor::kEnglish, &ellenor::kHungarian}) {
    if (out.find(Fill(t->*field, fields)) != std::string::npos) return true;
  }
  return false;
}

// zhjegy's summary as the checker shows it.
std::string ShownSummary(const std::vector<int>& db) {
  std::string s;
  for (int k = 0; k < 5; ++k) {
    s += "  " + std::to_string(k + 1) + ": " + std::to_string(db[k]) + " db\n";
  }
  return s;
}

// A class folder whose name holds blanks, Hungarian letters, parentheses
// and an ampersand, as a teacher's folder may.
fs::path ClassFolder(const TempDir& root) {
  const fs::path dir = root.path() / fs::u8path("9.A osztály (2026) & pót");
  fs::create_directory(dir);
  return dir;
}

TEST(CheckerEndToEndTest, DroppedFileIsGradedInItsOwnFolder) {
  TempDir root, elsewhere;
  const fs::path dir = ClassFolder(root);
  WriteFile(dir / "t1.txt", "ABC123\t10,0\t5,0\t8,0\r\nDEF456 20 20\r\n");
  RunResult r = RunChecker(elsewhere.path(), {dir / "t1.txt"});
  EXPECT_EQ(r.status, kWarned);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"ABC123\t1", "DEF456\t4"}));
  EXPECT_FALSE(fs::exists(elsewhere / "Eredmeny.txt"));
  EXPECT_NE(r.out.find(ShownSummary({1, 0, 0, 1, 0})), std::string::npos)
      << r.out;
  EXPECT_TRUE(Says(r.out, &Texts::results,
                   {{"path", (dir / "Eredmeny.txt").u8string()}}))
      << r.out;
  // The line, its code, and what zhjegy left uncounted.
  EXPECT_NE(r.out.find("ABC123"), std::string::npos);
  EXPECT_NE(r.out.find(",0 5,0 8,0"), std::string::npos) << r.out;
}

TEST(CheckerEndToEndTest, CleanClassInTheCurrentFolderGradesWithStatus0) {
  TempDir root;
  const fs::path dir = ClassFolder(root);
  WriteFile(dir / "t1.txt", "ABC123 10 5 8\r\nDEF456 20 20 9\r\n");
  RunResult r = RunChecker(dir, {});
  EXPECT_EQ(r.status, kClean);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"ABC123\t2", "DEF456\t4"}));
  EXPECT_NE(r.out.find(ShownSummary({0, 1, 0, 1, 0})), std::string::npos);
  EXPECT_TRUE(Says(r.out, &Texts::clean)) << r.out;
  EXPECT_TRUE(Says(r.out, &Texts::graded, {{"n", "2"}})) << r.out;
}

TEST(CheckerEndToEndTest, FileOfAnotherNameIsCheckedNotGraded) {
  const std::pair<std::string, int> cases[] = {{"A 10\nB 20\n", kClean},
                                               {"A 10,5\nB 20\n", kWarned}};
  for (const auto& [bytes, status] : cases) {
    TempDir dir;
    WriteFile(dir / "osztaly.txt", bytes);
    RunResult r = RunChecker(dir.path(), {dir / "osztaly.txt"});
    EXPECT_EQ(r.status, status) << bytes;
    EXPECT_TRUE(Says(r.out, &Texts::not_t1)) << r.out;
    EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt")) << bytes;
  }
}

// Windows takes file names in any letter case, so T1.TXT there is the
// t1.txt that zhjegy opens; elsewhere it is another file.
TEST(CheckerEndToEndTest, T1InCapitalsIsGradedOnWindowsOnly) {
  TempDir dir;
  WriteFile(dir / "T1.TXT", "A 50\n");
  RunResult r = RunChecker(dir.path(), {dir / "T1.TXT"});
  EXPECT_EQ(r.status, kClean);
#ifdef _WIN32
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"}));
#else
  EXPECT_TRUE(Says(r.out, &Texts::not_t1)) << r.out;
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
#endif
}

// A file that zhjegy refuses is not handed to it: the grades of the last
// run stay in Eredmeny.txt, and the status is zhjegy's 1.
TEST(CheckerEndToEndTest, FileThatZhjegyRefusesIsNotGraded) {
  struct Case {
    const char* name;
    enum { kMissing, kDirectory, kFile } kind;
    std::string bytes;
    const char* Texts::*says;
  };
  const Case cases[] = {
      {"Missing", Case::kMissing, "", &Texts::missing},
      {"Directory", Case::kDirectory, "", &Texts::directory},
      {"Utf16", Case::kFile,
       "\xff\xfe"
       "A\0 \0"
       "5\0\r\0\n\0"s,
       &Texts::utf16},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.kind == Case::kFile) WriteFile(dir / "t1.txt", c.bytes);
    if (c.kind == Case::kDirectory) fs::create_directory(dir / "t1.txt");
    WriteFile(dir / "Eredmeny.txt", "OLD\t5\n");
    RunResult r = RunChecker(dir.path(), {});
    EXPECT_EQ(r.status, kInputFailed) << c.name;
    EXPECT_TRUE(Says(r.out, c.says)) << c.name << ": " << r.out;
    EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "OLD\t5\n") << c.name;
  }
}

TEST(CheckerEndToEndTest, ZhjegysStatus2IsPassedOn) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\n");
  fs::create_directory(dir / "Eredmeny.txt");  // zhjegy cannot create it.
  RunResult r = RunChecker(dir.path(), {});
  EXPECT_EQ(r.status, kResultsFailed);
  EXPECT_TRUE(Says(r.out, &Texts::status2)) << r.out;
}

TEST(CheckerEndToEndTest, MissingZhjegyIsSaidPlainly) {
  TempDir alone, dir;
  const fs::path checker = alone / CheckerPath().filename().string();
  fs::copy_file(CheckerPath(), checker);
  WriteFile(dir / "t1.txt", "A 50\n");
  RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
  EXPECT_EQ(r.status, kZhjegyFailed);
  EXPECT_NE(r.out.find("zhjegy-ellenor"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
}

TEST(CheckerEndToEndTest, MoreThanOneArgumentShowsTheUsage) {
  TempDir dir;
  RunResult r = RunChecker(dir.path(), {"a.txt", "b.txt"});
  EXPECT_EQ(r.status, kUsage);
  EXPECT_TRUE(Says(r.out, &Texts::usage)) << r.out;
}

// On other systems than Windows the language comes from the first of
// LC_ALL, LC_MESSAGES and LANG that is set.
TEST(CheckerEndToEndTest, SpeaksHungarianWhenTheUserDoes) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows takes the language from the user's settings";
#else
  const std::pair<std::vector<std::string>, const Texts*> cases[] = {
      {{"LC_ALL=hu_HU.UTF-8"}, &ellenor::kHungarian},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG=hu_HU.UTF-8"}, &ellenor::kHungarian},
      {{"LC_ALL=", "LC_MESSAGES=en_GB.UTF-8", "LANG=hu_HU.UTF-8"},
       &ellenor::kEnglish},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG="}, &ellenor::kEnglish},
  };
  for (const auto& [env, texts] : cases) {
    TempDir dir;
    WriteFile(dir / "t1.txt", "A 50\n");
    RunResult r = RunChecker(dir.path(), {}, env);
    EXPECT_EQ(r.status, kClean);
    EXPECT_NE(r.out.find(texts->clean), std::string::npos)
        << testing::PrintToString(env) << r.out;
  }
#endif
}

}  // namespace
