/*
 * Rebuilds each tab-separated row of a class in a new column order, reads it again from memory,
 * and learns the column roles from the result. MendedRoles drives this: it picks an order, passes
 * it through ReorderedRows, Reordered and LineReader::Read to LearnRoles, and does so a second
 * time if text columns still stand before or among the points. Entries of an order are column
 * indices in the original row, so each pass starts from the untouched rows.
 */
#include "Mended.h"

#include <algorithm>
#include <ios>

#include "Values.h"

namespace ellenor {

LineReader::LineReader() {
  // The reader's stream reads from the buffer, not from a file.
  static_cast<std::ios&>(f).rdbuf(&buffer_);
}

bool LineReader::Read(const std::string& line, Hallg& h, Sor& s) {
  buffer_.str(line + "\n");
  // Reading the previous line may have left end-of-file set, and a stream in that state reads
  // nothing more.
  f.clear();
  el = false;  // No byte-order mark is looked for: it is no file's start.
  Statusz st = norm;
  return Infile::Read(st, h, s) && st == norm;
}

std::vector<std::size_t> CodeFirstOrder(const Roles& roles) {
  const std::size_t code = roles.code_column;
  // The first column holds names or e-mail addresses unless it holds
  // points or the dates of a form's answers.
  const auto text = [&roles](std::size_t i) {
    if (i == 0) {
      // Text means that under two thirds of the filled cells are integers: 13 of 20 is text (39 <
      // 40), 14 is not. With dates_first it is false, so the last loop can't bring the deleted
      // column back.
      return !roles.dates_first &&
             roles.tallies[0].integers * 3 < roles.tallies[0].present * 2;
    }
    return static_cast<bool>(roles.text[i]);
  };
  // Two in three of a column's cells.
  const auto most = [&roles](std::size_t i, uint64_t part) {
    return part * 3 >= roles.tallies[i].present * 2 &&
           roles.tallies[i].present > 0;
  };
  std::vector<std::size_t> order{code};
  // With 3 filled cells a counts_up of 1 is enough to delete a column, as (1 + 1) * 3 >= 3 * 2.
  for (std::size_t i = 0; i < code; ++i) {
    // The dates of a form's answer, and the numbers of its rows, are
    // deleted.
    if ((i == 0 && roles.dates_first) || most(i, roles.tallies[i].dates) ||
        (roles.tallies[i].present >= 3 &&
         most(i, roles.tallies[i].counts_up + 1))) {
      continue;
    }
    if (!text(i)) order.push_back(i);
  }
  for (std::size_t i = code + 1; i < kColumns; ++i) order.push_back(i);
  for (std::size_t i = 0; i < code; ++i) {
    if (text(i)) order.push_back(i);
  }
  return order;
}

std::string Reordered(const std::string& text,
                      const std::vector<std::size_t>& order,
                      std::vector<Cell>& cells, bool whole) {
  SplitCells(text, cells);
  const auto cell = [&](std::size_t i) {
    // A short row gives empty cells here, so the later columns keep their places.
    if (i >= cells.size()) return std::string();
    std::string s = CellText(text, cells[i]);
    if (i == 0 && s.compare(0, kBom.size(), kBom) == 0) s.erase(0, kBom.size());
    bool zeros = false;
    if (whole && IsDecimal(s, zeros) && zeros) s.erase(s.find_first_of(",."));
    return s;
  };
  std::string out;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0) out += '\t';
    out += cell(order[k]);
  }
  for (std::size_t i = kColumns; i < cells.size(); ++i) out += '\t' + cell(i);
  // The empty cells at the end are none of the row.
  while (!out.empty() && out.back() == '\t') out.pop_back();
  return out;
}

std::vector<Row> ReorderedRows(const std::vector<Row>& rows,
                               const std::vector<std::size_t>& order,
                               LineReader& reader) {
  std::vector<Row> out;
  out.reserve(rows.size());
  std::vector<Cell> cells;
  for (const Row& r : rows) {
    Row m = r;
    if (r.s.Szoveg.find('\t') != std::string::npos &&
        !reader.Read(Reordered(r.s.Szoveg, order, cells), m.h, m.s)) {
      // Drops whatever the failed read left in the copy.
      m = r;
    }
    out.push_back(std::move(m));
  }
  return out;
}

std::unique_ptr<Roles> MendedRoles(const std::vector<Row>& rows,
                                   const Roles& roles, LineReader& reader,
                                   std::vector<std::size_t>& order,
                                   std::vector<std::size_t>& names) {
  order.clear();
  names.clear();
  if (roles.code_column != 0) {
    order = CodeFirstOrder(roles);
  } else if (!roles.text_before_points.empty() ||
             !roles.text_among_points.empty() || roles.whole_decimals) {
    for (std::size_t i = 0; i < kColumns; ++i) order.push_back(i);
  } else {
    return nullptr;
  }
  Roles moved = LearnRoles(ReorderedRows(rows, order, reader));
  if (moved.code_column == 0 &&
      (!moved.text_before_points.empty() || !moved.text_among_points.empty())) {
    for (const std::size_t i : moved.text_before_points) {
      // The roles index the moved table, and order[i] leads back to the row's own column: with
      // order {2, 0, 3}, moved column 1 is column 0.
      names.push_back(order[i]);
    }
    for (const std::size_t i : moved.text_among_points) {
      // A column in both lists must be named once, or it would be appended to the order twice.
      if (std::find(names.begin(), names.end(), order[i]) == names.end()) {
        names.push_back(order[i]);
      }
    }
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&names](std::size_t i) {
                                 return std::find(names.begin(), names.end(),
                                                  i) != names.end();
                               }),
                order.end());
    order.insert(order.end(), names.begin(), names.end());
    moved = LearnRoles(ReorderedRows(rows, order, reader));
  }
  if (moved.code_column != 0) {
    // Both vectors are left empty whenever null is returned.
    order.clear();
    names.clear();
    return nullptr;
  }
  return std::make_unique<Roles>(std::move(moved));
}

}  // namespace ellenor
