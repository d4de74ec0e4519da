# SPDX-License-Identifier: MIT
"""Draws every bitmap Orvanta ships: maze textures, the Mashimar creature, the
carrot marker, the logo and the program icon, and writes the resource list and
the C++ bitmap table from one table (table.py).

Everything is procedural and seeded, so a run always writes the same bytes.
Standard library only (the files are encoded by hand with struct and zlib).
"""
