"""Times two whole processes side by side and prints one row of the bench table:
the measured command against its baseline, median wall and CPU time (user + system
of the process) over RUNS alternate runs, the two ratios, and the peak memory
(largest resident size) of each.

  bench_procesos.py NAME BASENAME RUNS -- COMMAND... --- BASECOMMAND...
  bench_procesos.py NAME BASENAME RUNS --alterno TIMER... -- COMMAND... --- BASECOMMAND...

With --alterno the times come from TIMER, a process that runs both sides itself, one
after the other (as many rounds as its own arguments say), and prints four medians in
ms: wall and CPU time of the measured side, then of the baseline; so
both see the same machine even when its load changes from one run to the next. The
two commands then serve only for the peak memory (and the instructions).

With VELK_INSTRUCCIONES=1 in the environment each command also runs once under
valgrind's callgrind, untimed, and the row adds the instructions each executed (the
figure no other load on the machine changes), its child processes included (a
baseline of several commands through "sh -c"); with "env VAR=... program", valgrind
runs the program, not env.

A word PREP=path in front of a command names a folder emptied before each run (the
copy's target), outside the timing. The timed runs start the command directly; the
peak memory is taken from one more run of each through velk_medir (next to this
script's build, in VELK_MEDIR) when it is there, since that small parent is itself a
process start that would otherwise be timed with both commands."""
import os
import re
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
INSTRUCCIONES = os.environ.get("VELK_INSTRUCCIONES", "") == "1"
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


def instrucciones(preparar, orden):
    """The instructions the command executes (callgrind's count), in millions."""
    for carpeta in preparar:
        shutil.rmtree(carpeta, ignore_errors=True)
        os.makedirs(carpeta, exist_ok=True)
    i = 0
    if orden and orden[0] == "env":
        i = 1
        while i < len(orden) and "=" in orden[i]:
            i += 1
    valgrind = ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", "--trace-children=yes"]
    p = subprocess.run(orden[:i] + valgrind + orden[i:], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    cuentas = re.findall(rb"Collected : (\d+)", p.stderr)
    if p.returncode != 0 or not cuentas:
        sys.exit(f"{' '.join(orden)} under callgrind failed ({p.returncode}): {p.stderr.decode(errors='replace')[-2000:]}")
    return sum(int(c) for c in cuentas) / 1e6


def main():
    nombre, base, veces = sys.argv[1], sys.argv[2], int(sys.argv[3])
    resto = sys.argv[4:]
    temporizador = None
    if resto and resto[0] == "--alterno" and "--" in resto:
        temporizador = resto[1:resto.index("--")]
        resto = resto[resto.index("--"):]
    if not resto or resto[0] != "--" or "---" not in resto:
        sys.exit(__doc__)
    corte = resto.index("---")
    medido = partir(resto[1:corte])
    referencia = partir(resto[corte + 1:])
    tm, cm, tb, cb, pm, pb = [], [], [], [], [], []
    if temporizador:
        p = subprocess.run(temporizador, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if p.returncode != 0:
            sys.exit(f"{' '.join(temporizador)} failed ({p.returncode}): {p.stderr.decode(errors='replace')}")
        w, c, bw, bc = (float(x) for x in p.stdout.split())
        pm = [correr(*medido)[2]]
        pb = [correr(*referencia)[2]]
    else:
        # One run of each first, so that both start with warm caches.
        correr(*medido)
        correr(*referencia)
        for _ in range(veces):
            m = correr(*medido)
            b = correr(*referencia)
            tm.append(m[0]); cm.append(m[1]); pm.append(m[2])
            tb.append(b[0]); cb.append(b[1]); pb.append(b[2])
        w, c = statistics.median(tm), statistics.median(cm)
        bw, bc = statistics.median(tb), statistics.median(cb)
    if MEDIR:
        pm = [correr(*medido, medir_pico=True)[2]]
        pb = [correr(*referencia, medir_pico=True)[2]]
    extra = ""
    if INSTRUCCIONES:
        im, ib = instrucciones(*medido), instrucciones(*referencia)
        extra = f", instructions {im:.1f} M against {ib:.1f} M ({im / ib:.2f})"
    print(f"{nombre:<22}{'':>5}{w:>10.3f}{c:>10.3f}{'-':>13}{w / bw:>12.2f}{c / bc if bc > 0 else 0:>11.2f}"
          f"  {base}  peak {max(pm):.1f} MiB against {max(pb):.1f} MiB{extra}")
    print(f"{base:<22}{'':>5}{bw:>10.3f}{bc:>10.3f}{'-':>13}{'':>12}{'':>11}")

main()
