#include "bridge.hpp"

#include <asio/post.hpp>

#include "../core/app_config.hpp"

// bridge_script.js (window.kindredShell and the link routing), embedded by
// bridge_script.S as one NUL-terminated text.
extern "C" const char vessaryn_bridge_script[];

namespace vessaryn {

namespace {

// The script world of the bridge's own: the one place the shell's message
// handler exists (see bridge_script.js).
constexpr const char* kBridgeWorld = "kindred-bridge";

struct BridgeContext {
  WebKitWebView* view;
  Commands* commands;
};

// The command results are null, booleans and texts (a read chunk is up to
// 349,528 characters): built directly, without a JSON round trip.
JSCValue* to_js(JSCContext* context, const Json& value) {
  if (value.is_null()) return jsc_value_new_null(context);
  if (value.is_boolean()) return jsc_value_new_boolean(context, value.get<bool>());
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    GBytes* bytes = g_bytes_new_static(text.data(), text.size());
    JSCValue* string = jsc_value_new_string_from_bytes(context, bytes);
    g_bytes_unref(bytes);
    return string;
  }
  return jsc_value_new_from_json(context, value.dump().c_str());
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto* bridge = static_cast<BridgeContext*>(data);
  webkit_script_message_reply_ref(reply);
  JSCContext* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)));
  // Answers go back on the main thread, whichever thread the command ends on.
  CommandReply answer = [reply, context](Result<Json> result) {
    auto shared = std::make_shared<Result<Json>>(std::move(result));
    run_on_main([reply, context, shared] {
      if (shared->ok()) {
        JSCValue* value = to_js(context, shared->value());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
      } else {
        webkit_script_message_reply_return_error_message(reply, shared->error().c_str());
      }
      webkit_script_message_reply_unref(reply);
      g_object_unref(context);
    });
  };

  // Only the bridge's own world posts here, with the calling frame's address;
  // it has refused any call larger than its command takes.
  std::string key;
  std::string page;
  Json args = Json::object();
  gchar* json = jsc_value_to_json(message, 0);
  Json parsed = Json::parse(json ? json : "null", nullptr, false);
  g_free(json);
  if (parsed.is_object() && parsed.contains("command") && parsed["command"].is_string()) {
    key = parsed["command"].get<std::string>();
    if (parsed.contains("args")) args = std::move(parsed["args"]);
    if (parsed.contains("page") && parsed["page"].is_string()) page = parsed["page"].get<std::string>();
  } else if (parsed.is_discarded()) {
    // Unreadable arguments (for example text that has no UTF-8 form) go no further.
    answer(Failure{"invalid args: not representable as JSON"});
    return TRUE;
  }
  // Both the calling frame and the view must show a page of ours.
  const char* uri = webkit_web_view_get_uri(bridge->view);
  const std::string shown = uri ? uri : "";
  bridge->commands->invoke(key, args, CallOrigin{"main", is_app_url(shown) ? page : shown}, std::move(answer));
  return TRUE;
}


void on_dialog_response(GtkNativeDialog* native, gint response, gpointer data) {
  auto* finish = static_cast<std::function<void(DialogChoice)>*>(data);
  DialogChoice choice;
  if (response == GTK_RESPONSE_ACCEPT) {
    GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(native));
    gchar* path = file ? g_file_get_path(file) : nullptr;
    if (path) {
      choice = {DialogChoice::Kind::LocalPath, path};
    } else {
      gchar* uri = file ? g_file_get_uri(file) : nullptr;
      choice = {DialogChoice::Kind::NotLocal, std::string("not a local file: ") + (uri ? uri : "")};
      g_free(uri);
    }
    g_free(path);
    if (file) g_object_unref(file);
  }
  (*finish)(choice);
  g_object_unref(native);
}

}  // namespace

void run_on_main(std::function<void()> work) {
  auto* heap = new std::function<void()>(std::move(work));
  // Always queued, never run in place: after the main loop has ended, a late
  // reply from a worker must not touch the web view from that worker.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      heap, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

GtkPlatform::GtkPlatform(GtkWindow* window, ScriptedDialogs scripted)
    : window_(window), scripted_(std::move(scripted)) {}

GtkPlatform::~GtkPlatform() { shut_down(); }

void GtkPlatform::shut_down() {
  // Joined without stopping: queued work runs too. After the window's close
  // the save session is gone, so chunk work ends at once with its error, and
  // a whole-file export already answered in its dialog is written out.
  workers_.join();
  blocking_.join();
}

void GtkPlatform::run_blocking(std::function<void()> work) { asio::post(blocking_, std::move(work)); }
void GtkPlatform::run_task(std::function<void()> work) { asio::post(tasks_, std::move(work)); }

void GtkPlatform::show_save_dialog(const SaveDialogOptions& options, std::function<void(DialogChoice)> done) {
  show_dialog(true, options.title, options.filter, options.default_name, options.parented, std::move(done));
}

void GtkPlatform::show_open_dialog(const OpenDialogOptions& options, std::function<void(DialogChoice)> done) {
  show_dialog(false, options.title, options.filter, "", false, std::move(done));
}

void GtkPlatform::show_dialog(bool save, const std::string& title, const FileFilter& filter,
                              const std::string& default_name, bool parented, std::function<void(DialogChoice)> done) {
  run_on_main([this, save, title, filter, default_name, parented, done = std::move(done)]() mutable {
    if (scripted_) return done(scripted_(save));
    // Non-blocking: the page stays live while the dialog is open.
    GtkFileChooserNative* dialog =
        gtk_file_chooser_native_new(title.c_str(), parented ? window_ : nullptr,
                                    save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    GtkFileFilter* file_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(file_filter, filter.name.c_str());
    for (const std::string& extension : filter.extensions)
      gtk_file_filter_add_pattern(file_filter, case_insensitive_pattern(extension).c_str());
    gtk_file_chooser_add_filter(chooser, file_filter);
    if (save) {
      gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
      gtk_file_chooser_set_current_name(chooser, default_name.c_str());
    }
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), parented);
    auto* callback = new std::function<void(DialogChoice)>(std::move(done));
    g_signal_connect_data(dialog, "response", G_CALLBACK(on_dialog_response), callback,
                          [](gpointer data, GClosure*) { delete static_cast<std::function<void(DialogChoice)>*>(data); },
                          GConnectFlags(0));
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  });
}

void GtkPlatform::open_external(const std::string& url, std::function<void(Result<Done>)> done) {
  run_on_main([url, done = std::move(done)] {
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return done(Done{});
    const std::string text = error ? error->message : "the link could not be opened";
    if (error) g_error_free(error);
    done(Failure{text});
  });
}

void install_bridge(WebKitUserContentManager* manager, WebKitWebView* view, Commands& commands) {
  const std::string our_pages = app_url("*");
  const gchar* allow[] = {our_pages.c_str(), nullptr};
  // The same script in the page's world (window.kindredShell) and in the
  // bridge's own, which alone reaches the handler.
  WebKitUserScript* scripts[] = {
      webkit_user_script_new(vessaryn_bridge_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr),
      webkit_user_script_new_for_world(vessaryn_bridge_script, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld, allow, nullptr),
  };
  for (WebKitUserScript* script : scripts) {
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
  }
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "kindredShell", kBridgeWorld);
  auto* context = new BridgeContext{view, &commands};
  g_signal_connect_data(manager, "script-message-with-reply-received::kindredShell", G_CALLBACK(on_message), context,
                        [](gpointer data, GClosure*) { delete static_cast<BridgeContext*>(data); }, GConnectFlags(0));
}

}  // namespace vessaryn
