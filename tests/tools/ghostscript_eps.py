"""What the EPS checkers share: Ghostscript renders the file without errors, and the
ink its bbox device finds lies inside the file's declared box."""
import re
import subprocess
import sys

GS = ["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE"]


def fail(msg):
    print(msg)
    sys.exit(1)


def render_inside_box(out, box, render=()):
    """Renders OUT to OUT.png (-dEPSCrop plus RENDER options), checks the ink
    against BOX (x0 y0 x1 y1, half a point of slack) and answers the ink box."""
    r = subprocess.run(GS + ["-dEPSCrop", *render, "-sDEVICE=png16m", "-sOutputFile=" + out + ".png", out],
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
    return ink
