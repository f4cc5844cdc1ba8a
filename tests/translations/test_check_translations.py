#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

"""The translation check fails on each fault a translation can have, and
only on those: small translation sources beside this file each show one.
Usage: test_check_translations.py CHECK LUPDATE"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK, LUPDATE = sys.argv[1], sys.argv[2]
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
# A source with a text new_text_de.ts lacks, and without the one it has.
NEW_TEXT_SOURCE = """#include <QCoreApplication>
const char* const Texts[] = {QT_TRANSLATE_NOOP("quorvant::Sample", "A new text")};
"""


def run(*arguments):
    done = subprocess.run([sys.executable, CHECK, *arguments], capture_output=True, text=True)
    return done.returncode, done.stdout


class TranslationCheck(unittest.TestCase):
    def test_each_fault_of_a_translation_is_named(self):
        code, out = run(os.path.join(DATA, "faults_de.ts"))
        self.assertEqual(code, 1, out)
        rows = [
            ("a dropped conversion", "'Interest paid for %d: $ %7.2f': the conversions differ"),
            ("a lost tab", "PRINCIPAL\\tINTEREST': the tabs differ"),
            ("a lost mnemonic", "'&Amount:': the mnemonic differs"),
            ("a lost argument", "'Not a number: %1': the arguments differ"),
            ("an unfinished text", "'EDIT': not translated"),
            ("a vanished text", "'Edit Values': no longer used by the sources"),
        ]
        for name, expected in rows:
            with self.subTest(name):
                self.assertIn(expected, out)
        self.assertNotIn("End of Amortization", out, "a sound translation is not named")

    def test_texts_new_in_the_sources_and_gone_from_them_are_found_by_an_update(self):
        with tempfile.TemporaryDirectory() as folder:
            sample = os.path.join(folder, "new_text.cpp")
            with open(sample, "w", encoding="utf-8") as out:
                out.write(NEW_TEXT_SOURCE)
            listing = os.path.join(folder, "sources.lst")
            with open(listing, "w", encoding="utf-8") as out:
                out.write(sample + "\n")
            source = os.path.join(DATA, "new_text_de.ts")
            with open(source, "rb") as before:
                kept = before.read()
            code, out = run("--lupdate", LUPDATE, "--sources", listing, "--option=-locations",
                            "--option=none", source)
            with open(source, "rb") as after:
                self.assertEqual(after.read(), kept, "the project's translation is left as it is")
        self.assertEqual(code, 1, out)
        self.assertIn("'A new text': not translated", out)
        self.assertIn("'A text no longer used': no longer used by the sources", out)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
