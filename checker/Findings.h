// The findings of a check as its lines are read: the lines of each trap,
// kept as ranges, and the first few of them in full, as examples of the
// line as zhjegy reads it.

#ifndef ZHJEGY_CHECKER_FINDINGS_H_
#define ZHJEGY_CHECKER_FINDINGS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Checker.h"
#include "Infile.h"
#include "Values.h"

namespace ellenor {

/// Adds `line` to `lines`, which holds lines in increasing order.
/// REQUIRES: `line` is after every line in `lines`.
void AddLine(std::vector<LineRange>& lines, uint64_t line);

/// The lines of `a` and of `b` together, in order, each range joined to
/// the ranges that it touches.
std::vector<LineRange> MergeLines(const std::vector<LineRange>& a,
                                  const std::vector<LineRange>& b);

/// Every line of `from` joined to `into`: their counts, their lines, and
/// the first examples of both, in the order of their lines.
void Merge(Finding& into, Finding&& from);

/// At most kShownBytes of `s`, cut before a UTF-8 sequence, not inside
/// one; bytes that are not UTF-8 are cut where they stand.
std::string ShownBytes(const std::string& s);

/// The example of line `line`, read as `h`: its code, its first points,
/// their total and the grade zhjegy gives them, with `word` (the token
/// that shows the trap), `rest` (what zhjegy left uncounted) and
/// `other_line` (the line a duplicate repeats). Texts are cut to
/// kShownBytes, before a UTF-8 sequence.
Example MakeExample(uint64_t line, const Hallg& h, std::string word,
                    std::string rest, uint64_t other_line);

/// The example of line `line` by its code `code` alone, with no points and
/// no grade: a line that zhjegy never reads shows the code that it would
/// read there.
Example CodeExample(uint64_t line, const std::string& code);

/// Notes line `line` in `f`. `example()` makes its example, only while few
/// are kept: a trap on every line of a large file costs no copy a line. A
/// line that `f` holds already (it shows one trap twice, in its code and
/// in a point) is one line of it.
/// REQUIRES: `line` is no earlier than every line in `f`.
template <typename MakeFn>
void Note(Finding& f, uint64_t line, MakeFn example) {
  if (!f.lines.empty() && f.lines.back().last == line) return;
  ++f.count;
  AddLine(f.lines, line);
  if (f.examples.size() < kShownExamples) f.examples.push_back(example());
}

/// Gathers the findings of one file as its lines are read, a Finding for
/// every trap.
class Collector {
 public:
  /// Notes that line `line`, read as `h`, shows `trap`; the example keeps
  /// `word`, `rest`, `other_line` and the invisible character `hidden`.
  void Add(Trap trap, uint64_t line, const Hallg& h, std::string word = {},
           std::string rest = {}, uint64_t other_line = 0,
           const Hidden& hidden = Hidden{}) {
    last_line_ = line;
    Note(At(trap), line, [&] {
      Example e =
          MakeExample(line, h, std::move(word), std::move(rest), other_line);
      e.space = hidden.index;
      e.character = hidden.cp;
      return e;
    });
  }

  /// Notes a line that zhjegy never reads, shown as `e`.
  void Add(Trap trap, Example&& e) {
    const uint64_t line = e.line;
    Note(At(trap), line, [&] { return std::move(e); });
  }

  /// Notes that line `line` holds the code that the later line `later`,
  /// read as `h`, holds again: both are named, for either may be wrong.
  void AddDuplicate(uint64_t line, uint64_t later, const Hallg& h);

  /// Notes a trap that its own counting found, in place of what Add()
  /// noted of it.
  void Set(Finding&& f) { At(f.trap) = std::move(f); }

  /// The finding of `trap`, so far.
  Finding& At(Trap trap) {
    Finding& f = findings_[static_cast<std::size_t>(trap)];
    f.trap = trap;
    return f;
  }

  /// The last line that Add() noted a trap of, on a line that zhjegy
  /// reads.
  uint64_t LastLine() const { return last_line_; }

  /// The findings, in Trap order, without the traps that no line showed.
  /// Whole numbers with decimals join the fractions, when both are found,
  /// and the first lines of the repeated codes join the later ones. The
  /// collector is not used afterwards.
  std::vector<Finding> Take();

 private:
  std::array<Finding, kTrapCount> findings_{};
  uint64_t last_line_ = 0;
  // The first lines of the codes that later lines repeat, in the order of
  // the later lines.
  std::vector<LineRange> earlier_;
  static constexpr std::size_t kMergeAt = 1024;
  std::size_t merge_at_ = kMergeAt;  // The size that merges earlier_.
};

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_FINDINGS_H_
