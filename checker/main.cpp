// zhjegy-ellenor: checks a class file for the lines that zhjegy would grade
// otherwise than the teacher meant, and grades it with zhjegy.
//
// Usage: zhjegy-ellenor [--help | --version] [--] [FILE]. FILE is the
// class file, t1.txt in the current folder when none is given; a file dropped
// onto the program's icon in Explorer arrives as FILE. The checker reads FILE
// by zhjegy's own reading rules and shows every trap it finds; when FILE is
// named t1.txt, it then runs the zhjegy beside it in FILE's folder and shows
// what zhjegy did. Started from Explorer, it waits for Enter before its window
// closes.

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
#include "Digest.h"
#include "Report.h"
#include "Results.h"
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
constexpr int kZhjegyFailed = 4;   // zhjegy did not grade, or not all.
constexpr int kUsage = 5;          // A wrong command line.
constexpr int kReportFailed = 6;   // The report could not be written.

// The lines of a console window as it opens: the end of the report fits.
constexpr std::size_t kWindowLines = 25;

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

// Counts in `n` the lines that the file at `path` holds: its line feeds.
// Returns false when it is no plain file or cannot be read to its end.
bool LinesOf(const fs::path& path, uint64_t& n) {
  n = 0;
  // A FIFO put in its place would make the checker wait.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  return ReadBytes(path, [&n](const char* p, std::size_t size) {
    n += static_cast<uint64_t>(std::count(p, p + size, '\n'));
  });
}

// What the checker says in one run: its words, where it says them, and
// how it shows bytes of the file.
struct Out {
  const Texts& t;
  Screen& screen;
  Decoder decode;
  // zhjegy has been run, or its run begun: it is not run twice.
  mutable bool graded = false;

  std::string Shown(const fs::path& path) const {
    return Visible(PathText(path), decode);
  }

  // Says `text`, which shows paths: a long one breaks between folders.
  void Say(const std::string& text) const {
    screen.Write(WrappedAtFolders(text));
  }
};

// What the check found, for the grading to hold zhjegy to.
struct Checked {
  bool whole = false;     // The file was checked to its end.
  uint64_t students = 0;  // The students the check counted, when whole.
  bool warned = false;    // The check showed warnings.
  std::string tail;       // Said after what zhjegy did, however it ended.
  Digest bytes;           // The bytes checked, when whole and known.
  bool bytes_known = false;
  Digest results;  // The lines zhjegy writes for them, when whole.
};

// The sentence that says how Eredmeny.txt (`results`) differs from what
// zhjegy writes for the class file `file`, by the check `checked`, after a
// run whose summary counted `graded` students; empty when it does not.
std::string Disagreement(const fs::path& file, const fs::path& results,
                         const Checked& checked, uint64_t graded,
                         const Out& o) {
  const Texts& t = o.t;
  // The file that zhjegy read is the one that was checked, and it wrote
  // the lines the check foretold: a digest of each tells. Bytes that the
  // check could not read after the class are not compared.
  if (checked.bytes_known) {
    Digest bytes;
    if (!DigestOf(file, bytes)) return t.results_unread;
    if (bytes != checked.bytes) return t.changed;
  }
  // Eredmeny.txt was no FIFO when zhjegy started; it must be none now.
  std::error_code ec;
  if (!fs::is_regular_file(results, ec)) return t.results_unread;
  // A read that ends before the file's size fails: so does one of a file
  // that another program writes meanwhile, which its size then tells.
  const std::uintmax_t before = fs::file_size(results, ec);
  Digest written;
  if (!DigestOf(results, written)) {
    std::error_code after_ec;
    const std::uintmax_t after = fs::file_size(results, after_ec);
    return !ec && !after_ec && after != before ? t.results_changing
                                               : t.results_unread;
  }
  if (written == checked.results) {
    if (graded == checked.students) return {};
    return Fill(t.summary_count, {{"graded", std::to_string(graded)},
                                  {"n", std::to_string(checked.students)}});
  }
  // Where they part, read again line by line.
  const Difference d = Compare(file, results);
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"line", std::to_string(d.line)},
      {"Az", ArticleOf(d.line, true)},
      {"az", ArticleOf(d.line, false)},
      {"found", Visible(d.found, o.decode)},
      {"expected", Visible(d.expected, o.decode)},
      {"students", std::to_string(checked.students)}};
  switch (d.kind) {
    case Difference::kOther:
      return Fill(t.results_other, fields);
    case Difference::kShort:
      return Fill(t.results_short, fields);
    case Difference::kLong:
      return Fill(t.results_long, fields);
    case Difference::kNone: {
      // Read again, they no longer differ: Eredmeny.txt changed
      // meanwhile, or the class file did.
      Digest bytes;
      if (checked.bytes_known &&
          (!DigestOf(file, bytes) || bytes != checked.bytes)) {
        return t.changed;
      }
      return t.results_changing;
    }
    case Difference::kUnreadable:
      break;
  }
  return t.results_unread;
}

// The sentence that says why zhjegy is not run on `results`, which stands
// at `place`: it is the class file itself, or no plain file. Empty when
// zhjegy may run.
std::string Unwritable(const fs::path& results, const ResultsPlace& place,
                       const Out& o) {
  const Texts& t = o.t;
  std::size_t kind = 0;
  switch (place.kind) {
    case ResultsKind::kNone:
    case ResultsKind::kPlain:
      return {};
    case ResultsKind::kSameFile:
      return t.results_same;
    case ResultsKind::kFifo:
      kind = 0;
      break;
    case ResultsKind::kDevice:
      kind = 1;
      break;
    case ResultsKind::kSocket:
      kind = 2;
      break;
    case ResultsKind::kOther:
      kind = 3;
      break;
  }
  return Fill(place.link ? t.results_special_link : t.results_special,
              {{"kind", t.results_kinds[kind]}, {"path", o.Shown(results)}});
}

// Runs the zhjegy beside the checker (`self`) in `folder`, and says what
// it did. What it finds to say last, after the check's tail, goes into
// `last`. Returns the exit status.
int RunZhjegy(const fs::path& file, const fs::path& self, const Out& o,
              const Checked& checked, std::string& last) {
  const Texts& t = o.t;
  const fs::path folder = file.parent_path();
  const fs::path zhjegy = self.parent_path() / ZhjegyFileName();
  const fs::path results = folder / "Eredmeny.txt";
  o.Say(Fill(t.grading, {{"folder", o.Shown(folder)}}) + "\n");
  // zhjegy empties Eredmeny.txt first and writes it as it reads: it must
  // be no other name of the class file, and no FIFO or device, on which
  // it would wait or lose the grades.
  const ResultsPlace place = PlaceOf(results, file);
  const std::string unwritable = Unwritable(results, place, o);
  if (!unwritable.empty()) {
    o.Say(unwritable + "\n");
    return kZhjegyFailed;
  }
  if (self.empty()) {
    o.Say(std::string(t.self_unknown) + "\n");
    return kZhjegyFailed;
  }
  std::error_code ec;
  if (!fs::is_regular_file(zhjegy, ec)) {
    o.Say(Fill(t.zhjegy_missing, {{"path", o.Shown(zhjegy)}}) + "\n");
    return kZhjegyFailed;
  }
  // Started in too long a folder, zhjegy would not run in it: Wine
  // starts it in the Windows folder instead.
  if (TooLongToStartIn(folder)) {
    o.Say(Fill(t.folder_too_long, {{"folder", o.Shown(folder)}}) + "\n");
    return kZhjegyFailed;
  }
  const ChildRun run = RunIn(zhjegy, folder);
  switch (run.failure) {
    case RunFailure::kNone:
      break;
    case RunFailure::kNotStarted:
      o.Say(Fill(t.zhjegy_unstarted, {{"path", o.Shown(zhjegy)}}) + "\n");
      return kZhjegyFailed;
    case RunFailure::kFolder:
      o.Say(Fill(t.folder_failed, {{"folder", o.Shown(folder)}}) + "\n");
      return kZhjegyFailed;
    case RunFailure::kNotWaited:
      o.Say(Fill(t.zhjegy_unwaited, {{"path", o.Shown(zhjegy)}}) + "\n");
      return kZhjegyFailed;
  }
  std::string shown;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) {
    shown += "  " + Visible(line, o.decode) + "\n";
  }
  o.screen.Write(shown);
  // A link's grades are in the file it leads to, which the report names.
  fs::path target;
  if (place.link) target = fs::canonical(results, ec);
  const std::string results_said =
      target.empty() ? Fill(t.results, {{"path", o.Shown(results)}})
                     : Fill(t.results_link, {{"path", o.Shown(results)},
                                             {"target", o.Shown(target)}});
  // The lines of Eredmeny.txt, read back only where they are told.
  uint64_t lines = 0;
  bool results_read = false;
  switch (run.status) {
    case 0: {
      const uint64_t graded = Graded(run.out);
      // Only warnings above can say something of the points.
      o.Say(Fill(t.graded, {{"n", std::to_string(graded)}}) + "\n" +
            results_said + "\n" +
            (checked.warned ? t.status0 : t.status0_clean) + "\n");
      if (!checked.whole) {
        last = std::string("\n") + t.graded_unchecked + "\n";
        return kInputFailed;
      }
      // zhjegy read the bytes that were checked, and wrote the lines
      // that the check foretold for them, one a student, in order.
      const std::string disagreement =
          Disagreement(file, results, checked, graded, o);
      if (!disagreement.empty()) {
        last = "\n" + disagreement + "\n";
        return kZhjegyFailed;
      }
      return checked.warned ? kWarned : kClean;
    }
    case kInputFailed:
      // zhjegy empties Eredmeny.txt first, and writes each student's line
      // as it reads it: what it holds now is what was read before the
      // failure.
      results_read = LinesOf(results, lines);
      o.screen.Write((!results_read ? std::string(t.status1_unread)
                      : lines == 0  ? std::string(t.status1_empty)
                                    : Fill(t.status1_partial,
                                           {{"n", std::to_string(lines)}})) +
                     "\n");
      return kInputFailed;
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

// Runs zhjegy as RunZhjegy() does, and says, however it ended, the check's
// tail and then what the run left to say last. Returns the exit status.
int Grade(const fs::path& file, const fs::path& self, const Out& o,
          const Checked& checked) {
  std::string last;
  const int status = RunZhjegy(file, self, o, checked, last);
  // After a check, whose verdict could read as all clear, a run that made
  // no grades, or not all, is said again last.
  if (checked.whole && last.empty() && status != kClean && status != kWarned) {
    last = std::string("\n") + o.t.ungraded + "\n";
  }
  o.screen.Write(checked.tail + last);
  return status;
}

// A sentence on the Eredmeny.txt in `folder`, when there is one, for a
// check that made no grades: it is from an earlier run. Empty otherwise.
std::string OldResults(const fs::path& folder, const Out& o) {
  const fs::path results = folder / "Eredmeny.txt";
  if (!ExistsAtAnyLength(results)) return {};
  return "\n" +
         WrappedAtFolders(Fill(o.t.old_results, {{"path", o.Shown(results)}})) +
         "\n";
}

// True when a refused `file` is handed to zhjegy all the same: it is named
// t1.txt and is there, and zhjegy cannot wait on it (a pipe or a device
// could make it wait, or give it other data).
bool HandedOverWhenRefused(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  return NamedT1(file) && (fs::is_regular_file(status) ||
                           fs::is_directory(status) || fs::is_socket(status));
}

// Checks the class file `file` and grades it, saying everything through
// `o`; returns the exit status.
int CheckAndGrade(const fs::path& file, const fs::path& self, const Out& o) {
  const Texts& t = o.t;
  const fs::path full = SystemPath(file);
  o.Say(Fill(t.checking, {{"file", o.Shown(full)}}) + "\n\n");
  const fs::path folder = full.parent_path();

  const Result r = Check(full);
  const char* refusal = nullptr;
  // Whether zhjegy would refuse the file too: it would not when the check
  // alone could not be made.
  bool zhjegy_refuses = true;
  switch (r.refusal) {
    case Refusal::kNone:
      break;
    case Refusal::kMissing:
      refusal = t.missing;
      break;
    case Refusal::kTooLong:
      refusal = t.too_long;
      zhjegy_refuses = false;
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
      zhjegy_refuses = false;
      break;
    case Refusal::kOutOfMemory:
      refusal = t.out_of_memory;
      zhjegy_refuses = false;
      break;
  }
  if (refusal != nullptr) {
    o.screen.Write(std::string(refusal) + "\n" +
                   Fill(zhjegy_refuses ? t.refused : t.unchecked,
                        {{"status", std::to_string(kInputFailed)}}) +
                   "\n\n");
    // A missing t1.txt is often there as t1.txt.txt, which Explorer shows
    // as t1.txt.
    fs::path doubled = full;
    doubled += ".txt";
    std::error_code ec;
    if (r.refusal == Refusal::kMissing && fs::exists(doubled, ec)) {
      o.screen.Write(
          Fill(t.txt_txt_beside, {{"file", o.Shown(doubled.filename())}}) +
          "\n\n");
    }
    // A t1.txt that is there but refused is handed to zhjegy all the
    // same: it empties Eredmeny.txt, and no earlier grades can pass for
    // this file's.
    if (HandedOverWhenRefused(full)) {
      o.graded = true;
      Grade(full, self, o, Checked{});
    }
    // A path too long to open is too long for zhjegy to be started in its
    // folder: an Eredmeny.txt there is not this file's.
    if (r.refusal == Refusal::kTooLong) {
      const std::string old = OldResults(folder, o);
      if (!old.empty()) o.screen.Write(old.substr(1));  // Its empty line.
    }
    return kInputFailed;
  }

  o.screen.Write(Warnings(r, t, o.decode));
  // A file without a student, and without a line that says why (an empty
  // file, or empty lines alone), is most often not the class's file.
  const bool no_students = r.students == 0 && r.findings.empty();
  if (no_students) o.screen.Write(std::string(t.no_students) + "\n\n");
  const bool warned = !r.findings.empty() || no_students;
  const std::string verdict =
      warned ? Refitted(Fill(t.warned, {{"file", o.Shown(full.filename())}}))
             : std::string(t.clean);
  // The warnings in short, then what to do: the last lines that a window
  // shows, but for why no grades were made, when none were.
  // The map of the class comes first: what zhjegy counted, for a clean
  // class too. With the recap, the verdict and the prompt to press Enter,
  // it fills no more than a window of 25 lines.
  const std::string end =
      (warned ? Recap(r, t) : std::string()) + verdict + "\n";
  const std::size_t end_lines =
      static_cast<std::size_t>(std::count(end.begin(), end.end(), '\n'));
  const std::size_t map_lines =
      kWindowLines > end_lines + 3 ? kWindowLines - end_lines - 3 : 0;
  const std::string map = r.students > 0
                              ? MapText(r.map, t, o.decode, map_lines) + "\n"
                              : std::string();
  const std::string summary = map + end;
  // A file of another name, or one that is no regular file, is checked
  // and not graded: the report never ends as if all were done.
  if (!NamedT1(full)) {
    std::string why = "\n" + std::string(t.not_t1) + "\n";
    // A name that a spreadsheet's export gives is named, with how to
    // rename the file.
    const std::string ending = ExportEnding(full);
    const char* hint = NamedTxtTxt(full)  ? t.txt_txt
                       : ending == ".csv" ? t.csv_name
                       : ending == ".tsv" ? t.tsv_name
                                          : nullptr;
    if (hint != nullptr) {
      why += "\n" + Refitted(Fill(hint, {{"file", o.Shown(full.filename())}})) +
             "\n";
    }
    o.screen.Write(summary + why + OldResults(folder, o));
    return kZhjegyFailed;
  }
  // A device or a pipe would give zhjegy other data than the checker had.
  if (!r.regular) {
    o.screen.Write(summary + "\n" + t.not_regular + "\n" +
                   OldResults(folder, o));
    return kZhjegyFailed;
  }
  o.graded = true;
  return Grade(full, self, o,
               Checked{true, r.students, warned, "\n" + summary, r.bytes,
                       r.bytes_read, r.results});
}

// What the command line asks for.
enum class Ask { kRun, kHelp, kVersion, kUsageError };

// Reads the command line `args` into `ask`, and the class files given
// into `files`. `--` ends the options: what follows is a file. Returns the
// text of a usage error, or an empty one; an option named in it is shown
// as Visible() shows a path, bytes that are not UTF-8 read by `decode`.
std::string ReadArgs(const std::vector<fs::path>& args, const Texts& t,
                     Decoder decode, Ask& ask, std::vector<fs::path>& files) {
  ask = Ask::kRun;
  bool options = true;
  for (const fs::path& arg : args) {
    const fs::path::string_type& a = arg.native();
    if (options && a.size() > 1 && a[0] == '-') {
      if (a == fs::path("--").native()) {
        options = false;
      } else if (a == fs::path("--help").native() ||
                 a == fs::path("-h").native()) {
        ask = Ask::kHelp;
      } else if (a == fs::path("--version").native()) {
        if (ask != Ask::kHelp) ask = Ask::kVersion;
      } else {
        ask = Ask::kUsageError;
        return Fill(t.bad_option, {{"option", Visible(PathText(arg), decode)}});
      }
#ifdef _WIN32
    } else if (options && a == fs::path("/?").native()) {
      ask = Ask::kHelp;
#endif
    } else if (a.empty()) {
      ask = Ask::kUsageError;
      return t.empty_arg;
    } else {
      files.push_back(arg);
    }
  }
  if (ask == Ask::kRun && files.size() > 1) {
    ask = Ask::kUsageError;
    return t.too_many;
  }
  return {};
}

int Main(const std::vector<fs::path>& args, const fs::path& argv0) {
  const bool out_open = OpenStandardStreams();
  Screen screen;
  if (!out_open) screen.MarkFailed();
  const bool hungarian = UserIsHungarian();
  const Texts& t = hungarian ? kHungarian : kEnglish;
  const Out o{t, screen, AnsiDecoder(hungarian)};
  int status = kUsage;
  fs::path file("t1.txt");
  try {
    Ask ask = Ask::kRun;
    std::vector<fs::path> files;
    const std::string usage_error = ReadArgs(args, t, o.decode, ask, files);
    switch (ask) {
      case Ask::kUsageError:
        screen.Write(usage_error + "\n");
        break;
      case Ask::kHelp:
        screen.Write(std::string(t.help) + "\n");
        status = kClean;
        break;
      case Ask::kVersion:
        screen.Write("zhjegy-ellenor " ZHJEGY_VERSION "\n");
        status = kClean;
        break;
      case Ask::kRun:
        if (!files.empty()) file = files[0];
        status = CheckAndGrade(file, OwnPath(argv0), o);
        break;
    }
  } catch (const std::bad_alloc&) {
    // As when the check runs out of memory: a t1.txt that zhjegy has not
    // graded yet is handed to it, unchecked.
    screen.Write(std::string("\n") + t.out_of_memory + "\n" +
                 Fill(t.unchecked, {{"status", std::to_string(kInputFailed)}}) +
                 "\n\n");
    try {
      const fs::path full = SystemPath(file);
      if (!o.graded && HandedOverWhenRefused(full)) {
        o.graded = true;
        Grade(full, OwnPath(argv0), o, Checked{});
      }
    } catch (const std::bad_alloc&) {
      // Too little memory even for that: zhjegy is not run.
    }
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
