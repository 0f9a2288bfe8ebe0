// Runs the real checker on Windows paths that do not start with a drive: a
// class on a network share (\\server\share\...), as schools keep them, and
// paths written with \\?\. Each must be graded in its own folder and shown
// as Windows names it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Report.h"
#include "System.h"
#include "TestUtil.h"
#include "gtest/gtest.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32

namespace fs = std::filesystem;
using zhjegy_test::CheckerPath;
using zhjegy_test::Lines;
using zhjegy_test::ReadFile;
using zhjegy_test::RunProgram;
using zhjegy_test::RunResult;
using zhjegy_test::TempDir;
using zhjegy_test::WithoutCr;
using zhjegy_test::WriteFile;

// A clean class of two students, and what zhjegy makes of it.
const char kClass[] = "ABC123 10 5 8\r\nDEF456 20 20 9\r\n";
const std::vector<std::string> kResults = {"ABC123\t2", "DEF456\t4"};

// The checker's whole report on kClass, `file` checked and graded in
// `folder`, both as the report shows them.
std::string CleanReport(const std::wstring& file, const std::wstring& folder) {
  // A path too long for the window breaks between its folders.
  const auto said = [](const std::string& before, const std::wstring& w) {
    return ellenor::WrappedAtFolders(before + ellenor::PathText(fs::path(w)));
  };
  return said("Checking ", file) + "\n\n" +
         said("Grading with zhjegy in ", folder) +
         "\n"
         "  1: 0 db\n"
         "  2: 1 db\n"
         "  3: 0 db\n"
         "  4: 1 db\n"
         "  5: 0 db\n"
         "Students graded: 2.\n" +
         said("Results: ", folder + L"\\Eredmeny.txt") +
         "\n"
         "zhjegy's status: 0, it ran to the end.\n"
         "\n"
         "How zhjegy reads the columns:\n"
         "  1      \"ABC123\"         the code\n"
         "  2-3    5-20             counted as points\n"
         "  4      8-9              counted as points\n"
         "\n"
         "No warnings: every line is a student, with a code and whole "
         "points.\n";
}

RunResult RunChecker(const fs::path& dir, const std::vector<fs::path>& args) {
  RunResult r = RunProgram(CheckerPath(), dir, args);
  r.out = WithoutCr(r.out);
  return r;
}

// Skips a test of the English words where the checker speaks Hungarian.
#define SKIP_UNLESS_ENGLISH()                                      \
  do {                                                             \
    if (ellenor::UserIsHungarian())                                \
      GTEST_SKIP() << "this Windows user's language is Hungarian"; \
  } while (false)

// A network share of the test's own under Wine, \\ZHJEGY-TEST\<name>: a
// folder in the prefix's dosdevices\unc, where Wine finds the folders of
// \\server\share. Removed with everything in it when the object goes away.
class WineShare {
 public:
  WineShare() {
    // Wine names its prefix to every program, as \??\ and a path with a
    // drive.
    wchar_t buf[32768];
    const DWORD n = GetEnvironmentVariableW(L"WINECONFIGDIR", buf, 32768);
    const std::wstring prefix(buf, n < 32768 ? n : 0);
    if (prefix.compare(0, 4, L"\\??\\") != 0) return;
    server_ = fs::path(prefix.substr(4)) / "dosdevices" / "unc" / "ZHJEGY-TEST";
    fs::create_directories(server_);
    // A share of a fresh name, as TempDir's.
    TempDir name;
    folder_ = server_ / name.path().filename();
    fs::create_directory(folder_);
    unc_ = L"\\\\ZHJEGY-TEST\\" + folder_.filename().wstring();
  }
  ~WineShare() {
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
    if (!server_.empty()) fs::remove(server_, ec);  // When empty.
  }
  WineShare(const WineShare&) = delete;
  WineShare& operator=(const WineShare&) = delete;

  /// Empty when not under Wine.
  const std::wstring& unc() const { return unc_; }

 private:
  fs::path server_, folder_;
  std::wstring unc_;
};

#endif

// A t1.txt on a share, given by each name Windows has for it (dropped from
// Explorer, typed with slashes or through a "..", or with \\?\UNC), is
// graded beside it and shown by its share's name; so is one at the root
// of the share, and one in the current folder when the checker is started
// in the share's folder.
TEST(CheckerWindowsPathTest, ClassOnANetworkShareIsGradedInItsFolder) {
#ifndef _WIN32
  GTEST_SKIP() << "network shares are named with \\\\server\\share on Windows";
#else
  SKIP_UNLESS_ENGLISH();
  WineShare share;
  if (share.unc().empty())
    GTEST_SKIP() << "not under Wine: the test makes its share in Wine's prefix";
  const std::wstring root = share.unc();
  const std::wstring folder = root + L"\\9.A oszt\u00e1ly (2026) & p\u00f3t";
  fs::create_directory(folder);
  WriteFile(fs::path(folder) / "t1.txt", kClass);
  WriteFile(fs::path(root) / "t1.txt", kClass);
  const std::wstring name = fs::path(folder).filename().wstring();
  struct Case {
    std::wstring arg;     // The name given to the checker.
    std::wstring dir;     // The folder it is started in.
    std::wstring folder;  // The class's folder, as shown.
  };
  TempDir elsewhere;
  const std::wstring away = elsewhere.path().wstring();
  const Case cases[] = {
      {folder + L"\\t1.txt", away, folder},
      {L"\\\\?\\UNC" + folder.substr(1) + L"\\t1.txt", away, folder},
      {L"//ZHJEGY-TEST/" + fs::path(root).filename().wstring() + L"/" + name +
           L"/../" + name + L"/t1.txt",
       away, folder},
      {root + L"\\t1.txt", away, root},
      {L"", folder, folder},
      {L"..\\" + name + L"\\t1.txt", folder, folder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ellenor::PathText(c.arg));
    const fs::path results = fs::path(c.folder) / "Eredmeny.txt";
    fs::remove(results);
    std::vector<fs::path> args;
    if (!c.arg.empty()) args.emplace_back(c.arg);
    RunResult r = RunChecker(c.dir, args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, CleanReport(c.folder + L"\\t1.txt", c.folder));
    EXPECT_EQ(ReadFile(results), Lines(kResults));
  }
#endif
}

// A local t1.txt given with \\?\ is graded beside it, and shown by its
// plain name, which means the same file.
TEST(CheckerWindowsPathTest, PathWithQuestionMarkPrefixIsGradedAndShownPlain) {
#ifndef _WIN32
  GTEST_SKIP() << "paths with \\\\?\\ are Windows'";
#else
  SKIP_UNLESS_ENGLISH();
  TempDir dir, elsewhere;
  WriteFile(dir / "t1.txt", kClass);
  const std::wstring folder = dir.path().wstring();
  RunResult r =
      RunChecker(elsewhere.path(), {L"\\\\?\\" + folder + L"\\t1.txt"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, CleanReport(folder + L"\\t1.txt", folder));
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines(kResults));
#endif
}

// A class in a folder of 258 characters is graded there; in one of 259,
// too long a current folder for a program that Windows starts, zhjegy is
// not started: Wine would start it in the Windows folder instead, where
// it would grade another t1.txt, or none, and write Eredmeny.txt there.
TEST(CheckerWindowsPathTest, FolderTooLongToStartZhjegyInIsSaid) {
#ifndef _WIN32
  GTEST_SKIP() << "MAX_PATH is Windows'";
#else
  SKIP_UNLESS_ENGLISH();
  for (const std::size_t length : {std::size_t{258}, std::size_t{259}}) {
    TempDir dir;
    std::wstring folder = ellenor::SystemPath(dir.path()).wstring();
    ASSERT_LT(folder.size() + 10, length);
    // Folders of at most 100 characters each, up to the length.
    while (folder.size() < length) {
      const std::size_t part =
          std::min<std::size_t>(100, length - folder.size() - 1);
      folder += L"\\" + std::wstring(part ? part : 1, L'd');
    }
    ASSERT_EQ(folder.size(), length);
    fs::create_directories(L"\\\\?\\" + folder);
    const std::wstring file = folder + L"\\t1.txt";
    WriteFile(fs::path(L"\\\\?\\" + file), kClass);
    TempDir elsewhere;
    RunResult r = RunChecker(elsewhere.path(), {file});
    if (length == 258) {
      EXPECT_EQ(r.status, 0) << r.out;
      EXPECT_EQ(ReadFile(fs::path(L"\\\\?\\" + folder + L"\\Eredmeny.txt")),
                Lines(kResults));
    } else {
      EXPECT_EQ(r.status, 4) << r.out;
      EXPECT_NE(
          r.out.find(
              ellenor::WrappedAtFolders("Grading with zhjegy in " +
                                        ellenor::PathText(fs::path(folder))) +
              "\nThe class's folder is too long a path for Windows to "
              "start zhjegy in:\n"),
          std::string::npos)
          << r.out;
      EXPECT_NE(r.out.find("Move the folder to a place with a shorter path "
                           "(your Documents, say),\nand check its t1.txt "
                           "there.\n"),
                std::string::npos)
          << r.out;
      EXPECT_FALSE(
          fs::exists(fs::path(L"\\\\?\\" + folder + L"\\Eredmeny.txt")));
    }
  }
#endif
}

}  // namespace
