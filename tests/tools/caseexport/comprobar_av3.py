"""Writes the ArcView layers with caseexport and reads them back with shapelib's
shpdump and dbfdump and with GDAL's ogrinfo.

usage: comprobar_av3.py CASEEXPORT SCHEME OUTDIR name=count ...

Checks: the layers named and no others exist; each has the record count given in
shpdump, dbfdump and ogrinfo; the field counts agree; "ñ" reads back through GDAL.
"""
import os
import re
import shutil
import subprocess
import sys


def fail(msg):
    print(msg)
    sys.exit(1)


def run(args):
    r = subprocess.run(args, capture_output=True)
    if r.returncode != 0:
        fail("%s: exit status %d %s" % (args[0], r.returncode, r.stderr.decode("latin-1")))
    return r.stdout


tool, scheme, out = sys.argv[1:4]
layers = dict((k, int(v)) for k, v in (a.split("=") for a in sys.argv[4:]))
shutil.rmtree(out, ignore_errors=True)
run([tool, scheme, "av3", out])
found = sorted(f[:-4] for f in os.listdir(out) if f.endswith(".shp"))
if found != sorted(layers):
    fail("layers %s" % found)
for name, n in layers.items():
    base = os.path.join(out, name)
    for ext in (".shx", ".dbf"):
        if not os.path.exists(base + ext):
            fail("missing " + base + ext)
    shp = run(["shpdump", base + ".shp"]).decode("latin-1")
    m = re.search(r"# of Shapes: (\d+)", shp)
    if not m or int(m.group(1)) != n:
        fail("%s: shpdump %s" % (name, shp[:80]))
    dbf = run(["dbfdump", "-m", base + ".dbf"]).decode("cp1252")
    if len(re.findall(r"^Record: ", dbf, re.M)) != n:
        fail("%s: dbfdump records" % name)
    ogr = run(["ogrinfo", "-ro", "-al", base + ".shp"]).decode("utf-8")
    m = re.search(r"Feature Count: (\d+)", ogr)
    if not m or int(m.group(1)) != n:
        fail("%s: ogrinfo feature count" % name)
    fields = len(re.findall(r"^\S.*: (Integer|Real|String|Integer64) \(", ogr, re.M))
    header = open(base + ".dbf", "rb").read(12)
    if fields != (header[8] + header[9] * 256 - 33) // 32:
        fail("%s: %d fields in ogrinfo" % (name, fields))
if "embalses" in layers:
    ogr = run(["ogrinfo", "-ro", "-al", os.path.join(out, "embalses.shp")]).decode("utf-8")
    if "Nombre (String) = Embalse La Peña" not in ogr:
        fail("embalses: the name does not read back")
print("%d layers read" % len(layers))
