// Helpers shared by the tests: scratch directories, whole-file I/O, and
// running the real zhjegy program.

#ifndef ZHJEGY_TESTS_TESTUTIL_H_
#define ZHJEGY_TESTS_TESTUTIL_H_

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Infile.h"
#include "Outfile.h"

// ZHJEGY_UNDER_ASAN is 1 when the tests, and so the program, are built
// with AddressSanitizer (by GCC or by clang).
#if defined(__SANITIZE_ADDRESS__)
#define ZHJEGY_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZHJEGY_UNDER_ASAN 1
#endif
#endif
#ifndef ZHJEGY_UNDER_ASAN
#define ZHJEGY_UNDER_ASAN 0
#endif

namespace zhjegy_test {

/// The line end that text-mode output produces on this platform.
#ifdef _WIN32
inline constexpr const char* kEol = "\r\n";
#else
inline constexpr const char* kEol = "\n";
#endif

/// A fresh, empty directory under the system's temporary directory,
/// removed with everything in it when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// The path of `name` inside the directory.
  std::filesystem::path operator/(const std::string& name) const {
    return path_ / name;
  }

 private:
  std::filesystem::path path_;
};

/// Writes `bytes` to `p` exactly as given (binary mode).
void WriteFile(const std::filesystem::path& p, const std::string& bytes);

/// The exact bytes of `p` (binary mode). Throws std::runtime_error when
/// `p` cannot be opened, so that a missing file never passes for an empty
/// one.
std::string ReadFile(const std::filesystem::path& p);

/// Joins `lines`, ending each with kEol.
std::string Lines(const std::vector<std::string>& lines);

/// The code point `cp`, below U+10000, in UTF-8.
std::string Utf8(uint32_t cp);

/// The five-line grade summary that the program prints for the counts `db`
/// of grades 1 to 5.
std::string Summary(const std::array<int, 5>& db);

/// What a run of the program left behind.
struct RunResult {
  int status = -1;     ///< Exit status; -1 if it did not exit normally.
  std::string out;     ///< Standard output, exact bytes.
  std::string err;     ///< Standard error, exact bytes.
  long peak_kib = -1;  ///< Peak resident memory in KiB; -1 if not measured.
};

/// The zhjegy executable that the build made.
std::filesystem::path ProgramPath();

/// The checker, zhjegy-ellenor, that the build made beside zhjegy.
std::filesystem::path CheckerPath();

/// zhjegy as the build made it, but writing a megabyte to standard error
/// before it starts: more than a pipe holds.
std::filesystem::path LoudZhjegyPath();

/// Runs `program` with `dir` as its working directory and `args` as its
/// arguments (paths keep every character of their names, on Windows too),
/// its standard input empty and its output taken. `env` (POSIX only) holds
/// NAME=VALUE settings added to the environment for it.
RunResult RunProgram(const std::filesystem::path& program,
                     const std::filesystem::path& dir,
                     const std::vector<std::filesystem::path>& args = {},
                     const std::vector<std::string>& env = {});

/// Runs the zhjegy executable that the build made, with `dir` as its
/// working directory and `args` as its arguments. A positive
/// `address_space_limit` (bytes; honoured on Linux and other POSIX systems
/// only) caps the memory that the program can map. A non-empty `wrapper`
/// (POSIX only; its first element an absolute path) runs the program under
/// that command, with the program's path and `args` after it.
RunResult RunZhjegy(const std::filesystem::path& dir,
                    const std::vector<std::string>& args = {},
                    long long address_space_limit = 0,
                    const std::vector<std::string>& wrapper = {});

/// True when this system enforces a limit on a process's address space
/// (RLIMIT_AS): a process under a limit of 64 MiB cannot map 256 MiB.
/// Linux does; macOS, for one, accepts the limit and ignores it. Always
/// false on Windows.
bool AddressSpaceLimitHolds();

/// The absolute path of the program `name`, looked up in PATH; empty when
/// it is not there. POSIX only: empty on Windows.
std::filesystem::path FindProgram(const std::string& name);

/// Why strace cannot inject faults into the programs here: it is not in
/// PATH, or it may not trace (ptrace is not permitted); empty when it can,
/// and then `strace` holds its path. Never empty on Windows.
std::string StraceMissing(std::filesystem::path& strace);

/// strace, when it is installed and may trace here; empty otherwise. A
/// missing strace is logged and the caller skips, or, when
/// ZHJEGY_REQUIRE_STRACE is set in the environment (CI sets it), it is a
/// failure of the calling test.
std::filesystem::path UsableStrace();

/// `s` without its CRs: a Windows program ends the lines it writes to a
/// file or a pipe with CR LF.
std::string WithoutCr(const std::string& s);

/// One record as zhjegy grades it: as read, and its code and grade.
struct GradedRecord {
  Hallg record;
  ZHjegy result;
};

/// How zhjegy grades the class at `file`, as its main() does: each record
/// in turn, read and graded by zhjegy's own enumerator. The n-th record is
/// the file's n-th line, for the data ends at the first empty line.
/// REQUIRES: zhjegy reads the file (it starts with no UTF-16 mark).
std::vector<GradedRecord> ZhjegyGrades(const std::filesystem::path& file);

}  // namespace zhjegy_test

#endif  // ZHJEGY_TESTS_TESTUTIL_H_
