"""Reads a DXF file of the scheme with ezdxf and GDAL and checks it.

comprobar_dxf.py FILE COUNTS [TEXT ...]

COUNTS is "LAYER=n,LAYER=n,..." (entities per layer of the model space); every TEXT
must be the value of one TEXT entity. Exits with a message and status 1 on the first
difference. Run with Debian's own /usr/bin/python3 (python3-ezdxf, gdal-bin).
"""
import collections
import subprocess
import sys

import ezdxf
from ezdxf import recover

LAYERS = ["0", "EMBALSES", "APORTACIONES", "USOS", "CONDUCCIONES1", "CONDUCCIONES2", "CONDUCCIONES3",
          "ACUIFEROS", "CENTRALES", "RETORNOS", "NUDOS", "RECARGAS", "BOMBEOSADI", "TOMAS", "CONDUCCIONES4",
          "CONDUCCIONES5", "NUMEROS", "TEXTOS", "FILTRACIONES", "FILTRACIONESCOND"]
BLOCKS = ["*MODEL_SPACE", "*PAPER_SPACE", "EMBALSE", "APORTACION", "CENTRAL", "RETORNO", "DEMANDA", "ACUIFERO",
          "NUDO", "FLECHACONDU1", "FLECHACONDU2", "FLECHACONDU3", "FLECHATOMA", "NUDOFINAL", "SIMBOLOCONDU2",
          "SIMBOLOCONDU3", "SIMBOLOCONDU4", "SIMBOLOCONDU5", "FLECHAAPORTACION", "FLECHARETORNO", "FLECHABOMBEO",
          "FLECHACENTRAL", "FLECHACONDU4", "FLECHACONDU5", "FLECHARECARGA", "AZUD"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check_handles(path):
    """Every group-5 and group-105 handle is unique and below $HANDSEED (the tables'
    own fixed handles aside; group 5 of a dimension style is a block name)."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    pairs = list(zip(lines[0::2], lines[1::2]))
    if pairs[:4] != [("  0", "SECTION"), ("  2", "HEADER"), ("  9", "$ACADVER"), ("  1", "AC1014")]:
        fail("not a Release 14 file: %s" % pairs[:4])
    seed = None
    handles = []
    section = None
    record = None
    for i, (code, value) in enumerate(pairs):
        if code == "  0":
            record = value
        elif code == "  2" and pairs[i - 1] == ("  0", "SECTION"):
            section = value
        elif code == "  9" and value == "$HANDSEED":
            seed = int(pairs[i + 1][1], 16)
        elif code == "105" or (code == "  5" and section != "HEADER" and record not in ("TABLE", "DIMSTYLE")):
            handles.append(value)
    if seed is None:
        fail("no $HANDSEED")
    if len(handles) != len(set(handles)):
        fail("repeated handles: %s" % [h for h, n in collections.Counter(handles).items() if n > 1])
    above = [h for h in handles if int(h, 16) >= seed]
    if above:
        fail("handles not below $HANDSEED %X: %s" % (seed, above))


def gdal_counts(path):
    sql = "SELECT Layer, COUNT(*) AS n FROM entities GROUP BY Layer"
    out = subprocess.run(["ogrinfo", "-ro", "-dialect", "SQLite", "-sql", sql, path],
                         check=True, capture_output=True, text=True).stdout
    counts = {}
    layer = None
    for line in out.splitlines():
        line = line.strip()
        if line.startswith("Layer (String) = "):
            layer = line.split(" = ", 1)[1]
        elif line.startswith("n (Integer) = "):
            counts[layer] = int(line.split(" = ", 1)[1])
    summary = subprocess.run(["ogrinfo", "-ro", "-al", "-so", path], check=True, capture_output=True, text=True)
    if "Layer name: entities" not in summary.stdout:
        fail("GDAL sees no entities layer")
    return counts


def main():
    path, expected_counts = sys.argv[1], sys.argv[2]
    texts = sys.argv[3:]
    doc, auditor = recover.readfile(path)
    if auditor.has_errors:
        fail("audit errors: %s" % [e.message for e in auditor.errors])
    # The OBJECTS section names no owners: the only fixes expected are theirs.
    other = [f.message for f in auditor.fixes if "owner handle" not in f.message]
    if other:
        fail("audit fixes: %s" % other)
    layers = [layer.dxf.name for layer in doc.layers if layer.dxf.name != "Defpoints"]
    if layers != LAYERS:
        fail("layers %s" % layers)
    blocks = [b.name for b in doc.blocks if not b.name.startswith("_")]
    if blocks != BLOCKS:
        fail("blocks %s" % blocks)
    counts = collections.Counter(e.dxf.layer for e in doc.modelspace())
    expected = {k: int(v) for k, v in (item.split("=") for item in expected_counts.split(","))}
    if dict(counts) != expected:
        fail("entities per layer %s, expected %s" % (dict(sorted(counts.items())), expected))
    found = {e.dxf.text for e in doc.modelspace().query("TEXT")}
    missing = [t for t in texts if t not in found]
    if missing:
        fail("texts not found: %s" % missing)
    for insert in doc.modelspace().query("INSERT"):
        if insert.dxf.name not in BLOCKS:
            fail("insert of an unknown block " + insert.dxf.name)
    check_handles(path)
    if gdal_counts(path) != expected:
        fail("GDAL counts %s, expected %s" % (gdal_counts(path), expected))
    print("ok: %d entities" % sum(counts.values()))


if __name__ == "__main__":
    main()
