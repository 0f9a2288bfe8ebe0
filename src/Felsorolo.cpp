#include "Felsorolo.h"

#include <cstddef>
#include <limits>
#include <utility>

Felsorolo::Felsorolo(std::string be) { x.Nyit(std::move(be)); }

void Felsorolo::First() { x.Read(sx, dx); }

void Felsorolo::Next() { x.Read(sx, dx); }

bool Felsorolo::End() const { return sx == abnorm; }

ZHjegy Felsorolo::Current() const { return ZHjegy{dx.Neptun, Jegy(dx.Pontok)}; }

int32_t Felsorolo::Jegy(const std::vector<int32_t>& pontok) {
  const int32_t j = Osszpont(pontok) / 10;
  if (j <= 1) return 1;
  if (j > 4) return 5;
  return j;
}

void Felsorolo::Lezar() { x.Zar(); }

int32_t Felsorolo::Osszpont(const std::vector<int32_t>& v) {
  // The sum is kept as hi * kStep + szum with |szum| <= kStep. Each point
  // moves szum by at most 2^31, so no addition can overflow, however many
  // points a line holds.
  constexpr int64_t kStep = int64_t{1} << 61;
  int64_t hi = 0;
  int64_t szum = 0;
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
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  if (hi > 1) return static_cast<int32_t>(kMax);
  if (hi < -1) return static_cast<int32_t>(kMin);
  // Here |hi * kStep + szum| <= 2^62, well inside 64 bits.
  const int64_t total = hi * kStep + szum;
  if (total > kMax) return static_cast<int32_t>(kMax);
  if (total < kMin) return static_cast<int32_t>(kMin);
  return static_cast<int32_t>(total);
}
