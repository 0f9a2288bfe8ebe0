#include "Infile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

// Exit status when the input file cannot be opened or read.
constexpr int kInputFileFailed = 1;

[[noreturn]] void InputFileFailed() {
  std::cerr << "Hibas fajl\n";
  std::exit(kInputFileFailed);
}

// Character classes for the token rules, looked up by the byte's value.
constexpr unsigned char kSpace = 1;  // What `>>` skips in the "C" locale.
constexpr unsigned char kDigit = 2;

constexpr std::array<unsigned char, 256> MakeClasses() {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
    classes[c] = kSpace;
  }
  for (unsigned char c = '0'; c <= '9'; ++c) classes[c] = kDigit;
  return classes;
}

constexpr std::array<unsigned char, 256> kClasses = MakeClasses();

bool IsSpace(char c) {
  return (kClasses[static_cast<unsigned char>(c)] & kSpace) != 0;
}

bool IsDigit(char c) {
  return (kClasses[static_cast<unsigned char>(c)] & kDigit) != 0;
}

constexpr int kEof = std::char_traits<char>::eof();

// Reads one point at `p` as `>>` into a 32-bit integer would from a string
// stream: whitespace, an optional sign, then every digit that follows. On
// success stores the value in `out`, leaves `p` on the first character after
// the digits and returns true. Returns false when no point stands there (no
// digit where one is due, or a value outside 32 bits); the rest of the line
// is then ignored.
// REQUIRES: `p` points into a null-terminated string. The terminating null
// is neither whitespace nor a sign nor a digit, so every scan stops there.
bool ParsePoint(const char*& p, int32_t& out) {
  while (IsSpace(*p)) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!IsDigit(*p)) return false;
  // The value is gathered in 64 bits and checked after every digit, so it
  // never exceeds 2^31 * 10 + 9 and cannot overflow.
  const uint64_t limit = negative ? uint64_t{2147483648} : uint64_t{2147483647};
  uint64_t value = 0;
  do {
    value = value * 10 + static_cast<uint64_t>(*p - '0');
    if (value > limit) return false;
    ++p;
  } while (IsDigit(*p));
  out = negative ? static_cast<int32_t>(-static_cast<int64_t>(value))
                 : static_cast<int32_t>(value);
  return true;
}

// Looks at the start of the next line without reading it: true when the
// data is over there, at the end of the file or at an empty line (a lone
// carriage return before the line feed counts as empty, so a CR LF line end
// reads as a LF one). An empty line is taken, its line feed included.
bool AtEndOfData(std::streambuf& sb) {
  int c = sb.sgetc();
  if (c == '\r') {
    c = sb.snextc();
    // Otherwise the carriage return was whitespace before the code.
    if (c != '\n' && c != kEof) return false;
  }
  if (c == kEof) return true;
  if (c != '\n') return false;
  sb.sbumpc();
  return true;
}

}  // namespace

void Infile::Nyit(std::string fn) {
  f.open(fn);
  if (f.fail()) InputFileFailed();
}

void Infile::Read(Statusz& sf, Hallg& df) {
  try {
    // `df` is left alone at the end of the data, so the end must be found
    // before anything is read into it.
    if (AtEndOfData(*f.rdbuf())) {
      sf = abnorm;
      return;
    }
  } catch (const std::ios_base::failure&) {
    // The stream's buffer reports a failed read of the file this way.
    InputFileFailed();
  }
  // The line is a record. It is read into the code's own string, whose room
  // is kept from line to line, and the code is cut out of it at the end.
  std::string& sor = df.Neptun;
  std::getline(f, sor);
  // A failed read of the file is not the end of the data.
  if (f.bad()) InputFileFailed();
  sf = norm;

  // The tokens are read as `>>` reads them from a string stream holding the
  // line: first the code, then 32-bit integers until one cannot be read.
  const char* const begin = sor.data();
  const char* const end = begin + sor.size();
  const char* p = begin;
  while (p != end && IsSpace(*p)) ++p;
  const char* const code = p;
  while (p != end && !IsSpace(*p)) ++p;
  const char* const code_end = p;
  df.Pontok.clear();
  int32_t tmp;
  // A string's characters are followed by a null, as ParsePoint needs.
  while (ParsePoint(p, tmp)) df.Pontok.push_back(tmp);
  // A line of whitespace alone leaves an empty code: a line's code always
  // comes from that line.
  sor.resize(static_cast<std::size_t>(code_end - begin));
  sor.erase(0, static_cast<std::size_t>(code - begin));
}

void Infile::Zar() { f.close(); }
