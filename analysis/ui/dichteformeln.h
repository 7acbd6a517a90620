#pragma once
// The views of the density-formula tables: a child form with the table in a rich-text view that
// prints, saves and loads it, and the tab "Dichtefunktionen" showing the table of all types below
// an explanatory comment.

#include "formeltabellen.h"
#include "kindformular.h"
#include "rahmenschnittstellen.h"

#include <QWidget>

class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;

// The columns of the tab's table, and those of the distribution graphics' formula panel.
std::vector<TBuildOption> DichteTabSpalten();
std::vector<TBuildOption> FormelPanelSpalten();
// The types of the tab: 1..25, exponential to t.
Tvt_Types DichteTabTypen();
// The formula-table type of a distribution number: the number up to 21, number - 5 for 27..30;
// 0 for others.
Integer FormelTypAusVerteilung(Integer verteilung);
// The nine lines of the tab's comment.
QStringList DichteKommentarZeilen();

class TDichteformelnRichTextForm : public TCustomChildForm {
    Q_OBJECT
public:
    // Embedded in `einbetten`, or a window without it.
    TDichteformelnRichTextForm(QWidget* eltern, QWidget* einbetten);

    QTextEdit* RichEditDichteformeln;
    QMenu* PopupMenu1;

    // Builds the table of the types with the columns (font size 1) and shows it.
    void ErzeugePage(const Tvt_Types& typen, const std::vector<TBuildOption>& spalten, bool mitKopf,
                     bool mitDefinitionen);
    // The tab's table: all columns, header and definitions line.
    void ErzeugePage(const Tvt_Types& typen) { ErzeugePage(typen, DichteTabSpalten(), true, true); }
    // The RTF of what is shown.
    QByteArray Rtf() const;
    // Writes the RTF; false with the message shown when the file cannot be written.
    bool Speichern(const QString& datei);
    // Reads an RTF file into the view; a file that is no readable RTF leaves the view as it was,
    // with the message.
    bool Laden(const QString& datei);
    void Drucken();

private:
    QString rtf_; // the generated table while the view shows it unchanged
};

class TDichteFormFrame : public QWidget, public TDichteFormRahmenDienst {
    Q_OBJECT
public:
    explicit TDichteFormFrame(QWidget* eltern);

    QTabWidget* PageControl1;
    QWidget* TabSheet2;
    QPlainTextEdit* KommentarMemo;
    TDichteformelnRichTextForm* frm = nullptr;
    Tvt_Types aTyps;

    void Kommentarschreiben() override;
};

// Creates the tab frame once on `seite`, named "Dichteformelframe" + the page's name.
TDichteFormFrame* DichteFormFrameAnlegen(TDichteFormFrame*& frame, QWidget* seite);
