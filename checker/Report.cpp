#include "Report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Findings.h"
#include "Utf8.h"

namespace ellenor {

namespace {

// The widest line that the report writes itself: a window of 80 columns
// shows it whole.
constexpr std::size_t kWidth = 78;

// True for the characters that show nothing, or turn the direction of the
// text after them, or look like a blank that zhjegy does not take for one.
bool IsHidden(uint32_t cp) {
  return cp == 0x00a0 || cp == 0x00ad || cp == 0x061c || cp == 0x180e ||
         (cp >= 0x2000 && cp <= 0x200f) || (cp >= 0x2028 && cp <= 0x202f) ||
         (cp >= 0x205f && cp <= 0x206f) || cp == 0x3000 || cp == 0xfeff ||
         (cp >= 0xfff9 && cp <= 0xfffb);
}

const char kHexDigits[] = "0123456789ABCDEF";

std::string Hex(unsigned char c) {
  return std::string{'<', kHexDigits[c >> 4], kHexDigits[c & 15], '>'};
}

// U+XXXX: four hexadecimal digits, or as many more as the code point has.
std::string UPlus(uint32_t cp) {
  std::string s = "U+";
  int shift = 12;
  while (shift < 20 && (cp >> (shift + 4)) != 0) shift += 4;
  for (; shift >= 0; shift -= 4) s += kHexDigits[(cp >> shift) & 15];
  return s;
}

std::string CodePoint(uint32_t cp) { return "<" + UPlus(cp) + ">"; }

// The characters of `s` on a screen: its UTF-8 sequences.
std::size_t Columns(const std::string& s) {
  std::size_t n = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++n;
  }
  return n;
}

std::string Quoted(const std::string& bytes, const Texts& t, Decoder decode) {
  return std::string(t.open_quote) + Visible(bytes, decode) + t.close_quote;
}

// The first points of `e`, and how many there are when not all are shown.
std::string Points(const Example& e, const Texts& t) {
  if (e.point_count == 0) return t.no_points;
  std::string s;
  for (int32_t p : e.points) {
    if (!s.empty()) s += ' ';
    s += std::to_string(p);
  }
  if (e.point_count > e.points.size()) {
    s += " ... (" + std::to_string(e.point_count) + ")";
  }
  return s;
}

// How many lines `f` covers, in words: "1 line", "12 lines".
std::string LineCount(const Finding& f, const Texts& t) {
  return f.count == 1 ? std::string(t.lines_one)
                      : Fill(t.lines_many, {{"n", std::to_string(f.count)}});
}

// The items of a list of lines: "2", "14-17".
std::vector<std::string> LineItems(const std::vector<LineRange>& lines) {
  std::vector<std::string> items;
  for (const LineRange& r : lines) {
    if (r.first == r.last) {
      items.push_back(std::to_string(r.first));
    } else if (r.first + 1 == r.last) {
      items.push_back(std::to_string(r.first));
      items.push_back(std::to_string(r.last));
    } else {
      items.push_back(std::to_string(r.first) + "-" + std::to_string(r.last));
    }
  }
  return items;
}

// `label` and the lines of `lines` after it, broken into lines of at most
// kWidth characters, each after the first indented as far as the label.
std::string WrappedLines(const std::string& label,
                         const std::vector<LineRange>& lines) {
  const std::string indent(Columns(label), ' ');
  std::string out = label;
  std::size_t width = Columns(label);
  bool first = true;
  for (const std::string& item : LineItems(lines)) {
    if (!first) {
      // The item, and the comma that may follow it, must fit.
      if (width + 2 + item.size() + 1 > kWidth) {
        out += ",\n" + indent;
        width = indent.size();
      } else {
        out += ", ";
        width += 2;
      }
    }
    out += item;
    width += item.size();
    first = false;
  }
  return out;
}

// The last place `i` of `line` where `at(i)` allows a break, such that the
// bytes before it fill kWidth characters at most; npos when there is none.
template <typename At>
std::size_t LastBreak(const std::string& line, At at) {
  std::size_t cut = std::string::npos;
  std::size_t columns = 0;  // The characters before `i`.
  for (std::size_t i = 0; i <= line.size() && columns <= kWidth; ++i) {
    if (at(i)) cut = i;
    if (i < line.size() &&
        (static_cast<unsigned char>(line[i]) & 0xc0) != 0x80) {
      ++columns;
    }
  }
  return cut;
}

// `line`, one line, broken at blanks into lines of at most kWidth
// characters, each after the first indented by `indent` blanks. A word
// longer than a line is left whole.
std::string WrappedAtBlanks(std::string line, std::size_t indent) {
  std::string out;
  while (Columns(line) > kWidth) {
    const std::size_t cut = LastBreak(
        line, [&](std::size_t i) { return i > indent && line[i] == ' '; });
    if (cut == std::string::npos) break;
    out += line.substr(0, cut) + "\n";
    line = std::string(indent, ' ') + line.substr(cut + 1);
  }
  return out + line;
}

// True when the number `n`, read out in Hungarian, starts with a vowel, so
// that the article before it is "az", not "a": 1 (egy), 5 (öt), 50, 500,
// 1000 to 1999 (ezer...), 5000, a million (egymillió). The first group of
// three digits tells.
bool ReadWithVowel(uint64_t n) {
  uint64_t group = n;
  while (group >= 1000) group /= 1000;
  if (group == 1) return true;
  const uint64_t hundreds = group / 100, tens = group / 10 % 10;
  if (hundreds > 0) return hundreds == 5;
  if (tens > 0) return tens == 5;
  return group == 5;
}

// The letters of column `column` (from 1) in a spreadsheet: A to Z,
// then AA, AB, ...
std::string ColumnLetters(std::size_t column) {
  std::string out;
  for (; column > 0; column = (column - 1) / 26) {
    out.insert(out.begin(), static_cast<char>('A' + (column - 1) % 26));
  }
  return out;
}

}  // namespace

std::string WrappedAtFolders(const std::string& text) {
  std::string out;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    // Break after the last separator of folders that leaves the line short
    // enough, and again in what is left.
    while (Columns(line) > kWidth) {
      const std::size_t cut = LastBreak(line, [&](std::size_t i) {
        return i > 0 && (line[i - 1] == '/' || line[i - 1] == '\\');
      });
      // A name longer than a line is left whole.
      if (cut == std::string::npos || cut == line.size()) break;
      out += line.substr(0, cut) + "\n";
      line.erase(0, cut);
    }
    out += line;
    if (end < text.size()) out += '\n';
    from = end + 1;
  }
  return out;
}

std::string Refitted(const std::string& text) {
  bool fits = true;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    fits = fits && Columns(text.substr(from, end - from)) <= kWidth;
    from = end + 1;
  }
  if (fits) return text;
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  return WrappedAtBlanks(line, 0);
}

std::string Fill(
    const std::string& pattern,
    const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    bool filled = false;
    if (pattern[i] == '{') {
      for (const auto& [name, value] : fields) {
        if (pattern.compare(i + 1, name.size(), name) == 0 &&
            pattern.compare(i + 1 + name.size(), 1, "}") == 0) {
          out += value;
          i += name.size() + 2;
          filled = true;
          break;
        }
      }
    }
    if (!filled) out += pattern[i++];
  }
  return out;
}

std::string Visible(const std::string& bytes, Decoder decode) {
  const std::string text = IsUtf8(bytes) ? bytes : decode(bytes);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    uint32_t cp = 0;
    const std::size_t n = Utf8Length(text, i, cp);
    if (n == 0) {
      out += Hex(c);
      ++i;
    } else if (c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n') {
      out += ' ';
      ++i;
    } else if (cp < 0x20 || cp == 0x7f) {
      out += Hex(c);
      ++i;
    } else if (cp >= 0x80 && cp < 0xa0) {
      // U+0080 to U+009F: control characters, which a terminal may obey.
      out += Hex(static_cast<unsigned char>(cp));
      i += n;
    } else if (IsHidden(cp)) {
      out += CodePoint(cp);
      i += n;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

std::string LineList(const std::vector<LineRange>& lines) {
  std::string out;
  for (const std::string& item : LineItems(lines)) {
    if (!out.empty()) out += ", ";
    out += item;
  }
  return out;
}

const char* MendOf(const Texts& t, Trap trap, Tool tool) {
  const char* own = t.traps[static_cast<std::size_t>(trap)].mend;
  for (const ToolMend& m : t.tool_mends) {
    if (m.trap != trap) continue;
    const char* const words = tool == Tool::kExcel          ? m.excel
                              : tool == Tool::kGoogleSheets ? m.google_sheets
                              : tool == Tool::kLibreOffice  ? m.libreoffice
                                                            : nullptr;
    return words != nullptr ? words : own;
  }
  return own;
}

std::string Warnings(const Result& r, const Texts& t, Decoder decode) {
  std::string out;
  for (const Finding& f : r.findings) {
    const TrapText& tt = t.traps[static_cast<std::size_t>(f.trap)];
    out +=
        Fill(t.heading, {{"title", tt.title}, {"n", LineCount(f, t)}}) + "\n";
    out += WrappedLines(f.count == 1 ? t.line_label : t.lines_label, f.lines) +
           "\n";
    // Where the Ctrl-Z stands, which its mend says.
    std::string place;
    if (f.trap == Trap::kAfterCtrlZ && r.facts.ctrl_z != CtrlZPlace::kNone) {
      place =
          Fill(t.ctrl_z_places[static_cast<std::size_t>(r.facts.ctrl_z) - 1],
               {{"line", std::to_string(r.facts.ctrl_z_line)},
                {"Az", ReadWithVowel(r.facts.ctrl_z_line) ? "Az" : "A"}});
    }
    // The columns that its mend deletes, as the spreadsheet names them too,
    // and the header.
    const bool names_columns =
        f.trap == Trap::kNameColumn && !r.name_columns.empty();
    const std::vector<std::size_t>& deleted =
        names_columns                     ? r.name_columns
        : f.trap == Trap::kPointsPossible ? r.possible_columns
        : f.trap == Trap::kNamedNoPoints  ? r.named_columns
        : f.trap == Trap::kShareColumn    ? r.share_columns
        : f.trap == Trap::kRetakeColumn   ? r.retake_columns
                                          : r.outsized_columns;
    std::string columns;
    for (std::size_t i = 0; i < deleted.size(); ++i) {
      const std::size_t column = deleted[i];
      if (i > 0) columns += t.column_and;
      const std::string name = column <= r.map.names.size()
                                   ? Visible(r.map.names[column - 1], decode)
                                   : std::string();
      columns += Fill(name.empty() ? t.column_item : t.column_item_named,
                      {{"column", std::to_string(column)},
                       {"letter", ColumnLetters(column)},
                       {"az_column", ReadWithVowel(column) ? "az" : "a"},
                       {"name", name}});
    }
    std::string mend = Fill(
        names_columns ? t.name_columns_mend : MendOf(t, f.trap, r.facts.tool),
        {{"place", place}, {"columns", columns}});
    // A list of many columns is broken at blanks.
    if (f.trap == Trap::kOutsizedColumn || f.trap == Trap::kPointsPossible ||
        f.trap == Trap::kShareColumn) {
      mend = WrappedAtBlanks(mend, 0);
    }
    if (names_columns || f.trap == Trap::kNamedNoPoints ||
        f.trap == Trap::kShareColumn || f.trap == Trap::kRetakeColumn) {
      mend = Refitted(mend);
    }
    while (!mend.empty() && mend.back() == '\n') mend.pop_back();
    out += std::string(tt.cause) + "\n" + mend + "\n";
    // A part that could not be read has no line to show.
    const std::size_t shown =
        f.trap == Trap::kUnreadPart ? 0 : f.examples.size();
    for (std::size_t i = 0; i < shown; ++i) {
      const Example& e = f.examples[i];
      std::string code;
      if (e.code == "\xef\xbb\xbf") {
        code = t.no_code_bom;
      } else if (e.code.empty()) {
        code = t.no_code;
      } else {
        code = Visible(e.code, decode);
      }
      const std::vector<std::pair<std::string, std::string>> fields = {
          {"line", std::to_string(e.line)},
          {"code", code},
          {"points", Points(e, t)},
          {"total", std::to_string(e.total)},
          {"grade", std::to_string(e.grade)},
          {"word", Quoted(e.word, t, decode)},
          {"rest", Quoted(e.rest, t, decode)},
          {"other", std::to_string(e.other_line)},
          {"az", ReadWithVowel(e.other_line) ? "az" : "a"},
          {"space",
           e.space < kInvisibleSpaceCount
               ? std::string(t.spaces[e.space])
               : Fill(t.other_space, {{"character", UPlus(e.character)}})},
      };
      const bool unread =
          (f.trap == Trap::kAfterEnd || f.trap == Trap::kAfterCtrlZ) && !e.cut;
      // A line shown for its code alone has no points to show.
      const char* const item = unread ? t.item_unread
                               : f.trap == Trap::kRepeatedAfterEnd ? t.item_code
                                                                   : t.item;
      // Lines longer than a window are broken at blanks, under the text.
      out += WrappedAtBlanks(Fill(item, fields), 4) + "\n";
      if (e.cut) out += WrappedAtBlanks(Fill(t.item_cut, fields), 6) + "\n";
      if (*tt.detail != '\0') {
        out += WrappedAtBlanks(Fill(tt.detail, fields), 6) + "\n";
      }
    }
    // A repeated code's example names its first line too.
    std::vector<uint64_t> named;
    for (std::size_t i = 0; i < shown; ++i) {
      named.push_back(f.examples[i].line);
      if (f.trap == Trap::kDuplicate) {
        named.push_back(f.examples[i].other_line);
      }
    }
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    if (shown > 0 && f.count > named.size()) {
      const uint64_t more = f.count - named.size();
      out += (more == 1 ? std::string(t.more_one)
                        : Fill(t.more_many, {{"n", std::to_string(more)}})) +
             "\n";
    }
    out += "\n";
  }
  return out;
}

std::string Recap(const Result& r, const Texts& t) {
  if (r.findings.empty()) return {};
  std::string out = std::string(t.recap) + "\n";
  for (const Finding& f : r.findings) {
    const TrapText& tt = t.traps[static_cast<std::size_t>(f.trap)];
    const std::string n = LineCount(f, t);
    const auto line = [&](const std::string& lines) {
      return Fill(t.recap_item,
                  {{"title", tt.title}, {"n", n}, {"lines", lines}});
    };
    std::string whole = line(LineList(f.lines));
    if (Columns(whole) > kWidth) {
      // As many lines as fit, and "..." for the others.
      const std::vector<std::string> items = LineItems(f.lines);
      std::string list = items[0];
      for (std::size_t i = 1; i < items.size(); ++i) {
        const std::string longer = list + ", " + items[i];
        if (Columns(line(longer + ", ...")) > kWidth) break;
        list = longer;
      }
      whole = line(list + ", ...");
    }
    out += whole + "\n";
  }
  return out;
}

namespace {

// How many runs of columns the map shows at least, however short the
// window: the rest are counted on the last of them.
constexpr std::size_t kLeastMapColumns = 3;
// The widths of the map's fields: the columns' numbers, their names, what
// their cells hold; what zhjegy does with them comes last.
constexpr std::size_t kNumbersWidth = 6;
constexpr std::size_t kNamesWidth = 27;
constexpr std::size_t kHoldsWidth = 16;

// `text` in `width` characters at most: cut, with a ~ at its end, when
// longer. (A … is not in every code page that a report may be written in.)
std::string Cut(const std::string& text, std::size_t width) {
  if (Columns(text) <= width) return text;
  std::string out;
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
      if (n + 1 == width) break;
      ++n;
    }
    out += text[i];
  }
  return out + "~";
}

// `text`, with blanks after it up to `width` characters, and one more.
std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t n = Columns(text);
  return text + std::string(n < width ? width - n + 1 : 1, ' ');
}

// A name from the header, as a screen may show it.
std::string NameShown(const std::string& name, std::size_t width,
                      Decoder decode) {
  return Cut(Visible(name, decode), width);
}

// The range of a column's numbers: 0-10, or -5..10 with a sign.
std::string Range(int64_t least, int64_t most) {
  if (least == most) return std::to_string(least);
  return std::to_string(least) + (least < 0 ? ".." : "-") +
         std::to_string(most);
}

}  // namespace

std::string MapText(const ColumnMap& map, const Texts& t, Decoder decode,
                    std::size_t lines) {
  std::string out = map.header_line == 0
                        ? std::string(t.map_heading)
                        : Fill(t.map_heading_named,
                               {{"line", std::to_string(map.header_line)},
                                {"az", ArticleOf(map.header_line, false)}});
  out += "\n";
  // The rows of no student, on two lines at most: the kinds in order,
  // as many of their lines as fit, and "..." for the rest.
  std::string rows;
  if (!map.rows.empty()) {
    std::vector<std::string> items;
    for (const MapRows& r : map.rows) {
      std::vector<LineRange> ranges;
      for (const uint64_t line : r.lines) AddLine(ranges, line);
      items.push_back(LineList(ranges) + " (" +
                      t.map_row_kinds[static_cast<std::size_t>(r.kind)] + ")");
    }
    const auto joined = [&](std::size_t n, bool cut) {
      std::string text = t.map_rows;
      for (std::size_t i = 0; i < n; ++i) {
        text += (i == 0 ? " " : "; ") + items[i];
      }
      return WrappedAtBlanks(text + (cut ? " ..." : ""), 2);
    };
    std::size_t n = items.size();
    rows = joined(n, false);
    while (n > 1 && std::count(rows.begin(), rows.end(), '\n') > 1) {
      rows = joined(--n, true);
    }
    rows += "\n";
  }
  const std::size_t row_lines =
      static_cast<std::size_t>(std::count(rows.begin(), rows.end(), '\n'));
  // The runs of columns that fit, with one line for the rest.
  const std::size_t room = std::max<std::size_t>(
      lines > 1 + row_lines ? lines - 1 - row_lines : 0, kLeastMapColumns);
  if (map.columns.empty()) out += "  " + std::string(t.map_none) + "\n";
  // A class without a header has no names to show.
  const bool named =
      std::any_of(map.columns.begin(), map.columns.end(),
                  [](const MapColumn& c) { return !c.first_name.empty(); });
  const std::size_t shown =
      map.columns.size() > room ? room - 1 : map.columns.size();
  for (std::size_t i = 0; i < shown; ++i) {
    const MapColumn& c = map.columns[i];
    std::string numbers = std::to_string(c.first);
    if (c.last != c.first) numbers += "-" + std::to_string(c.last);
    std::string names;
    if (c.first == c.last || c.first_name.empty()) {
      names = NameShown(c.first_name, kNamesWidth, decode);
    } else {
      const std::size_t half = (kNamesWidth - 5) / 2;
      names = NameShown(c.first_name, half, decode) + " ... " +
              NameShown(c.last_name, half, decode);
    }
    const std::string holds =
        c.numbers
            ? Range(c.least, c.most)
            : t.open_quote + Cut(Visible(c.word, decode), kHoldsWidth - 2) +
                  t.close_quote;
    const char* use =
        c.use == Use::kStops && c.number_counted ? t.map_counted_stops
        : c.use != Use::kCounted ? t.map_uses[static_cast<std::size_t>(c.use)]
        : c.outsized             ? t.map_outsized
        : c.possible             ? t.map_possible
        : c.share                ? t.map_share
                                 : t.map_uses[static_cast<std::size_t>(c.use)];
    out += "  " + Padded(numbers, kNumbersWidth) +
           (named ? Padded(names, kNamesWidth) : std::string()) +
           Padded(holds, kHoldsWidth) + use + "\n";
  }
  if (shown < map.columns.size()) {
    const std::size_t last = map.columns.back().last;
    std::size_t more = 0;
    for (std::size_t i = shown; i < map.columns.size(); ++i) {
      more += map.columns[i].last - map.columns[i].first + 1;
    }
    out += Fill(t.map_more, {{"n", std::to_string(more)},
                             {"last", std::to_string(last)},
                             {"az", ArticleOf(last, false)}}) +
           "\n";
  }
  return out + rows;
}

const char* ArticleOf(uint64_t n, bool capital) {
  if (ReadWithVowel(n)) return capital ? "Az" : "az";
  return capital ? "A" : "a";
}

}  // namespace ellenor
