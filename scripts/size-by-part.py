#!/usr/bin/env python3
"""Where the bytes of the shipped setup.exe go, by part, as a Markdown table.

    scripts/size-by-part.py build/win32 [build/win64 ...]

Each folder is a release build (cmake/mingw-*.cmake, CMAKE_BUILD_TYPE=Release) whose setup.exe
has been built. The link map (setup.exe.map) says which input each section's bytes came from: the
C++ library, the C runtime, the threads library, the resources, and our own code, which the
compiler optimised as one whole. That part is split further, 16 bytes at a time: the debug information
(setup.exe.debug) names the source file of each piece, and so its folder under src/, a header of
the C++ library for the library's templates compiled with our code (inlined ones included), or
the LZMA decoder's C source.
The rows add up to the file's size; what no input holds is the headers and the sections' padding.
"""
import collections
import os
import re
import subprocess
import sys

LIBRARY_ROWS = [
    ("C++ library: exceptions, run-time types, new and delete", None),
    ("C++ library: containers (trees, hash tables)", {"tree.o", "hashtable_c++0x.o", "hash_bytes.o"}),
    ("C++ library: everything else", {}),
]
SAMPLE = 16
EXCEPTION_RUNTIME = re.compile(r"^(eh_|guard|.*type_info|tinfo|dyncast|new_|del_|bad_|pure|vterminate|functional)")


def cache_value(build, name):
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith(name + ":"):
                return line.split("=", 1)[1].strip()
    sys.exit(f"{build}: {name} is not in CMakeCache.txt")


def map_rows(path):
    """(output section, input section, address, size, input file) for every input section."""
    rows = []
    output = None
    pending = None
    started = False
    with open(path) as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not started:
                started = line.startswith("Linker script and memory map")
                continue
            heading = re.match(r"^(\.\S+)\s+0x[0-9a-f]+\s+0x[0-9a-f]+", line)
            if heading:
                output = heading.group(1)
                continue
            alone = re.match(r"^ (\S+)\s*$", line)
            if alone:
                pending = alone.group(1)
                continue
            entry = re.match(r"^ (\S+)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
            if entry and output:
                section = entry.group(1) or pending
                rows.append((output, section, int(entry.group(2), 16), int(entry.group(3), 16), entry.group(4)))
            pending = None
    return rows


def input_part(output, section, source):
    """The row for an input section that does not come from our code."""
    member = re.match(r".*/([^/(]+\.a)\(([^)]+)\)$", source)
    archive, name = (member.group(1), member.group(2)) if member else (os.path.basename(source), "")
    if (section or "").startswith(".idata") or output == ".idata":
        return "import tables"
    if output == ".reloc":
        return "relocations"
    if output == ".rsrc":
        return "resources: icon, manifest, version"
    if archive == "libstdc++.a":
        if EXCEPTION_RUNTIME.match(name):
            return LIBRARY_ROWS[0][0]
        if name in LIBRARY_ROWS[1][1]:
            return LIBRARY_ROWS[1][0]
        return LIBRARY_ROWS[2][0]
    if archive in ("libgcc.a", "libgcc_eh.a"):
        return "GCC's unwinder and helpers (libgcc)"
    if archive in ("libpthread.a", "libwinpthread.a"):
        return "threads library (winpthread)"
    return "C run-time start-up (mingw-w64)"


def code_part(source_line):
    """The row for a function of our whole-program code, from where its source is."""
    path = os.path.normpath(source_line.rsplit(":", 1)[0])
    # A library's headers are reached through the links of its include root, build/layers/TARGET/.
    found = re.search(r"/src/(.+)/[^/]+$", path) or re.search(r"/layers/[^/]+/(.+)/[^/]+$", path)
    if found:
        return "src/" + found.group(1)
    if "/include/c++/" in path:
        return "C++ library templates compiled with our code"
    if "lzma" in path.lower():
        return "LZMA decoder (the SDK's C sources)"
    return "compiler-made: static initialisers, thunks"


def pieces_of(start, end):
    """(address, size) of each piece of SAMPLE bytes between start and end. Functions of the
    whole program's code are not all named (static functions of C code inlined or renamed), so its
    code is measured piece by piece: each piece goes to the source that the debug information gives
    for its first byte, the innermost function inlined there."""
    return [(address, min(SAMPLE, end - address)) for address in range(start, end, SAMPLE)]


def parts_of(build):
    program = os.path.join(build, "setup.exe")
    rows = map_rows(program + ".map")
    parts = collections.Counter()
    for output, section, address, size, source in rows:
        if output.startswith(".debug") or output == ".bss" or size == 0:
            continue
        if source.endswith(".ltrans.o"):
            if (section or "").startswith(".gcc_except_table"):
                parts["our code's unwind and exception tables"] += size
            elif output == ".text":
                pieces = pieces_of(address, address + size)
                where = subprocess.run([cache_value(build, "CMAKE_ADDR2LINE"), "-e", program + ".debug"],
                                       input="\n".join(hex(a) for a, _ in pieces), capture_output=True,
                                       text=True, check=True).stdout.splitlines()
                for (_, length), line in zip(pieces, where):
                    parts[code_part(line)] += length
            elif output in (".eh_frame", ".pdata", ".xdata"):
                parts["our code's unwind and exception tables"] += size
            else:
                parts["our code's data: texts, tables, virtual tables"] += size
        elif source.startswith("LONG ") or source.startswith("linker stubs"):
            parts["C run-time start-up (mingw-w64)"] += size
        else:
            parts[input_part(output, section, source)] += size
    parts["headers and the sections' padding"] = os.path.getsize(program) - sum(parts.values())
    return parts


def main(builds):
    if not builds:
        sys.exit(__doc__)
    columns = [parts_of(build) for build in builds]
    ours = sorted({name for parts in columns for name in parts if name.startswith("src/")})
    order = ours + [
        "C++ library templates compiled with our code",
        "LZMA decoder (the SDK's C sources)",
        "compiler-made: static initialisers, thunks",
        "our code's data: texts, tables, virtual tables",
        "our code's unwind and exception tables",
    ] + [name for name, _ in LIBRARY_ROWS] + [
        "GCC's unwinder and helpers (libgcc)",
        "threads library (winpthread)",
        "C run-time start-up (mingw-w64)",
        "import tables",
        "relocations",
        "resources: icon, manifest, version",
        "headers and the sections' padding",
    ]
    unknown = {name for parts in columns for name in parts} - set(order)
    assert not unknown, unknown
    names = [os.path.basename(os.path.normpath(build)) for build in builds]
    print("| part | " + " | ".join(f"{name} (bytes)" for name in names) + " |")
    print("|---|" + "---:|" * len(names))
    for name in order:
        if any(parts[name] for parts in columns):
            print(f"| {name} | " + " | ".join(f"{parts[name]:,}" for parts in columns) + " |")
    totals = [sum(parts.values()) for parts in columns]
    print("| **setup.exe** | " + " | ".join(f"**{total:,}** ({(total + 1023) // 1024} KiB)" for total in totals) + " |")


if __name__ == "__main__":
    main(sys.argv[1:])
