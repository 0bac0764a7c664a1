// The window icon, a PNG carried inside the program.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace vessaryn {

// A new reference to the icon, or null when it cannot be decoded (the window
// then opens without one).
GdkPixbuf* load_window_icon();

}  // namespace vessaryn
