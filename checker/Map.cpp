#include "Map.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Columns.h"

namespace ellenor {

namespace {

// The largest size of a column's numbers, 1 at least.
int64_t Reach(const MapColumn& c) {
  return std::max<int64_t>({c.most, -c.least, 1});
}

// True when the numbers of `a` and `b` are of one kind: neither reaches
// twice as far as the other (a total beside its tasks does), and not the
// one a column of grades, 1 to 5, beside points of 0.
bool AlikeNumbers(const MapColumn& a, const MapColumn& b) {
  const int64_t x = Reach(a), y = Reach(b);
  if (x > 2 * y || y > 2 * x) return false;
  const auto grades = [](const MapColumn& c) {
    return c.least >= 1 && c.most <= 5;
  };
  return grades(a) == grades(b) || (a.least > 0 && b.least > 0);
}

// True when `b` may join the run that ends with `a`, whose first column
// is `first`.
bool Alike(const MapColumn& first, const MapColumn& a, const MapColumn& b) {
  return a.last + 1 == b.first && a.use == b.use && a.use != Use::kCode &&
         a.numbers && b.numbers && !a.outsized && !b.outsized && !a.possible &&
         !b.possible && a.share == b.share &&
         a.number_counted == b.number_counted && AlikeNumbers(first, b);
}

}  // namespace

std::vector<MapColumn> Folded(const std::vector<MapColumn>& columns) {
  std::vector<MapColumn> out;
  // The first column of the run at hand, as it was before the run grew.
  MapColumn first;
  for (const MapColumn& c : columns) {
    if (out.empty() || !Alike(first, out.back(), c)) {
      out.push_back(c);
      first = c;
      continue;
    }
    MapColumn& run = out.back();
    run.last = c.last;
    run.last_name = c.last_name;
    if (c.numbers) {
      run.least = std::min(run.least, c.least);
      run.most = std::max(run.most, c.most);
    }
  }
  return out;
}

ColumnMap MapOf(const Roles& roles) {
  ColumnMap map;
  map.header_line = roles.header_line;
  map.names = roles.header;
  std::vector<MapColumn> columns;
  for (std::size_t i = 0; i < roles.shown.size(); ++i) {
    const ColumnTally& t = roles.shown[i];
    // A column of a few rows is no column of the class: a word that a row
    // moved by a cell puts there, say, which its warning names.
    if (t.present == 0 || t.present * 4 < roles.shown_rows) continue;
    MapColumn c;
    c.first = c.last = i + 1;
    if (i < roles.header.size()) c.first_name = c.last_name = roles.header[i];
    // What zhjegy does on most rows; where two are as frequent, the one
    // that comes first on a line.
    uint64_t most = t.code;
    c.use = Use::kCode;
    if (t.counted > most) {
      most = t.counted;
      c.use = Use::kCounted;
    }
    if (t.stops > most) {
      most = t.stops;
      c.use = Use::kStops;
    }
    if (t.ignored > most) c.use = Use::kIgnored;
    c.numbers = t.numbers > 0 && t.numbers * 2 >= t.present;
    c.least = t.least;
    c.most = t.most;
    c.word = t.word;
    c.outsized =
        std::find(roles.outsized_columns.begin(), roles.outsized_columns.end(),
                  i) != roles.outsized_columns.end();
    c.possible =
        std::find(roles.possible_columns.begin(), roles.possible_columns.end(),
                  i) != roles.possible_columns.end();
    c.number_counted = c.use == Use::kStops && t.counted_stops * 2 > t.stops;
    c.share = std::find(roles.share_columns.begin(), roles.share_columns.end(),
                        i) != roles.share_columns.end();
    columns.push_back(c);
  }
  map.columns = Folded(columns);
  AddRows(map, RowKind::kTitle, roles.title_lines);
  if (roles.header_line > 0) {
    AddRows(map, RowKind::kHeader, {roles.header_line});
  }
  AddRows(map, RowKind::kHeaderAgain, roles.header_again);
  AddRows(map, RowKind::kSummary, roles.summary_lines);
  return map;
}

void AddRows(ColumnMap& map, RowKind kind, const std::vector<uint64_t>& lines) {
  if (lines.empty()) return;
  // A line is of one kind: the last said.
  for (MapRows& r : map.rows) {
    if (r.kind == kind) continue;
    r.lines.erase(std::remove_if(r.lines.begin(), r.lines.end(),
                                 [&lines](uint64_t line) {
                                   return std::find(lines.begin(), lines.end(),
                                                    line) != lines.end();
                                 }),
                  r.lines.end());
  }
  map.rows.erase(
      std::remove_if(map.rows.begin(), map.rows.end(),
                     [](const MapRows& r) { return r.lines.empty(); }),
      map.rows.end());
  auto at = std::find_if(map.rows.begin(), map.rows.end(),
                         [kind](const MapRows& r) { return r.kind >= kind; });
  if (at == map.rows.end() || at->kind != kind) {
    at = map.rows.insert(at, MapRows{kind, {}});
  }
  std::vector<uint64_t>& into = at->lines;
  into.insert(into.end(), lines.begin(), lines.end());
  std::sort(into.begin(), into.end());
  into.erase(std::unique(into.begin(), into.end()), into.end());
}

}  // namespace ellenor
