"""Prints the table of a Google Benchmark JSON result: benchmark, N, wall and CPU time,
CPU time per drawn element and the ratio to its baseline at the same N (by wall and
by CPU time; on a busy machine the CPU figures are the steadier)."""
import json
import sys

# Benchmark -> its baseline.
BASES = {
    "BM_AbrirGuardar": "BM_CopiaPlana",
    "BM_RedibujoImagen": "BM_PinturaVacia",
    "BM_VentanaPrincipal": "BM_VentanaVacia",
    "BM_GraficoEpsBarras": "BM_GraficoEpsPlano",
    "BM_GraficoEpsLineas": "BM_GraficoEpsPlano",
}
UNIDAD = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

datos = json.load(open(sys.argv[1]))
filas = {}
orden = []
for b in datos["benchmarks"]:
    if b.get("run_type", "iteration") != "iteration" or "error_occurred" in b:
        continue
    nombre, _, resto = b["name"].partition("/")
    n = int(resto.split(":")[-1]) if resto else 0
    u = UNIDAD[b["time_unit"]]
    filas[(nombre, n)] = (b["real_time"] * u, b["cpu_time"] * u)
    orden.append((nombre, n))

print(f"{'benchmark':<22}{'N':>5}{'wall ms':>10}{'CPU ms':>10}{'CPU µs/elem':>13}{'ratio wall':>12}{'ratio CPU':>11}  baseline")
for nombre, n in orden:
    real, cpu = filas[(nombre, n)]
    por = f"{cpu * 1000 / n:.2f}" if n else "-"
    base = BASES.get(nombre)
    rr = rc = ""
    if base and (base, n) in filas:
        br, bc = filas[(base, n)]
        rr = f"{real / br:.2f}" if br > 0 else ""
        rc = f"{cpu / bc:.2f}" if bc > 0 else ""
    print(f"{nombre:<22}{n:>5}{real:>10.3f}{cpu:>10.3f}{por:>13}{rr:>12}{rc:>11}  {base if rr else ''}")
