// The student file, read one record per call.

#ifndef ZHJEGY_SRC_INFILE_H_
#define ZHJEGY_SRC_INFILE_H_

#include <cstdint>
#include <fstream>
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
  /// Opens the file `fn` for reading in text mode; reads nothing yet.
  /// If it cannot be opened or is a directory, ends the process as Hiba()
  /// does.
  void Nyit(std::string fn);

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
  /// - the file starts with a UTF-16 byte-order mark (FF FE or FE FF):
  ///   it holds two bytes a character and is no class list. This is found
  ///   by the first call, from the first line.
  void Read(Statusz& sf, Hallg& df);

  /// Closes the file.
  void Zar();

  /// Ends the process as an input that cannot be opened or read does:
  /// writes "Hibas fajl\n" to standard error and exits with status 1.
  /// Standard streams are flushed and files closed by the exit.
  [[noreturn]] static void Hiba();

 protected:
  std::ifstream f;
  bool el = true;  // No line has been read yet: the next is the first.
};

#endif  // ZHJEGY_SRC_INFILE_H_
