// The configuration compiled into the program: identity, the one window and
// the content security policy. Nothing here is read at run time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vessaryn {

struct SemanticVersion {
  int major = 0, minor = 0, patch = 0;
  std::string pre_release;
  std::string build;
};

// Semantic Versioning 2.0.0; nothing when the text is not a version.
std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

struct WindowConfig {
  std::string label;
  std::string title;
  std::string address;  // path inside the embedded page files
  int width, height;
  int min_width, min_height;
  bool resizable, maximizable, minimizable, closable;
  bool developer_tools;
  bool zoom_hotkeys;
};

struct AppConfig {
  std::string product_name;
  std::string version;
  SemanticVersion package_version;
  // Reverse-domain; names the per-user data folder, and is the application's
  // id on the desktop: the window's class and Wayland app id, the installed
  // desktop entry's and icon's names.
  std::string identifier;
  std::string package_name;  // the program file's name, the command players type
  WindowConfig window;
  std::vector<std::string> csp_directives;

  // The policy text: the directives joined by "; ".
  std::string content_security_policy() const;
};

// The program's configuration. Throws std::logic_error when the version text
// is not a semantic version, which stops start-up before any window exists.
AppConfig make_app_config();

// The page's origin. The page's storage (the player's progress in IndexedDB
// and local storage) is keyed by this origin and by the data folder, so the
// scheme, the host and the identifier can never change without players
// losing their progress.
inline constexpr std::string_view kAppScheme = "kindredvault";
inline constexpr std::string_view kAppHost = "app";
inline constexpr const char* kAppIdentifier = "app.lumenfold.kindredvault";

// "kindredvault://app/" + path.
std::string app_url(std::string_view path);

// True when `url` is a page of our own origin.
bool is_app_url(std::string_view url);

// Folder of the web view's persistent data (IndexedDB, local storage) and of
// its cache, given the user's XDG data and cache folders.
std::string data_folder(std::string_view user_data_dir, const AppConfig& config);
std::string cache_folder(std::string_view user_cache_dir, const AppConfig& config);

}  // namespace vessaryn
