// Helper program of the INI tests: writes keys "<prefix>0".."<prefix>n-1" = 0..n-1 into
// section "Optionen" of a file, one save per key, as a second program writing the same file
// would. Exit code 0 when every save reported success.
#include "inidatei.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) return 2;
    const int anzahl = args[3].toInt();
    TIniDatei ini(args[1]);
    bool alle = true;
    for (int i = 0; i < anzahl; ++i)
        alle = ini.WriteInteger(QStringLiteral("Optionen"), args[2] + QString::number(i), i) && alle;
    return alle ? 0 : 1;
}
