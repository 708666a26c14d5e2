#!/usr/bin/env python3
"""Runs the include check on its fixture trees: the clean tree passes, and the
tree with one planted breach of each kind reports exactly those, each at its
file and line."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, 'include_check.py')
FIXTURE = os.path.join(HERE, 'includecheck-fixture')
LAYERS = ['--engine', 'platform', 'core', 'engine', '--game', 'game', 'app', '--also', 'tools', '--above', 'game/view']

EXPECTED = [
    'src/core/File.cpp:3: order:',
    'src/engine/Vga.cpp:5: game:',
    'src/engine/Vga.h:3: platform:',
    'src/extra/Extra.h:1: layer:',
    'src/game/Game.h:3: platform:',
    'src/game/Model.cpp:2: above:',
    'tools/kit/Kit.cpp:2: platform:',
]


def run(tree):
    result = subprocess.run([sys.executable, CHECK, os.path.join(FIXTURE, tree)] + LAYERS,
                            capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines()


def main():
    failures = []
    code, lines = run('clean')
    if code != 0:
        failures.append('clean tree: exit %d\n  %s' % (code, '\n  '.join(lines)))

    code, lines = run('breaches')
    if code != 1:
        failures.append('breach tree: exit %d, expected 1' % code)
    found = [line for line in lines if ':' in line and not line.endswith('breach(es)')]
    for want in EXPECTED:
        if not any(line.startswith(want) for line in found):
            failures.append('breach not reported: ' + want)
    for line in found:
        if not any(line.startswith(want) for want in EXPECTED):
            failures.append('unexpected report: ' + line)

    for failure in failures:
        print(failure)
    if failures:
        return 1
    print('include check finds every planted breach and passes the clean tree')
    return 0


if __name__ == '__main__':
    sys.exit(main())
