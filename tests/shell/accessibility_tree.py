#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

"""Walks the program's accessibility tree as a screen reader reads it.

    accessibility_tree.py --wait-for-registry
    accessibility_tree.py --pid PID --command-rows PROGRAM --cli QUORVANT_CLI [--dump FILE]

The first form waits until the registry of the accessibility bus answers.
The second finds the program PID in the tree and walks its frame, then opens
every command of the command table (PROGRAM prints it) that the table says
opens a window or a dialog, through the menu items' accessibility actions, walks what opens
and closes it again through its buttons' actions. It fails on a control
that can take the focus or is shown without a name, on a number field that
is not a spin button with its range and steps, on a menu item that is not
shown, on a result window without a table of rows and columns with their
headers (which its cells' names say, with no header objects to say them
again), on a table cell that differs from what the program shows for the
same loan (quorvant-cli's figures), on cells of a table that do not
report places of their own row by row, on a window or dialog that opens with
the focus nowhere, on a table of figures whose cells Down does not move the
focus through, and on a what-if or budget result that changes without
telling.
--dump writes each window's and dialog's tree, role and name, with the
first rows of each table.
"""
import argparse
import csv
import io
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The whole walk, and each wait within it (seconds).
WALK_LIMIT = 240
WAIT_LIMIT = 15

# The command table's rows say which commands only carry something out
# (Print would print; Exit would end the program): the walk leaves them
# alone, and chooses Close All at the end.
CLOSE_ALL = 6200

# The number fields of the dialogs, by the names their labels give them.
NUMBER_FIELDS = {
    "Edit Variables": ["Number of Years:", "Months:"],
    "Parameters": ["Start Year:", "Balloon Payment:", "Comparison Increment:"],
}

# Roles that hold others or only draw, which need no name of their own; a
# label shows its text, which is its name, and an empty one shows nothing.
UNNAMED_ROLES = {
    pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_LABEL, pyatspi.ROLE_VIEWPORT, pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_MENU_BAR,
}

faults = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text, flush=True)


def pump(seconds=0.0):
    """Runs the events that arrived, for `seconds` at least."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, check, limit=WAIT_LIMIT):
    """check()'s first true answer within `limit` seconds, or None."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        try:
            found = check()
        except GLib.GError:
            found = None
        if found:
            return found
        pump(0.1)
    print(f"waited {limit} s for {what}", flush=True)
    return None


def strip_mnemonic(text):
    return re.sub(r"&(.)", r"\1", text)


def states(node):
    return node.getState()


def is_shown(node):
    state = states(node)
    return state.contains(pyatspi.STATE_VISIBLE) and state.contains(pyatspi.STATE_SHOWING)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.GError:
        return []


def interfaces(node):
    try:
        return set(node.get_interfaces())
    except GLib.GError:
        return set()


def find(node, test, skip_tables=True):
    """The first node under `node` (itself included) for which test holds."""
    if node is None:
        return None
    try:
        if test(node):
            return node
        if skip_tables and node.getRole() == pyatspi.ROLE_TABLE:
            return None
    except GLib.GError:
        return None
    for child in children(node):
        hit = find(child, test, skip_tables)
        if hit:
            return hit
    return None


def find_all(node, test):
    found = []
    if test(node):
        found.append(node)
    if node.getRole() != pyatspi.ROLE_TABLE:
        for child in children(node):
            found.extend(find_all(child, test))
    return found


def action_names(node):
    if "Action" not in interfaces(node):
        return []
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, names=("press", "click", "activate")):
    """Carries out the node's first action of `names`; a modal dialog the
    action opens may hold the answer back, which the walk does not wait for."""
    for index, name in enumerate(action_names(node)):
        if name.lower() in names:
            try:
                node.queryAction().doAction(index)
            except GLib.GError:
                pass
            return True
    fault(f"{describe(node)} has no action of {names}")
    return False


def describe(node):
    try:
        return f"{node.getRoleName()} '{node.name}'"
    except GLib.GError:
        return "a vanished object"


def table_lines(node, indent, rows=2):
    table = node.queryTable()
    columns = [table.getColumnDescription(c) for c in range(table.nColumns)]
    lines = [f"{indent}  {table.nRows} rows x {table.nColumns} columns: " + " | ".join(columns)]
    for r in list(range(min(rows, table.nRows))) + ([table.nRows - 1] if table.nRows > rows else []):
        cells = [table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
        shown = " | ".join(cells[c] for c in range(len(cells)) if cells[c])
        lines.append(f"{indent}  row {r + 1}, {table.getRowDescription(r)}: {shown}")
    return lines


def tree_lines(node, depth=0):
    """The node and what it holds as a screen reader speaks them: role and
    name, a spin button's value and range, a table's size, headers and
    first and last rows."""
    indent = "  " * depth
    try:
        line = f"{indent}{node.getRoleName()}: {node.name}"
        if node.description and node.getRole() != pyatspi.ROLE_TABLE:
            line += f" ({node.description})"
        if node.getRole() == pyatspi.ROLE_SPIN_BUTTON and "Value" in interfaces(node):
            value = node.queryValue()
            line += (f" = {value.currentValue:g}, {value.minimumValue:g} to {value.maximumValue:g}"
                     f" by {value.minimumIncrement:g}")
        lines = [line]
        if node.getRole() == pyatspi.ROLE_TABLE and "Table" in interfaces(node):
            if node.description:
                lines.append(f"{indent}  ({node.description})")
            return lines + table_lines(node, indent)
        if not is_shown(node) and depth > 0:
            return [line + " [not shown]"]
        for child in children(node):
            lines.extend(tree_lines(child, depth + 1))
        return lines
    except GLib.GError as error:
        return [f"{indent}(gone: {error.message})"]


def check_names(node, where):
    """Every control that takes the focus or is shown has a name; every
    menu item in the tree is shown."""
    role = node.getRole()
    state = states(node)
    if role == pyatspi.ROLE_MENU_ITEM and not state.contains(pyatspi.STATE_VISIBLE):
        fault(f"{where}: a menu item that is not shown is in the tree: {describe(node)}")
    focusable = state.contains(pyatspi.STATE_FOCUSABLE)
    if role not in UNNAMED_ROLES and (focusable or is_shown(node)) and not node.name.strip():
        fault(f"{where}: {node.getRoleName()} without a name"
              f" (child {node.getIndexInParent()} of {describe(node.parent)})")
    # A table is checked as a table; a combo box's list and text are its
    # parts, which its name stands for.
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
        return
    if role in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_BAR) or is_shown(node) or role == pyatspi.ROLE_MENU_ITEM:
        for child in children(node):
            check_names(child, where)


def check_menus(program):
    """Each menu of the bar, opened, shows every item it has in the tree."""
    bar = find(program.frame(), lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    for title in children(bar):
        menus = [m for m in children(title) if m.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU)]
        if not menus:
            continue
        do_action(title, ("showmenu", "press", "click"))
        menu = menus[0]
        if not wait_for(f"the menu '{title.name}' to open", lambda: is_shown(menu), 5):
            fault(f"the menu '{title.name}' did not open")
            continue
        for item in children(menu):
            if item.getRole() != pyatspi.ROLE_SEPARATOR and not states(item).contains(pyatspi.STATE_VISIBLE):
                fault(f"the menu '{title.name}' holds an item it does not show: '{item.name}'")
        subprocess.run(["xdotool", "key", "Escape"], check=False)
        wait_for(f"the menu '{title.name}' to close", lambda: not is_shown(menu), 5)


def check_number_fields(window, title):
    for name in NUMBER_FIELDS.get(title, []):
        field = find(window, lambda n: n.name == name and n.getRole() != pyatspi.ROLE_LABEL)
        if not field:
            fault(f"{title}: no field named '{name}'")
            continue
        if field.getRole() != pyatspi.ROLE_SPIN_BUTTON or "Value" not in interfaces(field):
            fault(f"{title}: the number field '{name}' is {field.getRoleName()}, not a spin button with a value")
            continue
        value = field.queryValue()
        if not value.minimumValue < value.maximumValue or value.minimumIncrement <= 0:
            fault(f"{title}: '{name}' has no range or step")
        names = [n.lower() for n in action_names(field)]
        if "increase" not in names or "decrease" not in names:
            fault(f"{title}: '{name}' cannot be stepped: its actions are {names}")
            continue
        before = value.currentValue
        step = "decrease" if before >= value.maximumValue else "increase"
        do_action(field, (step,))
        moved = wait_for(f"'{name}' to step", lambda: field.queryValue().currentValue != before, 5)
        if not moved:
            fault(f"{title}: the {step} action of '{name}' left it at {before:g}")
        do_action(field, ("increase" if step == "decrease" else "decrease",))
        if not wait_for(f"'{name}' to step back", lambda: field.queryValue().currentValue == before, 5):
            fault(f"{title}: '{name}' did not step back to {before:g}")


def top_level_of(node):
    """The program's window that holds `node`."""
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node


def focused_in(window):
    """The innermost object of `window` with the focus: a window holding the
    focus says so too."""
    found = None
    node = window
    while node is not None:
        # A scroll area's viewport says it has the focus with its area; the
        # screen reader hears of the area, and of a named pane as such.
        if states(node).contains(pyatspi.STATE_FOCUSED) and (node.getRole() not in UNNAMED_ROLES or
                                                             node.name.strip()):
            found = node
        if node.getRole() == pyatspi.ROLE_TABLE:
            break
        node = next((c for c in children(node) if states(c).contains(pyatspi.STATE_FOCUSED)), None) or \
            next((c for c in children(node) if find(c, lambda n: states(n).contains(pyatspi.STATE_FOCUSED))), None)
    return found


def check_focus(window, title, on_table):
    focus = wait_for(f"the focus in {title}", lambda: focused_in(window), 5)
    if not focus:
        fault(f"{title} opened with the focus nowhere")
        return
    if not focus.name.strip():
        fault(f"{title} opened with the focus on {describe(focus)}, which has no name")
    if on_table and focus.getRole() != pyatspi.ROLE_TABLE:
        fault(f"{title} opened with the focus on {describe(focus)}, not on its table")


class Expected:
    """The figures the program shows for the loan it opens with, as
    quorvant-cli gives them for the same loan."""

    def __init__(self, cli):
        def run(*arguments):
            return subprocess.run([cli, *arguments, "--simple"], check=True, capture_output=True, text=True,
                                  timeout=30).stdout

        self.payments = list(csv.DictReader(io.StringIO(run("schedule", "--format", "csv"))))
        listing = run("listing")
        self.year_interest = dict(re.findall(r"Interest paid for (\d+): \$ +([\d.]+)", listing))
        self.total_interest = re.search(r"Total Interest Paid: \$ +([\d.]+)", listing).group(1)
        self.grid = list(csv.DictReader(io.StringIO(run("table", "--payment", "--format", "csv"))))
        self.durations = list(csv.DictReader(io.StringIO(run("table", "--mortgage", "--format", "csv"))))
        self.offers = list(csv.DictReader(io.StringIO(run("offers", "--format", "csv"))))


def cell(table, row, column):
    """The figure of a cell: the last word of its name, which speaks it with
    its column (and, for a row's first figure, the row's header)."""
    name = table.getAccessibleAt(row, column).name
    return name.split()[-1] if name.strip() else ""


def row_named(table, header):
    for r in range(table.nRows):
        if table.getRowDescription(r) == header:
            return r
    return -1


def check_cells(title, node, expected):
    """One cell and its headers of each result window's table, against the
    program's own figures."""
    table = node.queryTable()
    columns = [table.getColumnDescription(c) for c in range(table.nColumns)]

    def same(what, seen, wanted):
        if seen != wanted:
            fault(f"{title}: {what} reads '{seen}', the program shows '{wanted}'")

    if title.startswith("Schedule("):
        same("the column headers", columns, ["PRINCIPAL", "INTEREST", "BALANCE"])
        first = expected.payments[0]
        same("the first row's header", table.getRowDescription(0), f"{first['period']} {first['year']}")
        same("the first principal", cell(table, 0, 0), first["principal"])
        same("the first balance", cell(table, 0, 2), first["balance"])
        year, interest = next(iter(expected.year_interest.items()))
        r = row_named(table, f"Interest paid for {year}")
        if r < 0:
            fault(f"{title}: no row 'Interest paid for {year}'")
        else:
            same(f"the interest of {year}", cell(table, r, 1), interest)
        last = table.nRows - 1
        same("the last row's header", table.getRowDescription(last), "Total Interest Paid")
        same("the total interest", cell(table, last, 1), expected.total_interest)
    elif title == "Payment Table":
        first = expected.grid[0]
        same("the first column header", columns[0], f"{float(first['amount']):.0f}")
        same("the first row header", table.getRowDescription(0), f"{float(first['rate']):.2f}%")
        same("the top left payment", cell(table, 0, 0), first["payment"])
    elif title == "Mortgage Table":
        same("the column headers", columns, ["Monthly", "Total"])
        first = expected.durations[0]
        same("the first row header", table.getRowDescription(0), f"{first['years']} Years")
        same("the first payment", cell(table, 0, 0), f"${float(first['payment']):.2f}")
        same("the first total", cell(table, 0, 1), f"${float(first['total']):.0f}")
    elif title == "Payment Plan":
        # The walk's loan has no plan: the plan's listing is the schedule's.
        same("the column headers", columns, ["PRINCIPAL", "EXTRA", "INTEREST", "BALANCE", "EVENT"])
        first = expected.payments[0]
        same("the first row's header", table.getRowDescription(0), f"{first['period']} {first['year']}")
        same("the first principal", cell(table, 0, 0), first["principal"])
        same("the first interest", cell(table, 0, 2), first["interest"])
        last = table.nRows - 1
        same("the last row's header", table.getRowDescription(last), "Total Interest Paid")
        same("the total interest", cell(table, last, 2), expected.total_interest)
    elif title == "Loan Offers":
        # The walk's loan has no offers beside it: offer 1 alone.
        same("the column headers", columns, [f"Offer {o['number']}" for o in expected.offers])
        first = expected.offers[0]
        for header, wanted in (("Payment", first["payment"]), ("APR", first["apr"] + "%"),
                               ("In 5 years: total paid", first["in_horizon_total_paid"])):
            r = row_named(table, header)
            if r < 0:
                fault(f"{title}: no row '{header}'")
            else:
                same(f"offer 1's {header}", cell(table, r, 0), wanted)
    elif title == "Balance Chart":
        year, interest = next(iter(expected.year_interest.items()))
        r = row_named(table, year)
        if r < 0 or "Interest" not in columns:
            fault(f"{title}: no row {year} with an Interest column")
        else:
            same(f"the interest of {year}", cell(table, r, columns.index("Interest")), interest)
    else:
        print(f"{title}: a window the walk has no figures for; its table is checked for rows and headers")


# The result windows whose table's rows stand side by side on the screen:
# the mortgage comparison's durations, the chart's years.
ROWS_ACROSS = {"Mortgage Table", "Balance Chart"}


def check_cell_places(title, node):
    """Each cell of the first rows that is shown reports its own place,
    inside the table's: none has the table's rectangle and no two share
    one; each row stands below the one before, its cells on one line (or,
    in a window whose rows stand side by side, right of it), as a screen
    reader's review of the screen reads them."""
    table = node.queryTable()
    whole = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    whole = (whole.x, whole.y, whole.width, whole.height)
    rows = {}
    for r in range(min(table.nRows, 6)):
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c)
            if cell is None or not cell.name or not is_shown(cell):
                continue
            box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            rows.setdefault(r, []).append((box.x, box.y, box.width, box.height))
    places = [box for boxes in rows.values() for box in boxes]
    if len(rows) < 2:
        fault(f"{title}: fewer than two of its first rows are shown: {rows}")
        return
    for x, y, width, height in places:
        inside = whole[0] <= x and x + width <= whole[0] + whole[2] and whole[1] <= y and y + height <= whole[1] + whole[3]
        if (x, y, width, height) == whole or width <= 0 or height <= 0 or not inside:
            fault(f"{title}: a cell reports {(x, y, width, height)}, not a place of its own in the table's {whole}")
            return
    if len(set(places)) < len(places):
        fault(f"{title}: cells share a place: {rows}")
    shown = sorted(rows)
    for before, after in zip(shown, shown[1:]):
        if title in ROWS_ACROSS:
            apart = min(x for x, _, _, _ in rows[after]) >= max(x + w for x, _, w, _ in rows[before])
        else:
            apart = min(y for _, y, _, _ in rows[after]) >= max(y + h for _, y, _, h in rows[before])
            if len({y for _, y, _, _ in rows[after]}) > 1:
                fault(f"{title}: row {after + 1}'s cells are not on one line: {rows[after]}")
        if not apart:
            fault(f"{title}: row {after + 1} does not stand apart from row {before + 1}: {rows}")


def check_table(title, window, expected):
    """The window's tables: each named, and the one of its figures (the last
    with rows; a table the user fills, such as the plan's events, may have
    none yet) with headers and the program's figures."""
    tables = [n for n in find_all(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
              if "Table" in interfaces(n)]
    for node in tables:
        if not node.name.strip():
            fault(f"{title}: a table without a name")
    filled = [n for n in tables if n.queryTable().nRows >= 1 and n.queryTable().nColumns >= 1]
    if not filled:
        fault(f"{title}: no table of its figures with rows and columns in the tree")
        return
    node = filled[-1]
    table = node.queryTable()
    for c in range(table.nColumns):
        if not table.getColumnDescription(c).strip():
            fault(f"{title}: column {c + 1} has no header")
        # A cell speaks its column with its figure; no header object says
        # it again, as a screen reader would before the cell's name.
        column = table.getColumnDescription(c)
        header = table.getColumnHeader(c)
        if header is not None and header.name:
            fault(f"{title}: column {c + 1} has a header object, '{header.name}', besides its cells' names")
        names = [table.getAccessibleAt(r, c).name for r in range(min(table.nRows, 24))]
        if any(names) and not any(f"{column} " in name for name in names):
            fault(f"{title}: no cell of column {c + 1} says its column '{column}': {names[:3]}")
    for r in (0, table.nRows - 1):
        if not table.getRowDescription(r).strip():
            fault(f"{title}: row {r + 1} has no header")
    check_cells(title, node, expected)
    check_cell_places(title, node)


class Program:
    def __init__(self, pid):
        self.pid = pid
        self.app = wait_for("the program in the tree", self.find_app, 30)
        if not self.app:
            raise SystemExit("the program did not appear in the accessibility tree")

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app and app.get_process_id() == self.pid:
                    return app
            except GLib.GError:
                continue
        return None

    def windows(self):
        self.app.clearCache()
        return [w for w in children(self.app) if w is not None]

    def frame(self):
        return next((w for w in self.windows() if w.getRole() == pyatspi.ROLE_FRAME), None)

    def mdi_children(self):
        """The result windows: the panes in the frame's window area."""
        area = find(self.frame(), lambda n: n.getRole() == pyatspi.ROLE_LAYERED_PANE)
        return [c for c in children(area) if c.getRole() == pyatspi.ROLE_LAYERED_PANE] if area else []

    def menu_item(self, title, text):
        bar = find(self.frame(), lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
        if bar is None:
            return None
        title, text = strip_mnemonic(title), strip_mnemonic(text)
        for item in children(bar):
            if item.name == text:
                return item
            if item.name == title:
                # A title's items stand in the menu it opens.
                for menu in children(item):
                    found = next((i for i in children(menu) if i.name == text), None)
                    if found:
                        return found
                return None
        return None


def new_top_level(program, before):
    names = {(w.name, w.getRoleName()) for w in before}
    for window in program.windows():
        if (window.name, window.getRoleName()) not in names and window.getRole() != pyatspi.ROLE_FRAME:
            return window
    return None


def close_dialog(program, dialog):
    try:
        title = dialog.name
    except GLib.GError:
        return  # it has closed already
    if title not in [w.name for w in program.windows()]:
        return
    for name in ("Cancel", "Close", "OK"):
        button = find(dialog, lambda n, name=name: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name)
        if button:
            do_action(button)
            if not wait_for(f"'{title}' to close", lambda: title not in [w.name for w in program.windows()]):
                fault(f"'{title}' did not close with {name}")
            return
    # A dialog of Qt's own, the print preview, closes with Esc only.
    subprocess.run(["xdotool", "key", "Escape"], check=False)
    if not wait_for(f"'{title}' to close with Esc", lambda: title not in [w.name for w in program.windows()]):
        fault(f"'{title}' has no Cancel, Close or OK button and did not close with Esc")


def walk(node, title, dump, kind):
    dump.append(f"== {kind} {title}")
    dump.extend(tree_lines(node))
    dump.append("")
    check_names(node, title)


def walk_dialog(program, dialog, dump, follow=None):
    title = dialog.name or "(a dialog without a title)"
    pump(0.3)
    check_focus(dialog, title, on_table=False)
    walk(dialog, title, dump, "dialog")
    check_number_fields(dialog, title)
    if follow:
        follow(program, dialog, dump)
    close_dialog(program, dialog)


def open_from_button(program, window, name, dump, follow=None):
    button = find(window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name)
    if not button:
        fault(f"no button '{name}' in {describe(window)}")
        return
    before = program.windows()
    do_action(button)
    dialog = wait_for(f"the dialog of '{name}'", lambda: new_top_level(program, before))
    if not dialog:
        fault(f"'{name}' opened no dialog")
        return
    walk_dialog(program, dialog, dump, follow)


def value_events():
    """The value changes that reach the walk, as (description, value) in
    order: a figure's description is the label before it."""
    seen = []

    def heard(event):
        try:
            source = event.source
            if "Value" in interfaces(source):
                seen.append((source.description, source.queryValue().currentValue))
        except GLib.GError:
            pass

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-value")
    return seen, heard


def larger_payments(program, dialog, dump):
    """Typing an amount: the new duration and the interest saved tell of
    their new values, as the default loan gives them for 100."""
    field = find(dialog, lambda n: "EditableText" in interfaces(n))
    if not field:
        fault("Additional Payments has no field to type in")
        return
    seen, heard = value_events()
    field.queryEditableText().setTextContents("100")
    wanted = [("New duration:", 230.0), ("Interest saved:", 94396.47)]
    wait_for("the results to be told", lambda: all(
        any(name == w[0] and abs(value - w[1]) < 0.005 for name, value in seen) for w in wanted), 5)
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-value")
    for name, value in wanted:
        if not any(n == name and abs(v - value) < 0.005 for n, v in seen):
            fault(f"Additional Payments: '{name}' did not tell of its new value {value:g}; heard {seen}")
    dump.append("  after typing 100:")
    dump.extend("  " + line for line in tree_lines(dialog, 1) if "New duration" in line or "Interest saved" in line)
    dump.append("")


def budget(program, dialog, dump):
    """Typing a payment and choosing what to solve for: each figure of the
    answer tells of its new value, as the default loan gives them for 1500."""
    field = find(dialog, lambda n: "EditableText" in interfaces(n))
    if not field:
        fault("Budget has no field to type in")
        return
    seen, heard = value_events()

    def told(wanted):
        return all(any(name == w[0] and abs(value - w[1]) < 0.005 for name, value in seen) for w in wanted)

    field.queryEditableText().setTextContents("1500")
    typed = [("Amount:", 167391.79), ("Payment:", 1500.00), ("Number of payments:", 360.0),
             ("Total interest:", 372620.13)]
    wait_for("the answer to be told", lambda: told(typed), 5)
    for name, value in typed:
        if not told([(name, value)]):
            fault(f"Budget: '{name}' did not tell of its new value {value:g}; heard {seen}")
    rate = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == "Interest Rate")
    if not rate:
        fault("Budget has no choice 'Interest Rate'")
    else:
        del seen[:]
        do_action(rate, ("press", "click", "toggle", "activate"))
        chosen = [("Interest rate:", 17.91), ("Payment:", 1499.75)]
        wait_for("the rate's answer to be told", lambda: told(chosen), 5)
        for name, value in chosen:
            if not told([(name, value)]):
                fault(f"Budget: choosing the rate, '{name}' did not tell of {value:g}; heard {seen}")
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-value")
    dump.append("  after typing 1500 and choosing the rate:")
    dump.extend("  " + line for line in tree_lines(dialog, 1) if line.strip().startswith("label:"))
    dump.append("")


def check_keyboard_cell(window, title):
    """Down on a table of figures with the focus moves a keyboard user to its
    second row, and the screen reader hears that cell take the focus."""
    focus = focused_in(window)
    if focus is None or focus.getRole() != pyatspi.ROLE_TABLE or focus.queryTable().nRows < 2:
        return
    table = focus.queryTable()
    heard = []

    def focused(event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
                heard.append(table.getRowAtIndex(event.source.getIndexInParent()))
        except GLib.GError:
            pass

    # The key goes where the X server sends the keys: to the program's window
    # once it has them back, which the window manager gives it a moment
    # after the last dialog closed, a longer one on a busy machine.
    top = top_level_of(window)
    if not wait_for(f"the keys in {top.name}", lambda: states(top).contains(pyatspi.STATE_ACTIVE)):
        fault(f"{title}: its window never had the keyboard for Down")
        return
    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    pyatspi.Registry.generateKeyboardEvent(0xff54, None, pyatspi.KEY_SYM)  # Down
    wait_for(f"a cell of {title} to take the focus", lambda: 1 in heard)
    pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")
    if 1 not in heard:
        fault(f"{title}: Down told of no cell of its second row taking the focus (heard rows {heard})")


def schedule_follow(program, window, dump):
    open_from_button(program, window, "Larger Payments", dump, larger_payments)
    open_from_button(program, window, "Remaining Balance", dump)


def about_follow(program, dialog, dump):
    before = program.windows()
    button = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "More...")
    if not button:
        fault("About has no button 'More...'")
        return
    do_action(button)
    contact = wait_for("the contact dialog", lambda: next(
        (w for w in program.windows() if w.name.startswith("Contacting")), None))
    if not contact:
        fault("More... opened no contact dialog")
        return
    walk_dialog(program, contact, dump)


FOLLOW = {"About Quorvant": about_follow, "Budget": budget}


def read_rows(program):
    """The command table: (id, menu title, menu text, kind, window title)
    for each command, kind one of "acts", "window" and "dialog"."""
    rows = []
    for line in subprocess.run([program], check=True, capture_output=True, text=True).stdout.splitlines():
        number, title, text, kind, window = line.split("\t")
        rows.append((int(number), title, text, kind, window))
    return rows


def run(arguments):
    expected = Expected(arguments.cli)
    rows = read_rows(arguments.command_rows)
    program = Program(arguments.pid)
    dump = []

    # The splash goes after a few seconds; the walk starts on the frame alone.
    wait_for("the frame alone", lambda: len(program.windows()) == 1 and program.frame(), 20)
    frame = program.frame()
    if not frame:
        raise SystemExit("the program shows no frame")
    walk(frame, frame.name, dump, "frame")
    check_menus(program)

    for number, title, text, kind, window_title in rows:
        if kind == "acts":
            continue
        item = program.menu_item(title, text)
        if item is None:
            fault(f"no menu item '{strip_mnemonic(text)}' under '{strip_mnemonic(title)}'")
            continue
        before_windows = program.windows()
        before_children = len(program.mdi_children())
        do_action(item)
        if kind == "window":
            pattern = re.compile("^" + re.escape(window_title).replace("%1", r"\d+") + "$")
            child = wait_for(f"the window '{window_title}'", lambda: next(
                (c for c in program.mdi_children() if pattern.match(c.name)), None))
            if not child or len(program.mdi_children()) <= before_children:
                fault(f"'{strip_mnemonic(text)}' opened no window titled '{window_title}'")
                continue
            pump(0.3)
            check_focus(child, child.name, on_table=True)
            walk(child, child.name, dump, "window")
            check_table(child.name, child, expected)
            check_keyboard_cell(child, child.name)
            if child.name.startswith("Schedule("):
                schedule_follow(program, child, dump)
            continue
        opened = wait_for(f"what '{strip_mnemonic(text)}' opens",
                          lambda: new_top_level(program, before_windows))
        if not opened:
            fault(f"'{strip_mnemonic(text)}' opened no dialog")
            continue
        walk_dialog(program, opened, dump, FOLLOW.get(opened.name))

    close_all = next((r for r in rows if r[0] == CLOSE_ALL), None)
    item = program.menu_item(close_all[1], close_all[2]) if close_all else None
    if item:
        do_action(item)
        if not wait_for("the windows to close", lambda: not program.mdi_children()):
            fault("Close All left windows open")

    if arguments.dump:
        with open(arguments.dump, "w", encoding="utf-8") as out:
            out.write("\n".join(dump) + "\n")
    print(f"{len(faults)} fault(s)")
    return 1 if faults else 0


def wait_for_registry():
    def answers():
        pyatspi.Registry.getDesktop(0).childCount
        return True
    if not wait_for("the accessibility registry", answers, 30):
        raise SystemExit("the accessibility registry did not answer")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wait-for-registry", action="store_true")
    parser.add_argument("--pid", type=int)
    parser.add_argument("--command-rows")
    parser.add_argument("--cli")
    parser.add_argument("--dump")
    arguments = parser.parse_args()
    signal.signal(signal.SIGALRM, lambda *_: (print("the walk took too long", flush=True), sys.exit(1)))
    signal.alarm(WALK_LIMIT)
    pyatspi.setTimeout(2000, 15000)
    if arguments.wait_for_registry:
        return wait_for_registry()
    return run(arguments)


if __name__ == "__main__":
    sys.exit(main())
