/*
 * Parses and checks Semantic Versioning text, builds the compiled-in configuration, and forms and
 * recognises the page's own URLs and the per-user folders. make_app_config fills the identity and
 * window values, takes the policy directives, and only then parses its own version text, throwing
 * when that text is not a version. app_url and is_app_url share the same scheme and host prefix,
 * so any URL built by one is accepted by the other.
 */
#include "app_config.hpp"

#include "game_version.hpp"
#include "security_policy.hpp"

#include <stdexcept>

namespace vessaryn {

namespace {

// Digits only and never empty; a leading zero is refused unless the part is the single digit, so
// "0" passes and "07" fails.
bool is_numeric_identifier(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part)
    if (c < '0' || c > '9') return false;
  return !(part.size() > 1 && part.front() == '0');
}

// Splits on '.', and every part must be non-empty and use only ASCII letters, digits and '-'. With
// the flag set, an all-digit part may not start with zero, so "alpha.01" fails as a pre-release
// but passes as build metadata. Empty text, "a..b" and a trailing dot all fail.
bool is_identifier_list(std::string_view text, bool numeric_no_leading_zero) {
  if (text.empty()) return false;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('.', start);
    const std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty()) return false;
    bool all_digits = true;
    for (char c : part) {
      const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
      if (!alnum) return false;
      if (c < '0' || c > '9') all_digits = false;
    }
    if (numeric_no_leading_zero && all_digits && part.size() > 1 && part.front() == '0') return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool parse_number(std::string_view text, int& out) {
  // At most nine digits, so the value stays at or below 999,999,999 and the sum cannot overflow an
  // int; "1234567890" is refused.
  if (!is_numeric_identifier(text) || text.size() > 9) return false;
  out = 0;
  for (char c : text) out = out * 10 + (c - '0');
  return true;
}

}  // namespace

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  std::string_view core = text;
  // The build metadata is split off at the first '+' before the '-' is looked for, so in
  // "1.0.0+build-5" the dash is not taken for a pre-release.
  if (const size_t plus = core.find('+'); plus != std::string_view::npos) {
    version.build = std::string(core.substr(plus + 1));
    if (!is_identifier_list(version.build, false)) return std::nullopt;
    core = core.substr(0, plus);
  }
  // The first '-' of what remains starts the pre-release; any later dashes stay inside it, since
  // identifiers may contain '-'.
  if (const size_t dash = core.find('-'); dash != std::string_view::npos) {
    version.pre_release = std::string(core.substr(dash + 1));
    if (!is_identifier_list(version.pre_release, true)) return std::nullopt;
    core = core.substr(0, dash);
  }
  const size_t first = core.find('.');
  const size_t second = first == std::string_view::npos ? first : core.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  if (!parse_number(core.substr(0, first), version.major) ||
      !parse_number(core.substr(first + 1, second - first - 1), version.minor) ||
      !parse_number(core.substr(second + 1), version.patch))
    return std::nullopt;
  return version;
}

// No separator is written before the first directive, so an empty list gives an empty policy and
// one directive gives that directive unchanged.
std::string AppConfig::content_security_policy() const {
  std::string policy;
  for (const std::string& directive : csp_directives) {
    if (!policy.empty()) policy += "; ";
    policy += directive;
  }
  return policy;
}

AppConfig make_app_config() {
  AppConfig config;
  config.product_name = "Vessaryn";
  config.version = kGameVersion;
  config.identifier = kAppIdentifier;
  config.package_name = "vessaryn";
  config.window = WindowConfig{
      .label = "main",
      .title = config.product_name,
      .address = "index.html",
      .width = 900,
      .height = 820,
      .min_width = 360,
      .min_height = 520,
      .resizable = true,
      .maximizable = true,
      .minimizable = true,
      .closable = true,
      .developer_tools = false,
      .zoom_hotkeys = false,
  };
  config.csp_directives = security_policy_header_directives();
  // The version is checked last, after every other field is set; a bad version throws, so no
  // partly valid configuration is ever returned.
  std::optional<SemanticVersion> version = parse_semantic_version(config.version);
  if (!version) throw std::logic_error("the version \"" + config.version + "\" is not a semantic version");
  config.package_version = *version;
  return config;
}

std::string app_url(std::string_view path) {
  std::string url = std::string(kAppScheme) + "://" + std::string(kAppHost) + "/";
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return url + std::string(path);
}

bool is_app_url(std::string_view url) {
  const std::string prefix = std::string(kAppScheme) + "://" + std::string(kAppHost);
  // substr clamps to the URL's length, so a URL shorter than the prefix simply fails to compare
  // equal.
  if (url.substr(0, prefix.size()) != prefix) return false;
  // The authority must end right after the host: "kindredvault://app.evil" is not ours.
  return url.size() == prefix.size() || url[prefix.size()] == '/' || url[prefix.size()] == '?' ||
         url[prefix.size()] == '#';
}

// The identifier becomes a subfolder of the given XDG folder, so the data and cache paths differ
// only in their base folder.
std::string data_folder(std::string_view user_data_dir, const AppConfig& config) {
  return std::string(user_data_dir) + "/" + config.identifier;
}

std::string cache_folder(std::string_view user_cache_dir, const AppConfig& config) {
  return std::string(user_cache_dir) + "/" + config.identifier;
}

}  // namespace vessaryn
