#!/usr/bin/env python3
"""Draws the application icon: a 16 x 16 pixel-art card (gold frame, night
sky, a small person under a star), scaled by whole pixels to the icon sizes.
Writes icons/icon.png (256 px) and icons/icon-<N>.png. Standard library only."""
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


def png(size: int) -> bytes:
    scale = size // 16
    rows = []
    for y in range(size):
        line = bytearray([0])
        for x in range(size):
            line.extend(PALETTE[ART[y // scale][x // scale]])
        rows.append(bytes(line))
    raw = b"".join(rows)

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main() -> None:
    out = Path(__file__).resolve().parent.parent / "icons"
    out.mkdir(exist_ok=True)
    (out / "icon.png").write_bytes(png(256))
    for size in (16, 32, 48, 64, 128):
        (out / f"icon-{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
