#pragma once
// The look of a chart as sections and keys: the chart-format file ".teeFormat" (fonts, frames,
// colours, axes, legend, panel, paging, walls and 3D view; no data, no series, no title texts)
// and the look part of the chart files.

#include "grafikmodell.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <vector>

class TIniDatei;

// Where look keys are read and written: an INI file or an INI text in memory.
class TFormatSpeicher {
public:
    virtual ~TFormatSpeicher() = default;
    // True and the text when the key exists.
    virtual bool Lesen(const QString& sektion, const QString& schluessel, QString& wert) const = 0;
    virtual void Schreiben(const QString& sektion, const QString& schluessel,
                           const QString& wert) = 0;
};

// Look keys in an INI file, key by key: foreign keys and sections stay.
class TIniFormatSpeicher : public TFormatSpeicher {
public:
    explicit TIniFormatSpeicher(TIniDatei& ini) : ini_(ini) {}
    bool Lesen(const QString& sektion, const QString& schluessel, QString& wert) const override;
    void Schreiben(const QString& sektion, const QString& schluessel, const QString& wert) override;

private:
    TIniDatei& ini_;
};

// An INI text in memory: sections and keys in their order, found without regard to case.
class TIniText : public TFormatSpeicher {
public:
    bool Lesen(const QString& sektion, const QString& schluessel, QString& wert) const override;
    void Schreiben(const QString& sektion, const QString& schluessel, const QString& wert) override;
    // "[section]" and "key=value" lines joined by CR LF.
    QString Text() const;
    // Reads lines of that form; other lines are ignored.
    void TextLesen(const QString& text);
    // The sections in their order.
    QStringList Sektionen() const;

private:
    struct Sektion {
        QString name;
        std::vector<std::pair<QString, QString>> werte;
        QHash<QString, std::size_t> index; // lower-case key -> position in `werte`
    };
    Sektion* finde(const QString& sektion);
    const Sektion* finde(const QString& sektion) const;
    std::vector<Sektion> sektionen_;
    QHash<QString, std::size_t> sektionsIndex_; // lower-case name -> position
};

// Writes the look of a chart; floats with `dezimal` as decimal separator.
void FormatSchreiben(const TGrafikModell& chart, TFormatSpeicher& ziel, QChar dezimal);
// Applies the look keys to a chart; a missing key or one that does not convert takes its default.
void FormatLesen(TGrafikModell& chart, const TFormatSpeicher& quelle, QChar dezimal);

// The chart-format file of a chart.
class TChartIni {
public:
    QString DirName;                // start folder of the file dialogs
    TGrafikModell* Chart = nullptr; // the chart whose look is written or read
    QString LetzterFehler;          // why the last `InDatei` failed (names the file)
    // Save dialog, then the look into the chosen ".teeFormat" file; false on cancel or when
    // the file could not be written (shown with the file).
    bool teeFormatInIni();
    // Open dialog, then the look from the chosen file; false on cancel.
    bool teeFormatFromIni();
    // The same without dialogs.
    bool InDatei(const QString& pfad);
    bool AusDatei(const QString& pfad);
};
