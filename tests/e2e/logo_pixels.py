#!/usr/bin/python3
"""Counts the pixels of a window area that differ from its corner pixel, to
tell a drawn picture from an empty canvas. Usage: logo_pixels.py WINDOW X Y W H"""
import sys

from Xlib import X, display

win_id, x, y, w, h = (int(a, 0) for a in sys.argv[1:6])
d = display.Display()
win = d.create_resource_object("window", win_id)
raw = win.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data
pixels = [raw[i:i + 3] for i in range(0, len(raw), 4)]
print(sum(1 for p in pixels if p != pixels[0]))
