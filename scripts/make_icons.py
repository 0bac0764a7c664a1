#!/usr/bin/env python3
"""Draws the application icon: a 16 x 16 pixel-art card (gold frame, night
sky, a small person under a star), scaled by whole pixels to the icon sizes.
Writes icons/icon-<N>.png for every size an icon theme asks for and
icons/icon.svg, the same drawing as squares, for any other size. A size that
is no whole multiple of 16 (24) gets the largest whole scale, centred, so
every drawn pixel stays a sharp square. Standard library only."""
import struct
import zlib
from pathlib import Path

ART = [
    "................",
    "..GGGGGGGGGGGG..",
    "..GnnnnnnnnnnG..",
    "..GnnnnnnnsnnG..",
    "..GnsnnnnnSsnG..",
    "..GnnnnnnnsnnG..",
    "..GnnnnhhnnnnG..",
    "..GnnnhffhnnnG..",
    "..GnnnnffnnnnG..",
    "..GnnnrrrrnnnG..",
    "..GnnrrrrrrnnG..",
    "..GnnnrrrrnnnG..",
    "..GgggrnnrgggG..",
    "..GggggggggggG..",
    "..GGGGGGGGGGGG..",
    "................",
]
PALETTE = {
    ".": (0, 0, 0, 0),
    "G": (217, 180, 90, 255),   # gold frame
    "n": (34, 30, 58, 255),     # night sky
    "s": (150, 170, 230, 255),  # star glow
    "S": (255, 244, 200, 255),  # star
    "h": (60, 42, 30, 255),     # hair
    "f": (232, 190, 150, 255),  # face
    "r": (176, 58, 72, 255),    # robe
    "g": (62, 110, 70, 255),    # ground
}


# The sizes of the hicolor icon theme's folders that the desktop installs.
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def png(size: int) -> bytes:
    scale = size // 16
    margin = (size - 16 * scale) // 2
    clear = PALETTE["."]
    rows = []
    for y in range(size):
        line = bytearray([0])
        for x in range(size):
            ax, ay = (x - margin) // scale, (y - margin) // scale
            inside = x >= margin and y >= margin and ax < 16 and ay < 16
            line.extend(PALETTE[ART[ay][ax]] if inside else clear)
        rows.append(bytes(line))
    raw = b"".join(rows)

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def svg() -> str:
    """One rectangle for each run of same-coloured pixels in a row, edges kept sharp."""
    shapes = []
    for y, row in enumerate(ART):
        x = 0
        while x < 16:
            end = x
            while end < 16 and row[end] == row[x]:
                end += 1
            if row[x] != ".":
                r, g, b, _ = PALETTE[row[x]]
                shapes.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" fill="#{r:02x}{g:02x}{b:02x}"/>')
            x = end
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 16 16"'
        ' shape-rendering="crispEdges">\n' + "\n".join(shapes) + "\n</svg>\n"
    )


def main() -> None:
    out = Path(__file__).resolve().parent.parent / "icons"
    out.mkdir(exist_ok=True)
    for size in SIZES:
        (out / f"icon-{size}.png").write_bytes(png(size))
    (out / "icon.svg").write_text(svg())


if __name__ == "__main__":
    main()
