#include "close_guard.hpp"

#include <memory>

#include "../core/app_config.hpp"

namespace vessaryn {

namespace {

// Counts the page's write transactions (readwrite; the version change of an
// open is not made here) until each completes, aborts or fails, and offers
// the shell a promise of the moment none is left. The shell asks right after
// hiding the window; the page learns that it is hidden a moment later, so the
// promise first waits (at most a second) for the page to be hidden: its
// listener, installed last, runs after the page's own, whose writes are then
// counted.
constexpr const char* kCloseGuardScript = R"JS((() => {
  "use strict";
  if (window.top !== window || typeof IDBDatabase === "undefined" || "kindredWritesSettled" in window) return;
  const pending = new Set();
  const waiters = [];
  const finished = (transaction) => {
    pending.delete(transaction);
    if (pending.size === 0) for (const wake of waiters.splice(0)) wake(true);
  };
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (...args) {
    const made = transaction.apply(this, args);
    if (made.mode !== "readonly") {
      pending.add(made);
      for (const end of ["complete", "abort", "error"]) made.addEventListener(end, () => finished(made));
    }
    return made;
  };
  const hidden = () =>
    new Promise((resolve) => {
      if (document.visibilityState === "hidden") return resolve();
      const seen = () => {
        if (document.visibilityState !== "hidden") return;
        document.removeEventListener("visibilitychange", seen);
        resolve();
      };
      document.addEventListener("visibilitychange", seen);
      setTimeout(resolve, 1000);
    });
  Object.defineProperty(window, "kindredWritesSettled", {
    value: async () => {
      await hidden();
      return pending.size === 0 ? true : new Promise((wake) => waiters.push(wake));
    },
    enumerable: false,
    configurable: false,
    writable: false,
  });
})();)JS";

struct Waiting {
  std::function<void()> done;
  guint deadline = 0;
  bool called = false;
  int owners = 2;  // the script's answer and the deadline
};

void finish(Waiting* waiting) {
  if (!waiting->called) {
    waiting->called = true;
    waiting->done();
  }
  if (--waiting->owners == 0) delete waiting;
}

void on_answer(GObject* view, GAsyncResult* result, gpointer data) {
  auto* waiting = static_cast<Waiting*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value) g_object_unref(value);
  if (error) g_error_free(error);  // no page of ours, or it is gone: nothing to wait for
  if (waiting->deadline && !waiting->called) {
    g_source_remove(waiting->deadline);
    waiting->deadline = 0;
    --waiting->owners;
  }
  finish(waiting);
}

}  // namespace

void install_close_guard(WebKitUserContentManager* manager) {
  const std::string our_pages = app_url("*");
  const gchar* allow[] = {our_pages.c_str(), nullptr};
  WebKitUserScript* script = webkit_user_script_new(kCloseGuardScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

void when_writes_settled(WebKitWebView* view, unsigned deadline_ms, std::function<void()> done) {
  auto* waiting = new Waiting{std::move(done)};
  waiting->deadline = g_timeout_add(deadline_ms, [](gpointer data) -> gboolean {
    auto* waiting = static_cast<Waiting*>(data);
    waiting->deadline = 0;
    finish(waiting);
    return G_SOURCE_REMOVE;
  }, waiting);
  webkit_web_view_call_async_javascript_function(
      view, "return window.kindredWritesSettled ? await window.kindredWritesSettled() : true;", -1, nullptr, nullptr,
      nullptr, nullptr, on_answer, waiting);
}

}  // namespace vessaryn
