// The student file, read one record per call.

#ifndef ZHJEGY_SRC_INFILE_H_
#define ZHJEGY_SRC_INFILE_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <streambuf>
#include <string>
#include <vector>

/// Outcome of the last read: `norm` when a record was read, `abnorm` when the
/// data is over (end of file or an empty line).
enum Statusz { norm = 0, abnorm = 1 };

/// One student as read from the input file.
struct Hallg {
  std::string Neptun;           ///< The student's code, the line's first token.
  std::vector<int32_t> Pontok;  ///< The points, in the order of the line.
};

/// What a read found beyond the record, for a program that explains to the
/// teacher how each line was read (the checker). Offsets count bytes of
/// `Szoveg`.
struct Sor {
  /// The line as read: without its line end, cut at a Ctrl-Z. Empty when
  /// the read found no record.
  std::string Szoveg;
  std::size_t Kod = 0;      ///< Where the code starts.
  std::size_t Maradek = 0;  ///< Where the first token that is no point
                            ///< starts; the size of `Szoveg` when every
                            ///< token after the code was a point.
  /// Where each point starts that follows the one before it directly, with
  /// no whitespace between (the -5 of `10-5`).
  std::vector<std::size_t> Tapadt;
  /// When the read found no record: true at the end of the file (or at a
  /// Ctrl-Z), false at an empty line, after which reading goes on with the
  /// line after it.
  bool Vege = false;
  /// When the read failed: true when the file starts with a UTF-16
  /// byte-order mark, false when reading the file failed.
  bool Utf16 = false;
};

/// The input file of student records, one record per line.
///
/// Line format: the first whitespace-separated token is the code, taken as
/// it stands; the tokens after it are points, decimal integers with an
/// optional sign that fit into 32 bits. The first thing that is not such an
/// integer ends the points, and the rest of the line is ignored. The data
/// ends at the end of the file or at the first empty line.
///
/// The file is read as Windows text mode reads it, on every platform: a CR
/// directly before a LF belongs to the line end, every other CR is
/// whitespace, and a Ctrl-Z byte (0x1A) ends the file where it stands.
///
/// An Infile owns its stream; it cannot be copied. Destroying it closes a
/// file that is still open.
class Infile {
 public:
  /// Opens the file `fn` for reading in text mode; reads nothing yet, but
  /// notes the size of a regular file, by which a failed read is told from
  /// the end of the file (see Read()).
  /// If it cannot be opened or is a directory, ends the process as Hiba()
  /// does.
  void Nyit(std::string fn);

  /// Opens the file at `fn` as Nyit() does, but returns false where Nyit()
  /// would end the process. The path may hold any character the system
  /// allows in a file name (Windows: any UTF-16 name).
  bool Megnyit(const std::filesystem::path& fn);

  /// Reads the next line.
  /// REQUIRES: Nyit() has succeeded and Zar() has not been called.
  /// On a non-empty line: `sf` is `norm` and `df` holds that line's record;
  /// its code is empty when the line holds only whitespace. A line of CRs
  /// alone is empty only when it is one CR before the LF.
  /// On an empty line or at the end of the file (or at a Ctrl-Z): `sf` is
  /// `abnorm` and `df` is left as it was.
  /// The input cannot be read, and the process ends as Hiba() does, when:
  /// - the stream reports a read error, even one that a retry would get
  ///   past; it is not taken for the end of the data;
  /// - the stream ends before the size that a regular file had when it was
  ///   opened, with no Ctrl-Z there. Some libraries (libc++, the library of
  ///   macOS and FreeBSD) take a failed read for the end of the file and
  ///   report nothing; the size tells. The end of the data on purpose (an
  ///   empty line, a Ctrl-Z) is no error, whatever stands after it. A file
  ///   that grows while it is read is read up to where the stream finds
  ///   its end, and a failed read in the part added after it was opened
  ///   goes unseen; one that shrinks while it is read is a failed read.
  ///   A failed read that the C library below such a stream makes again
  ///   and gets past loses nothing, and leaves no sign to find.
  ///   A pipe or a device has no size: there, a failed read that the
  ///   stream does not report looks like the end of the file. On Windows,
  ///   where the stream itself stops at a Ctrl-Z, the size says nothing,
  ///   and the library's own report is all there is (MinGW's gives one);
  /// - the file starts with a UTF-16 byte-order mark (FF FE or FE FF):
  ///   it holds two bytes a character and is no class list. This is found
  ///   by the first call, from the first line.
  void Read(Statusz& sf, Hallg& df);

  /// Reads the next line exactly as Read(sf, df) does, and tells in `s`
  /// how it was read. Where Read(sf, df) would end the process, returns
  /// false instead (`s.Utf16` says why); returns true otherwise.
  /// After an empty line (`sf` is `abnorm` and `s.Vege` false), a further
  /// call reads the line after it.
  bool Read(Statusz& sf, Hallg& df, Sor& s);

  /// Closes the file.
  void Zar();

  /// Ends the process as an input that cannot be opened or read does:
  /// writes "Hibas fajl\n" to standard error and exits with status 1.
  /// Standard streams are flushed and files closed by the exit.
  [[noreturn]] static void Hiba();

 protected:
  std::ifstream f;
  bool el = true;  // No line has been read yet: the next is the first.

 private:
  static constexpr std::uintmax_t kNoSize = UINTMAX_MAX;

  // True when the stream, at what it takes for the end of the file, stands
  // before the size that the file had when it was opened: it took a failed
  // read for the end. False where the size is not known.
  // REQUIRES: `sb` is the stream's buffer, and has just reported the end.
  bool StoppedShort(std::streambuf& sb) const;

  // The size of the file when it was opened, in bytes; kNoSize for a pipe
  // or a device, before a file is opened, and on Windows.
  std::uintmax_t meret = kNoSize;

  // The one reading step behind both Read()s: fills `s` when kSor is
  // true (`s` is null otherwise). Returns false when the input cannot be
  // read. zhjegy's own Read() is made without a single test for `s`.
  template <bool kSor>
  bool Olvas(Statusz& sf, Hallg& df, Sor* s);
};

#endif  // ZHJEGY_SRC_INFILE_H_
