#include "Codes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Infile.h"
#include "Table.h"
#include "Values.h"

namespace ellenor {

namespace {

// A free place of the table.
constexpr uint32_t kFree = 0xffffffff;
// The entries stand in blocks of 2^kBlockBits bytes; a place is a block's
// number and the entry's offset in it.
constexpr unsigned kBlockBits = 20;
constexpr std::size_t kBlock = std::size_t{1} << kBlockBits;
// The size of the table (its places) below which it grows fourfold.
constexpr std::size_t kFourfoldBelow = std::size_t{1} << 20;

// Letter case never matters: ABC123 and abc123 are one Neptun code.
unsigned char Folded(char c) {
  return static_cast<unsigned char>(IsUpper(c) ? c - 'A' + 'a' : c);
}

bool SameLetters(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (Folded(a[i]) != Folded(b[i])) return false;
  }
  return true;
}

// The eight bytes of `w` with their capitals of ASCII made small, all at
// once: a byte's top bit marks where it is from A to Z, and moved to the
// bit of 0x20 it makes the letter small. Bytes beyond ASCII stay.
uint64_t FoldedWord(uint64_t w) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kTops = 0x8080808080808080u;
  const uint64_t low = w & ~kTops;
  const uint64_t from_a = (low + (0x80 - 'A') * kOnes) & kTops;
  const uint64_t past_z = (low + (0x80 - 'Z' - 1) * kOnes) & kTops;
  const uint64_t capitals = from_a & ~past_z & ~w & kTops;
  return w | (capitals >> 2);
}

// A hash of the `n` bytes at `p` in any letter case (Folded), eight bytes
// at a time, mixed at the end so that every byte moves the low bits that
// place it in the table.
std::size_t Hash(const char* p, std::size_t n) {
  uint64_t h = 0x9e3779b97f4a7c15u ^ n;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ FoldedWord(w)) * 0xbf58476d1ce4e5b9u;
    h ^= h >> 31;
  }
  if (n > 0) {
    // The last bytes, fewer than eight, without a call to copy them.
    uint64_t w = 0;
    for (std::size_t k = 0; k < n; ++k) {
      w |= uint64_t{static_cast<unsigned char>(p[k])} << (8 * k);
    }
    h = (h ^ FoldedWord(w)) * 0xbf58476d1ce4e5b9u;
    h ^= h >> 31;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdu;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53u;
  h ^= h >> 33;
  return static_cast<std::size_t>(h);
}

// The byte of a hash that the tags keep: its highest, which no place in
// the table uses; never 0, which marks a free place.
unsigned char TagOf(std::size_t hash) {
  const unsigned char tag =
      static_cast<unsigned char>(hash >> (sizeof hash * 8 - 8));
  return tag == 0 ? 1 : tag;
}

// Writes `v` into `out` from `at` on; returns where it ends. A number
// takes 10 bytes at most.
std::size_t PutNumber(char* out, uint64_t v, std::size_t at) {
  while (v >= 0x80) {
    out[at++] = static_cast<char>((v & 0x7f) | 0x80);
    v >>= 7;
  }
  out[at++] = static_cast<char>(v);
  return at;
}

uint64_t GetNumber(const char*& p) {
  uint64_t v = 0;
  for (unsigned shift = 0;; shift += 7) {
    const unsigned char b = static_cast<unsigned char>(*p++);
    v |= uint64_t{b & 0x7fu} << shift;
    if (b < 0x80) return v;
  }
}

}  // namespace

unsigned ShapesOf(const std::string& code) {
  if (code.empty()) return 0;
  if (SkipDigits(code, 0) == code.size()) return kDigits;
  // What each byte may be in a code: a letter or a digit (kAlnum), that or
  // a mark of a user name (kLogin), a small letter or a mark (kSmall). The
  // bytes are told by a table, without a branch on each: the letters and
  // digits of codes come in no order that a guess could follow.
  enum : unsigned char { kAlnum = 1, kLoginByte = 2, kSmall = 4 };
  static constexpr std::array<unsigned char, 256> kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
      const char b = static_cast<char>(c);
      const bool letter = IsUpper(b) || IsLower(b);
      const bool mark = b == '.' || b == '_' || b == '-' || b == '@';
      unsigned char k = 0;
      if (letter || IsDigit(b)) k |= kAlnum | kLoginByte;
      if (mark) k |= kLoginByte;
      if (IsLower(b) || mark) k |= kSmall;
      kinds[static_cast<std::size_t>(c)] = k;
    }
    return kinds;
  }();
  unsigned char every = kAlnum | kLoginByte, any = 0;
  for (char c : code) {
    const unsigned char k = kKinds[static_cast<unsigned char>(c)];
    every &= k;
    any |= k;
  }
  unsigned shapes = 0;
  if ((every & kAlnum) != 0 && code.size() == 6) shapes |= kNeptun;
  if ((every & kLoginByte) != 0 && (any & kSmall) != 0) shapes |= kLogin;
  return shapes;
}

bool IsCodeLike(const std::string& cell) {
  if (cell.size() < 4 || cell.size() > 64) return false;
  // A school class (10.C, 12.AB) is no student's code.
  const std::size_t digits = SkipDigits(cell, 0);
  if (digits >= 1 && digits <= 2 && cell[digits] == '.' &&
      std::all_of(cell.begin() + static_cast<std::ptrdiff_t>(digits) + 1,
                  cell.end(),
                  [](char c) { return IsUpper(c) || IsLower(c); })) {
    return false;
  }
  bool letter = false, digit = false;
  for (char c : cell) {
    if (IsBlank(c)) return false;
    letter = letter || IsUpper(c) || IsLower(c);
    digit = digit || IsDigit(c);
  }
  return (letter && digit) || cell.find('@') != std::string::npos;
}

bool IsNameLike(const std::string& code) {
  if (code.size() < 2) return false;
  for (char c : code) {
    const bool letter = IsUpper(c) || IsLower(c) ||
                        static_cast<unsigned char>(c) >= 0x80 || c == '-';
    if (!letter) return false;
  }
  return true;
}

std::string CodeOf(uint64_t line, const Hallg& h) {
  if (line == 1 && h.Neptun.compare(0, kBom.size(), kBom) == 0) {
    return h.Neptun.substr(kBom.size());
  }
  return h.Neptun;
}

uint64_t CodeSet::Find(const std::string& code, std::string& stood) const {
  if (table_.empty()) return 0;
  const std::size_t mask = table_.size() - 1;
  const std::size_t hash = Hash(code.data(), code.size());
  const unsigned char tag = TagOf(hash);
  for (std::size_t i = hash & mask; tags_[i] != 0; i = (i + 1) & mask) {
    if (tags_[i] != tag) continue;
    uint64_t first = 0;
    std::size_t n = 0;
    const char* bytes = Entry(table_[i], first, n);
    if (n == code.size() && SameLetters(bytes, code.data(), n)) {
      stood.assign(bytes, n);
      return first;
    }
  }
  return 0;
}

uint64_t CodeSet::Insert(const std::string& code, uint64_t line) {
  if ((size_ + 1) * 10 > table_.size() * 7) Grow();
  const std::size_t mask = table_.size() - 1;
  const std::size_t hash = Hash(code.data(), code.size());
  const unsigned char tag = TagOf(hash);
  // Most places are told apart by their tags alone, without a look at the
  // entry, which stands far away in memory.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    if (tags_[i] == 0) {
      table_[i] = Append(code, line);
      tags_[i] = tag;
      ++size_;
      return 0;
    }
    if (tags_[i] != tag) continue;
    uint64_t first = 0;
    std::size_t n = 0;
    const char* bytes = Entry(table_[i], first, n);
    if (n == code.size() && SameLetters(bytes, code.data(), n)) {
      return first;
    }
  }
}

const char* CodeSet::Entry(uint32_t place, uint64_t& line,
                           std::size_t& n) const {
  const char* p =
      blocks_[place >> kBlockBits].bytes.get() + (place & (kBlock - 1));
  line = GetNumber(p);
  n = static_cast<std::size_t>(GetNumber(p));
  return p;
}

uint32_t CodeSet::Append(const std::string& code, uint64_t line) {
  // Two variable-length numbers take 20 bytes at most.
  const std::size_t most = code.size() + 20;
  // An entry larger than a block has a block of its own.
  if (blocks_.empty() || blocks_.back().size + most > blocks_.back().capacity) {
    // 4096 blocks are as many as 32 bits can place.
    if (blocks_.size() >= (std::size_t{1} << (32 - kBlockBits)) - 1) {
      throw std::bad_alloc();
    }
    // Its bytes are left as they are: a page is touched when it is filled.
    Block block;
    block.capacity = std::max(kBlock, most);
    block.bytes.reset(new char[block.capacity]);
    blocks_.push_back(std::move(block));
  }
  Block& block = blocks_.back();
  const uint32_t place =
      static_cast<uint32_t>(((blocks_.size() - 1) << kBlockBits) | block.size);
  // The numbers, then the code, written in place.
  char* const p = block.bytes.get() + block.size;
  const std::size_t n = PutNumber(p, code.size(), PutNumber(p, line, 0));
  std::memcpy(p + n, code.data(), code.size());
  block.size += n + code.size();
  return place;
}

void CodeSet::Grow() {
  // A small table grows fourfold, to place its entries again less often;
  // a large one twofold, to keep its memory small.
  const std::size_t size = table_.empty()                   ? 64
                           : table_.size() < kFourfoldBelow ? table_.size() * 4
                                                            : table_.size() * 2;
  // The old table goes before the new one is made: the entries are placed
  // again from their blocks, in the order they were stored.
  std::vector<uint32_t>().swap(table_);
  std::vector<unsigned char>().swap(tags_);
  table_.assign(size, kFree);
  tags_.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    const Block& block = blocks_[b];
    for (std::size_t at = 0; at < block.size;) {
      const uint32_t place = static_cast<uint32_t>((b << kBlockBits) | at);
      uint64_t line = 0;
      std::size_t n = 0;
      const char* bytes = Entry(place, line, n);
      const std::size_t hash = Hash(bytes, n);
      std::size_t i = hash & mask;
      while (tags_[i] != 0) i = (i + 1) & mask;
      table_[i] = place;
      tags_[i] = TagOf(hash);
      at = static_cast<std::size_t>(bytes + n - block.bytes.get());
    }
  }
}

}  // namespace ellenor
