// Feeds arbitrary bytes to the program as its input file and checks, on
// every input, what must hold whatever the file holds: the reader finds the
// records that plain stream extraction finds, and the grading loop grades
// each one by its true total.
//
// The expected records are worked out here from the bytes alone, without
// the code under test: the bytes are read as Windows text mode reads them
// (they end at the first Ctrl-Z, and CR LF is a line end), then the lines up
// to the first empty one are each taken apart by `>>` into the code and
// then into 32-bit integers until one fails.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Felsorolo.h"
#include "Infile.h"

namespace {

struct Record {
  std::string code;
  std::vector<int32_t> points;
};

std::vector<Record> ExpectedRecords(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text.resize(std::min(text.size(), text.find('\x1a')));
  std::string lines;  // The text with every CR LF turned into LF.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  std::vector<Record> records;
  size_t start = 0;
  while (start < lines.size()) {
    size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    const std::string line = lines.substr(start, end - start);
    if (line.empty()) break;
    std::istringstream ss(line);
    Record r;
    ss >> r.code;
    int32_t tmp;
    while (ss >> tmp) r.points.push_back(tmp);
    records.push_back(r);
    start = end + 1;
  }
  return records;
}

// The grade of the exact total: inputs are far too short for a 64-bit sum
// to overflow.
int32_t ExpectedGrade(const std::vector<int32_t>& points) {
  int64_t total = 0;
  for (int32_t p : points) total += p;
  const int64_t j = total / 10;
  if (j <= 1) return 1;
  if (j > 4) return 5;
  return static_cast<int32_t>(j);
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "property violated: %s\n", what);
    std::abort();
  }
}

// One scratch file per fuzzing process, in memory where the system has it.
const std::string& ScratchFile() {
  static const std::string path = [] {
    std::filesystem::path dir = "/dev/shm";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      dir = std::filesystem::temp_directory_path();
    }
    const std::string name = "zhjegy-fuzz-" + std::to_string(getpid()) + ".txt";
    return (dir / name).string();
  }();
  return path;
}

struct RemoveScratchFile {
  ~RemoveScratchFile() { std::remove(ScratchFile().c_str()); }
} remove_scratch_file;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A file that starts with a UTF-16 byte-order mark is refused when it is
  // opened, which ends the process; the end-to-end tests hold that.
  if (size >= 2 && ((data[0] == 0xff && data[1] == 0xfe) ||
                    (data[0] == 0xfe && data[1] == 0xff))) {
    return 0;
  }
  const std::string& path = ScratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data),
              static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out), "the scratch file can be written");
  }
  const std::vector<Record> expected = ExpectedRecords(data, size);

  // The reader: the same records as stream extraction, then the end.
  {
    Infile in;
    in.Nyit(path);
    Hallg h;
    Statusz st = norm;
    for (const Record& want : expected) {
      in.Read(st, h);
      Check(st == norm, "a line before the first empty one is a record");
      Check(h.Neptun == want.code, "the code is the line's first token");
      Check(h.Pontok == want.points, "the points are those `>>` reads");
    }
    in.Read(st, h);
    Check(st == abnorm,
          "the data ends at the first empty line, a Ctrl-Z or the end");
    in.Zar();
  }

  // The grading loop: one result per record, graded by the true total.
  {
    Felsorolo t(path);
    t.First();
    for (const Record& want : expected) {
      Check(!t.End(), "every record is enumerated");
      const ZHjegy a = t.Current();
      const ZHjegy b = t.Current();
      Check(a.Neptun == b.Neptun && a.Jegy == b.Jegy,
            "Current twice gives equal results");
      Check(a.Neptun == want.code, "the result's code is the record's");
      Check(a.Jegy >= 1 && a.Jegy <= 5, "the grade is between 1 and 5");
      Check(a.Jegy == ExpectedGrade(want.points),
            "the grade follows the true total");
      t.Next();
    }
    Check(t.End(), "no more results than records");
    t.Lezar();
  }
  return 0;
}
