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

GS = ["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE"]

# Texts each sample must show, as Ghostscript reads them back.
TEXTOS = {
    "barras": ["1990", "1991", "1992", "Caudales mensuales"],
    "lineas": ["1990", "1992", "Meses"],
    "acentos": ["Ñuble", "año", "ÑANDÚ", "Él", "útil"],
    "escala_fija": ["1990", "1993"],
}


def fail(msg):
    print(msg)
    sys.exit(1)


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

    r = subprocess.run(GS + ["-dEPSCrop", "-r150", "-sDEVICE=png16m", "-sOutputFile=" + out + ".png", out],
                       capture_output=True)
    text = (r.stdout + r.stderr).decode(errors="replace")
    if r.returncode != 0 or "Error" in text:
        fail("ghostscript png16m: %d %s" % (r.returncode, text))

    r = subprocess.run(GS + ["-sDEVICE=bbox", out], capture_output=True)
    text = (r.stdout + r.stderr).decode(errors="replace")
    ink = re.search(r"%%HiResBoundingBox: (\S+) (\S+) (\S+) (\S+)", text)
    if r.returncode != 0 or not ink:
        fail("ghostscript bbox: %d %s" % (r.returncode, text))
    ink = [float(v) for v in ink.groups()]
    if ink[0] < box[0] - 0.5 or ink[1] < box[1] - 0.5 or ink[2] > box[2] + 0.5 or ink[3] > box[3] + 0.5:
        fail("ink %s outside the box %s" % (ink, box))

    r = subprocess.run(GS + ["-sDEVICE=txtwrite", "-sOutputFile=-", out], capture_output=True)
    text = r.stdout.decode("utf-8", errors="replace")
    if r.returncode != 0:
        fail("ghostscript txtwrite: %d %s" % (r.returncode, r.stderr.decode(errors="replace")))
    missing = [t for t in TEXTOS.get(sample, []) if t not in text]
    if missing:
        fail("texts %s not rendered; Ghostscript read:\n%s" % (missing, text))
    print("box %s, ink %s" % (box, ink))


main()
