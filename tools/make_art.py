#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Thin driver for the tools/art package: regenerates resources/ (bitmaps, icon,
bitmaps.qrc, BitmapTable.h).

    python3 tools/make_art.py                        # same as python3 -m tools.art
    python3 tools/make_art.py --out /tmp/res --preview /tmp/orvanta-art
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from tools.art.__main__ import main  # noqa: E402

if __name__ == "__main__":
    main()
