# SPDX-License-Identifier: MIT
"""python3 -m tools.art [--out DIR] [--preview DIR]"""

import argparse
import os

from . import __doc__ as about
from .output import write_all
from .preview import write_previews

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main(argv=None):
    ap = argparse.ArgumentParser(prog="python3 -m tools.art", description=about)
    ap.add_argument("--out", metavar="DIR", default=os.path.join(ROOT, "resources"),
                    help="resources folder to write bitmaps/, bitmaps.qrc and BitmapTable.h into "
                         "(default: the repository's resources/)")
    ap.add_argument("--preview", metavar="DIR", help="also write contact sheets (PNG) into DIR")
    args = ap.parse_args(argv)
    images, icons = write_all(args.out)
    if args.preview:
        write_previews(images, icons, args.preview)


if __name__ == "__main__":
    main()
