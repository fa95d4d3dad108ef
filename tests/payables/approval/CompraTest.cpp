// Purchase-order approval: the list's blocks and limits, signatures through
// the screen (the last one removes the order, a partial one shows "PA" and the
// user), the stand-in's refusals, the colours and the consumption text.
#include "payables/approval/CompraLista.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "payables/approval/AprovacaoTeste.h"
#include "payables/approval/U_Aprovar_Compra_Detalhes_Novo.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"

using aprovacaoteste::Sessao;

namespace {

// Checks purchase-order approval at three depths: the list statements run directly, the screen
// clicked with a scripted password, and plain functions for colours and consumption that need no
// database. Each database test starts from a fresh seed and acts as the session user, whom Como
// replaces. A form that is to act for another user is created after Como, since it opens its list
// on creation. Signing changes the list, so tests locate their order again before reading it.
// Results are checked on the screen and in the tables.
class Compras : public Sessao {
protected:
    void SetUp() override {
        Sessao::SetUp();
        aprovacaoteste::SemeiaCompras();
    }
    void TearDown() override {
        ui::FreeAndNil(F_Aprovar_Compra_Detalhes_Novo);
        Sessao::TearDown();
    }
    // Turns each row into one line: last two digits of the order number, type, approval state and
    // optionally one more field. Order 3 reads "03 DI PA APV_APROVADOR2". An empty extra field
    // still adds its space, which is why unsigned orders read "01 PC PE " with a trailing blank.
    QStringList Ordens(data::TDataSet *q, const char *extra = nullptr) {
        QStringList l;
        for (int i = 0; i < q->RecordCount(); ++i) {
            QString s = q->FieldByName("ANO_NUMERO_ORDEM_COMPRA").ValueAt(i).toString().right(2) + " " +
                        q->FieldByName("TIPO").ValueAt(i).toString() + " " +
                        q->FieldByName("APROVADO").ValueAt(i).toString();
            if (extra) s += " " + q->FieldByName(extra).ValueAt(i).toString();
            l << s;
        }
        return l;
    }
    // Runs the list statement without the screen; minimo picks the text that is opened.
    QStringList Lista(bool minimo) {
        data::TQuery q;
        q.SetSQLText(compra::TextoOrdens(minimo));
        q.ParamByName("codigo_empresa").SetAsFloat(0);
        q.Open();
        return Ordens(&q, "NOMES");
    }
    // Installs the answer for the password dialog; a later call replaces it. certa is captured by
    // value because the handler runs after this method has returned. Other modal forms are left
    // alone.
    void Senha(ui::ScriptedDialogs &dlg, bool certa = true) {
        dlg.OnModal = [certa](ui::TCustomForm *f) {
            auto *d = dynamic_cast<TF_Login_Confirmacao *>(f);
            if (!d) return;
            if (!certa) {
                d->B_Cancela->Click();
                return;
            }
            d->Senha->SetText(aprovacaoteste::Senha());
            d->B_OK->Click();
        };
    }
    void Vai(int numero) {
        data::TQuery *q = F_Aprovar_Compra_Detalhes_Novo->Q_Ordem_Compra;
        // A failed ASSERT here returns only from Vai: the test is marked failed but goes on with
        // whatever row is current.
        ASSERT_TRUE(q->Locate("NUMERO_ORDEM_COMPRA", numero)) << numero;
    }
};

} // namespace

TEST_F(Compras, BlocksAndLimitsOfTheOrderList) {
    // Pending and partly signed, with and without process; 5 is above every
    // level, 6 was sent, 7 is approved, 8 is outside the workflow.
    EXPECT_EQ(Lista(false), QStringList({"01 PC PE ", "02 DI PE ", "03 DI PA APV_APROVADOR2",
                                         "04 PC PA APV_APROVADOR2", "10 PC PE "}));
    // A user of the upper level only, with the minimum switched on for his company.
    Como("apv_chefe0");
    EXPECT_EQ(Lista(false).size(), 5);
    EXPECT_EQ(Lista(true), QStringList({"03 DI PA APV_APROVADOR2", "04 PC PA APV_APROVADOR2", "10 PC PE "}));
    Como("apv_destino");
    EXPECT_TRUE(Lista(false).isEmpty());
}

TEST_F(Compras, TheMinimumSettingOfTheCurrentCompanyChoosesTheStatement) {
    testdb::Exec("INSERT INTO vorna_mat.parametro_materiais VALUES (1, 1)");
    // The session changes before the form exists because the form picks its statement while being
    // created.
    Como("apv_chefe0");
    ui::ScriptedDialogs dlg;
    F_Aprovar_Compra_Detalhes_Novo = ui::CreateForm<TF_Aprovar_Compra_Detalhes_Novo>(nullptr);
    EXPECT_TRUE(
        F_Aprovar_Compra_Detalhes_Novo->Q_Ordem_Compra->SQLText().startsWith("SELECT /*PRG #1478 */"));
    // Three rows, the same count Lista(true) gives this user; without the minimum there would be
    // five.
    EXPECT_EQ(F_Aprovar_Compra_Detalhes_Novo->Q_Ordem_Compra->RecordCount(), 3);
}

TEST_F(Compras, SignaturesThroughTheScreen) {
    ui::ScriptedDialogs dlg;
    F_Aprovar_Compra_Detalhes_Novo = ui::CreateForm<TF_Aprovar_Compra_Detalhes_Novo>(nullptr);
    F_Aprovar_Compra_Detalhes_Novo->Show();
    TF_Aprovar_Compra_Detalhes_Novo *f = F_Aprovar_Compra_Detalhes_Novo;
    ASSERT_EQ(f->Q_Ordem_Compra->RecordCount(), 5);

    // A direct order has no quotation.
    Vai(2);
    EXPECT_FALSE(f->b_cotacao->Enabled());
    Vai(1);
    EXPECT_TRUE(f->b_cotacao->Enabled());
    EXPECT_EQ(f->Q_Item_Compra->RecordCount(), 2);

    // A cancelled password sends nothing.
    Senha(dlg, false);
    ui::user::Click(f->B_AP_ORDEM);
    EXPECT_EQ(dlg.Last().text, "Usuário não permitido a usar este programa");
    EXPECT_FALSE(f->b_cotacao->Enabled());
    // The three signatures are the seeded ones; a cancelled password adds no fourth.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.aprovacao_ordem_compra").toLongLong(), 3);

    // Order 1 needs one signature: it leaves the list, approved.
    Senha(dlg);
    Vai(1);
    ui::user::Click(f->B_AP_ORDEM);
    EXPECT_EQ(testdb::Scalar("SELECT aprovado FROM vorna_mat.ordem_compra WHERE numero_ordem_compra = 1")
                  .toString(),
              "S");
    EXPECT_FALSE(f->Q_Ordem_Compra->Locate("NUMERO_ORDEM_COMPRA", 1));

    // Order 10 needs two: partly approved, the signer appended.
    Vai(10);
    ui::user::Click(f->B_AP_ORDEM);
    Vai(10);
    EXPECT_EQ(f->Q_Ordem_Compra->FieldByName("APROVADO").AsString(), "PA");
    EXPECT_EQ(f->Q_Ordem_Compra->FieldByName("NOMES").AsString(), "APV_APROVADOR");
    // Order 4 had one: his completes it.
    Vai(4);
    ui::user::Click(f->B_AP_ORDEM);
    EXPECT_FALSE(f->Q_Ordem_Compra->Locate("NUMERO_ORDEM_COMPRA", 4));
    EXPECT_EQ(testdb::Scalar("SELECT aprovado FROM vorna_mat.ordem_compra WHERE numero_ordem_compra = 4")
                  .toString(),
              "S");

    // A second signature of the same user is refused and the row stays as it was.
    dlg.ClearMessages();
    // Order 10 still waits for its second signature and is therefore still listed, but this user
    // already gave the first.
    Vai(10);
    ui::user::Click(f->B_AP_ORDEM);
    ASSERT_FALSE(dlg.Messages().empty());
    EXPECT_TRUE(dlg.Last().text.contains("já assinou")) << dlg.Last().text.toStdString();
    Vai(10);
    EXPECT_EQ(f->Q_Ordem_Compra->FieldByName("NOMES").AsString(), "APV_APROVADOR");
}

TEST_F(Compras, ItemsAreApprovedAndRejectedWithinTheUsersLevel) {
    ui::ScriptedDialogs dlg;
    Senha(dlg);
    F_Aprovar_Compra_Detalhes_Novo = ui::CreateForm<TF_Aprovar_Compra_Detalhes_Novo>(nullptr);
    F_Aprovar_Compra_Detalhes_Novo->Show();
    TF_Aprovar_Compra_Detalhes_Novo *f = F_Aprovar_Compra_Detalhes_Novo;
    Vai(1);
    // b1 rejects the current item: its flag becomes 0, CorItem turns it red and b_NaoAprovarItens
    // is visible.
    ui::user::Click(f->b1);
    EXPECT_EQ(testdb::Scalar("SELECT aprovado FROM vorna_mat.item_compra WHERE id_item_compra = 11").toInt(),
              0);
    EXPECT_EQ(compra::CorItem(f->Q_Item_Compra->FieldByName("APROVADO").Value()), ui::clRed);
    EXPECT_TRUE(f->b_NaoAprovarItens->Visible());
    // Whatever its name suggests, this click puts the flag back to 1.
    ui::user::Click(f->b_NaoAprovarItens);
    EXPECT_EQ(testdb::Scalar("SELECT aprovado FROM vorna_mat.item_compra WHERE id_item_compra = 11").toInt(),
              1);

    // In another's name, and outside his level, the stand-in refuses.
    auto item = [](const char *usuario) {
        data::TStoredProc p;
        p.StoredProcName = "VORNA_MAT.APROVA_ITEM_COMPRA";
        p.Params().Add("ANO_ORDEM#").SetAsFloat(2026);
        p.Params().Add("NUMERO_ORDEM#").SetAsFloat(1);
        p.Params().Add("CODIGO_MATERIAL#").SetAsFloat(1);
        p.Params().Add("USUARIO#").SetAsString(usuario);
        p.Params().Add("FLAG#").SetAsFloat(0);
        try {
            p.ExecProc();
        } catch (const data::EDatabaseError &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_TRUE(item("APV_APROVADOR2").contains("não é o usuário da sessão"));
    // Before this line the session was APV_APROVADOR and the parameter named someone else. Now
    // both name the same user, so the call gets past the name check and fails on the level.
    Como("apv_destino");
    EXPECT_TRUE(item("APV_DESTINO").contains("fora da alçada"));
    // Neither refused call changed the item: both passed 0 as the flag and it is still 1.
    EXPECT_EQ(testdb::Scalar("SELECT aprovado FROM vorna_mat.item_compra WHERE id_item_compra = 11").toInt(),
              1);
}

TEST(CoresCompra, OrderColoursFollowTheLegend) {
    struct Caso {
        const char *ordem;
        qint64 aprovados, naoAprovados;
        const char *situacao;
        ui::TColor cor;
    };
    // With an empty order mark, the item counts decide together with the situation: 2 approved
    // under "S" is blue, 1 unapproved beside them makes it purple, and "PE" keeps it black. No
    // approved item, an order mark of "S", or situation "N" gives red.
    const Caso casos[] = {{"", 2, 0, "S", ui::clBlue},   {"", 2, 1, "S", ui::clPurple},
                          {"", 2, 0, "PE", ui::clBlack}, {"", 0, 2, "S", ui::clRed},
                          {"", 0, 0, "PE", ui::clRed},   {"S", 2, 0, "S", ui::clRed},
                          {"", 1, 0, "N", ui::clRed}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ordem) + std::to_string(c.aprovados) + std::to_string(c.naoAprovados) +
                     c.situacao);
        EXPECT_EQ(compra::CorOrdem(c.ordem, c.aprovados, c.naoAprovados, c.situacao), c.cor);
    }
    EXPECT_EQ(compra::CorItem(QVariant(0)), ui::clRed);
    EXPECT_EQ(compra::CorItem(QVariant(1)), ui::clBlack);
    // A null flag is not a rejection and gets the normal black.
    EXPECT_EQ(compra::CorItem(QVariant()), ui::clBlack);
}

TEST(ConsumoCompra, SixCalendarMonthsWithZeroForMonthsWithoutMovement) {
    const QDate hoje(2026, 12, 26);
    // Builds n months of movement going back from November: 10 for the nearest, 20 for the next
    // and so on.
    auto meses = [](int n) {
        QList<QPair<QDate, double>> l;
        for (int i = 1; i <= n; ++i)
            l << qMakePair(QDate(2026, 12, 1).addMonths(-i), 10.0 * i);
        return l;
    };
    struct Caso {
        int meses;
        const char *texto;
        double media;
    };
    // The divisor is 6 however many months have movement: 3 months give (10 + 20 + 30) / 6 = 10
    // and 6 months give 210 / 6 = 35. With 8, the 70 of May and the 80 of April fall outside the
    // window and the average stays 35.
    const Caso casos[] = {
        {0,
         "NOV/2026: 0,00 - OUT/2026: 0,00 - SET/2026: 0,00 - AGO/2026: 0,00 - JUL/2026: 0,00 - JUN/2026: "
         "0,00 - ",
         0},
        {3,
         "NOV/2026: 10,00 - OUT/2026: 20,00 - SET/2026: 30,00 - AGO/2026: 0,00 - JUL/2026: 0,00 - JUN/2026: "
         "0,00 - ",
         10},
        {6,
         "NOV/2026: 10,00 - OUT/2026: 20,00 - SET/2026: 30,00 - AGO/2026: 40,00 - JUL/2026: 50,00 - "
         "JUN/2026: 60,00 - ",
         35},
        // Older months and the current one do not count.
        {8,
         "NOV/2026: 10,00 - OUT/2026: 20,00 - SET/2026: 30,00 - AGO/2026: 40,00 - JUL/2026: 50,00 - "
         "JUN/2026: 60,00 - ",
         35},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.meses);
        auto l = meses(c.meses);
        // Movement of the current month, added in each case; were it counted, the average would
        // rise by 166.5.
        l << qMakePair(QDate(2026, 12, 1), 999.0);
        const compra::Consumo r = compra::ConsumoSeisMeses(l, hoje);
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto));
        EXPECT_DOUBLE_EQ(r.media, c.media);
    }
}

TEST_F(Compras, TheViewModeListsTheSignedOrdersTheInvoiceDelivered) {
    testdb::Exec(
        "INSERT INTO vorna_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,"
        " codigo_fornecedor, data_emissao, valor_total) VALUES (2026, 15, 1, 10, DATE '2026-12-01', 80)");
    ui::ScriptedDialogs dlg;
    F_Aprovar_Compra_Detalhes_Novo = ui::CreateForm<TF_Aprovar_Compra_Detalhes_Novo>(nullptr);
    TF_Aprovar_Compra_Detalhes_Novo *f = F_Aprovar_Compra_Detalhes_Novo;
    // Without a signature there is nothing to show.
    EXPECT_FALSE(f->AbreOrdensDaNota(0, 72));
    EXPECT_EQ(dlg.Last().text, "Ordem de Compra indisponível ou não encontrada!");
    EXPECT_EQ(dlg.Last().caption, ".:: Aviso ::.");
    testdb::Exec(
        "INSERT INTO vorna_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, usuario,"
        " situacao) VALUES (2026, 15, 'APV_APROVADOR2', 'S')");
    ASSERT_TRUE(f->AbreOrdensDaNota(0, 72));
    EXPECT_EQ(Ordens(f->Q_Ordem_Compra, "QUANTIDADE_REGISTROS"), QStringList{"15 PC PA 1"});
    EXPECT_TRUE(f->aprovacao_titulo);
    // Joined with || so that one enabled button is enough to fail: this mode is for reading.
    EXPECT_FALSE(f->B_AP_ORDEM->Enabled() || f->B_NA_ORDEM->Enabled() || f->b1->Enabled());
}
