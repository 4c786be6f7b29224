"""Writes a scheme EPS with caseexport and reads it back with Ghostscript.

usage: comprobar_eps.py CASEEXPORT SCHEME OUT.eps [old=new ...]

With replacements, the scheme's folder is copied next to OUT and every
tab-delimited field equal to "old" in the scheme file becomes "new" (the file is
Windows-1252). Checks: Ghostscript renders the file (-dEPSCrop) with exit status 0
and no "Error"; the ink found by the bbox device lies inside the declared box; and
there is ink at the centre of every round symbol and at the first corner of every
outline symbol.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from ghostscript_eps import GS, fail, render_inside_box  # noqa: E402



def prepare(scheme, out, replacements):
    folder = os.path.join(os.path.dirname(out), "caso")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.dirname(scheme), folder)
    path = os.path.join(folder, os.path.basename(scheme))
    text = open(path, "rb").read().decode("cp1252")
    for pair in replacements:
        old, new = pair.split("=", 1)
        count = text.count("\t" + old + "\t")
        if count == 0:
            fail("fixture: no field %r" % old)
        text = text.replace("\t" + old + "\t", "\t" + new + "\t")
    open(path, "wb").write(text.encode("cp1252"))
    return path


def main():
    tool, scheme, out = sys.argv[1:4]
    os.makedirs(os.path.dirname(out), exist_ok=True)
    if len(sys.argv) > 4:
        scheme = prepare(scheme, out, sys.argv[4:])
    r = subprocess.run([tool, scheme, "eps", out], capture_output=True)
    if r.returncode != 0:
        fail("caseexport: %d %s" % (r.returncode, r.stderr.decode(errors="replace")))
    data = open(out, "rb").read()
    lines = data.decode("cp1252").split("\r\n")
    m = re.fullmatch(r"%%BoundingBox: (-?\d+)  (-?\d+)  (-?\d+)  (-?\d+)", lines[2])
    if not m:
        fail("no bounding box: %r" % lines[2])
    box = [int(v) for v in m.groups()]
    if box[0] >= box[2] or box[1] >= box[3]:
        fail("inverted box %s" % box)

    ink = render_inside_box(out, box)

    # Ink where the nodes are: render at 72 dpi with the page at the box.
    ppm = out + ".ppm"
    r = subprocess.run(GS + ["-dEPSCrop", "-r72", "-sDEVICE=ppmraw", "-sOutputFile=" + ppm, out],
                       capture_output=True)
    raw = open(ppm, "rb").read()
    head = re.match(rb"P6\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+255\s", raw)
    width, height = int(head.group(1)), int(head.group(2))
    pixels = raw[head.end():]

    def inked(x, y):
        col = round(100 + x - box[0])
        row = round(box[3] - (500 + y))
        for r_ in range(row - 2, row + 3):
            for c_ in range(col - 2, col + 3):
                if 0 <= r_ < height and 0 <= c_ < width:
                    p = 3 * (r_ * width + c_)
                    if pixels[p:p + 3] != b"\xff\xff\xff":
                        return True
        return False

    nodes = 0
    in_symbols = False
    previous = ""
    for line in lines:
        if line == "%% Bloques de objetos":
            in_symbols = True
        elif line.startswith("%% Polil") or line == "%% Relaciones secundarias" or line == "%% Textos":
            in_symbols = False
        elif in_symbols:
            m = re.fullmatch(r"n (-?[\d.]+)   (-?[\d.]+)(  m| obullet| bullet| rbullet)", line)
            if m and (m.group(3) != "  m" or not previous.startswith("n ")):
                nodes += 1
                x, y = float(m.group(1)), float(m.group(2))
                if not inked(x, y):
                    fail("no ink at the node symbol at %s, %s" % (x, y))
        previous = line
    print("box %s, ink %s, %d node symbols inked" % (box, ink, nodes))


main()
