/*
 * Drives one analysis run from the pre-run check to the saved reports and writes its course to the
 * protocol document. ActionZuvAnalyseExecute sets up the run state, calls Lauf and then Abschluss,
 * on the normal path and after an exception alike. Lauf gets its go-ahead from AnalyseVorgabenOK,
 * which collects the settings before Analysemoeglich judges them. Problems pile up in Fetext, and
 * an empty Fetext at the end of the check permits the run. The counters, the context and the kept
 * model selection belong to the driver, while Analyseart, AnalyseLaeuft and AnalyseVorgabe are
 * shared program state.
 */
#include "analyselaufsteuerung.h"

#include "analyseobjekte.h"
#include "bestesverteilung.h"
#include "dateiwerkzeuge.h"
#include "ergebnistexte.h"
#include "hauptfensterregeln.h"
#include "modellvorgaben.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "reportrtf.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stoppuhr.h"
#include "stringtabelle.h"
#include "uhr.h"
#include "werkzeuge.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString Jetzt() { return DatumZeitLokal(JetztZeit()); }

// A step of the final part: its failure is noted and the next step runs all the same.
void Versuchen(const std::function<void()>& f) {
    // Both handlers swallow the exception, so a throwing step neither skips the later ones nor
    // replaces the exception that ActionZuvAnalyseExecute is about to rethrow.
    try {
        f();
    } catch (const std::exception& e) {
        DiagnoseTextSetzen(QString::fromUtf8(e.what()));
    } catch (...) {
        DiagnoseTextSetzen(QStringLiteral("Fehler im Abschluss der Analyse"));
    }
}

} // namespace

AnalyseLaufSteuerung::AnalyseLaufSteuerung(TLaufFenster& fenster)
    : fenster_(fenster), kontext_(std::make_unique<TAnalyseLaufKontext>()) {}

AnalyseLaufSteuerung::~AnalyseLaufSteuerung() = default;

// Falls back to the driver's own ohnePanel_ when the window has no panel, so callers need no null
// test. Code that needs the real panel has to ask the window itself, as Analysemoeglich does
// before the model query.
TProjektPanel& AnalyseLaufSteuerung::Panel() {
    TProjektPanel* p = fenster_.ProjektPanel();
    return p ? *p : ohnePanel_;
}

void AnalyseLaufSteuerung::ProtokollZeile(const QString& text) {
    QString t = text;
    // The pair must go before the single carriage return: the other way round "a\r\nb" would
    // become "a\n\nb" and put an empty bullet between the two lines.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& zeile : t.split(u'\n'))
        RVAddAufzaehlung(Protokoll, zeile);
    RVFormatieren(Protokoll);
}

// Keeps the text twice: Fetext lets Analysemoeglich see that something failed, the protocol shows
// it. An empty text counts as no problem. The document is not formatted here; that is left to the
// caller or to the next ProtokollZeile.
void AnalyseLaufSteuerung::ProtokollFehler(const QString& text) {
    if (text.isEmpty()) return;
    if (!Fetext.isEmpty()) Fetext += QStringLiteral("\r\n");
    Fetext += text;
    RVAddFehlerzeile(Protokoll, text);
}

// Counts first and then computes, so with 10 steps the third call shows 30. Zero planned steps
// give 0 instead of a division by zero, and the clamp holds the bar at 100 when more steps are
// reported than planned.
void AnalyseLaufSteuerung::AnalyseLaufbalken() {
    ++ProgressBarLauf;
    const int prozent = ProgressBarSchritte > 0
                            ? RundenGeradeInt(100.0L * ProgressBarLauf / ProgressBarSchritte)
                            : 0;
    fenster_.FortschrittSetzen(std::clamp(prozent, 0, 100));
}

void AnalyseLaufSteuerung::AnalyseschrittMelden(const QString& text) {
    // This number is separate from ProgressBarLauf, which AnalyseLaufbalken can also advance by
    // itself; both restart at 0 with each run, so the first message is step 1.
    ++schritt_;
    const QString zeile = QStringLiteral("Analyseschritt ") + QString::number(schritt_) +
                          QStringLiteral(" : ") + text;
    ZeitStoppMarke(zeile);
    ProtokollZeile(zeile);
    AnalyseLaufbalken();
}

bool AnalyseLaufSteuerung::Analysemoeglich(bool mitModellAbfrage) {
    // Leaves before Fetext and the protocol are cleared, so asking during an analysis does not
    // wipe the lines of that run. Otherwise the checks do not stop at the first problem: one
    // attempt lists them together.
    if (AnalyseLaeuft) return true;
    Fetext.clear();
    RVLeeren(Protokoll);
    TProjektPanel& panel = Panel();
    TStichListenRahmenDienst& liste = fenster_.StichListe();
    if (Analyseart == 5 || Analyseart == 8) liste.AuswahListeAnzeigen();
    if (mitModellAbfrage && fenster_.Sichtbar() && fenster_.ProjektPanel()) {
        try {
            if (!panel.Modelloptionsabfrage(true)) ProtokollFehler(QStringLiteral("Keine gültige Verteilung gewählt"));
        } catch (...) {
        }
    }
    if (!AnalyseSchichtAktuell()) ProtokollFehler(QString::fromUtf8(AnalyseSchichtFehltText));
    if (!fenster_.Gesamtreport() || !fenster_.Einzelreport())
        ProtokollFehler(QString::fromUtf8(ReportFehltText));
    // A positive number asks for a selection of samples, 0 for the one current sample, and a
    // negative one skips the sample checks. A missing layer also gives -1, as it has already been
    // reported above.
    const int bedarf =
        AnalyseSchichtAktuell() ? AnalyseSchichtAktuell()->AnalyseStichprobenBedarf() : -1;
    if (bedarf > 0) {
        QString meldung;
        // No test of the outcome is needed: meldung stays empty unless the call fills it, and
        // ProtokollFehler ignores an empty text.
        liste.AnzahlWahlStichproben(false, bedarf, meldung, 0, 100);
        ProtokollFehler(meldung);
        fenster_.SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
        liste.AuswahlSeiteZeigen();
    } else if (bedarf == 0) {
        if (!StichprobeEingelesen()) {
            ProtokollFehler(QStringLiteral("Keine Stichprobe eingelesen"));
        } else if (fenster_.Datenblaetter().StichprobeIstBearbeitet()) {
            // An edited data sheet is no reason to refuse the run; it is read in here, before the
            // analysis uses the sample.
            fenster_.SeiteZeigen(Seite::Stichproben, QString());
            fenster_.Datenblaetter().BearbeiteteStichprobeEinlesen();
            fenster_.SeiteZeigen(Seite::Protokoll, QString());
        }
    }
    if (Analyseart != 8 && panel.MarkierungZaehlen() < 1)
        ProtokollFehler(QStringLiteral("Keine Ausgabe festgelegt"));
    if (!panel.ZeichenGrenzenMerken(true))
        ProtokollFehler(QStringLiteral("Ungültige Zeichnungsgrenzen, bitte anpassen"));
    if (Analyseart == 1 && Verteilungsauswahlkontrolle(ModellAuswahl.VertKlasVorgabe, false) < 1)
        ProtokollFehler(QStringLiteral("Keine zulässigen  Verteilungen für ") +
                        ModellBezeichnung(ModellAuswahl.VertKlasVorgabe + 1, ModellAuswahl.IVertVorgabe) +
                        QStringLiteral(" ausgewählt"));
    if ((Analyseart == 2 || Analyseart == 3) && !panel.ParameterOK(true))
        ProtokollFehler(QStringLiteral("Ungültige Parametervorgabe, ") +
                        ParameterBereichText(AnalyseVorgabe->fIVert));
    // Fetext was emptied at the start, so text found here comes from the checks above. The closing
    // line passes through ProtokollFehler too and becomes the last entry of Fetext.
    if (!Fetext.isEmpty()) {
        ProtokollFehler(QStringLiteral("Analyse noch nicht möglich - Bitte Vorgaben anpassen (siehe Protokoll)"));
        fenster_.Piepen();
        fenster_.SeiteZeigen(Seite::Protokoll, QString());
        RVFormatieren(Protokoll);
        return false;
    }
    fenster_.SeiteZeigen(Seite::Report, QString());
    RVFormatieren(Protokoll);
    return true;
}

bool AnalyseLaufSteuerung::AnalyseVorgabenOK() {
    fenster_.SeiteZeigen(Seite::Protokoll, QString());
    fenster_.Optionen().OptionenSetzen();
    // Must come before the call of Analysemoeglich, which would otherwise return true at once and
    // skip its checks.
    AnalyseLaeuft = false;
    TProjektPanel& panel = Panel();
    // The parameter frame takes over its parameters; the check below judges them.
    if (Analyseart == 2 || Analyseart == 3) panel.ParameterOK(true);
    panel.AnzeigeOptionenAbfragen();
    panel.AnalyseGestartet = false;
    panel.AbfrageAnalyseMethode();
    panel.InitEinstellungen();
    // Only method option 1 lets the check query the model. Without a layer 1 is assumed, and the
    // check then reports the missing layer.
    const bool mitModell =
        (AnalyseSchichtAktuell() ? AnalyseSchichtAktuell()->AnalysemethodeOption() : 1) == 1;
    if (!Analysemoeglich(mitModell)) return false;
    fenster_.SeiteZeigen(Seite::Report, QStringLiteral("Einzelreport"));
    return true;
}

void AnalyseLaufSteuerung::ActionZuvAnalyseExecute() {
    // The steps pump messages: a second start meanwhile is ignored.
    if (laeuft_) return;
    // Stays set until the last statement of Abschluss, so a start triggered while the reports are
    // saved or pages change is ignored as well.
    laeuft_ = true;
    fenster_.FortschrittAnzeigen(true);
    fenster_.FortschrittSetzen(0);
    ProgressBarLauf = 0;
    schritt_ = 0;
    fenster_.SeiteZeigen(Seite::Protokoll, QString());
    ProtokollZeile(QStringLiteral("Analyse gestartet ") + Jetzt());
    ZeitStoppZwischenstart();
    // Done before Lauf can touch the selection; Abschluss makes the matching call with false.
    ModellAuswahlUebertragen(MyFumarkMerk, true);
    // Lauf sets this through a reference rather than returning it, so that Abschluss knows how far
    // the run came even when Lauf throws.
    bool gestartet = false;
    try {
        Lauf(gestartet);
    } catch (...) {
        Abschluss(gestartet);
        throw;
    }
    Abschluss(gestartet);
}

void AnalyseLaufSteuerung::Lauf(bool& gestartet) {
    if (!AnalyseVorgabenOK()) {
        fenster_.SeiteZeigen(Seite::Protokoll, QString());
        return;
    }
    // The check lists a missing layer or report frame; a frame freed since ends the run.
    if (!AnalyseSchichtAktuell() || !fenster_.Gesamtreport() || !fenster_.Einzelreport()) return;
    TAnalyseSchicht& schicht = *AnalyseSchichtAktuell();
    TReportSeiten& gesamt = *fenster_.Gesamtreport();
    TReportSeiten& einzeln = *fenster_.Einzelreport();
    TProjektPanel& panel = Panel();
    TAnalyseLaufKontext& k = *kontext_;
    if (!schicht.AnalyseStarten(ProgressBarSchritte, 1, k.OFRS, panel.Versuchsplan() + 1, k.MyFuMark, panel))
        return;
    // From here on every way out, a failed step or an exception included, makes Abschluss save
    // with a new single report.
    gestartet = true;
    // One step per ticked entry plus the five fixed messages: options, preparation, report head,
    // sample documentation and saving. Three ticked entries give 8, so the last message brings the
    // bar to 100 if nothing else moves it. A further fixed message needs a higher constant.
    ProgressBarSchritte = panel.MarkierungZaehlen() + 5;
    panel.FumarkAbfrage(k.MyFuMark);
    AnalyseschrittMelden(QStringLiteral("Optionen einstellen für ") + QString::number(ProgressBarSchritte) +
                         QStringLiteral(" Schritte"));
    // Both reports lose their graphic pages, but only the single report is emptied: the overall
    // report keeps its text because the new single report is inserted into it at the end.
    gesamt.GrafikSeitenLoeschen();
    einzeln.GrafikSeitenLoeschen();
    einzeln.AllesLoeschen();
    AnalyseschrittMelden(QStringLiteral("Report vorbereiten"));
    k.Ergart = panel.AusgabeEintragGewaehlt(0) ? u'L' : u'&';
    const bool konf = panel.KonfidenzgrenzenBeiVergleich();
    schicht.AnalyseVorbereiten(k, konf, einzeln, panel);
    AnalyseschrittMelden(QStringLiteral("Reportkopf erstellen"));
    schicht.StichprobenAusgabe(einzeln, panel);
    AnalyseschrittMelden(QStringLiteral("Stichprobendokumentation"));
    fenster_.SeiteZeigen(Seite::Protokoll, QString());
    for (int i = 0; i < AusgabeEintraege; ++i) {
        if (!panel.AusgabeEintragGewaehlt(i)) continue;
        // Cleared for each entry so that a status left by the previous step is not taken for one
        // of this step.
        RechenStatus = 0;
        // A step may walk through the distributions; the preset model comes back whatever
        // the step did, also when it throws.
        const Integer iVert = AnalyseVorgabe->fIVert;
        bool ok = false;
        try {
            ok = schicht.AnalyseSchritt(i, k, konf, einzeln, panel);
        } catch (...) {
            AnalyseVorgabe->fIVert = iVert;
            throw;
        }
        AnalyseVorgabe->fIVert = iVert;
        // The first failed entry ends the run: later entries are not computed and the single
        // report is not copied into the overall report. Abschluss still follows.
        if (!ok) {
            ProtokollFehler(QStringLiteral("Analysefehler bei ") + panel.TeilReportText(i));
            fenster_.SeiteZeigen(Seite::Protokoll, QString());
            return;
        }
        AnalyseschrittMelden(panel.TeilReportText(i));
    }
    fenster_.SeiteZeigen(Seite::Report, QStringLiteral("Einzelreport"));
    einzeln.GeheZumDokumentenAnfang();
    RVRTFEinfuegen(einzeln.Bericht(), gesamt.Bericht(), QString());
    // This only reports the last step; the saving itself is done by ReportsSpeichern in Abschluss.
    AnalyseschrittMelden(QStringLiteral("Report speichern"));
}

void AnalyseLaufSteuerung::Abschluss(bool gestartet) {
    Versuchen([] { BesteVerteilungModus = false; });
    // A new dated single report only for a run that started; a refused run keeps the names.
    Versuchen([&] { fenster_.ReportsSpeichern(gestartet); });
    Versuchen([&] {
        // The shared flag is reset first, so it is cleared even if reaching the panel throws.
        AnalyseLaeuft = false;
        Panel().AnalyseGestartet = false;
    });
    Versuchen([&] { fenster_.FortschrittAnzeigen(false); });
    Versuchen([&] { fenster_.SkinAnwenden(); });
    Versuchen([&] { ModellAuswahlUebertragen(MyFumarkMerk, false); });
    Versuchen([&] { ProtokollZeile(QStringLiteral("Analyse beendet ") + Jetzt()); });
    Versuchen([&] { ProtokollZeile(StringTabellenText("Analysedauer: ") + ZeitStoppBericht()); });
    Versuchen([&] { fenster_.SeitenwechselAusfuehren(); });
    laeuft_ = false;
}
