// The banks register: new-bank defaults, the identity lock of certified
// banks, statement texts, products, the cheque position dialogs, and the
// bar-code kinds with their layouts and copies.
#include "TesourariaTeste.h"

#include "payments/U_Banco.h"
#include "payments/U_TipoCodBar.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>
#include <memory>

using namespace ui;

namespace {

// Banks 104 (a certified account), 237 (correspondent of a certified
// account), 341 (nothing certified); kinds of 341 with layouts.
const char *kMundo = R"SQL(
INSERT INTO vorna_fin.banco (codigo_banco, nome, home_page) VALUES
  (104, 'Caixa', 'caixa.gov.br'), (237, 'Bradesco', 'bradesco.com.br'), (341, 'Itaú', 'itau.com.br'),
  (409, 'Unibanco', NULL);
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 104, '0567', 'Centro'), (2, 237, '1234', 'Sul'), (3, 341, '1500', 'Câmbio'), (4, 409, '0001', 'Norte');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      nome, seq_conta_correspondente) VALUES
  (1, 1, 1, '1002003', 'Caixa', NULL), (2, 2, 1, '2220001', 'Bradesco correspondente', NULL),
  (3, 4, 1, '4090001', 'Unibanco via Bradesco', 2), (4, 3, 1, '3410001', 'Itaú', NULL);
INSERT INTO vorna_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) VALUES (1, 1), (1, 3);
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEB', 'Débito', 'D'), ('DEP', 'Depósito', 'C');
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
  (10, 'Tarifa', 'DEB'), (21, 'Depósito', 'DEP');
INSERT INTO vorna_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (1, 'CDB'), (2, 'Fundo DI'), (3, 'Poupança');
INSERT INTO vorna_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
  VALUES (1, 1, 341);
INSERT INTO vorna_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (501, 341, 'Boleto Itaú', 1), (502, 341, 'Concessionária', 0);
INSERT INTO vorna_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, tipo, ordem, nome_campo, descricao,
                                     posicao, tamanho) VALUES
  (1, 501, 0, 1, 'VALOR_DOCUMENTO', 'Valor', 10, 10), (2, 501, 0, 2, 'CODIGO_BARRA', 'Código', 1, 44),
  (3, 501, 1, 7, 'CODIGO_BARRA', 'Linha', 1, 47);
SELECT setval('vorna_fin.sq_tipo_codbar', 600);
SELECT setval('vorna_fin.sq_config_boleto', 100);
SELECT setval('vorna_fin.sq_banco_produto_financeiro', 10);
)SQL";

// Fixture that opens the banks list over the rows of kMundo and works on its detail form. The
// detail is modal, so a test's steps run inside the dialog handler that Detalhe installs, while
// the click that opened the form is still waiting. List and detail share the query Q_Banco, so a
// field set through Q() is a field of the row being edited.
class Banco : public tesouraria::Sessao {
protected:
    // The rows must be in place before the list is created and shown. The detail form is taken
    // from the list and is not created here.
    void SetUp() override {
        Abre(kMundo);
        lista = CreateForm<TF_Banco>(nullptr);
        lista->Show();
        detalhe = lista->Detalhe;
    }
    // The list is freed while the session it was created in is still open; the base class ends
    // that session afterwards.
    void TearDown() override {
        lista->Free();
        Sessao::TearDown();
    }
    data::TQuery &Q() { return lista->Q_Banco; }
    // The detail of bank `codigo` (0: a new one) with `acao` run on it.
    void Detalhe(int codigo, const std::function<void()> &acao) {
        // The action is captured by copy and the rest by reference, so the handler is meant for
        // this one call and is removed at the end.
        dlg.OnModal = [&, acao](TCustomForm *f) {
            // A form opened by the action comes through the same handler while the action is still
            // running. It goes to outro when a test has set one, and otherwise nothing is done
            // with it.
            if (f != detalhe) {
                if (outro) outro(f);
                return;
            }
            acao();
        };
        if (codigo) {
            // The list must stand on the bank before B_Altera is clicked, since the detail edits
            // the current row.
            ASSERT_TRUE(Q().Locate("CODIGO_BANCO", codigo));
            lista->B_Altera->Click();
        } else {
            lista->B_Novo->Click();
        }
        dlg.OnModal = nullptr;
    }
    TF_Banco *lista = nullptr;
    TF_Banco_Detalhe *detalhe = nullptr;
    // Detalhe does not reset it, so one handler can serve several openings of the detail until the
    // test assigns another.
    std::function<void(TCustomForm *)> outro;   // forms opened from the detail
};

TEST_F(Banco, NewBankDefaultsAndFirstRemittanceNumber) {
    // A first remittance number that is blank, zero or negative is stored as 1, while 12 is kept
    // as typed.
    struct Caso {
        int codigo;
        const char *numero, *gravado;
    } casos[] = {{1, "", "1"}, {2, "0", "1"}, {3, "-4", "1"}, {4, "12", "12"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        Detalhe(0, [&] {
            EXPECT_EQ(Q().FieldByName("LEIAUTE_PAGFOR").AsString(), "CNAB 240");
            EXPECT_EQ(Q().FieldByName("DESCRICAO_VENCIMENTO").AsString(), "BOM PARA ");
            EXPECT_FALSE(detalhe->dbCodigo->ReadOnly());
            Q().FieldByName("CODIGO_BANCO").SetValue(c.codigo);
            user::Focus(detalhe->dbNome);   // leaving the code: an unknown one clears the name
            // The name is set after the focus has left the code. Codes 1 to 4 are not registered,
            // so the other order would have the name cleared before the save.
            Q().FieldByName("NOME").SetAsString("Banco " + QString::number(c.codigo));
            Q().FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR").SetAsString(c.numero);
            detalhe->B_Grava->Click();
        });
        // Apart from the number, none of the columns read here is filled in by the test, so they
        // show what a new bank receives by itself.
        EXPECT_EQ(testdb::Rows("SELECT numero_inicial_remessa_pagfor, leiaute_pagfor, ano_quantidade_casas::text, "
                               "largura::text, tipo_numeracao_boleto, numero_documento_boleto, "
                               "(linha_vencimento IS NULL)::text FROM vorna_fin.banco WHERE codigo_banco = $1",
                               {c.codigo}),
                  (QList<QVariantList>{{c.gravado, "CNAB 240", "4", "0", "B", "T", "true"}}));
    }
    // an existing code typed on a new bank brings its stored name and page
    Detalhe(0, [&] {
        // A name already typed must give way to the stored one once the code turns out to exist.
        Q().FieldByName("NOME").SetAsString("Digitado");
        Q().FieldByName("CODIGO_BANCO").SetValue(341);
        // SetValue changes the field without moving the focus, so the exit handler is called
        // directly.
        detalhe->dbCodigoExit(detalhe->dbCodigo);
        EXPECT_EQ(Q().FieldByName("NOME").AsString(), "Itaú");
        EXPECT_EQ(Q().FieldByName("HOME_PAGE").AsString(), "itau.com.br");
        // No bank 999 exists in kMundo, so leaving the code must empty the name that 341 had just
        // brought in.
        Q().FieldByName("CODIGO_BANCO").SetValue(999);
        detalhe->dbCodigoExit(detalhe->dbCodigo);
        EXPECT_TRUE(Q().FieldByName("NOME").IsNull());
        // Cancelling drops the new row, which by now carries a code that the test does not want
        // stored.
        Q().Cancel();
    });
}

TEST_F(Banco, CertifiedBanksKeepTheirIdentity) {
    // Bank 104 owns account 1, which is certified itself. Bank 237 owns account 2, which is not,
    // but certified account 3 of bank 409 names it as its correspondent, and that is enough to
    // lock 237. The account of 341 is in neither position.
    struct Caso {
        int codigo;
        bool travado;
    } casos[] = {{104, true}, {237, true}, {341, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        Detalhe(c.codigo, [&] {
            EXPECT_EQ(detalhe->dbCodigo->ReadOnly(), c.travado);
            EXPECT_EQ(detalhe->dbNome->ReadOnly(), c.travado);
            // This control is locked by being disabled, whereas code and name become read-only, so
            // the expectation is inverted.
            EXPECT_EQ(detalhe->dbCorrespondente->Enabled(), !c.travado);
            Q().Cancel();
        });
    }
}

TEST_F(Banco, ChequePositionsReachTheRowOnlyWhenSaved) {
    // The same form serves several positions: the button pressed in the detail decides which
    // column of the bank receives the 12, LINHA_VALOR in the first opening and LINHA_ANO in the
    // second.
    outro = [&](TCustomForm *f) {
        auto *d = dynamic_cast<TF_Detalhe_Banco_Cheque *>(f);
        ASSERT_TRUE(d);
        user::Focus(d->Linha);
        user::Type(d->Linha, "12");
        d->B_Sair->Click();   // the typed value goes to the row before closing
    };
    Detalhe(341, [&] {
        detalhe->B_ChequeValor->Click();
        // The value has reached the row being edited but not the table; the cancel that follows
        // must discard it, and the stored 0 read below confirms that.
        EXPECT_EQ(Q().FieldByName("LINHA_VALOR").AsInteger(), 12);
        Q().Cancel();
        detalhe->Close();
    });
    EXPECT_EQ(testdb::Scalar("SELECT linha_valor::text FROM vorna_fin.banco WHERE codigo_banco = 341").toString(), "0");
    // The same typing followed by B_Grava is what carries the position into the table.
    Detalhe(341, [&] {
        detalhe->B_ChequeAno->Click();
        detalhe->B_Grava->Click();
    });
    EXPECT_EQ(testdb::Scalar("SELECT linha_ano::text FROM vorna_fin.banco WHERE codigo_banco = 341").toString(), "12");
}

TEST_F(Banco, StatementTextsAndProducts) {
    int ofertados = 0;
    TF_Banco_Detalhe_Extrato_Bancario *extrato = detalhe->Extrato;
    // Two kinds of form arrive here, the statement text form first and the product search after
    // it. The return at the end of the first branch keeps the statement form away from the cast to
    // the search form.
    outro = [&](TCustomForm *f) {
        if (f == extrato) {
            data::TQuery &h = detalhe->Q_HistConcBanco;
            // The row is a new one, and this flag is expected to be set before anything is typed.
            EXPECT_EQ(h.FieldByName("ATUALIZA_EXTRATO").AsInteger(), 1);
            h.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(10);   // a debit's code as the credit's
            // HistoricoExit receives the control, the code field, the description field to fill
            // and the kind required. Code 10 leads to movement DEB of type D, so asking for C must
            // abort.
            EXPECT_THROW(extrato->HistoricoExit(extrato->dbHistCredito, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE",
                                                "C"),
                         data::EAbort);
            EXPECT_EQ(dlg.Last().text, "Histórico Bancário não é do tipo 'Crédito'.");
            // Code 77 is not registered at all, which is reported differently from a code of the
            // wrong kind.
            h.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(77);
            EXPECT_THROW(extrato->HistoricoExit(extrato->dbHistCredito, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE",
                                                "C"),
                         data::EAbort);
            EXPECT_EQ(dlg.Last().text, "Histórico Bancário Inexistente.");
            // Code 21 leads to DEP of type C, so the check passes and the description is copied to
            // the row.
            h.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(21);
            extrato->HistoricoExit(extrato->dbHistCredito, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C");
            EXPECT_EQ(h.FieldByName("DESC_HIST_CRE").AsString(), "Depósito");
            h.FieldByName("CODIGO_HISTORICO_BANCARIO_DEB").SetValue(10);
            extrato->HistoricoExit(extrato->dbHistDebito, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D");
            // The abort is caught so that the test can go on with the same form; what counts is
            // the message, checked right after.
            try {
                extrato->B_Grava->Click();   // no description yet
            } catch (const data::EAbort &) {
            }
            EXPECT_EQ(dlg.Last().text, "Campo descrição precisa ser preenchido.");
            h.FieldByName("HISTORICO_CORRESPONDENTE").SetAsString("TED RECEBIDA");
            extrato->B_Grava->Click();
            return;
        }
        auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
        ASSERT_TRUE(p);
        ofertados = p->Query->RecordCount();
        // The pick is made by locating the row and closing with mrOk, which stands for a user's
        // choice of product 3.
        p->Query->Locate("Código", 3);
        p->SetModalResult(mrOk);
    };
    Detalhe(341, [&] {
        detalhe->B_AdicionaExtratoClick(detalhe->B_AdicionaExtrato);
        detalhe->B_AdicionaProdutoClick(detalhe->B_AdicionaProduto);
        // The answer is queued before the click, because the deletion asks its question while the
        // click is still running.
        dlg.Answer(mrYes);
        ASSERT_TRUE(detalhe->Q_ProdutoFinanceiro.Locate("ID_PRODUTO_FINANCEIRO", 1));
        detalhe->B_ExcluiProdutoClick(detalhe->B_ExcluiProduto);
        // This cancels the edit of the bank alone. The statement text and the product changes are
        // found in the database below, so they do not depend on saving the bank.
        Q().Cancel();
    });
    EXPECT_EQ(ofertados, 2);   // CDB is the bank's already
    EXPECT_EQ(testdb::Rows("SELECT historico_correspondente, codigo_historico_bancario::text, "
                           "codigo_historico_bancario_deb::text, forma_busca_hist_bancario::text "
                           "FROM vorna_fin.historico_conciliacao_extrato WHERE codigo_banco = 341"),
              (QList<QVariantList>{{"TED RECEBIDA", "21", "10", "0"}}));
    // Product 1 was removed and product 3 added, so 3 is the one left.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(id_produto_financeiro::text, ',') FROM "
                             "vorna_fin.banco_produto_financeiro WHERE codigo_banco = 341")
                  .toString(),
              "3");
}

// Adds shortcuts to the bar-code kind form and its query, both reached through the bank's detail.
// The tests therefore still run inside Detalhe and use outro for the forms opened from there.
class TipoCodBar : public Banco {
protected:
    TF_TipoCodBar *Tipo() { return detalhe->TipoCodBar; }
    data::TQuery &Tipos() { return detalhe->Q_TipoCodBar; }
};

TEST_F(TipoCodBar, OneDefaultKindPerBank) {
    outro = [&](TCustomForm *f) {
        if (f != Tipo()) return;
        Tipos().FieldByName("DESCRICAO").SetAsString("Tributos");
        // Kind 501 is already the default of bank 341, so a second default must be refused; with
        // the flag back at 0 the same row is saved.
        Tipos().FieldByName("CODIGO_BARRA_PADRAO").SetValue(1);
        try {
            Tipo()->B_Grava->Click();
        } catch (const data::EAbort &) {
        }
        EXPECT_EQ(dlg.Last().text,
                  "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.");
        EXPECT_EQ(dlg.Last().caption, ".:: Informação ::.");
        Tipos().FieldByName("CODIGO_BARRA_PADRAO").SetValue(0);
        Tipo()->B_Grava->Click();
    };
    Detalhe(341, [&] {
        detalhe->B_AdicionaTipoClick(detalhe->B_AdicionaTipo);
        Q().Cancel();
    });
    // The sequence was set to 600, so the new kind sorts after 501 and 502.
    EXPECT_EQ(testdb::Rows("SELECT descricao, codigo_barra_padrao::text FROM vorna_fin.tipo_codbar WHERE "
                           "codigo_banco = 341 ORDER BY id_tipo_codbar"),
              (QList<QVariantList>{{"Boleto Itaú", "1"}, {"Concessionária", "0"}, {"Tributos", "0"}}));
    // unchecking the current default is allowed
    outro = [&](TCustomForm *f) {
        if (f != Tipo()) return;
        Tipos().FieldByName("CODIGO_BARRA_PADRAO").SetValue(0);
        Tipo()->B_Grava->Click();
    };
    Detalhe(341, [&] {
        ASSERT_TRUE(Tipos().Locate("ID_TIPO_CODBAR", 501));
        detalhe->B_ModificaTipoClick(detalhe->B_ModificaTipo);
        Q().Cancel();
    });
    // Kind 501 was the single default in the data, so the count falls to zero: a bank may be left
    // without one.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.tipo_codbar WHERE codigo_barra_padrao = 1").toInt(), 0);
}

TEST_F(TipoCodBar, DeletingAKindWithRowsAsksOnceAndDeletesBoth) {
    // Gives layout rows and kinds as one text: 3/2 at the start, and 0/1 once kind 501 has gone
    // with its three rows and 502 remains.
    const QString linhas = "SELECT count(*) || '/' || (SELECT count(*) FROM vorna_fin.tipo_codbar) FROM "
                           "vorna_fin.config_boleto";
    Detalhe(341, [&] {
        ASSERT_TRUE(Tipos().Locate("ID_TIPO_CODBAR", 501));
        dlg.Answer(IDNO);
        detalhe->B_ExcluiTipoClick(detalhe->B_ExcluiTipo);
        EXPECT_EQ(testdb::Scalar(linhas).toString(), "3/2");
        dlg.Answer(IDYES);
        detalhe->B_ExcluiTipoClick(detalhe->B_ExcluiTipo);
        Q().Cancel();
    });
    // Two clicks gave two questions, one for the refusal and one for the deletion. The general
    // question must not appear as well, or the user would be asked twice for one deletion.
    EXPECT_EQ(dlg.Texts().filter("Existem registros de campos").size(), 2);
    EXPECT_EQ(dlg.Texts().filter("Deseja excluir registro?").size(), 0);
    EXPECT_EQ(testdb::Scalar(linhas).toString(), "0/1");
}

TEST_F(TipoCodBar, LayoutRowsNumberAfterTypeZeroAndNameRealColumns) {
    outro = [&](TCustomForm *f) {
        if (f == Tipo()) {
            // The layout form opens inside this call and comes back to the same handler, so the
            // branch below runs before the kind is cancelled on the next line.
            Tipo()->ChamaCadastroConfigBoleto(Tipo()->B_AdicionaConfig);
            Tipos().Cancel();
            return;
        }
        if (f != Tipo()->Config) return;
        data::TQuery &c = Tipo()->Q_Config_Boleto;
        EXPECT_EQ(c.FieldByName("TIPO").AsInteger(), 0);
        EXPECT_EQ(c.FieldByName("ORDEM").AsInteger(), 3);   // after 1 and 2 of type 0, not the 7 of type 1
        // Position and size are filled in along with the wrong name, so the name is what the save
        // has to reject.
        c.FieldByName("NOME_CAMPO").SetAsString("NAO_EXISTE");
        c.FieldByName("POSICAO").SetValue(5);
        c.FieldByName("TAMANHO").SetValue(4);
        try {
            Tipo()->Config->B_Grava->Click();
        } catch (const data::EAbort &) {
        }
        EXPECT_EQ(dlg.Last().text, "Nome de Campo Inválido!");
        // A lower-case name is accepted: leaving the field fills the description, and the stored
        // row shows the name in capitals.
        c.FieldByName("NOME_CAMPO").SetAsString("valor_documento");
        Tipo()->Config->dbCampoExit(Tipo()->Config->dbCampo);
        EXPECT_EQ(c.FieldByName("DESCRICAO").AsString(), "VALOR_DOCUMENTO");
        Tipo()->Config->B_Grava->Click();
    };
    Detalhe(341, [&] {
        ASSERT_TRUE(Tipos().Locate("ID_TIPO_CODBAR", 501));
        detalhe->B_ModificaTipoClick(detalhe->B_ModificaTipo);
        Q().Cancel();
    });
    // The sequence starts from 100, so this filter leaves out the three layout rows of kMundo and
    // finds the row just added.
    EXPECT_EQ(testdb::Rows("SELECT ordem::text, nome_campo, tipo::text FROM vorna_fin.config_boleto WHERE "
                           "sequencial_config_boleto > 100"),
              (QList<QVariantList>{{"3", "VALOR_DOCUMENTO", "0"}}));
}

TEST_F(TipoCodBar, CopyToABank) {
    // Bank 888 does not exist, 341 is the source itself and 104 has no kinds yet. The two copies
    // take numbers above 600, and their layout rows carry the destination's code.
    struct Caso {
        const char *destino;
        bool copia;
    } casos[] = {{"888", false}, {"341", true}, {"104", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.destino);
        outro = [&](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Copia_Config_Boleto *>(f);
            ASSERT_TRUE(d);
            d->edBancoDestino->SetText(c.destino);
            try {
                d->B_OK->Click();
            } catch (const data::EAbort &) {
            }
            if (!c.copia) {
                EXPECT_EQ(dlg.Last().text, QString("Banco Destino informado (%1) não encontrado !\nInforme um Banco "
                                                   "válido!")
                                               .arg(c.destino));
                // After the refusal the form is closed by hand, and nothing may have been copied.
                d->SetModalResult(mrCancel);
            }
        };
        Detalhe(341, [&] {
            ASSERT_TRUE(Tipos().Locate("ID_TIPO_CODBAR", 501));
            detalhe->B_CopiaTipoClick(detalhe->B_CopiaTipo);
            // The list must still stand on the source kind after the copy, even when the new kind
            // joins the same bank's list.
            EXPECT_EQ(Tipos().FieldByName("ID_TIPO_CODBAR").AsInteger(), 501);
            Q().Cancel();
        });
    }
    // the same bank gets a second kind of that description (not the default), both get the layout
    EXPECT_EQ(testdb::Rows("SELECT t.codigo_banco::text, t.descricao, t.codigo_barra_padrao::text, count(c.*)::text, "
                           "string_agg(c.codigo_banco::text, ',') FROM vorna_fin.tipo_codbar t "
                           "LEFT JOIN vorna_fin.config_boleto c ON c.id_tipo_codbar = t.id_tipo_codbar "
                           "WHERE t.id_tipo_codbar > 600 GROUP BY 1, 2, 3, t.id_tipo_codbar ORDER BY t.id_tipo_codbar"),
              (QList<QVariantList>{{"341", "Boleto Itaú", "0", "3", "341,341,341"},
                                   {"104", "Boleto Itaú", "0", "3", "104,104,104"}}));
}

} // namespace
