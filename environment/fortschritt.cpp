/*
 * Tracks a progress run and a small counter window during long calculations, and turns Esc or a
 * cancel button into a status code on which they stop. FortschrittStarten clears the old abort
 * state and installs LaufBalkenProgress, which checks for an abort, adds finished steps and
 * reports them until FortschrittBeenden ends the run. The abort state is shared with the
 * calculations through RechenAnbindung as a status code and a request flag, and AbbruchPruefen
 * combines both with the keyboard. The counter window is independent of the run:
 * ZaehlfensterOeffnen sets ZaehlfensterOffen, and without that flag ZaehlerAnzeigen shows no
 * values.
 */
#include "fortschritt.h"

#include "dienstoptionen.h"
#include "meldung.h"
#include "nachrichten.h"
#include "programmlog.h"
#include "rechenanbindung.h"
#include "stringtabelle.h"
#include "uhr.h"
#include "werkzeuge.h"

#include <algorithm>

bool FortschrittAnzeigeAktiv = false;
Byte ZaehlerAnzahl = 0;
std::array<QString, 5> ZaehlerNamen;
std::array<Integer, 5> ZaehlerWerte{};
qint64 ZaehlfensterStart = 0;
bool ZaehlfensterOffen = false;

Port<bool(const TZaehlfensterInhalt&)>
    ZaehlfensterAnzeigen("ZaehlfensterAnzeigen", PortBedarf::Programm,
                         [](const TZaehlfensterInhalt&) { return true; });
Port<void(const QStringList&)> ZaehlfensterWerteZeigen("ZaehlfensterWerteZeigen",
                                                       PortBedarf::Programm,
                                                       [](const QStringList&) {});
Port<void()> ZaehlfensterFreigeben("ZaehlfensterFreigeben", PortBedarf::Programm, [] {});

namespace {

TRechenAnbindung& R() {
    return RechenAnbindung;
}

QString ZeilenUmbruecheAusCode3(QString text) {
    text.replace(QChar(3), QChar(10));
    return text;
}

// Caps the count itself, because ZaehlfensterOeffnen can leave ZaehlerAnzahl above 5 when it
// returns early. Each text gets three trailing blanks, so 7 becomes "7   ".
QStringList ZaehlerWertTexte() {
    QStringList werte;
    for (int i = 0; i < std::min<int>(ZaehlerAnzahl, 5); ++i)
        werte << QString::number(ZaehlerWerte[i]) + QStringLiteral("   ");
    return werte;
}

} // namespace

void FortschrittStarten(Integer gesamt, const QString& titel) {
    SanduhrAn();
    R().schrittText->clear();
    FortschrittZaehlerText.clear();
    StatusZeilenText.clear();
    StatusAnzeigen(QString());
    SanduhrAn();
    *R().abbruchAnforderung = false;
    // LaufBalkenProgress counts steps only while this is set, so it must be true before the first
    // report goes out below.
    FortschrittLaeuft = true;
    *R().schrittZaehler = 0;
    *R().status = 0;
    // Installed on every start: the callback must be in place even if someone reset it.
    R().rueckrufInstallieren(LaufBalkenProgress);
    FortschrittProzent = 0;
    FortschrittGesamt = gesamt;
    FortschrittErledigt = 0;
    *R().schrittText = titel;
    FortschrittAnzeigeAktiv = true;
    R().fortschrittMelden(titel, 0);
    HauptformSenden(Nachricht::Fortschritt);
}

// Both flags drop before the closing report, so a callback arriving late no longer counts its
// steps.
void FortschrittBeenden() {
    FortschrittAnzeigeAktiv = false;
    FortschrittLaeuft = false;
    R().schrittText->clear();
    FortschrittZaehlerText.clear();
    StatusZeilenText.clear();
    // 200 % with the display flag off: the main window closes its progress panel.
    FortschrittAnzeigeMelden(1, 2, QString(), false);
    StatusAnzeigen(QString());
    CursorSetzen(0);
}

void FortschrittAbbrechen() {
    CursorSetzen(0);
    FortschrittBeenden();
}

bool FortschrittSchritt() {
    R().schrittMelden();
    return true;
}

// Looks for an abort first and counts afterwards. Once the request flag is set the check is
// skipped, so abbruchAbfragen is not called again from here and later reports are counted.
void LaufBalkenProgress(const QString&, Integer schritte) {
    auto zaehlen = [schritte] {
        if (!FortschrittLaeuft) return;
        FortschrittErledigt += schritte;
        FortschrittAnzeigeMelden(FortschrittGesamt, FortschrittErledigt, *R().schrittText, true);
    };
    try {
        if (!*R().abbruchAnforderung && AbbruchPruefen()) {
            // Code 97 is already set, so the confirmation is not asked; the step is not counted.
            *R().abbruchAnforderung = true;
            R().abbruchAbfragen();
            return;
        }
    } catch (...) {
        // If the check or abbruchAbfragen throws, the step still counts before the exception
        // travels on to the caller.
        zaehlen();
        throw;
    }
    zaehlen();
}

bool AbbruchPruefen() {
    // Evaluated left to right: pending messages are processed only when neither the code nor the
    // flag already means an abort.
    const bool abbruch = *R().status == NutzerAbbruchCode || *R().abbruchAnforderung ||
                         NachrichtenVerarbeitenTaste(27);
    if (abbruch) *R().status = NutzerAbbruchCode;
    return abbruch;
}

bool BenutzerAbbruch() {
    if (!AbbruchPruefen()) return false;
    ZaehlfensterSchliessen();
    FortschrittAbbrechen();
    return true;
}

void AbbruchVorStartVerwerfen() {
    // Both pointers are tested before use, so an unset one is skipped.
    if (R().status && *R().status == NutzerAbbruchCode) *R().status = 0;
    if (R().abbruchAnforderung) *R().abbruchAnforderung = false;
}

void AbbruchMelden() {
    Meldung(StringTabellenText("Nutzer-Abbruch !"), 1);
}

bool EscGedrueckt() {
    return NachrichtenVerarbeitenTaste(27);
}

void NutzerAbbruchMelden() {
    *R().status = NutzerAbbruchCode;
}

void ZaehlfensterAbbruchKnopf() {
    NutzerAbbruchMelden();
    // With the flag down, a later ZaehlfensterSchliessen only resets the cursor: it neither
    // reports the run time nor frees the window again.
    ZaehlfensterOffen = false;
}

TZaehlfensterMasse ZaehlfensterMasse(int fensterHoehe, int panelHoehe, int anzahl) {
    TZaehlfensterMasse m{fensterHoehe, panelHoehe, true};
    if (anzahl <= 0) {
        m.panelSichtbar = false;
        m.fensterHoehe = fensterHoehe / 2;
    } else if (anzahl < 5) {
        // With heights 200 and 100 and 3 counters, h is 20, the panel becomes 60 and the window
        // 200 - 2 * 20 = 160. The division rounds down, so a panel height should be a multiple of
        // 5 to scale exactly.
        const int h = panelHoehe / 5;
        m.panelHoehe = anzahl * h;
        m.fensterHoehe = fensterHoehe - (5 - anzahl) * h;
    }
    return m;
}

bool ZaehlfensterOeffnen(const QString& titel, Byte anzahl, const QStringList& namen) {
    SanduhrAn();
    ZaehlerAnzahl = anzahl;
    // In quiet mode or while tracing, this counts as success, but ZaehlfensterOffen, the status
    // code and the start tick keep their values.
    if (FensterRuhemodus || AblaufverfolgungSchalter()) return true;
    *R().status = 0;
    ZaehlfensterStart = TickZaehler();
    ZaehlerAnzahl = std::min<Byte>(anzahl, 5);

    TZaehlfensterInhalt inhalt;
    inhalt.titel = ProduktName + StringTabellenText(" arbeitet, bitte warten !");
    inhalt.beschriftung = ZeilenUmbruecheAusCode3(titel);
    // The caption sits below an empty first line unless it brings its own line break.
    if (!inhalt.beschriftung.contains(u'\r')) inhalt.beschriftung.prepend(u'\n');
    // Values are shown as they stand, so ZaehlerZuruecksetzen has to run beforehand for counters
    // that begin at 0. A missing name becomes empty, which keeps an earlier window's name from
    // showing.
    for (int i = 0; i < ZaehlerAnzahl; ++i) {
        ZaehlerNamen[i] = i < namen.size() ? namen[i] : QString();
        inhalt.namen << ZeilenUmbruecheAusCode3(ZaehlerNamen[i]);
        inhalt.werte << QString::number(ZaehlerWerte[i]);
    }
    bool ok = false;
    try {
        ok = ZaehlfensterAnzeigen(inhalt);
    } catch (...) {
        AbgefangeneAusnahmeLoggen(QStringLiteral("Zählfenster anzeigen"));
        ok = false;
    }
    if (!ok) {
        // A refusal and an exception end the same way: the port is asked to free whatever was
        // created, and the caller gets false.
        ZaehlfensterFreigeben();
        return false;
    }
    ZaehlfensterOffen = true;
    return true;
}

void ZaehlerAnzeigen() {
    CursorSetzen(1);
    if (!ZaehlfensterOffen || ZaehlerAnzahl == 0) return;
    // A failing display is logged and dropped here, so it cannot break off the calculation that
    // reports its counters.
    try {
        ZaehlfensterWerteZeigen(ZaehlerWertTexte());
    } catch (...) {
        AbgefangeneAusnahmeLoggen(QStringLiteral("Zählfenster aktualisieren"));
    }
}

void ZaehlerZuruecksetzen() {
    ZaehlerWerte.fill(0);
}

void ZaehlfensterSchliessen() {
    CursorSetzen(0);
    if (FensterRuhemodus || !ZaehlfensterOffen) return;
    // The time is taken and reported before the window is freed; it runs from the tick stored by
    // ZaehlfensterOeffnen.
    if (DienstOptionen.zeitAnzeige) {
        Meldung(QStringLiteral("Benötigte Bearbeitungszeit:\r\n") +
                    QString::number(TickZaehler() - ZaehlfensterStart) + QStringLiteral(" ms"),
                0);
    }
    ZaehlfensterFreigeben();
    ZaehlfensterOffen = false;
}

void ZaehlerStatusText(const QString& text) {
    StatusAnzeigen(text);
}

void StatusTextLoeschen() {
    CursorSetzen(0);
    StatusTextSetzen(QString());
}

// Resets variables only. ZaehlfensterSchliessen needs ZaehlfensterOffen to release an open window,
// so it has to run before this.
void FortschrittZuruecksetzen() {
    FortschrittAnzeigeAktiv = false;
    ZaehlerAnzahl = 0;
    ZaehlerNamen.fill(QString());
    ZaehlerWerte.fill(0);
    ZaehlfensterStart = 0;
    ZaehlfensterOffen = false;
}
