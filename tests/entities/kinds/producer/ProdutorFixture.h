// The member, advisor and producer screens on their fixture: a bank, a
// synthetic and an analytic ledger account, commission types.
#pragma once

#include "entities/core/TelaTipoFixture.h"

namespace produtorteste {

using namespace ui;
using entidadeteste::Clica;
using entidadeteste::Fecha;

// Gives the screens of this family fixed reference rows. They are set up before each test, so a
// test may change them freely.
class Produtor : public entidadeteste::TelaTipo {
protected:
    void SetUp() override {
        TelaTipo::SetUp();
        // The bank may already be there; it is then kept as it is.
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO') ON CONFLICT "
                     "DO NOTHING");
        // The analytic account 9501 points to 9500 as its parent, so both go in one statement and
        // are inserted again together.
        testdb::Exec("DELETE FROM vorna_fis.conta_contabil WHERE codigo_conta_contabil IN (9501, 9500)");
        testdb::Exec("INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
                     "descricao, codigo_conta_pai) VALUES (9500, 1, '2.4', 'CAPITAL SOCIAL', NULL), "
                     "(9501, 1, '2.4.01', 'COTAS DE COOPERADOS', 9500)");
        // Turns the optional checks off and clears the masks, so a test states the settings it
        // needs.
        testdb::Exec("UPDATE vorna.config_vorna SET lotes_abate_manual_reservados = 0, "
                     "valida_ruc_registro_exterior = 0, mascara_cnpj = NULL, mascara_cpf = NULL");
        // The tables are emptied first, so that the ids 1 and 2 are free for the rows below.
        testdb::Exec("DELETE FROM vorna_pec.assessor_pecuario");
        testdb::Exec("DELETE FROM vorna_pec.tipo_comissao");
        testdb::Exec("DELETE FROM vorna_fin.tipo_fechamento_comissao");
        testdb::Exec("INSERT INTO vorna_pec.tipo_comissao VALUES (1, 'POR CABEÇA'), (2, 'POR ARROBA')");
        testdb::Exec("INSERT INTO vorna_fin.tipo_fechamento_comissao VALUES (1, 'MENSAL'), (2, 'POR LOTE')");
    }
};

} // namespace produtorteste
