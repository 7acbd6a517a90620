#pragma once
// The page bookkeeping of a report editor frame, without widgets: pages are found by their
// exact caption, added pages are named "Page" + (page count + 1), and removing the added pages
// leaves the two fixed pages "Editor" and "Grafik". The frame supplies the page container.

#include <QString>
#include <QStringList>

// The pages as the model sees them: index 0 "Editor", 1 "Grafik", added pages from 2 on.
class TSeitenBehaelter {
public:
    virtual ~TSeitenBehaelter() = default;
    // Number of pages, the two fixed ones included.
    virtual int SeitenAnzahl() const = 0;
    // Caption of page `index`.
    virtual QString SeitenTitel(int index) const = 0;
    // Appends a page named `name` with caption `titel` (activated, then "Editor" again).
    virtual void SeiteAnhaengen(const QString& name, const QString& titel) = 0;
    // Removes the last page with everything on it.
    virtual void LetzteSeiteEntfernen() = 0;
    // Shows or hides the "Grafik" page.
    virtual void GrafikTabZeigen(bool sichtbar) = 0;
};

// Number of pages every report editor keeps ("Editor", "Grafik").
inline constexpr int FesteSeiten = 2;

// Finding, adding and removing the pages of one frame.
class TReportSeitenModell {
public:
    explicit TReportSeitenModell(TSeitenBehaelter& behaelter) : behaelter_(behaelter) {}
    // Index of the first page whose caption equals `titel` exactly; -1 when none does.
    int SeiteSuchen(const QString& titel) const;
    // The page `titel`, added when there is none; its index.
    int SeiteSuchenOderAnlegen(const QString& titel);
    // Removes every page after the fixed two; hides the "Grafik" page unless `grafikSeiteAktiv`.
    void GrafikSeitenLoeschen(bool grafikSeiteAktiv);
    // Captions of the added pages in their order.
    QStringList AddierteTitel() const;

private:
    TSeitenBehaelter& behaelter_;
};
