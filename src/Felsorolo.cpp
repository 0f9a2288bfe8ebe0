#include "Felsorolo.h"

#include <cstddef>
#include <limits>
#include <utility>

namespace {

// Up to this many points are added up in a plain 64-bit sum.
constexpr std::size_t kPlainSumLimit = std::size_t{1} << 32;

}  // namespace

Felsorolo::Felsorolo(std::string be) { x.Nyit(std::move(be)); }

void Felsorolo::First() { x.Read(sx, dx); }

void Felsorolo::Next() { x.Read(sx, dx); }

bool Felsorolo::End() const { return sx == abnorm; }

ZHjegy Felsorolo::Current() const {
  ZHjegy sv{dx.Neptun, 0};
  const int32_t j = Osszpont(dx.Pontok) / 10;
  if (j <= 1) {
    sv.Jegy = 1;
  } else if (j > 4) {
    sv.Jegy = 5;
  } else {
    sv.Jegy = j;
  }
  return sv;
}

void Felsorolo::Lezar() { x.Zar(); }

int32_t Felsorolo::Osszpont(const std::vector<int32_t>& v) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  int64_t szum = 0;
  if (v.size() <= kPlainSumLimit) {
    // Each point is at most 2^31 in size, so up to 2^32 of them cannot take
    // a 64-bit sum out of range.
    for (std::size_t i = 0; i < v.size(); ++i) szum += v[i];
  } else {
    // More points than that (16 GiB of them) would need a wider sum: it is
    // kept as hi * kStep + szum with |szum| <= kStep, and since each point
    // moves szum by at most 2^31, no addition can overflow.
    constexpr int64_t kStep = int64_t{1} << 61;
    int64_t hi = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      szum += v[i];
      if (szum > kStep) {
        szum -= kStep;
        ++hi;
      } else if (szum < -kStep) {
        szum += kStep;
        --hi;
      }
    }
    if (hi > 1) return static_cast<int32_t>(kMax);
    if (hi < -1) return static_cast<int32_t>(kMin);
    // Here |hi * kStep + szum| <= 2^62, well inside 64 bits.
    szum += hi * kStep;
  }
  if (szum > kMax) return static_cast<int32_t>(kMax);
  if (szum < kMin) return static_cast<int32_t>(kMin);
  return static_cast<int32_t>(szum);
}
