/*
 * Checks the pure download-policy functions with tables of inputs and exact expected results. The
 * functions decide whether a navigation opens, downloads or is refused, which URLs and which
 * type-and-name pairs may be saved, which folder receives files, how a suggested name is reduced
 * to one plain file name, and how a free path is chosen. Each failing case streams its input so
 * the failing row is named.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "downloads.hpp"

namespace vessaryn {
namespace {

TEST(Downloads, OnlyBlobsOfOurOwnPageBecomeDownloads) {
  const std::vector<std::pair<std::string, NavigationChoice>> cases = {
      {"kindredvault://app/index.html", NavigationChoice::Open},
      {"blob:kindredvault://app/6f1c2a4e-0b7d-4c39-9d1e-2f0a5b8c7e61", NavigationChoice::Download},
      {"blob:https://example.com/6f1c2a4e", NavigationChoice::Refuse},
      {"blob:kindredvault://elsewhere/6f1c2a4e", NavigationChoice::Refuse},
      {"data:image/png;base64,iVBORw0KGgo=", NavigationChoice::Refuse},
      {"https://example.com/card.png", NavigationChoice::Refuse},
      {"file:///etc/passwd", NavigationChoice::Refuse},
      {"blob:", NavigationChoice::Refuse},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(navigation_choice(url), expected) << url;
}

// Whatever starts a download (a link of the page, the view's own menu), only
// a blob of our page is saved.
TEST(Downloads, OnlyOurOwnBlobsAreSaved) {
  EXPECT_TRUE(is_own_download("blob:kindredvault://app/6f1c2a4e-0b7d-4c39-9d1e-2f0a5b8c7e61"));
  for (const char* url : {"https://example.com/card.png", "http://example.com/setup.exe", "kindredvault://app/game.min.js",
                          "blob:https://example.com/6f1c2a4e", "data:image/png;base64,iVBORw0KGgo=", "file:///etc/passwd"})
    EXPECT_FALSE(is_own_download(url)) << url;
}

// Of those, only the share picture: a PNG named as the game names it.
TEST(Downloads, OnlyTheSharePictureIsSaved) {
  struct Case {
    const char* type;
    const char* name;
    bool saved;
  };
  // Both halves must match: the type exactly "image/png", and the name "vessaryn-" plus digits
  // without a leading zero, from 1 up to 100000000001, and a lowercase ".png" suffix. A path, a
  // space, an added suffix or upper case all refuse.
  const Case cases[] = {
      {"image/png", "vessaryn-90058548568.png", true},
      {"image/png", "vessaryn-1.png", true},
      {"image/png", "vessaryn-100000000001.png", true},
      {"image/png", "vessaryn-100000000002.png", false},  // past the last card
      {"image/png", "vessaryn-0.png", false},
      {"image/png", "vessaryn-012.png", false},
      {"image/png", "vessaryn-.png", false},
      {"image/png", "vessaryn-12.png.desktop", false},
      {"image/png", "vessaryn-12.desktop", false},
      {"image/png", "evil.desktop", false},
      {"image/png", "../vessaryn-12.png", false},
      {"image/png", "vessaryn-1 2.png", false},
      {"image/png", "VESSARYN-12.PNG", false},
      {"application/x-desktop", "vessaryn-12.png", false},
      {"text/html", "vessaryn-12.png", false},
      {"", "vessaryn-12.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_share_picture(c.type, c.name), c.saved) << c.type << " " << c.name;
}

// The first argument wins only when it is absolute; null, empty or relative falls back to home
// plus "/Downloads", without doubling a trailing slash ("/" gives "/Downloads").
TEST(Downloads, GoToTheUsersDownloadFolderOrDownloadsAtHome) {
  EXPECT_EQ(download_folder("/home/ana/Téléchargements", "/home/ana"), "/home/ana/Téléchargements");
  EXPECT_EQ(download_folder(nullptr, "/home/ana"), "/home/ana/Downloads");
  EXPECT_EQ(download_folder("", "/home/ana/"), "/home/ana/Downloads");
  EXPECT_EQ(download_folder("relative/dir", "/home/ana"), "/home/ana/Downloads");
  EXPECT_EQ(download_folder(nullptr, "/"), "/Downloads");
}

// Only the last component survives, split at both "/" and "\"; leading dots, control characters
// (DEL included) and surrounding spaces go, and "download" stands in when nothing is left.
TEST(Downloads, SuggestedNamesStayOneFileInTheFolder) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"card.png", "card.png"},
      {"../../.bashrc", "bashrc"},
      {"/etc/passwd", "passwd"},
      {"..\\..\\evil.png", "evil.png"},
      {"..", "download"},
      {"", "download"},
      {"a\nb\tc\x7f.png", "abc.png"},
      {"  card.png  ", "card.png"},
      {"卡片.png", "卡片.png"},
  };
  for (const auto& [suggested, expected] : cases) EXPECT_EQ(safe_file_name(suggested), expected) << suggested;
  // A long name is cut at a character boundary, never inside one.
  std::string long_name;
  for (int i = 0; i < 100; ++i) long_name += "卡";  // 3 bytes each
  const std::string cut = safe_file_name(long_name);
  // 300 bytes in, 198 out: the cut lands on a multiple of three, so 66 whole characters remain and
  // none is split.
  EXPECT_EQ(cut.size(), 198u);
  EXPECT_EQ(cut, long_name.substr(0, 198));
}

// The lambda stands in for the file system, so each expected path is returned once and then marked
// taken, forcing the next call to the next " (n)", inserted before the extension.
TEST(Downloads, ANewFileNeverOverwritesAnExistingOne) {
  std::set<std::string> taken;
  const auto exists = [&taken](const std::string& path) { return taken.count(path) > 0; };
  const std::vector<std::string> expected = {"/dl/card.png", "/dl/card (1).png", "/dl/card (2).png",
                                             "/dl/card (3).png"};
  for (const std::string& path : expected) {
    EXPECT_EQ(unique_download_path("/dl", "card.png", exists), path);
    taken.insert(path);
  }
  // A trailing slash on the folder is not doubled, and a name without an extension takes its "
  // (1)" at the very end.
  EXPECT_EQ(unique_download_path("/dl/", "notes", exists), "/dl/notes");
  taken.insert("/dl/notes");
  EXPECT_EQ(unique_download_path("/dl", "notes", exists), "/dl/notes (1)");
  // The name goes through the same cleaning as a suggested name, so the leading dot goes.
  EXPECT_EQ(unique_download_path("/dl", ".hidden.png", exists), "/dl/hidden.png");
  // When every candidate exists the function gives up and returns an empty string.
  EXPECT_EQ(unique_download_path("/dl", "x.png", [](const std::string&) { return true; }), "");
}

}  // namespace
}  // namespace vessaryn
