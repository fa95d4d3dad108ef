// The settlement screen: the open list by criterion, the write-off type and
// its rights, the work set a settlement builds, the single-title receipt and
// its bill, the rows private to each session.
#include "receivables/settlement/LiquidacaoFixture.h"

#include <QScopeGuard>

namespace {

using namespace liquidacao;

TEST_F(Liquidacao, OpenListByCriterion) {
    ListaPeriodo();
    // the settled title is not listed
    EXPECT_EQ(Listados(), (QList<qint64>{8001, 8002, 8003, 8004, 8005}));
    // the database's amounts at the base date: a day late, 1 % fine and 0,10
    Vai(8001);
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_MULTA").AsCurrency(), R("10.00"));
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_MORA").AsCurrency(), R("0.10"));
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_ATUALIZADO").AsCurrency(), R("1010.10"));
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("DIAS_ATRASO_BASE").AsInteger(), 1);

    // client and month: month 0 every month, 1 only January
    struct Caso {
        int criterio, codigo, mes;
        QList<qint64> chaves;
    } casos[] = {{TF_Recebimento_Titulo::crCliente, 10, 0, {8001, 8002, 8003, 8005}},
                 {TF_Recebimento_Titulo::crCliente, 10, 1, {8002, 8003, 8005}},
                 {TF_Recebimento_Titulo::crCliente, 11, 12, {}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.codigo << "/" << c.mes);
        tela->ComboBox1->SetItemIndex(c.criterio);
        tela->ComboBox1Change(tela->ComboBox1);
        tela->Edit2->SetText(QString::number(c.codigo));
        tela->Edit2Exit(tela->Edit2);
        tela->Edit_Mes->SetText(QString::number(c.mes));
        tela->b_executa->Click();
        EXPECT_EQ(Listados(), c.chaves);
    }
    EXPECT_EQ(tela->Label2->Caption(), "AÇOUGUE PANTANAL");

    // keys one by one; a settled title's key is refused
    ListaChaves({8003, 8001, 8006});
    EXPECT_EQ(Listados(), (QList<qint64>{8001, 8003}));
    EXPECT_EQ(dialogos.Last().text, "Título receber inexistente nesta empresa ou já liquidado !");
    // a settled title's bank number is taken but not listed
    tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crCodigoBarras);
    tela->ComboBox1Change(tela->ComboBox1);
    dialogos.ClearMessages();
    for (const char *n : {"0006", "0002"}) {
        tela->Edit4->SetText(QString::fromLatin1(n));
        tela->Edit4Exit(tela->Edit4);
    }
    EXPECT_TRUE(dialogos.Messages().empty());
    EXPECT_EQ(Listados(), (QList<qint64>{8002}));
    EXPECT_EQ(tela->ChavesDigitadas(), (QList<qint64>{8006, 8002}));

    // a period that ends before it starts
    tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crPeriodo);
    tela->ComboBox1Change(tela->ComboBox1);
    tela->DateEdit1->SetDate(QDate(2027, 1, 10));
    tela->DateEdit2->SetDate(QDate(2027, 1, 1));
    Clica(tela->b_executa);
    EXPECT_EQ(dialogos.Last().text, "Data Inicial não pode ser maior que Data Final !");
    EXPECT_FALSE(tela->DateEdit1->Date().isValid());
}

// F9 on the filter panel runs the search; a column title sorts the list by
// it, the search's own values kept; Ins inserts the typed key or number.
TEST_F(Liquidacao, SearchKeysAndSortingByAColumn) {
    tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crPeriodo);
    tela->ComboBox1Change(tela->ComboBox1);
    tela->DateEdit1->SetDate(QDate(2026, 12, 1));
    tela->DateEdit2->SetDate(QDate(2027, 1, 20));
    ui::Word f9 = ui::VK_F9;
    tela->HandleKeyDown(tela->DateEdit2, f9, {});
    EXPECT_EQ(Listados(), (QList<qint64>{8001, 8002, 8003, 8004}));
    ui::TColumn *valor = nullptr;
    for (int i = 0; i < tela->DBGrid3->Columns()->Count(); ++i)
        if (tela->DBGrid3->Columns()->Items(i)->FieldName() == "VALOR") valor = tela->DBGrid3->Columns()->Items(i);
    ASSERT_NE(valor, nullptr);
    tela->DBGrid3->OnTitleClick(valor);
    EXPECT_EQ(Listados(), (QList<qint64>{8004, 8003, 8002, 8001}));
    // Ins takes a typed key, and a typed number, into the list
    tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crChave);
    tela->ComboBox1Change(tela->ComboBox1);
    tela->Edit1->SetText("8002");
    ui::Word ins = ui::VK_INSERT;
    tela->HandleKeyDown(tela->Edit1, ins, {});
    EXPECT_EQ(Listados(), (QList<qint64>{8002}));
    EXPECT_TRUE(tela->Edit1->Text().isEmpty());
    tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crNumeroTitulo);
    tela->ComboBox1Change(tela->ComboBox1);
    tela->Edit4->SetText("R-3");
    ins = ui::VK_INSERT;
    tela->HandleKeyDown(tela->Edit4, ins, {});
    EXPECT_EQ(Listados(), (QList<qint64>{8003}));
}

TEST_F(Liquidacao, WriteOffTypeAndRights) {
    ListaPeriodo();
    // an invalid kind, types of the payables or not permitted: "&Baixar" off
    Tipo(56);
    EXPECT_FALSE(tela->b_baixar->Enabled());
    EXPECT_EQ(dialogos.Last().text,
              "Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
              "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
    dialogos.ClearMessages();
    Tipo(57);
    EXPECT_FALSE(tela->b_baixar->Enabled());
    EXPECT_TRUE(dialogos.Messages().empty());
    Tipo(50);
    EXPECT_TRUE(tela->b_baixar->Enabled());
    EXPECT_TRUE(tela->DBGrid3->Options() & ui::dgMultiSelect);
    EXPECT_EQ(tela->Label4->Caption(), "Banco");
    Tipo(51);
    EXPECT_TRUE(tela->b_baixar->Enabled());
    EXPECT_FALSE(tela->DBGrid3->Options() & ui::dgMultiSelect);

    // the right taken away after the type was accepted: the settlement checks again
    Tipo(50);
    testdb::Exec("INSERT INTO vorna_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES (51, 'OPERADOR')");
    Vai(8002);
    Baixa();
    EXPECT_EQ(modais, 0);
    EXPECT_FALSE(tela->b_baixar->Enabled());
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.work_recebimento_row"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), 0);
}

// Which titles a settlement takes, by kind, marks and criterion.
TEST_F(Liquidacao, WorkSetByKindMarksAndCriterion) {
    struct Caso {
        const char *nome;
        int tipo;
        bool porChave;
        std::initializer_list<qint64> marcados;
        qint64 atual;
        QList<qint64> esperado;
    } casos[] = {
        {"three marked, cash", 51, false, {8001, 8002, 8003}, 8002, {8002}},
        {"three marked, bank", 50, false, {8001, 8002, 8003}, 8002, {8001, 8002, 8003}},
        {"none marked, bank", 50, false, {}, 8003, {8003}},
        {"keys typed, none marked, bank", 50, true, {}, 8002, {8002}},
        {"keys typed, one marked, bank: the current too", 50, true, {8001}, 8003, {8001, 8003}},
        {"keys typed, one marked, cash: the current only", 51, true, {8001}, 8003, {8003}},
        {"period, two marked, bank: not the current", 50, false, {8001, 8003}, 8002, {8001, 8003}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.porChave)
            ListaChaves({8001, 8002, 8003});
        else
            ListaPeriodo();
        // marked under a bank type, then the type of the case
        Tipo(50);
        Marca(c.marcados);
        Tipo(c.tipo);
        Vai(c.atual);
        modais = 0;
        Baixa();
        EXPECT_EQ(modais, 1);
        EXPECT_EQ(trabalho, c.esperado);
        // nothing recorded by a dialog left; the marks are cleared
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura"), 1);
        if (c.tipo == 50) EXPECT_EQ(tela->DBGrid3->SelectedRows()->Count(), 0);
    }
}

TEST_F(Liquidacao, WorkRowAmountsAndAccounts) {
    ListaPeriodo();
    Tipo(50);
    Marca({8001, 8002, 8003});
    Baixa();
    ASSERT_EQ(trabalho.size(), 3);
    // as stored: gross the open value, net what the parts make, fine and late
    // charge in addition 1, 2 % of 500,00 in discount 1, the rebate in discount 2
    auto linhas = testdb::Rows("SELECT sequencial_titulo_receber, valor_bruto, valor_liquido, acrescimo1, acrescimo2,"
                               " desconto1, desconto2, conta_acrescimo1, conta_desconto1, conta_desconto2, data"
                               " FROM vorna_fin.work_recebimento_row ORDER BY 1");
    ASSERT_EQ(linhas.size(), 3);
    auto texto = [](const QVariantList &l) {
        QStringList r;
        for (const QVariant &v : l) r << (v.isNull() ? QStringLiteral("-") : v.toString());
        return r.join(QLatin1Char('|'));
    };
    EXPECT_EQ(texto(linhas[0]), "8001|1000.00|1010.10|10.10|0.00|0.00|0.00|9001|-|-|2026-12-26");
    EXPECT_EQ(texto(linhas[1]), "8002|500.00|490.00|0.00|0.00|10.00|0.00|-|9002|-|2026-12-26");
    EXPECT_EQ(texto(linhas[2]), "8003|300.00|295.00|0.00|0.00|0.00|5.00|-|-|9002|2026-12-26");
    // the work query shows the account numbers and the sums
    data::TQuery &w = tela->Q_Recebimento_Titulo;
    tela->AbreTrabalho({8001, 8002}, true);
    ASSERT_TRUE(w.Locate("SEQUENCIAL_TITULO_RECEBER", 8002));
    EXPECT_EQ(w.FieldByName("CONTA_CD1").AsString(), "3.1.02");
    EXPECT_EQ(w.FieldByName("DESCONTOS").AsCurrency(), R("10.00"));
    EXPECT_EQ(tela->SomaLiquidoTrabalho(), R("1500.10"));
}

TEST_F(Liquidacao, StopsBeforeAnyWorkRow) {
    ListaPeriodo();
    Tipo(50);
    // one forbidden pair names its title, two are joined with ", "
    struct Caso {
        std::initializer_list<qint64> marcados;
        const char *mensagem;
    } casos[] = {
        {{8001, 8002, 8003, 8005}, "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) "
                                   "título(s): R-5!"},
        {{8004, 8005}, "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): "
                       "R-4, R-5!"},
    };
    for (const Caso &c : casos) {
        Marca(c.marcados);
        Baixa();
        EXPECT_EQ(modais, 0);
        EXPECT_EQ(dialogos.Last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dialogos.Last().type, ui::mtInformation);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.work_recebimento_row"), 0);
        tela->DBGrid3->SelectedRows()->Clear();
    }
    // without the company's parameters no settlement starts
    testdb::Exec("DELETE FROM vorna_fin.parametros");
    Vai(8001);
    Baixa();
    EXPECT_EQ(modais, 0);
    EXPECT_EQ(dialogos.Last().text, "Atenção! É preciso configurar a tabela de parâmetros financeiros!");
    EXPECT_EQ(dialogos.Last().type, ui::mtWarning);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.work_recebimento_row"), 0);
}

// The receipt detail of a cash settlement: the checks of the confirmation,
// the permit switches, then the bill receipt that settles the title.
TEST_F(Liquidacao, CashReceiptWritesTheBill) {
    ListaPeriodo();
    Tipo(51);
    Vai(8003);
    testdb::Exec("UPDATE vorna_fin.parametros SET rec_acrescimo2_permite_valor = 0, rec_desconto1_permite_conta = 0");
    bool acrescimo2 = true, contaDesconto1 = true;
    Baixa([&](ui::TCustomForm *f) {
        auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f);
        ASSERT_NE(d, nullptr);
        acrescimo2 = d->DBEdit8->Enabled();
        contaDesconto1 = d->DBEdit13->Enabled() || d->b_conta[2]->Enabled();
        EXPECT_TRUE(d->AdrockDBDateTimeEdit1->Enabled());
        data::TQuery &w = *d->MainTable;
        // an addition of 0,01 without an account is refused
        w.FieldByName("ACRESCIMO1").SetAsString("0.01");
        w.FieldByName("CONTA_CA1").Clear();
        Clica(d->B_Grava);
        EXPECT_EQ(dialogos.Last().text, "Falta Conta Acréscimo 1 !");
        EXPECT_EQ(d->Tag, 0);
        // with its account, and 2,00 more on the rebate's discount 2
        w.FieldByName("CONTA_CA1").SetAsString("3.1.01");
        w.FieldByName("DESCONTO2").SetAsString("7.00");
        w.FieldByName("OBSERVACAO").SetAsString("Pago no caixa");
        Clica(d->B_Grava);
        EXPECT_EQ(d->Tag, 1);
    });
    EXPECT_FALSE(acrescimo2);
    EXPECT_FALSE(contaDesconto1);
    auto fatura = testdb::Rows("SELECT valor_bruto, valor_liquido, acrescimo1, desconto2, conta_acrescimo1,"
                               " conta_acrescimo2, conta_desconto2, codigo_tipo_baixa, observacao, data"
                               " FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8003");
    ASSERT_EQ(fatura.size(), 1);
    QStringList v;
    for (const QVariant &x : fatura[0]) v << x.toString();
    // net = 300,00 + 0,01 - 7,00; an empty account is written as 0
    EXPECT_EQ(v.join("|"), "300.00|293.01|0.01|7.00|9001|0|9002|51|Pago no caixa|2026-12-26");
    auto titulo = testdb::Rows("SELECT data_baixa, valor_recebido, codigo_tipo_baixa, usuario_baixa"
                               " FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8003");
    EXPECT_EQ(titulo[0][0].toDate(), QDate(2026, 12, 26));
    EXPECT_EQ(titulo[0][1].toString(), "293.01");
    EXPECT_EQ(titulo[0][2].toInt(), 51);
    EXPECT_EQ(titulo[0][3].toString(), "OPERADOR");
    // the list was run again without it
    EXPECT_FALSE(Listados().contains(8003));
}

// A single-title settlement (cash, payroll, cancellation) while another
// station receives the same title by bank: it waits for it and is refused.
TEST_F(Liquidacao, SingleTitleKindsAndABankReceiptKeepEachOtherOut) {
    for (int tipo : {51, 52, 53}) {
        SCOPED_TRACE(tipo);
        testdb::Exec("DELETE FROM vorna_fin.recebimento_titulo");
        testdb::Exec("DELETE FROM vorna_fin.movimento_bancario");
        testdb::Corrida b("operador");
        RecebeNaEstacaoB(b, "8003");
        int confirmados = 0;
        QString erro;
        const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] {
            ListaPeriodo();
            Tipo(tipo);
            Vai(8003);
            try {
                Baixa([&](ui::TCustomForm *f) {
                    auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f);
                    ASSERT_NE(d, nullptr);
                    Clica(d->B_Grava);
                    confirmados += d->Tag;
                });
            } catch (const data::Exception &e) {
                erro = e.Message();
            }
        });
        EXPECT_EQ(confirmados, 1);
        EXPECT_TRUE(esperou);
        EXPECT_EQ(b.Erro(), "");
        EXPECT_EQ(erro, QString::fromUtf8("Título receber inexistente nesta empresa ou já liquidado !"));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8003"), 0);
        EXPECT_EQ(RecebidosAlemDoValor(), "");
    }
}

// A gross amount below the open value is a partial receipt: the title stays
// open with what is left.
TEST_F(Liquidacao, PartialCashReceiptKeepsTheTitleOpen) {
    ListaPeriodo();
    Tipo(51);
    Vai(8003);
    Baixa([&](ui::TCustomForm *f) {
        auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f);
        ASSERT_NE(d, nullptr);
        d->MainTable->FieldByName("VALOR_BRUTO").SetAsString("100.00");
        d->MainTable->FieldByName("DESCONTO2").SetAsString("0");
        Clica(d->B_Grava);
    });
    EXPECT_TRUE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8003").isNull());
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_receber.valor_aberto(8003)").toString(), "200.00");
    Vai(8003);
    EXPECT_EQ(tela->Q_Titulo_Aberto.FieldByName("VALOR_ABERTO").AsCurrency(), R("200.00"));
}

// Return mode: the wizard's presets, a total return settles for nothing, and
// nothing is committed; the wizard's rollback leaves no trace.
TEST_F(Liquidacao, ReturnModeCommitsNothing) {
    F_Recebimento_Titulo->Free();
    db->StartTransaction();
    tela = ui::CreateForm<TF_Recebimento_Titulo>(nullptr);
    tela->Em_Devolucao = true;
    tela->Devolucao_Total = true;
    tela->Q_Local.Close();
    tela->Q_Local.SetSQLText(tela->Q_Empresa.SQLText());
    tela->Q_Local.Open();
    tela->DBLookupComboBox1->SetKeyValue(0);
    tela->DBLookupComboBox3->SetKeyValue(0);
    tela->DataBase->SetDate(QDate(2026, 12, 26));
    tela->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crCliente);
    tela->ComboBox1Change(tela->ComboBox1);
    tela->Edit2->SetText("11");
    tela->Show();
    EXPECT_EQ(Listados(), (QList<qint64>{8004}));
    EXPECT_EQ(tela->Local(), 1);
    testdb::Exec("DELETE FROM vorna_fin.tipo_baixa_especie_cobranca");
    Tipo(53);
    Baixa([&](ui::TCustomForm *f) {
        auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->MainTable->FieldByName("VALOR_BRUTO").AsCurrency(), data::Currency());
        Clica(d->B_Grava);
    });
    EXPECT_EQ(modais, 1);
    ASSERT_TRUE(db->InTransaction());
    // inside the wizard's transaction the title is settled; outside nothing happened
    EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8004"), "1");
    // a cancellation settles the title whatever its amount
    EXPECT_EQ(NaSessao("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8004"),
              "2026-12-26");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8004"), 0);
    db->Rollback();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8004"), 0);
    EXPECT_TRUE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8004").isNull());
}

// Two connections of one user: each session's work rows are its own, and
// emptying one's leaves the other's.
TEST_F(Liquidacao, WorkRowsArePrivateToEachSession) {
    PGconn *outra = testdb::Connect("operador");
    auto fecha = qScopeGuard([&] { PQfinish(outra); });
    ListaPeriodo();
    Tipo(50);
    Marca({8001, 8002});
    Baixa();
    auto sql = [](PGconn *c, const char *s) {
        PGresult *r = PQexec(c, s);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? QString::fromUtf8(PQgetvalue(r, 0, 0))
                                                                              : QString::fromUtf8(PQresultErrorMessage(r));
        PQclear(r);
        return v;
    };
    EXPECT_EQ(sql(outra, "SELECT count(*) FROM vorna_fin.work_recebimento"), "0");
    sql(outra, "INSERT INTO vorna_fin.work_recebimento (sequencial_titulo_receber, valor_bruto) VALUES (8003, 300)");
    sql(outra, "DELETE FROM vorna_fin.work_recebimento");
    sql(outra, "INSERT INTO vorna_fin.work_recebimento (sequencial_titulo_receber, valor_bruto) VALUES (8005, 150)");
    EXPECT_EQ(sql(outra, "SELECT string_agg(sequencial_titulo_receber::text, ',') FROM vorna_fin.work_recebimento"),
              "8005");
    EXPECT_EQ(sql(conexao, "SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY sequencial_titulo_receber) FROM"
                           " vorna_fin.work_recebimento"),
              "8001,8002");
    // a new screen of the first session starts empty without touching the other's
    F_Recebimento_Titulo->Free();
    tela = ui::CreateForm<TF_Recebimento_Titulo>(nullptr);
    EXPECT_EQ(sql(conexao, "SELECT count(*) FROM vorna_fin.work_recebimento"), "0");
    EXPECT_EQ(sql(outra, "SELECT count(*) FROM vorna_fin.work_recebimento"), "1");
}

} // namespace

namespace {

// The open list sums every title's receipts at once: its amounts are what
// the open-amount rule gives each title, receipts of all three kinds
// counted; a title received in full (or beyond) is not listed.
TEST_F(Liquidacao, TheOpenListsAmountsAreTheOpenAmountRules) {
    testdb::Exec("INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, data, valor_bruto, valor_liquido)"
                 " VALUES (8001, DATE '2026-12-01', 100, 100)");
    testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, data,"
                 " valor_bruto) VALUES (1, 8001, DATE '2026-12-02', 50.50), (1, 8002, DATE '2026-12-02', 500)");
    testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
                 " data, valor_bruto) VALUES (1, 8001, DATE '2026-12-03', 49.50), (2, 8003, DATE '2026-12-03', 300)");
    const auto linhas = testdb::Rows(
        "SELECT t.sequencial_titulo_receber, round(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber), 2)::text,"
        "       round(v.valor_aberto, 2)::text"
        "  FROM vorna_fin.titulo_receber t"
        "  LEFT JOIN vorna_fin.v_titulo_receber_aberto v USING (sequencial_titulo_receber)"
        " WHERE t.sequencial_titulo_receber BETWEEN 8001 AND 8006 ORDER BY 1");
    const struct {
        qint64 titulo;
        const char *regra, *lista;   // the list's empty: not listed
    } esperado[] = {{8001, "800.00", "800.00"}, {8002, "0.00", ""}, {8003, "0.00", ""},
                    {8004, "200.00", "200.00"}, {8005, "150.00", "150.00"}, {8006, "0.00", ""}};
    ASSERT_EQ(size_t(linhas.size()), std::size(esperado));
    for (size_t i = 0; i < std::size(esperado); ++i) {
        SCOPED_TRACE(esperado[i].titulo);
        const QVariantList &l = linhas[qsizetype(i)];
        EXPECT_EQ(l[0].toLongLong(), esperado[i].titulo);
        EXPECT_EQ(l[1].toString(), esperado[i].regra);
        EXPECT_EQ(l[2].toString(), esperado[i].lista);
    }
}

} // namespace
