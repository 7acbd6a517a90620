/*
 * Turns a page index into caption, hint, help context and document name, and moves the settings
 * between a THauptfensterEinstellungen and the INI section "Optionen". Out-of-range page indexes
 * get a fallback instead of reaching a table. Recent files enter the list through
 * LetzteDateiMerken, both at run time and when settings are read, so the same checks apply to
 * both. GespeicherteDateien serves reading, where the stored count limits it, and writing, where
 * surplus keys must be found whatever the count says.
 */
#include "hauptfensterregeln.h"

#include "inidatei.h"
#include "werkzeuge.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>

namespace {

const QString Optionen = QStringLiteral("Optionen");
const QString DateiSchluessel = QStringLiteral("Ribbon_Datei");
const QString AnzahlSchluessel = QStringLiteral("Ribbon_DateiAnzahl");

struct TSeitenText {
    const char* titel;
    const char* hinweis;
};
// Indexed directly by the Seite constants, so the rows must stay in their order. A row beyond
// Seite::Anzahl does not compile.
constexpr std::array<TSeitenText, Seite::Anzahl> SeitenTexte{{
    {"Home", ""},
    {"Stichproben", ""},
    {"Report", ""},
    {"Grafik", "Parametergrafik"},
    {"Kennwerte", "Umrechnung Kennwerte"},
    {"K aus N-Systeme", ""},
    {"Stichprobenumfang", ""},
    {"Ersatzteile", "Ersatzteilplanung"},
    {"Dichtefunktion/Kennwerte", ""},
    {"Vorgaben", "Analysevorgaben"},
    {"Datei-Explorer", ""},
    {"Kalender", ""},
    {"Protokoll", ""},
    {"Programmstatus", ""},
}};

bool SeiteGueltig(int seite) { return seite >= 0 && seite < Seite::Anzahl; }

// The stored recent-file entries by number, only keys that exist; with `gezaehlt` a valid
// stored count limits them.
std::map<qint64, QString> GespeicherteDateien(const TIniDatei& ini, bool gezaehlt) {
    // At most nine digits, so the number fits qint64 with room to spare; "Ribbon_DateiAnzahl"
    // itself does not match because digits must follow the prefix.
    static const QRegularExpression muster(QStringLiteral("^Ribbon_Datei(\\d{1,9})$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // -1 means no limit. A missing or unreadable count leaves it so, and a negative stored count
    // acts the same way. With count 2 and keys 1, 2 and 5, entries 1 and 2 are returned; without a
    // count all three are.
    qint64 anzahl = -1;
    if (!gezaehlt || !GanzzahlTextLesen(ini.ReadString(Optionen, AnzahlSchluessel, QString()), anzahl))
        anzahl = -1;
    // The map sorts by number, so entry 10 comes after entry 9 whatever the order of the keys in
    // the section.
    std::map<qint64, QString> dateien;
    for (const QString& schluessel : ini.ReadSection(Optionen)) {
        const auto treffer = muster.match(schluessel);
        if (!treffer.hasMatch()) continue;
        const qint64 n = treffer.captured(1).toLongLong();
        if (n < 1 || (anzahl >= 0 && n > anzahl)) continue;
        dateien[n] = ini.ReadString(Optionen, schluessel, QString());
    }
    return dateien;
}

} // namespace

// The fallback compares the suffix after the last dot without regard to case, so "a.b.txt" counts
// as kind 1. Its -1 makes LetzteDateiMerken refuse every other file.
Port<int(const QString&)>
    DateiArtAusDatei("DateiArtAusDatei", PortBedarf::Vorgabe, [](const QString& datei) {
        return DateiVorhanden(datei) && QFileInfo(datei).suffix().toUpper() == QStringLiteral("TXT")
                   ? 1
                   : -1;
    });
Port<QString(bool)> MethodenString("MethodenString", PortBedarf::Vorgabe,
                                   [](bool) { return QString(); });

QString SeitenTitel(int seite) {
    return SeiteGueltig(seite) ? QString::fromUtf8(SeitenTexte[seite].titel) : QString();
}

QString SeitenHinweis(int seite) {
    return SeiteGueltig(seite) ? QString::fromUtf8(SeitenTexte[seite].hinweis) : QString();
}

QStringList SkinNamen() {
    return {QStringLiteral("Office2007Green"), QStringLiteral("Office2007Blue"),
            QStringLiteral("Office2007Silver"), QStringLiteral("Office2007Black")};
}

// The comparison is case-sensitive; a name in another spelling falls back to the first skin.
QString SkinNameGueltig(const QString& name) {
    return SkinNamen().contains(name) ? name : SkinNamen().first();
}

// All checks come before the first change, so a refused file leaves the list and FFileName as they
// were. Duplicates are found by exact text: the same file under two path spellings keeps two
// entries.
bool LetzteDateiMerken(THauptfensterEinstellungen& e, const QString& datei) {
    if (datei.isEmpty() || !DateiVorhanden(datei) || DateiArtAusDatei(datei) <= 0) return false;
    e.LetzteDateien.removeAll(datei);
    e.LetzteDateien.prepend(datei);
    e.FFileName = datei;
    return true;
}

// Reading uses the values already in e as defaults for skin and addresses, so a missing key keeps
// them, while a missing page index gives 0. The recent list is not cleared first: stored entries
// go on top of what it holds.
void EinstellungenLesenSchreiben(TIniDatei& ini, char modus, THauptfensterEinstellungen& e) {
    if (modus == 'R') {
        e.StandardSkin =
            SkinNameGueltig(ini.ReadString(Optionen, QStringLiteral("StandardSkin"), e.StandardSkin));
        const int seite = ini.ReadInteger(Optionen, QStringLiteral("DU_ActivePageIndex"), 0);
        e.DU_ActivePageIndex = SeiteGueltig(seite) ? seite : Seite::Home;
        e.WebAdresse = ini.ReadString(Optionen, QStringLiteral("WebAdresse"), e.WebAdresse);
        e.UpdateOrdner = ini.ReadString(Optionen, QStringLiteral("UpdateOrdner"), e.UpdateOrdner);
        e.FacebookAdresse = ini.ReadString(Optionen, QStringLiteral("FacebookAdresse"), e.FacebookAdresse);
        e.NeuigkeitenAdresse = ini.ReadString(Optionen, QStringLiteral("NeuigkeitenAdresse"), e.NeuigkeitenAdresse);
        e.SupportAdresse =
            ini.ReadString(Optionen, QStringLiteral("SupportMailAdresse"), e.SupportAdresse);
        const auto dateien = GespeicherteDateien(ini, true);
        // From the last entry up, so that entry 1 ends on top.
        for (auto it = dateien.rbegin(); it != dateien.rend(); ++it)
            LetzteDateiMerken(e, it->second);
        return;
    }
    ini.BatchBeginn();
    ini.WriteString(Optionen, QStringLiteral("StandardSkin"), e.StandardSkin);
    ini.WriteInteger(Optionen, QStringLiteral("DU_ActivePageIndex"), e.DU_ActivePageIndex);
    ini.WriteString(Optionen, QStringLiteral("WebAdresse"), e.WebAdresse);
    ini.WriteString(Optionen, QStringLiteral("UpdateOrdner"), e.UpdateOrdner);
    ini.WriteString(Optionen, QStringLiteral("FacebookAdresse"), e.FacebookAdresse);
    ini.WriteString(Optionen, QStringLiteral("NeuigkeitenAdresse"), e.NeuigkeitenAdresse);
    ini.WriteString(Optionen, QStringLiteral("SupportMailAdresse"), e.SupportAdresse);
    // n counts only files that still exist, so the numbers written have no gaps: if the second of
    // three files is gone, the third is stored as entry 2, the old key 3 is deleted below and the
    // count becomes 2.
    int n = 0;
    for (const QString& datei : e.LetzteDateien)
        if (DateiVorhanden(datei)) ini.WriteString(Optionen, DateiSchluessel + QString::number(++n), datei);
    // Entries beyond the new count would come back if the count were ever lost.
    for (const auto& [nummer, datei] : GespeicherteDateien(ini, false))
        if (nummer > n) ini.DeleteKey(Optionen, DateiSchluessel + QString::number(nummer));
    ini.WriteInteger(Optionen, AnzahlSchluessel, n);
    ini.BatchEnde();
}

// The keys are those used in the INI section; the tile table in Kacheln carries two of them,
// "FacebookAdresse" and "NeuigkeitenAdresse".
QString WebAdresseEinstellung(const THauptfensterEinstellungen& e, const QString& schluessel) {
    if (schluessel == QStringLiteral("WebAdresse")) return e.WebAdresse;
    if (schluessel == QStringLiteral("FacebookAdresse")) return e.FacebookAdresse;
    if (schluessel == QStringLiteral("NeuigkeitenAdresse")) return e.NeuigkeitenAdresse;
    return {};
}

int StartSeite(int gespeichert) {
    if (!SeiteGueltig(gespeichert)) return Seite::Home;
    // The range test relies on these pages being numbered consecutively; a page inserted between
    // them would also be sent to Home.
    if (gespeichert >= Seite::Ersatzteile && gespeichert <= Seite::Explorer) return Seite::Home;
    return gespeichert;
}

int Hilfekontext(int seite) {
    // Element 0 only fills the place so that the page number can be the index; the test below
    // starts at 1. Pages 12 and 13 have no element and get 5.
    static constexpr std::array<int, 12> kontexte{5, 14, 20, 29, 28, 31, 8370, 33, 35, 41, 42, 43};
    return seite >= 1 && seite <= 11 ? kontexte[static_cast<size_t>(seite)] : 5;
}

// The four listed pages show an empty name while MethodenString has only its default routine. An
// invalid index ends in the default branch and gives an empty text.
QString Dokumentname(int seite) {
    switch (seite) {
    case Seite::Home:
    case Seite::Stichproben:
    case Seite::Report:
    case Seite::Stichprobenumfang:
        return MethodenString(true);
    default:
        return SeitenTitel(seite);
    }
}
