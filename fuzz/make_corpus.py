#!/usr/bin/env python3
"""Writes the seed corpus of the data-file fuzzer: small files of both block forms, whole and
damaged, built here byte by byte (not by the program's own writer)."""
import math
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def real48(v):
    if v == 0:
        return bytes(6)
    sign = 0x80 if v < 0 else 0
    m, e = math.frexp(abs(v))          # abs(v) = m * 2^e, 0.5 <= m < 1
    frac = round((m * 2 - 1) * 2 ** 39)
    if frac == 2 ** 39:
        frac, e = 0, e + 1
    b = bytearray([e - 1 + 129]) + frac.to_bytes(5, "little")
    b[5] |= sign
    return bytes(b)


def low6(d):
    return struct.pack("<d", d)[:6]


def angles(l0, b0, p):
    return low6(l0) + low6(b0) + low6(p)


def block(name=b"unknow", spots=(), date=(15, 2001, 2), time=(10, 30, 0, 0), seeing=1, quality=1,
          tri=((0.0, 0.0, 0.0),) * 3, older=False):
    day, year, month = date
    hour, minute, zone, summer = time
    first = name[:1] or b"\0"
    b0 = struct.pack("<d", tri[0][1])[0]
    out = b"" if older else b"ZOR4"
    out += bytes([len(spots), b0, len(name)]) + name + real48(12.5)
    if not older:
        out += bytes([seeing, quality, quality, 0])
    out += struct.pack("<HHHHHHHhh", year, month, month, hour, day, year, hour, minute, minute)
    out += struct.pack("<bBbBB", zone, summer, zone, summer, summer) + first
    for l0, bb, p in tri:
        out += angles(l0, bb, p)
    for number, q, rho, group, central in spots:
        r = real48(q)
        out += struct.pack("<H", number) + r[:2] + r + real48(rho)
        if not older:
            out += struct.pack("<hhhH", group, central, central, 0)
    return out


def main():
    os.makedirs(HERE, exist_ok=True)
    name = "Nováková Jiřina".encode("cp1250")
    spots = [(1, math.radians(45), 0.6, 5, 2), (2, math.radians(200), 0.3, 1, 0), (7, -1.0, 1.2, 3, 3)]
    tri = ((0.1, -0.05, 1.5), (0.09, -0.05, 1.6), (0.11, -0.04, 1.4))
    files = {
        "example.zor": block(),
        "spots.zor": block(name, spots, (1, 2000, 0), (0, 0, 0, 0), 3, 255, tri),
        "older.zor": block(spots=spots[:2], older=True),
        "mixed.zor": block(spots=spots[:1], older=True) + block(name, spots) + block(b"", older=True),
        "cut.zor": block() + block(name, spots)[:-7],
        "long-name.zor": block() + block(b"x" * 20),
        "many-spots.zor": block(spots=[spots[0]] * 21),
        "month12.zor": block(date=(1, 2001, 12)),
        "odd-time.zor": block(date=(31, 65535, 11), time=(65535, -32768, -128, 255)),
        "empty.zor": b"",
        "stray.zor": block() + b"ZOR",
    }
    for file, data in files.items():
        with open(os.path.join(HERE, file), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
