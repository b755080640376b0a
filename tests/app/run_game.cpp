// Starts the executable with fork and exec, its output read from two pipes.
#include "tests/app/run_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace sk::app::testing {

namespace {

// Forks and execs the game with its standard output and error on out and err.
pid_t spawn(const std::string& program, const std::vector<std::string>& args, const Env& env, int out, int err,
            const std::vector<int>& closeInChild) {
  pid_t pid = ::fork();
  // The parent leaves here with the child's pid, or -1 if fork failed; everything below runs in
  // the child alone.
  if (pid != 0) return pid;
  ::dup2(out, 1);
  ::dup2(err, 2);
  // Streams 1 and 2 now hold their own copies, so the originals can go.
  for (int fd : closeInChild) ::close(fd);
  // A variable without a value is removed; those not named are inherited.
  for (const auto& [name, value] : env) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  // exec wants writable, null-ended pointers, so they point into local copies that must not change
  // before the call. If exec fails the child exits with 127, as a shell does for a command it
  // cannot find.
  std::vector<char*> argv;
  std::string bin = program;
  argv.push_back(bin.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execvp(bin.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

Started startGame(const std::vector<std::string>& args, const Env& env) {
  int null = ::open("/dev/null", O_WRONLY);
  Started s;
  s.pid = spawn(SK_GAME_BINARY, args, env, null, null, {null});
  ::close(null);
  return s;
}

void killGame(Started& s) {
  // Needed because kill takes 0 as the caller's own process group and -1 as every process it may
  // signal.
  if (s.pid <= 0) return;
  ::kill(s.pid, SIGKILL);
  ::waitpid(s.pid, nullptr, 0);
  // Makes a second call do nothing, as the pid may by then belong to another process.
  s.pid = -1;
}

Reading startReading(const std::vector<std::string>& args, const Env& env) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
  // Only standard output is kept; errors are dropped, so finish leaves the outcome's err empty.
  int null = ::open("/dev/null", O_WRONLY);
  Reading r;
  r.pid = spawn(SK_GAME_BINARY, args, env, out[1], null, {out[0], out[1], null});
  ::close(out[1]);
  ::close(null);
  r.out = out[0];
  return r;
}

namespace {

// Reads what came within ms into r.seen; false when the output has ended.
bool readSome(Reading& r, int ms) {
  if (r.out < 0) return false;
  pollfd p{r.out, POLLIN, 0};
  // A timeout counts as still open; the caller's own deadline ends the waiting.
  if (::poll(&p, 1, ms) <= 0) return true;
  char buf[4096];
  ssize_t n = ::read(r.out, buf, sizeof buf);
  if (n <= 0) {
    ::close(r.out);
    // Marks the pipe as closed, so finish does not close it twice.
    r.out = -1;
    return false;
  }
  r.seen.append(buf, static_cast<std::size_t>(n));
  return true;
}

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point end) {
  // Never below 0, because poll takes a negative time as waiting for ever.
  return static_cast<int>(std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count()));
}

}  // namespace

bool waitForLine(Reading& r, const std::string& line, int ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    // The added newlines make only whole lines match: "ready" is not found in "already", nor
    // before its own newline has arrived.
    if (("\n" + r.seen).find("\n" + line + "\n") != std::string::npos) return true;
    if (msLeft(end) == 0 || !readSome(r, msLeft(end))) return false;
  }
}

Outcome finish(Reading& r, int ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  // Keeps draining the pipe, or a child with much left to print would block on it and never exit.
  while (msLeft(end) > 0 && readSome(r, msLeft(end))) {
  }
  Outcome o;
  int status = 0;
  while (::waitpid(r.pid, &status, WNOHANG) == 0) {
    if (msLeft(end) == 0) {
      ::kill(r.pid, SIGKILL);
      ::waitpid(r.pid, &status, 0);
      // Marks a run killed at the deadline, which is reported as code -1.
      status = -1;
      break;
    }
    ::poll(nullptr, 0, 5);
  }
  if (r.out >= 0) ::close(r.out);
  r.out = -1;
  o.code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = r.seen;
  return o;
}

Outcome runGame(const std::vector<std::string>& args, const Env& env) { return runProgram(SK_GAME_BINARY, args, env); }

Outcome runProgram(const std::string& program, const std::vector<std::string>& args, const Env& env) {
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe failed");
  // The parent closes its write ends right after this; while it held them, the reads below would
  // never see the end of output.
  pid_t pid = spawn(program, args, env, out[1], err[1], {out[0], out[1], err[0], err[1]});
  ::close(out[1]);
  ::close(err[1]);
  Outcome r;
  // Both pipes are watched together: reading one to its end first could hang while the child waits
  // on the other, full one.
  pollfd p[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  char buf[4096];
  while (open > 0 && ::poll(p, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (p[i].fd < 0 || !(p[i].revents & (POLLIN | POLLHUP))) continue;
      ssize_t n = ::read(p[i].fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(p[i].fd);
        // poll skips negative descriptors, so the other pipe can go on alone.
        p[i].fd = -1;
        --open;
      } else {
        (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
      }
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and gives -1.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace sk::app::testing
