/*
 * Checks the argument reader: no arguments means run, exactly one of --help, -h or --version
 * prints with status 0, and anything else is refused with status 2 and usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.hpp"

namespace vessaryn {
namespace {

using Action = CommandLineAnswer::Action;

TEST(CommandLine, RunsBareAndAnswersOnlyTheTwoOptions) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    int status;
    std::string text_starts;
  };
  // Near misses differ only by case, a trailing "=" or a short form, and each is refused rather
  // than taken for the option.
  const std::vector<Case> cases = {
      {{}, Action::Run, 0, ""},
      {{"--version"}, Action::Print, 0, "Vessaryn 0.1.0-rc.6\n"},
      {{"--help"}, Action::Print, 0, "Usage: vessaryn [--help | --version]\n"},
      {{"-h"}, Action::Print, 0, "Usage: vessaryn [--help | --version]\n"},
      // Not taken for a start: a mistyped or foreign option, a file, near misses of the two.
      {{"--verbose"}, Action::Refuse, 2, "vessaryn: unknown argument '--verbose'\n"},
      {{"save.json"}, Action::Refuse, 2, "vessaryn: unknown argument 'save.json'\n"},
      {{"-v"}, Action::Refuse, 2, "vessaryn: unknown argument '-v'\n"},
      {{"--Version"}, Action::Refuse, 2, "vessaryn: unknown argument '--Version'\n"},
      {{"--help="}, Action::Refuse, 2, "vessaryn: unknown argument '--help='\n"},
      {{""}, Action::Refuse, 2, "vessaryn: unknown argument ''\n"},
      {{"--version", "--help"}, Action::Refuse, 2, "vessaryn: too many arguments\n"},
      {{"--help", "x"}, Action::Refuse, 2, "vessaryn: too many arguments\n"},
  };
  const AppConfig config = make_app_config();
  for (const Case& c : cases) {
    // The first argument labels each failure, or "(none)" for an empty list.
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
    const CommandLineAnswer answer = read_command_line(c.arguments, config);
    EXPECT_EQ(answer.action, c.action) << name;
    EXPECT_EQ(answer.status, c.status) << name;
    // Only the expected start is compared, so the help and refusal texts may go on past it.
    EXPECT_EQ(answer.text.substr(0, c.text_starts.size()), c.text_starts) << name;
    if (c.action == Action::Refuse) {
      // Every refusal also carries the usage line, wherever it sits in the text.
      EXPECT_NE(answer.text.find("Usage: vessaryn"), std::string::npos) << name;
    }
  }
}

TEST(CommandLine, HelpNamesTheOptionsAndWhereProgressIsKept) {
  const std::string help = read_command_line({"--help"}, make_app_config()).text;
  // Help names both options and the data folder, as a home-relative path built from the
  // identifier.
  for (const char* part : {"--help", "--version", "~/.local/share/app.lumenfold.kindredvault"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
  EXPECT_EQ(help.back(), '\n');
}

}  // namespace
}  // namespace vessaryn
