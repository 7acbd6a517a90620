#include "verteilungsnamen.h"

#include "registry.h"
#include "stringtabelle.h"

#include <exception>

std::array<std::array<QString, 3>, TvtAnzahl> ParaTerm;
std::array<std::array<Byte, 3>, TvtAnzahl> ParaTermFont;

namespace {

struct TypEintrag {
    int langId;
    const char* lang;
    int kurzId;
    const char* kurz;
    const char* schluessel; // store key of the row; nullptr for row 0
};

// In the string table the t entries come before the F entries (3727/3753 t, 3728/3754 F);
// the Weibull substitute type 26 shares the Weibull entries.
constexpr TypEintrag kTypen[TvtAnzahl] = {
    {3703, "Beste Verteilung", 3729, "Beste Ver.", nullptr},
    {3704, "Exponentialverteilung", 3730, "Exponential", "Exponential"},
    {3705, "Weibullverteilung", 3731, "Weibull", "Weibull"},
    {3706, "Maxwellverteilung", 3732, "Maxwell", "Maxwell"},
    {3707, "Erlangverteilung", 3733, "Erlang-k", "Erlang-k"},
    {3708, "Gammaverteilung", 3734, "Gamma", "Gamma"},
    {3709, "Normalverteilung", 3735, "Normal", "Normal"},
    {3710, "Logarithmische Normalverteilung", 3736, "Log.Normal", "Log.Normal"},
    {3711, "Gestutzte Normalverteilung", 3737, "GestNormal", "GestNormal"},
    {3712, "Inverse Gaußverteilung", 3738, "InverseGauß", "InverseGauß"},
    {3713, "Birnbaum Saunders Verteilung", 3739, "BirnbaumSaunders", "BirnbaumSaunders"},
    {3714, "Extremwertverteilung I", 3740, "ExtremwertTypI", "ExtremwertTypI"},
    {3715, "Extremwertverteilung II", 3741, "ExtremwertTypII", "ExtremwertTypII"},
    {3716, "Laplaceverteilung", 3742, "Laplace", "Laplace"},
    {3717, "Gleichverteilung", 3743, "Gleich", "Gleich"},
    {3718, "Paretoverteilung", 3744, "Pareto", "Pareto"},
    {3719, "Cauchyverteilung", 3745, "Cauchy", "Cauchy"},
    {3720, "Logistische Verteilung", 3746, "Logistische", "Logistische"},
    {3721, "Potenzverteilung", 3747, "Potenz", "Potenz"},
    {3722, "Beta-I-Verteilung", 3748, "Beta-I", "Beta-I"},
    {3723, "Beta-II-Verteilung", 3749, "Beta-II", "Beta-II"},
    {3724, "Badewannenverteilung", 3750, "Badewanne", "Badewanne"},
    {3725, "Kolmogorow Verteilung", 3751, "Kolmogorow", "Kolmogorow"},
    {3726, "Chi-Quadrat-Verteilung", 3752, "Chi-Quadrat", "Chi-Quadrat"},
    // Each row reads its own key, so the F and t terms are not exchanged.
    {3728, "(Fishersche) F - Verteilung", 3754, "(Fisher) F", "(Fisher) F"},
    {3727, "(Studentsche) t - Verteilung", 3753, "(Student) t", "(Student) t"},
    {3705, "Weibullverteilung", 3731, "Weibull", "VRZWeib"},
};

bool Gueltig(Integer typ) { return typ >= 0 && typ < TvtAnzahl; }

// The terms of a row without key in the store: P1, P2, P3 of types 1..26, a leading '*'
// marks the symbol font (l lambda, b beta, s sigma, m mu, a alpha); "-" a parameter the type
// does not have.
constexpr const char* kVorgabeTerme[TvtAnzahl][3] = {
    {"", "", ""},           {"*l", "-", "t0"},      {"*b", "T", "t0"},  {"*s", "-", "t0"},
    {"k", "*l", "t0"},      {"*b", "*l", "t0"},     {"*m", "*s", "-"},  {"*m", "*s", "t0"},
    {"*m", "*s", "t0"},     {"*a", "*b", "t0"},     {"*a", "*b", "t0"}, {"a", "b", "-"},
    {"*a", "T", "t0"},      {"*m", "*l", "-"},      {"a", "b", "-"},    {"a", "T", "t0"},
    {"*m", "*l", "-"},      {"a", "b", "-"},        {"a", "T", "t0"},   {"p", "q", "-"},
    {"p", "q", "t0"},       {"*b", "T", "t0"},      {"-", "-", "-"},    {"n", "-", "-"},
    {"n", "m", "-"},        {"n", "-", "-"},        {"*b", "T", "t0"},
};

void VorgabeTermeSetzen(Integer n) {
    for (int i = 0; i < 3; ++i) {
        const QString term = QString::fromLatin1(kVorgabeTerme[n][i]);
        const bool symbol = term.startsWith(u'*');
        ParaTerm[n][i] = symbol ? term.mid(1) : term;
        ParaTermFont[n][i] = symbol ? 1 : 0;
    }
}

void TermeLeeren() {
    for (auto& zeile : ParaTerm)
        zeile.fill(QString());
    for (auto& zeile : ParaTermFont)
        zeile.fill(0);
}

} // namespace

QString VerteilungsName(Integer typ) {
    if (!Gueltig(typ)) return QString();
    return StringTabellenText(kTypen[typ].langId, kTypen[typ].lang);
}

QString VerteilungsKurzname(Integer typ) {
    if (!Gueltig(typ)) return QString();
    return StringTabellenText(kTypen[typ].kurzId, kTypen[typ].kurz);
}

QString FormelSchluesselName(Integer typ) {
    if (typ < 1 || typ >= TvtAnzahl) return QString();
    return QString::fromUtf8(kTypen[typ].schluessel);
}

void FormelTermeLesen() {
    TermeLeeren();
    try {
        TRegistry reg;
        for (Integer n = 1; n < TvtAnzahl; ++n) {
            const QString schluessel =
                QStringLiteral("Software\\KXV Orlenz\\Verteilungsfunktionen\\") +
                FormelSchluesselName(n);
            if (!reg.OpenKeyReadOnly(schluessel)) {
                VorgabeTermeSetzen(n);
                continue;
            }
            for (int i = 0; i < 3; ++i) {
                ParaTerm[n][i] = reg.ReadString(QStringLiteral("ParaTerm") + QString::number(i));
                // A mark that is missing or held as another type reads 0.
                const QString name = QStringLiteral("ParaTermFont") + QString::number(i);
                try {
                    if (reg.ValueExists(name))
                        ParaTermFont[n][i] = static_cast<Byte>(reg.ReadInteger(name) & 0xFF);
                } catch (const std::exception&) {
                    ParaTermFont[n][i] = 0;
                }
            }
            reg.CloseKey();
        }
    } catch (const std::exception&) {
        // The start-up must not fail on the store; rows read so far stay.
    }
}

void VerteilungsnamenInitialisieren() { FormelTermeLesen(); }

void VerteilungsnamenFinalisieren() { TermeLeeren(); }
