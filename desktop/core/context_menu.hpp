// The web view's right-click menu. Its defaults reach outside the game: a
// linked file downloaded from another site, a link opened in a new window
// (which the view refuses), a picture saved anywhere, the page reloaded. The
// game's page uses none of them; the menu keeps copying the selected text,
// and shows nothing when that is not there.
#pragma once

namespace vessaryn {

enum class ViewMenuAction {
  CopySelection,
  Other,  // every other item the web view offers
};

inline bool keeps_menu_item(ViewMenuAction action) { return action == ViewMenuAction::CopySelection; }

}  // namespace vessaryn
