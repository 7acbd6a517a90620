/*
 * Asks for an export format and a target file, then writes a cell table there. The dialog only
 * collects the input; ErweiterterExportZeigen runs it, completes the file name and starts the
 * export. FormatVon turns the radio index into the format both for the file picker and for the
 * final write, so the two agree.
 */
#include "erweiterterexportdialog.h"

#include "dateidialoge.h"
#include "erweiterterexport.h"
#include "formanpassung.h"
#include "meldung.h"
#include "radiogruppe.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The indices follow the order of the captions given to Format in the constructor, so both must
// change together. 0 and any other value, such as -1, give Csv.
TExportFormat FormatVon(int index) {
    return index == 1 ? TExportFormat::Tabulator
                      : index == 2 ? TExportFormat::Xlsx : TExportFormat::Csv;
}

} // namespace

TErweiterterExportDialog::TErweiterterExportDialog(QWidget* parent)
    : TBasisDialog(parent),
      Format(new TRadioGruppe(QStringLiteral("Format"),
                              {QStringLiteral("CSV (Semikolon)"), QStringLiteral("Text (Tabulator)"),
                               QStringLiteral("Excel-Arbeitsmappe (xlsx)")},
                              this)),
      Datei(new QLineEdit(this)),
      DateiBtn(new QPushButton(QStringLiteral("..."), this)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)),
      CancelBtn(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setObjectName(QStringLiteral("ErweiterterExport"));
    setWindowTitle(QStringLiteral("Erweiterter Export"));
    Format->SetItemIndex(0);
    Datei->setObjectName(QStringLiteral("Datei"));
    auto* dateiZeile = new QHBoxLayout;
    dateiZeile->addWidget(new QLabel(QStringLiteral("Datei:"), this));
    dateiZeile->addWidget(Datei, 1);
    dateiZeile->addWidget(DateiBtn);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(Format);
    ganz->addLayout(dateiZeile);
    ganz->addLayout(knoepfe);
    OKBtn->setDefault(true);
    // The field starts empty and textChanged reports only changes, so the button has to be
    // disabled here. Later a text of blanks alone keeps it disabled.
    OKBtn->setEnabled(false);
    connect(Datei, &QLineEdit::textChanged, this,
            [this](const QString& t) { OKBtn->setEnabled(!t.trimmed().isEmpty()); });
    connect(DateiBtn, &QPushButton::clicked, this, &TErweiterterExportDialog::DateiWaehlen);
    connect(OKBtn, &QPushButton::clicked, this, &TErweiterterExportDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TErweiterterExportDialog::reject);
    resize(460, sizeHint().height());
}

// Filter and ending come from the format selected at this moment; changing the format afterwards
// does not touch a name already entered. An empty result keeps the present text.
void TErweiterterExportDialog::DateiWaehlen() {
    const TExportFormat f = FormatVon(Format->ItemIndex());
    const QString datei = DateiDialogMitModus(false, windowTitle(),
                                              ExportFormatFilter(f) + QStringLiteral(";;Alle Dateien (*)"),
                                              ExportFormatEndung(f), Datei->text());
    if (!datei.isEmpty()) Datei->setText(datei);
}

// False stands for both cancel and a failed export; only the failure shows a message.
bool ErweiterterExportZeigen(const TZellenTabelle& tabelle, const QString& titel) {
    TErweiterterExportDialog dialog(HauptFormular);
    if (DialogLauf(dialog) != 1) return false;
    const TExportFormat f = FormatVon(dialog.Format->ItemIndex());
    QString datei = dialog.Datei->text().trimmed();
    // An ending is added only when the name has none: "liste" gets a dot and the ending of the
    // format, while "umsatz.2024" already has the suffix "2024" and stays as typed.
    if (QFileInfo(datei).suffix().isEmpty()) datei += u'.' + ExportFormatEndung(f);
    QString fehler;
    if (!ZellenTabelleExportieren(tabelle, f, datei, titel, fehler)) {
        Meldung(QStringLiteral("Der Export ist fehlgeschlagen: ") + fehler, 1);
        return false;
    }
    return true;
}
