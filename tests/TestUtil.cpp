#include "TestUtil.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Felsorolo.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern char** environ;  // The environment, which POSIX programs inherit.
#endif

#include "gtest/gtest.h"

namespace fs = std::filesystem;

namespace zhjegy_test {

TempDir::TempDir() {
  std::random_device rd;
  std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
  const fs::path base = fs::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::ostringstream name;
    name << "zhjegy-test-" << std::hex << gen();
    fs::path p = base / name.str();
    if (fs::create_directory(p)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + p.string());
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xc0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    s += static_cast<char>(0xe0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (cp & 0x3f));
  }
  return s;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + kEol;
  return s;
}

std::string Summary(const std::array<int, 5>& db) {
  std::vector<std::string> lines;
  for (int k = 0; k < 5; ++k) {
    lines.push_back(std::to_string(k + 1) + ": " + std::to_string(db[k]) +
                    " db");
  }
  return Lines(lines);
}

// The program under test. CMake tells the test binary where the build put
// it. On Windows, where that path is the build host's when cross-building,
// the program is found beside the test binary, where the build puts both.
fs::path ProgramPath() {
#ifdef _WIN32
  std::wstring buf(32768, L'\0');
  DWORD n =
      GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
  buf.resize(n);
  return fs::path(buf).parent_path() / "zhjegy.exe";
#else
  return ZHJEGY_PROGRAM;
#endif
}

fs::path CheckerPath() {
#ifdef _WIN32
  return ProgramPath().parent_path() / "zhjegy-ellenor.exe";
#else
  return ZHJEGY_CHECKER;
#endif
}

fs::path LoudZhjegyPath() {
#ifdef _WIN32
  return ProgramPath().parent_path() / "loud_zhjegy.exe";
#else
  return ZHJEGY_LOUD_ZHJEGY;
#endif
}

#ifdef _WIN32

namespace {

// Quotes one argument for the Windows command line.
std::wstring Quote(const std::wstring& arg) {
  std::wstring q = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"')
      q.append(backslashes * 2 + 1, L'\\');
    else
      q.append(backslashes, L'\\');
    backslashes = 0;
    q += c;
  }
  q.append(backslashes * 2, L'\\');
  return q + L"\"";
}

HANDLE OpenForChild(const fs::path& p) {
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE h = CreateFileW(p.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateFileW");
  return h;
}

}  // namespace

RunResult RunZhjegy(
    const fs::path& dir, const std::vector<std::string>& args,
    long long /*address_space_limit: not on Windows*/,
    const std::vector<std::string>& /*wrapper: not on Windows*/) {
  std::vector<fs::path> paths;
  for (const std::string& a : args) paths.emplace_back(a);
  return RunProgram(ProgramPath(), dir, paths);
}

RunResult RunProgram(const fs::path& program, const fs::path& dir,
                     const std::vector<fs::path>& args,
                     const std::vector<std::string>& /*env: POSIX only*/) {
  TempDir capture;
  const fs::path out_path = capture / "stdout";
  const fs::path err_path = capture / "stderr";
  RunResult r;
  {
    HANDLE out = OpenForChild(out_path);
    HANDLE err = OpenForChild(err_path);
    SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ, &sa,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = nul;
    si.hStdOutput = out;
    si.hStdError = err;
    PROCESS_INFORMATION pi{};
    std::wstring cmd = Quote(program.wstring());
    for (const fs::path& a : args) cmd += L" " + Quote(a.wstring());
    // The program starts in this process's current folder, entered for it
    // and left again, as the checker starts zhjegy: Wine takes a share's
    // folder (\\server\share\...) so, and not as the folder named to
    // CreateProcessW.
    std::wstring home(GetCurrentDirectoryW(0, nullptr), L'\0');
    home.resize(
        GetCurrentDirectoryW(static_cast<DWORD>(home.size()), home.data()));
    BOOL ok = SetCurrentDirectoryW(dir.c_str());
    if (ok) {
      ok = CreateProcessW(program.c_str(), cmd.data(), nullptr, nullptr, TRUE,
                          0, nullptr, nullptr, &si, &pi);
      SetCurrentDirectoryW(home.c_str());
    }
    CloseHandle(out);
    CloseHandle(err);
    if (nul != INVALID_HANDLE_VALUE) CloseHandle(nul);
    if (!ok) throw std::runtime_error("CreateProcessW failed");
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    r.status = static_cast<int>(code);
  }
  r.out = ReadFile(out_path);
  r.err = ReadFile(err_path);
  return r;
}

bool AddressSpaceLimitHolds() { return false; }

fs::path FindProgram(const std::string& /*name*/) { return {}; }

std::string StraceMissing(fs::path& /*strace*/) {
  return "strace traces Linux programs, not Windows ones under Wine";
}

#else

namespace {

// Runs `program_path` as RunZhjegy and RunProgram say.
RunResult Run(const fs::path& program_path, const fs::path& dir,
              const std::vector<std::string>& args,
              long long address_space_limit,
              const std::vector<std::string>& wrapper,
              const std::vector<std::string>& env_settings) {
  TempDir capture;
  const fs::path out_path = capture / "stdout";
  const fs::path err_path = capture / "stderr";
  const std::string program = program_path.string();
  // The environment: this process's, with the settings put in.
  std::vector<std::string> env_strings;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& setting : env_settings) {
      const std::string name = setting.substr(0, setting.find('=') + 1);
      replaced = replaced || entry.compare(0, name.size(), name) == 0;
    }
    if (!replaced) env_strings.push_back(entry);
  }
  env_strings.insert(env_strings.end(), env_settings.begin(),
                     env_settings.end());
  std::vector<char*> envp;
  for (std::string& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (const std::string& w : wrapper)
    argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  struct rlimit limit {};
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(address_space_limit);

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // In the child: only async-signal-safe calls from here on.
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(err, 2) < 0 || chdir(dir.c_str()) != 0 ||
        (address_space_limit > 0 && setrlimit(RLIMIT_AS, &limit) != 0)) {
      _exit(127);
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int wstatus = 0;
  struct rusage usage {};
  while (wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
  }
  RunResult r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
#ifdef __APPLE__
  r.peak_kib = usage.ru_maxrss / 1024;  // macOS counts bytes.
#else
  r.peak_kib = usage.ru_maxrss;  // Linux and the BSDs count KiB.
#endif
  r.out = ReadFile(out_path);
  r.err = ReadFile(err_path);
  return r;
}

}  // namespace

RunResult RunZhjegy(const fs::path& dir, const std::vector<std::string>& args,
                    long long address_space_limit,
                    const std::vector<std::string>& wrapper) {
  return Run(ProgramPath(), dir, args, address_space_limit, wrapper, {});
}

RunResult RunProgram(const fs::path& program, const fs::path& dir,
                     const std::vector<fs::path>& args,
                     const std::vector<std::string>& env) {
  std::vector<std::string> strings;
  for (const fs::path& a : args) strings.push_back(a.string());
  return Run(program, dir, strings, 0, {}, env);
}

bool AddressSpaceLimitHolds() {
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = rlim_t{64} << 20;
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(1);
    void* p = mmap(nullptr, std::size_t{256} << 20, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    _exit(p == MAP_FAILED ? 0 : 1);
  }
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0;
}

fs::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (dir.empty()) continue;
    const fs::path candidate = fs::path(dir) / name;
    if (access(candidate.c_str(), X_OK) == 0) return fs::absolute(candidate);
  }
  return {};
}

std::string StraceMissing(fs::path& strace) {
  strace = FindProgram("strace");
  if (strace.empty()) {
    return "strace is not installed (Debian: apt-get install strace)";
  }
  if (std::system((strace.string() + " -o /dev/null true").c_str()) != 0) {
    return "strace cannot trace here (ptrace is not permitted)";
  }
  return {};
}

#endif

std::string WithoutCr(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c != '\r') out += c;
  }
  return out;
}

fs::path UsableStrace() {
  fs::path strace;
  const std::string missing = StraceMissing(strace);
  if (missing.empty()) return strace;
  if (std::getenv("ZHJEGY_REQUIRE_STRACE") != nullptr) {
    ADD_FAILURE() << missing;
  } else {
    GTEST_LOG_(INFO) << missing;
  }
  return {};
}

namespace {

// zhjegy's enumerator, with the record it read shown.
class Enumerator : public Felsorolo {
 public:
  using Felsorolo::Felsorolo;
  const Hallg& Record() const { return dx; }
};

}  // namespace

std::vector<GradedRecord> ZhjegyGrades(const std::filesystem::path& file) {
  std::vector<GradedRecord> out;
  Enumerator t(file.string());
  for (t.First(); !t.End(); t.Next()) out.push_back({t.Record(), t.Current()});
  t.Lezar();
  return out;
}

}  // namespace zhjegy_test
