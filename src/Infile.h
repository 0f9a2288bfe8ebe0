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
  /// Opens the file `fn` for reading in text mode.
  /// If it cannot be opened, is a directory, cannot be read or starts with
  /// a UTF-16 byte-order mark (FF FE or FE FF), writes "Hibas fajl\n" to
  /// standard error and ends the process with exit status 1; it does not
  /// return then.
  void Nyit(std::string fn);

  /// Reads the next line.
  /// REQUIRES: Nyit() has succeeded and Zar() has not been called.
  /// On a non-empty line: `sf` is `norm` and `df` holds that line's record;
  /// its code is empty when the line holds only whitespace. A line of CRs
  /// alone is empty only when it is one CR before the LF.
  /// On an empty line or at the end of the file (or at a Ctrl-Z): `sf` is
  /// `abnorm` and `df` is left as it was.
  /// A read error that the stream reports is not taken for the end of the
  /// data: it writes "Hibas fajl\n" to standard error and ends the process
  /// with status 1.
  void Read(Statusz& sf, Hallg& df);

  /// Closes the file.
  void Zar();

 protected:
  std::ifstream f;
};

#endif  // ZHJEGY_SRC_INFILE_H_
