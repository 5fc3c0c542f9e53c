#!/usr/bin/env python3
"""Kills the real game with SIGKILL at each step of buying a pack, then starts it again.

The game is driven through its script on standard input, one command at a time, so it stands
still between commands: after each frame the driver looks at the console for the line that
marks the step, and kills the game there. The console and the runner's answers come through one
pipe, in the order the game wrote them, so once a command's answer is read every line the game
logged before it has been read too, however late the driver runs: the kill lands in the frame
of the step's line, never a frame later. The steps:
  purchased  the store owns the purchase; nothing is granted yet
  granted    the grant is on disk with the items; the store has not consumed it
  consumed   the store has consumed it
After each kill the game starts twice more on the same data folder, and the handful of coins
(2000) must be in the slot exactly once, the store must own nothing, and the grant must be
recorded.

    shop_kill.py ORVIK CONTENT_DIR
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import threading

ORVIK, CONTENT = sys.argv[1], sys.argv[2]
START_COINS, PACK_COINS = 100, 2000
STEPS = [
    ("purchased", "SandboxStore: purchased money_pack_1"),
    ("granted", "PurchaseGrants: save"),
    ("consumed", "SandboxStore: consumed"),
]
# Taps of the main scene: the shop button, the second pack, its buy button, the store's Buy.
TO_THE_DIALOGUE = ["press Slot1/LoadButton", "frames 5", "press RamkaStartowa/Graj", "tap 282 -318", "tap 0 -95", "tap 0 262"]
CONFIRM = "tap 140 160"
RESTART = ["press Slot1/LoadButton", "wait 4", "count coin", "notify quit"]


def fail(message, *texts):
    print("shop_kill: " + message, file=sys.stderr)
    for text in texts:
        print(text, file=sys.stderr)
    sys.exit(1)


class Game:
    """A headless run reading its script from a pipe; its console and answers kept as lines."""

    def __init__(self, data):
        self.proc = subprocess.Popen(
            [ORVIK, "--headless", "--content", CONTENT, "--data-dir", data,
             "--shared-dir", os.path.join(os.path.dirname(data), "shared"), "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1)
        self.lines = []
        self.ended = False  # the game closed its output: it has ended
        self.changed = threading.Condition()
        self.sent = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            with self.changed:
                self.lines.append(line.rstrip("\n"))
                self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        self.sent += 1

    def settle(self):
        """Returns once every command sent so far has been carried out and its lines read."""
        self.send("count coin")
        answer = "line %d: count coin" % self.sent
        # No time limit of its own: a busy machine only makes the answer later (CTest bounds the run).
        with self.changed:
            self.changed.wait_for(lambda: self.ended or any(l.startswith(answer) for l in self.lines))
            if not any(l.startswith(answer) for l in self.lines):
                fail("the game ended without answering", *self.lines)

    def saw(self, text):
        with self.changed:
            return any(text in line for line in self.lines)

    def kill(self):
        os.kill(self.proc.pid, signal.SIGKILL)
        self.proc.wait()


def read_json(path):
    with open(path, encoding="utf-8") as file:
        return json.loads(file.readline())


def owned_tokens(data):
    path = os.path.join(data, "sandbox_store_purchases.save")
    return [p["purchase_token"] for p in read_json(path)["purchases"]] if os.path.exists(path) else []


def kill_at(step, marker, data):
    game = Game(data)
    for command in TO_THE_DIALOGUE:
        game.send(command)
    game.send(CONFIRM)
    game.settle()
    for _ in range(600):
        if game.saw(marker):
            break
        game.send("frames 1")
        game.settle()
    else:
        game.kill()
        fail("%s: never saw \"%s\"" % (step, marker), *game.lines)
    game.kill()

    # The kill landed where the step says.
    grants = os.path.join(data, "purchase_grants.save")
    granted = os.path.exists(grants) and "money_pack_1" in open(grants, encoding="utf-8").read()
    owned = owned_tokens(data)
    expected = {"purchased": (False, 1), "granted": (True, 1), "consumed": (True, 0)}[step]
    if (granted, len(owned)) != expected:
        fail("%s: killed with granted=%s and %d owned purchases" % (step, granted, len(owned)), *game.lines)


def restart(data, script_path):
    run = subprocess.run(
        [ORVIK, "--headless", "--content", CONTENT, "--data-dir", data,
         "--shared-dir", os.path.join(os.path.dirname(data), "shared"), "--script", script_path],
        capture_output=True, text=True)
    if run.returncode != 0:
        fail("the restart ended with %d" % run.returncode, run.stdout, run.stderr)
    return run


def main():
    with tempfile.TemporaryDirectory(prefix="orvik-shop-kill.") as work:
        script = os.path.join(work, "restart.orvik")
        with open(script, "w", encoding="utf-8") as file:
            file.write("\n".join(RESTART) + "\n")
        for step, marker in STEPS:
            data = os.path.join(work, step, "data")
            kill_at(step, marker, data)
            grants_in_restarts = 0
            for _ in range(2):
                run = restart(data, script)
                grants_in_restarts += run.stdout.count("PurchaseGrants: granted money_pack_1")
                coins = "line 3: count coin = %d" % (START_COINS + PACK_COINS)
                if coins not in run.stderr:
                    fail("%s: the pack is not in the slot exactly once" % step, run.stdout, run.stderr)
            if owned_tokens(data):
                fail("%s: the store still owns the purchase after the restarts" % step)
            # Granted by the first restart only when the kill came before the grant was on disk.
            if grants_in_restarts != (1 if step == "purchased" else 0):
                fail("%s: the restarts granted the pack %d times" % (step, grants_in_restarts))
            ledger = read_json(os.path.join(data, "purchase_grants.save"))["granted"]
            if list(ledger.values()) != ["money_pack_1"]:
                fail("%s: the grants recorded are %s" % (step, ledger))
            print("shop_kill: killed once %s, restarted twice: the pack granted exactly once" % step)


if __name__ == "__main__":
    main()
