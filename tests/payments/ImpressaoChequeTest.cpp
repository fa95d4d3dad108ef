// The matrix cheque printing screen: the account chosen, the print run with
// its numbering, the backs, the copy file byte for byte, adding cheques and
// the two reports.
#include "TesourariaTeste.h"

#include "frame/forms/C_PesquisaGlobal.h"
#include "payments/CopiaCheque.h"
#include "payments/RelatoriosCheque.h"
#include "payments/U_Impressao_Cheque_Bremora.h"
#include "platform/data/Data.h"
#include "platform/print/MatrixPrinter.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <QFile>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

// Declared here with C linkage, which carries no parameter types in the symbol on the usual
// platforms. If the definition's parameters change, this line must change with them, because the
// linker will not notice.
extern "C" void ex_impressao_cheque_bremora(void *Ignorado, bool Modal);

using namespace ui;

namespace {

// Bank 104's form: two cheques a row, 70 columns each, 12 lines. Account 1
// has the printed cheques 999 and 1000 and five unprinted ones; account 2 one.
const char *kMundo = R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, nome, cnpj) VALUES (1, 'Frigorífico Teste Ltda', 'Matriz', '12457836000107');
UPDATE vorna_fis.empresa SET cidade = 'Cuiabá' WHERE codigo_empresa = 1;
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, imprimir_valor_extenso) VALUES (1, 1, 0);
INSERT INTO vorna_fin.banco (codigo_banco, nome, sequencial_conta_corrente, quantidade_linhas, largura,
       quantidade_cheques, impressao_oitavos, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1,
       linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
VALUES (104, 'Caixa', 1, 12, 70, 2, 1, 1, 50, 3, 5, 4, 1, 6, 5, 8, 30, 8, 60),
       (237, 'Bradesco', NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 104, '0567', 'Centro'), (2, 237, '2290', 'Sul');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)
VALUES (1, 1, 1, '1002003', 'Caixa - Pagamentos'), (2, 1, 1, '1002004', 'Caixa - Outra'), (3, 2, 1, '0023456', 'Bradesco');
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'Duplicata'), (2, 'NF', 'Nota');
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cidade, uf, endereco, numero) VALUES
  (601, 'Curtume Vale do Araguaia Ltda', '12345678000199', 'Barra do Garças', 'MT', 'Rua A', '10');
INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, ativo) VALUES (3103, 'Tarifas e custas', 1);
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
       codigo_especie_movimento, tipo, valor, documento, nominal, codigo_empenho, imprime_recibo) VALUES
  (1, 1, 1, DATE '2026-11-02', 'CHE', 'D', 10.00, '999', 'Antigo', NULL, 0),
  (2, 1, 1, DATE '2026-11-03', 'CHE', 'D', 20.00, '1000', 'Antigo', NULL, 0),
  (11, 1, 1, DATE '2026-03-09', 'CHE', 'D', 100.00, '-', 'Transportes Pantanal S.A.', NULL, 0),
  (12, 1, 1, DATE '2026-03-09', 'CHE', 'D', 3999.50, '-', 'Curtume Vale do Araguaia Ltda', NULL, 1),
  (13, 1, 1, DATE '2026-03-10', 'CHE', 'D', 35.90, '-', 'Cartório', 3103, 0),
  (14, 1, 1, DATE '2026-03-10', 'CHE', 'D', 250.00, '-', 'Associação', NULL, 0),
  (15, 1, 1, DATE '2026-03-11', 'CHE', 'D', 80.00, '-', 'Zeca', NULL, 0),
  (21, 2, 1, DATE '2026-03-11', 'CHE', 'D', 70.00, '-', 'Outra conta', NULL, 0),
  (22, 1, 1, DATE '2026-03-11', 'DEB', 'D', 5.00, '-', 'Tarifa', NULL, 0),
  (31, 3, 1, DATE '2026-03-11', 'CHE', 'D', 40.00, '-', 'Bradesco', NULL, 0);
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
       numero_titulo_banco, sequencial_especie_titulo, valor, data_vencimento) VALUES
  (101, 1, 601, '77120-1', '.', 1, 2350.00, DATE '2026-03-09'),
  (102, 1, 601, '77120-2', '0098812', 1, 1649.50, DATE '2026-03-09'),
  (103, 1, 601, '88001', '', 2, 100.00, DATE '2026-03-09');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       data, valor_bruto, acrescimo1, desconto1, valor_liquido) VALUES
  (1, 101, 12, DATE '2026-03-09', 2350.00, 0, 0, 2350.00),
  (2, 102, 12, DATE '2026-03-09', 1700.00, 0, 50.50, 1649.50),
  (3, 103, 11, DATE '2026-03-09', 100.00, 0, 0, 100.00);
)SQL";

// The fixture seeds the banks and cheques, sends matrix output to a PDF in a temporary folder and
// opens the printing screen. ContaCaixa brings the screen to account 1 with its five unprinted
// cheques, and the tests go on from there by calling the button handlers through Roda. Questions
// are answered from a queue filled beforehand, in the order in which the run asks them. Documentos
// then reads from the database which cheque received which number.
class ImpressaoCheque : public tesouraria::Sessao {
protected:
    void SetUp() override {
        // The rows must exist before the form is created, since the form fills its work list of
        // unprinted cheques at that moment. A test that changes an amount later has to create the
        // form again.
        Abre(kMundo);
        pdf = pasta.filePath("matricial.pdf");
        qputenv("ERP_IMPRESSORA_MATRICIAL", pdf.toUtf8());
        tela = CreateForm<TF_Impressao_Cheque_Bremora>(nullptr);
    }
    void TearDown() override {
        // The export test frees the form itself and sets the pointer to null, so it is checked
        // here. The form goes before the session, because its work table belongs to that
        // connection.
        if (tela) tela->Free();
        qunsetenv("ERP_IMPRESSORA_MATRICIAL");
        Sessao::TearDown();
    }
    // Runs a handler as a click does: a refused check ends it silently.
    static void Roda(const std::function<void()> &f) {
        // Only EAbort is swallowed. Any other exception still reaches the test, so a real error is
        // not hidden behind a refused check.
        try {
            f();
        } catch (const data::EAbort &) {
        }
    }
    // Bank 104, its own account proposed, listed.
    void ContaCaixa() {
        // Bank 104 names account 1 as its own, so leaving the bank field is enough to fill agency
        // and account. The list has to be executed after that.
        tela->ed_banco->SetText("104");
        Roda([&] { tela->ed_bancoExit(tela->ed_banco); });
        Roda([&] { tela->b_executaClick(tela->b_executa); });
    }
    // Gives "key=number" for movements of species CHE, of every account, in key order. Movement 22
    // is a debit of another species and never appears; "-" marks a cheque not yet numbered.
    QStringList Documentos() {
        QStringList r;
        for (const auto &l : testdb::Rows("SELECT sequencial_movimento_bancario::text || '=' || documento "
                                          "FROM vorna_fin.movimento_bancario WHERE codigo_especie_movimento = 'CHE' "
                                          "ORDER BY sequencial_movimento_bancario"))
            r << l.at(0).toString();
        return r;
    }
    // The folder disappears with the fixture, together with the PDF files printed into it.
    QTemporaryDir pasta;
    QString pdf;
    TF_Impressao_Cheque_Bremora *tela = nullptr;
};

TEST_F(ImpressaoCheque, TheBanksAccountIsProposedWithTheNextNumberAsANumber) {
    ContaCaixa();
    EXPECT_EQ(tela->lbl_banco->Caption(), "Caixa");
    EXPECT_EQ(tela->ed_agencia->Text(), "0567");
    EXPECT_EQ(tela->ed_conta->Text(), "1002003");
    EXPECT_EQ(tela->seq_conta, 1);
    // 999 and 1000 printed: the greatest as a number is 1000.
    EXPECT_EQ(tela->ed_inicial->Text(), "1001");
    // The upper limit proposed is wide open, so unless it is lowered a run takes the whole list.
    EXPECT_EQ(tela->ed_final->Text(), "999999");
    // Cheques 11 to 15. Numbers 21 and 31 belong to other accounts and 22 is not a cheque. The
    // total is 100.00 + 3999.50 + 35.90 + 250.00 + 80.00 = 4465.40.
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 5);
    EXPECT_EQ(tela->lbl_total->Caption(), "4.465,40");
    EXPECT_TRUE(tela->B_Print->Enabled());

    // Unknown bank, agency and account.
    const struct {
        TEdit *edit;
        const char *texto;
        std::function<void()> sai;
        const char *mensagem;
    } casos[] = {
        {tela->ed_banco, "999", [&] { tela->ed_bancoExit(nullptr); }, "Banco Inexistente !"},
        {tela->ed_agencia, "9999", [&] { tela->ed_agenciaExit(nullptr); }, "Agência Inexistente !"},
        {tela->ed_conta, "555", [&] { tela->ed_contaExit(nullptr); }, "Conta Inexistente !"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The case before left a wrong code in one of the fields, so each one starts again from
        // the valid account.
        ContaCaixa();
        dlg.ClearMessages();
        c.edit->SetText(c.texto);
        // Called without Roda, because the abort itself is checked: the message alone would not
        // stop the steps that follow.
        EXPECT_THROW(c.sai(), data::EAbort);
        EXPECT_EQ(dlg.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
}

TEST_F(ImpressaoCheque, ARunPrintsNumbersAndWritesBackOnlyTheChequesOfTheRun) {
    ContaCaixa();
    // From 1001 to 1003 there are three numbers for five cheques, so two must stay unprinted and
    // in the list.
    tela->ed_final->SetText("1003");
    // The answers are used in the order given. One too few or too many here would shift the
    // meaning of those that follow.
    dlg.Answer(mrYes);   // print the cheques
    dlg.Answer(mrNo);    // backs
    dlg.Answer(mrNo);    // copies
    dlg.Answer(mrNo);    // list
    Roda([&] { tela->B_PrintClick(tela->B_Print); });
    EXPECT_EQ(dlg.Texts(), (QStringList{"Deseja imprimir o(s) cheque(s) ?", "Deseja imprimir o(s) verso(s) do(s) cheque(s) ?",
                                        "Deseja imprimir a(s) cópia(s) de cheque(s) ?",
                                        "Deseja imprimir a relação de cheques emitidos ?"}));
    // In the run's order (number, payee, key): Associação, Cartório, Curtume.
    EXPECT_EQ(Documentos(), (QStringList{"1=999", "2=1000", "11=-", "12=1003", "13=1002", "14=1001", "15=-", "21=-", "31=-"}));
    // Cheques 11 and 15 are left: 100.00 + 80.00 = 180.00.
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 2);
    EXPECT_EQ(tela->lbl_total->Caption(), "180,00");
    EXPECT_TRUE(QFile::exists(pdf));

    // Two cheques a row: the third one starts the second page.
    const auto paginas = tela->RDprint1->Paginas();
    ASSERT_EQ(paginas.size(), 2u);
    // The amount starts at column 50, after 49 blanks. "(250,00)" takes 8 places and ends at 57,
    // so 13 blanks fill the first cheque up to its 70 columns. The second cheque then starts its
    // own 49 blanks.
    EXPECT_EQ(paginas[0][0], QString(49, ' ') + "(250,00)" + QString(70 - 57, ' ') + QString(49, ' ') + "(35,90)");
    EXPECT_EQ(paginas[0][5].mid(4, 55), QString::fromUtf8("Associação") + QString(45, '*'));
    // The date is the cheque's own, 10/03/2026, and the town is that of the company. The year has
    // a column of its own, 60, checked on the next line.
    EXPECT_EQ(paginas[0][7].mid(29, 19), QString::fromUtf8("Cuiabá, 10    Março"));
    EXPECT_EQ(paginas[0][7].mid(59, 4), "2026");
    // The first line of the words holds 56 characters, from column 5 to 60; the rest goes to the
    // second line of the form.
    EXPECT_EQ(paginas[1][2].mid(4, 56), QString::fromUtf8("(TRÊS MIL NOVECENTOS E NOVENTA E NOVE REAIS E CINQUENTA "));
    // The literal is split in two on purpose: written together, the 0 would be read as one more
    // hexadecimal digit of the escape.
    EXPECT_EQ(tela->RDprint1->Bytes().left(2), QByteArray("\x1b" "0"));   // the bank prints 8 lines per inch

    // The next run starts where the numbers stopped.
    Roda([&] { tela->ed_contaExit(nullptr); });
    EXPECT_EQ(tela->ed_inicial->Text(), "1001");   // "Inicial" typed stays
}

TEST_F(ImpressaoCheque, ChecksBeforeTheRunAndAnswerNo) {
    ContaCaixa();
    // The pair 5 and 0 is also inverted, yet it must get the message about zero, so that check
    // comes before the one on the order.
    const struct {
        const char *inicial, *final, *mensagem;
    } casos[] = {{"0", "10", "Número inicial e/ou final não pode ser ZERO !"},
                 {"5", "0", "Número inicial e/ou final não pode ser ZERO !"},
                 {"10", "5", "Número inicial não pode ser maior que o final !"}};
    for (const auto &c : casos) {
        dlg.ClearMessages();
        tela->ed_inicial->SetText(c.inicial);
        tela->ed_final->SetText(c.final);
        Roda([&] { tela->B_PrintClick(tela->B_Print); });
        EXPECT_EQ(dlg.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // No: nothing is numbered, nothing leaves the list, nothing else is offered.
    tela->ed_inicial->SetText("1001");
    tela->ed_final->SetText("999999");
    dlg.ClearMessages();
    dlg.Answer(mrNo);
    Roda([&] { tela->B_PrintClick(tela->B_Print); });
    EXPECT_EQ(dlg.Texts(), QStringList{"Deseja imprimir o(s) cheque(s) ?"});
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 5);
    // Seven are unnumbered in the whole database: 11 to 15, 21 of account 2 and 31 of account 3.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = '-' "
                             "AND codigo_especie_movimento = 'CHE'").toInt(), 7);
}

TEST_F(ImpressaoCheque, AJobThatCannotBeSentNumbersNothing) {
    qputenv("ERP_IMPRESSORA_MATRICIAL", pasta.filePath("LPT1").toUtf8());   // no such device
    ContaCaixa();
    dlg.Answer(mrYes);
    // The job is sent before the numbers are written. If it were the other way round, a failed job
    // would leave cheques numbered that were never printed.
    EXPECT_THROW(tela->B_PrintClick(tela->B_Print), data::Exception);
    // The device name must not be created as an ordinary file, which would make the job look sent.
    EXPECT_FALSE(QFile::exists(pasta.filePath("LPT1")));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = '-' "
                             "AND codigo_especie_movimento = 'CHE'").toInt(), 7);
    // The list is read again from the database, so the five rows prove that the cheques are still
    // unprinted there and not just on the screen.
    tela->AtualizaLista();
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 5);
}

// A workstation without a print queue: "Imprimir para arquivo (PDF)" in the
// print dialog writes the cheques into the chosen file and numbers them; a
// queue chosen there is refused once, in Portuguese, and numbers nothing.
TEST_F(ImpressaoCheque, PrintingToAPdfNeedsNoQueue) {
    qunsetenv("ERP_IMPRESSORA_MATRICIAL");
    // PATH belongs to the whole process. It is saved here and the guard puts it back on every way
    // out, even when FAIL leaves the test early.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(pasta.path()));   // no lp anywhere
    auto volta = qScopeGuard([&] { qputenv("PATH", path); });
    ContaCaixa();
    // The range holds a single number, so the run that works further down may print one cheque
    // only.
    tela->ed_final->SetText("1001");
    dlg.AnswerPrint({});   // the default queue
    dlg.Answer(mrYes);
    try {
        tela->B_PrintClick(tela->B_Print);
        FAIL();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Não há fila de impressão nesta estação (o comando lp não está disponível): nada foi "
                               "impresso. Para um arquivo, escolha \"Imprimir para arquivo (PDF)\".");
    }
    // After the refusal the run stops: the questions about backs, copies and the list of cheques
    // are not asked.
    EXPECT_EQ(dlg.Texts(), QStringList{"Deseja imprimir o(s) cheque(s) ?"});
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE documento = '-' "
                             "AND codigo_especie_movimento = 'CHE'").toInt(), 7);
    tela->AtualizaLista();
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 5);

    const QString arquivo = pasta.filePath("cheques.pdf");
    dlg.ClearMessages();
    // The same run again, this time with a file chosen in the print dialog and all four questions
    // answered. Number 1001 is still free, because the refused run used none.
    dlg.AnswerPrint(arquivo);
    dlg.Answer(mrYes);
    dlg.Answer(mrNo);
    dlg.Answer(mrNo);
    dlg.Answer(mrNo);
    Roda([&] { tela->B_PrintClick(tela->B_Print); });
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(Documentos(), (QStringList{"1=999", "2=1000", "11=-", "12=-", "13=-", "14=1001", "15=-", "21=-", "31=-"}));
    // Cheque 14 was printed and left the list, so four of the five remain.
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 4);
}

// The bank lookup finds a bank typed in any case or by its code, and the
// "Executa" button stands clear of the numbering group.
TEST_F(ImpressaoCheque, TheBankLookupFindsByNameInAnyCaseOrCode) {
    // The lookup form is shared through a global. The test creates it only when there is none, and
    // the guard frees only what was created here.
    const bool criou = F_PesquisaGlobal == nullptr;
    if (criou) F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(nullptr);
    auto libera = qScopeGuard([&] {
        if (criou) FreeAndNil(F_PesquisaGlobal);
    });
    const QString longo = QString::fromUtf8("Banco de Brasília S.A. - Agência Central");
    testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (70, $1)", {longo});
    QMap<QString, QStringList> achados;
    int largura = 0, precisa = 0;
    // Runs while the lookup is open, so several searches can be made in one opening. The results
    // are kept in local variables and checked after it closes.
    dlg.OnModal = [&](TCustomForm *) {
        data::TQuery *q = F_PesquisaGlobal->Query.get();
        for (const char *palavra : {"caixa", "Caixa", "104", "bra", "nenhum"}) {
            F_PesquisaGlobal->Word_Search->SetText(palavra);
            F_PesquisaGlobal->B_PesquisaClick(nullptr);
            for (q->First(); !q->Eof(); q->Next()) achados[palavra] << q->Fields(0)->AsString();
            // The width is measured during this search because it is the one that lists the long
            // name; after the next search the grid holds other rows.
            if (QLatin1String(palavra) == QLatin1String("bra")) {
                // a name is shown whole, not cut to its first word
                QTableView *v = F_PesquisaGlobal->DBGrid1->View();
                largura = v->columnWidth(1);
                precisa = v->fontMetrics().horizontalAdvance(longo);
            }
        }
        // The last search decides what is chosen: the current row, bank 104, goes back to the
        // screen when the form ends with OK.
        F_PesquisaGlobal->Word_Search->SetText("104");
        F_PesquisaGlobal->B_PesquisaClick(nullptr);
        F_PesquisaGlobal->SetModalResult(mrOk);
    };
    Roda([&] { tela->b_contaClick(tela->b_conta); });
    // The handler refers to local variables of this test, so it is removed once the lookup has
    // closed.
    dlg.OnModal = nullptr;
    EXPECT_EQ(achados.value("caixa"), QStringList{"104"});
    EXPECT_EQ(achados.value("Caixa"), QStringList{"104"});
    EXPECT_EQ(achados.value("104"), QStringList{"104"});
    // "bra" is found in the middle of one name and at the start of another, so the search is not
    // tied to the beginning. The rows come in the order of their codes.
    EXPECT_EQ(achados.value("bra"), (QStringList{"70", "237"}));
    EXPECT_GE(largura, precisa);
    EXPECT_TRUE(achados.value("nenhum").isEmpty());
    EXPECT_EQ(tela->ed_banco->Text(), "104");
    EXPECT_EQ(tela->lbl_banco->Caption(), "Caixa");

    auto *grupo = tela->Find<TGroupBox>("gbNumeracao");
    ASSERT_NE(grupo, nullptr);
    // The right edge of the button may touch the group's left edge but not pass it.
    EXPECT_LE(tela->b_executa->Left() + tela->b_executa->Width(), grupo->Left());
}

TEST_F(ImpressaoCheque, WordsThatWouldBeCutRefuseThatChequeOnly) {
    // The amount is copied into the work list when the form is created. Freeing the form first and
    // creating it after the update makes the new amount count.
    tela->Free();
    testdb::Exec("UPDATE vorna_fin.movimento_bancario SET valor = 9999999999.99 WHERE sequencial_movimento_bancario = 15");
    tela = CreateForm<TF_Impressao_Cheque_Bremora>(nullptr);
    ContaCaixa();
    dlg.Answer(mrYes);
    // Backs, copies and the list of cheques are declined; they are still offered, because the
    // other four cheques are printed.
    for (int i = 0; i < 3; ++i) dlg.Answer(mrNo);
    Roda([&] { tela->B_PrintClick(tela->B_Print); });
    // Stops the test before the index below would go past the end of the list.
    ASSERT_GE(dlg.Texts().size(), 2);
    EXPECT_EQ(dlg.Texts().at(1), QString::fromUtf8("O valor por extenso não cabe nas duas linhas do cheque; não foram "
                                                   "impressos:\nZeca (R$ 9.999.999.999,99)"));
    // The refused cheque takes no number and leaves no gap: the other four get 1001 to 1004 in the
    // order of their payees.
    EXPECT_EQ(Documentos(), (QStringList{"1=999", "2=1000", "11=1004", "12=1003", "13=1002", "14=1001", "15=-", "21=-",
                                         "31=-"}));
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 1);

    // A bank without its cheque form refuses the run.
    dlg.ClearMessages();
    // Bank 237 has no account of its own to propose, so agency and account are typed. Its form has
    // zero lines, zero width and zero cheques a row, which is what makes the run impossible.
    tela->ed_banco->SetText("237");
    Roda([&] { tela->ed_bancoExit(nullptr); });
    tela->ed_agencia->SetText("2290");
    Roda([&] { tela->ed_agenciaExit(nullptr); });
    tela->ed_conta->SetText("0023456");
    Roda([&] { tela->b_executaClick(nullptr); });
    // Confirms that there is a cheque to print; with an empty list the run could stop for another
    // reason.
    ASSERT_EQ(tela->TB_Work_Cheque.RecordCount(), 1);
    dlg.Answer(mrYes);
    Roda([&] { tela->B_PrintClick(tela->B_Print); });
    EXPECT_EQ(dlg.Texts().last(), QString::fromUtf8("O formulário de cheque do banco 237 não está configurado (Quantidade "
                                                    "Linhas, Largura e Quantidade Cheques no cadastro do banco)."));
    EXPECT_EQ(testdb::Scalar("SELECT documento FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 31")
                  .toString(), "-");
}

TEST_F(ImpressaoCheque, BacksListTheTitlesEachChequePays) {
    ContaCaixa();
    // Called directly, without a run before it, so the cheques have no numbers yet. The backs
    // depend on the titles paid and not on the numbering.
    tela->Impressao_Verso();
    const auto paginas = tela->RDprint1->Paginas();
    // Only the two cheques paying titles print, side by side; the others keep no place.
    ASSERT_EQ(paginas.size(), 1u);
    const QString linha = paginas[0][2];
    EXPECT_EQ(linha.mid(4, 40), "Este cheque destina-se ao pagamento de: ");
    EXPECT_EQ(linha.mid(45, 20).trimmed(), "NF-");                         // an empty bank number: the kind and "-"
    // The second cheque of the row starts 70 columns after the first, so its margin is 74 instead
    // of 4.
    EXPECT_EQ(linha.mid(74, 40), "Este cheque destina-se ao pagamento de: ");
    // The text is cut at the width of the form and not at a blank: 0098812 ends this line with
    // "009", and "8812" goes on at the same margin on the next.
    EXPECT_EQ(linha.mid(115, 20), "DUP-77120-1, DUP-009");        // "." takes the title's own number
    EXPECT_EQ(paginas[0][3].mid(74), "8812");
}

TEST_F(ImpressaoCheque, CopySheetsByteForByte) {
    ContaCaixa();
    // Three titles: one sheet of 34 lines.
    CopiaCheque c;
    c.documento = "1001";
    c.nomeBanco = "Caixa";
    c.agencia = "0567";
    c.data = QDate(2026, 3, 9);
    // The total is set by hand and need not match the three lines of 33.33; the sheet prints each
    // value as given.
    c.valor = data::Currency::Parse("100.00");
    c.nominal = "Transportes Pantanal S.A.";
    for (int i = 1; i <= 3; ++i)
        c.linhas << LinhaCopiaCheque{"DUP", QString("T%1").arg(i).leftJustified(10), QString("Fornecedor").leftJustified(40),
                                     data::Currency::Parse("33.33")};
    // The columns are 5 for the kind, 10 for the number, 40 for the name and 12 for the amount,
    // with one blank between them after a margin of 3.
    const QString titulo = "   " + QString("DUP").rightJustified(5) + " " + QString("T1").leftJustified(10) + " " +
                           QString("Fornecedor").leftJustified(40) + " " + QString("33,33").rightJustified(12);
    // "10/1" is copy number 10, sheet 1.
    QStringList esperado = {QString(46, ' ') + "Copia: 10/1",
                            QString(12, ' ') + "Caixa",
                            QString(12, ' ') + "0567" + QString(44, ' ') + "09/03/2026",
                            "",
                            "",
                            QString(8, ' ') + "      1001" + QString(30, ' ') + "100,00",
                            "",
                            QString(7, ' ') + "CEM REAIS",
                            QString(7, ' '),
                            "",
                            QString(29, ' ') + "Transportes Pantanal S.A.",
                            "     " + QString(69, '=')};
    esperado << titulo << QString(titulo).replace("T1", "T2") << QString(titulo).replace("T1", "T3");
    // 12 lines of heading, 3 titles and 19 empty lines make the fixed 34, so each copy starts at
    // the same height of the paper.
    for (int i = 0; i < 19; ++i) esperado << "";
    QByteArray bytes;
    // Built in the encoding and with the line ends of the file itself, so the comparison also
    // covers accented letters and each CR LF.
    for (const QString &l : esperado) bytes += print::Windows1252(l) + "\r\n";
    EXPECT_EQ(ArquivoCopiasCheque({c}, 10), bytes);
    EXPECT_EQ(esperado.size(), 34);

    // Fifteen titles: two sheets, the second with one title and 20 empty lines.
    CopiaCheque quinze = c;
    while (quinze.linhas.size() < 15) quinze.linhas << c.linhas.first();
    const QStringList linhas = QString::fromLatin1(ArquivoCopiasCheque({quinze}, 1)).split("\r\n");
    // Two sheets of 34 lines. The file ends with a line break, which gives split one more, empty,
    // element.
    ASSERT_EQ(linhas.size(), 68 + 1);
    // A sheet takes 14 titles after its 12 lines of heading, so the titles end at index 25. The
    // notice stands at index 30, and blanks fill the sheet up to 33.
    EXPECT_EQ(linhas.mid(26, 8), (QStringList{"", "", "", "", "       CONTINUA NA PROXIMA COPIA", "", "", ""}));
    EXPECT_EQ(linhas[34], "       CONTINUACAO DA COPIA ANTERIOR         Copia: 1/2");
    EXPECT_EQ(linhas[35], esperado[1]);
    // The heading of a continuation is one line longer: what stands at index 10 of the first sheet
    // is at 45 here, 35 further on and not 34. The title comes at 47, and 20 empty lines complete
    // the sheet.
    EXPECT_EQ(linhas[45], esperado[10]);
    EXPECT_EQ(linhas[47], titulo);
    EXPECT_EQ(linhas.mid(48, 20), QStringList(QList<QString>(20, QString())));

    // From the database: the titles' cheque, the commitment's, none for a
    // cheque paying nothing; numbers follow from the one typed.
    const QString texto = QString::fromLatin1(tela->TextoCopias(10, {11, 12, 14, 13}));
    const QStringList l = texto.split("\r\n");
    // Four cheques were asked for and three sheets come out. Cheque 14 pays neither a title nor a
    // commitment, and it uses up no copy number: 13 gets 12, right after 11.
    ASSERT_EQ(l.size(), 3 * 34 + 1);
    EXPECT_EQ(l[0], QString(46, ' ') + "Copia: 10/1");
    EXPECT_EQ(l[34], QString(46, ' ') + "Copia: 11/1");
    EXPECT_EQ(l[68], QString(46, ' ') + "Copia: 12/1");
    EXPECT_EQ(l[12], "      NF " + QString("88001").leftJustified(10) + " " +
                         QString("Curtume Vale do Araguaia Ltda").leftJustified(40) + " " + QString("100,00").rightJustified(12));
    EXPECT_EQ(l[34 + 12].left(20), "     DUP 77120-1    ");
    EXPECT_EQ(l[34 + 7], QString(7, ' ') + "TRÊS MIL NOVECENTOS E NOVENTA E NOVE REAIS E CINQUENTA CENTAVOS");
    // A commitment has no kind or number, so dashes stand in their place. Its description starts
    // in the same column as a supplier's name but has 38 places instead of 40.
    EXPECT_EQ(l[68 + 12], "       -  -         " + QString("Tarifas e custas").leftJustified(38) + " " +
                              QString("35,90").rightJustified(12));
    EXPECT_EQ(l[68 + 1], QString(12, ' ') + "Caixa");
}

// Item 1 of the group searches cheques already printed in a period, and item 0 the unprinted ones.
// Both leave out what the main list holds, so a cheque cannot be added twice.
TEST_F(ImpressaoCheque, AddingChequesPrintedInAPeriodAndTheirChecks) {
    ContaCaixa();
    auto *d = CreateForm<TF_Impressao_Cheque_Adiciona_Bremora>(tela, tela);
    d->rg_tipo->SetItemIndex(1);
    d->rg_tipoClick(nullptr);
    Roda([&] { d->b_executaClick(nullptr); });
    EXPECT_EQ(dlg.Texts().last(), QString::fromUtf8("Período inicial e/ou final não pode ficar em branco !"));
    d->de_inicial->SetDate(QDate(2026, 11, 30));
    d->de_final->SetDate(QDate(2026, 11, 1));
    Roda([&] { d->b_executaClick(nullptr); });
    EXPECT_EQ(dlg.Texts().last(), QString::fromUtf8("Período inicial não pode ser maior que o final !"));
    d->de_inicial->SetDate(QDate(2026, 11, 1));
    // The final day is included: cheque 999 is dated the 2nd and is found, while 1000 of the 3rd
    // is not.
    d->de_final->SetDate(QDate(2026, 11, 2));
    Roda([&] { d->b_executaClick(nullptr); });
    ASSERT_EQ(d->Q_Cheques.RecordCount(), 1);   // 999, dated 02/11
    // Adds the row to the main list and searches again, which is why the same period now comes
    // back empty.
    Roda([&] { d->B_OKClick(nullptr); });
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 6);
    EXPECT_EQ(d->Q_Cheques.RecordCount(), 0);   // listed now
    // An unprinted cheque already listed is not offered; a deleted one comes back.
    dlg.Answer(mrYes);
    ASSERT_TRUE(tela->TB_Work_Cheque.Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", 14));
    // Takes the cheque off the work list after the Yes given above. It stays unprinted in the
    // database, so the search that follows can offer it again.
    Roda([&] { tela->b_excluiClick(nullptr); });
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 5);
    d->rg_tipo->SetItemIndex(0);
    d->rg_tipoClick(nullptr);
    Roda([&] { d->b_executaClick(nullptr); });
    // Only cheque 14 is offered, because the other unprinted cheques of the account are still in
    // the main list.
    ASSERT_EQ(d->Q_Cheques.RecordCount(), 1);
    Roda([&] { d->B_OKClick(nullptr); });
    EXPECT_EQ(tela->TB_Work_Cheque.RecordCount(), 6);
    // Freed here, before TearDown frees the main form that it was created on.
    d->Free();
}

TEST_F(ImpressaoCheque, ListOfChequesIssuedAndReceipts) {
    ContaCaixa();
    auto rel = MontaRelacaoChequesEmitidos({11, 12, 13}, "Caixa");
    ASSERT_TRUE(rel->Relatorio->Prepare());
    const QStringList t = rel->Relatorio->Pages(0).Texts();
    // Totals go by the supplier of the titles and not by the payee of the cheque: 100.00 of cheque
    // 11 plus 2350.00 and 1649.50 of cheque 12 give 4099.50 for supplier 601. With the 35.90 of
    // cheque 13 the report ends at 4135.40.
    for (const char *e : {"Relação Cheques Emitidos", "Banco: Caixa", "Fornecedor Curtume Vale do Araguaia Ltda",
                          "Fornecedor Cartório", "77120-1", "0098812", "2.350,00", "1.649,50", "4.099,50", "35,90", "4.135,40"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e << t.join("|").toStdString();

    auto rec = MontaRecibosCheque({12, 13}, 1);
    ASSERT_TRUE(rec->Relatorio->Prepare());
    QStringList r;
    // The texts of all pages are put together, since the two receipts need not share a page.
    for (int p = 0; p < rec->Relatorio->PageCount(); ++p) r << rec->Relatorio->Pages(p).Texts();
    // For cheque 12 the gross is 2350.00 + 1700.00 = 4050.00, less 50.50 of discount, 3999.50 net.
    // The receipt names the titles by their own numbers, 77120-2, where the back of the cheque
    // uses the bank's 0098812.
    for (const char *e : {"R E C I B O", "NUMERO DO CHEQUE: -", "Banco: 104 - Caixa", "4.050,00", "50,50", "3.999,50",
                          "Recebemos de FRIGORÍFICO TESTE LTDA",
                          "A Importância de : TRÊS MIL NOVECENTOS E NOVENTA E NOVE REAIS E CINQUENTA CENTAVOS",
                          "Referente a: DUP-77120-1, DUP-77120-2", "CUIABÁ, 09 de MARÇO de 2026",
                          "Curtume Vale do Araguaia Ltda", "CNPJ/CPF 12345678000199", "Cartório", "35,90"})
        EXPECT_TRUE(r.contains(QString::fromUtf8(e))) << e << r.join("|").toStdString();

    // No row selected: the message, nothing opened.
    dlg.ClearMessages();
    tela->SpeedButton2Click(nullptr);
    EXPECT_EQ(dlg.Texts(), QStringList{QString::fromUtf8("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !")});
    EXPECT_TRUE(dlg.ModalForms.empty());
}

// The host's export: the screen with the connection's own list of the
// unprinted cheques (all accounts), gone when the screen closes.
TEST_F(ImpressaoCheque, TheExportShowsTheScreenWithItsOwnWorkTable) {
    // Temporary tables are visible only to the connection that created them, so this is asked
    // through db, the one the screen uses. to_regclass gives NULL, and not an error, when the
    // table does not exist.
    EXPECT_FALSE(db->ExecuteScalar("SELECT to_regclass('pg_temp.work_cheque')::text").toString().isEmpty());
    tela->Free();
    // Tells TearDown that there is no form left to free.
    tela = nullptr;
    // Starts at -1 so that a screen that never opened cannot be mistaken for one with an empty
    // table.
    qint64 linhas = -1;
    dlg.OnModal = [&](TCustomForm *f) {
        // Counted while the screen is open, because the table is dropped when it closes. Seven
        // rows are 11 to 15 plus 21 and 31 of the other accounts.
        linhas = db->ExecuteScalar("SELECT count(*) FROM pg_temp.work_cheque").toLongLong();
        EXPECT_EQ(f->Caption(), QString::fromUtf8("Impressão dos Cheques"));
        // Ends the modal loop; without a result the export would not return to the test.
        f->SetModalResult(mrCancel);
    };
    ex_impressao_cheque_bremora(nullptr, true);
    EXPECT_EQ(linhas, 7);
    EXPECT_EQ(dlg.ModalFormNames, std::vector<QString>{"F_Impressao_Cheque_Bremora"});
    // The global has to be null again after the screen closes, so that nobody reaches a freed form
    // through it.
    EXPECT_EQ(F_Impressao_Cheque_Bremora, nullptr);
    EXPECT_TRUE(db->ExecuteScalar("SELECT to_regclass('pg_temp.work_cheque')::text").toString().isEmpty());
}

} // namespace
