// Instalments of a receivable title: numbers and due dates of the copies, a
// copy born open, every number checked before the first copy, and the
// refusals of the count and of the days.
#include "ReceberFixture.h"
#include "receivables/titles/U_GerarParcelasContasReceber.h"

using namespace recebertest;
using namespace ui;

namespace {

// The source of the copies is title 70, already settled, with a slip and a bank number, so that a
// copy which took over too much would show it. The screen works from the row on which the list
// stands, which is why the list is searched and positioned before the screen is created and
// prepared.
class Parcelas : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        testdb::Exec("UPDATE vorna_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1");
        // a settled title with a slip, of an invoice
        Titulo(70, "123/1", "100.00", 10,
               "data_baixa = current_date, valor_recebido = 100, usuario_baixa = 'OPERADOR', codigo_tipo_baixa = 7,"
               " sequencial_bordero = 55, numero_titulo_banco = '000123', sequencial_nota_saida = 901");
        Pesquisa(true, true, true);
        // Title 70 is settled, so the search has to include settled titles or this Locate finds
        // nothing. A failure stops SetUp before the screen exists.
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", 70));
        tela = new TF_GerarParcelasContasReceber(nullptr, lista);
        tela->Prepara();
    }
    void TearDown() override {
        // The screen was built on the base's list and goes before it. If SetUp stopped early the
        // pointer is still null, and deleting null does nothing.
        delete tela;
        Receber::TearDown();
    }
    void Ok(const QString &quantidade) {
        tela->Edit1->SetText(quantidade);
        // The confirmation is answered in advance because the question comes up inside the click.
        // Messages are cleared so that Last() belongs to this run, and an abort goes on to the
        // caller.
        dlg->Answer(mrYes);
        dlg->ClearMessages();
        tela->B_OKClick(tela->B_OK);
    }
    static QString Numero(qint64 contador) {
        // Expected numbers come from the library's own formatter. Title "123/1" is instalment 1,
        // so its copies start at counter 2.
        return FormataNumeroTituloReceber("123", {}, {}, 1, double(contador));
    }
    // the keys of list 33, as the library's session holds them
    int Lista33() {
        return lista->Q_Titulo_Receber->Database()
            ->ExecuteScalar("SELECT count(*) FROM vorna.clausula_in WHERE chave = 33")
            .toInt();
    }
    TF_GerarParcelasContasReceber *tela = nullptr;
};

TEST_F(Parcelas, CopiesAreNumberedDatedAndBornOpen) {
    tela->Edit2->SetText("30");
    Ok("2");
    EXPECT_EQ(dlg->Last().text, "Parcelas geradas com sucesso !");
    // The 10 days are those given to title 70 in the fixture. The server's date is used because
    // the title's dates were set by the database, not by this machine's clock.
    const QDate original = DataServidor().date().addDays(10);
    // Two copies at 30 days: counter 2 falls 30 days and counter 3 falls 60 days after the
    // original due date, not after today.
    const struct {
        qint64 contador;
        int dias;
    } casos[] = {{2, 30}, {3, 60}};
    for (const auto &c : casos) {
        const QString n = Numero(c.contador);
        // The copy keeps the value, the client and the invoice 901, but none of the settlement or
        // slip data; its bank number goes back to ".". Due date and original due date are the same
        // new day.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = $1"
                        " AND data_vencimento = $2 AND data_vencimento_original = $2 AND valor = 100"
                        " AND data_baixa IS NULL AND coalesce(valor_recebido, 0) = 0 AND usuario_baixa IS NULL"
                        " AND codigo_tipo_baixa IS NULL AND sequencial_bordero IS NULL AND numero_titulo_banco = '.'"
                        " AND sequencial_nota_saida = 901 AND codigo_cliente = 10",
                        {n, original.addDays(c.dias)}),
                  1)
            << n.toStdString();
    }
    // After the run the screen holds the number and the key of the last copy, here counter 3,
    // while list 33 has one key for each of the two copies.
    EXPECT_EQ(tela->v_numero_titulo, Numero(3));
    EXPECT_EQ(Lista33(), 2);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1"
                    " AND numero_titulo = $2",
                    {tela->v_new_sequencial, Numero(3)}),
              1);
}

TEST_F(Parcelas, FixedDueDateAndContractCountsTheTitle) {
    tela->AdrockRadioGroup1->SetItemIndex(0);
    tela->Label6->SetVisible(true);
    tela->ValorContrato = R("300.00");
    // With a contract value the count includes the title itself: 3 instalments of 100 make 300, so
    // just two copies are written, both on the original due date.
    Ok("3");
    const QDate original = DataServidor().date().addDays(10);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber <> 70"
                    " AND data_vencimento = $1",
                    {original}),
              2);
    // One cent is enough to refuse: 3 x 100 is compared with 299,99.
    tela->ValorContrato = R("299.99");
    EXPECT_THROW(Ok("3"), data::EAbort);
    EXPECT_EQ(dlg->Last().text, "Valor total parcelas diferente do valor do contrato !");
}

TEST_F(Parcelas, ADuplicateStopsBeforeAnyCopy) {
    // the third instalment's number exists for the same client, day, kind and company
    Titulo(71, Numero(3), "100.00", 40, "data_emissao = current_date - 40");
    // Counter 2 is free and counter 3 is taken. Had the numbers been checked one by one while
    // copying, the first copy would already be in the table and this count would have grown by
    // one.
    const int antes = Conta("SELECT count(*) FROM vorna_fin.titulo_receber");
    EXPECT_THROW(Ok("2"), data::EAbort);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo "
                                               "número, cliente, data emissão, espécie e empresa!"));
    EXPECT_EQ(dlg->Last().type, mtWarning);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber"), antes);
    EXPECT_EQ(Lista33(), 0);
    EXPECT_EQ(tela->v_new_sequencial, 0);
}

// A title without an original due date: a clear refusal, nothing written,
// whether the list shows it without one or another station cleared it.
TEST_F(Parcelas, NoOriginalDueDateIsRefusedAndWritesNothing) {
    const int antes = Conta("SELECT count(*) FROM vorna_fin.titulo_receber");
    // In the first pass the list still shows the date that the database no longer has; in the
    // second the search is repeated and the list shows none. Both must end in the same message.
    for (bool naLista : {false, true}) {
        SCOPED_TRACE(naLista);
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_vencimento_original = NULL WHERE sequencial_titulo_receber = 70");
        if (naLista) {
            Pesquisa(true, true, true);
            ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", 70));
        }
        EXPECT_THROW(Ok("2"), data::EAbort);
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8("O título não tem vencimento original: informe o \"Vencimento "
                                                      "Original\" antes de gerar as parcelas !"));
        EXPECT_EQ(dlg->Last().type, mtError);
        // PostgreSQL answers with this text when an empty date reaches it as a string, so its
        // absence shows that the refusal came before such a statement was sent.
        for (const auto &m : dlg->Messages()) EXPECT_FALSE(m.text.contains("invalid input syntax")) << m.text.toStdString();
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber"), antes);
        EXPECT_EQ(Lista33(), 0);
        EXPECT_EQ(tela->v_new_sequencial, 0);
    }
}

TEST_F(Parcelas, CountAndDaysMustBeWholeNumbers) {
    const int antes = Conta("SELECT count(*) FROM vorna_fin.titulo_receber");
    // Zero and an empty count share one message, while "2,5" is quoted back as not valid. The days
    // are wrong in the last case alone, with a good count beside them.
    const struct {
        const char *quantidade, *dias, *mensagem;
    } casos[] = {
        {"0", "30", "Digite a quantidade de parcelas !"},
        {"", "30", "Digite a quantidade de parcelas !"},
        {"2,5", "30", "'2,5' não é uma quantidade de parcelas válida !"},
        {"2", "trinta", "'trinta' não é um número de dias válido !"},
    };
    for (const auto &c : casos) {
        // The days are set here because Ok fills in the count and nothing else.
        tela->Edit2->SetText(QString::fromUtf8(c.dias));
        EXPECT_THROW(Ok(QString::fromUtf8(c.quantidade)), data::EAbort) << c.quantidade;
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.mensagem)) << c.quantidade;
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber"), antes);
}

} // namespace
