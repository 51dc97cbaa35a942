#!/usr/bin/env python3
"""Writes the toolbar pictures FILEOPEN and FILESAVE as 23 x 23 XPM files in the
16-colour palette of the VGA display; run it again after changing a picture below."""
from pathlib import Path

PALETTE = {
    ".": "#C0C0C0",  # light gray, the toolbar background
    "k": "#000000",
    "w": "#FFFFFF",
    "g": "#808080",
    "y": "#FFFF00",
    "o": "#808000",
    "n": "#000080",
    "b": "#0000FF",
}

# An open folder, with the arrow of its opening.
FILEOPEN = [
    ".......................",
    ".......................",
    ".......................",
    "...............kkk.....",
    "..............k...k.k..",
    "...................kk..",
    "...kkkk...........kkk..",
    "..kwywyk...............",
    "..kywywykkkkkkk........",
    "..kwywywywywywk........",
    "..kywywywywywyk........",
    "..kwywywkkkkkkkkkkkkk..",
    "..kywywkoooooooooooook.",
    "..kwywkoooooooooooook..",
    "..kywkoooooooooooook...",
    "..kwkoooooooooooook....",
    "..kykooooooooooook.....",
    "..kkooooooooooook......",
    "..kkkkkkkkkkkkkkk......",
    ".......................",
    ".......................",
    ".......................",
    ".......................",
]

# A diskette: label at the top, metal shutter at the bottom.
FILESAVE = [
    ".......................",
    ".......................",
    "..kkkkkkkkkkkkkkkkkkk..",
    "..knnwwwwwwwwwwwwwnnk..",
    "..knnwwwwwwwwwwwwwnnk..",
    "..knnwgggggggggggwnnk..",
    "..knnwwwwwwwwwwwwwnnk..",
    "..knnwgggggggggggwnnk..",
    "..knnwwwwwwwwwwwwwnnk..",
    "..knnwwwwwwwwwwwwwnnk..",
    "..knnnnnnnnnnnnnnnnnk..",
    "..knnnnnnnnnnnnnnnnnk..",
    "..knnnnnnnnnnnnnnnnnk..",
    "..knnnnkkkkkkkkknnnnk..",
    "..knnnnk.....nnknnnnk..",
    "..knnnnk.....nnknnnnk..",
    "..knnnnk.....nnknnnnk..",
    "..knnnnk.....nnknnnnk..",
    "..knnnnk.......knnnnk..",
    "..kknnnk.......knnnnk..",
    "...kkkkkkkkkkkkkkkkkk..",
    ".......................",
    ".......................",
]


def write_xpm(name, rows):
    assert len(rows) == 23 and all(len(r) == 23 for r in rows), name
    used = sorted({c for r in rows for c in r})
    lines = [f"/* XPM */", f"static const char* {name.lower()}[] = {{",
             f'"23 23 {len(used)} 1",']
    lines += [f'"{c} c {PALETTE[c]}",' for c in used]
    lines += [f'"{r}",' for r in rows[:-1]] + [f'"{rows[-1]}"', "};"]
    Path(__file__).with_name(f"{name.lower()}.xpm").write_text("\n".join(lines) + "\n")


write_xpm("FILEOPEN", FILEOPEN)
write_xpm("FILESAVE", FILESAVE)
