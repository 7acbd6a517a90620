#pragma once
// One entry of a zip file (a written workbook's XML parts), read through libzip; empty when
// missing; and a zip copied with its entries changed. Shared by the report tests and the window
// tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <utility>
#include <vector>
#include <zip.h>

inline QByteArray ZipTeil(const QString& datei, const char* name) {
    int fehler = 0;
    zip_t* z = zip_open(QFile::encodeName(datei).constData(), ZIP_RDONLY, &fehler);
    if (!z) return {};
    QByteArray inhalt;
    if (zip_file_t* f = zip_fopen(z, name, 0)) {
        char puffer[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, puffer, sizeof puffer)) > 0) inhalt.append(puffer, int(n));
        zip_fclose(f);
    }
    zip_close(z);
    return inhalt;
}

// Copies a zip, each entry passed through `aendern` (which may change its bytes), and adds the
// entries of `dazu`.
inline bool ZipUmschreiben(const QString& quelle, const QString& ziel,
    const std::function<void(const QString&, QByteArray&)>& aendern,
    const std::vector<std::pair<QString, QByteArray>>& dazu = {})
{
    int code = 0;
    zip_t* q = zip_open(QFile::encodeName(quelle).constData(), ZIP_RDONLY, &code);
    if (!q)
        return false;
    zip_t* z = zip_open(QFile::encodeName(ziel).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    std::vector<QByteArray> puffer; // alive until zip_close
    puffer.reserve(std::size_t(zip_get_num_entries(q, 0)));
    for (zip_int64_t i = 0; i < zip_get_num_entries(q, 0); ++i) {
        const QString name = QString::fromUtf8(zip_get_name(q, zip_uint64_t(i), 0));
        QByteArray daten = ZipTeil(quelle, name.toUtf8().constData());
        aendern(name, daten);
        puffer.push_back(daten);
        zip_source_t* s
            = zip_source_buffer(z, puffer.back().constData(), zip_uint64_t(daten.size()), 0);
        zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_OVERWRITE);
    }
    for (const auto& [name, daten] : dazu) {
        zip_source_t* s = zip_source_buffer(z, daten.constData(), zip_uint64_t(daten.size()), 0);
        zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_OVERWRITE);
    }
    zip_discard(q);
    return zip_close(z) == 0;
}
