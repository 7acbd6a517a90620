#pragma once
// Writes small zip archives for the update tests, with unix modes so that links can be made,
// and takes a folder's picture to show that it was left as it was.

#include <QByteArray>
#include <QFile>
#include <QDir>
#include <QDirIterator>
#include <QString>
#include <map>
#include <vector>
#include <zip.h>

struct TEintrag {
    QString name;
    QByteArray inhalt;
    quint32 modus = 0100644; // unix mode; S_IFLNK for a link
};

// Writes a zip archive of the entries.
inline bool ZipSchreiben(const QString& pfad, const std::vector<TEintrag>& eintraege) {
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) return false;
    for (const TEintrag& e : eintraege) {
        zip_source_t* q = zip_source_buffer(z, e.inhalt.constData(), zip_uint64_t(e.inhalt.size()), 0);
        const zip_int64_t i = zip_file_add(z, e.name.toUtf8().constData(), q, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(q);
            zip_discard(z);
            return false;
        }
        zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, e.modus << 16);
    }
    return zip_close(z) == 0;
}

// Every file below a folder with its content.
inline std::map<QString, QByteArray> Abbild(const QString& ordner) {
    std::map<QString, QByteArray> abbild;
    QDirIterator it(ordner, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        abbild[QDir(ordner).relativeFilePath(pfad)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ordner>");
    }
    return abbild;
}
