// The string table against the program's sources: every text the code looks up in the table
// (through StringTabellenText, SprachStringLaden or a helper that hands its argument on) has an
// entry, and its English text is English. The sources are read as text: calls with literals,
// helpers whose `const char*` parameter reaches the table, arrays and structure fields of
// literals handed to them, and loops over such lists.
#include "hilfe.h"
#include "stringtabelle.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <optional>
#include <set>

namespace {

// One use of a table text in the sources.
struct TTextFund {
    QString text;
    int id = 0;
    QString datei;
};

// Index just past the literal that starts at `i` (a '"' or '\'').
qsizetype LiteralEnde(const QString& s, qsizetype i) {
    const QChar q = s[i];
    qsizetype j = i + 1;
    while (j < s.size() && s[j] != q) j += s[j] == u'\\' ? 2 : 1;
    return j + 1;
}

// The source without comments; literals stay as they are.
QString OhneKommentare(const QString& s) {
    QString aus;
    aus.reserve(s.size());
    for (qsizetype j = 0; j < s.size();) {
        if (s.mid(j, 2) == QLatin1String("//")) {
            const qsizetype k = s.indexOf(u'\n', j);
            j = k < 0 ? s.size() : k;
        } else if (s.mid(j, 2) == QLatin1String("/*")) {
            const qsizetype k = s.indexOf(QLatin1String("*/"), j);
            j = k < 0 ? s.size() : k + 2;
        } else if (s[j] == u'"' || (s[j] == u'\'' && !(j > 0 && s[j - 1].isDigit()))) {
            const qsizetype k = LiteralEnde(s, j);
            aus += s.mid(j, k - j);
            j = k;
        } else {
            aus += s[j++];
        }
    }
    return aus;
}

// Index just past the bracket that closes the one at `i`.
qsizetype Schliessend(const QString& s, qsizetype i) {
    int tiefe = 0;
    for (qsizetype j = i; j < s.size();) {
        const QChar c = s[j];
        if (c == u'"' || c == u'\'') {
            j = LiteralEnde(s, j);
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{') ++tiefe;
        if (c == u')' || c == u']' || c == u'}') {
            if (--tiefe == 0) return j + 1;
        }
        ++j;
    }
    return s.size();
}

// The top-level, comma-separated parts of a bracket's inner text.
QStringList Argumente(const QString& s) {
    QStringList teile;
    int tiefe = 0;
    qsizetype anfang = 0;
    for (qsizetype j = 0; j < s.size();) {
        const QChar c = s[j];
        if (c == u'"' || c == u'\'') {
            j = LiteralEnde(s, j);
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{') ++tiefe;
        if (c == u')' || c == u']' || c == u'}') --tiefe;
        if (c == u',' && tiefe == 0) {
            teile << s.mid(anfang, j - anfang).trimmed();
            anfang = j + 1;
        }
        ++j;
    }
    teile << s.mid(anfang).trimmed();
    if (teile.size() == 1 && teile[0].isEmpty()) teile.clear();
    return teile;
}

// The value of a string literal's body with its escapes resolved.
QString Entschluesselt(const QString& rumpf) {
    QString t;
    for (qsizetype j = 0; j < rumpf.size(); ++j) {
        if (rumpf[j] != u'\\' || j + 1 == rumpf.size()) {
            t += rumpf[j];
            continue;
        }
        const QChar c = rumpf[++j];
        t += c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c == u't' ? QChar(u'\t') : c;
    }
    return t;
}

const QRegularExpression kLiteral(QStringLiteral(R"~((?:u8)?"((?:[^"\\]|\\.)*)")~"));

// The values of every string literal in a text.
QStringList AlleLiterale(const QString& text) {
    QStringList werte;
    for (const auto& m : kLiteral.globalMatch(text)) werte << Entschluesselt(m.captured(1));
    return werte;
}

// The value of an expression made only of adjacent string literals.
std::optional<QString> Literalwert(const QString& ausdruck) {
    static const QRegularExpression nurLiterale(
        QStringLiteral(R"~(^\s*(?:(?:u8)?"(?:[^"\\]|\\.)*"\s*)+$)~"));
    if (!nurLiterale.match(ausdruck).hasMatch()) return std::nullopt;
    return AlleLiterale(ausdruck).join(QString());
}

// Positions of a helper's text parameters; -1 stands for the last argument.
using TTextStellen = std::set<int>;
using TTextFunktionen = std::map<QString, TTextStellen>;

// A function or lambda definition: name, parameter names and types, body.
struct TDefinition {
    QString name;
    QStringList parameter, typen;
    QString rumpf;
};

std::vector<TDefinition> Definitionen(const QString& s) {
    static const QRegularExpression kopf(QStringLiteral(
        R"~(\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:const\s*)?(?:->\s*[\w:<>]+\s*)?\{)~"));
    static const QSet<QString> keine{"if", "for", "while", "switch", "catch", "return"};
    static const QRegularExpression name(QStringLiteral(R"~((\w+)\s*(?:\[\w*\])?\s*(?:=.*)?$)~"));
    std::vector<TDefinition> defs;
    for (const auto& m : kopf.globalMatch(s)) {
        if (keine.contains(m.captured(1))) continue;
        TDefinition d{m.captured(1), {}, {}, {}};
        for (const QString& p : Argumente(m.captured(2))) {
            d.parameter << name.match(p).captured(1);
            d.typen << p;
        }
        const qsizetype b = m.capturedEnd() - 1;
        d.rumpf = s.mid(b, Schliessend(s, b) - b);
        defs.push_back(d);
    }
    return defs;
}

// The calls of `name` in a text with their arguments.
std::vector<QStringList> Aufrufe(const QString& s, const QString& name) {
    const QRegularExpression aufruf(QStringLiteral(R"~((?<![\w:])%1\s*\()~").arg(name));
    std::vector<QStringList> aufrufe;
    for (const auto& m : aufruf.globalMatch(s)) {
        const qsizetype b = m.capturedEnd() - 1;
        aufrufe.push_back(Argumente(s.mid(b + 1, Schliessend(s, b) - b - 2)));
    }
    return aufrufe;
}

bool IstTextStelle(const TTextStellen& stellen, int i, int anzahl) {
    return stellen.count(i) || (stellen.count(-1) && i == anzahl - 1);
}

// True when the body hands the parameter `p` to the table, directly or through a helper.
bool ReichtWeiter(const TTextFunktionen& bekannt, const QString& rumpf, const QString& p) {
    const QRegularExpression anfang(QStringLiteral(R"~(^%1\b)~").arg(p));
    for (const auto& [f, stellen] : bekannt) {
        if (f == QLatin1String("SprachStringLaden")) continue;
        for (const QStringList& args : Aufrufe(rumpf, f))
            for (int i = 0; i < args.size(); ++i)
                if (IstTextStelle(stellen, i, int(args.size())) && anfang.match(args[i]).hasMatch()) return true;
    }
    const QRegularExpression schleife(QStringLiteral(R"~(for\s*\(\s*const\s+char\s*\*\s*(\w+)\s*:\s*%1\s*\))~").arg(p));
    for (const auto& m : schleife.globalMatch(rumpf))
        if (rumpf.contains(QRegularExpression(QStringLiteral(R"~(StringTabellenText\(\s*%1\s*\))~").arg(m.captured(1)))))
            return true;
    return false;
}

// Adds to `bekannt` every helper of the texts that hands a text parameter on.
void HelferFinden(const QString& s, TTextFunktionen& bekannt) {
    const std::vector<TDefinition> defs = Definitionen(s);
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const TDefinition& d : defs) {
            if (d.name == QLatin1String("StringTabellenText") || d.name == QLatin1String("SprachStringLaden")) continue;
            for (int i = 0; i < d.parameter.size(); ++i) {
                const QString& typ = d.typen[i];
                if (!typ.contains(QLatin1String("char")) && !typ.contains(QLatin1String("initializer_list"))) continue;
                if (bekannt[d.name].count(i) || !ReichtWeiter(bekannt, d.rumpf, d.parameter[i])) continue;
                bekannt[d.name].insert(i);
                weiter = true;
            }
            if (bekannt[d.name].empty()) bekannt.erase(d.name);
        }
    }
}

// A source file prepared for the search.
struct TQuelle {
    QString datei, text;
    QHash<QString, QString> felder;       // array name -> its initialiser
    QHash<QString, QString> elementtypen; // array name -> element type
};

// The field values (row by row) of `feld` in the array of structures `feldname`.
std::vector<QString> Spalte(const TQuelle& q, const QString& feldname, const QString& feld) {
    const QString typ = q.elementtypen.value(feldname);
    const QRegularExpression strukt(QStringLiteral(R"~(struct\s+%1\s*\{)~").arg(typ));
    const auto m = strukt.match(q.text);
    if (typ.isEmpty() || !m.hasMatch()) return {};
    const qsizetype b = m.capturedEnd() - 1;
    int index = -1, i = 0;
    for (const QString& glied : q.text.mid(b + 1, Schliessend(q.text, b) - b - 2).split(u';')) {
        const auto n = QRegularExpression(QStringLiteral(R"~((\w+)\s*$)~")).match(glied.trimmed());
        if (!n.hasMatch()) continue;
        if (n.captured(1) == feld) index = i;
        ++i;
    }
    std::vector<QString> werte;
    const QString init = q.felder.value(feldname);
    for (const QString& zeile : Argumente(init.mid(1, init.size() - 2))) {
        const QStringList teile = Argumente(zeile.mid(1, zeile.size() - 2));
        werte.push_back(index >= 0 && index < teile.size() ? teile[index] : QString());
    }
    return werte;
}

// Every text that the argument `arg` can hand to the table.
QStringList Texte(const TQuelle& q, const QString& arg) {
    if (const auto w = Literalwert(arg)) return {*w};
    if (arg.startsWith(u'{')) return AlleLiterale(arg);
    static const QRegularExpression feld(QStringLiteral(R"~(^(\w+)\s*\[[^\]]*\]\s*\.\s*(\w+)$)~"));
    if (const auto m = feld.match(arg); m.hasMatch()) {
        QStringList t;
        for (const QString& w : Spalte(q, m.captured(1), m.captured(2)))
            if (const auto v = Literalwert(w)) t << *v;
        return t;
    }
    const auto kopf = QRegularExpression(QStringLiteral(R"~(^(\w+)\s*(\[|$))~")).match(arg);
    if (!kopf.hasMatch()) return {};
    const QString v = kopf.captured(1);
    if (q.felder.contains(v)) return AlleLiterale(q.felder.value(v));
    const QRegularExpression schleife(QStringLiteral(R"~(for\s*\(\s*const\s+char\s*\*\s*%1\s*:\s*(\w+|\{))~").arg(v));
    if (const auto m = schleife.match(q.text); m.hasMatch()) {
        if (m.captured(1) != QLatin1String("{")) return AlleLiterale(q.felder.value(m.captured(1)));
        const qsizetype b = m.capturedEnd() - 1;
        return AlleLiterale(q.text.mid(b, Schliessend(q.text, b) - b));
    }
    QStringList t;
    const QRegularExpression zuweisung(QStringLiteral(R"~(\b%1\s*=\s*((?:(?:u8)?"(?:[^"\\]|\\.)*"\s*)+))~").arg(v));
    for (const auto& m : zuweisung.globalMatch(q.text)) t << *Literalwert(m.captured(1));
    return t;
}

// The program's source folders (tests and the string table itself left out).
std::vector<TQuelle> Quellen() {
    std::vector<TQuelle> quellen;
    const QString wurzel = QStringLiteral(DURMEX_QUELLORDNER);
    static const QRegularExpression feldKopf(QStringLiteral(R"~((\w+)\s+(\w+)\s*(?:\[[^\]]*\])+\s*=\s*\{)~"));
    QDirIterator it(wurzel, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString rel = pfad.mid(wurzel.size() + 1);
        if (rel.startsWith(QLatin1String("build")) || rel.startsWith(u'.') || rel.contains(QLatin1String("/tests/")) ||
            rel.startsWith(QLatin1String("bench/")) || rel.contains(QLatin1String("stringtabelle")))
            continue;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) continue;
        TQuelle q{rel, OhneKommentare(QString::fromUtf8(f.readAll())), {}, {}};
        for (const auto& m : feldKopf.globalMatch(q.text)) {
            const qsizetype b = m.capturedEnd() - 1;
            q.felder.insert(m.captured(2), q.text.mid(b, Schliessend(q.text, b) - b));
            q.elementtypen.insert(m.captured(2), m.captured(1));
        }
        quellen.push_back(q);
    }
    return quellen;
}

// Every use of a table text in the program's sources.
std::vector<TTextFund> TabellenTexteDerQuellen() {
    const std::vector<TQuelle> quellen = Quellen();
    TTextFunktionen global{{QStringLiteral("StringTabellenText"), {-1}}, {QStringLiteral("SprachStringLaden"), {}}};
    for (const TQuelle& q : quellen)
        if (q.datei.endsWith(QLatin1String(".h"))) HelferFinden(q.text, global);
    std::vector<TTextFund> funde;
    for (const TQuelle& q : quellen) {
        TTextFunktionen bekannt = global;
        HelferFinden(q.text, bekannt);
        for (const auto& [f, stellen] : bekannt) {
            for (const QStringList& args : Aufrufe(q.text, f)) {
                for (int i = 0; i < args.size(); ++i) {
                    if (!IstTextStelle(stellen, i, int(args.size()))) continue;
                    const QStringList texte = Texte(q, args[i]);
                    // An identifier in front of the text: a number, or a field beside it.
                    std::vector<int> ids(texte.size(), 0);
                    if (f == QLatin1String("StringTabellenText") && args.size() == 2) {
                        bool zahl = false;
                        const int id = args[0].toInt(&zahl);
                        if (zahl) ids.assign(texte.size(), id);
                        const auto m = QRegularExpression(QStringLiteral(R"~(^(\w+)\s*\[[^\]]*\]\s*\.\s*(\w+)$)~")).match(args[0]);
                        if (m.hasMatch()) {
                            const std::vector<QString> spalte = Spalte(q, m.captured(1), m.captured(2));
                            for (size_t k = 0; k < ids.size() && k < spalte.size(); ++k) ids[k] = spalte[k].toInt();
                        }
                    }
                    for (qsizetype k = 0; k < texte.size(); ++k) funde.push_back({texte[k], ids[k], q.datei});
                }
            }
        }
    }
    return funde;
}

const std::vector<TTextFund>& Funde() {
    static const std::vector<TTextFund> funde = TabellenTexteDerQuellen();
    return funde;
}

// Texts that read the same in both languages: names, units, symbols and the odd English word
// the German edition already uses.
bool GleichInBeidenSprachen(const QString& text) {
    static const QSet<QString> liste{
        "DUR-MEX", "OK", "KXV-Orlenz", "StichSim.txt", "Invalid string to font conversion", "Save As",
        " in fid (failures in distance) ", " in fit (failures in time) ", "Dialog", "Element: ", "Export",
        "Font", "Median", "Report", "Standard", "Standard #", "Text:", "Trend", "Parameter3",
        "Parameter 3 (tø)", "Weibull", "Cauchy", "Erlang", "Erlang-k", "Exponential", "Laplace", "Log.Normal",
        "Maxwell", "Normal", "Pareto", "Student", "(Fisher) F", "(Student) t", "Bb-Saunders",
        "BirnbaumSaunders"};
    if (liste.contains(text)) return true;
    // Formulas and symbols: no word of four or more letters but upper-case abbreviations and
    // the names of mathematical functions.
    static const QSet<QString> funktionen{"Sqrt", "Gamma", "Beta", "Gauss", "exp"};
    static const QRegularExpression wort(QStringLiteral(R"~(\p{L}+)~"));
    for (const auto& m : wort.globalMatch(text)) {
        const QString w = m.captured(0);
        if (w.size() >= 4 && w != w.toUpper() && !funktionen.contains(w)) return false;
    }
    return true;
}

TEST(StringTabelle, FindsTheTextsOfCallsHelpersArraysAndFields) {
    // One of each way the code hands a text to the table.
    const std::vector<std::pair<QString, int>> erwartet{
        {"Ausfallwahrscheinlichkeit in [%]", 0},            // direct call
        {"Der Wert muß größer %d sein!", 3837},             // call with an identifier
        {"Weibullverteilung", 3705},                        // structure field with its identifier
        {"Rechtszens.", 0},                                 // array of texts
        {"Bias-Korrektur bei Schätzung Weibull-Parameter durchführen #", 0}, // helper of a table builder
        {"Alle Inhalte komplett löschen ?", 0},              // call across lines
    };
    for (const auto& [text, id] : erwartet) {
        const bool da = std::any_of(Funde().begin(), Funde().end(),
                                    [&](const TTextFund& f) { return f.text == text && f.id == id; });
        EXPECT_TRUE(da) << text.toStdString() << " / " << id;
    }
    // A store key beside the names in the same structure is no text of the table.
    EXPECT_FALSE(std::any_of(Funde().begin(), Funde().end(),
                             [](const TTextFund& f) { return f.text == QLatin1String("VRZWeib"); }));
}

TEST(StringTabelle, EveryTextTheCodeUsesHasAnEnglishEntry) {
    QHash<QString, QList<int>> eintraege;
    for (const TStringTabellenEintrag& e : StringTabelle()) eintraege[QString::fromUtf8(e.deutsch)] << e.id;
    QStringList fehlend, deutsch;
    for (const TTextFund& f : Funde()) {
        const QByteArray de = f.text.toUtf8();
        if (!eintraege.contains(f.text) || (f.id != 0 && !eintraege[f.text].contains(f.id))) {
            fehlend << QStringLiteral("%1 [%2] (%3)").arg(f.text).arg(f.id).arg(f.datei);
            continue;
        }
        const QString en = EnglischerTabellenText(f.id, de.constData());
        if (en == f.text && !GleichInBeidenSprachen(f.text)) deutsch << f.text;
    }
    fehlend.removeDuplicates();
    deutsch.removeDuplicates();
    EXPECT_TRUE(fehlend.isEmpty()) << "not in the string table:\n" << fehlend.join(u'\n').toStdString();
    EXPECT_TRUE(deutsch.isEmpty()) << "English text equals the German:\n" << deutsch.join(u'\n').toStdString();
}

TEST(StringTabelle, EnglishKeepsBlanksPlaceholdersAndLineBreaks) {
    static const QRegularExpression platzhalter(QStringLiteral(R"~(%[sd1-9])~"));
    std::set<std::pair<int, QString>> gesehen;
    for (const TStringTabellenEintrag& e : StringTabelle()) {
        const QString de = QString::fromUtf8(e.deutsch), en = QString::fromUtf8(e.englisch);
        SCOPED_TRACE(de.toStdString());
        EXPECT_TRUE(gesehen.insert({e.id, de}).second) << "twice in the table";
        const auto rand = [](const QString& t, bool vorn) {
            qsizetype n = 0;
            while (n < t.size() && t[vorn ? n : t.size() - 1 - n] == u' ') ++n;
            return n;
        };
        // A fragment that ends a sentence in English starts with its full stop.
        if (!en.startsWith(u'.')) {
            EXPECT_EQ(rand(de, true), rand(en, true));
        }
        EXPECT_EQ(rand(de, false), rand(en, false));
        QStringList pde, pen;
        for (const auto& m : platzhalter.globalMatch(de)) pde << m.captured(0);
        for (const auto& m : platzhalter.globalMatch(en)) pen << m.captured(0);
        EXPECT_EQ(pde, pen);
        EXPECT_EQ(de.count(u'\n'), en.count(u'\n'));
        EXPECT_EQ(de.count(u'\r'), en.count(u'\r'));
        EXPECT_EQ(de.count(u'|'), en.count(u'|'));
    }
}

TEST(StringTabelle, EnglishLookUpByIdentifierThenWording) {
    const std::vector<std::tuple<int, const char*, const char*>> faelle{
        {0, "Warnung", "Warning"},
        {0, "Fehler", "Error"},
        {0, "Informationen", "Information"},
        {0, "Bestätigen", "Confirm"},
        {0, "Ausfallwahrscheinlichkeit in [%]", "Failure probability in [%]"},
        {0, "Lebensdauernetz ", "Probability paper "},
        {0, "Datenquelle für Weibullnetz", "Data source for Weibull paper"},
        {0, "Weibull-Analyse nicht möglich !", "Weibull analysis not possible !"},
        {0, "Stichprobe ", "Sample "},
        {0, "Datenquelle: ", "Data source: "},
        {3924, "Sie müssen in das Feld »%s« einen Wert eingeben!", "You have to enter a value into the field »%s«!"},
        {3872, "Feld %s ist nicht definiert!", "Field %s is not defined!"},
        // The same wording under an identifier and without one.
        {3796, "Abbrechen", "Abort"},
        {0, "Abbrechen", "Cancel"},
        // A text the table does not hold stays German.
        {0, "Nur im Code", "Nur im Code"},
    };
    for (const auto& [id, de, en] : faelle) EXPECT_EQ(EnglischerTabellenText(id, de), QString::fromUtf8(en)) << de;
    EXPECT_EQ(TabellenTextZurId(3705, true), QStringLiteral("Weibull distribution"));
    EXPECT_EQ(TabellenTextZurId(3705, false), QStringLiteral("Weibullverteilung"));
    EXPECT_EQ(TabellenTextZurId(1, true), QString());
}

TEST(StringTabelle, LanguageStringOfAnIdentifierComesFromTheTable) {
    // The test programs link the German edition.
    QString text;
    SprachStringLaden(3731, text);
    EXPECT_EQ(text, QStringLiteral("Weibull"));
    SprachStringLaden(3837, text);
    EXPECT_EQ(text, QStringLiteral("Der Wert muß größer %d sein!"));
}

} // namespace
