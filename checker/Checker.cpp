#include "Checker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "Columns.h"
#include "Felsorolo.h"
#include "Findings.h"
#include "Infile.h"
#include "LineChecks.h"
#include "Map.h"
#include "Mended.h"
#include "Results.h"
#include "Summaries.h"
#include "System.h"
#include "Table.h"
#include "Utf8.h"
#include "Values.h"

namespace ellenor {

namespace {

// True when the line read as `h` and `s` heads a row of the whole class by
// its words: Max, Átlag, Std. dev.; in a CSV, by its first cell (Átlag:;2).
bool IsRowOfTheClass(const Hallg& h, const Sor& s) {
  const std::string cell = h.Neptun.substr(0, h.Neptun.find_first_of(";,"));
  return RowWordIn(h.Neptun, s.Szoveg, s.Kod).kind != RowWord::kNone ||
         (cell.size() < h.Neptun.size() &&
          RowWordIn(cell, {}, 0).kind != RowWord::kNone);
}

namespace fs = std::filesystem;

constexpr char kCtrlZ = '\x1a';

// How many rows from the start of the class the roles of the columns are
// learnt from: every row of a class of students; the first of a larger
// file, which is then checked in one pass, a pipe too.
constexpr std::size_t kHeadRows = 1000;

// A reader of the rows after a Ctrl-Z, which zhjegy never reads: they are
// read by zhjegy's own rules for what they tell of the class's columns.
class ReaderAfterCtrlZ : public Infile {
 public:
  // Opens `file` to read from the byte after the Ctrl-Z at `ctrl_z_at`.
  // Returns false when it cannot.
  bool OpenAfter(const fs::path& file, uint64_t ctrl_z_at) {
    if (!Megnyit(file)) return false;
    el = false;  // No byte-order mark stands there.
    f.seekg(static_cast<std::streamoff>(ctrl_z_at + 1));
    return !f.fail();
  }
};

// The lines after the first Ctrl-Z of the file at `file`, which ends the
// file for zhjegy: each that holds a code is named, the one that the
// Ctrl-Z starts with the Ctrl-Z before its code. Its lines are counted by
// their line feeds, as the reader counts them. The line that the Ctrl-Z
// stands inside, when zhjegy grades it as its last line, `last_line`,
// read as `last`, is named with what zhjegy read of it and what it left
// after the Ctrl-Z. Takes the facts of the file's first bytes and of its
// Ctrl-Z into `facts`, the Ctrl-Z's place in bytes into `ctrl_z_at`, and
// every byte of the file into `bytes`. Returns false when the file could
// not be read to its end.
bool FindAfterCtrlZ(const fs::path& file, uint64_t last_line, const Hallg& last,
                    Collector& c, FileFacts& facts, uint64_t& ctrl_z_at,
                    Digest& bytes) {
  uint64_t line = 1;
  uint64_t offset = 0;  // Of the piece at hand in the file.
  bool found = false;
  bool first_piece = true;
  // The byte before the piece at hand: an LF, as if, before the file.
  char before = '\n';
  // The line being read after the Ctrl-Z: the part after it, at first.
  std::string text;
  auto note = [&]() {
    if (line == facts.ctrl_z_line) {
      const bool rest = text.find_first_not_of("\r") != std::string::npos;
      if (facts.ctrl_z != CtrlZPlace::kStart) {
        facts.ctrl_z = rest ? CtrlZPlace::kInside : CtrlZPlace::kEnd;
      }
    }
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string::npos || IsSummaryWord(TokenAt(text, start))) {
      return;
    }
    if (line == facts.ctrl_z_line && line == last_line) {
      Example e = MakeExample(line, last, {}, Trimmed(text, start), 0);
      e.cut = true;
      c.Add(Trap::kAfterCtrlZ, std::move(e));
      return;
    }
    // The code that a Ctrl-Z starts is shown with it.
    const bool starts = line == facts.ctrl_z_line &&
                        facts.ctrl_z == CtrlZPlace::kStart && start == 0;
    c.Add(Trap::kAfterCtrlZ,
          CodeExample(line, (starts ? std::string(1, kCtrlZ) : "") +
                                TokenAt(text, start)));
  };
  const bool read = ReadBytes(file, [&](const char* p, std::size_t n) {
    bytes.Add(p, n);
    if (first_piece) {
      facts = FactsOf(p, n);
      first_piece = false;
    }
    if (!found) {
      const char* const z = static_cast<const char*>(std::memchr(p, kCtrlZ, n));
      const char* const upto = z != nullptr ? z : p + n;
      line += CountOf(p, upto, '\n');
      if (z == nullptr) {
        if (n > 0) before = p[n - 1];
        offset += n;
        return;
      }
      found = true;
      ctrl_z_at = offset + static_cast<uint64_t>(z - p);
      facts.ctrl_z_line = line;
      facts.ctrl_z = (z == p ? before : z[-1]) == '\n' ? CtrlZPlace::kStart
                                                       : CtrlZPlace::kInside;
      n -= static_cast<std::size_t>(z + 1 - p);
      p = z + 1;
    }
    // The rest of the file, a line at a time.
    for (const char* const end = p + n; p != end;) {
      const char* const lf = std::find(p, end, '\n');
      text.append(p, lf);
      if (lf == end) break;
      note();
      text.clear();
      ++line;
      p = lf + 1;
    }
  });
  if (found) note();
  return read;
}

Result CheckFile(const fs::path& file) {
  Result r;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  r.regular = fs::is_regular_file(status);
  if (ec == std::errc::permission_denied) {
    r.refusal = Refusal::kNoFolder;
    return r;
  }
  if (ec == std::errc::filename_too_long) {
    r.refusal = Refusal::kTooLong;
    return r;
  }
  if (!fs::exists(status)) {
    r.refusal = Refusal::kMissing;
    return r;
  }
  if (fs::is_directory(status)) {
    r.refusal = Refusal::kDirectory;
    return r;
  }
  Infile x;
  if (!OpenWithoutWaiting(x, file)) {
    r.refusal = Refusal::kUnopenable;
    return r;
  }

  Checks k;
  Collector& c = k.c;
  Hallg h;
  Sor s;
  Statusz st = norm;
  uint64_t line = 0;
  // The first rows are kept until the roles of the columns are learnt
  // from them; then they are checked, and every row after them as it is
  // read.
  std::vector<Row> head;
  // The rows after the end of the class, which zhjegy never reads, tell of
  // the columns too: of a class that a Ctrl-Z or an empty line ends after
  // its first student, say. They are kept with the first rows.
  std::vector<Row> after;
  bool learnt = false;
  const auto learn = [&] {
    head.insert(head.end(), std::make_move_iterator(after.begin()),
                std::make_move_iterator(after.end()));
    k.roles = LearnRoles(head);
    // Codes in a later column, columns of text before the points and whole
    // points written with decimals hide the columns after them: the roles
    // of the rows as the mends of those leave them tell those.
    k.reader = std::make_unique<LineReader>();
    k.mended =
        MendedRoles(head, k.roles, *k.reader, k.mended_order, k.mended_names);
    if (k.mended == nullptr) k.reader.reset();
    k.columns = ColumnCounter(k.mended != nullptr ? k.mended->percent_max
                                                  : k.roles.percent_max);
    for (const Row& row : head) {
      if (row.unread) {
        CountUnreadLine(row.line, row.h, row.s, k);
      } else {
        CheckLine(row.line, row.h, row.s, k);
      }
    }
    head.clear();
    head.shrink_to_fit();
    after.clear();
    after.shrink_to_fit();
    learnt = true;
  };
  // A row after the end of the class.
  const auto add_after = [&](uint64_t at, const Hallg& row, const Sor& how) {
    if (learnt) {
      CountUnreadLine(at, row, how, k);
      return;
    }
    after.push_back(Row{at, row, how, true});
    if (head.size() + after.size() == kHeadRows) learn();
  };
  // The class: every line up to the end of the data.
  for (;;) {
    if (!x.Read(st, h, s)) {
      r.refusal = s.Utf16 ? Refusal::kUtf16 : Refusal::kReadError;
      return r;
    }
    if (st == abnorm) break;
    ++line;
    ++r.students;
    AddResultLine(r.results, h);
    if (learnt) {
      CheckLine(line, h, s, k);
    } else {
      head.push_back(Row{line, h, s});
      if (head.size() == kHeadRows) learn();
    }
  }
  // The class ended at the end of the data, a Ctrl-Z maybe: zhjegy reads
  // the line of a Ctrl-Z up to it, and its last student is that line's
  // when the Ctrl-Z stands inside it.
  k.last_graded = line;
  const uint64_t last_line = s.Vege ? line : 0;
  Hallg last;
  if (last_line > 0) last = h;
  // After an empty line: the lines that zhjegy never reads. Empty lines
  // and lines of whitespace alone hold no student. A failed read there
  // does not touch zhjegy's reading, which has ended.
  if (!s.Vege) ++line;  // The empty line that ended the class.
  bool unread_part = false;
  while (!s.Vege) {
    if (!x.Read(st, h, s)) {
      Example e;
      e.line = line + 1;
      c.Add(Trap::kUnreadPart, std::move(e));
      unread_part = true;
      break;
    }
    if (st == abnorm && s.Vege) break;
    ++line;  // A line after the class, or one more empty line.
    // A row of maxima or averages under its word (Max, Std. dev.) is no
    // student that the end keeps from being graded.
    if (st == norm && !h.Neptun.empty() && !IsRowOfTheClass(h, s)) {
      c.Add(Trap::kAfterEnd, CodeExample(line, h.Neptun));
      add_after(line, h, s);
    }
  }
  x.Zar();
  // A Ctrl-Z ends the file wherever it stands. Only a regular file can be
  // read a second time; when that read fails, the file is not checked.
  // After a part that could not be read behind the class, already warned
  // of, the second read fails as the first did, and tells nothing more:
  // a Ctrl-Z in the class would have ended the first read before it.
  uint64_t ctrl_z_at = 0;
  r.bytes_read = r.regular && FindAfterCtrlZ(file, last_line, last, c, r.facts,
                                             ctrl_z_at, r.bytes);
  if (r.regular && !r.bytes_read && !unread_part) {
    r.refusal = Refusal::kReadError;
    return r;
  }
  // The rows after the Ctrl-Z, up to the next. The line that the Ctrl-Z
  // stands in goes on after it.
  ReaderAfterCtrlZ z;
  if (r.facts.ctrl_z != CtrlZPlace::kNone && z.OpenAfter(file, ctrl_z_at)) {
    for (uint64_t at = r.facts.ctrl_z_line;; ++at) {
      if (!z.Read(st, h, s) || (st == abnorm && s.Vege)) break;
      if (st == norm && !h.Neptun.empty() && !IsRowOfTheClass(h, s)) {
        add_after(at, h, s);
      }
    }
    z.Zar();
  }
  if (!learnt) learn();
  k.columns.Report(c);
  if (!k.repeated.empty()) {
    Finding& repeated = c.At(Trap::kRepeatedAfterEnd);
    repeated.lines = MergeLines(k.repeated, {});
    for (const LineRange& range : repeated.lines) {
      repeated.count += range.last - range.first + 1;
    }
    repeated.examples = std::move(k.repeated_examples);
  }
  if (k.trailing_summaries.count > 0) {
    Merge(c.At(Trap::kSummaryRow), std::move(k.trailing_summaries));
  }
  // The rows under Max or Átlag that no rows above them explained, held
  // to every row of the class.
  Finding summaries{Trap::kSummaryRow, 0, {}, {}};
  Finding odd{Trap::kOddCode, 0, {}, {}};
  // The rows under Min, and those under a sure word that matched none
  // (Szórás, Súly, an Átlag of other rows), are rows of the whole class
  // all the same.
  Finding statistics{Trap::kStatisticsRow, 0, {}, {}};
  SummaryCounter::Part words;
  for (const Checks::WordRow& w : k.word_rows) {
    if (!w.word.sure) words.Add(w.h.Pontok);
  }
  for (const Checks::WordRow& w : k.word_rows) {
    Finding* f = nullptr;
    if (k.summaries.SummarizesAll(w.h.Pontok, w.word.kind, words)) {
      f = w.word.kind == RowWord::kMinima ? &statistics : &summaries;
    } else if (w.word.sure) {
      f = &statistics;
    } else if (w.odd) {
      f = &odd;
    }
    if (f != nullptr) {
      Note(*f, w.line, [&] { return MakeExample(w.line, w.h, {}, {}, 0); });
    }
  }
  if (summaries.count > 0) Merge(c.At(Trap::kSummaryRow), std::move(summaries));
  if (odd.count > 0) Merge(c.At(Trap::kOddCode), std::move(odd));
  if (statistics.count > 0) {
    Merge(c.At(Trap::kStatisticsRow), std::move(statistics));
  }
  // The columns that the mends delete, by their numbers in the file as it
  // is: those found with the code moved to the front, where it was moved.
  const Roles& columns = k.mended != nullptr ? *k.mended : k.roles;
  const auto numbers = [&](const std::vector<std::size_t>& cells) {
    std::vector<std::size_t> out;
    for (const std::size_t i : cells) {
      const std::vector<std::size_t>& order = k.mended_order;
      out.push_back((k.mended != nullptr && i < order.size() ? order[i] : i) +
                    1);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  r.outsized_columns = numbers(columns.outsized_columns);
  // The columns of text to delete or move: those the second reading
  // moved, where there was one, else those before and among the points.
  if (k.mended != nullptr) {
    for (const std::size_t i : k.mended_names) r.name_columns.push_back(i + 1);
  } else {
    r.name_columns = numbers(k.roles.text_before_points);
    for (const std::size_t i : numbers(k.roles.text_among_points)) {
      r.name_columns.push_back(i);
    }
  }
  std::sort(r.name_columns.begin(), r.name_columns.end());
  r.name_columns.erase(
      std::unique(r.name_columns.begin(), r.name_columns.end()),
      r.name_columns.end());
  r.possible_columns = numbers(columns.possible_columns);
  r.named_columns = numbers(columns.named_columns);
  r.share_columns = numbers(columns.share_columns);
  r.retake_columns = numbers(columns.retake_columns);
  r.findings = c.Take();
  r.map = MapOf(k.roles);
  // The rows that the findings name as no student's: sums or maxima,
  // statistics or weights, a title, a header of task numbers or of a
  // table; a few dozen of each at most are shown.
  for (const Finding& f : r.findings) {
    RowKind kind;
    switch (f.trap) {
      case Trap::kSummaryRow:
        kind = RowKind::kSummary;
        break;
      case Trap::kStatisticsRow:
        kind = RowKind::kStatistics;
        break;
      case Trap::kTitleRow:
        kind = RowKind::kTitle;
        break;
      case Trap::kHeaderNumbers:
      case Trap::kTableFrame:
        kind = RowKind::kHeader;
        break;
      default:
        continue;
    }
    std::vector<uint64_t> lines;
    for (const LineRange& range : f.lines) {
      for (uint64_t l = range.first; l <= range.last && lines.size() < 40;
           ++l) {
        lines.push_back(l);
      }
    }
    AddRows(r.map, kind, lines);
  }
  return r;
}

}  // namespace

bool ReadBytes(const fs::path& file,
               const std::function<void(const char*, std::size_t)>& take) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::array<char, 65536> buf;
  uint64_t total = 0;
  while (in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    const std::size_t n = static_cast<std::size_t>(in.gcount());
    total += n;
    if (n > 0) take(buf.data(), n);
  }
  if (in.bad()) return false;
  // Some C++ libraries take a failed read for the end of the file: a
  // regular file that ends before its size was not read to its end.
  std::error_code ec;
  const uint64_t size = fs::file_size(file, ec);
  return ec || total >= size;
}

FileFacts FactsOf(const char* p, std::size_t n) {
  FileFacts f;
  const std::string head(p, n);
  f.bom = head.compare(0, kBom.size(), kBom) == 0;
  const std::size_t end = head.find_first_of("\r\n");
  if (end != std::string::npos) {
    if (head[end] == '\n') {
      f.lf = true;
    } else if (end + 1 < head.size()) {
      (head[end + 1] == '\n' ? f.crlf : f.cr) = true;
    }
  }
  const std::string first = head.substr(0, end);
  f.tabs = first.find('\t') != std::string::npos;
  f.semicolons = first.find(';') != std::string::npos;
  for (std::size_t i = f.bom ? kBom.size() : 0; i < head.size();) {
    const unsigned char b = static_cast<unsigned char>(head[i]);
    if (b == ',' && i > 0 && i + 1 < head.size() && IsDigit(head[i - 1]) &&
        IsDigit(head[i + 1])) {
      f.decimal_comma = true;
    }
    if (b < 0x80) {
      ++i;
      continue;
    }
    uint32_t cp = 0;
    const std::size_t len = Utf8Length(head, i, cp);
    // A sequence cut by the end of the piece tells nothing.
    if (len == 0 && i + 4 > head.size()) break;
    (len == 0 ? f.eight_bit : f.utf8) = true;
    i += len == 0 ? 1 : len;
  }
  if (f.eight_bit) f.utf8 = false;
  const bool sheet = f.tabs || f.semicolons;
  if (sheet && f.eight_bit && (f.crlf || f.cr)) {
    f.tool = Tool::kExcel;
  } else if (f.semicolons && f.decimal_comma && !f.lf) {
    f.tool = Tool::kExcel;
  } else if (sheet && f.utf8 && !f.bom && f.lf) {
    f.tool = Tool::kGoogleSheets;
  } else if (sheet && f.utf8 && !f.bom && f.crlf) {
    f.tool = Tool::kLibreOffice;
  }
  return f;
}

Result Check(const fs::path& file) {
  try {
    return CheckFile(file);
  } catch (const std::bad_alloc&) {
    Result r;
    r.refusal = Refusal::kOutOfMemory;
    return r;
  }
}

}  // namespace ellenor
