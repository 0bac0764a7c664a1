// Closing the window without losing the page's last save. The player's
// progress is written by the page to IndexedDB; a write still running when
// the process ends is lost. So a close first hides the window (the page then
// sees itself hidden and saves, as in any browser), waits until the page's
// storage writes have completed, up to a few seconds, and only then destroys
// the window and ends the process.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>

namespace vessaryn {

// Installs, at document start in our pages, the script that tracks the page's
// IndexedDB write transactions.
void install_close_guard(WebKitUserContentManager* manager);

// Asks the page to finish its writes; calls `done` (main thread) once they
// have completed, the page has none, or `deadline_ms` has passed.
void when_writes_settled(WebKitWebView* view, unsigned deadline_ms, std::function<void()> done);

}  // namespace vessaryn
