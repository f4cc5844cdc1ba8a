#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

"""Checks the program's translations against its sources.

With --lupdate, each translation source (.ts) is first brought up to date
with the program's sources in a temporary copy, as the update_translations
target would do it (the sources as --sources lists them, the options after
--option); the copy is then read, and the check fails on:
  - a text the translation lacks (new in the sources, or left unfinished),
  - a text the sources no longer use (vanished or obsolete),
  - a translation that drops or adds a Qt argument (%1, %2, ...), a printf
    conversion of a core text (%d, %6.2f, %s, %%), a tab or a line break
    (the printed pages lay out their columns by tabs),
  - a translation that has a mnemonic where the English has none, or none
    where it has one.
The translations in the project are left as they are. Without --lupdate the
given files are read as they stand (the check's own tests use that).
Exit code 0 when every file passes, 1 when one fails, 2 on a usage error.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

QT_ARGUMENT = re.compile(r"%\d+")
PRINTF_CONVERSION = re.compile(r"%[-+ #0]*[0-9.*]*[hlLqjzt]*.")


def is_desktop_context(context):
    # The desktop's texts are translated by Qt (tr(), %1 arguments); the
    # core's (QUORVANT_TEXT) are printf templates.
    return context.startswith("quorvant::") or context.startswith("Q")


def mnemonics(text):
    # "&&" is a literal ampersand.
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(path):
    found = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            text = (translation.text or "") if translation is not None else ""
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                found.append(f"{where}: no longer used by the sources")
                continue
            if kind == "unfinished" or not text:
                found.append(f"{where}: not translated")
                continue
            if is_desktop_context(name):
                if sorted(QT_ARGUMENT.findall(source)) != sorted(QT_ARGUMENT.findall(text)):
                    found.append(f"{where}: the arguments differ in {text!r}")
            elif PRINTF_CONVERSION.findall(source) != PRINTF_CONVERSION.findall(text):
                found.append(f"{where}: the conversions differ in {text!r}")
            for mark, said in (("\t", "tabs"), ("\n", "line breaks")):
                if source.count(mark) != text.count(mark):
                    found.append(f"{where}: the {said} differ in {text!r}")
            if (mnemonics(source) > 0) != (mnemonics(text) > 0) or mnemonics(text) > 1:
                found.append(f"{where}: the mnemonic differs in {text!r}")
    return found


def updated_copy(path, folder, lupdate, sources, options):
    copy = os.path.join(folder, os.path.basename(path))
    shutil.copyfile(path, copy)
    with open(sources, encoding="utf-8") as listed:
        files = [line.strip() for line in listed if line.strip()]
    listing = os.path.join(folder, "sources.lst")
    with open(listing, "w", encoding="utf-8") as out:
        out.write("\n".join(files) + "\n")
    subprocess.run([lupdate, *options, "@" + listing, "-ts", copy], check=True, stdout=subprocess.DEVNULL)
    return copy


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate")
    parser.add_argument("--sources")
    parser.add_argument("--option", action="append", default=[])
    parser.add_argument("ts", nargs="+")
    arguments = parser.parse_args()
    if arguments.lupdate and not arguments.sources:
        parser.error("--lupdate needs --sources")
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for path in arguments.ts:
            read = path
            if arguments.lupdate:
                read = updated_copy(path, folder, arguments.lupdate, arguments.sources, arguments.option)
            found = problems_of(read)
            for problem in found:
                print(problem)
            failed = failed or bool(found)
    if failed:
        print("Bring the translations up to date: cmake --build BUILD --target update_translations, "
              "then translate what it marks (README.md, Translations).")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
