# Writes the source workbook the Gnumeric and LibreOffice fixtures are converted from (see README).
import datetime
import sys

import openpyxl

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Daten"
ws.append(["Name", "Wert", "Datum"])
ws.append(["alpha", 1.5, datetime.date(2024, 3, 1)])
ws.append(["beta", 2, datetime.date(2024, 3, 2)])
ws["A4"] = "Summe"
ws["B4"] = "=B2+B3"
ws["B5"] = "=SUM(B2:B3)"
ws["A6"] = "Zusammen"
ws.merge_cells("A6:C6")
for zeile in (2, 3):
    ws.cell(zeile, 3).number_format = "yyyy-mm-dd"
zweites = wb.create_sheet("Zweites Blatt")
zweites["A1"] = 42
zweites["A2"] = "x"
wb.save(sys.argv[1])
