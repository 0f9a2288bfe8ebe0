// The reader parses lines by hand for speed. Here it is held against the
// plain stream extraction that defines the token rules: `>>` into the code,
// then `>>` into 32-bit integers until one fails, on a string stream holding
// the line. (A CR before the line end needs no care here: it is whitespace
// to `>>` as to the reader.)

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Infile.h"
#include "Reference.h"
#include "TestUtil.h"
#include "gtest/gtest.h"

namespace {

using zhjegy_test::Record;
using zhjegy_test::StreamExtraction;
using zhjegy_test::TempDir;
using zhjegy_test::WriteFile;

// Pieces that lines are made of: every kind of whitespace, signs, digits
// with and without leading zeros, values at and just past the 32-bit limits,
// letters, full stops, bytes above 127 and a null byte.
const std::vector<std::string> kPieces = {
    " ",
    "  ",
    "\t",
    "\v",
    "\f",
    "\r",
    "+",
    "-",
    "0",
    "00",
    "7",
    "42",
    "19",
    "123456789",
    "2147483647",
    "2147483648",
    "2147483646",
    "-2147483648",
    "-2147483649",
    "4294967296",
    "99999999999",
    "0000000000002147483647",
    "1e5",
    "0x1F",
    "a",
    "Z",
    ".",
    ",",
    "\xc3\xa9",
    "\xff",
    "\x80",
    "\x1b",
    std::string(1, '\0'),
};

// A line of the input: never one CR alone (before the line feed that makes
// an empty line, which ends the data), never a line feed (that ends the
// line) and never a Ctrl-Z (that ends the file).
std::string RandomLine(std::mt19937& gen) {
  for (;;) {
    std::string line;
    const int pieces = 1 + static_cast<int>(gen() % 12);
    for (int i = 0; i < pieces; ++i) line += kPieces[gen() % kPieces.size()];
    if (line != "\r") return line;
  }
}

// Lines made of the pieces, each ended by a line feed, and those bytes.
std::pair<std::vector<std::string>, std::string> RandomFile() {
  std::mt19937 gen(81);  // Fixed: every run checks the same lines.
  std::vector<std::string> lines;
  std::string bytes;
  for (int i = 0; i < 20000; ++i) {
    lines.push_back(RandomLine(gen));
    bytes += lines.back() + "\n";
  }
  return {lines, bytes};
}

TEST(ReaderDifferentialTest, AgreesWithStreamExtraction) {
  const auto [lines, bytes] = RandomFile();
  TempDir dir;
  WriteFile(dir / "t1.txt", bytes);

  Infile in;
  in.Nyit((dir / "t1.txt").string());
  Hallg h;
  Statusz st;
  for (const std::string& line : lines) {
    in.Read(st, h);
    ASSERT_EQ(st, norm) << testing::PrintToString(line);
    const Record want = StreamExtraction(line);
    ASSERT_EQ(h.Neptun, want.code) << testing::PrintToString(line);
    ASSERT_EQ(h.Pontok, want.points) << testing::PrintToString(line);
  }
  in.Read(st, h);
  EXPECT_EQ(st, abnorm);
  in.Zar();
}

// The checker reads through the same step, which also tells where the code
// and the points stand: its records are stream extraction's too, the text
// before where the points stop holds every point, and a point glued to the
// one before it starts with a sign right after a digit.
TEST(ReaderDifferentialTest, CheckersReadingAgreesWithStreamExtraction) {
  const auto [lines, bytes] = RandomFile();
  TempDir dir;
  WriteFile(dir / "t1.txt", bytes);

  Infile in;
  ASSERT_TRUE(in.Megnyit(dir / "t1.txt"));
  Hallg h;
  Statusz st;
  Sor s;
  for (const std::string& line : lines) {
    ASSERT_TRUE(in.Read(st, h, s));
    const std::string shown = testing::PrintToString(line);
    ASSERT_EQ(st, norm) << shown;
    const Record want = StreamExtraction(line);
    ASSERT_EQ(h.Neptun, want.code) << shown;
    ASSERT_EQ(h.Pontok, want.points) << shown;
    // A CR before the line feed belongs to the line end.
    const bool cr_lf = !line.empty() && line.back() == '\r';
    ASSERT_EQ(s.Szoveg, cr_lf ? line.substr(0, line.size() - 1) : line)
        << shown;
    ASSERT_EQ(s.Szoveg.compare(s.Kod, h.Neptun.size(), h.Neptun), 0) << shown;
    ASSERT_LE(s.Maradek, s.Szoveg.size()) << shown;
    ASSERT_EQ(StreamExtraction(s.Szoveg.substr(0, s.Maradek)).points,
              want.points)
        << shown;
    for (std::size_t at : s.Tapadt) {
      ASSERT_TRUE(at > 0 && at < s.Szoveg.size()) << shown;
      ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(s.Szoveg[at - 1])))
          << shown;
      ASSERT_TRUE(s.Szoveg[at] == '-' || s.Szoveg[at] == '+') << shown;
    }
  }
  ASSERT_TRUE(in.Read(st, h, s));
  EXPECT_EQ(st, abnorm);
  EXPECT_TRUE(s.Vege);
  in.Zar();
}

}  // namespace
