// Feeds arbitrary bytes to the program's classes as the input file and
// checks, on every input, what must hold whatever the file holds: Infile
// finds the records of the tests' reference (stream extraction on the lines
// as Windows text mode reads them), and so does the checker's reading
// through it; the checker's checks run on it; Felsorolo, driven by a loop like
// the program's, grades each one by its true total; and Outfile writes each
// result as its line. The program's own loop in main.cpp and its summary
// are not run here; the end-to-end tests run them.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Checker.h"
#include "Felsorolo.h"
#include "Infile.h"
#include "Outfile.h"
#include "Reference.h"

namespace {

using zhjegy_test::Record;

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

// The scratch files of this fuzzing process, for the input and for the
// results, in memory where the system has it; removed when it ends.
struct ScratchFiles {
  ScratchFiles() {
    std::filesystem::path dir = "/dev/shm";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      dir = std::filesystem::temp_directory_path();
    }
    const std::string stem =
        (dir / ("zhjegy-fuzz-" + std::to_string(getpid()))).string();
    in = stem + "-in.txt";
    out = stem + "-out.txt";
  }
  ~ScratchFiles() {
    std::remove(in.c_str());
    std::remove(out.c_str());
  }
  std::string in;
  std::string out;
} const scratch;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A file that starts with a UTF-16 byte-order mark is refused when its
  // first line is read, which ends the process; the end-to-end tests hold
  // that.
  if (size >= 2 && ((data[0] == 0xff && data[1] == 0xfe) ||
                    (data[0] == 0xfe && data[1] == 0xff))) {
    return 0;
  }
  const std::string& path = scratch.in;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data),
              static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out), "the scratch file can be written");
  }
  const std::vector<Record> expected = zhjegy_test::ReferenceRecords(
      std::string(reinterpret_cast<const char*>(data), size));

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

  // The checker's reading: the same records, through the same step, with
  // where each line's points stop; and the checker's own checks, which
  // must hold on any input too.
  {
    Infile in;
    Check(in.Megnyit(path), "the checker opens what zhjegy opens");
    Hallg h;
    Statusz st = norm;
    Sor s;
    for (const Record& want : expected) {
      Check(in.Read(st, h, s), "the checker reads what zhjegy reads");
      Check(st == norm, "the checker sees every record");
      Check(h.Neptun == want.code && h.Pontok == want.points,
            "the checker's records are zhjegy's");
      Check(s.Kod <= s.Szoveg.size() && s.Maradek <= s.Szoveg.size(),
            "the offsets stand inside the line");
    }
    Check(in.Read(st, h, s) && st == abnorm,
          "the checker's class ends where zhjegy's does");
    in.Zar();
    const ellenor::Result r = ellenor::Check(path);
    Check(r.refusal == ellenor::Refusal::kNone, "the checker refuses nothing");
    Check(r.students == expected.size(), "the checker counts every student");
  }

  // The grading loop: one result per record, graded by the true total and
  // written as its line.
  {
    const std::string& out_path = scratch.out;
    std::string lines;
    Outfile y;
    y.Nyit(out_path);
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
      y.Write(a);
      lines += want.code + '\t' + std::to_string(a.Jegy) + '\n';
      t.Next();
    }
    Check(t.End(), "no more results than records");
    t.Lezar();
    y.Zar();
    std::ifstream written(out_path, std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(written)),
                          std::istreambuf_iterator<char>());
    Check(got == lines, "each result is written as code, tab, grade");
  }
  return 0;
}
