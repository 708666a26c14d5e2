#!/usr/bin/env python3
"""Reads every #include of every source and header and reports each one that
goes against the layering of the libraries:

  order     an engine-layer library includes only itself and the engine
            libraries before it
  game      the engine layer never includes the game layer
  platform  SDL, GL, AL and ALUT headers are included only under src/platform,
            and no platform header that brings them in is included elsewhere
  layer     every folder of src/ belongs to one of the two layers
  above     a sub-folder named by --above is a library of its own that sits
            above the rest of its folder: the folder's other files never
            include it (the interior model reaches the place view through
            its hooks)

Quoted and angle includes count alike. Each breach is printed as
file:line: rule: text, and the exit status is 1 when there is any.

usage: include_check.py ROOT --engine LIB... --game LIB... [--also DIR...]
                        [--above DIR...]
ROOT holds src/; the engine list is in dependency order. The folders named
by --also (relative to ROOT) are checked for the platform rule only; those
named by --above are relative to src/ (interior/placeview).
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_EXTS = ('.h', '.hpp', '.inc', '.c', '.cc', '.cpp')
# Headers of the libraries that only the platform layer may see.
PLATFORM_ONLY = re.compile(r'^(SDL[^/]*\.h|SDL2/.*|GL/.*|GLES\d*/.*|EGL/.*|KHR/.*|AL/.*|al\.h|alc\.h|alut\.h)$')


def source_files(top):
    for dirpath, dirnames, filenames in os.walk(top):
        dirnames.sort()
        for name in sorted(filenames):
            if name.endswith(SOURCE_EXTS):
                yield os.path.normpath(os.path.join(dirpath, name))


def includes(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(2), line.strip()


def library_of(src, path):
    """The first folder under src/ that holds path, or None."""
    rel = os.path.relpath(path, src)
    head = rel.split(os.sep)[0]
    return None if head.startswith('..') or head == rel else head


class Checker:
    def __init__(self, root, engine, game, above=()):
        self.root = root
        self.above = [os.path.normpath(a) for a in above]
        self.src = os.path.join(root, 'src')
        self.engine = engine
        self.game = game
        self.breaches = []
        self.unknown = set()
        self.leaky = self.leaky_platform_headers()

    def report(self, path, number, rule, text):
        self.breaches.append((os.path.relpath(path, self.root), number, rule, text))

    def included_library(self, path, name):
        """The library an include names: the included file's own folder when it
        sits beside the includer, else the first component of the name."""
        beside = os.path.join(os.path.dirname(path), name)
        if os.path.isfile(beside):
            return library_of(self.src, os.path.normpath(beside))
        head = name.split('/')[0]
        return head if head in self.engine or head in self.game else None

    def resolve(self, path, name):
        """The file of src/ an include names, or None."""
        for candidate in (os.path.join(os.path.dirname(path), name), os.path.join(self.src, name)):
            if os.path.isfile(candidate):
                return os.path.normpath(candidate)
        return None

    def leaky_platform_headers(self):
        """The headers of src/platform that bring SDL, GL or AL headers in,
        themselves or through other headers of ours, each with the include
        that does it."""
        platform = os.path.join(self.src, 'platform')
        direct = {}
        includes_of = {}
        for path in source_files(platform):
            if path.endswith('.cpp') or path.endswith('.c') or path.endswith('.cc'):
                continue
            includes_of[path] = []
            for _, name, _ in includes(path):
                if PLATFORM_ONLY.match(name):
                    direct.setdefault(path, name)
                else:
                    target = self.resolve(path, name)
                    if target:
                        includes_of[path].append(target)
        leaky = dict(direct)
        changed = True
        while changed:
            changed = False
            for path, targets in includes_of.items():
                if path in leaky:
                    continue
                for target in targets:
                    if target in leaky:
                        leaky[path] = leaky[target]
                        changed = True
                        break
        return leaky

    def check_src(self):
        for path in source_files(self.src):
            lib = library_of(self.src, path)
            if lib is None:
                continue
            if lib not in self.engine and lib not in self.game:
                if lib not in self.unknown:
                    self.unknown.add(lib)
                    self.report(path, 1, 'layer', 'src/%s is in neither the engine nor the game layer' % lib)
                continue
            for number, name, text in includes(path):
                if PLATFORM_ONLY.match(name):
                    if lib != 'platform':
                        self.report(path, number, 'platform', text + '  (SDL, GL and AL belong to src/platform)')
                    continue
                if lib != 'platform':
                    target = self.resolve(path, name)
                    if target in self.leaky:
                        self.report(path, number, 'platform', text + '  (it brings in <%s>; platform headers '
                                    'forward-declare what they expose)' % self.leaky[target])
                self.check_above(path, number, name, text)
                if lib in self.game:
                    continue
                target = self.included_library(path, name)
                if target is None or target == lib:
                    continue
                if target in self.game:
                    self.report(path, number, 'game', text + '  (engine library %s includes game library %s)' % (lib, target))
                elif self.engine.index(target) > self.engine.index(lib):
                    self.report(path, number, 'order', text + '  (%s may not include %s, which comes after it)' % (lib, target))

    def check_above(self, path, number, name, text):
        rel = os.path.relpath(path, self.src)
        target = self.resolve(path, name)
        if target is None:
            return
        target_rel = os.path.relpath(target, self.src)
        for sub in self.above:
            folder = sub.split(os.sep)[0]
            inside = rel.startswith(sub + os.sep)
            if rel.startswith(folder + os.sep) and not inside and target_rel.startswith(sub + os.sep):
                self.report(path, number, 'above', text + '  (%s is a library above the rest of %s/)' % (sub, folder))

    def check_platform_only(self, top):
        for path in source_files(os.path.join(self.root, top)):
            for number, name, text in includes(path):
                if PLATFORM_ONLY.match(name):
                    self.report(path, number, 'platform', text + '  (SDL, GL and AL belong to src/platform)')
                else:
                    target = self.resolve(path, name)
                    if target in self.leaky:
                        self.report(path, number, 'platform', text + '  (it brings in <%s>; platform headers '
                                    'forward-declare what they expose)' % self.leaky[target])


def main():
    parser = argparse.ArgumentParser(description='Checks the includes against the library order.')
    parser.add_argument('root')
    parser.add_argument('--engine', nargs='+', required=True)
    parser.add_argument('--game', nargs='+', required=True)
    parser.add_argument('--also', nargs='*', default=[])
    parser.add_argument('--above', nargs='*', default=[])
    args = parser.parse_args()

    checker = Checker(args.root, args.engine, args.game, args.above)
    checker.check_src()
    for top in args.also:
        checker.check_platform_only(top)
    for path, number, rule, text in sorted(checker.breaches):
        print('%s:%d: %s: %s' % (path, number, rule, text))
    if checker.breaches:
        print('%d include breach(es)' % len(checker.breaches))
        return 1
    print('includes follow the library order')
    return 0


if __name__ == '__main__':
    sys.exit(main())
