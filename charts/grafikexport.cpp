/*
 * Renders a chart to a 256-colour picture, saves pictures as GIF, BMP or PNG, and turns chart
 * series into Pareto form. For output, GrafikExportMasse gives the pixel size,
 * GrafikBitmapErstellen draws the chart at that size, and AlsGrafikSpeichern picks the format from
 * the file name and hands GIF to its own writer. The drawing borrows the caller's chart, changing
 * its fonts and title lines for the time of painting. The Pareto functions change the chart
 * itself, marking the series they add by a title prefix so that a later run can remove them. The
 * scaling and gradient functions stand apart and share no state with the rest.
 */
#include "grafikexport.h"

#include "bildschirm.h"
#include "dienstoptionen.h"
#include "grafikframeregeln.h"
#include "grafikregeln.h"
#include "grafzeichnen.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "runden.h"
#include "sicheredatei.h"
#include "stichprobendienste.h"
#include "stichprobenliste.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <gif_lib.h>

// The size comes from the service options; rotation swaps the sides before both are scaled by
// `faktor`. The results are returned through `breite` and `hoehe`, whose incoming values are
// ignored.
void GrafikExportMasse(bool drehen, int bilderProSeite, int& breite, int teiler, bool teilen,
                       double faktor, int& hoehe) {
    breite = DienstOptionen.grafikExportBreite;
    hoehe = DienstOptionen.grafikExportHoehe;
    if (drehen) std::swap(breite, hoehe);
    breite = RundenGeradeInt(breite * faktor);
    hoehe = RundenGeradeInt(hoehe * faktor);
    // Checking `bilderProSeite` above zero protects the divisions, and a `teiler` that is not
    // smaller leaves the full size. Multiplying before dividing keeps the integer loss small:
    // width 500 with 2 of 3 gives 1000 / 3 = 333, while 500 / 3 * 2 would give 332.
    if (teilen && teiler < bilderProSeite && bilderProSeite > 0) {
        breite = teiler * breite / bilderProSeite;
        hoehe = teiler * hoehe / bilderProSeite;
    }
}

// Draws the chart with `schrift` as the pixel height of its texts and returns a null image when
// GrafikMalen fails. The chart is altered for the drawing, so nothing else may use it meanwhile,
// and there must be no early return between the first change and the restoring at the end.
QImage GrafikBitmapErstellen(bool /*kleiner*/, bool /*ohneTitel*/, int schrift, int breite,
                             int hoehe, TGrafikModell& chart) {
    // The texts take pixel heights: point sizes would shrink with the picture's resolution
    // (a report picture at screen resolution showed its labels 5 pixels high).
    const int s = std::max(1, schrift);
    // Footer and series marks are two pixels smaller than the other texts: `schrift` 12 gives 10.
    // The lower limit keeps the height positive for very small values, so 2 gives 1.
    const int klein = std::max(1, schrift - 2);
    // Remembered fonts and title lines.
    const TGrafikSchrift titel = chart.Titel.Schrift, legende = chart.Legende.Schrift;
    const TGrafikSchrift fuss = chart.Fuss.Schrift, unterFuss = chart.UnterFuss.Schrift;
    const QStringList titelZeilen = chart.Titel.Zeilen;
    TGrafikAchse* achsen[] = {&chart.Unten, &chart.Links, &chart.Rechts};
    TGrafikSchrift achsTitel[3], achsLabel[3];
    for (int i = 0; i < 3; ++i) {
        achsTitel[i] = achsen[i]->TitelSchrift;
        achsLabel[i] = achsen[i]->LabelSchrift;
    }
    const bool unterFussSichtbar = chart.UnterFuss.Sichtbar;
    const auto pixel = [](TGrafikSchrift& f, int groesse) {
        f.Groesse = groesse;
        f.Pixel = true;
    };
    chart.UnterFuss.Sichtbar = false;
    pixel(chart.Titel.Schrift, s);
    pixel(chart.Legende.Schrift, s);
    pixel(chart.UnterFuss.Schrift, s);
    for (TGrafikAchse* a : achsen) {
        pixel(a->TitelSchrift, s);
        pixel(a->LabelSchrift, s);
    }
    pixel(chart.Fuss.Schrift, klein);
    for (TGrafikReihe& r : chart.Reihen)
        pixel(r.Marken.Schrift, klein);
    // Title lines too long for the picture are wrapped for its width, as the drawing wraps
    // the title for the chart's.
    chart.Titel.Zeilen.clear();
    // Each original line may become several; they are collected from the remembered list because
    // the chart's own list has just been emptied.
    for (const QString& zeile : titelZeilen) {
        QStringList teile;
        TextZeilenUmbrechen(zeile, teile, TitelBreite(breite));
        chart.Titel.Zeilen += teile;
    }

    // At least one pixel each way, as a QImage with a zero side is null and could not be painted
    // on.
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    bild.fill(Qt::white);
    bool gemalt = false;
    {
        // The inner block ends the painter before the image is read for the colour reduction.
        QPainter painter(&bild);
        painter.setRenderHint(QPainter::Antialiasing);
        gemalt = GrafikMalen(chart, painter, QRectF(0, 0, bild.width(), bild.height()));
    }
    chart.UnterFuss.Sichtbar = unterFussSichtbar;
    QImage ergebnis;
    if (gemalt) {
        ergebnis = FarbenReduzieren(bild, 256);
        DiagnoseText = QStringLiteral("RVAddTeechart 5");
    }
    // Restore: axis labels one point below their title, the marks of every series at the
    // point size the marks take in a picture.
    chart.Titel.Schrift = titel;
    chart.Titel.Zeilen = titelZeilen;
    chart.Legende.Schrift = legende;
    chart.Fuss.Schrift = fuss;
    chart.UnterFuss.Schrift = unterFuss;
    for (int i = 0; i < 3; ++i) {
        achsen[i]->TitelSchrift = achsTitel[i];
        achsen[i]->LabelSchrift = achsLabel[i];
        achsen[i]->LabelSchrift.Groesse = achsTitel[i].Groesse - 1;
    }
    for (TGrafikReihe& r : chart.Reihen) {
        r.Marken.Schrift.Groesse = schrift - 3;
        r.Marken.Schrift.Pixel = false;
    }
    chart.Rechts.TitelSichtbar = true;
    chart.UnterFuss.Sichtbar = true;
    return ergebnis;
}

// Resizes by mixing the four neighbouring source pixels of each target pixel. A null image or a
// target side below 1 leaves `bild` unchanged; otherwise it is replaced by an RGB888 image, so
// transparency is lost.
void BilinearSkalieren(QImage& bild, int breite, int hoehe) {
    if (bild.isNull() || breite < 1 || hoehe < 1) return;
    // Three bytes per pixel let the loops address a channel directly as 3 * x + k.
    const QImage quelle = bild.convertToFormat(QImage::Format_RGB888);
    const int w = quelle.width(), h = quelle.height();
    QImage ziel(breite, hoehe, QImage::Format_RGB888);
    for (int y = 0; y < hoehe; ++y) {
        const double sy = static_cast<double>(y) * (h - 1) / hoehe;
        // `sy` stays below h - 1 when there are several rows, so the limit matters for an image
        // one row high: there y0 and y1 are both 0. The columns work the same way.
        const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, h - 1);
        const double fy = sy - y0;
        const uchar* z0 = quelle.constScanLine(y0);
        const uchar* z1 = quelle.constScanLine(y1);
        uchar* aus = ziel.scanLine(y);
        for (int x = 0; x < breite; ++x) {
            // With 3 source columns and 4 target columns, x = 3 gives 3 * 2 / 4 = 1.5: columns 1
            // and 2 are mixed half and half.
            const double sx = static_cast<double>(x) * (w - 1) / breite;
            const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, w - 1);
            const double fx = sx - x0;
            for (int k = 0; k < 3; ++k) {
                const double oben = z0[3 * x0 + k] * (1 - fx) + z0[3 * x1 + k] * fx;
                const double unten = z1[3 * x0 + k] * (1 - fx) + z1[3 * x1 + k] * fx;
                // The four weights add up to 1, so the mix stays within 0 to 255 and fits the byte
                // without clamping.
                aus[3 * x + k] = static_cast<uchar>(RundenGeradeInt(oben * (1 - fy) + unten * fy));
            }
        }
    }
    bild = ziel;
}

// Returns `anzahl` colours from `farbe1` to `farbe2`, both ends included; zero or a negative count
// gives an empty list.
std::vector<TFarbe> FarbverlaufFarben(TFarbe farbe1, TFarbe farbe2, int anzahl) {
    std::vector<TFarbe> farben;
    if (anzahl <= 0) return farben;
    for (int d = 0; d < anzahl; ++d) {
        TFarbe f = 0;
        for (int k = 0; k < 3; ++k) {
            const int a = static_cast<int>((farbe1 >> (8 * k)) & 0xFF);
            const int b = static_cast<int>((farbe2 >> (8 * k)) & 0xFF);
            // Each channel moves in equal steps over anzahl - 1 intervals: from 0 to 100 in 5
            // colours gives 0, 25, 50, 75, 100. A single colour is taken from `farbe1`, which also
            // avoids dividing by zero. The channels are int so that a falling one gives a negative
            // difference.
            const int c = anzahl == 1 ? a : RundenGeradeInt(a + d * static_cast<double>(b - a) / (anzahl - 1));
            f |= static_cast<TFarbe>(c) << (8 * k);
        }
        farben.push_back(f);
    }
    return farben;
}

// Direction 0 runs from top to bottom, 1 from left to right; other values draw nothing. One line
// is drawn per pixel row or column, so an empty rectangle gives no lines. The painter's pen is put
// back afterwards.
void FarbverlaufZeichnen(QPainter& leinwand, TFarbe farbe1, TFarbe farbe2, int richtung,
                         const QRect& rechteck) {
    if (richtung != 0 && richtung != 1) return;
    const QPen merk = leinwand.pen();
    const int n = richtung == 0 ? rechteck.height() : rechteck.width();
    const std::vector<TFarbe> farben = FarbverlaufFarben(farbe1, farbe2, n);
    for (int d = 0; d < n; ++d) {
        const TFarbe f = farben[static_cast<std::size_t>(d)];
        // The lowest byte of a TFarbe is red, then green, then blue.
        leinwand.setPen(QPen(QColor(static_cast<int>(f & 0xFF), static_cast<int>((f >> 8) & 0xFF),
                                    static_cast<int>((f >> 16) & 0xFF)),
                             1));
        if (richtung == 0)
            leinwand.drawLine(rechteck.left(), rechteck.top() + d, rechteck.right(),
                              rechteck.top() + d);
        else
            leinwand.drawLine(rechteck.left() + d, rechteck.top(), rechteck.left() + d,
                              rechteck.bottom());
    }
    leinwand.setPen(merk);
}

// Writes a single-image GIF through giflib into a TSichereDatei, which is committed after every
// step has succeeded. A null image is refused before the hourglass is switched on, so each later
// path must reach SanduhrAus.
bool AlsGifSpeichern(const QImage& bild, const QString& datei) {
    if (bild.isNull()) return false;
    SanduhrAn();
    const QImage indiziert = bild.convertToFormat(QImage::Format_Indexed8);
    QVector<QRgb> tabelle = indiziert.colorTable();
    // GIF colour maps hold a power of two colours.
    int tiefe = 1;
    // Finds the bits per pixel, at least 1: 5 colours need 3 bits, hence a table of 8, and 256
    // colours need 8. The entries added by the resize are used by no pixel.
    while ((1 << tiefe) < tabelle.size())
        ++tiefe;
    tabelle.resize(1 << tiefe);
    std::vector<GifColorType> farben(tabelle.size());
    for (qsizetype i = 0; i < tabelle.size(); ++i)
        farben[static_cast<std::size_t>(i)] = GifColorType{static_cast<GifByteType>(qRed(tabelle[i])),
                                                            static_cast<GifByteType>(qGreen(tabelle[i])),
                                                            static_cast<GifByteType>(qBlue(tabelle[i]))};
    TSichereDatei ziel(datei);
    bool ok = ziel.Oeffnen();
    if (ok) {
        int fehler = 0;
        // giflib's output callback is a plain function pointer, so the lambda captures nothing and
        // gets the file from `UserData`, which is the first argument of EGifOpen.
        const auto schreiben = [](GifFileType* gif, const GifByteType* daten, int laenge) {
            return static_cast<int>(static_cast<TSichereDatei*>(gif->UserData)
                                        ->write(reinterpret_cast<const char*>(daten), laenge));
        };
        GifFileType* gif = EGifOpen(&ziel, schreiben, &fehler);
        ColorMapObject* karte = gif ? GifMakeMapObject(static_cast<int>(farben.size()), farben.data())
                                    : nullptr;
        // The colour map is written as the global one; the null map in the image description makes
        // the picture use it. The chain stops at the first failure.
        ok = gif && karte &&
             EGifPutScreenDesc(gif, indiziert.width(), indiziert.height(), tiefe, 0, karte) ==
                 GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, indiziert.width(), indiziert.height(), false, nullptr) ==
                 GIF_OK;
        // Passes the width in pixels, not the bytes of the scan line, which may include padding.
        for (int y = 0; ok && y < indiziert.height(); ++y)
            ok = EGifPutLine(gif, const_cast<GifByteType*>(indiziert.constScanLine(y)),
                             indiziert.width()) == GIF_OK;
        if (karte) GifFreeMapObject(karte);
        // Closing writes the end of the GIF and releases `gif`, so it runs after failures too and
        // must come before the commit, otherwise the file would lack its end.
        if (gif && EGifCloseFile(gif, &fehler) != GIF_OK) ok = false;
        ok = ok && ziel.Festschreiben();
    }
    SanduhrAus();
    return ok;
}

// Decides by the extension, ignoring case; names ending in neither .bmp nor .png, including those
// without an extension, count as GIF.
QByteArray GrafikDateiFormat(const QString& datei) {
    if (datei.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        return QByteArrayLiteral("BMP");
    if (datei.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return QByteArrayLiteral("PNG");
    return QByteArrayLiteral("GIF");
}

// An empty name opens the save dialog; cancelling it returns false, as a failed write does.
bool AlsGrafikSpeichern(const QImage& bild, const QString& datei) {
    QString name = datei;
    if (name.isEmpty()) {
        // The dialog appends the default extension to a bare name, so the name always tells
        // the format, also when the user typed one that differs from the chosen filter.
        const QString filter = QStringLiteral("Bitmap-Datei (*.bmp)|*.bmp|GIF-Datei (*.gif)|*.gif|"
                                              "PNG-Datei (*.png)|*.png");
        name = DateiverweisDialog(false, QStringLiteral("Als Grafik speichern"), filter,
                                  QStringLiteral("bmp"), QString(), 0);
        if (name.isEmpty()) return false;
    }
    const QByteArray format = GrafikDateiFormat(name);
    // Qt can read GIF but has no writer for it.
    if (format == "GIF") return AlsGifSpeichern(bild, name);
    TSichereDatei ziel(name);
    return ziel.Oeffnen() && bild.save(&ziel, format.constData()) && ziel.Festschreiben();
}

// Removes every series whose title contains "Pareto " with the space, wherever it stands. The
// legend is hidden when at most one series is left and stays as it was otherwise.
void ParetoEntfernen(TGrafikModell& chart) {
    std::erase_if(chart.Reihen, [](const TGrafikReihe& r) {
        return r.Titel.contains(QStringLiteral("Pareto "));
    });
    if (chart.Reihen.size() <= 1) chart.Legende.Sichtbar = false;
}

// 1 sorts ascending, 2 descending, 3 descending with the share line. Values of 0 or less and above
// 3 leave the chart untouched.
void ParetoDarstellung(TGrafikModell& chart, int art) {
    if (art <= 0) return;
    if (art == 1) Pareto(chart, false, false);
    if (art == 2) Pareto(chart, true, false);
    if (art == 3) Pareto(chart, true, true);
}

// Sorts the points of each series by value and, with `mitLinie`, adds a line series of percentages
// on the right axis. Lines from an earlier run are removed first, so repeated calls do not pile
// them up or sort them as data.
void Pareto(TGrafikModell& chart, bool absteigend, bool mitLinie) {
    ParetoEntfernen(chart);
    if (mitLinie) {
        chart.Legende.Sichtbar = true;
        TGrafikAchse& rechts = chart.Rechts;
        rechts.Titel = QStringLiteral("Anteil in [%]");
        rechts.TitelWinkel = 90;
        rechts.Sichtbar = rechts.TitelSichtbar = rechts.Beschriftung = true;
        rechts.NebenStriche = true;
        rechts.LabelWinkel = 0;
        AchseAutomatisch(rechts, false);
        // The limits are set after AchseAutomatisch, so the scale is fixed at 0 to 100 in steps of
        // 10 for the percentages.
        rechts.Min = 0;
        rechts.Max = 100;
        rechts.Schritt = 10;
        rechts.Maske.clear();
    }
    // The count is taken before the loop because the lines are appended to the same list; they
    // must not be processed themselves.
    const std::size_t anzahl = chart.Reihen.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        TGrafikReihe& r = chart.Reihen[i];
        double summe = 0;
        // Null points do not count towards the total, and an inactive series keeps a total of 0
        // although its points are still sorted.
        if (r.Aktiv)
            for (const TGrafikPunkt& p : r.Punkte)
                if (!p.Null) summe += p.Y;
        std::vector<TGrafikPunkt> punkte = r.Punkte;
        // The stable sort keeps points with equal values in their previous order.
        std::stable_sort(punkte.begin(), punkte.end(),
                         [absteigend](const TGrafikPunkt& a, const TGrafikPunkt& b) {
                             return absteigend ? a.Y > b.Y : a.Y < b.Y;
                         });
        TGrafikReihe linie;
        if (mitLinie) {
            linie.Art = TReihenArt::Linie;
            linie.Titel = QStringLiteral("Pareto ") + r.Titel;
            linie.RechteAchse = true;
            linie.Farbe = r.Farbe;
            linie.StiftBreite = SkaliertAufrunden(Liniendicke);
            linie.StiftStil = TStiftStil::Voll;
            linie.Marken.Sichtbar = false;
        }
        double laufend = 0;
        for (std::size_t j = 0; j < punkte.size(); ++j) {
            TGrafikPunkt& p = punkte[j];
            // The position becomes the new X, replacing the old one: values 20, 50, 30 sorted
            // descending become 50, 30, 20 at X 0, 1, 2.
            p.X = static_cast<double>(j);
            if (mitLinie) {
                Integer farbe = 0;
                const double anteil = AnteilMitFarbe(summe, laufend, p.Null ? 0 : p.Y, farbe);
                // The line point takes the label and X of its data point, so both stand at the
                // same place; a null point enters the share as 0.
                linie.Punkte.push_back(TGrafikPunkt{p.Label, p.X, anteil, FarbeStandard, false});
                p.Farbe = static_cast<TFarbe>(farbe);
            } else {
                // Without the line the points return to the standard colour, clearing colours set
                // by an earlier run with it.
                p.Farbe = FarbeStandard;
            }
        }
        // The points must be stored before the line is appended: push_back may move the list's
        // storage, after which `r` is no longer valid.
        r.Punkte = std::move(punkte);
        if (mitLinie) chart.Reihen.push_back(std::move(linie));
    }
    if (!chart.Reihen.empty()) chart.Reihen[0].Marken.Sichtbar = MarkerVorgabe;
}
