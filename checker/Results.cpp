#include "Results.h"

#include <charconv>
#include <cstddef>
#include <fstream>
#include <system_error>

#include "Checker.h"
#include "Felsorolo.h"

namespace ellenor {

namespace fs = std::filesystem;

namespace {

// The end of a line of a text file, as zhjegy's stream writes it here.
#ifdef _WIN32
constexpr char kLineEnd[] = "\r\n";
#else
constexpr char kLineEnd[] = "\n";
#endif

// The tab and the grade of a result line, without its line end.
std::string GradePart(const Hallg& h) {
  char buf[16] = {'\t'};
  char* end =
      std::to_chars(buf + 1, buf + sizeof buf, Felsorolo::Jegy(h.Pontok)).ptr;
  return std::string(buf, end);
}

// `line` without the CR that a Windows line end leaves before its LF.
std::string WithoutCr(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

void AddResultLine(Digest& d, const Hallg& h) {
  d.Add(h.Neptun);
  // The tab, the grade and the line end in one piece, without a string.
  char buf[16 + sizeof kLineEnd] = {'\t'};
  char* end = std::to_chars(buf + 1, buf + 16, Felsorolo::Jegy(h.Pontok)).ptr;
  for (const char* c = kLineEnd; *c != '\0'; ++c) *end++ = *c;
  d.Add(buf, static_cast<std::size_t>(end - buf));
}

bool DigestOf(const fs::path& file, Digest& d) {
  return ReadBytes(file, [&d](const char* p, std::size_t n) { d.Add(p, n); });
}

ResultsPlace PlaceOf(const fs::path& results, const fs::path& file) {
  ResultsPlace place;
  std::error_code ec;
  place.link = fs::is_symlink(fs::symlink_status(results, ec));
  const fs::file_status status = fs::status(results, ec);
  if (!fs::exists(status)) return place;
  // A hard link and a symbolic one alike: the same file by two names.
  if (fs::equivalent(results, file, ec) && !ec) {
    place.kind = ResultsKind::kSameFile;
    return place;
  }
  switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::directory:
      place.kind = ResultsKind::kPlain;
      break;
    case fs::file_type::fifo:
      place.kind = ResultsKind::kFifo;
      break;
    case fs::file_type::block:
    case fs::file_type::character:
      place.kind = ResultsKind::kDevice;
      break;
    case fs::file_type::socket:
      place.kind = ResultsKind::kSocket;
      break;
    default:
      place.kind = ResultsKind::kOther;
      break;
  }
  return place;
}

Difference Compare(const fs::path& file, const fs::path& results) {
  Difference d;
  Infile x;
  std::ifstream in(results, std::ios::binary);
  if (!in || !x.Megnyit(file)) {
    d.kind = Difference::kUnreadable;
    return d;
  }
  const std::string line_end(kLineEnd, sizeof kLineEnd - 2);
  Hallg h;
  Sor s;
  Statusz st = norm;
  std::string found;
  for (uint64_t line = 1;; ++line) {
    if (!x.Read(st, h, s)) {
      d.kind = Difference::kUnreadable;
      return d;
    }
    const bool more = static_cast<bool>(std::getline(in, found));
    if (in.bad()) {
      d.kind = Difference::kUnreadable;
      return d;
    }
    if (st == abnorm) {
      if (more) {
        d.kind = Difference::kLong;
        d.line = line;
        d.found = WithoutCr(found);
      }
      return d;
    }
    const std::string expected = h.Neptun + GradePart(h);
    d.line = line;
    d.expected = expected;
    if (!more) {
      d.kind = Difference::kShort;
      return d;
    }
    // The line as zhjegy writes it, but for its last LF, which getline
    // took; the last line of the file must have one too.
    if (found != expected + line_end || in.eof()) {
      d.kind = Difference::kOther;
      d.found = WithoutCr(found);
      return d;
    }
  }
}

}  // namespace ellenor
