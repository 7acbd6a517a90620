// Exports on a full disk, in a read-only folder and onto a write-protected file: the old file
// stays byte for byte and the error names the file.
#include "excelmappe.h"
#include "exceltool.h"
#include "reports_fixture.h"
#include "reportexport.h"
#include "testdatentraeger.h"
#include "zahlentext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ExportSicherheitTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        SichereDateiGrenzeSetzen(-1);
        // Well above a page in every kind of export.
        for (int i = 0; i < 300; ++i)
            RVAddNL(dok, QStringLiteral("Zeile %1 eines Berichts mit Größe").arg(i),
                    TextStil::Normal, 0);
    }
    void TearDown() override {
        SichereDateiGrenzeSetzen(-1);
        ReportsTest::TearDown();
    }
    TReportDokument dok;
    const QByteArray alt = "alter Bericht\r\n";
};

struct TExportFall {
    ReportExportArt art;
    const char* name;
    bool eingespeist; // written through the program's safe files
};

const TExportFall ExportFaelle[] = {
    {ReportExportArt::Pdf, "r.pdf", true},   {ReportExportArt::Rtf, "r.rtf", true},
    {ReportExportArt::Html, "r.htm", true},  {ReportExportArt::Xhtml, "r.xhtml", true},
    {ReportExportArt::Svg, "r.svg", true},   {ReportExportArt::Text, "r.txt", true},
    {ReportExportArt::Png, "r.png", true},   {ReportExportArt::Gif, "r.gif", true},
    {ReportExportArt::Excel, "r.xlsx", false},
};

} // namespace

TEST_F(ExportSicherheitTest, EveryExportKeepsTheOldFileOnAFullOrReadOnlyDisk) {
    for (const TExportFall& f : ExportFaelle) {
        SCOPED_TRACE(f.name);
        SchreibStoerungenPruefen(
            QString::fromLatin1(f.name), alt,
            [&](const QString& pfad, QString& fehler) {
                return ReportExportieren(dok.Dokument(), pfad, f.art, &fehler);
            },
            f.eingespeist);
    }
}

// A file the user may not write is refused by every export alike; the workbook, which
// replaces its file by a rename, too. Root may write any file: the export then runs in a
// child process as an ordinary user.
TEST_F(ExportSicherheitTest, AWriteProtectedFileIsRefusedByEveryExport) {
    QTemporaryDir ordner;
    ASSERT_TRUE(QFile::setPermissions(ordner.path(), QFileDevice::Permissions(0x7777)));
    for (const TExportFall& f : ExportFaelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = ordner.filePath(QString::fromLatin1(f.name));
        ASSERT_TRUE(TestDateiAnlegen(pfad, alt));
        ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
        QString fehler;
        if (::geteuid() != 0) {
            EXPECT_FALSE(ReportExportieren(dok.Dokument(), pfad, f.art, &fehler));
            EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
        } else {
            const pid_t kind = ::fork();
            ASSERT_GE(kind, 0);
            if (kind == 0) {
                // nobody: the file belongs to root and is read-only.
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
                const bool ok = ReportExportieren(dok.Dokument(), pfad, f.art, &fehler);
                ::_exit(ok ? 1 : fehler.contains(pfad) ? 0 : 2);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(kind, &status, 0), kind);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written, 2: message without the file";
        }
        EXPECT_EQ(DateiInhalt(pfad), alt);
    }
}

TEST_F(ExportSicherheitTest, WorkbookReportsAFailureWithTheFile) {
    TExcelMappe mappe;
    mappe.blaetter.emplace_back();
    mappe.blaetter.back().name = QStringLiteral("Blatt");
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("a.xlsx"));
    // A folder where the temporary file would go makes the write fail.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral(".a.xlsx.tmp")));
    QString fehler;
    EXPECT_FALSE(ExcelMappeSchreiben(mappe, pfad, fehler));
    EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
}

namespace {

// The text of a member of a written workbook.
QByteArray MappenTeil(const QString& datei, const char* name) {
    int fehler = 0;
    zip_t* z = zip_open(QFile::encodeName(datei).constData(), ZIP_RDONLY, &fehler);
    if (!z) return {};
    QByteArray daten;
    if (zip_file_t* f = zip_fopen(z, name, 0)) {
        char puffer[8192];
        zip_int64_t n;
        while ((n = zip_fread(f, puffer, sizeof puffer)) > 0)
            daten.append(puffer, static_cast<qsizetype>(n));
        zip_fclose(f);
    }
    zip_close(z);
    return daten;
}

// Cell address -> (type, shown value) of the first sheet; shared strings resolved.
std::map<QString, std::pair<QString, QString>> ErstesBlatt(const QString& datei) {
    QStringList texte;
    QXmlStreamReader s(MappenTeil(datei, "xl/sharedStrings.xml"));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t")
            texte << s.readElementText();
    std::map<QString, std::pair<QString, QString>> zellen;
    QXmlStreamReader x(MappenTeil(datei, "xl/worksheets/sheet1.xml"));
    QString adresse;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"c") {
            adresse = x.attributes().value("r").toString();
            zellen[adresse].first = x.attributes().value("t").toString();
        } else if (x.isStartElement() && x.name() == u"v") {
            const QString v = x.readElementText();
            zellen[adresse].second = zellen[adresse].first == u"s" ? texte.value(v.toInt()) : v;
        }
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return zellen;
}

} // namespace

// A number beyond double's range (1e400 and 1e309 are finite in 80 bits) or NaN is no number
// cell: it becomes the program's text for an undefined value, so every reader opens the book.
TEST_F(ExportSicherheitTest, NonFiniteNumbersBecomeTheUndefinedText) {
    QTemporaryDir ordner;
    TExcelMappe mappe;
    mappe.blaetter.emplace_back();
    TExcelBlatt& blatt = mappe.blaetter.back();
    blatt.name = QStringLiteral("Werte");
    const double werte[] = {double(1e400L), -double(1e309L), std::nan(""), 2.5};
    for (int i = 0; i < 4; ++i) {
        TExcelZelle& z = blatt.zelle(i + 1, 1);
        z.art = TExcelZelle::Art::Zahl;
        z.zahl = werte[i];
    }
    const QString pfad = ordner.filePath(QStringLiteral("w.xlsx"));
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(mappe, pfad, fehler)) << fehler.toStdString();
    const auto zellen = ErstesBlatt(pfad);
    for (const char* a : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(a);
        ASSERT_TRUE(zellen.count(QString::fromLatin1(a)));
        EXPECT_EQ(zellen.at(QString::fromLatin1(a)), std::make_pair(QStringLiteral("s"), TextOhne()));
    }
    EXPECT_EQ(zellen.at(QStringLiteral("A4")).second, QStringLiteral("2.5"));

    // The same through the cell operations of the export.
    ExelOleAnlegen();
    std::vector<QString> gezeigt;
    ExcelDateiZeigen.installieren([&gezeigt](const QString& d) { gezeigt.push_back(d); });
    ZeileToExcel(0, QStringLiteral("Kopf"));
    TOleExcel& x = OleExcel();
    x.PutStrAt(2, 1, QStringLiteral("1e400"));
    x.PutExtAt(3, 1, 1e400L, 3);
    x.EndTable();
    ExcelDateiZeigen.zuruecksetzen();
    ExelOleFreigeben();
    ASSERT_FALSE(gezeigt.empty());
    const auto ole = ErstesBlatt(gezeigt.back());
    EXPECT_EQ(ole.at(QStringLiteral("A3")), std::make_pair(QStringLiteral("s"), TextOhne()));
    // However the text cell is typed, it holds no number the readers refuse.
    EXPECT_EQ(ole.at(QStringLiteral("A2")).first, QStringLiteral("s"));
    const QByteArray xml = MappenTeil(gezeigt.back(), "xl/worksheets/sheet1.xml").toLower();
    EXPECT_FALSE(xml.contains("<v>inf") || xml.contains("<v>nan") || xml.contains("<v>-inf"));
}
