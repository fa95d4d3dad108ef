// The incoming-invoice list: which invoices it returns, its derived columns,
// the write-back of a header, the header's save checks and the desk's view.
#include "incoming/IncomingFixture.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "payables/approval/U_Aprovacao_Consultas.h"

#include <gtest/gtest.h>

using namespace ui;
using incomingtest::R;
using incomingtest::Sql;

namespace {

// Statements run in array order: the category flag updates follow the inserts they change, and the
// divergence write-off follows the invoice it marks. Category 1 and the suppliers and clients the
// invoices name (501, 503, 504, 601, 602) are used but not inserted, so they must exist
// beforehand. The update without a WHERE gives every category document model 1, which is how an
// invoice with no model of its own, such as 7003, comes to show code 01.
void SemeiaNotas() {
    const char *sql[] = {
        "INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf) VALUES (10, 10, 'Cuiabá', 'MT'),"
        " (20, 20, 'Jataí', 'GO'), (30, 30, 'Campinas', 'SP')",
        "INSERT INTO vorna_fin.cep (cep, logradouro, codigo_cidade) VALUES ('75800-000', 'Rodovia', 20)",
        "INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, codigo_fornecedor, cep) VALUES"
        " (1, 'Fazenda Boa Vista', 503, '75800-000')",
        "INSERT INTO vorna_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MT', 'Mato Grosso', 51),"
        " ('SP', 'São Paulo', 35), ('GO', 'Goiás', 0)",
        "INSERT INTO vorna_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, possui_chave_acesso)"
        " VALUES (55, '55', 'Nota Fiscal Eletrônica', 1), (1, '01', 'Nota Fiscal', 0)",
        "INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES"
        " (20, 20, 'Restrita sem usuário'), (21, 21, 'Restrita com usuário'), (30, 30, 'Devolução de cliente'),"
        " (40, 40, 'Imprime devolução'), (41, 41, 'Gera patrimônio'), (42, 42, 'Imprime e patrimônio')",
        "UPDATE vorna_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 1 WHERE id_categoria_nota_entrada IN"
        " (20, 21)",
        "UPDATE vorna_mat.categoria_nota_entrada SET devolucao = 1 WHERE id_categoria_nota_entrada = 30",
        "UPDATE vorna_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE id_categoria_nota_entrada IN"
        " (40, 42)",
        "UPDATE vorna_mat.categoria_nota_entrada SET controle_patrimonial = 1 WHERE id_categoria_nota_entrada IN (41,"
        " 42)",
        "UPDATE vorna_mat.categoria_nota_entrada SET id_modelo_documento_efd = 1",
        "INSERT INTO vorna_mat.categoria_entrada_usuario (sequencial_categoria_entrada, usuario) VALUES (21,"
        " 'OPERADOR')",
        "INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero, situacao,"
        " emitente, forma_emissao, usuario_criacao, data_criacao) VALUES"
        " (1, 1, 'NFE', '1', 1001, 'A', 0, NULL, 'OPERADOR', TIMESTAMP '2026-12-20 08:30:00'),"
        " (2, 1, 'NFE', '2', 2002, 'C', 1, 1, 'OPERADOR', TIMESTAMP '2026-12-20 09:00:00')",
        "INSERT INTO vorna_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencia) VALUES (1, 1, 1),"
        " (2, 1, 2)",
        // key, company, supplier, client, number, category, origin, situation, book date, index
        "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
        " codigo_cliente, nota_entrada, especie, serie, id_categoria_nota_entrada, origem, situacao, data_livro,"
        " codigo_indice, data_emissao, data_entrada, valor_total, descontos, frete, conferida,"
        " sequencial_transportadora, id_propriedade_rural, id_nota_fiscal, id_modelo_documento_efd) VALUES"
        " (7001, 1, 503, NULL, 1001, 'NFE', '1', 1, 'M', 'F', DATE '2026-12-20', 1, DATE '2026-12-18',"
        "  DATE '2026-12-20', 1500, 10, 5, 'S', NULL, 1, 1, 55),"
        " (7002, 1, 501, NULL, 2002, 'NFE', '2', 1, 'D', 'C', DATE '2026-12-20', 1, DATE '2026-12-19',"
        "  DATE '2026-12-20', 100, 0, 0, 'S', 9, NULL, 2, NULL),"
        " (7003, 1, 501, NULL, 3003, 'NF', '1', 1, 'R', 'R', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7004, 1, 501, NULL, 4004, 'NF', '1', 1, 'M', 'A', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7005, 1, 501, NULL, 5005, 'NF', '1', 1, 'M', 'D', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7006, 1, 501, NULL, 6006, 'NF', '1', 1, 'X', 'F', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7007, 9, 501, NULL, 7007, 'NF', '1', 1, 'M', 'F', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7008, 1, 501, NULL, 8008, 'NF', '1', 20, 'M', 'F', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7009, 1, 504, NULL, 9009, 'NF', '1', 21, 'M', 'F', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7010, 1, NULL, 602, 1010, 'NF', '1', 30, 'D', 'F', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7011, 1, NULL, 601, 1111, 'NF', '1', 30, 'E', 'F', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7012, 1, 501, NULL, 1212, 'NF', '1', 1, 'M', 'F', DATE '2026-11-30', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7013, 2, 501, NULL, 1313, 'NF', '1', 1, 'F', 'F', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7014, 1, 501, NULL, 1414, 'NF', '1', 1, 'M', 'F', DATE '2026-12-20', 99, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL),"
        " (7015, 1, 501, NULL, 1515, 'NF', '1', 1, 'A', 'D', DATE '2026-12-20', 1, NULL, NULL, 0, 0, 0, NULL,"
        "  NULL, NULL, NULL, NULL)",
        // a divergence written off on an invoice still "D": never listed; and a closed one with history
        "UPDATE vorna_mat.nota_entrada SET data_baixa_divergencia = TIMESTAMP '2026-12-21 10:00:00',"
        " usuario_baixa_divergencia = 'OPERADOR' WHERE sequencial_nota_entrada = 7015",
        "INSERT INTO vorna_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente) VALUES"
        " (1, 7010, 602), (2, 7011, 601)",
        "INSERT INTO vorna_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada, data,"
        " usuario, nome_tabela, nome_campo, valor_anterior, valor_novo) VALUES (1, 7002, TIMESTAMP '2026-12-21"
        " 11:00:00', 'OPERADOR', 'NOTA_ENTRADA', 'OBSERVACOES', NULL, 'corrigida')",
    };
    for (const char *s : sql) Sql(s);
}

// Each test gets a new list form, but the seeded rows are shared by the whole process. A test that
// changes a row, category, flag or function that another one reads has to put it back, which
// explains the restoring SQL at the end of many tests.
class Notas : public incomingtest::Entrada {
protected:
    void SetUp() override {
        // The static flag keeps the seed to one run per process; a second run would insert the
        // same keys again. It is set after the seed returns, so a seed that throws is not taken as
        // done.
        static bool semeado = false;
        Entrada::SetUp();
        if (!semeado) {
            SemeiaNotas();
            semeado = true;
        }
        lista = CreateForm<TF_NotasEntrada>(nullptr);
        // Chaves picks the company by moving the cursor of this dataset, so it has to be open
        // before the first call.
        lista->Q_Empresa->Open();
        // The period takes in the whole of December. Most invoices are booked on the 20th and fall
        // inside it, while 7012, booked on 30 November, misses it by one day.
        lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 12, 1));
        lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 31));
    }
    void TearDown() override {
        // The form goes before the base fixture is torn down, the reverse of the order in SetUp.
        lista->Free();
        Entrada::TearDown();
    }
    // The keys the list returns for a company (0: all) and key (0: any).
    QList<qint64> Chaves(qint64 empresa, qint64 chave = 0) {
        // Closing and reopening makes the current company, key parameter and check boxes take
        // effect, so a test can change a filter and simply call this again. The loop runs to the
        // end of the result, so a test that opened several rows must Locate its own before it
        // reads fields through F.
        data::TQuery *q = lista->Q_Nota_Entrada;
        q->Close();
        lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa);
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q->Open();
        QList<qint64> l;
        for (q->First(); !q->Eof(); q->Next()) l << q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsLargeInt();
        // Sorting lets the tests compare against ascending keys without depending on the order in
        // which the query returns its rows.
        std::sort(l.begin(), l.end());
        return l;
    }
    // The reference is to the live field of the list query, so it reads and writes whichever row
    // the cursor stands on at that moment. Dataset state still applies: a value can be set through
    // it after Edit.
    data::TField &F(const char *c) { return lista->Q_Nota_Entrada->FieldByName(QString::fromLatin1(c)); }
    TF_NotasEntrada *lista = nullptr;
};

TEST_F(Notas, SelectionRules) {
    // 7001 own-issue NF-e, 7002 cancelled, 7003 denied, 7009 restricted category of the user,
    // 7010 a customer return; not: 7004 open, 7005 divergent, 7006 origin X, 7007 another's company,
    // 7008 restricted without the user, 7011 a return of origin E, 7012 another period,
    // 7014 an index that does not exist, 7015 written off but still divergent, 7013 company 2
    EXPECT_EQ(Chaves(1), (QList<qint64>{7001, 7002, 7003, 7009, 7010}));
    // Company 0 lifts the company filter and adds 7013 of company 2. Invoice 7007 of company 9
    // stays out even then.
    EXPECT_EQ(Chaves(0), (QList<qint64>{7001, 7002, 7003, 7009, 7010, 7013}));
    EXPECT_EQ(Chaves(2), (QList<qint64>{7013}));
    // The key parameter narrows the list to one invoice.
    EXPECT_EQ(Chaves(1, 7002), (QList<qint64>{7002}));
    // Asking for an invoice by key does not get round the other filters: 7004 is open, 7005
    // divergent, 7012 outside the period and 7013 of another company, so each gives an empty list
    // for company 1.
    for (qint64 fora : {7004, 7005, 7012, 7013}) {
        SCOPED_TRACE(fora);
        EXPECT_TRUE(Chaves(1, fora).isEmpty());
    }
    // With both boxes off, situations C and R drop out: 7002 and 7003 leave, and the three
    // invoices with situation F remain.
    lista->CkbCanceladas->SetChecked(false);
    lista->CkbDenegadas->SetChecked(false);
    EXPECT_EQ(Chaves(1), (QList<qint64>{7001, 7009, 7010}));
    // The denied box is still off from the step above, so turning closed off and cancelled on
    // leaves 7002 alone.
    lista->CkbFechadas->SetChecked(false);
    lista->CkbCanceladas->SetChecked(true);
    EXPECT_EQ(Chaves(1), (QList<qint64>{7002}));
}

// The columns checked here are worked out from rows linked to the invoice. For 7001 the seed leads
// from rural property 1 to its postal code, then to city 20 and so to GO, and its fiscal note 1
// carries the two correction letters counted in CCE.
TEST_F(Notas, DerivedColumns) {
    Chaves(1);
    data::TQuery *q = lista->Q_Nota_Entrada;
    // One row of expected values per invoice. The empty strings are real expectations and are
    // compared like the others; they do not mean that the column is skipped.
    struct Caso {
        qint64 chave;
        const char *uf, *nome, *descSituacao, *formaEmissao;
        int codigo, emitente, cce, enquadramento;
        const char *origem;
    };
    // Invoice 7001 has situation F but its own-issue fiscal note has A, and the note wins:
    // AUTORIZADA. A null emission form on that note reads NORMAL. Invoice 7002 also has a note,
    // with emission form 1 and issuer 1, yet its form column stays empty and its situation comes
    // from the invoice.
    const Caso casos[] = {
        // the producer's farm lies in Goiás; the own-issue NF-e is authorised with two letters
        {7001, "GO", "João Batista Pecuarista", "AUTORIZADA", "NORMAL", 503, 0, 2, 0, ""},
        // a third party's cancelled NF-e: the invoice's own situation
        {7002, "MT", "Rações Pantanal Ltda", "CANCELADA", "", 501, 1, 0, 2, ""},
        // no NF-e: issuer 1
        {7003, "MT", "Rações Pantanal Ltda", "DENEGADA", "", 501, 1, 0, 2, ""},
        // the return: the client's state and name, a final consumer
        {7010, "GO", "Maria Consumidora", "FECHADA", "", 602, 1, 0, 1, "DEVOLUCAO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        // A failed Locate has to end the test, since the checks below would otherwise read some
        // other invoice's row.
        ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), c.chave));
        EXPECT_EQ(F("UF_CLIENTE_FORNECEDOR").AsString(), QString::fromLatin1(c.uf));
        // Names hold accented letters in UTF-8, and fromLatin1 would split each of those into two
        // characters. The state and origin codes are plain ASCII, so either conversion gives the
        // same text for them.
        EXPECT_EQ(F("NOME_CLIENTE_FORNECEDOR").AsString(), QString::fromUtf8(c.nome));
        EXPECT_EQ(F("CODIGO_CLIENTE_FORNECEDOR").AsInteger(), c.codigo);
        EXPECT_EQ(F("DESC_SITUACAO").AsString(), QString::fromUtf8(c.descSituacao));
        EXPECT_EQ(F("DESC_FORMA_EMISSAO").AsString(), QString::fromUtf8(c.formaEmissao));
        EXPECT_EQ(F("EMITENTE").AsInteger(), c.emitente);
        EXPECT_EQ(F("CCE").AsInteger(), c.cce);
        EXPECT_EQ(F("ENQUADRAMENTO").AsInteger(), c.enquadramento);
        EXPECT_EQ(F("DESC_ORIGEM").AsString(), QString::fromLatin1(c.origem));
        EXPECT_EQ(F("FORMA_CALCULO_DIFAL").AsString(), QStringLiteral("U"));
    }
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 7001));
    EXPECT_EQ(F("CRIACAO").AsString(), QStringLiteral("OPERADOR 20/12/2026 08:30"));
    EXPECT_EQ(F("PROPRIEDADE_RURAL").AsString(), QStringLiteral("Fazenda Boa Vista"));
    EXPECT_EQ(F("CODIGO_MODELO_DOCUMENTO").AsString(), QStringLiteral("55"));
    // DisplayText is the formatted value the user sees, so this checks the field's format as well
    // as the amount: 1500 becomes 1.500,00.
    EXPECT_EQ(F("VALOR_TOTAL").DisplayText(), QStringLiteral("1.500,00"));
    // The mask has 44 digit places: 2, 4, 14, 2, 3, 9, 9 and 1. The 0 after the first semicolon
    // keeps the separators out of the stored value, and the underscore marks the blanks.
    EXPECT_EQ(F("CHAVE_ACESSO_NFE").EditMask,
              QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
    // a written-off divergence reads as closed, whatever the situation
    Sql("UPDATE vorna_mat.nota_entrada SET data_baixa_divergencia = TIMESTAMP '2026-12-21 10:00:00' WHERE"
        " sequencial_nota_entrada = 7002");
    // The open dataset still holds the values from before the update, so the invoice is fetched
    // again.
    Chaves(1, 7002);
    // Only the description changes to closed; the stored situation code beside it stays C.
    EXPECT_EQ(F("DESCRICAO_SITUACAO").AsString(), QStringLiteral("FECHADA"));
    EXPECT_EQ(F("SITUACAO").AsString(), QStringLiteral("C"));
    // The write-off is removed because other tests count on 7002 being a plain cancelled invoice.
    Sql("UPDATE vorna_mat.nota_entrada SET data_baixa_divergencia = NULL WHERE sequencial_nota_entrada = 7002");
    Chaves(1);
    // the category's document model when the invoice has none
    ASSERT_TRUE(q->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 7003));
    // Invoice 7003 was seeded with no document model. Its category 1 points to model 1, whose code
    // is 01.
    EXPECT_EQ(F("CODIGO_MODELO_DOCUMENTO").AsString(), QStringLiteral("01"));
}

// The flag tells whether an invoice has change history. It must be refreshed while browsing
// without turning the row into a pending change, or merely scrolling would trigger the save checks
// and a write.
TEST_F(Notas, HistoryFlagIsSetWithoutAPost) {
    // 7002 has a history row; the list shows 1 already, and a stale 0 is refreshed in the cache only
    Chaves(1, 7002);
    EXPECT_EQ(F("HISTORICO").AsInteger(), 1);
    // (the database records the changes other tests save to 7003)
    Sql("DELETE FROM vorna_mat.historico_alteracao_nf_entrada WHERE sequencial_nota_entrada = 7003");
    Chaves(1, 7003);
    // With its history rows deleted before opening, the invoice loads with 0. This is the stale
    // value the next steps need.
    EXPECT_EQ(F("HISTORICO").AsInteger(), 0);
    Sql("INSERT INTO vorna_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada) VALUES"
        " (2, 7003)");
    // The handler is called directly, as if the cursor had just arrived on the row. The history
    // row was inserted after the query was opened, so the cached 0 can become 1 only by a new look
    // at the database.
    lista->Q_Nota_EntradaAfterScroll(lista->Q_Nota_Entrada);
    EXPECT_EQ(F("HISTORICO").AsInteger(), 1);
    // An ordinary Edit and Post would have left a pending update here.
    EXPECT_FALSE(lista->Q_Nota_Entrada->UpdatesPending());
    EXPECT_TRUE(dlg->Texts().isEmpty());   // no save check ran
    Sql("DELETE FROM vorna_mat.historico_alteracao_nf_entrada WHERE id_historico_alteracao = 2");
}

// Values go through the three stages of cached updates: Post keeps them in the dataset,
// ApplyUpdates writes them to the database and CommitUpdates clears the pending changes. Emptied
// fields are stored as defaults, and the carrier is written or kept according to the invoice's
// origin.
TEST_F(Notas, WriteBackStoresEmptiesAndKeepsTheCarrierOfOriginD) {
    Chaves(1, 7002);   // origin D, carrier 9
    data::TQuery *q = lista->Q_Nota_Entrada;
    q->Edit();
    F("DESCONTOS").Clear();
    F("FRETE").Clear();
    F("CONFERIDA").Clear();
    // Client code 0 stands for no client and must reach the table as NULL, not as a reference to a
    // client numbered 0.
    F("CODIGO_CLIENTE").SetValue(0);
    // The invoice has origin D, so this 77 must be dropped on writing and the seeded carrier 9
    // kept.
    F("SEQUENCIAL_TRANSPORTADORA").SetValue(77);
    F("OBSERVACOES").SetValue(QStringLiteral("conferida na portaria"));
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    // The result is read from the table and not from the dataset, which would show the values as
    // they were typed.
    const auto linha = testdb::Rows(
        "SELECT descontos, frete, conferida, codigo_cliente, sequencial_transportadora, observacoes FROM "
        "vorna_mat.nota_entrada WHERE sequencial_nota_entrada = 7002");
    // The lines below index the first row, so the test must stop here if there is none.
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(R(linha[0][0].toString().toLatin1().constData()), R("0"));
    EXPECT_EQ(R(linha[0][1].toString().toLatin1().constData()), R("0"));
    // A cleared checked flag is stored as N, just as the cleared discount and freight are stored
    // as 0.
    EXPECT_EQ(linha[0][2].toString(), QStringLiteral("N"));
    // A NULL column arrives as an invalid QVariant, which sets it apart from a stored 0.
    EXPECT_FALSE(linha[0][3].isValid());
    EXPECT_EQ(linha[0][4].toString(), QStringLiteral("9"));
    EXPECT_EQ(linha[0][5].toString(), QStringLiteral("conferida na portaria"));
    // another origin takes the new carrier
    Chaves(1, 7003);
    // Invoice 7003 has origin R and no carrier, so here the same 77 has to be written.
    q->Edit();
    F("SEQUENCIAL_TRANSPORTADORA").SetValue(77);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(testdb::Scalar("SELECT sequencial_transportadora FROM vorna_mat.nota_entrada WHERE "
                             "sequencial_nota_entrada = 7003")
                  .toString(),
              QStringLiteral("77"));
}

// Each case makes one forbidden change and posts it. A refusal has to show exactly one message,
// raise EAbort, leave the dataset in edit state so the user can correct the value, and leave the
// database row as it was.
TEST_F(Notas, SaveChecksRefuseWithTheirMessage) {
    // The change is a function that receives the form, so it can run after the loop has opened the
    // right invoice. An empty message marks the category case, whose text is put together in the
    // loop.
    struct Caso {
        const char *nome;
        qint64 chave;
        std::function<void(TF_NotasEntrada *)> muda;
        QString mensagem;
        TMsgDlgType tipo;
        const char *foco;   // the control focused, "" none
        bool dados;
    };
    // The explicit reference return type matters: a plain lambda would deduce a copy of the field,
    // and the change would not reach the dataset.
    auto campo = [](TF_NotasEntrada *l, const char *c) -> data::TField & {
        return l->Q_Nota_Entrada->FieldByName(QString::fromLatin1(c));
    };
    // In the date case the issue date becomes the 21st while 7001 was received on the 20th, one
    // day too late. In the category case 7002 moves from 40, which prints return notes, to 1,
    // which does not.
    const Caso casos[] = {
        {"sem modelo", 7003, [&](TF_NotasEntrada *l) { campo(l, "CODIGO_MODELO_DOCUMENTO").Clear(); },
         QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "), mtError, "DBEdtModeloDocumento",
         true},
        {"renumerar NF-e autorizada, mesmo trocando o fornecedor", 7001,
         [&](TF_NotasEntrada *l) {
             // The fiscal note linked to 7001 is authorised and of the company's own issue, so its
             // number 1001 may no longer change.
             campo(l, "NOTA_ENTRADA").SetValue(1002);
             // The supplier is changed in the same edit to show that a new supplier does not get
             // the renumbering past the check.
             campo(l, "CODIGO_FORNECEDOR").SetValue(501);
         },
         QStringLiteral("Esta nota já foi transmitida, impossível alterar sua numeração!"), mtError, "DBEdit4", false},
        {"emissão depois da entrada", 7001,
         [&](TF_NotasEntrada *l) { campo(l, "DATA_EMISSAO").SetValue(QDate(2026, 12, 21)); },
         QStringLiteral("ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!"), mtError, "", false},
        {"categoria que imprime para uma que não", 7002,
         [&](TF_NotasEntrada *l) { campo(l, "SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(1); },
         QString(), mtError, "", false},
    };
    // the category change cases start from categories of their own
    Sql("UPDATE vorna_mat.nota_entrada SET id_categoria_nota_entrada = 40 WHERE sequencial_nota_entrada = 7002");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Messages of the previous case are dropped so that the count of one below belongs to this
        // case alone.
        dlg->ClearMessages();
        Chaves(0, c.chave);
        data::TQuery *q = lista->Q_Nota_Entrada;
        ASSERT_FALSE(q->IsEmpty());
        // The whole row is kept as JSON text, so a change in any column would show in the
        // comparison at the end of the case.
        const QString antes = testdb::Scalar("SELECT row_to_json(n)::text FROM vorna_mat.nota_entrada n WHERE "
                                             "sequencial_nota_entrada = $1",
                                             {c.chave})
                                  .toString();
        q->Edit();
        c.muda(lista);
        // EAbort is the silent exception: it stops the post without a message of its own, so the
        // one message counted below comes from the check.
        EXPECT_THROW(q->Post(), data::EAbort);
        ASSERT_EQ(dlg->Messages().size(), 1u);
        const QString esperada = c.mensagem.isEmpty()
                                     ? QStringLiteral("Não é possível alterar a categoria 40 que imprime nota, para a 1 "
                                                      "que não imprime!")
                                     : c.mensagem;
        EXPECT_EQ(dlg->Last().text, esperada);
        EXPECT_EQ(dlg->Last().type, c.tipo);
        EXPECT_EQ(q->State(), data::TDataSetState::dsEdit);
        TF_NotasEntradaDetalhe *d = lista->F_NotasEntradaDetalhe;
        // The test on the first character skips the cases with an empty control name, for which no
        // focus is expected.
        if (*c.foco) EXPECT_EQ(d->ActiveControl(), d->FindComponent(QString::fromLatin1(c.foco)));
        if (c.dados) EXPECT_EQ(d->PageControl1->ActivePage(), d->TabSheet1);
        // Cancel drops the refused values, so the next case starts from a clean edit.
        q->Cancel();
        EXPECT_EQ(testdb::Scalar("SELECT row_to_json(n)::text FROM vorna_mat.nota_entrada n WHERE "
                                 "sequencial_nota_entrada = $1",
                                 {c.chave})
                      .toString(),
                  antes);
    }
    // Category 1 is the seeded one, which the other tests expect on 7002.
    Sql("UPDATE vorna_mat.nota_entrada SET id_categoria_nota_entrada = 1 WHERE sequencial_nota_entrada = 7002");
}

// These checks need more background than the seed gives: purchase orders, bulletins with their
// orders, and accounts with their cost objects. Each case is arranged so that the earlier checks
// pass and the one it names is the first to refuse.
TEST_F(Notas, MoreSaveChecksInTheirOrder) {
    const char *sql[] = {
        "INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao,"
        " validar_emissao_ordem_compra, id_modelo_documento_efd) VALUES (43, 43, 'Valida ordem de compra', 1, 1)",
        "INSERT INTO vorna_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor,"
        " data_emissao) VALUES (2026, 77, 1, 501, DATE '2026-12-19')",
        "INSERT INTO vorna_mat.ordem_compra_entregue (id_ordem_compra_entregue, ano_ordem_compra, numero_ordem_compra,"
        " sequencial_nota_entrada) VALUES (77, 2026, 77, 7003)",
        "INSERT INTO vorna_ven.pedido (sequencial_pedido, numero_pedido, data_faturamento) VALUES"
        " (501, 5501, DATE '2026-12-10'), (502, 5502, DATE '2026-12-15'), (503, 5503, DATE '2026-12-05')",
        // the first bulletin names its order; the second lists the orders of its items
        "INSERT INTO vorna_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada,"
        " sequencial_pedido) VALUES (1, 7010, 501), (2, 7010, NULL)",
        "INSERT INTO vorna_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,"
        " sequencial_pedido) VALUES (1, 2, 502), (2, 2, 503)",
        "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES"
        " (3101, 'Insumos', 1, 1), (3102, 'Sem conta', 1, 1)",
        "INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (1, 'Abate', 1),"
        " (2, 'Desossa', 1), (3, 'Frota', 1)",
        "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
        " possui_centro_custo) VALUES (9001, 1, '3101', 'Insumos', 1)",
        "INSERT INTO vorna_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES"
        " (9001, 1), (9001, 2)",
    };
    for (const char *c : sql) Sql(c);
    // Category 40 prints return notes, which locks the series, kind and number of 7002. Category
    // 43 turns on the purchase order check for 7003.
    Sql("UPDATE vorna_mat.nota_entrada SET id_categoria_nota_entrada = 40 WHERE sequencial_nota_entrada = 7002");
    Sql("UPDATE vorna_mat.nota_entrada SET id_categoria_nota_entrada = 43 WHERE sequencial_nota_entrada = 7003");
    // Fetched before the table of cases because the cases hold pointers to this form's controls.
    TF_NotasEntradaDetalhe *d = lista->F_NotasEntradaDetalhe;
    // Here a null control means that focus is not checked. The flag at the end asks for the first
    // tab to be the active page after the refusal.
    struct Caso {
        const char *nome;
        qint64 chave;
        std::function<void()> muda;
        QString mensagem;
        TMsgDlgType tipo;
        TWinControl *foco;
        bool dados;
    };
    // The purchase order is dated the 19th, so an issue date of the 18th is too early. Return 7010
    // covers orders billed on the 10th, the 15th and the 5th; an issue date of the 12th is after
    // two of them but before the 15th, so order 5502 is named. The asset case goes from category
    // 21 to 41, which generates assets.
    const Caso casos[] = {
        {"série numa categoria que imprime devolução", 7002, [&] { F("SERIE").SetValue(QStringLiteral("3")); },
         QStringLiteral("Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota "
                        "Devolução! Pois notas com esta opção são transmitidas!"),
         mtError, d->DBEdit4, false},
        {"ordem de compra emitida depois da nota", 7003,
         [&] { F("DATA_EMISSAO").SetValue(QDate(2026, 12, 18)); },
         QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"), mtError,
         nullptr, false},
        // the first order (billed on 10/12) would pass; the latest one is named
        {"devolução antes do último faturamento", 7010,
         [&] { F("DATA_EMISSAO").SetValue(QDate(2026, 12, 12)); },
         QStringLiteral("ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do "
                        "pedido devolvido! Pedido: 5502 Data Faturamento: 15/12/2026"),
         mtError, nullptr, false},
        {"objeto de custo fora da conta", 7009,
         [&] {
             // The unified chart switch belongs to the detail form and outlives the edit, so the
             // loop sets it back to 0 after each case.
             d->plano_contas_unificado = 1;
             F("CODIGO_EMPENHO").SetValue(3101);
             // Commitment 3101 leads to account 9001, which allows cost objects 1 and 2. Object 3
             // exists and is active but is not linked to that account, so it is refused.
             F("CODIGO_OBJETO_CUSTO").SetValue(3);
         },
         QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError,
         nullptr, false},
        {"empenho sem conta da empresa", 7009,
         [&] {
             d->plano_contas_unificado = 1;
             // Commitment 3102 exists and is active but has no account row for the company. This
             // refusal is therefore about the account and not about a missing commitment.
             F("CODIGO_EMPENHO").SetValue(3102);
         },
         QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                        "necessário configurá-la no cadastro de Plano de Contas! "),
         mtError, nullptr, false},
        {"categoria que só difere no patrimônio", 7009,
         [&] { F("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(41); },
         QStringLiteral("Não é possível alterar a categoria 21 que Não Gera Patrimonio/Bem, para a 41 que Gera "
                        "Patrimonio/Bem!"),
         mtError, nullptr, false},
        {"chave de acesso vazia", 7001, [&] { d->DBEdit_ChaveAcessoNFe->SetEnabled(true); },
         QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"), mtWarning,
         d->DBEdit_ChaveAcessoNFe, true},
        {"série com letra em documento eletrônico", 7001,
         [&] {
             d->DBEdit_ChaveAcessoNFe->SetEnabled(true);
             // A filled key gets past the empty-key check of the case before, so that the series
             // is what fails.
             F("CHAVE_ACESSO_NFE").SetValue(QStringLiteral("51261204252011000110550010000010011000010011"));
             F("SERIE").SetValue(QStringLiteral("A1"));
             // The invoice already has number 1001, so setting it again is not a renumbering and
             // does not set off the refusal for transmitted notes.
             F("NOTA_ENTRADA").SetValue(1001);
         },
         QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"), mtWarning,
         d->DBEdit44, true},
        {"estado sem órgão da Sefaz", 7001,
         [&] {
             d->DBEdit_ChaveAcessoNFe->SetEnabled(true);
             // Key and series are both acceptable this time, which lets the save reach the state
             // check. Invoice 7001 belongs to GO, and the seed gives GO agency code 0, which
             // counts as not filled in.
             F("CHAVE_ACESSO_NFE").SetValue(QStringLiteral("51261204252011000110550010000010011000010011"));
         },
         QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado GO, Essa Código deve ser "
                        "informado no Cadastro de estado!"),
         mtWarning, nullptr, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg->ClearMessages();
        // Page and focus are cleared first; otherwise what the previous case left behind could
        // satisfy the focus and page checks below.
        d->PageControl1->SetActivePage(nullptr);
        d->SetActiveControl(nullptr);
        Chaves(0, c.chave);
        data::TQuery *q = lista->Q_Nota_Entrada;
        ASSERT_FALSE(q->IsEmpty());
        q->Edit();
        c.muda();
        EXPECT_THROW(q->Post(), data::EAbort);
        ASSERT_EQ(dlg->Messages().size(), 1u);
        EXPECT_EQ(dlg->Last().text, c.mensagem);
        EXPECT_EQ(dlg->Last().type, c.tipo);
        EXPECT_EQ(q->State(), data::TDataSetState::dsEdit);
        if (c.foco) EXPECT_EQ(d->ActiveControl(), c.foco);
        if (c.dados) EXPECT_EQ(d->PageControl1->ActivePage(), d->TabSheet1);
        q->Cancel();
        // The switch and the access key control are set back here because Cancel restores the
        // dataset's fields but not the state of the form.
        d->plano_contas_unificado = 0;
        d->DBEdit_ChaveAcessoNFe->SetEnabled(false);
    }
    // Both invoices return to their seeded category. The purchase orders, bulletins and accounts
    // inserted above stay in the database.
    Sql("UPDATE vorna_mat.nota_entrada SET id_categoria_nota_entrada = 1 WHERE sequencial_nota_entrada IN (7002, 7003)");
}

// Two accounts show the two automatic changes made on posting. Account 9201 uses cost centres and
// has a single cost object, 11, which is filled in; account 9202 uses none, so a cost object typed
// for it is removed.
TEST_F(Notas, UnifiedChartSetsTheAccountsOnlyCostObjectAndClearsOneWithoutCostCentre) {
    Sql("INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES"
        " (3201, 'Manutenção', 1, 1), (3202, 'Fretes', 1, 1)");
    Sql("INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (11, 'Manutenção', 1)");
    Sql("INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
        " possui_centro_custo) VALUES (9201, 1, '3201', 'Manutenção', 1), (9202, 1, '3202', 'Fretes', 0)");
    Sql("INSERT INTO vorna_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (9201, 11)");
    TF_NotasEntradaDetalhe *d = lista->F_NotasEntradaDetalhe;
    d->plano_contas_unificado = 1;
    Chaves(1, 7009);
    data::TQuery *q = lista->Q_Nota_Entrada;
    q->Edit();
    F("CODIGO_EMPENHO").SetValue(3201);
    q->Post();
    EXPECT_EQ(F("CODIGO_OBJETO_CUSTO").AsInteger(), 11);
    // With a single permitted value there is nothing to choose, so the control is disabled as
    // well.
    EXPECT_FALSE(d->DBEdtObjetoCusto->Enabled());
    q->Edit();
    F("CODIGO_EMPENHO").SetValue(3202);
    // The cost object is typed again on purpose, so that the null below shows the post clearing
    // it.
    F("CODIGO_OBJETO_CUSTO").SetValue(11);
    q->Post();
    EXPECT_TRUE(F("CODIGO_OBJETO_CUSTO").IsNull());
    EXPECT_TRUE(dlg->Texts().isEmpty());
    // Both posts stayed in the cache, and cancelling them here means that 7009 is never written.
    q->CancelUpdates();
    d->plano_contas_unificado = 0;
}

// Each case breaks the seeded item in one way and lists every message expected, in order. The item
// already carries PIS code 50, which a natural person may not have, so a case whose list lacks
// that message also shows that the post stopped before reaching that check.
TEST_F(Notas, AnItemIsPostedOnlyWhenItsFiscalRulesPassInTheirOrder) {
    // 7001 is bought from producer 503, a natural person
    Sql("INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,"
        " ncm, codigo_natureza_operacao, codigo_tipo_credito, codigo_base_credito, codigo_situacao_tributaria,"
        " situacao_tributaria_ipi, situacao_tributaria_pis, icms, valor_icms_nfe, ipi, valor_ipi_nfe,"
        " aliquota_percentual_pis, aliquota_percentual_cofins, valor_pis_nfe, valor_cofins_nfe) VALUES"
        " (70011, 7001, 9001, 10, '01022990', 1.101, 1, 2, '000', '00', '50', 12, 120, 5, 50, 1.65, 7.6, 16.5, 76)");
    Chaves(1, 7001);
    TF_NotasEntradaDetalhe *d = lista->F_NotasEntradaDetalhe;
    data::TQuery *i = d->Q_Item_Entrada;
    i->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(7001);
    i->Open();
    // The cases edit the current row, so exactly the one inserted item must be loaded.
    ASSERT_EQ(i->RecordCount(), 1);
    auto campo = [&](const char *c) -> data::TField & { return i->FieldByName(QString::fromLatin1(c)); };
    const QString icms = QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
    const QString ipi = QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
    struct Caso {
        const char *nome;
        std::function<void()> muda;
        QStringList mensagens;
    };
    // Operation code 1.101 is an incoming one and 5.101 an outgoing one. In the credit case both
    // base 14 and type 3 are not permitted, yet only the base is reported. The last case changes
    // nothing, as the seeded code 50 is enough for a refusal.
    const Caso casos[] = {
        {"CFOP de saída", [&] { campo("CODIGO_NATUREZA_OPERACAO").SetValue(5.101); },
         {QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! ")}},
        {"diferimento acima de 100", [&] { campo("ICMS_DIFERIDO").SetValue(150); },
         {QStringLiteral("O percentual de ICMS diferido deve estar entre 0 e 100. Por favor verifique!")}},
        // the base is checked before the type
        {"base e tipo de crédito não permitidos", [&] {
             campo("CODIGO_BASE_CREDITO").SetValue(14);
             campo("CODIGO_TIPO_CREDITO").SetValue(3);
         },
         {QStringLiteral("Base de Crédito não permitido para o CFOP 1.101! ")}},
        // the ICMS message does not stop the save; the IPI one does
        {"alíquotas de ICMS e IPI zeradas", [&] {
             campo("ICMS").SetValue(0);
             campo("IPI").SetValue(0);
         },
         {icms, ipi}},
        {"PIS/COFINS de pessoa física", [] {},
         {QStringLiteral("Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o "
                         "parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de "
                         "Pis/Cofins.")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg->ClearMessages();
        i->Edit();
        c.muda();
        EXPECT_THROW(i->Post(), data::EAbort);
        // The whole list is compared, so an extra message or a different order fails too.
        EXPECT_EQ(dlg->Texts(), c.mensagens);
        // The item returns to its seeded values, so faults do not add up from one case to the
        // next.
        i->Cancel();
    }
    // a code the natural person may take: posted, with the NCM and the direct application
    dlg->ClearMessages();
    // The direct application flag comes from this check box on the form and not from a field set
    // by the test; it is expected as 1 in the posted item.
    d->CheckBox1->SetChecked(true);
    i->Edit();
    campo("SITUACAO_TRIBUTARIA_PIS").SetValue(QStringLiteral("73"));
    campo("QUANTIDADE").SetValue(12);
    i->Post();
    EXPECT_TRUE(dlg->Texts().isEmpty());
    EXPECT_EQ(campo("NCM").AsString(), QStringLiteral("01022990"));
    EXPECT_EQ(campo("APLICACAO_DIRETA").AsInteger(), 1);
    // Posting an item has to mark the detail form as changed.
    EXPECT_TRUE(d->v_AlterouQuery);
    i->ApplyUpdates();
    i->CommitUpdates();
    // The three columns are joined into one text so that a single query checks them. Joining with
    // a NULL gives NULL, so a column left empty would fail the comparison, and the integer cast
    // removes decimals from the quantity.
    EXPECT_EQ(testdb::Scalar("SELECT situacao_tributaria_pis || '/' || aplicacao_direta || '/' || quantidade::int FROM"
                             " vorna_mat.item_entrada WHERE id_item_entrada = 70011")
                  .toString(),
              QStringLiteral("73/1/12"));
    i->Close();
    Sql("DELETE FROM vorna_mat.item_entrada WHERE id_item_entrada = 70011");
}

// The mask of the invoice number depends on two settings: the company's mask and the country in
// the configuration. The mask is stored first, and the field must still have no format until the
// country is changed as well.
TEST_F(Notas, NumberMaskOfTheCompanyUnderCountry5860) {
    Sql("INSERT INTO vorna_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento) VALUES (1,"
        " '000-000-0000000') ON CONFLICT (codigo_empresa) DO UPDATE SET mascara_numero_documento ="
        " EXCLUDED.mascara_numero_documento");
    // The country in use is kept so that it can be put back at the end, whatever it was.
    const QVariant pais = testdb::Scalar("SELECT codigo_pais_empresa FROM vorna.config_vorna");
    Chaves(1);
    EXPECT_TRUE(F("NOTA_ENTRADA").DisplayFormat.isEmpty());
    Sql("UPDATE vorna.config_vorna SET codigo_pais_empresa = '5860'");
    // An open configuration dataset would go on giving the old country; once closed, it has to be
    // read again when the list is next opened.
    lista->Q_ConfigVorna->Close();
    Chaves(0);   // "<Todas>": the current company's mask
    EXPECT_EQ(F("NOTA_ENTRADA").DisplayFormat, QStringLiteral("000-000-0000000"));
    EXPECT_EQ(F("NOTA_ENTRADA").EditMask, QStringLiteral("000-000-0000000"));
    // The saved value is bound as a parameter, so it needs no quoting.
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = $1", {pais});
}

// Posting looks up the supplier and client codes from the registration numbers typed. The marks
// are ignored in the search, so the formatted number finds supplier 504. Equal issue and entry
// dates are accepted, since the refusal applies to an issue date later than the entry.
TEST_F(Notas, SaveFillsCodesFromTheCnpjAndPassesEqualDates) {
    Chaves(1, 7003);
    data::TQuery *q = lista->Q_Nota_Entrada;
    q->Edit();
    F("CGC_FORNECEDOR").SetValue(QStringLiteral("61.585.865/0001-51"));   // typed with marks
    F("CGC_CLIENTE").SetValue(QStringLiteral("99999999000191"));          // no such client
    F("DATA_EMISSAO").SetValue(QDate(2026, 12, 20));
    F("DATA_ENTRADA").SetValue(QDate(2026, 12, 20));
    q->Post();
    EXPECT_EQ(F("CODIGO_FORNECEDOR").AsInteger(), 504);
    // AsInteger gives 0 for a null field as well as for a stored 0, so this accepts either as no
    // client.
    EXPECT_EQ(F("CODIGO_CLIENTE").AsInteger(), 0);
    EXPECT_TRUE(dlg->Texts().isEmpty());
    // The posted values were needed only for the checks above; dropping them keeps 7003 unchanged
    // in the database.
    q->CancelUpdates();
}

// Grava writes the header and then calls a database procedure, and the two must succeed or fail
// together. The procedure is replaced by one that raises an error, to show that the header text
// written before it does not survive.
TEST_F(Notas, ProcedureFailureRollsTheSaveBack) {
    Chaves(1, 7003);
    TF_NotasEntradaDetalhe *d = lista->F_NotasEntradaDetalhe;
    // Grava works on the form's MainTable, so it has to be set before the call.
    d->MainTable = lista->Q_Nota_Entrada;
    lista->Q_Nota_Entrada->Edit();
    F("OBSERVACOES").SetValue(QStringLiteral("não deve ficar"));
    // The real function is renamed and not dropped, so it can be brought back intact afterwards.
    Sql("ALTER FUNCTION vorna_mat.atualiza_nota_entrada(numeric) RENAME TO atualiza_nota_entrada_real");
    Sql("CREATE FUNCTION vorna_mat.atualiza_nota_entrada(numeric) RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE"
        " EXCEPTION 'falhou'; END $$");
    Sql("GRANT EXECUTE ON FUNCTION vorna_mat.atualiza_nota_entrada(numeric) TO vorna_user");
    EXPECT_ANY_THROW(d->Grava());
    // The replacement must go first: PostgreSQL does not allow two functions with the same name
    // and argument types in one schema.
    Sql("DROP FUNCTION vorna_mat.atualiza_nota_entrada(numeric)");
    Sql("ALTER FUNCTION vorna_mat.atualiza_nota_entrada_real(numeric) RENAME TO atualiza_nota_entrada");
    // The column is still NULL, so the header write was undone along with the failed call.
    EXPECT_FALSE(testdb::Scalar("SELECT observacoes FROM vorna_mat.nota_entrada WHERE sequencial_nota_entrada = 7003")
                     .isValid());
    // the same save with the real procedure writes the header and then its totals
    d->Grava();
    // There was no second Edit: after the failure the dataset still holds the typed text, and
    // calling Grava again is enough to save it.
    EXPECT_EQ(testdb::Scalar("SELECT observacoes FROM vorna_mat.nota_entrada WHERE sequencial_nota_entrada = 7003")
                  .toString(),
              QStringLiteral("não deve ficar"));
}

// Opening an invoice from the approval desk must show the editor without its save button and write
// nothing. A trigger and a failing procedure turn any attempt to write into an error, so the proof
// does not rest on comparing values alone.
TEST_F(Notas, TheDeskOpensTheEditorReadOnly) {
    std::vector<QString> nomes;
    // Both start as true, so the false expected at the end can come only from the hook having seen
    // the editor.
    bool gravaVisivel = true, empresaHabilitada = true;
    // The hook receives each modal form in turn, notes its name and state, and closes it, so the
    // test does not wait for a user.
    dlg->OnModal = [&](TCustomForm *f) {
        nomes.push_back(f->Name());
        if (auto *d = dynamic_cast<TF_NotasEntradaDetalhe *>(f)) {
            gravaVisivel = d->Grava1->Visible();
            empresaHabilitada = d->DBEdit5->Enabled();
        }
        f->Close();
    };
    const QString antes = testdb::Scalar("SELECT row_to_json(n)::text FROM vorna_mat.nota_entrada n WHERE "
                                         "sequencial_nota_entrada = 7001")
                              .toString();
    // a write to the invoice or a call of its procedure would fail the view
    Sql("CREATE FUNCTION vorna_mat.recusa_escrita() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION"
        " 'escrita na consulta'; END $$");
    // The function already exists at this point, as the trigger needs it. Firing before the row
    // change covers updates, inserts and deletes alike.
    Sql("CREATE TRIGGER consulta_sem_escrita BEFORE UPDATE OR INSERT OR DELETE ON vorna_mat.nota_entrada FOR EACH ROW"
        " EXECUTE FUNCTION vorna_mat.recusa_escrita()");
    // The same swap as in the rollback test, but here the replacement is there to be left
    // uncalled.
    Sql("ALTER FUNCTION vorna_mat.atualiza_nota_entrada(numeric) RENAME TO atualiza_nota_entrada_real");
    Sql("CREATE FUNCTION vorna_mat.atualiza_nota_entrada(numeric) RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE"
        " EXCEPTION 'chamada na consulta'; END $$");
    Sql("GRANT EXECUTE ON FUNCTION vorna_mat.atualiza_nota_entrada(numeric) TO vorna_user");
    // 7001 gets a history row: its flag is refreshed on opening, without a post
    Sql("INSERT INTO vorna_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada) VALUES"
        " (3, 7001)");
    // The macro catches an exception and records it as a failure, so the clean-up below still runs
    // and the trigger does not stay behind to break later writes.
    EXPECT_NO_THROW(aprovacao::ConsultaNotaEntrada(nullptr, 7001));
    Sql("DELETE FROM vorna_mat.historico_alteracao_nf_entrada WHERE id_historico_alteracao = 3");
    Sql("DROP FUNCTION vorna_mat.atualiza_nota_entrada(numeric)");
    Sql("ALTER FUNCTION vorna_mat.atualiza_nota_entrada_real(numeric) RENAME TO atualiza_nota_entrada");
    // The trigger goes before its function, because PostgreSQL refuses to drop a function that a
    // trigger still uses.
    Sql("DROP TRIGGER consulta_sem_escrita ON vorna_mat.nota_entrada");
    Sql("DROP FUNCTION vorna_mat.recusa_escrita()");
    // A single name also shows that no other modal form was opened on the way.
    EXPECT_EQ(nomes, std::vector<QString>{QStringLiteral("F_NotasEntradaDetalhe")});
    EXPECT_FALSE(gravaVisivel);
    EXPECT_FALSE(empresaHabilitada);
    EXPECT_TRUE(dlg->Texts().isEmpty());
    EXPECT_EQ(testdb::Scalar("SELECT row_to_json(n)::text FROM vorna_mat.nota_entrada n WHERE "
                             "sequencial_nota_entrada = 7001")
                  .toString(),
              antes);
}

} // namespace

namespace {

// Tax rows are derived from the invoice's items and must be rebuilt after an item change the user
// confirmed. Three steps show this: a cancelled item edit leaves no rows, a confirmed one creates
// them, and a plain header save keeps them as they are.
TEST_F(Notas, AnItemChangeSavedByTheItemEditorRebuildsTheTaxRowsACancelDoesNot) {
    Sql("INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe) VALUES"
        " (70031, 7003, 9001, '000', 12, 100.005, 12.0006)");
    Chaves(1, 7003);
    TF_NotasEntradaDetalhe *d = lista->F_NotasEntradaDetalhe;
    d->MainTable = lista->Q_Nota_Entrada;
    d->Q_Item_Entrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(7003);
    d->Q_Item_Entrada->Open();
    // All tax rows of the invoice are folded into one text. With no rows string_agg gives NULL,
    // which becomes an empty string, so the same helper can show that nothing was built.
    auto linhas = [] {
        return testdb::Scalar("SELECT string_agg(codigo_tipo_imposto || '/' || codigo_tipo_tributacao || '/' ||"
                              " aliquota::float8 || '/' || base_calculo || '/' || imposto_creditado, ';') FROM"
                              " vorna_mat.v_tributacao_entrada WHERE sequencial_nota_entrada = 7003")
            .toString();
    };
    bool salvou = false;
    // This takes the place of the item editor. It reports a change both times, and only the
    // confirmation flag follows the outcome. The local variable is captured by reference, so
    // setting it to true later alters what the second call reports.
    d->AbreItem = [&](data::TQuery *) {
        d->v_AlterouQuery = true;
        d->v_ConfirmaAlteracao = salvou;
    };
    // The header is put into edit state before the item button is used, and the Cancel near the
    // end closes that edit.
    lista->Q_Nota_Entrada->Edit();
    d->b_modifica_itemClick(nullptr);   // the item editor was cancelled
    EXPECT_EQ(linhas(), QString());
    salvou = true;
    d->b_modifica_itemClick(nullptr);
    // The item was inserted with base 100.005 and tax 12.0006, and the tax row shows 100.01 and
    // 12.00, both to two decimals.
    EXPECT_EQ(linhas(), QStringLiteral("1/1/12/100.01/12.00"));
    // Both flags must be down again once the rows are rebuilt, or the next save would rebuild them
    // without a new item change.
    EXPECT_FALSE(d->v_RegeraTributacao);
    EXPECT_FALSE(d->v_ConfirmaAlteracao);
    // a plain save of the header does not rebuild them
    Sql("UPDATE vorna_mat.item_entrada SET valor_icms_nfe = 13 WHERE id_item_entrada = 70031");
    d->Grava();
    // The item's tax was set to 13 directly in the table just before the save. A rebuild would
    // have picked that up, so the unchanged 12.00 shows that none took place.
    EXPECT_EQ(linhas(), QStringLiteral("1/1/12/100.01/12.00"));
    lista->Q_Nota_Entrada->Cancel();
    d->Q_Item_Entrada->Close();
    Sql("DELETE FROM vorna_mat.item_entrada WHERE id_item_entrada = 70031");
    // The rows were read through a view but are deleted from the table that holds them, so that no
    // tax rows of 7003 are left behind.
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7003");
}

} // namespace
