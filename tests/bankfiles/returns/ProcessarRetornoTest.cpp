// The readers on the host's return screen: the exports fill Q_Retorno from
// the file in Edit2 with the batch items of the database, caption Label8,
// set TipoRetorno and b_processa, and show what went wrong.
#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "bankfiles/returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "bankfiles/returns/U_ProcessarRetornoBrasil.h"
#include "bankfiles/returns/U_ProcessarRetornoCNAB240.h"
#include "bankfiles/returns/U_ProcessarRetornoREAL.h"
#include "frame/U_Datamodule_Library.h"
#include "host/U_Processar_Retorno.h"
#include "platform/os/ErroSistema.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"
#include "RetornoTestUtil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace retorno;
using namespace rettest;

namespace {

// Runs the exports against a real test database and the real form, with scripted dialogs in place
// of message boxes. The members outlive TearDown, so dlg and dir still exist while the form is
// being freed.
class ProcessarRetorno : public ::testing::Test {
protected:
    // Starts from a known set of items whatever the test before left behind. The batch used by the
    // pure readers is also the source of the inserted rows, so the screen and a reader run on its
    // own answer from the same data. Item 101, for example, gets title 5001 and modality 7001.
    void SetUp() override {
        testdb::Exec("delete from vorna_fin.item_pagamento_eletronico");
        testdb::Exec("delete from vorna_fin.item_pagamento_transferencia");
        testdb::Exec("delete from vorna_fin.ocorrencia_retorno");
        const Lote lote = LoteDasFixtures();
        // The amount is 10 for these items, unlike the amounts in the files. A grid value such as
        // 1500 can therefore only have come from the file.
        for (const auto &[item, chaves] : lote.itens)
            testdb::Exec("insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                         "sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
                         "values ($1, 1, $2, $3, 10)",
                         {item, chaves.first, chaves.second});
        host = testdb::Connect("operador");
        // The data module works on a connection it does not own. The test opened it and has to
        // finish it itself in TearDown.
        AnexaConexao(host);
        F_Processar_Retorno = new TF_Processar_Retorno(nullptr);
    }
    // The order matters: the form goes first, as its queries use the database, then the module
    // lets go of the handle, and only then is the connection finished. Finishing it earlier would
    // leave the others with a dead handle.
    void TearDown() override {
        // SetUp may have stopped before the form was created, and TearDown runs even then, so the
        // pointer can still be null.
        if (F_Processar_Retorno)
            F_Processar_Retorno->Free();
        F_Processar_Retorno = nullptr;
        DataModule_Library->Database1->Close();   // a lent handle is only detached
        PQfinish(host);
    }

    TF_Processar_Retorno *F() const { return F_Processar_Retorno; }
    void Arquivo(const QString &caminho) { F()->Edit2->SetText(caminho); }
    void Fixture(const QString &nome) { Arquivo(CaminhoFixture(nome)); }
    // Writes the lines as a file of their own in the temporary directory and returns its path. The
    // counter gives retorno1.ret, retorno2.ret and so on, so a test can write several files
    // without one replacing another. An empty list gives a file of zero bytes.
    QString Escreve(const QStringList &linhas) {
        const QString caminho = dir.filePath(QStringLiteral("retorno%1.ret").arg(++arquivos));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        // Latin-1 keeps one byte per character. In UTF-8 an accented letter would take two and
        // push the fields after it out of their fixed positions.
        for (const QString &l : linhas)
            f.write(l.toLatin1() + "\r\n");
        // The file is closed by its destructor on leaving, so its contents are on disk before the
        // caller hands the path to an export.
        return caminho;
    }

    // Rows of the grid in order, each written like the pure reader's rows.
    QStringList Grade() const {
        QStringList r;
        data::TQuery *q = F()->Q_Retorno;
        // Reading the rows moves the query's cursor, although the method is const. It is put back
        // on the first row afterwards, because tests go on to read the current row.
        for (q->First(); !q->Eof(); q->Next())
            r << DescreveCom([&](const QString &n) { return q->FieldByName(n).Value(); });
        q->First();
        return r;
    }
    // What the reader gives for the same file without the screen, cut to the
    // grid's column widths.
    static QStringList Esperada(const LayoutCnab240 &layout, const QString &fixture) {
        Lote lote = LoteDasFixtures();
        LeitorCnab240 leitor(layout);
        QStringList r;
        for (const LinhaRetorno &l : Processa(LinhasFixture(fixture), leitor, lote.Localizador()).linhas) {
            QVariantMap m = l.Colunas();
            // Only text columns ('T') are cut. Columns without a value are passed over, since
            // toString would turn them into an empty text, and that is no longer the same as null
            // when the rows are compared.
            for (const ColunaRetorno &c : ColunasRetorno())
                if (c.tipo == 'T' && m.value(c.nome).isValid())
                    m[c.nome] = m.value(c.nome).toString().left(c.largura);
            r << Descreve(m);
        }
        return r;
    }

    // Owned by the test and lent to the data module between SetUp and TearDown.
    PGconn *host = nullptr;
    ui::ScriptedDialogs dlg;
    QTemporaryDir dir;
    int arquivos = 0;
};

// Short names for the record builders, so that a file reads as one line in a test: header, batch
// header, details, then the trailers "5" for the batch and "9" for the file. The default "001"
// makes the file's bank 1, which decides whose occurrence descriptions apply.
QString Cab(const QString &banco = "001") { return CabCnab(banco); }
QString Lote1() { return LoteCnab(); }
QString Trl(const QString &t) { return TrlCnab(t); }
Registro SegA(const QString &item) { return SegACnab(item); }

} // namespace

// Each export is checked against the pure reader given the same layout and fixture, so what is
// tested is the way from file to screen. The grading rules themselves are not repeated here.
TEST_F(ProcessarRetorno, EachExportFillsTheGridWithItsReader) {
    struct Caso {
        void (*exporta)(TF_Processar_Retorno **);
        LayoutCnab240 layout;
        const char *fixture;
        int linhas;
    } casos[] = {
        {ex_processar_retorno_brasil, LayoutBrasil(), "brasil.ret", 8},
        {ex_processar_retorno_cnab240, LayoutCnab240Generico(), "cnab240.ret", 8},
        {ex_processar_retorno_bradescocnab240, LayoutBradescoCnab240(), "bradescocnab240.ret", 2},
        {ex_processar_retorno_real, LayoutReal(), "real.ret", 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fixture);
        // The three values set here are the opposite of what a file with paid items leaves: 0, the
        // payments caption and an enabled button. Without this, the second case would pass on what
        // the first one left on the form.
        F()->TipoRetorno = 1;
        F()->Label8->SetCaption("Confirmação de Agendamento");
        F()->b_processa->SetEnabled(false);
        Fixture(c.fixture);
        c.exporta(&F_Processar_Retorno);

        // The messages are not cleared between the cases, so one shown by an earlier file would be
        // reported again for those after it.
        EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("\n").toStdString();
        const QStringList grade = Grade();
        EXPECT_EQ(grade.size(), c.linhas);
        EXPECT_EQ(grade, Esperada(c.layout, c.fixture));
        EXPECT_EQ(F()->TipoRetorno, 0);
        EXPECT_EQ(F()->Label8->Caption(), "Confirmação de Pagamentos");
        EXPECT_TRUE(F()->b_processa->Enabled());
        // positioned on the first row; the rows are cached, never applied
        EXPECT_EQ(F()->Q_Retorno->FieldByName("ID").AsInteger(), 1);
        // Pending updates show that the rows live in the query's cache. The count after the loop
        // then checks the other side, that no item had its retorno column filled.
        EXPECT_TRUE(F()->Q_Retorno->UpdatesPending());
    }
    // the readers write nothing to the database
    EXPECT_EQ(testdb::Scalar("select count(*) from vorna_fin.item_pagamento_eletronico where retorno is not null").toInt(), 0);
}

TEST_F(ProcessarRetorno, GridTextColumnsKeepTheirWidths) {
    Fixture("brasil.ret");
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    // the payee name of the file has 30 characters; the column holds 26
    EXPECT_EQ(F()->Q_Retorno->FieldByName("FORNECEDOR").AsString(), "FORNECEDOR PAGO COM NOME L");
    EXPECT_EQ(F()->Q_Retorno->FieldByName("SITUACAO").AsString(), "OK");
    EXPECT_EQ(F()->Q_Retorno->FieldByName("DATA_PAGAMENTO").AsDateTime().date(), QDate(2026, 1, 15));
    EXPECT_DOUBLE_EQ(F()->Q_Retorno->FieldByName("VALOR_PAGAMENTO").AsFloat(), 1500.0);
}

// The retorno column of an item decides whether it can still be answered. All items open, the
// fixture gives eight rows; the two marked 'O' drop out and six remain, with the 'R' item among
// them. The IDs are not closed up, so they still tell the record's place in the file.
TEST_F(ProcessarRetorno, ItemsProcessedBeforeDoNotMatch) {
    testdb::Exec("update vorna_fin.item_pagamento_eletronico set retorno = 'O' where sequencial_item_pagamento in (101, 123)");
    testdb::Exec("update vorna_fin.item_pagamento_eletronico set retorno = 'R' where sequencial_item_pagamento = 102");
    Fixture("brasil.ret");
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    QList<int> ids;
    for (F()->Q_Retorno->First(); !F()->Q_Retorno->Eof(); F()->Q_Retorno->Next())
        ids << F()->Q_Retorno->FieldByName("ID").AsInteger();
    // a rejected item ('R') may come back; those confirmed ('O') do not
    EXPECT_EQ(ids, (QList<int>{3, 5, 6, 7, 8, 9}));
}

// The letter before the number chooses the table: "T108" is looked up among the transfers and
// "D101" among the titles. A transfer has no title, so its own number 108 stands in NUMERO_TITULO
// and the modality is null, while item 101 shows its title 5001.
TEST_F(ProcessarRetorno, TransferItemsComeBackThroughTheirReference) {
    testdb::Exec("insert into vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento, "
                 "sequencial_conta_corrente_destino, valor) values (108, 1, 3, 5000)");
    Arquivo(Escreve({Cab(), Lote1(), SegA("T108"), SegA("D101"), Trl("5"), Trl("9")}));
    ex_processar_retorno_cnab240(&F_Processar_Retorno);
    ASSERT_EQ(F()->Q_Retorno->RecordCount(), 2);
    F()->Q_Retorno->First();
    EXPECT_EQ(F()->Q_Retorno->FieldByName("TIPO").AsString(), "T");
    EXPECT_EQ(F()->Q_Retorno->FieldByName("NUMERO_TITULO").AsString(), "108");
    EXPECT_TRUE(F()->Q_Retorno->FieldByName("ID_TITULO_PAGAR_MODALIDADE").IsNull());
    F()->Q_Retorno->Next();
    EXPECT_EQ(F()->Q_Retorno->FieldByName("TIPO").AsString(), "D");
    EXPECT_EQ(F()->Q_Retorno->FieldByName("NUMERO_TITULO").AsString(), "5001");
}

// The rows are only cached, so a second run has to drop those of the first. If it did not, the two
// rows of the second file would come after the eight of the first.
TEST_F(ProcessarRetorno, SecondRunShowsOnlyItsOwnRows) {
    Fixture("brasil.ret");
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    ASSERT_EQ(F()->Q_Retorno->RecordCount(), 8);
    Fixture("bradescocnab240.ret");
    ex_processar_retorno_bradescocnab240(&F_Processar_Retorno);
    EXPECT_EQ(Grade(), Esperada(LayoutBradescoCnab240(), "bradescocnab240.ret"));
}

TEST_F(ProcessarRetorno, RemittanceFileIsRefusedByEveryExport) {
    // A remittance given by mistake grades nothing and leaves nothing to process.
    using Exporta = void (*)(TF_Processar_Retorno **);
    const Exporta exportas[] = {ex_processar_retorno_brasil, ex_processar_retorno_cnab240,
                                ex_processar_retorno_bradescocnab240, ex_processar_retorno_real};
    // A good run comes before each refusal. It puts eight rows on the grid and enables the button,
    // so the checks below show that the refusal took the button away and left the rows, and do not
    // merely see an untouched form.
    for (Exporta exporta : exportas) {
        Fixture("brasil.ret");
        ex_processar_retorno_brasil(&F_Processar_Retorno);
        ASSERT_TRUE(F()->b_processa->Enabled());
        // Only messages of the refused run may count towards the single one expected.
        dlg.ClearMessages();
        Fixture("remessa_brasil.rem");
        exporta(&F_Processar_Retorno);
        ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join("\n").toStdString();
        EXPECT_EQ(dlg.Last().text, MsgArquivoRemessa);
        EXPECT_EQ(dlg.Last().type, ui::mtWarning);
        // The last file's rows stay until another file is read; nothing to process.
        EXPECT_EQ(F()->Q_Retorno->RecordCount(), 8);
        EXPECT_FALSE(F()->b_processa->Enabled());
    }
}

namespace {
// A reader that refuses a remittance by its header, as the readers of other
// layouts do.
class LeitorQueRecusaRemessa : public LeitorRetorno {
public:
    bool LeCabecalho() const override { return true; }
    // Cru takes first and last position, both included and counted from 1, so 143 to 143 is a
    // single character.
    void Cabecalho(const QString &linha, Execucao &ex) override {
        if (Execucao::Cru(linha, 143, 143) == QLatin1String("1"))
            ex.Recusa(MsgArquivoRemessa);
    }
    std::optional<Detalhe> Classifica(const QString &, Execucao &) override { return std::nullopt; }
    void Preenche(const Detalhe &, const ItemLocalizado &, LinhaRetorno &, Execucao &) override {}
    // Asks for the button on purpose. The test below expects it disabled, which holds only if a
    // refusal wins over what the reader sets at its end.
    void Final(Execucao &ex) override { ex.bProcessa = true; }
};
} // namespace

TEST_F(ProcessarRetorno, RefusedFileShowsTheWarningAndEndsSilently) {
    Fixture("brasil.ret");
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    ASSERT_EQ(F()->Q_Retorno->RecordCount(), 8);
    ASSERT_TRUE(F()->b_processa->Enabled());
    dlg.ClearMessages();

    Fixture("remessa_brasil.rem");
    LeitorQueRecusaRemessa leitor;
    // Called directly, the run ends in EAbort once the warning has been shown. The exports used in
    // the test above return normally after the same refusal, so the exception does not reach their
    // caller.
    EXPECT_THROW(ExecutaRetorno(F(), leitor), data::EAbort);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text, "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    EXPECT_EQ(dlg.Last().type, ui::mtWarning);
    EXPECT_EQ(F()->Q_Retorno->RecordCount(), 8);
    EXPECT_FALSE(F()->b_processa->Enabled());
}

// Two kinds of failure are told apart by the rows left on the grid. A file that yields no line to
// read leaves the eight rows of the run before. One that fails halfway has already replaced them
// and keeps what was read up to the bad line.
TEST_F(ProcessarRetorno, MalformedFilesAreReportedAndLeaveNothingToProcess) {
    struct Caso {
        const char *nome;
        QStringList linhas;   // empty: no such file
        QString mensagem;
        int linhasNaGrade;
    };
    const QString bom = SegA("D101");
    const std::vector<Caso> casos = {
        // a file that is not read leaves the last run's eight rows on screen
        {"empty file", {""}, "O arquivo retorno está vazio: não há itens para processar.", 8},
        {"letter in an amount after a good line",
         {Cab(), Lote1(), bom, SegA("D102").Em(163, "00000000015X000"), Trl("5"), Trl("9")},
         "Arquivo retorno inválido na linha 4: o campo valor do pagamento (posições 163-177) contém "
         "\"00000000015X000\", que não é um valor.",
         1},
        {"missing file", {}, "Não foi possível abrir o arquivo retorno \"" + dir.filePath("nao_existe.ret") +
                                 "\": " + os::TextoErroSistema(ENOENT), 8},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // a good run first: the button must not stay enabled after a bad one
        Fixture("brasil.ret");
        ex_processar_retorno_brasil(&F_Processar_Retorno);
        ASSERT_TRUE(F()->b_processa->Enabled());
        dlg.ClearMessages();

        // The list chooses among three files: no strings at all means a path that does not exist,
        // one empty string means a file of zero bytes, and anything else is written as it stands.
        // The second must be asked for by comparison, as a list holding an empty string is not
        // itself empty.
        if (c.linhas.isEmpty())
            Arquivo(dir.filePath("nao_existe.ret"));
        else if (c.linhas == QStringList{""})
            Arquivo(Escreve({}));
        else
            Arquivo(Escreve(c.linhas));
        ex_processar_retorno_brasil(&F_Processar_Retorno);

        ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join("\n").toStdString();
        // The text only has to be contained, so the dialog may put words around it. The position,
        // the field and the raw contents must still be there for the user to find the bad record.
        EXPECT_TRUE(dlg.Last().text.contains(c.mensagem)) << dlg.Last().text.toStdString();
        EXPECT_EQ(F()->Q_Retorno->RecordCount(), c.linhasNaGrade);
        EXPECT_FALSE(F()->b_processa->Enabled());
    }
}

// The occurrence field is read two characters at a time: "AGZZ" gives AG and ZZ, and "Z9';" gives
// Z9 and then the quote with the semicolon, which lands in IR2.
TEST_F(ProcessarRetorno, EveryCodeOtherThanPaidOrScheduledRejectsAndShowsItsDescription) {
    testdb::Exec("insert into vorna_fin.ocorrencia_retorno (codigo_banco, digito_bancario, descricao) values "
                 "(1, '00', 'Crédito ou débito efetivado'), (1, 'AG', 'Agência/conta corrente/DV inválido'), "
                 "(237, 'AG', 'Outro banco')");
    // a quote in a code reaches the database only as a bound value
    Arquivo(Escreve({Cab(), Lote1(), SegA("D101").Em(231, "AGZZ"), SegA("D102").Em(231, "Z9';"), Trl("5"), Trl("9")}));
    ex_processar_retorno_brasil(&F_Processar_Retorno);

    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("\n").toStdString();
    ASSERT_EQ(F()->Q_Retorno->RecordCount(), 2);
    data::TQuery *q = F()->Q_Retorno;
    q->First();
    EXPECT_EQ(q->FieldByName("SITUACAO").AsString(), "REJEITADO");
    // the current row's codes with the descriptions of the file's bank (an unregistered one has none)
    EXPECT_EQ(F()->Q_Ocorrencias->RecordCount(), 1);
    EXPECT_EQ(F()->Q_Ocorrencias->FieldByName("descricao").AsString(), "Agência/conta corrente/DV inválido");
    // Moving to the next row also refreshes Q_Ocorrencias. It had one description for AG, that of
    // bank 1 and not the one of bank 237, and it has none for the codes of this row.
    q->Next();
    EXPECT_EQ(q->FieldByName("SITUACAO").AsString(), "REJEITADO");
    EXPECT_EQ(q->FieldByName("IR2").AsString(), "';");
    EXPECT_TRUE(q->FieldByName("DATA_PAGAMENTO").IsNull());
    EXPECT_EQ(F()->Q_Ocorrencias->RecordCount(), 0);
    // With this reader rejections alone are enough to enable the button. Santander's reader
    // differs, as it asks for at least one paid item.
    EXPECT_TRUE(F()->b_processa->Enabled());
}

TEST_F(ProcessarRetorno, TextOfTheFileReachesTheDatabaseOnlyAsBoundValues) {
    // Real compares the reference as it stands; a quote in it is no number, so no lookup
    Arquivo(Escreve({Cab("356"), Lote1(), SegA("101' or '1'='1").Em(1, "356"), SegA("101").Em(1, "356"), Trl("5"), Trl("9")}));
    ex_processar_retorno_real(&F_Processar_Retorno);
    ASSERT_EQ(F()->Q_Retorno->RecordCount(), 1);
    // The first record is not listed but still takes number 1, so the row found for the plain
    // reference 101 has ID 2. The reference has no letter in front here, unlike in the Brasil
    // files.
    EXPECT_EQ(F()->Q_Retorno->FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(testdb::Scalar("select count(*) from vorna_fin.item_pagamento_eletronico").toInt(), 8);
}

// 25 cut records give 25 notices, more than the message lists. The first 20 are written out and
// the other 5 are only counted in its last line.
TEST_F(ProcessarRetorno, ManyNoticesAreSummed) {
    testdb::Exec("insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
                 "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
                 "select i, 1, 5000 + i, 7000 + i, 10 from generate_series(201, 225) i");
    QStringList linhas{Cab(), Lote1()};
    // The records are cut at 200 positions. The reference lies before the cut, so the item is
    // still found, while the occurrence codes at 231 are lost and there is nothing to grade by.
    for (int i = 0; i < 25; ++i)
        linhas << SegA(QStringLiteral("D%1").arg(201 + i)).Corta(200);
    linhas << Trl("5") << Trl("9");
    Arquivo(Escreve(linhas));
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text.count("registro incompleto, com 200 de 240 posições"), 20);
    EXPECT_TRUE(dlg.Last().text.endsWith("... e mais 5 linha(s).")) << dlg.Last().text.toStdString();
    EXPECT_EQ(F()->Q_Retorno->RecordCount(), 25);
    // a cut record is listed, not graded
    EXPECT_TRUE(F()->Q_Retorno->FieldByName("SITUACAO").IsNull());
    EXPECT_TRUE(F()->b_processa->Enabled());
}

namespace {
// A reader of another layout, as the other banks' readers plug in: one item
// number per line, shown as the electronic-payment item of its modality.
class LeitorDeModalidades : public LeitorRetorno {
public:
    // Every line is a detail, and the tracking code on it, without the blanks around it, is the
    // search key. The kind of search tells the run to look for a modality and not for an item
    // number.
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &) override {
        Detalhe d;
        d.linha = linha;
        d.busca = TipoBusca::RastreamentoModalidade;
        d.chave = linha.trimmed();
        return d;
    }
    void Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) override {
        row.ID_TITULO_PAGAR_MODALIDADE = item.idTituloPagarModalidade;
        // A second lookup, from the modality back to the payment item, made through the run so
        // that the reader needs no database of its own.
        row.NUMERO_PAGAMENTO = ex.ItemDaModalidade(item.idTituloPagarModalidade);
    }
    void Final(Execucao &ex) override { ex.bProcessa = true; }
    bool LimitaPelaContagem() const override { return false; }
};
} // namespace

// Three outcomes of the two lookups. RAST-1 leads to modality 7001 and on to item 101. RAST-2
// finds modality 7900, which no item has, so the row is listed with 0. RAST-3 is not registered
// and gives no row.
TEST_F(ProcessarRetorno, OtherLayoutsFindTheItemOfAModalityThroughTheScreen) {
    testdb::Exec("delete from vorna_fin.titulo_pagar_modalidade");
    testdb::Exec("insert into vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "codigo_rastreamento) values (7001, 5001, 'RAST-1'), (7900, 5900, 'RAST-2')");
    Arquivo(Escreve({"RAST-1", "RAST-2", "RAST-3"}));
    LeitorDeModalidades leitor;
    ExecutaRetorno(F(), leitor);
    ASSERT_EQ(F()->Q_Retorno->RecordCount(), 2);
    F()->Q_Retorno->First();
    EXPECT_EQ(F()->Q_Retorno->FieldByName("NUMERO_PAGAMENTO").AsString(), "101");   // item 101 has modality 7001
    F()->Q_Retorno->Next();
    EXPECT_EQ(F()->Q_Retorno->FieldByName("NUMERO_PAGAMENTO").AsString(), "0");     // no item for 7900
}

TEST_F(ProcessarRetorno, ALookupTheDatabaseCannotAnswerEndsTheRun) {
    Fixture("brasil.ret");
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    ASSERT_TRUE(F()->b_processa->Enabled());
    dlg.ClearMessages();
    // the item table as an older database would have it: every lookup fails
    testdb::Exec("alter table vorna_fin.item_pagamento_eletronico rename column retorno to retorno_antigo");
    Fixture("brasil.ret");
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    // The column gets its name back before the first assertion. ASSERT_EQ leaves the test when it
    // fails, and the renamed column would then break the tests after it.
    testdb::Exec("alter table vorna_fin.item_pagamento_eletronico rename column retorno_antigo to retorno");

    ASSERT_EQ(dlg.Messages().size(), 1u) << dlg.Texts().join("\n").toStdString();
    EXPECT_TRUE(dlg.Last().text.startsWith("Linha 3: não foi possível consultar o item 101 no banco de dados:"))
        << dlg.Last().text.toStdString();
    EXPECT_EQ(F()->Q_Retorno->RecordCount(), 0);
    EXPECT_FALSE(F()->b_processa->Enabled());
}

#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"
#include "bankfiles/returns/U_ProcessarRetornoUnibanco.h"

// The database is prepared to match LoteCompleto, with one difference on either side: the
// transfer's account does not exist, and the payee of item 103 is emptied. Changing only one of
// the two would make the grid and the pure reader disagree.
TEST_F(ProcessarRetorno, TheOtherBanksExportsFillTheGridAsTheirReaders) {
    testdb::Exec("insert into vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento, "
                 "sequencial_conta_corrente_destino, valor) values (108, 1, 999999, 5000)");   // no such account
    testdb::Exec("delete from vorna_fin.titulo_pagar_modalidade");
    testdb::Exec("insert into vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "codigo_rastreamento) values (7003, 5003, '000000000012345')");
    // the modality of item 103 is registered, without a payee's document or account
    Lote lote = LoteCompleto();
    lote.favorecidos[103] = {};
    struct Caso {
        void (*exporta)(TF_Processar_Retorno **);
        // A function that builds the reader, so the comparison starts with a new one and keeps
        // nothing from an earlier case.
        std::function<std::unique_ptr<LeitorRetorno>()> leitor;
        const char *fixture;
        int linhas;
        int tipo;   // TipoRetorno after the run (the screen starts with 5)
        QString rotulo;
        bool processa;
    };
    const std::vector<Caso> casos = {
        {ex_processar_retorno_bradesco, [] { return std::make_unique<LeitorPagfor>(); }, "pagfor_pagamento.ret", 6, 2,
         "Confirmação de Pagamentos", true},
        {ex_processar_retorno_bradesco, [] { return std::make_unique<LeitorPagfor>(); }, "pagfor_agendamento.ret", 4, 1,
         "Confirmação de Agendamento", true},
        {ex_processar_retorno_hsbc, [] { return std::make_unique<LeitorHsbc>(); }, "hsbc_consistencia.ret", 4, 1,
         "Consistência de Arquivo", false},
        {ex_processar_retorno_itau, [] { return std::make_unique<LeitorItau>(); }, "itau.ret", 5, 0,
         "Confirmação de Pagamentos", true},
        {ex_processar_retorno_santander, [] { return std::make_unique<LeitorSantander>(); }, "santander.ret", 5, 0,
         "Confirmação de Pagamentos", true},
        {ex_processar_retorno_unibanco, [] { return std::make_unique<LeitorUnibanco>(); }, "unibanco.ret", 6, 5,
         "(como estava)", true},
        {ex_processar_retorno_safra, [] { return std::make_unique<LeitorSafra>(); }, "safra.ret", 5, 5,
         "(como estava)", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fixture);
        // 5 is a type that none of the readers that set one gives here, and the caption is a text
        // no reader writes. Finding both after the Unibanco and Safra files shows that those
        // readers leave them alone.
        F()->TipoRetorno = 5;
        F()->Label8->SetCaption("(como estava)");
        F()->b_processa->SetEnabled(false);
        dlg.ClearMessages();
        Fixture(c.fixture);
        c.exporta(&F_Processar_Retorno);

        EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("\n").toStdString();
        // the grid holds what the reader gives, cut to the columns' widths
        std::unique_ptr<LeitorRetorno> leitor = c.leitor();
        // A copy, so that what a run records in the batch does not reach the next case.
        Lote l = lote;
        // The last argument repeats the 5 set on the form. Without the same start, a reader that
        // keeps the type could not be compared with the screen.
        const ResultadoRetorno r = Le(*leitor, LinhasFixture(c.fixture), l, 5);
        QStringList esperada;
        for (const LinhaRetorno &row : r.linhas) {
            QVariantMap m = row.Colunas();
            for (const ColunaRetorno &col : ColunasRetorno())
                if (col.tipo == 'T' && m.value(col.nome).isValid())
                    m[col.nome] = m.value(col.nome).toString().left(col.largura);
            esperada << Descreve(m);
        }
        EXPECT_EQ(Grade().size(), c.linhas);
        EXPECT_EQ(Grade(), esperada);
        EXPECT_EQ(F()->TipoRetorno, c.tipo);
        EXPECT_EQ(F()->Label8->Caption(), c.rotulo);
        EXPECT_EQ(F()->b_processa->Enabled(), c.processa);
    }
}

// The keys lie close together (1 and 2, 512 to 514), apart (600), and beyond 32 bits (9000000000),
// to catch a block of keys that loses, adds or truncates one.
TEST_F(ProcessarRetorno, KeysNearAndFarAreEachMatchedAsTheirOwnLookupWould) {
    // items fetched by blocks of keys: the answers are those of one lookup per key
    testdb::Exec("insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
                 "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor, retorno) values "
                 "(1, 1, 9001, 8001, 10, null), (513, 1, 9513, 8513, 10, null), (514, 1, 9514, 8514, 10, 'O'), "
                 "(600, 1, 9600, 8600, 10, 'R'), (9000000000, 1, 9999, 8999, 10, null)");
    testdb::Exec("insert into vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento, "
                 "sequencial_conta_corrente_destino, valor) values (2, 1, 3, 5000)");
    QStringList detalhes;
    // Of the ten references six give rows. Number 3 is a transfer asked for as a title, 6 is
    // marked 'O', 9 exists nowhere and 10 repeats the first. The first one is accepted although
    // marked 'R'.
    for (const char *ref : {"D600", "D1", "D2", "T2", "D513", "D514", "D101", "D9000000000", "D512", "D600"})
        detalhes << SegA(ref);
    Arquivo(Escreve(QStringList{Cab(), Lote1()} + detalhes + QStringList{Trl("5"), Trl("9")}));
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    QStringList achados;
    for (F()->Q_Retorno->First(); !F()->Q_Retorno->Eof(); F()->Q_Retorno->Next())
        achados << F()->Q_Retorno->FieldByName("ID").AsString() + ":" + F()->Q_Retorno->FieldByName("TIPO").AsString() +
                       F()->Q_Retorno->FieldByName("NUMERO_TITULO").AsString();
    // "D2" is no title item; 514 was processed before; the second 600 is a repetition
    EXPECT_EQ(achados, (QStringList{"1:D9600", "2:D9001", "4:T2", "5:D9513", "7:D5001", "8:D9999"}));
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_TRUE(dlg.Last().text.contains("Linha 12: o item 600 já foi respondido na linha 3")) << dlg.Last().text.toStdString();
}

// The payee columns: the CNPJ/CPF of the payee the item was sent to when the
// file carries none, and bank, branch and account where the file names the
// payee only (a slip, a bill): the item's account, else the bank alone.
TEST_F(ProcessarRetorno, ThePayeeColumnsComeFromTheItemWhereTheFileHasNone) {
    // Three modalities cover the sources in turn: 7001 has an account although the file names one
    // too, 7003 has the only account known for its slip, and 7006 is empty, so its document has to
    // come from supplier 900 through title 5006.
    testdb::Exec("delete from vorna_fin.titulo_pagar_modalidade");
    testdb::Exec("delete from vorna_fin.titulo_pagar where sequencial_titulo_pagar between 5001 and 5007");
    testdb::Exec("delete from vorna_mat.fornecedor where codigo_fornecedor = 900");
    testdb::Exec("insert into vorna_mat.fornecedor (codigo_fornecedor, razao_social, cgc) "
                 "values (900, 'Energia do Cerrado S.A.', '33000167000101')");
    testdb::Exec("insert into vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor) values (5006, 900)");
    testdb::Exec("insert into vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
                 "cnpj_cpf_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, "
                 "conta_corrente_fornecedor, digito_conta_fornecedor) values "
                 "(7001, 5001, '12457836000107', '237', '1234', '5', '55555', '1'), "
                 "(7003, 5003, '11222333000181', '104', '0123', '4', '99887', '6'), "
                 "(7006, 5006, null, null, null, null, null, null)");
    // The transfer goes before the account it credits, and the account before its branch, so no
    // row is left pointing at a deleted one. The inserts below run the other way.
    testdb::Exec("delete from vorna_fin.item_pagamento_transferencia");
    testdb::Exec("delete from vorna_fin.conta_corrente where sequencial_conta_corrente = 9108");
    testdb::Exec("delete from vorna_fin.agencia where sequencial_agencia = 9108");
    testdb::Exec("insert into vorna_fis.empresa (codigo_empresa, razao_social, cnpj) values (9, 'Filial Norte', "
                 "'45781293000120') on conflict (codigo_empresa) do update set cnpj = excluded.cnpj");
    testdb::Exec("insert into vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
                 "values (9108, 1, '3344', '0')");
    testdb::Exec("insert into vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                 "numero_conta, digito_conta) values (9108, 9108, 9, '778899', 'X')");
    testdb::Exec("insert into vorna_fin.item_pagamento_transferencia (sequencial_item_pagamento, sequencial_pagamento, "
                 "sequencial_conta_corrente_destino, valor) values (108, 1, 9108, 5000)");

    Fixture("brasil.ret");
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    // Keyed by item number, so the checks do not depend on the order of the file. An item that is
    // not on the grid would read as a pair of empty texts and fail on its CAMPO_TOTAL.
    std::map<QString, QPair<QString, QString>> colunas;   // item -> CNPJ/CPF, bank/branch/account
    data::TQuery *q = F()->Q_Retorno;
    for (q->First(); !q->Eof(); q->Next())
        colunas[q->FieldByName("NUMERO_PAGAMENTO").AsString()] = {q->FieldByName("CGC").AsString(),
                                                                  q->FieldByName("CAMPO_TOTAL").AsString()};
    // a credit: the account the file names, the payee's document
    EXPECT_EQ(colunas["101"], qMakePair(QString("12457836000107"), QString("237/01234-5/123456-7")));
    // a slip paid to a registered account
    EXPECT_EQ(colunas["103"], qMakePair(QString("11222333000181"), QString("104/0123-4/99887-6")));
    // a slip whose item is not registered: as the file has it
    EXPECT_EQ(colunas["104"], qMakePair(QString(), QString("33/BOLETO SEM RETORNO")));
    // a bill: the supplier's document, the bank alone
    EXPECT_EQ(colunas["106"], qMakePair(QString("33000167000101"), QString("1/-/-")));

    // a transfer: the company owning the account credited
    Arquivo(Escreve({Cab(), Lote1(), SegA("T108"), Trl("5"), Trl("9")}));
    ex_processar_retorno_brasil(&F_Processar_Retorno);
    ASSERT_EQ(q->RecordCount(), 1);
    q->First();
    EXPECT_EQ(q->FieldByName("TIPO").AsString(), "T");
    EXPECT_EQ(q->FieldByName("CGC").AsString(), "45781293000120");
    // The account of the item is 778899-X at branch 3344-0, but the file names one and that one
    // stays. The database adds no more than the company's CNPJ.
    EXPECT_EQ(q->FieldByName("CAMPO_TOTAL").AsString(), "237/01234-5/123456-7");
}
