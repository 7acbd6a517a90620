/*
 * Holds at most one Qt translator for the application: each load first drops the earlier one, so a
 * failed load leaves none installed.
 */
#include "qtuebersetzung.h"

#include "stringtabelle.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator> QtUebersetzer;

} // namespace

bool QtUebersetzungLaden() {
    QtUebersetzungLoesen();
    if (EnglischeAusgabe()) return true;
    auto uebersetzer = std::make_unique<QTranslator>();
    // The locale de_DE also matches the shorter file name qtbase_de.qm.
    if (!uebersetzer->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Qt does not take ownership, so the object must outlive this function; the move below keeps
    // its address.
    QCoreApplication::installTranslator(uebersetzer.get());
    QtUebersetzer = std::move(uebersetzer);
    return true;
}

void QtUebersetzungLoesen() {
    if (!QtUebersetzer) return;
    QCoreApplication::removeTranslator(QtUebersetzer.get());
    QtUebersetzer.reset();
}
