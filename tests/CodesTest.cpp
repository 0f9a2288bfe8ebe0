#include "Codes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"

namespace {

using ellenor::CodeSet;

struct SameCodeCase {
  const char* name;
  std::string first;
  std::string again;
  bool same;  // The second is the first code again.
};

// Letter case of ASCII never matters, wherever the letter stands in the
// code (the set takes codes eight bytes at a time); a byte beyond ASCII is
// compared as it stands, and so are the signs beside the letters.
const SameCodeCase kSameCodeCases[] = {
    {"neptun in two cases", "ABC123", "abc123", true},
    {"mixed case", "aBc12D", "AbC12d", true},
    {"every capital", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
     "abcdefghijklmnopqrstuvwxyz", true},
    {"letter in the eighth byte", "1234567Q", "1234567q", true},
    {"letter in the ninth byte", "12345678Q", "12345678q", true},
    {"long login", "kiss.anna.maria@iskola.hu", "KISS.Anna.Maria@ISKOLA.HU",
     true},
    {"letters after Z and before A", "AB[12", "ab{12", false},
    {"at sign and backquote", "@bc123", "`bc123", false},
    {"accented capital",
     "\xc3\x81"
     "bc12",
     "\xc3\xa1"
     "bc12",
     false},
    {"byte of code page 852",
     "\xb5"
     "bc12",
     "\x95"
     "bc12",
     false},
    {"one byte more", "ABC123", "ABC1234", false},
    {"a NUL byte more", std::string("ABC123"), std::string("ABC123\0", 7),
     false},
};

TEST(CodesTest, CodeInAnyLetterCaseIsOneCode) {
  for (const SameCodeCase& c : kSameCodeCases) {
    CodeSet codes;
    EXPECT_EQ(codes.Insert(c.first, 4), 0u) << c.name;
    EXPECT_EQ(codes.Insert(c.again, 9), c.same ? 4u : 0u) << c.name;
    std::string stood;
    EXPECT_EQ(codes.Find(c.again, stood), c.same ? 4u : 9u) << c.name;
    EXPECT_EQ(stood, c.same ? c.first : c.again) << c.name;
  }
}

// Codes of every length, and many of them: the set grows many times, and
// one code is longer than a block of its own.
TEST(CodesTest, EveryCodeKeepsItsFirstLineAsTheSetGrows) {
  CodeSet codes;
  std::vector<std::string> added;
  for (uint64_t i = 0; i < 300000; ++i) {
    std::string code = std::to_string(i * 2654435761u % 1000003u) + "X" +
                       std::string(i % 23, 'k');
    if (i == 777) code = std::string(3u << 20, 'Z');
    added.push_back(code);
    ASSERT_EQ(codes.Insert(code, i + 1), 0u) << i;
  }
  for (uint64_t i = 0; i < added.size(); ++i) {
    std::string upper = added[i];
    for (char& ch : upper) {
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    std::string stood;
    ASSERT_EQ(codes.Find(upper, stood), i + 1) << i;
    ASSERT_EQ(stood, added[i]) << i;
    ASSERT_EQ(codes.Insert(upper, added.size() + 1), i + 1) << i;
  }
  std::string stood;
  EXPECT_EQ(codes.Find("no such code", stood), 0u);
}

}  // namespace

// What looks like a student's code: letters and digits, or an e-mail
// address; a school class (10.C) does not, nor a word or a number alone.
TEST(CodesTest, CellsThatLookLikeCodes) {
  const std::pair<const char*, bool> cases[] = {
      {"ABC123", true},  {"kiss.anna@iskola.hu", true},
      {"h8ix4e", true},  {"10.C", false},
      {"12.AB", false},  {"9.b", false},
      {"10.C1", true},   {"Kiss", false},
      {"123456", false},
  };
  for (const auto& [cell, code] : cases) {
    EXPECT_EQ(ellenor::IsCodeLike(cell), code) << cell;
  }
}
