// zhjegy, built from its own main(), that writes a megabyte to standard
// error before main() starts: more than a pipe holds. A program that reads
// its standard output to the end before its standard error waits for it
// for ever.

#include <cstdio>
#include <string>

namespace {

struct Noise {
  Noise() {
    const std::string line(1023, '!');
    for (int i = 0; i < 1024; ++i) std::fprintf(stderr, "%s\n", line.c_str());
  }
};

const Noise noise;

}  // namespace
