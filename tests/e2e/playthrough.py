#!/usr/bin/env python3
"""Plays the whole route of playthrough.orvik once more, in Polish.

The player chooses Polish by taps right after the tutorial's button: the options gear in the top
bar opens the start frame, its Polish flag switches the game's language, Graj closes the frame
again. The route itself runs unchanged; a few reads are put after lines of it where the game
writes texts of its own (the coins, the energy's refill line, why a button cannot be used), and
their answers must be the Polish ones. The script runs from a copy in a temp folder on a fresh
data folder, and must end at the finished farmstead as the English run does.

    playthrough.py ORVIK CONTENT_DIR [SCREENSHOT]

With SCREENSHOT, the finished farmstead is also saved there as a picture.
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROUTE = os.path.join(HERE, "playthrough.orvik")
CHOP = "repeat 102 press Container/Forest/Chopping/ChopWood/ActionBarLong/Button"
FINISHED = "Container/Farmstead/Goal/HouseStands/BarnStands/FenceStands/GardenStands"

CHOOSE_POLISH = [
    "press TopBar/OptionButton",
    "wait 0.5                                  # the flags come up where the gear was tapped",
    "press RamkaStartowa/Languages/Polski",
    'expect get . jezyk == "pl"',
    "wait 0.5",
    "press RamkaStartowa/Graj",
    "expect get RamkaStartowa visible == false",
]

# After the first run of chopping for the ladder the energy is spent: the axe says what it
# needs, in Polish, and the top bar shows the wait for the next point. Each read is (line after
# which it runs, query, the Polish text its answer must hold).
READS = [
    (CHOP, "get Container/Forest/Chopping/ChopWood/Reason text", "Potrzeba "),
    (CHOP, "get TopBar/Energy text", "+1 za "),
    (CHOP, "get TopBar/Coins text", " monet"),
    # The house's walls, just unlocked by the foundation, say what is still missing.
    ("expect get Container/Farmstead/WithBarrow/House/Walls/Build visible == true",
     "get Container/Farmstead/WithBarrow/House/Walls/Build/Kontener/ExchangeButton/Reason text", "Brakuje:"),
    ("notify quit", "get TopBar/Coins text", " monet"),
]


def fail(message, *texts):
    print("playthrough_pl: " + message, file=sys.stderr)
    for text in texts:
        print(text, file=sys.stderr)
    sys.exit(1)


def polish_script(route_lines, screenshot):
    """The route with the language taps after the tutorial and the reads put in; returns the
    lines and, for each read, its line number (1-based) and the text it must hold."""
    lines, wanted = [], []
    pending = list(READS)
    chose = False
    for line in route_lines:
        command = line.split("#", 1)[0].strip()
        before_quit = command == "notify quit"
        if before_quit:
            for after, query, text in [r for r in pending if r[0] == "notify quit"]:
                lines.append(query)
                wanted.append((len(lines), query, text))
            pending = [r for r in pending if r[0] != "notify quit"]
            if screenshot:
                lines.append(f"screenshot {json.dumps(screenshot)}")
        lines.append(line)
        if command == "press Container/Tutorial/StartGame" and not chose:
            lines.extend(CHOOSE_POLISH)
            chose = True
        # Each read runs once, after the first line it follows.
        for read in [r for r in pending if r[0] == command]:
            lines.append(read[1])
            wanted.append((len(lines), read[1], read[2]))
            pending.remove(read)
    if not chose:
        fail("the route has no tutorial button to put the language taps after")
    if pending:
        fail("the route has no line for these reads: " + ", ".join(r[1] for r in pending))
    return lines, wanted


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    orvik, content = sys.argv[1], sys.argv[2]
    screenshot = os.path.abspath(sys.argv[3]) if len(sys.argv) == 4 else None
    with open(ROUTE, encoding="utf-8") as route:
        lines, wanted = polish_script(route.read().splitlines(), screenshot)

    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "playthrough_pl.orvik")
        with open(script, "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
        run = subprocess.run(
            [orvik, "--headless", "--content", content, "--data-dir", os.path.join(work, "data"),
             "--shared-dir", os.path.join(work, "shared"), "--script", script],
            stdin=subprocess.DEVNULL, capture_output=True, text=True)
    answers = run.stderr.splitlines()
    if run.returncode != 0:
        fail(f"exit status {run.returncode}", *[a for a in answers if "nothing happens" not in a][-20:])

    for number, query, text in wanted:
        prefix = f"line {number}: {query} = "
        answer = next((a[len(prefix):] for a in answers if a.startswith(prefix)), None)
        if answer is None:
            fail(f"no answer to line {number}: {query}")
        if text not in json.loads(answer):
            fail(f"line {number}: {query} = {answer}, not the Polish text {text!r}")
    if f"expect get {FINISHED} visible == true ok" not in "\n".join(answers):
        fail("the Polish run did not reach the finished farmstead")
    if "the game quit" not in answers[-1]:
        fail("the Polish run did not end by quitting", answers[-1])
    print("playthrough_pl: ok")


if __name__ == "__main__":
    main()
