// Approval desk tests: a small hierarchy of database users and one item per
// case (kinds, sources, situations and the rows the lists must leave out).
//
//   APV_CRIADOR    creates most items; no approval profile
//   APV_VISTADOR   endorser, superior of the creator (approves his items)
//   APV_APROVADOR  approver, superior of the creator and of APV_OUTRO (this one without the flag)
//   APV_APROVADOR2 approver, superior of the creator
//   APV_CHEFE0     approver, superior of the creator without the flag
//   APV_DESTINO    approver outside the hierarchy, receives redirects
//   APV_OUTRO      creates an item his superior may not see
//   apv_semfunc    a database user without an employee row
// Company 1 needs one approval and allows rejection; company 2 needs two and
// forbids rejection.
#pragma once

#include "frame/U_Datamodule_Library.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <stdexcept>
#include <string>

namespace aprovacaoteste {

// Login roles that CriaUsuarios creates. The names stay in lower case because PostgreSQL folds an
// unquoted role name: an entry 'APV_X' would create apv_x, the check against rolname would find no
// 'APV_X' on the next run, and CREATE ROLE would then fail on the existing role. Semeia writes the
// same users in upper case into funcionario, so a new user with an approval profile needs an entry
// here and a row there.
inline const QStringList &Usuarios() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for callers that hold it.
    static const QStringList u{"apv_criador", "apv_vistador", "apv_aprovador", "apv_aprovador2",
                               "apv_chefe0",  "apv_destino",  "apv_outro",     "apv_semfunc"};
    return u;
}

// The password every test user re-enters.
inline QString Senha() { return QStringLiteral("Teste#Aprova1"); }

// Runs one statement on a postgres connection of its own, apart from the fixture's session,
// because creating roles needs more rights than the test users have. Only PGRES_COMMAND_OK counts
// as success, so a statement that returns rows, such as a SELECT, would throw even though it ran.
inline void Superusuario(const QString &sql) {
    PGconn *su = testdb::Connect("postgres");
    PGresult *r = PQexec(su, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    // The text returned by libpq belongs to the result and dies with PQclear, so it is copied into
    // a std::string first. The status is read before the clear for the same reason.
    const std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(su);
    // Thrown last, once the result and the connection have been released, so a failed statement
    // leaks neither of them.
    if (!ok) throw std::runtime_error(msg);
}

// Gathers the statements for every user into one DO block and sends it as a single statement, so
// an error on one role undoes the others too. It can be repeated: a role that already exists is
// not created again. The role vorna_user has to exist beforehand, since each new role is created
// as a member of it.
inline void CriaUsuarios() {
    QString sql = "DO $$ BEGIN\n";
    // ALTER ROLE stands outside the IF so that a role left by an earlier run also gets the current
    // Senha(); otherwise a changed password would reach new roles only. The two-argument arg()
    // fills both markers in one pass, so a percent sign in the password would not be taken for a
    // marker.
    for (const QString &u : Usuarios())
        sql += QString("IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                       "CREATE ROLE %1 LOGIN IN ROLE vorna_user; END IF;\n"
                       "ALTER ROLE %1 PASSWORD '%2';\n")
                   .arg(u, Senha());
    sql += "END $$;";
    Superusuario(sql);
}

// The rows of every case. Dates: today, so the approved list's period of
// today holds the records written now.
inline void Semeia() {
    // One DO block, so an error undoes the whole seed. Employees, suppliers and companies lose
    // only the rows with the keys used here; the backslash in 'APV\_%' makes the underscore
    // literal. Titles derive their values from the key: 1017 gets number NF1017, falls due 17 days
    // from today and is worth 100 + 17 = 117. A title's situation has to agree with the signatures
    // inserted further down: 1017 belongs to company 2, which needs two approvals, and has one 'A'
    // row, so it is still 'V'. Inserts without a column list depend on the table's column order.
    testdb::Exec(R"SQL(
DO $$
BEGIN
  DELETE FROM vorna_fin.titulo_pagar_aprovacao;
  DELETE FROM vorna_fin.ocorrencia_aprovacao_pagamento;
  DELETE FROM vorna_fin.historico_ocorrencia;
  DELETE FROM vorna_fin.instrucao_titulo;
  DELETE FROM vorna_fin.movimento_bancario;
  DELETE FROM vorna_fin.custo_titulo_pagar;
  DELETE FROM vorna_fin.item_conversao_pagar;
  DELETE FROM vorna_pec.acerto_forma_pagamento;
  DELETE FROM vorna_pec.acerto;
  DELETE FROM vorna_mat.ordem_compra_entregue;
  DELETE FROM vorna_mat.nota_entrada;
  DELETE FROM vorna_fin.titulo_pagar;
  DELETE FROM vorna_fin.titulo_receber;
  DELETE FROM vorna_fin.parametros;
  DELETE FROM vorna_fis.fechamento_contabil;
  DELETE FROM vorna_rh.funcionario_subordinado;
  DELETE FROM vorna_rh.funcionario WHERE username LIKE 'APV\_%';
  DELETE FROM vorna_mat.fornecedor WHERE codigo_fornecedor IN (10, 11);
  DELETE FROM vorna_fis.empresa WHERE codigo_empresa IN (1, 2);
  DELETE FROM vorna_fin.especie_titulo;
  DELETE FROM vorna_fin.historico_bancario;
  DELETE FROM vorna_fin.instrucao_cobranca;
  DELETE FROM vorna_fin.ocorrencia_pagar;
  DELETE FROM vorna_ger.empenho;

  INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa Um'), (2, 'Empresa Dois');
  INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, qtde_aprovacao_financeira, habilita_nao_aprovar)
  VALUES (1, 1, 1, 1), (2, 2, 2, 0);
  INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, aprovacao_pagamento, aprovacao_modo) VALUES
    (1, 'Criador', 'APV_CRIADOR', 0, 'N'), (2, 'Vistador', 'APV_VISTADOR', 1, 'V'),
    (3, 'Aprovador', 'APV_APROVADOR', 1, 'A'), (4, 'Aprovador Dois', 'APV_APROVADOR2', 1, 'A'),
    (5, 'Chefe sem aprovação', 'APV_CHEFE0', 1, 'A'), (6, 'Destino', 'APV_DESTINO', 1, 'A'),
    (7, 'Outro', 'APV_OUTRO', 0, 'N');
  INSERT INTO vorna_rh.funcionario_subordinado VALUES (2, 1, 1), (3, 1, 1), (4, 1, 1), (5, 1, 0), (3, 7, 0);
  INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (10, 'Fornecedor Dez'), (11, 'Fornecedor Onze');
  INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
  INSERT INTO vorna_ger.empenho (codigo_empenho, descricao) VALUES (500, 'Manutenção');
  INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, solicita_aprovacao)
  VALUES (1, 'Tarifa', 1), (2, 'Aplicação', 0);
  INSERT INTO vorna_fin.instrucao_cobranca VALUES (1, 'Desconto', 1), (2, 'Protesto', 0);
  INSERT INTO vorna_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, necessita_aprovacao)
  VALUES (1, 'Abatimento', 1, 1), (2, 'Aviso', 0, 0);

  -- Payable titles: key, company, situation, origin, creator.
  INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
         sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, usuario_criacao, situacao_aprovacao,
         observacao)
  SELECT k, e, f, 'NF' || k, 1, o, current_date, current_date + (k - 1000), 100 + k - 1000, c, s, 'obs ' || k
    FROM (VALUES (1001, 1, 10, 'D', 'APV_CRIADOR', 'N'), (1002, 1, 10, 'D', 'APV_CRIADOR', 'V'),
                 (1003, 1, 10, 'D', 'APV_CRIADOR', 'A'), (1004, 1, 10, 'D', 'APV_CRIADOR', 'R'),
                 (1010, 1, 10, 'D', 'APV_CRIADOR', 'N'), (1011, 1, 10, 'P', 'APV_CRIADOR', 'N'),
                 (1012, 1, 10, 'D', 'APV_CRIADOR', 'N'), (1013, 1, 10, 'D', 'APV_CRIADOR', 'N'),
                 (1014, 1, 10, 'M', 'APV_CRIADOR', 'N'), (1015, 1, 11, 'D', 'APV_CRIADOR', 'N'),
                 (1016, 1, 10, NULL, 'APV_CRIADOR', 'N'), (1017, 2, 10, 'D', 'APV_CRIADOR', 'V'),
                 (1018, 1, 10, 'D', 'APV_CRIADOR', 'A'), (1019, 1, 10, 'O', 'APV_CRIADOR', 'N'),
                 (1020, 1, 10, 'D', NULL, 'N'),
                 (1021, 1, 10, 'M', 'APV_CRIADOR', 'N'), (1022, 2, 10, 'O', 'APV_CRIADOR', 'N'),
                 (1023, 1, 10, 'D', NULL, 'N'),
                 (1030, 1, 10, 'D', 'APV_APROVADOR', 'N'), (1031, 1, 10, 'D', 'APV_CHEFE0', 'N'),
                 (1032, 1, 10, 'D', 'APV_OUTRO', 'N'), (1033, 1, 10, 'D', 'APV_CRIADOR', 'N'))
         AS v(k, e, f, o, c, s);
  UPDATE vorna_fin.titulo_pagar SET data_baixa = current_date WHERE sequencial_titulo_pagar = 1012;
  UPDATE vorna_fin.titulo_pagar SET usuario_redirecionamento = 'APV_APROVADOR' WHERE sequencial_titulo_pagar = 1031;
  UPDATE vorna_fin.titulo_pagar SET usuario_redirecionamento = 'APV_DESTINO' WHERE sequencial_titulo_pagar = 1033;
  UPDATE vorna_fin.titulo_pagar SET valor_juros = 5 WHERE sequencial_titulo_pagar = 1001;
  INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho)
  SELECT sequencial_titulo_pagar, sequencial_titulo_pagar, valor, 500 FROM vorna_fin.titulo_pagar
   WHERE sequencial_titulo_pagar <> 1010;
  -- 1013 is paid by an open cattle settlement; 1019 converts 1020, which another one pays.
  INSERT INTO vorna_pec.acerto VALUES (1, 0), (2, 1);
  INSERT INTO vorna_pec.acerto_forma_pagamento VALUES (1, 1, 1013), (2, 1, 1020), (3, 2, 1021);
  INSERT INTO vorna_fin.item_conversao_pagar VALUES (1, 1, 1020, 1019), (2, 2, 1023, 1022);
  -- Invoices: 1014's is not finished, 1021's is and delivered an order.
  INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, data_livro, situacao)
  VALUES (71, 1, current_date, 'A'), (72, 1, current_date - 3, 'F');
  UPDATE vorna_fin.titulo_pagar SET sequencial_nota_entrada = 71 WHERE sequencial_titulo_pagar = 1014;
  UPDATE vorna_fin.titulo_pagar SET sequencial_nota_entrada = 72 WHERE sequencial_titulo_pagar = 1021;
  INSERT INTO vorna_mat.ordem_compra_entregue VALUES (1, 2026, 15, 72);
  -- The period of 1004's issue is closed.
  INSERT INTO vorna_fis.fechamento_contabil VALUES (2, current_date - 1, current_date + 1);
  INSERT INTO vorna_fin.ocorrencia_aprovacao_pagamento (id_ocorrencia_aprovacao_pagto, data, usuario_liberacao,
         usuario_solicitante, motivo, sequencial_titulo_pagar)
  VALUES (1, localtimestamp(0), 'APV_APROVADOR', 'APV_CRIADOR', 'Valor errado', 1001),
         (2, localtimestamp(0), 'APV_APROVADOR', 'APV_CRIADOR', 'Vencimento errado', 1001);

  INSERT INTO vorna_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_titulo_pagar) VALUES
    ('V', 'APV_VISTADOR', localtimestamp(0), 1002),
    ('V', 'APV_VISTADOR', localtimestamp(0), 1003), ('A', 'APV_APROVADOR2', localtimestamp(0), 1003),
    ('V', 'APV_VISTADOR', localtimestamp(0), 1004), ('R', 'APV_APROVADOR2', localtimestamp(0), 1004),
    ('V', 'APV_VISTADOR', localtimestamp(0), 1017), ('A', 'APV_APROVADOR', localtimestamp(0), 1017),
    ('A', 'APV_APROVADOR2', localtimestamp(0), 1018), ('A', 'APV_APROVADOR', localtimestamp(0), 1018),
    ('A', 'APV_DESTINO', localtimestamp(0), 1018);

  INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa,
         codigo_especie_movimento, documento, data, valor, codigo_historico, codigo_empenho, nominal,
         complemento, usuario_criacao, situacao_aprovacao, usuario_redirecionamento)
  VALUES (2001, 9, 1, 'DB', 'DOC2001', current_date, 50, 1, 500, 'Banco', 'tarifa', 'APV_CRIADOR', 'N', NULL),
         (2002, 9, 1, 'DB', 'DOC2002', current_date, 51, 2, 500, 'Banco', NULL, 'APV_CRIADOR', 'N', NULL),
         (2003, 9, 1, 'CR', 'DOC2003', current_date, 52, 1, 500, 'Banco', NULL, 'APV_CRIADOR', 'N', NULL),
         (2004, 9, 1, 'DB', 'DOC2004', current_date, 53, 1, 500, 'Banco', NULL, 'APV_CRIADOR', 'N', 'APV_DESTINO'),
         (2005, 9, 1, 'DB', 'DOC2005', current_date, 54, 1, 500, 'Banco', NULL, 'APV_CRIADOR', 'V', NULL);
  INSERT INTO vorna_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_movimento_bancario)
  VALUES ('V', 'APV_VISTADOR', localtimestamp(0), 2005);

  INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_especie_titulo, numero_titulo)
  VALUES (801, 1, 1, 'R801');
  INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
         codigo_instrucao_cobranca, data, complemento, observacao, usuario_criacao, situacao_aprovacao)
  VALUES (3001, 801, 1, localtimestamp(0), '10%', 'cliente antigo', 'APV_CRIADOR', 'N'),
         (3002, 801, 2, localtimestamp(0), NULL, NULL, 'APV_CRIADOR', 'N');

  INSERT INTO vorna_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,
         data, usuario, complemento, observacao, situacao_aprovacao)
  VALUES (4001, 1, 1001, current_date, 'APV_CRIADOR', 'R$ 10', 'combinado', 'N'),
         (4002, 1, 1012, current_date, 'APV_CRIADOR', NULL, NULL, 'N'),
         (4003, 2, 1001, current_date, 'APV_CRIADOR', NULL, NULL, 'N');
END $$;
)SQL");
}

// Purchasing: levels of company 1 (up to 1000 with one signature, up to
// 50000 with two) and orders of each case.
inline void SemeiaCompras() {
    // Call this after Semeia, which inserts the company 1 and supplier 10 that the orders refer
    // to; the fixture's SetUp does not call it. The two items of an order add up to its total:
    // order 1, worth 500, gets 10 units at 500 / 10 - 1 = 49, that is 490, plus one unit at 10.
    // Item ids are the order number times 10 plus 1 or 2, so they cannot collide. Order 3, at
    // 2000, falls in level 2 and holds one of its two signatures; order 5, at 60000, lies above
    // the highest level.
    testdb::Exec(R"SQL(
DO $$
BEGIN
  DELETE FROM vorna_mat.aprovacao_ordem_compra;
  DELETE FROM vorna_mat.item_compra;
  DELETE FROM vorna_mat.ordem_compra;
  DELETE FROM vorna_mat.alcada_usuario;
  DELETE FROM vorna_mat.alcada;
  DELETE FROM vorna_mat.parametro_materiais;
  DELETE FROM vorna_mat.material;
  INSERT INTO vorna_fin.indice (codigo_indice, descricao) VALUES (1, 'Real') ON CONFLICT DO NOTHING;
  INSERT INTO vorna_mat.material (codigo_material, nome, unidade, familia) VALUES
    (1, 'Parafuso sextavado', 'UNID', 'Fixação'), (2, 'Óleo hidráulico', 'LT', 'Lubrificantes');
  -- Level 1: up to 1000, one signature; level 2: up to 50000, two.
  INSERT INTO vorna_mat.alcada VALUES (1, 1, 0, 1000, 1), (2, 1, 1000.01, 50000, 2);
  INSERT INTO vorna_mat.alcada_usuario VALUES (1, 'APV_APROVADOR'), (1, 'APV_APROVADOR2'),
    (2, 'APV_APROVADOR'), (2, 'APV_APROVADOR2'), (2, 'APV_CHEFE0');
  INSERT INTO vorna_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor,
         data_emissao, ano_processo, numero_processo, enviada, workflow, aprovado, valor_total)
  SELECT 2026, n, 1, 10, DATE '2026-12-01' + n, CASE WHEN p THEN 2026 END, CASE WHEN p THEN 100 + n END, e, w, a, t
    FROM (VALUES (1, true, 0, 1, NULL, 500), (2, false, 0, 1, NULL, 300), (3, false, 0, 1, NULL, 2000),
                 (4, true, 0, 1, NULL, 5000), (5, true, 0, 1, NULL, 60000), (6, true, 1, 1, NULL, 100),
                 (7, true, 0, 1, 'S', 100), (8, true, 0, 0, NULL, 100), (10, true, 0, 1, NULL, 3000))
         AS v(n, p, e, w, a, t);
  INSERT INTO vorna_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
         quantidade, valor_unitario, valor_total)
  SELECT numero_ordem_compra * 10 + 1, 2026, numero_ordem_compra, 1, 10, valor_total / 10 - 1, valor_total - 10
    FROM vorna_mat.ordem_compra;
  INSERT INTO vorna_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
         quantidade, valor_unitario, valor_total)
  SELECT numero_ordem_compra * 10 + 2, 2026, numero_ordem_compra, 2, 1, 10, 10 FROM vorna_mat.ordem_compra;
  INSERT INTO vorna_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, usuario, situacao, prioridade)
  VALUES (2026, 3, 'APV_APROVADOR2', 'S', 0), (2026, 4, 'APV_APROVADOR2', 'S', 0), (2026, 4, 'COMPRADOR', 'S', 1);
END $$;
)SQL");
}

// A data module attached to a connection as `usuario`, as after the host's
// hand-over; Como() switches the session to another user.
class Sessao : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of a suite, derived fixtures included. The
    // roles must exist by then because SetUp logs in as one of them.
    static void SetUpTestSuite() {
        CriaUsuarios();
    }
    // Seeds the tables again for each test, so a test may change situations and signatures without
    // affecting the next. The data module has to be created before Como, which reaches through dm
    // to attach the connection. Every test starts as apv_aprovador until it calls Como itself.
    void SetUp() override {
        Semeia();
        dm = new TDataModule_Library(nullptr);
        Como("apv_aprovador");
    }
    // Detaches the connection first, so the module is freed without holding a handle that the
    // fixture closes itself just afterwards. The module was created without an owner, which leaves
    // freeing it to this method.
    void TearDown() override {
        dm->Database1->SetHandle(nullptr);
        dm->Free();
        if (conn) PQfinish(conn);
    }
    // Replaces the session's connection with one logged in as `usuario`, which must be a role the
    // server knows, such as those in Usuarios(). The old connection is closed here, so a PGconn
    // pointer or result handle that a test kept from `conn` must not be used for queries after the
    // call.
    void Como(const QString &usuario) {
        // Detaching comes before PQfinish so that Database1 never points at a closed connection.
        // On the first call, from SetUp, nothing is attached yet and `conn` is null, hence the
        // test before closing.
        dm->Database1->SetHandle(nullptr);
        if (conn) PQfinish(conn);
        conn = testdb::Connect(usuario);
        dm->Database1->SetHandle(conn);
    }
    // Owned by the fixture and only lent to Database1: Como and TearDown are the places that close
    // it. Null until SetUp has called Como.
    PGconn *conn = nullptr;
    // Created anew in SetUp and freed in TearDown, so module state does not carry over from one
    // test to the next; Como changes its connection but keeps the same module.
    TDataModule_Library *dm = nullptr;
};

} // namespace aprovacaoteste
