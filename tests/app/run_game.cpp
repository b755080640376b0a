// Starts the executable with fork and exec, its output read from two pipes.
#include "tests/app/run_game.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace sk::app::testing {

namespace {

// Forks and execs the game with its standard output and error on out and err.
pid_t spawn(const std::vector<std::string>& args, const Env& env, int out, int err,
            const std::vector<int>& closeInChild) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::dup2(out, 1);
  ::dup2(err, 2);
  for (int fd : closeInChild) ::close(fd);
  for (const auto& [name, value] : env) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  std::vector<char*> argv;
  std::string bin = SK_GAME_BINARY;
  argv.push_back(bin.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(bin.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

Started startGame(const std::vector<std::string>& args, const Env& env) {
  int null = ::open("/dev/null", O_WRONLY);
  Started s;
  s.pid = spawn(args, env, null, null, {null});
  ::close(null);
  return s;
}

void killGame(Started& s) {
  if (s.pid <= 0) return;
  ::kill(s.pid, SIGKILL);
  ::waitpid(s.pid, nullptr, 0);
  s.pid = -1;
}

Outcome runGame(const std::vector<std::string>& args, const Env& env) {
  int out[2], err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = spawn(args, env, out[1], err[1], {out[0], out[1], err[0], err[1]});
  ::close(out[1]);
  ::close(err[1]);
  Outcome r;
  pollfd p[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  char buf[4096];
  while (open > 0 && ::poll(p, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (p[i].fd < 0 || !(p[i].revents & (POLLIN | POLLHUP))) continue;
      ssize_t n = ::read(p[i].fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(p[i].fd);
        p[i].fd = -1;
        --open;
      } else {
        (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(n));
      }
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace sk::app::testing
