// The paying account of a write-off and its exchange rate: the account
// lookup, the lines again in the account's currency, the rate field, and a
// typed rate for the lines in foreign currency.
#include "PagamentoTeste.h"

#include "frame/forms/C_PesquisaGlobal.h"

using namespace teste;

namespace {

class ContaCambio : public PagamentoTeste {
    Relogio relogio;

public:
    // The lookup's accounts ("Conta" column), the one with key `escolhida` chosen.
    QStringList contasOferecidas;
    void EscolheConta(int escolhida) {
        OutroModal = [this, escolhida](ui::TCustomForm *f) {
            auto *p = dynamic_cast<TF_PesquisaGlobal *>(f);
            ASSERT_NE(p, nullptr);
            data::TQuery &q = *p->Query;
            for (q.First(); !q.Eof(); q.Next()) contasOferecidas << q.FieldByName("Conta").AsString();
            if (escolhida && q.Locate("Id", escolhida)) p->SetModalResult(ui::mrOk);
        };
    }
};

} // namespace

TEST_F(ContaCambio, ContaEscolhidaNaPesquisaRecalculaEmDolar) {
    ListaChaves({7001});
    Tipo(1);
    EscolheConta(2);
    QString rotulo, taxa;
    bool taxaVisivel = false, taxaLivre = false;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        d->b_conta->Click();
        rotulo = d->lblTcValor->Caption();
        taxa = tela->Q_TransacaoPag.FieldByName("TC_VALOR").AsString();
        taxaVisivel = d->dbTcValor->Visible();
        taxaLivre = d->dbTcValor->Enabled();
    });
    // Active accounts only, by name.
    EXPECT_EQ(contasOferecidas, (QStringList{"1002003", "5550001", "5550009"}));
    EXPECT_EQ(totalDialogo, "288,46");
    EXPECT_TRUE(taxaVisivel);
    EXPECT_TRUE(taxaLivre);
    EXPECT_EQ(rotulo, "Valor Câmbio(26/12/2026)");
    EXPECT_EQ(taxa, "5,2");
    EXPECT_EQ(testdb::Scalar("SELECT sequencial_conta_corrente || ' ' || valor FROM vorna_fin.movimento_bancario"),
              QVariant("2 288.46"));
}

TEST_F(ContaCambio, DuasMoedasSemEstrangeiraSoContasNacionais) {
    testdb::Exec("UPDATE vorna.config_vorna SET moeda_estrangeira1 = NULL");
    ListaChaves({7001, 7004});
    Tipo(1);
    EscolheConta(0);
    Baixa({}, [](TF_Pagamento_Titulo_Novo_Baixa *d) {
        d->b_conta->Click();
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_EQ(contasOferecidas, (QStringList{"1002003"}));
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
}

TEST_F(ContaCambio, TaxaDigitadaRecalculaSoAsLinhasEstrangeiras) {
    // No foreign currency configured; a dollar title without a contracted
    // rate and one in reais, paid from the account in reais.
    testdb::Exec("UPDATE vorna.config_vorna SET moeda_estrangeira1 = NULL");
    testdb::Exec("INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
                 "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, "
                 "data_vencimento_original, data_vencimento, valor, codigo_indice, situacao_aprovacao, "
                 "pagamento_antecipado_liberado) VALUES (7007, 1, 1, 503, 'INV-7', 1, 'M', DATE '2026-12-01', "
                 "DATE '2026-12-20', DATE '2026-12-20', 200.00, 2, 'A', 1)");
    ListaChaves({7007, 7001});
    Tipo(1);
    QStringList passos;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        data::TQuery &tp = tela->Q_TransacaoPag;
        passos << d->lblTcValor->Caption() + " " + tp.FieldByName("TC_VALOR").AsString() + " " + d->Label9->Caption();
        d->SetActiveControl(d->dbTcValor);   // the account edit is left first
        tp.FieldByName("TC_VALOR").SetAsString("5.5");
        d->dbTcValorExit(d->dbTcValor);
        passos << d->Label9->Caption() + " " + d->lblLiquidoValor->Caption();
    });
    // The rate proposed is the dollar's of the day; typed, it prices the
    // dollar line only, and "Total" still covers both lines.
    EXPECT_EQ(passos, (QStringList{"Valor Câmbio(26/12/2026) 5,2 2.540,00", "2.600,00 2.600,00"}));
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7001", "1500.00", "0.00", "0.00", "0.00", "0.00", "1500.00", "1500.00"}),
                                Linha({"7007", "1100.00", "0.00", "0.00", "0.00", "0.00", "1100.00", "200.00"})}));
    EXPECT_EQ(testdb::Scalar("SELECT valor_cotacao::text FROM vorna_fin.transacao_titulo_pagar "
                             "WHERE sequencial_titulo_pagar = 7007"),
              QVariant("5.50000000"));
    EXPECT_EQ(Titulo(7007), "200.00 26/12/2026");
}

TEST_F(ContaCambio, PesquisasDeEspecieEHistoricoPeloTipoDeBaixa) {
    // The lookup's first column of each row; the last row is chosen.
    QStringList oferecidos;
    OutroModal = [&](ui::TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal *>(f);
        ASSERT_NE(p, nullptr);
        data::TQuery &q = *p->Query;
        QStringList l;
        for (q.First(); !q.Eof(); q.Next()) l << q.Fields(0)->AsString();
        oferecidos << l.join(",");
        q.Last();
        p->SetModalResult(ui::mrOk);
    };
    struct Caso {
        int tipo;
        int historicoInicial;
        const char *especies, *historicos, *especie, *historico;
    };
    for (const Caso c : {Caso{1, 10, "CHE,DEB", "Pagamento a fornecedor", "DEB", "10"},
                         Caso{31, 12, "ADT", "Compensação de adiantamento", "ADT", "12"}}) {
        SCOPED_TRACE(c.tipo);
        oferecidos.clear();
        historico = c.historicoInicial;
        QString especie, hist;
        ListaChaves({7005});
        Tipo(c.tipo);
        Baixa({}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
            d->b_especie->Click();
            d->b_historico->Click();
            especie = tela->Q_TransacaoPag.FieldByName("CODIGO_ESPECIE_MOVIMENTO").AsString();
            hist = tela->Q_TransacaoPag.FieldByName("CODIGO_HISTORICO_BANCARIO").AsString();
            d->B_CancelaClick(d->B_Cancela);
        });
        EXPECT_EQ(oferecidos, (QStringList{QString::fromUtf8(c.especies), QString::fromUtf8(c.historicos)}));
        EXPECT_EQ(especie, QString::fromUtf8(c.especie));
        EXPECT_EQ(hist, QString::fromUtf8(c.historico));
    }
}
