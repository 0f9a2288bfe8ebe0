#include "Findings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Checker.h"
#include "Felsorolo.h"
#include "Infile.h"
#include "Totals.h"

namespace ellenor {

std::string ShownBytes(const std::string& s) {
  if (s.size() <= kShownBytes) return s;
  std::size_t n = kShownBytes;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
  // Bytes that are not UTF-8 at all are cut where they stand.
  if (n == 0) n = kShownBytes;
  return s.substr(0, n);
}

void AddLine(std::vector<LineRange>& lines, uint64_t line) {
  if (!lines.empty() && lines.back().last + 1 == line) {
    lines.back().last = line;
  } else {
    lines.push_back({line, line});
  }
}

std::vector<LineRange> MergeLines(const std::vector<LineRange>& a,
                                  const std::vector<LineRange>& b) {
  std::vector<LineRange> all(a);
  all.insert(all.end(), b.begin(), b.end());
  std::sort(all.begin(), all.end(), [](const LineRange& x, const LineRange& y) {
    return x.first < y.first;
  });
  std::vector<LineRange> out;
  for (const LineRange& r : all) {
    if (!out.empty() && r.first <= out.back().last + 1) {
      out.back().last = std::max(out.back().last, r.last);
    } else {
      out.push_back(r);
    }
  }
  return out;
}

void Merge(Finding& into, Finding&& from) {
  into.count += from.count;
  into.lines = MergeLines(into.lines, from.lines);
  for (Example& e : from.examples) into.examples.push_back(std::move(e));
  std::sort(into.examples.begin(), into.examples.end(),
            [](const Example& x, const Example& y) { return x.line < y.line; });
  if (into.examples.size() > kShownExamples) {
    into.examples.resize(kShownExamples);
  }
}

Example MakeExample(uint64_t line, const Hallg& h, std::string word,
                    std::string rest, uint64_t other_line) {
  Example e;
  e.line = line;
  e.code = ShownBytes(h.Neptun);
  e.point_count = h.Pontok.size();
  e.points.assign(h.Pontok.begin(),
                  h.Pontok.begin() + static_cast<std::ptrdiff_t>(std::min(
                                         h.Pontok.size(), kShownPoints)));
  e.total = Sum(h.Pontok, h.Pontok.size());
  e.grade = Felsorolo::Jegy(h.Pontok);
  e.word = ShownBytes(word);
  e.rest = ShownBytes(rest);
  e.other_line = other_line;
  return e;
}

Example CodeExample(uint64_t line, const std::string& code) {
  Example e;
  e.line = line;
  e.code = ShownBytes(code);
  return e;
}

void Collector::AddDuplicate(uint64_t line, uint64_t later, const Hallg& h) {
  Add(Trap::kDuplicate, later, h, {}, {}, line);
  if (earlier_.empty() || earlier_.back().first != line) {
    earlier_.push_back({line, line});
  }
  // A class copied twice repeats every code: the first lines are kept
  // merged, as few as the distinct codes at most.
  if (earlier_.size() >= merge_at_) {
    earlier_ = MergeLines(earlier_, {});
    merge_at_ = std::max(kMergeAt, 2 * earlier_.size());
  }
}

std::vector<Finding> Collector::Take() {
  // Whole numbers with decimals and fractions call for one mend, the
  // fractions': a number format would round the fractions silently.
  Finding& fraction = At(Trap::kFraction);
  Finding& decimal = At(Trap::kDecimal);
  if (fraction.count > 0 && decimal.count > 0) {
    Merge(fraction, std::move(decimal));
    decimal = Finding{Trap::kDecimal, 0, {}, {}};
  }
  // The first lines of the repeated codes join the later ones, each
  // line once.
  Finding& duplicate = At(Trap::kDuplicate);
  if (!earlier_.empty()) {
    duplicate.lines = MergeLines(duplicate.lines, earlier_);
    duplicate.count = 0;
    for (const LineRange& r : duplicate.lines) {
      duplicate.count += r.last - r.first + 1;
    }
    earlier_.clear();
  }
  std::vector<Finding> out;
  for (Finding& f : findings_) {
    if (f.count > 0) out.push_back(std::move(f));
  }
  return out;
}

}  // namespace ellenor
