#!/usr/bin/env python3
"""Recall of `pmvexa-tool find` over every 8-wide console font of the system.

Each PSF font of /usr/share/consolefonts and /usr/share/console-cyrillic
(console-setup-linux, console-data, console-cyrillic) has its header
stripped; its glyphs go at offset 1001 between random bytes and 8000 bytes
of /usr/bin/ls, and `find` must list it first, at 1001, at its height, as
a direct font of all its glyphs (256, or 512 glyphs), with nothing else of
50 or more starting inside it. Prints each font that fails and the count.
    bench/finder_recall.py [pmvexa-tool]   default: build-rel/bin/pmvexa-tool
"""
import glob, gzip, os, random, struct, subprocess, sys, tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
tool = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build-rel/bin/pmvexa-tool")
AT = 1001


def glyphs(path):
    """(glyph bytes, height, count) of an 8-wide PSF1 or PSF2 font, or None."""
    data = (gzip.open if path.endswith(".gz") else open)(path, "rb").read()
    if data[:2] == b"\x36\x04":
        start, height, count = 4, data[3], 512 if data[2] & 1 else 256
    elif data[:4] == b"\x72\xb5\x4a\x86" and struct.unpack("<I", data[28:32])[0] == 8:
        start = struct.unpack("<I", data[8:12])[0]
        count, height = struct.unpack("<I", data[16:20])[0], struct.unpack("<I", data[24:28])[0]
    else:
        return None
    if height == 0 or len(data) < start + count * height:
        return None
    return data[start:start + count * height], height, count


program = open("/usr/bin/ls", "rb").read()[8000:16000]
paths = sorted(glob.glob("/usr/share/consolefonts/*.psf*") + glob.glob("/usr/share/console-cyrillic/*.psf*"))
total = found = 0
with tempfile.TemporaryDirectory() as folder:
    for path in paths:
        font = glyphs(path)
        if font is None:
            continue
        body, height, count = font
        total += 1
        file = os.path.join(folder, "font.bin")
        with open(file, "wb") as out:
            out.write(random.Random(AT).randbytes(AT) + body + program)
        lines = subprocess.run([tool, "find", file], capture_output=True, text=True).stdout.splitlines()
        rows = [line.split("\t") for line in lines]
        top = rows[0] if rows else None
        good = (top is not None and int(top[0]) == AT and int(top[1]) == height and top[2] == "direct"
                and int(top[3]) >= 50 and ("512 glyphs" in "\t".join(top[4:])) == (count == 512)
                and "partial" not in "\t".join(top[4:]))
        inside = [r for r in rows[1:] if AT <= int(r[0]) < AT + count * height and int(r[3]) >= 50]
        if good and not inside:
            found += 1
        else:
            print(f"missed {os.path.basename(path)} (8x{height}, {count} glyphs): {lines[:2]}")
print(f"{found} of {total} console fonts found at their offset, height and glyph count")
