/*
 * Turns the registry's missing port names into a Qt list, logging it only when it is not empty.
 */
#include "portpruefung.h"

#include "port.h"
#include "protokoll.h"

QStringList PortsPruefen() {
    QStringList fehlend;
    for (const std::string& port : FehlendePorts())
        fehlend << QString::fromStdString(port);
    if (!fehlend.isEmpty()) ProtokollListe(QString::fromLatin1(FehlendePortsUeberschrift), fehlend);
    return fehlend;
}
