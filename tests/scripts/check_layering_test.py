#!/usr/bin/env python3
"""The layering check on small source trees of its own: python3 check_layering_test.py"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check-layering"

# A tree that keeps every rule: each layer includes what it may, a rules file takes a record.
SOUND_TREE = {
    "engine/node.hpp": ["engine/math.hpp", "<vector>"],
    "engine/math.hpp": [],
    "engine/node_2d.hpp": ["engine/node.hpp"],
    "plugins/client.hpp": ["engine/node.hpp", "plugins/recorded.hpp"],
    "plugins/recorded.hpp": [],
    "game/state/store.hpp": ["engine/node.hpp", "plugins/client.hpp", "game/state/item_data.hpp"],
    "game/state/item_data.hpp": ["engine/node.hpp"],
    "game/widgets/label.cpp": ["game/state/store.hpp"],
    "game/work/button.hpp": ["engine/node_2d.hpp", "game/widgets/label.cpp", "game/work/work_rules.hpp"],
    "game/work/work_rules.hpp": ["game/state/item_data.hpp", "engine/math.hpp"],
    "game/work/work_rules.cpp": ["game/work/work_rules.hpp"],
    "game/game_classes.cpp": ["game/widgets/label.cpp", "game/state/store.hpp", "game/work/button.hpp"],
    "frontend/renderer.cpp": ["engine/node.hpp", "frontend/cache.hpp", "<SDL.h>"],
    "frontend/cache.hpp": [],
    "app/app.cpp": ["engine/node.hpp", "plugins/client.hpp", "game/game_classes.cpp", "frontend/renderer.cpp"],
    "tools/balance/route.cpp": ["game/work/work_rules.hpp", "tools/balance/route.hpp"],
    "tools/balance/route.hpp": [],
}
# The class declarations the tree's headers hold, so that the check can tell node headers.
CLASSES = {
    "engine/node.hpp": "class Node {};",
    "engine/node_2d.hpp": "class Node2D : public Node {};",
    "game/state/item_data.hpp": "class ItemData final : public Node {};",
    "game/work/button.hpp": "class Button : public Node2D, public Pressable {};",
    "game/work/work_rules.hpp": "struct WorkTerms { int length; };",
}


def write_tree(root, tree):
    for name, includes in tree.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        lines = ["#pragma once"]
        lines += [f"#include {i}" if i.startswith("<") else f'#include "{i}"' for i in includes]
        lines += [CLASSES.get(name, "")]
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

    def test_a_feature_folder_includes_only_the_folders_below_it(self):
        cases = [
            ("game/state/store.hpp", "game/widgets/label.cpp", "game/state may not include"),
            ("game/widgets/label.cpp", "game/work/button.hpp", "game/widgets may not include"),
            ("game/work/button.hpp", "game/game_classes.cpp", "game/work may not include"),
            ("tools/balance/route.cpp", "frontend/cache.hpp", "tools may not include"),
            ("tools/balance/route.cpp", "app/app.cpp", "tools may not include"),
            ("game/flow/scenes.hpp", "game/state/store.hpp", "game/flow is no layer of the layering table"),
        ]
        for file, target, fault in cases:
            with self.subTest(file=file, target=target):
                status, output = check(with_includes({file: [target]}))
                self.assertEqual(status, 1, output)
                self.assertIn(fault, output)

    def test_a_rules_file_includes_no_node_header_but_records(self):
        for rules in ["game/work/work_rules.hpp", "game/work/work_rules.cpp"]:
            with self.subTest(rules=rules):
                status, output = check(with_includes({rules: ["game/work/button.hpp"]}))
                self.assertEqual(status, 1, output)
                self.assertIn(f'a rules file includes the node header "game/work/button.hpp"', output)
        for header in ["engine/node_2d.hpp", "engine/node.hpp"]:
            with self.subTest(header=header):
                status, output = check(with_includes({"game/work/work_rules.cpp": [header]}))
                self.assertEqual(status, 1, output)
                self.assertIn(f'node header "{header}"', output)


if __name__ == "__main__":
    unittest.main()
