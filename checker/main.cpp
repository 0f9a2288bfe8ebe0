// zhjegy-ellenor: checks a class file for the lines that zhjegy would grade
// otherwise than the teacher meant, and grades it with zhjegy.
//
// Usage: zhjegy-ellenor [FILE]. FILE is the class file, t1.txt in the
// current folder when none is given; a file dropped onto the program's icon
// in Explorer arrives as FILE. The checker reads FILE by zhjegy's own
// reading rules and shows every trap it finds; when FILE is named t1.txt,
// it then runs the zhjegy beside it in FILE's folder and shows what zhjegy
// did. Started from Explorer, it waits for Enter before its window closes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Checker.h"
#include "Report.h"
#include "System.h"
#include "Texts.h"

namespace {

namespace fs = std::filesystem;
using namespace ellenor;

// The checker's exit statuses.
constexpr int kClean = 0;          // Nothing to warn of (graded if t1.txt).
constexpr int kInputFailed = 1;    // The file cannot be read (zhjegy's 1).
constexpr int kResultsFailed = 2;  // Eredmeny.txt cannot be written (2).
constexpr int kWarned = 3;         // Warnings were shown.
constexpr int kZhjegyFailed = 4;   // zhjegy is missing or did not run.
constexpr int kUsage = 5;          // More than one argument.
constexpr int kReportFailed = 6;   // The report could not be written.

// The number of students in zhjegy's summary: the sum of its five counts.
uint64_t Graded(const std::string& summary) {
  std::istringstream lines(summary);
  std::string line;
  uint64_t n = 0;
  while (std::getline(lines, line)) {
    const std::size_t colon = line.find(": ");
    if (colon != std::string::npos) {
      n += std::strtoull(line.c_str() + colon + 2, nullptr, 10);
    }
  }
  return n;
}

// The lines that the file at `path` holds: its line feeds. 0 when it
// cannot be read.
uint64_t LinesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  uint64_t n = 0;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    n += static_cast<uint64_t>(std::count(buf, buf + in.gcount(), '\n'));
  }
  return n;
}

// What the checker says in one run: its words, where it says them, and
// how it shows bytes of the file.
struct Out {
  const Texts& t;
  Screen& screen;
  Decoder decode;

  std::string Shown(const fs::path& path) const {
    return Visible(PathText(path), decode);
  }
};

// Runs the zhjegy beside the checker (`self`) in `folder`, and says what
// it did. `tail` is said last after a run to its end; `warned` tells
// whether the check warned. Returns the exit status.
int Grade(const fs::path& folder, const fs::path& self, const Out& o,
          bool warned, const std::string& tail) {
  const Texts& t = o.t;
  const fs::path zhjegy = self.parent_path() / ZhjegyFileName();
  o.screen.Write(Fill(t.grading, {{"folder", o.Shown(folder)}}) + "\n");
  std::error_code ec;
  if (self.empty() || !fs::is_regular_file(zhjegy, ec)) {
    o.screen.Write(Fill(t.zhjegy_missing, {{"path", o.Shown(zhjegy)}}) + "\n");
    return kZhjegyFailed;
  }
  const ChildRun run = RunIn(zhjegy, folder);
  switch (run.failure) {
    case RunFailure::kNone:
      break;
    case RunFailure::kNotStarted:
      o.screen.Write(Fill(t.zhjegy_unstarted, {{"path", o.Shown(zhjegy)}}) +
                     "\n");
      return kZhjegyFailed;
    case RunFailure::kFolder:
      o.screen.Write(Fill(t.folder_failed, {{"folder", o.Shown(folder)}}) +
                     "\n");
      return kZhjegyFailed;
    case RunFailure::kNotWaited:
      o.screen.Write(Fill(t.zhjegy_unwaited, {{"path", o.Shown(zhjegy)}}) +
                     "\n");
      return kZhjegyFailed;
  }
  std::string shown;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) {
    shown += "  " + Visible(line, o.decode) + "\n";
  }
  o.screen.Write(shown);
  const fs::path results = folder / "Eredmeny.txt";
  switch (run.status) {
    case 0:
      o.screen.Write(Fill(t.graded, {{"n", std::to_string(Graded(run.out))}}) +
                     "\n" + Fill(t.results, {{"path", o.Shown(results)}}) +
                     "\n" + t.status0 + "\n" + tail);
      return warned ? kWarned : kClean;
    case kInputFailed: {
      // zhjegy empties Eredmeny.txt first, and writes each student's line
      // as it reads it: what it holds now is what was read before the
      // failure.
      const uint64_t lines = LinesOf(results);
      o.screen.Write((lines == 0 ? std::string(t.status1_empty)
                                 : Fill(t.status1_partial,
                                        {{"n", std::to_string(lines)}})) +
                     "\n");
      return kInputFailed;
    }
    case kResultsFailed:
      o.screen.Write(std::string(t.status2) + "\n");
      return kResultsFailed;
    default:
      o.screen.Write(
          Fill(t.status_other, {{"status", std::to_string(run.status)}}) +
          "\n");
      return kZhjegyFailed;
  }
}

// Checks the class file `file` and grades it, saying everything through
// `o`; returns the exit status.
int CheckAndGrade(const fs::path& file, const fs::path& self, const Out& o) {
  const Texts& t = o.t;
  const fs::path full = SystemPath(file);
  o.screen.Write(Fill(t.checking, {{"file", o.Shown(full)}}) + "\n\n");
  const fs::path folder = full.parent_path();

  const Result r = Check(full);
  const char* refusal = nullptr;
  switch (r.refusal) {
    case Refusal::kNone:
      break;
    case Refusal::kMissing:
      refusal = t.missing;
      break;
    case Refusal::kNoFolder:
      refusal = t.no_folder;
      break;
    case Refusal::kDirectory:
      refusal = t.directory;
      break;
    case Refusal::kUnopenable:
      refusal = t.unopenable;
      break;
    case Refusal::kUtf16:
      refusal = t.utf16;
      break;
    case Refusal::kReadError:
      refusal = t.read_error;
      break;
    case Refusal::kOutOfMemory:
      o.screen.Write(std::string(t.out_of_memory) + "\n");
      return kInputFailed;
  }
  if (refusal != nullptr) {
    o.screen.Write(std::string(refusal) + "\n" +
                   Fill(t.refused, {{"status", std::to_string(kInputFailed)}}) +
                   "\n\n");
    // A t1.txt that is there but refused is handed to zhjegy all the
    // same: it empties Eredmeny.txt, and no earlier grades can pass for
    // this file's. A pipe or a device is not: zhjegy could wait on it.
    const bool there = r.regular || r.refusal == Refusal::kDirectory;
    if (there && NamedT1(full)) {
      Grade(folder, self, o, false, {});
    }
    return kInputFailed;
  }

  o.screen.Write(Warnings(r, t, o.decode));
  const bool warned = !r.findings.empty();
  const std::string verdict =
      warned ? Fill(t.warned, {{"file", o.Shown(full.filename())}})
             : std::string(t.clean);
  // The warnings in short, then what to do: the last lines that a window
  // shows.
  const std::string tail =
      (warned ? "\n" + Recap(r, t) : std::string("\n")) + verdict + "\n";
  const int checked = warned ? kWarned : kClean;
  if (!NamedT1(full)) {
    std::string why = std::string(t.not_t1) + "\n";
    if (NamedTxtTxt(full)) {
      why +=
          "\n" + Fill(t.txt_txt, {{"file", o.Shown(full.filename())}}) + "\n";
    }
    o.screen.Write(why + tail);
    return checked;
  }
  // A device or a pipe would give zhjegy other data than the checker had.
  if (!r.regular) {
    o.screen.Write(std::string(t.not_regular) + "\n" + tail);
    return kZhjegyFailed;
  }
  return Grade(folder, self, o, warned, tail);
}

int Main(const std::vector<fs::path>& args, const fs::path& argv0) {
  const bool out_open = OpenStandardStreams();
  Screen screen;
  if (!out_open) screen.MarkFailed();
  const bool hungarian = UserIsHungarian();
  const Texts& t = hungarian ? kHungarian : kEnglish;
  const Out o{t, screen, AnsiDecoder(hungarian)};
  int status = kUsage;
  try {
    if (args.size() > 1) {
      screen.Write(std::string(t.too_many) + "\n");
    } else {
      const fs::path file = args.empty() ? fs::path("t1.txt") : args[0];
      status = CheckAndGrade(file, OwnPath(argv0), o);
    }
  } catch (const std::bad_alloc&) {
    screen.Write(std::string("\n") + t.out_of_memory + "\n");
    status = kInputFailed;
  }
  // Started from Explorer, the window would close with the checker.
  if (screen.OwnsWindow())
    screen.WaitForEnter(std::string("\n") + t.press_enter);
  return screen.Failed() ? kReportFailed : status;
}

}  // namespace

#ifdef _WIN32
// The command line as Windows holds it, in UTF-16: every name a path may
// have arrives whole.
int wmain(int argc, wchar_t** argv) {
  std::vector<fs::path> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Main(args, argc > 0 ? fs::path(argv[0]) : fs::path());
}
#else
int main(int argc, char** argv) {
  std::vector<fs::path> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Main(args, argc > 0 ? fs::path(argv[0]) : fs::path());
}
#endif
