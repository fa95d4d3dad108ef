// The remittance run of the three CNAB 240 members over the demo batches:
// golden files, the rejection cases, naming, counters and the batch state.
#include "RemessaTeste.h"
#include "Impressao.h"

#include "bankfiles/remittance/GeradorCnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Cnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Itau.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Real.h"

#include "platform/ui/StdCtrls.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QRegularExpression>

using namespace teste;

namespace {

using Gerador = void (*)(TF_Enviar_Pagamento_Banco *&, TF_Enviar_Pagamento_Banco_Senha *);

struct Membro {
    const char *nome;
    int pagamento;
    Gerador gera;
    const char *fixture;
};
// The order matters to the first test: the batches share a payment date, so the runs take the
// counters 00, 01 and 02 in this sequence.
const Membro kMembros[] = {
    {"generico", kGenerico, &GeraPagamentoEletronicoCnab240, "cnab240_generico.REM"},
    {"real", kReal, &GeraPagamentoEletronicoReal, "cnab240_real.REM"},
    {"bradesco", kBradesco, &GeraPagamentoEletronicoBradescoCnab240, "cnab240_bradesco.REM"},
};

// Read as raw bytes, so the CR of each line is kept and counted. A file that cannot be opened
// gives an empty array, which makes a missing fixture fail the comparison instead of stopping the
// test.
QByteArray Le(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class RemessaArquivo : public RemessaTeste {};

TEST_F(RemessaArquivo, EachMemberWritesItsGoldenFile) {
    for (const Membro &m : kMembros) {
        SCOPED_TRACE(m.nome);
        // Messages pile up over the runs, and the check below wants exactly the one of this run.
        dialogos.ClearMessages();
        ASSERT_TRUE(Gera(m.pagamento, m.gera)) << dialogos.Texts().join("\n").toStdString();
        const QString nome = m.pagamento == kGenerico ? "PG261200"
                             : m.pagamento == kReal   ? "PG261201"
                                                      : "PG261202";
        const QString caminho = pasta.path() + "/" + nome + ".REM";
        ASSERT_EQ(dialogos.Texts(), QStringList{"Arquivo " + caminho + " gerado !"});
        const QByteArray bytes = Le(caminho);
        const QString fixture = QStringLiteral(ERP_FIXTURES_DIR "/remittance/") + m.fixture;
        // With this variable set the fixture is replaced by the new output. The comparison
        // afterwards would then match itself, so the added failure keeps such a run from counting
        // as a pass.
        if (QProcessEnvironment::systemEnvironment().contains("ERP_REGRAVA_FIXTURES")) {
            QFile f(fixture);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            // A rewritten fixture proves nothing until it is read back by hand.
            ADD_FAILURE() << "rewrote " << fixture.toStdString();
        }
        EXPECT_EQ(bytes, Le(fixture)) << "differs from " << fixture.toStdString();
        // Splitting at the line feed leaves the CR on the line, hence 241. The last piece is empty
        // because the file ends with a line break.
        for (const QByteArray &linha : bytes.split('\n')) {
            if (!linha.isEmpty()) {
                EXPECT_EQ(linha.size(), 241) << linha.constData(); // 240 + CR
            }
        }
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Status and stored file name; the name is kept without folder and extension.
        EXPECT_EQ(Situacao(m.pagamento), "E/" + nome);
    }
    // Only the paying accounts' counters advanced, once each.
    EXPECT_EQ(Contadores(), "1:1,2:1,3:1");
    // No temporary file is left behind.
    EXPECT_EQ(Arquivos(), (QStringList{"PG261200.REM", "PG261201.REM", "PG261202.REM"}));
}

TEST_F(RemessaArquivo, RowsOfAnotherRunDoNotRejectACleanBatch) {
    // The old row names the same batch but another run, 999. If the generic member looked for rows
    // by batch alone, it would take this finding as its own and cancel.
    testdb::Exec(
        "INSERT INTO vorna_fin.log_remessa_pagfor (id_execucao_remessa, sequencial_pagamento, "
        "sequencial_titulo_pagar, codigo_fornecedor, observacao) VALUES (999, 1, 101, 501, 'antiga')");
    EXPECT_TRUE(Gera(kGenerico, &GeraPagamentoEletronicoCnab240));
    EXPECT_EQ(Situacao(kGenerico), "E/PG261200");
    EXPECT_TRUE(relatorios.empty());
    // Banco Real clears its own batch's earlier rows and no other batch's.
    testdb::Exec(
        "INSERT INTO vorna_fin.log_remessa_pagfor (id_execucao_remessa, sequencial_pagamento, "
        "sequencial_titulo_pagar, codigo_fornecedor, observacao) VALUES (998, 2, 201, 501, 'do Real')");
    EXPECT_TRUE(Gera(kReal, &GeraPagamentoEletronicoReal));
    // The row of batch 2 was cleared by Real's run, and the row of batch 1 survived both. Nothing
    // else is there, so neither run logged a finding.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(observacao, ',') FROM vorna_fin.log_remessa_pagfor"),
              "antiga");
}

// The proposed name is taken, so the run has to ask. The second part relies on the first having
// changed nothing: the counter did not move, so the same name is proposed and the question comes
// again.
TEST_F(RemessaArquivo, ExistingFileAsksForAnotherName) {
    QFile existente(pasta.path() + "/PG261200.REM");
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("do banco");
    existente.close();

    // Cancelled: nothing written, nothing marked.
    dialogos.AnswerFile("");
    // An empty answer stands for a cancelled dialog; the run then reports failure and leaves the
    // batch approved.
    EXPECT_FALSE(Gera(kGenerico, &GeraPagamentoEletronicoCnab240));
    EXPECT_EQ(dialogos.Texts(),
              QStringList{"O arquivo " + pasta.path() +
                          "/PG261200.REM já existe no diretório! Por favor, digite outro nome!"});
    EXPECT_EQ(Le(pasta.path() + "/PG261200.REM"), "do banco");
    // The dialog asks for a name to write: a new one is accepted.
    ASSERT_FALSE(dialogos.FileRequests.empty());
    // If the dialog demanded an existing file, a user could not enter a new name.
    EXPECT_FALSE(dialogos.FileRequests.back().mustExist);
    EXPECT_EQ(Situacao(kGenerico), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");

    // Another name: the file is written under it (name upper-cased, folder as set).
    dialogos.ClearMessages();
    dialogos.AnswerFile(pasta.path() + "/outro.rem");
    EXPECT_TRUE(Gera(kGenerico, &GeraPagamentoEletronicoCnab240));
    EXPECT_TRUE(QFile::exists(pasta.path() + "/OUTRO.REM"));
    // The message names the path as chosen, not as upper-cased for writing.
    EXPECT_EQ(dialogos.Texts().last(), "Arquivo " + pasta.path() + "/outro.rem gerado !");
    // The stored name follows the user's choice, without the extension and in its own case, not
    // the upper-cased name on disk.
    EXPECT_EQ(Situacao(kGenerico), "E/outro");
    EXPECT_EQ(Le(pasta.path() + "/PG261200.REM"), "do banco");
}

// Three items of 100.33 with a 1.5 % discount in one lote: each pays 101.83
// and the lote trailer carries the sum of those cents, 305.49.
TEST_F(RemessaArquivo, LoteTrailerSumsTheCentsOfItsSegments) {
    // The three titles get the same modality, and their purpose is set alike below, so that they
    // fall into one lote. The amount is kept in the title, its modality row and the batch's item,
    // and the three statements set it alike in all of them.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET valor = 100.33, desconto = 1.5, tipo_desconto = 'P', despesas = 0, "
                 "data_desconto = DATE '2026-12-28', modalidade_pagamento = '01' "
                 "WHERE sequencial_titulo_pagar IN (201, 202, 203)");
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET valor = 100.33, modalidade_pagamento = '01', "
                 "finalidade_doc = 20 WHERE id_titulo_pagar_modalidade IN (201, 202, 203)");
    testdb::Exec("UPDATE vorna_fin.item_pagamento_eletronico SET valor = 100.33 "
                 "WHERE sequencial_item_pagamento IN (201, 202, 203)");
    ASSERT_TRUE(Gera(kReal, &GeraPagamentoEletronicoReal)) << dialogos.Texts().join("\n").toStdString();
    // One character per byte, so the offsets below are the record's positions less one.
    const QStringList linhas = QString::fromLatin1(Le(pasta.path() + "/PG261200.REM")).split("\r\n");
    QStringList valores;
    // Keeps the A segments of lote 0001: lote number at offset 3, record type 3 at 7, segment
    // letter at 13. The amount is at offset 119, positions 120 to 134.
    for (const QString &l : linhas)
        if (l.mid(3, 4) == "0001" && l.mid(7, 1) == "3" && l.mid(13, 1) == "A") valores << l.mid(119, 15);
    EXPECT_EQ(valores, QStringList(3, "000000000010183"));
    // Bank 356, lote 0001 and record type 5 mark the lote trailer.
    const auto trailer = std::find_if(linhas.begin(), linhas.end(),
                                      [](const QString &l) { return l.startsWith("35600015"); });
    // The iterator is dereferenced next, so a missing trailer has to stop the test.
    ASSERT_NE(trailer, linhas.end());
    // Eight records: header, trailer and two for each of three items. The total is 3 x 10183 =
    // 30549 cents; rounding the sum of unrounded amounts would give 30550.
    EXPECT_EQ(trailer->mid(17, 24), "000008000000000000030549");
}

class RemessaLotes : public RemessaBancosTeste {};

// The TED title moved to the lote of the batch's transfer: the two items of
// that lote lie apart in the batch (titles first, transfers last), and the
// lote holds both in the batch's order while the others keep their own.
TEST_F(RemessaLotes, ItemsOfALoteApartInTheBatchAreWrittenTogetherInTheBatchsOrder) {
    // The title's row is moved by changing its purpose, and in the second case its modality too,
    // until both match the transfer's. Items are grouped by these two values, so the title and the
    // transfer then share a lote. The references expected are D302 and T310 with the kind's
    // letter, 1102 and 1110 without.
    const struct {
        const char *nome;
        int pagamento;
        Gerador gera;
        int modalidade;      // the TED title's modality row
        const char *mudanca; // to the transfer's modality and purpose
        QStringList lote;    // "seu número" of the lote's A segments
    } casos[] = {
        {"bradesco", kBradesco, &GeraPagamentoEletronicoBradescoCnab240, 302, "finalidade_doc = 98", {"D302", "T310"}},
        {"itau", kItau, &GeraPagamentoEletronicoItau, 1102, "modalidade_pagamento = '43', finalidade_doc = 98",
         {"1102", "1110"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.ClearMessages();
        testdb::Exec(Modalidade(c.modalidade, c.mudanca));
        ASSERT_TRUE(Gera(c.pagamento, c.gera)) << dialogos.Texts().join("\n").toStdString();
        // The path is cut out of the message on the next line, which works only if this single
        // message is the success message.
        ASSERT_EQ(dialogos.Texts().size(), 1);
        // The first text has 8 characters and the last 9, counting their blanks.
        const QString caminho = dialogos.Texts()[0].mid(8).chopped(9); // "Arquivo " ... " gerado !"
        // Keyed by lote number; the items are appended as they are read, so each list keeps the
        // order of the file.
        QMap<QString, QStringList> lotes; // lote number -> its items
        for (const QString &l : QString::fromLatin1(Le(caminho)).split("\r\n"))
            if (l.mid(7, 1) == "3" && l.mid(13, 1) == "A") lotes[l.mid(3, 4)] << l.mid(73, 20).trimmed();
        // The lote's number is not fixed by the test, so the lote is found through the item known
        // to be in it.
        QStringList doLote;
        for (const QStringList &itens : lotes)
            if (itens.contains(c.lote[0])) doLote = itens;
        EXPECT_EQ(doLote, c.lote);
        // The other lotes have one item each. A lote with more would mean that items with
        // different modality or purpose had been joined.
        for (const QStringList &itens : lotes)
            if (itens != doLote) EXPECT_EQ(itens.size(), 1) << itens.join(",").toStdString();
    }
}

TEST_F(RemessaArquivo, ATemporaryFileLeftByAStoppedRunIsReportedNotResent) {
    // The temporary name carries the batch's key, 3, so a leftover can be traced to its batch.
    QFile sobra(pasta.path() + "/REMESSA_PAGAMENTO_3.TMP");
    ASSERT_TRUE(sobra.open(QIODevice::WriteOnly));
    sobra.write("23700000");
    sobra.close();
    EXPECT_FALSE(Gera(kBradesco, &GeraPagamentoEletronicoBradescoCnab240));
    // One warning and nothing more: the run ends before it makes a name or touches the counter.
    ASSERT_EQ(dialogos.Messages().size(), 1u);
    EXPECT_EQ(dialogos.Last().type, ui::mtWarning);
    EXPECT_EQ(dialogos.Last().text,
              "Foi encontrado o arquivo temporário " + pasta.path() +
                  "/REMESSA_PAGAMENTO_3.TMP, deixado por uma geração deste pagamento que não terminou.\r"
                  "Confira com o banco se o pagamento já foi recebido e apague esse arquivo antes de gerar a "
                  "remessa novamente.\rO arquivo não foi gerado e o pagamento não foi marcado como enviado.");
    // The leftover has to stay as it is, because it may be the only trace of what the stopped run
    // wrote. The user compares it with the bank and deletes it by hand.
    EXPECT_EQ(Arquivos(), QStringList{"REMESSA_PAGAMENTO_3.TMP"});
    EXPECT_EQ(Le(pasta.path() + "/REMESSA_PAGAMENTO_3.TMP"), "23700000");
    EXPECT_EQ(Situacao(kBradesco), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");
    // Another batch's leftover does not stop this one.
    EXPECT_TRUE(Gera(kGenerico, &GeraPagamentoEletronicoCnab240));
    EXPECT_EQ(Situacao(kGenerico), "E/PG261200");
}

// The next counter is one above the highest suffix among the batches of the same payment date.
// Here the 28/12 names end in 07 and 12, so the new one is 13. The suffix 50 belongs to a batch of
// 29/12 and is left out; counting it would give 51.
TEST_F(RemessaArquivo, CounterSuffixFollowsTheBatchesOfThePaymentDate) {
    testdb::Exec("UPDATE vorna_fin.pagamento_eletronico SET nome_arquivo = 'PG011207', situacao = 'E' "
                 "WHERE sequencial_pagamento = 3");
    // The letter in PG0212A12 shows that the counter is still read when the part before it is not
    // all digits.
    testdb::Exec("INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, "
                 "sequencial_conta_corrente, numero_pagamento, data_pagamento, situacao, nome_arquivo) "
                 "VALUES (9, 1, 3, 109, DATE '2026-12-28', 'E', 'PG0212A12'), "
                 "(10, 1, 3, 110, DATE '2026-12-29', 'E', 'PG021250')");
    EXPECT_TRUE(Gera(kGenerico, &GeraPagamentoEletronicoCnab240));
    EXPECT_EQ(Situacao(kGenerico), "E/PG261213");
}

// Folder and file name are joined as plain text, so the setting "/rem" turns into the start of the
// file name. The file on disk is upper-cased, the message keeps the case of the setting, and the
// stored name is the generated part alone.
TEST_F(RemessaArquivo, AFolderSettingWithoutItsSeparatorIsJoinedAsItIs) {
    testdb::Exec("UPDATE vorna_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = $1",
                 {pasta.path() + "/rem"});
    EXPECT_TRUE(Gera(kReal, &GeraPagamentoEletronicoReal));
    EXPECT_EQ(dialogos.Texts(), QStringList{"Arquivo " + pasta.path() + "/remPG261200.REM gerado !"});
    EXPECT_EQ(Arquivos(), QStringList{"REMPG261200.REM"});
    EXPECT_EQ(Situacao(kReal), "E/PG261200");
}

// A batch takes items from two tables, titles and transfers, and both are emptied here. The run
// then counts as successful, but it writes no file, shows no message and leaves the batch approved
// with its counter unused.
TEST_F(RemessaArquivo, ABatchWithoutItemsEndsWithoutAFile) {
    testdb::Exec("DELETE FROM vorna_fin.item_pagamento_eletronico WHERE sequencial_pagamento = 3");
    testdb::Exec("DELETE FROM vorna_fin.item_pagamento_transferencia WHERE sequencial_pagamento = 3");
    EXPECT_TRUE(Gera(kBradesco, &GeraPagamentoEletronicoBradescoCnab240));
    EXPECT_TRUE(dialogos.Texts().isEmpty());
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_EQ(Situacao(kBradesco), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");
}

// Without a folder there is nowhere to write, so the run stops with an error before any file is
// made.
TEST_F(RemessaArquivo, MissingFolderSetting) {
    testdb::Exec("UPDATE vorna_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = NULL");
    EXPECT_FALSE(Gera(kBradesco, &GeraPagamentoEletronicoBradescoCnab240));
    EXPECT_EQ(dialogos.Texts(), QStringList{"É necessário parametrizar o diretório do arquivo de remessa!"});
    EXPECT_EQ(dialogos.Last().type, ui::mtError);
    EXPECT_EQ(Situacao(kBradesco), "A");
}

TEST_F(RemessaArquivo, AFileThatCannotBeWrittenIsNotMarkedSent) {
    testdb::Exec("UPDATE vorna_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = $1",
                 {pasta.path() + "/nao-existe/"});
    // The test calls the export itself instead of Gera, so it has to place the form on the batch
    // first.
    Posiciona(kReal);
    // Through the export: the error is shown and nothing crosses into the host.
    TF_Enviar_Pagamento_Banco *f = form.get();
    // The export takes the address of a form pointer. An exception leaving it would fail this
    // test, so the failure has to arrive as a message.
    ex_gera_pagamento_eletronico_real(&f, dialogo.get());
    ASSERT_EQ(dialogos.Messages().size(), 1u);
    EXPECT_EQ(dialogos.Last().type, ui::mtError);
    // Compares the beginning alone, up to the full path of the file that could not be made.
    EXPECT_TRUE(dialogos.Last().text.startsWith("Não foi possível criar o arquivo " + pasta.path() +
                                                "/nao-existe/PG261200.REM"))
        << dialogos.Last().text.toStdString();
    EXPECT_EQ(Situacao(kReal), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");
    EXPECT_TRUE(Arquivos().isEmpty());
}

// Both items would be missing from the file without any error while writing, so they are refused
// beforehand. Each gets its own log row with the title key and the supplier, and one such row is
// enough to cancel the whole batch.
TEST_F(RemessaArquivo, ItemsThatCannotReachTheFileRejectTheBatch) {
    // Generic CNAB 240 writes no segment for PIX, and an item without a purpose belongs to no lote.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '45' WHERE "
                 "id_titulo_pagar_modalidade = 103");
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET finalidade_doc = NULL WHERE "
                 "id_titulo_pagar_modalidade = 104");
    EXPECT_FALSE(Gera(kGenerico, &GeraPagamentoEletronicoCnab240));
    EXPECT_EQ(Log(),
              (QList<QVariantList>{
                  {"Modalidade de pagamento 45 não é enviada no arquivo deste banco!", "103", "503"},
                  {"Finalidade do pagamento não preenchida: o item não entra em nenhum lote do arquivo!",
                   "104", "504"}}));
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_EQ(Situacao(kGenerico), "A");
}

// ------------------------------------------------------------ rejections

struct CasoRejeicao {
    // Free text that also becomes the test's name, with other characters turned into underscores.
    const char *nome;
    int pagamento;
    Gerador gera;
    QStringList preparo;        // statements that spoil the batch
    QList<QVariantList> linhas; // expected log rows: message, title key, supplier
};

class RemessaRejeicao : public RemessaTeste, public ::testing::WithParamInterface<CasoRejeicao> {};

// One body for all cases: spoil the batch, run it, then follow the findings from the log table to
// the report and on to the single message shown. A rejected batch must leave no file, stay
// approved and not use a counter.
TEST_P(RemessaRejeicao, LogsReportsAndCancels) {
    const CasoRejeicao &c = GetParam();
    // The statements run in the order given, before the run reads the batch.
    for (const QString &s : c.preparo)
        testdb::Exec(s);
    EXPECT_FALSE(Gera(c.pagamento, c.gera));
    // The whole log is compared, so an additional finding fails the case just as a missing one
    // does.
    EXPECT_EQ(Log(), c.linhas);
    ASSERT_EQ(relatorios.size(), 1u);
    EXPECT_EQ(relatorios[0].cabecalho,
              (QStringList{"Inconsistências Arquivo Remessa Pag-For", "Empresa: Frigorífico Serra Azul Ltda",
                           QString("Número Pagamento: %1").arg(c.pagamento), "Data Pagamento: 28/12/2026"}));
    // The loop below indexes both lists, so their lengths have to agree first.
    ASSERT_EQ(relatorios[0].linhas.size(), c.linhas.size());
    for (int i = 0; i < c.linhas.size(); ++i) {
        // A report line starts with the title key and ends with the message; what stands between
        // is not compared.
        EXPECT_TRUE(relatorios[0].linhas[i].startsWith(c.linhas[i][1].toString() + " | "))
            << relatorios[0].linhas[i].toStdString();
        EXPECT_TRUE(relatorios[0].linhas[i].endsWith(" | " + c.linhas[i][0].toString()));
    }
    // Checks the texts drawn on the report, headings as well as messages, beside the line data
    // used above.
    const QStringList &textos = relatorios[0].textos;
    for (const char *t :
         {"Inconsistências Arquivo Remessa Pag-For", "Chave", "Título", "Fornecedor", "Observação"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    for (const QVariantList &l : c.linhas)
        EXPECT_TRUE(textos.contains(l[0].toString())) << l[0].toString().toStdString();
    EXPECT_EQ(dialogos.Texts(), QStringList{"Envio do arquivo cancelado !"});
    // The findings are on the report, so the message is plain information and not an error.
    EXPECT_EQ(dialogos.Last().type, ui::mtInformation);
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_EQ(Situacao(c.pagamento), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");
}

static const QString kAgencia =
    QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

// Keys in the 100s belong to the generic batch, the 200s to Real's and the 300s to Bradesco's. One
// item can fail several checks; the rows are expected in the order in which the checks run, so
// moving a check changes these lists.
INSTANTIATE_TEST_SUITE_P(
    Casos, RemessaRejeicao,
    ::testing::Values(
        CasoRejeicao{"settled title",
                     kGenerico,
                     &GeraPagamentoEletronicoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar SET data_baixa = DATE '2026-12-20' WHERE "
                      "sequencial_titulo_pagar = 101"},
                     {{"Título já está liquidado!", "101", "501"}}},
        CasoRejeicao{"settled title and no supplier bank",
                     kGenerico,
                     &GeraPagamentoEletronicoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar SET data_baixa = DATE '2026-12-20' WHERE "
                      "sequencial_titulo_pagar = 101",
                      "UPDATE vorna_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = NULL "
                      "WHERE id_titulo_pagar_modalidade = 101"},
                     {{"Título já está liquidado!", "101", "501"},
                      {"Código banco fornecedor incorreto!", "101", "501"}}},
        CasoRejeicao{"empty modality (generic)",
                     kGenerico,
                     &GeraPagamentoEletronicoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = '  ' "
                      "WHERE id_titulo_pagar_modalidade = 102"},
                     {{"Modalidade de pagamento inválida ou não preenchida!", "102", "502"}}},
        CasoRejeicao{"empty modality (Real)",
                     kReal,
                     &GeraPagamentoEletronicoReal,
                     {"UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = NULL "
                      "WHERE id_titulo_pagar_modalidade = 202"},
                     {{"Modalidade/Lançamento de pagamento inválida ou não preenchida!", "202", "502"}}},
        CasoRejeicao{"missing agency data",
                     kBradesco,
                     &GeraPagamentoEletronicoBradescoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_agencia_fornecedor = NULL "
                      "WHERE id_titulo_pagar_modalidade = 301"},
                     {{kAgencia, "301", "501"}}},
        CasoRejeicao{"TED without account digit (Bradesco)",
                     kBradesco,
                     &GeraPagamentoEletronicoBradescoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_conta_fornecedor = NULL "
                      "WHERE id_titulo_pagar_modalidade = 302"},
                     {{"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!", "302", "502"}}},
        CasoRejeicao{
            "bank 237 and slip without wallet",
            kGenerico,
            &GeraPagamentoEletronicoCnab240,
            {"UPDATE vorna_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = '237', carteira = NULL "
             "WHERE id_titulo_pagar_modalidade = 104"},
            // The bank is part of the bar code: the slip's digit no longer fits it either.
            {{"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!", "104",
              "504"},
             {"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!", "104",
              "504"}}},
        // The slip of bank 341 read with digit 3 where modulo 11 over the
        // other 43 digits gives 1; every member refuses it.
        CasoRejeicao{"bar code failing its check digit (generic)",
                     kGenerico,
                     &GeraPagamentoEletronicoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_codigo_barra = '3' "
                      "WHERE id_titulo_pagar_modalidade = 104"},
                     {{"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
                       "104", "504"}}},
        CasoRejeicao{"bar code failing its check digit (Real)",
                     kReal,
                     &GeraPagamentoEletronicoReal,
                     {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_codigo_barra = '3' "
                      "WHERE id_titulo_pagar_modalidade = 204"},
                     {{"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
                       "204", "504"}}},
        CasoRejeicao{"bar code with a letter in its free field (Bradesco)",
                     kBradesco,
                     &GeraPagamentoEletronicoBradescoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar_modalidade SET campo_livre = '157001234567890123456789X' "
                      "WHERE id_titulo_pagar_modalidade = 304"},
                     {{"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
                       "304", "504"}}},
        CasoRejeicao{"bad title number for modality 01",
                     kBradesco,
                     &GeraPagamentoEletronicoBradescoCnab240,
                     {"UPDATE vorna_fin.titulo_pagar SET numero_titulo = 'NF-ABC/1' WHERE "
                      "sequencial_titulo_pagar = 301"},
                     {{"Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de "
                       "título não é válido!",
                       "301", "501"}}},
        CasoRejeicao{
            "slip without bar-code data",
            kBradesco,
            &GeraPagamentoEletronicoBradescoCnab240,
            {"UPDATE vorna_fin.titulo_pagar_modalidade SET digito_codigo_barra = NULL, fator_vencimento = "
             "NULL "
             "WHERE id_titulo_pagar_modalidade = 304"},
            {{"A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!", "304",
              "504"},
             {"O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
              "304", "504"}}},
        CasoRejeicao{
            "invalid CNPJ with the check on",
            kReal,
            &GeraPagamentoEletronicoReal,
            {"UPDATE vorna_mat.fornecedor SET cgc = '11.222.333/0001-00' WHERE codigo_fornecedor = 502"},
            {{"CNPJ 11.222.333/0001-00 está inválido!", "202", "502"}}},
        CasoRejeicao{"invalid CPF of a natural person (generic follows the setting too)",
                     kGenerico,
                     &GeraPagamentoEletronicoCnab240,
                     {"UPDATE vorna_mat.fornecedor SET tipo_pessoa = 'F', cgc = '123.456.789-00' "
                      "WHERE codigo_fornecedor = 502"},
                     {{"CPF 123.456.789-00 está inválido!", "102", "502"}}},
        CasoRejeicao{
            "generic without layout version",
            kGenerico,
            &GeraPagamentoEletronicoCnab240,
            {"UPDATE vorna_fin.banco SET versao_leiaute_arquivo_pagfor = NULL WHERE codigo_banco = 104"},
            [] {
                // The version belongs to the bank's record and not to an item, so its absence is
                // found again for each of the ten items: titles 101 to 109 and the transfer.
                QList<QVariantList> l;
                const QString m = "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não "
                                  "estão preenchidos corretamente no Cadastro do Banco 104";
                // Supplier of each title, in the order of the keys from 101.
                const char *forn[] = {"501", "502", "503", "504", "501", "506", "505", "505", "505"};
                for (int i = 0; i < 9; ++i)
                    l.push_back({m, QString::number(101 + i), forn[i]});
                l.push_back({m, "0", "7"}); // the transfer: key 0, the owning company's code
                return l;
            }()}),
    [](const ::testing::TestParamInfo<CasoRejeicao> &i) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must
        // differ within the suite. Two descriptions that differ in punctuation alone would
        // therefore clash.
        QString n = QString::fromUtf8(i.param.nome);
        n.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return n.toStdString();
    });

TEST_F(RemessaArquivo, DaysLateOfTheItemQueryCountAWeekendDueDateFromMonday) {
    // A daily rate of 2 makes the interest twice the days late, so both fields of the query can be
    // checked from one number.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET mora_diaria = 2 WHERE sequencial_titulo_pagar = 101");
    // A title due at the weekend is on time if paid on the following Monday. Paid on Tuesday it
    // loses that grace, and the days count from the due date itself: 26/12 to 29/12 is three. A
    // Friday due date has no grace, so Monday is already three days late. Future and missing due
    // dates give zero, not a negative number or null.
    const struct {
        const char *pagamento, *vencimento; // the batch's payment date, the title's original due date
        int dias;
    } casos[] = {
        {"2026-12-28", "2026-12-26", 0}, // Monday, due on Saturday
        {"2026-12-28", "2026-12-27", 0}, // Monday, due on Sunday
        {"2026-12-28", "2026-12-25", 3}, // Monday, due on Friday
        {"2026-12-29", "2026-12-26", 3}, // Tuesday, due on Saturday
        {"2026-12-28", "2026-12-30", 0}, // not yet due
        {"2026-12-28", nullptr, 0},      // no due date
    };
    for (const auto &c : casos) {
        // The due date may be a null pointer, which must not be added to a string.
        SCOPED_TRACE(std::string(c.pagamento) + " " + (c.vencimento ? c.vencimento : "NULL"));
        testdb::Exec("UPDATE vorna_fin.titulo_pagar SET data_vencimento_original = CAST($1 AS DATE) "
                     "WHERE sequencial_titulo_pagar = 101",
                     {c.vencimento ? QVariant(QString(c.vencimento)) : QVariant()});
        // Runs the form's own item query, so the rule is tested where it is written, in the SQL.
        // The text and both parameters are set again for each case.
        data::TQuery &q = form->Q_Arquivo;
        q.Close();
        q.SetSQLText(form->SQLArquivo);
        q.ParamByName("SEQUENCIAL_PAGAMENTO").SetValue(kGenerico);
        // The payment date reaches the query as a parameter, so the cases can vary it without
        // changing the batch.
        q.ParamByName("DATA_PAGAMENTO").SetAsDate(QDate::fromString(c.pagamento, Qt::ISODate));
        q.Open();
        // The fields are read from the current row, so a title that is not found has to stop the
        // test.
        ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", 101));
        EXPECT_EQ(q.FieldByName("DIAS_ATRASO").AsInteger(), c.dias);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MORA").AsFloat(), 2.0 * c.dias);
    }
}

// Both "0" and NULL mean that the check is off. The same CNPJ is refused in the rejection cases,
// where the check is on.
TEST_F(RemessaArquivo, ABadCnpjPassesWhenTheCheckIsOff) {
    testdb::Exec("UPDATE vorna_mat.fornecedor SET cgc = '11.222.333/0001-00' WHERE codigo_fornecedor = 502");
    const struct {
        const char *valor;
        int pagamento;
        Gerador gera;
        // The second run finds the first batch already named for the same payment date, so its
        // counter is 01.
        const char *nome;
    } casos[] = {{"0", kReal, &GeraPagamentoEletronicoReal, "PG261200"},
                 {nullptr, kBradesco, &GeraPagamentoEletronicoBradescoCnab240, "PG261201"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "NULL");
        testdb::Exec("UPDATE vorna.config_vorna SET validar_cnpj_cpf = $1",
                     {c.valor ? QVariant(QString(c.valor)) : QVariant()});
        EXPECT_TRUE(Gera(c.pagamento, c.gera)) << dialogos.Texts().join("\n").toStdString();
        EXPECT_TRUE(Log().isEmpty());
        EXPECT_EQ(Situacao(c.pagamento), QString("E/") + c.nome);
    }
}

TEST_F(RemessaArquivo, AReportThatFailsToShowStillCancelsTheSending) {
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET data_baixa = DATE '2026-12-20' WHERE "
                 "sequencial_titulo_pagar = 301");
    // Takes the place of the report's display. While it runs, the global pointer must refer to the
    // report being shown; the exception then plays a printer failure.
    remessa::VisualizadorRelatorioLog() = [](remessa::TF_Relatorio_Log_Remessa_Pagfor &r) {
        EXPECT_EQ(remessa::F_Relatorio_Log_Remessa_Pagfor, &r);
        throw data::Exception("impressora indisponível");
    };
    EXPECT_FALSE(Gera(kBradesco, &GeraPagamentoEletronicoBradescoCnab240));
    // The pointer has to be cleared even though the display threw, or it would refer to a
    // destroyed report.
    EXPECT_EQ(remessa::F_Relatorio_Log_Remessa_Pagfor, nullptr); // freed
    // The display's own error is not shown. The findings are in the log already, and the
    // cancelling does not depend on the report.
    EXPECT_EQ(dialogos.Texts(), QStringList{"Envio do arquivo cancelado !"});
    EXPECT_EQ(Log(), (QList<QVariantList>{{"Título já está liquidado!", "301", "501"}}));
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_EQ(Situacao(kBradesco), "A");
}

TEST_F(RemessaArquivo, TheCounterIsTakenUnderALockOfThePaymentDate) {
    // While a run names its file (here: stopped at the question about an
    // existing file), another workstation cannot take the same date's counter.
    QFile existente(pasta.path() + "/PG261200.REM");
    // An empty file is enough, as its existence alone brings up the question.
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    QString resultado;
    // Called while the run is waiting at its question, that is, with its transaction open. The
    // second connection plays the other workstation.
    dialogos.OnMessage = [&](const ui::DialogMessage &m) {
        if (!m.text.contains("já existe")) return;
        PGconn *outra = testdb::Connect("operador");
        // NOWAIT makes the server refuse at once. A plain FOR UPDATE would wait for the run, and
        // the run is waiting for this very function to return.
        PGresult *r = PQexec(outra, "SELECT sequencial_pagamento FROM vorna_fin.pagamento_eletronico "
                                    "WHERE data_pagamento = DATE '2026-12-28' FOR UPDATE NOWAIT");
        // The text belongs to the result, so it is copied into a QString before PQclear. Without
        // an error the field is null and the string stays empty, which fails the comparison below.
        resultado = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        PQfinish(outra);
    };
    dialogos.AnswerFile("");
    EXPECT_FALSE(Gera(kBradesco, &GeraPagamentoEletronicoBradescoCnab240));
    EXPECT_EQ(resultado, "55P03"); // lock_not_available
    // Given up: the lock is gone with the run.
    PGconn *outra = testdb::Connect("operador");
    PGresult *r =
        PQexec(outra, "SELECT 1 FROM vorna_fin.pagamento_eletronico WHERE data_pagamento = DATE '2026-12-28' "
                      "FOR UPDATE NOWAIT");
    // The same statement now gets its rows, so the cancelled run has ended its transaction.
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQfinish(outra);
}

TEST_F(RemessaArquivo, AValidationFindingKeepsTheBatchUnsent) {
    // An account number longer than its field is written whole and lengthens
    // the record; the validator names the line and nothing is marked.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar_modalidade SET conta_corrente_fornecedor = '1234567890123' "
                 "WHERE id_titulo_pagar_modalidade = 301");
    // The run itself counts as successful here; the finding shows in the message, in ErroRemessa
    // and in the batch still being approved. A caller that looks at the result alone would miss
    // it.
    EXPECT_TRUE(Gera(kBradesco, &GeraPagamentoEletronicoBradescoCnab240));
    EXPECT_EQ(dialogos.Texts(),
              QStringList{"Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!"});
    EXPECT_EQ(remessa::ErroRemessa, 1);
    EXPECT_EQ(Situacao(kBradesco), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");
    // The file stays in the folder, whole, for the user to look at.
    EXPECT_EQ(Arquivos(), QStringList{"PG261200.REM"});
}

// The counter is filled to two digits but not cut: 99 plus one is written as 100, and the name
// grows by a character. Cutting it to 00 could repeat a name already used.
TEST_F(RemessaArquivo, ACounterOf100IsWrittenWhole) {
    testdb::Exec("UPDATE vorna_fin.pagamento_eletronico SET nome_arquivo = 'PG011299', situacao = 'E' "
                 "WHERE sequencial_pagamento = 3");
    EXPECT_TRUE(Gera(kReal, &GeraPagamentoEletronicoReal));
    EXPECT_EQ(Situacao(kReal), "E/PG2612100");
    EXPECT_TRUE(QFile::exists(pasta.path() + "/PG2612100.REM"));
}

TEST_F(RemessaArquivo, TheScreensSendButtonRunsTheHostsExport) {
    form->AbrePagamentos("A");
    EXPECT_EQ(form->Q_Pagamento.RecordCount(), 4);
    ASSERT_TRUE(form->LocalizaPagamento(kReal));
    int chamadas = 0;
    // Stands for the host program: the form calls back, the host opens the parameters and then
    // calls the export with the address of a pointer to the form. The parameters have to be open
    // before the export runs.
    form->AoEnviar = [&](TF_Enviar_Pagamento_Banco *f) {
        ++chamadas;
        f->AbreParametro();
        TF_Enviar_Pagamento_Banco *p = f;
        ex_gera_pagamento_eletronico_real(&p, dialogo.get());
    };
    form->B_Enviar->Click();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(Situacao(kReal), "E/PG261200");
    // With no batch left to send the button says so.
    form->AbrePagamentos("X");
    dialogos.ClearMessages();
    form->B_Enviar->Click();
    // The count has not moved, so the button did not call the host for an empty list.
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(dialogos.Texts(), QStringList{"Não há pagamento aprovado para enviar!"});
}

namespace {

// A bank whose records are given by the test: one writing a file that leaves
// the batch's items out, one whose disk refuses a record half-way.
class GeradorDeTeste : public remessa::GeradorCnab240 {
public:
    // Fixes the generic member and takes the record writing as a function. The rest of the run,
    // from naming to marking the batch, is the base class's own and is what these tests exercise.
    GeradorDeTeste(std::function<void(remessa::GravadorRemessa &)> grava, TF_Enviar_Pagamento_Banco &f,
                   TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(remessa::cnab240::Membro::Generico, f, d), grava_(std::move(grava)) {}

    // To be called before Executa. Without it the generator reports no item as written, and the
    // run is refused for missing items.
    void TodosGravados() { todos_ = true; }

protected:
    // No finding can arise here, so the run goes past the rejection stage and reaches the writing.
    void VerificaItem(const remessa::Campos &) override {}
    // Writes the records given by the test and then, if asked, reports the batch's items through
    // ItemGravado without writing anything for them. The base class goes by these reports and not
    // by the content of the records.
    void GravaArquivo(remessa::GravadorRemessa &g) override {
        grava_(g);
        if (!todos_) return;
        AbreItens();
        // One object serves the whole loop, as it reads the row on which the query stands.
        const remessa::CamposDataSet item(FormEnvio.Q_Arquivo);
        for (FormEnvio.Q_Arquivo.First(); !FormEnvio.Q_Arquivo.Eof(); FormEnvio.Q_Arquivo.Next())
            ItemGravado(item);
        // Makes the total written equal to the total to pay, as a file with all the items would
        // leave it.
        Dialogo.ValorTotalGerado = Dialogo.ValorTotalPagar;
    }

private:
    std::function<void(remessa::GravadorRemessa &)> grava_;
    bool todos_ = false;
};

} // namespace

TEST_F(RemessaArquivo, AFileMissingItemsOfTheBatchIsRefused) {
    Posiciona(kGenerico);
    // A single record of valid length and no item reported.
    GeradorDeTeste gerador([](remessa::GravadorRemessa &g) { g.Grava(QString(240, '0')); }, *form, *dialogo);
    // The user has been told by then, so the run ends with EAbort, the exception for stopping
    // without a further message.
    EXPECT_THROW(gerador.Executa(), data::EAbort);
    ASSERT_EQ(dialogos.Messages().size(), 1u);
    EXPECT_EQ(dialogos.Last().type, ui::mtError);
    const QString &m = dialogos.Last().text;
    EXPECT_TRUE(m.startsWith("Os itens abaixo não foram gravados no arquivo:\r")) << m.toStdString();
    // The first and last titles and the transfer stand for the whole list. The letters tell the
    // two kinds of item apart.
    for (const char *chave : {"D101", "D109", "T110"})
        EXPECT_TRUE(m.contains(chave)) << chave;
    EXPECT_TRUE(m.endsWith("\rO arquivo não foi gerado e o pagamento não foi marcado como enviado."));
    EXPECT_EQ(remessa::ErroRemessa, 1);
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_EQ(Situacao(kGenerico), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");
}

// The batch is marked sent and committed before the file takes its name;
// when the name cannot be taken the whole file waits under the temporary
// name and the user is told where.
TEST_F(RemessaArquivo, TheBatchIsMarkedSentBeforeTheFileTakesItsName) {
    Posiciona(kGenerico);
    const QString final = pasta.path() + "/PG261200.REM";
    // The file under the final name is created during the writing, after the run has found that
    // name free. This is the one moment at which the last renaming can fail although the first
    // check passed.
    GeradorDeTeste gerador(
        [&](remessa::GravadorRemessa &g) {
            g.Grava(QString(240, '0'));
            // Someone puts a file under the final name meanwhile.
            QFile f(final);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("outro");
        },
        *form, *dialogo);
    // Every item reported written, so the file is whole.
    gerador.TodosGravados();
    EXPECT_THROW(gerador.Executa(), data::EAbort);
    ASSERT_EQ(dialogos.Messages().size(), 1u) << dialogos.Texts().join("\n").toStdString();
    EXPECT_EQ(dialogos.Last().type, ui::mtError);
    EXPECT_EQ(dialogos.Last().text,
              "O pagamento foi marcado como enviado, mas o arquivo não pôde receber o nome " + final +
                  ".\rO arquivo completo está em " + pasta.path() +
                  "/REMESSA_PAGAMENTO_1.TMP: renomeie-o antes de enviá-lo ao banco.");
    // The marking is already committed and stays. The message therefore asks for the file to be
    // renamed, not for another run.
    EXPECT_EQ(Situacao(kGenerico), "E/PG261200");
    // The other file keeps its content; the renaming must not replace it.
    EXPECT_EQ(Le(final), "outro");
    // The temporary file is complete, with the CR and LF that the writer adds after each record.
    EXPECT_EQ(Le(pasta.path() + "/REMESSA_PAGAMENTO_1.TMP"), QByteArray(240, '0') + "\r\n");
}

TEST_F(RemessaArquivo, AFailureWhileWritingLeavesNoFileAndNothingMarked) {
    Posiciona(kGenerico);
    // The first record is written before the failure, so there is a partly written temporary file
    // to remove.
    GeradorDeTeste gerador(
        [](remessa::GravadorRemessa &g) {
            g.Grava(QString(240, '0'));
            throw data::Exception("Falha na gravação: disco cheio");
        },
        *form, *dialogo);
    // The writer's error is turned into one message for the user, and EAbort then ends the run.
    EXPECT_THROW(gerador.Executa(), data::EAbort);
    ASSERT_EQ(dialogos.Messages().size(), 1u);
    EXPECT_EQ(dialogos.Last().type, ui::mtError);
    // The message names the final path, not the temporary one, and carries the cause in the
    // middle.
    EXPECT_EQ(dialogos.Last().text,
              "Falha ao gravar o arquivo " + pasta.path() +
                  "/PG261200.REM:\rFalha na gravação: disco cheio\rO arquivo não foi gerado e o "
                  "pagamento não foi marcado como enviado.");
    EXPECT_TRUE(Arquivos().isEmpty()); // neither the file nor its temporary copy
    EXPECT_EQ(Situacao(kGenerico), "A");
    EXPECT_EQ(Contadores(), "1:0,2:0,3:0");
}
