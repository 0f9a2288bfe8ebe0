#include "Outfile.h"

#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

// Exit status when the result file cannot be opened or written.
constexpr int kResultFileFailed = 2;

[[noreturn]] void ResultFileFailed() {
  std::cerr << "Hibas fajl\n";
  std::exit(kResultFileFailed);
}

}  // namespace

void Outfile::Nyit(std::string fn) {
  f.open(fn, std::ios::out | std::ios::trunc);
  if (f.fail()) ResultFileFailed();
}

void Outfile::Write(ZHjegy df) {
  // The tab, the grade and the line end.
  char tail[16] = {'\t'};
  char* tail_end = std::to_chars(tail + 1, tail + sizeof tail - 1, df.Jegy).ptr;
  *tail_end++ = '\n';
  const std::size_t tail_size = static_cast<std::size_t>(tail_end - tail);
  // The line is put together whole in the record's own copy of the code
  // (a short code stays in the string's inline room) before it goes to the
  // stream.
  std::string& line = df.Neptun;
  line.append(tail, tail_size);

  // The flush hands the line to the file at once, so a run that stops early
  // keeps every result written so far. The stream's buffer is used directly:
  // this is the program's innermost loop, and the formatting layer of the
  // stream adds nothing here.
  std::streambuf& buf = *f.rdbuf();
  const std::streamsize n = static_cast<std::streamsize>(line.size());
  if (buf.sputn(line.data(), n) != n || buf.pubsync() != 0) {
    ResultFileFailed();
  }
}

void Outfile::Zar() {
  f.close();
  if (f.fail()) ResultFileFailed();
}
