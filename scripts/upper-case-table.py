#!/usr/bin/env python3
"""Writes src/platform/UpperCaseTable.cpp: the upper-casing of names as Windows compares them.

Windows folds a name's case one UTF-16 code unit at a time through a fixed table: only characters
of the Basic Multilingual Plane, each to one character. A letter folds to its simple (one-letter)
capital, and only where that capital's small letter is the letter again. So "ß" stays "ß" and
"Straße" and "STRASSE" are different names; "ᾀ" (alpha with psili and iota subscript), whose full
upper case is two letters, folds to its one-letter capital "ᾈ"; and a letter that is only one
form of another does not fold to that one's capital: final sigma, the micro sign, dotless i and
long s (whose capitals lower to sigma, mu, i and s) each stay apart. Python gives only the full
mapping; where that is several letters, the simple one is the title case when that is one
letter (for each such letter Unicode's simple upper and title case agree), else there is none.
tests/platform_contract/Win32CaseFoldingTest.cpp holds the table against Windows' own, code
point by code point.

    python3 scripts/upper-case-table.py > src/platform/UpperCaseTable.cpp
"""
import unicodedata


def simple_upper(letter):
    upper = letter.upper()
    if len(upper) == 1:
        return upper
    title = letter.title()
    return title if len(title) == 1 else letter


# ASCII is left to the code, which raises a to z itself.
mapping = {}
for code in range(0x80, 0x10000):
    if 0xD800 <= code <= 0xDFFF:
        continue
    letter = chr(code)
    upper = simple_upper(letter)
    if upper != letter and ord(upper) <= 0xFFFF and upper.lower() == letter:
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
