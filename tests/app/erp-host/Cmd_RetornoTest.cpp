// The return screen's "&Executar" and "erp-host retorno": the reader the
// bank's register names, else the bank's own, reads the file into the grid.
#include "host/U_Processar_Retorno.h"
#include "erp-host/Cmd_Retorno.h"
#include "erp-host/HostCommands.h"

#include "bankfiles/remittance/RemessaTeste.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Safra.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Unibanco.h"
#include "bankfiles/returns/RetornoTestUtil.h"
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"
#include "bankfiles/returns/U_ProcessarRetornoUnibanco.h"
#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"

#include "frame/K40213_QV52704.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

// The macro must expand to a string literal: it is joined to "/returns/" at compile time, before
// the name is appended.
QString Fixture(const char *nome) {
    return QStringLiteral(ERP_FIXTURES_DIR "/returns/") + nome;
}

// Each test starts from seven known payment items and a bank register without 237 and 341, so a
// test that needs one of these banks has to insert it.
class Retorno : public ::testing::Test {
protected:
    void SetUp() override {
        // Items left by an earlier test would collide with the numbers inserted below or add rows
        // to the batch.
        testdb::Exec("delete from vorna_fin.item_pagamento_eletronico");
        testdb::Exec("delete from vorna_fin.banco where codigo_banco in (237, 341)");
        // The series makes items 101 to 107, all in payment 1. Item 101 points to title 5001 (5000
        // + 101 - 100) and modality 7001, item 107 to 5007 and 7007.
        testdb::Exec("insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                     "sequencial_pagamento, "
                     "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
                     "select i, 1, 5000 + i - 100, 7000 + i - 100, 10 from generate_series(101, 107) i");
        host = testdb::Connect("operador");
        DBSync(host);
    }
    // LibExit runs while the connection given to DBSync is still open; PQfinish frees it only
    // afterwards. Swapping the two would leave the library with a dead connection during its exit.
    void TearDown() override {
        LibExit();
        PQfinish(host);
    }
    // The host's context for a batch command, with the library of this program.
    host::HostContext Contexto() const {
        // The member host and the namespace host share a name. Lookup of a name before :: ignores
        // variables, so host::HostContext still finds the namespace, while the plain host on the
        // next line is the connection.
        host::HostContext ctx;
        ctx.conn = host;
        // A null path makes dlopen return a handle for the running program itself, so exports
        // linked into this test are found without a separate library file.
        ctx.library = dlopen(nullptr, RTLD_NOW);
        return ctx;
    }
    // Opened in SetUp and closed in TearDown; the contexts made by Contexto only borrow it.
    PGconn *host = nullptr;
};

// Covers both ways of choosing a reader: 237 has a reader named in its register row, while 341 has
// null there and falls back to the one for its bank code.
TEST_F(Retorno, ExecutarTakesTheReaderOfTheBanksRegister) {
    testdb::Exec("insert into vorna_fin.banco (codigo_banco, nome, retorno_pagamento_eletronico) values "
                 "(237, 'Bradesco', 'bradesco'), (341, 'Itaú', null)");
    // Each case gives the bank typed on the screen, the file to read, the rows expected in the
    // grid and the caption that names the kind of return.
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
        // Declared inside the loop, so the check for no messages sees the dialogs of this case
        // alone.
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

// Depends on SetUp having deleted bank 237: with no register row, the bank's own reader is taken,
// and it expects lines of 240 positions. The same bank with 'bradesco' in its register reads a
// Pagfor file in the test above.
TEST_F(Retorno, WithoutTheRegisterBradescosFileOfPagforIsNoCnab240) {
    ui::ScriptedDialogs dlg;
    auto *f = ui::CreateForm<TF_Processar_Retorno>(nullptr);
    f->edtBanco->SetText("237");
    f->Edit2->SetText(Fixture("pagfor_pagamento.ret"));
    f->b_executar->Click();
    // Last() is read only once exactly one message is known to exist, so the text checked below is
    // the refusal itself.
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_TRUE(dlg.Last().text.startsWith("O arquivo não está no leiaute CNAB 240 de 240 posições"))
        << dlg.Last().text.toStdString();
    // A refused file must leave nothing to process: the grid stays empty and the processing button
    // stays disabled.
    EXPECT_EQ(f->Q_Retorno->RecordCount(), 0);
    EXPECT_FALSE(f->b_processa->Enabled());
    f->Free();
}

// Runs the command twice under one hook, first with a bank it knows and then with one it does not,
// so the usage text must be the last line collected.
TEST_F(Retorno, TheCommandPrintsTheGradedRowsOfEveryReader) {
    const host::HostCommand *cmd = host::FindCommand("retorno");
    ASSERT_NE(cmd, nullptr);
    host::HostContext ctx = Contexto();
    QStringList saida;
    // The hook returned here is put back after the runs. The lambda holds saida by reference, so
    // leaving it installed would let later output write to a list that no longer exists.
    const host::SayHook antes = host::SetSayHook([&](const QString &l) { saida << l; });
    ui::ScriptedDialogs dlg;
    EXPECT_EQ(cmd->run(ctx, {"--banco", "unibanco", "--arquivo", Fixture("unibanco.ret")}), 0);
    EXPECT_EQ(cmd->run(ctx, {"--banco", "citibank", "--arquivo", Fixture("unibanco.ret")}), 2);
    host::SetSayHook(antes);
    // QStringList::contains needs a whole line to match, so the count is checked exactly. The next
    // check searches the joined text because it knows only part of a row.
    EXPECT_TRUE(saida.contains("6 item(ns) na grade.")) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.join("\n").contains("REJEITADO     | D 000000000000102"))
        << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.last().startsWith("uso: erp-host retorno --banco bradesco|brasil|"))
        << saida.last().toStdString();
}

// Pairs one good file with three bad ones and looks only at the exit code: 0 when the file was
// read whole, 1 when it was refused or a line could not be read.
TEST_F(Retorno, TheCommandEndsInFailureWhenTheFileWasRefusedOrALineNotRead) {
    const host::HostCommand *cmd = host::FindCommand("retorno");
    ASSERT_NE(cmd, nullptr);
    host::HostContext ctx = Contexto();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // Writes the lines as Latin-1 with CRLF ends, one byte per character, so column positions hold
    // for accented text too. The local QFile closes when the lambda returns, so the content is on
    // disk before the command opens it. An empty list still creates the file, with zero bytes.
    auto grava = [&](const QString &nome, const QStringList &linhas) {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString &l : linhas) f.write(l.toLatin1() + "\r\n");
        return f.fileName();
    };
    QStringList cortado = rettest::LinhasFixture("unibanco.ret");
    cortado.removeLast();   // the trailer lost
    // After removeLast the last line is no longer the trailer but the record before it; it keeps
    // at most its first 300 characters, so the reader meets a record that ends too early.
    cortado.last().truncate(300);
    struct Caso {
        const char *nome, *banco;
        QString arquivo;
        int rc;
    } casos[] = {
        {"read whole", "unibanco", Fixture("unibanco.ret"), 0},
        {"another layout of the same length", "bradesco", Fixture("unibanco.ret"), 1},
        {"cut short", "unibanco", grava("cortado.ret", cortado), 1},
        {"empty", "unibanco", grava("vazio.ret", {}), 1},
    };
    // The printed lines do not matter here, so the hook drops them; on a mismatch the dialog texts
    // are shown instead.
    const host::SayHook antes = host::SetSayHook([](const QString &) {});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ui::ScriptedDialogs dlg;
        EXPECT_EQ(cmd->run(ctx, {"--banco", c.banco, "--arquivo", c.arquivo}), c.rc) << dlg.Texts().join("\n").toStdString();
    }
    host::SetSayHook(antes);
}

// Needs no database: the remittance is built in memory, answered by RespostaPagfor and read back
// through a locator over a hand-made batch.
TEST(RetornoDemonstracao, PagforAnswersTheSchedulingThenThePayments) {
    // a Pagfor remittance: the return fixture without its outcomes, header 106
    // "0"; each detail asks its amount to pay (205-219), the first with no
    // document value (195-204), as a transfer
    QFile f(Fixture("pagfor_agendamento.ret"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList remessa = retorno::LinhasDoArquivo(f.readAll());
    // QString indexes count from 0 and the layout's positions from 1, so index 105 is position
    // 106.
    remessa[0].replace(105, 1, "0");
    // Starting at 1 and stopping before the last line leaves out the header and the trailer. Index
    // 265 with length 8 clears positions 266 to 273, and index 278 with length 10 blanks 279 to
    // 288.
    for (int i = 1; i + 1 < remessa.size(); ++i) {
        remessa[i].replace(265, 8, QString(8, '0'));
        remessa[i].replace(278, 10, QString(10, ' '));
    }
    remessa[1].replace(194, 10, QString(10, '0'));
    // The batch the reader looks items up in. Item 101 gets 5101 and 7101 here, numbers unrelated
    // to the database rows of the Retorno fixture.
    rettest::Lote lote;
    for (qlonglong i = 101; i <= 104; ++i)
        lote.itens[i] = {5000 + i, 7000 + i};
    // Scheduling must be read back as return type 1 and payment as type 2; in both, the second
    // detail is the refused one.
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
        // The answer keeps one line for each line of the remittance, header and trailer included.
        ASSERT_EQ(resposta.size(), remessa.size());
        retorno::LeitorPagfor leitor;
        // Each case reads against its own copy of the batch, so nothing done to it in the first
        // round can reach the second.
        rettest::Lote l = lote;
        const retorno::ResultadoRetorno r = retorno::Processa(resposta, leitor, l.Localizador());
        ASSERT_EQ(r.fim, retorno::ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        EXPECT_EQ(r.TipoRetorno, c.tipo);
        QStringList situacoes;
        for (const retorno::LinhaRetorno &row : r.linhas) {
            situacoes << row.SITUACAO;
            // 15000 cents is 150.00, expected on every row. That includes the refused one and the
            // first, whose document value was zeroed above, so its amount can only come from the
            // amount to pay.
            EXPECT_EQ(row.VALOR_PAGAMENTO.value<data::Currency>(), data::Currency::FromCents(15000));
            if (row.SITUACAO == "OK") EXPECT_EQ(row.DATA_PAGAMENTO, QDate(2026, 12, 28));
        }
        EXPECT_EQ(situacoes, c.situacoes);
        EXPECT_EQ(r.bProcessa, c.processa);
    }
}

} // namespace

namespace {

// The round trips of the banks whose answers the demonstration writes: the
// demo batch written by the bank's remittance, the bank's answer in its
// return layout, read back by the bank's export.
class IdaEVoltaDemo : public teste::RemessaBancosTeste {
protected:
    // The base SetUp has to run first, since it provides the db and conexao used here.
    void SetUp() override {
        teste::RemessaBancosTeste::SetUp();
        db->DatabaseName = QStringLiteral("Remessa_Teste");
        rettest::AnexaConexao(conexao);
    }
    // Database1 is closed before the base tears down the connection that was attached to it.
    void TearDown() override {
        DataModule_Library->Database1->Close();
        teste::RemessaBancosTeste::TearDown();
    }

    // Reads back the one remittance the bank's export wrote to the test folder. A file that cannot
    // be opened gives an empty list, which the later item checks then report.
    QStringList Remessa() {
        const QStringList escritos = QDir(pasta.path()).entryList({"*.REM"}, QDir::Files);
        EXPECT_EQ(escritos.size(), 1);
        QFile rem(pasta.filePath(escritos.value(0)));
        return rem.open(QIODevice::ReadOnly) ? retorno::LinhasDoArquivo(rem.readAll()) : QStringList();
    }

    // item -> (kind, modality key) of the batch
    std::map<qlonglong, QPair<QString, QString>> Itens(int pagamento) {
        // Titles are entered first with kind "D" and their modality, then transfers with kind "T"
        // and an empty one. An item present in both tables would end up as "T", because the later
        // assignment replaces the earlier.
        std::map<qlonglong, QPair<QString, QString>> itens;
        for (const QVariantList &r : testdb::Rows(
                 "select sequencial_item_pagamento::text, id_titulo_pagar_modalidade::text from "
                 "vorna_fin.item_pagamento_eletronico where sequencial_pagamento = $1", {pagamento}))
            itens[r[0].toLongLong()] = {"D", r[1].toString()};
        for (const QVariantList &r : testdb::Rows("select sequencial_item_pagamento::text from "
                                                  "vorna_fin.item_pagamento_transferencia where sequencial_pagamento = $1",
                                                  {pagamento}))
            itens[r[0].toLongLong()] = {"T", QString()};
        return itens;
    }

    // A plain copy of one grid row, needed because the query belongs to the form and is gone once
    // Le frees it.
    struct Linha {
        qlonglong item;
        QString tipo, modalidade, situacao, ir1;
        data::Currency valor;
        QDate pagamento;
        int banco;
    };
    // Writes the answer to a file, lets the bank's export read it into a new form and returns the
    // grid as values. tamanho is the record length each line must have: 400 for Safra, 500 for
    // Unibanco.
    std::vector<Linha> Le(const QStringList &resposta, int tamanho, void (*exporta)(TF_Processar_Retorno **)) {
        QFile ret(pasta.filePath("resposta.RET"));
        EXPECT_TRUE(ret.open(QIODevice::WriteOnly));
        for (const QString &l : resposta) {
            EXPECT_EQ(l.size(), tamanho);
            ret.write(l.toLatin1() + "\r\n");
        }
        // Closing flushes the file; the export opens it by name and could otherwise see only part
        // of it.
        ret.close();
        // The export takes a pointer to the form pointer, so the global variable is filled for the
        // call and set back to null after Free, leaving no stale form behind.
        F_Processar_Retorno = new TF_Processar_Retorno(nullptr);
        F_Processar_Retorno->Edit2->SetText(ret.fileName());
        // Writing the remittance may have shown dialogs of its own; clearing them makes the check
        // below cover only the reading.
        dialogos.ClearMessages();
        exporta(&F_Processar_Retorno);
        EXPECT_TRUE(dialogos.Messages().empty()) << dialogos.Texts().join("\n").toStdString();
        EXPECT_TRUE(F_Processar_Retorno->b_processa->Enabled());
        std::vector<Linha> linhas;
        data::TQuery *q = F_Processar_Retorno->Q_Retorno;
        // A null modality becomes an empty string while a stored zero becomes "0". The tests rely
        // on this difference: Safra transfers come back as "0", Unibanco transfers as empty.
        for (q->First(); !q->Eof(); q->Next())
            linhas.push_back({q->FieldByName("NUMERO_PAGAMENTO").AsString().toLongLong(), q->FieldByName("TIPO").AsString(),
                              q->FieldByName("ID_TITULO_PAGAR_MODALIDADE").IsNull()
                                  ? QString()
                                  : QString::number(q->FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsLargeInt()),
                              q->FieldByName("SITUACAO").AsString(), q->FieldByName("IR1").AsString(),
                              q->FieldByName("VALOR_PAGAMENTO").AsCurrency(),
                              q->FieldByName("DATA_PAGAMENTO").AsDateTime().date(),
                              q->FieldByName("CODIGO_BANCO").AsInteger()});
        F_Processar_Retorno->Free();
        F_Processar_Retorno = nullptr;
        return linhas;
    }
};

// Passed to the functions that write the answers and expected back as the payment date of the
// accepted items.
const QDate kPago(2026, 12, 28);

TEST_F(IdaEVoltaDemo, SafraAnswersEveryItemWithItsKeyModalityAndAmount) {
    ASSERT_TRUE(Gera(teste::kSafra, &GeraPagamentoEletronicoSafra)) << dialogos.Texts().join("\n").toStdString();
    const QStringList remessa = Remessa();
    std::map<qlonglong, data::Currency> valores;   // the amount to pay each detail asks
    // Only lines starting with 1 are details. Index 38 with length 24 holds the item number and
    // index 366 with length 13 the amount in cents, so "0000000015000" there means 150.00.
    for (const QString &l : remessa)
        if (l.startsWith('1')) valores[l.mid(38, 24).toLongLong()] = data::Currency::FromCents(l.mid(366, 13).toLongLong());
    auto itens = Itens(teste::kSafra);
    // With at least three items there is a paid one on either side of the refused second.
    ASSERT_GE(itens.size(), 3u);
    const std::vector<Linha> linhas = Le(host::RespostaSafra(remessa, kPago), 400, &ex_processar_retorno_safra);
    std::map<qlonglong, int> vistos;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const Linha &l = linhas[i];
        SCOPED_TRACE(l.item);
        ++vistos[l.item];
        // Checked before itens[l.item] is used, because operator[] would add an unknown item to
        // the map and the loop at the end would then count it as part of the batch.
        ASSERT_TRUE(itens.count(l.item));
        // a transfer has no modality: the reader shows it as "X" with modality 0
        EXPECT_EQ(l.tipo, itens[l.item].first == "T" ? "X" : "D");
        EXPECT_EQ(l.modalidade, itens[l.item].second.isEmpty() ? "0" : itens[l.item].second);
        EXPECT_EQ(l.banco, 422);
        // the bank refuses the second item, a credit whose refusal lists its
        // errors where the amount paid stands, and pays the others on the date
        const bool recusado = i == 1;
        // The refused row must come back with a zero amount, not the one asked for; the others
        // carry the amount noted from the remittance.
        EXPECT_EQ(l.valor.ToText(), (recusado ? data::Currency() : valores[l.item]).ToText());
        EXPECT_EQ(l.situacao, recusado ? "REJEITADO" : "OK");
        EXPECT_EQ(l.ir1, recusado ? "12" : "00");
        if (!recusado) EXPECT_EQ(l.pagamento, kPago);
    }
    // Together with the check for unknown items this proves a one-to-one answer: a missing item
    // counts 0 here and a repeated one 2.
    for (const auto &[item, e] : itens) EXPECT_EQ(vistos[item], 1) << "item " << item;
}

// Unlike Safra, the kind "T" and the missing modality of a transfer survive the trip, so both are
// compared directly with the batch.
TEST_F(IdaEVoltaDemo, UnibancoAnswersEveryRecordKindWithItsKeyModalityAndAmount) {
    ASSERT_TRUE(Gera(teste::kUnibanco, &GeraPagamentoEletronicoUnibanco)) << dialogos.Texts().join("\n").toStdString();
    const QStringList remessa = Remessa();
    auto itens = Itens(teste::kUnibanco);
    ASSERT_GE(itens.size(), 3u);
    const std::vector<Linha> linhas = Le(host::RespostaUnibanco(remessa, kPago), 500, &ex_processar_retorno_unibanco);
    std::map<qlonglong, int> vistos;
    data::Currency soma;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const Linha &l = linhas[i];
        SCOPED_TRACE(l.item);
        ++vistos[l.item];
        ASSERT_TRUE(itens.count(l.item));
        EXPECT_EQ(l.tipo, itens[l.item].first);
        EXPECT_EQ(l.modalidade, itens[l.item].second);
        EXPECT_EQ(l.banco, 409);
        // The refused item is added as well: this bank's answer keeps its amount, and the sum
        // matches the trailer only with it included.
        soma = soma + l.valor;
        const bool recusado = i == 1;
        EXPECT_EQ(l.situacao, recusado ? "REJEITADO" : "OK");
        EXPECT_EQ(l.ir1, recusado ? "AG" : "");
        if (!recusado) EXPECT_EQ(l.pagamento, kPago);
    }
    for (const auto &[item, e] : itens) EXPECT_EQ(vistos[item], 1) << "item " << item;
    // every amount as the remittance asked it: together, the trailer's total
    EXPECT_EQ(soma.ToText(), data::Currency::FromCents(remessa.last().mid(7, 13).toLongLong()).ToText());
}

} // namespace
