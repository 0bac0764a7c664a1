#include "app.hpp"

#include <gtk/gtk.h>
#include <pthread.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "../core/app_config.hpp"
#include "../core/context_menu.hpp"
#include "../core/downloads.hpp"
#include "../core/page_files.hpp"
#include "../core/save_files.hpp"
#include "../core/web_process_env.hpp"
#include "bridge.hpp"
#include "close_guard.hpp"
#include "gl_renderer.hpp"
#include "maker_links.hpp"
#include "single_instance.hpp"
#include "window_icon.hpp"

namespace vessaryn {

namespace {

// The start of every line that says why the game did not start: it names the game.
constexpr const char* kFailurePrefix = "Vessaryn could not start: ";
// How long a close waits at most for the page's storage writes to complete.
// The window is already hidden, so waiting costs the player nothing, while a
// write cut short loses the last save: on a machine loaded five times over an
// 8 MB write took longer than five seconds. The limit only ends a page that
// never answers.
constexpr unsigned kCloseWaitMs = 15000;

// What the application runs on: the configuration and the page files.
struct AppContext {
  AppConfig config;
  PageFiles pages;
};

// Everything the window and its callbacks share; lives until the main loop ends.
struct Host {
  Host(AppContext app, const HostSeams& test_seams) : context(std::move(app)), seams(&test_seams) {}
  AppContext context;
  SaveFiles save_files;
  const HostSeams* seams;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  std::unique_ptr<GtkPlatform> platform;
  std::unique_ptr<Commands> commands;
  SingleInstance* instance = nullptr;
  bool closing = false;  // the window is hidden and waits for the page's last writes
};

struct ContextJob {
  std::optional<AppContext> context;
  std::string error;
};

void* build_context(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  try {
    AppConfig config = make_app_config();
    std::string policy = config.content_security_policy();
    job->context.emplace(AppContext{std::move(config), PageFiles(built_page_files(), std::move(policy))});
  } catch (const std::exception& error) {
    job->error = error.what();
  }
  return nullptr;
}

// Builds the context on a thread of its own with an 8 MiB stack, and waits.
std::optional<AppContext> make_context(std::string& error) {
  ContextJob job;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 8u << 20);
  pthread_t thread;
  const int failed = pthread_create(&thread, &attributes, build_context, &job);
  pthread_attr_destroy(&attributes);
  if (failed) {
    error = "failed to spawn the configuration thread with an 8 MiB stack";
    return std::nullopt;
  }
  pthread_join(thread, nullptr);
  if (!job.context) error = "the application context failed during creation: " + job.error;
  return std::move(job.context);
}

// Serves a request under the app scheme from the embedded page files.
void serve_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* host = static_cast<Host*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !is_app_url(uri)) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not a page of this application");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const char* requested = webkit_uri_scheme_request_get_path(request);
  const std::string path = requested ? requested : "/";
  std::optional<PageResponse> instead;
  if (host->seams->serve_instead) instead = host->seams->serve_instead(path);
  auto* served = new PageResponse(instead ? std::move(*instead) : host->context.pages.serve(path));
  GBytes* bytes = g_bytes_new_with_free_func(
      served->body->data(), served->body->size(), [](gpointer p) { delete static_cast<PageResponse*>(p); }, served);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(served->status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, served->content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response_headers(*served))
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// Test builds only (those with a report channel): tells the page's probe
// that something it cannot see happened, as a window event of this name, so
// the probe waits for the event instead of for a while.
void tell_test_page(Host& host, const char* event) {
  if (!host.seams->on_report || !host.view) return;
  const std::string script = std::string("window.dispatchEvent(new Event(\"") + event + "\"));";
  webkit_web_view_evaluate_javascript(host.view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

// The view never leaves our origin: links out, dropped files and script
// navigations elsewhere are ignored, and no new window opens. A link to a blob
// of our own page (the share picture's download) is saved as a file instead.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
  auto* host = static_cast<Host*>(data);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    tell_test_page(*host, "kindredtest-refused");
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    switch (uri ? navigation_choice(uri) : NavigationChoice::Refuse) {
      case NavigationChoice::Open:
        webkit_policy_decision_use(decision);
        break;
      case NavigationChoice::Download:
        webkit_policy_decision_download(decision);
        break;
      case NavigationChoice::Refuse:
        webkit_policy_decision_ignore(decision);
        tell_test_page(*host, "kindredtest-refused");
        break;
    }
    return TRUE;
  }
  return FALSE;
}

// Test builds only: the same as tell_test_page, with a text as the event's detail.
void tell_test_page(Host& host, const char* event, const std::string& detail) {
  if (!host.seams->on_report || !host.view) return;
  const std::string script = std::string("window.dispatchEvent(new CustomEvent(\"") + event +
                             "\", {detail: " + Json(detail).dump(-1, ' ', false, Json::error_handler_t::replace) +
                             "}));";
  webkit_web_view_evaluate_javascript(host.view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void refuse_download(Host& host, WebKitDownload* download, const char* why) {
  std::fprintf(stderr, "download refused: %s\n", why);
  webkit_download_cancel(download);
  tell_test_page(host, "kindredtest-download-refused");
}

// The share picture, and nothing else, goes to the user's download folder
// under the first free name for its suggested name; nothing is overwritten.
gboolean decide_download_destination(WebKitDownload* download, gchar* suggested, gpointer data) {
  auto* host = static_cast<Host*>(data);
  WebKitURIResponse* response = webkit_download_get_response(download);
  const char* mime = response ? webkit_uri_response_get_mime_type(response) : nullptr;
  if (!is_share_picture(mime ? mime : "", suggested ? suggested : "")) {
    refuse_download(*host, download, "not the share picture");
    return TRUE;
  }
  const std::string folder = download_folder(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD), g_get_home_dir());
  g_mkdir_with_parents(folder.c_str(), 0700);
  const std::string path = unique_download_path(folder, suggested ? suggested : "",
                                                [](const std::string& p) { return g_file_test(p.c_str(), G_FILE_TEST_EXISTS); });
  if (path.empty()) {
    webkit_download_cancel(download);
    return TRUE;
  }
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, path.c_str());
  g_object_set_data_full(G_OBJECT(download), "vessaryn-path", g_strdup(path.c_str()), g_free);
  if (host->seams->on_report) std::fprintf(stderr, "download to %s\n", path.c_str());
  return TRUE;
}

// The page is told where the picture was saved (it shows the player) as the
// window event "kindredshell-saved", whose detail is {file: path}.
void download_finished(WebKitDownload* download, gpointer data) {
  auto* host = static_cast<Host*>(data);
  // "finished" follows "failed" too (a refused download is a cancelled one).
  if (g_object_get_data(G_OBJECT(download), "vessaryn-failed")) return;
  const auto* path = static_cast<const char*>(g_object_get_data(G_OBJECT(download), "vessaryn-path"));
  if (path && host->view) {
    const Json detail = {{"file", path}};
    const std::string script = "window.dispatchEvent(new CustomEvent(\"kindredshell-saved\", {detail: " +
                               detail.dump(-1, ' ', false, Json::error_handler_t::replace) + "}));";
    webkit_web_view_evaluate_javascript(host->view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  tell_test_page(*host, "kindredtest-downloaded");
}

void download_failed(WebKitDownload* download, GError* error, gpointer data) {
  g_object_set_data(G_OBJECT(download), "vessaryn-failed", GINT_TO_POINTER(1));
  std::fprintf(stderr, "download failed: %s\n", error ? error->message : "unknown error");
  tell_test_page(*static_cast<Host*>(data), "kindredtest-download-failed");
}

// Only our own view downloads, and only data of our own page: a download of
// anything else (the view's "Download Linked File" of another site, say) is
// cancelled before it fetches a byte.
void download_started(WebKitWebContext*, WebKitDownload* download, gpointer data) {
  auto* host = static_cast<Host*>(data);
  WebKitURIRequest* request = webkit_download_get_request(download);
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  if (webkit_download_get_web_view(download) != host->view || !uri || !is_own_download(uri)) {
    refuse_download(*host, download, "not data of our page");
    return;
  }
  g_signal_connect(download, "decide-destination", G_CALLBACK(decide_download_destination), host);
  g_signal_connect(download, "finished", G_CALLBACK(download_finished), host);
  g_signal_connect(download, "failed", G_CALLBACK(download_failed), host);
}

// The right-click menu keeps only copying the selected text; without it,
// no menu shows.
gboolean context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer data) {
  auto* host = static_cast<Host*>(data);
  std::string kept;
  for (guint i = webkit_context_menu_get_n_items(menu); i-- > 0;) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, i);
    const bool copy = webkit_context_menu_item_get_stock_action(item) == WEBKIT_CONTEXT_MENU_ACTION_COPY;
    if (keeps_menu_item(copy ? ViewMenuAction::CopySelection : ViewMenuAction::Other)) {
      kept = "copy";
    } else {
      webkit_context_menu_remove(menu, item);
    }
  }
  tell_test_page(*host, "kindredtest-context-menu", kept);
  // A test build reports the menu instead of showing it: a shown menu holds
  // the pointer until a person dismisses it.
  if (host->seams->on_report) return TRUE;
  return webkit_context_menu_get_n_items(menu) == 0;  // TRUE: nothing to show
}

// Test builds with scripted dialogs: the page's file input is answered as the
// view's own file chooser would answer it, with the scripted path (or a
// cancel), so a test reaches the page through the path a player's pick takes.
gboolean run_scripted_file_chooser(WebKitWebView*, WebKitFileChooserRequest* request, gpointer data) {
  auto* host = static_cast<Host*>(data);
  const DialogChoice choice = host->seams->scripted_dialogs(false);
  if (choice.kind == DialogChoice::Kind::LocalPath) {
    const gchar* files[] = {choice.value.c_str(), nullptr};
    webkit_file_chooser_request_select_files(request, files);
  } else {
    webkit_file_chooser_request_cancel(request);
  }
  return TRUE;
}

GtkWidget* refuse_new_window(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// A new document of the web view begins: the page that held a save session is
// gone, so its session is dropped (an unfinished written file is deleted).
void page_load_hook(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<Host*>(data)->save_files.session_clear();
}

void web_process_gone(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
  static_cast<Host*>(data)->save_files.session_clear();
}

// The player closes the window: it disappears at once, later starts no longer
// hand over to it, and the window is destroyed (ending the program) once the
// page's storage writes, the last save among them, have completed. The page's
// process is ended then rather than asked to close: its work is done, and a
// page that has just started may still be compiling the compositor's shaders
// (seconds under software GL), which a close would wait for while the
// process kept a processor busy beside the next start.
gboolean close_requested(GtkWidget* window, GdkEvent*, gpointer data) {
  auto* host = static_cast<Host*>(data);
  if (host->closing) return TRUE;
  host->closing = true;
  if (host->instance) host->instance->stop_listening();
  gtk_widget_hide(window);
  when_writes_settled(host->view, kCloseWaitMs, [host] {
    if (!host->window) return;
    webkit_web_view_terminate_web_process(host->view);
    gtk_widget_destroy(host->window);
  });
  return TRUE;
}

void window_event_hook(GtkWidget*, gpointer data) {
  auto* host = static_cast<Host*>(data);
  host->save_files.session_clear();
  // A file open that does not answer (a stalled mount) is given up: the exit
  // waits for the file work, and that work must not wait on it.
  if (host->commands) host->commands->stop_waiting();
  host->window = nullptr;
  // From here on a new start waits for this process to end instead of
  // handing over to a window that is gone.
  if (host->instance) host->instance->stop_listening();
  gtk_main_quit();
}

void set_feature(WebKitSettings* settings, const char* identifier, bool enabled) {
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    if (g_strcmp0(webkit_feature_get_identifier(feature), identifier) == 0)
      webkit_settings_set_feature_enabled(settings, feature, enabled);
  }
  webkit_feature_list_unref(features);
}

// Presses and releases the first button at (x, y) of the web view, in the
// page's coordinates, as the player's own click: the page sees a trusted
// gesture, which a script's click() is not (it starts no sound, for one).
void click_view_at(WebKitWebView* view, double x, double y, guint button = 1) {
  GtkWidget* widget = GTK_WIDGET(view);
  GdkWindow* window = gtk_widget_get_window(widget);
  if (!window) return;
  if (!gtk_widget_get_has_window(widget)) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    x += allocation.x;
    y += allocation.y;
  }
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
  for (GdkEventType type : {GDK_MOTION_NOTIFY, GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    if (type == GDK_MOTION_NOTIFY) {
      event->motion.window = GDK_WINDOW(g_object_ref(window));
      event->motion.x = x;
      event->motion.y = y;
      event->motion.time = GDK_CURRENT_TIME;
    } else {
      event->button.window = GDK_WINDOW(g_object_ref(window));
      event->button.x = x;
      event->button.y = y;
      event->button.button = button;
      event->button.time = GDK_CURRENT_TIME;
      if (type == GDK_BUTTON_RELEASE) event->button.state = button == 1 ? GDK_BUTTON1_MASK : GDK_BUTTON3_MASK;
    }
    gdk_event_set_device(event, pointer);
    gtk_widget_event(widget, event);
    gdk_event_free(event);
  }
}

void on_test_report(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  auto* host = static_cast<Host*>(data);
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  gchar* text = jsc_value_to_string(value);
  // A probe asks for the window to be hidden, as a minimised one is: the
  // page sees itself hidden while the program runs on (the idle benchmark).
  if (text && std::string(text) == "hide-window" && host->window) {
    gtk_widget_hide(host->window);
    g_free(text);
    return;
  }
  // A probe asks for the window's focus to go elsewhere, as when the player
  // turns to another application ("unfocus-window": a small window of the
  // test's own takes it), or to come back ("focus-window").
  if (text && std::string(text) == "unfocus-window" && host->window) {
    static GtkWidget* elsewhere = nullptr;
    if (!elsewhere) {
      elsewhere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
      gtk_window_set_default_size(GTK_WINDOW(elsewhere), 40, 40);
      gtk_window_move(GTK_WINDOW(elsewhere), 1200, 980);
    }
    gtk_widget_show(elsewhere);
    gtk_window_present(GTK_WINDOW(elsewhere));
    g_free(text);
    return;
  }
  if (text && std::string(text) == "focus-window" && host->window) {
    gtk_window_present(GTK_WINDOW(host->window));
    g_free(text);
    return;
  }
  // A probe asks for a click as the player's ("click-at=X,Y", the page's
  // coordinates): the opening benchmark taps the pack so, and hears its sound.
  double x = 0;
  double y = 0;
  if (text && std::sscanf(text, "click-at=%lf,%lf", &x, &y) == 2 && host->view) {
    click_view_at(host->view, x, y);
    g_free(text);
    return;
  }
  // A probe asks for a right click ("menu-at=X,Y"): the view's menu there.
  if (text && std::sscanf(text, "menu-at=%lf,%lf", &x, &y) == 2 && host->view) {
    click_view_at(host->view, x, y, 3);
    g_free(text);
    return;
  }
  // A probe asks the view to download an address ("download-uri=URL"), as
  // the view's menu does for a linked file.
  if (text && g_str_has_prefix(text, "download-uri=") && host->view) {
    WebKitDownload* download = webkit_web_view_download_uri(host->view, text + std::strlen("download-uri="));
    if (download) g_object_unref(download);
    g_free(text);
    return;
  }
  const bool keep_open = host->seams->on_report(text ? text : "");
  g_free(text);
  if (!keep_open && host->window) gtk_window_close(GTK_WINDOW(host->window));  // as the player closes it
}

WebKitUserContentManager* make_content_manager(Host& host) {
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  const auto inject = [manager](const std::vector<std::string>& sources, WebKitUserScriptInjectionTime when) {
    for (const std::string& source : sources) {
      WebKitUserScript* script =
          webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, when, nullptr, nullptr);
      webkit_user_content_manager_add_script(manager, script);
      webkit_user_script_unref(script);
    }
  };
  install_close_guard(manager);
  inject(host.seams->start_scripts, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START);
  inject(host.seams->user_scripts, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END);
  if (host.seams->on_report) {
    webkit_user_content_manager_register_script_message_handler(manager, "testReport");
    g_signal_connect(manager, "script-message-received::testReport", G_CALLBACK(on_test_report), &host);
  }
  return manager;
}

// Tells our pages, before their first style is resolved, that 3D transforms
// are drawn flat (no perspective, no hidden back faces, no depth order): the
// root element carries data-flat3d, and the page's style and script make up
// for what flat drawing loses.
void mark_flat_3d(WebKitUserContentManager* manager) {
  const std::string our_pages = app_url("*");
  const gchar* allow[] = {our_pages.c_str(), nullptr};
  WebKitUserScript* script =
      webkit_user_script_new("document.documentElement.setAttribute('data-flat3d', '');",
                             WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow,
                             nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

// software_gl: the machine's GL draws on the CPU.
WebKitWebView* make_view(Host& host, bool software_gl) {
  const AppConfig& config = host.context.config;
  const std::string data = data_folder(g_get_user_data_dir(), config);
  const std::string cache = cache_folder(g_get_user_cache_dir(), config);
  WebKitWebsiteDataManager* data_manager = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data_manager);
  g_object_unref(data_manager);
  // One page of our own, whose files come from memory and are sent
  // "no-store", so nothing is kept on disk. The memory cache still matters:
  // the parser's look-ahead requests the stylesheet and the game script
  // before the parser reaches them, and without a memory cache (the
  // document-viewer model keeps nothing unreferenced) the real request finds
  // nothing and every file of the start is served and decoded twice.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);

  const std::string scheme(kAppScheme);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve_request, &host, nullptr);
  g_signal_connect(context, "download-started", G_CALLBACK(download_started), &host);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(settings, config.window.developer_tools);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  set_feature(settings, "RequestIdleCallback", true);
  // The page's 2D canvases are small pictures drawn once and read back as
  // PNG (paper grain, portraits, pack faces). Drawn on the GPU, the first
  // one waits for a GL context and every read-back stalls on the GPU:
  // about half a second of the start under software GL. On the CPU they
  // look the same and the start does not wait. WebGL is not affected.
  set_feature(settings, "CanvasUsesAcceleratedDrawing", false);
  // Under a GL that draws on the CPU, every composed frame draws each of the
  // window's layers again: 40 to 80 ms of processor time a frame on the
  // game's screens, so a screen at rest took one to two cores and an opening
  // stuttered. Painted straight into the window, only what changed is painted
  // again, for about half the cost; WebGL still draws through GL. 3D
  // transforms are then drawn flat, which the page's style allows for.
  if (software_gl) webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);

  // The view shows only the game's own page, whose sounds the player turns
  // on and off in the game. Allowed to start sound without a gesture, the
  // page starts its audio output while it idles after start-up, silent, and
  // lets it rest: started at the first tap instead, the output's start held
  // up the first pack's opening.
  WebKitWebsitePolicies* policies = webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  WebKitUserContentManager* content = make_content_manager(host);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                            "user-content-manager", content, "website-policies", policies, nullptr));
  g_object_unref(policies);
  install_bridge(content, view, *host.commands);
  if (software_gl) mark_flat_3d(content);
  g_object_unref(content);
  g_object_unref(settings);
  g_object_unref(context);

  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), &host);
  g_signal_connect(view, "create", G_CALLBACK(refuse_new_window), &host);
  g_signal_connect(view, "context-menu", G_CALLBACK(context_menu), &host);
  if (host.seams->scripted_dialogs) g_signal_connect(view, "run-file-chooser", G_CALLBACK(run_scripted_file_chooser), &host);
  g_signal_connect(view, "load-changed", G_CALLBACK(page_load_hook), &host);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(web_process_gone), &host);
  return view;
}

GtkWidget* make_window(Host& host) {
  const WindowConfig& options = host.context.config.window;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), options.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), options.width, options.height);
  GdkGeometry limits{};
  limits.min_width = options.min_width;
  limits.min_height = options.min_height;
  gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &limits, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(GTK_WINDOW(window), options.resizable);
  if (GdkPixbuf* icon = load_window_icon()) {
    gtk_window_set_icon(GTK_WINDOW(window), icon);
    g_object_unref(icon);
  }
  g_signal_connect(window, "delete-event", G_CALLBACK(close_requested), &host);
  g_signal_connect(window, "destroy", G_CALLBACK(window_event_hook), &host);
  return window;
}

}  // namespace

int run_app() { return run_app(HostSeams{}); }

int run_app(const HostSeams& seams) {
  // First, while this process has no other threads yet: the web view's
  // processes, started later, inherit this environment.
  for (const EnvironmentSetting& setting : settings_to_apply([](const char* name) { return g_getenv(name); }))
    g_setenv(setting.name.c_str(), setting.value.c_str(), TRUE);
  // Which GL this machine has decides how the page reaches the screen (see
  // make_view); loading the driver to ask takes tens of milliseconds, on a
  // thread of its own while the display, the configuration and the window start.
  std::future<std::string> gl_renderer;
  if (wants_gl_renderer([](const char* name) { return g_getenv(name); }))
    gl_renderer = std::async(std::launch::async, read_gl_renderer);
  // The window's class (X11) and its Wayland app id are the application's
  // id, which is also the installed desktop entry's and icon's name: a desktop
  // matches the window to its entry by it and shows the entry's icon. The
  // program's name is set before the display opens, which takes it; the class
  // after, since opening the display sets it from the name, capitalised.
  g_set_prgname(kAppIdentifier);
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "%sno display to show its window on (is DISPLAY or WAYLAND_DISPLAY set?)\n", kFailurePrefix);
    return 1;
  }
  gdk_set_program_class(kAppIdentifier);
  std::string error;
  std::optional<AppContext> context = make_context(error);
  if (!context) {
    std::fprintf(stderr, "%s%s\n", kFailurePrefix, error.c_str());
    return 101;
  }
  // The save-session slot exists from here on, before the first page load.
  auto host = std::make_unique<Host>(std::move(*context), seams);

  // A second copy on the same storage would overwrite the running one's
  // progress: it brings the running window forward instead and ends.
  SingleInstance instance(data_folder(g_get_user_data_dir(), host->context.config), [&host] {
    // Not shown yet, or closing: the new start tries again, or waits for the end.
    if (!host->window || host->closing) return false;
    gtk_window_present(GTK_WINDOW(host->window));
    if (host->seams->on_activated) host->seams->on_activated();
    tell_test_page(*host, "kindredtest-activated");
    return true;
  });
  if (!instance.primary()) {
    if (!instance.hand_over_or_take()) {
      gdk_notify_startup_complete();  // no window of ours will end the launcher's busy cursor
      std::fprintf(stderr, "%sanother copy is running and does not answer\n", kFailurePrefix);
      return 1;
    }
    if (!instance.primary()) {
      gdk_notify_startup_complete();  // as above: the running copy's window is shown instead
      std::fprintf(stderr, "Vessaryn is already running; its window was brought forward.\n");
      return 0;
    }
  }
  host->instance = &instance;
  // The page files decode on threads of their own while the window and the
  // web view's processes start, so no request waits on the window's thread.
  if (seams.on_page_decoded) host->context.pages.on_decode(seams.on_page_decoded);
  host->context.pages.prefetch();
  g_set_application_name(host->context.config.product_name.c_str());

  host->window = make_window(*host);
  host->platform = std::make_unique<GtkPlatform>(GTK_WINDOW(host->window), seams.scripted_dialogs);
  host->commands = std::make_unique<Commands>(host->save_files, *host->platform, maker_links(),
                                              data_folder(g_get_user_data_dir(), host->context.config));
  host->view = make_view(*host, gl_renderer.valid() && is_software_renderer(gl_renderer.get()));
  gtk_container_add(GTK_CONTAINER(host->window), GTK_WIDGET(host->view));
  webkit_web_view_load_uri(host->view, app_url(host->context.config.window.address).c_str());
  gtk_widget_show_all(host->window);
  gtk_widget_grab_focus(GTK_WIDGET(host->view));
  gtk_main();
  if (host->seams->after_close) host->seams->after_close();
  // File work the page asked for before the close (an export being written)
  // finishes before the session slot goes away.
  host->platform->shut_down();
  // Nothing is left that must outlive the window: the page's writes settled
  // before it went, file work has finished, and the web view's processes end
  // with it. What remains is freeing memory and the libraries' exit handlers
  // (the GL shader compiler's among them), about a tenth of a second during
  // which the instance lock is still held and a new start waits; the process
  // ends here instead.
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace vessaryn
