// Runs the shardkeep executable as a player's shell would, for the tests of its flags
// and start-up: arguments, changes to the environment, and what it printed and returned.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sk::app::testing {

struct Outcome {
  int code = -1;     // the exit code; -1 when it did not exit by itself
  std::string out;   // standard output
  std::string err;   // standard error
};

using Env = std::map<std::string, std::optional<std::string>>;

// env: a value sets the variable, nullopt removes it.
Outcome runGame(const std::vector<std::string>& args, const Env& env = {});
// The same for another program, found on PATH (a shell that sets up a place for the game).
Outcome runProgram(const std::string& program, const std::vector<std::string>& args, const Env& env = {});

// A copy started and left running; its output goes nowhere.
struct Started {
  int pid = -1;
};
Started startGame(const std::vector<std::string>& args, const Env& env = {});
// Kills it with SIGKILL and waits for it to go.
void killGame(Started& s);

// A copy started with its standard output read as it comes (standard error goes nowhere).
struct Reading {
  int pid = -1;
  int out = -1;
  std::string seen;  // what it printed so far
};
Reading startReading(const std::vector<std::string>& args, const Env& env = {});
// Reads until a line equal to `line` has come; false when the output ended or `ms` went by.
bool waitForLine(Reading& r, const std::string& line, int ms);
// Reads to the end and waits for the exit, at most `ms`; after that it is killed with
// SIGKILL and the code is -1.
Outcome finish(Reading& r, int ms);

}  // namespace sk::app::testing
