/*
 * Runs a shell command through a pipe, reads its output to the end, then keeps the status that
 * closing gives.
 */
#include "tests/support/program_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace zandrel {

int ProgramRun::ExitCode() const { return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1; }

ProgramRun RunCommand(const std::string& command) {
  ProgramRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  // Without a pipe nothing is read and Status stays -1.
  for (std::size_t count = 0; pipe && (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    run.Output.append(buffer, count);
  }
  if (pipe) run.Status = pclose(pipe);
  return run;
}

}  // namespace zandrel
