// The entity record's e-mails and phones: each row's refusals, rows written
// at once into the screen's transaction, the billing e-mail rule of clients,
// the credit request and the credit-analysis view.
#include "EntidadeFixture.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/Grids.h"

#include <QLineEdit>
#include <QTableView>

using namespace ui;
using entidadeteste::Clica;

namespace {

// Abre runs a test's steps inside the open window: ShowModal hands control to dlg.OnModal, which
// calls `trabalha`, drops rows still being typed, commits and ends the window. The SQL checks
// after Abre therefore see what the screen posted and not what was left half typed.
class Contatos : public entidadeteste::EntidadeFixture {
protected:
    // The entity 9001 (a client) on the screen; `trabalha` acts as the user.
    void Abre(const std::function<void(TF_Entidade2_Detalhe *)> &trabalha) {
        auto *f = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        f->PreparaDetalhe(9001, false);
        f->situacao = "A";
        dlg.OnModal = [&](TCustomForm *) {
            trabalha(f);
            // A row still in insert or edit is dropped before the commit. The Active test keeps
            // Cancel away from closed queries, whose state is not dsBrowse either.
            for (data::TQuery *q : {f->qryEntidade, f->Q_Email, f->Q_Telefones})
                if (q->State() != data::TDataSetState::dsBrowse && q->Active()) q->Cancel();
            data::TDatabase *db = f->qryEntidade->Database();
            // The e-mail and phone rows are already written in the screen's transaction; this
            // commit is what makes them outlast the window.
            if (db->InTransaction()) db->Commit();
            f->SetModalResult(mrCancel);
        };
        f->ShowModal();
        // The handler holds references to `f` and `trabalha`, which end with this call, so it must
        // not stay installed.
        dlg.OnModal = nullptr;
        f->Free();
    }
    ScriptedDialogs dlg;
};

TEST_F(Contatos, EmailRefusalsAndRowsWrittenAtOnce) {
    struct Caso {
        const char *tipo, *email, *mensagem;
    };
    // The kind decides which refusal two addresses get: "a;b" under FA is told to add one at a
    // time, while under CO it is an invalid e-mail. An empty mensagem marks a row that must be
    // accepted; there are two of them.
    const Caso casos[] = {
        {"FA", "", "O campo E-Mail está vazio! Não é possível Gravar!"},
        {"FA", "a@alfa.com.br;b@alfa.com.br",
         "Atenção!\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
        {"FA", "a@alfa.com.br, b@alfa.com.br",
         "Atenção!\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
        {"CO", "a@alfa.com.br;b@alfa.com.br", "Atenção! Este email é inválido! Por favor verifique!"},
        {"FI", "sem-arroba", "Atenção! Este email é inválido! Por favor verifique!"},
        {"FA", "faturamento@alfa.com.br", ""},
        {"CO", "comercial@alfa.com.br", ""},
    };
    Abre([&](TF_Entidade2_Detalhe *f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.tipo) + " " + c.email);
            dlg.ClearMessages();
            // The button works in two steps: the first click opens a row with kind FA already
            // filled in, and the second submits what was typed. Each case ends with Cancel so the
            // next first click opens a new row instead of submitting an old one.
            ASSERT_TRUE(Clica(f->B_AdicionaEmail));
            EXPECT_EQ(f->Q_Email->FieldByName("TIPO_MAIL").AsString(), "FA");
            EXPECT_TRUE(f->B_Grava->Enabled());
            f->Q_Email->FieldByName("TIPO_MAIL").SetAsString(c.tipo);
            f->Q_Email->FieldByName("EMAIL").SetAsString(c.email);
            // Clica answers false when the screen refuses the click, so the result tells a refusal
            // from a write.
            const bool gravou = Clica(f->B_AdicionaEmail);
            if (*c.mensagem) {
                EXPECT_FALSE(gravou);
                ASSERT_FALSE(dlg.Messages().empty());
                EXPECT_EQ(dlg.Last().text.toStdString(), c.mensagem);
                f->Q_Email->Cancel();
            } else {
                EXPECT_TRUE(gravou) << dlg.Texts().join(" | ").toStdString();
                f->Q_Email->Cancel();
            }
        }
        // Seven cases were tried and two accepted. Last then moves to the "comercial" row, so
        // after the deletion the "faturamento" row is the one left.
        EXPECT_EQ(f->Q_Email->RecordCount(), 2);
        f->Q_Email->Last();
        // The reply is queued before the click because the delete button asks for confirmation.
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiEmail));
        EXPECT_EQ(f->Q_Email->RecordCount(), 1);
    });
    const auto r =
        testdb::Rows("SELECT tipo_mail, email FROM vorna_ven.entidade_email WHERE id_entidade = 9001");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][1].toString(), "faturamento@alfa.com.br");
}

// An address typed into the grid's cell and not posted is saved by "Grava"
// and by closing with "Sim"; closing with "Não" drops it.
TEST_F(Contatos, AnAddressTypedInTheGridIsNotLost) {
    // `termina` is the way the user leaves the open cell, and `gravado` says whether the address
    // must then be in the table.
    struct Caso {
        const char *nome, *email;
        std::function<void(TF_Entidade2_Detalhe *)> termina;
        bool gravado;
    };
    // the window's close box, answering the question with `resposta`
    auto fecha = [this](int resposta) {
        // The inner lambda copies `resposta`, since it runs after `fecha` has returned. It calls
        // FormCloseQuery directly, which asks the question and settles the row without closing the
        // window under the test.
        return [this, resposta](TF_Entidade2_Detalhe *f) {
            dlg.Answer(resposta);
            bool pode = false;
            f->FormCloseQuery(f, pode);
        };
    };
    const Caso casos[] = {
        {"Grava", "grava@alfa.com.br", [](TF_Entidade2_Detalhe *f) { Clica(f->B_Grava); }, true},
        {"close, yes", "sim@alfa.com.br", fecha(IDYES), true},
        {"close, no", "nao@alfa.com.br", fecha(IDNO), false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Abre([&](TF_Entidade2_Detalhe *f) {
            ASSERT_TRUE(Clica(f->B_AdicionaEmail));
            // the user types into the e-mail cell; the editor is still open
            QTableView *v = f->grdEmail->View();
            // RecNo counts from 1 and the model's rows from 0, so record 1 is row 0. Column 1 is
            // the e-mail cell.
            const QModelIndex celula = v->model()->index(f->Q_Email->RecNo() - 1, 1);
            v->setCurrentIndex(celula);
            v->edit(celula);
            // Qt makes an open cell editor a child of the view's viewport, so that is where it is
            // looked for.
            auto *editor = v->viewport()->findChild<QLineEdit *>();
            ASSERT_NE(editor, nullptr);
            // setText changes the editor alone; the dataset doesn't have the address until
            // `termina` makes the grid hand it over.
            editor->setText(QString::fromLatin1(c.email));
            c.termina(f);
            // This is checked inside the window because Abre cancels open rows afterwards, which
            // would hide a row that `termina` had left unsettled.
            EXPECT_EQ(f->Q_Email->State(), data::TDataSetState::dsBrowse) << dlg.Texts().join(" | ").toStdString()
                << " [" << f->Q_Email->FieldByName("EMAIL").AsString().toStdString() << "]";
        });
        // Each case has its own address, so rows saved by earlier cases don't disturb the count.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.entidade_email WHERE id_entidade = 9001 AND email = $1",
                        {QString::fromLatin1(c.email)}),
                  c.gravado ? 1 : 0);
    }
}

TEST_F(Contatos, PhoneKindByItsDescription) {
    // With this setting on, phones are kept in their own tab and the single phone field on the
    // screen is hidden.
    testdb::Exec("UPDATE vorna.config_vorna SET utiliza_telemarketing = 1");
    Abre([&](TF_Entidade2_Detalhe *f) {
        EXPECT_TRUE(f->tsTelefones->TabVisible());
        EXPECT_FALSE(f->dbeTelefone->Visible());
        ASSERT_TRUE(Clica(f->B_Adiciona));
        f->Q_Telefones->FieldByName("DESCRICAO_TIPO").SetAsString("Fixo");
        f->Q_Telefones->FieldByName("DDD").SetAsInteger(65);
        f->Q_Telefones->FieldByName("NUMERO_TELEFONE").SetAsString("33211007");
        // "Fixo" is not a known description, so the post is aborted and the row stays in edit. The
        // test corrects that same row: "Celular" is accepted and fills TIPO_TELEFONE with CE.
        EXPECT_THROW(f->Q_Telefones->Post(), data::EAbort);
        EXPECT_EQ(dlg.Last().text, "Tipo de Telefone inválido!");
        f->Q_Telefones->FieldByName("DESCRICAO_TIPO").SetAsString("Celular");
        f->Q_Telefones->FieldByName("NUMERO_TELEFONE").SetAsString("999871001");
        f->Q_Telefones->Post();
        EXPECT_EQ(f->Q_Telefones->FieldByName("TIPO_TELEFONE").AsString(), "CE");
    });
    // The query has no filter, so it relies on this phone being the only one in the table.
    EXPECT_EQ(
        Valor("SELECT tipo_telefone || '/' || ddd || '/' || numero_telefone FROM vorna_ven.telefone_entidade")
            .toString(),
        "CE/65/999871001");
}

// A client registered on or after the setting's date needs a billing e-mail.
TEST_F(Contatos, BillingEmailOfNewerClients) {
    struct Caso {
        const char *inicio;
        bool comEmail, recusa;
    };
    // The setting's day itself counts: a start on 2026-12-01 already binds client 9001, while a
    // start one day later leaves it exempt. The third case has the same start as the second and
    // passes because of its FA e-mail.
    const Caso casos[] = {
        {"2026-12-02", false, false}, {"2026-12-01", false, true}, {"2026-12-01", true, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + (c.comEmail ? " with" : " without"));
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET entidade_inicio_valida_email = DATE '%1'")
                         .arg(c.inicio));
        // The table is emptied for each case, so `comEmail` alone decides whether a billing
        // address exists.
        testdb::Exec("DELETE FROM vorna_ven.entidade_email");
        if (c.comEmail)
            testdb::Exec("INSERT INTO vorna_ven.entidade_email VALUES (1, 9001, 'FA', 'fat@alfa.com.br')");
        Abre([&](TF_Entidade2_Detalhe *f) {
            dlg.ClearMessages();
            // A refused exit leaves the window open; Abre then ends it through its modal result.
            EXPECT_EQ(Clica(f->B_Sair), !c.recusa);
            if (c.recusa)
                EXPECT_EQ(
                    dlg.Last().text.toStdString(),
                    "É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta "
                    "Entidade!");
        });
    }
}

TEST_F(Contatos, CreditRequestAndAnalysisView) {
    Abre([&](TF_Entidade2_Detalhe *f) {
        // The query builds one row from constants, giving InsereLimiteCredito the client and the
        // limit under these column names without any stored analysis.
        data::TQuery q;
        q.SQL() << "SELECT 9001 AS CODIGO_CLIENTE, 15000.50 AS LIMITE_CREDITO_AJUSTADO";
        q.Open();
        // no request without the user's right to ask for credit
        testdb::Exec("DELETE FROM vorna_ven.permissao_analise_credito");
        // The same call is made twice with the same row: without the permission it writes nothing,
        // and with it one request appears. That isolates the right as the cause.
        f->InsereLimiteCredito(&q);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.limite_solicitacao"), 0);
        testdb::Exec(QStringLiteral("INSERT INTO vorna_ven.permissao_analise_credito VALUES (%1, 'OPERADOR', 1)")
                         .arg(EmpresaAtual().toString()));
        f->InsereLimiteCredito(&q);
        // The analysis view is for reading: saving, adding and the data tab are switched off, and
        // leaving stays possible.
        f->DetalhesAnaliseCredito();
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_FALSE(f->B_Novo->Enabled());
        EXPECT_FALSE(f->tsDados->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
    });
    // The request takes the client and amount from the query, cents included, and the session's
    // user. The status P, the reason and the origin EN come from the screen's code.
    EXPECT_EQ(
        Valor("SELECT codigo_cliente || '/' || valor_solicitado || '/' || situacao || '/' || motivo || '/' ||"
              " usuario || '/' || origem FROM vorna_fin.limite_solicitacao")
            .toString()
            .toStdString(),
        "9001/15000.50/P/LIMITE DE CRÉDITO INICIAL/OPERADOR/EN");
}

} // namespace
