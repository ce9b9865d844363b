#!/usr/bin/env python3
"""Times gresolt_tri per step on the lid-driven cavity at Re 10 (bench/unit_grid.py
N flow) of 32, 64 and 100 cells a side (1089, 4225 and 10201 nodes), run by
run against the yardstick: the same scheme with the pressure matrix factorised
once by CHOLMOD (bench/direct_solve.cpp, built here when libsuitesparse-dev is
there; without it gresolt_tri is timed alone), both on one thread.

A step's time is taken between two "Count = " lines of the console (each 20
steps apart, after the velocity file of its output is written), over the same
outputs of both programs, which are stopped there. The figures are the medians
over the rounds, the median of the paired ratios, and the growth of the time per
step with the node count (the exponent of a least-squares fit). Once per size,
gresolt_tri's velocities after 400 steps (output 20) are compared with the
yardstick's after its own 400 steps, as a fraction of the largest velocity.
With --whole, one whole run of 20000 steps of each at 10201 nodes is timed too.
usage: bench/gresolt_tri.py [build dir] [rounds] [--whole]   (default: build 5)"""
import os
import signal
import subprocess
import statistics
import sys
import time

from yardstick import agreement, bindir, build_direct_solve, growth, largest_gap, one_thread, rows, timed, workdir, here

args = [a for a in sys.argv if a != "--whole"]
whole = len(args) < len(sys.argv)
suite = os.path.join(bindir(args), "gresolt_tri")
rounds = int(args[2]) if len(args) > 2 else 5
# the outputs between which a step is timed, per mesh: a second or two of steps
windows = {32: (1, 201), 64: (1, 101), 100: (1, 51)}


def per_step(cmd, cwd, first, last, snapshot=None):
    """Seconds per step between outputs `first` and `last`; with `snapshot`, the
    velocity rows of output 20 (step 400) as well. One thread."""
    p = subprocess.Popen(["stdbuf", "-oL"] + cmd, cwd=cwd, env=one_thread, stdout=subprocess.PIPE, text=True)
    t, rows20 = {}, None
    for line in p.stdout:
        if not line.startswith("Count = "):
            continue
        count = int(line.split()[2])
        if count in (first, last):
            t[count] = time.monotonic()
        if snapshot and count == 20:
            # the output's velocity file is whole before its count is printed,
            # under its temporary name until the pressure file joins it
            os.kill(p.pid, signal.SIGSTOP)
            tmp = os.path.join(cwd, "result_gresolt.txt.tmp")
            rows20 = rows(tmp if os.path.exists(tmp) else os.path.join(cwd, "result_gresolt.txt"))
            os.kill(p.pid, signal.SIGCONT)
        if count == last:
            break
    p.kill()
    p.wait()
    return (t[last] - t[first]) / (20 * (last - first)), rows20


def main():
    work = workdir()
    direct = build_direct_solve(work)
    nodes, ours_ms, theirs_ms = [], [], []
    for n, (first, last) in windows.items():
        subprocess.run([sys.executable, os.path.join(here, "unit_grid.py"), str(n), "flow"], cwd=work, check=True)
        nodes.append((n + 1) ** 2)
        ours, theirs = [], []
        for r in range(rounds):
            step, rows20 = per_step([suite], work, first, last, snapshot=(r == 0 and direct is not None))
            ours.append(step)
            if direct:
                theirs.append(per_step([direct, "flow"], work, first, last)[0])
            if rows20:
                subprocess.run([direct, "flow", "400"], cwd=work, env=one_thread, stdout=subprocess.DEVNULL, check=True)
                gap = largest_gap(rows(os.path.join(work, "result_gresolt.txt")), rows20, 2)
                print("%d nodes: velocities after 400 steps %s of the yardstick's" % (nodes[-1], agreement(gap)))
        ours_ms.append(statistics.median(ours) * 1e3)
        line = "%d nodes, steps %d to %d: gresolt_tri %.3f ms per step" % (
            nodes[-1], 20 * first, 20 * last, ours_ms[-1])
        if direct:
            theirs_ms.append(statistics.median(theirs) * 1e3)
            ratios = [a / b for a, b in zip(ours, theirs)]
            line += ", factorised once %.3f ms; median ratio %.2f (%.2f to %.2f)" % (
                theirs_ms[-1], statistics.median(ratios), min(ratios), max(ratios))
        print(line + " over %d rounds" % rounds)
    line = "growth with the node count: gresolt_tri nodes^%.2f" % growth(nodes, ours_ms)
    if direct:
        line += ", factorised once nodes^%.2f" % growth(nodes, theirs_ms)
    print(line)
    if whole:
        for name, cmd in (("gresolt_tri", [suite]), ("factorised once", [direct, "flow"] if direct else None)):
            if cmd:
                print("%s, 10201 nodes, 20000 steps: %.1f s" % (name, timed(cmd, work, one_thread)))
    subprocess.run(["rm", "-rf", work])


main()
