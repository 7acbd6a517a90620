#pragma once
// INI files as the program keeps them: sections and keys found case-insensitively, new keys
// appended to their section, Booleans as "1"/"0", every write saved at once (write-through)
// unless a batch is open. Files are read by the text codec and written atomically. A save
// locks the file (a lock file beside it), reads it again and applies this object's changes to
// what it finds, so two programs writing one file lose none of each other's keys. A section
// that occurs twice is read as one. A file above `EinstellungsdateiMaxBytes`, or one that
// cannot be read or decoded (damaged UTF-16, no read permission), is not read and never
// written: the object starts empty and a message names the file once.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// Largest settings or store file the program reads (a larger one is damaged or not ours).
inline constexpr qint64 EinstellungsdateiMaxBytes = qint64{16} << 20;
// False, with a message naming the file (once per file and run), when `pfad` exists and is
// larger than `EinstellungsdateiMaxBytes`; the file is left as it is.
bool EinstellungsdateiGroesseOk(const QString& pfad);
// Forgets which oversized files were already reported.
void EinstellungsdateiMeldungenZuruecksetzen();

// Reads a whole number the way INI values and colour texts are written: "$" or "0x" before
// hexadecimal digits, else decimal; surrounding blanks are ignored. False when it is none.
bool GanzzahlTextLesen(const QString& text, qint64& wert);

class TIniDatei {
public:
    // Opens (reads) the file; a missing file is an empty INI file that is created on write.
    explicit TIniDatei(QString pfad);

    const QString& Dateiname() const { return pfad_; }

    QString ReadString(const QString& sektion, const QString& schluessel,
                       const QString& vorgabe) const;
    // Decimal (or "$"/"0x" hexadecimal) integer; the default when missing or not a number.
    int ReadInteger(const QString& sektion, const QString& schluessel, int vorgabe) const;
    // Any integer other than 0 reads true; a text that is no integer gives the default.
    bool ReadBool(const QString& sektion, const QString& schluessel, bool vorgabe) const;

    // Each write saves the file unless a batch is open; false when saving failed.
    bool WriteString(const QString& sektion, const QString& schluessel, const QString& wert);
    bool WriteInteger(const QString& sektion, const QString& schluessel, int wert);
    bool WriteBool(const QString& sektion, const QString& schluessel, bool wert);

    bool SectionExists(const QString& sektion) const;
    bool ValueExists(const QString& sektion, const QString& schluessel) const;
    QStringList ReadSections() const;
    // The keys of a section in file order.
    QStringList ReadSection(const QString& sektion) const;
    // "key=value" lines of a section in file order.
    QStringList ReadSectionValues(const QString& sektion) const;
    bool DeleteKey(const QString& sektion, const QString& schluessel);
    bool EraseSection(const QString& sektion);

    // Collects writes until `BatchEnde`, which saves once (many keys at exit, say).
    void BatchBeginn() { ++batch_; }
    bool BatchEnde();
    // `BatchEnde`; a failed save is logged and shown with the file and the reason.
    bool BatchEndeMelden();
    // Shows and logs `LetzterFehler` unless `gespeichert`; returns `gespeichert`.
    bool SpeicherFehlerMelden(bool gespeichert) const;

    // Saves now (under the lock, merged with the file as it is now); false (and
    // `LetzterFehler`) when the file could not be written or locked, or is refused as too large.
    bool UpdateFile();
    const QString& LetzterFehler() const { return fehler_; }

private:
    struct Eintrag {
        QString schluessel;
        QString wert;
        bool kommentar = false; // comment or foreign line kept as it stands
    };
    struct Sektion {
        QString name;
        std::vector<Eintrag> eintraege;
        // Case-folded key -> position in `eintraege` (keys only, never comment lines); made
        // once the section has more lines than a short search handles well.
        QHash<QString, std::size_t> index;
        const Eintrag* finde(const QString& schluessel) const;
        Eintrag* finde(const QString& schluessel);
        // Takes note of the key just placed at `stelle`.
        void gemerkt(std::size_t stelle);
        void indexAufbauen();
    };

    // One change of this object, replayed on the file's current content when saving.
    struct Aenderung {
        enum Art { Schreiben, SchluesselLoeschen, SektionLoeschen } art;
        QString sektion, schluessel, wert;
    };

    const Sektion* finde(const QString& sektion) const;
    Sektion* finde(const QString& sektion);
    // The section of that name, appended when missing.
    Sektion& sektionAnlegen(const QString& name);
    void sektionsIndexAufbauen();
    // Reads the file into `kopf_` and `sektionen_` (empty when missing); false, with the file
    // marked unreadable and reported, when it exists but cannot be read or decoded.
    bool einlesen();
    void anwenden(const Aenderung& a);
    bool geaendert(Aenderung a);

    QString pfad_;
    std::vector<Eintrag> kopf_; // lines before the first section
    std::vector<Sektion> sektionen_;
    QHash<QString, std::size_t> sektionsIndex_; // case-folded name -> position in `sektionen_`
    std::vector<Aenderung> aenderungen_; // changes not yet saved
    int batch_ = 0;
    bool zuGross_ = false;  // the file is too large: neither read nor written
    bool unlesbar_ = false; // the file cannot be read or decoded: not written either
    QString fehler_;
};
