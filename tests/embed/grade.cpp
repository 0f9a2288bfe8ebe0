// Grades t1.txt in the current directory through zhjegy's library and
// prints each code and grade: a parent project's own use of it.

#include <iostream>

#include "Felsorolo.h"

int main() {
  Felsorolo t("t1.txt");
  for (t.First(); !t.End(); t.Next()) {
    const ZHjegy r = t.Current();
    std::cout << r.Neptun << '\t' << r.Jegy << '\n';
  }
  t.Lezar();
  return 0;
}
