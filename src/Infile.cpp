#include "Infile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ios>
#include <iostream>
#include <istream>
#include <streambuf>
#include <string>
#include <system_error>

// The innermost step of the reader is put in line in both of its readings
// (zhjegy's, and the checker's), whatever the compiler would weigh.
#if defined(__GNUC__)
#define ZHJEGY_ALWAYS_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define ZHJEGY_ALWAYS_INLINE __forceinline
#else
#define ZHJEGY_ALWAYS_INLINE inline
#endif

namespace {

// Exit status when the input file cannot be opened or read.
constexpr int kInputFileFailed = 1;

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
ZHJEGY_ALWAYS_INLINE bool ParsePoint(const char*& p, int32_t& out) {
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

// Every build reads the file as Windows text mode does: a CR directly
// before a LF belongs to the line end, every other CR is whitespace, and a
// Ctrl-Z byte ends the file. On Windows the stream does this itself (it
// hands over LF for CR LF and stops at Ctrl-Z); elsewhere the reader does.
#ifdef _WIN32
constexpr bool kStreamReadsTextMode = true;
#else
constexpr bool kStreamReadsTextMode = false;
#endif

constexpr int kCtrlZ = 0x1a;

// What the start of a line holds, as LineStart() finds it.
enum class Start {
  kRecord,     // A line of data.
  kEnded,      // The stream's end, met before: by the last line, or at a
               // Ctrl-Z in it.
  kEmptyLine,  // An empty line: the data ends there.
  kCtrlZ,      // A Ctrl-Z: the data ends there.
  kEndOfFile,  // What the stream takes for the end of the file.
  // A CR, then what the stream takes for the end of the file: a line of
  // its own, holding no code.
  kCrAtEndOfFile,
};

// Looks at the start of the next line without reading it. An empty line is
// taken, its line end included; a CR that does not end an empty line is
// taken too, which changes nothing, as it is whitespace before the code
// (`took_cr` tells it was).
Start LineStart(std::streambuf& sb, bool& took_cr) {
  took_cr = false;
  int c = sb.sgetc();
  if (!kStreamReadsTextMode) {
    if (c == kCtrlZ) return Start::kCtrlZ;
    if (c == '\r') {
      took_cr = true;
      c = sb.snextc();
      // A CR before the end of the file or a Ctrl-Z is a line of its own.
      if (c == kEof) return Start::kCrAtEndOfFile;
      if (c != '\n') return Start::kRecord;
    }
  }
  if (c == kEof) return Start::kEndOfFile;
  if (c != '\n') return Start::kRecord;
  sb.sbumpc();
  return Start::kEmptyLine;
}

// The size of the file at `fn` in bytes, when it is a regular file, and
// `none` otherwise: a pipe or a device has no size that tells where its
// data ends. On Windows the stream stops at a Ctrl-Z itself, so where it
// stops cannot be held against the size: `none` there too.
std::uintmax_t RegularFileSize(const std::filesystem::path& fn,
                               std::uintmax_t none) {
  if (kStreamReadsTextMode) return none;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fn, ec)) return none;
  const std::uintmax_t size = std::filesystem::file_size(fn, ec);
  return ec ? none : size;
}

// True when `line` starts with a UTF-16 byte-order mark (FF FE or FE FF).
bool StartsWithUtf16Mark(const std::string& line) {
  if (line.size() < 2) return false;
  const unsigned char first = static_cast<unsigned char>(line[0]);
  const unsigned char second = static_cast<unsigned char>(line[1]);
  return (first == 0xff && second == 0xfe) || (first == 0xfe && second == 0xff);
}

}  // namespace

void Infile::Nyit(std::string fn) {
  // A directory is no input file, even where it can be opened for reading
  // and then reads like an empty file.
  std::error_code ec;
  if (std::filesystem::is_directory(fn, ec)) Hiba();
  f.open(fn);
  if (f.fail()) Hiba();
  // The size is taken once the file is open: what the stream reads is at
  // least what was there then.
  meret = RegularFileSize(fn, kNoSize);
}

bool Infile::Megnyit(const std::filesystem::path& fn) {
  // The same rules as Nyit(); the path keeps every character of the name.
  std::error_code ec;
  if (std::filesystem::is_directory(fn, ec)) return false;
  f.open(fn);
  if (f.fail()) return false;
  meret = RegularFileSize(fn, kNoSize);
  return true;
}

void Infile::Read(Statusz& sf, Hallg& df) {
  if (!Olvas<false>(sf, df, nullptr)) Hiba();
}

bool Infile::Read(Statusz& sf, Hallg& df, Sor& s) {
  s.Szoveg.clear();
  s.Kod = 0;
  s.Maradek = 0;
  s.Tapadt.clear();
  s.Vege = false;
  s.Utf16 = false;
  return Olvas<true>(sf, df, &s);
}

bool Infile::StoppedShort(std::streambuf& sb) const {
  if (meret == kNoSize) return false;
  // Where the stream stands in the file: its buffer is used up, as it has
  // just found nothing more to read. A stream that cannot say is taken
  // to have failed.
  const std::streamoff at = sb.pubseekoff(0, std::ios::cur, std::ios::in);
  return at < 0 || static_cast<std::uintmax_t>(at) < meret;
}

template <bool kSor>
bool Infile::Olvas(Statusz& sf, Hallg& df, Sor* s) {
  // The buffer that the stream reads from; `>>` and getline use the same.
  std::streambuf& sb = *static_cast<std::istream&>(f).rdbuf();
  // Only the file's first line can start with a byte-order mark, and only
  // when it starts at the file's first byte: a CR that AtEndOfData takes
  // before it is whitespace, and the mark would then stand inside the line.
  bool at_mark = false;
  bool took_cr = false;  // A CR before the line, taken as whitespace.
  try {
    if (el) {
      el = false;
      const int c = sb.sgetc();
      // A first read that fails and is taken for the end of the file is
      // caught here: a second look would read again, and might get past
      // it with the byte-order mark unseen.
      if (c == kEof && StoppedShort(sb)) return false;
      at_mark = c == 0xff || c == 0xfe;
    }
    // `df` is left alone at the end of the data, so the end must be found
    // before anything is read into it. After the last line, or a Ctrl-Z,
    // the stream is at its end and nothing more is read.
    const Start start = f.eof() ? Start::kEnded : LineStart(sb, took_cr);
    if (start != Start::kRecord) {
      // Where the stream takes a failed read for the end of the file, the
      // file's size tells (see StoppedShort). An empty line or a Ctrl-Z
      // ends the data on purpose.
      if ((start == Start::kEndOfFile || start == Start::kCrAtEndOfFile) &&
          StoppedShort(sb)) {
        return false;
      }
      if (start != Start::kCrAtEndOfFile) {
        sf = abnorm;
        if constexpr (kSor) s->Vege = start != Start::kEmptyLine;
        return true;
      }
      // A CR before the end of the file is a line of its own, read below.
    }
  } catch (const std::ios_base::failure&) {
    // The stream's buffer reports a failed read of the file this way.
    return false;
  }
  // The line is a record. It is read into the code's own string, whose room
  // is kept from line to line, and the code is cut out of it at the end.
  std::string& sor = df.Neptun;
  std::getline(f, sor);
  if (!f.good()) {
    // A failed read of the file is not the end of the data.
    if (f.bad()) return false;
    // The stream found the end of the file in the line. Past a Ctrl-Z
    // nothing is data; before one, the end may be a failed read.
    if (sor.find(static_cast<char>(kCtrlZ)) == std::string::npos &&
        StoppedShort(sb)) {
      return false;
    }
  }
  // A file in UTF-16 holds two bytes a character and is no class list.
  // The mark is looked for in the line read, so that nothing has to be put
  // back into the stream, which a pipe cannot always take.
  if (at_mark && StartsWithUtf16Mark(sor)) {
    if constexpr (kSor) s->Utf16 = true;
    return false;
  }
  sf = norm;
  if (!kStreamReadsTextMode) {
    // A Ctrl-Z ends the line and the file; what stands after it is not data.
    const std::size_t z = sor.find(static_cast<char>(kCtrlZ));
    if (z != std::string::npos) {
      sor.resize(z);
      f.setstate(std::ios::eofbit);
    }
  }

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
  // One loop for both readings: in zhjegy's, the notes for the checker
  // compile away.
  for (;;) {
    const char* const at = p;
    if (!ParsePoint(p, tmp)) {
      if constexpr (kSor) {
        // What stops the points starts after the whitespace before it.
        const char* q = at;
        while (q != end && IsSpace(*q)) ++q;
        s->Maradek = static_cast<std::size_t>(q - begin);
      }
      break;
    }
    df.Pontok.push_back(tmp);
    // No whitespace before it: the point is glued to the one before.
    if (kSor && !IsSpace(*at)) {
      s->Tapadt.push_back(static_cast<std::size_t>(at - begin));
    }
  }
  if constexpr (kSor) {
    s->Szoveg = sor;
    s->Kod = static_cast<std::size_t>(code - begin);
    if (took_cr) {
      // The CR taken before the line is part of it.
      s->Szoveg.insert(0, 1, '\r');
      ++s->Kod;
      ++s->Maradek;
      for (std::size_t& at : s->Tapadt) ++at;
    }
    // The line as Windows text mode hands it over: the CR of a CR LF is
    // part of the line end. (A CR before the end of the file or a Ctrl-Z
    // is not.)
    if (!kStreamReadsTextMode && !f.eof() && !s->Szoveg.empty() &&
        s->Szoveg.back() == '\r') {
      s->Szoveg.pop_back();
      // Only whitespace stood there, the CR included.
      if (s->Kod > s->Szoveg.size()) s->Kod = s->Szoveg.size();
      if (s->Maradek > s->Szoveg.size()) s->Maradek = s->Szoveg.size();
    }
  }
  // A line of whitespace alone leaves an empty code: a line's code always
  // comes from that line.
  sor.resize(static_cast<std::size_t>(code_end - begin));
  sor.erase(0, static_cast<std::size_t>(code - begin));
  return true;
}

void Infile::Zar() { f.close(); }

void Infile::Hiba() {
  std::cerr << "Hibas fajl\n";
  std::exit(kInputFileFailed);
}
