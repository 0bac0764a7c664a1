/*
 * Maps the arguments after the program name to a single answer: run the game, print help or the
 * version, or refuse with usage text and exit status 2. Only a lone "--help", "-h" or "--version"
 * is accepted; anything else is refused.
 */
#include "command_line.hpp"

namespace vessaryn {

namespace {

std::string usage(const AppConfig& config) {
  return "Usage: " + config.package_name + " [--help | --version]\n";
}

}  // namespace

CommandLineAnswer read_command_line(const std::vector<std::string>& arguments, const AppConfig& config) {
  // No arguments gives the default answer: Run, with empty text and status 0.
  if (arguments.empty()) return {};
  const std::string& first = arguments.front();
  if (arguments.size() == 1 && (first == "--help" || first == "-h"))
    return {CommandLineAnswer::Action::Print,
            usage(config) + "Starts " + config.product_name +
                ", the card game, in its window.\n"
                "\n"
                "  -h, --help     show this help and exit\n"
                "      --version  show the version and exit\n"
                "\n"
                "Progress is kept in $XDG_DATA_HOME/" + config.identifier + " (by default ~/.local/share/" +
                config.identifier + ").\n",
            0};
  if (arguments.size() == 1 && first == "--version")
    return {CommandLineAnswer::Action::Print, config.product_name + " " + config.version + "\n", 0};
  // Exit status 2 for a usage error, as the shell's own tools use it.
  const std::string reason = arguments.size() == 1 ? "unknown argument '" + first + "'" : "too many arguments";
  // Any other single argument is named in the message, while two or more, even valid ones such as
  // "--help --version", give "too many arguments".
  return {CommandLineAnswer::Action::Refuse, config.package_name + ": " + reason + "\n" + usage(config), 2};
}

}  // namespace vessaryn
