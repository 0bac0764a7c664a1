// The desktop shell with test seams, for the end-to-end tests only.
//
//   kindredvault_test_shell [--probe FILE]... [--timeout SECONDS] [--dialogs FILE]
//
// With --dialogs, file dialogs are not shown: each is answered by the next
// line of FILE, a path or "cancel" (and "cancel" once the lines run out).
// Each probe script is injected into our pages at document end. A probe posts
// text to window.webkit.messageHandlers.testReport; every report is printed as
// one line on stdout, and a report starting with "done" closes the window.
// Without a "done" report within the timeout the shell exits with status 3.
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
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
    } else if (option == "--dialogs") {
      auto answers = std::make_shared<std::deque<std::string>>();
      std::ifstream in(argv[i + 1]);
      for (std::string line; std::getline(in, line);) answers->push_back(line);
      seams.scripted_dialogs = [answers](bool save) {
        std::string line = answers->empty() ? "cancel" : answers->front();
        if (!answers->empty()) answers->pop_front();
        std::printf("dialog=%s:%s\n", save ? "save" : "open", line.c_str());
        std::fflush(stdout);
        if (line == "cancel") return vessaryn::DialogChoice{};
        return vessaryn::DialogChoice{vessaryn::DialogChoice::Kind::LocalPath, line};
      };
    } else if (option == "--timeout") {
      timeout = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
  }
  seams.on_report = [](const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    return text.rfind("done", 0) != 0;
  };
  seams.on_activated = [] {
    std::printf("activated\n");
    std::fflush(stdout);
  };
  g_timeout_add_seconds(timeout, [](gpointer) -> gboolean {
    std::printf("timeout\n");
    std::fflush(stdout);
    std::exit(3);
  }, nullptr);
  return vessaryn::run_app(seams);
}
