#!/usr/bin/env python3
"""Holds the playthrough's game clock to the balance page's minutes.

Runs playthrough.orvik on a fresh data folder and reads each `clock  # step: GATE` line's answer:
a step's minutes are the clock's gain since the step before. The page's minutes for a gate are
the sum of its route's rows with that gate. The steps and both figures are printed; the test
fails when the playthrough's total differs from the page's total over the same gates by more
than 15 % of the page's, or when a gate of the playthrough is not on the page.

    playthrough_pace.py ORVIK CONTENT_DIR BALANCE_PAGE
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROUTE = os.path.join(HERE, "playthrough.orvik")
TOLERANCE = 0.15
STEP_MARK = re.compile(r"^clock\s+# step: (.+?)\s*$")
# | 2. Open wioska | kamieniolom_drabina: 2 stages | 1.6 | 1.3 | 0.0 | 2.9 |
PAGE_ROW = re.compile(r"^\| \d+\. [^|]+\| ([^|]+?) \|(?: [\d.]+ \|){3} ([\d.]+) \|$")


def page_minutes(page_text):
    """Minutes of the page's route by gate, in the order the gates first come."""
    minutes = {}
    for line in page_text.splitlines():
        row = PAGE_ROW.match(line)
        if row:
            minutes[row.group(1)] = minutes.get(row.group(1), 0.0) + float(row.group(2))
    return minutes


def step_clocks(script_lines, answers):
    """The (gate, clock seconds) of each marked clock line, in the script's order."""
    marks = {number: STEP_MARK.match(line).group(1)
             for number, line in enumerate(script_lines, 1) if STEP_MARK.match(line)}
    clocks = []
    for answer in answers:
        found = re.match(r"^line (\d+): clock = ([\d.]+)$", answer)
        if found and int(found.group(1)) in marks:
            clocks.append((marks[int(found.group(1))], float(found.group(2))))
    return marks, clocks


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    orvik, content, page = sys.argv[1:]
    with open(page, encoding="utf-8") as text:
        on_page = page_minutes(text.read())
    if not on_page:
        sys.exit(f"playthrough_pace: {page} has no route table")
    with open(ROUTE, encoding="utf-8") as route:
        script_lines = route.read().splitlines()

    with tempfile.TemporaryDirectory() as work:
        run = subprocess.run(
            [orvik, "--headless", "--content", content, "--data-dir", os.path.join(work, "data"),
             "--shared-dir", os.path.join(work, "shared"), "--script", ROUTE],
            stdin=subprocess.DEVNULL, capture_output=True, text=True)
    answers = run.stderr.splitlines()
    if run.returncode != 0:
        sys.exit(f"playthrough_pace: the playthrough ended with status {run.returncode}\n" +
                 "\n".join(a for a in answers[-10:] if "nothing happens" not in a))
    marks, clocks = step_clocks(script_lines, answers)
    if len(clocks) != len(marks):
        sys.exit(f"playthrough_pace: {len(marks)} steps marked, {len(clocks)} clocks read")
    unknown = [gate for gate, _ in clocks if gate not in on_page]
    if unknown:
        sys.exit("playthrough_pace: gates the page's route does not have: " + ", ".join(unknown))

    print(f"{'gate':32} {'played min':>10} {'page min':>9}")
    played_total, page_total, last = 0.0, 0.0, 0.0
    for gate, seconds in clocks:
        played = (seconds - last) / 60
        last = seconds
        played_total += played
        page_total += on_page[gate]
        print(f"{gate:32} {played:10.1f} {on_page[gate]:9.1f}")
    for gate in on_page:
        if gate not in marks.values():
            print(f"{gate:32} {'not played':>10} {on_page[gate]:9.1f}")
    print(f"{'total of the played gates':32} {played_total:10.1f} {page_total:9.1f}")
    off = abs(played_total - page_total) / page_total
    if off > TOLERANCE:
        sys.exit(f"playthrough_pace: the playthrough takes {played_total:.1f} minutes, the page "
                 f"{page_total:.1f} for the same gates: {off:.0%} apart, more than {TOLERANCE:.0%}")
    print(f"playthrough_pace: ok, {off:.0%} apart")


if __name__ == "__main__":
    main()
