#include "Outfile.h"

#include <cstdlib>
#include <iostream>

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
  f << df.Neptun << '\t' << df.Jegy << '\n';
  // Every line reaches the file at once, so a run that stops early keeps
  // every result written so far.
  f.flush();
  if (f.fail()) ResultFileFailed();
}

void Outfile::Zar() {
  f.close();
  if (f.fail()) ResultFileFailed();
}
