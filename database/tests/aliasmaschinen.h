#pragma once
// Fixture of the alias tests on the real engines: a store of its own per case, the services
// recorded, and the named connections, the dataset defaults and every port put back.

#include "adovorgaben.h"
#include "aliasregister.h"
#include "dienstattrappen.h"
#include "registry.h"
#include "testdatenbanken.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class AliasMaschinenTest : public testing::TestWithParam<TTestMaschine> {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
        ADOVorgabenZuruecksetzen();
    }
    void TearDown() override {
        AliasListeFreigeben();
        RegistrySpeicherSetzen(QString());
        ADOVorgabenZuruecksetzen();
        DiagnoseText.clear();
        AllePortsZuruecksetzen();
    }

    // The alias "werk" on the test database, opened; null (the failure reported) otherwise.
    static TVerbindung* Werk(const TTestDatenbank& db) {
        if (!AliasRegistrieren(QStringLiteral("werk"), db.VerbindungsText)) {
            ADD_FAILURE() << "not registered";
            return nullptr;
        }
        TVerbindung* v = ADOAliasVerbindung(QStringLiteral("WERK"));
        if (!ADOVerbindungOeffnen(v, QStringLiteral("werk"), false)) {
            ADD_FAILURE() << DiagnoseText.toStdString();
            return nullptr;
        }
        return v;
    }

    QTemporaryDir ordner;
    DienstAttrappen dienste;
};
