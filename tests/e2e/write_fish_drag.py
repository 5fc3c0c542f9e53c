#!/usr/bin/env python3
"""Writes the drag that holds a fish in the net, for an e2e script that fishes.

    write_fish_drag.py ORVIK CONTENT_DIR PREFIX_SCRIPT > drag.txt

Plays PREFIX_SCRIPT (which must begin with `seed N` and end with the catch just opened) through
the headless runner on a fresh data folder, then, frame by frame, reads where the current fish
is and moves a held finger so that the fish comes back to the centre, until the countdown ends.
It prints the pointer commands it used. A static script made of the same prefix and these lines
replays the same catch, because the seed fixes the fish and its bursts; after a change of the
fish or of the scenes the drag no longer fits, so write it anew.
"""

import json
import subprocess
import sys
import tempfile

SPOT = "Container/Lake/FishingSpot"
FISH = ["Ploc", "Okon", "Karp", "Szczupak", "Diabel"]
# The finger stays clear of the overlay's buttons (the close button, the power-ups).
REACH = (560, 250)


class Runner:
    def __init__(self, orvik, content, data):
        self.proc = subprocess.Popen(
            [orvik, "--headless", "--content", content, "--data-dir", data, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.line = 0

    def send(self, command):
        self.line += 1
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()

    def ask(self, command):
        """Runs a command that answers and returns its answer as JSON."""
        self.send(command)
        prefix = f"line {self.line}: "
        while True:
            answer = self.proc.stderr.readline()
            if not answer:
                sys.exit(f"the game ended before answering: {command}")
            if answer.startswith(prefix):
                if " = " not in answer:
                    sys.exit(answer.strip())
                return json.loads(answer.split(" = ", 1)[1])

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    orvik, content, prefix = sys.argv[1:]
    with tempfile.TemporaryDirectory() as data:
        game = Runner(orvik, content, data)
        for line in open(prefix, encoding="utf-8"):
            command = line.split("#", 1)[0].strip()
            if not command:
                continue
            if command.split()[0] in ("get", "count", "temp"):
                game.ask(command)
            else:
                game.send(command)

        shown = [name for name in FISH if game.ask(f"get {SPOT}/{name} visible")]
        if not shown:
            sys.exit("no fish on the water: the prefix must end with the catch open")
        fish = shown[0]
        weight = game.ask(f"get {SPOT}/{fish} ciezar")
        running = game.ask(f"get {SPOT}/Label2 text")

        drag = []

        def play(command):
            drag.append(command)
            game.send(command)

        finger = (0.0, 0.0)
        play("down 0 0")
        while game.ask(f"get {SPOT}/Label2 text") == running:
            x, y = game.ask(f"get {SPOT}/{fish}/Ryba position")
            # The fish follows the finger at a tenth of its travel, times its weight.
            step = (-x * 10 / weight[0], -y * 10 / weight[1])
            target = (finger[0] + step[0], finger[1] + step[1])
            if abs(target[0]) > REACH[0] or abs(target[1]) > REACH[1]:
                play(f"up {finger[0]:.1f} {finger[1]:.1f}")
                play("down 0 0")
                target = step
            finger = target
            play(f"move {finger[0]:.1f} {finger[1]:.1f}")
        play(f"up {finger[0]:.1f} {finger[1]:.1f}")
        outcome = game.ask(f"get {SPOT}/Label2 text")
        game.close()

    print(f"{fish}: {outcome}", file=sys.stderr)
    print("\n".join(drag))


if __name__ == "__main__":
    main()
