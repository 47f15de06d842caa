#!/usr/bin/env python3
"""Checks a screenshot of pmVexa's main window against a font in a file.

usage: glyph_screen.py origin SHOT.png
         prints the top-left corner "x y" of the glyph table (its corner
         cell) in the screenshot
       glyph_screen.py check SHOT.png FILE OFFSET HEIGHT
         compares every glyph cell of the table with the 256 glyphs of
         HEIGHT bytes at OFFSET of FILE; exit code 0 when all match
       glyph_screen.py count SHOT.png R G B
         prints how many pixels of the screenshot have that colour
       glyph_screen.py exchanged ORIGINAL SAVED OFFSET HEIGHT A B
         exit code 0 when SAVED is ORIGINAL with glyphs A and B exchanged

Reads the PNG through ImageMagick's convert (as a binary PPM); python3
standard library only.
"""

import subprocess
import sys

CELL = 26
FACE = (204, 204, 204)
INK = (0, 0, 0)
DARK_CYAN = (0, 128, 128)


def read_image(png):
    ppm = subprocess.run(["/usr/bin/convert", png, "ppm:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    # P6 header: magic, width, height, maximum value, one blank each.
    fields = []
    pos = 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    return width, height, ppm[pos:]


def pixel(image, x, y):
    width, _, data = image
    i = (y * width + x) * 3
    return tuple(data[i:i + 3])


def table_origin(image):
    """The top-left pixel of the corner cell: the first 26 by 26 square of
    plain dark cyan in reading order."""
    width, height, _ = image
    for y in range(height - CELL + 1):
        for x in range(width - CELL + 1):
            if pixel(image, x, y) != DARK_CYAN:
                continue
            if all(pixel(image, x + dx, y + dy) == DARK_CYAN
                   for dy in range(CELL) for dx in range(CELL)):
                return x, y
    raise SystemExit("no glyph table in the screenshot")


def glyph_top(height):
    """Pixels from a cell's top edge to its glyph image's top row: the
    image's top row lies height + (26 - height) // 2 above the cell's
    bottom edge, counted in pixel rows from the bottom row 0."""
    return CELL - 1 - (height + (CELL - height) // 2)


def check(png, path, offset, height):
    image = read_image(png)
    ox, oy = table_origin(image)
    data = open(path, "rb").read()
    left_inset = (CELL - 8) // 2
    top_inset = glyph_top(height)
    bad = 0
    for code in range(256):
        start = offset + code * height
        if start + height > len(data):
            continue  # not a whole glyph: drawn otherwise
        cx = ox + (code // 16 + 1) * CELL + left_inset
        cy = oy + (code % 16 + 1) * CELL + top_inset
        for row in range(height):
            bits = data[start + row]
            for col in range(8):
                want = INK if bits & (0x80 >> col) else FACE
                got = pixel(image, cx + col, cy + row)
                if got != want:
                    bad += 1
                    if bad <= 5:
                        print(f"glyph {code:#04x} row {row} column {col}: {got} instead of {want}")
    print(f"table at {ox},{oy}; {bad} pixels differ")
    return 0 if bad == 0 else 1


def exchanged(original, saved, offset, height, a, b):
    before = bytearray(open(original, "rb").read())
    after = open(saved, "rb").read()
    ga = slice(offset + a * height, offset + (a + 1) * height)
    gb = slice(offset + b * height, offset + (b + 1) * height)
    expected = bytearray(before)
    expected[ga], expected[gb] = before[gb], before[ga]
    if before[ga] == before[gb]:
        print("the two glyphs are equal; the check would prove nothing")
        return 1
    if bytes(expected) != after:
        diff = [i for i in range(min(len(after), len(expected))) if after[i] != expected[i]]
        print(f"saved file differs: sizes {len(after)}/{len(expected)}, first offsets {diff[:8]}")
        return 1
    print("glyphs exchanged, every other byte unchanged")
    return 0


def main(argv):
    if argv[1] == "origin":
        x, y = table_origin(read_image(argv[2]))
        print(x, y)
        return 0
    if argv[1] == "check":
        return check(argv[2], argv[3], int(argv[4]), int(argv[5]))
    if argv[1] == "count":
        image = read_image(argv[2])
        want = bytes(int(v) for v in argv[3:6])
        data = image[2]
        print(sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == want))
        return 0
    if argv[1] == "exchanged":
        return exchanged(argv[2], argv[3], int(argv[4]), int(argv[5]), int(argv[6], 0),
                         int(argv[7], 0))
    raise SystemExit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
