#include "optionswerte.h"

#include "homeordner.h"
#include "inidatei.h"
#include "stringtabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>

namespace {

// Numbers get their start value as constant initialisation, so code and tests that run before
// the options are set up see the defaults; texts stay empty until then.
template <typename T, typename V> constexpr T startwert(V vorgabe) {
    if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<V>)
        return static_cast<T>(vorgabe);
    else
        return T{};
}

} // namespace

#define DURMEX_OPTION_DEFINITION(typ, name, gruppen, vorgabe, art)                                 \
    typ name = startwert<typ>(vorgabe);
DURMEX_PROGRAMMOPTIONEN(DURMEX_OPTION_DEFINITION)
#undef DURMEX_OPTION_DEFINITION

QChar DatenmatrixArt;
QString Stichprobenfile;
QString SicherungsDatum;
bool QCacheAktiv;

namespace {

constexpr bool lit = true;
constexpr bool akt = false;

// Start values of the list as table defaults.
TOptionsWert W(std::nullptr_t) {
    return {};
}
TOptionsWert W(bool b) {
    return b;
}
TOptionsWert W(int i) {
    return static_cast<long long>(i);
}
TOptionsWert W(double x) {
    return static_cast<Extended>(x);
}
TOptionsWert W(const char* t) {
    return QString::fromUtf8(t);
}

// The source-kind text as read, for the decision whether the sample file name is read.
QString gelesenerDatenquellenText;

QString ausfuehrbarerOrdner() {
    const QString ordner =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return ordner.endsWith(u'/') ? ordner : ordner + u'/';
}

bool zeitpunktUngueltig(double t, double jetzt) {
    return std::isnan(t) || t < 0 || t > 2 * jetzt || std::fabs(t) <= 1e-40;
}

void tabelleAufbauen() {
    std::vector<TOptionsEintrag> liste{
#define DURMEX_OPTION_EINTRAG(typ, name, gruppen, vorgabe, art)                                    \
    OptionsEintrag(QStringLiteral(#name), &name, QStringLiteral(gruppen), W(vorgabe), art),
        DURMEX_PROGRAMMOPTIONEN(DURMEX_OPTION_EINTRAG)
#undef DURMEX_OPTION_EINTRAG
    };

    // The source kind: an empty text reads as "&"; its first letter becomes the variable.
    TOptionsEintrag quelle = OptionsEintrag(QStringLiteral("Datenquelle"), &DatenmatrixArt,
                                            QStringLiteral("P"), W("&"), lit);
    quelle.eigenesLesen = [](const TIniDatei& ini, const QString& sek, const QString& key) {
        gelesenerDatenquellenText = ini.ReadString(sek, key, QStringLiteral("&"));
        if (gelesenerDatenquellenText.isEmpty()) gelesenerDatenquellenText = QStringLiteral("&");
        DatenmatrixArt = gelesenerDatenquellenText.at(0);
    };
    liste.push_back(std::move(quelle));
    TOptionsEintrag datei = OptionsEintrag(QStringLiteral("Stichprobenfile"), &Stichprobenfile,
                                           QStringLiteral("P"), W(""), akt);
    datei.eigenesLesen = [](const TIniDatei& ini, const QString& sek, const QString& key) {
        Stichprobenfile.clear();
        if (gelesenerDatenquellenText != QStringLiteral("&"))
            Stichprobenfile = ini.ReadString(sek, key, QString());
    };
    liste.push_back(std::move(datei));
    TOptionsEintrag suchDir = OptionsEintrag(QStringLiteral("StichprobenSuchDir"), &StichTempOrdner,
                                             QStringLiteral("P"), W(nullptr), lit);
    suchDir.literalVorgabe = [] { return TOptionsWert(HomeVerzeichnis()); };
    liste.push_back(std::move(suchDir));
    liste.push_back(
        OptionsEintrag(QStringLiteral("QCache"), &QCacheAktiv, QStringLiteral("P"), W(true), akt));
    liste.push_back(OptionsEintrag(QStringLiteral(" SicherungsDatum"), &SicherungsDatum,
                                   QStringLiteral("N"), W(""), akt));
    const auto von = [&liste](const void* adresse) -> TOptionsEintrag& {
        return OptionsEintragVon(liste, adresse);
    };
    von(&ADOCursorTypeVorgabe).sektion = QStringLiteral("Datenbankverweis");
    for (const void* nurGeschrieben :
         {static_cast<const void*>(&StiMinimum), static_cast<const void*>(&FIT_Basis),
          static_cast<const void*>(&FID_Basis), static_cast<const void*>(&PROG_ALIAS)})
        von(nurGeschrieben).lesen = false;
    von(&NqWahl).schreiben = false;
    von(&PROG_ALIAS).vorSchreiben = [] { PROG_ALIAS = LogischerProgrammName(); };
    // The period keys default to yesterday; right after both are read, and before they are
    // written, an invalid period is corrected.
    von(&Analysestart).literalVorgabe = [] {
        return TOptionsWert(static_cast<Extended>(GesternTageszahl()));
    };
    von(&Analyseende).literalVorgabe = von(&Analysestart).literalVorgabe;
    von(&Analysestart).form = TOptionsForm::Datum;
    von(&Analyseende).form = TOptionsForm::Datum;
    von(&Analyseende).nachLesen = AnalysezeitraumKorrigieren;
    von(&Analysestart).vorSchreiben = AnalysezeitraumKorrigieren;
    for (const void* kurz :
         {static_cast<const void*>(&ProName), static_cast<const void*>(&ProObjekt),
          static_cast<const void*>(&LD_MERKMAL), static_cast<const void*>(&LD_MERKMAL_GRA),
          static_cast<const void*>(&ProSTART), static_cast<const void*>(&ProENDE)})
        von(kurz).form = TOptionsForm::KurzText;
    von(&SystemProzentStellen).nachLesen = [] {
        if (SystemProzentStellen < 0) SystemProzentStellen = 0;
    };
    // A stored folder that no longer exists, or none, gives the executable's folder.
    von(&ProgrammPfad).vorgabe = W("&");
    von(&ProgrammPfad).nachLesen = [] {
        if (ProgrammPfad != QStringLiteral("&") && !QDir(ProgrammPfad).exists())
            ProgrammPfad = QStringLiteral("&");
        if (ProgrammPfad == QStringLiteral("&")) ProgrammPfad = ausfuehrbarerOrdner();
    };
    OptionenRegistrieren(std::move(liste));

    // The usage presets check the sample limits before and after their run, in both modes.
    for (TOptionsPhase phase : {TOptionsPhase::VorLesen, TOptionsPhase::NachLesen,
                                TOptionsPhase::VorSchreiben, TOptionsPhase::NachSchreiben})
        OptionsSchrittRegistrieren(u'U', phase, StichprobengrenzenPruefen);
    OptionsSchrittRegistrieren(u'N', TOptionsPhase::NachSchreiben, [] {
        ProgrammUnterordnerSetzen();
        KlassierungsWahl = true;
    });
}

} // namespace

void ProgrammoptionenInitialisieren() {
    OptionenTabelleLeeren();
    tabelleAufbauen();
    OptionenVorgabenSetzen();
    // Start values that are not constants.
    ProgrammPfad = ausfuehrbarerOrdner();
    Analysestart = Analyseende = GesternTageszahl();
    PROG_ALIAS = LogischerProgrammName();
    if (StichTempOrdner.isEmpty()) StichTempOrdner = HomeVerzeichnis();
}

void StichprobengrenzenPruefen() {
    if (LaufMax > 0 && LaufMin >= LaufMax) LaufMin = LaufMax = 0;
}

TDateTime GesternTageszahl() {
    return std::floor(JetztTageszahl()) - 1;
}

void AnalysezeitraumKorrigieren() {
    const double jetzt = JetztTageszahl();
    if (zeitpunktUngueltig(Analysestart, jetzt)) Analysestart = jetzt - 7300;
    if (zeitpunktUngueltig(Analyseende, jetzt)) Analyseende = jetzt;
}
