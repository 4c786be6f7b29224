"""Writes a chart EPS sample with graficoeps and reads it back with Ghostscript.

usage: comprobar_grafico_eps.py GRAFICOEPS SAMPLE OUT.eps

Checks: Ghostscript renders the file (-dEPSCrop, to OUT.eps.png) with exit status 0
and no "Error", the ink found by the bbox device lies inside the declared box, and
the text that Ghostscript extracts (txtwrite device) holds the sample's labels and
titles with their accented letters.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from ghostscript_eps import GS, fail, render_inside_box  # noqa: E402


# Texts each sample must show, as Ghostscript reads them back.
TEXTOS = {
    "barras": ["1990", "1991", "1992", "Caudales mensuales"],
    "lineas": ["1990", "1992", "Meses"],
    "acentos": ["Ñuble", "año", "ÑANDÚ", "Él", "útil"],
    "escala_fija": ["1990", "1993"],
}


def main():
    tool, sample, out = sys.argv[1:4]
    os.makedirs(os.path.dirname(out), exist_ok=True)
    r = subprocess.run([tool, sample, out], capture_output=True)
    if r.returncode != 0:
        fail("graficoeps: %d %s" % (r.returncode, r.stderr.decode(errors="replace")))
    lines = open(out, "rb").read().decode("cp1252").split("\r\n")
    m = re.fullmatch(r"%%BoundingBox:\s*(-?\d+)\s*(-?\d+)\s*(-?\d+)\s*(-?\d+)", lines[1])
    if not m:
        fail("no bounding box: %r" % lines[1])
    box = [int(v) for v in m.groups()]
    if box[0] >= box[2] or box[1] >= box[3]:
        fail("inverted box %s" % box)

    ink = render_inside_box(out, box, ["-r150"])

    r = subprocess.run(GS + ["-sDEVICE=txtwrite", "-sOutputFile=-", out], capture_output=True)
    text = r.stdout.decode("utf-8", errors="replace")
    if r.returncode != 0:
        fail("ghostscript txtwrite: %d %s" % (r.returncode, r.stderr.decode(errors="replace")))
    missing = [t for t in TEXTOS.get(sample, []) if t not in text]
    if missing:
        fail("texts %s not rendered; Ghostscript read:\n%s" % (missing, text))
    print("box %s, ink %s" % (box, ink))


main()
