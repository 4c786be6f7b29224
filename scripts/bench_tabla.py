"""Prints the table of a Google Benchmark JSON result: benchmark, N, wall and CPU time,
CPU time per drawn element and the ratio to its baseline at the same N (by wall and
by CPU time; on a busy machine the CPU figures are the steadier). A benchmark that
times its baseline itself, alternately with what it measures (counters "plano_ms",
"plano_cpu_ms" and its own CPU time "cpu_ms"), is compared with that."""
import json
import sys

# Benchmark -> its baseline.
BASES = {
    "BM_AbrirGuardar": "BM_CopiaPlana",
    "BM_RedibujoImagen": "BM_PinturaVacia",
    "BM_VentanaPrincipal": "BM_VentanaVacia",
}
UNIDAD = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

datos = json.load(open(sys.argv[1]))
filas = {}
orden = []
alternos = {}  # benchmark -> (baseline wall, baseline CPU), timed within its iterations
for b in datos["benchmarks"]:
    if b.get("run_type", "iteration") != "iteration" or "error_occurred" in b:
        continue
    nombre, _, resto = b["name"].partition("/")
    # "BM_X/N:250", "BM_X/manual_time", "BM_X/N:250/manual_time"
    partes = [p for p in resto.split("/") if p and p != "manual_time"]
    n = int(partes[0].split(":")[-1]) if partes else 0
    u = UNIDAD[b["time_unit"]]
    filas[(nombre, n)] = (b["real_time"] * u, b["cpu_time"] * u)
    if "plano_ms" in b:
        filas[(nombre, n)] = (b["real_time"] * u, b["cpu_ms"])
        alternos[(nombre, n)] = (b["plano_ms"], b["plano_cpu_ms"])
    orden.append((nombre, n))

print(f"{'benchmark':<22}{'N':>5}{'wall ms':>10}{'CPU ms':>10}{'CPU µs/elem':>13}{'ratio wall':>12}{'ratio CPU':>11}  baseline")
for nombre, n in orden:
    real, cpu = filas[(nombre, n)]
    por = f"{cpu * 1000 / n:.2f}" if n else "-"
    base = BASES.get(nombre)
    rr = rc = ""
    if (nombre, n) in alternos:
        base = "plain write, alternated"
        br, bc = alternos[(nombre, n)]
        rr = f"{real / br:.2f}" if br > 0 else ""
        rc = f"{cpu / bc:.2f}" if bc > 0 else ""
    elif base and (base, n) in filas:
        br, bc = filas[(base, n)]
        rr = f"{real / br:.2f}" if br > 0 else ""
        rc = f"{cpu / bc:.2f}" if bc > 0 else ""
    print(f"{nombre:<22}{n:>5}{real:>10.3f}{cpu:>10.3f}{por:>13}{rr:>12}{rc:>11}  {base if rr else ''}")
