// The command bridge in the web view: the page's `kindredShell.invoke`, the
// link opener's click handling, and the host's side of the save-file
// commands (dialogs on the main thread, file work on thread pools).
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <asio/strand.hpp>
#include <asio/thread_pool.hpp>
#include <functional>
#include <memory>
#include <optional>

#include "../core/commands.hpp"

namespace vessaryn {

// Test seam: answers file dialogs instead of showing them (true: a save dialog).
using ScriptedDialogs = std::function<DialogChoice(bool save_dialog)>;

class GtkPlatform final : public Platform {
 public:
  GtkPlatform(GtkWindow* window, ScriptedDialogs scripted);
  ~GtkPlatform() override;

  void show_save_dialog(const SaveDialogOptions& options, std::function<void(DialogChoice)> done) override;
  void show_open_dialog(const OpenDialogOptions& options, std::function<void(DialogChoice)> done) override;
  void run_blocking(std::function<void()> work) override;
  void run_task(std::function<void()> work) override;
  void open_external(const std::string& url, std::function<void(Result<Done>)> done) override;

  // Waits for running and queued work to end.
  void shut_down();

 private:
  void show_dialog(bool save, const std::string& title, const FileFilter& filter, const std::string& default_name,
                   bool parented, std::function<void(DialogChoice)> done);

  GtkWindow* window_;
  ScriptedDialogs scripted_;
  asio::thread_pool workers_{2};
  // run_task's line: its work runs one at a time, in posting order, on the workers.
  asio::strand<asio::thread_pool::executor_type> tasks_{asio::make_strand(workers_)};
  asio::thread_pool blocking_{4};
};

// Runs `work` on the main thread (the GTK main loop).
void run_on_main(std::function<void()> work);

// Installs the bridge into the view's content manager: the script that
// defines `kindredShell` in our pages and the reply channel to `commands`.
void install_bridge(WebKitUserContentManager* manager, WebKitWebView* view, Commands& commands);

}  // namespace vessaryn
