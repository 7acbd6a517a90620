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

    QTemporaryDir ordner;
    DienstAttrappen dienste;
};
