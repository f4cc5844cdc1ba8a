#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

"""scripts/check-includes on small trees of its own: each case writes a
layer map and a few files into a scratch tree, runs the check on it (--root)
and compares its exit code and its faults with what the case expects; a
tree that keeps the order passes with no fault at all.

    include_layers_test.py CHECK_INCLUDES
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# A core without Qt; windows in three ranks, the lowest of two folders that
# include each other, one of them a folder whose files may include each other
# in a ring; the programs on top.
LAYER_MAP = """{
  "rings": ["access"],
  "layers": [
    {"name": "core", "target": "core_target", "qt": [], "ranks": [["model"]]},
    {"name": "windows", "target": "ui_target", "qt": ["Core", "Widgets"],
     "ranks": [["kit", "access"], ["views"], ["shell"]]},
    {"name": "programs", "target": null, "qt": null, "ranks": [["app"]]}
  ]
}
"""

# Every folder of the map with a header, each including the one below it.
IN_ORDER = {
    "src/model/loan.h": "#pragma once\n",
    "src/kit/button.h": '#include "access/reader.h"\n#include "model/loan.h"\n',
    "src/access/reader.h": '#include "kit/button.h"\n',
    "src/views/window.h": '#include "kit/button.h"\n#include <QWidget>\n',
    # Files of one folder including each other one way, and a .cpp its own
    # header.
    "src/views/list.h": '#include "views/window.h"\n',
    "src/views/list.cpp": '#include "views/list.h"\n#include "views/window.h"\n',
    "src/shell/frame.h": '#include "views/window.h"\n',
    "src/app/main.cpp": '#include "shell/frame.h"\n',
    "tests/model/loan_test.cpp": '#include "model/loan.h"\n',
    # A window test may reach the shell, the top of its layer.
    "tests/views/window_test.cpp": '#include "views/window.h"\n#include "shell/frame.h"\n',
    "tests/support/fixture.h": '#include "app/main.cpp"\n',
}

# (what the case shows, files added to the tree in order, faults the check
# must print, one line each, in its order)
CASES = [
    ("a tree in order passes", {}, []),
    ("a rank including a higher rank of its own layer fails",
     {"src/kit/dialog.cpp": '#include "kit/button.h"\n#include "views/window.h"\n'},
     ['src/kit/dialog.cpp:2: #include "views/window.h" reaches up within windows from kit/ to views/']),
    ("a folder sharing the lowest rank still may not reach the shell",
     {"src/access/table.cpp": '#include "shell/frame.h"\n'},
     ['src/access/table.cpp:1: #include "shell/frame.h" reaches up within windows from access/ to shell/']),
    ("a layer including a layer above it fails",
     {"src/model/schedule.h": '#include "kit/button.h"\n'},
     ['src/model/schedule.h:1: #include "kit/button.h" reaches up from core to windows (kit/)']),
    ("a test reaching above its own layer fails",
     {"tests/views/start_test.cpp": '#include "app/main.cpp"\n'},
     ['tests/views/start_test.cpp:1: #include "app/main.cpp" reaches up from windows to programs (app/)']),
    ("a folder of src/ that no layer holds fails",
     {"src/charts/chart.h": '#include "model/loan.h"\n'},
     ["src/charts/: a folder of no layer; give it one in src/layers.json"]),
    ("a folder of tests/ that no layer holds fails",
     {"tests/charts/chart_test.cpp": "\n"},
     ["tests/charts/: a folder of no layer; give it one in src/layers.json"]),
    ("two files of a folder whose .cpp files include each other's headers fail",
     {"src/shell/menu.h": '#include "views/window.h"\n',
      "src/shell/menu.cpp": '#include "shell/menu.h"\n#include "shell/frame.h"\n',
      "src/shell/frame.cpp": '#include "shell/frame.h"\n#include "shell/menu.h"\n'},
     ['src/shell/frame.cpp:2: #include "shell/menu.h" closes a ring of files in shell/: frame -> menu -> frame']),
    ("a ring through three files is named the way round, with the files tangled in it",
     {"src/kit/a.cpp": '#include "kit/b.h"\n',
      "src/kit/b.h": '#include "kit/c.h"\n',
      "src/kit/c.h": "\n",
      "src/kit/c.cpp": '#include "kit/d.h"\n#include "kit/a.h"\n',
      "src/kit/a.h": "\n",
      "src/kit/d.h": '#include "kit/c.h"\n'},
     ['src/kit/a.cpp:1: #include "kit/b.h" closes a ring of files in kit/: a -> b -> c -> a (and through it d)']),
    ("files of a folder the map lets hold rings may include each other",
     {"src/access/reader.cpp": '#include "access/reader.h"\n#include "access/speech.h"\n',
      "src/access/speech.h": '#include "access/reader.h"\n'},
     []),
    ("a Qt header in a layer without Qt fails",
     {"src/model/names.h": "#include <QString>\n"},
     ["src/model/names.h:1: #include <QString> is Qt; core uses no Qt"]),
]


def write_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class CheckIncludes(unittest.TestCase):
    def test_each_case_prints_exactly_its_faults(self):
        for shown, added, expected in CASES:
            with self.subTest(shown), tempfile.TemporaryDirectory() as scratch:
                root = pathlib.Path(scratch)
                write_tree(root, {"src/layers.json": LAYER_MAP, **IN_ORDER, **added})
                run = subprocess.run([sys.executable, CHECK, "--root", str(root)],
                                     capture_output=True, text=True, check=False)
                faults = [line for line in run.stderr.splitlines() if not line.endswith("close a ring")]
                self.assertEqual(faults, expected)
                self.assertEqual(run.returncode, 1 if expected else 0, run.stderr)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
