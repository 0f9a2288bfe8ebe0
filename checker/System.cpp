#include "System.h"

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <langinfo.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#if defined(__APPLE__)
#include <mach-o/dyld.h>
#elif defined(__FreeBSD__)
#include <sys/sysctl.h>
#include <sys/types.h>
#endif
#endif

namespace ellenor {

namespace fs = std::filesystem;

namespace {

// `s` without its CRs: zhjegy's output on Windows ends its lines with
// CR LF.
std::string WithoutCr(std::string s) {
  std::string out;
  for (char c : s) {
    if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

bool NamedTxtTxt(const fs::path& file) {
  std::string name = PathText(file.filename());
  if (name.size() < 8) return false;
  name = name.substr(name.size() - 8);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name == ".txt.txt";
}

std::string ExportEnding(const fs::path& file) {
  std::string name = PathText(file.filename());
  if (name.size() < 4) return {};
  name = name.substr(name.size() - 4);
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name == ".csv" || name == ".tsv" ? name : std::string();
}

bool NamedT1(const fs::path& file) {
#ifdef _WIN32
  const std::wstring name = file.filename().wstring();
  const std::wstring want = L"t1.txt";
  if (name.size() != want.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    wchar_t c = name[i];
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    if (c != want[i]) return false;
  }
  return true;
#else
  return file.filename() == "t1.txt";
#endif
}

bool OpenWithoutWaiting(Infile& in, const fs::path& file) {
#ifndef _WIN32
  struct stat st {};
  if (stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
      !S_ISDIR(st.st_mode)) {
    // Opened for reading without waiting, which POSIX allows for any file.
    const int reader = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader < 0) return false;
    int writer = -1;
    if (S_ISFIFO(st.st_mode)) {
      // A FIFO's reading end opens only when a writer is there: the
      // checker is one for the moment of the open. Once it has let go, a
      // FIFO that no program writes to is at its end.
      writer = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer < 0) {
        close(reader);
        return false;
      }
    }
    const bool opened = in.Megnyit(file);
    if (writer >= 0) close(writer);
    close(reader);
    return opened;
  }
#endif
  return in.Megnyit(file);
}

#ifdef _WIN32

const char* ZhjegyFileName() { return "zhjegy.exe"; }

bool ExistsAtAnyLength(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool TooLongToStartIn(const fs::path& dir) {
  // A program's current folder, with the backslash that Windows adds
  // after it and the closing null, fits in MAX_PATH, written without the
  // \\?\ that a long path may carry here.
  std::wstring plain = dir.wstring();
  if (plain.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    plain.replace(0, 8, L"\\\\");
  } else if (plain.rfind(L"\\\\?\\", 0) == 0) {
    plain.erase(0, 4);
  }
  return plain.size() + 2 > MAX_PATH;
}

bool OpenStandardStreams() {
  // A program started without a console or redirection has no standard
  // handles at all; the checker writes to none then, and says so by its
  // status.
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  return out != nullptr && out != INVALID_HANDLE_VALUE;
}

fs::path OwnPath(const fs::path& /*argv0*/) {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n =
        GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) {
      buf.resize(n);
      return fs::path(buf);
    }
    buf.resize(buf.size() * 2);
  }
}

namespace {

// `name` made absolute by Windows itself, as its file calls take it: a
// share's path (\\server\share\...) and a \\?\ path keep their form.
// Empty when Windows takes no such name.
std::wstring FullPath(const std::wstring& name) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    // The length without the closing null, or, when the buffer is too
    // small, the size it needs.
    const DWORD n = GetFullPathNameW(
        name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (n == 0) return {};
    if (n < full.size()) {
      full.resize(n);
      return full;
    }
    full.resize(n);
  }
}

// `full` without its \\?\ where the plain path names the same file:
// \\?\C:\dir becomes C:\dir, and \\?\UNC\server\share\dir becomes
// \\server\share\dir: msvcrt's stat, under std::filesystem, takes no "?"
// in a path. A path that Windows would read otherwise
// without the \\?\ (a name ending in a dot or a blank, a device name
// such as nul.txt, too long a path) stays as it is.
std::wstring Plain(const std::wstring& full) {
  const std::wstring prefix = L"\\\\?\\";
  if (full.compare(0, prefix.size(), prefix) != 0) return full;
  std::wstring plain = full.substr(prefix.size());
  const std::wstring unc = L"UNC\\";
  if (plain.size() > unc.size() &&
      CompareStringOrdinal(plain.c_str(), static_cast<int>(unc.size()),
                           unc.c_str(), static_cast<int>(unc.size()),
                           TRUE) == CSTR_EQUAL) {
    plain = L"\\" + plain.substr(unc.size() - 1);
  } else if (plain.size() < 3 || plain[1] != L':' || plain[2] != L'\\') {
    return full;  // A volume's name or a device: no plain form.
  }
  return plain.size() < MAX_PATH && FullPath(plain) == plain ? plain : full;
}

}  // namespace

fs::path SystemPath(const fs::path& file) {
  const std::wstring full = FullPath(file.wstring());
  if (full.empty()) return file;
  std::wstring plain = Plain(full);
  // A folder given with a separator at its end (sub\) is named without
  // it, as on other systems; a root (C:\) keeps its own, and so does a
  // \\?\ path, whose every letter counts.
  if (plain.compare(0, 4, L"\\\\?\\") != 0) {
    while (plain.size() > 1 &&
           (plain.back() == L'\\' || plain.back() == L'/') &&
           fs::path(plain).has_relative_path()) {
      plain.pop_back();
    }
  }
  return fs::path(plain);
}

bool UserIsHungarian() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_HUNGARIAN;
}

namespace {

std::string ToUtf8(const std::wstring& w) {
  if (w.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()),
                          nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string s(static_cast<std::size_t>(n), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()),
                          s.data(), n, nullptr, nullptr) != n)
    return {};
  return s;
}

std::wstring FromCodePage(UINT page, const std::string& s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(page, 0, s.data(),
                                    static_cast<int>(s.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  if (MultiByteToWideChar(page, 0, s.data(), static_cast<int>(s.size()),
                          w.data(), n) != n)
    return {};
  return w;
}

std::string FromAnsi(const std::string& bytes) {
  const std::wstring w = FromCodePage(CP_ACP, bytes);
  // Bytes that the code page cannot take stay as they are, and show as
  // <XX>.
  return w.empty() && !bytes.empty() ? bytes : ToUtf8(w);
}

// What is read from a pipe until its writer closes it.
struct Drained {
  HANDLE pipe = nullptr;
  std::string text;
  // The text did not fit in memory. The pipe was read to its end all the
  // same, so that the writer never waits on it.
  bool out_of_memory = false;
};

// Reads `d`'s pipe to its end, into its text.
void ReadAll(Drained& d) {
  char buf[4096];
  DWORD n = 0;
  while (ReadFile(d.pipe, buf, sizeof buf, &n, nullptr) && n > 0) {
    if (d.out_of_memory) continue;
    try {
      d.text.append(buf, n);
    } catch (const std::bad_alloc&) {
      d.out_of_memory = true;
      std::string().swap(d.text);
    }
  }
}

// A thread's body that reads a pipe to its end: `arg` is its Drained.
DWORD WINAPI DrainThread(void* arg) {
  ReadAll(*static_cast<Drained*>(arg));
  return 0;
}

// The current folder; empty when it cannot be told.
std::wstring CurrentFolder() {
  // The size with the closing null, then the length without it.
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  const DWORD n =
      GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
  folder.resize(n < folder.size() ? n : 0);
  return folder;
}

// Closes each of `handles` that is open.
void CloseAll(std::initializer_list<HANDLE> handles) {
  for (HANDLE h : handles) {
    if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
}

}  // namespace

std::string PathText(const fs::path& path) { return ToUtf8(path.wstring()); }

Decoder AnsiDecoder(bool /*hungarian*/) { return FromAnsi; }

ChildRun RunIn(const fs::path& program, const fs::path& dir) {
  ChildRun run;
  // What the start needs is made first: while the thread below reads into
  // `err`, nothing may throw.
  // The program is named by its full path, so Windows searches no folder
  // for it; a path on Windows holds no quote, so quoting it is enough.
  std::wstring cmd = L"\"" + program.wstring() + L"\"";
  const std::wstring home = CurrentFolder();
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<char> list_buf(size);
  auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list_buf.data());
  // The ends that the child writes to, and its empty input, can be
  // inherited; the list below hands over these three and no other.
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE out_r = nullptr, out_w = nullptr, err_r = nullptr, err_w = nullptr;
  if (!CreatePipe(&out_r, &out_w, &sa, 0)) return run;
  if (!CreatePipe(&err_r, &err_w, &sa, 0)) {
    CloseAll({out_r, out_w});
    return run;
  }
  // Standard error is read by a thread of its own while this one reads
  // standard output: a program waits when a pipe is full, and would wait
  // for ever on the one that nobody reads. The thread ends when every
  // writer of its pipe has closed it, whether the program started or not.
  Drained out, err;
  out.pipe = out_r;
  err.pipe = err_r;
  HANDLE drain = CreateThread(nullptr, 64 * 1024, DrainThread, &err,
                              STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (drain == nullptr) {
    CloseAll({out_r, out_w, err_r, err_w});
    return run;
  }
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ, &sa,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE inherited[] = {out_w, err_w, nul};
  const bool listed = nul != INVALID_HANDLE_VALUE &&
                      SetHandleInformation(out_r, HANDLE_FLAG_INHERIT, 0) &&
                      SetHandleInformation(err_r, HANDLE_FLAG_INHERIT, 0) &&
                      size > 0 &&
                      InitializeProcThreadAttributeList(list, 1, 0, &size);
  bool ok = false;
  PROCESS_INFORMATION pi{};
  if (listed) {
    if (UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                  inherited, sizeof(inherited), nullptr,
                                  nullptr)) {
      STARTUPINFOEXW si{};
      si.StartupInfo.cb = sizeof(si);
      si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
      si.StartupInfo.hStdInput = nul;
      si.StartupInfo.hStdOutput = out_w;
      si.StartupInfo.hStdError = err_w;
      si.lpAttributeList = list;
      // The program starts in the checker's current folder, which the
      // checker enters for it and leaves again. Windows enters a share's
      // folder (\\server\share\...) so, and Wine too, which takes none
      // as the folder named to CreateProcessW. Nothing else runs in the
      // checker meanwhile: the other thread only reads its pipe.
      if (SetCurrentDirectoryW(dir.c_str())) {
        ok = CreateProcessW(program.c_str(), cmd.data(), nullptr, nullptr, TRUE,
                            EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                            &si.StartupInfo, &pi) != 0;
        SetCurrentDirectoryW(home.c_str());
      } else {
        run.failure = RunFailure::kFolder;
      }
    }
    DeleteProcThreadAttributeList(list);
  }
  // The child has its own copies of the ends it writes to: once it ends,
  // the pipes are closed and their reads end.
  CloseAll({out_w, err_w, nul});
  if (ok) {
    ReadAll(out);
    DWORD code = 0;
    // Once the wait is over, the program has ended: an exit code of 259,
    // which Windows also gives for "still running", is its own status.
    if (WaitForSingleObject(pi.hProcess, INFINITE) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(pi.hProcess, &code)) {
      run.failure = RunFailure::kNone;
      run.status = static_cast<int>(code);
    } else {
      run.failure = RunFailure::kNotWaited;
    }
    CloseAll({pi.hThread, pi.hProcess});
  }
  WaitForSingleObject(drain, INFINITE);
  CloseAll({drain, out_r, err_r});
  if (out.out_of_memory || err.out_of_memory) throw std::bad_alloc();
  run.out = WithoutCr(std::move(out.text));
  run.err = WithoutCr(std::move(err.text));
  return run;
}

Screen::Screen() {
  DWORD mode = 0;
  console_ = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

void Screen::Write(const std::string& utf8) {
  if (failed_) return;
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (console_) {
    const std::wstring w = FromCodePage(CP_UTF8, utf8);
    std::size_t done = 0;
    while (done < w.size()) {
      DWORD n = 0;
      const DWORD chunk =
          static_cast<DWORD>(w.size() - done < 8192 ? w.size() - done : 8192);
      if (!WriteConsoleW(out, w.data() + done, chunk, &n, nullptr) || n == 0) {
        failed_ = true;
        return;
      }
      done += n;
    }
    return;
  }
  // A file or a pipe: UTF-8 with the line ends of Windows text files.
  std::string text;
  for (char c : utf8) {
    if (c == '\n') text += '\r';
    text += c;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD n = 0;
    if (!WriteFile(out, text.data() + done,
                   static_cast<DWORD>(text.size() - done), &n, nullptr) ||
        n == 0) {
      failed_ = true;
      return;
    }
    done += n;
  }
}

bool Screen::OwnsWindow() const {
  DWORD mode = 0;
  if (!console_ || !GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode))
    return false;
  // A console opened for the checker alone has the checker alone attached;
  // one that a Command Prompt or PowerShell window started it from has
  // that shell too.
  DWORD pids[2];
  return GetConsoleProcessList(pids, 2) == 1;
}

void Screen::WaitForEnter(const std::string& prompt) {
  Write(prompt);
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(in);
  wchar_t buf[256];
  DWORD n = 0;
  // The console reads a line: the call returns when Enter is pressed, or
  // at once when the console is gone, which ends the wait as well.
  ReadConsoleW(in, buf, 256, &n, nullptr);
}

#else  // POSIX

const char* ZhjegyFileName() { return "zhjegy"; }

bool ExistsAtAnyLength(const fs::path& path) {
  std::error_code ec;
  const bool there = fs::exists(path, ec);
  if (ec != std::errc::filename_too_long) return there;
  // Too long for one call: each folder is opened inside the one before.
  int dir =
      open(path.is_absolute() ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (const fs::path& part : path.parent_path().relative_path()) {
    if (dir < 0) return false;
    const int next =
        openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(dir);
    dir = next;
  }
  if (dir < 0) return false;
  struct stat st {};
  const bool found = fstatat(dir, path.filename().c_str(), &st, 0) == 0;
  close(dir);
  return found;
}

bool TooLongToStartIn(const fs::path& /*dir*/) { return false; }

bool OpenStandardStreams() {
  bool out_open = true;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) out_open = false;
    // The lowest free descriptor is taken: this one.
    const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null != fd && null >= 0) close(null);
  }
  return out_open;
}

namespace {

// `p` with every link resolved; empty when it cannot be.
fs::path Real(const fs::path& p) {
  std::error_code ec;
  fs::path real = fs::canonical(p, ec);
  return ec ? fs::path() : real;
}

// True when `p` is a file that may be run.
bool IsProgram(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0;
}

// `name` looked up in the folders of PATH, as a shell does; empty when it
// is in none of them.
fs::path OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // Without PATH, shells look in the system's folders.
  const std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t from = 0;
  for (;;) {
    const std::size_t colon = folders.find(':', from);
    std::string folder = folders.substr(from, colon - from);
    // An empty entry stands for the current folder.
    if (folder.empty()) folder = ".";
    const fs::path candidate = fs::path(folder) / name;
    if (IsProgram(candidate)) return candidate;
    if (colon == std::string::npos) return {};
    from = colon + 1;
  }
}

}  // namespace

fs::path OwnPath(const fs::path& argv0) {
  std::error_code ec;
#if defined(__linux__)
  // Linux names the running program here; it is not there when /proc is
  // not mounted.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
#elif defined(__APPLE__)
  uint32_t size = 0;
  _NSGetExecutablePath(nullptr, &size);
  std::string buf(size, '\0');
  if (_NSGetExecutablePath(buf.data(), &size) == 0) {
    buf.resize(std::strlen(buf.c_str()));
    const fs::path real = Real(buf);
    if (!real.empty()) return real;
  }
#elif defined(__FreeBSD__)
  int mib[4] = {CTL_KERN, KERN_PROC, KERN_PROC_PATHNAME, -1};
  std::string buf(PATH_MAX, '\0');
  std::size_t size = buf.size();
  if (sysctl(mib, 4, buf.data(), &size, nullptr, 0) == 0) {
    buf.resize(std::strlen(buf.c_str()));
    const fs::path real = Real(buf);
    if (!real.empty()) return real;
  }
#endif
  // Elsewhere: the name it was started by, a path when it holds a slash,
  // and else a name that the shell found on PATH.
  const std::string name = argv0.string();
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return Real(argv0);
  const fs::path found = OnPath(name);
  return found.empty() ? fs::path() : Real(found);
}

fs::path SystemPath(const fs::path& file) {
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  if (ec) full = file;
  // Links and ".." as the system resolves them: sub/../t1.txt, where sub
  // is a link, is the t1.txt beside the link's target. The last name is
  // kept, a link too: the folder it stands in is the one zhjegy runs in.
  const fs::path name = full.filename();
  const bool folder_only = !name.empty() && name != "." && name != "..";
  const fs::path resolved =
      folder_only ? fs::weakly_canonical(full.parent_path(), ec) / name
                  : fs::weakly_canonical(full, ec);
  return ec ? full.lexically_normal() : resolved;
}

bool UserIsHungarian() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return value[0] == 'h' && value[1] == 'u';
    }
  }
  return false;
}

std::string PathText(const fs::path& path) { return path.string(); }

Decoder AnsiDecoder(bool hungarian) {
  return hungarian ? FromWindows1250 : FromWestOrHungarian;
}

namespace {

// A pipe whose ends close at an exec.
bool Pipe(int fds[2]) {
  if (pipe(fds) != 0) return false;
  if (fcntl(fds[0], F_SETFD, FD_CLOEXEC) != 0 ||
      fcntl(fds[1], F_SETFD, FD_CLOEXEC) != 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  return true;
}

std::string ReadAll(int fd) {
  std::string s;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
      s.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return s;
    }
  }
}

// Reads the pipes `out_fd` and `err_fd` together, each until its writer
// closes it: a child that fills one of them while the other is being read
// would wait for ever.
void ReadBoth(int out_fd, int err_fd, std::string& out, std::string& err) {
  struct pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* into[2] = {&out, &err};
  char buf[4096];
  int open_pipes = 2;
  while (open_pipes > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      // Without poll, each is read to its end in turn.
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd >= 0) *into[i] += ReadAll(fds[i].fd);
      }
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        into[i]->append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // Closed by the child (or failed): a negative descriptor is left
        // out of the next poll.
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
}

// What the child reports through its pipe when it cannot run the program.
constexpr char kNoFolder = 'd';
constexpr char kNoExec = 'x';

}  // namespace

ChildRun RunIn(const fs::path& program, const fs::path& dir) {
  ChildRun run;
  int out[2], err[2], exec_failed[2];
  if (!Pipe(out)) return run;
  if (!Pipe(err)) {
    close(out[0]);
    close(out[1]);
    return run;
  }
  // Written to by the child only when it cannot start the program: the
  // pipe closes at a successful exec.
  if (!Pipe(exec_failed)) {
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    return run;
  }
  const std::string path = program.string();
  const std::string cwd = dir.string();
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  // Every descriptor above the three standard ones closes at the exec: the
  // ones the checker was given by its own parent too.
  struct rlimit limit {};
  const int open_max =
      getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
          ? static_cast<int>(limit.rlim_cur < 65536 ? limit.rlim_cur : 65536)
          : 65536;
  // The checker waits for its child itself: a SIGCHLD that its parent set
  // to be ignored would take the child's status away.
  signal(SIGCHLD, SIG_DFL);
  const pid_t pid = fork();
  if (pid == 0) {
    // In the child: only calls that are safe after fork from here on.
    // zhjegy gets the signals that the checker ignores as a program
    // started alone gets them.
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    char failure = kNoExec;
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0 && dup2(in, 0) >= 0 && dup2(out[1], 1) >= 0 &&
        dup2(err[1], 2) >= 0) {
#ifdef CLOSE_RANGE_CLOEXEC
      if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0)
#endif
        for (int fd = 3; fd < open_max; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
      if (chdir(cwd.c_str()) == 0) {
        execv(path.c_str(), argv);
      } else {
        failure = kNoFolder;
      }
    }
    (void)!write(exec_failed[1], &failure, 1);
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  close(exec_failed[1]);
  if (pid > 0) {
    ReadBoth(out[0], err[0], run.out, run.err);
    run.out = WithoutCr(run.out);
    run.err = WithoutCr(run.err);
    const std::string failed = ReadAll(exec_failed[0]);
    int wstatus = 0;
    pid_t waited = -1;
    do {
      waited = waitpid(pid, &wstatus, 0);
    } while (waited < 0 && errno == EINTR);
    if (!failed.empty()) {
      run.failure = failed[0] == kNoFolder ? RunFailure::kFolder
                                           : RunFailure::kNotStarted;
    } else if (waited != pid) {
      run.failure = RunFailure::kNotWaited;
    } else if (WIFEXITED(wstatus)) {
      run.failure = RunFailure::kNone;
      run.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
      run.failure = RunFailure::kNone;
      run.status = 128 + WTERMSIG(wstatus);
    } else {
      run.failure = RunFailure::kNotWaited;
    }
  }
  close(out[0]);
  close(err[0]);
  close(exec_failed[0]);
  return run;
}

namespace {

// The encoding of the user's terminal, as the locale tells it.
Encoding LocaleEncoding() {
  // The locale that the C library takes for characters.
  std::string name;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      name = value;
      break;
    }
  }
  // The C library's own locale, as every checker of old wrote, UTF-8.
  if (name.empty() || name == "C" || name == "POSIX") return Encoding::kUtf8;
  // The locale is taken for the moment of the question, and the checker's
  // own put back: nothing else it does changes with the user's locale.
  std::string codeset;
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string own = current != nullptr ? current : "C";
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    const char* told = nl_langinfo(CODESET);
    if (told != nullptr) codeset = told;
    std::setlocale(LC_CTYPE, own.c_str());
  } else {
    // Not installed: the terminal was most likely set up for the name.
    codeset = CodesetOfLocale(name);
  }
  return codeset.empty() ? Encoding::kUtf8 : EncodingOfCodeset(codeset);
}

}  // namespace

Screen::Screen() : encoding_(LocaleEncoding()) {
  // A reader that goes away (a closed pipe), or a report that grows past
  // the limit of a file's size, makes a write fail, which the checker
  // reports by its status, instead of ending it at once.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

void Screen::Write(const std::string& utf8) {
  if (failed_) return;
  const std::string text = Encode(utf8, encoding_);
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
      std::fflush(stdout) != 0)
    failed_ = true;
}

bool Screen::OwnsWindow() const { return false; }

void Screen::WaitForEnter(const std::string& /*prompt*/) {}

#endif

}  // namespace ellenor
