// What the program's command line asks for. The game takes no arguments: a
// launcher starts it bare; --help and --version answer on stdout without
// opening a window (and without a display), and anything else is refused
// rather than ignored, so a mistyped option is not taken for a start.
#pragma once

#include <string>
#include <vector>

#include "app_config.hpp"

namespace vessaryn {

struct CommandLineAnswer {
  enum class Action { Run, Print, Refuse };
  Action action = Action::Run;
  std::string text;  // Print: for stdout; Refuse: for stderr (both end with a newline)
  int status = 0;    // the exit status when the program does not run
};

// `arguments` are those after the program's name.
CommandLineAnswer read_command_line(const std::vector<std::string>& arguments, const AppConfig& config);

}  // namespace vessaryn
