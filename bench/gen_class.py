#!/usr/bin/env python3
"""Writes a class file for the benchmark: N students, one a line.

Each line holds a 6-character code and 3 to 8 points from 0 to 20, separated
by single blanks. The same N and seed always give the same bytes.

Usage: gen_class.py N OUTPUT [SEED]
"""

import random
import sys

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"


def main():
    n = int(sys.argv[1])
    out = sys.argv[2]
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 81
    rng = random.Random(seed)
    lines = []
    for _ in range(n):
        code = "".join(rng.choice(ALPHABET) for _ in range(6))
        points = [str(rng.randint(0, 20)) for _ in range(rng.randint(3, 8))]
        lines.append(code + " " + " ".join(points) + "\n")
    with open(out, "w", newline="\n") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
