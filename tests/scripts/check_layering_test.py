#!/usr/bin/env python3
"""The layering check on small source trees of its own: python3 check_layering_test.py"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check-layering"

# A tree that keeps every rule: each layer includes what it may, the game folders in a chain.
SOUND_TREE = {
    "engine/node.hpp": ["engine/math.hpp", "<vector>"],
    "engine/math.hpp": [],
    "plugins/client.hpp": ["engine/node.hpp", "plugins/recorded.hpp"],
    "plugins/recorded.hpp": [],
    "game/state/store.hpp": ["engine/node.hpp", "plugins/client.hpp", "game/state/record.hpp"],
    "game/state/record.hpp": [],
    "game/widgets/label.cpp": ["game/state/store.hpp"],
    "game/game_classes.cpp": ["game/widgets/label.cpp", "game/state/store.hpp"],
    "frontend/renderer.cpp": ["engine/node.hpp", "frontend/cache.hpp", "<SDL.h>"],
    "frontend/cache.hpp": [],
    "app/app.cpp": ["engine/node.hpp", "plugins/client.hpp", "game/game_classes.cpp", "frontend/renderer.cpp"],
}


def write_tree(root, tree):
    for name, includes in tree.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        lines = ["#pragma once"]
        lines += [f"#include {i}" if i.startswith("<") else f'#include "{i}"' for i in includes]
        path.write_text("\n".join(lines) + "\n")


def check(tree):
    with tempfile.TemporaryDirectory() as folder:
        write_tree(Path(folder), tree)
        run = subprocess.run([sys.executable, str(CHECK), folder], capture_output=True, text=True)
        return run.returncode, run.stdout


def with_includes(extra):
    tree = {name: list(includes) for name, includes in SOUND_TREE.items()}
    for name, includes in extra.items():
        tree.setdefault(name, []).extend(includes)
    return tree


class CheckLayeringTest(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        status, output = check(SOUND_TREE)
        self.assertEqual(status, 0, output)
        self.assertIn("layering ok", output)

    def test_an_include_against_the_layers_is_named_by_file_and_line(self):
        cases = [
            ("engine/node.hpp", "plugins/client.hpp", "engine/node.hpp:4"),
            ("engine/math.hpp", "game/state/store.hpp", "engine/math.hpp:2"),
            ("plugins/recorded.hpp", "game/state/record.hpp", "plugins/recorded.hpp:2"),
            ("game/state/record.hpp", "frontend/cache.hpp", "game/state/record.hpp:2"),
            ("game/widgets/label.cpp", "app/app.cpp", "game/widgets/label.cpp:3"),
            ("frontend/cache.hpp", "game/state/record.hpp", "frontend/cache.hpp:2"),
            ("frontend/cache.hpp", "plugins/client.hpp", "frontend/cache.hpp:2"),
            ("engine/math.hpp", "node.hpp", "engine/math.hpp:2"),
        ]
        for file, target, where in cases:
            with self.subTest(file=file, target=target):
                status, output = check(with_includes({file: [target]}))
                self.assertEqual(status, 1, output)
                self.assertIn(f'{where}: ', output)
                self.assertIn(f'"{target}"', output)

    def test_game_folders_that_include_one_another_fail_with_every_include_of_the_cycle(self):
        for extra, folders, wheres in [
            ({"game/state/record.hpp": ["game/widgets/label.cpp"]},
             "game/state and game/widgets", ["game/state/record.hpp:2", "game/widgets/label.cpp:2"]),
            ({"game/state/record.hpp": ["game/flow/scenes.hpp"], "game/flow/scenes.hpp": ["game/widgets/label.cpp"]},
             "game/flow, game/state and game/widgets",
             ["game/state/record.hpp:2", "game/flow/scenes.hpp:2", "game/widgets/label.cpp:2"]),
            ({"game/state/record.hpp": ["game/game_classes.cpp"]},
             "game, game/state and game/widgets", ["game/state/record.hpp:2", "game/game_classes.cpp:3"]),
        ]:
            with self.subTest(folders=folders):
                status, output = check(with_includes(extra))
                self.assertEqual(status, 1, output)
                self.assertIn(f"the game folders {folders} include one another in a cycle", output)
                for where in wheres:
                    self.assertIn(where, output)


if __name__ == "__main__":
    unittest.main()
