"""Times two whole processes side by side and prints one row of the bench table:
the measured command against its baseline, median wall and CPU time (user + system
of the process and its children) over RUNS alternate runs, and the two ratios.

  bench_procesos.py NAME BASENAME RUNS -- COMMAND... --- BASECOMMAND...

A word PREP=path in front of a command names a folder emptied before each run (the
copy's target), outside the timing."""
import os
import resource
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


def correr(preparar, orden):
    for carpeta in preparar:
        shutil.rmtree(carpeta, ignore_errors=True)
        os.makedirs(carpeta, exist_ok=True)
    antes = resource.getrusage(resource.RUSAGE_CHILDREN)
    t0 = time.perf_counter()
    r = subprocess.run(orden, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    muro = time.perf_counter() - t0
    despues = resource.getrusage(resource.RUSAGE_CHILDREN)
    if r.returncode != 0:
        sys.exit(f"{' '.join(orden)} failed ({r.returncode}): {r.stderr.decode(errors='replace')}")
    cpu = (despues.ru_utime - antes.ru_utime) + (despues.ru_stime - antes.ru_stime)
    return muro * 1000, cpu * 1000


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
    tm, cm, tb, cb = [], [], [], []
    for _ in range(veces):
        m = correr(*medido)
        b = correr(*referencia)
        tm.append(m[0]); cm.append(m[1]); tb.append(b[0]); cb.append(b[1])
    w, c = statistics.median(tm), statistics.median(cm)
    bw, bc = statistics.median(tb), statistics.median(cb)
    print(f"{nombre:<22}{'':>5}{w:>10.3f}{c:>10.3f}{'-':>13}{w / bw:>12.2f}{c / bc if bc > 0 else 0:>11.2f}  {base}")
    print(f"{base:<22}{'':>5}{bw:>10.3f}{bc:>10.3f}{'-':>13}{'':>12}{'':>11}")


main()
