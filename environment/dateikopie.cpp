/*
 * Pumps a file through a 4096-byte buffer into a `TSichereDatei` and commits at the end; failures
 * before the commit leave through one lambda that sets the error text and cancels the write.
 */
#include "dateikopie.h"

#include "sicheredatei.h"

#include <QCoreApplication>
#include <QFile>

bool DateiBlockweiseKopieren(const QString& quelle, const QString& ziel, bool nachrichten,
                             QString* fehler) {
    QFile ein(quelle);
    TSichereDatei aus(ziel);
    auto scheitern = [&](const QString& text) {
        if (fehler) *fehler = text;
        aus.cancelWriting();
        return false;
    };
    if (!ein.open(QIODevice::ReadOnly)) return scheitern(ein.errorString());
    if (!aus.Oeffnen()) return scheitern(aus.Fehler());
    char block[4096];
    for (;;) {
        // Event handlers run inside this call, so other program code can execute between two
        // blocks.
        if (nachrichten) QCoreApplication::processEvents();
        const qint64 gelesen = ein.read(block, sizeof block);
        if (gelesen < 0) return scheitern(ein.errorString());
        if (gelesen == 0) break;
        if (aus.write(block, gelesen) != gelesen) return scheitern(aus.Fehler());
    }
    if (!aus.Festschreiben()) {
        if (fehler) *fehler = aus.Fehler();
        return false;
    }
    // Comes after the commit, when the path names the new file; its outcome does not affect the
    // result.
    QFile::setPermissions(ziel, ein.permissions());
    return true;
}
