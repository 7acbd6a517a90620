/*
 * Lists the main window's frames in two fixed orders, one for creating them with their page and
 * place, one for releasing them. Both lists name the same frames by field name, and the release
 * order is not the reverse of the creation order, so a new frame has to be entered in both by
 * hand. Each call builds a fresh list and drops the explorer and calendar frames when its flag is
 * false; both need the same flag to stay in step.
 */
#include "rahmenfolge.h"

#include "hauptfensterregeln.h"
#include "stringtabelle.h"

#include <algorithm>

// With the define the answer is fixed when the program is built; without it, it follows the output
// language at run time.
bool ExplorerKalenderEingebaut() {
#ifdef DURMEX_EXPLORER_KALENDER
    return true;
#else
    return EnglischeAusgabe();
#endif
}

namespace {

// Goes by field name, not by page: a further frame on the explorer or calendar page stays in both
// lists unless it is added here.
bool NurMitExplorer(const QString& feld) {
    return feld == QStringLiteral("MyShellBasisFrame") || feld == QStringLiteral("MyTLXDateiFrame") ||
           feld == QStringLiteral("MySchedulerBasisFrame");
}

} // namespace

// The field name is the key, since a class may occur twice, as `TRichViewFrame` does for the two
// reports. Frames can share a page through different places, as `Seite::Home` does with middle,
// right and left. Without the explorer and calendar, 15 of the 18 entries remain in unchanged
// order.
std::vector<TRahmenEintrag> RahmenErzeugungsFolge(bool explorerKalender) {
    using P = TRahmenPlatz;
    std::vector<TRahmenEintrag> folge{
        {"MyHomeMetroFrame", "THomeMetroFrame", Seite::Home, "", P::Mitte, false, "Kachelportal"},
        {"MyTLX_Pro_Frame", "TTLX_Pro_Frame", Seite::Home, "", P::Rechts, true, "Projekt"},
        {"MyVerteilungsGrafikFrame", "TVerteilungsGrafikFrame", Seite::Grafik, "", P::Seite, true, "Parametergrafik"},
        {"MyRelSysEingabeFrame", "TRelSysEingabeFrame", Seite::KausN, "", P::Seite, true, "K aus N-Systeme"},
        {"MyEdit_Frame", "TEdit_Frame", Seite::Stichproben, "Textformat", P::Seite, true, "Texteditor"},
        {"MyMatrixAnzeigeFrame", "TMatrixAnzeigeFrame", Seite::DichteKennwerte, "Kennwerte", P::Seite, true, "Kennwerte"},
        {"MyDichteFormFrame", "TDichteFormFrame", Seite::DichteKennwerte, "Dichtefunktionen", P::Seite, true, "Dichtefunktionen"},
        {"MyStichUmfangFrame", "TStichUmfangFrame", Seite::Stichprobenumfang, "", P::Seite, true, "Stichprobenumfang"},
        {"MyKWUmRechFrame", "TKWUmRechFrame", Seite::Kennwerte, "", P::Seite, true, "Umrechnung Kennwerte"},
        {"MyOptionsFrame", "TOptionsFrame", Seite::Vorgaben, "", P::Seite, true, "Analysevorgaben"},
        {"MyShellBasisFrame", "TShellBasisFrame", Seite::Explorer, "", P::Links, true, "Datei-Explorer"},
        {"MyTLXDateiFrame", "TTLXDateiFrame", Seite::Explorer, "", P::Rechts, true, "Dateivorschau"},
        {"MySchedulerBasisFrame", "TSchedulerBasisFrame", Seite::Kalender, "", P::Seite, true, "Kalender"},
        {"MyFeaturesMainForm", "TFeaturesMainForm", Seite::Stichproben, "Excelformat", P::Seite, true, "Datenblätter"},
        {"MyRichViewFrameErgebnisse", "TRichViewFrame", Seite::Report, "Gesamtreport", P::Seite, true, "Gesamtreport"},
        {"MyRichViewFrameErgebnisseEinzeln", "TRichViewFrame", Seite::Report, "Einzelreport", P::Seite, true, "Einzelreport"},
        {"MyErsatzteilDialogFrame", "TErsatzteilDialogFrame", Seite::Ersatzteile, "", P::Seite, false, "Ersatzteilplanung"},
        {"MyStichListenFrame", "TStichListenFrame", Seite::Home, "", P::Links, false, "Stichprobenliste"},
    };
    if (!explorerKalender)
        std::erase_if(folge, [](const TRahmenEintrag& e) { return NurMitExplorer(e.feld); });
    return folge;
}

// The names must match the `feld` values of `RahmenErzeugungsFolge` letter for letter, as plain
// strings get no check from the compiler.
std::vector<QString> RahmenFreigabeFolge(bool explorerKalender) {
    std::vector<QString> folge{"MyErsatzteilDialogFrame", "MyHomeMetroFrame", "MyKWUmRechFrame",
                               "MyStichUmfangFrame", "MyMatrixAnzeigeFrame", "MyTLX_Pro_Frame",
                               "MyEdit_Frame", "MyOptionsFrame", "MyVerteilungsGrafikFrame",
                               "MyDichteFormFrame", "MyFeaturesMainForm",
                               "MyRichViewFrameErgebnisseEinzeln", "MyRichViewFrameErgebnisse",
                               "MyTLXDateiFrame", "MyShellBasisFrame", "MyRelSysEingabeFrame",
                               "MySchedulerBasisFrame", "MyStichListenFrame"};
    if (!explorerKalender) std::erase_if(folge, NurMitExplorer);
    return folge;
}
