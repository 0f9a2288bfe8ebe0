// The faults of the system that the checker meets on Linux and other POSIX
// systems, each made real: a signal ignored, closed descriptors, a full
// device, a pipe, a link, no /proc, no rights, no memory, failing reads.
// Each gives a status and words that say what happened.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "System.h"
#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

namespace fs = std::filesystem;
using zhjegy_test::CheckerPath;
using zhjegy_test::Lines;
using zhjegy_test::ReadFile;
using zhjegy_test::RunProgram;
using zhjegy_test::RunResult;
using zhjegy_test::TempDir;
using zhjegy_test::WithoutCr;
using zhjegy_test::WriteFile;

// The checker's statuses.
constexpr int kClean = 0, kInputFailed = 1, kWarned = 3, kZhjegyFailed = 4,
              kReportFailed = 6;

const std::vector<std::string> kEnglishEnv = {"LC_ALL=C"};

RunResult RunChecker(const fs::path& dir, const std::vector<fs::path>& args) {
  RunResult r = RunProgram(CheckerPath(), dir, args, kEnglishEnv);
  r.out = WithoutCr(r.out);
  return r;
}

// A path as the checker shows it: as the system resolves it.
std::string Shown(const fs::path& p) {
  return ellenor::PathText(ellenor::SystemPath(p));
}

// Runs the shell command `script` in `dir`, with the checker's path as $C
// and English words.
RunResult RunShell(const fs::path& dir, const std::string& script,
                   const fs::path& shell = "/bin/sh") {
  std::vector<std::string> settings = kEnglishEnv;
  settings.push_back("C=" + CheckerPath().string());
  RunResult r = RunProgram(shell, dir, {"-c", script}, settings);
  r.out = WithoutCr(r.out);
  return r;
}

// strace, when it is installed and may trace here; empty after a skip or
// a failure, which ZHJEGY_REQUIRE_STRACE makes of a missing strace.
fs::path UsableStrace() {
  fs::path strace;
  const std::string missing = zhjegy_test::StraceMissing(strace);
  if (missing.empty()) return strace;
  if (std::getenv("ZHJEGY_REQUIRE_STRACE") != nullptr) {
    ADD_FAILURE() << missing;
  } else {
    GTEST_LOG_(INFO) << missing;
  }
  return {};
}

// libc++'s file streams give no sign of a failed read: a read that fails
// once is made again, and one that keeps failing ends the data as the end
// of the file does. Neither zhjegy nor the checker can see the fault there.
[[maybe_unused]] const char* const kLibcxxReads =
    "libc++'s file streams take a failed read for the end of the file";

// The checker and zhjegy run under strace, every third read of `file`
// failing with EIO, in each of the two programs.
RunResult RunWithFailingReads(const fs::path& dir, const fs::path& strace,
                              const fs::path& file) {
  std::string options;
#if ZHJEGY_UNDER_ASAN
  // LeakSanitizer cannot work in a traced program.
  options = " -E ASAN_OPTIONS=detect_leaks=0";
#endif
  return RunShell(dir, "exec '" + strace.string() + "' -f -o /dev/null" +
                           options + " -P '" + file.string() +
                           "' -e inject=read:error=EIO:when=3 \"$C\"");
}

// Starts, in the shell command that runs in `dir`, a writer of `bytes` to
// the FIFO t1.txt, and waits until the writer is waiting for a reader
// (Linux names that wait in /proc; elsewhere a while is waited), then runs
// the checker.
std::string WriterThenChecker(const std::string& bytes) {
  return "printf '" + bytes +
         "' >t1.txt & i=0; while [ $i -lt 500 ] && "
         "[ \"$(cat /proc/$!/wchan 2>/dev/null)\" != wait_for_partner ]; do "
         "sleep 0.01; i=$((i+1)); done; exec \"$C\"";
}

// A copy of the checker in `bin`, beside a zhjegy that is the shell
// script `script`; returns the copy's path.
fs::path CheckerBesideScript(const TempDir& bin, const std::string& script) {
  const fs::path checker = bin / "zhjegy-ellenor";
  fs::copy_file(CheckerPath(), checker);
  WriteFile(bin / "zhjegy", "#!/bin/sh\n" + script);
  fs::permissions(bin / "zhjegy", fs::perms::owner_all, fs::perm_options::add);
  return checker;
}

// Some shells and services start their children with SIGCHLD ignored,
// which takes a child's status away from a parent that waits for it.
TEST(CheckerFaultTest, IgnoredSigchldStillGivesZhjegysStatus) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\nB 20\n");
  // bash hands the ignored signal on to the program it runs; dash does
  // not.
  const fs::path bash = zhjegy_test::FindProgram("bash");
  if (bash.empty()) GTEST_SKIP() << "bash is not installed";
  RunResult r = RunShell(dir.path(), "trap '' CHLD; exec \"$C\"", bash);
  EXPECT_EQ(r.status, kClean) << r.out;
  EXPECT_NE(r.out.find("Students graded: 2.\n"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5", "B\t2"}));
}

// A report that cannot be written ends with status 6; zhjegy still
// grades, into Eredmeny.txt and nowhere else.
TEST(CheckerFaultTest, UnwrittenReportEndsWithStatus6) {
  const std::pair<const char*, int> cases[] = {
      {"exec \"$C\" >&-", kReportFailed},
      {"exec \"$C\" <&- >&-", kReportFailed},
      {"exec \"$C\" >/dev/full", kReportFailed},
      {"exec \"$C\" <&-", kClean},
  };
  for (const auto& [script, status] : cases) {
    TempDir dir;
    WriteFile(dir / "t1.txt", "A 50\nB 20\n");
    RunResult r = RunShell(dir.path(), script);
    EXPECT_EQ(r.status, status) << script;
    EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5", "B\t2"}))
        << script;
  }
}

// A pipe gives its data once: zhjegy would find it empty, or wait.
TEST(CheckerFaultTest, PipeNamedT1IsCheckedNotGraded) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "t1.txt").c_str(), 0600), 0);
  RunResult r = RunShell(dir.path(), WriterThenChecker("A 50\\n"));
  EXPECT_EQ(r.status, kZhjegyFailed);
  EXPECT_EQ(r.out, "Checking " + Shown(dir / "t1.txt") +
                       "\n\n"
                       "t1.txt is not a regular file but a device or a pipe, "
                       "say, which gives\n"
                       "its data once: it was checked, not graded. Save the "
                       "class as a regular\n"
                       "t1.txt.\n"
                       "\n"
                       "No warnings: every line is a student, with a code "
                       "and whole points.\n");
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));

  // A pipe that zhjegy would refuse is not handed to it either.
  TempDir utf16;
  ASSERT_EQ(mkfifo((utf16 / "t1.txt").c_str(), 0600), 0);
  r = RunShell(utf16.path(), WriterThenChecker("\\377\\376A"));
  EXPECT_EQ(r.status, kInputFailed) << r.out;
  EXPECT_FALSE(fs::exists(utf16 / "Eredmeny.txt"));
}

// A FIFO that no program writes to is at its end at once: the checker
// does not wait for a writer that may never come.
TEST(CheckerFaultTest, PipeWithoutAWriterIsNotWaitedFor) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "t1.txt").c_str(), 0600), 0);
  // A checker that waits is stopped, with timeout's status 124.
  RunResult r = RunShell(dir.path(), "exec timeout 60 \"$C\"");
  EXPECT_EQ(r.status, kZhjegyFailed) << r.out;
  EXPECT_NE(r.out.find("t1.txt is not a regular file but a device or a pipe"),
            std::string::npos)
      << r.out;
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
}

// A socket named t1.txt cannot be opened, by the checker or by zhjegy; it
// is handed to zhjegy as every refused t1.txt that is there, and the
// earlier grades go.
TEST(CheckerFaultTest, SocketNamedT1EmptiesTheResults) {
  TempDir dir;
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (dir / "t1.txt").string();
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(
      bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)),
      0);
  WriteFile(dir / "Eredmeny.txt", "OLD\t5\n");
  RunResult r = RunChecker(dir.path(), {});
  close(sock);
  EXPECT_EQ(r.status, kInputFailed) << r.out;
  EXPECT_NE(r.out.find("zhjegy's status: 1, it could not read t1.txt. "
                       "Eredmeny.txt is now\nempty.\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), "");
}

// A t1.txt that is a link is graded as zhjegy in the link's folder grades
// it, whatever the target is named and wherever it is: Eredmeny.txt lands
// beside the link.
TEST(CheckerFaultTest, LinkNamedT1IsGradedBesideTheLink) {
  for (const char* target : {"data/osztaly.txt", "other/t1.txt"}) {
    TempDir root;
    fs::create_directories(root / "class");
    fs::create_directories((root / target).parent_path());
    WriteFile(root / target, "A 50\nB 20\n");
    fs::create_symlink(root / target, root / "class" / "t1.txt");
    RunResult r = RunChecker(root.path(), {"class/t1.txt"});
    EXPECT_EQ(r.status, kClean) << target << "\n" << r.out;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "Checking " + fs::canonical(root / "class").string() + "/t1.txt")
        << target;
    EXPECT_EQ(ReadFile(root / "class" / "Eredmeny.txt"),
              Lines({"A\t5", "B\t2"}))
        << target;
    EXPECT_FALSE(fs::exists((root / target).parent_path() / "Eredmeny.txt"))
        << target;
  }
}

// zhjegy must grade the students that the check counted, one line of
// Eredmeny.txt each. A file saved again between the two, or a zhjegy that
// reads otherwise, is said, with status 4.
TEST(CheckerFaultTest, GradingThatDisagreesWithTheCheckIsStatus4) {
  const std::string zhjegy = zhjegy_test::ProgramPath().string();
  const struct {
    std::string script;
    const char* said;
  } cases[] = {
      // The class is saved again, with one more student, as it is graded.
      {"printf 'C 30\\n' >>t1.txt\nexec '" + zhjegy + "'\n",
       "The check counted 2 students, but zhjegy graded 3, and\n"
       "Eredmeny.txt holds 3 lines: the file changed while it was graded,\n"},
      // A zhjegy that grades one student of two.
      {"printf 'A\\t5\\n' >Eredmeny.txt\n"
       "printf '1: 0 db\\n2: 0 db\\n3: 0 db\\n4: 0 db\\n5: 1 db\\n'\n",
       "The check counted 2 students, but zhjegy graded 1, and\n"
       "Eredmeny.txt holds 1 lines: the file changed while it was graded,\n"},
      // A summary that counts the students, but Eredmeny.txt lacks one.
      {"printf 'A\\t5\\n' >Eredmeny.txt\n"
       "printf '1: 0 db\\n2: 1 db\\n3: 0 db\\n4: 0 db\\n5: 1 db\\n'\n",
       "The check counted 2 students, but zhjegy graded 2, and\n"
       "Eredmeny.txt holds 1 lines: the file changed while it was graded,\n"},
  };
  for (const auto& c : cases) {
    TempDir bin, dir;
    const fs::path checker = CheckerBesideScript(bin, c.script);
    WriteFile(dir / "t1.txt", "A 50\nB 20\n");
    RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
    r.out = WithoutCr(r.out);
    EXPECT_EQ(r.status, kZhjegyFailed) << r.out;
    EXPECT_NE(r.out.find(std::string(c.said) +
                         "or zhjegy read it otherwise. Do not use "
                         "Eredmeny.txt: check the file\nagain.\n"),
              std::string::npos)
        << r.out;
  }
}

// A zhjegy that writes much to standard error, more than a pipe holds,
// while its standard output is open, is read to its end all the same.
TEST(CheckerFaultTest, ChildWritingMuchToStandardErrorIsNotDeadlocked) {
  TempDir bin, dir;
  const fs::path checker =
      CheckerBesideScript(bin, "head -c 300000 /dev/zero >&2\nexec '" +
                                   zhjegy_test::ProgramPath().string() + "'\n");
  WriteFile(dir / "t1.txt", "A 50\n");
  RunResult r =
      RunShell(dir.path(), "exec timeout 60 '" + checker.string() + "'");
  EXPECT_EQ(r.status, kClean) << r.out;
  EXPECT_NE(r.out.find("Students graded: 1.\n"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"}));
}

// A report that grows past the limit of a file's size fails to be written:
// status 6, as for a full disk, not the end of the checker by SIGXFSZ.
TEST(CheckerFaultTest, ReportOverTheFileSizeLimitIsStatus6) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\nB x\n");
  // One block: 512 bytes for dash, 1024 for bash; the report is longer.
  RunResult r = RunShell(dir.path(), "ulimit -f 1; exec \"$C\" >report.txt");
  EXPECT_EQ(r.status, kReportFailed);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5", "B\t1"}));
}

// Each read of the file by the checker fails in turn (strace, which here
// traces the checker alone): the check is never taken for a whole one.
// zhjegy reads the file and grades it, and the report says that these
// grades were not checked.
TEST(CheckerFaultTest, EveryFailedReadOfTheCheckIsSaid) {
  const fs::path strace = UsableStrace();
  if (strace.empty()) GTEST_SKIP() << "no usable strace";
  TempDir dir;
  // Students after a Ctrl-Z: the file is read twice.
  WriteFile(dir / "t1.txt", "A 50\x1a\nB 40\n");
  std::string options;
#if ZHJEGY_UNDER_ASAN
  // LeakSanitizer cannot work in a traced program.
  options = " -E ASAN_OPTIONS=detect_leaks=0";
#endif
  int failed = 0;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 10) << "the checker reads the file more than 9 times";
    RunResult r = RunShell(
        dir.path(), "exec '" + strace.string() + "' -o /dev/null" + options +
                        " -P '" + (dir / "t1.txt").string() +
                        "' -e inject=read:error=EIO:when=" + std::to_string(n) +
                        " \"$C\"");
    // Past the last read, nothing fails: the students after the Ctrl-Z are
    // named.
    if (r.status == kWarned) {
      EXPECT_NE(r.out.find("WARNING: students after a Ctrl-Z (1 line)\n"),
                std::string::npos)
          << r.out;
      break;
    }
    ++failed;
    EXPECT_EQ(r.status, kInputFailed) << "read " << n << "\n" << r.out;
    EXPECT_NE(r.out.find("Reading the file failed part of the way: a read "
                         "error of the disk or\n"),
              std::string::npos)
        << "read " << n << "\n"
        << r.out;
    EXPECT_EQ(r.out.find("zhjegy refuses this file"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("The file was not checked (status 1).\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("zhjegy read the file and graded it, but these "
                         "grades were not checked:\n"
                         "check the file again before you use "
                         "Eredmeny.txt.\n"),
              std::string::npos)
        << "read " << n << "\n"
        << r.out;
    EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"}));
  }
#ifndef _LIBCPP_VERSION
  // The first look, then the second one, its end included. (libc++ makes
  // a failed read again: what it gets past is no failure.)
  EXPECT_GE(failed, 3);
#endif
}

// `sub/../t1.txt`, where sub is a link: the system opens the t1.txt beside
// the link's target, and so does the checker.
TEST(CheckerFaultTest, PathThroughALinkIsTheOneTheSystemOpens) {
  TempDir root;
  fs::create_directories(root / "a" / "b");
  fs::create_directory_symlink("a/b", root / "sub");
  WriteFile(root / "t1.txt", "DECOY 10\n");
  WriteFile(root / "a" / "t1.txt", "REAL 50\n");
  RunResult r = RunChecker(root.path(), {"sub/../t1.txt"});
  EXPECT_EQ(r.status, kClean);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Checking " + fs::canonical(root / "a" / "t1.txt").string());
  EXPECT_EQ(ReadFile(root / "a" / "Eredmeny.txt"), Lines({"REAL\t5"}));
  EXPECT_FALSE(fs::exists(root / "Eredmeny.txt"));
}

// Without /proc (as on macOS and FreeBSD, or in a container), the checker
// started by its bare name from PATH, through a link, finds the zhjegy
// beside its real file.
TEST(CheckerFaultTest, FindsItselfFromPathWithoutProc) {
#if ZHJEGY_UNDER_ASAN
  GTEST_SKIP() << "the sanitizers' runtime ends a program without /proc";
#endif
  if (geteuid() != 0 || zhjegy_test::FindProgram("unshare").empty() ||
      std::system("unshare -m sh -c 'mount -t tmpfs none /proc' 2>/dev/null") !=
          0)
    GTEST_SKIP() << "hiding /proc needs root and unshare";
  TempDir bin, dir;
  fs::create_symlink(CheckerPath(), bin / "zhjegy-ellenor");
  WriteFile(dir / "t1.txt", "A 50\n");
  RunResult r =
      RunShell(dir.path(),
               "exec unshare -m sh -c 'mount -t tmpfs none /proc && "
               "PATH=\"" +
                   bin.path().string() + ":$PATH\" exec zhjegy-ellenor'");
  EXPECT_EQ(r.status, kClean) << r.out;
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"}));
}

// Run as a user without rights (root has them all): a folder that may not
// be entered and a file that may not be read are told apart from a file
// that is not there.
TEST(CheckerFaultTest, FoldersAndFilesWithoutRightsAreNamed) {
  if (geteuid() != 0 || zhjegy_test::FindProgram("setpriv").empty())
    GTEST_SKIP() << "changing to another user needs root and setpriv";
  // Copies of the programs that the other user may run.
  TempDir bin, root;
  fs::permissions(bin.path(), fs::perms::all);
  fs::permissions(root.path(), fs::perms::all);
  for (const fs::path& p : {CheckerPath(), zhjegy_test::ProgramPath()}) {
    fs::copy_file(p, bin / p.filename().string());
  }
  fs::create_directory(root / "locked");
  WriteFile(root / "locked" / "t1.txt", "A 50\n");
  fs::permissions(root / "locked", fs::perms::owner_all);
  fs::create_directory(root / "unread");
  fs::permissions(root / "unread", fs::perms::all);
  WriteFile(root / "unread" / "t1.txt", "A 50\n");
  fs::permissions(root / "unread" / "t1.txt",
                  fs::perms::owner_read | fs::perms::owner_write);
  const auto run = [&](const fs::path& file) {
    RunResult r = RunProgram("/usr/bin/setpriv", root.path(),
                             {"--reuid=65534", "--regid=65534",
                              "--clear-groups", bin / "zhjegy-ellenor", file},
                             kEnglishEnv);
    r.out = WithoutCr(r.out);
    return r;
  };
  RunResult r = run(root / "locked" / "t1.txt");
  EXPECT_EQ(r.status, kInputFailed);
  EXPECT_EQ(r.out, "Checking " + Shown(root / "locked" / "t1.txt") +
                       "\n\n"
                       "A folder on the file's path cannot be opened: you "
                       "may not have the\n"
                       "right to enter it. Copy the class's folder to your "
                       "own documents, and\n"
                       "drop its t1.txt onto zhjegy-ellenor.\n"
                       "zhjegy refuses this file (status 1): it grades "
                       "nothing.\n\n");
  r = run(root / "unread" / "t1.txt");
  EXPECT_EQ(r.status, kInputFailed);
  EXPECT_NE(r.out.find("The file is there, but it cannot be opened: you may "
                       "not have the right\n"
                       "to read it, or another program holds it."),
            std::string::npos)
      << r.out;
  EXPECT_EQ(ReadFile(root / "unread" / "Eredmeny.txt"), "");
}

// Out of memory, the checker says so plainly with status 1, as zhjegy
// does, instead of ending with an exception.
TEST(CheckerFaultTest, OutOfMemoryIsStatus1) {
#if ZHJEGY_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit";
#else
  if (!zhjegy_test::AddressSpaceLimitHolds())
    GTEST_SKIP() << "this system does not limit a process's address space";
  TempDir dir;
  WriteFile(dir / "t1.txt", std::string(50'000'000, 'A') + " 5\n");
  WriteFile(dir / "Eredmeny.txt", "OLD\t5\n");
  RunResult r = RunShell(dir.path(), "ulimit -v 150000; exec \"$C\"");
  EXPECT_EQ(r.status, kInputFailed) << r.out;
  EXPECT_EQ(r.err, "");
  const bool said =
      r.out.find("The checker ran out of memory") != std::string::npos ||
      r.out.find("or a line too long for the memory") != std::string::npos;
  EXPECT_TRUE(said) << r.out;
  // The file is handed to zhjegy as every refused t1.txt is: whatever it
  // did, the report says it, and no earlier grades are left.
  EXPECT_NE(r.out.find("The file was not checked (status 1).\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Grading with zhjegy in "), std::string::npos) << r.out;
  EXPECT_NE(ReadFile(dir / "Eredmeny.txt"), "OLD\t5\n");
#endif
}

// A read that fails part of the way: zhjegy writes the lines it read
// before the failure, and the checker says how many there are.
TEST(CheckerFaultTest, PartialReadSaysWhatEredmenyHolds) {
#ifdef _LIBCPP_VERSION
  GTEST_SKIP() << kLibcxxReads;
#endif
  const fs::path strace = UsableStrace();
  if (strace.empty()) GTEST_SKIP() << "no usable strace";
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 3000; ++i)
    bytes += "K" + std::to_string(10000 + i) + " 10 20\n";
  WriteFile(dir / "t1.txt", bytes);
  RunResult r = RunWithFailingReads(dir.path(), strace, dir / "t1.txt");
  EXPECT_EQ(r.status, kInputFailed) << r.out;
  const std::string results = ReadFile(dir / "Eredmeny.txt");
  const auto lines = std::count(results.begin(), results.end(), '\n');
  EXPECT_GT(lines, 0);
  EXPECT_LT(lines, 3000);
  EXPECT_NE(r.out.find("zhjegy's status: 1, reading t1.txt failed part of "
                       "the way. Lines of\nEredmeny.txt, written before the "
                       "failure: " +
                       std::to_string(lines) +
                       ". It lacks the rest: do\nnot use it.\n"),
            std::string::npos)
      << r.out;
}

// A read that fails after the empty line that ends the class touches
// nothing zhjegy reads: it grades, and the checker warns of the unread
// part.
TEST(CheckerFaultTest, FailedReadAfterTheClassIsAWarning) {
#ifdef _LIBCPP_VERSION
  GTEST_SKIP() << kLibcxxReads;
#endif
  const fs::path strace = UsableStrace();
  if (strace.empty()) GTEST_SKIP() << "no usable strace";
  TempDir dir;
  std::string bytes = "A 50\n\n";
  // Blanks after the class: no student there, only bytes to read.
  for (int i = 0; i < 5000; ++i) bytes += "     \n";
  WriteFile(dir / "t1.txt", bytes);
  RunResult r = RunWithFailingReads(dir.path(), strace, dir / "t1.txt");
  EXPECT_EQ(r.status, kWarned) << r.out;
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"}));
  EXPECT_NE(r.out.find("WARNING: a part of the file that could not be read "
                       "(1 line)\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Students graded: 1.\n"), std::string::npos) << r.out;
  // The part has no line to show, and so none more.
  EXPECT_EQ(r.out.find("more line"), std::string::npos) << r.out;
}

}  // namespace
