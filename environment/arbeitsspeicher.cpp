/*
 * Finds the memory still available from the kernel's estimate in /proc/meminfo, else from free
 * physical pages times page size, else returns -1.
 */
#include "arbeitsspeicher.h"

#include <QFile>
#include <unistd.h>

Port<Int64()> ArbeitsspeicherAbfrage{"ArbeitsspeicherAbfrage", PortBedarf::Vorgabe,
                                     VerfuegbarerArbeitsspeicher};

Int64 VerfuegbarerArbeitsspeicher() {
    // Linux: "MemAvailable:  123456 kB" counts reclaimable caches, unlike the free pages.
    QFile info(QStringLiteral("/proc/meminfo"));
    if (info.open(QIODevice::ReadOnly)) {
        for (QByteArray zeile = info.readLine(); !zeile.isEmpty(); zeile = info.readLine()) {
            if (!zeile.startsWith("MemAvailable:")) continue;
            bool ok = false;
            // Skips the 13 characters of "MemAvailable:"; from "MemAvailable:  2048 kB" the "2048"
            // remains and gives 2097152 bytes.
            const qint64 kb =
                zeile.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
            if (ok) return static_cast<Int64>(kb) * 1024;
        }
    }
    const long seiten = sysconf(_SC_AVPHYS_PAGES);
    const long groesse = sysconf(_SC_PAGESIZE);
    if (seiten > 0 && groesse > 0) return static_cast<Int64>(seiten) * groesse;
    return -1;
}
