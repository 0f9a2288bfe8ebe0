// The floor again, through the C++ file streams that zhjegy is built on:
// reads "t1.txt" with an ifstream, takes each line's first token, and hands
// one short line per student to an ofstream's buffer with a flush, which is
// one write call. It parses no points and grades nothing.

#include <fstream>
#include <string>

int main() {
  std::ifstream in("t1.txt");
  std::ofstream out("Eredmeny.txt");
  if (!in || !out) return 1;
  const char* const kSpace = " \t\v\f\r";
  std::string line;
  while (std::getline(in, line) && !line.empty()) {
    std::string::size_type s = line.find_first_not_of(kSpace);
    if (s == std::string::npos) s = line.size();
    std::string::size_type e = line.find_first_of(kSpace, s);
    if (e == std::string::npos) e = line.size();
    line.erase(e).erase(0, s);
    line += "\t1\n";
    const std::streamsize n = static_cast<std::streamsize>(line.size());
    if (out.rdbuf()->sputn(line.data(), n) != n ||
        out.rdbuf()->pubsync() != 0) {
      return 2;
    }
  }
  return 0;
}
