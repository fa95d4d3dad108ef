// The four list statements of the approval desk on golden rows: kinds,
// sources and situations, and the rows every list leaves out.
#include "payables/approval/AprovacaoLista.h"
#include "payables/approval/AprovacaoRegras.h"
#include "frame/U_Rotinas_Banco.h"
#include "payables/approval/AprovacaoTeste.h"
#include "platform/data/Data.h"

#include <QDate>
#include <QSet>

using aprovacao::Situacao;
using aprovacaoteste::Sessao;

namespace {

class Lista : public Sessao {
protected:
    // Opens the list as the desk does and returns "T:1001"-style keys in order.
    QStringList Abre(Situacao s, double empresa = 0, double fornecedor = 0) {
        q = std::make_unique<data::TQuery>();
        // The period "today" is the server's date, as the approvals are written.
        const QDate hoje = DataServidor().date();
        aprovacao::AbreLista(*q, s, empresa, fornecedor, hoje, hoje, porChaveAte);
        QStringList chaves;
        for (q->First(); !q->Eof(); q->Next())
            chaves << q->FieldByName("TIPO").AsString() + ":" + q->FieldByName("CHAVE").AsString();
        return chaves;
    }
    // Moves to the row of the key.
    void Vai(const QString &tipoChave) {
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName("TIPO").AsString() + ":" + q->FieldByName("CHAVE").AsString() == tipoChave)
                return;
        FAIL() << "sem a linha " << tipoChave.toStdString();
    }
    QString Campo(const char *nome) { return q->FieldByName(nome).AsString(); }
    // Every value of every row of the open list, in order.
    QList<QStringList> Linhas() {
        QList<QStringList> linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList l;
            for (int i = 0; i < q->FieldCount(); ++i)
                l << q->Fields(i)->FieldName() + "=" +
                         (q->Fields(i)->IsNull() ? "<null>" : q->Fields(i)->AsString());
            linhas << l;
        }
        return linhas;
    }
    std::unique_ptr<data::TQuery> q;
    // The golden situations are small: the desk reads them by key; a limit
    // below any count reads them grouped.
    qint64 porChaveAte = aprovacao::kPorChaveAte;
    static constexpr qint64 kSempreAgrupada = -1;
};

const char *NomeDaForma(qint64 porChaveAte) {
    return porChaveAte < 0 ? "grouped" : "by key";
}

QSet<QString> Conjunto(const QStringList &l) {
    return QSet<QString>(l.begin(), l.end());
}

} // namespace

TEST_F(Lista, EachUserAndSituationListsExactlyItsRows) {
    struct Caso {
        const char *usuario;
        Situacao situacao;
        double fornecedor;
        QStringList esperado;
    };
    const Caso casos[] = {
        // Own (1030), subordinates' and redirected (1031) items; the subordinate's title
        // redirected elsewhere (1033) stays, his movement redirected elsewhere (2004)
        // leaves. Left out: no cost line (1010), forecast (1011), written off (1012),
        // open settlement (1013) also through a converted origin (1019), unfinished
        // invoice (1014), a subordinate without the flag (1032), movements of another
        // history (2002) or kind (2003), instructions (3002) and occurrences (4003) that
        // need no approval, an occurrence of a written-off title (4002).
        {"apv_aprovador",
         Situacao::Pendentes,
         0,
         {"T:1001", "T:1015", "T:1016", "T:1021", "T:1022", "T:1030", "T:1031", "T:1033", "M:2001", "I:3001",
          "O:4001"}},
        // The supplier filters titles and occurrences only.
        {"apv_aprovador",
         Situacao::Pendentes,
         10,
         {"T:1001", "T:1016", "T:1021", "T:1022", "T:1030", "T:1031", "T:1033", "M:2001", "I:3001",
          "O:4001"}},
        // 1017 is endorsed but he approved it already.
        {"apv_aprovador", Situacao::Vistados, 0, {"T:1002", "M:2005"}},
        {"apv_aprovador2", Situacao::Vistados, 0, {"T:1002", "T:1017", "M:2005"}},
        {"apv_aprovador", Situacao::Aprovados, 0, {"T:1003", "T:1018"}},
        {"apv_aprovador", Situacao::NaoAprovados, 0, {"T:1004"}},
        {"apv_aprovador2", Situacao::NaoAprovados, 0, {"T:1004"}},
        // Redirected to him: the title and the movement; nothing of the hierarchy.
        {"apv_destino", Situacao::Pendentes, 0, {"T:1033", "M:2004"}},
        // The superior without the flag sees only his own item, also when he redirected it.
        {"apv_chefe0", Situacao::Pendentes, 0, {"T:1031"}},
        {"apv_outro", Situacao::Pendentes, 0, {"T:1032"}},
        // Without an employee row nothing is listed, not even his own items.
        {"apv_semfunc", Situacao::Pendentes, 0, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + aprovacao::CodigoSituacao(c.situacao).toStdString() +
                     " fornecedor " + std::to_string(c.fornecedor));
        Como(c.usuario);
        const QStringList achado = Abre(c.situacao, 0, c.fornecedor);
        EXPECT_EQ(Conjunto(achado), Conjunto(c.esperado)) << achado.join(' ').toStdString();
        EXPECT_EQ(achado.size(), c.esperado.size());
    }
}

// Rows come by due date (an item's own date for the other kinds), then kind,
// then key: the kinds of one day in their letters' order, the titles of one
// day by key, a later day after a larger key.
TEST_F(Lista, RowsComeByDueDateThenKindThenKey) {
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET data_vencimento = CASE"
                 " WHEN sequencial_titulo_pagar IN (1030, 1031) THEN current_date"
                 " WHEN sequencial_titulo_pagar IN (1016, 1022) THEN current_date + 15"
                 " ELSE data_vencimento END");
    Como("apv_aprovador");
    EXPECT_EQ(Abre(Situacao::Pendentes),
              QStringList({"I:3001", "M:2001", "O:4001", "T:1030", "T:1031", "T:1001", "T:1015", "T:1016",
                           "T:1022", "T:1021", "T:1033"}));
}

TEST_F(Lista, TheCreatorListsHisOwnItemsAndACompanyFilterKeepsOnlyItsRows) {
    Como("apv_criador");
    EXPECT_TRUE(Abre(Situacao::Pendentes).contains("T:1001"));
    Como("apv_aprovador");
    EXPECT_EQ(Conjunto(Abre(Situacao::Pendentes, 2)), Conjunto({"T:1022"}));
}

TEST_F(Lista, ColumnsOfEachKind) {
    Abre(Situacao::Pendentes);
    struct Caso {
        const char *linha, *campo, *valor;
    };
    const Caso casos[] = {
        {"T:1001", "DESCRICAO_TIPO", "TIT"},
        {"T:1001", "ESPECIE", "DUP - NF1001"},
        {"T:1001", "RAZAO_SOCIAL_FORNECEDOR", "Fornecedor Dez"},
        {"T:1001", "VALOR", "101"},
        {"T:1001", "VALOR_ATUALIZADO", "106"},
        {"T:1001", "OBSERVACAO", "obs 1001 (Empenho:Manutenção) "},
        {"T:1001", "OCORRENCIAS", "2"},
        {"T:1001", "CRIACAO", "APV_CRIADOR"},
        {"T:1001", "SITUACAO_FECHAMENTO", "N"},
        {"T:1001", "TITULO_CONVERTIDO", "0"},
        {"T:1016", "ORIGEM", ""},
        {"T:1021", "ORDEM_ENTREGUE", "1"},
        {"T:1021", "CODIGO_EMPRESA_NOTA", "1"},
        {"T:1022", "TITULO_CONVERTIDO", "1"},
        {"T:1022", "SITUACAO_FECHAMENTO", "S"},
        {"T:1031", "APROVACAO_MODO", "A"}, // redirected: the current user's profile
        {"T:1031", "USUARIO_REDIRECIONAMENTO", "APV_APROVADOR"},
        {"M:2001", "DESCRICAO_TIPO", "MOV"},
        {"M:2001", "ESPECIE", "DOC2001"},
        {"M:2001", "RAZAO_SOCIAL_FORNECEDOR", "Manutenção"},
        {"M:2001", "SEQUENCIAL_CONTA_CORRENTE", "9"},
        {"M:2001", "OBSERVACAO", "Banco (Manutenção) - tarifa"},
        {"M:2001", "SEQUENCIAL_MOVIMENTO_BANCARIO", "2001"},
        {"M:2001", "TITULO_CONVERTIDO", "0"},
        {"M:2001", "APROVACAO_MODO", "N"}, // the creator's profile
        {"I:3001", "SEQUENCIAL_TITULO_RECEBER", "801"},
        {"I:3001", "ESPECIE", "DUP - R801"},
        {"I:3001", "RAZAO_SOCIAL_FORNECEDOR", "Desconto (10%)"},
        {"I:3001", "VALOR", "0"},
        {"I:3001", "SITUACAO_FECHAMENTO", "N"},
        {"I:3001", "SEQUENCIAL_INSTRUCAO_RECEBER", "3001"},
        {"O:4001", "SEQUENCIAL_TITULO_RECEBER", "1001"},
        {"O:4001", "RAZAO_SOCIAL_FORNECEDOR", "Abatimento (R$ 10)"},
        {"O:4001", "OCORRENCIAS", "2"},
        {"O:4001", "ID_HISTORICO_OCORRENCIA", "4001"},
        {"O:4001", "DESCRICAO_TIPO", "OCOR"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.linha) + " " + c.campo);
        Vai(c.linha);
        EXPECT_EQ(Campo(c.campo), QString::fromUtf8(c.valor));
    }
    EXPECT_EQ(q->FieldByName("TOTAL_DE_ITENS").AsInteger(), 11);
}

TEST_F(Lista, EndorsedOccurrencesShowTheCodesComplementAndApprovalsAreReadById) {
    testdb::Exec("UPDATE vorna_fin.historico_ocorrencia SET situacao_aprovacao = 'V' WHERE "
                 "id_historico_ocorrencia = 4001");
    Abre(Situacao::Vistados);
    Vai("O:4001");
    EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR"), "Abatimento (1)");

    Como("apv_vistador");
    Abre(Situacao::Aprovados);
    Vai("T:1018");
    EXPECT_EQ(Campo("APROVACAO1"), "APV_APROVADOR2");
    EXPECT_EQ(Campo("APROVACAO2"), "APV_APROVADOR");
    EXPECT_EQ(Campo("APROVACAO3"), "APV_DESTINO");
    EXPECT_EQ(Campo("USUARIO_APROVACAO"), "APV_DESTINO");
    Vai("T:1003");
    EXPECT_EQ(Campo("USUARIO_VISTO"), "APV_VISTADOR");
    EXPECT_EQ(Campo("APROVACAO2"), "");
    EXPECT_EQ(Campo("APROVACAO3"), "");
}

TEST_F(Lista, ApprovedAndRejectedListsFollowTheRecordsDates) {
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_aprovacao SET data = data - interval '10 days'"
                 " WHERE sequencial_titulo_pagar IN (1003, 1004)");
    EXPECT_EQ(Conjunto(Abre(Situacao::Aprovados)), Conjunto({"T:1018"}));
    // Without bounds the rejected list takes any date.
    EXPECT_EQ(Conjunto(Abre(Situacao::NaoAprovados)), Conjunto({"T:1004"}));
}

TEST_F(Lista, StatementsCarryTheProgramTagAndTheSupplierRegions) {
    for (Situacao s :
         {Situacao::Pendentes, Situacao::Vistados, Situacao::Aprovados, Situacao::NaoAprovados}) {
        for (aprovacao::Forma f : {aprovacao::Forma::Agrupada, aprovacao::Forma::PorChave}) {
            const QString t = aprovacao::TextoLista(s, f);
            EXPECT_TRUE(t.startsWith("SELECT /*PRG# 3454*/"));
            EXPECT_EQ(t.count("UNION ALL"), 11);
            EXPECT_EQ(t.count("/*CRITERIO-E(I)*/"), 6); // titles and occurrences, three sources each
            EXPECT_TRUE(t.contains("/* INSTRUÇOES DOS SUBORDINADOS */"));
        }
    }
}

// The updated amount, the commitments' names and the closing situation are
// read inside the statement; on every row of every list they are what the
// routines of the database answer for the same item.
TEST_F(Lista, ComputedColumnsAgreeWithTheDatabaseRoutinesOnEveryRow) {
    testdb::Exec(R"SQL(DO $$ BEGIN
  INSERT INTO vorna_ger.empenho (codigo_empenho, descricao) VALUES (501, ' Fretes '), (502, 'Alimentação');
  -- several commitments, one twice, one with blanks around its name; 1015's only one blank
  INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho)
  VALUES (9001, 1030, 1, 501), (9002, 1030, 1, 502), (9003, 1030, 1, 501), (9004, 1001, 1, 502);
  DELETE FROM vorna_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 1015;
  INSERT INTO vorna_ger.empenho (codigo_empenho, descricao) VALUES (503, '   ');
  INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho)
  VALUES (9005, 1015, 1, 503);
  -- lines without a commitment, and one whose commitment is not registered
  INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, codigo_empenho)
  VALUES (9006, 1033, 1, NULL), (9007, 1033, 1, 599), (9008, 1018, 1, NULL);
  -- a payment, a bill payment and a reversal's copy of a payment (which no longer counts)
  INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data, valor_bruto,
         valor_liquido) VALUES (9001, 1001, current_date - 3, 30.25, 30.25), (9002, 1030, current_date, 10, 9);
  INSERT INTO vorna_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto, valor_liquido)
  VALUES (9001, 1001, current_date - 1, 12.5, 12.5), (9002, 1016, current_date + 5, 7, 7);
  INSERT INTO vorna_fin.estorno_pagamento (id_estorno_pagamento, data) VALUES (9001, current_date);
  INSERT INTO vorna_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data_pagamento,
         valor_bruto, valor_liquido) VALUES (9001, 1033, current_date - 2, 40, 40);
  -- closed periods: company 1 on the titles' issue day and, overlapping it, around it; company 2 elsewhere,
  -- and one whose end comes before its start (it closes no day)
  DELETE FROM vorna_fis.fechamento_contabil;
  INSERT INTO vorna_fis.fechamento_contabil VALUES (1, current_date, current_date), (1, current_date - 2, current_date + 3),
         (2, current_date - 30, current_date - 10), (2, current_date + 1, current_date - 1);
END $$)SQL");
    const char *kRotinas = R"SQL(
SELECT CASE WHEN $1 = 'T' THEN pkg_titulo_pagar.valor_atualizado($2, current_date) END,
       CASE WHEN $1 = 'T' THEN coalesce(pkg_titulo_pagar.nome_empenho($2), '') END,
       CASE WHEN $1 = 'I' THEN 'N' ELSE substr(pkg_fechamento.consulta_fechamento($3, $4, 'TITULO_PAGAR', $2, 'F'), 1, 1) END)SQL";
    int titulos = 0, fechados = 0;
    for (const qint64 limite : {aprovacao::kPorChaveAte, kSempreAgrupada})
        for (const char *usuario : {"apv_aprovador", "apv_aprovador2", "apv_destino"})
            for (Situacao s :
                 {Situacao::Pendentes, Situacao::Vistados, Situacao::Aprovados, Situacao::NaoAprovados}) {
                porChaveAte = limite;
                Como(usuario);
                Abre(s);
                for (q->First(); !q->Eof(); q->Next()) {
                    const QString tipo = Campo("TIPO"), chave = Campo("CHAVE");
                    SCOPED_TRACE(std::string(NomeDaForma(limite)) + " " + usuario + " " + tipo.toStdString() +
                                 ":" + chave.toStdString());
                    const QVariantList r =
                        testdb::Rows(kRotinas, {tipo, q->FieldByName("CHAVE").AsLargeInt(),
                                                q->FieldByName("CODIGO_EMPRESA").AsLargeInt(),
                                                q->FieldByName("DATA_EMISSAO_TITULO").Value()})
                            .at(0);
                    EXPECT_EQ(Campo("SITUACAO_FECHAMENTO"), r.at(2).toString());
                    fechados += Campo("SITUACAO_FECHAMENTO") == "S";
                    if (tipo != "T") continue;
                    ++titulos;
                    EXPECT_EQ(q->FieldByName("VALOR_ATUALIZADO").AsCurrency(),
                              data::Currency::Parse(r.at(0).toString()));
                    EXPECT_TRUE(Campo("OBSERVACAO").endsWith(r.at(1).toString() + ") "))
                        << Campo("OBSERVACAO").toStdString();
                }
            }
    EXPECT_GT(titulos, 20);
    EXPECT_GT(fechados, 6);
    // the cases themselves, as the desk shows them
    for (const qint64 limite : {aprovacao::kPorChaveAte, kSempreAgrupada}) {
        SCOPED_TRACE(NomeDaForma(limite));
        porChaveAte = limite;
        Como("apv_aprovador");
        Abre(Situacao::Pendentes);
        Vai("T:1001");
        EXPECT_EQ(Campo("VALOR_ATUALIZADO"), "63,25"); // 106 less 30.25 and 12.50
        EXPECT_EQ(Campo("OBSERVACAO"), "obs 1001 (Empenho:Alimentação, Manutenção) ");
        EXPECT_EQ(Campo("SITUACAO_FECHAMENTO"), "S");
        Vai("T:1030");
        EXPECT_EQ(Campo("OBSERVACAO"), "obs 1030 (Empenho:Alimentação, Fretes, Manutenção) ");
        Vai("T:1033");
        EXPECT_EQ(Campo("VALOR_ATUALIZADO"), "133"); // the reversed payment counts no more
        Vai("T:1015");
        EXPECT_EQ(Campo("OBSERVACAO"), "obs 1015 (Empenho:) ");
    }
}

// A list read by key and the same list read grouped are the same rows, value
// for value, in the same order: for every user and situation, with the
// approval records that pick the users and leave out what the user approved
// already (several approvals, an item with more than two).
TEST_F(Lista, BothFormsGiveTheSameRows) {
    testdb::Exec(R"SQL(DO $$ BEGIN
  INSERT INTO vorna_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
  SELECT 9000 + n, 1001, CASE WHEN n = 1 THEN 'V' ELSE 'A' END, u, current_date
    FROM unnest(ARRAY['APV_VISTADOR', 'APV_APROVADOR2', 'APV_DESTINO', 'APV_APROVADOR']) WITH ORDINALITY AS x(u, n);
END $$)SQL");
    int linhas = 0;
    for (const char *usuario :
         {"apv_aprovador", "apv_aprovador2", "apv_destino", "apv_chefe0", "apv_criador"})
        for (Situacao s :
             {Situacao::Pendentes, Situacao::Vistados, Situacao::Aprovados, Situacao::NaoAprovados}) {
            SCOPED_TRACE(std::string(usuario) + " " + aprovacao::CodigoSituacao(s).toStdString());
            Como(usuario);
            porChaveAte = aprovacao::kPorChaveAte;
            Abre(s);
            const QList<QStringList> porChave = Linhas();
            porChaveAte = kSempreAgrupada;
            Abre(s);
            EXPECT_EQ(Linhas(), porChave);
            linhas += porChave.size();
        }
    EXPECT_GT(linhas, 30);
}

// The desk counts the situation's items of every kind, exactly, and reads by
// key up to the limit, grouped above it.
TEST_F(Lista, ASituationUpToTheLimitIsReadByKeyAndALargerOneGrouped) {
    for (Situacao s :
         {Situacao::Pendentes, Situacao::Vistados, Situacao::Aprovados, Situacao::NaoAprovados}) {
        SCOPED_TRACE(aprovacao::CodigoSituacao(s).toStdString());
        const qint64 itens =
            testdb::Scalar(
                "SELECT (SELECT count(*) FROM vorna_fin.titulo_pagar WHERE situacao_aprovacao = $1 AND "
                "data_baixa IS NULL) + (SELECT count(*) FROM vorna_fin.movimento_bancario WHERE "
                "situacao_aprovacao = $1) + (SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE "
                "situacao_aprovacao = $1) + (SELECT count(*) FROM vorna_fin.historico_ocorrencia WHERE "
                "situacao_aprovacao = $1)",
                {aprovacao::CodigoSituacao(s)})
                .toLongLong();
        ASSERT_GT(itens, 0);
        const data::TQuery consulta;
        struct Caso {
            qint64 limite;
            aprovacao::Forma forma;
        };
        for (const Caso &c :
             {Caso{itens, aprovacao::Forma::PorChave}, Caso{itens - 1, aprovacao::Forma::Agrupada},
              Caso{0, aprovacao::Forma::Agrupada},
              Caso{aprovacao::kPorChaveAte, aprovacao::Forma::PorChave}}) {
            SCOPED_TRACE(c.limite);
            EXPECT_EQ(aprovacao::FormaDaLista(consulta, s, c.limite), c.forma);
        }
    }
}

// The list is read with the server's JIT off: in a transaction of its own,
// closed after it, also when the statement fails; inside the caller's
// transaction, which stays open, the setting goes back as it was.
TEST_F(Lista, TheListsOwnSettingEndsWithItsRead) {
    data::TDatabase *db = dm->Database1;
    const auto jit = [db] { return db->ExecuteScalar("SELECT current_setting('jit')").toString(); };
    const QString antes = jit();
    EXPECT_FALSE(Abre(Situacao::Pendentes).isEmpty());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(jit(), antes);

    db->StartTransaction();
    db->Execute("SET LOCAL jit = on");
    Abre(Situacao::Vistados);
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(jit(), "on");
    db->Rollback();
    EXPECT_EQ(jit(), antes);

    // a user without rights: the read fails and leaves no transaction open
    Como("consulta");
    db = dm->Database1;
    EXPECT_ANY_THROW(Abre(Situacao::Pendentes));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(jit(), antes);
}

// The footer counts and sums every row, so the list is read whole as it
// opens, even for a grid that reads its rows in blocks: no cursor stays on
// the server, in the list's own transaction or in the caller's.
TEST_F(Lista, TheListIsReadWholeAsItOpens) {
    data::TDatabase *db = dm->Database1;
    const QDate hoje = DataServidor().date();
    const int linhas = Abre(Situacao::Pendentes).size();
    ASSERT_GT(linhas, 2);
    for (const bool daTransacao : {false, true}) {
        SCOPED_TRACE(daTransacao ? "in the caller's transaction" : "in its own transaction");
        if (daTransacao) db->StartTransaction();
        data::TQuery lista;
        lista.FetchOnDemand = true; // as the grid bound to it sets
        lista.FetchBlock = 2;
        aprovacao::AbreLista(lista, Situacao::Pendentes, 0, 0, hoje, hoje);
        EXPECT_EQ(lista.LoadedCount(), linhas);
        EXPECT_FALSE(lista.CanFetchMore());
        EXPECT_EQ(db->ExecuteScalar("SELECT count(*) FROM pg_cursors WHERE name <> ''").toInt(), 0);
        if (daTransacao) db->Rollback();
    }
}
