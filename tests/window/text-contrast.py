#!/usr/bin/python3
"""The contrast of the text in parts of a screenshot, as WCAG 2 measures it.

    text-contrast.py PNG NAME=X,Y,W,H ...

For each part, its background is its most common colour and its text the colour farthest from it in
relative luminance (the darkest pixels of dark text); prints the ratio of each and exits 1 when one is
under 4.5:1, or when a part holds no text at all.
"""
import collections
import subprocess
import sys

LEAST = 4.5


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixels(png, x, y, w, h):
    """The part's pixels through ImageMagick's text format: one "x,y: (r,g,b...)" line each."""
    text = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-"],
                          check=True, capture_output=True, text=True).stdout
    for line in text.splitlines()[1:]:
        values = line.split("(", 1)[1].split(")", 1)[0].split(",")
        yield tuple(int(float(v)) for v in values[:3])


def main():
    png, parts = sys.argv[1], sys.argv[2:]
    failed = False
    for part in parts:
        name, box = part.split("=", 1)
        x, y, w, h = (int(v) for v in box.split(","))
        counts = collections.Counter(pixels(png, x, y, w, h))
        background = counts.most_common(1)[0][0]
        text = max(counts, key=lambda colour: ratio(colour, background))
        contrast = ratio(text, background)
        print(f"{name}: {contrast:.2f}:1, text #{bytes(text).hex()} on #{bytes(background).hex()}")
        if contrast < LEAST or len(counts) < 2:
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
