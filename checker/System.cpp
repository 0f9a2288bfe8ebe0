#include "System.h"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

#ifdef _WIN32

const char* ZhjegyFileName() { return "zhjegy.exe"; }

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

bool UserIsHungarian() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_HUNGARIAN;
}

namespace {

std::string ToUtf8(const std::wstring& w) {
  if (w.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()),
                          nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()),
                      s.data(), n, nullptr, nullptr);
  return s;
}

std::wstring FromCodePage(UINT page, const std::string& s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(page, 0, s.data(),
                                    static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(page, 0, s.data(), static_cast<int>(s.size()), w.data(),
                      n);
  return w;
}

// Everything that can be read from `h` until its writer closes it.
std::string ReadAll(HANDLE h) {
  std::string s;
  char buf[4096];
  DWORD n = 0;
  while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0) s.append(buf, n);
  return s;
}

}  // namespace

std::string PathText(const fs::path& path) { return ToUtf8(path.wstring()); }

std::string FromAnsi(const std::string& bytes) {
  return ToUtf8(FromCodePage(CP_ACP, bytes));
}

ChildRun RunIn(const fs::path& program, const fs::path& dir) {
  ChildRun run;
  // Only the ends that the child writes to, and its empty input, are
  // inherited.
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE out_r = nullptr, out_w = nullptr, err_r = nullptr, err_w = nullptr;
  if (!CreatePipe(&out_r, &out_w, &sa, 0)) return run;
  if (!CreatePipe(&err_r, &err_w, &sa, 0)) {
    CloseHandle(out_r);
    CloseHandle(out_w);
    return run;
  }
  SetHandleInformation(out_r, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(err_r, HANDLE_FLAG_INHERIT, 0);
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ, &sa,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = nul;
  si.hStdOutput = out_w;
  si.hStdError = err_w;
  PROCESS_INFORMATION pi{};
  // The program is named by its full path, so Windows searches no folder
  // for it; a path on Windows holds no quote, so quoting it is enough.
  std::wstring cmd = L"\"" + program.wstring() + L"\"";
  const std::wstring cwd = dir.wstring();
  const BOOL ok = CreateProcessW(program.c_str(), cmd.data(), nullptr, nullptr,
                                 TRUE, 0, nullptr, cwd.c_str(), &si, &pi);
  CloseHandle(out_w);
  CloseHandle(err_w);
  if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
  if (ok) {
    run.started = true;
    // zhjegy writes little, and to standard error one line at most, which
    // the pipe holds while standard output is read to its end.
    run.out = WithoutCr(ReadAll(out_r));
    run.err = WithoutCr(ReadAll(err_r));
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    run.status = static_cast<int>(code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  CloseHandle(out_r);
  CloseHandle(err_r);
  return run;
}

Screen::Screen() {
  DWORD mode = 0;
  console_ = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

void Screen::Write(const std::string& utf8) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (console_) {
    const std::wstring w = FromCodePage(CP_UTF8, utf8);
    std::size_t done = 0;
    while (done < w.size()) {
      DWORD n = 0;
      const DWORD chunk =
          static_cast<DWORD>(w.size() - done < 8192 ? w.size() - done : 8192);
      if (!WriteConsoleW(out, w.data() + done, chunk, &n, nullptr) || n == 0)
        return;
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
        n == 0)
      return;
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
  // The console reads a line: the call returns when Enter is pressed.
  ReadConsoleW(in, buf, 256, &n, nullptr);
}

#else  // POSIX

const char* ZhjegyFileName() { return "zhjegy"; }

fs::path OwnPath(const fs::path& argv0) {
  std::error_code ec;
  // Linux names the running program here.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self;
  // Elsewhere: the name it was started by, when that is a path.
  if (argv0.has_parent_path()) return fs::absolute(argv0, ec);
  return {};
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

std::string FromAnsi(const std::string& bytes) { return bytes; }

namespace {

// A pipe whose ends close at an exec.
bool Pipe(int fds[2]) {
  if (pipe(fds) != 0) return false;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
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
  const pid_t pid = fork();
  if (pid == 0) {
    // In the child: only calls that are safe after fork from here on.
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0 && dup2(in, 0) >= 0 && dup2(out[1], 1) >= 0 &&
        dup2(err[1], 2) >= 0 && chdir(cwd.c_str()) == 0) {
      execv(path.c_str(), argv);
    }
    const char failed = 1;
    (void)!write(exec_failed[1], &failed, 1);
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  close(exec_failed[1]);
  if (pid > 0) {
    // zhjegy writes little, and to standard error one line at most, which
    // the pipe holds while standard output is read to its end.
    run.out = WithoutCr(ReadAll(out[0]));
    run.err = WithoutCr(ReadAll(err[0]));
    run.started = ReadAll(exec_failed[0]).empty();
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus)
                 : WIFSIGNALED(wstatus) ? 128 + WTERMSIG(wstatus)
                                        : -1;
  }
  close(out[0]);
  close(err[0]);
  close(exec_failed[0]);
  return run;
}

Screen::Screen() = default;

void Screen::Write(const std::string& utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

bool Screen::OwnsWindow() const { return false; }

void Screen::WaitForEnter(const std::string& /*prompt*/) {}

#endif

}  // namespace ellenor
