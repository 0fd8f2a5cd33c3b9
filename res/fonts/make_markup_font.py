#!/usr/bin/env python3
"""Makes the font ts3d.ttf in which imported 3D-PDF markup texts are drawn.

The font is DejaVu Sans renamed to TS3D, its glyphs unchanged. The base font's licence text is
written beside the font.

    make_markup_font.py --base /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --out ts3d.ttf
"""
import argparse
import os
import sys

from fontTools.ttLib import TTFont

from make_gdt_font import rename

FAMILY = "TS3D"


def make_font(base_path, out_path):
    font = TTFont(base_path)
    font["OS/2"].fsType = 0
    font["OS/2"].achVendID = "VELT"
    font["head"].created = font["head"].modified = 0x7C259DC0  # fixed: the same bytes every build
    licence = rename(font, FAMILY, "Renamed for Veltrane's markup texts.")
    font.recalcTimestamp = False
    font.save(out_path)
    with open(os.path.splitext(out_path)[0] + "-LICENSE.txt", "w", encoding="utf-8") as out:
        out.write("TS3D is DejaVu Sans renamed for Veltrane, under the DejaVu fonts' licence:\n\n")
        out.write(licence.strip() + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--base", required=True, help="DejaVuSans.ttf")
    parser.add_argument("--out", required=True, help="the font file to write")
    args = parser.parse_args()
    make_font(args.base, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
