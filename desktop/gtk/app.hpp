// The Linux host: one GTK window whose whole content is a WebKitGTK web view
// showing the embedded page under the app scheme.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../core/commands.hpp"
#include "../core/page_files.hpp"

namespace vessaryn {

// Seams that only test builds use; the shipped program passes none.
struct HostSeams {
  std::vector<std::string> user_scripts;   // injected at document end into our pages
  std::vector<std::string> start_scripts;  // injected at document start, before the page's own
  // Called with each message that an injected script posts to the handler
  // "testReport"; returning false closes the window.
  std::function<bool(const std::string&)> on_report;
  // Answers file dialogs, and the page's file choosers, instead of showing
  // them (argument: a save dialog).
  std::function<DialogChoice(bool)> scripted_dialogs;
  // Called when a second start of the program handed over to this one.
  std::function<void()> on_activated;
  // Answers a request path instead of the embedded page files when it returns
  // a response (the start-up benchmark's trivial floor page).
  std::function<std::optional<PageResponse>(const std::string& path)> serve_instead;
  // Called with the key of each embedded page file as it is decompressed.
  std::function<void(std::string_view key)> on_page_decoded;
  // Runs after the window has closed, before the process finishes its work
  // and ends (a test holds the exit there).
  std::function<void()> after_close;
};

// Starts the program: builds the configuration and the page files, opens the
// window and runs the main loop. When the window has closed and its work is
// done, the process ends inside it with status 0; it returns only when
// start-up failed, with a non-zero status (after one line on stderr).
int run_app();
int run_app(const HostSeams& seams);

}  // namespace vessaryn
