#pragma once
// The word-processor and presentation files the program writes: their XML parts, the package
// that zips them with their content types and relationships, and the file of an open document
// of the program run ("Dokument<n>.docx", "Praesentation<n>.pptx" in the home folder).

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <vector>

// Namespaces and relationship types of the packages.
namespace Ooxml {
inline constexpr char Beziehungen[] = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr char RelDokument[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr char RelKern[] =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr char RelApp[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr char RelBasis[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
inline constexpr char Zeichnung[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr char Relationen[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
} // namespace Ooxml

// One XML part being written: a stream writer with the declaration already out.
class TXmlTeil {
    QString text_; // before the writer, which writes into it

public:
    TXmlTeil();
    QXmlStreamWriter w;
    // Starts an element with its attributes given as name/value pairs.
    void Start(const char* name, std::initializer_list<std::pair<const char*, QString>> attribute = {});
    // An empty element with its attributes.
    void Leer(const char* name, std::initializer_list<std::pair<const char*, QString>> attribute = {});
    void Ende() { w.writeEndElement(); }
    // A text element (a word-processor text with edge blanks marks them `xml:space="preserve"`);
    // the text passes the XML cleaning first.
    void Text(const char* name, const QString& text);
    // The finished part.
    QByteArray Fertig();
};

// One relationship of a part.
struct TBeziehung {
    QString id;
    QString typ;    // full type URI
    QString ziel;   // relative to the part's folder
};
// The relationships part of a list.
QByteArray BeziehungenXml(const std::vector<TBeziehung>& liste);
// "docProps/core.xml": title, creator and the current time as created and modified.
QByteArray KernEigenschaftenXml(const QString& titel);
// "docProps/app.xml": the program as application, and the slide count when not negative.
QByteArray AppEigenschaftenXml(int folien = -1);

// A package being put together: parts with their content types, written as one zip.
class TOoxmlPaket {
public:
    // Adds a part ("word/document.xml"); its content type as an override.
    void Teil(const QString& name, const QString& inhaltstyp, const QByteArray& daten);
    // Adds a part whose content type comes from its extension (media, relationships).
    void TeilOhneTyp(const QString& name, const QByteArray& daten);
    // The zip with "[Content_Types].xml" first (defaults for rels, xml and png); empty with
    // the reason in `fehler` when libzip failed.
    QByteArray Zippen(QString& fehler) const;

private:
    struct TTeil {
        QString name, typ;
        QByteArray daten;
    };
    std::vector<TTeil> teile_;
};

// The file of an open document of the program run: "<stamm><n>.<endung>" in the home folder
// with the first free n, written whole or not at all, and given up once it changed on disk.
class TOfficeDatei {
public:
    TOfficeDatei(const QString& stamm, const QString& endung) : stamm_(stamm), endung_(endung) {}
    // True when nothing was written yet or the file is still byte for byte what was written
    // last; false once the user saved over it, moved or deleted it.
    bool Unveraendert() const;
    // Forgets the file: the next write takes a new name.
    void Neu();
    // The next write goes to this file.
    void Festlegen(const QString& datei);
    // Writes the content (under a new name first); false with the message in `fehler`, the
    // file on disk as it was.
    bool Schreiben(const QByteArray& inhalt, QString& fehler);
    // Writes a package as `Schreiben` does; an empty package (zipping failed, `grund` why) is
    // not written. A failure is shown as a message naming `was` ("Das Dokument") or the file.
    bool PaketSchreiben(const QByteArray& paket, const QString& grund, const QString& was);
    // The file written last (empty before).
    const QString& Datei() const { return datei_; }

private:
    QString stamm_, endung_, datei_;
    QByteArray pruefsumme_;
    qint64 groesse_ = -1;
    int nummer_ = 0;
};
