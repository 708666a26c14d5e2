#!/usr/bin/env python3
"""Generates the TxtRes accessors and the table objects (TxtAccessors.cpp, for
the core library) and the list data from which the sample data kit writes the
T_*.TXR files (TxtList.cpp, for the kit's writers) out of data/texts/texts.list.

usage: textgen.py LIST OUTDIR
"""
import os
import re
import sys

ORDER = ("BASIC CKCONT MESS KQ INTER GAMEOP HELP HELP2 HELP3 IDETAIL CHEFIN BOTBAR RECIPE "
         "SANDB CUSTIN ADVENT PROGRE ERROR RESTIN CHEFAS CUST4 WINLOS TIPSIN NEW NEW2").split()
MAX_LINE = 511
ENTRY = re.compile(r"^([A-Z0-9_-]{1,8}) (-?\d+) (-|=|[isf]{1,3}|i\*) \| (.*)$")


def fail(where, message):
    sys.exit(f"{where}: {message}")


def read_list(path):
    tables = {}
    current = None
    with open(path, encoding="cp1252") as f:
        for number, line in enumerate(f, 1):
            where = f"{path}:{number}"
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            m = re.fullmatch(r"\[([A-Z0-9]+)\]", line)
            if m:
                current = m.group(1)
                if current not in ORDER or current in tables:
                    fail(where, f"unknown or repeated table {current}")
                tables[current] = []
                continue
            m = ENTRY.match(line)
            if not m or current is None:
                fail(where, "not an entry line")
            cat, num, params, text = m.group(1), int(m.group(2)), m.group(3), m.group(4)
            if "  " in text or text != text.strip():
                fail(where, "texts hold no runs of blanks and no leading or trailing blanks")
            for key in tables[current]:
                if key[0] == cat and key[1] == num:
                    fail(where, f"{cat} {num} is listed twice")
            tables[current].append((cat, num, params, text))
    missing = [t for t in ORDER if t not in tables]
    if missing:
        fail(path, f"tables missing: {missing}")
    return tables


def with_ids(entries):
    """Entries in file order with their ids: by-id entries first, in order of
    their id, then the others numbered on from the highest id."""
    by_id = sorted((e for e in entries if e[0] == "ID"), key=lambda e: e[1])
    rest = [e for e in entries if e[0] != "ID"]
    next_id = (by_id[-1][1] if by_id else 0) + 1
    out = [(e[1], e) for e in by_id]
    for e in rest:
        out.append((next_id, e))
        next_id += 1
    return out


def c_string(text):
    out = []
    for b in text.encode("cp1252"):
        if b == 0x22 or b == 0x5C:
            out.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F and b != 0x3F:
            out.append(chr(b))
        else:
            out.append("\\%03o" % b)
    return '"' + "".join(out) + '"'


CTYPE = {"i": "int32_t", "s": "const char*", "f": "double"}
SAMPLE = {"i": ["11", "22", "33"], "s": ['"alpha"', '"beta"', '"gamma"'], "f": ["1.5", "2.25", "3.75"]}


def accessor(table, cat, num, params):
    name = f"{table.lower()}_{'id' if cat == 'ID' else cat.lower()}_{num}"
    kinds = "i" if params == "i*" else ("" if params == "-" else params)
    decl = ", ".join(f"{CTYPE[k]} a{i + 1}" for i, k in enumerate(kinds))
    passed = ["a1", "a1"] if params == "i*" else [f"a{i + 1}" for i in range(len(kinds))]
    sample = [SAMPLE[k][i] for i, k in enumerate(kinds)]
    expected = [sample[0], sample[0]] if params == "i*" else sample
    return name, decl, passed, sample, expected


def generate(tables, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    decls, defs, calls = [], [], []
    for t in ORDER:
        decls.append(f"void load_{t.lower()}();")
        defs.append(f'void TxtRes::load_{t.lower()}() {{ load("RESOURCE\\\\T_{t}.TXR"); }}')
    list_data = []
    for t in ORDER:
        lines = []
        for ident, (cat, num, params, text) in with_ids(tables[t]):
            prefix = f"{ident}|{'ID' if cat == 'ID' else cat}|{num}|"
            if len(prefix) + len(text.encode("cp1252")) > MAX_LINE:
                fail(t, f"{cat} {num}: line longer than {MAX_LINE} characters")
            lines.append(f"    {{{ident}, {c_string(cat)}, {num}, {c_string(text)}}},")
            if params == "=":
                continue
            name, decl, passed, sample, expected = accessor(t, cat, num, params)
            decls.append(f"const char* {name}({decl}) const;")
            args = "".join(", " + a for a in passed)
            if cat == "ID":
                body = f"return find_by_id({num}{args});"
            else:
                body = f"return find({c_string(cat)}, {num}{args});"
            defs.append(f"const char* TxtRes::{name}({decl}) const {{ {body} }}")
            exp = "".join(", " + a for a in expected)
            calls.append(
                f'    {{"{name}", &txt_{t.lower()}, {c_string(text)}, [] {{ return std::string(txt_{t.lower()}.'
                f'{name}({", ".join(sample)})); }}, [](const char* tmpl) {{ return std::string(TxtRes::format_text(tmpl{exp})); }}}},')
        list_data.append((t, lines))

    header = "// Generated by tools/textgen from data/texts/texts.list; do not edit.\n"
    write(out_dir, "TxtAccessors.inc", header + "\n".join("    " + d for d in decls) + "\n")
    write(out_dir, "TxtTables.inc", header + "".join(f"extern TxtRes txt_{t.lower()};\n" for t in ORDER))
    cpp = [header, '#include "core/text/TxtRes.h"', ""]
    cpp += [f"TxtRes txt_{t.lower()};" for t in ORDER]
    cpp += ["", "const TxtTable txt_tables[25] = {"]
    cpp += [f'    {{&txt_{t.lower()}, "RESOURCE\\\\T_{t}.TXR", &TxtRes::load_{t.lower()}}},' for t in ORDER]
    cpp += ["};", ""] + defs + [""]
    write(out_dir, "TxtAccessors.cpp", "\n".join(cpp))
    # The list data is only for the sample data kit and the tests: it goes
    # into the kit's writers library, not into the game.
    lst = [header, '#include "writers/TxrWriter.h"', ""]
    for t, lines in list_data:
        lst += [f"static const TxrLine list_{t.lower()}[] = {{"] + lines + ["};"]
    lst += ["", "const TxtListTable txt_list[25] = {"]
    lst += [f'    {{"T_{t}", list_{t.lower()}, sizeof list_{t.lower()} / sizeof list_{t.lower()}[0]}},' for t in ORDER]
    lst += ["};", ""]
    write(out_dir, "TxtList.cpp", "\n".join(lst))
    write(out_dir, "TxtAccessorCalls.inc", header + "\n".join(calls) + "\n")


def write(out_dir, name, text):
    path = os.path.join(out_dir, name)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    generate(read_list(sys.argv[1]), sys.argv[2])


if __name__ == "__main__":
    main()
