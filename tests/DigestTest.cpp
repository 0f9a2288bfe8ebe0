#include "Digest.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

using ellenor::Digest;

// The digest of `bytes` handed over in pieces of the sizes `cuts`, over
// and over, as the file's reads and a result line's parts hand them.
Digest DigestInPieces(const std::string& bytes,
                      const std::vector<std::size_t>& cuts) {
  Digest d;
  std::size_t at = 0;
  for (std::size_t k = 0; at < bytes.size(); ++k) {
    const std::size_t n = std::min(cuts[k % cuts.size()], bytes.size() - at);
    d.Add(bytes.data() + at, n);
    at += n;
  }
  return d;
}

std::string Bytes(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    s += static_cast<char>((i * 131 + 7) % 256);
  }
  return s;
}

TEST(DigestTest, SameBytesGiveTheSameDigestHoweverCut) {
  const std::vector<std::vector<std::size_t>> kCuts = {
      {1}, {7}, {8}, {9}, {63}, {64}, {65}, {1, 64, 3}, {6, 1, 3}, {200}};
  for (const std::size_t size : {0u, 1u, 7u, 8u, 63u, 64u, 65u, 1000u}) {
    const std::string bytes = Bytes(size);
    Digest whole;
    whole.Add(bytes);
    for (const std::vector<std::size_t>& cuts : kCuts) {
      EXPECT_TRUE(DigestInPieces(bytes, cuts) == whole)
          << size << " bytes cut at " << cuts[0];
    }
    EXPECT_EQ(whole.Size(), size);
  }
}

TEST(DigestTest, OneByteOtherOrMoreGivesAnotherDigest) {
  const std::string bytes = Bytes(150);
  Digest whole;
  whole.Add(bytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string other = bytes;
    other[i] = static_cast<char>(other[i] ^ 0x20);
    EXPECT_TRUE(DigestInPieces(other, {5}) != whole) << "byte " << i;
  }
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_TRUE(DigestInPieces(bytes.substr(0, n), {5}) != whole)
        << n << " bytes";
  }
  EXPECT_TRUE(DigestInPieces(bytes + std::string(1, '\0'), {5}) != whole);
}

}  // namespace
