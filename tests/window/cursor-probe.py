#!/usr/bin/python3
"""Prints a digest of the pointer's current cursor image, read from the X server (XFixes)."""
import hashlib

from Xlib import display
from Xlib.ext import xfixes  # noqa: F401  (registers the extension's requests)

screen = display.Display()
screen.xfixes_query_version()  # the server answers nothing else before this
image = screen.xfixes_get_cursor_image(None)
digest = hashlib.sha1(bytes(str((image.xhot, image.yhot, image.width, image.height,
                                 list(image.cursor_image))), "ascii"))
print(digest.hexdigest()[:16])
