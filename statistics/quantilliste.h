#pragma once
// Additional result values a user asks for: quantiles (failure probabilities 0..1) or
// function arguments, each with one result value, as a typed result parameter that renders
// itself as text lines or through a formatted-text builder.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <vector>

using TIntegerArray = std::vector<Integer>;
using TDoubleArray = std::vector<double>;

// Exactly 10/50/90 %, exactly 10, 20, ... 90 %, or anything else.
enum class TQuantilType { qt105090, qt10to90, qtCustom };

enum class TFontDimension { fdSmall, fdNormal, fdBig, fdHuge };
enum class TFormatColor {
    fcl_Black, fcl_KXVGreen, fcl_Hazel, fcl_Green, fcl_Olive, fcl_Navy, fcl_Purpurn,
    fcl_SeaGras, fcl_Gray, fcl_Silver, fcl_Red, fcl_BrightGreen, fcl_Yellow, fcl_Blue,
    fcl_ShockingPink, fcl_LightBlue, fcl_White
};
enum class TTextAusrichtung { Links, Rechts, Zentriert };

// The interface a formatted-output target implements; `FormatOutput` writes into it.
class TCustomOutputBuilder {
public:
    virtual ~TCustomOutputBuilder() = default;
    // Whether the target knows tab stops (false unless a target says so).
    virtual bool GetTabSupport() const { return false; }
    bool TabSupport() const { return GetTabSupport(); }
    virtual void Clear(const QString& aStandardFont) = 0;
    virtual void NewLine(Integer aCount) = 0;
    virtual void Tab() = 0;
    virtual void SetFont(const QString& aFontName) = 0;
    virtual void SetFontDimension(TFontDimension aFontDimension) = 0;
    virtual void SetFGColor(TFormatColor aFormatColor) = 0;
    virtual void AddText(const QString& aText) = 0;
    virtual void Alignment(TTextAusrichtung aAlignment) = 0;
    virtual void Bold() = 0;
    virtual void BoldFalse() = 0;
    virtual void Italic() = 0;
    virtual void ItalicFalse() = 0;
    virtual void Strike() = 0;
    virtual void StrikeFalse() = 0;
    virtual void Sub() = 0;
    virtual void Super() = 0;
    virtual void SubSuperFalse() = 0;
    virtual void Underline() = 0;
    virtual void UnderlineFalse() = 0;
};

// A typed result parameter.
class TCustomPara {
public:
    virtual ~TCustomPara() = default;
    virtual void FormatOutput(TCustomOutputBuilder& aBuilder) const = 0;
    // Replaces the lines by the content, one line per entry.
    virtual void GetInhaltAsStrings(QStringList& strings) const = 0;
    virtual void Assign(const TCustomPara& Source) = 0;
    virtual void SetDefault() = 0;

    // The content lines, each ended by a line break.
    void GetInhaltAsString(QString& s) const;
    QString InhaltAsString() const;

    // "0.00000" with the format copy's decimal separator.
    static QString FormatFloatStandard(Extended F);
    // "wahr" or "falsch".
    static QString FormatBooleanStandard(bool B);
    // F × 100 as "00.00" followed by "%".
    static QString FormatProzent(Extended F);
};

class TQuantile : public TCustomPara {
public:
    TQuantile() = default;

    TQuantilType QuantilType() const { return FQuantilType; }
    const TDoubleArray& QuantilArray() const { return FQuantilArray; }
    const TDoubleArray& QuantilValueArray() const { return FQuantilValueArray; }
    Integer Count() const { return static_cast<Integer>(FQuantilArray.size()); }

    // Custom type, both arrays empty.
    void Clear();
    // Inserts aValue (value 0) before the first entry not below it (Sortiert) or at the end;
    // with Art 1 an equal entry at that place keeps the list unchanged. Into an empty list the
    // type stays, otherwise it becomes custom.
    void InsertQuantil(double aValue, Integer Art, bool Sortiert);
    // Removes one entry (0..Count-1; others are ignored); type custom.
    void DeleteAdPos(Integer index);
    void Assign(const TCustomPara& Source) override;
    // 0.1, 0.5, 0.9 with values 0; the type is kept.
    void ini105090();
    // 0.1 .. 0.9 with values 0; the type is kept.
    void ini10to90();
    // Some entry equals aValue exactly.
    bool QuantilExist(double aValue) const;
    TQuantilType DetermineQuantilType() const;
    void SetDefault() override { Clear(); }

    // "Quantile" in bold, then "<percent>: <value>" per entry; nothing for an empty list.
    void FormatOutput(TCustomOutputBuilder& aBuilder) const override;
    // "<quantile>: <value>" per entry, both as `FormatFloatStandard`.
    void GetInhaltAsStrings(QStringList& strings) const override;

private:
    TQuantilType FQuantilType = TQuantilType::qtCustom;
    TDoubleArray FQuantilArray;
    TDoubleArray FQuantilValueArray;
};
