#include "excelmappe.h"

#include "sicheredatei.h"
#include "textbereinigung.h"
#include "zahlentext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

const TExcelZelle* TExcelBlatt::finde(int zeile, int spalte) const
{
    auto it = zellen.find({zeile, spalte});
    return it == zellen.end() ? nullptr : &it->second;
}

int TExcelBlatt::letzteZeile() const
{
    int z = zellen.empty() ? 0 : zellen.rbegin()->first.first;
    for (const TExcelBild& b : bilder)
        z = std::max(z, b.zeile);
    return z;
}

QString TExcelMappe::freierName(const QString& wunsch, int ausser) const
{
    static const QRegularExpression verboten(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString basis = wunsch;
    basis.remove(verboten);
    basis = basis.trimmed();
    // A name may not begin or end with an apostrophe.
    while (basis.startsWith(u'\''))
        basis.remove(0, 1);
    while (basis.endsWith(u'\''))
        basis.chop(1);
    if (basis.isEmpty())
        basis = QStringLiteral("Tabelle");
    basis = basis.left(31);
    auto belegt = [&](const QString& name) {
        for (int i = 0; i < int(blaetter.size()); ++i)
            if (i != ausser && blaetter[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString name = basis;
    for (int n = 2; belegt(name); ++n) {
        const QString zusatz = QStringLiteral(" (%1)").arg(n);
        name = basis.left(31 - zusatz.size()) + zusatz;
    }
    return name;
}

TTabellenAussehen TabellenAussehen(int tabellenFormat)
{
    if (tabellenFormat == 19 || tabellenFormat < 0 || tabellenFormat > 20)
        return {};
    if (tabellenFormat == 20)
        return {true, false};
    return {true, true};
}

namespace {

// A text for the workbook's XML parts: without the characters XML lacks.
QByteArray XmlUtf8(const QString& text) { return XmlZeichenBereinigen(text).toUtf8(); }

// RGB as libxlsxwriter takes it.
lxw_color_t Farbe(std::uint32_t rgb) { return rgb & 0xFFFFFF; }

// The look of one written cell: its own format merged with the ranges it lies in.
struct TZellenAussehen {
    QString zahlformat;
    TExcelAusrichtung horizontal = TExcelAusrichtung::Standard;
    bool oben = false;
    bool umbrechen = false;
    std::optional<std::uint32_t> fuellung;
    std::optional<TZellenSchrift> schrift;
    bool rahmen = false;
    bool kopf = false;

    QString schluessel() const
    {
        QString s = zahlformat + u'\x1f' + QString::number(int(horizontal)) + u'\x1f'
            + QString::number(oben) + QString::number(umbrechen) + QString::number(rahmen)
            + QString::number(kopf) + u'\x1f'
            + (fuellung ? QString::number(*fuellung) : QString()) + u'\x1f';
        if (schrift)
            s += schrift->name + u'\x1f' + QString::number(schrift->groesse)
                + QString::number(schrift->fett) + QString::number(schrift->kursiv)
                + QString::number(schrift->unterstrichen) + u'\x1f'
                + QString::number(schrift->farbe);
        return s;
    }
};

class TFormatSammlung {
public:
    explicit TFormatSammlung(lxw_workbook* mappe) : mappe_(mappe) {}

    lxw_format* format(const TZellenAussehen& a)
    {
        const QString s = a.schluessel();
        auto it = formate_.find(s);
        if (it != formate_.end())
            return it->second;
        lxw_format* f = workbook_add_format(mappe_);
        if (!a.zahlformat.isEmpty())
            format_set_num_format(f, XmlUtf8(a.zahlformat).constData());
        switch (a.horizontal) {
        case TExcelAusrichtung::Links:
            format_set_align(f, LXW_ALIGN_LEFT);
            break;
        case TExcelAusrichtung::Rechts:
            format_set_align(f, LXW_ALIGN_RIGHT);
            break;
        case TExcelAusrichtung::Zentriert:
            format_set_align(f, LXW_ALIGN_CENTER);
            break;
        case TExcelAusrichtung::Standard:
            break;
        }
        if (a.oben)
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (a.umbrechen)
            format_set_text_wrap(f);
        if (a.rahmen)
            format_set_border(f, LXW_BORDER_THIN);
        std::optional<std::uint32_t> fuellung = a.fuellung;
        if (a.kopf && !fuellung)
            fuellung = 0xD9D9D9;
        if (fuellung) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, Farbe(*fuellung));
        }
        if (a.schrift) {
            if (!a.schrift->name.isEmpty())
                format_set_font_name(f, XmlUtf8(a.schrift->name).constData());
            if (a.schrift->groesse > 0)
                format_set_font_size(f, a.schrift->groesse);
            if (a.schrift->fett)
                format_set_bold(f);
            if (a.schrift->kursiv)
                format_set_italic(f);
            if (a.schrift->unterstrichen)
                format_set_underline(f, LXW_UNDERLINE_SINGLE);
            if (Farbe(a.schrift->farbe) != 0)
                format_set_font_color(f, Farbe(a.schrift->farbe));
        }
        if (a.kopf)
            format_set_bold(f);
        formate_.emplace(s, f);
        return f;
    }

private:
    lxw_workbook* mappe_;
    std::map<QString, lxw_format*> formate_;
};

TZellenAussehen Aussehen(const TExcelBlatt& blatt, int zeile, int spalte, const TExcelZelle* z)
{
    TZellenAussehen a;
    if (z) {
        a.zahlformat = z->zahlformat;
        a.horizontal = z->horizontal;
        a.oben = z->obenAusrichten;
        a.umbrechen = z->umbrechen;
        a.fuellung = z->fuellung;
        a.schrift = z->schrift;
    }
    for (const TExcelBereich& b : blatt.bereiche) {
        if (zeile < b.zeileB || zeile > b.zeileE || spalte < b.spalteB || spalte > b.spalteE)
            continue;
        const TTabellenAussehen look = TabellenAussehen(b.tabellenFormat);
        a.rahmen = a.rahmen || look.rahmen;
        a.kopf = a.kopf || (look.kopfHervorheben && zeile == b.zeileB);
        a.oben = true;
        if (!a.schrift && b.schrift)
            a.schrift = b.schrift;
    }
    return a;
}

bool BlattSchreiben(lxw_workbook* mappe, TFormatSammlung& formate, const TExcelBlatt& blatt,
                    QString& fehler)
{
    lxw_worksheet* ws = workbook_add_worksheet(mappe, XmlUtf8(blatt.name).constData());
    if (!ws) {
        fehler = QStringLiteral("Das Blatt \"%1\" kann nicht angelegt werden.").arg(blatt.name);
        return false;
    }
    if (blatt.querformat)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    if (blatt.gitternetzDrucken)
        worksheet_gridlines(ws, LXW_SHOW_ALL_GRIDLINES);
    if (blatt.aufEineSeite)
        worksheet_fit_to_pages(ws, 1, 1);
    for (const auto& [spalte, breite] : blatt.spaltenbreiten)
        worksheet_set_column(ws, lxw_col_t(spalte - 1), lxw_col_t(spalte - 1), breite, nullptr);

    // Merged ranges: the first cell's content goes into the merge call.
    QSet<QPair<int, int>> verbundeneErsteZellen;
    for (const auto& [von, bis] : blatt.verbunden) {
        const TExcelZelle* z = blatt.finde(von.first, von.second);
        lxw_format* f = formate.format(Aussehen(blatt, von.first, von.second, z));
        const QByteArray text = z && z->art == TExcelZelle::Art::Text ? XmlUtf8(z->text)
                                                                     : QByteArray();
        worksheet_merge_range(ws, lxw_row_t(von.first - 1), lxw_col_t(von.second - 1),
                              lxw_row_t(bis.first - 1), lxw_col_t(bis.second - 1),
                              text.constData(), f);
        if (z && z->art != TExcelZelle::Art::Text && z->art != TExcelZelle::Art::Leer)
            continue; // numbers and formulas are written over the merged cell below
        verbundeneErsteZellen.insert({von.first, von.second});
    }

    // Empty cells inside formatted ranges carry the range's look (borders) too.
    std::map<std::pair<int, int>, const TExcelZelle*> alle;
    for (const auto& [pos, z] : blatt.zellen)
        alle[pos] = &z;
    for (const TExcelBereich& b : blatt.bereiche) {
        if (!TabellenAussehen(b.tabellenFormat).rahmen)
            continue;
        for (int r = b.zeileB; r <= b.zeileE; ++r)
            for (int c = b.spalteB; c <= b.spalteE; ++c)
                alle.emplace(std::pair{r, c}, nullptr);
    }

    for (const auto& [pos, z] : alle) {
        if (verbundeneErsteZellen.contains({pos.first, pos.second}))
            continue;
        const lxw_row_t r = lxw_row_t(pos.first - 1);
        const lxw_col_t c = lxw_col_t(pos.second - 1);
        lxw_format* f = formate.format(Aussehen(blatt, pos.first, pos.second, z));
        lxw_error e = LXW_NO_ERROR;
        if (!z || z->art == TExcelZelle::Art::Leer)
            e = worksheet_write_blank(ws, r, c, f);
        else if (z->art == TExcelZelle::Art::Zahl && !std::isfinite(z->zahl))
            // A number beyond double's range has no number cell: it is the undefined text.
            e = worksheet_write_string(ws, r, c, TextOhne().toUtf8().constData(), f);
        else if (z->art == TExcelZelle::Art::Zahl)
            e = worksheet_write_number(ws, r, c, z->zahl, f);
        else if (z->art == TExcelZelle::Art::Formel)
            e = worksheet_write_formula(ws, r, c, XmlUtf8(z->text).constData(), f);
        else
            e = worksheet_write_string(ws, r, c, XmlUtf8(z->text).constData(), f);
        if (e != LXW_NO_ERROR) {
            fehler = QString::fromUtf8(lxw_strerror(e));
            return false;
        }
    }
    for (const TExcelBild& b : blatt.bilder) {
        const lxw_error e = worksheet_insert_image_buffer(
            ws, lxw_row_t(b.zeile - 1), lxw_col_t(b.spalte - 1),
            reinterpret_cast<const unsigned char*>(b.png.constData()), size_t(b.png.size()));
        if (e != LXW_NO_ERROR) {
            fehler = QString::fromUtf8(lxw_strerror(e));
            return false;
        }
    }
    return true;
}

} // namespace

bool ExcelMappeSchreiben(const TExcelMappe& mappe, const QString& datei, QString& fehler)
{
    fehler.clear();
    const QFileInfo info(datei);
    // The workbook replaces the file by a rename, which a write protection would not stop.
    if (info.exists() && !info.isWritable()) {
        fehler = DateiSchreibFehlerText(datei, QStringLiteral("die Datei ist schreibgeschützt"));
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        fehler = QStringLiteral("Der Ordner von %1 kann nicht angelegt werden.").arg(datei);
        return false;
    }
    const QString temp = info.absolutePath() + QStringLiteral("/.") + info.fileName()
        + QStringLiteral(".tmp");
    QFile::remove(temp);
    lxw_workbook* wb = workbook_new(QFile::encodeName(temp).constData());
    if (!wb) {
        fehler = DateiSchreibFehlerText(datei, QStringLiteral("die Arbeitsmappe kann nicht angelegt werden"));
        return false;
    }
    bool ok = true;
    {
        TFormatSammlung formate(wb);
        if (mappe.blaetter.empty()) {
            // A workbook has at least one sheet.
            ok = workbook_add_worksheet(wb, nullptr) != nullptr;
        }
        for (const TExcelBlatt& blatt : mappe.blaetter)
            if (ok)
                ok = BlattSchreiben(wb, formate, blatt, fehler);
    }
    const lxw_error e = workbook_close(wb);
    if (ok && e != LXW_NO_ERROR) {
        ok = false;
        fehler = DateiSchreibFehlerText(datei, QString::fromUtf8(lxw_strerror(e)));
    }
    if (ok && std::rename(QFile::encodeName(temp).constData(),
                          QFile::encodeName(datei).constData()) != 0) {
        ok = false;
        fehler = DateiSchreibFehlerText(datei, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!ok) {
        QFile::remove(temp);
        if (fehler.isEmpty())
            fehler = DateiSchreibFehlerText(datei, QStringLiteral("Schreibfehler"));
        else if (!fehler.contains(datei))
            fehler = DateiSchreibFehlerText(datei, fehler);
    }
    return ok;
}
