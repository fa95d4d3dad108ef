// The coupon operations on a database of their own: the point-of-sale
// parameters of company 1 point at a fake middleware on 127.0.0.1, a second
// connection to the test database stands for the host's point-of-sale
// connection, and a few coupons in each situation.
#pragma once

#include "edocs/coupons/ServicosCupom.h"
#include "frame/FrameFixture.h"
#include "edocs/PdvTeste.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocMiddleware.h"

#include <gtest/gtest.h>

namespace cupomteste {

// The parameters row and the cookie expected by the session test both use this constant, so the
// two cannot drift apart.
inline const QString kSenha = QStringLiteral("pdv#S3nha");

class CupomFixture : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the statements below need its test database. The
        // middleware is started before the parameters are inserted, since its port is stored in
        // that row.
        DataBaseFixture::SetUp();
        middleware.LoadFixtures(fake::EdocFixtures());
        middleware.Start();
        // Rows left by an earlier test would mix with the fixed ids inserted below.
        for (const char *sql :
             {"DELETE FROM vorna_pdv.cupom_recebimento", "DELETE FROM vorna_pdv.cupom", "DELETE FROM vorna_pdv.pdv",
              "DELETE FROM vorna_pdv.parametros", "DELETE FROM vorna_pdv.empresa", "DELETE FROM vorna_pdv.parametros_venda",
              "DELETE FROM vorna_pdv.forma_pagamento", "DELETE FROM vorna_pdv.categoria_pedido",
              "DELETE FROM vorna_nfe.nota_fiscal", "DELETE FROM vorna_ven.categoria_pedido"})
            testdb::Exec(QString::fromLatin1(sql));
        testdb::Exec("INSERT INTO vorna_pdv.empresa VALUES (1, 'FRIGORIFICO', '12.457.836/0001-07')");
        testdb::Exec("INSERT INTO vorna_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
                     " edoc_senha, edoc_delimitador) VALUES (1, '127.0.0.1', $1, 'LOJA', 'pdv', $2, '|')",
                     {middleware.port(), kSenha});
        // Point of sale 1 has no contingency; point of sale 2 has type 9 and a reason of its own,
        // which the session test reads back.
        testdb::Exec("INSERT INTO vorna_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao,"
                     " tipo_emissao_contingencia, contingencia_motivo) VALUES (1, 1, 1, 'ONLINE', 0, NULL),"
                     " (2, 1, 1, 'ONLINE', 9, 'Sem internet')");
        // The dates are relative to the server's clock, so a coupon stays one hour or two months
        // old whenever the tests run.
        testdb::Exec("INSERT INTO vorna_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao,"
                     " data_emissao, data_autorizacao, sequencial_categoria_pedido, log_operacao_venda) VALUES"
                     " (101, 1, 1, 1, 'D', vorna.data_servidor() - interval '1 hour', NULL, 7, NULL),"
                     " (102, 1, 1, 2, 'P', vorna.data_servidor() - interval '2 months', NULL, NULL, 'venda anterior'),"
                     " (103, 1, 2, 3, 'A', vorna.data_servidor() - interval '1 hour', vorna.data_servidor(), NULL, NULL)");
        conexao = std::make_unique<edocteste::ConexaoPdvTeste>();
        pdv = &conexao->pdv;
        c = new TServicosCupom;
    }
    void TearDown() override {
        // The coupon object goes before the connection, the reverse of SetUp. If SetUp stops early
        // c is still null, and deleting null does nothing.
        delete c;
        conexao.reset();
        DataBaseFixture::TearDown();
    }
    static QString Texto(const QString &sql, const QVariantList &v = {}) { return testdb::Scalar(sql, v).toString(); }

    fake::FakeEdocMiddleware middleware;
    ui::ScriptedDialogs dlg;
    std::unique_ptr<edocteste::ConexaoPdvTeste> conexao;
    // Points into conexao and is not owned; it is invalid once conexao is reset.
    data::TDatabase *pdv = nullptr;
    TServicosCupom *c = nullptr;
};

} // namespace cupomteste
