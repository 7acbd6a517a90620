// The commands of the data sheet's toolbars and popup menu, and its sheet handling.
#include "datenblattframe.h"

#include "datenbasis.h"
#include "datenblattmodell.h"
#include "dateidialoge.h"
#include "dialoglauf.h"
#include "excelformel.h"
#include "fensteranbindung.h"
#include "meldung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "projektdateien.h"
#include "stichprobeneingabe.h"
#include "zellformatdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRect>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// One command on a sheet or the whole workbook for the undo history: the state before and
// after.
template <class T> class TSchnappschuss : public QUndoCommand {
public:
    // The target is a function instead of a reference because the sheet list is a container whose
    // elements move when sheets are added or removed. Looking the target up at each undo or redo
    // avoids writing through a stale reference.
    TSchnappschuss(std::function<T&()> ziel, T vorher, T nachher, std::function<void()> zeigen)
        : ziel_(std::move(ziel)), vorher_(std::move(vorher)), nachher_(std::move(nachher)),
          zeigen_(std::move(zeigen)) {}
    void undo() override { setzen(vorher_); }
    void redo() override
    {
        // QUndoStack::push calls redo() by itself. The commands here have changed the data before
        // they are pushed, so that first call must do nothing, and only a redo after an undo
        // writes the state.
        if (erstes_) {
            erstes_ = false; // the command already ran
            return;
        }
        setzen(nachher_);
    }

private:
    // Assigns a copy, so the stored state survives and the same entry can be undone and redone
    // repeatedly. The display callback runs after the assignment because it reads the target.
    void setzen(const T& wert)
    {
        ziel_() = wert;
        zeigen_();
    }
    std::function<T&()> ziel_;
    T vorher_, nachher_;
    std::function<void()> zeigen_;
    bool erstes_ = true;
};

} // namespace

// Runs one change on the active sheet and records it as a single undo step, by copying the whole
// sheet before and after. The change works in place on the live sheet. With nurUngeschuetzt a
// protected sheet is left alone, without a message and without an undo entry.
void TFeaturesMainForm::BlattBefehl(const std::function<void(TExcelBlatt&)>& tun, bool nurUngeschuetzt)
{
    TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b || (nurUngeschuetzt && b->geschuetzt) || BlattArbeitLaeuft)
        return;
    // The copy must be taken before tun runs, since tun edits the sheet itself and the old state
    // would be lost.
    TExcelBlatt vorher = *b;
    tun(*b);
    // The flag only ever rises here: once set, later edits on other sheets keep it, and undoing
    // the edit does not lower it.
    MerkBlattBearbeitet = MerkBlattBearbeitet || b->name == MerkBlatt;
    // Undo must reach the sheet the command ran on, even if another one is active by then, so its
    // index is kept by value. Sheets inserted or removed later through MappenBefehl are undone
    // first on the same history, which makes the index fit again.
    const int index = Mappe.aktiv;
    Historie->push(new TSchnappschuss<TExcelBlatt>(
        [this, index]() -> TExcelBlatt& { return Mappe.blaetter[size_t(index)]; }, std::move(vorher), *b,
        [this, index] {
            // Undo may change a sheet that is not on display; then the view has nothing to
            // refresh.
            if (index == Mappe.aktiv)
                BlattNeuZeigen();
        }));
    // The push above does not refresh the view, because its first redo() returns early, so it is
    // done here.
    BlattNeuZeigen();
}

// The counterpart of BlattBefehl for changes to the list of sheets: adding, removing, renaming,
// hiding. The snapshot covers the whole workbook including the index of the active sheet, so undo
// also returns to the sheet that was active before.
void TFeaturesMainForm::MappenBefehl(const std::function<void(TExcelMappe&)>& tun)
{
    if (BlattArbeitLaeuft)
        return;
    TExcelMappe vorher = Mappe;
    tun(Mappe);
    // The workbook must hold at least one sheet afterwards. tun may empty the list, as
    // AlleSeitenEntfernen does, and gets one new sheet in return. This has to come before the
    // clamp below, whose upper bound would otherwise be -1, less than the lower one.
    if (Mappe.blaetter.empty()) {
        Mappe.blaetter.resize(1);
        Mappe.blaetter[0].name = QStringLiteral("Blatt 1");
    }
    // tun may leave the index past the end. After deleting the last of three sheets aktiv is still
    // 2, the list has two entries, and the clamp makes it 1.
    Mappe.aktiv = std::clamp(Mappe.aktiv, 0, int(Mappe.blaetter.size()) - 1);
    // The after-state is copied only now, with the replacement sheet and the corrected index in
    // it, so that redo restores a usable workbook.
    Historie->push(new TSchnappschuss<TExcelMappe>([this]() -> TExcelMappe& { return Mappe; }, std::move(vorher),
                                                   Mappe, [this] { NachLaden(); }));
    NachLaden();
    AlleFensterNachricht(1095);
}

// Hands the active sheet to the model and rebuilds the merged areas of the view. Returns that
// sheet, or null if there is none, in which case the view is left without spans.
const TExcelBlatt* TFeaturesMainForm::BlattInAnsicht()
{
    TExcelBlatt* b = Mappe.aktivesBlatt();
    Modell->BlattSetzen(b);
    // Spans belong to the view and not to the model, so those of the sheet shown before would stay
    // in place.
    cxSpreadBook->clearSpans();
    // The merged areas are stored as two inclusive corners of row and column, counted from 1,
    // while setSpan wants a start counted from 0 and sizes. The corners (2,3) and (4,3) become
    // setSpan(1, 2, 3, 1): three rows high, one column wide.
    if (b)
        for (const auto& [a, e] : b->verbunden)
            cxSpreadBook->setSpan(a.first - 1, a.second - 1, e.first - a.first + 1, e.second - a.second + 1);
    return b;
}

// Reloads the active sheet into the view and puts back what the reload loses. The order matters:
// save the current cell and the selection, reload, set the hidden rows and columns, then restore.
void TFeaturesMainForm::BlattNeuZeigen()
{
    // Used after the reset only for its row and column numbers, from which a new index is built.
    const QModelIndex aktuell = cxSpreadBook->currentIndex();
    // The selection as plain blocks: its ranges hold persistent indexes, which the model's
    // reset below makes invalid.
    std::vector<QRect> auswahl;
    // QRect built from two corner points gives back the same inclusive right and bottom values, so
    // the blocks survive the round trip unchanged.
    for (const QItemSelectionRange& r : cxSpreadBook->selectionModel()->selection())
        auswahl.push_back(QRect(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom())));
    const TExcelBlatt* b = BlattInAnsicht();
    // Each row is set either way, not just the hidden ones, because the view would otherwise keep
    // rows hidden from the sheet shown before. The sets count from 1, the view from 0.
    for (int z = 0; z < Modell->rowCount(); ++z)
        cxSpreadBook->setRowHidden(z, b && b->verborgeneZeilen.count(z + 1));
    for (int s = 0; s < Modell->columnCount(); ++s)
        cxSpreadBook->setColumnHidden(s, b && b->verborgeneSpalten.count(s + 1));
    SetContentZoomPosition(FZoomFaktor);
    // NoUpdate moves the current cell without selecting it; the selection is replaced as a whole
    // further down.
    if (aktuell.isValid())
        cxSpreadBook->selectionModel()->setCurrentIndex(Modell->index(aktuell.row(), aktuell.column()),
                                                        QItemSelectionModel::NoUpdate);
    QItemSelection neu;
    for (const QRect& r : auswahl)
        neu.select(Modell->index(r.top(), r.left()), Modell->index(r.bottom(), r.right()));
    // All blocks go in with one call, since ClearAndSelect for each block would leave only the
    // last one selected.
    cxSpreadBook->selectionModel()->select(neu, QItemSelectionModel::ClearAndSelect);
    LayoutAktualisieren();
    AuswahlGeaendert();
}

// Returns the selection as blocks counted from 1 with inclusive ends. The result is never empty,
// and callers rely on that when they take front().
TAuswahl TFeaturesMainForm::AuswahlBloecke() const
{
    TAuswahl a;
    for (const QItemSelectionRange& r : cxSpreadBook->selectionModel()->selection()) {
        TExcelRechteck b{r.top() + 1, r.left() + 1, r.bottom() + 1, r.right() + 1};
        // The model shows only part of the possible rows. A selection from its first to its last
        // row is taken as whole columns and reaches to ExcelMaxZeilen; the next test does the same
        // for whole rows and ExcelMaxSpalten.
        if (r.top() == 0 && r.bottom() == Modell->rowCount() - 1)
            b.zeileE = ExcelMaxZeilen;
        if (r.left() == 0 && r.right() == Modell->columnCount() - 1)
            b.spalteE = ExcelMaxSpalten;
        a.push_back(b);
    }
    // Without a selection the cell with the focus counts as a block of one cell.
    if (a.empty())
        a.push_back({FokusZeile(), FokusSpalte(), FokusZeile(), FokusSpalte()});
    return a;
}

// ---- sheets ----

int TFeaturesMainForm::NeuesBlattEinfuegen(const QString& name, int index)
{
    // A name already in use gives -1 and changes nothing. Both the cleaned and the given form are
    // compared, ignoring case and outer blanks, so " blatt 2" collides with "Blatt 2".
    const QString sauber = BlattnameBereinigen(name).trimmed();
    for (const TExcelBlatt& b : Mappe.blaetter)
        if (b.name.trimmed().compare(sauber, Qt::CaseInsensitive) == 0 ||
            b.name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return -1;
    const int n = int(Mappe.blaetter.size());
    // An index outside the list means append. With three sheets, -1 and 7 both become 3, while 1
    // inserts before the second sheet.
    const int ziel = index < 0 || index > n ? n : index;
    MappenBefehl([&](TExcelMappe& m) {
        TExcelBlatt b;
        b.name = m.freierName(sauber);
        m.blaetter.insert(m.blaetter.begin() + ziel, std::move(b));
        m.aktiv = ziel;
    });
    return ziel;
}

void TFeaturesMainForm::SeiteEntfernen()
{
    // The first sheet cannot be removed with this command, nor can the only one.
    if (Mappe.blaetter.size() <= 1 || Mappe.aktiv <= 0) {
        MeldungImmer(QStringLiteral("Seite kann nicht gelöscht werden !"), 1);
        return;
    }
    const QString frage = QStringLiteral("Seite ") + Mappe.blaetter[size_t(Mappe.aktiv)].name +
                          QStringLiteral("\r\nwirklich löschen ?");
    if (MeldungImmer(frage, 2) != MeldungsErgebnis::Ja)
        return;
    MappenBefehl([](TExcelMappe& m) {
        m.blaetter.erase(m.blaetter.begin() + m.aktiv);
        // After the erase the same index means the sheet that followed. Only when the last one was
        // removed does it step back, for example from 2 to 1 when two sheets remain.
        m.aktiv = std::min(m.aktiv, int(m.blaetter.size()) - 1);
    });
}

void TFeaturesMainForm::AlleSeitenEntfernen()
{
    if (MeldungImmer(QStringLiteral("Alle Excel-Seiten (außer erste)\r\nwirklich löschen ?"), 2) != MeldungsErgebnis::Ja)
        return;
    MappenBefehl([](TExcelMappe& m) {
        // Emptying the list is allowed only because MappenBefehl then creates the new "Blatt 1".
        m.blaetter.clear();
        m.aktiv = 0;
    });
    // A file the user opened holds no sample sheets: they wait in the project's workbook.
    if (XLSEditorAktiv || FremdeMappe)
        return;
    // The sheets of the samples are gone, and with them the current sample.
    MerkStichprobenName.clear();
    // The remembered sheet name and its edited flag are reset together, since BlattBefehl raises
    // the flag by comparing against this name. They are not part of the undo snapshot, so undoing
    // the deletion brings back the sheets but not these values.
    MerkBlatt.clear();
    MerkBlattBearbeitet = false;
    LeereDatenMatrix();
}

// Renames the active sheet and tells whether the name was accepted. melden decides only whether a
// duplicate is reported to the user; the other refusals here just return false.
bool TFeaturesMainForm::BlattUmbenennen(const QString& name, bool melden)
{
    TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b)
        return false;
    const QString sauber = BlattnameBereinigen(name).trimmed();
    // The active sheet is left out of the comparison, so that changing only the case of its own
    // name is possible.
    for (int i = 0; i < int(Mappe.blaetter.size()); ++i)
        if (i != Mappe.aktiv && Mappe.blaetter[size_t(i)].name.trimmed().compare(sauber, Qt::CaseInsensitive) == 0) {
            if (melden)
                MeldungImmer(QStringLiteral("Tabellenblatt\r\n") + sauber + QStringLiteral("\r\nexistiert bereits"), 1);
            return false;
        }
    // A name can become empty through the cleaning and trimming above, so the test is made on the
    // cleaned form.
    if (sauber.isEmpty())
        return false;
    MappenBefehl([&](TExcelMappe& m) { m.blaetter[size_t(m.aktiv)].name = m.freierName(sauber, m.aktiv); });
    return true;
}

// ---- clipboard, font, row height ----

void TFeaturesMainForm::Kopieren(bool ausschneiden)
{
    const std::optional<TExcelRechteck> r = Auswahl();
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!r || !b)
        return;
    // The loops below and the clearing after a cut use this same limited block, so exactly the
    // copied cells are emptied.
    const TExcelRechteck block = AuswahlBegrenzen(*b, {*r}).front();
    QStringList zeilen;
    for (int z = block.zeileB; z <= block.zeileE; ++z) {
        QStringList felder;
        for (int s = block.spalteB; s <= block.spalteE; ++s) {
            const TExcelZelle* c = b->finde(z, s);
            // A missing cell still yields an empty field, which keeps the columns aligned. With 5
            // in the first cell, nothing in the second and 7 in the third, the line is 5, tab,
            // tab, 7.
            felder << (c ? ZellenEingabeText(*c) : QString());
        }
        zeilen << felder.join(u'\t');
    }
    QApplication::clipboard()->setText(zeilen.join(u'\n'));
    // The text is on the clipboard before anything is cleared. On a protected sheet BlattBefehl
    // refuses, and cutting then amounts to copying.
    if (ausschneiden)
        BlattBefehl([&](TExcelBlatt& bl) { AuswahlEntfernen(bl, {block}, TEntfernen::Inhalt); }, true);
}

void TFeaturesMainForm::Einfuegen()
{
    // Reads tab-separated text, the form Kopieren writes, and fills the sheet from the focus cell
    // to the right and down. An empty clipboard leaves no undo entry.
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const int z0 = FokusZeile(), s0 = FokusSpalte();
    BlattBefehl(
        [&](TExcelBlatt& b) {
            const QStringList zeilen = text.split(u'\n');
            // Lines that would fall below the last possible row are dropped, as are fields beyond
            // the last column further down.
            for (int i = 0; i < int(zeilen.size()) && z0 + i <= ExcelMaxZeilen; ++i) {
                QString zeile = zeilen[i];
                // Text with Windows line ends keeps a carriage return after splitting at the line
                // feed; it would end up in the last field of each line.
                zeile.remove(u'\r');
                // A closing line feed produces one more, empty line: "1\n2\n" splits into three
                // pieces. Skipping it keeps the cell below the pasted block from being emptied.
                // Empty lines in the middle are still processed.
                if (zeile.isEmpty() && i == int(zeilen.size()) - 1)
                    break;
                const QStringList felder = zeile.split(u'\t');
                // An empty field overwrites a cell that exists but does not create a new one where
                // there is none.
                for (int j = 0; j < int(felder.size()) && s0 + j <= ExcelMaxSpalten; ++j)
                    if (!felder[j].isEmpty() || b.finde(z0 + i, s0 + j))
                        ZelleAusEingabe(b.zelle(z0 + i, s0 + j), felder[j], true);
            }
            // Recalculating inside the command puts the new results of this sheet into the
            // after-state, so redo shows them too.
            if (AutoBerechnen)
                MappeNeuBerechnen(Mappe);
        },
        true);
}

void TFeaturesMainForm::StandardfontZuweisen()
{
    // The font comes from entry 1 of the database component; without the component or the entry it
    // is Tahoma in size 10.
    const TSchriftDaten* s = DatenBasisKomponenten ? DatenBasisKomponenten->Schrift(1) : nullptr;
    const QString name = s ? s->name : QStringLiteral("Tahoma");
    const int groesse = s ? s->groesse : 10;
    BlattBefehl([&](TExcelBlatt& b) {
        AuswahlStilAendern(b, AuswahlBloecke(), [&](TExcelStil& st) {
            // Starting from the cell's own font keeps its other attributes, such as bold and
            // italic; only name and size are replaced.
            TZellenSchrift f = st.schrift.value_or(TZellenSchrift{});
            f.name = name;
            f.groesse = groesse;
            st.schrift = f;
        });
    });
}

void TFeaturesMainForm::StandardZeilenhoehe()
{
    // The leading :: is needed, because inside the class the member of the same name hides the
    // free function that converts the height.
    const double hoehe = ::StandardZeilenhoehe(cxGridRowHeightDefaultX);
    BlattBefehl([hoehe](TExcelBlatt& b) { StandardZeilenhoeheSetzen(b, hoehe); });
}

// Rows and columns are fitted differently: for rows the stored height is removed, for columns a
// width is computed from the texts and stored.
void TFeaturesMainForm::BesteGroesse(bool zeilen)
{
    const TAuswahl a = AuswahlBloecke();
    BlattBefehl([&](TExcelBlatt& b) {
        for (const TExcelRechteck& r : AuswahlBegrenzen(b, a)) {
            if (zeilen) {
                // The loop stops at the last used row, but handles at least the first selected
                // one. For whole columns from row 1 with 40 used rows it runs from 1 to 40; for
                // rows 50 to 60 on the same sheet it handles only row 50.
                for (int z = r.zeileB; z <= std::min(r.zeileE, std::max(r.zeileB, b.letzteZeile())); ++z)
                    b.zeilenhoehen.erase(z);
                continue;
            }
            for (int s = r.spalteB; s <= r.spalteE; ++s) {
                int laenge = 0;
                // Looks through all cells of the sheet once per column, so its cost grows with the
                // number of selected columns times the number of cells.
                for (const auto& [pos, c] : b.zellen)
                    if (pos.second == s)
                        laenge = std::max(laenge, int(ZellenAnzeigeText(c).size()));
                // The width is the longest displayed text in characters plus one, so 8 characters
                // give 9.0. A column without text keeps its width.
                if (laenge > 0)
                    b.spaltenbreiten[s] = laenge + 1.0;
            }
        }
    });
}

// ---- connecting the commands ----

void TFeaturesMainForm::SchriftBoxAnwenden()
{
    // While this flag is set, the contents of the boxes must not be written back to the selected
    // cells.
    if (UpdateRibbonFromFocusedCellactive)
        return;
    const QString name = SchriftName->currentText();
    // toInt returns 0 for text that is not a number. The size of the cells is then left as it is
    // and only the font name is applied.
    const int groesse = SchriftGroesse->currentText().toInt();
    BlattBefehl([&](TExcelBlatt& b) {
        AuswahlStilAendern(b, AuswahlBloecke(), [&](TExcelStil& st) {
            TZellenSchrift f = st.schrift.value_or(TZellenSchrift{});
            f.name = name;
            if (groesse > 0)
                f.groesse = groesse;
            st.schrift = f;
        });
    });
}

void TFeaturesMainForm::AusrichtungAnwenden(bool vertikal)
{
    // The alignment is read from the checked state of the whole button group and not from the
    // button pressed. If none is checked any more, the cells go back to the standard alignment.
    const auto an = [this](const char* t) { return Aktion(QString::fromUtf8(t))->isChecked(); };
    if (vertikal) {
        const TExcelVertikal v = an("Top Align")      ? TExcelVertikal::Oben
                                 : an("Bottom Align") ? TExcelVertikal::Unten
                                 : an("Middle Align") ? TExcelVertikal::Mitte
                                                      : TExcelVertikal::Standard;
        BlattBefehl([&](TExcelBlatt& b) { AuswahlStilAendern(b, AuswahlBloecke(), [v](TExcelStil& s) { s.vertikal = v; }); });
        return;
    }
    const TExcelAusrichtung h = an("Linksbündig")    ? TExcelAusrichtung::Links
                                : an("Rechtsbündig") ? TExcelAusrichtung::Rechts
                                : an("Zentriert")    ? TExcelAusrichtung::Zentriert
                                                     : TExcelAusrichtung::Standard;
    BlattBefehl([&](TExcelBlatt& b) { AuswahlStilAendern(b, AuswahlBloecke(), [h](TExcelStil& s) { s.horizontal = h; }); });
}

void TFeaturesMainForm::StilBefehleVerbinden()
{
    // Connects a style action to a change of the selected cells. The change is captured by value,
    // because the handler outlives this method.
    const auto stil = [this](const char* text, std::function<void(TExcelStil&, bool)> aendern) {
        QAction* a = Aktion(QString::fromUtf8(text));
        connect(a, &QAction::triggered, this, [this, a, aendern] {
            // Qt switches a checkable action before it emits triggered, so this is already the new
            // state, the one the cells should get.
            const bool an = a->isChecked();
            BlattBefehl([&](TExcelBlatt& b) {
                AuswahlStilAendern(b, AuswahlBloecke(), [&](TExcelStil& s) { aendern(s, an); });
            });
        });
    };
    // Creates the font on first use, so that a single attribute can be set in a cell without one.
    // An existing font keeps its other attributes.
    const auto schrift = [](TExcelStil& s) -> TZellenSchrift& {
        if (!s.schrift)
            s.schrift = TZellenSchrift{};
        return *s.schrift;
    };
    stil("Fett", [schrift](TExcelStil& s, bool an) { schrift(s).fett = an; });
    stil("Kursiv", [schrift](TExcelStil& s, bool an) { schrift(s).kursiv = an; });
    stil("Unterstrichen", [schrift](TExcelStil& s, bool an) { schrift(s).unterstrichen = an; });
    stil("Durchgestrichen", [](TExcelStil& s, bool an) { s.durchgestrichen = an; });
    stil("Zeilenumbruch", [](TExcelStil& s, bool an) { s.umbrechen = an; });
    // The arithmetic runs in int and is limited before the cast to eight bits. An indent of 1
    // becomes 0 instead of wrapping round to 255; in the other direction 249 becomes 250.
    stil("Einzug verkleinern", [](TExcelStil& s, bool) { s.einzug = std::uint8_t(std::max(0, s.einzug - 2)); });
    stil("Einzug vergrößern", [](TExcelStil& s, bool) { s.einzug = std::uint8_t(std::min(250, s.einzug + 2)); });
    for (const char* t : {"Top Align", "Middle Align", "Bottom Align"})
        AktionVerbinden(QString::fromUtf8(t), [this] { AusrichtungAnwenden(true); });
    for (const char* t : {"Linksbündig", "Zentriert", "Rechtsbündig"})
        AktionVerbinden(QString::fromUtf8(t), [this] { AusrichtungAnwenden(false); });
    // activated is emitted only when the user picks an entry, so filling the boxes from code does
    // not change the sheet.
    connect(SchriftName, &QComboBox::activated, this, [this] { SchriftBoxAnwenden(); });
    connect(SchriftGroesse, &QComboBox::activated, this, [this] { SchriftBoxAnwenden(); });
    for (const bool groesser : {true, false})
        AktionVerbinden(groesser ? QStringLiteral("Schrift vergrößern") : QStringLiteral("Schrift verkleinern"),
                        [this, groesser] {
                            // Setting the text from code does not emit activated, so the new size
                            // has to be applied explicitly. This also applies the font name shown
                            // in the other box.
                            SchriftGroesse->setEditText(QString::number(
                                SchriftGroesseSchritt(SchriftGroesse->currentText().toInt(), groesser)));
                            SchriftBoxAnwenden();
                        });
    AktionVerbinden(QStringLiteral("Füllfarbe"), [this] {
        QColorDialog d(Qt::white, this);
        if (DialogLauf(d) != QDialog::Accepted)
            return;
        // rgb() carries the opacity in its top byte; the mask keeps only the colour, so 0xFFFFCC00
        // becomes 0xFFCC00.
        const std::uint32_t rgb = d.selectedColor().rgb() & 0xFFFFFF;
        BlattBefehl([&](TExcelBlatt& b) { AuswahlStilAendern(b, AuswahlBloecke(), [rgb](TExcelStil& s) {
                s.fuellung = rgb;
                s.muster = TExcelMuster::Voll;
            }); });
    });
    const std::vector<std::pair<const char*, TRahmenBefehl>> rahmen{
        {"Rahmen unten", TRahmenBefehl::Unten}, {"Rahmen oben", TRahmenBefehl::Oben},
        {"Rahmen links", TRahmenBefehl::Links}, {"Rahmen rechts", TRahmenBefehl::Rechts},
        {"Kein Rahmen", TRahmenBefehl::Kein}, {"Alle Linien", TRahmenBefehl::Alle},
        {"Linien außen", TRahmenBefehl::Aussen}, {"Dicke Linien außen", TRahmenBefehl::DickAussen},
        {"Doppelte Linie unten", TRahmenBefehl::DoppeltUnten}, {"Dicke Linie unten", TRahmenBefehl::DickUnten},
        {"Linie unten und oben", TRahmenBefehl::UntenOben},
        {"Linie oben und dicke Linie unten", TRahmenBefehl::ObenDickUnten},
        {"Linie oben und doppelte Linie unten", TRahmenBefehl::ObenDoppeltUnten}};
    // b = befehl copies the value into the handler, which runs long after the loop variable and
    // the table are gone.
    for (const auto& [text, befehl] : rahmen)
        AktionVerbinden(QString::fromUtf8(text), [this, b = befehl] {
            BlattBefehl([&](TExcelBlatt& bl) { RahmenSetzen(bl, AuswahlBloecke(), b); });
        });
    // The second argument decides about protected sheets: removing contents is refused there,
    // while removing only the format is not.
    const auto entfernen = [this](TEntfernen was, bool nurUngeschuetzt) {
        BlattBefehl([&](TExcelBlatt& b) { AuswahlEntfernen(b, AuswahlBloecke(), was); }, nurUngeschuetzt);
    };
    AktionVerbinden(QStringLiteral("Alles entfernen"), [entfernen] { entfernen(TEntfernen::Alles, true); });
    AktionVerbinden(QStringLiteral("Menü:Zellinhalte löschen"), [entfernen] { entfernen(TEntfernen::Alles, true); });
    AktionVerbinden(QStringLiteral("Format entfernen"), [entfernen] { entfernen(TEntfernen::Format, false); });
    AktionVerbinden(QStringLiteral("Inhalt entfernen"), [entfernen] { entfernen(TEntfernen::Inhalt, true); });
}

void TFeaturesMainForm::ZellenBefehleVerbinden()
{
    // The selected block, or the focus cell as a block of one when there is no selection. It is
    // evaluated when a command runs, not when it is connected.
    const auto block = [this] {
        const std::optional<TExcelRechteck> r = Auswahl();
        return r.value_or(TExcelRechteck{FokusZeile(), FokusSpalte(), FokusZeile(), FokusSpalte()});
    };
    const auto zeilenAnzahl = [block] { const TExcelRechteck r = block(); return r.zeileE - r.zeileB + 1; };
    const auto spaltenAnzahl = [block] { const TExcelRechteck r = block(); return r.spalteE - r.spalteB + 1; };
    // As many rows are inserted at the focus row as are selected: with rows 3 to 5 selected,
    // three. The count is taken before the command starts changing the sheet.
    const auto zeileEinfuegen = [this, zeilenAnzahl] {
        const int n = zeilenAnzahl();
        BlattBefehl([&](TExcelBlatt& b) { ZeilenEinfuegen(b, FokusZeile(), n); }, true);
    };
    const auto spalteEinfuegen = [this, spaltenAnzahl] {
        const int n = spaltenAnzahl();
        BlattBefehl([&](TExcelBlatt& b) { SpaltenEinfuegen(b, FokusSpalte(), n); }, true);
    };
    AktionVerbinden(QStringLiteral("Zeile einfügen"), zeileEinfuegen);
    AktionVerbinden(QStringLiteral("Menü:Zeile einfügen"), zeileEinfuegen);
    AktionVerbinden(QStringLiteral("Spalte einfügen"), spalteEinfuegen);
    AktionVerbinden(QStringLiteral("Menü:Spalte einfügen"), spalteEinfuegen);
    AktionVerbinden(QStringLiteral("Zeilen löschen"), [this, block] {
        const TExcelRechteck r = block();
        BlattBefehl([&](TExcelBlatt& b) { ZeilenLoeschen(b, r.zeileB, std::min(r.zeileE, ExcelMaxZeilen) - r.zeileB + 1); }, true);
    });
    AktionVerbinden(QStringLiteral("Spalten löschen"), [this, block] {
        const TExcelRechteck r = block();
        BlattBefehl([&](TExcelBlatt& b) { SpaltenLoeschen(b, r.spalteB, r.spalteE - r.spalteB + 1); }, true);
    });
    // Unlike the toolbar command, this removes only the row with the focus, however many are
    // selected.
    AktionVerbinden(QStringLiteral("Menü:Zeile löschen"), [this] {
        BlattBefehl([&](TExcelBlatt& b) { ZeilenLoeschen(b, FokusZeile(), 1); }, true);
    });
    // One helper for four commands: zeilen chooses rows or columns, aus chooses hiding or showing.
    // The numbers are held in sets, so hiding something twice has no effect. To show hidden rows
    // again, the selection must span them: rows 3 to 6 release any hidden row among these four.
    const auto verbergen = [this, block](bool zeilen, bool aus) {
        const TExcelRechteck r = block();
        BlattBefehl([&](TExcelBlatt& b) {
            const TExcelRechteck g = AuswahlBegrenzen(b, {r}).front();
            for (int i = zeilen ? g.zeileB : g.spalteB; i <= (zeilen ? g.zeileE : g.spalteE); ++i) {
                std::set<int>& menge = zeilen ? b.verborgeneZeilen : b.verborgeneSpalten;
                if (aus)
                    menge.insert(i);
                else
                    menge.erase(i);
            }
        });
    };
    AktionVerbinden(QStringLiteral("Zeilen ausblenden"), [verbergen] { verbergen(true, true); });
    AktionVerbinden(QStringLiteral("Spalten ausblenden"), [verbergen] { verbergen(false, true); });
    AktionVerbinden(QStringLiteral("Zeilen einblenden"), [verbergen] { verbergen(true, false); });
    AktionVerbinden(QStringLiteral("Spalten einblenden"), [verbergen] { verbergen(false, false); });
    AktionVerbinden(QStringLiteral("Verbinden und zentrieren"), [this, block] {
        const TExcelRechteck r = block();
        // Merging and centring share one command, so a single undo takes back both.
        BlattBefehl([&](TExcelBlatt& b) {
            ZellenVerbinden(b, r);
            b.stilAendern(b.zelle(FokusZeile(), FokusSpalte()), [](TExcelStil& s) {
                s.horizontal = TExcelAusrichtung::Zentriert;
                s.vertikal = TExcelVertikal::Mitte;
            });
        });
    });
    AktionVerbinden(QStringLiteral("Verbinden über"), [this, block] {
        const TExcelRechteck r = block();
        BlattBefehl([&](TExcelBlatt& b) { ZellenVerbindenUeber(b, r); });
    });
    AktionVerbinden(QStringLiteral("Zellen verbinden"), [this, block] {
        const TExcelRechteck r = block();
        BlattBefehl([&](TExcelBlatt& b) { ZellenVerbinden(b, r); });
    });
    AktionVerbinden(QStringLiteral("Zellenverbund aufheben"), [this, block] {
        const TExcelRechteck r = block();
        BlattBefehl([&](TExcelBlatt& b) { VerbundAufheben(b, r); });
    });
    for (const bool auf : {true, false})
        AktionVerbinden(auf ? QStringLiteral("Sortieren von A bis Z") : QStringLiteral("Sortieren von Z bis A"),
                        [this, block, auf] {
                            const TExcelRechteck r = block();
                            BlattBefehl([&](TExcelBlatt& b) { BereichSortieren(b, r, auf); });
                        });
    AktionVerbinden(QStringLiteral("Fenster einfrieren"), [this] {
        BlattBefehl([this](TExcelBlatt& b) {
            // Everything above and to the left of the focus cell is frozen. A focus in row 3,
            // column 2 gives two rows and one column; in the first cell both are 0.
            b.fixZeilen = FokusZeile() - 1;
            b.fixSpalten = FokusSpalte() - 1;
        });
    });
    AktionVerbinden(QStringLiteral("Einfrieren aufheben"), [this] {
        BlattBefehl([](TExcelBlatt& b) { b.fixZeilen = b.fixSpalten = 0; });
    });
    AktionVerbinden(QStringLiteral("Oberste Zeile einfrieren"), [this] {
        // rowAt(0) is the row at the top edge of the visible area, or -1 if there is none, which
        // is treated as the first row. When the view is scrolled so that row 10 is on top, ten
        // rows are frozen. Frozen columns stay as they are.
        const int oben = std::max(0, cxSpreadBook->rowAt(0)) + 1;
        BlattBefehl([oben](TExcelBlatt& b) { b.fixZeilen = oben; });
    });
    AktionVerbinden(QStringLiteral("Erste Spalte einfrieren"), [this] {
        const int links = std::max(0, cxSpreadBook->columnAt(0)) + 1;
        BlattBefehl([links](TExcelBlatt& b) { b.fixSpalten = links; });
    });
    // The popup's top-level item sets the standard height; the others fit the rows.
    AktionVerbinden(QStringLiteral("Menü:Zeilenhöhe automatisch anpassen"), [this] { StandardZeilenhoehe(); });
    AktionVerbinden(QStringLiteral("Zeilenhöhe automatisch anpassen"), [this] { BesteGroesse(true); });
    AktionVerbinden(QStringLiteral("Menü:Format/Formeln>Zeilenhöhe automatisch anpassen"), [this] { BesteGroesse(true); });
    AktionVerbinden(QStringLiteral("Spaltenbreite automatisch anpassen"), [this] { BesteGroesse(false); });
    AktionVerbinden(QStringLiteral("Menü:Spaltenbreite automatisch anpassen"), [this] { BesteGroesse(false); });
}

void TFeaturesMainForm::BefehleVerbinden()
{
    StilBefehleVerbinden();
    ZellenBefehleVerbinden();
    // Toolbar and popup menu hold separate actions, the popup's under the prefix "Menü:". This
    // gives both the same handler.
    const auto beide = [this](const QString& text, const std::function<void()>& tun) {
        AktionVerbinden(text, tun);
        AktionVerbinden(QStringLiteral("Menü:") + text, tun);
    };
    beide(QStringLiteral("Ausschneiden"), [this] { Kopieren(true); });
    beide(QStringLiteral("Kopieren"), [this] { Kopieren(false); });
    beide(QStringLiteral("Einfügen"), [this] { Einfuegen(); });
    AktionVerbinden(QStringLiteral("Tabellenblatt einfügen"), [this] {
        // The new sheet goes in front of the active one and becomes active. With three sheets the
        // proposed name is "Blatt 4".
        NeuesBlattEinfuegen(Mappe.freierName(QStringLiteral("Blatt %1").arg(Mappe.blaetter.size() + 1)), Mappe.aktiv);
    });
    AktionVerbinden(QStringLiteral("Tabellenblatt löschen"), [this] {
        const TExcelBlatt* b = Mappe.aktivesBlatt();
        int sichtbar = 0;
        // Only visible sheets count: the command does nothing unless at least two are visible, so
        // a visible one remains. It also leaves a protected sheet alone, and it asks no question.
        for (const TExcelBlatt& x : Mappe.blaetter)
            sichtbar += x.sichtbarkeit == TExcelSichtbarkeit::Sichtbar ? 1 : 0;
        if (!b || b->geschuetzt || sichtbar < 2)
            return;
        MappenBefehl([](TExcelMappe& m) { m.blaetter.erase(m.blaetter.begin() + m.aktiv); });
    });
    AktionVerbinden(QStringLiteral("Alle Tabellenblätter löschen"), [this] { AlleSeitenEntfernen(); });
    AktionVerbinden(QStringLiteral("Menü:Alle Seiten (außer 1.) löschen"), [this] { AlleSeitenEntfernen(); });
    AktionVerbinden(QStringLiteral("Menü:Seite löschen"), [this] { SeiteEntfernen(); });
    AktionVerbinden(QStringLiteral("Menü:Seite einfügen"), [this] { NeueExcelSeite(QString()); });
    AktionVerbinden(QStringLiteral("Tabellenblatt ausblenden"), [this] {
        MappenBefehl([](TExcelMappe& m) {
            // The sheet is hidden first and then a visible neighbour is sought, to the right
            // before the left. With sheets visible, hidden, visible and the first one active, the
            // third becomes active. If none is found, the last line reverses the hiding.
            m.blaetter[size_t(m.aktiv)].sichtbarkeit = TExcelSichtbarkeit::Verborgen;
            const int n = int(m.blaetter.size());
            for (int i = m.aktiv + 1; i < n; ++i)
                if (m.blaetter[size_t(i)].sichtbarkeit == TExcelSichtbarkeit::Sichtbar) {
                    m.aktiv = i;
                    return;
                }
            for (int i = m.aktiv - 1; i >= 0; --i)
                if (m.blaetter[size_t(i)].sichtbarkeit == TExcelSichtbarkeit::Sichtbar) {
                    m.aktiv = i;
                    return;
                }
            m.blaetter[size_t(m.aktiv)].sichtbarkeit = TExcelSichtbarkeit::Sichtbar; // the last visible one stays
        });
    });
    AktionVerbinden(QStringLiteral("Tabellenblatt einblenden"), [this] { TabellenblattEinblenden(); });
    AktionVerbinden(QStringLiteral("Tabellenblatt umbenennen"), [this] {
        QString name = Mappe.aktivesBlatt() ? Mappe.aktivesBlatt()->name : QString();
        // This takes the name through freierName directly, while the popup's rename below uses
        // BlattUmbenennen, which refuses a duplicate with a message.
        if (EingabeBoxZeigen(QStringLiteral("Rename Sheet"), QStringLiteral("Sheet Name:"), name))
            MappenBefehl([&](TExcelMappe& m) { m.blaetter[size_t(m.aktiv)].name = m.freierName(name, m.aktiv); });
    });
    AktionVerbinden(QStringLiteral("Menü:Seite umbenennen"), [this] {
        QString name = Mappe.aktivesBlatt() ? Mappe.aktivesBlatt()->name : QString();
        if (EingabeBoxZeigen(QStringLiteral("Seite umbenennen (max. 25 Zeichen)"), QStringLiteral("Seitenname"), name))
            BlattUmbenennen(name, true);
    });
    AktionVerbinden(QStringLiteral("Menü:Alles auswählen"), [this] { cxSpreadBook->selectAll(); });
    AktionVerbinden(QStringLiteral("Menü:Standardfont für Auswahl zuweisen"), [this] { StandardfontZuweisen(); });
    const auto anzeigeAktualisieren = [this] {
        // The font command works on the selection, so everything has to be selected first, and it
        // stays selected afterwards. Font and row height are separate commands and therefore take
        // two undo steps.
        cxSpreadBook->selectAll();
        StandardfontZuweisen();
        StandardZeilenhoehe();
        cxSpreadBook->viewport()->update();
    };
    AktionVerbinden(QStringLiteral("Menü:Anzeige aktualisieren"), anzeigeAktualisieren);
    connect(cxButton1, &QToolButton::clicked, this, anzeigeAktualisieren);
    AktionVerbinden(QStringLiteral("Menü:Neues Datenblatt anlegen"), [] { AlleFensterNachricht(1210); });
    AktionVerbinden(QStringLiteral("Menü:Aktuelles Datenblatt als Stichprobe einlesen"), [this] { StichAusDatenblatt(); });
    connect(cxButton3, &QToolButton::clicked, this, [this] { StichAusDatenblatt(); });
    AktionVerbinden(QStringLiteral("Menü:Spaltenbreite für Auswahll vorgeben"), [this] {
        const TExcelBlatt* b = Mappe.aktivesBlatt();
        // Only the first block of a multiple selection is used. front() needs no check, since
        // AuswahlBloecke always returns at least one block.
        const TExcelRechteck r = AuswahlBloecke().front();
        // The dialog starts with the width of the first selected column, cut to a whole number, so
        // 12.7 shows as 12. Without a stored width it starts with 9.
        Integer breite = b && b->spaltenbreiten.count(r.spalteB) ? Integer(b->spaltenbreiten.at(r.spalteB)) : 9;
        if (!GanzzahlEingabeDialog(QStringLiteral("Spalten vorgeben"), QStringLiteral("Neue Spaltenbreite"), breite, 1, 255))
            return;
        BlattBefehl([&](TExcelBlatt& bl) {
            // The protection flag is part of the sheet's snapshot, so undo restores it along with
            // the old widths.
            bl.geschuetzt = false;
            SpaltenbreiteSetzen(bl, r.spalteB, r.spalteE, breite);
        });
    });
    AktionVerbinden(QStringLiteral("Menü:Zeilenhöhe für Auswahl vorgeben"), [this] {
        const TExcelBlatt* b = Mappe.aktivesBlatt();
        const TExcelRechteck r = AuswahlBloecke().front();
        // As for the columns: the height of the first selected row, or 15 if none is stored.
        Integer hoehe = b && b->zeilenhoehen.count(r.zeileB) ? Integer(b->zeilenhoehen.at(r.zeileB)) : 15;
        if (!GanzzahlEingabeDialog(QStringLiteral("Zeilenhöhe vorgeben"), QStringLiteral("Neue Zeilenhoehe"), hoehe, 1, 409))
            return;
        BlattBefehl([&](TExcelBlatt& bl) {
            bl.geschuetzt = false;
            ZeilenhoeheSetzen(bl, r.zeileB, r.zeileE, hoehe);
        });
    });
    AktionVerbinden(QStringLiteral("Menü:R1C1 &Anzeige"), [this] {
        Modell->R1C1Setzen(Aktion(QStringLiteral("Menü:R1C1 &Anzeige"))->isChecked());
    });
    const std::vector<std::pair<const char*, QKeySequence>> tasten{
        {"Menü:Aktuelles Datenblatt als Stichprobe einlesen", Qt::Key_F8},
        {"Menü:Neues Datenblatt anlegen", Qt::Key_F4},
        {"Menü:Anzeige aktualisieren", Qt::Key_F5},
        {"Menü:Ausschneiden", QKeySequence::Cut}, {"Menü:Kopieren", QKeySequence::Copy},
        {"Menü:Einfügen", QKeySequence::Paste}, {"Menü:Rückgängig", QKeySequence::Undo},
        {"Menü:Wiederherstellen", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"Menü:Alles auswählen", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Menü:Standardfont für Auswahl zuweisen", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Menü:Zellinhalte löschen", Qt::Key_Delete},
        {"Menü:Seite löschen", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"Menü:Drucken", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Menü:Eingabebereich und Schalter anzeigen", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"Menü:Anzeige verkleinern", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Menü:Anzeige vergrößern", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"Menü:Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Fett", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F)},
        {"Kursiv", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_K)},
        {"Unterstrichen", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_U)},
        {"Durchgestrichen", QKeySequence(Qt::CTRL | Qt::Key_5)}};
    for (const auto& [text, taste] : tasten)
        if (QAction* a = Aktion(QString::fromUtf8(text))) {
            a->setShortcut(taste);
            // The keys work only while the focus is in this frame or one of its children. Qt
            // requires the action to belong to the widget for this, hence the addAction below.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
    // What this frame does not offer stays visible but disabled.
    AktionVerbinden(QStringLiteral("Mehr..."), [this] { ZellenFormatieren(TZellformatDialog::Rahmen); });
    AktionVerbinden(QStringLiteral("Menü:Zellen formatieren"), [this] { ZellenFormatieren(TZellformatDialog::Zahlen); });
    for (const char* t : {"Schriftfarbe", "Unten", "Rechts", "Oben", "Links"})
        Aktion(QString::fromUtf8(t))->setEnabled(false);
    BilderBefehleVerbinden();
}

void TFeaturesMainForm::ZellenFormatieren(int seite)
{
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b)
        return;
    // The selection is taken before the dialog opens, so the formats are read from and applied to
    // the same cells.
    const TAuswahl auswahl = AuswahlBloecke();
    const TZellformatWahl vorher = ZellformatLesen(*b, auswahl);
    TZellformatDialog d(vorher, TZellformatDialog::TSeite(seite), this);
    if (DialogLauf(d) != QDialog::Accepted)
        return;
    // Only the difference between the formats read before and the choice made is applied, not the
    // complete choice, so that settings the user did not touch are not written over the selection.
    const TZellformatWahl aenderungen = ZellformatAenderungen(vorher, d.Wahl());
    BlattBefehl([&](TExcelBlatt& bl) { ZellformatAnwenden(bl, auswahl, aenderungen); });
}

void TFeaturesMainForm::TabellenblattEinblenden()
{
    QDialog d(this);
    d.setWindowTitle(QStringLiteral("Unhide"));
    auto* spalte = new QVBoxLayout(&d);
    spalte->addWidget(new QLabel(QStringLiteral("Unhide Sheet"), &d));
    auto* liste = new QListWidget(&d);
    liste->setObjectName(QStringLiteral("UnhideListe"));
    liste->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int i = 0; i < int(Mappe.blaetter.size()); ++i)
        if (Mappe.blaetter[size_t(i)].sichtbarkeit != TExcelSichtbarkeit::Sichtbar) {
            auto* e = new QListWidgetItem(Mappe.blaetter[size_t(i)].name, liste);
            // The list holds only the sheets that are not visible, so its rows do not match the
            // workbook. With sheets 1 and 3 hidden, counted from 0, the second entry carries 3.
            e->setData(Qt::UserRole, i);
        }
    spalte->addWidget(liste);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    spalte->addWidget(knoepfe);
    if (DialogLauf(d) != QDialog::Accepted)
        return;
    std::vector<int> gewaehlt;
    for (QListWidgetItem* e : liste->selectedItems())
        gewaehlt.push_back(e->data(Qt::UserRole).toInt());
    // Confirming without a choice must not leave an undo entry that changes nothing.
    if (gewaehlt.empty())
        return;
    MappenBefehl([&](TExcelMappe& m) {
        // The stored indexes stay valid throughout, because the loop changes only visibility and
        // not the order of sheets. If several were chosen, the last one handled becomes active.
        for (int i : gewaehlt) {
            m.blaetter[size_t(i)].sichtbarkeit = TExcelSichtbarkeit::Sichtbar;
            m.aktiv = i;
        }
    });
}
