#include "Infile.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

// Exit status when the input file cannot be opened or read.
constexpr int kInputFileFailed = 1;

[[noreturn]] void InputFileFailed() {
  std::cerr << "Hibas fajl\n";
  std::exit(kInputFileFailed);
}

}  // namespace

void Infile::Nyit(std::string fn) {
  f.open(fn);
  if (f.fail()) InputFileFailed();
}

void Infile::Read(Statusz& sf, Hallg& df) {
  std::string sor;
  std::getline(f, sor);
  // The stream turns a failed read of the underlying file into badbit;
  // end of file alone only sets eofbit and failbit.
  if (f.bad()) InputFileFailed();
  if (!f) {
    sf = abnorm;
    return;
  }
  // A line saved with CR LF reads the same as one with LF.
  if (!sor.empty() && sor.back() == '\r') sor.pop_back();
  if (sor.empty()) {
    sf = abnorm;
    return;
  }

  sf = norm;
  std::istringstream ss(sor);
  // A line of whitespace alone has no code; it must not keep the previous one.
  df.Neptun.clear();
  ss >> df.Neptun;
  df.Pontok.clear();
  int32_t tmp;
  while (ss >> tmp) df.Pontok.push_back(tmp);
}

void Infile::Zar() { f.close(); }
