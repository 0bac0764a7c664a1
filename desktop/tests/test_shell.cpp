// The desktop shell with test seams, for the end-to-end tests and the start-up
// benchmark only.
//
//   kindredvault_test_shell [--probe FILE]... [--probe-at-start FILE]...
//                           [--timeout SECONDS] [--dialogs FILE] [--floor] [--stamp]
//                           [--hold-exit FILE] [--serve-dir DIR]
//
// With --dialogs, file dialogs are not shown: each is answered by the next
// line of FILE, a path or "cancel" (and "cancel" once the lines run out);
// so is the file chooser of a file input on the page.
// Each probe script is injected into our pages at document end (--probe) or
// at document start (--probe-at-start). A probe posts text to
// window.webkit.messageHandlers.testReport; every report is printed as one
// line on stdout, and a report starting with "done" closes the window; the
// report "hide-window" hides the window instead (not printed), as a minimised
// one is hidden, and the program runs on; "click-at=X,Y" clicks the page at
// (X, Y) as the player does (not printed), a gesture the page trusts;
// "unfocus-window" gives the focus to a small window of its own, as when the
// player turns to another application, and "focus-window" brings it back.
// Without a "done" report within the timeout the shell exits with status 3.
// --floor serves a trivial page of our origin instead of the game's (the
// start-up benchmark's floor); --stamp starts each printed report with the
// wall-clock time it arrived, in seconds with microseconds. --hold-exit keeps
// the process from ending after its window has closed (it prints "closed")
// until FILE exists, as a copy still finishing its work would. --serve-dir
// serves the pages from the files in DIR instead of the embedded ones (with
// the configured policy on HTML pages), so a benchmark can compare builds of
// the page without building the shell again.
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../core/app_config.hpp"
#include "../gtk/app.hpp"

namespace {

// The floor page: as little as a page of ours can be that still runs a script
// from our origin and marks itself ready the way the game does.
constexpr const char* kFloorHtml = R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Vessaryn</title></head>
<body><p>Vessaryn</p><script src="floor.js"></script></body></html>
)";
constexpr const char* kFloorScript = R"(document.documentElement.dataset.kindredReady = "true";
)";

std::optional<vessaryn::PageResponse> serve_floor(const std::string& path) {
  vessaryn::PageResponse response;
  const bool script = path == "/floor.js";
  const std::string body = script ? kFloorScript : kFloorHtml;
  response.body = vessaryn::page_bytes({body.begin(), body.end()});
  response.content_type = script ? "text/javascript; charset=utf-8" : "text/html; charset=utf-8";
  if (!script) response.content_security_policy = vessaryn::make_app_config().content_security_policy();
  return response;
}

bool read_file(const char* path, std::vector<std::string>& into) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "cannot read probe %s\n", path);
    return false;
  }
  into.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  vessaryn::HostSeams seams;
  unsigned timeout = 60;
  bool stamp = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--floor") {
      seams.serve_instead = serve_floor;
      continue;
    }
    if (option == "--stamp") {
      stamp = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "option %s needs a value\n", option.c_str());
      return 2;
    }
    const char* value = argv[++i];
    if (option == "--probe") {
      if (!read_file(value, seams.user_scripts)) return 2;
    } else if (option == "--probe-at-start") {
      if (!read_file(value, seams.start_scripts)) return 2;
    } else if (option == "--dialogs") {
      auto answers = std::make_shared<std::deque<std::string>>();
      std::ifstream in(value);
      for (std::string line; std::getline(in, line);) answers->push_back(line);
      seams.scripted_dialogs = [answers](bool save) {
        std::string line = answers->empty() ? "cancel" : answers->front();
        if (!answers->empty()) answers->pop_front();
        std::printf("dialog=%s:%s\n", save ? "save" : "open", line.c_str());
        std::fflush(stdout);
        if (line == "cancel") return vessaryn::DialogChoice{};
        return vessaryn::DialogChoice{vessaryn::DialogChoice::Kind::LocalPath, line};
      };
    } else if (option == "--hold-exit") {
      seams.after_close = [release = std::string(value)] {
        std::printf("closed\n");
        std::fflush(stdout);
        while (!g_file_test(release.c_str(), G_FILE_TEST_EXISTS)) g_usleep(20'000);
      };
    } else if (option == "--serve-dir") {
      seams.serve_instead = [dir = std::string(value)](const std::string& path) -> std::optional<vessaryn::PageResponse> {
        const std::string name = path == "/" ? "/index.html" : path;
        std::ifstream in(dir + name, std::ios::binary);
        if (!in) return std::nullopt;
        vessaryn::PageResponse response;
        response.body = vessaryn::page_bytes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        response.content_type = vessaryn::content_type_for(name);
        if (name.ends_with(".html")) response.content_security_policy = vessaryn::make_app_config().content_security_policy();
        return response;
      };
    } else if (option == "--timeout") {
      timeout = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    } else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  seams.on_report = [stamp](const std::string& text) {
    if (stamp) {
      const gint64 now = g_get_real_time();
      std::printf("%lld.%06lld ", static_cast<long long>(now / G_USEC_PER_SEC),
                  static_cast<long long>(now % G_USEC_PER_SEC));
    }
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    return text.rfind("done", 0) != 0;
  };
  // Each page file the shell decompresses, on stderr: a file is decoded once.
  seams.on_page_decoded = [](std::string_view key) {
    std::fprintf(stderr, "decoded %.*s\n", static_cast<int>(key.size()), key.data());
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
