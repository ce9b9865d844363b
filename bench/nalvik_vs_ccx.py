#!/usr/bin/env python3
"""Times nalvik_tri and nalvik_quad against CalculiX on the bundled plate.

Meshes examples/plate/data2d.txt with pelmiro_const 13 0 (1431 nodes, 2704
triangles) and 13 1 (1352 quadrilaterals), writes the same model as a CalculiX
deck (bench/ccx_deck.py), checks once that CalculiX's displacements agree with
the solver's to every printed digit, then runs the two programs in turn, run by
run, each as a whole process, and prints the medians and the median of the
paired ratios. CalculiX runs on one thread. Without ccx on the PATH only the
suite's programs are timed. nalvik_tri and nalvik_quad take NALVIK_THREADS from
the environment as usual.
usage: bench/nalvik_vs_ccx.py [build dir] [runs]   (default: build 21)"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
bindir = os.path.join(os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build")), "bin")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
ccx = shutil.which("ccx")
one_thread = dict(os.environ, OMP_NUM_THREADS="1", CCX_NPROC_EQUATION_SOLVER="1", CCX_NPROC_STIFFNESS="1",
                  CCX_NPROC_RESULTS="1", NUMBER_OF_CPUS="1")


def timed(cmd, cwd, env=None):
    start = time.perf_counter()
    subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def displacements_agree(work):
    """Every value as nalvik prints it, or both rounding noise of a zero: below
    half a unit in the last printed digit of the largest displacement."""
    ours = {}
    for line in open(os.path.join(work, "result_nalvik.txt")):
        t = line.split()
        ours[int(t[0])] = t[1:3]
    theirs = {}
    for line in open(os.path.join(work, "plate.dat")):
        t = line.split()
        if len(t) == 4 and t[0].isdigit():
            theirs[int(t[0])] = t[1:3]
    largest = max(abs(float(v)) for pair in ours.values() for v in pair)
    same = noise = 0
    for node, pair in ours.items():
        for mine, other in zip(pair, theirs[node]):
            if "%e" % float(other) == mine:
                same += 1
            elif abs(float(mine)) < 5e-7 * largest and abs(float(other)) < 5e-7 * largest:
                noise += 1
            else:
                sys.exit("node %d: nalvik %s, CalculiX %s" % (node, mine, other))
    return same, noise


def main():
    data = os.path.join(here, "..", "examples", "plate", "data2d.txt")
    for kind, program, k in ((0, "nalvik_tri", 3), (1, "nalvik_quad", 4)):
        work = tempfile.mkdtemp()
        try:
            shutil.copy(data, work)
            subprocess.run([os.path.join(bindir, "pelmiro_const"), "13", str(kind)], cwd=work,
                           stdout=subprocess.DEVNULL, check=True)
            header = open(os.path.join(work, "nalvik.txt")).read().split()[:3]
            name = "%s nodes, %s %s" % (header[0], header[2], "triangles" if k == 3 else "quadrilaterals")
            solver = [os.path.join(bindir, program)]
            timed(solver, work)
            if ccx:
                with open(os.path.join(work, "plate.inp"), "w") as deck:
                    subprocess.run([sys.executable, os.path.join(here, "ccx_deck.py"),
                                    os.path.join(work, "nalvik.txt"), str(k)], stdout=deck, check=True)
                timed([ccx, "-i", "plate"], work, one_thread)
                same, noise = displacements_agree(work)
                print("%s, %s: displacements agree with CalculiX: %d values to every printed digit, "
                      "%d both below 5e-7 of the largest" % (program, name, same, noise))
            ours, theirs = [], []
            for _ in range(runs):
                ours.append(timed(solver, work))
                if ccx:
                    theirs.append(timed([ccx, "-i", "plate"], work, one_thread))
            line = "%s, %s: median %.3f s (fastest %.3f)" % (program, name, statistics.median(ours), min(ours))
            if ccx:
                ratios = [a / b for a, b in zip(ours, theirs)]
                line += "; CalculiX on one thread: median %.3f s (fastest %.3f); median ratio %.2f" % (
                    statistics.median(theirs), min(theirs), statistics.median(ratios))
            print(line + (" over %d paired runs" if ccx else " over %d runs") % runs)
        finally:
            shutil.rmtree(work)


main()
