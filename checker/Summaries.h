// The rows of a class that are no student's: the sums, averages, maxima
// and minima of the rows above them, and the other figures of the whole
// class (deviations, medians, the tasks' weights), told by the word of
// their code (Max, Átlag, Összesen, Szórás, Súly) and by their values.

#ifndef ZHJEGY_CHECKER_SUMMARIES_H_
#define ZHJEGY_CHECKER_SUMMARIES_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Table.h"

namespace ellenor {

/// What the word that heads a row of the whole class says it holds.
enum class RowWord {
  kNone,        ///< No such word: a student's code, as far as it tells.
  kSums,        ///< Sum, Summa, Total, Összesen, ALL, Mind.
  kAverages,    ///< Átlag, Average, Mean.
  kMaxima,      ///< Max, Maximum, Pontszám, Points: the points possible.
  kMinima,      ///< Min, Minimum.
  kStatistics,  ///< Medián, Szórás, StDev, Std. dev.: no sums or maxima.
  kWeights,     ///< Súly, Weight: the tasks' weights.
};

/// What the word of a row's first cell says of the row, and whether only
/// a row of the whole class is headed so.
struct RowWordOf {
  RowWord kind = RowWord::kNone;
  /// No student's code is this word: Átlag, Szórás, Súly, Összesen. A Max,
  /// a Min or a Points may be one (a first name, a user name), and is a
  /// row of the class only where its values say so.
  bool sure = false;
};

/// The word that `code` is (RowWordOf), in UTF-8, Windows-1250 or code
/// page 852, in any letter case, with or without accents; a point or colon
/// after it is left out. Where `code` stands at `at` in the line `text`,
/// the token after it may be a part of the word (the dev. of Std. dev.);
/// where `text` is empty, none is.
RowWordOf RowWordIn(const std::string& code, const std::string& text,
                    std::size_t at);

/// True when `code` is a word that heads a row of the whole class (sums,
/// averages, maxima, minima, statistics, weights): RowWordIn() of the code
/// alone.
bool IsSummaryWord(const std::string& code);

/// What a row is to the rows above it.
enum class Summary {
  kNone,     ///< A student's row, as far as its values tell.
  kByWord,   ///< Averages or maxima under a code such as Max or Átlag,
             ///< or minima under Min.
  kByValue,  ///< Sums, whatever the code: a student's row may match them
             ///< by chance, so only such rows below the last student's are
             ///< summaries.
};

/// Finds the rows of sums, averages or maxima of the rows above them, by
/// their values: the sums of the students' columns (whatever the code), or,
/// under a code such as Max or Átlag, their sums, averages or maxima, and
/// under Min their minima. The first kColumns points of a row count.
class SummaryCounter {
 public:
  /// What the points `p` of a row are to the rows before it, `word` telling
  /// what its code says of it (RowWordIn); a summary row is not added to
  /// them, nor a row whose word is sure (RowWordOf::sure).
  Summary Add(const std::vector<int32_t>& p, RowWordOf word);

  /// The sums and counts of some rows' points, column by column.
  struct Part {
    std::array<int64_t, kColumns> sum{};
    std::array<uint64_t, kColumns> count{};
    void Add(const std::vector<int32_t>& p) {
      for (std::size_t j = 0; j < std::min(p.size(), kColumns); ++j) {
        sum[j] += p[j];
        ++count[j];
      }
    }
  };

  /// True when the points `p` of a row under a code such as Max or Átlag,
  /// which Add() took for a student's, are the maxima of every row (under
  /// Min, the minima), or the averages of the rows but those of `words`,
  /// the rows under such codes that Add() counted: such a row stands above
  /// the students, or among them.
  bool SummarizesAll(const std::vector<int32_t>& p, RowWord word,
                     const Part& words) const;

 private:
  // The rows whose points the sums hold: up to 2^30, so that a sum of
  // 32-bit points, twice over, stays inside 64 bits. A file of more
  // students holds its later rows to the sums of those.
  static constexpr uint64_t kCountedRows = uint64_t{1} << 30;

  // Adds the points `p` of a student's row to the columns.
  void Count(const std::vector<int32_t>& p);

  struct Column {
    int64_t sum = 0;
    int32_t max = 0;
    int32_t min = 0;
    uint64_t count = 0;
  };
  std::array<Column, kColumns> columns_{};
  uint64_t rows_ = 0;
};

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_SUMMARIES_H_
