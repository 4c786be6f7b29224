"""Writes the case workbook with caseexport and reads it back with openpyxl.

usage: comprobar_xlsx.py CASEEXPORT SCHEME OUT.xlsx

Checks the demonstration case: the worksheets and their order (empty classes left
out), the header row, key cells, and that every value column holds numbers (the
three-decimal values with the number format "0.000", the whole ones "#,##0"); only
the names and the aquifer model type are texts.
"""
import os
import subprocess
import sys

import openpyxl


def fail(msg):
    print(msg)
    sys.exit(1)


tool, scheme, out = sys.argv[1:4]
os.makedirs(os.path.dirname(out), exist_ok=True)
if os.path.exists(out):
    os.remove(out)
rc = subprocess.run([tool, scheme, "xlsx", out]).returncode
if rc != 0:
    fail("caseexport: exit status %d" % rc)
wb = openpyxl.load_workbook(out)
expected = ["embalses", "condu1", "condu2", "condu3", "demandas", "centrales", "aportaciones", "acuiferos"]
if wb.sheetnames != expected:
    fail("sheets %s" % wb.sheetnames)
rows = {ws.title: [[c.value for c in r] for r in ws.iter_rows()] for ws in wb}
counts = {"embalses": 2, "condu1": 2, "condu2": 1, "condu3": 1, "demandas": 3, "centrales": 1,
          "aportaciones": 2, "acuiferos": 1}
for name, n in counts.items():
    if len(rows[name]) != n + 1:
        fail("%s: %d rows" % (name, len(rows[name])))
    if rows[name][0][:2] != ["Nro.", "Nombre"]:
        fail("%s: header %s" % (name, rows[name][0][:2]))
    for i in range(1, n + 1):
        if rows[name][i][0] != i or not isinstance(rows[name][i][1], str):
            fail("%s row %d: %s" % (name, i, rows[name][i][:2]))
emb = rows["embalses"][1]
if emb[1] != "Embalse La Peña" or emb[2] != 5 or emb[3] != 21.25:
    fail("embalses row 2: %s" % emb[:4])
# Every value column holds numbers: no cell beyond the name is a text, but the
# aquifer model type.
texts = {"acuiferos": {3}}
for ws in wb:
    for row in ws.iter_rows(min_row=2):
        for cell in row[2:]:
            if cell.value is None:
                continue
            if cell.column in texts.get(ws.title, set()):
                continue
            if isinstance(cell.value, bool) or not isinstance(cell.value, (int, float)):
                fail("%s!%s holds %r, not a number" % (ws.title, cell.coordinate, cell.value))
if len(emb) != 40:
    fail("embalses columns: %d" % len(emb))
sheet = wb["embalses"]
for col in range(5, 41):
    cell = sheet.cell(row=2, column=col)
    if cell.number_format != "0.000":
        fail("embalses!%s format %r" % (cell.coordinate, cell.number_format))
dem = rows["demandas"][1]
if dem[2] != 2 or dem[3] != 2 or dem[4] != 0.15 or not isinstance(dem[7], (int, float)):
    fail("demandas row 2: %s" % dem[:8])
formats = [wb["demandas"].cell(row=2, column=c).number_format for c in (4, 5, 6, 7, 8)]
if formats != ["#,##0", "0.000", "#,##0", "0.000", "0.000"]:
    fail("demandas formats: %s" % formats)
if sum(v for v in dem[7:19]) <= 0:
    fail("demandas monthly values do not sum: %s" % dem[7:19])
if rows["acuiferos"][1][2] != "unicelular":
    fail("acuiferos: %s" % rows["acuiferos"][1])
print("sheets %s read" % ", ".join(wb.sheetnames))
