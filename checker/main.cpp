// zhjegy-ellenor: checks a class file for the lines that zhjegy would grade
// otherwise than the teacher meant, and grades it with zhjegy.
//
// Usage: zhjegy-ellenor [FILE]. FILE is the class file, t1.txt in the
// current folder when none is given; a file dropped onto the program's icon
// in Explorer arrives as FILE. The checker reads FILE by zhjegy's own
// reading rules and shows every trap it finds; when FILE is named t1.txt,
// it then runs the zhjegy beside it in FILE's folder and shows what zhjegy
// did. Started from Explorer, it waits for Enter before its window closes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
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

// Checks the class file `file` and grades it, saying everything on
// `screen` in `t`'s words; returns the exit status.
int CheckAndGrade(const fs::path& file, const fs::path& self, const Texts& t,
                  Screen& screen) {
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  if (ec) full = file;
  full = full.lexically_normal();
  screen.Write(Fill(t.checking, {{"file", Visible(PathText(full), FromAnsi)}}) +
               "\n\n");

  const Result r = Check(full);
  const char* refusal = nullptr;
  switch (r.refusal) {
    case Refusal::kNone:
      break;
    case Refusal::kMissing:
      refusal = t.missing;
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
  }
  if (refusal != nullptr) {
    screen.Write(std::string(refusal) + "\n" +
                 Fill(t.refused, {{"status", std::to_string(kInputFailed)}}) +
                 "\n");
    return kInputFailed;
  }

  screen.Write(Warnings(r, t, FromAnsi));
  const bool warned = !r.findings.empty();
  const std::string verdict =
      warned ? Fill(t.warned,
                    {{"file", Visible(PathText(full.filename()), FromAnsi)}})
             : std::string(t.clean);
  if (!NamedT1(full)) {
    screen.Write(verdict + "\n\n" + t.not_t1 + "\n");
    return warned ? kWarned : kClean;
  }

  // Grading: the zhjegy beside the checker, in the class's own folder.
  const fs::path folder = full.parent_path();
  const fs::path zhjegy = self.parent_path() / ZhjegyFileName();
  screen.Write(
      Fill(t.grading, {{"folder", Visible(PathText(folder), FromAnsi)}}) +
      "\n");
  const std::string zhjegy_text = Visible(PathText(zhjegy), FromAnsi);
  if (self.empty() || !fs::is_regular_file(zhjegy, ec)) {
    screen.Write(Fill(t.zhjegy_missing, {{"path", zhjegy_text}}) + "\n");
    return kZhjegyFailed;
  }
  const ChildRun run = RunIn(zhjegy, folder);
  if (!run.started) {
    screen.Write(Fill(t.zhjegy_unstarted, {{"path", zhjegy_text}}) + "\n");
    return kZhjegyFailed;
  }
  std::string shown;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) shown += "  " + line + "\n";
  screen.Write(shown);
  const std::string status = std::to_string(run.status);
  switch (run.status) {
    case 0:
      screen.Write(
          Fill(t.graded, {{"n", std::to_string(Graded(run.out))}}) + "\n" +
          Fill(t.results, {{"path", Visible(PathText(folder / "Eredmeny.txt"),
                                            FromAnsi)}}) +
          "\n" + t.status0 + "\n\n" + verdict + "\n");
      return warned ? kWarned : kClean;
    case kInputFailed:
      screen.Write(std::string(t.status1) + "\n");
      return kInputFailed;
    case kResultsFailed:
      screen.Write(std::string(t.status2) + "\n");
      return kResultsFailed;
    default:
      screen.Write(Fill(t.status_other, {{"status", status}}) + "\n");
      return kZhjegyFailed;
  }
}

int Main(const std::vector<fs::path>& args, const fs::path& argv0) {
  Screen screen;
  const Texts& t = UserIsHungarian() ? kHungarian : kEnglish;
  int status = kUsage;
  if (args.size() > 1) {
    screen.Write(std::string(t.usage) + "\n");
  } else {
    const fs::path file = args.empty() ? fs::path("t1.txt") : args[0];
    status = CheckAndGrade(file, OwnPath(argv0), t, screen);
  }
  // Started from Explorer, the window would close with the checker.
  if (screen.OwnsWindow())
    screen.WaitForEnter(std::string("\n") + t.press_enter);
  return status;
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
