#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/command_line.hpp"
#include "gtk/app.hpp"

int main(int argc, char** argv) {
  std::optional<vessaryn::AppConfig> config;
  try {
    config = vessaryn::make_app_config();
  } catch (const std::exception&) {
    // A configuration that cannot be built stops the start with the
    // program's own failure line, which run_app prints.
    return vessaryn::run_app();
  }
  const vessaryn::CommandLineAnswer answer =
      vessaryn::read_command_line(std::vector<std::string>(argv + 1, argv + argc), *config);
  switch (answer.action) {
    case vessaryn::CommandLineAnswer::Action::Run:
      return vessaryn::run_app();
    case vessaryn::CommandLineAnswer::Action::Print:
      std::fputs(answer.text.c_str(), stdout);
      return answer.status;
    case vessaryn::CommandLineAnswer::Action::Refuse:
      std::fputs(answer.text.c_str(), stderr);
      return answer.status;
  }
  return 1;
}
