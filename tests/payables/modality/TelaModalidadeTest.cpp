// The modality lines of a title in its detail: a new line through the
// modality screen, its checks against the title, the wallet value, a PIX
// QR code stored as pasted, and the supplier's bank data updated on request.
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "payables/titles/TitulosFixture.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace titulostest;

namespace {

// CRC16-CCITT (polynomial 0x1021, start 0xFFFF) as the BR Code closes with it.
QString CRC16(const QByteArray &dados) {
    // The caller passes the payload with the closing "6304" already in it, since the checksum
    // covers its own tag and length. A QR text without them would get another value.
    quint16 crc = 0xFFFF;
    for (char c : dados) {
        // The cast through quint8 keeps a char above 127 from being widened as a negative number,
        // which would spread ones over the whole register. The byte enters in the upper eight
        // bits.
        crc ^= quint16(quint8(c)) << 8;
        // Eight shifts consume one byte. When the bit about to fall out is set, the polynomial is
        // folded in after the shift, otherwise the register is just shifted.
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    // The value is padded to four hex digits, so 0x1D3 becomes "01D3". The field after "6304" has
    // a fixed length of four and would be malformed without the zero.
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

class Modalidade : public Titulos {
protected:
    void SetUp() override {
        Titulos::SetUp();
        // Tests count whole tables and not just the lines of their title, so rows left here would
        // change their counts. A leftover row in permissao_form could also take away the right to
        // update the supplier.
        for (const char *t : {"vorna_fin.titulo_pagar_modalidade", "vorna_fin.banco", "vorna.permissao_form",
                              "vorna_fin.item_pagamento_eletronico", "vorna_fin.pagamento_titulo"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // The columns after the name decide what the screen does with a bank. A null remittance
        // makes bank 1 "not found", and the layout picks the tab, so 237 with CNAB 240 shows
        // TabBradescoCNAB240. The later test for the PAGFOR tab changes this row.
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES"
                     " (341, 'Itaú', 'CNAB 240', 'ITAU'), (237, 'Bradesco', 'CNAB 240', 'BRADESCO'),"
                     " (1, 'Banco do Brasil', 'CNAB 240', NULL), (399, 'HSBC', 'CNAB 240', 'HSBC')");
        // Supplier 10 is the payee of the test title. A new line is expected to bring these values
        // along without anyone typing them, and the PIX test expects this key.
        testdb::Exec("UPDATE vorna_mat.fornecedor SET codigo_banco = '341', codigo_agencia = '1234',"
                     " digito_agencia = '5', conta_corrente_fornecedor = '98765', digito_conta_corrente = '1',"
                     " tipo_chave = '02', chave_pix = 'pix@fornecedor.com.br', tipo_conta = 1 WHERE codigo_fornecedor = 10");
        // The expected wallet values follow from this 100.00: a line of 40.00 leaves 60, and with
        // 60.00 already placed a further 40.00 is the most that fits.
        Titulo(5001, "MOD-1", "100.00");
        // The pointer is borrowed from the program's own global and is not deleted by the fixture.
        // It is read again for each test, after the base SetUp has run.
        tela = F_Titulo_Pagar_Detalhe_Modalidade;
    }
    // Shows the title in its detail; `f` runs while it is open, `filho` on the modality screen.
    void NoDetalhe(const std::function<void()> &f) {
        // AlteraRegistro below gets the list's query, so the list has to be open and standing on
        // title 5001 first.
        AbreTodos();
        Vai(5001);
        // The handler is entered again while it is still running: `f` clicks a button of the
        // detail, the modality screen opens as a modal form, and this same function then passes it
        // to `filho`. It must be set before AlteraRegistro shows the detail.
        dlg->OnModal = [this, f](TCustomForm *form) {
            if (form != detalhe) {
                // A test that opens no further screen may leave `filho` empty. Calling an empty
                // std::function would throw.
                if (filho) filho(form);
                return;
            }
            f();
            // The answer is given before Close, so that a question asked while the detail closes
            // already finds its "No".
            dlg->Answer(mrNo);
            detalhe->Close();
        };
        detalhe->AlteraRegistro(lista->Q_TituloPagar);
    }
    // The modality screen works on this same query of the detail. Tests write field values through
    // it and then call the screen's handlers, which see them as if they had been typed.
    data::TQuery *Linhas() { return detalhe->Q_Titulo_Modalidade; }
    // A new Itaú line of the given value through the screen.
    void NovaLinhaItau(const char *valor, const char *item = nullptr) {
        // The lambda takes the pointers by value because `filho` stays set after this function has
        // returned. Capturing the parameters by reference would leave it with dangling ones.
        filho = [this, valor, item](TCustomForm *form) {
            // A failing ASSERT inside a lambda leaves the lambda and not the test, so the checks
            // after the click still run.
            ASSERT_EQ(form, tela);
            data::TQuery *q = Linhas();
            // Setting the field does not fire the edit's exit event, so the handler is called by
            // hand. It looks the bank up and shows its tab, and therefore comes before the choice
            // of a form.
            q->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(341);
            tela->DBEdit2Exit(nullptr);
            // With no item the line keeps the form it opens with, which the first test finds saved
            // as "01".
            if (item) {
                auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoItau");
                cb->SetItemIndex(cb->Items()->IndexOf(QString::fromUtf8(item)));
                q->FieldByName("DESCRICAO_MODALIDADE").SetAsString(QString::fromUtf8(item));
                tela->FormaLancamentoChange(modalidade::Aba::Itau);
            }
            q->FieldByName("VALOR").SetAsCurrency(R(valor));
            // A refused save shows its message and raises EAbort. The screen is then still open
            // and must be closed here for the modal call to end. The message stays in dlg->Last()
            // for the test to compare.
            try {
                tela->B_Grava->Click();
            } catch (const data::EAbort &) {
                tela->Close();
            }
        };
        // This opens the screen and runs the lambda above, so on return the line is either saved
        // or refused.
        detalhe->SpeedButton1->Click();
    }
    TF_Titulo_Pagar_Detalhe_Modalidade *tela = nullptr;
    // Runs for forms other than the detail and is replaced before a click that needs another
    // behaviour. Tests put lambdas here that hold their locals by reference, so it must not be
    // called after those locals are gone.
    std::function<void(TCustomForm *)> filho;
};

TEST_F(Modalidade, NewLineTakesTheSupplierBankAndTheWalletFollows) {
    NoDetalhe([&] {
        ASSERT_TRUE(tela);
        // An untouched title has no lines, so its whole value of 100 is in the wallet and a new
        // line may be added.
        EXPECT_TRUE(Linhas()->IsEmpty());
        EXPECT_TRUE(detalhe->SpeedButton1->Enabled());
        auto *carteira = detalhe->Find<TLabel>("DBText17");
        ASSERT_TRUE(carteira);
        EXPECT_EQ(carteira->Caption(), "Valor Carteira: 100");
        NovaLinhaItau("40.00");
        ASSERT_EQ(Linhas()->RecordCount(), 1);
        // The label is already recalculated when the modality screen has closed, 100 - 40 = 60,
        // with the detail still open.
        EXPECT_EQ(carteira->Caption(), "Valor Carteira: 60");
        EXPECT_FALSE(detalhe->edtFavorecido->Enabled());   // a title with lines keeps its payee
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 5001"), 1);
    // Bank 341, branch 1234 and account 98765 were not entered by the test, they come from the
    // supplier. Joining with || gives null as soon as one part is null, so a single missing column
    // fails the comparison.
    EXPECT_EQ(testdb::Scalar("SELECT modalidade_pagamento || '|' || codigo_banco_fornecedor || '|' || codigo_agencia_fornecedor"
                             " || '|' || conta_corrente_fornecedor || '|' || valor FROM vorna_fin.titulo_pagar_modalidade")
                  .toString(),
              "01|341|1234|98765|40.00");
    // The wallet is also stored in the title itself. The column keeps two decimals, hence "60.00"
    // here against "60" in the label.
    EXPECT_EQ(testdb::Scalar("SELECT valor_carteira FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 5001").toString(),
              "60.00");
}

TEST_F(Modalidade, LinesMayNotPayMoreThanTheTitle) {
    // The first line goes straight into the table, so the title opens with 60.00 of its 100.00
    // already placed.
    testdb::Exec("INSERT INTO vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, codigo_banco_modalidade, modalidade_pagamento) VALUES (90, 5001, 60.00, 341, '01')");
    NoDetalhe([&] {
        // 60.00 + 40.01 = 100.01, one cent above the title. The message must come and the table
        // must still hold its one line.
        NovaLinhaItau("40.01");
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8("O valor a pagar não pode ser maior que o valor do título!"));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar_modalidade"), 1);
        // 60.00 + 40.00 meets the title's value exactly. The limit itself is allowed, and the
        // empty wallet then disables the button for new lines.
        NovaLinhaItau("40.00");
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar_modalidade"), 2);
        EXPECT_FALSE(detalhe->SpeedButton1->Enabled());   // nothing left in the wallet
    });
}

TEST_F(Modalidade, PaymentOutsideLinesAndRejectedLinesInTheWallet) {
    // a rejected line does not count; a read-only view only shows the wallet
    testdb::Exec("INSERT INTO vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, codigo_banco_modalidade, modalidade_pagamento) VALUES (91, 5001, 30.00, 341, '01'),"
                 " (92, 5001, 50.00, 341, '01')");
    testdb::Exec("INSERT INTO vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento,"
                 " sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor, retorno) VALUES (1, 1, 5001, 92, 50, 'R')");
    // A stored wallet that is deliberately wrong tells two things apart: the label must show the
    // calculated 70, and the 0 must still be there afterwards, which proves that viewing wrote
    // nothing.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET valor_carteira = 0 WHERE sequencial_titulo_pagar = 5001");
    AbreTodos();
    Vai(5001);
    // NoDetalhe opens the title for editing, so this test sets its own handler and shows the
    // detail through ConsultaRegistro instead.
    dlg->OnModal = [&](TCustomForm *form) {
        if (form != detalhe) return;
        EXPECT_EQ(detalhe->Find<TLabel>("DBText17")->Caption(), "Valor Carteira: 70");
        detalhe->Close();
    };
    detalhe->ConsultaRegistro(lista->Q_TituloPagar);
    EXPECT_EQ(testdb::Scalar("SELECT valor_carteira FROM vorna_fin.titulo_pagar WHERE sequencial_titulo_pagar = 5001").toString(),
              "0.00");
}

TEST_F(Modalidade, PixQrCodeIsStoredAsPastedAndTheKeyAsRegistered) {
    // The key inside mixes "E12b" with lowercase groups. If saving changed the case of the text,
    // the comparison with the stored code at the end would fail, and so would the code's own
    // checksum.
    const QByteArray semCrc = "00020126580014br.gov.bcb.pix0136123e4567-E12b-12d1-a456-426655440000"
                              "5204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***6304";
    const QString brcode = QString::fromLatin1(semCrc) + CRC16(semCrc);
    NoDetalhe([&] {
        filho = [&](TCustomForm *) {
            data::TQuery *q = Linhas();
            q->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(341);
            tela->DBEdit2Exit(nullptr);
            auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoItau");
            // Item 22 is the QR code form, "47". Its payee is inside the code, so the supplier's
            // bank and key, filled for other forms, must be empty after the choice.
            cb->SetItemIndex(22);
            tela->FormaLancamentoChange(modalidade::Aba::Itau);
            EXPECT_EQ(q->FieldByName("MODALIDADE_PAGAMENTO").AsString(), "47");
            EXPECT_TRUE(q->FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull());
            EXPECT_TRUE(q->FieldByName("CHAVE_PIX").IsNull());
            q->FieldByName("PIX_QRCODE").SetAsString(brcode);
            q->FieldByName("FINALIDADE_DOC").SetValue(20);
            q->FieldByName("VALOR").SetAsCurrency(R("10.00"));
            // This save is expected to work. An EAbort becomes a failure that shows the screen's
            // message, and the screen is closed so that the modal call can still end.
            try {
                tela->B_Grava->Click();
            } catch (const data::EAbort &) {
                ADD_FAILURE() << dlg->Last().text.toStdString();
                tela->Close();
            }
        };
        detalhe->SpeedButton1->Click();
        // The second line replaces the handler before the next click. The first took 10.00 of the
        // 100.00, so the wallet still has room.
        filho = [&](TCustomForm *) {
            data::TQuery *q = Linhas();
            q->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(341);
            tela->DBEdit2Exit(nullptr);
            auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoItau");
            cb->SetItemIndex(21);
            tela->FormaLancamentoChange(modalidade::Aba::Itau);
            // the supplier's key when the line has none, as registered
            EXPECT_EQ(q->FieldByName("CHAVE_PIX").AsString(), "pix@fornecedor.com.br");
            // Spaces at both ends and capitals, as a user might paste it. The line must be saved
            // with the key as the supplier has it, trimmed and in lowercase.
            q->FieldByName("CHAVE_PIX").SetAsString(" Pix@Fornecedor.com.BR ");
            q->FieldByName("VALOR").SetAsCurrency(R("10.00"));
            try {
                tela->B_Grava->Click();
            } catch (const data::EAbort &) {
                ADD_FAILURE() << dlg->Last().text.toStdString();
                tela->Close();
            }
        };
        detalhe->SpeedButton1->Click();
    });
    // Two lines exist by now, so each is picked by its form: "47" for the QR code, "45" for the
    // key.
    EXPECT_EQ(testdb::Scalar("SELECT pix_qrcode FROM vorna_fin.titulo_pagar_modalidade WHERE modalidade_pagamento = '47'")
                  .toString(),
              brcode);
    EXPECT_EQ(testdb::Scalar("SELECT chave_pix FROM vorna_fin.titulo_pagar_modalidade WHERE modalidade_pagamento = '45'")
                  .toString(),
              "pix@fornecedor.com.br");
}

TEST_F(Modalidade, ABankWithoutRemittancesIsNotFound) {
    NoDetalhe([&] {
        filho = [&](TCustomForm *) {
            Linhas()->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(1);
            // The exception is caught inside the handler, so the screen stays open and the same
            // line can be given another bank below.
            EXPECT_THROW(tela->DBEdit2Exit(nullptr), data::EAbort);
            EXPECT_EQ(dlg->Last().text, "Banco não Localizado! Por favor, verifique!");
            // A bank that was refused must leave no tab of a bank on show, or the user could fill
            // in fields for the wrong one.
            for (modalidade::Aba a : modalidade::TodasAsAbas())
                EXPECT_FALSE(tela->Find<TTabSheet>(modalidade::NomeAba(a))->TabVisible());
            Linhas()->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(237);
            tela->DBEdit2Exit(nullptr);
            // Bradesco has one tab per layout. Its row says CNAB 240, so that tab is shown and the
            // PAGFOR one stays hidden.
            EXPECT_TRUE(tela->Find<TTabSheet>("TabBradescoCNAB240")->TabVisible());
            EXPECT_FALSE(tela->Find<TTabSheet>("TabBradesco")->TabVisible());
            tela->Close();
        };
        detalhe->SpeedButton1->Click();
    });
}

TEST_F(Modalidade, SupplierUpdateNeedsTheRightAndLeavesATrace) {
    // The line's payee data differs from the supplier's in all five fields, so an update shows in
    // each. The branch "0042" and account "00123" carry leading zeros to see what becomes of them.
    testdb::Exec("INSERT INTO vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                 " valor, codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, codigo_agencia_fornecedor,"
                 " digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor)"
                 " VALUES (93, 5001, 10.00, 341, '01', '237', '0042', '7', '00123', '4')");
    // One row with no_update set takes the right away from the user for the supplier's form. With
    // no row the update is allowed, which the second run relies on.
    testdb::Exec("INSERT INTO vorna.permissao_form (username, form, no_update) VALUES ('OPERADOR', 'TF_ENTIDADE2_FORNECEDOR', 1)");
    auto atualiza = [&] {
        NoDetalhe([&] {
            filho = [&](TCustomForm *) {
                // The "Yes" has to be waiting before the click, since the button asks for
                // confirmation while it runs.
                dlg->Answer(mrYes);
                // The first run is refused and the second is not. The exception is swallowed
                // because the database tells the two apart afterwards.
                try {
                    tela->B_AtualizaCadForn->Click();
                } catch (const data::EAbort &) {
                }
                tela->Close();
            };
            detalhe->SpeedButton2->Click();
        });
    };
    atualiza();
    // Without the right the supplier keeps bank 341, and the log stays empty as well: a refused
    // attempt leaves no entry.
    EXPECT_EQ(testdb::Scalar("SELECT codigo_banco FROM vorna_mat.fornecedor WHERE codigo_fornecedor = 10").toString(), "341");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna"), 0);
    testdb::Exec("DELETE FROM vorna.permissao_form");
    atualiza();
    // The supplier now has the line's data, with branch and account written without their leading
    // zeros: "0042" became 42 and "00123" became 123.
    EXPECT_EQ(testdb::Scalar("SELECT codigo_banco || '|' || codigo_agencia || '|' || digito_agencia || '|' ||"
                             " conta_corrente_fornecedor || '|' || digito_conta_corrente FROM vorna_mat.fornecedor"
                             " WHERE codigo_fornecedor = 10")
                  .toString(),
              "237|42|7|123|4");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.log_vorna WHERE action = 'Atualizar Fornecedor'"), 1);
    // The one entry holds the bank before and after the change, 341 and 237, so the old data can
    // be found again.
    const QString log = testdb::Scalar("SELECT observacao FROM vorna.log_vorna").toString();
    EXPECT_TRUE(log.contains("CODIGO_BANCO=341")) << log.toStdString();
    EXPECT_TRUE(log.contains("CODIGO_BANCO=237")) << log.toStdString();
}

} // namespace

namespace {

// Adds banks whose tabs behave differently and a slip kind for Itaú, and gives tests a way to work
// freely on an open line. Saving is up to the test: a line that it does not save is dropped when
// the screen closes.
class ModalidadeBancos : public Modalidade {
protected:
    void SetUp() override {
        Modalidade::SetUp();
        // Added after the base SetUp, which empties the bank table first.
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES"
                     " (41, 'Banrisul', 'CNAB 240', 'BANRISUL'), (745, 'Citibank', 'CNAB 600', 'CITI')");
        testdb::Exec("DELETE FROM vorna_fin.forma_lancamento_banco");
        // Banrisul's forms come from this table, while the other banks' tests choose from a combo
        // box by index. The two rows are the two records expected in Q_ModalidadePagFor.
        testdb::Exec("INSERT INTO vorna_fin.forma_lancamento_banco (lista, codigo_banco, codigo, descricao) VALUES"
                     " ('MODALIDADE', 41, '01', 'Crédito em Conta Corrente'), ('MODALIDADE', 41, '45', 'Transferências via PIX')");
        // The field positions must go before their kinds: the subquery finds them through
        // tipo_codbar, and with that table emptied first it would match nothing.
        testdb::Exec("DELETE FROM vorna_fin.config_boleto WHERE id_tipo_codbar IN"
                     " (SELECT id_tipo_codbar FROM vorna_fin.tipo_codbar WHERE codigo_banco = 341)");
        testdb::Exec("DELETE FROM vorna_fin.tipo_codbar WHERE codigo_banco = 341");
        // The flag in codigo_barra_padrao makes kind 81 the default of bank 341, taken when the
        // payee bank is entered.
        testdb::Exec("INSERT INTO vorna_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"
                     " VALUES (81, 341, 'Boleto Itaú', 1)");
        // Positions count from 1, so the factor takes characters 6 to 9 of the bar code and the
        // value 10 to 19.
        testdb::Exec("INSERT INTO vorna_fin.config_boleto (id_tipo_codbar, tipo, ordem, nome_campo, descricao, posicao, tamanho)"
                     " VALUES (81, 0, 1, 'FATOR_VENCIMENTO', 'Fator', 6, 4), (81, 0, 2, 'VALOR_DOCUMENTO', 'Valor', 10, 10)");
    }
    // A new line of the paying bank, `f` on the screen, then saved or closed.
    void NovaLinha(int banco, const std::function<void(data::TQuery *)> &f) {
        filho = [this, banco, f](TCustomForm *form) {
            // Forms opened from the modality screen, such as the bank register, also arrive here.
            // They are closed at once, and `f` must not run for them.
            if (form != tela) {   // a screen the line's screen opens
                form->Close();
                return;
            }
            data::TQuery *q = Linhas();
            q->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(banco);
            tela->DBEdit2Exit(nullptr);
            f(q);
            // Saving inside `f` closes the screen, and closing it a second time is avoided by
            // asking whether it is still visible.
            if (tela->Visible()) tela->Close();
        };
        detalhe->SpeedButton1->Click();
    }
};

TEST_F(ModalidadeBancos, BanrisulPixNeedsItsKindAndIsPaidToTheBankData) {
    NoDetalhe([&] {
        NovaLinha(41, [&](data::TQuery *q) {
            EXPECT_TRUE(tela->Find<TTabSheet>("tabBanrisul")->TabVisible());
            EXPECT_EQ(tela->Q_ModalidadePagFor->RecordCount(), 2);
            // The form is chosen by its code in the field, and ListaBancoChange then fills what
            // follows from it: the description from the table, compensation "009" and the page to
            // fill in.
            q->FieldByName("MODALIDADE_PAGAMENTO").SetAsString("45");
            tela->ListaBancoChange(modalidade::Aba::Banrisul);
            EXPECT_EQ(q->FieldByName("DESCRICAO_MODALIDADE").AsString(), QString::fromUtf8("Transferências via PIX"));
            EXPECT_EQ(q->FieldByName("CODIGO_COMPENSACAO").AsString(), "009");
            EXPECT_EQ(tela->Find<TPageControl>("pgcBanrisulTipoDocumentos")->ActivePage()->Name(), "tabBanrisulContaCorrente");
            q->FieldByName("VALOR").SetAsCurrency(R("10.00"));
            // Both are emptied because the supplier's own key data could otherwise fill the gap
            // and let the save through.
            q->FieldByName("TIPO_CHAVE").Clear();
            q->FieldByName("CHAVE_PIX").Clear();
            EXPECT_THROW(tela->B_Grava->Click(), data::EAbort);
            EXPECT_TRUE(dlg->Last().text.contains("\"Tipo PIX\""));
            EXPECT_EQ(dlg->Last().caption, QString::fromUtf8(".:: Opção Não Disponível ::."));
            // Kind "05" pays to branch and account, so the save now passes although the key is
            // still empty. The line kept the supplier's bank 341 for it.
            q->FieldByName("TIPO_CHAVE").SetAsString("05");
            q->FieldByName("FINALIDADE_DOC").SetValue(20);
            tela->B_Grava->Click();
        });
    });
    EXPECT_EQ(testdb::Scalar("SELECT tipo_chave || '|' || codigo_compensacao || '|' || codigo_banco_fornecedor"
                             " FROM vorna_fin.titulo_pagar_modalidade")
                  .toString(),
              "05|009|341");
}

TEST_F(ModalidadeBancos, SlipBankTakesItsDefaultKindAndTheSlipFields) {
    NoDetalhe([&] {
        NovaLinha(341, [&](data::TQuery *q) {
            auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoItau");
            // Item 17 is the slip form "31". The ASSERT stops here if the list's order changes,
            // before later checks fail for an unclear reason.
            cb->SetItemIndex(17);
            tela->FormaLancamentoChange(modalidade::Aba::Itau);
            ASSERT_EQ(q->FieldByName("MODALIDADE_PAGAMENTO").AsString(), "31");
            q->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsString("341");
            q->FieldByName("FATOR_VENCIMENTO").SetAsString("1000");
            q->FieldByName("VALOR_DOCUMENTO").SetAsCurrency(R("12.50"));
            auto *banco = tela->Find<TDBEdit>("dbtCodBancoFornItau");
            // The text is put into the edit and its exit event is called by hand. Leaving the edit
            // is what looks up the bank's name and its default kind 81.
            banco->SetText("341");
            banco->OnExit(banco);
            EXPECT_EQ(q->FieldByName("ID_TIPO_CODBAR").AsInteger(), 81);
            EXPECT_EQ(tela->Find<TLabel>("lblTipoCodBarItau")->Caption(), QString::fromUtf8("Boleto Itaú"));
            EXPECT_EQ(tela->Find<TLabel>("lblBancoFornItau")->Caption(), QString::fromUtf8("Itaú"));
            ASSERT_TRUE(tela->Q_Grid->Active());
            ASSERT_EQ(tela->Q_Grid->RecordCount(), 2);
            tela->Q_Grid->First();
            // The grid has one row for each configured field, in their order, and shows the value
            // that the line holds at that moment.
            EXPECT_EQ(tela->Q_Grid->FieldByName("VALOR_CAMPO").AsString(), "1000");
            tela->Q_Grid->Next();
            EXPECT_EQ(tela->Q_Grid->FieldByName("NOME_CAMPO").AsString(), "VALOR_DOCUMENTO");
            // Values appear with a decimal comma and without the trailing zero: 12.50 reads
            // "12,5".
            EXPECT_EQ(tela->Q_Grid->FieldByName("VALOR_CAMPO").AsString(), "12,5");
            // a kind chosen by the user stays while the bank does not change
            q->FieldByName("ID_TIPO_CODBAR").SetValue(82);
            banco->OnExit(banco);
            EXPECT_EQ(q->FieldByName("ID_TIPO_CODBAR").AsInteger(), 82);
            EXPECT_EQ(tela->Find<TLabel>("lblTipoCodBarItau")->Caption(), QString());
        });
    });
}

TEST_F(ModalidadeBancos, CitibankBranchOfAnAdministrativeCheque) {
    NoDetalhe([&] {
        NovaLinha(745, [&](data::TQuery *q) {
            auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoCtb");
            // The third item is the administrative cheque, "073" with three digits at this bank.
            // It is the choice that brings up the panel for the branch.
            cb->SetItemIndex(2);
            tela->FormaLancamentoChange(modalidade::Aba::Citibank);
            EXPECT_EQ(q->FieldByName("MODALIDADE_PAGAMENTO").AsString(), "073");
            EXPECT_TRUE(tela->Find<TPanel>("pnlFilialCCCtb")->Visible());
            q->FieldByName("CODIGO_FILIAL").SetAsString("010");
            tela->dbeFilialCitiBankExit(nullptr);
            EXPECT_EQ(tela->Find<TLabel>("lblFilialCitiBank")->Caption(), "CURITUBA");
            // An unknown branch raises nothing. It must clear the label, or CURITUBA would stay
            // beside a code that is not its own.
            q->FieldByName("CODIGO_FILIAL").SetAsString("099");
            tela->dbeFilialCitiBankExit(nullptr);
            EXPECT_EQ(tela->Find<TLabel>("lblFilialCitiBank")->Caption(), QString());
        });
    });
}

} // namespace

#include "bankfiles/remittance/Cnab240Registros.h"
#include "frame/U_Rotinas_Interface.h"
#include "payables/modality/Boletos.h"
#include "platform/serial/ComPort.h"
#include "support/Pty.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

// Gives Itaú's slip kind the complete set of positions, so a code can be cut into its fields and
// put together again. Bills, tributes and the serial reader are tested on the same base.
class ModalidadeBoletos : public ModalidadeBancos {
protected:
    void SetUp() override {
        ModalidadeBancos::SetUp();
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico)"
                     " VALUES (33, 'Santander', 'CNAB 240', 'SANTANDER')");
        // the standard's positions of a slip of bank 341, from the bar code and from the line
        testdb::Exec("DELETE FROM vorna_fin.config_boleto WHERE id_tipo_codbar = 81");
        // The second column is 0 for the bar code and 1 for the typed line. In the line the free
        // field comes in three pieces, 5 + 10 + 10 = 25 digits. The gaps at 10, 21 and 32 are the
        // check digits of the line's blocks, which belong to no field.
        testdb::Exec(
            "INSERT INTO vorna_fin.config_boleto (id_tipo_codbar, tipo, ordem, nome_campo, descricao, posicao, tamanho) "
            "VALUES (81, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (81, 0, 2, 'DIGITO_CODIGO_BARRA', 'DV', 5, 1),"
            " (81, 0, 3, 'FATOR_VENCIMENTO', 'Fator', 6, 4), (81, 0, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10),"
            " (81, 0, 5, 'CAMPO_LIVRE', 'Livre', 20, 25),"
            " (81, 1, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (81, 1, 2, 'CAMPO_LIVRE', 'Livre 1', 5, 5),"
            " (81, 1, 3, 'CAMPO_LIVRE', 'Livre 2', 11, 10), (81, 1, 4, 'CAMPO_LIVRE', 'Livre 3', 22, 10),"
            " (81, 1, 5, 'DIGITO_CODIGO_BARRA', 'DV', 33, 1), (81, 1, 6, 'FATOR_VENCIMENTO', 'Fator', 34, 4),"
            " (81, 1, 7, 'VALOR_DOCUMENTO', 'Valor', 38, 10)");
    }
    // An Itaú slip line of form 31 with the kind of the payee bank.
    void Slip(data::TQuery *q) {
        // The form is chosen first because that choice can clear the payee's bank, as the QR code
        // form does. The kind follows the bank it belongs to.
        auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoItau");
        cb->SetItemIndex(17);
        tela->FormaLancamentoChange(modalidade::Aba::Itau);
        q->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsString("341");
        q->FieldByName("ID_TIPO_CODBAR").SetValue(81);
    }
    // Types a code into the slip edit, leaves it and presses Enter.
    void Digita(const QString &codigo, bool linha) {
        // The layout must be set before the edit is left, because the length and the check digits
        // are judged by it.
        tela->Find<TRadioGroup>("rgTipoLayoutItau")->SetItemIndex(linha ? 1 : 0);
        auto *e = tela->Find<TEdit>("edtCodBarItau");
        e->SetText(codigo);
        tela->CodBarExit("TabDupBancariaItau");
        // The key handler takes the key by reference, so it needs a variable. If CodBarExit
        // refuses the code, the exception ends the function and Enter is not pressed.
        Word enter = VK_RETURN;
        e->OnKeyDown(e, enter, {});
    }
};

TEST_F(ModalidadeBoletos, SlipsAroundTheFactorRestartAreCheckedAndCut) {
    NoDetalhe([&] {
        NovaLinha(341, [&](data::TQuery *q) {
            Slip(q);
            // 21/02/2025 (factor 9999), 22/02/2025 (the restart at 1000) and later
            for (const char *fator : {"9999", "1000", "1234"}) {
                for (bool linha : {false, true}) {
                    SCOPED_TRACE(std::string(fator) + (linha ? " line" : " bar code"));
                    // The ten digits of the value are in cents: 0000123456 is 1234.56. The last
                    // argument is the free field of 25 digits.
                    const QString cb = boletos::Barra(fator, "0000123456", "1090000012345678901234000");
                    // Emptied so that the digits of the round before cannot pass for a correct
                    // cut.
                    q->FieldByName("CAMPO_LIVRE").Clear();
                    Digita(linha ? boletos::Linha(cb) : cb, linha);
                    EXPECT_EQ(q->FieldByName("FATOR_VENCIMENTO").AsString(), fator);
                    EXPECT_EQ(q->FieldByName("VALOR_DOCUMENTO").AsCurrency(), R("1234.56"));
                    EXPECT_EQ(q->FieldByName("CAMPO_LIVRE").AsString(), "1090000012345678901234000");
                    // the bar code again from the stored pieces, by the remittance's own segment J writer
                    EXPECT_EQ(remessa::cnab240::CodigoBarrasSegmentoJ(remessa::cnab240::Membro::Generico, remessa::CamposDataSet(*q), {}), cb);
                    EXPECT_EQ(tela->Q_Grid->RecordCount(), linha ? 7 : 5);   // the line's free field in three pieces
                }
            }
            // a wrong general digit, a wrong length; a form that is not checked still cuts
            QString errado = boletos::Barra("1000", "0000123456", "1090000012345678901234000");
            // Index 4 is the fifth character, the general check digit of a bar code. Turning 1
            // into 2 and anything else into 1 is certain to give a different digit.
            errado[4] = errado[4] == '1' ? '2' : '1';
            tela->Find<TEdit>("edtCodBarItau")->SetText(errado);
            tela->Find<TRadioGroup>("rgTipoLayoutItau")->SetItemIndex(0);
            EXPECT_THROW(tela->CodBarExit("TabDupBancariaItau"), data::EAbort);
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Atenção! Código de Barra Incorreto!\nDígito verificador do "
                                                          "Código de Barras não confere!"));
            // Forty of the 44 digits: the length has its own message, so a short code is not
            // reported as a wrong check digit.
            tela->Find<TEdit>("edtCodBarItau")->SetText(errado.left(40));
            EXPECT_THROW(tela->CodBarExit("TabDupBancariaItau"), data::EAbort);
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            QString linhaErrada = boletos::Linha(boletos::Barra("1000", "0000123456", "1090000012345678901234000"));
            // Index 32 is position 33 of the line. The blocks' own digits stay correct, so nothing
            // but the general digit can cause the refusal.
            linhaErrada[32] = linhaErrada[32] == '1' ? '2' : '1';   // only the general digit
            tela->Find<TEdit>("edtCodBarItau")->SetText(linhaErrada);
            tela->Find<TRadioGroup>("rgTipoLayoutItau")->SetItemIndex(1);
            EXPECT_THROW(tela->CodBarExit("TabDupBancariaItau"), data::EAbort);
            EXPECT_TRUE(dlg->Last().text.startsWith(QString::fromUtf8("Atenção! Linha Digitável Incorreta!")));
            // "01" is a credit and not a slip. The same wrong code now passes without a message
            // and is still cut into its fields, the factor among them.
            q->FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
            dlg->ClearMessages();
            Digita(errado, false);
            EXPECT_TRUE(dlg->Messages().empty());
            EXPECT_EQ(q->FieldByName("FATOR_VENCIMENTO").AsString(), "1000");
            // a code shorter than the kind's pieces
            q->FieldByName("MODALIDADE_PAGAMENTO").SetAsString("31");
            // SetarCodBarraBoleto is called directly, past the length check done on leaving the
            // edit. It has its own limit: the last piece of kind 81 ends at 20 + 25 - 1 = 44, and
            // the text has 40 characters.
            tela->Find<TEdit>("edtCodBarItau")->SetText(errado.left(40));
            EXPECT_THROW(tela->SetarCodBarraBoleto(), data::EAbort);
            EXPECT_TRUE(dlg->Last().text.contains("44 e o código de barras informado possui apenas 40"));
        });
    });
}

TEST_F(ModalidadeBoletos, TheSlipGridWritesBackIntoTheLine) {
    NoDetalhe([&] {
        NovaLinha(341, [&](data::TQuery *q) {
            Slip(q);
            // Fills line and grid from a valid code. The edits below then go the opposite way,
            // from the grid to the line.
            Digita(boletos::Barra("1000", "0000123456", "1090000012345678901234000"), false);
            ASSERT_TRUE(tela->Q_Grid->Locate("NOME_CAMPO", "FATOR_VENCIMENTO"));
            tela->Q_Grid->Edit();
            tela->Q_Grid->FieldByName("VALOR_CAMPO").SetAsString("1001");
            tela->Q_Grid->Post();
            ASSERT_TRUE(tela->Q_Grid->Locate("NOME_CAMPO", "VALOR_DOCUMENTO"));
            tela->Q_Grid->Edit();
            tela->Q_Grid->FieldByName("VALOR_CAMPO").SetAsString("99,9");
            tela->Q_Grid->Post();
            // Posting a grid row leaves the line as it was until this call copies the values over.
            // The text "99,9" is read with its decimal comma and becomes 99.90.
            tela->SetaValorCampoBoleto(true);
            EXPECT_EQ(q->FieldByName("FATOR_VENCIMENTO").AsString(), "1001");
            EXPECT_EQ(q->FieldByName("VALOR_DOCUMENTO").AsCurrency(), R("99.90"));
        });
    });
}

TEST_F(ModalidadeBoletos, BillsAndTributesByBarCodeAndByBlocks) {
    // value kind 6 (modulus 10) and 8 (modulus 11), segments 1 and 6 (due date further on)
    struct Caso {
        // `resto` is what follows the four leading characters: 40 digits that start with eleven
        // for the value in cents, so 00000012345 is 123.45. The due date begins at position 20 of
        // the whole code in the first case and at 24 in the second.
        QChar segmento, tipo;
        QString resto;
        const char *valor;
    } casos[] = {
        {'1', '6', "00000012345" "0019" "20270310" "12345678901234567", "123.45"},
        {'6', '8', "00000098760" "0019" "4444" "20270310" "1234567890123", "987.60"},
    };
    NoDetalhe([&] {
        NovaLinha(33, [&](data::TQuery *q) {
            auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoSantander");
            cb->SetItemIndex(4);
            tela->FormaLancamentoChange(modalidade::Aba::Santander);
            ASSERT_EQ(q->FieldByName("MODALIDADE_PAGAMENTO").AsString(), "11");
            // The try block is the body of the loop itself. A refusal in one case is reported with
            // its value, and the next case still runs.
            for (const Caso &c : casos) try {
                SCOPED_TRACE(c.valor);
                const QString codigo = boletos::Arrecadacao(c.segmento, c.tipo, c.resto);
                ASSERT_EQ(codigo.size(), 44);
                auto *cod = tela->Find<TDBEdit>("edtCodBarraSantanderCtaTriComCodigoBarra");
                cod->SetText(codigo);
                // Leaving the edit checks the code, fills value and due date, and also builds the
                // typed line: four blocks of eleven digits plus a check digit, 48 in all.
                tela->ContasCodBarExit(modalidade::Aba::Santander);
                EXPECT_EQ(q->FieldByName("VALOR").AsCurrency(), R(c.valor));
                EXPECT_EQ(q->FieldByName("VALOR_DOCUMENTO").AsCurrency(), R(c.valor));
                EXPECT_EQ(q->FieldByName("DATA_VENCIMENTO_BOLETO").AsDateTime().date(), QDate(2027, 3, 10));
                const QString linha = q->FieldByName("LINHA_DIGITAVEL_BOLETO").AsString();
                ASSERT_EQ(linha.size(), 48);
                // the line's blocks give the bar code back
                tela->Find<TRadioGroup>("rgTipoLayoutSantanderCtaTriComCodigoBarra")->SetItemIndex(1);
                // Setting the radio group's index does not switch the edits here, so the layout is
                // applied by hand.
                tela->AplicaLayoutCtaTriComCodigoBarra("L");
                // Cleared so that the bar code found below can only come from the four blocks.
                q->FieldByName("CODIGO_BARRA_BOLETO").Clear();
                const char *blocos[] = {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
                                        "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"};
                // Block i starts at i * 12 of the line. The exit handler runs after each one, so
                // it has to accept that the later blocks are not yet filled in.
                for (int i = 0; i < 4; ++i) {
                    auto *b = tela->Find<TDBEdit>(blocos[i]);
                    b->SetText(linha.mid(i * 12, 12));
                    tela->ContasBlocoExit(modalidade::Aba::Santander, b);
                }
                EXPECT_EQ(q->FieldByName("CODIGO_BARRA_BOLETO").AsString(), codigo);
                // a block with a wrong digit
                auto *b2 = tela->Find<TDBEdit>(blocos[1]);
                QString errado = linha.mid(12, 12);
                // The last of the block's twelve characters is its check digit. The other blocks
                // stay right, and this one must be refused on its own.
                errado[11] = errado[11] == '1' ? '2' : '1';
                b2->SetText(errado);
                EXPECT_THROW(tela->ContasBlocoExit(modalidade::Aba::Santander, b2), data::EAbort);
                EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Atenção! Dígito Verificardo não confere!"));
                // Block and layout go back to a valid state, since the next case starts again with
                // the bar code on the same line.
                b2->SetText(linha.mid(12, 12));
                tela->Find<TRadioGroup>("rgTipoLayoutSantanderCtaTriComCodigoBarra")->SetItemIndex(0);
            } catch (const data::EAbort &) {
                ADD_FAILURE() << c.valor << ": " << dlg->Last().text.toStdString();
            }
            // a wrong general digit of the bill
            QString ruim = boletos::Arrecadacao('1', '6', casos[0].resto);
            // The general digit of these codes is the fourth character, unlike in slips, where it
            // is the fifth.
            ruim[3] = ruim[3] == '1' ? '2' : '1';
            tela->Find<TDBEdit>("edtCodBarraSantanderCtaTriComCodigoBarra")->SetText(ruim);
            EXPECT_THROW(tela->ContasCodBarExit(modalidade::Aba::Santander), data::EAbort);
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Atenção! Dígito Verificador não confere!"));
        });
    });
}

TEST_F(ModalidadeBoletos, PaymentCodeOfATribute) {
    // With the table emptied first, 2100 can only lead to id 7 and 9999 cannot exist.
    testdb::Exec("DELETE FROM vorna_rh.parametro_pagamento_inss");
    testdb::Exec("INSERT INTO vorna_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao)"
                 " VALUES (7, '2100', 'Empresas em Geral CNPJ')");
    NoDetalhe([&] {
        NovaLinha(341, [&](data::TQuery *q) {
            auto *cb = tela->Find<TDBComboBox>("dbFormaLancamentoItau");
            cb->SetItemIndex(8);   // DARF
            tela->FormaLancamentoChange(modalidade::Aba::Itau);
            q->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsString("2100");
            tela->CodigoPagamentoExit(false);
            EXPECT_EQ(q->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").AsInteger(), 7);
            EXPECT_EQ(q->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), "Empresas em Geral CNPJ");
            // An unknown code gives a message but no exception. The id must be cleared with it,
            // otherwise the line would keep id 7 of the code entered before.
            q->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsString("9999");
            tela->CodigoPagamentoExit(false);
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Atenção! \r\nCódigo de Pagamento não localizado!"));
            EXPECT_TRUE(q->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
        });
    });
}

// Lets the port's notifications run until `feito` or a generous limit.
template <class F> void Espera(F feito, int ms = 3000) {
    // Data from the port arrives through Qt's event loop, which a plain wait would block. Running
    // out of time is not reported here, so the caller has to check the result itself.
    QElapsedTimer t;
    t.start();
    while (!feito() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(ModalidadeBoletos, TheReaderOnAPseudoTerminal) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    // The reader's settings are looked up by company and station, so the row below has to carry
    // the values that the program itself finds. The station's name is stored in capitals.
    const QVariant empresa = EmpresaAtual();
    const QString estacao = NomeEstacao().toUpper();
    testdb::Exec("DELETE FROM vorna_pcp.parametro_balanca");
    // The row mixes usable and unusable settings: speed 115200 and nine data bits are not taken
    // over, and the null stop bits leave two. The port must open all the same.
    testdb::Exec("INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor,"
                 " bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)"
                 " VALUES ($1, $2, $3, 115200, 9, NULL, 'Nenhum', 'Nenhum')",
                 {empresa.isValid() ? empresa : QVariant(0), estacao, pty.nomeEscravo});
    NoDetalhe([&] {
        NovaLinha(341, [&](data::TQuery *q) {
            serial::TComPort *porta = tela->ComPortLeitor;
            ASSERT_TRUE(porta->Connected()) << dlg->Last().text.toStdString();
            EXPECT_EQ(porta->BaudRate, serial::br9600);       // 115200 keeps the design speed
            EXPECT_EQ(porta->StopBits, serial::sbTwoStopBits);
            EXPECT_EQ(porta->Parity, serial::prNone);
            EXPECT_EQ(porta->DataBits, serial::dbEight);   // 9 keeps the design's eight
            EXPECT_EQ(tela->Find<TLabel>("lblCodBarraItau")->Caption(), "Leitor CodBar ativado");
            // The line's form decides where a reading goes. With form "31" it lands in the slip
            // edit.
            Slip(q);
            auto *e = tela->Find<TEdit>("edtCodBarItau");
            const QString cb = boletos::Barra("1000", "0000123456", "1090000012345678901234000");
            // One reading is sent in three writes, with spaces around it and a line end to finish
            // it. The edit must get one complete code without the spaces.
            ASSERT_TRUE(pty.Escreve("  " + cb.left(10).toLatin1()));
            ASSERT_TRUE(pty.Escreve(cb.mid(10).toLatin1()));
            ASSERT_TRUE(pty.Escreve("  \r\n"));
            Espera([&] { return !e->Text().isEmpty(); });
            EXPECT_EQ(e->Text(), cb);
            // a reading for a bill goes to the bills' edit of the bank
            q->FieldByName("MODALIDADE_PAGAMENTO").SetAsString("11");
            // The packet handler is called directly with a bank that has no tab. There is no edit
            // to receive the digits, so the user is asked for the bank instead.
            q->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(999);
            dlg->ClearMessages();
            tela->ComDataPacketLeitorPacket("123");
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!"));
        });
    });
    // no row: the port stays closed and nothing is said
    testdb::Exec("DELETE FROM vorna_pcp.parametro_balanca");
    NoDetalhe([&] {
        NovaLinha(341, [&](data::TQuery *) {
            EXPECT_FALSE(tela->ComPortLeitor->Connected());
            for (const auto &m : dlg->Messages()) EXPECT_FALSE(m.text.contains("leitor")) << m.text.toStdString();
        });
    });
    // a port that does not exist, and one and a half stop bits: the message, the screen works
    for (const char *caso : {"porta", "parada"}) {
        SCOPED_TRACE(caso);
        testdb::Exec("DELETE FROM vorna_pcp.parametro_balanca");
        testdb::Exec("INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_parada_leitor,"
                     " controle_fluxo_leitor) VALUES ($1, $2, $3, $4, 'Nenhum')",
                     {empresa.isValid() ? empresa : QVariant(0), estacao,
                      QString(caso) == "porta" ? QStringLiteral("/dev/nao-existe-leitor") : pty.nomeEscravo,
                      QString(caso) == "porta" ? QStringLiteral("1") : QStringLiteral("1.5")});
        NoDetalhe([&] {
            NovaLinha(341, [&](data::TQuery *q) {
                EXPECT_FALSE(tela->ComPortLeitor->Connected());
                bool achou = false;
                // The whole list is searched because other messages may come before or after the
                // reader's.
                for (const auto &m : dlg->Messages())
                    achou = achou || m.text.startsWith(QString::fromUtf8("Problemas ao abrir conexão com o leitor de CodBar!"));
                EXPECT_TRUE(achou);
                q->FieldByName("VALOR").SetAsCurrency(R("5.00"));
                tela->B_Grava->Click();
            });
        });
    }
    // One saved line for each of the two failing ports. The lines opened earlier in this test were
    // closed without saving.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_pagar_modalidade"), 2);
}

} // namespace

namespace {

TEST_F(ModalidadeBancos, TheBankRegisterOpensFromTheScreenAndHsbcPayeeDefaults) {
    NoDetalhe([&] {
        NovaLinha(399, [&](data::TQuery *q) {
            // Emptied so that the names found below belong to forms opened by the buttons.
            // NovaLinha's handler closes the bank register as soon as it shows.
            dlg->ModalFormNames.clear();
            tela->SpeedButton7->Click();
            ASSERT_FALSE(dlg->ModalFormNames.empty());
            EXPECT_EQ(dlg->ModalFormNames.back(), "F_Banco");
            tela->Find<TSpeedButton>("SpeedButton11")->Click();   // beside the HSBC slips
            EXPECT_EQ(dlg->ModalFormNames.back(), "F_Banco");
            // the payee's name makes a person; the document a purpose
            q->FieldByName("RAZAO_SOCIAL_FAVORECIDO").SetAsString("Fulano");
            q->FieldByName("FINALIDADE_DOC").Clear();
            // The exit events are called in the order in which a user would pass the edits. The
            // purpose was cleared first, so the 20 found below was set by leaving the document.
            auto *nome = tela->Find<TDBEdit>("DBEdit4");
            nome->OnExit(nome);
            EXPECT_EQ(q->FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(), "F");
            auto *doc = tela->Find<TDBEdit>("DBEdit5");
            doc->OnExit(doc);
            EXPECT_EQ(q->FieldByName("FINALIDADE_DOC").AsInteger(), 20);
            // The name comes from the bank table filled in SetUp, where 237 is "Bradesco".
            q->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsString("237");
            auto *banco = tela->Find<TDBEdit>("DBEdit6");
            banco->OnExit(banco);
            EXPECT_EQ(q->FieldByName("BANCO_CREDITO").AsString(), "Bradesco");
        });
    });
}

} // namespace

namespace {

TEST_F(ModalidadeBancos, BradescoPagforAndHsbcSheetsFollowTheirChoices) {
    // Changed before the line is opened, because the tab is chosen from the layout when the bank
    // is entered.
    testdb::Exec("UPDATE vorna_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
    NoDetalhe([&] {
        NovaLinha(237, [&](data::TQuery *q) {
            EXPECT_TRUE(tela->Find<TTabSheet>("TabBradesco")->TabVisible());
            auto *cb = tela->Find<TDBComboBox>("DBComboBox1");
            cb->SetItemIndex(4);   // TED CIP
            tela->FormaLancamentoChange(modalidade::Aba::Bradesco);
            EXPECT_EQ(q->FieldByName("MODALIDADE_PAGAMENTO").AsString(), "07");
            // The choice of the form proposes "C". Leaving the edit later must not bring it back
            // over a "D" that the user has set.
            EXPECT_EQ(q->FieldByName("CAMPO_LIVRE").AsString(), "C");
            EXPECT_EQ(tela->Find<TPageControl>("PageControl2")->ActivePage()->Name(), "TabSheet_doc");
            EXPECT_TRUE(tela->Find<TDBEdit>("AdrockDBDateTimeEdit4")->Visible());
            q->FieldByName("CAMPO_LIVRE").SetAsString("D");
            tela->AdrockDBDateTimeEdit4Exit();
            EXPECT_EQ(q->FieldByName("CAMPO_LIVRE").AsString(), "D");   // a chosen "D" stays
            // tracked slips: the DDA panel only for a payee bank other than Bradesco
            cb->SetItemIndex(7);
            // The panel depends on both the form and the payee's bank. It is checked after
            // choosing the form and again after leaving the bank's edit, since both ways must
            // agree. An empty bank counts as no other bank and hides it.
            for (const auto &[banco, mostra] : {std::pair<const char *, bool>{"237", false}, {"341", true}, {"", false}}) {
                q->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsString(banco);
                tela->FormaLancamentoChange(modalidade::Aba::Bradesco);
                EXPECT_EQ(tela->Find<TPanel>("Panel14")->Visible(), mostra) << banco;
                tela->DBEdit115Exit();
                EXPECT_EQ(tela->Find<TPanel>("Panel14")->Visible(), mostra) << banco;
            }
        });
    });
    NoDetalhe([&] {
        NovaLinha(399, [&](data::TQuery *q) {
            auto *cb = tela->Find<TDBComboBox>("DBComboBox2");
            // This form makes the paying bank itself the payee, 399, and sets purpose 95. The 399
            // is also the starting point for the next choice.
            cb->SetItemIndex(5);   // federal tributes
            tela->FormaLancamentoChange(modalidade::Aba::HSBC);
            EXPECT_EQ(q->FieldByName("FINALIDADE_DOC").AsInteger(), 95);
            EXPECT_FALSE(tela->Find<TDBRadioGroup>("AdrockDBRadioGroup12")->Enabled());
            EXPECT_TRUE(tela->Find<TDBEdit>("DBEdit11")->Visible());
            EXPECT_EQ(q->FieldByName("CODIGO_BANCO_FORNECEDOR").AsString(), "399");
            // Slips of other banks contradict a payee bank of 399, so the choice has to empty the
            // value left by the form before.
            cb->SetItemIndex(7);   // slips of other banks: a payee bank of 399 goes
            tela->FormaLancamentoChange(modalidade::Aba::HSBC);
            EXPECT_TRUE(q->FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull());
            EXPECT_EQ(tela->Find<TPageControl>("PageControl3")->ActivePage()->Name(), "TabSheet2");
        });
    });
}

} // namespace

namespace {

// A Bradesco CNAB 240 credit to a supplier whose CNPJ is valid: the company
// stays a company when the form of launch is chosen, the line is saved, and
// the tabs read as a clerk names them.
TEST_F(Modalidade, BradescoCreditToACompanyIsSavedAndItsTabsAreNamed) {
    // With validation on, the document is checked according to the kind of person. If choosing the
    // form turned the company into a person, its CNPJ would be tested as a CPF and the line
    // refused.
    testdb::Exec("UPDATE vorna.config_vorna SET validar_cnpj_cpf = 1");
    testdb::Exec("UPDATE vorna_mat.fornecedor SET cgc = '33.000.167/0001-01', tipo_pessoa = 'J', codigo_banco = '237'"
                 " WHERE codigo_fornecedor = 10");
    // Filled on the open screen and compared after it has closed, so a failing comparison cannot
    // leave the modal form open.
    QStringList legendas;
    QString pessoa;
    NoDetalhe([&] {
        filho = [&](TCustomForm *form) {
            ASSERT_EQ(form, tela);
            data::TQuery *q = Linhas();
            q->FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(237);
            tela->DBEdit2Exit(nullptr);
            auto *cb = tela->Find<TDBComboBox>("DBCBFormaLancamentoBradesco");
            ASSERT_NE(cb, nullptr);
            // The tab at the end is part of the item's text in the list. Without it IndexOf finds
            // nothing and returns -1, which selects no item.
            const QString item = QString::fromUtf8("Crédito em Conta Corrente\t");
            cb->SetItemIndex(cb->Items()->IndexOf(item));
            q->FieldByName("DESCRICAO_MODALIDADE").SetAsString(item);
            tela->FormaLancamentoChange(modalidade::Aba::BradescoCNAB240);
            // Read right after the choice of the form and before saving, so a wrong kind can be
            // traced to the choice.
            pessoa = q->FieldByName("TIPO_PESSOA_FAVORECIDO").AsString();
            for (const char *n : {"TabBradescoCNAB240", "TabCreditoCCBradesco", "TabTributoBradesco", "TabPix"})
                legendas << tela->Find<TTabSheet>(n)->Caption();
            EXPECT_NE(tela->Find<TDBRadioGroup>("rgTipoPessoaBradesco"), nullptr);
            EXPECT_NE(tela->Find<TDBRadioGroup>("rgTipoContaBradesco"), nullptr);
            // tribute and vehicle-tax fields under the record's captions, not its column names
            EXPECT_EQ(tela->Find<TLabel>("lbl_receitaBradesco")->Caption(), QString::fromUtf8("Valor Receita Bruta Acumulada"));
            // An ASSERT, because the next line uses the pointer.
            ASSERT_NE(tela->Find<TDBEdit>("edtIpva_placaBradesco"), nullptr);
            EXPECT_EQ(tela->Find<TDBEdit>("edtIpva_placaBradesco")->DataField(), "PLACA");
            q->FieldByName("VALOR").SetAsCurrency(R("40.00"));
            try {
                tela->B_Grava->Click();
            } catch (const data::EAbort &) {
                tela->Close();
            }
        };
        detalhe->SpeedButton1->Click();
    });
    EXPECT_EQ(pessoa, "J");
    // The refusal above is only closed, so its message is looked for here. On failure the texts
    // shown are printed together.
    EXPECT_FALSE(dlg->Texts().contains(QString::fromUtf8("CPF do Favorecido inválido !"))) << dlg->Texts().join(" | ").toStdString();
    EXPECT_EQ(legendas, (QStringList{"Bradesco CNAB 240", "Crédito em Conta", "Tributos sem Código de Barras", "PIX"}));
    // The document is stored with its punctuation, as the supplier has it.
    EXPECT_EQ(testdb::Scalar("SELECT modalidade_pagamento || '|' || tipo_pessoa_favorecido || '|' || cnpj_cpf_favorecido"
                             " FROM vorna_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 5001")
                  .toString(),
              "01|J|33.000.167/0001-01");
}

} // namespace
