"""Times two whole processes side by side and prints one row of the bench table:
the measured command against its baseline, median wall and CPU time (user + system
of the process) over RUNS alternate runs, the two ratios, and the peak memory
(largest resident size) of each.

  bench_procesos.py NAME BASENAME RUNS -- COMMAND... --- BASECOMMAND...

A word PREP=path in front of a command names a folder emptied before each run (the
copy's target), outside the timing. The timed runs start the command directly; the
peak memory is taken from one more run of each through velk_medir (next to this
script's build, in VELK_MEDIR) when it is there, since that small parent is itself a
process start that would otherwise be timed with both commands."""
import os
import shutil
import statistics
import subprocess
import sys
import time


def partir(argumentos):
    preparar = []
    while argumentos and argumentos[0].startswith("PREP="):
        preparar.append(argumentos.pop(0)[5:])
    return preparar, argumentos


MEDIR = os.environ.get("VELK_MEDIR", "")
PICO = "/tmp/velk_bench_pico.%d" % os.getpid()


def correr(preparar, orden, medir_pico=False):
    for carpeta in preparar:
        shutil.rmtree(carpeta, ignore_errors=True)
        os.makedirs(carpeta, exist_ok=True)
    if medir_pico:
        orden = [MEDIR, PICO] + orden
    t0 = time.perf_counter()
    p = subprocess.Popen(orden, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    error = p.stderr.read()
    _, estado, uso = os.wait4(p.pid, 0)
    muro = time.perf_counter() - t0
    p.returncode = os.waitstatus_to_exitcode(estado)
    if p.returncode != 0:
        sys.exit(f"{' '.join(orden)} failed ({p.returncode}): {error.decode(errors='replace')}")
    cpu = uso.ru_utime + uso.ru_stime
    pico = uso.ru_maxrss
    if medir_pico:
        with open(PICO) as f:
            pico = int(f.read())
        os.remove(PICO)
    return muro * 1000, cpu * 1000, pico / 1024


def main():
    nombre, base, veces = sys.argv[1], sys.argv[2], int(sys.argv[3])
    resto = sys.argv[4:]
    if not resto or resto[0] != "--" or "---" not in resto:
        sys.exit(__doc__)
    corte = resto.index("---")
    medido = partir(resto[1:corte])
    referencia = partir(resto[corte + 1:])
    # One run of each first, so that both start with warm caches.
    correr(*medido)
    correr(*referencia)
    tm, cm, tb, cb, pm, pb = [], [], [], [], [], []
    for _ in range(veces):
        m = correr(*medido)
        b = correr(*referencia)
        tm.append(m[0]); cm.append(m[1]); pm.append(m[2])
        tb.append(b[0]); cb.append(b[1]); pb.append(b[2])
    if MEDIR:
        pm = [correr(*medido, medir_pico=True)[2]]
        pb = [correr(*referencia, medir_pico=True)[2]]
    w, c = statistics.median(tm), statistics.median(cm)
    bw, bc = statistics.median(tb), statistics.median(cb)
    print(f"{nombre:<22}{'':>5}{w:>10.3f}{c:>10.3f}{'-':>13}{w / bw:>12.2f}{c / bc if bc > 0 else 0:>11.2f}"
          f"  {base}  peak {max(pm):.1f} MiB against {max(pb):.1f} MiB")
    print(f"{base:<22}{'':>5}{bw:>10.3f}{bc:>10.3f}{'-':>13}{'':>12}{'':>11}")

main()
