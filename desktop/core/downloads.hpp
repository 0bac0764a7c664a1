// Downloads the page starts: the share picture is saved through the web
// view's download of a link to a blob of our own page. This decides which
// navigations become downloads, the folder a download goes to and a file
// name there that overwrites nothing; the GTK host only carries it out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vessaryn {

enum class NavigationChoice {
  Open,      // a page of our own origin
  Download,  // data the page made itself (a blob of our origin): saved as a file, never shown
  Refuse,    // anything else: the view never leaves our origin
};

NavigationChoice navigation_choice(std::string_view url);

// Whether a download the web view started is ours to save: only data of our
// own page (a blob of our origin), and of that only the share picture, a PNG
// image named as the game names it, "vessaryn-<card number>.png". Anything
// else (a linked file of another site, a file of any other name or type) is
// refused, so a page can never drop an arbitrary file into the player's folder.
bool is_own_download(std::string_view url);
bool is_share_picture(std::string_view mime_type, std::string_view suggested_name);

// The folder downloads go to: the user's download folder when it is set and
// absolute, else "Downloads" in the home folder.
std::string download_folder(const char* user_download_dir, std::string_view home_dir);

// The suggested name made safe as one file name in that folder: only its last
// path part, without control characters, without leading dots or blanks, at
// most 200 bytes (cut at a character boundary); "download" when nothing is left.
std::string safe_file_name(std::string_view suggested);

// The first free path in the folder for the name: "card.png", then
// "card (1).png", "card (2).png", ...; empty when 10,000 tries are taken.
std::string unique_download_path(const std::string& folder, std::string_view suggested,
                                 const std::function<bool(const std::string&)>& exists);

}  // namespace vessaryn
