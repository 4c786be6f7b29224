"""A save reaches the disk: the copy tool saves the demonstration case over an older
copy of it under strace, and the trace must show each new file flushed (fsync) before
it is renamed into place, and its folder flushed after every new name stands and
before the old files set aside are removed.

  comprobar_durable.py CASECOPY SCHEME OUTPUT_FOLDER

Exits 77 (skipped) when strace is not there or cannot trace in this sandbox."""
import os
import re
import shutil
import subprocess
import sys

OMITIDA = 77


def main():
    herramienta, esquema, salida = sys.argv[1], sys.argv[2], os.path.abspath(sys.argv[3])
    strace = shutil.which("strace")
    if not strace or subprocess.run([strace, "-o", os.devnull, "true"], capture_output=True).returncode != 0:
        print("strace cannot trace here")
        return OMITIDA
    shutil.rmtree(salida, ignore_errors=True)
    os.makedirs(salida)
    # The older copy, then the save over it, traced.
    subprocess.run([herramienta, esquema, salida], check=True, capture_output=True)
    traza = os.path.join(os.path.dirname(salida), os.path.basename(salida) + ".strace")
    # The leak checker of a sanitized build cannot run under a tracer.
    entorno = dict(os.environ)
    entorno["ASAN_OPTIONS"] = ":".join(filter(None, [entorno.get("ASAN_OPTIONS", ""), "detect_leaks=0"]))
    p = subprocess.run([strace, "-f", "-y", "-qq", "-o", traza, "-e",
                        "trace=fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat", herramienta, esquema, salida],
                       capture_output=True, env=entorno)
    if p.returncode != 0:
        print(f"the traced save failed ({p.returncode}): {p.stderr.decode(errors='replace')}")
        return 1
    with open(traza, encoding="utf-8", errors="replace") as f:
        lineas = [l for l in f if "= -1" not in l and "resumed" not in l]

    volcados = []  # (position, path)
    renombres = []  # (position, origin, target)
    borrados = []  # (position, path)
    for i, l in enumerate(lineas):
        if m := re.search(r"\b(?:fsync|fdatasync)\(\d+<([^>]*)>\)", l):
            volcados.append((i, m.group(1)))
        elif m := re.search(r"\brename\w*\((?:[^\"]*)\"([^\"]*)\",(?:[^\"]*)\"([^\"]*)\"", l):
            renombres.append((i, m.group(1), m.group(2)))
        elif m := re.search(r"\bunlink\w*\((?:[^\"]*)\"([^\"]*)\"", l):
            borrados.append((i, m.group(1)))

    fallas = []
    puestos = [(i, o, d) for i, o, d in renombres if o.endswith(".tmp")]
    apartados = [(i, p) for i, p in borrados if p.endswith(".old")]
    if not puestos:
        fallas.append("no new file was renamed into place")
    if not apartados:
        fallas.append("no old file set aside was removed")
    for i, origen, destino in puestos:
        if not any(j < i and ruta == os.path.realpath(origen) for j, ruta in volcados):
            fallas.append(f"{destino} renamed into place before its content was flushed")
    ultimo = max((i for i, _, _ in puestos), default=-1)
    for i, apartado in apartados:
        carpeta = os.path.dirname(os.path.realpath(apartado))
        if not any(ultimo < j < i and ruta == carpeta for j, ruta in volcados):
            fallas.append(f"{apartado} removed before the folder was flushed with every new name")
    if fallas:
        print("\n".join(fallas))
        print("".join(lineas))
        return 1
    print(f"{len(puestos)} files flushed before their rename, the folder before {len(apartados)} old files went")
    return 0


sys.exit(main())
