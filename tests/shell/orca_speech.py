#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

"""What Orca speaks while a keyboard user works the program.

    orca_speech.py --run-orca DEBUG_OUTPUT SETTINGS_FOLDER
runs Orca with its default settings kept in SETTINGS_FOLDER, writing its
debug output, line by line, to DEBUG_OUTPUT (the speech-dispatcher, D-Bus
and X server to use are in the environment).

    orca_speech.py --debug-output FILE --program PROGRAM --program-log LOG
                   --work FOLDER [--transcript FILE]
waits for Orca, starts the program in FOLDER, presses keys with xdotool and
reads what Orca speaks from its debug output: each step waits until Orca has
said what it must (or a time limit passes), then until Orca is quiet, and
checks the utterances of the step. What Orca says as the echo of a key
("tab", "left alt") is no utterance of the step. --transcript writes every
step's utterances to FILE. orca_speech_on_x11.sh sets the stage.
"""

import argparse
import os
import re
import subprocess
import sys
import time

# An utterance with its voice, or (as flat review speaks a line) a list of
# the voices of its parts.
VOICES = r"(\{[^{}]*\}|\[(\{[^{}]*\},?\s*)*\])?"
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*" + VOICES + r"\s*$")
# An utterance of several lines: its first line, and the one that ends it.
SPEECH_START = re.compile(r" - SPEECH OUTPUT: '(.*)$")
SPEECH_END = re.compile(r"^\s*(.*)'\s*" + VOICES + r"\s*$")
KEY_ECHO = "Presenting keyboard event"


def run_orca(debug_output, settings):
    """Orca's own start, from its module, with the debug output written a
    line at a time: /usr/bin/orca writes it in blocks, and refuses to start
    while any other Orca of this user runs, on any display."""
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(debug_output, "w", buffering=1)
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(settings, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


class Orca:
    """What Orca has spoken, read from its debug output as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.echo_next = False
        self.pending = None  # the lines so far of an utterance of several
        self.spoken = []  # (time read, utterance)

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as output:
                output.seek(self.offset)
                text = output.read()
                self.offset = output.tell()
        except FileNotFoundError:
            return
        lines = (self.partial + text).split("\n")
        self.partial = lines.pop()
        for line in lines:
            if self.pending is not None:
                end = SPEECH_END.match(line)
                self.pending.append(end.group(1).strip() if end else line.strip())
                if end:
                    self.heard(" ".join(self.pending))
                    self.pending = None
                continue
            if KEY_ECHO in line:
                self.echo_next = True
                continue
            match = SPEECH.search(line)
            if match:
                self.heard(match.group(1).strip())
            elif SPEECH_START.search(line):
                self.pending = [SPEECH_START.search(line).group(1).strip()]

    def heard(self, utterance):
        if self.echo_next:
            self.echo_next = False
            return
        self.spoken.append((time.monotonic(), utterance))

    def mark(self):
        self.read()
        return len(self.spoken)

    def since(self, mark):
        self.read()
        return [said for _, said in self.spoken[mark:]]

    def wait(self, mark, done, limit, quiet=0.8):
        """Waits until done(utterances since mark) holds and nothing more has
        been said for `quiet` seconds, or until `limit` seconds have passed."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            heard = self.since(mark)
            last = self.spoken[-1][0] if len(self.spoken) > mark else None
            if done(heard) and (last is None or time.monotonic() - last >= quiet):
                return heard
            time.sleep(0.05)
        return self.since(mark)


class Session:
    def __init__(self, orca, transcript):
        self.orca = orca
        self.faults = []
        self.transcript = transcript

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.15)

    def chord(self, modifier, key):
        """Presses `key` with `modifier` held; the modifier is let go only
        once the step has heard what it waits for (see step's `then`), so
        that a program still busy opening what the key asked for does not
        take the lone release of Alt as a press of the menu bar."""
        subprocess.run(["xdotool", "keydown", modifier], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "key", key], check=True)
        self.held = modifier

    def let_go(self):
        if getattr(self, "held", None):
            subprocess.run(["xdotool", "keyup", self.held], check=True)
            self.held = None

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)

    def step(self, title, act, hears=(), never=(), once=(), limit=15):
        """Does `act`, then checks what Orca said: every pattern of `hears`
        in some utterance, those of `never` in none, each of `once` in
        exactly one (and only once in it)."""
        mark = self.orca.mark()
        act()
        patterns = [re.compile(p) for p in hears]
        heard = self.orca.wait(mark, lambda said: all(any(p.search(s) for s in said) for p in patterns), limit)
        self.let_go()
        self.transcript.append((title, heard))
        print(f"{title}: " + " | ".join(heard))
        for pattern in patterns:
            if not any(pattern.search(said) for said in heard):
                self.faults.append(f"{title}: Orca did not say /{pattern.pattern}/; it said {heard}")
        for pattern in never:
            if any(re.search(pattern, said) for said in heard):
                self.faults.append(f"{title}: Orca said /{pattern}/: {heard}")
        for pattern in once:
            count = sum(len(re.findall(pattern, said)) for said in heard)
            if count != 1:
                self.faults.append(f"{title}: Orca said /{pattern}/ {count} times: {heard}")
        return heard


def drive(session):
    s = session
    # Edit Variables: the amount and the rate, whole and once.
    s.step("Edit Variables, Amount on focus", lambda: s.chord("alt", "e"),
           hears=[r"Edit Variables", r"^Amount"], once=[r"100000\.00"], never=[r"100000\.0\.?$"])
    s.step("Edit Variables, Tab to Interest Rate", lambda: s.keys("Tab"),
           hears=[r"^Interest Rate"], once=[r"10\.25"], never=[r"unselected", r"10\.2 "])
    s.step("Edit Variables, Tab to Number of Years", lambda: s.keys("Tab"),
           hears=[r"Number of Years"], once=[r"\b30\b"], never=[r"unselected"])
    s.step("Edit Variables, Tab to Months and Description", lambda: s.keys("Tab", "Tab"),
           hears=[r"^Description"], never=[r"unselected", r"^selected", r"space"])
    s.step("Edit Variables, Escape", lambda: s.keys("Escape"), hears=[r"Quorvant 2\.5"])

    # A painted table under flat review (the keypad's 8 and 9 read the
    # current and the next line): the payment grid line by line, one rate a
    # line with its payments, as the window draws them.
    s.step("View menu for the Payment Table", lambda: s.chord("alt", "v"), hears=[r"^Payment Table"])
    s.step("View, Payment Table", lambda: s.keys("t"), hears=[r"^10\.25%, 100000 896\.10"])
    s.step("Payment Table, flat review of the line", lambda: s.keys("KP_Up"),
           hears=[r"^10\.25%, 100000 896\.10 101000 905\.06 .*106000 949\.87$"], never=[r"10\.50%"])
    s.step("Payment Table, flat review of the next line", lambda: s.keys("KP_Page_Up"),
           hears=[r"^10\.50%, 100000 914\.74 .*106000 969\.62$"], never=[r"10\.25%", r"10\.75%"])
    s.step("Payment Table, Ctrl+F4", lambda: s.keys("ctrl+F4"), hears=[r"OK to close window\?"])
    s.step("Payment Table closed", lambda: s.keys("Return"), hears=[r"Quorvant 2\.5"])

    # The schedule: its rows as the user moves down, and its columns.
    s.step("View menu", lambda: s.chord("alt", "v"), hears=[r"Payment Table"])
    s.step("View, Schedule", lambda: s.keys("s"), hears=[r"Amortization schedule", r"391 rows"])
    s.step("Schedule, Down", lambda: s.keys("Down"),
           hears=[r"^February 1992, PRINCIPAL 42\.30", r"^INTEREST 853\.81", r"^BALANCE 99915\.76"])
    s.step("Schedule, Down again", lambda: s.keys("Down"),
           hears=[r"^March 1992, PRINCIPAL 42\.66", r"^INTEREST 853\.45", r"^BALANCE 99873\.10"])
    s.step("Schedule, Right", lambda: s.keys("Right"), hears=[r"INTEREST 853\.45"], never=[r"PRINCIPAL", r"BALANCE"])
    s.step("Schedule, Right again", lambda: s.keys("Right"), hears=[r"BALANCE 99873\.10"], never=[r"INTEREST"])
    s.step("Schedule, Left", lambda: s.keys("Left"), hears=[r"INTEREST 853\.45"], never=[r"BALANCE"])
    s.step("Schedule, Down to December and over the blank line", lambda: s.keys(*["Down"] * 10),
           hears=[r"Interest paid for 1992, INTEREST 10225\.74"], limit=20)

    # Additional Payments: the new duration while the amount is typed.
    s.step("Schedule, Tab to Larger Payments", lambda: s.keys("Tab", "Tab"), hears=[r"Larger Payments"])
    s.step("Larger Payments", lambda: s.keys("space"), hears=[r"Additional payment amount"])
    s.step("Additional Payments, 200 typed", lambda: s.type("200"),
           hears=[r"New duration: 178, Interest saved: \$ 127885\.04"], once=[r"New duration: 178\b"])
    s.step("Additional Payments, 5vt typed", lambda: s.type("vt"), hears=[r"Not a number: 200vt"])
    s.step("Additional Payments, OK", lambda: s.keys("Return"), hears=[r"Larger Payments"])

    # Budget: the answer while the payment is typed and the choice changes.
    s.step("Options menu", lambda: s.chord("alt", "o"), hears=[r"Parameters"])
    s.step("Options, Budget", lambda: s.keys("b"), hears=[r"Budget", r"^Payment you can make"])
    # Each figure as it changes: the number of payments once, at "15".
    s.step("Budget, 1500 typed", lambda: s.type("1500"),
           hears=[r"Number of payments: 360",
                  r"Amount: \$ 167391\.79, Payment: \$ 1500\.00, Total interest: \$ 372620\.13"],
           once=[r"Amount: \$ 167391\.79", r"Number of payments"])
    # The number of payments stays 360 at the rate found, and is not said again.
    s.step("Budget, Alt+R", lambda: s.chord("alt", "r"),
           hears=[r"Interest Rate", r"Interest rate: 17\.91 %, Payment: \$ 1499\.75, Total interest: \$ 439857\.10"],
           never=[r"Number of payments"])
    # Back in the field, the figures of the amount it was told of are gone.
    s.step("Budget, Alt+P", lambda: s.chord("alt", "p"), hears=[r"^Payment you can make"],
           never=[r"Amount: \$"])
    s.step("Budget, 1,5 typed", lambda: s.type("1,5"), hears=[r"Use a decimal point: 1\.5"])
    s.step("Budget, Escape", lambda: s.keys("Escape"), hears=[r"Larger Payments"])

    # A what-if dialog that Esc does not close says so; Remaining Balance's
    # balance as the payment number is typed.
    s.step("Larger Payments again", lambda: s.keys("space"), hears=[r"Additional payment amount"])
    s.step("Additional Payments, Escape", lambda: s.keys("Escape"), hears=[r"^Close the dialog with OK"])
    s.step("Additional Payments, OK again", lambda: s.keys("Return"), hears=[r"Larger Payments"])
    s.step("Schedule, Shift+Tab to Remaining Balance", lambda: s.chord("shift", "Tab"),
           hears=[r"Remaining Balance push button"])
    s.step("Remaining Balance", lambda: s.keys("space"), hears=[r"^Payment Number"])
    s.step("Remaining Balance, 12 typed", lambda: s.type("12"), hears=[r"^Balance: \$ 99472\.42"],
           once=[r"99472\.42"])
    s.step("Remaining Balance, OK", lambda: s.keys("Return"), hears=[r"Remaining Balance push button"])

    # The menus: each with its name, each item with its hint.
    s.step("File menu", lambda: s.chord("alt", "f"),
           hears=[r"^File menu", r"^Open\.\.\.", r"^Open Existing Parameter File"])
    s.step("File menu, Down", lambda: s.keys("Down"), hears=[r"^Save Current Parameters to an Open File"],
           never=[r"File menu"])
    s.step("File menu, Escape", lambda: s.keys("Escape", "Escape"), hears=[r"Remaining Balance push button"])

    # Parameters: Start Month with its choice, and each new one as Down
    # and Up change it.
    s.step("Options menu again", lambda: s.chord("alt", "o"), hears=[r"^Options menu", r"^Parameters"])
    s.step("Options, Parameters", lambda: s.keys("p"), hears=[r"Parameters dialog"])
    s.step("Parameters, Alt+S to Start Month", lambda: s.chord("alt", "s"),
           hears=[r"^Start Month combo box", r"^January"])
    s.step("Start Month, Down", lambda: s.keys("Down"), hears=[r"^February"], once=[r"February"],
           never=[r"January"])
    s.step("Start Month, Up", lambda: s.keys("Up"), hears=[r"^January"], once=[r"January"])
    s.step("Parameters, Escape", lambda: s.keys("Escape"), hears=[r"Remaining Balance push button"])

    # The payment plan: the window's events on opening, without the frame
    # again; Add, the Kind's combo box, an edit, each new summary; the
    # listing's columns.
    s.step("View menu again", lambda: s.chord("alt", "v"), hears=[r"^View menu"])
    s.step("View, Payment Plan", lambda: s.keys("l"), hears=[r"^Events", r"table with 0 rows"],
           never=[r"Quorvant 2\.5 frame"])
    s.step("Payment Plan, Add", lambda: s.chord("alt", "a"),
           hears=[r"^Event 1, Kind Lump sum", r"^From 1 \(January 1992\)",
                  r"^Paid off with payment 358 \(October 2021\), 2 payments sooner"],
           once=[r"Paid off with"], never=[r"Quorvant 2\.5 frame"])
    s.step("Payment Plan, F2 on Kind", lambda: s.keys("F2"), hears=[r"^Kind combo box", r"^Lump sum"])
    s.step("Kind, Down", lambda: s.keys("Down"), hears=[r"^Extra every payment"], once=[r"Extra every payment"])
    s.step("Kind, Return", lambda: s.keys("Return"),
           hears=[r"Kind Extra every payment", r"^Paid off with payment 230 \(February 2011\)"],
           once=[r"Paid off with"], never=[r"^Events\.?$"])
    s.step("Events, Right to From", lambda: s.keys("Right"), hears=[r"From 1 \(January 1992\)"])
    s.step("From, F2", lambda: s.keys("F2"), hears=[r"\b1 selected"], once=[r"\b1\b"])
    s.step("From, 3 typed and Return", lambda: s.keys("3", "Return"),
           hears=[r"From 3 \(March 1992\)", r"^Paid off with payment 231 "], once=[r"Paid off with"])
    s.step("Payment Plan, Tab to the listing", lambda: s.keys("Tab", "Tab", "Tab"),
           hears=[r"^Payment plan schedule", r"^January 1992, PRINCIPAL 41\.94"])
    s.step("Plan listing, Down", lambda: s.keys("Down"),
           hears=[r"^February 1992, PRINCIPAL 42\.30", r"^EXTRA 0\.00", r"^BALANCE 99915\.76"])
    s.step("Plan listing, Right", lambda: s.keys("Right"), hears=[r"^EXTRA 0\.00"],
           never=[r"PRINCIPAL", r"column header"])
    s.step("Plan listing, Down to the extra", lambda: s.keys("Down"), hears=[r"^EXTRA 100\.00"],
           never=[r"column header"])
    s.step("Plan listing, End", lambda: s.keys("End"), hears=[r"^Total Interest Paid, INTEREST"])

    # Loan Offers: the figures, an offer a column, each with its row and its
    # offer; what typing changes, told to the field typed in, which keeps
    # the focus.
    s.step("View menu once more", lambda: s.chord("alt", "v"), hears=[r"^View menu"])
    s.step("View, Loan Offers", lambda: s.keys("o"),
           hears=[r"Loan offers", r"table with 12 rows 1 column", r"^Payment, Offer 1 896\.11"],
           never=[r"Quorvant 2\.5 frame"])
    s.step("Loan Offers, Down", lambda: s.keys("Down"), hears=[r"^Mortgage insurance, Offer 1 none"])
    s.step("Loan Offers, Alt+R", lambda: s.chord("alt", "r"), hears=[r"^Offer 1 Rate"], once=[r"10\.25"])
    s.step("Loan Offers, 9 typed", lambda: s.type("9"),
           hears=[r"^Offer 1: Payment 804\.63, Total first payment 804\.63, APR 9\.000%"],
           never=[r"table with"])

    # The help window, read with the arrows and Tab.
    s.step("Help menu", lambda: s.chord("alt", "h"), hears=[r"^Help menu"])
    s.step("Help, Index", lambda: s.keys("i"), hears=[r"Help Index", r"^Help topic"])
    s.step("Help, Down twice", lambda: s.keys("Down", "Down"), hears=[r"^Quorvant helps you plan a loan"])
    s.step("Help, Down", lambda: s.keys("Down"), hears=[r"^the annual interest rate"])
    s.step("Help, Tab", lambda: s.keys("Tab"), hears=[r" link$"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--run-orca", nargs=2, metavar=("DEBUG_OUTPUT", "SETTINGS"))
    parser.add_argument("--debug-output")
    parser.add_argument("--program")
    parser.add_argument("--program-log")
    parser.add_argument("--work")
    parser.add_argument("--transcript")
    args = parser.parse_args()
    if args.run_orca:
        return run_orca(*args.run_orca)

    orca = Orca(args.debug_output)
    # Orca is ready once it has said so.
    if not any("Screen reader on" in said for said in orca.wait(0, lambda said: any(
            "Screen reader on" in s for s in said), 60, quiet=0)):
        print("FAIL: Orca did not start")
        return 1
    with open(args.program_log, "w") as log:
        program = subprocess.Popen([os.path.abspath(args.program)], cwd=args.work, stdout=log, stderr=subprocess.STDOUT)
    session = Session(orca, [])
    try:
        # The frame, once the splash has gone, with the focus on the tool bar.
        heard = orca.wait(orca.mark(), lambda said: any("Open push button" in s for s in said), 60)
        if not any("Open push button" in s for s in heard):
            print(f"FAIL: the program's frame was not spoken: {heard}")
            return 1
        drive(session)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    if args.transcript:
        with open(args.transcript, "w") as out:
            for title, heard in session.transcript:
                out.write(f"{title}:\n")
                for said in heard:
                    out.write(f"    {said}\n")
    for fault in session.faults:
        print(f"FAIL: {fault}")
    if session.faults:
        return 1
    print("Orca spoke every step as it should")
    return 0


if __name__ == "__main__":
    sys.exit(main())
