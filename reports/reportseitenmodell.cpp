/*
 * Keeps page lookup and page creation in step for one container, which holds the only state.
 */
#include "reportseitenmodell.h"

int TReportSeitenModell::SeiteSuchen(const QString& titel) const {
    for (int i = 0; i < behaelter_.SeitenAnzahl(); ++i)
        if (behaelter_.SeitenTitel(i) == titel) return i;
    return -1;
}

int TReportSeitenModell::SeiteSuchenOderAnlegen(const QString& titel) {
    const int gefunden = SeiteSuchen(titel);
    if (gefunden >= 0) return gefunden;
    // The number comes from the count before appending, so the first page after the two fixed ones
    // is "Page3"; the index returned next relies on the container appending at the end.
    behaelter_.SeiteAnhaengen(QStringLiteral("Page") + QString::number(behaelter_.SeitenAnzahl() + 1),
                              titel);
    return behaelter_.SeitenAnzahl() - 1;
}

void TReportSeitenModell::GrafikSeitenLoeschen(bool grafikSeiteAktiv) {
    while (behaelter_.SeitenAnzahl() > FesteSeiten)
        behaelter_.LetzteSeiteEntfernen();
    if (!grafikSeiteAktiv) behaelter_.GrafikTabZeigen(false);
}

QStringList TReportSeitenModell::AddierteTitel() const {
    QStringList titel;
    for (int i = FesteSeiten; i < behaelter_.SeitenAnzahl(); ++i)
        titel.append(behaelter_.SeitenTitel(i));
    return titel;
}
