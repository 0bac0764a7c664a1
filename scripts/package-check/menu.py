#!/usr/bin/python3
"""Shows the installed games as an application menu does: each desktop
entry's icon, looked up by the entry's icon name in the icon theme, with its
name and comment, and the icon once more at each size the theme has. Prints
what it found (the entry, the icon file at each size) and "shown" once the
window is on screen; it closes when its window is closed or killed."""
import sys
from html import escape

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gio, Gtk  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)


def main() -> int:
    theme = Gtk.IconTheme.get_default()
    games = [
        app
        for app in Gio.AppInfo.get_all()
        if isinstance(app, Gio.DesktopAppInfo) and app.should_show() and "Game" in (app.get_categories() or "").split(";")
    ]
    window = Gtk.Window(title="Games")
    window.connect("destroy", Gtk.main_quit)
    column = Gtk.Box(orientation=Gtk.Orientation.VERTICAL, spacing=16, margin=24)
    heading = Gtk.Label(xalign=0)
    heading.set_markup("<big><b>Applications › Games</b></big>")
    column.add(heading)
    for app in sorted(games, key=lambda a: a.get_display_name()):
        icon = app.get_icon()
        name = icon.to_string() if icon else ""
        print(f"entry={app.get_id()} name={app.get_display_name()} icon={name} exec={app.get_executable()}")
        row = Gtk.Box(spacing=16)
        row.add(Gtk.Image.new_from_gicon(icon, Gtk.IconSize.DIALOG))
        text = Gtk.Label(xalign=0)
        text.set_markup(
            f"<b>{escape(app.get_display_name())}</b>\n{escape(app.get_generic_name() or '')}\n"
            f"<small>{escape(app.get_description() or '')}</small>"
        )
        row.add(text)
        column.add(row)
        sizes = Gtk.Box(spacing=12)
        for size in SIZES:
            found = theme.lookup_icon(name, size, Gtk.IconLookupFlags.FORCE_SIZE)
            print(f"icon {size} {found.get_filename() if found else 'none'}")
            if found and size <= 128:
                sizes.add(Gtk.Image.new_from_pixbuf(found.load_icon()))
        column.add(sizes)
    sys.stdout.flush()
    window.add(column)
    window.move(0, 0)  # beside the game's window, which the session moves to the right
    window.show_all()
    GLib.timeout_add(500, lambda: print("shown", flush=True) and False)
    Gtk.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
