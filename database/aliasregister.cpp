/*
 * Resolves alias names to database connections. The registry holds numbered entries with name,
 * text and UDL value; a process-wide list holds the connection objects, found by normalised name.
 * AliasListeLaden fills the list, and ADOAliasVerbindung refreshes closed connections from the
 * registry and adds entries still missing from the list. Passwords are split off the text and kept
 * in the connection object, so registry and UDL file are written without them. The list owns its
 * connections: a pointer from it ends when the list is cleared or VerbindungAnmelden replaces the
 * entry.
 */
#include "aliasregister.h"

#include "dateiverbindung.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "programmlog.h"
#include "protokoll.h"
#include "registrierung.h"
#include "registry.h"
#include "sicheredatei.h"
#include "textbereinigung.h"
#include "verbindungsarten.h"
#include "werkzeuge.h"

#include <QSqlDatabase>
#include <vector>

Port<bool(const QString&, QString&)> AliasEditorDialog{
    "AliasEditorDialog", PortBedarf::Vorgabe, [](const QString&, QString&) { return false; }};

namespace {

const QString kAnzahl = QStringLiteral("Anzahl_ADO_Verbindungen");
const QString kName = QStringLiteral("ADO_Verbindungsname");
const QString kText = QStringLiteral("ADO_Verbindung");
const QString kUdl = QStringLiteral("ADO_UDL");

// One listed connection and the alias it was registered for (empty: listed directly, for any
// alias of its name).
struct TGelisteteVerbindung {
    QString alias;
    std::unique_ptr<TVerbindung> verbindung;
};

// The list is created at the first call, so it does not depend on the initialisation order of
// globals in other units.
std::vector<TGelisteteVerbindung>& Liste() {
    static std::vector<TGelisteteVerbindung> liste;
    return liste;
}

// The result points into the vector and is invalid after the next push_back. The TVerbindung
// inside lives on the heap and keeps its address, so that pointer may be handed out.
TGelisteteVerbindung* Gelistet(const QString& schluessel) {
    for (TGelisteteVerbindung& g : Liste())
        if (g.verbindung->Name == schluessel) return &g;
    return nullptr;
}

// The entry of the store whose name normalises to `schluessel` (number 0 when none).
TAliasEintrag EintragZuSchluessel(const QString& schluessel) {
    // A name can normalise to nothing. Without this test an empty key would match the first stored
    // name that does the same.
    if (schluessel.isEmpty()) return {};
    for (const TAliasEintrag& e : AliasEintraege())
        if (!e.Name.isEmpty() && AliasNameNormieren(e.Name) == schluessel) return e;
    return {};
}

// Two aliases that normalise to one connection name: the later one is not used.
void AliasKonfliktMelden(const QString& erster, const QString& zweiter, const QString& schluessel) {
    MeldungImmer(QStringLiteral("Die ADO-Aliase \"%1\" und \"%2\" ergeben denselben "
                                "Verbindungsnamen %3; \"%2\" wird nicht verwendet.")
                     .arg(erster, zweiter, schluessel),
                 1);
}

// Lists a connection for the alias; refuses an empty name and a name another alias holds.
TVerbindung* Registrieren(const QString& name, const QString& text, bool melden) {
    const QString schluessel = AliasNameNormieren(name);
    if (schluessel.isEmpty()) {
        DiagnoseTextSetzen(QStringLiteral("ADO-Alias ") + name);
        if (melden && !name.trimmed().isEmpty())
            MeldungImmer(QStringLiteral("Der ADO-Alias \"%1\" ergibt keinen gültigen "
                                        "Verbindungsnamen.")
                             .arg(name),
                         1);
        return nullptr;
    }
    // A listed name gives null even for the same alias, so loading the list twice adds nothing.
    // The conflict is reported when the holder has an alias of its own that differs by more than
    // case; a directly listed connection has none and stays silent.
    if (TGelisteteVerbindung* g = Gelistet(schluessel)) {
        if (melden && !g->alias.isEmpty() && g->alias.compare(name, Qt::CaseInsensitive) != 0)
            AliasKonfliktMelden(g->alias, name, schluessel);
        return nullptr;
    }
    auto v = VerbindungAusText(text, schluessel);
    VerbindungVorbereiten(v.get());
    // The move leaves v empty, so the pointer to return is fetched from the list.
    Liste().push_back({name, std::move(v)});
    return Liste().back().verbindung.get();
}

// Writes the store values of entry `nummer`; a new entry raises the count.
void EintragSchreiben(Integer nummer, const QString& name, const QString& text) {
    RegistryStringWert(true, false, kName + QString::number(nummer), name);
    RegistryStringWert(true, false, kText + QString::number(nummer),
                       VerbindungsTextOhnePasswort(text));
}

} // namespace

QList<TAliasEintrag> AliasEintraege() {
    QList<TAliasEintrag> eintraege;
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(TRegistrierung::RegistrySchluessel(true))) return eintraege;
    bool zahl = false;
    const qint64 anzahl =
        reg.ValueExists(kAnzahl) ? reg.ReadString(kAnzahl).trimmed().toLongLong(&zahl) : 0;
    // With a missing, unreadable or negative count the loop runs to the first missing name. A
    // count of 5 with names 1, 2 and 4 stops at 3 and gives two entries. The result therefore has
    // no gaps: entry n sits at index n - 1, which AliasRegistrieren and AliasBearbeiten rely on.
    for (qint64 i = 1; !zahl || anzahl < 0 || i <= anzahl; ++i) {
        const QString nr = QString::number(i);
        if (!reg.ValueExists(kName + nr)) break;
        eintraege.append({Integer(i), reg.ReadString(kName + nr), reg.ReadString(kText + nr),
                          reg.ReadString(kUdl + nr)});
    }
    return eintraege;
}

QString AliasNameNormieren(const QString& alias) {
    return SpaltennameBereinigen(alias).toUpper();
}

TVerbindung* VerbindungAnmelden(std::unique_ptr<TVerbindung> verbindung) {
    TVerbindung* v = verbindung.get();
    if (TGelisteteVerbindung* g = Gelistet(v->Name)) {
        // Destroys the connection listed so far, so pointers to it become invalid. The alias of
        // the entry stays and goes on guarding the name.
        g->verbindung = std::move(verbindung);
        return v;
    }
    Liste().push_back({QString(), std::move(verbindung)});
    return v;
}

void AliasListeLaden() {
    for (const TAliasEintrag& e : AliasEintraege())
        if (!e.Name.isEmpty()) Registrieren(e.Name, e.Verbindung, true);
}

TVerbindung* ADOAliasVerbindung(const QString& alias) {
    // With an empty list even a stored alias gives null. The registration on demand at the end
    // works once at least one connection is listed.
    if (alias.isEmpty() || alias == PlatzhalterText() || Liste().empty()) return nullptr;
    const QString schluessel = AliasNameNormieren(alias);
    if (schluessel.isEmpty()) return nullptr;
    // The key itself is accepted as an alias, because DataSetAliasName returns the connection's
    // name for a bound dataset and callers look that up here.
    if (TGelisteteVerbindung* g = Gelistet(schluessel)) {
        // Another alias that only normalises alike never gets this connection.
        if (!g->alias.isEmpty() && alias != schluessel &&
            g->alias.compare(alias, Qt::CaseInsensitive) != 0)
            return nullptr;
        TVerbindung* v = g->verbindung.get();
        // An open connection is returned as it is; its text is not exchanged while it is in use.
        if (v->Verbunden()) return v;
        // A change another program made to the store counts for a closed connection.
        const QString text = AliasVerbindungsString(alias);
        if (!text.isEmpty()) {
            const QString ohne = VerbindungsTextOhnePasswort(text);
            if (ohne != v->ConnectionString) v->ConnectionString = ohne;
            // A stored text without a password must not wipe one the user entered at a login.
            const QString passwort = VerbindungsTextPasswort(text);
            if (!passwort.isEmpty()) v->Passwort = passwort;
        }
        return v;
    }
    // Catches entries that reached the registry after the list was loaded. Messages are off, since
    // a mere lookup should not open a dialog.
    const TAliasEintrag eintrag = EintragZuSchluessel(schluessel);
    if (eintrag.Nummer == 0) return nullptr;
    return Registrieren(eintrag.Name, eintrag.Verbindung, false);
}

Integer AliasSuchen(const QString& alias) {
    return EintragZuSchluessel(AliasNameNormieren(alias)).Nummer;
}

bool AliasVorhanden(const QString& alias) {
    return !alias.isEmpty() && AliasSuchen(alias) > 0;
}

QString AliasVerbindungsString(const QString& alias) {
    // Compares exactly, unlike AliasSuchen: for a stored "Kunden", asking for "KUNDEN" gives an
    // empty text.
    for (const TAliasEintrag& e : AliasEintraege())
        if (!e.Name.isEmpty() && e.Name == alias) return e.Verbindung;
    return {};
}

QStringList AliasNamenListe() {
    QStringList namen;
    for (const TAliasEintrag& e : AliasEintraege())
        if (!e.Name.isEmpty()) namen.append(e.Name);
    return namen;
}

bool AliasRegistriert(const QString& schluessel) {
    return Gelistet(schluessel) != nullptr;
}

bool AliasRegistrieren(const QString& name, const QString& text) {
    // The registry is checked before the list, as it can hold an entry that is not listed yet. An
    // alias spelled differently by more than case is refused before anything is changed.
    const TAliasEintrag gespeichert = EintragZuSchluessel(AliasNameNormieren(name));
    if (gespeichert.Nummer > 0 && gespeichert.Name.compare(name, Qt::CaseInsensitive) != 0) {
        AliasKonfliktMelden(gespeichert.Name, name, AliasNameNormieren(name));
        return false;
    }
    // Also false when the name is already listed; the registry then stays untouched.
    if (!Registrieren(name, text, true)) return false;
    if (gespeichert.Nummer > 0) {
        // Number and spelling of the existing entry are kept and its text is replaced.
        EintragSchreiben(gespeichert.Nummer, gespeichert.Name, text);
        return true;
    }
    // The entries run from 1 without gaps, so three of them make the new number 4. The entry is
    // written before the count that includes it.
    const Integer neu = Integer(AliasEintraege().size()) + 1;
    EintragSchreiben(neu, name, text);
    RegistryIntegerWert(true, false, kAnzahl, neu);
    return true;
}

bool AliasBearbeiten(const QString& alias) {
    TVerbindung* v = ADOAliasVerbindung(alias);
    const Integer nummer = AliasSuchen(alias);
    if (nummer == 0 || !v) {
        MeldungImmer(QStringLiteral("ADO-Alias ") + alias + QStringLiteral(" existiert nicht !"), 1);
        return false;
    }
    // The connection has to be closed for a changed text to take effect at the next opening. It
    // stays closed when the editor is cancelled.
    v->Schliessen();
    // Number 3 is index 2. If the registry has shrunk in the meantime, value() returns a default
    // entry instead of failing, and the connection keeps its text.
    const QString gespeichert = AliasEintraege().value(nummer - 1).Verbindung;
    if (!gespeichert.isEmpty()) v->ConnectionString = VerbindungsTextOhnePasswort(gespeichert);
    QString text = v->ConnectionString;
    if (!AliasEditorDialog(alias, text)) return false;
    const QString passwort = VerbindungsTextPasswort(text);
    // The editor gets the text without a password, so an empty one here means "not entered" and
    // the known password stays.
    if (!passwort.isEmpty()) v->Passwort = passwort;
    v->ConnectionString = VerbindungsTextOhnePasswort(text);
    RegistryStringWert(true, false, kText + QString::number(nummer), v->ConnectionString);
    // A data-link file that cannot be written changes nothing.
    UdlDateiSchreiben(UdlDateiName(alias), v->ConnectionString);
    return true;
}

void AliasListeFreigeben() {
    // Destroys the listed connections, so datasets must not use their connection pointers
    // afterwards.
    Liste().clear();
}

QString UdlDateiName(const QString& alias) {
    QString name = alias;
    // A separator in the alias would be read as part of the path: "Lager/Nord" becomes
    // "Lager_Nord.udl".
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c < QChar(32)) c = u'_';
    return AppDataHerstellerOrdner() + u'/' + name + QStringLiteral(".udl");
}

bool UdlDateiSchreiben(const QString& datei, const QString& text) {
    const QString inhalt =
        QStringLiteral("[oledb]\r\n; alles nach dieser Zeile ist ein OLE DB Initialsierungsstring\r\n") +
        VerbindungsTextOhnePasswort(text).trimmed();
    // The file is UTF-16 little-endian with its byte order mark. The low byte of each character
    // therefore goes first: "A" (U+0041) is written as 41 00.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : inhalt) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return DateiSicherSchreiben(datei, bytes);
}

std::unique_ptr<TVerbindung> VerbindungAusText(const QString& text, const QString& name) {
    auto v = std::make_unique<TVerbindung>(VerbindungsTextOhnePasswort(text), name);
    v->Passwort = VerbindungsTextPasswort(text);
    return v;
}

void VerbindungVorbereiten(TVerbindung* verbindung) {
    if (!verbindung) return;
    // Multiplies what is there, so it belongs once on each new connection: 30 becomes 90, a second
    // call would make it 270.
    verbindung->ConnectionTimeout *= 3;
    verbindung->CommandTimeout *= 3;
}

namespace {

// The user the login shows: as an earlier login or the text names it.
QString LoginBenutzer(const TVerbindung& verbindung) {
    QString benutzer = verbindung.Benutzer;
    // The first key with a value wins, and the keys are skipped altogether when an earlier login
    // has set the user.
    for (const char* k : {"User", "User ID", "UID"})
        if (benutzer.isEmpty())
            benutzer = VerbindungsTextWert(verbindung.Eigenschaften(), QString::fromLatin1(k));
    return benutzer;
}

} // namespace

bool VerbindungOeffnenMitAnmeldung(TVerbindung* verbindung) {
    if (!verbindung) return false;
    if (verbindung->Verbunden()) return true;
    QString fehler;
    // The first attempt uses the known login data; the dialog appears after it fails and gives one
    // more attempt. A cancelled dialog leaves the error of the first attempt to be shown.
    if (verbindung->Oeffnen(fehler)) return true;
    QString benutzer = LoginBenutzer(*verbindung), passwort;
    if (DatenbankLoginDialog(benutzer, passwort)) {
        verbindung->Benutzer = benutzer;
        verbindung->Passwort = passwort;
        if (verbindung->Oeffnen(fehler)) return true;
    }
    DatenbankFehlerZeigen(fehler);
    return false;
}

bool ADOVerbindungOeffnen(TVerbindung* verbindung, const QString& alias, bool fragen) {
    // The caller may pass a whole connection text instead of an alias, as AliasVerbindungTesten
    // does. The password is removed before the text reaches log and messages.
    const QString anzeige = VerbindungsTextOhnePasswort(alias);
    // One round tries the known data, then the login, then offers the editor. After a confirmed
    // edit the next round opens the same connection object with its new text. For a text that is
    // no alias, AliasBearbeiten returns false and so ends the loop.
    for (;;) {
        if (!verbindung) return false;
        if (verbindung->Verbunden()) return true;
        QString fehler;
        if (verbindung->Oeffnen(fehler)) return true;
        DiagnoseTextSetzen(anzeige + QStringLiteral(": ") + fehler);
        ProgrammprotokollZeile(QStringLiteral("ADOVerbindungOeffnen: ") + DiagnoseText);
        if (!fragen || verbindung->Verbunden()) return false;
        // The paths out of this section both pass SanduhrAus, which keeps the two calls paired; a
        // new return in between needs it too.
        SanduhrAn();
        QString benutzer = LoginBenutzer(*verbindung);
        QString passwort;
        if (DatenbankLoginDialog(benutzer, passwort)) {
            verbindung->Benutzer = benutzer;
            verbindung->Passwort = passwort;
            if (verbindung->Oeffnen(fehler)) {
                SanduhrAus();
                return true;
            }
            DiagnoseTextSetzen(anzeige + QStringLiteral(": ") + fehler);
        }
        SanduhrAus();
        const QString frage = QStringLiteral("Verbindung zur Datenbank: ") + anzeige +
                              QStringLiteral("\r\nkann nicht hergestellt werden!\r\nADO-Konfiguration "
                                             "anpassen ?\r\n") +
                              VerbindungsTextOhnePasswort(verbindung->ConnectionString);
        if (MeldungImmer(frage, 2) != MeldungsErgebnis::Ja || !AliasBearbeiten(alias)) return false;
    }
}

bool AliasVerbindungTesten(const QString& aliasOderText, bool fragen) {
    if (AliasVorhanden(aliasOderText))
        if (TVerbindung* v = ADOAliasVerbindung(aliasOderText))
            return ADOVerbindungOeffnen(v, aliasOderText, fragen);
    // Anything that does not resolve as an alias is tried as a connection text. The temporary
    // connection is not listed and ends with this function, so an unknown alias name also takes
    // this path.
    auto temporaer = VerbindungAusText(aliasOderText, QString());
    VerbindungVorbereiten(temporaer.get());
    return ADOVerbindungOeffnen(temporaer.get(), aliasOderText, fragen);
}

void VerbindungCursorOrt(TVerbindung* verbindung, Integer cursorOption) {
    if (!verbindung) return;
    verbindung->Schliessen();
    // Options 2 and 3 are the ones ADOVorgabenSetzen maps to the server location. Firebird
    // connections stay on the client side whatever the option.
    verbindung->CursorAufServer =
        (cursorOption == 2 || cursorOption == 3) && !IstFirebird(verbindung);
}

bool OLEProviderInstalliert(int stufe, const QStringList& treiber) {
    return stufe >= 1 && stufe <= 6 && treiber.contains(QStringLiteral("QSQLITE")) &&
           treiber.contains(QStringLiteral("QODBC"));
}

int OLEProviderPruefenMit(bool meldung, bool suchen, const QStringList& treiber) {
    if (!suchen) {
        OLEProviderStufe = OLEProviderInstalliert(2, treiber) ? 2 : 1;
        return OLEProviderStufe;
    }
    int ergebnis = -1;
    // The driver test is the same for all stages from 1 to 6, so the search ends at 6 when both
    // drivers are present and at -1 otherwise.
    for (int stufe = 6; stufe >= 1 && ergebnis < 0; --stufe)
        if (OLEProviderInstalliert(stufe, treiber)) ergebnis = stufe;
    // A failed search keeps the stage found earlier, while the caller still gets -1.
    if (ergebnis > 0) OLEProviderStufe = ergebnis;
    if (ergebnis < 2 && meldung)
        MeldungImmer(
            QStringLiteral("Auf Ihrem Rechner ist kein aktueller MS-OLE-Provider installiert!\r\n"
                           "Dieser ist für den Zugriff auf Datenbanken erforderlich!\r\n"
                           "Zur Installation der notwendigen Treiber starten Sie bitte die Datei "
                           "accessdatabaseengine_2016.BAT\r\n"
                           "im Installationsverzeichnis \\tlx_ng\\access\\DatabaseEngine2016\\\r\n"
                           "Dafür sind Administratorenrechte notwendig!"),
            0);
    return ergebnis;
}

int OLEProviderPruefen(bool meldung) {
    return OLEProviderPruefenMit(meldung, ADOProviderSuchen, QSqlDatabase::drivers());
}

void DatenbankFehlerZeigen(const QString& text) {
    // The log entry comes first, so it is written before the user has to react to the message.
    LogFile().LogErr(text);
    Meldung(text, 1);
}
