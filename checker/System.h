// What the checker needs of the system it runs on: its own place, the
// user's language, the console, and running zhjegy.

#ifndef ZHJEGY_CHECKER_SYSTEM_H_
#define ZHJEGY_CHECKER_SYSTEM_H_

#include <filesystem>
#include <string>

#include "Decoder.h"
#include "Encoding.h"
#include "Infile.h"

namespace ellenor {

/// True when something is at `path`, however long the path: one longer
/// than the system takes whole is followed a folder at a time.
bool ExistsAtAnyLength(const std::filesystem::path& path);

/// True when `dir` is too long a path for the system to start a program
/// in: on Windows, a folder past MAX_PATH as programs take it; never
/// elsewhere, where a path the checker can open can be entered too.
bool TooLongToStartIn(const std::filesystem::path& dir);

/// The file name of the zhjegy program on this system.
const char* ZhjegyFileName();

/// Makes sure that standard input, output and error are open: each that
/// is closed is opened on the null device, so that no file the checker
/// opens later takes its place. Returns false when standard output was
/// closed: nothing the checker writes can then be seen. Call first.
bool OpenStandardStreams();

/// The checker's own program file, its links resolved; empty when it
/// cannot be found. Linux, macOS and FreeBSD tell it; elsewhere, `argv0`
/// (the name the checker was started by) is taken as a path, or, when it
/// holds no slash, looked up on PATH as a shell does.
std::filesystem::path OwnPath(const std::filesystem::path& argv0);

/// The path the system opens for `file`: absolute, and on POSIX systems
/// with every link of its folders and every ".." resolved as the system
/// resolves them (the file itself need not exist). A link in the last
/// place is kept as it is: zhjegy, started in the link's folder, opens the
/// link, and writes Eredmeny.txt beside it. On Windows, Windows itself
/// makes it absolute (GetFullPathNameW), ".." resolved by the letters of
/// the path: a share's path keeps its form (\\server\share\...), and a
/// path that starts with \\?\ is given without it where the plain path
/// names the same file (C:\dir, \\server\share\dir), for msvcrt's stat
/// takes no "?" in a path; else it is kept whole.
std::filesystem::path SystemPath(const std::filesystem::path& file);

/// Opens `in` on the file at `file` as Infile::Megnyit() does, but never
/// waits: a FIFO opens at once, and when no program writes to it, it
/// reads as empty. A file that is no regular one, no folder and no FIFO
/// (a device, a socket) is first opened without waiting, and is not
/// opened at all when that fails. Returns false when it cannot be opened.
bool OpenWithoutWaiting(Infile& in, const std::filesystem::path& file);

/// True when `file` is named t1.txt: on Windows in any letter case, as its
/// file system takes names; elsewhere exactly.
bool NamedT1(const std::filesystem::path& file);

/// True when `file`'s name ends in .txt.txt (in any letter case), as a
/// file does that was saved as "t1.txt" where Explorer hides extensions.
bool NamedTxtTxt(const std::filesystem::path& file);

/// The ending of `file`'s name when it is that of a spreadsheet's text
/// export other than .txt: ".csv" (LibreOffice Calc adds it to a Text CSV
/// file's name) or ".tsv" (Google Sheets' tab-separated download), in
/// lower case whatever case the name has; "" for any other name.
std::string ExportEnding(const std::filesystem::path& file);

/// True when the user's language is Hungarian: on Windows the user's UI
/// language; elsewhere the first of LC_ALL, LC_MESSAGES and LANG that is
/// set, starting with "hu".
bool UserIsHungarian();

/// `path` as UTF-8 text (on POSIX systems its bytes as they are).
std::string PathText(const std::filesystem::path& path);

/// The code page that the class files of this user are likely saved in,
/// for bytes that are not UTF-8: on Windows the ANSI code page; elsewhere
/// Windows-1250 for a Hungarian user, and for others Windows-1252 unless
/// the bytes hold a Hungarian ő or ű (FromWestOrHungarian).
Decoder AnsiDecoder(bool hungarian);

/// How a run of a program went wrong, if it did.
enum class RunFailure {
  kNone,        ///< It ran and ended; its status is known.
  kNotStarted,  ///< It could not be started.
  kFolder,      ///< The folder to run it in could not be entered.
  kNotWaited,   ///< It was started, but how it ended is not known.
};

/// What a run of a program gave.
struct ChildRun {
  RunFailure failure = RunFailure::kNotStarted;
  int status = -1;  ///< Its exit status; 128 + N for a signal N.
  std::string out;  ///< Its standard output, CRs left out.
  std::string err;  ///< Its standard error, CRs left out.
};

/// Runs `program`, with no arguments, in the folder `dir`, and waits for it
/// to end. It gets three handles and no other: the null device as its
/// standard input, and a pipe each for its standard output and error,
/// which are read together, so that the program never waits on a full
/// pipe whatever it writes to either. The program's path is taken as it
/// is: no shell and no search of PATH is involved. On Windows `dir` may be
/// a share's folder.
ChildRun RunIn(const std::filesystem::path& program,
               const std::filesystem::path& dir);

/// Standard output, in the way the user sees it: a Windows console gets
/// UTF-16, a file or a pipe UTF-8 (with CR LF on Windows). Other systems
/// get the encoding of the locale's codeset (LC_ALL, LC_CTYPE or LANG, the
/// first that is set, as the C library takes them; the codeset in the
/// locale's name where that locale is not installed): UTF-8, Latin-1,
/// Latin-2 or Latin-9, and ASCII for any other (see Encode()). In the C
/// or POSIX locale, and where no codeset can be told, UTF-8.
class Screen {
 public:
  Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  /// Writes `utf8` as it is; on a failure, writes nothing more.
  void Write(const std::string& utf8);

  /// True when a write failed (standard output closed, or a full device),
  /// or when MarkFailed() was called: what was written was not all seen.
  bool Failed() const { return failed_; }
  void MarkFailed() { failed_ = true; }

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
  bool failed_ = false;
  // What standard output is written in, but on a Windows console.
  [[maybe_unused]] Encoding encoding_ = Encoding::kUtf8;
  // Standard output is a Windows console; other systems have no use for it.
  [[maybe_unused]] bool console_ = false;
};

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_SYSTEM_H_
