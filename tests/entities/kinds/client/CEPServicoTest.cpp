// The billing postal code and the delivery place's postal code with the
// postal-code service in use, against a fake service on 127.0.0.1: found,
// not found and failing, for a national and a foreign client; and the save,
// which writes nothing until the billing code is confirmed.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/core/RespostaCEP.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Local_Entrega.h"
#include "support/FakeSoapServer.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;
using entidadeteste::Resposta;

namespace {

// The values go by position: the tests expect the third as street, the fourth as state, the fifth
// as city and the last as district. kSemRua is the same place with street and district blank.
const QStringList kGoiania = {"5208707", "74003010", "AV. GOIAS", "GO", "Goiânia", "SETOR CENTRAL"};
const QStringList kSemRua = {"5208707", "74003010", "", "GO", "Goiânia", ""};

// NaoAchou is a valid reply without records, Falha a SOAP fault. The screens answer them
// differently, so they are separate cases.
enum class Resp { Achou, SemRua, NaoAchou, Falha };

// Switches the postal-code service on and points it at a local fake server. A case picks the reply
// with Responde before it leaves the edit or saves.
class CEPServico : public Cliente {
protected:
    void SetUp() override {
        Cliente::SetUp();
        // Comes after the base SetUp, which writes to the same configuration table. The server is
        // then started before its address is handed out.
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_webservice_cep = 1");
        servidor.Start();
        entidadeteste::ApontaServicoCEP(servidor.Url("/WS/ConsultaCepWS.dll/soap/IKTWCep"));
    }
    void TearDown() override {
        // The address is withdrawn before servidor is destroyed with the fixture; later tests
        // would otherwise call a server that is gone.
        entidadeteste::DesapontaServicoCEP();
        Cliente::TearDown();
    }
    void Responde(Resp r) {
        // Drops answers the previous case did not use up, so that the next request gets this one.
        servidor.ClearAnswers();
        switch (r) {
        case Resp::Achou:
            servidor.AnswerEnvelope(Resposta({kGoiania}));
            break;
        case Resp::SemRua:
            servidor.AnswerEnvelope(Resposta({kSemRua}));
            break;
        case Resp::NaoAchou:
            servidor.AnswerEnvelope(Resposta({}));
            break;
        case Resp::Falha:
            servidor.AnswerFault("SOAP-ENV:Server", "indisponível");
            break;
        }
    }
    static void Estrangeira(bool sim) {
        // Both directions are written out, so no case depends on the one before; the 'J' branch
        // restores the seeded document number. Call it before Abre, which loads the entity.
        testdb::Exec(
            sim ? "UPDATE vorna_ven.entidade SET tipo_entidade = 'E', cpf_cnpj = '9003' WHERE id_entidade = "
                  "9003"
                : "UPDATE vorna_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '33.009.911/0025-06' WHERE"
                  " id_entidade = 9003");
    }
    fake::FakeSoapServer servidor;
};

TEST_F(CEPServico, BillingPostalCodeExit) {
    struct Caso {
        const char *nome;
        bool estrangeira;
        Resp resposta;
        bool sai;         // focus leaves the edit
        QString mensagem; // empty: none
        const char *rua;  // street after the exit
        bool ruaAberta;   // street edit typed by hand
    };
    // A code not found holds a national client in the edit with a warning, but lets a foreign one
    // leave silently with the typed street. A failure holds both, with an error.
    const Caso casos[] = {
        {"national, found", false, Resp::Achou, true, "", "AV. GOIAS", false},
        {"national, found without street", false, Resp::SemRua, true, "", "", true},
        {"national, not found", false, Resp::NaoAchou, false, "CEP não encontrado!", "RUA DIGITADA", false},
        {"national, failure", false, Resp::Falha, false, "Falha na Comunicação!", "RUA DIGITADA", false},
        {"foreign, found", true, Resp::Achou, true, "", "AV. GOIAS", false},
        {"foreign, not found", true, Resp::NaoAchou, true, "", "RUA DIGITADA", true},
        {"foreign, failure", true, Resp::Falha, false, "Falha na Comunicação!", "RUA DIGITADA", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Estrangeira(c.estrangeira);
        Abre(9003, [&](TF_Entidade2_Cliente *f) {
            data::TQuery *q = f->qryCliente.get();
            EXPECT_EQ(f->dbeEnderecoCobranca->Enabled(), c.estrangeira);
            // A marker: if it is still there after the exit, the reply did not touch the street.
            // "AV. GOIAS" or an empty street means the reply replaced it.
            q->FieldByName("ENDERECO_COBRANCA").SetAsString("RUA DIGITADA");
            q->FieldByName("CEP_COBRANCA").SetAsString("74003-010");
            Responde(c.resposta);
            dlg.ClearMessages();
            // The result tells whether the exit was allowed; false stands for the focus staying in
            // the edit.
            const bool saiu =
                Dispatcher::Run(f->dbeCEPCobranca, [&] { f->dbeCEPCobrancaExit(f->dbeCEPCobranca); });
            EXPECT_EQ(saiu, c.sai);
            if (c.mensagem.isEmpty()) {
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
            } else {
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, c.mensagem);
                EXPECT_EQ(dlg.Last().type, c.resposta == Resp::Falha ? mtError : mtWarning);
            }
            EXPECT_EQ(q->FieldByName("ENDERECO_COBRANCA").AsString(), QString::fromUtf8(c.rua));
            // City, state and the street's lock are compared only when a record came back. A
            // national client's street opens for typing when the reply has none, and stays locked
            // when it has one.
            if (c.resposta == Resp::Achou || c.resposta == Resp::SemRua) {
                EXPECT_EQ(q->FieldByName("CIDADE_COBRANCA").AsString(), "Goiânia");
                EXPECT_EQ(q->FieldByName("UF_COBRANCA").AsString(), "GO");
                EXPECT_EQ(f->dbeEnderecoCobranca->Enabled(), c.ruaAberta);
            }
        });
        // Ends what is still open on the entity's connection before the next Estrangeira updates
        // the same row through testdb.
        Confirma();
    }
}

TEST_F(CEPServico, SaveWritesNothingUntilTheBillingCodeIsConfirmed) {
    struct Caso {
        Resp resposta;
        bool grava;
        QString mensagem;
    };
    // Achou has to stay last: it creates the client, and from then on the count for entity 9003 is
    // 1, so a refused case after it would fail its check for 0.
    const Caso casos[] = {{Resp::NaoAchou, false, "CEP não encontrado!"},
                          {Resp::Falha, false, "Falha na Comunicação!"},
                          {Resp::Achou, true, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        Abre(9003, [&](TF_Entidade2_Cliente *f) {
            Preenche(f);
            Responde(c.resposta);
            dlg.ClearMessages();
            // The click counts as done even when the save is refused; ModalResult makes the
            // difference, with mrNone keeping the screen open.
            EXPECT_TRUE(Clica(f->B_Grava));
            EXPECT_EQ(f->ModalResult(), c.grava ? mrOk : mrNone);
            if (!c.grava) {
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, c.mensagem);
                // At the save a code not found is an error too, whereas leaving the edit gives a
                // national client just a warning.
                EXPECT_EQ(dlg.Last().type, mtError);
                EXPECT_TRUE(basecomum::EmEdicao(f->qryCliente.get()));
            }
        });
        // Committing after a refusal as well makes a count of 0 mean that nothing was written, not
        // that it is still pending.
        Confirma();
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cliente WHERE id_entidade = 9003"), c.grava ? 1 : 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_FIN.CLIENTE'"),
                  c.grava ? 1 : 0);
    }
}

TEST_F(CEPServico, DeliveryPlacePostalCodeExit) {
    struct Caso {
        Resp resposta;
        bool sai;
        QString mensagem;
    };
    const Caso casos[] = {{Resp::Achou, true, ""},
                          {Resp::NaoAchou, false, "CEP não encontrado!"},
                          {Resp::Falha, false, "Falha na Comunicação!"}};
    for (const Caso &c : casos) {
        // Prints the position in Resp, so the three cases show as 0, 2 and 3.
        SCOPED_TRACE(int(c.resposta));
        Abre(9001, [&](TF_Entidade2_Cliente *f) {
            f->qryCliente->FieldByName("CODIGO_SITUACAO").SetAsString("1");
            data::TQuery *q = f->qryLocalEntrega.get();
            // Runs inside the click on B_AdicionaLocal below, when Abre passes on the dialog that
            // it opens.
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2_Cliente_Local_Entrega *>(form);
                ASSERT_TRUE(d);
                // the service fills the address: street and district locked
                EXPECT_FALSE(d->dbeEndereco->Enabled());
                q->FieldByName("CEP").SetAsString("74003-010");
                Responde(c.resposta);
                dlg.ClearMessages();
                EXPECT_EQ(Dispatcher::Run(d->dbeCEP, [&] { d->dbeCEPExit(d->dbeCEP); }), c.sai);
                if (c.mensagem.isEmpty()) {
                    EXPECT_EQ(q->FieldByName("ENDERECO").AsString(), "AV. GOIAS");
                    EXPECT_EQ(q->FieldByName("BAIRRO").AsString(), "SETOR CENTRAL");
                    EXPECT_EQ(q->FieldByName("UF").AsString(), "GO");
                } else {
                    ASSERT_EQ(dlg.Messages().size(), 1u);
                    EXPECT_EQ(dlg.Last().text, c.mensagem);
                    // No street was typed here, so an empty one shows that a refused reply filled
                    // in nothing.
                    EXPECT_TRUE(q->FieldByName("ENDERECO").AsString().isEmpty());
                }
                // The place is dropped even when its code was found, which is why the table must
                // be empty after each case.
                d->Cancela();
                Fecha(d);
            };
            EXPECT_TRUE(Clica(f->B_AdicionaLocal));
            f->qryCliente->Cancel();
        });
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.local_entrega"), 0);
    }
}

} // namespace
