/*
 * Decides what the web view may do with a navigation and where an accepted download lands.
 * `navigation_choice` sorts a URL into opening, downloading or refusing. `is_own_download` and
 * `is_share_picture` narrow a download to the game's own PNG. `download_folder`, `safe_file_name`
 * and `unique_download_path` then build the path, which `unique_download_path` takes through
 * `safe_file_name` itself. The only check against the disk is the `exists` callback the caller
 * passes in.
 */
#include "downloads.hpp"

#include "app_config.hpp"

namespace vessaryn {

NavigationChoice navigation_choice(std::string_view url) {
  if (is_app_url(url)) return NavigationChoice::Open;
  constexpr std::string_view blob = "blob:";
  // The URL's first five bytes must be "blob:", and what follows must pass `is_app_url`; for
  // "blob:X" only X is checked.
  if (url.substr(0, blob.size()) == blob && is_app_url(url.substr(blob.size()))) return NavigationChoice::Download;
  return NavigationChoice::Refuse;
}

bool is_own_download(std::string_view url) { return navigation_choice(url) == NavigationChoice::Download; }

bool is_share_picture(std::string_view mime_type, std::string_view suggested_name) {
  if (mime_type != "image/png") return false;
  constexpr std::string_view prefix = "vessaryn-";
  constexpr std::string_view suffix = ".png";
  if (!suggested_name.starts_with(prefix) || !suggested_name.ends_with(suffix)) return false;
  const std::string_view number =
      suggested_name.substr(prefix.size(), suggested_name.size() - prefix.size() - suffix.size());
  // A card number: 1 to 100,000,000,001, written without leading zeros.
  if (number.empty() || number.size() > 12 || number.front() == '0') return false;
  for (const char c : number)
    if (c < '0' || c > '9') return false;
  // A 12-digit number has no leading zero, so comparing the strings works like comparing values:
  // "100000000001" passes and "100000000002" fails. Any number of 1 to 11 digits passes.
  return number.size() < 12 || number <= "100000000001";
}

std::string download_folder(const char* user_download_dir, std::string_view home_dir) {
  // A null, empty or relative setting falls back to the home folder.
  if (user_download_dir && user_download_dir[0] == '/') return user_download_dir;
  std::string folder(home_dir);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // For "/home/a//" this gives "/home/a/Downloads". For "/" it gives "/Downloads", and an empty
  // home gives "/Downloads" too.
  return folder + (folder == "/" ? "" : "/") + "Downloads";
}

namespace {

// Cuts UTF-8 text to at most `limit` bytes without splitting a character.
std::string cut_utf8(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

std::string safe_file_name(std::string_view suggested) {
  // Both separators are cut, so "a\\b.png" and "a/b.png" both become "b.png".
  const std::size_t slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  for (const char c : suggested) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) continue;
    name.push_back(c);
  }
  // Dropping leading dots and blanks keeps ".." and hidden names out: "..x" becomes "x".
  const std::size_t start = name.find_first_not_of(". ");
  name = start == std::string::npos ? "" : name.substr(start);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  name = cut_utf8(std::move(name), 200);
  return name.empty() ? "download" : name;
}

std::string unique_download_path(const std::string& folder, std::string_view suggested,
                                 const std::function<bool(const std::string&)>& exists) {
  const std::string name = safe_file_name(suggested);
  const std::size_t dot = name.find_last_of('.');
  // Only the last dot splits the name: "a.tar.gz" gives stem "a.tar" and extension ".gz", so the
  // second try is "a.tar (1).gz".
  const bool has_extension = dot != std::string::npos && dot > 0;
  const std::string stem = has_extension ? name.substr(0, dot) : name;
  const std::string extension = has_extension ? name.substr(dot) : "";
  // An empty folder leaves a bare file name.
  const std::string prefix = folder + (folder.empty() || folder.back() == '/' ? "" : "/");
  // Calls `exists` once per try, at most 10,000 times.
  for (int n = 0; n < 10000; ++n) {
    const std::string candidate =
        prefix + (n == 0 ? name : stem + " (" + std::to_string(n) + ")" + extension);
    if (!exists(candidate)) return candidate;
  }
  return {};
}

}  // namespace vessaryn
