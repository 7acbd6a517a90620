#pragma once
// One entry of a zip file (a written workbook's XML parts), read through libzip; empty when
// missing. Shared by the report tests and the window tests.

#include <QByteArray>
#include <QFile>
#include <QString>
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
