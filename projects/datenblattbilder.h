#pragma once
// Pictures and shapes on a data sheet: placing a picture file or a drawn shape at a cell,
// refilling a shape, bringing one to the front or sending it to the back. The sheet's picture
// list is its drawing order (the last one lies on top). Shapes are kept as pictures drawn by
// the program, so the workbook file holds them as pictures.

#include "excelmappe.h"

#include <QByteArray>
#include <QString>

// The shapes of the toolbar "Illustrationen".
enum class TFormArt : std::uint8_t { Rechteck = 1, RundesRechteck = 2, Ellipse = 3 };

// Side of a new shape in pixels, its fill, outline colour and outline width.
inline constexpr int FormSeite = 200;
inline constexpr std::uint32_t FormFuellFarbe = 0xA6CAF0;  // red 166, green 202, blue 240
inline constexpr std::uint32_t FormLinienFarbe = 0x41719C; // red 65, green 113, blue 156
inline constexpr int FormLinienBreite = 2;

// Largest picture file taken (bytes).
inline constexpr qint64 BildDateiMax = 50 * 1024 * 1024;

// The picture of a shape of `seite` pixels as PNG bytes.
QByteArray FormBildMalen(TFormArt art, std::uint32_t fuellung, int seite = FormSeite);
// Places a picture (PNG, JPEG, GIF or BMP bytes) of its own size with its top-left corner on
// the cell; -1 (nothing placed) when the bytes are no picture. The index of the new, topmost
// picture.
int BildEinfuegen(TExcelBlatt& blatt, int zeile, int spalte, const QByteArray& bild);
// Places a new shape of `FormSeite` pixels in the shape colours at the cell; its index.
int FormEinfuegen(TExcelBlatt& blatt, int zeile, int spalte, TFormArt art);
// Gives the shape at `index` a new fill; false for a picture or an index out of the list.
bool FormFuellen(TExcelBlatt& blatt, int index, std::uint32_t fuellung);
// Brings the picture or shape at `index` to the front (end of the list) or sends it to the
// back (start); its new index, -1 for an index out of the list.
int BildNachVorn(TExcelBlatt& blatt, int index);
int BildNachHinten(TExcelBlatt& blatt, int index);
// Reads a picture file for `BildEinfuegen`: empty with the reason in `fehler` when it is
// missing, larger than `BildDateiMax` or no picture.
QByteArray BildDateiLesen(const QString& datei, QString& fehler);
