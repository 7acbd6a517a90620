/*
 * Keeps the state of a form's or frame's controls in an ini file and puts it back. FilterSicherung
 * settles the file name, writes or checks the header and lets ControlsSichern walk the object
 * tree. NimmtTeil filters the objects, ControlZustandSichern finds the section, and
 * ZustandRegelAnwenden hands over to the first matching rule, which serves both directions through
 * its `laden` flag. Saving runs between BatchBeginn and BatchEnde, so sections must be written
 * inside that span. DiagnoseText, DiagnoseZusatzText and EinstellungsBeschreibung are shared
 * globals that change along the way.
 */
#include "filtersicherung.h"

#include "bildschirm.h"
#include "datumtext.h"
#include "dialoglauf.h"
#include "ergebnistexte.h"
#include "fensteranbindung.h"
#include "fenstereinstellungen.h"
#include "formanpassung.h"
#include "inidatei.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "stoppuhr.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "uhr.h"
#include "werkzeuge.h"
#include "zahleingabe.h"
#include "zahlformat.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <utility>
#include <vector>

namespace {

// The list is created on the first call, so a rule can be registered even while other static
// objects are still being set up.
std::vector<std::pair<QByteArray, TZustandRegel>>& EigeneRegeln() {
    static std::vector<std::pair<QByteArray, TZustandRegel>> regeln;
    return regeln;
}

// These key names are part of the file format: a renamed key makes the values in existing files
// count as missing. `kChecked` is also the prefix of the numbered keys of check lists.
const QString kName = QStringLiteral("Name");
const QString kChecked = QStringLiteral("checked");
const QString kText = QStringLiteral("Text");
const QString kItemIndex = QStringLiteral("ItemIndex");
const QString kValue = QStringLiteral("Value");

// An integer key: missing gives `fehlt`; a text that is no number leaves `wert` unchanged
// and returns false.
bool GanzzahlLesen(const TIniDatei& ini, const QString& s, const QString& k, int fehlt, int& wert) {
    if (!ini.ValueExists(s, k)) {
        wert = fehlt;
        return true;
    }
    // Read into 64 bits first, so the range test sees the real number: 3000000000 is refused here
    // instead of being cut down to a wrong int.
    qint64 w = 0;
    if (!GanzzahlTextLesen(ini.ReadString(s, k, QString()), w) || w < INT_MIN || w > INT_MAX)
        return false;
    wert = static_cast<int>(w);
    return true;
}

// The present state is the default of the read, so a missing key leaves the box as it is.
void CheckBoxRegel(QCheckBox* c, const QString& s, bool laden, TIniDatei& ini) {
    if (laden)
        c->setChecked(ini.ReadBool(s, kChecked, c->isChecked()));
    else
        ini.WriteBool(s, kChecked, c->isChecked());
}

void AktionRegel(QAction* a, const QString& s, bool laden, TIniDatei& ini) {
    const QString k = QStringLiteral("TMenuItem_checked");
    // Names the section being worked on, in case something fails in the handlers that a changed
    // tick sets off.
    DiagnoseText = s;
    if (laden)
        a->setChecked(ini.ReadBool(s, k, a->isChecked()));
    else
        ini.WriteBool(s, k, a->isChecked());
}

// Date and time are stored under separate keys and loaded independently: an unreadable date leaves
// the old date but still lets the stored time through.
void DatumZeitRegel(QDateTimeEdit* d, const QString& s, bool laden, TIniDatei& ini) {
    const QString kd = QStringLiteral("DateTimePickerDate"), kz = QStringLiteral("DateTimePickerTime");
    if (!laden) {
        ini.WriteString(s, kd, DatumZeitText(DatumZeitInWert(d->date())));
        ini.WriteString(s, kz, d->time().toString(QStringLiteral("HH:mm:ss")));
        return;
    }
    TDateTime t = 0;
    if (ini.ValueExists(s, kd) && TextInDatum(ini.ReadString(s, kd, QString()), t))
        d->setDate(WertInDatumZeit(t).date());
    if (ini.ValueExists(s, kz) && TextInZeit(ini.ReadString(s, kz, QString()), t))
        d->setTime(WertInDatumZeit(t).time());
}

// Combo box without own text: the stored index counts only while the stored text is one of
// the items.
void AuswahlComboRegel(QComboBox* c, const QString& s, bool laden, TIniDatei& ini) {
    if (!laden) {
        ini.WriteInteger(s, kItemIndex, c->currentIndex());
        ini.WriteString(s, kText, c->currentText());
        return;
    }
    const QString text = ini.ReadString(s, kText, QString());
    // The text only admits the load, the index picks the entry. With the items A, B, C, a stored
    // text B and index 2 select C, while a text that is no item leaves the box unchanged.
    if (c->findText(text, Qt::MatchExactly) < 0) return;
    int index = 0;
    if (!GanzzahlLesen(ini, s, kItemIndex, 0, index)) {
        DiagnoseText = StringTabellenText("Fehler");
        return;
    }
    if (index >= 0 && index < c->count()) c->setCurrentIndex(index);
}

// Editable combo box: the stored text wins when it is an item, else the stored index, else
// the text stays as typed.
void EditComboRegel(QComboBox* c, const QString& s, bool laden, TIniDatei& ini) {
    if (!laden) {
        ini.WriteInteger(s, kItemIndex, c->currentIndex());
        ini.WriteString(s, kText, c->currentText());
        return;
    }
    // Dropping the selection first makes the later setCurrentIndex a real change, even when the
    // same entry was selected before the load.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    const QString text = ini.ReadString(s, kText, QString());
    int index = 0;
    // A missing or unreadable index counts as 0, so a text that is no item then ends on the first
    // entry. The typed text survives only with an index outside the list, such as a stored -1.
    if (!GanzzahlLesen(ini, s, kItemIndex, 0, index)) DiagnoseText = StringTabellenText("Fehler");
    c->setEditText(text);
    const int gefunden = text.isEmpty() ? -1 : c->findText(text, Qt::MatchExactly);
    if (gefunden >= 0)
        c->setCurrentIndex(gefunden);
    else if (index >= 0 && index < c->count())
        c->setCurrentIndex(index);
    else
        c->setEditText(text);
}

// A missing key loads as 0, which setValue moves into the allowed range: a box from 10 to 100
// shows 10. A text that is no number keeps the present value.
void SpinRegel(QSpinBox* sp, const QString& s, bool laden, TIniDatei& ini) {
    if (!laden) {
        ini.WriteInteger(s, kValue, sp->value());
        return;
    }
    int wert = sp->value();
    if (GanzzahlLesen(ini, s, kValue, 0, wert)) sp->setValue(wert);
}

// Unlike the integer spin box, a missing key keeps the present value here, just as an unreadable
// number does.
void ZahlSpinRegel(QDoubleSpinBox* sp, const QString& s, bool laden, TIniDatei& ini) {
    if (!laden) {
        ini.WriteString(s, kValue, GleitTextAllgemein(sp->value()));
        return;
    }
    Extended wert = 0;
    if (ini.ValueExists(s, kValue) && TextInGleit(ini.ReadString(s, kValue, QString()), wert))
        sp->setValue(static_cast<double>(wert));
}

// Looks through the whole tree, not just the top level; one checkable item is enough.
bool HatHaken(QTreeWidget* t) {
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        if ((*it)->flags() & Qt::ItemIsUserCheckable) return true;
    return false;
}

// The keys count the items in tree order, parents before their children, starting at treent1. They
// follow the position and not the caption, so an item inserted in the middle shifts the stored
// ticks of those behind it. A missing key clears the tick.
void HakenBaumRegel(QTreeWidget* t, const QString& s, bool laden, TIniDatei& ini) {
    int nr = 1;
    for (QTreeWidgetItemIterator it(t); *it; ++it, ++nr) {
        const QString k = QStringLiteral("treent%1").arg(nr);
        if (laden)
            (*it)->setCheckState(0, ini.ReadBool(s, k, false) ? Qt::Checked : Qt::Unchecked);
        else
            ini.WriteBool(s, k, (*it)->checkState(0) == Qt::Checked);
    }
}

bool HatHaken(QListWidget* l) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->flags() & Qt::ItemIsUserCheckable) return true;
    return false;
}

// Ticks are stored by row from 0, as checked0, checked1 and so on, and a missing one is cleared on
// load. A missing ItemIndex selects the first row, whereas a stored -1, written when no row was
// current, leaves the selection alone.
void ListenRegel(QListWidget* l, const QString& s, bool laden, TIniDatei& ini, bool haken) {
    if (!laden) {
        ini.WriteInteger(s, kItemIndex, l->currentRow());
        if (haken)
            for (int i = 0; i < l->count(); ++i)
                ini.WriteBool(s, kChecked + QString::number(i), l->item(i)->checkState() == Qt::Checked);
        return;
    }
    int index = 0;
    if (GanzzahlLesen(ini, s, kItemIndex, 0, index) && index >= 0 && index < l->count())
        l->setCurrentRow(index);
    if (haken)
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setCheckState(ini.ReadBool(s, kChecked + QString::number(i), false)
                                          ? Qt::Checked
                                          : Qt::Unchecked);
}

void TabellenRegel(QTableWidget* t, const QString& s, bool laden, TIniDatei& ini) {
    DiagnoseText = s;
    const QString kSpalten = QStringLiteral("ColCount"), kZeilen = QStringLiteral("RowCount");
    if (!laden) {
        ini.WriteInteger(s, kSpalten, t->columnCount());
        ini.WriteInteger(s, kZeilen, t->rowCount());
        // Beyond the limit only the two counts are written. The load refuses a row count of that
        // size before it reaches the cells, except for tag 6, which does not read the counts.
        if (t->rowCount() > GridZeilenGrenze) return;
        for (int c = 0; c < t->columnCount(); ++c)
            for (int r = 0; r < t->rowCount(); ++r) {
                const QTableWidgetItem* item = t->item(r, c);
                ini.WriteString(s, ZellSchluessel(c + 1, r + 1), item ? item->text() : QString());
            }
        return;
    }
    // The tag says which dimensions are fixed by the program: 6 keeps columns and rows, 7 keeps
    // the columns and takes the stored rows, and other tags take both from the file.
    const int tag = KomponentenTag(t);
    // Counts beyond the grid limits are damaged values: the grid keeps what it has.
    if (tag != 6 && tag != 7) {
        // The default of -1 fails the test for less than 1, so a missing count ends the load in
        // the same way as a damaged one.
        int spalten = -1;
        if (!GanzzahlLesen(ini, s, kSpalten, -1, spalten) || spalten < 1 || spalten > GridZeilenGrenze)
            return;
        t->setColumnCount(spalten);
    }
    if (tag != 6) {
        // The column count may already be in force when the row count is refused; the cells are
        // then left unread.
        int zeilen = -1;
        if (!GanzzahlLesen(ini, s, kZeilen, -1, zeilen) || zeilen < 1 || zeilen > GridZeilenGrenze)
            return;
        t->setRowCount(zeilen);
    }
    for (int c = 0; c < t->columnCount(); ++c)
        for (int r = 0; r < t->rowCount(); ++r) {
            // Cell keys count from 1 with the column first, so row 0, column 2 is asked for as (3,
            // 1). Saving must use the same order. A missing key reads as empty, which clears an
            // existing item but creates no new one.
            const QString text = ini.ReadString(s, ZellSchluessel(c + 1, r + 1), QString());
            if (QTableWidgetItem* item = t->item(r, c))
                item->setText(text);
            else if (!text.isEmpty())
                t->setItem(r, c, new QTableWidgetItem(text));
        }
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
}

// Memo lines; a count beyond the lines the section holds reads only those.
template <typename M> void MemoRegel(M* m, const QString& s, bool laden, TIniDatei& ini) {
    const QString kAnzahl = QStringLiteral("Memocount"), kZeile = QStringLiteral("Memozeile");
    if (!laden) {
        const QStringList zeilen = m->toPlainText().split(u'\n');
        // Splitting an empty text still gives one empty line, so the empty memo is stored as a
        // count of 0. The text "a", blank, "b" gives 3 lines, the second of them stored empty.
        const int n = m->toPlainText().isEmpty() ? 0 : static_cast<int>(zeilen.size());
        ini.WriteInteger(s, kAnzahl, n);
        for (int i = 0; i < n; ++i) ini.WriteString(s, kZeile + QString::number(i + 1), zeilen[i]);
        return;
    }
    int anzahl = 0;
    // A missing or unreadable count leaves no lines to read, and the memo is emptied below.
    if (!GanzzahlLesen(ini, s, kAnzahl, 0, anzahl)) anzahl = 0;
    QStringList zeilen;
    for (int i = 1; i <= anzahl; ++i) {
        const QString k = kZeile + QString::number(i);
        if (!ini.ValueExists(s, k)) break;
        zeilen << ini.ReadString(s, k, QString());
    }
    m->setPlainText(zeilen.join(u'\n'));
}

// The radio buttons of a group box: its items.
QList<QRadioButton*> Knoepfe(QGroupBox* g) {
    // Only direct children count, so the buttons of a nested group box stay out. The order of the
    // children gives the index that is stored, and rearranging the buttons in code changes what
    // existing files select.
    return g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// With no button checked, -1 is stored. A stored -1, a missing key or an index past the last
// button leaves the present choice on load.
void RadioGruppenRegel(QGroupBox* g, const QString& s, bool laden, TIniDatei& ini) {
    const QList<QRadioButton*> knoepfe = Knoepfe(g);
    int aktuell = -1;
    for (int i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->isChecked()) aktuell = i;
    if (!laden) {
        ini.WriteInteger(s, kItemIndex, aktuell);
        return;
    }
    int index = -1;
    if (!GanzzahlLesen(ini, s, kItemIndex, -1, index)) {
        DiagnoseText = StringTabellenText("Fehler");
        return;
    }
    if (index >= 0 && index < knoepfe.size() && index != aktuell) knoepfe[index]->setChecked(true);
}

void EditRegel(QLineEdit* e, const QString& s, bool laden, TIniDatei& ini) {
    if (!laden) {
        ini.WriteString(s, kText, e->text());
        return;
    }
    const QString text = ini.ReadString(s, kText, QString());
    // A missing key and a stored empty text look the same here: neither clears the field.
    if (!text.isEmpty()) e->setText(text);
}

// The first matching row applies.
void ZustandRegelAnwenden(QObject* o, const QString& s, bool laden, TIniDatei& ini) {
    // Registered rules come first and `inherits` accepts derived classes too, so a rule can take
    // over a widget that a row below would also match. A registered rule ends the search even when
    // it stores nothing.
    for (const auto& [klasse, regel] : EigeneRegeln())
        if (o->inherits(klasse.constData())) return regel(o, s, laden, ini);
    if (auto* a = qobject_cast<QAction*>(o)) return AktionRegel(a, s, laden, ini);
    if (auto* c = qobject_cast<QCheckBox*>(o)) return CheckBoxRegel(c, s, laden, ini);
    if (auto* d = qobject_cast<QDateTimeEdit*>(o)) return DatumZeitRegel(d, s, laden, ini);
    if (auto* c = qobject_cast<QComboBox*>(o); c && !c->isEditable())
        return AuswahlComboRegel(c, s, laden, ini);
    if (auto* sp = qobject_cast<QSpinBox*>(o)) return SpinRegel(sp, s, laden, ini);
    // A tree without checkable items matches no row below either: apart from the Name key, nothing
    // is stored for it unless a registered rule takes it.
    if (auto* t = qobject_cast<QTreeWidget*>(o); t && t->topLevelItemCount() > 0 && HatHaken(t))
        return HakenBaumRegel(t, s, laden, ini);
    if (auto* l = qobject_cast<QListWidget*>(o)) return ListenRegel(l, s, laden, ini, HatHaken(l));
    if (auto* t = qobject_cast<QTableWidget*>(o)) return TabellenRegel(t, s, laden, ini);
    if (auto* m = qobject_cast<QPlainTextEdit*>(o)) return MemoRegel(m, s, laden, ini);
    if (auto* m = qobject_cast<QTextEdit*>(o)) return MemoRegel(m, s, laden, ini);
    if (auto* sp = qobject_cast<QDoubleSpinBox*>(o)) return ZahlSpinRegel(sp, s, laden, ini);
    if (auto* c = qobject_cast<QComboBox*>(o)) return EditComboRegel(c, s, laden, ini);
    if (auto* g = qobject_cast<QGroupBox*>(o); g && !Knoepfe(g).isEmpty())
        return RadioGruppenRegel(g, s, laden, ini);
    if (auto* e = qobject_cast<QLineEdit*>(o)) return EditRegel(e, s, laden, ini);
}

// Panels docked to a side of the window save their size keys; stored sizes never change a
// control, so a load leaves them unread.
void GroesseSichern(QObject* o, const QString& s, bool laden, TIniDatei& ini) {
    auto* dock = qobject_cast<QDockWidget*>(o);
    if (!dock || laden) return;
    ini.WriteInteger(s, QStringLiteral("ControlBreite"), dock->width());
    ini.WriteInteger(s, QStringLiteral("ControlHoehe"), dock->height());
}

// The frame that owns a component: the nearest frame above it.
QString RahmenName(const QObject* o) {
    // The search starts at the parent, so a frame never counts as its own owner, and of nested
    // frames the innermost one wins. It relies on the mark that FrameKennzeichnen sets.
    for (const QObject* p = o->parent(); p; p = p->parent())
        if (IstFrame(p)) return p->objectName();
    return QString();
}

// Qt names its inner parts with this prefix, such as qt_scrollarea_viewport or
// qt_spinbox_lineedit; their state belongs to the control around them.
bool IstInterneKomponente(const QObject* o) {
    return o->objectName().startsWith(QLatin1String("qt_"));
}

} // namespace

void ControlZustandRegelRegistrieren(const char* klasse, TZustandRegel regel) {
    // New rules go to the front, so the one registered last is tested first. Register a base class
    // before the classes derived from it, or its rule catches them as well.
    EigeneRegeln().insert(EigeneRegeln().begin(), {QByteArray(klasse), std::move(regel)});
}

void ControlZustandRegelnZuruecksetzen() {
    EigeneRegeln().clear();
}

bool NimmtTeil(const QObject* o) {
    if (!o || o->objectName().isEmpty() || IstInterneKomponente(o)) return false;
    if (!SicherungsTag(KomponentenTag(o))) return false;
    // Actions are no widgets, so they have to be decided before the widget test below, which would
    // turn them away.
    if (const auto* a = qobject_cast<const QAction*>(o)) return a->isCheckable();
    if (!o->isWidgetType()) return false;
    return !(qobject_cast<const QPushButton*>(o) || qobject_cast<const QToolButton*>(o) ||
             qobject_cast<const QSplitter*>(o) || qobject_cast<const QToolBar*>(o) ||
             qobject_cast<const QLabel*>(o) || qobject_cast<const QScrollArea*>(o) || IstFrame(o));
}

// The name must be unique within its frame, or outside any frame within the form: two controls
// with the same section overwrite each other's values on saving, and both load what the later one
// wrote.
QString ControlSektion(const QObject* o) {
    return SicherungsSektion(RahmenName(o), o->objectName());
}

// Exceptions stop here, so one control that fails does not end the walk. The failure is only noted
// in DiagnoseText, where the next step may replace it, and the caller is not told.
void ControlZustandSichern(QObject* o, bool laden, TIniDatei& ini) {
    QString sektion = ControlSektion(o);
    try {
        if (laden) {
            // A file written under bare names: the component reads its bare section.
            if (!RahmenName(o).isEmpty() && ini.ReadString(sektion, kName, QString()) != sektion)
                sektion = o->objectName();
        } else {
            // The section names itself: on loading, this entry shows that the values were written
            // under the frame's name, and without it the bare section is used.
            ini.WriteString(sektion, kName, sektion);
        }
        ZustandRegelAnwenden(o, sektion, laden, ini);
        GroesseSichern(o, sektion, laden, ini);
    } catch (const std::exception& e) {
        DiagnoseText = o->objectName() + u' ' + QString::fromUtf8(e.what());
    } catch (...) {
        DiagnoseText = o->objectName();
    }
}

void ControlsSichern(QObject* wurzel, bool laden, TIniDatei& ini) {
    if (!wurzel) return;
    // Qt's own inner widgets (the page stack of a tab widget, a scroll area's viewport) take no
    // part themselves, but the controls on them do.
    if (NimmtTeil(wurzel)) ControlZustandSichern(wurzel, laden, ini);
    // The children are visited even when their parent takes no part. The loop runs over Qt's live
    // child list, so a rule must not create or delete siblings of the control it is handling.
    for (QObject* kind : wurzel->children()) ControlsSichern(kind, laden, ini);
}

namespace {

// `datei` is set only when the dialog is accepted with a selection; after a cancel the caller's
// name is unchanged.
bool DateiWaehlen(bool oeffnen, Integer art, const QString& titel, const QString& vorschlag,
                  QString& datei) {
    QString endung;
    DateiArtKuerzel(art, endung);
    QFileDialog d(AktivesFormular(), titel, DialogStartOrdner());
    d.setAcceptMode(oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    d.setFileMode(oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The overwrite question is the program's own, asked after the folder is remembered.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setDefaultSuffix(endung);
    d.setNameFilters(DialogFilterListe(DateiFilterText(art)));
    if (!vorschlag.isEmpty()) d.selectFile(vorschlag);
    if (DialogLauf(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    datei = d.selectedFiles().first();
    return true;
}

// Any other answer, also closing the box without choosing, counts as no.
bool Ja(const QString& frage) {
    return Meldung(frage, 2) == MeldungsErgebnis::Ja;
}

// Header checks of a load; false when a question was declined.
bool KopfPruefen(TIniDatei& ini, bool direkt, const QString& testName, const QString& datei,
                 const QString& komponentenName, QString& beschreibung) {
    // Set before the questions, so the flag describes the chosen file even when the load is then
    // declined.
    GleicherMonitor = ini.ReadString(FormularKopf, SchluesselMonitor, QString()) == MonitorKennung();
    const QString gespeichert = ini.ReadString(FormularKopf, SchluesselFormularname, QString());
    // An empty test name skips this check, and a direct load passes over a difference. In an
    // interactive load a yes only leads on to the checks below, so one file can raise two
    // questions in a row.
    if (!testName.isEmpty() &&
        !TestNamenGleich(ini.ReadString(FormularKopf, SchluesselZusatzTestName, QString()), testName) &&
        !direkt && !Ja(FremdesFormularFrage(gespeichert, komponentenName)))
        return false;
    // With a foreign form name the answer settles the matter: the program and the description in
    // the header are no longer read.
    if (!FormularnamenGleich(gespeichert, komponentenName))
        return direkt || Ja(FremdesFormularFrage(gespeichert, komponentenName));
    // Keys are read back without their trailing blank, as the file holds them.
    const QString programm =
        ini.ReadString(FormularKopf, StringTabellenText("Programm: ").trimmed(), ProduktName);
    // A header without a program entry counts as this program's own, because the product name is
    // the default of the read.
    if (programm == ProduktName) {
        // The stored description goes back to the caller; without an entry the caller's text
        // stays.
        beschreibung = ini.ReadString(FormularKopf, StringTabellenText("Beschreibung:"), beschreibung);
        const auto wert = [&ini](const char* k) { return ini.ReadString(FormularKopf, StringTabellenText(k), QString()); };
        return direkt || Ja(EinlesenFrage(beschreibung, wert("Verbunddatei"),
                                          wert("Verbundbeschreibung"), wert("Erstellungsdatum"), datei));
    }
    return direkt || Ja(FremdesProgrammFrage(programm));
}

} // namespace

bool FilterSicherung(Integer art, bool direkt, const QString& dateiName, const QString& testName,
                     QWidget* komponente, bool laden, QString& beschreibung, const QString& titel) {
    // The texts of an earlier run are reset first, so that what they show afterwards belongs to
    // this call.
    DiagnoseTextSetzen(QString());
    DiagnoseZusatzText = QStringLiteral("FilterSicherung 1");
    if (!komponente) {
        if (!direkt)
            Meldung(StringTabellenText("Keine Bearbeitung möglich !") + u'\n' +
                        StringTabellenText("Fenster existiert nicht !"),
                    1);
        return false;
    }
    QString datei = dateiName;
    if (direkt) {
        // Only a direct load needs an existing file; a direct save goes on and creates it.
        if (laden && !QFileInfo::exists(datei)) return false;
    } else {
        QString endung;
        DateiArtKuerzel(art, endung);
        // Without a given name the suggestion is built from the description as it was passed in,
        // before the box below can change it.
        const QString vorschlag =
            datei.isEmpty() ? FeldnameBereinigen(beschreibung) + u'.' + endung : datei;
        if (!laden) {
            // The box edits a copy, so a cancel leaves the caller's description as it was.
            QString text = beschreibung;
            if (!EingabeBoxZeigen(StringTabellenText("Beschreibung vorgeben"),
                                  StringTabellenText("Beschreibung:"), text))
                return false;
            beschreibung = text;
        }
        if (!DateiWaehlen(laden, art, titel, vorschlag, datei)) return false;
        if (!laden) {
            // The folder is remembered before the overwrite question, and stays remembered when
            // that question is answered with no.
            InitialDirMerken(datei);
            if (!UeberschreibenBestaetigen(datei)) return false;
        }
    }
    if (datei.isEmpty()) return false;

    const bool formLaden = laden && komponente->isWindow();
    // Redrawing stays locked until the matching call near the end. No return may be added in
    // between, or the window would stop updating. Frames are not locked, since only windows pass
    // the test above.
    if (formLaden) FensterNeuzeichnenSperren(komponente, true);
    if (!direkt) ZeitStoppZwischenstart();
    DiagnoseZusatzText = laden ? StringTabellenText("Einstellungen laden ")
                               : StringTabellenText("Einstellungen speichern ");
    StatusAnzeigen(DiagnoseZusatzText + StringTabellenText(" für ") + komponente->objectName());

    bool ergebnis = false;
    try {
        DiagnoseText = datei;
        TIniDatei ini(datei);
        if (!laden) {
            // The new content replaces the old file as a whole, in one write at the end.
            ini.BatchBeginn();
            // Without this, the sections of controls that the form no longer has would stay in the
            // file for good.
            for (const QString& s : ini.ReadSections()) ini.EraseSection(s);
            TFormularKopf kopf;
            kopf.formularname = komponente->objectName();
            kopf.erstellungsdatum = DatumZeitText(DatumZeitInWert(JetztZeit().date(), JetztZeit().time()));
            kopf.beschreibung = beschreibung;
            kopf.testName = testName;
            FormularKopfSchreiben(ini, kopf);
            // KopfPruefen compares this entry on loading to set GleicherMonitor.
            ini.WriteString(FormularKopf, SchluesselMonitor, MonitorKennung());
        }
        // Saving has nothing to check in the header and goes straight on.
        bool weiter = laden ? KopfPruefen(ini, direkt, testName, datei, komponente->objectName(), beschreibung)
                            : true;
        if (weiter) {
            DiagnoseZusatzText = QStringLiteral("FilterSicherung 5");
            // The wait cursor comes only after the questions in KopfPruefen have been answered.
            SanduhrAn();
            if (!laden) {
                // Stored for the form as a whole; the load in this function does not read the size
                // back.
                const QRect g = komponente->geometry();
                FormularGroesseSchreiben(ini, g.width(), g.height(), g.x(), g.y());
            }
            // Kind 9 stops at the header and, on saving, the size; its controls are not visited.
            if (art != 9) ControlsSichern(komponente, laden, ini);
            // A load counts as done once the header was accepted, even if single controls failed.
            // A save depends on BatchEnde, whose error text goes to the program log.
            ergebnis = laden || ini.BatchEnde();
            if (!ergebnis) ProgrammprotokollSchritt(datei + QStringLiteral(" - ") + ini.LetzterFehler());
        }
    } catch (const std::exception& e) {
        ProgrammprotokollSchritt(datei + QStringLiteral(" - ") + QString::fromUtf8(e.what()));
        if (Entwicklungsumgebung) MeldungImmer(QString::fromUtf8(e.what()), 1);
        ergebnis = false;
    }
    if (formLaden) {
        FensterNeuzeichnenSperren(komponente, false);
        komponente->raise();
    }
    StatusAnzeigen(QString());
    SanduhrAus();
    return ergebnis;
}

bool FensterEinstellungSichern(bool direkt, bool laden, const QString& beschreibung,
                               QWidget* komponente, const QString& name) {
    QElapsedTimer uhr;
    uhr.start();
    // FilterSicherung changes its description argument, so it works on the global copy: after a
    // load the description from the file is found there, while the parameter stays as given.
    EinstellungsBeschreibung = beschreibung;
    bool ergebnis = false;
    DiagnoseText = QStringLiteral("FensterEinstellungSichern Anfang");
    // Without a component FilterSicherung is not called at all, so its message about the missing
    // window does not appear and the result is false.
    if (komponente) {
        ergebnis = FilterSicherung(1, direkt, EinstellungsDateiName(name), name, komponente, laden,
                                   EinstellungsBeschreibung,
                                   laden ? StringTabellenText("Optionen laden")
                                         : StringTabellenText("Optionen speichern"));
        DiagnoseText = QStringLiteral("FensterEinstellungSichern Ende");
    }
    // Replaces the text set just above. In an interactive run the measured time includes the time
    // the dialogs were open.
    DiagnoseText = QStringLiteral("Zeit für ") +
                   (laden ? QStringLiteral("laden") : QStringLiteral("speichern")) +
                   QStringLiteral(" der Fenstereinstellungen: ") +
                   ZahlMitTausendertrennung(uhr.elapsed()) + QStringLiteral(" msek");
    return ergebnis;
}

// Works in both directions, as `laden` says. The empty test name switches that check off, the
// title is not shown because a direct call opens no dialog, and a load replaces the global
// description.
bool FilterLaden(QWidget* form, bool laden) {
    if (!form) return false;
    DiagnoseText = form->objectName();
    const bool ergebnis = FilterSicherung(1, true, EinstellungsDateiName(form->objectName()),
                                          QString(), form, laden, EinstellungsBeschreibung,
                                          StringTabellenText("Filter laden"));
    DiagnoseText = QStringLiteral("Filtersicherung Ende");
    return ergebnis;
}
