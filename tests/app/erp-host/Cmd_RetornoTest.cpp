// The return screen's "&Executar" and "erp-host retorno": the reader the
// bank's register names, else the bank's own, reads the file into the grid.
#include "host/U_Processar_Retorno.h"
#include "erp-host/Cmd_Retorno.h"
#include "erp-host/HostCommands.h"

#include "bankfiles/remittance/RemessaTeste.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Safra.h"
#include "bankfiles/returns/RetornoTestUtil.h"
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"
#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"

#include "frame/K40213_QV52704.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

QString Fixture(const char *nome) {
    return QStringLiteral(ERP_FIXTURES_DIR "/returns/") + nome;
}

class Retorno : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Exec("delete from vorna_fin.item_pagamento_eletronico");
        testdb::Exec("delete from vorna_fin.banco where codigo_banco in (237, 341)");
        testdb::Exec("insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                     "sequencial_pagamento, "
                     "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
                     "select i, 1, 5000 + i - 100, 7000 + i - 100, 10 from generate_series(101, 107) i");
        host = testdb::Connect("operador");
        DBSync(host);
    }
    void TearDown() override {
        LibExit();
        PQfinish(host);
    }
    PGconn *host = nullptr;
};

TEST_F(Retorno, ExecutarTakesTheReaderOfTheBanksRegister) {
    testdb::Exec("insert into vorna_fin.banco (codigo_banco, nome, retorno_pagamento_eletronico) values "
                 "(237, 'Bradesco', 'bradesco'), (341, 'Itaú', null)");
    struct Caso {
        const char *banco;
        const char *fixture;
        int linhas;
        const char *rotulo;
    } casos[] = {
        {"237", "pagfor_agendamento.ret", 4, "Confirmação de Agendamento"}, // Pagfor, as the register says
        {"341", "itau.ret", 5, "Confirmação de Pagamentos"},                // Itaú by its code
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        ui::ScriptedDialogs dlg;
        auto *f = ui::CreateForm<TF_Processar_Retorno>(nullptr);
        f->edtBanco->SetText(c.banco);
        f->Edit2->SetText(Fixture(c.fixture));
        f->b_executar->Click();
        EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("\n").toStdString();
        EXPECT_EQ(f->Q_Retorno->RecordCount(), c.linhas);
        EXPECT_EQ(f->Label8->Caption(), c.rotulo);
        f->Free();
    }
}

TEST_F(Retorno, WithoutTheRegisterBradescosFileOfPagforIsNoCnab240) {
    ui::ScriptedDialogs dlg;
    auto *f = ui::CreateForm<TF_Processar_Retorno>(nullptr);
    f->edtBanco->SetText("237");
    f->Edit2->SetText(Fixture("pagfor_pagamento.ret"));
    f->b_executar->Click();
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_TRUE(dlg.Last().text.startsWith("O arquivo não está no leiaute CNAB 240 de 240 posições"))
        << dlg.Last().text.toStdString();
    EXPECT_EQ(f->Q_Retorno->RecordCount(), 0);
    EXPECT_FALSE(f->b_processa->Enabled());
    f->Free();
}

TEST_F(Retorno, TheCommandPrintsTheGradedRowsOfEveryReader) {
    const host::HostCommand *cmd = host::FindCommand("retorno");
    ASSERT_NE(cmd, nullptr);
    host::HostContext ctx;
    ctx.conn = host;
    ctx.library = dlopen(nullptr, RTLD_NOW);
    QStringList saida;
    const host::SayHook antes = host::SetSayHook([&](const QString &l) { saida << l; });
    ui::ScriptedDialogs dlg;
    EXPECT_EQ(cmd->run(ctx, {"--banco", "unibanco", "--arquivo", Fixture("unibanco.ret")}), 0);
    EXPECT_EQ(cmd->run(ctx, {"--banco", "citibank", "--arquivo", Fixture("unibanco.ret")}), 2);
    host::SetSayHook(antes);
    EXPECT_TRUE(saida.contains("6 item(ns) na grade.")) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.join("\n").contains("REJEITADO     | D 000000000000102"))
        << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.last().startsWith("uso: erp-host retorno --banco bradesco|brasil|"))
        << saida.last().toStdString();
}

TEST(RetornoDemonstracao, PagforAnswersTheSchedulingThenThePayments) {
    // a Pagfor remittance: the return fixture without its outcomes, header 106 "0"
    QFile f(Fixture("pagfor_agendamento.ret"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList remessa = retorno::LinhasDoArquivo(f.readAll());
    remessa[0].replace(105, 1, "0");
    for (int i = 1; i + 1 < remessa.size(); ++i) {
        remessa[i].replace(204, 15, QString(15, '0'));
        remessa[i].replace(265, 8, QString(8, '0'));
        remessa[i].replace(278, 10, QString(10, ' '));
    }
    rettest::Lote lote;
    for (qlonglong i = 101; i <= 104; ++i)
        lote.itens[i] = {5000 + i, 7000 + i};
    struct Caso {
        bool agendamento;
        int tipo;
        QStringList situacoes;
        bool processa;
    } casos[] = {
        {true, 1, {"OK", "REJEITADO", "OK", "OK"}, true},
        {false, 2, {"OK", "REJEITADO", "OK", "OK"}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.agendamento);
        const QStringList resposta = host::RespostaPagfor(remessa, QDate(2026, 12, 28), c.agendamento);
        ASSERT_EQ(resposta.size(), remessa.size());
        retorno::LeitorPagfor leitor;
        rettest::Lote l = lote;
        const retorno::ResultadoRetorno r = retorno::Processa(resposta, leitor, l.Localizador());
        ASSERT_EQ(r.fim, retorno::ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        EXPECT_EQ(r.TipoRetorno, c.tipo);
        QStringList situacoes;
        for (const retorno::LinhaRetorno &row : r.linhas) {
            situacoes << row.SITUACAO;
            EXPECT_EQ(row.VALOR_PAGAMENTO.value<data::Currency>(), data::Currency::FromCents(15000));
            if (row.SITUACAO == "OK") EXPECT_EQ(row.DATA_PAGAMENTO, QDate(2026, 12, 28));
        }
        EXPECT_EQ(situacoes, c.situacoes);
        EXPECT_EQ(r.bProcessa, c.processa);
    }
}

} // namespace

namespace {

// The Safra round trip: the demo batch written by the Safra remittance, the
// bank's answer in the return layout, read back by the Safra export.
class IdaEVoltaSafra : public teste::RemessaBancosTeste {
protected:
    void SetUp() override {
        teste::RemessaBancosTeste::SetUp();
        db->DatabaseName = QStringLiteral("Remessa_Teste");
        rettest::AnexaConexao(conexao);
    }
    void TearDown() override {
        DataModule_Library->Database1->Close();
        teste::RemessaBancosTeste::TearDown();
    }
};

TEST_F(IdaEVoltaSafra, EveryItemComesBackWithItsKeyModalityAndAmount) {
    ASSERT_TRUE(Gera(teste::kSafra, &GeraPagamentoEletronicoSafra)) << dialogos.Texts().join("\n").toStdString();
    const QStringList escritos = QDir(pasta.path()).entryList({"*.REM"}, QDir::Files);
    ASSERT_EQ(escritos.size(), 1);
    QFile rem(pasta.filePath(escritos.first()));
    ASSERT_TRUE(rem.open(QIODevice::ReadOnly));
    const QStringList remessa = retorno::LinhasDoArquivo(rem.readAll());

    // item -> (kind as the grid shows it, modality, amount to pay as sent)
    struct Esperado {
        QString tipo, modalidade;
        data::Currency valor;
    };
    std::map<qlonglong, Esperado> itens;
    for (const QString &l : remessa)
        if (l.startsWith('1'))
            itens[l.mid(38, 24).toLongLong()] = {l.mid(37, 1) == "T" ? "X" : "D", QString(),
                                                 data::Currency::FromCents(l.mid(366, 13).toLongLong())};
    for (const QVariantList &r : testdb::Rows("select sequencial_item_pagamento::text, id_titulo_pagar_modalidade::text "
                                              "from vorna_fin.item_pagamento_eletronico where sequencial_pagamento = $1",
                                              {int(teste::kSafra)}))
        itens[r[0].toLongLong()].modalidade = r[1].toString();
    ASSERT_GE(itens.size(), 3u);

    const QStringList resposta = host::RespostaSafra(remessa, QDate(2026, 12, 28));
    QFile ret(pasta.filePath("safra.RET"));
    ASSERT_TRUE(ret.open(QIODevice::WriteOnly));
    for (const QString &l : resposta) {
        ASSERT_EQ(l.size(), 400);
        ret.write(l.toLatin1() + "\r\n");
    }
    ret.close();

    F_Processar_Retorno = new TF_Processar_Retorno(nullptr);
    F_Processar_Retorno->Edit2->SetText(ret.fileName());
    dialogos.ClearMessages();
    ex_processar_retorno_safra(&F_Processar_Retorno);
    EXPECT_TRUE(dialogos.Messages().empty()) << dialogos.Texts().join("\n").toStdString();
    EXPECT_TRUE(F_Processar_Retorno->b_processa->Enabled());
    data::TQuery *q = F_Processar_Retorno->Q_Retorno;
    std::map<qlonglong, int> vistos;
    int linha = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const qlonglong item = q->FieldByName("NUMERO_PAGAMENTO").AsString().toLongLong();
        SCOPED_TRACE(item);
        ++vistos[item];
        ASSERT_TRUE(itens.count(item));
        const Esperado &e = itens[item];
        EXPECT_EQ(q->FieldByName("TIPO").AsString(), e.tipo);
        EXPECT_EQ(e.modalidade.isEmpty() ? QString("0") : e.modalidade,
                  QString::number(q->FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsLargeInt()));
        EXPECT_EQ(q->FieldByName("CODIGO_BANCO").AsInteger(), 422);
        // the bank refuses the second item (nothing paid), pays the others on the date
        const bool recusado = ++linha == 2;
        // (the second item is a credit: its refusal lists errors where the amount paid stands)
        EXPECT_EQ(q->FieldByName("VALOR_PAGAMENTO").AsCurrency().ToText(),
                  (recusado ? data::Currency() : e.valor).ToText());
        EXPECT_EQ(q->FieldByName("SITUACAO").AsString(), recusado ? "REJEITADO" : "OK");
        EXPECT_EQ(q->FieldByName("IR1").AsString(), recusado ? "12" : "00");
        EXPECT_EQ(q->FieldByName("IR2").AsString(), recusado ? "" : "00");
        if (!recusado) EXPECT_EQ(q->FieldByName("DATA_PAGAMENTO").AsDateTime().date(), QDate(2026, 12, 28));
    }
    for (const auto &[item, e] : itens) EXPECT_EQ(vistos[item], 1) << "item " << item;
    F_Processar_Retorno->Free();
    F_Processar_Retorno = nullptr;
}

} // namespace
