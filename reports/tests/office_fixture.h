#pragma once
// The word-processor and presentation tests: a grid of texts, the files the exports hand to the
// desktop (recorded), the home folder cleared of earlier documents, and the conversion of a
// written file to PDF by the desktop office suite (skipped where it is not installed).

#include "ooxmlpruefung.h"
#include "reports_fixture.h"
#include "sicheredatei.h"
#include "wordtools.h"
#include "zellentabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

// A grid of texts with a number of fixed rows.
class TTextGitter : public TZellenTabelle {
public:
    TTextGitter(int spalten, int zeilen, int fest = 1) : spalten_(spalten), zeilen_(zeilen), fest_(fest) {
        zellen_.resize(size_t(spalten) * size_t(zeilen));
    }
    int RowCount() const override { return zeilen_; }
    int ColCount() const override { return spalten_; }
    int FixedRows() const override { return fest_; }
    QString Zelle(int c, int r) const override { return zellen_[size_t(r) * size_t(spalten_) + size_t(c)]; }
    void ZelleSetzen(int c, int r, const QString& t) override { zellen_[size_t(r) * size_t(spalten_) + size_t(c)] = t; }
    // Every cell "Z<r>S<c>".
    void Nummerieren() {
        for (int r = 0; r < zeilen_; ++r)
            for (int c = 0; c < spalten_; ++c) ZelleSetzen(c, r, QStringLiteral("Z%1S%2").arg(r).arg(c));
    }

private:
    int spalten_, zeilen_, fest_;
    std::vector<QString> zellen_;
};

class OfficeTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        DokumenteLoeschen();
        WordToolsFinalisieren(); // no open document
        WordDateiZeigen.installieren([this](const QString& d) { gezeigt << d; });
    }
    void TearDown() override {
        SichereDateiGrenzeSetzen(-1);
        WordToolsFinalisieren();
        WordDateiZeigen.zuruecksetzen();
        DokumenteLoeschen();
        ReportsTest::TearDown();
    }
    static void DokumenteLoeschen() {
        QDir home(HomeVerzeichnis());
        for (const QString& f : home.entryList({QStringLiteral("Dokument*.docx"), QStringLiteral("Praesentation*.pptx")}))
            home.remove(f);
    }
    QStringList gezeigt;
};

// Converts written files to PDF with the office suite in one run; false (and the reason) when
// the suite is missing or a conversion failed. Copies of the files and their PDFs go beside the
// test program, to look at.
inline bool PdfUmwandeln(const QStringList& dateien, const QTemporaryDir& ordner, QStringList& pdf, QString& grund) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        grund = QStringLiteral("soffice fehlt: die Umwandlung in PDF wird nicht geprüft");
        return false;
    }
    QProcess p;
    p.start(soffice, QStringList{QStringLiteral("--headless"),
                                 QStringLiteral("-env:UserInstallation=file://") + ordner.filePath(QStringLiteral("profil")),
                                 QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), ordner.path()}
                         + dateien);
    if (!p.waitForFinished(180000) || p.exitCode() != 0) {
        grund = QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    const QDir bau(QCoreApplication::applicationDirPath());
    for (const QString& datei : dateien) {
        pdf << ordner.filePath(QFileInfo(datei).completeBaseName() + QStringLiteral(".pdf"));
        if (!QFileInfo::exists(pdf.back())) {
            grund = QStringLiteral("kein PDF für ") + datei;
            return false;
        }
        for (const QString& f : {datei, pdf.back()}) {
            const QString kopie = bau.filePath(QStringLiteral("umgewandelt_") + QFileInfo(f).fileName());
            QFile::remove(kopie);
            QFile::copy(f, kopie);
        }
    }
    return true;
}

// The output of a poppler tool for the PDF.
inline QString PopplerAusgabe(const char* programm, const QString& pdf, QStringList argumente = {}) {
    QProcess p;
    argumente << pdf;
    if (QString::fromLatin1(programm) == QLatin1String("pdftotext")) argumente << QStringLiteral("-");
    p.start(QString::fromLatin1(programm), argumente);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page count pdfinfo reports; -1 when none.
inline int PdfSeiten(const QString& pdf) {
    for (const QString& zeile : PopplerAusgabe("pdfinfo", pdf).split(u'\n'))
        if (zeile.startsWith(QLatin1String("Pages:"))) return zeile.mid(6).trimmed().toInt();
    return -1;
}
