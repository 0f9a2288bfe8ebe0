// Runs the real checker, zhjegy-ellenor, as a teacher would: a class file
// dropped onto it (its full path as the argument, from another current
// folder), or started in the class's folder. Checks what it grades, where,
// the statuses it gives and passes on, and every word it shows, written
// out here.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Report.h"
#include "System.h"
#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using zhjegy_test::CheckerPath;
using zhjegy_test::Lines;
using zhjegy_test::ReadFile;
using zhjegy_test::RunProgram;
using zhjegy_test::RunResult;
using zhjegy_test::TempDir;
using zhjegy_test::WithoutCr;
using zhjegy_test::WriteFile;

// The checker's statuses.
constexpr int kClean = 0, kInputFailed = 1, kResultsFailed = 2, kWarned = 3,
              kZhjegyFailed = 4, kUsage = 5;

// English for the native runs. A Windows program takes the user's UI
// language from the system: the tests of its words expect English, which
// Wine speaks unless told otherwise.
const std::vector<std::string> kEnglishEnv = {"LC_ALL=C"};

// Skips a test of the English words where the checker speaks Hungarian.
#define SKIP_UNLESS_ENGLISH()                                           \
  do {                                                                  \
    if (ellenor::UserIsHungarian() && std::getenv("LC_ALL") == nullptr) \
      GTEST_SKIP() << "this Windows user's language is Hungarian";      \
  } while (false)

RunResult RunChecker(const fs::path& dir, const std::vector<fs::path>& args,
                     const std::vector<std::string>& env = kEnglishEnv) {
  RunResult r = RunProgram(CheckerPath(), dir, args, env);
  r.out = WithoutCr(r.out);
  return r;
}

// A path as the checker shows it: as the system resolves it.
std::string Shown(const fs::path& p) {
  return ellenor::PathText(ellenor::SystemPath(p));
}

// `before` and the path `p` as the checker says them: a line too long for
// the window breaks between folders.
std::string Said(const std::string& before, const fs::path& p) {
  return ellenor::WrappedAtFolders(before + Shown(p));
}

// zhjegy's summary as the checker shows it.
std::string ShownSummary(const std::vector<int>& db) {
  std::string s;
  for (int k = 0; k < 5; ++k) {
    s += "  " + std::to_string(k + 1) + ": " + std::to_string(db[k]) + " db\n";
  }
  return s;
}

// The last `n` lines of `text`.
std::string LastLines(const std::string& text, int n) {
  std::size_t at = text.size();
  if (at > 0 && text[at - 1] == '\n') --at;
  for (int i = 0; i < n && at != std::string::npos && at > 0; ++i) {
    at = text.rfind('\n', at - 1);
  }
  return at == std::string::npos ? text : text.substr(at + 1);
}

// The last lines of the report of a class without warnings that zhjegy
// did not grade to its end.
const std::string kCleanUngraded =
    "\n"
    "How zhjegy reads the columns:\n"
    "  1      \"A\"              the code\n"
    "  2      50               counted as points\n"
    "\n"
    "No warnings: every line is a student, with a code and whole points.\n"
    "\n"
    "No grades of this class were made, or not all: see zhjegy's status\n"
    "above. Do not use Eredmeny.txt.\n";

// The end of `text`: as many lines as `expected` holds.
std::string EndOf(const std::string& text, const std::string& expected) {
  return LastLines(text, static_cast<int>(std::count(expected.begin(),
                                                     expected.end(), '\n')));
}

// A class folder whose name holds blanks, Hungarian letters, parentheses
// and an ampersand, as a teacher's folder may.
fs::path ClassFolder(const TempDir& root) {
  const fs::path dir = root.path() / fs::u8path("9.A osztály (2026) & pót");
  fs::create_directory(dir);
  return dir;
}

TEST(CheckerEndToEndTest, DroppedFileIsGradedInItsOwnFolder) {
  SKIP_UNLESS_ENGLISH();
  TempDir root, elsewhere;
  const fs::path dir = ClassFolder(root);
  WriteFile(dir / "t1.txt", "ABC123\t10,0\t5,0\t8,0\r\nDEF456 20 20\r\n");
  RunResult r = RunChecker(elsewhere.path(), {dir / "t1.txt"});
  EXPECT_EQ(r.status, kWarned);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"ABC123\t1", "DEF456\t4"}));
  EXPECT_FALSE(fs::exists(elsewhere / "Eredmeny.txt"));
  EXPECT_EQ(
      r.out,
      Said("Checking ", dir / "t1.txt") +
          "\n"
          "\n"
          "WARNING: a whole number with decimals (1 line)\n"
          "Line: 1\n"
          "zhjegy counts whole points only. In 10,0 it counts the 10 "
          "and stops\n"
          "the reading of points there: the points after it are not "
          "counted.\n"
          "In your spreadsheet, give the point columns a number format "
          "with 0\n"
          "decimals.\n"
          "Where that changes nothing (the points are text), replace their\n"
          "decimals (,00 or .00) with nothing in those columns (Ctrl+H).\n"
          "  Line 1, code ABC123: points 10; total 10, grade 1.\n"
          "    Stops at \"10,0\"; not counted: \",0 5,0 8,0\".\n"
          "\n" +
          Said("Grading with zhjegy in ", dir) + "\n" +
          ShownSummary({1, 0, 0, 1, 0}) + "Students graded: 2.\n" +
          Said("Results: ", dir / "Eredmeny.txt") +
          "\n"
          "zhjegy's status: 0, it ran to the end. (That says nothing "
          "about the\n"
          "points: the warnings above do.)\n"
          "\n"
          "How zhjegy reads the columns:\n"
          "  1      \"ABC123\"         the code\n"
          "  2-3    20               counted as points\n"
          "  4      \"8,0\"            not read\n"
          "\n"
          "In short:\n"
          "  - a whole number with decimals: 1 line (1)\n"
          "Make the mends in the copy of the workbook that you save t1.txt\n"
          "from, save t1.txt from it again, and check it again. Mend the "
          "file\n"
          "itself only where a warning says so.\n");
}

TEST(CheckerEndToEndTest, CleanClassInTheCurrentFolderGradesWithStatus0) {
  SKIP_UNLESS_ENGLISH();
  TempDir root;
  const fs::path dir = ClassFolder(root);
  WriteFile(dir / "t1.txt", "ABC123 10 5 8\r\nDEF456 20 20 9\r\n");
  RunResult r = RunChecker(dir, {});
  EXPECT_EQ(r.status, kClean);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"ABC123\t2", "DEF456\t4"}));
  EXPECT_EQ(r.out, Said("Checking ", dir / "t1.txt") +
                       Said("\n\nGrading with zhjegy in ", dir) + "\n" +
                       ShownSummary({0, 1, 0, 1, 0}) + "Students graded: 2.\n" +
                       Said("Results: ", dir / "Eredmeny.txt") +
                       "\n"
                       "zhjegy's status: 0, it ran to the end.\n"
                       "\n"
                       "How zhjegy reads the columns:\n"
                       "  1      \"ABC123\"         the code\n"
                       "  2-3    5-20             counted as points\n"
                       "  4      8-9              counted as points\n"
                       "\n"
                       "No warnings: every line is a student, with a code "
                       "and whole points.\n");
}

// A file without a student is graded, but never passes for a class:
// empty, of empty lines alone, or of a Ctrl-Z.
TEST(CheckerEndToEndTest, FileWithoutAStudentIsWarnedOf) {
  SKIP_UNLESS_ENGLISH();
  for (const char* bytes : {"", "\r\n\r\n", "\x1a"}) {
    TempDir dir;
    WriteFile(dir / "t1.txt", bytes);
    RunResult r = RunChecker(dir.path(), {});
    EXPECT_EQ(r.status, kWarned);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "");
    EXPECT_EQ(
        r.out,
        Said("Checking ", dir / "t1.txt") +
            "\n"
            "\n"
            "WARNING: no student\n"
            "No line of the file holds a code: zhjegy grades "
            "nobody, and\n"
            "Eredmeny.txt is left empty. Check that this is the "
            "class's file, saved\n"
            "with its rows.\n"
            "\n" +
            Said("Grading with zhjegy in ", dir.path()) + "\n" +
            ShownSummary({0, 0, 0, 0, 0}) + "Students graded: 0.\n" +
            Said("Results: ", dir / "Eredmeny.txt") +
            "\n"
            "zhjegy's status: 0, it ran to the end. (That says "
            "nothing about the\n"
            "points: the warnings above do.)\n"
            "\n"
            "Make the mends in the copy of the workbook that you save t1.txt\n"
            "from, save t1.txt from it again, and check it again. Mend the "
            "file\n"
            "itself only where a warning says so.\n")
        << "bytes: " << bytes;
  }
}

// A window of 25 lines shows the end of the report: every warning with
// its lines, and what to do, whatever scrolled off before.
TEST(CheckerEndToEndTest, RecapFillsTheLast25Lines) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  std::string bytes;
  for (int i = 1; i <= 12; ++i) {
    bytes += "ABC" + std::to_string(100 + i) +
             (i % 4 == 1 ? "\t7,5\t20\r\n" : "\t10\t20\r\n");
  }
  bytes += "\xc3\x96sszesen\t120\t240\r\nXYZ999 40\x1a\r\nQRS111 10\r\n";
  WriteFile(dir / "t1.txt", bytes);
  RunResult r = RunChecker(dir.path(), {});
  EXPECT_EQ(r.status, kWarned);
  const std::string last = LastLines(r.out, 25);
  EXPECT_NE(
      last.find(
          "In short:\n"
          "  - students after a Ctrl-Z: 1 line (15)\n"
          "  - a row of sums, averages or maxima: 1 line (13)\n"
          "  - a number with a fraction: 3 lines (1, 5, 9)\n"
          "Make the mends in the copy of the workbook that you save t1.txt\n"
          "from, save t1.txt from it again, and check it again. Mend the "
          "file\n"
          "itself only where a warning says so.\n"),
      std::string::npos)
      << last;
  EXPECT_NE(last.find(ShownSummary({3, 0, 9, 1, 1})), std::string::npos)
      << last;
}

// A file that is checked and not graded never ends as if all were done:
// the last lines say that no grades were made, and that an Eredmeny.txt
// beside it is an earlier run's.
TEST(CheckerEndToEndTest, FileOfAnotherNameIsCheckedNotGraded) {
  SKIP_UNLESS_ENGLISH();
  const std::string not_t1 =
      "zhjegy reads only a file named t1.txt: this file was checked, and no\n"
      "grades were made. To grade it, save it as t1.txt and check that "
      "file.\n";
  TempDir dir;
  WriteFile(dir / "osztaly.txt", "A 10\nB 20\n");
  RunResult r = RunChecker(dir.path(), {dir / "osztaly.txt"});
  EXPECT_EQ(r.status, kZhjegyFailed);
  EXPECT_EQ(r.out, Said("Checking ", dir / "osztaly.txt") +
                       "\n\n"
                       "How zhjegy reads the columns:\n"
                       "  1      \"A\"              the code\n"
                       "  2      10-20            counted as points\n"
                       "\n"
                       "No warnings: every line is a student, with a "
                       "code and whole points.\n\n" +
                       not_t1);
  // Saved as "t1.txt" where Explorer hides extensions, beside the results
  // of an earlier run.
  WriteFile(dir / "t1.txt.txt", "A 10,5\nB 20\n");
  WriteFile(dir / "Eredmeny.txt", "A\t1\n");
  r = RunChecker(dir.path(), {dir / "t1.txt.txt"});
  EXPECT_EQ(r.status, kZhjegyFailed);
  const std::string end =
      "In short:\n"
      "  - a number with a fraction: 1 line (1)\n"
      "Make the mends in the copy of the workbook that you save t1.txt.txt\n"
      "from, save t1.txt.txt from it again, and check it again. Mend the "
      "file\n"
      "itself only where a warning says so.\n"
      "\n" +
      not_t1 +
      "\n"
      "The name of this file ends in .txt.txt: t1.txt.txt. "
      "Explorer hides the\n"
      "last .txt, so the file shows as t1.txt there. Rename it to "
      "t1 alone\n"
      "(Explorer keeps the hidden .txt), or turn on View, File "
      "name\n"
      "extensions, to see the whole name.\n"
      "\n"
      "The Eredmeny.txt in this folder is from an earlier run, not "
      "from this\n" +
      Said("file: ", dir / "Eredmeny.txt") + "\n";
  EXPECT_EQ(EndOf(r.out, end), end);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "A\t1\n");
}

// Started in a folder whose t1.txt was saved as t1.txt.txt where Explorer
// hides extensions, the checker finds no t1.txt, and says what it found.
TEST(CheckerEndToEndTest, MissingT1BesideAT1TxtTxtIsExplained) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  WriteFile(dir / "t1.txt.txt", "A 50\n");
  RunResult r = RunChecker(dir.path(), {});
  EXPECT_EQ(r.status, kInputFailed);
  EXPECT_EQ(
      EndOf(r.out, "\n\n\n\n\n"),
      "Beside it stands t1.txt.txt: Explorer hides the last .txt of that "
      "name,\n"
      "so it shows as t1.txt there. Rename it to t1 alone (Explorer keeps "
      "the\n"
      "hidden .txt), or turn on View, File name extensions, to see the "
      "whole\n"
      "name.\n"
      "\n");
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
}

// Windows takes file names in any letter case, so T1.TXT there is the
// t1.txt that zhjegy opens; elsewhere it is another file.
TEST(CheckerEndToEndTest, T1InCapitalsIsGradedOnWindowsOnly) {
  TempDir dir;
  WriteFile(dir / "T1.TXT", "A 50\n");
  RunResult r = RunChecker(dir.path(), {dir / "T1.TXT"});
#ifdef _WIN32
  EXPECT_EQ(r.status, kClean);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"}));
#else
  EXPECT_EQ(r.status, kZhjegyFailed);  // Checked, not graded.
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
#endif
}

// A t1.txt that zhjegy refuses is handed to it all the same, so that
// Eredmeny.txt ends as zhjegy leaves it, emptied: no grades of an earlier
// run pass for this file's. A missing one is not.
TEST(CheckerEndToEndTest, RefusedT1EmptiesTheResults) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  WriteFile(dir / "t1.txt",
            "\xff\xfe"
            "A\0 \0"
            "5\0\r\0\n\0"s);
  WriteFile(dir / "Eredmeny.txt", "OLD\t5\n");
  RunResult r = RunChecker(dir.path(), {});
  EXPECT_EQ(r.status, kInputFailed);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "");
  EXPECT_EQ(r.out,
            Said("Checking ", dir / "t1.txt") +
                "\n"
                "\n"
                "The file is saved as UTF-16 (\"Unicode Text\"), which zhjegy "
                "refuses.\n"
                "In Notepad, use Save As with the encoding ANSI or UTF-8; "
                "from Excel,\n"
                "save as \"Text (Tab delimited) (*.txt)\".\n"
                "zhjegy refuses this file (status 1): it grades nothing.\n"
                "\n" +
                Said("Grading with zhjegy in ", dir.path()) +
                "\n"
                "zhjegy's status: 1, it could not read t1.txt. Eredmeny.txt "
                "is now\n"
                "empty.\n");

  // A folder named t1.txt.
  TempDir folder;
  fs::create_directory(folder / "t1.txt");
  WriteFile(folder / "Eredmeny.txt", "OLD\t5\n");
  r = RunChecker(folder.path(), {});
  EXPECT_EQ(r.status, kInputFailed);
  EXPECT_EQ(ReadFile(folder / "Eredmeny.txt"), "");
  EXPECT_NE(r.out.find("This is a folder, not a file. Drop the class's "
                       "t1.txt onto\nzhjegy-ellenor.\n"),
            std::string::npos)
      << r.out;

  TempDir missing;
  WriteFile(missing / "Eredmeny.txt", "OLD\t5\n");
  r = RunChecker(missing.path(), {});
  EXPECT_EQ(r.status, kInputFailed);
  EXPECT_EQ(r.out, Said("Checking ", missing / "t1.txt") +
                       "\n\n"
                       "There is no such file. Drop the class's t1.txt onto "
                       "zhjegy-ellenor,\n"
                       "or give its full path.\n"
                       "zhjegy refuses this file (status 1): it grades "
                       "nothing.\n\n");
  EXPECT_EQ(ReadFile(missing / "Eredmeny.txt"), "OLD\t5\n");
}

TEST(CheckerEndToEndTest, ZhjegysStatus2IsPassedOn) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\n");
  fs::create_directory(dir / "Eredmeny.txt");  // zhjegy cannot create it.
  RunResult r = RunChecker(dir.path(), {});
  EXPECT_EQ(r.status, kResultsFailed);
  // The check's verdict closes the report after every end of zhjegy.
  const std::string end =
      Said("Grading with zhjegy in ", dir.path()) +
      "\n"
      "zhjegy's status: 2, it could not write Eredmeny.txt. Close\n"
      "Eredmeny.txt if Excel has it open, check that the folder may "
      "be\n"
      "written to, and check the file again.\n" +
      kCleanUngraded;
  EXPECT_EQ(EndOf(r.out, end), end);
}

TEST(CheckerEndToEndTest, MissingZhjegyIsSaidPlainly) {
  SKIP_UNLESS_ENGLISH();
  TempDir alone, dir;
  const fs::path checker = alone / CheckerPath().filename().string();
  fs::copy_file(CheckerPath(), checker);
  WriteFile(dir / "t1.txt", "A 50\n");
  RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
  EXPECT_EQ(r.status, kZhjegyFailed);
  const std::string end =
      Said("Grading with zhjegy in ", dir.path()) + "\n" +
      Said("zhjegy was not found beside zhjegy-ellenor: ",
           alone / ellenor::ZhjegyFileName()) +
      "\n"
      "Unpack the whole zip again, into one folder, and keep the "
      "two\n"
      "programs together.\n" +
      kCleanUngraded;
  EXPECT_EQ(EndOf(WithoutCr(r.out), end), end);
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
}

// A file beside the checker named as zhjegy, which the system cannot run.
TEST(CheckerEndToEndTest, ZhjegyThatCannotBeStartedIsSaidPlainly) {
  SKIP_UNLESS_ENGLISH();
  TempDir alone, dir;
  const fs::path checker = alone / CheckerPath().filename().string();
  fs::copy_file(CheckerPath(), checker);
  const fs::path zhjegy = alone / ellenor::ZhjegyFileName();
  WriteFile(zhjegy, "no program\n");
  fs::permissions(
      zhjegy,
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
      fs::perm_options::add);
  WriteFile(dir / "t1.txt", "A 50\n");
  RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
  EXPECT_EQ(r.status, kZhjegyFailed);
  const std::string end = Said("Grading with zhjegy in ", dir.path()) + "\n" +
                          Said("zhjegy could not be started: ", zhjegy) + "\n" +
                          kCleanUngraded;
  EXPECT_EQ(EndOf(WithoutCr(r.out), end), end);
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
}

// A zhjegy that writes more to standard error than a pipe holds, before
// it grades, is waited for and reported as any other: the checker reads
// both of its pipes at once.
TEST(CheckerEndToEndTest, ZhjegyThatFillsStandardErrorIsReportedAsAnyOther) {
  SKIP_UNLESS_ENGLISH();
  TempDir programs, dir;
  const fs::path checker = programs / CheckerPath().filename().string();
  fs::copy_file(CheckerPath(), checker);
  fs::copy_file(zhjegy_test::LoudZhjegyPath(),
                programs / ellenor::ZhjegyFileName());
  WriteFile(dir / "t1.txt", "ABC123 10 5 8\r\nDEF456 20 20 9\r\n");
  RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
  EXPECT_EQ(r.status, kClean);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"ABC123\t2", "DEF456\t4"}));
  const std::string end =
      Said("Grading with zhjegy in ", dir.path()) + "\n" +
      ShownSummary({0, 1, 0, 1, 0}) + "Students graded: 2.\n" +
      Said("Results: ", dir / "Eredmeny.txt") +
      "\n"
      "zhjegy's status: 0, it ran to the end.\n"
      "\n"
      "How zhjegy reads the columns:\n"
      "  1      \"ABC123\"         the code\n"
      "  2-3    5-20             counted as points\n"
      "  4      8-9              counted as points\n"
      "\n"
      "No warnings: every line is a student, with a code and whole points.\n";
  EXPECT_EQ(EndOf(WithoutCr(r.out), end), end);
}

TEST(CheckerEndToEndTest, MoreThanOneFileAsksForOneAtATime) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  RunResult r = RunChecker(dir.path(), {"a.txt", "b.txt"});
  EXPECT_EQ(r.status, kUsage);
  EXPECT_EQ(r.out,
            "More than one file was given. Drop one file at a time onto\n"
            "zhjegy-ellenor: the class's t1.txt.\n"
            "(From a console: zhjegy-ellenor [FILE])\n");
}

// The command line: help, the version, the end of the options, and each
// wrong use, with its status. No option grades anything.
TEST(CheckerEndToEndTest, OptionsAndWrongCommandLines) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  WriteFile(dir / "-a.txt", "A 50\n");
  const std::string usage = "Usage: zhjegy-ellenor [--] [FILE]\n";
  const std::string unknown =
      "(From a console: zhjegy-ellenor [FILE]; "
      "zhjegy-ellenor --help tells\n";
  const struct {
    std::vector<fs::path> args;
    int status;
    std::string starts;
  } cases[] = {
      {{"--help"}, kClean, usage},
      {{"-h"}, kClean, usage},
      {{"--help", "a.txt", "b.txt"}, kClean, usage},
      {{"--version"}, kClean, "zhjegy-ellenor " ZHJEGY_VERSION "\n"},
      {{"--", "-a.txt"},
       kZhjegyFailed,
       Said("Checking ", dir / "-a.txt") + "\n"},
      {{""},
       kUsage,
       "An empty file name was given. Drop the class's t1.txt "
       "onto\n"},
      {{"-x"}, kUsage, "Unknown option: -x\n" + unknown},
      {{"-a.txt"}, kUsage, "Unknown option: -a.txt\n" + unknown},
      {{"--", "a.txt", "b.txt"}, kUsage, "More than one file was given."},
#ifdef _WIN32
      {{"/?"}, kClean, usage},
#endif
  };
  for (const auto& c : cases) {
    const std::string args = c.args.empty() ? "" : c.args[0].string();
    RunResult r = RunChecker(dir.path(), c.args);
    EXPECT_EQ(r.status, c.status) << args << "\n" << r.out;
    EXPECT_EQ(r.out.substr(0, c.starts.size()), c.starts) << args;
    EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt")) << args;
  }
  // The help ends with what each status means; the version is one line.
  RunResult r = RunChecker(dir.path(), {"--help"});
  EXPECT_EQ(LastLines(r.out, 2),
            "  5  a wrong command line\n"
            "  6  the report could not be written\n");
  r = RunChecker(dir.path(), {"--version"});
  EXPECT_EQ(r.out, "zhjegy-ellenor " ZHJEGY_VERSION "\n");
}

// On other systems than Windows the language comes from the first of
// LC_ALL, LC_MESSAGES and LANG that is set.
// A file named as a spreadsheet's export names its files (LibreOffice's .csv,
// Google Sheets' .tsv named after the sheet) is checked and not graded,
// and the report ends with how to name it t1.txt, in both languages.
TEST(CheckerEndToEndTest, ExportNameIsToldWhatToRenameItTo) {
  SKIP_UNLESS_ENGLISH();
  const std::string csv_en =
      "The name of this file ends in .csv: {}. zhjegy reads only a file\n"
      "named exactly t1.txt. Save the class from the workbook as t1.txt (in\n"
      "LibreOffice Calc, untick \"Automatic file name extension\" in the "
      "Save\n"
      "As window first: it adds .csv to the name), or rename this file to\n"
      "t1.txt. Turn on View, File name extensions in Explorer before you\n"
      "rename it: while the extension is hidden, the .csv stays.\n";
  const std::string tsv_en =
      "The name of this file ends in .tsv: {}. Google Sheets names its\n"
      "download after the spreadsheet and the sheet (such as \"Sheet1 -\n"
      "Munkalap1.tsv\"), but zhjegy reads only a file named exactly t1.txt.\n"
      "Rename this file to t1.txt. Turn on View, File name extensions in\n"
      "Explorer before you rename it: while the extension is hidden, the "
      ".tsv\n"
      "stays.\n";
  const std::string csv_hu =
      "A fájl neve .csv végű: {}. A zhjegy csak a pontosan t1.txt nevű\n"
      "fájlt olvassa. Mentse az osztályt a munkafüzetből t1.txt néven (a\n"
      "LibreOffice Calcban előbb vegye ki a pipát a Mentés másként "
      "ablakban\n"
      "az „Automatikus fájlnévkiterjesztés” elől: az teszi a .csv-t a név\n"
      "végére), vagy nevezze át ezt a fájlt t1.txt-re. Átnevezés előtt\n"
      "kapcsolja be a Fájlkezelő Nézet menüjében a Fájlnévkiterjesztések\n"
      "lehetőséget: amíg a kiterjesztés rejtve van, a .csv megmarad.\n";
  const std::string tsv_hu =
      "A fájl neve .tsv végű: {}. A Google Táblázatok a letöltött fájlt\n"
      "a táblázatról és a munkalapról nevezi el (például „Sheet1 -\n"
      "Munkalap1.tsv”), a zhjegy viszont csak a pontosan t1.txt nevű "
      "fájlt\n"
      "olvassa. Nevezze át ezt a fájlt t1.txt-re. Átnevezés előtt "
      "kapcsolja\n"
      "be a Fájlkezelő Nézet menüjében a Fájlnévkiterjesztések "
      "lehetőséget:\n"
      "amíg a kiterjesztés rejtve van, a .tsv megmarad.\n";
  // A long name makes the lines too long: the sentence is broken again.
  const std::string tsv_long_en =
      "The name of this file ends in .tsv: {}. Google Sheets\n"
      "names its download after the spreadsheet and the sheet (such as "
      "\"Sheet1 -\n"
      "Munkalap1.tsv\"), but zhjegy reads only a file named exactly t1.txt. "
      "Rename\n"
      "this file to t1.txt. Turn on View, File name extensions in Explorer "
      "before you\n"
      "rename it: while the extension is hidden, the .tsv stays.\n";
  const std::string tsv_long_hu =
      "A fájl neve .tsv végű: {}. A Google Táblázatok a letöltött\n"
      "fájlt a táblázatról és a munkalapról nevezi el (például „Sheet1 -\n"
      "Munkalap1.tsv”), a zhjegy viszont csak a pontosan t1.txt nevű fájlt "
      "olvassa.\n"
      "Nevezze át ezt a fájlt t1.txt-re. Átnevezés előtt kapcsolja be a "
      "Fájlkezelő\n"
      "Nézet menüjében a Fájlnévkiterjesztések lehetőséget: amíg a "
      "kiterjesztés\n"
      "rejtve van, a .tsv megmarad.\n";
  const std::string not_t1_en =
      "zhjegy reads only a file named t1.txt: this file was checked, and no\n"
      "grades were made. To grade it, save it as t1.txt and check that "
      "file.\n";
  const std::string not_t1_hu =
      "A zhjegy csak a t1.txt nevű fájlt olvassa: ezt a fájlt a program\n"
      "ellenőrizte, de jegyek nem készültek. Az osztályozáshoz mentse "
      "t1.txt\n"
      "néven, és azt ellenőrizze.\n";
  const struct {
    const char* name;
    const std::string* en;
    const std::string* hu;
  } cases[] = {
      {"t1.csv", &csv_en, &csv_hu},
      {"t1.txt.csv", &csv_en, &csv_hu},
      {"T1.CSV", &csv_en, &csv_hu},
      {"Sheet1 - Munkalap1.tsv", &tsv_long_en, &tsv_long_hu},
      {"t1.Tsv", &tsv_en, &tsv_hu},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir / c.name, "ABC123\t10\t20\nDEF456\t30\t40\n");
    std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {kEnglishEnv, "\n\n" + not_t1_en + "\n" + *c.en}};
#ifndef _WIN32
    runs.push_back({{"LC_ALL=hu_HU.UTF-8"}, "\n\n" + not_t1_hu + "\n" + *c.hu});
#endif
    for (auto& [env, end] : runs) {
      end.replace(end.find("{}"), 2, c.name);
      const RunResult r = RunChecker(dir.path(), {dir / c.name}, env);
      EXPECT_EQ(r.status, kZhjegyFailed) << c.name;
      ASSERT_GE(r.out.size(), end.size()) << c.name << r.out;
      EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end) << c.name << "\n"
                                                              << r.out;
      EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt")) << c.name;
    }
  }
  // Any other name gets no such hint.
  TempDir dir;
  WriteFile(dir / "t1.xls.bak", "ABC123\t10\n");
  const RunResult r = RunChecker(dir.path(), {dir / "t1.xls.bak"});
  ASSERT_GE(r.out.size(), not_t1_en.size());
  EXPECT_EQ(r.out.substr(r.out.size() - not_t1_en.size()), not_t1_en);
}

TEST(CheckerEndToEndTest, SpeaksHungarianWhenTheUserDoes) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows takes the language from the user's settings";
#else
  const std::string hungarian =
      "Nincs figyelmeztetés: minden sor egy diák (hallgató), kóddal és "
      "egész\npontokkal.\n";
  const std::string english =
      "No warnings: every line is a student, with a code and whole points.\n";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"LC_ALL=hu_HU.UTF-8"}, hungarian},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG=hu_HU.UTF-8"}, hungarian},
      {{"LC_ALL=", "LC_MESSAGES=en_GB.UTF-8", "LANG=hu_HU.UTF-8"}, english},
      {{"LC_ALL=", "LC_MESSAGES=", "LANG="}, english},
      // Hungarian is "hu", both letters: not Russian, not Hebrew.
      {{"LC_ALL=ru_RU.UTF-8"}, english},
      {{"LC_ALL=he_IL.UTF-8"}, english},
  };
  for (const auto& [env, verdict] : cases) {
    TempDir dir;
    WriteFile(dir / "t1.txt", "A 50\n");
    RunResult r = RunChecker(dir.path(), {}, env);
    EXPECT_EQ(r.status, kClean);
    ASSERT_GE(r.out.size(), verdict.size());
    EXPECT_EQ(r.out.substr(r.out.size() - verdict.size()), verdict)
        << testing::PrintToString(env) << r.out;
  }
  // A whole report in Hungarian, with a file saved in Windows-1250.
  TempDir dir;
  WriteFile(dir / "t1.txt",
            "Kov\xe1"
            "cs 10 hi\xe1nyzott 5\n");
  RunResult r = RunChecker(dir.path(), {}, {"LC_ALL=hu_HU.UTF-8"});
  EXPECT_EQ(r.status, kWarned);
  EXPECT_EQ(r.out,
            Said("Ellenőrzés: ", dir / "t1.txt") +
                "\n"
                "\n"
                "FIGYELEM: szó a pontok között (1 sor)\n"
                "Sor: 1\n"
                "A kód egyetlen szó, és utána csak számok állnak. Egy szónál "
                "(cím,\n"
                "fejléc, „hiányzott”, vagy egy kódként írt név második fele) "
                "a\n"
                "zhjegy abbahagyja a pontok beolvasását; az utána álló "
                "pontokat nem\n"
                "számolja.\n"
                "Törölje a cím- és a fejlécsorokat. Ha egy pontcellában szó "
                "áll\n"
                "(„hiányzott”, megjegyzés), arról Ön dönt: írja be oda a "
                "szánt\n"
                "pontot. Ha a kód egy név, írja egy szóként (Kovács_Anna).\n"
                "  1. sor, kód: Kovács, pontok: 10; összesen 10, jegy: 1.\n"
                "    Itt áll meg: „hiányzott”; ezt már nem számolja: "
                "„hiányzott 5”.\n"
                "\n" +
                Said("Osztályozás a zhjegy programmal, ebben a mappában: ",
                     dir.path()) +
                "\n" + ShownSummary({1, 0, 0, 0, 0}) +
                "Osztályozott diákok (hallgatók): 1.\n" +
                Said("Eredmények: ", dir / "Eredmeny.txt") +
                "\n"
                "A zhjegy kilépési kódja 0: végigolvasta a fájlt. (Ez a "
                "pontokról nem\n"
                "mond semmit; arról a fenti figyelmeztetések szólnak.)\n"
                "\n"
                "Így olvassa a zhjegy az oszlopokat:\n"
                "  1      „Kovács”         a kód\n"
                "  2      10               pontként számolja\n"
                "  3      „hiányzott”      itt véget érnek a pontok\n"
                "  4      5                nem olvassa be\n"
                "\n"
                "Röviden:\n"
                "  - szó a pontok között: 1 sor (1)\n"
                "A hibákat a munkafüzet abban a másolatában javítsa, amelyből "
                "a fájlt\n"
                "(t1.txt) menti; mentse el belőle ismét, és ellenőrizze újra. "
                "Magát a\n"
                "fájlt csak ott javítsa, ahol egy figyelmeztetés ezt kéri.\n");
#endif
}

// Bytes that are not UTF-8 are shown in the code page of the user's
// language: Windows-1250 for a Hungarian, Windows-1252 for others (A5 is
// Ą and ¥), unless the bytes hold a Hungarian Ő or ű of Windows-1250 (D5,
// Õ in Windows-1252), which Hungarian Excel saves.
TEST(CheckerEndToEndTest, FileBytesAreShownInTheUsersCodePage) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows shows them in the user's ANSI code page";
#else
  const struct {
    const char* env;
    const char* bytes;
    std::string item;
  } cases[] = {
      {"LC_ALL=hu_HU.UTF-8", "\xd5r\xf6s 10 x 5\n",
       "  1. sor, k\xc3\xb3"
       "d: \xc5\x90r\xc3\xb6s,"},
      {"LC_ALL=C", "\xd5r\xf6s 10 x 5\n", "  Line 1, code \xc5\x90r\xc3\xb6s:"},
      {"LC_ALL=ru_RU.UTF-8", "\xd5r\xf6s 10 x 5\n",
       "  Line 1, code \xc5\x90r\xc3\xb6s:"},
      {"LC_ALL=hu_HU.UTF-8", "\xa5r\xf6s 10 x 5\n",
       "  1. sor, k\xc3\xb3"
       "d: \xc4\x84r\xc3\xb6s,"},
      {"LC_ALL=C", "\xa5r\xf6s 10 x 5\n", "  Line 1, code \xc2\xa5r\xc3\xb6s:"},
  };
  for (const auto& [env, bytes, item] : cases) {
    TempDir dir;
    // A word among the points: the line is shown.
    WriteFile(dir / "t1.txt", bytes);
    RunResult r = RunChecker(dir.path(), {}, {env});
    EXPECT_EQ(r.status, kWarned) << env;
    EXPECT_NE(r.out.find("\n" + item), std::string::npos) << env << r.out;
  }
#endif
}

}  // namespace

namespace {

// An Eredmeny.txt that is a hard link to t1.txt, the same file by two
// names, is said, and zhjegy does not run: it would empty the class.
TEST(CheckerEndToEndTest, EredmenyLinkedToTheClassIsNotGraded) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\nB 20\n");
  fs::create_hard_link(dir / "t1.txt", dir / "Eredmeny.txt");
  const RunResult r = RunChecker(dir.path(), {});
  EXPECT_EQ(r.status, kZhjegyFailed) << r.out;
  EXPECT_EQ(r.out,
            Said("Checking ", dir / "t1.txt") + "\n\n" +
                Said("Grading with zhjegy in ", dir.path()) +
                "\n"
                "Eredmeny.txt in this folder is the class file itself under "
                "another\n"
                "name (a link): zhjegy would empty the class before reading "
                "it, so it\n"
                "was not run. Save the class as t1.txt in a folder of its "
                "own, and\n"
                "check it there.\n"
                "\n"
                "How zhjegy reads the columns:\n"
                "  1      \"A\"              the code\n"
                "  2      20-50            counted as points\n"
                "\n"
                "No warnings: every line is a student, with a code and whole "
                "points.\n"
                "\n"
                "No grades of this class were made, or not all: see zhjegy's "
                "status\n"
                "above. Do not use Eredmeny.txt.\n");
  EXPECT_EQ(ReadFile(dir / "t1.txt"), "A 50\nB 20\n");
}

}  // namespace
// Nothing of the command line reaches the screen raw: an unknown option
// that holds escape sequences (one that retitles and clears a terminal)
// is shown with its control bytes as codes.
TEST(CheckerEndToEndTest, EscapesInAnUnknownOptionAreShownAsCodes) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  const struct {
    fs::path arg;
    std::string shown;
  } cases[] = {
      {"--\x1b]0;PWNED\x07\x1b[2J", "--<1B>]0;PWNED<07><1B>[2J"},
      // U+009B, a terminal's CSI in UTF-8.
      {fs::u8path("-\x1b[31m\xc2\x9b"), "-<1B>[31m<9B>"},
      {"-x\r\n", "-x  "},
  };
  for (const auto& c : cases) {
    RunResult r = RunChecker(dir.path(), {c.arg});
    EXPECT_EQ(r.status, kUsage) << c.shown;
    EXPECT_EQ(r.out,
              "Unknown option: " + c.shown +
                  "\n"
                  "(From a console: zhjegy-ellenor [FILE]; zhjegy-ellenor "
                  "--help tells\n"
                  "more. A file whose name starts with - is given after "
                  "--.)\n")
        << c.shown;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << c.shown;
  }
}

// The command line's edges: help wins over the version, whatever their
// order; "-" is a file's name, as the checker reads no standard input;
// after --, /? is a file on Windows too; a folder, given as "." or with a
// slash at its end, is named by its own path and refused as a folder.
TEST(CheckerEndToEndTest, CommandLineEdgesAreReadAsDocumented) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  fs::create_directory(dir / "sub");
  const std::string help = "Usage: zhjegy-ellenor [--] [FILE]\n";
  const std::string folder =
      "\n\n"
      "This is a folder, not a file. Drop the class's t1.txt onto\n"
      "zhjegy-ellenor.\n"
      "zhjegy refuses this file (status 1): it grades nothing.\n\n";
  const std::string missing =
      "\n\n"
      "There is no such file. Drop the class's t1.txt onto zhjegy-ellenor,\n"
      "or give its full path.\n"
      "zhjegy refuses this file (status 1): it grades nothing.\n\n";
  const struct {
    std::vector<fs::path> args;
    int status;
    std::string out;  // The whole report, or its start for the help.
  } cases[] = {
      {{"--help", "--version"}, kClean, help},
      {{"--version", "--help"}, kClean, help},
      {{"--version", "-h"}, kClean, help},
      {{"-"}, kInputFailed, Said("Checking ", dir / "-") + missing},
      {{"--", "-"}, kInputFailed, Said("Checking ", dir / "-") + missing},
      {{"."}, kInputFailed, Said("Checking ", dir.path()) + folder},
      {{"sub/"}, kInputFailed, Said("Checking ", dir / "sub") + folder},
      {{"sub/."}, kInputFailed, Said("Checking ", dir / "sub") + folder},
#ifdef _WIN32
      // A path from the root of the current folder's drive: C:\?.
      {{"--", "/?"},
       kInputFailed,
       Said("Checking ", dir.path().root_path() / "?")},
#endif
  };
  for (const auto& c : cases) {
    std::string args;
    for (const fs::path& a : c.args) args += a.string() + " ";
    RunResult r = RunChecker(dir.path(), c.args);
    EXPECT_EQ(r.status, c.status) << args << "\n" << r.out;
    if (c.status == kClean || c.args.back() == "/?") {
      EXPECT_EQ(r.out.substr(0, c.out.size()), c.out) << args;
    } else {
      EXPECT_EQ(r.out, c.out) << args;
    }
    EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt")) << args;
  }
}

// Where the locale's codeset is not UTF-8, the report is written in it:
// the name of a locale that is not installed is enough. Latin-2 has every
// Hungarian letter; the quotation marks, which it lacks, are written as ".
// Any other codeset gets plain ASCII.
TEST(CheckerEndToEndTest, ReportIsInTheLocalesEncoding) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows console takes UTF-16, a file or a pipe UTF-8";
#else
  TempDir dir;
  // Saved in Windows-1250: the code is Kovács.
  WriteFile(dir / "t1.txt",
            "Kov\xe1"
            "cs 10 hi\xe1nyzott 5\n");
  RunResult r = RunChecker(dir.path(), {}, {"LC_ALL=hu_HU.ISO-8859-2"});
  EXPECT_EQ(r.status, kWarned);
  EXPECT_EQ(
      r.out,
      Said("Ellen\xf5rz\xe9s: ", dir / "t1.txt") +
          "\n"
          "\n"
          "FIGYELEM: sz\xf3 a pontok k\xf6z\xf6tt (1 sor)\n"
          "Sor: 1\n"
          "A k\xf3"
          "d egyetlen sz\xf3, \xe9s ut\xe1na csak sz\xe1mok "
          "\xe1llnak. Egy sz\xf3n\xe1l (c\xedm,\n"
          "fejl\xe9"
          "c, \"hi\xe1nyzott\", vagy egy k\xf3"
          "dk\xe9nt \xedrt "
          "n\xe9v m\xe1sodik fele) a\n"
          "zhjegy abbahagyja a pontok beolvas\xe1s\xe1t; az ut\xe1na "
          "\xe1ll\xf3 pontokat nem\n"
          "sz\xe1molja.\n"
          "T\xf6r\xf6lje a c\xedm- \xe9s a fejl\xe9"
          "csorokat. Ha egy pontcell\xe1"
          "ban sz\xf3 \xe1ll\n"
          "(\"hi\xe1nyzott\", megjegyz\xe9s), arr\xf3l \xd6n d\xf6nt: "
          "\xedrja be oda a sz\xe1nt\n"
          "pontot. Ha a k\xf3"
          "d egy n\xe9v, \xedrja egy sz\xf3k\xe9nt (Kov\xe1"
          "cs_Anna).\n"
          "  1. sor, k\xf3"
          "d: Kov\xe1"
          "cs, pontok: 10; \xf6sszesen 10, "
          "jegy: 1.\n"
          "    Itt \xe1ll meg: \"hi\xe1nyzott\"; ezt m\xe1r nem "
          "sz\xe1molja: \"hi\xe1nyzott 5\".\n"
          "\n" +
          Said("Oszt\xe1lyoz\xe1s a zhjegy programmal, ebben a mapp\xe1"
               "ban: ",
               dir.path()) +
          "\n" + ShownSummary({1, 0, 0, 0, 0}) +
          "Oszt\xe1lyozott di\xe1kok (hallgat\xf3k): 1.\n" +
          Said("Eredm\xe9nyek: ", dir / "Eredmeny.txt") +
          "\n"
          "A zhjegy kil\xe9p\xe9si k\xf3"
          "dja 0: v\xe9gigolvasta a "
          "f\xe1jlt. (Ez a pontokr\xf3l nem\n"
          "mond semmit; arr\xf3l a fenti figyelmeztet\xe9sek "
          "sz\xf3lnak.)\n"
          "\n"
          "\xcdgy olvassa a zhjegy az oszlopokat:\n"
          "  1      \"Kov\xe1"
          "cs\"         a k\xf3"
          "d\n"
          "  2      10               pontk\xe9nt sz\xe1molja\n"
          "  3      \"hi\xe1nyzott\"      itt v\xe9get \xe9rnek a pontok\n"
          "  4      5                nem olvassa be\n"
          "\n"
          "R\xf6viden:\n"
          "  - sz\xf3 a pontok k\xf6z\xf6tt: 1 sor (1)\n"
          "A hib\xe1kat a munkaf\xfczet abban a m\xe1solat\xe1"
          "ban jav\xedtsa, amelyb\xf5l a f\xe1jlt\n"
          "(t1.txt) menti; mentse el bel\xf5le ism\xe9t, \xe9s "
          "ellen\xf5rizze \xfajra. Mag\xe1t a\n"
          "f\xe1jlt csak ott jav\xedtsa, ahol egy figyelmeztet\xe9s "
          "ezt k\xe9ri.\n");
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"Kov\xe1"
                                                   "cs\t1"}));

  // ASCII where the codeset has no letters beyond it.
  r = RunChecker(dir.path(), {}, {"LC_ALL=hu_HU.US-ASCII"});
  const std::string warning =
      "FIGYELEM: szo a pontok kozott (1 sor)\n"
      "Sor: 1\n"
      "A kod egyetlen szo, es utana csak szamok allnak. Egy szonal (cim,\n"
      "fejlec, \"hianyzott\", vagy egy kodkent irt nev masodik fele) a\n"
      "zhjegy abbahagyja a pontok beolvasasat; az utana allo pontokat nem\n"
      "szamolja.\n"
      "Torolje a cim- es a fejlecsorokat. Ha egy pontcellaban szo all\n"
      "(\"hianyzott\", megjegyzes), arrol On dont: irja be oda a szant\n"
      "pontot. Ha a kod egy nev, irja egy szokent (Kovacs_Anna).\n"
      "  1. sor, kod: Kovacs, pontok: 10; osszesen 10, jegy: 1.\n"
      "    Itt all meg: \"hianyzott\"; ezt mar nem szamolja: \"hianyzott "
      "5\".\n"
      "\n";
  EXPECT_EQ(r.status, kWarned);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            Shown(dir / "t1.txt").insert(0, "Ellenorzes: "));
  EXPECT_NE(r.out.find("\n\n" + warning + "Osztalyozas a zhjegy "),
            std::string::npos)
      << r.out;
  EXPECT_EQ(LastLines(r.out, 3),
            "A hibakat a munkafuzet abban a masolataban javitsa, amelybol a "
            "fajlt\n"
            "(t1.txt) menti; mentse el belole ismet, es ellenorizze ujra. "
            "Magat a\n"
            "fajlt csak ott javitsa, ahol egy figyelmeztetes ezt keri.\n");

  // The codeset is the first set of LC_ALL, LC_CTYPE and LANG, as the C
  // library takes it; the words' language is LC_ALL, LC_MESSAGES or LANG.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"LC_ALL=", "LC_CTYPE=", "LANG=hu_HU.ISO-8859-2"}, "Ellen\xf5rz\xe9s: "},
      {{"LC_ALL=", "LC_CTYPE=hu_HU.ISO-8859-2", "LANG=hu_HU.UTF-8"},
       "Ellen\xf5rz\xe9s: "},
      {{"LC_ALL=", "LC_CTYPE=hu_HU.KOI8-R", "LANG=hu_HU.ISO-8859-2"},
       "Ellenorzes: "},
      {{"LC_ALL=hu_HU.UTF-8", "LC_CTYPE=hu_HU.ISO-8859-2"},
       "Ellen\xc5\x91rz\xc3\xa9s: "},
      // No codeset named, none known: UTF-8, as in the C locale.
      {{"LC_ALL=hu_HU@euro"}, "Ellen\xc5\x91rz\xc3\xa9s: "},
      {{"LC_ALL=", "LC_CTYPE=C", "LANG=hu_HU.ISO-8859-2"},
       "Ellen\xc5\x91rz\xc3\xa9s: "},
  };
  for (const auto& [env, starts] : cases) {
    r = RunChecker(dir.path(), {}, env);
    EXPECT_EQ(r.out.substr(0, starts.size()), starts)
        << testing::PrintToString(env);
  }
#endif
}

// Whatever a class file holds, an 8-bit terminal never gets a byte from
// 0x80 to 0x9F, which it would obey as a control code, and an ASCII one
// no byte above 0x7F: every Latin letter of U+00C0-U+017F, the C1
// controls in UTF-8, and the bytes 0x80-0x9F alone.
TEST(CheckerEndToEndTest, NoControlByteReachesAnEightBitTerminal) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows console takes UTF-16, a file or a pipe UTF-8";
#else
  std::vector<std::string> codes;
  // 24 letters a code: every one of them is shown.
  for (uint32_t first = 0xc0; first < 0x180; first += 24) {
    std::string code;
    for (uint32_t cp = first; cp < first + 24; ++cp) {
      code += static_cast<char>(0xc0 | (cp >> 6));
      code += static_cast<char>(0x80 | (cp & 0x3f));
    }
    codes.push_back(code);
  }
  std::string c1, bytes;
  for (int b = 0x80; b < 0xa0; ++b) {
    c1 += "\xc2";
    c1 += static_cast<char>(b);
    bytes += static_cast<char>(b);
  }
  codes.push_back(c1.substr(0, 32));
  codes.push_back(c1.substr(32));
  codes.push_back(bytes);
  for (const char* locale :
       {"LC_ALL=hu_HU.ISO-8859-2", "LC_ALL=en_US.ISO-8859-1",
        "LC_ALL=de_DE.ISO-8859-15", "LC_ALL=hu_HU.US-ASCII"}) {
    const bool ascii = std::string(locale).find("ASCII") != std::string::npos;
    for (const std::string& code : codes) {
      TempDir dir;
      // A word among the points: the line is shown, its code too.
      WriteFile(dir / "t1.txt", code + " 10 x 5\n");
      RunResult r = RunChecker(dir.path(), {}, {locale});
      EXPECT_EQ(r.status, kWarned) << locale;
      const auto bad = std::find_if(r.out.begin(), r.out.end(), [&](char c) {
        const auto b = static_cast<unsigned char>(c);
        return ascii ? b >= 0x80 : b >= 0x80 && b <= 0x9f;
      });
      EXPECT_EQ(bad, r.out.end()) << locale << "\n" << r.out;
    }
  }
#endif
}

// A zhjegy.exe that ends with status 259 (STILL_ACTIVE, the number that
// Windows gives for a program still running) has ended all the same: its
// status is said as any other that zhjegy never gives.
TEST(CheckerEndToEndTest, ZhjegyStatus259IsSaidAsAnyOther) {
#ifndef _WIN32
  GTEST_SKIP() << "a POSIX program's status has 8 bits";
#else
  SKIP_UNLESS_ENGLISH();
  TempDir programs, dir;
  const fs::path checker = programs / CheckerPath().filename().string();
  fs::copy_file(CheckerPath(), checker);
  fs::copy_file(ZHJEGY_STILL_ACTIVE_ZHJEGY,
                programs / ellenor::ZhjegyFileName());
  WriteFile(dir / "t1.txt", "A 50\n");
  RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
  EXPECT_EQ(r.status, kZhjegyFailed);
  const std::string end = Said("Grading with zhjegy in ", dir.path()) +
                          "\n"
                          "zhjegy stopped unexpectedly (status 259).\n" +
                          kCleanUngraded;
  EXPECT_EQ(EndOf(WithoutCr(r.out), end), end);
#endif
}

// The report's lines end as the system's text files do: CR LF on Windows,
// in a file or a pipe, every one of them; LF alone elsewhere.
TEST(CheckerEndToEndTest, ReportLinesEndAsTheSystemsTextFiles) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\nB x\n");
  const RunResult r = RunProgram(CheckerPath(), dir.path(), {}, kEnglishEnv);
  EXPECT_EQ(r.status, kWarned);
  ASSERT_NE(r.out.find('\n'), std::string::npos);
  std::size_t lone = std::string::npos, crs = 0;
  for (std::size_t i = 0; i < r.out.size(); ++i) {
    if (r.out[i] == '\r') ++crs;
    if (r.out[i] == '\n' && (i == 0 || r.out[i - 1] != '\r') &&
        lone == std::string::npos)
      lone = i;
  }
#ifdef _WIN32
  EXPECT_EQ(lone, std::string::npos) << r.out;
  EXPECT_EQ(crs, static_cast<std::size_t>(
                     std::count(r.out.begin(), r.out.end(), '\n')));
#else
  EXPECT_EQ(crs, 0u) << r.out;
#endif
}

// A refused t1.txt (UTF-16 here) is not said to be missing, nor its
// t1.txt.txt beside it named as the real class file: that hint is for a
// t1.txt that is not there.
TEST(CheckerEndToEndTest, RefusedT1IsNotTakenForTheTxtTxtBesideIt) {
  SKIP_UNLESS_ENGLISH();
  TempDir dir;
  WriteFile(dir / "t1.txt", std::string("\xff\xfe"
                                        "A\0 \0"
                                        "5\0\n\0",
                                        10));
  WriteFile(dir / "t1.txt.txt", "A 50\n");
  RunResult r = RunChecker(dir.path(), {});
  EXPECT_EQ(r.status, kInputFailed) << r.out;
  EXPECT_EQ(r.out.find("t1.txt.txt"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("zhjegy refuses this file (status 1)"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "");
  // Without the t1.txt, the one beside is named.
  fs::remove(dir / "t1.txt");
  r = RunChecker(dir.path(), {});
  EXPECT_NE(r.out.find("t1.txt.txt"), std::string::npos) << r.out;
}
