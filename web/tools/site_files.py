#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the built site's service worker: the worker's source with the list
of every file the site folder holds and a version made from their contents,
so that each build whose files differ gets a worker that differs, which the
browser then installs in place of the old one (with a fresh cache).

Usage: site_files.py SITE_FOLDER WORKER_SOURCE

The worker itself is left out of its list (the browser keeps it apart), as
are hidden files. The page's address ('./') is listed too when the site
has its index.html, since that is what a visitor opens. The worker is rewritten only when it changes.
"""
import hashlib
import pathlib
import re
import sys

WORKER = "service-worker.js"
VERSION_LINE = re.compile(r"^const SITE_VERSION = .*;$", re.MULTILINE)
FILES_LINE = re.compile(r"^const SITE_FILES = .*;$", re.MULTILINE)


def site_files(site):
    """The site's files as paths relative to it, '/'-separated, sorted."""
    found = []
    for path in site.rglob("*"):
        relative = path.relative_to(site)
        if path.is_file() and relative.as_posix() != WORKER and \
                not any(part.startswith(".") for part in relative.parts):
            found.append(relative.as_posix())
    return sorted(found)


def version_of(site, files):
    """A short digest of the files' names and bytes."""
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode("utf-8") + b"\0")
        digest.update((site / name).read_bytes())
        digest.update(b"\0")
    return digest.hexdigest()[:16]


def worker_text(source_text, version, files):
    listed = (["./"] if "index.html" in files else []) + ["./" + name for name in files]
    files_js = "[\n" + "".join("  '%s',\n" % name.replace("'", "\\'") for name in listed) + "]"
    for pattern in (VERSION_LINE, FILES_LINE):
        if len(pattern.findall(source_text)) != 1:
            raise ValueError("the worker's source must hold one line matching %s" % pattern.pattern)
    text = VERSION_LINE.sub(lambda _: "const SITE_VERSION = '%s';" % version, source_text)
    return FILES_LINE.sub(lambda _: "const SITE_FILES = %s;" % files_js, text)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    site, source = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    files = site_files(site)
    try:
        text = worker_text(source.read_text(encoding="utf-8"), version_of(site, files), files)
    except ValueError as error:
        sys.stderr.write("%s: %s\n" % (source, error))
        return 1
    target = site / WORKER
    if not target.is_file() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
