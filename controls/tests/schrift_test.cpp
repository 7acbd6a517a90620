// Font texts, the user fonts in the INI file, and the fixed colours.
#include "controls_fixture.h"
#include "datenbasis.h"
#include "inidatei.h"
#include "schrifttext.h"

#include <QTemporaryDir>

using Schrift = ControlsTest;

TEST_F(Schrift, SchrifttextHinUndZurueck) {
    const TSchriftDaten arial{"Arial", 10, true, false, true, false, clBlack};
    // The four digits stand for the four flags in member order, so true, false, true, false
    // becomes 1010.
    EXPECT_EQ(SchriftAlsText(arial), QStringLiteral("Arial,10,1010,clBlack"));
    TSchriftDaten s;
    TextAlsSchrift(QStringLiteral("Arial,10,1010,clBlack"), s);
    EXPECT_EQ(s, arial);
    // The same variable is parsed into again, so each flag has to flip from 1010 to 0101. This
    // colour is given as hex, and it goes back out as a dollar sign with eight digits.
    TextAlsSchrift(QStringLiteral("Courier New,12,0101,$00123456"), s);
    EXPECT_EQ(s, (TSchriftDaten{"Courier New", 12, false, true, false, true, 0x123456}));
    EXPECT_EQ(SchriftAlsText(s), QStringLiteral("Courier New,12,0101,$00123456"));
}

TEST_F(Schrift, SchrifttextFehler) {
    TSchriftDaten s{"Tahoma", 8, false, false, false, false, clWindowText};
    const TSchriftDaten vorher = s;
    TextAlsSchrift(QStringLiteral("Arial"), s);
    EXPECT_EQ(s, vorher) << "no comma leaves the font unchanged";
    try {
        // The style part has three digits instead of four. Name and size are stored before that
        // check throws, while the colour behind it is not reached, so a failed call leaves a
        // half-changed font.
        TextAlsSchrift(QStringLiteral("Arial,10,101,clRed"), s);
        FAIL() << "expected a conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Invalid string to font conversion"));
    }
    EXPECT_EQ(s.name, QStringLiteral("Arial")) << "face already taken";
    EXPECT_EQ(s.groesse, 10) << "size already taken";
    EXPECT_EQ(s.farbe, clWindowText);
    TSchriftDaten t = vorher;
    // Style and colour are both missing here, which is an error, unlike a text without any comma.
    EXPECT_THROW(TextAlsSchrift(QStringLiteral("Verdana,9"), t), EConvertError);
    EXPECT_EQ(t.name, QStringLiteral("Verdana"));
    EXPECT_THROW(TextAlsSchrift(QStringLiteral("Verdana,9,0000,clNoSuchColour"), t), EConvertError);
}

TEST_F(Schrift, SchriftAnpassenUndNachArt) {
    const TSchriftDaten benutzer{"Verdana", 11, false, false, false, false, clBlack};
    TSchriftDaten s{"Arial", 8, true, true, false, false, clRed};
    // Only face and size come from the user font; the bold and italic style and the red of the
    // target survive.
    SchriftAnpassen(s, benutzer);
    EXPECT_EQ(s, (TSchriftDaten{"Verdana", 11, true, true, false, false, clRed}));
    TSchriftDaten euro{"Euro Collection Sans", 8, false, false, false, false, clBlack};
    // The euro symbol face is exempt from the face change but still takes the new size, 8 to 11.
    SchriftAnpassen(euro, benutzer);
    EXPECT_EQ(euro.name, QStringLiteral("Euro Collection Sans"));
    EXPECT_EQ(euro.groesse, 11);

    TDatenBasisKomponenten db(TSchriftDaten{"DejaVu Sans", 9});
    db.SchriftSetzen(2, benutzer);
    EXPECT_EQ(db.SchriftGroesseNachArt(7, 2), 9);
    // Font 2 was set to 11 points; with 1 as second argument the expected size is 10.
    EXPECT_EQ(db.SchriftGroesseNachArt(2, 1), 10);
    EXPECT_EQ(db.SchriftNameNachArt(2), QStringLiteral("Verdana"));
    // No name is found for kind 5, so the caller's fallback text comes back.
    EXPECT_EQ(db.SchriftNameNachArt(5, "bleibt"), QStringLiteral("bleibt"));
    EXPECT_EQ(db.SchriftNachArt(2).name, QStringLiteral("Verdana"));
    EXPECT_EQ(db.SchriftNachArt(0).name, QStringLiteral("Verdana"))
        << "other kinds keep the shared font";
    // An index without a user font gives null, so callers must test the result before
    // dereferencing it.
    EXPECT_EQ(db.Schrift(4), nullptr);
}

TEST_F(Schrift, BenutzerSchriftenImIni) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("p.INI");
    {
        // The inner block ends the writing objects first, so the reads below go through a newly
        // opened INI object.
        TIniDatei ini(pfad);
        TDatenBasisKomponenten db(TSchriftDaten{"DejaVu Sans", 9});
        db.SchriftSetzen(1, TSchriftDaten{"Arial", 10, true, false, true, false, clBlack});
        // All three fonts are written, not just the one set above: font 3 goes out with the
        // constructor's size 9.
        db.SchriftenLesenSchreiben(ini, 'W');
    }
    TIniDatei ini(pfad);
    EXPECT_EQ(ini.ReadString("Optionen", "FontString1", {}),
              QStringLiteral("Arial,10,1010,clBlack"));
    EXPECT_EQ(ini.ReadString("Optionen", "Font1", {}), QStringLiteral("Arial"));
    EXPECT_EQ(ini.ReadInteger("Optionen", "FontSize3", 0), 9);
    // A separate size key wins over the font text; a damaged text is taken as far as it goes.
    ASSERT_TRUE(ini.WriteInteger("Optionen", "FontSize1", 14));
    // The style part has two digits, so parsing stops after Verdana and 12. The separate face key
    // is applied afterwards and replaces Verdana.
    ASSERT_TRUE(ini.WriteString("Optionen", "FontString2", "Verdana,12,10"));
    DatenBasisInitialisieren(TSchriftDaten{"DejaVu Sans", 9}, ini);
    ASSERT_NE(DatenBasisKomponenten, nullptr);
    // Font 1 is first read from its text with size 10, then FontSize1 raises it to 14; style and
    // colour come from the text alone.
    EXPECT_EQ(*DatenBasisKomponenten->Schrift(1),
              (TSchriftDaten{"Arial", 14, true, false, true, false, clBlack}));
    EXPECT_EQ(DatenBasisKomponenten->Schrift(2)->name, QStringLiteral("DejaVu Sans"))
        << "the Font2 key written before restores the face";
    TSchriftDaten fremd{"X", 5};
    SchriftAusIni(ini, 1, fremd);
    EXPECT_EQ(fremd.name, QStringLiteral("Arial"));
    EXPECT_EQ(fremd.groesse, 14);
    // The global pointer is valid only between the initialising call and this one.
    DatenBasisFinalisieren();
    EXPECT_EQ(DatenBasisKomponenten, nullptr);
}

TEST_F(Schrift, FarbenZerlegenUndFesteFarben) {
    // Non-zero start values make sure that a component left unwritten would show up.
    std::uint8_t r = 1, g = 1, b = 1;
    FarbeZerlegen(Dunkelgruen(), r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(4, 102, 52));
    // Red sits in the lowest byte: 0x04 is 4, 0x66 is 102 and 0x34 is 52, matching the split
    // above.
    EXPECT_EQ(Dunkelgruen(), 0x346604u);
    EXPECT_EQ(ReportAkzentfarbe(), Dunkelgruen());
    EXPECT_EQ(Hellgruen(), 0xC0DCC0u);
    // With 3 in the top byte the result is black, whatever the lower bytes hold; with 2, below,
    // the lower three bytes are split as usual.
    FarbeZerlegen(0x03123456, r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(0, 0, 0));
    FarbeZerlegen(0x02123456, r, g, b);
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(0x56, 0x34, 0x12));
    // System colours are looked up through this replaceable function. It is put back right after
    // the split so that no later lookup sees the test colours.
    SystemFarbe.installieren([](int index) { return index == 5 ? FarbeRGB(250, 240, 230) : 0u; });
    FarbeZerlegen(clWindow, r, g, b);
    SystemFarbe.zuruecksetzen();
    EXPECT_EQ(std::tuple(r, g, b), std::tuple(250, 240, 230));
    EXPECT_EQ(FarbeAlsText(clRed), QStringLiteral("clRed"));
    EXPECT_EQ(FarbeAlsText(clBtnFace), QStringLiteral("clBtnFace"));
    // Colour names are matched without regard to case.
    EXPECT_EQ(TextAlsFarbe("clbtnface"), clBtnFace);
    EXPECT_EQ(TextAlsFarbe("$00FF8000"), 0xFF8000u);
    // Plain digits are read as decimal: 255 is 0x0000FF, which is pure red.
    EXPECT_EQ(TextAlsFarbe("255"), clRed);
    EXPECT_THROW(TextAlsFarbe("rot"), EConvertError);
}
