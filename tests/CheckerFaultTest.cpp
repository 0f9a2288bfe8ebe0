// The faults of the system that the checker meets on Linux and other POSIX
// systems, each made real: a signal ignored, closed descriptors, a full
// device, a pipe, a link, no /proc, no rights, no memory, failing reads.
// Each gives a status and words that say what happened.

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "Report.h"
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
using zhjegy_test::UsableStrace;
using zhjegy_test::WithoutCr;
using zhjegy_test::WriteFile;

// The checker's statuses.
constexpr int kClean = 0, kInputFailed = 1, kResultsFailed = 2, kWarned = 3,
              kZhjegyFailed = 4, kReportFailed = 6;

const std::vector<std::string> kEnglishEnv = {"LC_ALL=C"};

// The end of the report of a class without warnings that zhjegy did not
// grade to its end.
const std::string kCleanVerdict =
    "\n"
    "How zhjegy reads the columns:\n"
    "  1      \"A\"              the code\n"
    "  2      50               counted as points\n"
    "\n"
    "No warnings: every line is a student, with a code and whole points.\n"
    "\n"
    "No grades of this class were made, or not all: see zhjegy's status\n"
    "above. Do not use Eredmeny.txt.\n";

RunResult RunChecker(const fs::path& dir, const std::vector<fs::path>& args) {
  RunResult r = RunProgram(CheckerPath(), dir, args, kEnglishEnv);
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

// Which reads of t1.txt fail, as strace's `when` says: every read from the
// third on (a part of the disk that cannot be read), and the third alone.
// A read that fails once is made again by the C library below libc++'s
// stream (glibc's, here) when it had got some bytes before it: all the data
// comes, and nothing shows the failure. Nothing is lost, and the run is a
// clean one there: libc++ is held to the failure that loses data.
#ifdef _LIBCPP_VERSION
const char* const kFailingReads[] = {"3+"};
#else
const char* const kFailingReads[] = {"3+", "3"};
#endif

// The checker, and the programs it starts unless `children` is false,
// run under strace with the options `faults`, which make calls fail.
RunResult RunWithFaults(const fs::path& dir, const fs::path& strace,
                        const std::string& faults, bool children = true) {
  std::string options;
#if ZHJEGY_UNDER_ASAN
  // LeakSanitizer cannot work in a traced program.
  options = " -E ASAN_OPTIONS=detect_leaks=0";
#endif
  return RunShell(dir, "exec '" + strace.string() + "'" +
                           (children ? " -f" : "") + " -o /dev/null" + options +
                           " " + faults + " \"$C\"");
}

// The checker and zhjegy run under strace, the reads of `file` that `when`
// names failing with EIO, in each of the two programs.
RunResult RunWithFailingReads(const fs::path& dir, const fs::path& strace,
                              const fs::path& file, const std::string& when) {
  return RunWithFaults(
      dir, strace,
      "-P '" + file.string() + "' -e inject=read:error=EIO:when=" + when);
}

// A copy of the checker in `folder`, beside a zhjegy that is the shell
// script `script`; returns the copy's path.
fs::path CheckerBesideFakeZhjegy(const TempDir& folder,
                                 const std::string& script) {
  const fs::path checker = folder / "zhjegy-ellenor";
  fs::copy_file(CheckerPath(), checker);
  const fs::path zhjegy = folder / "zhjegy";
  WriteFile(zhjegy, "#!/bin/sh\n" + script + "\n");
  fs::permissions(zhjegy, fs::perms::owner_all | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  return checker;
}

// A socket bound to the name `path`, or -1.
int BoundSocket(const fs::path& path) {
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.string();
  if (sock < 0 || name.size() >= sizeof(address.sun_path)) return -1;
  name.copy(address.sun_path, name.size());
  if (bind(sock, reinterpret_cast<const sockaddr*>(&address),
           sizeof(address)) != 0) {
    close(sock);
    return -1;
  }
  return sock;
}

// Gives the owner back every right on a path when it goes away, so that
// the TempDir around it can be removed.
struct RightsBack {
  fs::path path;
  ~RightsBack() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
  }
};

// The start of a command that runs the shell command given after it, in
// quotes, without /proc, as on macOS and FreeBSD or in a container: /proc
// is hidden under an empty file system in a mount namespace of its own
// (as root, or as any user where the system allows user namespaces), or
// else strace fails every reading of the link /proc/self/exe. Empty when
// none of these can be made here.
std::string WithoutProc() {
  std::vector<std::pair<std::string, std::string>> ways;
  if (!zhjegy_test::FindProgram("unshare").empty()) {
    const std::string mount = "mount -t tmpfs none /proc && ";
    ways.push_back({"unshare -m", mount});
    ways.push_back({"unshare -r -m", mount});
  }
  fs::path strace;
  if (zhjegy_test::StraceMissing(strace).empty()) {
    ways.push_back({"'" + strace.string() +
                        "' -f -o /dev/null -P /proc/self/exe -e "
                        "'inject=/^readlink(at)?$:error=ENOENT'",
                    ""});
  }
  for (const auto& [command, mount] : ways) {
    const std::string start = command + " sh -c '" + mount + "eval \"$1\"' sh ";
    // The way works when the link cannot be read through it.
    const std::string probe =
        start + "'! readlink /proc/self/exe' >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return start;
  }
  return {};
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
//
// A descriptor closed before the checker starts is the lowest free one, and
// a library preloaded into it (LD_PRELOAD: faketime, as reprotest's time
// variation uses it) may open a file before main() and take it: the checker
// would then find standard output open, on that file. So the checker runs
// with no preloaded library, and a program started as it is must find its
// standard output closed, or the case cannot be made here.
TEST(CheckerFaultTest, UnwrittenReportEndsWithStatus6) {
  const std::string unpreloaded = "unset LD_PRELOAD; ";
  const TempDir probe_dir;
  const RunResult probe = RunShell(
      probe_dir.path(),
      unpreloaded + "exec /bin/sh -c '[ -e /proc/self/fd/1 ] && exit 7' >&-");
  if (probe.status == 7) {
    GTEST_SKIP() << "a program started with its standard output closed "
                    "finds it open (/etc/ld.so.preload?)";
  }
  const std::pair<const char*, int> cases[] = {
      {"exec \"$C\" >&-", kReportFailed},
      {"exec \"$C\" <&- >&-", kReportFailed},
      {"exec \"$C\" >/dev/full", kReportFailed},
      {"exec \"$C\" <&-", kClean},
  };
  for (const auto& [script, status] : cases) {
    TempDir dir;
    WriteFile(dir / "t1.txt", "A 50\nB 20\n");
    RunResult r = RunShell(dir.path(), unpreloaded + script);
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
  EXPECT_EQ(r.out, Said("Checking ", dir / "t1.txt") +
                       "\n\n"
                       "How zhjegy reads the columns:\n"
                       "  1      \"A\"              the code\n"
                       "  2      50               counted as points\n"
                       "\n"
                       "No warnings: every line is a student, with a code "
                       "and whole points.\n"
                       "\n"
                       "t1.txt is not a regular file but a device or a pipe, "
                       "say, which gives\n"
                       "its data once: it was checked, and no grades were "
                       "made. Save the class\n"
                       "as a regular t1.txt.\n");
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
  const int sock = BoundSocket(dir / "t1.txt");
  ASSERT_GE(sock, 0);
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

// zhjegy must read the bytes that were checked and write the lines that
// the check foretold for them, one a student, in order. A file saved
// again between the two (with as many students too), a link put in its
// place, or a zhjegy that writes other lines, fewer or more, or another
// summary, is said as it was found, with status 4.
TEST(CheckerFaultTest, GradingThatDisagreesWithTheCheckIsStatus4) {
  const std::string zhjegy =
      "exec '" + zhjegy_test::ProgramPath().string() + "'\n";
  const std::string again = "Do not use Eredmeny.txt: check the file again.\n";
  const std::string changed =
      "t1.txt changed after it was checked: zhjegy graded other bytes than\n"
      "the check read. " +
      again;
  const std::string summary2 =
      "printf '1: 0 db\\n2: 1 db\\n3: 0 db\\n4: 0 db\\n5: 1 db\\n'\n";
  const struct {
    std::string script;
    std::string said;
  } cases[] = {
      // The class is saved again as it is graded: one more student, or
      // as many, or a link to another class in its place.
      {"printf 'C 30\\n' >>t1.txt\n" + zhjegy, changed},
      {"printf 'A 50\\nB 30\\n' >t1.txt\n" + zhjegy, changed},
      {"printf 'X 10\\nY 20\\n' >other.txt\nrm t1.txt\nln -s other.txt "
       "t1.txt\n" +
           zhjegy,
       changed},
      // A zhjegy that writes one student of two, with its summary or with
      // the class's.
      {"printf 'A\\t5\\n' >Eredmeny.txt\n"
       "printf '1: 0 db\\n2: 0 db\\n3: 0 db\\n4: 0 db\\n5: 1 db\\n'\n",
       "Eredmeny.txt ends too early: it lacks line 2, where zhjegy\n"
       "writes\n"
       "  B 2\n"
       "Students in the class: 2. Do not use Eredmeny.txt: check the\n"
       "file again.\n"},
      {"printf 'A\\t5\\n' >Eredmeny.txt\n" + summary2,
       "Eredmeny.txt ends too early: it lacks line 2, where zhjegy\n"},
      // As many lines as students, but another grade.
      {"printf 'A\\t5\\nB\\t3\\n' >Eredmeny.txt\n" + summary2,
       "Eredmeny.txt is not what zhjegy writes for this file. Its line 2\n"
       "is\n"
       "  B 3\n"
       "where zhjegy writes\n"
       "  B 2\n" +
           again},
      // One line more than the class has students.
      {"printf 'A\\t5\\nB\\t2\\nC\\t1\\n' >Eredmeny.txt\n" + summary2,
       "Eredmeny.txt goes on after the last student of the class: its line\n"
       "3 is\n"
       "  C 1\n" +
           again},
      // The right lines, but a summary of three students.
      {"printf 'A\\t5\\nB\\t2\\n' >Eredmeny.txt\n"
       "printf '1: 1 db\\n2: 1 db\\n3: 0 db\\n4: 0 db\\n5: 1 db\\n'\n",
       "zhjegy's summary counts 3 students, but the class has 2: the\n"
       "summary is not this class's. Do not use Eredmeny.txt: check the file\n"
       "again.\n"},
      // An Eredmeny.txt that cannot be read back.
      {summary2 + "rm -f Eredmeny.txt\nmkdir Eredmeny.txt\n",
       "t1.txt or Eredmeny.txt could not be read again to compare them with\n"
       "the check: whether Eredmeny.txt holds this class's grades is not\n"
       "known. Check the file again.\n"},
  };
  for (const auto& c : cases) {
    TempDir bin, dir;
    const fs::path checker = CheckerBesideFakeZhjegy(bin, c.script);
    WriteFile(dir / "t1.txt", "A 50\nB 20\n");
    RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
    r.out = WithoutCr(r.out);
    EXPECT_EQ(r.status, kZhjegyFailed) << c.script << r.out;
    EXPECT_NE(r.out.find("\n\n" + c.said), std::string::npos)
        << c.script << r.out;
  }
}

// An Eredmeny.txt that is the class file by another name, or no plain
// file, is said before zhjegy would run on it: zhjegy would empty the
// class, or wait on a FIFO for ever, or write the grades to a device.
// The class file stays as it was, and nothing hangs.
TEST(CheckerFaultTest, EredmenyThatIsNoPlainFileIsNotGraded) {
  const std::string same =
      "Eredmeny.txt in this folder is the class file itself under another\n"
      "name (a link): zhjegy would empty the class before reading it, so it\n"
      "was not run. Save the class as t1.txt in a folder of its own, and\n"
      "check it there.\n";
  const auto special = [](const std::string& kind, bool link) {
    return (link ? "Eredmeny.txt in this folder is a link, not to a plain "
                   "file but to\nthis: " +
                       kind + ".\n"
                 : "Eredmeny.txt in this folder is not a plain file, but "
                   "this:\n" +
                       kind + ".\n") +
           "zhjegy would wait on it, or send the grades where no file keeps "
           "them,\nso it was not run. Delete " +
           (link ? "the link" : "it") + ", and check the file again: ";
  };
  const struct {
    const char* setup;
    std::string said;
  } cases[] = {
      {"mkfifo Eredmeny.txt", special("a FIFO (a named pipe)", false)},
      {"mkfifo fifo && ln -s fifo Eredmeny.txt",
       special("a FIFO (a named pipe)", true)},
      {"ln -s /dev/null Eredmeny.txt", special("a device", true)},
      {"ln t1.txt Eredmeny.txt", same},
      {"ln -s t1.txt Eredmeny.txt", same},
      {"mv t1.txt Eredmeny.txt && ln -s Eredmeny.txt t1.txt", same},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir / "t1.txt", "A 50\n");
    RunResult r = RunShell(dir.path(),
                           std::string(c.setup) + " && exec timeout 60 \"$C\"");
    EXPECT_EQ(r.status, kZhjegyFailed) << c.setup << "\n" << r.out;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.setup << "\n"
                                                     << r.out;
    // zhjegy did not run: the report shows no summary of its.
    EXPECT_EQ(r.out.find("\n  1: "), std::string::npos) << c.setup << "\n"
                                                        << r.out;
    EXPECT_EQ(ReadFile(dir / "t1.txt"), "A 50\n") << c.setup;
  }

  // A socket in its place, which no shell command makes.
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\n");
  const int sock = BoundSocket(dir / "Eredmeny.txt");
  ASSERT_GE(sock, 0);
  RunResult r = RunChecker(dir.path(), {});
  close(sock);
  EXPECT_EQ(r.status, kZhjegyFailed) << r.out;
  EXPECT_NE(r.out.find(special("a socket", false)), std::string::npos) << r.out;
}

// A link to a plain file elsewhere is graded: the grades are in the file
// it leads to, which the report names.
TEST(CheckerFaultTest, EredmenyThatIsALinkNamesTheFileOfTheGrades) {
  for (const bool there : {true, false}) {
    TempDir dir;
    fs::create_directory(dir / "class");
    fs::create_directory(dir / "elsewhere");
    WriteFile(dir / "class" / "t1.txt", "A 50\n");
    if (there) WriteFile(dir / "elsewhere" / "grades.txt", "old\n");
    fs::create_symlink("../elsewhere/grades.txt",
                       dir / "class" / "Eredmeny.txt");
    RunResult r = RunShell(dir / "class", "exec \"$C\"");
    EXPECT_EQ(r.status, kClean) << r.out;
    EXPECT_NE(r.out.find("Results: " + (dir / "class").string() +
                         "/Eredmeny.txt\nThis is a link: the grades are in the "
                         "file it leads to,\n" +
                         (dir / "elsewhere").string() + "/grades.txt\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(ReadFile(dir / "elsewhere" / "grades.txt"), "A\t5\n");
  }
}

// Writes `bytes` to the file `name` in `dir`, an open folder.
bool WriteAt(int dir, const char* name, const std::string& bytes) {
  const int fd = openat(dir, name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool written = write(fd, bytes.data(), bytes.size()) ==
                       static_cast<ssize_t>(bytes.size());
  return close(fd) == 0 && written;
}

// A folder name of 200 bytes: 25 of them make a path longer than the
// system opens by one call.
const std::string kLongFolder(200, 'd');

// Makes `n` folders named kLongFolder, each inside the one before, from
// the open folder `at`, which it closes: no one path is too long. Returns
// the deepest, open, or -1 when a folder cannot be made.
int MakeDeepFolders(int at, int n) {
  for (int i = 0; i < n && at >= 0; ++i) {
    const int next =
        mkdirat(at, kLongFolder.c_str(), 0755) == 0
            ? openat(at, kLongFolder.c_str(), O_RDONLY | O_DIRECTORY)
            : -1;
    close(at);
    at = next;
  }
  return at;
}

// `n` times kLongFolder, each followed by a slash.
std::string DeepPath(int n) {
  std::string path;
  for (int i = 0; i < n; ++i) path += kLongFolder + "/";
  return path;
}

// A class deeper than the system opens by one path: the checker says
// that the path is too long, with status 1, and that the Eredmeny.txt
// there is an earlier run's. zhjegy is not run.
TEST(CheckerFaultTest, PathTooLongToOpenIsSaid) {
  TempDir dir;
  const std::string deep = DeepPath(25);
  const int at =
      MakeDeepFolders(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY), 25);
  ASSERT_GE(at, 0);
  ASSERT_TRUE(WriteAt(at, "t1.txt", "A 50\n"));
  ASSERT_TRUE(WriteAt(at, "Eredmeny.txt", "A\t1\n"));
  RunResult r = RunShell(dir.path(), "exec \"$C\" " + deep + "t1.txt");
  EXPECT_EQ(r.status, kInputFailed) << r.out;
  EXPECT_NE(
      r.out.find("The path of this file is too long for the system to open. "
                 "Move the\nclass's folder to a place with a shorter path "
                 "(your Documents, say),\nand check its t1.txt there.\n"
                 "The file was not checked (status 1).\n\n"
                 "The Eredmeny.txt in this folder is from an earlier run, not "
                 "from this\nfile: "),
      std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("Grading"), std::string::npos) << r.out;
  // The old results are left as they were.
  char buf[16] = {};
  const int old = openat(at, "Eredmeny.txt", O_RDONLY);
  EXPECT_EQ(read(old, buf, sizeof buf), 4);
  EXPECT_EQ(std::string(buf), "A\t1\n");
  close(old);
  close(at);
}

// On a path too long for one call, the old Eredmeny.txt is named only
// where it is: not where the path breaks off at a missing folder (in the
// middle, or the file's own), nor in a folder that holds none.
TEST(CheckerFaultTest, OldResultsOnAPathTooLongAreNamedOnlyWhereTheyAre) {
  TempDir dir;
  const std::string half = DeepPath(12), deep = DeepPath(13);
  const int at =
      MakeDeepFolders(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY), 25);
  ASSERT_GE(at, 0);
  ASSERT_TRUE(WriteAt(at, "t1.txt", "A 50\n"));
  ASSERT_EQ(mkdirat(at, "empty", 0755), 0);
  close(at);
  const std::string paths[] = {
      half + "none/" + deep + "t1.txt",
      half + deep + "none/t1.txt",
      half + deep + "empty/t1.txt",
  };
  for (const std::string& path : paths) {
    RunResult r = RunShell(dir.path(), "exec \"$C\" " + path);
    EXPECT_EQ(r.status, kInputFailed) << r.out;
    EXPECT_NE(r.out.find("The file was not checked (status 1).\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Eredmeny.txt"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Grading"), std::string::npos) << r.out;
  }
}

// Two checkers at once in one folder: each zhjegy empties Eredmeny.txt
// and writes it anew, so a checker may find it short while the other's
// zhjegy writes it. What a checker says is what it found in Eredmeny.txt,
// never that t1.txt changed, which it did not.
TEST(CheckerFaultTest, TwoCheckersOnOneFolderSayOnlyWhatTheyFound) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 20000; ++i) bytes += "S" + std::to_string(i) + " 25\n";
  WriteFile(dir / "t1.txt", bytes);
  RunResult r =
      RunShell(dir.path(),
               "\"$C\" >one.txt & \"$C\" >two.txt; b=$?; wait $!; echo $? $b");
  ASSERT_EQ(r.out.size(), 4u) << r.out;
  const int statuses[] = {r.out[0] - '0', r.out[2] - '0'};
  const char* const reports[] = {"one.txt", "two.txt"};
  for (int i = 0; i < 2; ++i) {
    const std::string report = ReadFile(dir / reports[i]);
    EXPECT_TRUE(statuses[i] == kClean || statuses[i] == kZhjegyFailed)
        << report;
    EXPECT_EQ(report.find("t1.txt changed"), std::string::npos) << report;
    if (statuses[i] == kZhjegyFailed) {
      EXPECT_NE(report.find("\n\nEredmeny.txt "), std::string::npos) << report;
    }
  }
}

// A zhjegy that writes much to standard error, more than a pipe holds,
// while its standard output is open, is read to its end all the same.
TEST(CheckerFaultTest, ChildWritingMuchToStandardErrorIsNotDeadlocked) {
  TempDir bin, dir;
  const fs::path checker = CheckerBesideFakeZhjegy(
      bin, "head -c 300000 /dev/zero >&2\nexec '" +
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
  int failed = 0;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 10) << "the checker reads the file more than 9 times";
    RunResult r = RunWithFaults(
        dir.path(), strace,
        "-P '" + (dir / "t1.txt").string() +
            "' -e inject=read:error=EIO:when=" + std::to_string(n),
        /*children=*/false);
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
// finds the zhjegy beside its real file: started by its bare name from
// PATH, through a link, past a folder and a file that may not be run named
// as it is; and started by a relative path through the link.
TEST(CheckerFaultTest, FindsItselfFromPathWithoutProc) {
#if ZHJEGY_UNDER_ASAN
  GTEST_SKIP() << "the sanitizers' runtime ends a program without /proc";
#endif
  const std::string without_proc = WithoutProc();
  if (without_proc.empty())
    GTEST_SKIP() << "hiding /proc needs unshare (as root, or with user "
                    "namespaces) or a strace that may trace";
  TempDir bin, decoys, dir;
  fs::create_symlink(CheckerPath(), bin / "zhjegy-ellenor");
  fs::create_directories(decoys / "folder" / "zhjegy-ellenor");
  fs::create_directory(decoys / "file");
  WriteFile(decoys / "file" / "zhjegy-ellenor", "no program\n");
  WriteFile(dir / "t1.txt", "A 50\n");
  const std::string scripts[] = {
      "PATH=\"" + (decoys / "folder").string() + ":" +
          (decoys / "file").string() + ":" + bin.path().string() +
          ":$PATH\" exec zhjegy-ellenor",
      "exec " +
          (bin / "zhjegy-ellenor").lexically_relative(dir.path()).string(),
  };
  for (const std::string& script : scripts) {
    fs::remove(dir / "Eredmeny.txt");
    RunResult r =
        RunShell(dir.path(), "exec " + without_proc + "'" + script + "'");
    EXPECT_EQ(r.status, kClean) << script << "\n" << r.out << r.err;
    ASSERT_TRUE(fs::exists(dir / "Eredmeny.txt")) << script;
    EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"})) << script;
  }
}

// A folder that may not be entered and a file that may not be read are
// told apart from a file that is not there. Root may enter and read
// everything: it runs copies of the programs as nobody instead.
TEST(CheckerFaultTest, FoldersAndFilesWithoutRightsAreNamed) {
  TempDir bin, root;
  fs::create_directory(root / "locked");
  WriteFile(root / "locked" / "t1.txt", "A 50\n");
  fs::create_directory(root / "unread");
  WriteFile(root / "unread" / "t1.txt", "A 50\n");
  fs::permissions(root / "unread" / "t1.txt", fs::perms::none);
  const RightsBack unread{root / "unread" / "t1.txt"};
  fs::permissions(root / "locked", fs::perms::none);
  const RightsBack locked{root / "locked"};
  // Rights bind this user when it cannot read the file either.
  const bool bound = access((root / "unread" / "t1.txt").c_str(), R_OK) != 0;
  std::vector<fs::path> command = {CheckerPath()};
  if (!bound) {
    if (geteuid() != 0 || zhjegy_test::FindProgram("setpriv").empty())
      GTEST_SKIP() << "this user may read every file, and changing to "
                      "another user needs root and setpriv";
    // Copies of the programs that the other user may run.
    fs::permissions(bin.path(), fs::perms::all);
    fs::permissions(root.path(), fs::perms::all);
    fs::permissions(root / "unread", fs::perms::all);
    for (const fs::path& p : {CheckerPath(), zhjegy_test::ProgramPath()}) {
      fs::copy_file(p, bin / p.filename().string());
    }
    command = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
               "--clear-groups", bin / "zhjegy-ellenor"};
  }
  const auto run = [&](const fs::path& file) {
    std::vector<fs::path> args(command.begin() + 1, command.end());
    args.push_back(file);
    RunResult r = RunProgram(command[0], root.path(), args, kEnglishEnv);
    r.out = WithoutCr(r.out);
    return r;
  };
  RunResult r = run(root / "locked" / "t1.txt");
  EXPECT_EQ(r.status, kInputFailed);
  EXPECT_EQ(r.out, Said("Checking ", root / "locked" / "t1.txt") +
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
  const fs::path strace = UsableStrace();
  if (strace.empty()) GTEST_SKIP() << "no usable strace";
  std::string bytes;
  for (int i = 0; i < 3000; ++i)
    bytes += "K" + std::to_string(10000 + i) + " 10 20\n";
  for (const char* when : kFailingReads) {
    TempDir dir;
    WriteFile(dir / "t1.txt", bytes);
    RunResult r = RunWithFailingReads(dir.path(), strace, dir / "t1.txt", when);
    EXPECT_EQ(r.status, kInputFailed) << when << "\n" << r.out;
    const std::string results = ReadFile(dir / "Eredmeny.txt");
    const auto lines = std::count(results.begin(), results.end(), '\n');
    EXPECT_GT(lines, 0) << when;
    EXPECT_LT(lines, 3000) << when;
    EXPECT_NE(r.out.find("zhjegy's status: 1, reading t1.txt failed part of "
                         "the way. Lines of\nEredmeny.txt, written before the "
                         "failure: " +
                         std::to_string(lines) +
                         ". It lacks the rest: do\nnot use it.\n"),
              std::string::npos)
        << when << "\n"
        << r.out;
  }
}

// A read that fails after the empty line that ends the class touches
// nothing zhjegy reads: it grades, and the checker warns of the unread
// part.
TEST(CheckerFaultTest, FailedReadAfterTheClassIsAWarning) {
  const fs::path strace = UsableStrace();
  if (strace.empty()) GTEST_SKIP() << "no usable strace";
  std::string bytes = "A 50\n\n";
  // Blanks after the class: no student there, only bytes to read.
  for (int i = 0; i < 5000; ++i) bytes += "     \n";
  for (const char* when : kFailingReads) {
    TempDir dir;
    WriteFile(dir / "t1.txt", bytes);
    RunResult r = RunWithFailingReads(dir.path(), strace, dir / "t1.txt", when);
    EXPECT_EQ(r.status, kWarned) << when << "\n" << r.out;
    EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"})) << when;
    EXPECT_NE(r.out.find("WARNING: a part of the file that could not be read "
                         "(1 line)\n"),
              std::string::npos)
        << when << "\n"
        << r.out;
    EXPECT_NE(r.out.find("Students graded: 1.\n"), std::string::npos)
        << when << "\n"
        << r.out;
    // The part has no line to show, and so none more.
    EXPECT_EQ(r.out.find("more line"), std::string::npos) << when << "\n"
                                                          << r.out;
  }
}

// However zhjegy ends, the checker says it in words: a status that zhjegy
// never gives, a signal (one that is not SIGKILL, too), and a status 2
// after zhjegy closed its standard output and wrote to its standard error.
TEST(CheckerFaultTest, ZhjegysEndIsSaidAsItWas) {
  const std::string status2 =
      "  1: 1 db\n"
      "zhjegy's status: 2, it could not write Eredmeny.txt. Close\n"
      "Eredmeny.txt if Excel has it open, check that the folder may be\n"
      "written to, and check the file again.\n";
  const std::tuple<const char*, int, std::string> cases[] = {
      {"exit 3", kZhjegyFailed, "zhjegy stopped unexpectedly (status 3).\n"},
      {"kill -s TERM $$", kZhjegyFailed,
       "zhjegy stopped unexpectedly (status 143).\n"},
      {"kill -s HUP $$", kZhjegyFailed,
       "zhjegy stopped unexpectedly (status 129).\n"},
      {"echo '1: 1 db'; exec >&-; echo 'Eredmeny.txt: write error' >&2; "
       "exit 2",
       kResultsFailed, status2},
      // Status 1, and what Eredmeny.txt holds after it: nothing, a line,
      // or something that is no file to read.
      {": >Eredmeny.txt; exit 1", kInputFailed,
       "zhjegy's status: 1, it could not read t1.txt. Eredmeny.txt is now\n"
       "empty.\n"},
      {"printf 'A\\t5\\n' >Eredmeny.txt; exit 1", kInputFailed,
       "zhjegy's status: 1, reading t1.txt failed part of the way. Lines "
       "of\nEredmeny.txt, written before the failure: 1. It lacks the rest: "
       "do\nnot use it.\n"},
      {"rm -f Eredmeny.txt; mkfifo Eredmeny.txt; exit 1", kInputFailed,
       "zhjegy's status: 1, it could not read t1.txt to its end. "
       "Eredmeny.txt\nlacks grades: do not use it.\n"},
  };
  for (const auto& [script, status, words] : cases) {
    TempDir alone, dir;
    const fs::path checker = CheckerBesideFakeZhjegy(alone, script);
    WriteFile(dir / "t1.txt", "A 50\n");
    RunResult r = RunProgram(checker, dir.path(), {}, kEnglishEnv);
    EXPECT_EQ(r.status, status) << script;
    // The check's verdict, and that no grades were made, close the report,
    // however zhjegy ended.
    const std::string want = Said("Grading with zhjegy in ", dir.path()) +
                             "\n" + words + kCleanVerdict;
    ASSERT_GE(r.out.size(), want.size()) << script << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - want.size()), want) << script;
  }
}

// What a program writes to standard error after it closed its standard
// output reaches the checker whole.
TEST(CheckerFaultTest, StandardErrorIsReadAfterStandardOutputCloses) {
  TempDir alone, dir;
  CheckerBesideFakeZhjegy(alone,
                          "echo out; exec >&-; i=0; while [ $i -lt 100 ]; "
                          "do echo \"error line $i\" >&2; i=$((i+1)); done; "
                          "exit 2");
  std::string err;
  for (int i = 0; i < 100; ++i) err += "error line " + std::to_string(i) + "\n";
  const ellenor::ChildRun run = ellenor::RunIn(alone / "zhjegy", dir.path());
  EXPECT_EQ(run.failure, ellenor::RunFailure::kNone);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "out\n");
  EXPECT_EQ(run.err, err);
}

// Each pipe is read to its own end, however long after the other one's:
// what comes on the one still open a while later is not lost.
TEST(CheckerFaultTest, EachPipeIsReadToItsEndAfterTheOtherCloses) {
  const struct {
    const char* script;
    const char* out;
    const char* err;
  } cases[] = {
      {"echo out; exec >&-; sleep 1; echo late >&2", "out\n", "late\n"},
      {"echo err >&2; exec 2>&-; sleep 1; echo late", "late\n", "err\n"},
  };
  for (const auto& c : cases) {
    TempDir alone, dir;
    CheckerBesideFakeZhjegy(alone, c.script);
    const ellenor::ChildRun run = ellenor::RunIn(alone / "zhjegy", dir.path());
    EXPECT_EQ(run.failure, ellenor::RunFailure::kNone) << c.script;
    EXPECT_EQ(run.status, 0) << c.script;
    EXPECT_EQ(run.out, c.out) << c.script;
    EXPECT_EQ(run.err, c.err) << c.script;
  }
}

// The child that would run zhjegy cannot enter the class's folder (it was
// taken away, say, after the check): the checker says so, and zhjegy does
// not run.
TEST(CheckerFaultTest, FolderThatZhjegyCannotRunInIsNamed) {
  const fs::path strace = UsableStrace();
  if (strace.empty()) GTEST_SKIP() << "no usable strace";
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\n");
  RunResult r =
      RunWithFaults(dir.path(), strace, "-e inject=chdir:error=EACCES");
  EXPECT_EQ(r.status, kZhjegyFailed) << r.out;
  const std::string want =
      Said("Grading with zhjegy in ", dir.path()) +
      "\n"
      "The checker could not enter the class's folder, so zhjegy did not\n"
      "run: " +
      Shown(dir.path()) + "\n" + kCleanVerdict;
  ASSERT_GE(r.out.size(), want.size()) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - want.size()), want);
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
}

// Names that a shell's glob gives the checker are shown with their
// control bytes as codes: a file named as an option with escape sequences
// in it, and a class file whose name holds one. No ESC reaches the screen.
TEST(CheckerFaultTest, EscapesInNamesFromAGlobAreShownAsCodes) {
  const struct {
    std::string name;
    int status;
    std::string starts;
  } cases[] = {
      {"--\x1b]0;PWNED\x07\x1b[2J", 5,
       "Unknown option: --<1B>]0;PWNED<07><1B>[2J\n"},
      {"t1\x1b[2J.txt", kZhjegyFailed, "Checking "},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFile(dir / c.name, "A 50\n");
    RunResult r = RunShell(dir.path(), "exec \"$C\" *");
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_EQ(r.out.substr(0, c.starts.size()), c.starts) << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
  }
  TempDir dir;
  WriteFile(dir / "t1\x1b[2J.txt", "A 50\n");
  RunResult r = RunShell(dir.path(), "exec \"$C\" *");
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Checking " + Shown(dir.path()) + "/t1<1B>[2J.txt");
}

// zhjegy under a limit on the size of a file (ulimit -f) fails to write
// Eredmeny.txt as on a full disk: status 2, passed on, in words.
TEST(CheckerFaultTest, ZhjegyUnderAFileSizeLimitIsStatus2) {
  std::string input;
  for (int i = 0; i < 1000; ++i)
    input += "K" + std::to_string(1000 + i) + " 50\n";
  TempDir dir;
  WriteFile(dir / "t1.txt", input);
  // One block (512 or 1024 bytes); the results are 8000. The report goes
  // through a pipe, which no limit binds, to a file that cat writes
  // without the limit; the checker's status comes back on fd 4.
  RunResult r =
      RunShell(dir.path(),
               "exec 3>&1; s=$({ { ulimit -f 1; \"$C\"; echo $? >&4; } "
               "| cat >&3; } 4>&1); exit $s");
  EXPECT_EQ(r.status, kResultsFailed) << r.out;
  const std::string want =
      Said("Grading with zhjegy in ", dir.path()) +
      "\n"
      "zhjegy's status: 2, it could not write Eredmeny.txt. Close\n"
      "Eredmeny.txt if Excel has it open, check that the folder may be\n"
      "written to, and check the file again.\n"
      "\n"
      "How zhjegy reads the columns:\n"
      "  1      \"K1000\"          the code\n"
      "  2      50               counted as points\n"
      "\n"
      "No warnings: every line is a student, with a code and whole points.\n"
      "\n"
      "No grades of this class were made, or not all: see zhjegy's status\n"
      "above. Do not use Eredmeny.txt.\n";
  ASSERT_GE(r.out.size(), want.size()) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - want.size()), want);
}

// Started without /proc by a name that is on no PATH, the checker cannot
// tell where it is: it says that zhjegy was not found, and never runs a
// zhjegy that stands in the current folder, the class's own.
TEST(CheckerFaultTest, UnknownOwnPlaceNeverRunsAZhjegyOfTheClassFolder) {
#if ZHJEGY_UNDER_ASAN
  GTEST_SKIP() << "the sanitizers' runtime ends a program without /proc";
#endif
  const std::string without_proc = WithoutProc();
  const fs::path bash = zhjegy_test::FindProgram("bash");
  if (without_proc.empty() || bash.empty())
    GTEST_SKIP() << "needs bash, and unshare or a strace that may trace";
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\n");
  WriteFile(dir / "zhjegy", "#!/bin/sh\necho ran >decoy.txt\n");
  fs::permissions(dir / "zhjegy", fs::perms::owner_all);
  // bash's exec -a gives the checker a name of its choosing as argv[0].
  RunResult r = RunShell(
      dir.path(), "exec " + without_proc + "'exec \"" + bash.string() +
                      "\" -c \"exec -a zhjegy-ellenor-nowhere \\\"\\$C\\\"\"'");
  EXPECT_EQ(r.status, kZhjegyFailed) << r.out << r.err;
  EXPECT_NE(r.out.find("zhjegy-ellenor could not tell where its own program "
                       "file is, so it\ncannot find the zhjegy beside it. "
                       "Start zhjegy-ellenor by its full\npath.\n"),
            std::string::npos)
      << r.out;
  EXPECT_FALSE(fs::exists(dir / "decoy.txt"));
  EXPECT_FALSE(fs::exists(dir / "Eredmeny.txt"));
}

// zhjegy gets the three standard descriptors and no other: not one that
// the checker was given by its own parent, low or high.
TEST(CheckerFaultTest, ZhjegyInheritsNoOtherDescriptor) {
  const std::string zhjegy = zhjegy_test::ProgramPath().string();
  TempDir bin, dir;
  // The stand-in tells which of the descriptors it has, then grades.
  const fs::path checker = CheckerBesideFakeZhjegy(
      bin,
      "for fd in 3 4 9; do if (: <&$fd) 2>/dev/null; then echo $fd "
      ">>inherited.txt; fi; done\nexec '" +
          zhjegy + "'");
  WriteFile(dir / "t1.txt", "A 50\n");
  // A preloaded library (faketime's, say) would open a descriptor of its
  // own in the stand-in: the checker runs without it.
  RunResult r = RunShell(dir.path(),
                         "unset LD_PRELOAD; "
                         "exec 3<t1.txt 4>extra.txt 9<t1.txt; "
                         "exec '" +
                             checker.string() + "'");
  EXPECT_EQ(r.status, kClean) << r.out;
  EXPECT_FALSE(fs::exists(dir / "inherited.txt"))
      << ReadFile(dir / "inherited.txt");
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5"}));
}

// zhjegy starts with the signals that the checker ignores for itself
// (SIGPIPE, SIGXFSZ) as they are by default, as a program started alone
// does, also when the checker was started with them ignored.
TEST(CheckerFaultTest, ZhjegyStartsWithDefaultSignals) {
  if (!fs::exists("/proc/self/status"))
    GTEST_SKIP() << "the ignored signals are read from /proc";
  const fs::path bash = zhjegy_test::FindProgram("bash");
  if (bash.empty()) GTEST_SKIP() << "bash is not installed";
  TempDir bin;
  // The stand-in is a shell, which keeps the signals as it got them.
  const fs::path checker = CheckerBesideFakeZhjegy(
      bin, "grep '^SigIgn:' /proc/$$/status >ignored.txt\nexec '" +
               zhjegy_test::ProgramPath().string() + "'");
  for (const char* start : {"", "trap '' PIPE XFSZ; "}) {
    TempDir dir;
    WriteFile(dir / "t1.txt", "A 50\n");
    RunResult r =
        RunShell(dir.path(),
                 std::string(start) + "exec '" + checker.string() + "'", bash);
    EXPECT_EQ(r.status, kClean) << start << r.out;
    const std::string line = ReadFile(dir / "ignored.txt");
    const unsigned long long ignored =
        std::strtoull(line.c_str() + line.find('\t') + 1, nullptr, 16);
    EXPECT_EQ(ignored & (1ull << (SIGPIPE - 1)), 0u) << start << line;
    EXPECT_EQ(ignored & (1ull << (SIGXFSZ - 1)), 0u) << start << line;
  }
}

// A report to a reader that has gone (`| (exec true)`) fails to be
// written: status 6, not the end of the checker by SIGPIPE; zhjegy grades
// all the same. The pipe's one reader is gone before the checker starts.
TEST(CheckerFaultTest, ReportToAReaderThatHasGoneIsStatus6) {
  TempDir dir;
  WriteFile(dir / "t1.txt", "A 50\nB 20\n");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  RunResult r =
      RunShell(dir.path(), "exec 3<>pipe 4>pipe 3<&-; exec \"$C\" >&4");
  EXPECT_EQ(r.status, kReportFailed);
  EXPECT_EQ(ReadFile(dir / "Eredmeny.txt"), Lines({"A\t5", "B\t2"}));
}

}  // namespace
