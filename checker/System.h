// What the checker needs of the system it runs on: its own place, the
// user's language, the console, and running zhjegy.

#ifndef ZHJEGY_CHECKER_SYSTEM_H_
#define ZHJEGY_CHECKER_SYSTEM_H_

#include <filesystem>
#include <string>

namespace ellenor {

/// The file name of the zhjegy program on this system.
const char* ZhjegyFileName();

/// The checker's own program file; empty when the system does not tell.
/// `argv0` is the name the checker was started by, used where the system
/// has no better source.
std::filesystem::path OwnPath(const std::filesystem::path& argv0);

/// True when `file` is named t1.txt: on Windows in any letter case, as its
/// file system takes names; elsewhere exactly.
bool NamedT1(const std::filesystem::path& file);

/// True when the user's language is Hungarian: on Windows the user's UI
/// language; elsewhere the first of LC_ALL, LC_MESSAGES and LANG that is
/// set, starting with "hu".
bool UserIsHungarian();

/// `path` as UTF-8 text (on POSIX systems its bytes as they are).
std::string PathText(const std::filesystem::path& path);

/// Bytes in the system's 8-bit code page turned into UTF-8: on Windows the
/// ANSI code page; elsewhere the bytes unchanged.
std::string FromAnsi(const std::string& bytes);

/// What a run of a program gave.
struct ChildRun {
  bool started = false;  ///< False when the program could not be started.
  int status = -1;       ///< Its exit status; 128 + N for a signal N.
  std::string out;       ///< Its standard output, CRs left out.
  std::string err;       ///< Its standard error, CRs left out.
};

/// Runs `program`, with no arguments, in the folder `dir`, its standard
/// input empty, and waits for it to end. The program's path is taken as it
/// is: no shell and no search of PATH is involved.
/// REQUIRES: the program writes no more than a few kilobytes to standard
/// error (zhjegy writes one line at most).
ChildRun RunIn(const std::filesystem::path& program,
               const std::filesystem::path& dir);

/// Standard output, in the way the user sees it: a Windows console gets
/// UTF-16, a file or a pipe UTF-8 (with CR LF on Windows); other systems
/// get UTF-8.
class Screen {
 public:
  Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  /// Writes `utf8` as it is.
  void Write(const std::string& utf8);

  /// True when the window closes as soon as the checker ends: on Windows,
  /// when it was started from Explorer (a double-click or a drop) and the
  /// console is its own, with its input and output on it. Never true when
  /// started from a console or with its input or output redirected, nor
  /// on other systems.
  bool OwnsWindow() const;

  /// Shows `prompt` and waits until Enter is pressed.
  /// REQUIRES: OwnsWindow().
  void WaitForEnter(const std::string& prompt);

 private:
  // Standard output is a Windows console; other systems have no use for it.
  [[maybe_unused]] bool console_ = false;
};

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_SYSTEM_H_
