#!/usr/bin/env python3
"""Helpers of the glyph editor and 9xN end-to-end scripts.

usage: nine_screen.py grid SHOT.png
         prints "left top s" of the glyph editor's pixel grid (its cyan grid
         lines) in the screenshot: the top-left grid line and the cell size
       nine_screen.py build ROM OUT
         writes OUT: the 8x16 font of the SeaBIOS image ROM (4096 bytes from
         29632) followed by a 9x16 record list (code byte and 16 rows per
         record, then a 0 end mark), as VGA BIOSes keep their 9-wide fixes
       nine_screen.py table SHOT.png FILE
         compares every cell of a 9xN window screenshot with the record list
         of FILE at 4096: records show their glyph, other cells no ink
       nine_screen.py moved ORIGINAL SAVED SOURCE TARGET
         exit code 0 when SAVED is ORIGINAL with the record of SOURCE moved
         to the free code TARGET, the list ascending, nothing else changed
       nine_screen.py gestures ORIGINAL SAVED OP...
         exit code 0 when SAVED is exactly ORIGINAL after the mouse
         gestures OP, done in order: x8:A:B exchanges the 8x16 glyphs A
         and B, c8:A:B copies glyph A onto B; x9:A:B exchanges the glyphs
         of records A and B, m9:A:B moves record A to the free code B,
         c9:A:B copies the glyph of record A onto record B (codes in hex)
       nine_screen.py edited ORIGINAL SAVED START ROW=BYTE...
         exit code 0 when SAVED is ORIGINAL with only the named rows of the
         glyph at START changed to the given bytes

Python 3 standard library and ImageMagick only.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glyph_screen import CELL, FACE, INK, glyph_top, pixel, read_image, table_origin  # noqa: E402

CYAN = (0, 255, 255)
FONT_OFFSET = 29632
HEIGHT = 16
RECORD = HEIGHT + 1
LIST_START = 256 * HEIGHT

# The records of the test file. 0x4D is a solid block and 0x54 a checker
# board, so they are told apart from any font glyph at a glance; the others
# carry the ROM's own 8x16 glyph of their code shifted one pixel left, so
# that no record equals the 8xN glyph of its code.
SOLID = 0x4D
CHECKER = 0x54
CODES = [0x4D, 0x54, 0x56, 0x57, 0x58, 0x59, 0x6D, 0x76, 0x77]


def grid(png):
    image = read_image(png)
    width, height, _ = image
    xs, ys = [], []
    for y in range(height):
        for x in range(width):
            if pixel(image, x, y) == CYAN:
                xs.append(x)
                ys.append(y)
    if not xs:
        raise SystemExit("no pixel grid in the screenshot")
    left, right, top = min(xs), max(xs), min(ys)
    print(left, top, (right - left) // 8)
    return 0


def record_glyph(font, code):
    if code == SOLID:
        return bytes([0xFF] * HEIGHT)
    if code == CHECKER:
        return bytes([0xAA, 0x55] * (HEIGHT // 2))
    rows = font[code * HEIGHT:(code + 1) * HEIGHT]
    return bytes(((b << 1) & 0xFF) for b in rows)


def build(rom, out):
    data = open(rom, "rb").read()
    font = data[FONT_OFFSET:FONT_OFFSET + 256 * HEIGHT]
    body = bytearray(font)
    for code in CODES:
        body.append(code)
        body += record_glyph(font, code)
    body.append(0)
    open(out, "wb").write(body)
    return 0


def records(data, start=LIST_START):
    """The list at start as {code: glyph bytes}, walked as the program does."""
    found = {}
    p = start
    previous = 0
    while p < len(data) and data[p] > previous and p + HEIGHT < len(data):
        found[data[p]] = data[p + 1:p + RECORD]
        previous = data[p]
        p += RECORD
    return found


def hidden(code):
    return code == 0 or 176 <= code <= 223


def table(png, path):
    image = read_image(png)
    ox, oy = table_origin(image)
    listed = records(open(path, "rb").read())
    left_inset = (CELL - 8) // 2
    top_inset = glyph_top(HEIGHT)
    bad = 0
    for code in range(256):
        cx = ox + (code // 16 + 1) * CELL + left_inset
        cy = oy + (code % 16 + 1) * CELL + top_inset
        glyph = listed.get(code) if not hidden(code) else None
        for row in range(HEIGHT):
            for col in range(8):
                got = pixel(image, cx + col, cy + row)
                if glyph is None:
                    ok = got != INK
                    want = "no ink"
                else:
                    want = INK if glyph[row] & (0x80 >> col) else FACE
                    ok = got == want
                if not ok:
                    bad += 1
                    if bad <= 5:
                        print(f"code {code:#04x} row {row} column {col}: {got} instead of {want}")
    print(f"9xN table at {ox},{oy}; {len(listed)} records; {bad} pixels differ")
    return 0 if bad == 0 else 1


def moved(original, saved, source, target):
    before = open(original, "rb").read()
    after = open(saved, "rb").read()
    old = records(before)
    if source not in old or target in old:
        print("the move is not from a record to a free code")
        return 1
    new = dict(old)
    new[target] = new.pop(source)
    expected = bytearray(before[:LIST_START])
    for code in sorted(new):
        expected.append(code)
        expected += new[code]
    expected += before[LIST_START + len(old) * RECORD:]
    if bytes(expected) != after:
        diff = [i for i in range(min(len(after), len(expected))) if after[i] != expected[i]]
        print(f"saved file differs: sizes {len(after)}/{len(expected)}, first offsets {diff[:8]}")
        print("saved list:", [hex(c) for c in records(after)])
        return 1
    print("record moved, list ascending:", [hex(c) for c in records(after)])
    return 0


def gestures(original, saved, ops):
    before = open(original, "rb").read()
    after = open(saved, "rb").read()
    font = bytearray(before[:LIST_START])
    listed = records(before)
    tail = before[LIST_START + len(listed) * RECORD:]
    for op in ops:
        kind, a, b = op.split(":")
        a, b = int(a, 16), int(b, 16)
        ga, gb = slice(a * HEIGHT, (a + 1) * HEIGHT), slice(b * HEIGHT, (b + 1) * HEIGHT)
        if kind == "x8":
            font[ga], font[gb] = font[gb], font[ga]
        elif kind == "c8":
            font[gb] = font[ga]
        elif kind == "x9":
            listed[a], listed[b] = listed[b], listed[a]
        elif kind == "m9":
            if b in listed:
                raise SystemExit(f"{op}: {b:#04x} is not free")
            listed[b] = listed.pop(a)
        elif kind == "c9":
            listed[b] = listed[a]
        else:
            raise SystemExit(f"unknown gesture {op}")
    expected = bytearray(font)
    for code in sorted(listed):
        expected.append(code)
        expected += listed[code]
    expected += tail
    if bytes(expected) != after:
        diff = [i for i in range(min(len(after), len(expected))) if after[i] != expected[i]]
        print(f"saved file differs: sizes {len(after)}/{len(expected)}, first offsets {diff[:8]}")
        changed = sorted({i // HEIGHT for i in diff if i < LIST_START})
        print("8x16 glyphs that differ:", [hex(g) for g in changed])
        print("saved list:", [hex(c) for c in records(after)])
        return 1
    print("saved file is the original after", " ".join(ops))
    return 0


def edited(original, saved, start, changes):
    expected = bytearray(open(original, "rb").read())
    after = open(saved, "rb").read()
    for change in changes:
        row, value = change.split("=")
        expected[start + int(row)] = int(value, 0)
    if bytes(expected) != after:
        diff = [i for i in range(min(len(after), len(expected))) if after[i] != expected[i]]
        print(f"saved file differs: sizes {len(after)}/{len(expected)}, first offsets {diff[:8]}")
        for i in diff[:8]:
            print(f"  {i}: {after[i]:#04x} instead of {expected[i]:#04x}")
        return 1
    print("glyph rows written, every other byte unchanged")
    return 0


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    if argv[1] == "grid":
        return grid(argv[2])
    if argv[1] == "build":
        return build(argv[2], argv[3])
    if argv[1] == "table":
        return table(argv[2], argv[3])
    if argv[1] == "moved":
        return moved(argv[2], argv[3], int(argv[4], 0), int(argv[5], 0))
    if argv[1] == "gestures":
        return gestures(argv[2], argv[3], argv[4:])
    if argv[1] == "edited":
        return edited(argv[2], argv[3], int(argv[4], 0), argv[5:])
    raise SystemExit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
