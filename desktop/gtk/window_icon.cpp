/*
 * Decodes the PNG bytes linked into the program through a loader and keeps its own reference to
 * the result.
 */
#include "window_icon.hpp"

extern "C" const unsigned char vessaryn_icon_png[];
extern "C" const unsigned char vessaryn_icon_png_end[];

namespace vessaryn {

GdkPixbuf* load_window_icon() {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  if (!loader) return nullptr;
  GdkPixbuf* icon = nullptr;
  // The bytes run from the start symbol up to, but not including, the end symbol.
  const gsize size = static_cast<gsize>(vessaryn_icon_png_end - vessaryn_icon_png);
  if (gdk_pixbuf_loader_write(loader, vessaryn_icon_png, size, nullptr) && gdk_pixbuf_loader_close(loader, nullptr)) {
    icon = gdk_pixbuf_loader_get_pixbuf(loader);
    if (icon) g_object_ref(icon);
  } else {
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  g_object_unref(loader);
  return icon;
}

}  // namespace vessaryn
