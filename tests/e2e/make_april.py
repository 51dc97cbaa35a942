#!/usr/bin/env python3
"""Writes a month's data file: 30 days of April 2024, one observation a day.

    make_april.py OUT.zor

Built byte by byte by the fuzzer's corpus writer, not by the program's own writer. Day d
has 2 + d mod 3 spots (day 30: 2, day 29: 4, day 28: 3): spot k with Q = 30 k + d degrees,
VZ = (0.1 k + 0.01 d) of the 12.5 cm radius, k spots in its group, none central; observed
at 6 + d mod 5 h 15 min UT.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "fuzz"))
from make_corpus import block  # noqa: E402


def month():
    data = b""
    for d in range(1, 31):
        spots = [(k, math.radians(30 * k + d), 0.1 * k + 0.01 * d, k, 0) for k in range(1, 3 + d % 3)]
        data += block(b"unknow", spots, (d, 2024, 3), (6 + d % 5, 15, 0, 0))
    return data


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_april.py OUT.zor")
    with open(sys.argv[1], "wb") as out:
        out.write(month())
