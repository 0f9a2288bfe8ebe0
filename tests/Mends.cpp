#include "Mends.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zhjegy_test::mends {

std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    std::size_t lf = bytes.find('\n', from);
    if (lf == std::string::npos) lf = bytes.size();
    std::string line = bytes.substr(from, lf - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = lf + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::vector<std::string> CellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', from);
    cells.push_back(line.substr(from, tab - from));
    if (tab == std::string::npos) return cells;
    from = tab + 1;
  }
}

std::string RowOf(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    out += (i > 0 ? "\t" : "") + cells[i];
  }
  return out;
}

Mend DeleteColumn(std::size_t column) {
  return [column](const std::string& bytes) {
    std::vector<std::string> lines = LinesOf(bytes);
    for (std::string& line : lines) {
      std::vector<std::string> cells = CellsOf(line);
      if (column < cells.size()) cells.erase(cells.begin() + column);
      line = RowOf(cells);
    }
    return Joined(lines);
  };
}

Mend MoveColumn(std::size_t from, std::size_t to) {
  return [from, to](const std::string& bytes) {
    std::vector<std::string> lines = LinesOf(bytes);
    for (std::string& line : lines) {
      std::vector<std::string> cells = CellsOf(line);
      const std::string cell = cells.at(from);
      cells.erase(cells.begin() + from);
      cells.insert(cells.begin() + std::min(to, cells.size()), cell);
      line = RowOf(cells);
    }
    return Joined(lines);
  };
}

Mend Replace(std::vector<std::pair<std::string, std::string>> pairs) {
  return [pairs](std::string bytes) {
    for (const auto& [what, with] : pairs) {
      for (std::size_t at = bytes.find(what); at != std::string::npos;
           at = bytes.find(what, at + with.size())) {
        bytes.replace(at, what.size(), with);
      }
    }
    return bytes;
  };
}

Mend DeleteRows(std::vector<std::string> codes) {
  return [codes](const std::string& bytes) {
    std::vector<std::string> kept;
    for (const std::string& line : LinesOf(bytes)) {
      const std::string first = CellsOf(line)[0];
      if (std::find(codes.begin(), codes.end(), first) == codes.end()) {
        kept.push_back(line);
      }
    }
    return Joined(kept);
  };
}

Mend DeleteLines(std::vector<std::size_t> lines) {
  return [lines](const std::string& bytes) {
    std::vector<std::string> kept;
    const std::vector<std::string> all = LinesOf(bytes);
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (std::find(lines.begin(), lines.end(), i + 1) == lines.end()) {
        kept.push_back(all[i]);
      }
    }
    return Joined(kept);
  };
}

Mend RebuiltAsRowsOf(std::size_t cells) {
  return [cells](const std::string& bytes) {
    std::vector<std::string> rows;
    const std::vector<std::string> all = LinesOf(bytes);
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (i % cells == 0) {
        rows.push_back(all[i]);
      } else {
        rows.back() += "\t" + all[i];
      }
    }
    return Joined(rows);
  };
}

Mend PressKeys(uint64_t line, bool home, bool del) {
  return [=](std::string bytes) {
    std::size_t start = 0;
    for (uint64_t l = 1; l < line; ++l) start = bytes.find('\n', start) + 1;
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    const std::size_t cursor = home ? start : end;
    bytes.erase(del ? cursor : cursor - 1, 1);
    return bytes;
  };
}

std::string OpenedAndSavedAsTabDelimited(const std::string& bytes) {
  std::vector<std::string> rows(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        ++i;
      }
      rows.emplace_back();
    } else {
      rows.back() += bytes[i];
    }
  }
  if (rows.back().empty()) rows.pop_back();
  return Joined(rows);
}

std::string SavedAsTabDelimited(std::string bytes) {
  static const unsigned char k852[] = {0xa0, 0x82, 0xa1, 0xa2, 0x94, 0x81,
                                       0x8b, 0xa3, 0xfb, 0xb5, 0x90, 0x99};
  static const unsigned char k1250[] = {0xe1, 0xe9, 0xed, 0xf3, 0xf6, 0xfc,
                                        0xf5, 0xfa, 0xfb, 0xc1, 0xc9, 0xd6};
  for (char& c : bytes) {
    for (std::size_t i = 0; i < sizeof(k852); ++i) {
      if (static_cast<unsigned char>(c) == k852[i]) {
        c = static_cast<char>(k1250[i]);
        break;
      }
    }
  }
  return bytes;
}

}  // namespace zhjegy_test::mends
