/*
 * Holds the lookup tables and small checks behind the report editor's export dialog, zoom box,
 * size box, links, picture fitting and caption. The functions keep no state beyond constant
 * tables, and the export filter and zoom box are addressed by position, so the order of a table's
 * rows is part of its meaning. Readers with an output parameter leave it untouched when they
 * return false.
 */
#include "reporteditorregeln.h"

#include <QFileInfo>
#include <QUrl>
#include <iterator>

const QList<TReportExportEintrag>& ReportExportEintraege() {
    using A = ReportExportArt;
    // HTML and XHTML share the ending "htm", so the kind has to come from the position in the
    // filter and cannot be found from a file name.
    static const QList<TReportExportEintrag> eintraege = {
        {QStringLiteral("Adobe PDF Files"), QStringLiteral("pdf"), A::Pdf},
        {QStringLiteral("Rich Text Format"), QStringLiteral("rtf"), A::Rtf},
        {QStringLiteral("HyperText Markup Language"), QStringLiteral("htm"), A::Html},
        {QStringLiteral("Extended HyperText Markup Language"), QStringLiteral("htm"), A::Xhtml},
        {QStringLiteral("Scalable Vector Graphics"), QStringLiteral("svg"), A::Svg},
        {QStringLiteral("Text Document"), QStringLiteral("txt"), A::Text},
        {QStringLiteral("Microsoft Excel Workbook"), QStringLiteral("xlsx"), A::Excel},
        {QStringLiteral("Portable Network Graphics"), QStringLiteral("png"), A::Png},
        {QStringLiteral("Tagged Image File Format"), QStringLiteral("tif"), A::Tiff},
        {QStringLiteral("Windows Bitmap"), QStringLiteral("bmp"), A::Bmp},
        {QStringLiteral("JPEG File Interchange Format"), QStringLiteral("jpg"), A::Jpeg},
        {QStringLiteral("Graphics Interchange Format"), QStringLiteral("gif"), A::Gif},
    };
    return eintraege;
}

QString ReportExportFilter() {
    QStringList teile;
    for (const auto& e : ReportExportEintraege())
        teile.append(e.beschreibung + QStringLiteral(" (*.") + e.endung + QStringLiteral(")|*.") +
                     e.endung);
    return teile.join(u'|') + u'|';
}

bool ReportExportArtVonIndex(int index, ReportExportArt& art) {
    const auto& eintraege = ReportExportEintraege();
    if (index < 1 || index > eintraege.size()) return false;
    art = eintraege[index - 1].art;
    return true;
}

namespace {
// Entry 0 is "Auto"; ZoomEintraege and ZoomDpi both index this table, which keeps the texts and
// resolutions in step.
constexpr int ZoomTabelle[] = {0, 48, 96, 144, 192, 240, 288, 384, 480};
} // namespace

QStringList ZoomEintraege() {
    QStringList e{QStringLiteral("Auto")};
    // 96 dpi counts as 100 %, so 144 gives "150 % (144 dpi)".
    for (int i = 1; i < int(std::size(ZoomTabelle)); ++i)
        e.append(QStringLiteral("%1 % (%2 dpi)").arg(ZoomTabelle[i] * 100 / 96).arg(ZoomTabelle[i]));
    return e;
}

int ZoomDpi(int index) {
    return index >= 0 && index < int(std::size(ZoomTabelle)) ? ZoomTabelle[index] : -1;
}

double ZoomFaktor(int dpi) { return dpi > 0 ? dpi / 96.0 : 1.0; }

bool SchriftGroesseLesen(const QString& text, int& groesse) {
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    // " 12 " is read as 12, while "12.5", an empty text and 0 are refused.
    if (!ok || wert < KleinsteSchriftGroesse || wert > GroessteSchriftGroesse) return false;
    groesse = wert;
    return true;
}

QStringList SchriftGroessenListe() {
    QStringList l;
    for (int g : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        l.append(QString::number(g));
    return l;
}

bool ReportLinkErlaubt(const QString& ziel) {
    const QUrl url(ziel.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString schema = url.scheme().toLower();
    // A mail address has no host; it sits in the path, so a bare "mailto:" is refused.
    if (schema == QLatin1String("mailto")) return !url.path().isEmpty();
    return (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString ReportDokumentTitel(const QString& dateiname, bool neu) {
    QString titel = QFileInfo(dateiname).fileName();
    if (neu) titel += QStringLiteral(" (*)");
    return titel;
}

QSizeF BildEingepasst(const QSizeF& groesse, qreal breite) {
    // The negated comparisons also catch NaN. A picture of 800 × 600 on a width of 400 becomes 400
    // × 300.
    if (!(breite > 0) || !(groesse.width() > breite)) return groesse;
    return QSizeF(breite, groesse.height() * breite / groesse.width());
}
