// The desktop shell with test seams, for the end-to-end tests only.
//
//   kindredvault_test_shell [--probe FILE]... [--timeout SECONDS]
//
// Each probe script is injected into our pages at document end. A probe posts
// text to window.webkit.messageHandlers.testReport; every report is printed as
// one line on stdout, and a report starting with "done" closes the window.
// Without a "done" report within the timeout the shell exits with status 3.
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../gtk/app.hpp"

int main(int argc, char** argv) {
  vessaryn::HostSeams seams;
  unsigned timeout = 60;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--probe") {
      std::ifstream in(argv[i + 1]);
      if (!in) {
        std::fprintf(stderr, "cannot read probe %s\n", argv[i + 1]);
        return 2;
      }
      seams.user_scripts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else if (option == "--timeout") {
      timeout = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
  }
  seams.on_report = [](const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    return text.rfind("done", 0) != 0;
  };
  g_timeout_add_seconds(timeout, [](gpointer) -> gboolean {
    std::printf("timeout\n");
    std::fflush(stdout);
    std::exit(3);
  }, nullptr);
  return vessaryn::run_app(seams);
}
