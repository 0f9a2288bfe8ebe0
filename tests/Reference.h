// The reference that the reader is held against, shared by the tests and
// the fuzzer. It is worked out from the bytes alone, without the code under
// test: the bytes are read as Windows text mode reads them (they end at the
// first Ctrl-Z, and CR LF is a line end), then every line up to the first
// empty one is taken apart by plain stream extraction: `>>` into the code,
// then `>>` into 32-bit integers until one fails, on a string stream
// holding the line.

#ifndef ZHJEGY_TESTS_REFERENCE_H_
#define ZHJEGY_TESTS_REFERENCE_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace zhjegy_test {

/// A student record as the tests expect it.
struct Record {
  std::string code;
  std::vector<int32_t> points;
};

/// The record of one line (without its line end), by stream extraction.
inline Record StreamExtraction(const std::string& line) {
  std::istringstream ss(line);
  Record r;
  ss >> r.code;
  int32_t tmp;
  while (ss >> tmp) r.points.push_back(tmp);
  return r;
}

/// The records of a whole input file of `bytes`.
/// A file that starts with a UTF-16 mark is refused by the program; it has
/// no records here, and callers leave it out.
inline std::vector<Record> ReferenceRecords(const std::string& bytes) {
  std::string text = bytes;
  text.resize(std::min(text.size(), text.find('\x1a')));
  std::string lines;  // The text with every CR LF turned into LF.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  std::vector<Record> records;
  std::size_t start = 0;
  while (start < lines.size()) {
    std::size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    const std::string line = lines.substr(start, end - start);
    if (line.empty()) break;
    records.push_back(StreamExtraction(line));
    start = end + 1;
  }
  return records;
}

}  // namespace zhjegy_test

#endif  // ZHJEGY_TESTS_REFERENCE_H_
