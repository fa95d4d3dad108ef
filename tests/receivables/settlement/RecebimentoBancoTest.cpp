// The bank receipt: one credit movement and one receipt per title in one
// transaction, the movement key by the setting, the account checks.
#include "receivables/settlement/LiquidacaoFixture.h"
#include "platform/ui/UiTesting.h"

#include <QScopeGuard>

namespace {

using namespace liquidacao;

class RecebimentoBanco : public Liquidacao {
public:
    // Settles the marked titles with the bank type; `preenche` runs on the
    // dialog before its OK (or instead of it, when it answers false).
    void BaixaBanco(std::initializer_list<qint64> titulos,
                    std::function<bool(TF_Recebimento_Titulo_Banco *)> preenche = {}) {
        ListaPeriodo();
        Tipo(50);
        Marca(titulos);
        Baixa([&](ui::TCustomForm *f) {
            auto *b = dynamic_cast<TF_Recebimento_Titulo_Banco *>(f);
            ASSERT_NE(b, nullptr);
            documento = b->Edit7->Text();
            total = b->Label_Total->Caption();
            if (preenche && !preenche(b)) return;
            Clica(b->B_OK);
            fechou = b->ModalResult() == ui::mrOk;
        });
    }
    QString documento, total;
    bool fechou = false;
};

TEST_F(RecebimentoBanco, OneMovementAndAReceiptPerTitle) {
    BaixaBanco({8001, 8002, 8003});
    EXPECT_TRUE(fechou);
    EXPECT_EQ(documento, "DIVERSOS");
    // net = gross + additions - discounts: 1.010,10 + 490,00 (2 % of 500,00 off) + 295,00 (5,00 rebate)
    EXPECT_EQ(total, "1.795,10");
    auto mov = testdb::Rows("SELECT sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,"
                            " codigo_especie_movimento, tipo, documento, origem, valor, codigo_empresa"
                            " FROM vorna_fin.movimento_bancario");
    ASSERT_EQ(mov.size(), 1);
    QStringList v;
    for (const QVariant &x : mov[0]) v << x.toString();
    const QString chave = v.takeFirst();
    EXPECT_GE(chave.toLongLong(), 1000);
    EXPECT_EQ(v.join("|"), "1|2026-12-26|21|DEP|C|DIVERSOS|R|1795.10|1");
    auto rec = testdb::Rows("SELECT sequencial_titulo_receber, sequencial_movimento_bancario, valor_bruto, valor_liquido,"
                            " acrescimo1, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, codigo_tipo_baixa"
                            " FROM vorna_fin.recebimento_titulo ORDER BY 1");
    ASSERT_EQ(rec.size(), 3);
    EXPECT_EQ(rec[0][1].toString(), chave);
    EXPECT_EQ(rec[0][3].toString(), "1010.10");
    EXPECT_EQ(rec[0][7].toInt(), 9001);
    EXPECT_EQ(rec[0][8].toInt(), 0);
    EXPECT_EQ(rec[1][5].toString(), "10.00");
    EXPECT_EQ(rec[2][6].toString(), "5.00");
    EXPECT_EQ(rec[2][9].toInt(), 50);
    // the three titles settled by the bank type
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber IN (8001, 8002, 8003)"
                    " AND data_baixa = DATE '2026-12-26' AND codigo_tipo_baixa = 50"),
              3);
    // the work rows carry the movement; the list no longer shows the titles
    EXPECT_EQ(NaSessao(("SELECT count(*) FROM vorna_fin.work_recebimento WHERE sequencial_movimento_bancario = " + chave)
                           .toUtf8()
                           .constData()),
              "3");
    EXPECT_EQ(Listados(), (QList<qint64>{8004, 8005}));
    // the clerk is told
    EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("Liquidação efetuada com sucesso !"));
    EXPECT_EQ(dialogos.Last().type, ui::mtInformation);
}

TEST_F(RecebimentoBanco, OneTitleTakesItsNumberAsDocument) {
    BaixaBanco({8003});
    EXPECT_EQ(documento, "R-3");
    EXPECT_EQ(testdb::Scalar("SELECT documento FROM vorna_fin.movimento_bancario").toString(), "R-3");
}

TEST_F(RecebimentoBanco, MovementKeyBySetting) {
    testdb::Exec("UPDATE vorna.config_vorna SET gera_doc_sequencial_bancario = 1");
    BaixaBanco({8001, 8002});
    ASSERT_TRUE(fechou);
    // drawn when the dialog showed, shown as the document and stored under it
    EXPECT_EQ(testdb::Scalar("SELECT sequencial_movimento_bancario::text FROM vorna_fin.movimento_bancario").toString(),
              documento);
    EXPECT_EQ(testdb::Scalar("SELECT documento FROM vorna_fin.movimento_bancario").toString(), documento);
    // the same document, kind and account again is refused
    testdb::Exec("UPDATE vorna_fin.movimento_bancario SET documento = 'DOC-1'");
    BaixaBanco({8003}, [](TF_Recebimento_Titulo_Banco *b) {
        b->Edit7->SetText("DOC-1");
        return true;
    });
    EXPECT_FALSE(fechou);
    EXPECT_EQ(dialogos.Last().text,
              QString::fromUtf8("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), 1);
}

TEST_F(RecebimentoBanco, FailureAtTheSecondReceiptLeavesNothing) {
    testdb::Exec(R"(CREATE FUNCTION vorna_fin.falha_segundo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF (SELECT count(*) FROM vorna_fin.recebimento_titulo) >= 2 THEN RAISE EXCEPTION 'falha no segundo'; END IF;
  RETURN NEW;
END $$)");
    testdb::Exec("CREATE TRIGGER falha AFTER INSERT ON vorna_fin.recebimento_titulo FOR EACH ROW"
                 " EXECUTE FUNCTION vorna_fin.falha_segundo()");
    BaixaBanco({8001, 8002, 8003});
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(dialogos.Last().text.contains("falha no segundo"));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE data_baixa IS NOT NULL"), 1);
    EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.work_recebimento WHERE sequencial_movimento_bancario = 1"), "3");
    EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.saldo_conta"), "0");
}

// A title settled by another session after it was listed is refused whole.
TEST_F(RecebimentoBanco, TitleSettledMeanwhileIsRefused) {
    BaixaBanco({8001, 8002}, [](TF_Recebimento_Titulo_Banco *) {
        testdb::Exec("INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, data, valor_bruto,"
                     " valor_liquido, codigo_tipo_baixa) VALUES (8002, DATE '2026-12-26', 500, 500, 51)");
        return true;
    });
    EXPECT_FALSE(fechou);
    EXPECT_EQ(dialogos.Last().text, "Título(s) já liquidado(s): R-2 !");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), 0);
}

TEST_F(RecebimentoBanco, AccountChecks) {
    testdb::Exec("INSERT INTO vorna_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario, sequencial_conta_corrente)"
                 " VALUES (50, 'OPERADOR', 1), (50, 'OPERADOR', 2), (50, 'OPERADOR', 3)");
    struct Caso {
        const char *conta;
        int empresaLocal;
        bool aceita;
    } casos[] = {
        {"1002003", 1, true},
        {"2002003", 0, true},    // another company's: only with the local-company setting
        {"2002003", 1, false},
        {"3003003", 0, false},   // closed
        {"4004004", 0, false},   // not among the user's accounts for the type
        {"9999999", 0, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.conta);
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_empresa_local = $1", {c.empresaLocal});
        dialogos.ClearMessages();
        fechou = false;
        testdb::Exec("DELETE FROM vorna_fin.recebimento_titulo");
        testdb::Exec("DELETE FROM vorna_fin.movimento_bancario");
        BaixaBanco({8003}, [&](TF_Recebimento_Titulo_Banco *b) {
            b->Edit3->SetText(QString::fromLatin1(c.conta));
            return true;
        });
        EXPECT_EQ(fechou, c.aceita);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), c.aceita ? 1 : 0);
        if (!c.aceita) EXPECT_EQ(dialogos.Last().text, "Número de Conta Corrente Inválido !");
    }
}

TEST_F(RecebimentoBanco, HistoryAndMissingData) {
    // a history that fixes its kind
    BaixaBanco({8003}, [&](TF_Recebimento_Titulo_Banco *b) {
        b->Edit5->SetText("22");
        b->Edit5Exit(b->Edit5);
        EXPECT_EQ(b->Edit6->Text(), "TED");
        EXPECT_FALSE(b->Edit6->Enabled());
        EXPECT_EQ(b->Label_Historico->Caption(), "Recebimento TED");
        // an unknown history
        b->Edit5->SetText("99");
        try {
            b->Edit5Exit(b->Edit5);
        } catch (const data::EAbort &) {
        }
        EXPECT_EQ(dialogos.Last().text, "Histórico Inexistente !");
        b->Edit5->SetText("");
        Clica(b->B_OK);
        EXPECT_EQ(dialogos.Last().text, "Falta Dados !");
        return false;
    });
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), 0);
}

// Changing and removing a title of the work set before the OK.
TEST_F(RecebimentoBanco, ChangeAndRemoveATitle) {
    dialogos.Answer(ui::mrYes);   // "Deseja excluir registro?"
    BaixaBanco({8001, 8002, 8003}, [&](TF_Recebimento_Titulo_Banco *b) {
        data::TQuery &w = tela->Q_Recebimento_Titulo;
        EXPECT_TRUE(w.Locate("SEQUENCIAL_TITULO_RECEBER", 8002));
        b->b_excluiClick(b->b_exclui);
        EXPECT_TRUE(w.Locate("SEQUENCIAL_TITULO_RECEBER", 8001));
        aoDetalhe = [&](TF_Recebimento_Titulo_Banco_Detalhe *d) {
            d->Radio_Liquido->SetChecked(true);
            d->Verifica_Opcao();
            d->MainTable->FieldByName("ACRESCIMO1").SetAsString("0");
            d->MainTable->FieldByName("VALOR_LIQUIDO").SetAsString("900.00");
            Clica(d->B_Grava);
        };
        b->b_modificaClick(b->b_modifica);
        // 900,00 and R-3's 300,00 less its 5,00 rebate
        EXPECT_EQ(b->Label_Total->Caption(), "1.195,00");
        return true;
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(testdb::Scalar("SELECT valor FROM vorna_fin.movimento_bancario").toString(), "1195.00");
    auto rec = testdb::Rows("SELECT sequencial_titulo_receber, valor_bruto, valor_liquido FROM vorna_fin.recebimento_titulo"
                            " ORDER BY 1");
    ASSERT_EQ(rec.size(), 2);
    EXPECT_EQ(rec[0][1].toString(), "900.00");   // Líquido mode: gross from the net
    EXPECT_EQ(rec[0][2].toString(), "900.00");
    // a receipt of less than the title leaves it open
    EXPECT_TRUE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8001").isNull());
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_receber.valor_aberto(8001)").toString(), "100.00");
}

} // namespace

// Another station receiving some of the same titles at the same time (one
// of them, or two in the other order): this receipt waits for it, then is
// refused whole, naming the titles the other one settled.
TEST_F(RecebimentoBanco, TwoStationsOnSharedTitlesReceiveEachOnce) {
    struct Caso {
        const char *titulosB;
        const char *mensagem;
    } casos[] = {{"8002", "Título(s) já liquidado(s): R-2 !"}, {"8003, 8001", "Título(s) já liquidado(s): R-1, R-3 !"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulosB);
        testdb::Exec("DELETE FROM vorna_fin.recebimento_titulo");
        testdb::Exec("DELETE FROM vorna_fin.movimento_bancario");
        testdb::Corrida b("operador");
        RecebeNaEstacaoB(b, QString::fromLatin1(c.titulosB));
        fechou = false;
        const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] { BaixaBanco({8001, 8002, 8003}); });
        EXPECT_TRUE(esperou);
        EXPECT_EQ(b.Erro(), "");
        EXPECT_FALSE(fechou);
        EXPECT_EQ(dialogos.Last().text, QString::fromUtf8(c.mensagem));
        // only the other station's movement and receipts
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario <> 7900"), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo WHERE sequencial_movimento_bancario <> 7900"), 0);
        EXPECT_EQ(RecebidosAlemDoValor(), "");
    }
}

// The receipt tables themselves refuse a receipt that would take a title past
// its value, also when the two receipts come from two stations at once.
TEST_F(RecebimentoBanco, AReceiptPastTheTitlesValueIsRefused) {
    const char *recebe[] = {
        "INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, data, valor_bruto, valor_liquido,"
        " codigo_tipo_baixa) VALUES (8004, DATE '2026-12-26', %1, %1, 51)",
        "INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
        " codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (nextval('vorna_fin.sq_recebimento_titulo_cheque'),"
        " 8004, 54, %1, %1, DATE '2026-12-26')",
        "WITH m AS (INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
        " data, codigo_historico, codigo_especie_movimento, tipo, valor, origem)"
        " SELECT coalesce(max(sequencial_movimento_bancario), 7000) + 1, 1, DATE '2026-12-26', 21, 'DEP', 'C', %1, 'R'"
        " FROM vorna_fin.movimento_bancario RETURNING sequencial_movimento_bancario)"
        " INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
        " codigo_tipo_baixa, valor_bruto, valor_liquido, data) SELECT m.sequencial_movimento_bancario, 8004, 50, %1, %1,"
        " DATE '2026-12-26' FROM m"};
    auto aceita = [](const QString &sql) {
        try {
            testdb::Exec(sql);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    };
    for (const char *primeiro : recebe)
        for (const char *segundo : recebe) {
            SCOPED_TRACE((QString::fromLatin1(primeiro).left(40) + " / " + QString::fromLatin1(segundo).left(40)).toStdString());
            for (const char *t : {"recebimento_fatura WHERE sequencial_titulo_receber = 8004",
                                  "recebimento_titulo_cheque", "recebimento_titulo", "movimento_bancario"})
                testdb::Exec(QStringLiteral("DELETE FROM vorna_fin.") + QLatin1String(t));
            // 150,00 of 200,00 and then 60,00 is refused; 50,00 settles it
            EXPECT_EQ(aceita(QString::fromLatin1(primeiro).arg("150.00")), "");
            EXPECT_TRUE(aceita(QString::fromLatin1(segundo).arg("60.00"))
                            .contains(QString::fromUtf8("O título R-4 não pode ser recebido além do seu valor: "
                                                        "recebido 210,00 de 200,00.")));
            EXPECT_EQ(aceita(QString::fromLatin1(segundo).arg("50.00")), "");
            EXPECT_FALSE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8004")
                             .isNull());
            // a zero receipt (a total return) still passes
            EXPECT_EQ(aceita(QString::fromLatin1(primeiro).arg("0")), "");
        }
    // two stations at once: the second waits for the first, then is refused
    for (const char *t : {"recebimento_fatura WHERE sequencial_titulo_receber = 8004", "recebimento_titulo_cheque",
                          "recebimento_titulo", "movimento_bancario"})
        testdb::Exec(QStringLiteral("DELETE FROM vorna_fin.") + QLatin1String(t));
    testdb::Corrida b("operador");
    b.Roda(QString::fromLatin1(recebe[0]).arg("200.00"));
    QString erro;
    EXPECT_TRUE(b.ConfirmaQuandoEsperar(0, [&] { erro = aceita(QString::fromLatin1(recebe[1]).arg("200.00")); }));
    EXPECT_TRUE(erro.contains("recebido 400,00 de 200,00")) << erro.toStdString();
    EXPECT_EQ(RecebidosAlemDoValor(), "");
}

// Opening a title's receipt detail and leaving it without typing changes
// nothing and asks nothing: the row's net already is its gross plus
// additions less discounts (the percentage discount and the rebate).
TEST_F(RecebimentoBanco, OpeningAReceiptDetailChangesNothing) {
    QStringList antes, depois;
    auto linhas = [this] {
        return NaSessao("SELECT string_agg(sequencial_titulo_receber || ':' || valor_bruto || '/' || valor_liquido || '/'"
                        " || acrescimo1 || '/' || desconto1 || '/' || desconto2, ' ' ORDER BY 1)"
                        " FROM vorna_fin.work_recebimento");
    };
    QString inicial, final;
    size_t mensagens = 0;
    bool abriu = false;
    BaixaBanco({8001, 8002, 8003}, [&](TF_Recebimento_Titulo_Banco *b) -> bool {
        inicial = linhas();
        for (qint64 t : {8001, 8002, 8003}) {
            EXPECT_TRUE(tela->Q_Recebimento_Titulo.Locate("SEQUENCIAL_TITULO_RECEBER", t)) << t;
            mensagens = dialogos.Messages().size();
            aoDetalhe = [&](TF_Recebimento_Titulo_Banco_Detalhe *d) {
                abriu = true;
                Clica(d->B_Sair);
            };
            Clica(b->b_modifica);
            EXPECT_TRUE(abriu) << t;
            EXPECT_EQ(dialogos.Messages().size(), mensagens) << t << " " << dialogos.Last().text.toStdString();
            EXPECT_FALSE(tela->Q_Recebimento_Titulo.UpdatesPending()) << t;
        }
        final = linhas();
        EXPECT_EQ(b->Label_Total->Caption(), "1.795,10");
        return false;
    });
    EXPECT_EQ(final, inicial);
    EXPECT_EQ(inicial, "8001:1000.00/1010.10/10.10/0.00/0.00 8002:500.00/490.00/0.00/10.00/0.00 "
                       "8003:300.00/295.00/0.00/0.00/5.00");
}

namespace {

// The receipt detail as the clerk leaves it, in the toolkit's own windows and
// message box: opened from its list (the bank receipt's titles by Enter, a
// single title's kind by "Baixar"), a value typed, left by Sair or by Esc and
// "Não" clicked on "Dados alterados. Deseja gravar o registro?": the window
// closes, the row is as it was, nothing is written and the list opens it again.
TEST_F(RecebimentoBanco, ReceiptDetailLeftWithoutSavingCloses) {
    enum Saida { PorSair, PorEsc };
    struct Caso {
        const char *nome;
        int tipo;
        Saida saida;
    } casos[] = {{"banco, Sair", 50, PorSair}, {"banco, Esc", 50, PorEsc}, {"à vista, Sair", 51, PorSair},
                 {"à vista, Esc", 51, PorEsc}};
    auto gravados = [] {
        return Conta("SELECT (SELECT count(*) FROM vorna_fin.movimento_bancario) + (SELECT count(*) FROM"
                     " vorna_fin.recebimento_titulo) + (SELECT count(*) FROM vorna_fin.recebimento_fatura"
                     " WHERE sequencial_titulo_receber <> 8006)");
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.LeftOpen.clear();
        int aberturas = 0;
        QStringList perguntas, valores;
        bool pendente = true;
        // typed into, left and answered "Não"; opened again, left untouched
        aoDetalhe = [&](TF_Recebimento_Titulo_Banco_Detalhe *d) {
            valores << d->DBEdit1->Text();
            if (++aberturas > 1) {
                ui::user::Click(d->B_Sair);
                return;
            }
            ui::user::Focus(d->DBEdit1);
            d->DBEdit1->LineEdit()->selectAll();
            ui::user::Type(d->DBEdit1, "7");
            EXPECT_EQ(d->DBEdit1->Text(), "7");
            dialogos.ClearMessages();
            dialogos.Answer(ui::mrNo);
            if (c.saida == PorSair)
                ui::user::Click(d->B_Sair);
            else
                ui::user::Key(d->DBEdit1, Qt::Key_Escape);
            perguntas = dialogos.Texts();
        };
        auto abre = [&](TF_Recebimento_Titulo_Banco *b) {
            dialogos.RealWindows = true;
            auto volta = qScopeGuard([&] { dialogos.RealWindows = false; });
            if (b) {
                ui::user::Focus(b->DBGrid1);
                ui::user::Key(b->DBGrid1, Qt::Key_Return);
            } else {
                Clica(tela->b_baixar);
            }
        };
        ListaPeriodo();
        Tipo(c.tipo);
        Marca({8001});
        if (c.tipo == 50) {
            BaixaBanco({8001}, [&](TF_Recebimento_Titulo_Banco *b) {
                abre(b);
                abre(b);
                pendente = tela->Q_Recebimento_Titulo.UpdatesPending() || tela->Q_Recebimento_Titulo.Modified();
                return false;
            });
        } else {
            dialogos.OnModal = [&](ui::TCustomForm *f) {
                if (auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f)) aoDetalhe(d);
            };
            abre(nullptr);
            abre(nullptr);
            pendente = false;
        }
        EXPECT_EQ(aberturas, 2);
        EXPECT_TRUE(dialogos.LeftOpen.empty()) << "ficou aberta: " << dialogos.LeftOpen.size();
        EXPECT_EQ(perguntas, QStringList{"Dados alterados. Deseja gravar o registro?"});
        // the second opening shows the row as it was before the typing
        ASSERT_EQ(valores.size(), 2);
        EXPECT_EQ(valores[1], valores[0]);
        EXPECT_FALSE(pendente);
        EXPECT_EQ(gravados(), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE data_baixa IS NOT NULL"), 1);
        aoDetalhe = nullptr;
        dialogos.OnModal = nullptr;
    }
}

} // namespace
