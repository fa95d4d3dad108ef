// Offsets of payable titles against the same party's receivable titles in a
// write-off: part of a bank payment (type B) or the whole write-off (type
// CD), checked against the rows they leave on both sides.
#include "PagamentoTeste.h"

#include "payments/CalculoLinhaPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"

using namespace teste;

namespace {

// Supplier 501 is also client 601 (one entity); supplier 502 is not a client.
// Receivables of 601: REC-1 400,00 due 20/12, REC-2 900,00 due 10/01.
const char *kCliente = R"SQL(
INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES
  (8001, 501, 'Nutrição Cerrado Ltda', '04252011000110', 1), (8002, 502, 'Transportes Pantanal S.A.', '11222333000181', 1);
UPDATE vorna_mat.fornecedor SET id_entidade = 8001 WHERE codigo_fornecedor = 501;
UPDATE vorna_mat.fornecedor SET id_entidade = 8002 WHERE codigo_fornecedor = 502;
INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (601, 8001, 'Nutrição Cerrado Ltda');
UPDATE vorna_fin.parametros SET utiliza_compensacao_financeira = 1;
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (32, 'Encontro de contas', 'CD', 1);
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente,
       sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento, valor, codigo_indice) VALUES
  (8101, 1, 601, 1, 'REC-1', DATE '2026-12-01', DATE '2026-12-20', 400.00, 1),
  (8102, 1, 601, 1, 'REC-2', DATE '2026-12-01', DATE '2027-01-10', 900.00, 1);
)SQL";

class Compensacao : public PagamentoTeste {
    Relogio relogio;

public:
    void SetUp() override {
        PagamentoTeste::SetUp();
        Semeia(QString::fromUtf8(kCliente));
    }

    using Escolha = std::function<void(TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao *)>;
    // "&Baixar" with the receivable titles `escolhidos` ticked in the offset
    // choice (shown at opening or by "Adicionar"), then `acao` in the dialog.
    void BaixaComCompensacao(QList<qint64> escolhidos, Acao acao = {}) {
        dialogos.OnModal = [this, escolhidos, acao](ui::TCustomForm *f) {
            if (auto *e = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao *>(f)) {
                ++escolhasAbertas;
                data::TQuery &q = e->Q_Titulo_Compensacao;
                for (q.First(); !q.Eof(); q.Next())
                    oferecidos << q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsLargeInt();
                for (qint64 k : escolhidos)
                    if (q.Locate("SEQUENCIAL_TITULO_RECEBER", k)) {
                        q.Edit();
                        q.FieldByName("SELECIONADO").SetAsString("1");
                        q.Post();
                    }
                try {
                    e->btnAdicionaClick(e->btnAdiciona);
                } catch (const data::EAbort &) {
                    e->B_SairClick(e->B_Sair);
                }
                return;
            }
            // (an opening that cancelled the write-off leaves nothing to do)
            auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa *>(f);
            if (d && d->ModalResult() == ui::mrNone) PreencheDialogo(d, {}, acao);
        };
        try {
            tela->SpeedButton3Click(tela->SpeedButton3);
        } catch (const data::EAbort &) {
        }
    }

    static QString Receber(qint64 t) {
        return testdb::Scalar("SELECT pkg_titulo_receber.valor_aberto($1)::text || ' ' || "
                              "coalesce(to_char(data_baixa, 'DD/MM/YYYY'), 'aberto') "
                              "FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1",
                              {t})
            .toString();
    }
    static QList<QVariantList> Faturas() {
        return testdb::Rows("SELECT sequencial_titulo_pagar::text, valor_bruto::text, valor_liquido::text, "
                            "valor_baixa_titulo::text FROM vorna_fin.pagamento_fatura "
                            "WHERE id_pagamento_fatura > 902 ORDER BY 1");
    }

    int escolhasAbertas = 0;
    QList<qint64> oferecidos;
};

} // namespace

TEST_F(Compensacao, ParteDoPagamentoEmBancoCompensadaComTituloAReceber) {
    // NF-1 1.500,00 of supplier 501: the question at opening, REC-1 taken,
    // 1.100,00 left to pay from the account.
    ListaChaves({7001});
    Tipo(1);
    QString compensar, liquido;
    BaixaComCompensacao({8101}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        compensar = d->lblTotalCompValor->Caption();
        liquido = d->lblLiquidoValor->Caption();
        d->B_OK->Click();
    });
    ASSERT_EQ(dialogosAbertos, 1) << Mensagens().toStdString();
    EXPECT_TRUE(dialogos.Texts().first().startsWith("Identificamos que o Fornecedor 501 - "));
    EXPECT_TRUE(dialogos.Texts().first().endsWith("possui Títulos a Receber abertos. Deseja compensá-los?"));
    EXPECT_EQ(oferecidos, (QList<qint64>{8101, 8102}));
    EXPECT_EQ(compensar, "400,00");
    EXPECT_EQ(liquido, "1.100,00");
    // The offset's bill and the bank payment of the rest settle the title.
    EXPECT_EQ(Faturas(), (QList<QVariantList>{Linha({"7001", "400.00", "400.00", "400.00"})}));
    EXPECT_EQ(Pagamentos(), (QList<QVariantList>{
                                Linha({"7001", "1100.00", "0.00", "0.00", "0.00", "0.00", "1100.00", "1100.00"})}));
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(valor::text, ',') FROM vorna_fin.movimento_bancario"),
              QVariant("1100.00"));
    EXPECT_EQ(Titulo(7001), "1500.00 26/12/2026");
    EXPECT_EQ(Receber(8101), "0 26/12/2026");
    EXPECT_EQ(Receber(8102), "900.00 aberto");
    // Both sides linked to the one payment transaction.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) || '/' || sum(valor) FROM vorna_fin.transacao_receber_pagar rp "
                             "JOIN vorna_fin.transacao_pagamento p USING (id_transacao_pagamento)"),
              QVariant("1/400.00"));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_pagar_efetuada"), QVariant(qint64(2)));
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_baixas_efetuadas"), QVariant(qint64(1)));
}

TEST_F(Compensacao, EncontroDeContasCobreTodoOLiquido) {
    // NF-5 (500,00 open) by type CD: "&OK" waits until the offset covers the
    // net; REC-1 is used whole and REC-2 for the 100,00 left.
    ListaChaves({7005});
    Tipo(32);
    QStringList passos;
    BaixaComCompensacao({8101, 8102}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        passos << d->lblLiquidoValor->Caption() + (d->B_OK->Enabled() ? " ok" : " fechado");
        Clica(d->btn_AdicionaCompensacao);
        passos << d->lblLiquidoValor->Caption() + (d->B_OK->Enabled() ? " ok" : " fechado");
        d->B_OK->Click();
    });
    ASSERT_EQ(dialogosAbertos, 1) << Mensagens().toStdString();
    EXPECT_EQ(passos, (QStringList{"500,00 fechado", "0,00 ok"}));
    EXPECT_FALSE(dialogos.Texts().join("|").contains("Identificamos"));
    EXPECT_EQ(dialogos.Texts().last(), "Confirma baixa do título!");
    EXPECT_EQ(Faturas(), (QList<QVariantList>{Linha({"7005", "500.00", "500.00", "500.00"})}));
    EXPECT_TRUE(Pagamentos().isEmpty());
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.movimento_bancario"), QVariant(qint64(0)));
    EXPECT_EQ(Titulo(7005), "800.00 26/12/2026");
    EXPECT_EQ(Receber(8101), "0 26/12/2026");
    EXPECT_EQ(Receber(8102), "800.00 aberto");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.temp_transacao_titulo_pagar_row"), QVariant(qint64(0)));
}

TEST_F(Compensacao, EncontroParcialDeixaOKFechadoEExcluiDevolveOTitulo) {
    ListaChaves({7005});
    Tipo(32);
    QStringList passos;
    QList<qint64> depois;
    BaixaComCompensacao({8101}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Clica(d->btn_AdicionaCompensacao);
        passos << d->lblTotalCompValor->Caption() + " " + d->lblLiquidoValor->Caption() +
                      (d->B_OK->Enabled() ? " ok" : " fechado");
        Clica(d->btn_ExcluiCompensacao);   // "Deseja excluir registro?" Yes
        passos << d->lblTotalCompValor->Caption() + " " + d->lblLiquidoValor->Caption() +
                      (d->B_OK->Enabled() ? " ok" : " fechado");
        // The removed title is offered again.
        oferecidos.clear();
        Clica(d->btn_AdicionaCompensacao);
        depois = oferecidos;
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_EQ(passos, (QStringList{"400,00 100,00 fechado", "0,00 500,00 fechado"}));
    EXPECT_EQ(depois, (QList<qint64>{8101, 8102}));
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    EXPECT_EQ(Receber(8101), "400.00 aberto");
}

TEST_F(Compensacao, TitulosDeDoisFornecedoresNaoCompensam) {
    // Yes to the offset with titles of 501 and 502: the write-off is cancelled.
    ListaChaves({7001, 7003});
    Tipo(1);
    BaixaComCompensacao({8101});
    EXPECT_EQ(escolhasAbertas, 0);
    EXPECT_TRUE(dialogos.Texts().contains(
        "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!"))
        << Mensagens().toStdString();
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
    EXPECT_EQ(Receber(8101), "400.00 aberto");
}

TEST_F(Compensacao, SemTitulosAReceberNaoHaPergunta) {
    // Supplier 502 is no client; with the answer No the payment is whole.
    ListaChaves({7003});
    Tipo(1);
    BaixaComCompensacao({});
    EXPECT_FALSE(Mensagens().contains("Identificamos")) << Mensagens().toStdString();
    EXPECT_EQ(escolhasAbertas, 0);
    EXPECT_EQ(Titulo(7003).section(' ', 1), "26/12/2026");

    ListaChaves({7001});
    Tipo(1);
    dialogos.Answer(ui::mrNo);
    BaixaComCompensacao({8101});
    EXPECT_EQ(escolhasAbertas, 0);
    EXPECT_TRUE(Faturas().isEmpty());
    EXPECT_EQ(Titulo(7001), "1500.00 26/12/2026");
    EXPECT_EQ(Receber(8101), "400.00 aberto");
}

TEST_F(Compensacao, FalhaDepoisDaCompensacaoDesfazOsDoisLados) {
    // The movement of the rest is refused: the offset goes back with it.
    testdb::Exec("CREATE FUNCTION vorna_fin.recusa_movimento() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'Conta bloqueada para lançamentos.'; END $$");
    testdb::Exec("CREATE TRIGGER recusa BEFORE INSERT ON vorna_fin.movimento_bancario FOR EACH ROW "
                 "EXECUTE FUNCTION vorna_fin.recusa_movimento()");
    ListaChaves({7001});
    Tipo(1);
    bool fechou = true;
    BaixaComCompensacao({8101}, [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Clica(d->B_OK);
        fechou = d->ModalResult() == ui::mrOk;
        d->B_CancelaClick(d->B_Cancela);
    });
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(dialogos.Last().text.contains("Conta bloqueada para lançamentos.")) << Mensagens().toStdString();
    EXPECT_TRUE(Faturas().isEmpty());
    EXPECT_EQ(Receber(8101), "400.00 aberto");
    EXPECT_EQ(Titulo(7001), "- aberto");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_liquidacao"), QVariant(qint64(0)));
    EXPECT_EQ(Rastros(), "0/0/0/0/0/0");
}

// An offset a write-off stored is cancelled whole from the paid list's row:
// its bills, the receivable's receipt and the links go, the bank part of the
// payment stays; the title's own button does not take the offset's bill alone.
TEST_F(Compensacao, CancelarDesfazOEncontroInteiro) {
    Semeia("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao) "
           "VALUES (1, 'Operador', 'OPERADOR', 1)");
    ListaChaves({7001});
    Tipo(1);
    BaixaComCompensacao({8101}, [](TF_Pagamento_Titulo_Novo_Baixa *d) { d->B_OK->Click(); });
    ASSERT_EQ(Receber(8101), "0 26/12/2026") << Mensagens().toStdString();
    TPagamentoPagos *pagos = PagosDaTela(tela);
    ASSERT_TRUE(pagos);
    tela->permite_cancelar = 1;
    pagos->dDataInicial->SetDate(QDate(2026, 12, 1));
    pagos->dDataFinal->SetDate(QDate(2026, 12, 31));
    const auto linhaDoEncontro = [&](const char *tipo) {
        pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
        data::TQuery &q = pagos->Q_Cheque;
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsLargeInt() == 0 &&
                q.FieldByName("TIPO").AsString() == tipo && q.FieldByName("ID_PAGAMENTO_FATURA").AsLargeInt() > 902) {
                pagos->Q_ChequeAfterScroll(&q);
                return true;
            }
        return false;
    };
    const auto cancela = [&](ui::TSpeedButton *b) {
        dialogos.ClearMessages();
        dialogos.Answer(ui::mrYes);
        try {
            b->Click();
        } catch (const data::EAbort &) {
            return QString("abort");
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    ASSERT_TRUE(linhaDoEncontro("B"));
    EXPECT_EQ(cancela(pagos->SpeedButton4), "abort");
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("ATENÇÃO: Esta baixa não pode ser cancelada por esta tela!"));
    EXPECT_EQ(Faturas().size(), 1);
    EXPECT_EQ(cancela(pagos->SpeedButton2), "");
    EXPECT_TRUE(Faturas().isEmpty());
    EXPECT_EQ(Receber(8101), "400.00 aberto");
    EXPECT_EQ(Titulo(7001), "1100.00 aberto");
    EXPECT_EQ(Pagamentos().size(), 1);   // the bank part is cancelled on its own row
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.transacao_receber_pagar"), QVariant(qint64(0)));

    // The whole write-off by offset (type CD): one row for the transaction.
    ListaChaves({7005});
    Tipo(32);
    BaixaComCompensacao({8101, 8102}, [](TF_Pagamento_Titulo_Novo_Baixa *d) {
        Clica(d->btn_AdicionaCompensacao);
        d->B_OK->Click();
    });
    ASSERT_EQ(Titulo(7005), "800.00 26/12/2026") << Mensagens().toStdString();
    ASSERT_TRUE(linhaDoEncontro("CD"));
    EXPECT_EQ(cancela(pagos->SpeedButton2), "");
    EXPECT_TRUE(Faturas().isEmpty());
    EXPECT_EQ(Titulo(7005), "300.00 aberto");
    EXPECT_EQ(Receber(8101), "400.00 aberto");
    EXPECT_EQ(Receber(8102), "900.00 aberto");
}
