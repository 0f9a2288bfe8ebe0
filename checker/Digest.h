// A digest of bytes, by which the checker tells whether a file holds the
// same bytes as before.

#ifndef ZHJEGY_CHECKER_DIGEST_H_
#define ZHJEGY_CHECKER_DIGEST_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace ellenor {

/// The length of a run of bytes and a 64-bit hash of them, taken eight
/// bytes at a time (each word mixed in by a multiplication and a shift).
/// Two runs with equal digests are the same bytes but for a chance of
/// about one in 2^64: enough to tell a file saved again, or a program that
/// wrote other lines, though not a file made on purpose to match another.
/// The digest of a run is the same however it is cut into the pieces that
/// Add() takes; it is compared on one machine only, whose order of bytes
/// the words are read in.
class Digest {
 public:
  /// Adds the `n` bytes at `p` to the run.
  void Add(const char* p, std::size_t n) {
    const std::size_t held = static_cast<std::size_t>(size_ % kBlock);
    size_ += n;
    // Short pieces, such as the parts of a result line, are gathered into
    // a block first.
    if (held + n < kBlock) {
      std::memcpy(block_ + held, p, n);
      return;
    }
    if (held > 0) {
      const std::size_t fill = kBlock - held;
      std::memcpy(block_ + held, p, fill);
      Mix(block_);
      p += fill;
      n -= fill;
    }
    for (; n >= kBlock; p += kBlock, n -= kBlock) Mix(p);
    std::memcpy(block_, p, n);
  }
  void Add(const std::string& s) { Add(s.data(), s.size()); }

  /// How many bytes the run holds.
  uint64_t Size() const { return size_; }

  bool operator==(const Digest& other) const {
    const std::size_t held = static_cast<std::size_t>(size_ % kBlock);
    return size_ == other.size_ && hash_ == other.hash_ &&
           std::memcmp(block_, other.block_, held) == 0;
  }
  bool operator!=(const Digest& other) const { return !(*this == other); }

 private:
  static constexpr std::size_t kBlock = 64;

  // Mixes the kBlock bytes at `p` into the hash, a word of eight at a
  // time. Each step can be undone, so that two runs that differ in one
  // word never meet.
  void Mix(const char* p) {
    uint64_t h = hash_;
    for (std::size_t i = 0; i < kBlock; i += 8) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      h = (h ^ w) * 0x9e3779b97f4a7c15;
      h ^= h >> 32;
    }
    hash_ = h;
  }

  uint64_t hash_ = 0xcbf29ce484222325;
  uint64_t size_ = 0;
  char block_[kBlock] = {};  // The bytes after the last whole block.
};

}  // namespace ellenor

#endif  // ZHJEGY_CHECKER_DIGEST_H_
