// A program that a test starts through the shell, and what it printed.
#pragma once

#include <string>

namespace zandrel {

struct ProgramRun {
  // As `wait` reports it.
  int Status = -1;
  std::string Output;

  // What it returned, or -1 if it did not end of itself, as when it was killed.
  int ExitCode() const;
};

// Runs `command` in the shell, and takes what it prints on its standard output: `2>&1` adds the error stream.
ProgramRun RunCommand(const std::string& command);

}  // namespace zandrel
