#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fills in the English catalogue's plural forms from their source texts.

The source texts name a count as "%n step(s)"; English says "%n step" for
one and "%n steps" for more. Run after update_translations has added a new
plural text to i18n/orvanta_en.ts: every unfinished entry gets the two forms.
"""
import re
import sys
from pathlib import Path


def fill(ts: str) -> str:
    def message(match: re.Match) -> str:
        block = match.group(0)
        if 'type="unfinished"' not in block:
            return block
        source = re.search(r"<source>(.*?)</source>", block, re.S).group(1)
        one = source.replace("(s)", "")
        many = source.replace("(s)", "s")
        translation = (
            "<translation>\n"
            f"            <numerusform>{one}</numerusform>\n"
            f"            <numerusform>{many}</numerusform>\n"
            "        </translation>"
        )
        return re.sub(r"<translation.*?</translation>", translation, block, flags=re.S)

    return re.sub(r'<message numerus="yes">.*?</message>', message, ts, flags=re.S)


def main() -> int:
    path = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent.parent / "i18n" / "orvanta_en.ts")
    path.write_text(fill(path.read_text(encoding="utf-8")), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
