#!/usr/bin/env python3
"""Times tombrel, whole runs, on the unit square of 80, 160 and 234 cells a side
(6561, 25921 and 55225 nodes; bench/unit_grid.py N thermal: the left edge
clamped, every node heated by 50), run by run against the yardstick, a sparse
Cholesky solve of the same equations by CHOLMOD that reads the same files and
writes the same five result files (bench/direct_solve.cpp, built here when
libsuitesparse-dev is there), both on one thread, and against CalculiX on one
thread solving the same model (bench/ccx_deck.py) when ccx is on the PATH.

Before the timing, each size checks once that the yardstick's displacements lie
within 1e-6 of the largest of tombrel's, and says how far CalculiX's lie. The
figures are the medians over the rounds, the medians of the paired ratios, and
the growth of the time with the node count.
usage: bench/tombrel.py [build dir] [rounds]   (default: build 5)"""
import os
import shutil
import statistics
import subprocess
import sys

from yardstick import agreement, bindir, build_direct_solve, growth, largest_gap, one_thread, rows, timed, workdir, here

suite = os.path.join(bindir(sys.argv), "tombrel")
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
sizes = (80, 160, 234)


def main():
    work = workdir()
    direct = build_direct_solve(work)
    ccx = shutil.which("ccx")
    nodes = []
    medians = {"tombrel": [], "direct": [], "ccx": []}
    for n in sizes:
        subprocess.run([sys.executable, os.path.join(here, "unit_grid.py"), str(n), "thermal"], cwd=work, check=True)
        nodes.append((n + 1) ** 2)
        runs = {"tombrel": [suite]}
        timed(runs["tombrel"], work)
        ours = rows(os.path.join(work, "result_nalvik.txt"))
        if direct:
            runs["direct"] = [direct, "thermal"]
            timed(runs["direct"], work, one_thread)
            gap = largest_gap(ours, rows(os.path.join(work, "result_nalvik.txt")), 2)
            print("%d nodes: the yardstick's displacements %s of tombrel's" % (nodes[-1], agreement(gap)))
            if gap > 1e-6:
                sys.exit("the yardstick solves other equations")
        if ccx:
            with open(os.path.join(work, "plate.inp"), "w") as deck:
                subprocess.run([sys.executable, os.path.join(here, "ccx_deck.py"), "nalvik.txt", "3", "init_heat.txt",
                                "result_brundel.txt"], cwd=work, stdout=deck, check=True)
            runs["ccx"] = [ccx, "-i", "plate"]
            timed(runs["ccx"], work, one_thread)
            theirs = {}
            for line in open(os.path.join(work, "plate.dat")):
                t = line.split()
                if len(t) == 4 and t[0].isdigit():
                    theirs[int(t[0])] = [float(v) for v in t[1:3]]
            print("%d nodes: CalculiX's displacements %s of tombrel's" % (nodes[-1], agreement(largest_gap(ours, theirs, 2))))
        times = {k: [] for k in runs}
        for _ in range(rounds):
            for k, cmd in runs.items():
                times[k].append(timed(cmd, work, None if k == "tombrel" else one_thread))
        line = "%d nodes: tombrel %.2f s" % (nodes[-1], statistics.median(times["tombrel"]))
        for k, name in (("direct", "the yardstick"), ("ccx", "CalculiX")):
            if k in times:
                ratios = [a / b for a, b in zip(times["tombrel"], times[k])]
                line += "; %s %.2f s, ratio %.2f (%.2f to %.2f)" % (
                    name, statistics.median(times[k]), statistics.median(ratios), min(ratios), max(ratios))
        for k in times:
            medians[k].append(statistics.median(times[k]))
        print(line + " over %d rounds" % rounds)
    print("growth with the node count: " + ", ".join(
        "%s nodes^%.2f" % (k, growth(nodes, v)) for k, v in medians.items() if v))
    shutil.rmtree(work)


main()
