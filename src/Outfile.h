// The result file, written one line per student.

#ifndef ZHJEGY_SRC_OUTFILE_H_
#define ZHJEGY_SRC_OUTFILE_H_

#include <cstdint>
#include <fstream>
#include <string>

/// One graded result.
struct ZHjegy {
  std::string Neptun;  ///< The student's code, as it was read.
  int32_t Jegy;        ///< The grade; whoever builds a ZHjegy sets it.
};

/// The result file: one line per result, made of the code, a tab, the grade
/// in decimal and a line end (CR LF on Windows, LF elsewhere).
///
/// An Outfile owns its stream; it cannot be copied. Destroying it closes a
/// file that is still open.
class Outfile {
 public:
  /// Creates the file `fn`, or empties it if it exists, for writing in text
  /// mode. If that fails, writes "Hibas fajl\n" to standard error and ends
  /// the process with exit status 2; it does not return then.
  void Nyit(std::string fn);

  /// Writes the line of `df` and flushes it to the file.
  /// REQUIRES: Nyit() has succeeded and Zar() has not been called.
  /// A failed write (a full disk, say) writes "Hibas fajl\n" to standard
  /// error and ends the process with exit status 2.
  void Write(ZHjegy df);

  /// Closes the file. A failed close ends the process as a failed write does.
  void Zar();

 protected:
  std::ofstream f;
};

#endif  // ZHJEGY_SRC_OUTFILE_H_
