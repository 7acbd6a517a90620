#pragma once
// The pages of a report editor frame as the analysis run and its driver use them: the report's
// text plus pages of live charts, reliability graphics and result tables beside it. The
// editor frame implements this; a run without window writes into `TReportSeitenOhneFenster`,
// which keeps the text and the page captions only.

#include <QString>
#include <QStringList>

class QWidget;
class TReportDokument;

// What an analysis step and the run driver do with a report editor frame.
class TReportSeiten {
public:
    virtual ~TReportSeiten() = default;
    // The report's text.
    virtual TReportDokument& Bericht() = 0;
    // Finds or adds the page `titel` (captions compare exactly); its widget, nullptr without
    // window.
    virtual QWidget* AddLeereSeite(const QString& titel) = 0;
    // Finds or adds the page and puts a new chart frame on it showing the current chart record;
    // makes the page the active one. The chart frame, nullptr without window.
    virtual QWidget* AddGrafikSeite(const QString& titel) = 0;
    // Finds or adds the page and puts a new reliability-graphics frame on it; the active page
    // stays. The frame, nullptr without window.
    virtual QWidget* AddKomplexGrafik(const QString& titel) = 0;
    // Finds or adds the page with the characteristic-value table; the result-table frame, or
    // nullptr when none was created.
    virtual QWidget* AddKennwerteSeite(const QString& titel) = 0;
    // Removes every added page; the text stays.
    virtual void GrafikSeitenLoeschen() = 0;
    // Clears the text and removes the added pages.
    virtual void AllesLoeschen() = 0;
    // Caret to the start of the report.
    virtual void GeheZumDokumentenAnfang() = 0;
    // Captions of the added pages in their order.
    virtual QStringList SeitenTitel() const = 0;
    // Gives the frame's first page (the report text) the caption `titel`. Without window nothing.
    virtual void ErsteSeiteBenennen(const QString& /*titel*/) {}
};

// A report without window: the text, and the added pages as captions.
class TReportSeitenOhneFenster : public TReportSeiten {
public:
    TReportSeitenOhneFenster();
    ~TReportSeitenOhneFenster() override;
    TReportDokument& Bericht() override;
    QWidget* AddLeereSeite(const QString& titel) override;
    QWidget* AddGrafikSeite(const QString& titel) override;
    QWidget* AddKomplexGrafik(const QString& titel) override;
    QWidget* AddKennwerteSeite(const QString& titel) override;
    void GrafikSeitenLoeschen() override;
    void AllesLoeschen() override;
    void GeheZumDokumentenAnfang() override;
    QStringList SeitenTitel() const override;

private:
    void seite(const QString& titel);
    TReportDokument* bericht_;
    QStringList titel_;
};
