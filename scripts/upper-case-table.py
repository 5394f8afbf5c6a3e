#!/usr/bin/env python3
"""Writes src/platform/UpperCaseTable.cpp: the upper-casing of names as Windows compares them.

Windows folds a name's case one UTF-16 code unit at a time through a fixed table: only characters
of the Basic Multilingual Plane, each to one character, so "ß" stays "ß" and "Straße" and
"STRASSE" are different names. The table is taken from this Python's Unicode data, keeping only
the one-to-one mappings. Mappings from a non-ASCII letter to an ASCII one (dotless i, long s, the
Kelvin sign's lower case) are left out: Windows keeps ASCII names apart from such look-alikes.

    python3 scripts/upper-case-table.py > src/platform/UpperCaseTable.cpp
"""
import unicodedata

mapping = {}
for code in range(0x80, 0x10000):
    if 0xD800 <= code <= 0xDFFF:
        continue
    upper = chr(code).upper()
    if len(upper) == 1 and 0x80 <= ord(upper) <= 0xFFFF and ord(upper) != code:
        mapping[code] = ord(upper)

# Runs of characters a fixed step apart (1, or 2 where upper and lower case alternate) that move
# by the same distance.
codes = sorted(mapping)
runs = []
i = 0
while i < len(codes):
    first = codes[i]
    delta = mapping[first] - first
    best_last, best_step = first, 1
    for step in (1, 2):
        j, last = i, first
        while j + 1 < len(codes) and codes[j + 1] == last + step and mapping[codes[j + 1]] - codes[j + 1] == delta:
            j += 1
            last = codes[j]
        if last > best_last:
            best_last, best_step = last, step
    runs.append((first, best_last, best_step, delta))
    i += (best_last - first) // best_step + 1

print("// Written by scripts/upper-case-table.py from Unicode %s; do not edit by hand." % unicodedata.unidata_version)
print('#include "UpperCaseTable.h"')
print()
print("namespace platform {")
print()
print("const UpperCaseRun upperCaseRuns[] = {")
for first, last, step, delta in runs:
    print("    {0x%04X, 0x%04X, %d, %d}," % (first, last, step, delta))
print("};")
print()
print("const std::size_t upperCaseRunCount = sizeof upperCaseRuns / sizeof upperCaseRuns[0];")
print()
print("}  // namespace platform")
