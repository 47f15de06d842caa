#!/usr/bin/env python3
"""Draws the 26 by 26 cell bitmaps 1010 to 1015 of the glyph tables and
writes them as XPM files into resources/bitmaps/.

Run from anywhere: python3 scripts/make_cell_bitmaps.py
The output is deterministic, so the committed files can be checked with
git diff after a run.
"""

import os

SIZE = 26
BEVEL = 2  # pixels cut off each corner of a key's outline

# One character per colour; all of them within the 16-colour table.
COLOURS = {
    " ": "#008080",  # dark cyan: outside the keys
    ".": "#000000",  # black: the key's outline
    "w": "#FFFFFF",  # white: highlight
    "g": "#808080",  # gray: shadow
    "f": "#CCCCCC",  # light gray: the key's face, also under the glyph image
    "r": "#FF0000",  # red: the cut-off markers
}


def blank(colour=" "):
    return [[colour] * SIZE for _ in range(SIZE)]


def key(light, dark):
    """A key with a black bevelled outline; `light` along the top and left
    inside it, `dark` along the bottom and right, the face in between."""
    image = blank()
    last = SIZE - 1
    for y in range(SIZE):
        for x in range(SIZE):
            # Distance into the corner along both axes decides the bevel.
            dx = min(x, last - x)
            dy = min(y, last - y)
            if dx + dy < BEVEL:
                continue  # outside the cut corner: stays dark cyan
            if dx + dy == BEVEL or dx == 0 or dy == 0:
                image[y][x] = "."
            elif dx <= 2 or dy <= 2:
                # Two pixels of edge colour inside the outline, split along
                # the diagonal where the light and the dark edges meet.
                image[y][x] = light if x + y < last else dark
            else:
                image[y][x] = "f"
    return image


def raised_key():
    return key("w", "g")


def pressed_key():
    return key("g", "w")


def label_cell():
    return blank()


def past_end_cell():
    image = blank()
    for i in range(SIZE):
        image[0][i] = "g"
        image[i][0] = "g"
    return image


def cut_key():
    """The raised key with red triangles pointing inwards from the middle of
    its left and right edges, clear of the glyph image (columns 9 to 17)."""
    image = raised_key()
    middle = SIZE // 2  # rows middle-1 and middle form the tip
    depth = 5
    for i in range(depth):
        half = depth - 1 - i
        for y in range(middle - 1 - half, middle + 1 + half):
            image[y][3 + i] = "r"
            image[y][SIZE - 4 - i] = "r"
    return image


def hatch_cell():
    image = blank()
    for y in range(SIZE):
        for x in range(SIZE):
            if (x + y) % 6 == 0:
                image[y][x] = "g"
    return image


BITMAPS = [
    (1010, "cell_key", raised_key),
    (1011, "cell_key_pressed", pressed_key),
    (1012, "cell_label", label_cell),
    (1013, "cell_past_end", past_end_cell),
    (1014, "cell_key_cut", cut_key),
    (1015, "cell_hatch", hatch_cell),
]


def check_glyph_area(name, image):
    """The glyph image (8 wide, up to 16 high, centred; a pressed key shows
    it one pixel right and down) must lie on the face colour."""
    if not name.startswith("cell_key"):
        return
    for y in range(4, 23):
        for x in range(9, 18):
            if image[y][x] != "f":
                raise SystemExit(f"{name}: pixel {x},{y} under the glyph is not the face")


def xpm(name, image):
    used = [c for c in COLOURS if any(c in row for row in image)]
    lines = [f'"{SIZE} {SIZE} {len(used)} 1",']
    lines += [f'"{c} c {COLOURS[c]}",' for c in used]
    lines += ['"' + "".join(row) + '",' for row in image]
    lines[-1] = lines[-1].rstrip(",")
    body = "\n".join(lines)
    return f"/* XPM */\nstatic const char* const {name}[] = {{\n{body}\n}};\n"


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    for _, name, draw in BITMAPS:
        image = draw()
        check_glyph_area(name, image)
        with open(os.path.join(folder, name + ".xpm"), "w", encoding="ascii", newline="\n") as out:
            out.write(xpm(name, image))


if __name__ == "__main__":
    main()
