"""Cuts the page's fonts down to the characters the game can show.

The game's texts are all in its own sources, as plain characters or \\u escapes; what players
type or receive is cleaned to ASCII. So the fonts keep printable ASCII and every other character
the sources name, and nothing else: about a tenth of their size.

    subset_fonts.py SOURCE_ROOT OUT_DIR FONT...
"""
import pathlib
import re
import sys

from fontTools import subset

# The folders whose texts reach the screen.
TEXT_FOLDERS = ["audio", "combat", "content", "core", "dungeon", "explore", "floor", "interact",
                "online", "progress", "run", "ui"]
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def shown_characters(root):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in TEXT_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            chars.update(c for c in text if ord(c) > 0x7F)
            for short, long in ESCAPE.findall(text):
                chars.add(chr(int(short or long, 16)))
    return "".join(sorted(chars))


def main():
    root = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    chars = shown_characters(root)
    for font in sys.argv[3:]:
        subset.main([font, "--text=" + chars, "--layout-features=*",
                     "--output-file=" + str(out / pathlib.Path(font).name)])


if __name__ == "__main__":
    main()
