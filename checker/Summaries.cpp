#include "Summaries.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Values.h"

namespace ellenor {

namespace {

// True when `v` is the average of `count` values that add up to `sum`,
// as a spreadsheet shows it with no decimals: cut or rounded.
// REQUIRES: count > 0.
bool IsAverage(int64_t v, int64_t sum, int64_t count) {
  return v == sum / count || v == (2 * sum + count) / (2 * count);
}

// The code pages a word may be written in.
enum class Letters { kUtf8, kWindows1250, kCp852 };

// The Hungarian letter that the byte `b` is in `letters` (an 8-bit code
// page), as the ASCII letter without its accent; 0 for any other byte.
char BaseLetter(unsigned char b, Letters letters) {
  // Windows-1250: Á É Í Ó Ö Ő Ú Ü Ű, then á é í ó ö ő ú ü ű.
  static const char k1250[] =
      "\xc1\xc9\xcd\xd3\xd6\xd5\xda\xdc\xdb"
      "\xe1\xe9\xed\xf3\xf6\xf5\xfa\xfc\xfb";
  // Code page 852, in the same order.
  static const char k852[] =
      "\xb5\x90\xd6\xe0\x99\x8a\xe9\x9a\xeb"
      "\xa0\x82\xa1\xa2\x94\x8b\xa3\x81\xfb";
  static const char kBase[] = "aeiooouuu";
  const char* const table = letters == Letters::kCp852 ? k852 : k1250;
  for (std::size_t i = 0; i < 18; ++i) {
    if (static_cast<unsigned char>(table[i]) == b) return kBase[i % 9];
  }
  return 0;
}

// The Hungarian letter that the UTF-8 bytes `b` `c` are, as the ASCII
// letter without its accent; 0 for any other pair.
char BaseLetter(unsigned char b, unsigned char c) {
  // Á É Í Ó Ö Ú Ü and their small letters are C3 xx, the small ones 20
  // above; Ő ő Ű ű are C5 90, 91, B0, B1.
  if (b == 0xc5) {
    return c == 0x90 || c == 0x91 ? 'o' : c == 0xb0 || c == 0xb1 ? 'u' : 0;
  }
  if (b != 0xc3) return 0;
  switch (c | 0x20) {
    case 0xa1:
      return 'a';
    case 0xa9:
      return 'e';
    case 0xad:
      return 'i';
    case 0xb3:
    case 0xb6:
      return 'o';
    case 0xba:
    case 0xbc:
      return 'u';
    default:
      return 0;
  }
}

// `word` in small ASCII letters, its Hungarian letters without their
// accents, read in `letters`; empty when it holds a byte beyond ASCII that
// is no such letter there.
std::string Folded(const std::string& word, Letters letters) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(word[i]);
    char base = 0;
    if (b < 0x80) {
      base =
          IsUpper(word[i]) ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    } else if (letters != Letters::kUtf8) {
      base = BaseLetter(b, letters);
    } else if (i + 1 < word.size()) {
      base = BaseLetter(b, static_cast<unsigned char>(word[++i]));
    }
    if (base == 0) return {};
    out += base;
  }
  return out;
}

struct Word {
  std::string_view word;  // In small ASCII letters, without accents.
  RowWord kind;
  bool sure;
};

// The words that head a row of the whole class, as spreadsheets, Moodle,
// Canvas and teachers write them: Sum, Summa, Total, SUM, Overall
// average, the Hungarian Összesen, Mind and Átlag.
constexpr Word kWords[] = {
    {"sum", RowWord::kSums, true},
    {"summa", RowWord::kSums, true},
    {"summe", RowWord::kSums, true},
    {"szum", RowWord::kSums, true},
    {"szumma", RowWord::kSums, true},
    {"total", RowWord::kSums, true},
    {"totals", RowWord::kSums, true},
    {"all", RowWord::kSums, true},
    {"mind", RowWord::kSums, true},
    {"osszesen", RowWord::kSums, true},
    {"osszeg", RowWord::kSums, true},
    {"osszes", RowWord::kSums, true},
    {"ossz", RowWord::kSums, true},
    {"osszpont", RowWord::kSums, true},
    {"vegosszeg", RowWord::kSums, true},
    {"atlag", RowWord::kAverages, true},
    {"atlagok", RowWord::kAverages, true},
    {"atlagpont", RowWord::kAverages, true},
    {"osztalyatlag", RowWord::kAverages, true},
    {"average", RowWord::kAverages, true},
    {"avg", RowWord::kAverages, true},
    {"mean", RowWord::kAverages, true},
    {"max", RowWord::kMaxima, false},
    {"points", RowWord::kMaxima, false},
    {"pontszam", RowWord::kMaxima, false},
    {"maximum", RowWord::kMaxima, true},
    {"maximalis", RowWord::kMaxima, true},
    {"maxpont", RowWord::kMaxima, true},
    {"elerheto", RowWord::kMaxima, true},
    {"legjobb", RowWord::kMaxima, true},
    {"legnagyobb", RowWord::kMaxima, true},
    {"min", RowWord::kMinima, false},
    {"minimum", RowWord::kMinima, true},
    {"minimalis", RowWord::kMinima, true},
    {"legrosszabb", RowWord::kMinima, true},
    {"legkisebb", RowWord::kMinima, true},
    {"median", RowWord::kStatistics, true},
    {"szoras", RowWord::kStatistics, true},
    {"stdev", RowWord::kStatistics, true},
    {"stddev", RowWord::kStatistics, true},
    {"std.dev", RowWord::kStatistics, true},
    {"deviation", RowWord::kStatistics, true},
    {"modusz", RowWord::kStatistics, true},
    {"kitoltok", RowWord::kStatistics, true},
    {"letszam", RowWord::kStatistics, true},
    {"suly", RowWord::kWeights, true},
    {"sulyok", RowWord::kWeights, true},
    {"sulyozas", RowWord::kWeights, true},
    {"weight", RowWord::kWeights, true},
    {"weights", RowWord::kWeights, true},
};

// The rows headed by two words, the first of which alone heads none (or
// may be a student's code).
struct TwoWords {
  std::string_view first;
  std::string_view second;
  RowWord kind;
};
constexpr TwoWords kTwoWords[] = {
    {"std", "dev", RowWord::kStatistics},
    {"std", "deviation", RowWord::kStatistics},
    {"standard", "deviation", RowWord::kStatistics},
    {"points", "possible", RowWord::kMaxima},
    {"overall", "average", RowWord::kAverages},
};

// The letters that the words above start with, one or two of them.
constexpr std::string_view kFirstLetters = "stamovpedwlk";

constexpr bool StartsWithin(std::string_view word) {
  return !word.empty() && kFirstLetters.find(word[0]) != std::string_view::npos;
}

constexpr bool EveryWordStartsWithin() {
  for (const Word& w : kWords) {
    if (!StartsWithin(w.word)) return false;
  }
  for (const TwoWords& w : kTwoWords) {
    if (!StartsWithin(w.first)) return false;
  }
  return true;
}
static_assert(EveryWordStartsWithin(), "kFirstLetters misses a word's");

// `token` without the points and colons after it.
std::string WithoutStops(std::string token) {
  while (!token.empty() && (token.back() == '.' || token.back() == ':')) {
    token.pop_back();
  }
  return token;
}

}  // namespace

RowWordOf RowWordIn(const std::string& code, const std::string& text,
                    std::size_t at) {
  // Most codes hold a digit, or are longer than any of these words: they
  // are told at once, on every line of a large class.
  if (code.size() < 3 || code.size() > 20 ||
      std::any_of(code.begin(), code.end(), IsDigit)) {
    return {};
  }
  // A first letter of ASCII that no word starts with, in either case, is
  // told without folding the code.
  const char first =
      IsUpper(code[0]) ? static_cast<char>(code[0] - 'A' + 'a') : code[0];
  if (static_cast<unsigned char>(first) < 0x80 &&
      kFirstLetters.find(first) == std::string_view::npos) {
    return {};
  }
  const std::string bare = WithoutStops(code);
  // A word of ASCII letters reads alike in every code page.
  const bool ascii = std::all_of(bare.begin(), bare.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
  for (const Letters letters :
       {Letters::kUtf8, Letters::kWindows1250, Letters::kCp852}) {
    if (ascii && letters != Letters::kUtf8) break;
    const std::string word = Folded(bare, letters);
    if (word.empty()) continue;
    // Two words: Std. dev., Canvas's Points Possible, Moodle's Overall
    // average.
    for (const TwoWords& w : kTwoWords) {
      if (word != w.first || text.empty()) continue;
      const std::string second =
          Folded(WithoutStops(NextToken(text, at)), Letters::kUtf8);
      for (const TwoWords& v : kTwoWords) {
        if (word == v.first && second == v.second) return {v.kind, true};
      }
      break;
    }
    for (const Word& w : kWords) {
      if (word == w.word) return {w.kind, w.sure};
    }
  }
  return {};
}

bool IsSummaryWord(const std::string& code) {
  return RowWordIn(code, {}, 0).kind != RowWord::kNone;
}

Summary SummaryCounter::Add(const std::vector<int32_t>& p, RowWordOf word) {
  const std::size_t n = std::min(p.size(), kColumns);
  // A row under no word, a student's as a rule, is a summary only as the
  // sums of three rows or more: its first point that is no sum tells.
  if (word.kind == RowWord::kNone) {
    bool sum = n >= 2 && rows_ >= 3, nonzero = false;
    for (std::size_t j = 0; j < n && sum; ++j) {
      sum = columns_[j].count >= 2 && p[j] == columns_[j].sum;
      nonzero = nonzero || p[j] != 0;
    }
    if (sum && nonzero) return Summary::kByValue;
    Count(p);
    return Summary::kNone;
  }
  bool ready = n >= 2 && rows_ >= 2;
  for (std::size_t j = 0; j < n && ready; ++j) {
    ready = columns_[j].count >= 2;
  }
  // Under a word, averages or maxima on half the columns will do: a cell
  // left empty on a student's row moves that row's later points a column
  // to the left, and a spreadsheet's average leaves that cell out.
  bool sum = ready, nonzero = false;
  std::size_t averages = 0, tops = 0, bottoms = 0;
  // Only the words of sums, averages and maxima take averages, which cost
  // two divisions a column: a student's row, under no word, takes none.
  const bool averaged = word.kind == RowWord::kSums ||
                        word.kind == RowWord::kAverages ||
                        word.kind == RowWord::kMaxima;
  for (std::size_t j = 0; j < n && ready; ++j) {
    const Column& c = columns_[j];
    sum = sum && p[j] == c.sum;
    nonzero = nonzero || p[j] != 0;
    if (averaged) {
      averages += IsAverage(p[j], c.sum, static_cast<int64_t>(c.count));
    }
    tops += p[j] >= c.max;
    bottoms += p[j] <= c.min;
  }
  const bool average = ready && averages * 2 >= n;
  const bool top = ready && tops * 2 >= n;
  const bool bottom = ready && bottoms * 2 >= n;
  switch (word.kind) {
    case RowWord::kNone:
      break;
    case RowWord::kMinima:
      if (bottom) return Summary::kByWord;
      break;
    case RowWord::kStatistics:
    case RowWord::kWeights:
      // Such numbers are no sums or maxima of the rows.
      break;
    default:
      if (((sum || average) && nonzero) || top) return Summary::kByWord;
      break;
  }
  // A row under a sure word is none of the students', whatever its values.
  if (word.sure) return Summary::kNone;
  // Averages match a student's row by chance too often to go without the
  // word; sums, of three rows or more, do not.
  if (word.kind == RowWord::kNone && sum && nonzero && rows_ >= 3) {
    return Summary::kByValue;
  }
  Count(p);
  return Summary::kNone;
}

bool SummaryCounter::SummarizesAll(const std::vector<int32_t>& p, RowWord word,
                                   const Part& words) const {
  const std::size_t n = std::min(p.size(), kColumns);
  if (n < 2 || word == RowWord::kStatistics || word == RowWord::kWeights) {
    return false;
  }
  bool nonzero = false;
  std::size_t averages = 0, tops = 0, bottoms = 0;  // On half, as Add().
  for (std::size_t j = 0; j < n; ++j) {
    const Column& c = columns_[j];
    // The students: every row counted but those under such codes.
    const int64_t sum = c.sum - words.sum[j];
    const int64_t count = static_cast<int64_t>(c.count - words.count[j]);
    nonzero = nonzero || p[j] != 0;
    // A column that the students' rows leave almost empty (a name column
    // stops their points before it, say) tells nothing against the word.
    if (count < 2) {
      ++averages;
      ++tops;
      ++bottoms;
      continue;
    }
    averages += IsAverage(p[j], sum, count);
    tops += p[j] >= c.max;
    bottoms += p[j] <= c.min;
  }
  if (word == RowWord::kMinima) return bottoms * 2 >= n;
  return (averages * 2 >= n && nonzero) || tops * 2 >= n;
}

void SummaryCounter::Count(const std::vector<int32_t>& p) {
  if (rows_ >= kCountedRows) return;
  const std::size_t n = std::min(p.size(), kColumns);
  ++rows_;
  for (std::size_t j = 0; j < n; ++j) {
    Column& c = columns_[j];
    c.sum += p[j];
    c.max = c.count == 0 ? p[j] : std::max(c.max, p[j]);
    c.min = c.count == 0 ? p[j] : std::min(c.min, p[j]);
    ++c.count;
  }
}

}  // namespace ellenor
