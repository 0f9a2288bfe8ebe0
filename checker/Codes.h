// The codes of a class: the shapes that its codes have, what looks like a
// code, and the set of the codes seen, by which a code that stands twice
// is told.

#ifndef ZHJEGY_CHECKER_CODES_H_
#define ZHJEGY_CHECKER_CODES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Infile.h"

namespace ellenor {

/// The shapes of codes that a class may have. A code may have more than
/// one: ab12cd is a Neptun code and a user name. Letter case never matters.
enum Shape : unsigned {
  kDigits = 1,  ///< Numbers alone: 7, 12, 105, 20231234.
  kNeptun = 2,  ///< Six letters and digits: ABC123, 1abc23.
  kLogin = 4,   ///< A user name: kiss.anna, nagyb2, toth_p@iskola.hu.
};

/// Every shape, in the order of its bit.
inline constexpr unsigned kShapes[] = {kDigits, kNeptun, kLogin};

/// The shapes that `code` has, as bits of Shape; 0 for none (names, words,
/// Átlag, Max.).
unsigned ShapesOf(const std::string& code);

/// True when `cell` looks like a code of a student: one word of letters and
/// digits both (ABC123, h123456), or an e-mail address.
bool IsCodeLike(const std::string& cell);

/// True when `code` reads as a name: letters alone (bytes beyond ASCII
/// count as letters), with a hyphen at most. Such a code is a name split in
/// two, not a code followed by a name column.
bool IsNameLike(const std::string& code);

/// The code of line `line`, read as `h`, as the teacher sees it: a
/// byte-order mark before the first line is invisible.
std::string CodeOf(uint64_t line, const Hallg& h);

/// The distinct codes of the class, each with the line it first stood on,
/// in any letter case: ABC123 and abc123 are one Neptun code.
///
/// They are kept close together, for a class of a million students: each
/// code's bytes after its line and its length, both as variable-length
/// numbers, in blocks of 1 MiB; and an open table of 32-bit places of those
/// entries, at most 70% full, each with a byte of its code's hash beside it,
/// so that a look-up reads the entries of other codes seldom. A code costs
/// its bytes, 3 to 5 more, and 7 to 15 of the table. Out of memory, or past
/// 4095 blocks, it throws std::bad_alloc.
class CodeSet {
 public:
  /// The line that `code` first stood on, with its bytes there in `stood`;
  /// 0 when no line holds it. Adds nothing.
  uint64_t Find(const std::string& code, std::string& stood) const;

  /// Adds `code`, standing on line `line`. Returns the line of its first
  /// stand when it stood on an earlier line (and then adds nothing); 0
  /// when it is new.
  uint64_t Insert(const std::string& code, uint64_t line);

 private:
  // The bytes of the entry at `place`, its line in `line`, its length in
  // `n`.
  const char* Entry(uint32_t place, uint64_t& line, std::size_t& n) const;
  // Stores `code` and its line `line`; returns the entry's place.
  uint32_t Append(const std::string& code, uint64_t line);
  // Doubles the table, and places every entry again.
  void Grow();

  // A block of entries: its bytes, how many of them are filled, and how
  // many there are.
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
  };
  std::vector<Block> blocks_;
  std::vector<uint32_t> table_;
  // The tag of the code at each place of the table (a byte of its hash,
  // never 0); 0 where the place is free.
  std::vector<unsigned char> tags_;
  std::size_t size_ = 0;
};

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_CODES_H_
