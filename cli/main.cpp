// quorvane-calc: the calculations of Quorvane from the command line.
#include <cstdio>
#include <span>

#include "Arguments.h"
#include "Commands.h"

int main(int argc, char** argv) {
  using namespace quorvane::cli;
  const ArgumentsOrError parsed =
      ParseArguments(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  if (!parsed.arguments) {
    std::fprintf(stderr, "quorvane-calc: %s\n%s", parsed.error.c_str(), parsed.usage.c_str());
    return kExitUsageError;
  }
  const Arguments& args = *parsed.arguments;
  if (args.help) {
    const std::string usage = args.command.empty() ? UsageText() : UsageTextOf(args.command);
    std::fputs(usage.c_str(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk : kExitInputError;
  }
  if (args.command == "batch") return RunBatchCommand(args, stdin, stdout, stderr);

  const CommandOutcome outcome = RunCommand(args);
  std::fwrite(outcome.out.data(), 1, outcome.out.size(), stdout);
  std::fwrite(outcome.err.data(), 1, outcome.err.size(), stderr);
  if (std::fflush(stdout) != 0) return kExitInputError;
  return outcome.exitCode;
}
