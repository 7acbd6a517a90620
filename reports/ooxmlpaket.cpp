/*
 * Builds Office packages in memory and keeps track of the file they are written to. TXmlTeil
 * produces the bytes of one XML part, TOoxmlPaket collects such parts and zips them, and
 * TOfficeDatei::PaketSchreiben takes the zip, where empty bytes stand for a failure with its
 * reason alongside. After a successful write TOfficeDatei remembers size and checksum, by which
 * Unveraendert later tells whether the file on disk is still the one written.
 */
#include "ooxmlpaket.h"

#include "homeordner.h"
#include "meldung.h"
#include "sicheredatei.h"
#include "textbereinigung.h"
#include "uhr.h"
#include "werkzeuge.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

// Into a string, which grows cheaply; the declaration is written by hand, as a writer onto a
// string names no encoding.
TXmlTeil::TXmlTeil()
    : text_(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n")), w(&text_) {}

// Attributes must follow directly on the start tag, before any content. The element stays open
// until the matching Ende().
void TXmlTeil::Start(const char* name, std::initializer_list<std::pair<const char*, QString>> attribute) {
    w.writeStartElement(QLatin1String(name));
    for (const auto& [n, wert] : attribute) w.writeAttribute(QLatin1String(n), wert);
}

// Needs no Ende(): the element closes itself, and an extra Ende() would close the element around
// it.
void TXmlTeil::Leer(const char* name, std::initializer_list<std::pair<const char*, QString>> attribute) {
    w.writeEmptyElement(QLatin1String(name));
    for (const auto& [n, wert] : attribute) w.writeAttribute(QLatin1String(n), wert);
}

void TXmlTeil::Text(const char* name, const QString& text) {
    // The cleaned text is the one tested for edge blanks below, as it is the one written. " a" in
    // "w:t" gets the mark, in "a:t" it does not.
    const QString t = XmlZeichenBereinigen(text);
    w.writeStartElement(QLatin1String(name));
    // Word drops the edge blanks of a text without the mark; DrawingML texts keep them as they
    // are and carry no such attribute.
    if (qstrncmp(name, "w:", 2) == 0 && !t.isEmpty() && (t.front().isSpace() || t.back().isSpace()))
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    w.writeCharacters(t);
    w.writeEndElement();
}

QByteArray TXmlTeil::Fertig() {
    // Closes elements still open, so nothing may be written to the part afterwards. The UTF-8
    // conversion matches the encoding named in the declaration.
    w.writeEndDocument();
    return text_.toUtf8();
}

QByteArray BeziehungenXml(const std::vector<TBeziehung>& liste) {
    TXmlTeil x;
    x.Start("Relationships", {{"xmlns", QLatin1String(Ooxml::Beziehungen)}});
    for (const TBeziehung& b : liste) x.Leer("Relationship", {{"Id", b.id}, {"Type", b.typ}, {"Target", b.ziel}});
    x.Ende();
    return x.Fertig();
}

QByteArray KernEigenschaftenXml(const QString& titel) {
    // The "Z" in the format is a fixed letter that marks UTC, hence the conversion first: 14:30 at
    // two hours ahead of UTC is written as 12:30:00Z.
    const QString zeit = JetztZeit().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    TXmlTeil x;
    x.Start("cp:coreProperties",
            {{"xmlns:cp", QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties")},
             {"xmlns:dc", QStringLiteral("http://purl.org/dc/elements/1.1/")},
             {"xmlns:dcterms", QStringLiteral("http://purl.org/dc/terms/")},
             {"xmlns:dcmitype", QStringLiteral("http://purl.org/dc/dcmitype/")},
             {"xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")}});
    x.Text("dc:title", titel);
    x.Text("dc:creator", ProduktName);
    for (const char* name : {"dcterms:created", "dcterms:modified"}) {
        // Written by hand because Text() takes no attributes and these two elements need their
        // type.
        x.Start(name, {{"xsi:type", QStringLiteral("dcterms:W3CDTF")}});
        x.w.writeCharacters(zeit);
        x.Ende();
    }
    x.Ende();
    return x.Fertig();
}

QByteArray AppEigenschaftenXml(int folien) {
    TXmlTeil x;
    x.Start("Properties",
            {{"xmlns", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties")},
             {"xmlns:vt", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes")}});
    x.Text("Application", ProduktName);
    // 0 is a valid count and is written; the default -1 leaves the element out.
    if (folien >= 0) x.Text("Slides", QString::number(folien));
    x.Ende();
    return x.Fertig();
}

void TOoxmlPaket::Teil(const QString& name, const QString& inhaltstyp, const QByteArray& daten) {
    // An empty type is the mark by which Zippen leaves a part out of the overrides.
    teile_.push_back({name, inhaltstyp, daten});
}

void TOoxmlPaket::TeilOhneTyp(const QString& name, const QByteArray& daten) { teile_.push_back({name, {}, daten}); }

namespace {

QByteArray InhaltstypenXml(const std::vector<std::pair<QString, QString>>& overrides) {
    TXmlTeil x;
    x.Start("Types", {{"xmlns", QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types")}});
    x.Leer("Default", {{"Extension", QStringLiteral("rels")},
                       {"ContentType", QStringLiteral("application/vnd.openxmlformats-package.relationships+xml")}});
    x.Leer("Default", {{"Extension", QStringLiteral("xml")}, {"ContentType", QStringLiteral("application/xml")}});
    x.Leer("Default", {{"Extension", QStringLiteral("png")}, {"ContentType", QStringLiteral("image/png")}});
    // Part names are absolute here but not in the zip: "word/document.xml" becomes
    // "/word/document.xml". An override takes precedence over the default of the extension.
    for (const auto& [name, typ] : overrides)
        x.Leer("Override", {{"PartName", u'/' + name}, {"ContentType", typ}});
    x.Ende();
    return x.Fertig();
}

QString ZipFehler(zip_error_t* fehler) { return QString::fromLocal8Bit(zip_error_strerror(fehler)); }

} // namespace

QByteArray TOoxmlPaket::Zippen(QString& fehler) const {
    // The type list must be complete before the first entry is added, as it becomes that entry.
    std::vector<std::pair<QString, QString>> overrides;
    for (const TTeil& t : teile_)
        if (!t.typ.isEmpty()) overrides.emplace_back(t.name, t.typ);
    const QByteArray typen = InhaltstypenXml(overrides);

    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* quelle = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_t* z = quelle ? zip_open_from_source(quelle, ZIP_TRUNCATE, &ze) : nullptr;
    if (!z) {
        fehler = ZipFehler(&ze);
        zip_error_fini(&ze);
        // Without an opened archive the source still belongs to this method.
        if (quelle) zip_source_free(quelle);
        return {};
    }
    // zip_close and zip_discard each drop the archive's own reference; the zip_source_free calls
    // further down release the one kept here.
    zip_source_keep(quelle); // the buffer outlives the archive: it holds the result
    auto hinzufuegen = [&](const QString& name, const QByteArray& daten) {
        // libzip does not copy the bytes and reads them only in zip_close, so `typen` and the
        // parts must stay alive and unchanged until then.
        zip_source_t* s = zip_source_buffer(z, daten.constData(), zip_uint64_t(daten.size()), 0);
        if (!s) return false;
        // On success the archive takes over the source; on failure it must be freed here. A name
        // added twice fails, which makes the whole package fail.
        const zip_int64_t i = zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(s);
            return false;
        }
        // Pictures are compressed already.
        if (name.endsWith(QLatin1String(".png"))) zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
        return true;
    };
    bool ok = hinzufuegen(QStringLiteral("[Content_Types].xml"), typen);
    for (const TTeil& t : teile_)
        if (ok) ok = hinzufuegen(t.name, t.daten);
    // A failed zip_close leaves the archive open, so its error text is read first and the archive
    // discarded after that.
    if (!ok || zip_close(z) < 0) {
        fehler = QString::fromLocal8Bit(zip_strerror(z));
        zip_discard(z);
        zip_source_free(quelle);
        return {};
    }
    QByteArray ergebnis;
    zip_stat_t st;
    if (zip_source_open(quelle) == 0) {
        if (zip_source_stat(quelle, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            ergebnis.resize(qsizetype(st.size));
            // A short read counts as a failure: half a zip must not look like a result. A complete
            // one is never empty, since it holds at least the type list.
            if (zip_source_read(quelle, ergebnis.data(), st.size) != zip_int64_t(st.size)) ergebnis.clear();
        }
        zip_source_close(quelle);
    }
    zip_source_free(quelle);
    if (ergebnis.isEmpty()) fehler = QStringLiteral("zip");
    return ergebnis;
}

bool TOfficeDatei::Unveraendert() const {
    if (datei_.isEmpty()) return true;
    const QFileInfo info(datei_);
    // The cheap size test saves hashing a file that has clearly changed. The checksum then catches
    // changes that keep the length.
    if (!info.exists() || info.size() != groesse_) return false;
    QFile f(datei_);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result() == pruefsumme_;
}

void TOfficeDatei::Neu() {
    // `nummer_` is kept on purpose, so the next search goes on after the last number taken, even
    // if that file has been deleted since.
    datei_.clear();
    pruefsumme_.clear();
    groesse_ = -1;
}

void TOfficeDatei::Festlegen(const QString& datei) {
    Neu();
    datei_ = datei;
}

bool TOfficeDatei::Schreiben(const QByteArray& inhalt, QString& fehler) {
    QString ziel = datei_;
    if (ziel.isEmpty()) {
        // Never a folder made up from an empty home: that would be the working folder.
        if (HomeVerzeichnis().isEmpty()) {
            fehler = QStringLiteral("Es ist kein Home-Verzeichnis bekannt: ") + stamm_ + u'.' + endung_
                     + QStringLiteral(" wird nicht geschrieben.");
            return false;
        }
        const QDir ordner(HomeVerzeichnis());
        // With "Dokument1.docx" already there, the first search takes 2; after Neu() the next one
        // starts at 3.
        for (int n = nummer_ + 1;; ++n) {
            const QString name = ordner.filePath(stamm_ + QString::number(n) + u'.' + endung_);
            if (!QFileInfo::exists(name)) {
                nummer_ = n;
                ziel = name;
                break;
            }
        }
    }
    // On failure name, size and checksum keep their old values and still describe the last
    // successful write.
    if (!DateiSicherSchreiben(ziel, inhalt, &fehler)) return false;
    datei_ = ziel;
    groesse_ = inhalt.size();
    pruefsumme_ = QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256);
    return true;
}

bool TOfficeDatei::PaketSchreiben(const QByteArray& paket, const QString& grund, const QString& was) {
    QString fehler;
    if (paket.isEmpty())
        fehler = was + QStringLiteral(" kann nicht zusammengestellt werden: ") + grund;
    else if (Schreiben(paket, fehler))
        return true;
    // Reached by both failures: `fehler` holds either the reason from the zipping or the one from
    // Schreiben.
    MeldungImmer(fehler, 1);
    return false;
}
