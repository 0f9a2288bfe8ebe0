// The student file seen as a sequence of graded results.

#ifndef ZHJEGY_SRC_FELSOROLO_H_
#define ZHJEGY_SRC_FELSOROLO_H_

#include <cstdint>
#include <string>
#include <vector>

#include "Infile.h"
#include "Outfile.h"

/// Enumerates the records of the input file as graded results.
///
/// Usage: construct, First(), then while !End(): Current() any number of
/// times, then Next(); finally Lezar().
///
/// Grading: the total of the points divided by ten (truncated toward zero)
/// is the grade, but never below 1 nor above 5. So below 20 gives 1,
/// 20..29 gives 2, ..., 50 and above gives 5.
///
/// A Felsorolo owns its input file and the record read last.
class Felsorolo {
 public:
  /// Opens the input file `be`; reads nothing yet. If the file cannot be
  /// opened, ends the process with exit status 1 (see Infile::Nyit).
  explicit Felsorolo(std::string be);

  /// Reads the first record.
  void First();

  /// Reads the next record.
  /// REQUIRES: First() has been called and End() is false.
  void Next();

  /// True when there is no current record: the data is over.
  /// REQUIRES: First() has been called.
  bool End() const;

  /// The result of the current record: its code and its grade.
  /// Computes the result afresh and moves nothing, so two calls on the same
  /// record give equal results.
  /// REQUIRES: First() has been called and End() is false.
  ZHjegy Current() const;

  /// Closes the input file. The enumerator is not used afterwards.
  void Lezar();

  /// The grade of a student with the points `pontok`, as Current() gives
  /// it.
  static int32_t Jegy(const std::vector<int32_t>& pontok);

 protected:
  /// The total of `v`, 0 when empty. The sum is exact; a total beyond the
  /// 32-bit range is clamped to its nearer end, so it still grades right.
  static int32_t Osszpont(const std::vector<int32_t>& v);

  Infile x;
  Statusz sx = abnorm;  // Meaningful only after First().
  Hallg dx;
};

#endif  // ZHJEGY_SRC_FELSOROLO_H_
