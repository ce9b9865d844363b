"""What the benchmarks share: the yardstick (bench/direct_solve.cpp, built here
when CHOLMOD's header is on the machine), CalculiX on one thread, timed runs
and the rows of result files."""
import os
import shutil
import subprocess
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))

# the yardstick, CalculiX and the BLAS under them on one thread, as the suite's
# programs run; OMP_THREAD_LIMIT holds the parallel loops too that Debian's
# CHOLMOD runs on several threads whatever OMP_NUM_THREADS says
one_thread = dict(os.environ, OMP_NUM_THREADS="1", OMP_THREAD_LIMIT="1", OPENBLAS_NUM_THREADS="1",
                  CCX_NPROC_EQUATION_SOLVER="1", CCX_NPROC_STIFFNESS="1", CCX_NPROC_RESULTS="1", NUMBER_OF_CPUS="1")


def build_direct_solve(into):
    """The path of the yardstick built into `into`, or None without CHOLMOD."""
    include = "/usr/include/suitesparse"
    if not os.path.exists(os.path.join(include, "cholmod.h")) or not shutil.which("g++"):
        return None
    exe = os.path.join(into, "direct_solve")
    subprocess.run(["g++", "-O2", "-I" + include, os.path.join(here, "direct_solve.cpp"), "-lcholmod", "-o", exe],
                   check=True)
    return exe


def bindir(argv):
    return os.path.join(os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(here, "..", "build")), "bin")


def timed(cmd, cwd, env=None):
    start = time.perf_counter()
    subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def rows(path):
    """The values of a result file by row number."""
    out = {}
    for line in open(path):
        t = line.split()
        if t:
            out[int(t[0])] = [float(v) for v in t[1:]]
    return out


def largest_gap(ours, theirs, columns):
    """The largest difference of the first `columns` values of two row tables,
    as a fraction of the largest value of `ours`."""
    largest = max(abs(v) for r in ours.values() for v in r[:columns])
    gap = max(abs(a - b) for n, r in ours.items() for a, b in zip(r[:columns], theirs[n][:columns]))
    return gap / largest if largest else gap


def agreement(gap):
    """How near two results are, in words, from a largest_gap."""
    return "the same to every printed digit" if gap == 0 else "within %.1e of the largest" % gap


def growth(sizes, times):
    """The exponent p of time ~ size^p fitted by least squares on the logarithms."""
    import math
    xs = [math.log(s) for s in sizes]
    ys = [math.log(t) for t in times]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def workdir():
    return tempfile.mkdtemp(prefix="bench-")
