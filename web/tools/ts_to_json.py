#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns the program's catalogues (i18n/orvanta_LANG.ts) into what the page
reads: site/i18n/LANG.json, {context: {source: translation}}.

A plural text keeps all of its forms as a list, in the order of the
language's plural rule (js/i18n.js picks one by the same rule Qt uses). An
entry not translated yet is left out, so the page shows its English source
text, as the desktop program does. A text with a disambiguating comment is
keyed "comment\\u0004source".

Usage: ts_to_json.py OUTPUT_DIR orvanta_en.ts orvanta_de.ts ...
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

# How many plural forms each language's rule has (Qt's rules: English,
# German and Spanish tell one from many; Lithuanian has three forms).
PLURAL_FORMS = {"en": 2, "de": 2, "es": 2, "lt": 3}


class CatalogueError(Exception):
    pass


def language_of(path, root):
    """The catalogue's language: "de" from language="de_DE" or the file name."""
    code = root.get("language") or ""
    if not code:
        match = re.search(r"_([a-z]{2})(?:_[A-Z]{2})?\.ts$", os.path.basename(path))
        code = match.group(1) if match else ""
    return code.split("_")[0]


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def convert(path):
    """Returns (language, {context: {key: translation}}) for one .ts file."""
    root = ElementTree.parse(path).getroot()
    language = language_of(path, root)
    if language not in PLURAL_FORMS:
        raise CatalogueError(f"{path}: no plural rule for language '{language}'")
    contexts = {}
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        entries = contexts.setdefault(name, {})
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            source = text_of(message.find("source"))
            comment = message.find("comment")
            key = f"{text_of(comment)}\u0004{source}" if comment is not None else source
            if message.get("numerus") == "yes":
                forms = [text_of(form) for form in translation.iter("numerusform")]
                if len(forms) != PLURAL_FORMS[language]:
                    raise CatalogueError(
                        f"{path}: {name}: '{source}' has {len(forms)} plural forms, "
                        f"the language has {PLURAL_FORMS[language]}")
                if any(forms):
                    entries[key] = forms
            else:
                value = text_of(translation)
                if value:
                    entries[key] = value
        if not entries:
            del contexts[name]
    return language, contexts


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for path in argv[2:]:
        try:
            language, contexts = convert(path)
        except (CatalogueError, ElementTree.ParseError) as error:
            sys.stderr.write(f"ts_to_json: {error}\n")
            return 1
        target = os.path.join(out_dir, f"{language}.json")
        text = json.dumps(contexts, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
        with open(target, "w", encoding="utf-8") as out:
            out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
