#pragma once
// Two variant types of our own on QVariant: one carrying a GUID (the variant owns its copy)
// and one carrying a reference to an object (not owned). Both convert to text; objects
// convert through the two interfaces below.

#include "ausnahme.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

// A GUID: D1, D2, D3 and the eight bytes D4.
struct TGuid {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::array<std::uint8_t, 8> D4{};
    bool operator==(const TGuid&) const = default;
};
Q_DECLARE_METATYPE(TGuid)

// The standard text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper-case digits).
QString GuidText(const TGuid& g);
// Reads exactly the standard form with braces (38 characters, digits of any case).
bool GuidAusText(const QString& text, TGuid& g);

// The base of objects that object variants may refer to.
class TVariantObjekt {
public:
    virtual ~TVariantObjekt() = default;
};
// An object that gives a text ({57A000CF-95C9-4016-BFFF-62569FCA93FD}).
class IVariantText {
public:
    virtual ~IVariantText() = default;
    virtual QString VariantText() const = 0;
};
// An object that gives a GUID ({010F6020-AC1A-4D2D-A4EE-661377067D9B}).
class IVariantGuid {
public:
    virtual ~IVariantGuid() = default;
    virtual TGuid VariantGuid() const = 0;
};

// The reference an object variant holds.
struct TObjektVerweis {
    TVariantObjekt* objekt = nullptr;
};
Q_DECLARE_METATYPE(TObjektVerweis)

// Raised by a conversion the type does not offer, and by an operator other than comparison.
class EVariantTypeCastError : public Exception {
public:
    EVariantTypeCastError() : Exception(QStringLiteral("Ungültige Variant-Typumwandlung")) {}
};
class EVariantInvalidOpError : public Exception {
public:
    EVariantInvalidOpError() : Exception(QStringLiteral("Ungültige Variant-Operation")) {}
};

enum class TVarCompareResult { crLessThan, crEqual, crGreaterThan };
enum class TVarOp { opAdd, opSubtract, opMultiply, opDivide, opCompare };

// What both variant types share: copying and clearing the variant, and the operand
// promotion (comparison promotes the right operand to the type; other operators raise).
class TEigeneVariantType {
public:
    virtual ~TEigeneVariantType() = default;
    // The variant type code.
    virtual int VarType() const = 0;
    void Copy(QVariant& ziel, const QVariant& quelle) const { ziel = quelle; }
    void Clear(QVariant& v) const { v = QVariant(); }
    void RightPromotion(TVarOp op, int& benoetigterTyp) const;
};

class TGuidVariantType : public TEigeneVariantType {
public:
    int VarType() const override { return QMetaType::fromType<TGuid>().id(); }
    // From a text variant holding a GUID text; anything else raises the cast error.
    void Cast(QVariant& ziel, const QVariant& quelle) const;
    // Only to text.
    void CastTo(QVariant& ziel, const QVariant& quelle, int gewuenschterTyp) const;
    // D1 (unsigned), D2, D3, then the bytes of D4; non-GUID sides are cast first.
    TVarCompareResult Compare(const QVariant& links, const QVariant& rechts) const;
    bool IsClear(const QVariant& v) const { return v.typeId() != VarType(); }
};

class TObjectVariantType : public TEigeneVariantType {
public:
    int VarType() const override { return QMetaType::fromType<TObjektVerweis>().id(); }
    // Always raises the cast error.
    void Cast(QVariant& ziel, const QVariant& quelle) const;
    // To text or to the GUID type through the object's interfaces; otherwise the cast error.
    void CastTo(QVariant& ziel, const QVariant& quelle, int gewuenschterTyp) const;
    // Equal for the same object, otherwise greater; both sides must be object variants.
    TVarCompareResult Compare(const QVariant& links, const QVariant& rechts) const;
    bool IsClear(const QVariant& v) const;
};

// The two registered instances.
const TGuidVariantType& GuidVariantType();
const TObjectVariantType& ObjectVariantType();

// Variants of both types.
QVariant GuidVariant(const TGuid& g);
QVariant ObjektVariant(TVariantObjekt* o);
