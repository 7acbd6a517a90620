/*
 * Works out what the renewal set-up dialog shows and carries the choices into the global presets.
 * `ErneuerungsVorgabenAusfuehren` drives it: `ENInitVorbereiten` fills a fresh record,
 * `ENInitZeigen` applies the click rules, the runner shows the record, `ENInitSchliessen`
 * remembers the items and `ENInitUebernehmen` writes the presets after acceptance. The steps share
 * `AnalyseVorgabe`, `ErneuRech` and `ErneuMerk`, and the preparation already changes presets for
 * questions with fixed sources. Order matters, because the click rules clear keep flags that
 * `ENMemoInit` sets again afterwards.
 */
#include "erneuerungsvorgaben.h"
#include "textcodec.h"

#include "analyseobjekte.h"
#include "formatkopie.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "rechenstatus.h"
#include "stichprobeneingabe.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <cmath>

bool ENVorgabenBeibehalten = false;
std::array<bool, 3> ENBesteVerteilung{};
Extended ENRestnutzungMerk = 0;
bool ENEinmalUebernehmen = false;
bool ENIntervallplanung = false;

namespace {


// A field's number; the undefined value for no number, NaN or an infinite one.
Extended FeldZahl(const QString& text) {
    Extended wert = UndefiniertWert;
    if (!TextInWert(text.trimmed(), wert) || WertUndefiniert(wert) || !std::isfinite(wert))
        return UndefiniertWert;
    return wert;
}

// The plain text of a number with the program's decimal separator.
QString FeldText(Extended x) {
    QString text = QString::number(static_cast<double>(x), 'g', 15);
    const QChar trenner = FormatKopie.DecimalSeparator;
    if (!trenner.isNull()) text.replace(u'.', trenner);
    return text;
}

void SichtbarUndAktiv(std::initializer_list<TSchalterZustand*> liste) {
    for (TSchalterZustand* s : liste)
        *s = TSchalterZustand{};
}

void Verbergen(std::initializer_list<TSchalterZustand*> liste) {
    for (TSchalterZustand* s : liste)
        s->sichtbar = false;
}

// G becomes the mean repair duration 0 (the questions without repair time).
void OhneInstandhaltung() {
    AnalyseVorgabe->fRepDauer = 0;
    // This switch selects the constant restoration, which `VerteilungenVorbereiten` turns into a
    // point mass at `fEWRep`, here 0.
    AnalyseVorgabe->fRepSch = true;
    ErneuRech->fEWRep = 0;
}

// Runs on the fresh record, where the items are still 0, so the click rules show the
// sample-evaluation groups and hide the value fields. They also clear the three keep flags in
// `ErneuMerk`.
void FensterInit(TENInitZustand& z) {
    ENGruppe2Klick(z);
    ENGruppe1Klick(z);
    ENGruppe3Klick(z);
    LDMerkmalGrafik(z.edit3Text);
    z.panel2.sichtbar = z.frage == 6;
    if (z.panel2.sichtbar) {
        const Extended rekur = AnalyseVorgabe->fRekurZeit;
        z.edit4Text = WertUndefiniert(rekur) ? QString() : VariantZahlKurz(static_cast<double>(rekur));
    }
    z.rndPanel.sichtbar = z.frage == 21;
    if (z.rndPanel.sichtbar) {
        // The mean's setting (above 1) proposes the level 0.9; the preset keeps it until the
        // dialog is accepted.
        const Extended niveau = AnalyseVorgabe->fQuMRest > 1 ? 0.9L : AnalyseVorgabe->fQuMRest;
        z.sicherheitText = FeldText(niveau);
        z.item[7] = ErneuMerk.Me_RNDIndex == 1 ? 1 : 0;
        ENGruppe7Klick(z);
    }
}

} // namespace

void ENMemoInit(TENInitZustand& z) {
    TErneuMerk& m = ErneuMerk;
    z.memo = {m.Me_DatenQF, m.Me_DatenQF1, m.Me_DatenQG};
    m.Me_BeibehaltenF = !z.memo[0].isEmpty();
    m.Me_BeibehaltenF1 = !z.memo[1].isEmpty();
    m.Me_BeibehaltenG = !z.memo[2].isEmpty();
}

// Empties the texts in the record only; the remembered sources in `ErneuMerk` stay, so a later
// `ENMemoInit` can show them again.
void ENMemoKontrolle(TENInitZustand& z) {
    const TErneuMerk& m = ErneuMerk;
    const bool behalten[] = {m.Me_BeibehaltenF, m.Me_BeibehaltenF1, m.Me_BeibehaltenG};
    for (size_t i = 0; i < 3; ++i)
        if (!behalten[i]) z.memo[i].clear();
}

void ENGruppe1Klick(TENInitZustand& z) {
    if (!z.gruppe[1].aktiv) return;
    z.gruppe[4].sichtbar = z.item[1] == 0;
    ErneuMerk.Me_BeibehaltenF = false;
    ENMemoKontrolle(z);
}

// The keep flag falls even when the group is hidden or disabled, unlike in `ENGruppe1Klick`, which
// returns first. Item 0 brings up the sample evaluation, item 2 the field for T, and item 1
// neither.
void ENGruppe2Klick(TENInitZustand& z) {
    ErneuMerk.Me_BeibehaltenF1 = false;
    if (!z.gruppe[2].aktiv || !z.gruppe[2].sichtbar) return;
    z.gruppe[5].sichtbar = z.item[2] == 0;
    for (TSchalterZustand* s : {&z.label2, &z.edit1, &z.label4})
        s->sichtbar = z.item[2] == 2;
    ENMemoKontrolle(z);
}

void ENGruppe3Klick(TENInitZustand& z) {
    ErneuMerk.Me_BeibehaltenG = false;
    if (!z.gruppe[3].aktiv || !z.gruppe[3].sichtbar) return;
    z.gruppe[6].sichtbar = z.item[3] == 0;
    for (TSchalterZustand* s : {&z.label3, &z.edit2, &z.label5})
        s->sichtbar = z.item[3] == 2;
    ENMemoKontrolle(z);
}

void ENAuswertungKlick(TENInitZustand& z, Integer verteilung) {
    TErneuMerk& m = ErneuMerk;
    bool* behalten[] = {&m.Me_BeibehaltenF, &m.Me_BeibehaltenF1, &m.Me_BeibehaltenG};
    if (verteilung < 0 || verteilung > 2) return;
    *behalten[verteilung] = false;
    ENMemoKontrolle(z);
    ENBeibehaltenKlick(z);
}

// A source is locked only when the box is ticked and its own keep flag is set. If the box is
// ticked and just F is remembered, groups 1 and 4 are disabled while the evaluation groups of F1
// and G stay enabled.
void ENBeibehaltenKlick(TENInitZustand& z) {
    const TErneuMerk& m = ErneuMerk;
    const bool f = !(z.beibehalten && m.Me_BeibehaltenF);
    const bool f1 = !(z.beibehalten && m.Me_BeibehaltenF1);
    const bool g = !(z.beibehalten && m.Me_BeibehaltenG);
    // F1 and G stay fixed for the residual-life questions.
    const bool festeFrage = z.frage == 20 || z.frage == 21;
    z.gruppe[1].aktiv = z.gruppe[4].aktiv = f;
    z.panel6.aktiv = z.gruppe[5].aktiv = z.edit1.aktiv = f1;
    z.gruppe[2].aktiv = f1 && !festeFrage;
    z.panel5.aktiv = z.gruppe[6].aktiv = z.edit2.aktiv = g;
    z.gruppe[3].aktiv = g && !festeFrage;
}

void ENGruppe7Klick(TENInitZustand& z) {
    z.sicherheitsPanel.sichtbar = z.item[7] == 1;
    z.gruppe7Fokus = z.item[7] == 0;
}

// Filters single keys, not numbers: the range from + to 9 spans + , - . / and the digits, so point
// and comma pass under any separator, and so does a minus sign. `FeldZahl` and the range checks
// judge the finished text.
bool ENTasteZulassen(QChar taste) {
    const char16_t c = taste.unicode();
    if (c >= 1 && c <= 27) return true;
    if (c >= u'+' && c <= u'9') return true;
    if (c >= u'!' && c <= u'(') return true;
    if (c == u'E' || c == u'e') return true;
    return !FormatKopie.DecimalSeparator.isNull() && taste == FormatKopie.DecimalSeparator;
}

void ENFeldTaste(TENInitZustand& z, Integer verteilung) {
    if (verteilung == 1) ErneuMerk.Me_BeibehaltenF1 = false;
    if (verteilung == 2) ErneuMerk.Me_BeibehaltenG = false;
    ENMemoKontrolle(z);
}

// The question's switch comes after the remembered items because it overrides some of them. Preset
// values it writes, such as T = 0, are not taken back here when the dialog is cancelled.
void ENInitVorbereiten(TENInitZustand& z) {
    z = TENInitZustand{};
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TErneuMerk& m = ErneuMerk;
    z.frage = a.fFrageSch;
    Verbergen({&z.gruppe[4], &z.gruppe[5], &z.gruppe[6], &z.label9});
    z.gruppe[5].sichtbar = true;
    z.label2Text = QStringLiteral("ab T");
    FensterInit(z);
    const Integer q = z.frage;
    z.begriffe.sichtbar = !(q == 8 || q == 9 || q == 20 || q == 21);

    const auto bereich = [](Integer& wert, Integer hoechst, Integer ersatz) {
        // An index out of range is replaced, not clipped to the nearest limit: 5 becomes 2 for
        // groups 2 and 3 but 0 for groups 4 to 6.
        if (wert < 0 || wert > hoechst) wert = ersatz;
    };
    bereich(m.Me_ItemIndex1, 1, 0);
    bereich(m.Me_ItemIndex2, 2, 2);
    bereich(m.Me_ItemIndex3, 2, 2);
    bereich(m.Me_ItemIndex4, 2, 0);
    bereich(m.Me_ItemIndex5, 2, 0);
    bereich(m.Me_ItemIndex6, 2, 0);
    z.item[1] = m.Me_ItemIndex1;
    z.item[2] = m.Me_ItemIndex2;
    z.item[3] = m.Me_ItemIndex3;
    z.item[4] = m.Me_ItemIndex4;
    z.item[5] = m.Me_ItemIndex5;
    z.item[6] = m.Me_ItemIndex6;

    switch (q) {
    case 8:
    case 9:
        z.item[2] = 2;
        a.fMiNuZeit = 0;
        a.fReSch = true;
        z.panelF1.sichtbar = false;
        z.panelG.sichtbar = false;
        z.item[3] = 2;
        OhneInstandhaltung();
        ErneuMerkerLoeschen(false, true, true);
        break;
    case 20:
        // F1 is the residual life from T; G is no repair time. Both choices are fixed so that
        // taking the dialog over keeps them.
        z.item[2] = 2;
        Verbergen({&z.gruppe[2], &z.gruppe[5], &z.bitBtn5});
        z.label2Text = QStringLiteral("Restnutzungsdauer ab");
        // `FensterInit` hid this field because `item[2]` was still 0. With group 2 hidden the
        // click rule returns early and would not bring it back.
        z.edit1 = {};
        a.fReSch = true;
        z.panelG.sichtbar = false;
        z.gruppe[3].aktiv = false;
        z.item[3] = 2;
        Verbergen({&z.label3, &z.edit2, &z.label5});
        OhneInstandhaltung();
        ErneuMerkerLoeschen(false, true, true);
        break;
    case 21:
        z.item[2] = 2;
        z.panelF1.sichtbar = false;
        z.gruppe[2].aktiv = false;
        Verbergen({&z.label2, &z.edit1, &z.label4});
        a.fMiNuZeit = 0;
        a.fReSch = true;
        z.panelG.sichtbar = false;
        z.gruppe[3].aktiv = false;
        z.item[3] = 2;
        Verbergen({&z.label3, &z.edit2, &z.label5});
        OhneInstandhaltung();
        ErneuMerkerLoeschen(false, true, true);
        break;
    default:
        SichtbarUndAktiv({&z.panelF1, &z.panelG, &z.gruppe[2], &z.gruppe[3], &z.label2, &z.edit1,
                          &z.label3, &z.edit2, &z.label5});
        break;
    }
    // Written after the switch so that the texts carry a T or duration it has just set to 0.
    // `ENInitUebernehmen` parses them for item 2 even when the fields are not visible.
    z.edit1Text = FeldText(a.fMiNuZeit);
    z.edit2Text = FeldText(a.fRepDauer);
    if (!z.gruppe[2].aktiv || !z.gruppe[2].sichtbar) z.gruppe[5].sichtbar = false;
    if (!z.gruppe[3].aktiv || !z.gruppe[3].sichtbar) z.gruppe[6].sichtbar = false;
}

void ENInitZeigen(TENInitZustand& z) {
    // `ENIntervallplanung` is used up only when the F1 panel is visible; otherwise it stays set
    // for a later run. Item 2 and the text 0 then make `ENInitUebernehmen` store T = 0.
    const bool intervall = ENIntervallplanung && z.panelF1.sichtbar;
    if (intervall) {
        z.panelF1.aktiv = false;
        z.item[2] = 2;
        z.edit1Text = QStringLiteral("0");
        ENIntervallplanung = false;
    }
    ENGruppe1Klick(z);
    ENGruppe2Klick(z);
    ENGruppe3Klick(z);
    // In interval planning the hint replaces the limit label beside T.
    z.label4.sichtbar = !intervall && z.edit1.sichtbar;
    z.label9.sichtbar = intervall;
    z.titel = z.frage < 1 ? QStringLiteral("Vorgaben für Verteilungsfunktionen")
                          : QStringLiteral("Vorgaben für ") + ErneuerungsFrageText();
    // Must follow the click rules, which have just cleared the keep flags; this sets them again
    // from the remembered sources. `ENBeibehaltenKlick` comes last because it reads those flags.
    ENMemoInit(z);
    ENMemoKontrolle(z);
    z.beibehalten = ENVorgabenBeibehalten;
    ENBeibehaltenKlick(z);
}

bool ENInitPruefen(TENInitZustand& z) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    bool ok = true;
    const auto fehler = [&ok](const char* text) {
        Meldung(QString::fromUtf8(text), 1);
        ok = false;
    };
    // Every visible field is read first; the presets take them only when all pass.
    const Extended miNuZeit = z.edit1.sichtbar ? FeldZahl(z.edit1Text) : a.fMiNuZeit;
    if (z.edit1.sichtbar && (WertUndefiniert(miNuZeit) || miNuZeit < 0))
        fehler("Restnutzungsdauervorgabe ungültig !");
    // A hidden reference field makes the time undefined, while hidden T and duration fields keep
    // their presets.
    const Extended rekurZeit = z.panel2.sichtbar ? FeldZahl(z.edit4Text) : UndefiniertWert;
    if (z.panel2.sichtbar && (WertUndefiniert(rekurZeit) || rekurZeit <= 0))
        fehler("Vorgabe zur Bezugszeit für Rekurrenz ungültig !");
    const Extended repDauer = z.edit2.sichtbar ? FeldZahl(z.edit2Text) : a.fRepDauer;
    if (z.edit2.sichtbar && (WertUndefiniert(repDauer) || repDauer < 0))
        fehler("Vorgabe für Instandhaltungsdauer ungültig !");
    if (!ok) return false;
    a.fMiNuZeit = miNuZeit;
    a.fRekurZeit = rekurZeit;
    a.fRepDauer = repDauer;
    // Clears a status left by an earlier calculation, such as the 51 that `VerteilungsTabelle`
    // sets when it shortens T.
    RechenStatus = 0;
    if (z.frage != 21) return true;
    if (z.item[7] == 0) {
        ErneuMerk.Me_RNDIndex = 0;
        // A value above 1 cannot be a level and stands for the mean; `FensterInit` tests for
        // exactly that.
        a.fQuMRest = 2;
        return true;
    }
    // A level outside (0.001; 0.999] is refused and the dialog stays open: it is never used.
    const Extended niveau = FeldZahl(z.sicherheitText);
    if (WertUndefiniert(niveau) || niveau <= 0.001L || niveau > 0.999L) {
        Meldung(QStringLiteral("Ungültige Vorgabe für") + crlf + QStringLiteral("Planungssicherheit") + crlf +
                    QStringLiteral("Abbruch !"),
                1);
        return false;
    }
    ErneuMerk.Me_RNDIndex = 1;
    a.fQuMRest = niveau;
    return true;
}

// Runs after a cancel as well, so the items are remembered either way. Item 7 is left out:
// `ENInitPruefen` stores it as `Me_RNDIndex` once the input is valid.
void ENInitSchliessen(const TENInitZustand& z) {
    TErneuMerk& m = ErneuMerk;
    m.Me_ItemIndex1 = z.item[1];
    m.Me_ItemIndex2 = z.item[2];
    m.Me_ItemIndex3 = z.item[3];
    m.Me_ItemIndex4 = z.item[4];
    m.Me_ItemIndex5 = z.item[5];
    m.Me_ItemIndex6 = z.item[6];
    if (!z.beibehalten) ErneuMerkerLoeschen(true, true, true);
    ENVorgabenBeibehalten = z.beibehalten;
}

bool ENInitUebernehmen(const TENInitZustand& z, bool f1NichtMerken) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TErneuRech& r = *ErneuRech;
    TErneuMerk& m = ErneuMerk;
    RechenStatus = 0;
    a.fVpSch = 0;
    if (!f1NichtMerken) {
        m.Me_ItemIndex2 = z.item[2];
        m.Me_ItemIndex5 = z.item[5];
    }
    m.Me_ItemIndex1 = z.item[1];
    m.Me_ItemIndex3 = z.item[3];
    m.Me_ItemIndex4 = z.item[4];
    m.Me_ItemIndex6 = z.item[6];
    ENBesteVerteilung = {z.item[4] == 0, z.item[5] == 0, z.item[6] == 0};
    // The sample flags follow the numbering of the presets, 1 for F1, 2 for F and 3 for G, so
    // group 1 sets `fSti2` and group 2 sets `fSti1`. They are cleared first because the choices
    // below only ever switch them on.
    r.fSti1 = r.fSti2 = r.fSti3 = false;
    if (z.item[1] == 0) r.fSti2 = true;
    // Remaining life (group 2) and repair duration (group 3): 0 from a sample, 1 none, else the
    // value typed in its field, which must not be negative.
    auto dauerWahl = [](Integer item, bool& ausStichprobe, bool& schalter, const QString& text,
                        const QString& meldung, Extended& ziel) {
        schalter = item > 1;
        if (item == 0) ausStichprobe = true;
        if (item <= 1) return true;
        const Extended wert = FeldZahl(text);
        if (WertUndefiniert(wert) || wert < 0) {
            Meldung(meldung, 1);
            return false;
        }
        ziel = wert;
        return true;
    };
    // The || stops at an invalid T, so one message appears and the restoration time is not looked
    // at. Item 2 with the text 12 sets `fReSch` and T = 12; item 1 clears `fReSch` and leaves T as
    // it was.
    if (!dauerWahl(z.item[2], r.fSti1, a.fReSch, z.edit1Text,
                   QStringLiteral("Restnutzungsdauer < 0 "), a.fMiNuZeit) ||
        !dauerWahl(z.item[3], r.fSti3, a.fRepSch, z.edit2Text,
                   QStringLiteral("Instandhaltungsdauer < 0 "), a.fRepDauer))
        return false;
    if (!r.fSti1 && !r.fSti2 && !r.fSti3) {
        LeereDatenMatrix();
        LDMerkmalGrafikSetzen(z.edit3Text, false);
    }
    return true;
}

bool ErneuerungsVorgabenAusfuehren(bool f1NichtMerken,
                                   const std::function<bool(TENInitZustand&)>& zeigen) {
    TENInitZustand z;
    ENInitVorbereiten(z);
    bool angenommen = false;
    if (ENEinmalUebernehmen) {
        // Reset at once so that the one-time takeover does not carry over to the next run. The
        // keep flag of F is set again because `ENInitVorbereiten` cleared it. `ENInitSchliessen`
        // is skipped, which leaves the remembered state of the check box untouched.
        ENEinmalUebernehmen = false;
        z.beibehalten = true;
        ErneuMerk.Me_BeibehaltenF = true;
        angenommen = true;
    } else {
        ENInitZeigen(z);
        angenommen = zeigen && zeigen(z);
        ENInitSchliessen(z);
    }
    const bool ergebnis = angenommen && ENInitUebernehmen(z, f1NichtMerken);
    // Taken from the preset, so questions 8, 9 and 21 leave 0 here even after a cancel.
    ENRestnutzungMerk = AnalyseVorgabe->fMiNuZeit;
    return ergebnis;
}

// `ErneuMerk` is not reset here, so its remembered items and sources survive.
void ErneuerungsVorgabenZuruecksetzen() {
    ENVorgabenBeibehalten = false;
    ENBesteVerteilung = {};
    ENRestnutzungMerk = 0;
    ENEinmalUebernehmen = false;
    ENIntervallplanung = false;
}

// Locked groups are not reopened here; that takes a following `ENBeibehaltenKlick`. On closing,
// the unticked box makes `ENInitSchliessen` call `ErneuMerkerLoeschen` for all three sources.
void ENBeibehaltenAus(TENInitZustand& z) {
    z.beibehalten = false;
    z.beibehaltenBox.aktiv = false;
}
