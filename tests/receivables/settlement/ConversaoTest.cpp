// The conversion of titles of one client into new titles of the same gross
// total, in one transaction, listed as settled and undone; the promissory
// notes of the new titles.
#include "receivables/settlement/LiquidacaoFixture.h"

#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/titles/ReceberFixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace liquidacao;

// Drives the conversion dialog from the settlement screen, then reads the outcome from the
// database. Converte lists, picks type 55, marks the origins and presses the settle button; its
// callback runs on the open dialog, where NovoTitulo adds titles through the detail dialog. Two
// views of the data matter: NaSessao reads on the screen's own connection and sees its uncommitted
// rows, while Conta does not see them until they are committed. New titles are told from seeded
// ones by a number equal to their own key, the seeded ones being numbered R-1 to R-7. The
// promissory notes and the two-line wording are tested without the dialog.
class Conversao : public Liquidacao {
public:
    void SetUp() override {
        // Must come first: it resets the database and seeds the companies, clients and titles the
        // statements below refer to. The added title 8007 of 50,00 makes a round 200,00 with the
        // 150,00 of 8005, both of client 10.
        Liquidacao::SetUp();
        Semeia(QStringLiteral(
            "INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (1, 'Despesas', 'D'),"
            " (3, 'Receitas', 'R');"
            "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho) VALUES (5101, 'Venda de couro', 3),"
            " (3101, 'Insumos', 1);"
            "UPDATE vorna_fin.titulo_receber SET codigo_empenho = 5101;"
            "INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,"
            " codigo_cliente, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor,"
            " codigo_indice, id_especie_cobranca, codigo_empenho) VALUES (8007, 1, 1, 10, 'R-7', 901, 'D',"
            " DATE '2026-11-25', DATE '2027-02-10', 50.00, 1, 2, 5101)"));
    }
    // A new title typed in its dialog.
    void NovoTitulo(TF_Recebimento_Titulo_Conversao *c, const char *valor, int empenho = 5101) {
        // An empty valor keeps the amount the dialog proposes. The proposed amount and kind are
        // copied to inicial and especie before anything is typed, so a test can check them after
        // the call.
        detalheAberto = false;
        dialogos.OnModal = [&, valor, empenho](ui::TCustomForm *f) {
            auto *d = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe *>(f);
            ASSERT_NE(d, nullptr);
            detalheAberto = true;
            data::TQuery &t = *d->MainTable;
            inicial = t.FieldByName("VALOR").AsCurrency();
            especie = t.FieldByName("CODIGO_ESPECIE").AsString();
            if (*valor) t.FieldByName("VALOR").SetAsString(QString::fromLatin1(valor));
            t.FieldByName("CODIGO_EMPENHO").SetValue(empenho);
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(QDate(2027, 3, 5).startOfDay());
            Clica(d->B_Grava);
        };
        Clica(c->b_adiciona);
        // The handler set here replaces the one Baixa installed, and none is left afterwards; a
        // test that opens another dialog from the conversion has to set its own first.
        dialogos.OnModal = {};
    }
    // The conversion of `titulos` with `acao` on its dialog.
    void Converte(std::initializer_list<qint64> titulos, std::function<void(TF_Recebimento_Titulo_Conversao *)> acao) {
        ListaPeriodo();
        Tipo(55);
        // Marking comes after listing because Marca locates each title in the open list; the
        // period of ListaPeriodo takes in the due dates of 8005 (25/01) and 8007 (10/02).
        Marca(titulos);
        Baixa([&](ui::TCustomForm *f) {
            auto *c = dynamic_cast<TF_Recebimento_Titulo_Conversao *>(f);
            ASSERT_NE(c, nullptr);
            acao(c);
        });
    }
    data::Currency inicial;
    QString especie;
    // fechou carries the dialog's result out of the callback, to be asserted once the settlement
    // has returned.
    bool detalheAberto = false, fechou = false;
};

TEST_F(Conversao, NewTitlesOfTheSameGrossTotal) {
    Converte({8005, 8007}, [&](TF_Recebimento_Titulo_Conversao *c) {
        EXPECT_EQ(c->Label_TotalOrigem->Caption(), "200,00");
        NovoTitulo(c, "120.00");
        // The first new title is offered the whole origin total; after 120,00 is saved the next is
        // offered the rest, 200,00 - 120,00 = 80,00.
        EXPECT_EQ(inicial, R("200.00"));
        // no kind "NPR": the new title starts without kind
        EXPECT_EQ(especie, "");
        NovoTitulo(c, "79.99");
        EXPECT_EQ(inicial, R("80.00"));
        // 120,00 + 79,99 = 199,99, one cent short of the origins, which is enough for the refusal.
        Clica(c->B_OK);
        EXPECT_NE(c->ModalResult(), ui::mrOk);
        EXPECT_EQ(dialogos.Last().text,
                  QString::fromUtf8("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
                                    "Processamento Cancelado."));
        // the new titles are in the conversion's transaction only
        EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = sequencial_titulo_receber::text"),
                  "2");
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = sequencial_titulo_receber::text"), 0);
        // Makes the 79,99 row current, so that the change below opens on it and not on the 120,00
        // title.
        ASSERT_TRUE(c->Q_Titulo_Destino.Locate("VALOR", QStringLiteral("79.99")));
        dialogos.OnModal = [&](ui::TCustomForm *f) {
            auto *d = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe *>(f);
            ASSERT_NE(d, nullptr);
            d->MainTable->FieldByName("VALOR").SetAsString("80.00");
            Clica(d->B_Grava);
        };
        Clica(c->b_modifica);
        dialogos.OnModal = {};
        // 120,00 + 80,00 now equals the origins' total, so the second OK can close the dialog.
        EXPECT_EQ(c->lbTotalTitulo->Caption(), "200,00");
        Clica(c->B_OK);
        fechou = c->ModalResult() == ui::mrOk;
    });
    // An ASSERT that fails inside the callback returns from the callback only; fechou then stays
    // false and the test stops here.
    ASSERT_TRUE(fechou);
    const QString conversao = testdb::Scalar("SELECT max(sequencial_conversao)::text FROM vorna_fin.conversao_titulo_receber").toString();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.item_conversao_receber WHERE sequencial_titulo_origem IN (8005, 8007)"), 2);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.item_conversao_receber WHERE sequencial_titulo_destino IS NOT NULL"), 2);
    // The new titles stay open, with the origins' client and the due date typed in NovoTitulo.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber t JOIN vorna_fin.item_conversao_receber i"
                    " ON i.sequencial_titulo_destino = t.sequencial_titulo_receber WHERE t.valor IN (120, 80)"
                    " AND t.codigo_cliente = 10 AND t.data_vencimento = DATE '2027-03-05' AND t.data_baixa IS NULL"),
              2);
    // the origins are settled by receipt bills of the conversion type
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber IN (8005, 8007)"
                    " AND data_baixa IS NOT NULL AND codigo_tipo_baixa = 55"),
              2);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_conversao = " + conversao), 2);

    // listed once as a conversion with the new titles' total; undone whole
    tela->PageControl1->SetActivePage(tela->TabLiquidados);
    tela->EntraLiquidados();
    // The fixture's base date, on which the origins were settled.
    tela->AdrockDateTimeEdit1->SetDate(QDate(2026, 12, 26));
    tela->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 26));
    tela->SpeedButton1Click(tela->SpeedButton1);
    // Two origins and two new titles make a single row, with the sum of 120,00 and 80,00 as its
    // value.
    ASSERT_EQ(tela->Q_Baixa.RecordCount(), 1);
    EXPECT_EQ(tela->Q_Baixa.FieldByName("ESPECIE").AsString(), "CONV.");
    EXPECT_EQ(tela->Q_Baixa.FieldByName("VALOR").AsCurrency(), R("200.00"));
    EXPECT_EQ(tela->Q_Baixa.FieldByName("TIPO").AsString(), "Conversão");
    EXPECT_TRUE(tela->B_Imprime->Visible());
    EXPECT_FALSE(tela->b_modifica->Enabled());
    EXPECT_EQ(tela->Q_Recebimento_Conversao.RecordCount(), 2);
    // a new title received meanwhile forbids the undo
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = '0009' WHERE valor = 80 AND numero_titulo = sequencial_titulo_receber::text");
    // The Yes is scripted before the click, as the undo runs to its end inside the handler.
    dialogos.Answer(ui::mrYes);
    // The refused undo may end in an exception; what counts is that the conversion is still there
    // afterwards.
    try {
        tela->b_cancelarClick(tela->b_cancelar);
    } catch (const std::exception &) {
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.conversao_titulo_receber"), 1);
    // Takes the bank number off again, with '.' in its place, and the same undo goes through.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = '.' WHERE numero_titulo = sequencial_titulo_receber::text");
    dialogos.Answer(ui::mrYes);
    tela->b_cancelarClick(tela->b_cancelar);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.conversao_titulo_receber"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.item_conversao_receber"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = sequencial_titulo_receber::text"), 0);
    // The undo has to reopen the origins as well as delete the conversion, its items and the new
    // titles.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber IN (8005, 8007)"
                    " AND data_baixa IS NULL"),
              2);
}

TEST_F(Conversao, CommitmentGroupAndKind) {
    // With this kind in the table a new title starts as NPR; in the test above, without it, the
    // kind starts empty.
    testdb::Exec("INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                 " (903, 'NPR', 'Nota promissória')");
    struct Caso {
        int plano;
        const char *mensagem;
    } casos[] = {{0, "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
                 {2, "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.plano);
        // The setting changes while the screen is already open, so the conversion must read it
        // afresh for the second pass to give the other message.
        testdb::Exec("UPDATE vorna.config_vorna SET plano_contas_unificado = $1", {k.plano});
        Converte({8005, 8007}, [&](TF_Recebimento_Titulo_Conversao *c) {
            // Commitment 3101 belongs to a group of type 'D', so the title is refused under both
            // settings.
            NovoTitulo(c, "", 3101);
            EXPECT_EQ(especie, "NPR");
            EXPECT_EQ(dialogos.Last().text, QString::fromUtf8(k.mensagem));
            EXPECT_TRUE(c->Q_Titulo_Destino.IsEmpty() || c->Q_Titulo_Destino.UpdatesPending() == false);
            // two saved titles and Cancel: nothing stays
            NovoTitulo(c, "150.00");
            // The empty amount takes what is left of the 200,00 after 150,00, that is 50,00.
            NovoTitulo(c, "");
            EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = sequencial_titulo_receber::text"), "2");
            Clica(c->B_Cancela);
        });
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE numero_titulo = sequencial_titulo_receber::text"), 0);
        // The one settled title is 8006, received in the fixture's seed. The origins must be open
        // again, since the second pass converts the same two.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE data_baixa IS NOT NULL"), 1);
    }
}

TEST_F(Conversao, TitlesOfTwoClientsAreRefused) {
    ListaPeriodo();
    Tipo(55);
    // 8001 belongs to client 10 and 8004 to client 11.
    Marca({8001, 8004});
    Baixa();
    // Baixa counts the dialogs it is shown, so zero means the refusal came before the conversion
    // dialog opened.
    EXPECT_EQ(modais, 0);
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
    // the work rows stay until the next settlement
    EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.work_recebimento"), "2");
}

// The notes: the due date in numbers and in words, the amount in words over
// two lines filled with " *", one note per key.
TEST_F(Conversao, PromissoryNotes) {
    testdb::Exec("UPDATE vorna_fis.empresa SET cidade = 'Cuiabá', uf = 'MT', cnpj = '12457836000107'");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_vencimento = DATE '2025-03-05', valor = 1234567.89,"
                 " data_emissao = DATE '2025-02-01' WHERE sequencial_titulo_receber = 8001");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET valor = 1 WHERE sequencial_titulo_receber = 8002");
    QTemporaryDir dir;
    // The directory and the PDF in it are removed when dir goes out of scope, so the text has to
    // be extracted before that.
    const QString pdf = dir.filePath("notas.pdf");
    NotasPromissoriasPdf({8001, 8002}, pdf);
    const QString texto = recebertest::TextoPdf(pdf);
    // Line breaks of the page would split the phrases looked for; with each run of whitespace made
    // one space they match wherever the text wraps.
    const QString junto = QString(texto).replace(QRegularExpression("\\s+"), " ");
    EXPECT_TRUE(junto.contains("Vencimento 05 de Março de 2025")) << texto.toStdString();
    EXPECT_TRUE(junto.contains("cinco dia(s) do mês de Março do ano de dois mil e vinte e cinco")) << texto.toStdString();
    EXPECT_EQ(texto.count("NOTA PROMISSÓRIA"), 2);
    EXPECT_TRUE(junto.contains("um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais"))
        << texto.toStdString();
    EXPECT_TRUE(junto.contains("um real * * *")) << texto.toStdString();
    // Place from the company's city and state, date from the issue date given to 8001.
    EXPECT_TRUE(junto.contains("Cuiabá/MT, 01/02/2025"));
}

// Another station receiving one of the origins by bank at the same time:
// the conversion waits for it, then is refused; no conversion is kept.
TEST_F(Conversao, OriginReceivedByAnotherStationMeanwhileIsRefused) {
    testdb::Corrida b("operador");
    // Station B holds the row lock on 8007 and its uncommitted receipt before the conversion
    // starts.
    RecebeNaEstacaoB(b, "8007");
    // The process id is that of the screen's connection, the one expected to block on the lock
    // held by B.
    const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] {
        Converte({8005, 8007}, [&](TF_Recebimento_Titulo_Conversao *c) {
            // One new title for the whole 200,00, so the totals agree and OK is not refused over a
            // difference.
            NovoTitulo(c, "");
            Clica(c->B_OK);
            fechou = c->ModalResult() == ui::mrOk;
            // After a refusal the dialog is still open and has to be cancelled for the settlement
            // to return.
            if (!fechou) Clica(c->B_Cancela);
        });
    });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(b.Erro(), "");
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(Disse("Título(s) já liquidado(s): R-7 !"));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.conversao_titulo_receber"), 0);
    // Neither origin may get a bill, not even 8005, which was free. B's own receipt goes to
    // recebimento_titulo and is not counted here.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber IN (8005, 8007)"), 0);
    EXPECT_EQ(RecebidosAlemDoValor(), "");
}

TEST(DuasLinhas, WordsFilledWithStars) {
    auto mede = [](const QString &s) { return double(s.size()); };   // one unit a character
    const QStringList curto = recebimento::DuasLinhas("um real", 20, mede);
    // The first line is 7 characters of text and 13 of filler; the second has no words left and is
    // filled from its start.
    EXPECT_EQ(curto, (QStringList{"um real * * * * * * ", "* * * * * * * * * * "}));
    const QStringList longo = recebimento::DuasLinhas("mil duzentos e trinta e quatro reais", 20, mede);
    // "mil duzentos e" takes 14 of the 20 units and "trinta" would make it 21, so the line breaks
    // between words and stars fill the last 6.
    EXPECT_EQ(longo.value(0), "mil duzentos e * * *");
    // what needs a third line is cut, as the two labels print
    EXPECT_EQ(longo.value(1), "trinta e quatro * * ");
    for (const QString &l : longo) EXPECT_LE(l.size(), 20);
}

} // namespace
