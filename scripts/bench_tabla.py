"""Prints the table of a Google Benchmark JSON result: benchmark, N, time, time per
element and the ratio to its baseline (the same N)."""
import json
import sys

# Benchmark -> its baseline.
BASES = {
    "BM_AbrirGuardar": "BM_CopiaPlana",
    "BM_Abrir": "BM_CopiaPlana",
    "BM_Guardar": "BM_CopiaPlana",
    "BM_RedibujoImagen": "BM_PinturaVacia",
    "BM_RedibujoGrabador": "BM_PinturaVacia",
    "BM_VentanaPrincipal": "BM_VentanaVacia",
}

datos = json.load(open(sys.argv[1]))
filas = {}
orden = []
for b in datos["benchmarks"]:
    if b.get("run_type", "iteration") != "iteration":
        continue
    nombre, _, resto = b["name"].partition("/")
    n = int(resto.split(":")[-1]) if resto else 0
    unidad = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    filas[(nombre, n)] = b["real_time"] * unidad
    orden.append((nombre, n))

print(f"{'benchmark':<22}{'N':>5}{'time ms':>12}{'µs/element':>12}{'ratio':>8}  baseline")
for nombre, n in orden:
    t = filas[(nombre, n)]
    por = f"{t * 1000 / n:.2f}" if n else "-"
    base = BASES.get(nombre)
    razon = ""
    if base and (base, n) in filas and filas[(base, n)] > 0:
        razon = f"{t / filas[(base, n)]:.2f}"
    print(f"{nombre:<22}{n:>5}{t:>12.3f}{por:>12}{razon:>8}  {base if razon else ''}")
