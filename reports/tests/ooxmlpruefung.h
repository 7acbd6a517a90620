#pragma once
// Checks of a written office package (docx, pptx, xlsx) and its parts read back: the zip opens
// with libzip, every XML part parses, every part has a content type, every relationship target
// exists and every part but the content types and relationship parts is some relationship's
// target. Also the parts and relationships as maps, for the read-back tests.

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

// Every entry of a zip file by name; empty when it does not open.
inline QMap<QString, QByteArray> ZipTeile(const QString& datei, QString* fehler = nullptr) {
    QMap<QString, QByteArray> teile;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(datei).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        if (fehler) *fehler = QStringLiteral("zip_open %1").arg(code);
        return teile;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
        QByteArray inhalt;
        if (zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0)) {
            char puffer[8192];
            zip_int64_t k;
            while ((k = zip_fread(f, puffer, sizeof puffer)) > 0) inhalt.append(puffer, int(k));
            zip_fclose(f);
        }
        if (!name.endsWith(u'/')) teile.insert(name, inhalt);
    }
    zip_close(z);
    return teile;
}

// "word/_rels/document.xml.rels" -> "word/document.xml"; "_rels/.rels" -> "" (the package).
inline QString RelsQuelle(const QString& rels) {
    const int schnitt = rels.lastIndexOf(QLatin1String("_rels/"));
    QString quelle = rels.left(schnitt) + rels.mid(schnitt + 6);
    quelle.chop(5); // ".rels"
    return quelle;
}

// A target relative to the folder of its source, with "." and ".." resolved.
inline QString ZielAufloesen(const QString& quelle, const QString& ziel) {
    QStringList teile;
    if (!ziel.startsWith(u'/')) {
        teile = quelle.split(u'/');
        teile.removeLast();
    }
    for (const QString& t : ziel.split(u'/', Qt::SkipEmptyParts)) {
        if (t == QLatin1String("..")) {
            if (!teile.isEmpty()) teile.removeLast();
        } else if (t != QLatin1String(".")) {
            teile << t;
        }
    }
    teile.removeAll(QString());
    return teile.join(u'/');
}

// The relationships of one .rels part: id -> (type, resolved target); external ones left out.
struct TPaketBeziehung {
    QString typ, ziel;
};
inline QMap<QString, TPaketBeziehung> PaketBeziehungen(const QMap<QString, QByteArray>& teile, const QString& rels) {
    QMap<QString, TPaketBeziehung> liste;
    QXmlStreamReader r(teile.value(rels));
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("Relationship")) continue;
        const auto a = r.attributes();
        if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
        liste.insert(a.value(QLatin1String("Id")).toString(),
                     {a.value(QLatin1String("Type")).toString(),
                      ZielAufloesen(RelsQuelle(rels), a.value(QLatin1String("Target")).toString())});
    }
    return liste;
}

// The problems of a package; empty when it passes.
inline QStringList PaketPruefen(const QString& datei) {
    QStringList probleme;
    QString fehler;
    const QMap<QString, QByteArray> teile = ZipTeile(datei, &fehler);
    if (teile.isEmpty()) return {QStringLiteral("Zip öffnet nicht: ") + fehler};
    // Every XML part parses.
    for (auto it = teile.begin(); it != teile.end(); ++it) {
        if (!it.key().endsWith(QLatin1String(".xml")) && !it.key().endsWith(QLatin1String(".rels"))) continue;
        QXmlStreamReader r(it.value());
        while (!r.atEnd()) r.readNext();
        if (r.hasError()) probleme << it.key() + QStringLiteral(": ") + r.errorString();
    }
    // Content types: defaults by extension, overrides by part name.
    QMap<QString, QString> standard, einzeln;
    QXmlStreamReader typen(teile.value(QStringLiteral("[Content_Types].xml")));
    while (!typen.atEnd()) {
        if (typen.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = typen.attributes();
        if (typen.name() == QLatin1String("Default"))
            standard.insert(a.value(QLatin1String("Extension")).toString().toLower(),
                            a.value(QLatin1String("ContentType")).toString());
        if (typen.name() == QLatin1String("Override"))
            einzeln.insert(a.value(QLatin1String("PartName")).toString().mid(1),
                           a.value(QLatin1String("ContentType")).toString());
    }
    if (!teile.contains(QStringLiteral("[Content_Types].xml"))) probleme << QStringLiteral("[Content_Types].xml fehlt");
    for (auto it = einzeln.begin(); it != einzeln.end(); ++it)
        if (!teile.contains(it.key())) probleme << QStringLiteral("Typ für fehlenden Teil ") + it.key();
    // Relationships: every target exists, every source exists; collect the referenced parts.
    QSet<QString> erreicht;
    for (auto it = teile.begin(); it != teile.end(); ++it) {
        const QString& name = it.key();
        if (name == QLatin1String("[Content_Types].xml")) continue;
        if (!einzeln.contains(name) && !standard.contains(name.section(u'.', -1).toLower()))
            probleme << QStringLiteral("Kein Inhaltstyp: ") + name;
        if (!name.endsWith(QLatin1String(".rels"))) continue;
        const QString quelle = RelsQuelle(name);
        if (!quelle.isEmpty() && !teile.contains(quelle)) probleme << QStringLiteral("Beziehungen ohne Teil: ") + name;
        const auto liste = PaketBeziehungen(teile, name);
        for (auto b = liste.begin(); b != liste.end(); ++b) {
            if (!teile.contains(b->ziel)) probleme << name + QStringLiteral(" -> fehlt: ") + b->ziel;
            erreicht.insert(b->ziel);
        }
    }
    for (auto it = teile.begin(); it != teile.end(); ++it)
        if (it.key() != QLatin1String("[Content_Types].xml") && !it.key().endsWith(QLatin1String(".rels"))
            && !erreicht.contains(it.key()))
            probleme << QStringLiteral("Nicht verwiesen: ") + it.key();
    return probleme;
}
