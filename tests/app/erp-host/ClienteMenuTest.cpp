// Cadastros → "Entidade" → a demo client → "&Detalhe" on "Cliente" opens the
// client record of the library (not the plain kind screen), whose tabs and
// dialogs open on the demo rows.
#include "entities/core/U_Entidade2.h"
#include "EntradaMenu.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Anexo.h"
#include "entities/kinds/client/U_Solicita_Alteracao_Limite_Credito.h"
#include "erp-host/Host.h"
#include "erp-host/HostMenus.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The host on the demo rows, working in `empresa`, the library handed over.
void IniciaHost(std::unique_ptr<host::Host> &h, int empresa = 1) {
    // The database is emptied and filled before the host connects, so each test starts from the
    // same rows whatever the previous one saved.
    testdb::Reset();
    // An ASSERT returns from the current function alone and needs it to be void. That is why the
    // host is handed back through a reference and the callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    // Company 1 unless the test asks for another; the rural-properties test passes 7.
    o.company = empresa;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    h = std::make_unique<host::Host>(o);
    // The steps run in this order and stop at the first that fails: the session rows need the
    // connection, and the library must be loaded before it is handed over.
    ASSERT_TRUE(h->Connect() && h->WriteSessionRows() && h->LoadLibrary() && h->HandOver());
}

// Opens the client once and presses its buttons in turn, with one handler answering the nested
// dialogs. Counts and states are stored in locals and checked after the entry returns.
TEST(ClienteMenu, TheEntityRecordOpensTheClientRecordWithItsTabsAndDialogs) {
    std::unique_ptr<host::Host> h;
    ASSERT_NO_FATAL_FAILURE(IniciaHost(h));
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Entidade");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList abas;
    int proprietarios = 0, locais = 0, anexos = 0, agentes = 0, contatos = 0, secoes = 0, certidoes = 0,
        ocorrencias = 0, fornecedores = 0, informacoes = 0, categorias = 0, contasEmpresa = 0;
    // The second flag starts as the opposite of what is expected, so the check fails if the client
    // screen is never reached.
    bool painelContaAnalitica = false, confirmaHabilitado = true;
    QString diasFixos;
    // Starts true for the same reason: it has to be turned off by the agent's record actually
    // opening.
    bool agenteGravavel = true;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", 1001)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            e->rbCliente->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            proprietarios = c->Q_Entidade2_Proprietario->RecordCount();
            locais = c->qryLocalEntrega->RecordCount();
            // Visits the pages that are both visible and enabled, in page order, and notes their
            // captions; the expected list thus fixes the order of the tabs as well.
            for (int i = 0; i < c->PageControl1->PageCount(); ++i) {
                ui::TTabSheet *t = c->PageControl1->Pages(i);
                if (!t->TabVisible() || !t->Enabled()) continue;
                c->PageControl1->SetActivePage(t);
                // The change handler is called by hand after the page is set, so its work is done
                // for each page visited.
                c->PageControl1Change(c->PageControl1);
                abas << t->Caption();
            }
            c->pcPreferencias->SetActivePage(c->tsDiasFixos);
            // A disabled field leaves diasFixos empty, so the expected "5,15,25" proves both the
            // value and that it can be edited.
            if (c->edtDiasVencimento->Enabled()) diasFixos = c->edtDiasVencimento->Text();
            agentes = c->Q_ClienteRepresentante->RecordCount();
            contatos = c->qryContatoCliente->RecordCount();
            secoes = c->Q_Secao->RecordCount();
            // From here the order of the clicks is the order of the expected form names. Each
            // click returns after its dialog has been handled and closed.
            c->B_ModificaProprietario->Click();
            c->B_ModificaLocal->Click();
            c->B_ModificaAgente->Click();
            // Opens the agent's own record, unlike the click before it, which opens the link
            // between client and agent.
            c->B_DetalhesAgente->Click();
            certidoes = c->qryCND->RecordCount();
            c->btnAlteraCND->Click();
            categorias = c->Q_CategoriaSaida->RecordCount();
            contasEmpresa = c->Q_ParametroConta->RecordCount();
            // The accounting page is brought to the front before its panel and confirm button are
            // read, as the tab walk ended on another page.
            c->PageControl1->SetActivePage(c->tsContabilidade);
            painelContaAnalitica = c->pnlContaAnalitica->Visible();
            confirmaHabilitado = c->B_Confirma->Enabled();
            c->B_ModificaCategoria->Click();
            ocorrencias = c->Q_Ocorrencia->RecordCount();
            c->B_ModificaOcorrencia->Click();
            fornecedores = c->Q_Entidade2_Fornecedor->RecordCount();
            informacoes = c->Q_Entidade2_Informacao->RecordCount();
            c->B_ModificaInformacao->Click();
            // Opens the attachments list, whose branch below opens the detail dialog in its turn;
            // these are the last two expected names.
            c->btnAnexarArquivo->Click();
            // Done after the last dialog, because the buttons above work on the open client
            // record.
            c->qryCliente->Cancel();
        } else if (auto *a = dynamic_cast<TF_Entidade2_Cliente_Anexo *>(f)) {
            anexos = a->MainTable->RecordCount();
            a->B_Altera->Click();
        } else if (f->Name() == "F_Entidade2_Representante") {
            // the agent's own record, read only
            agenteGravavel = dynamic_cast<TDetailGridBase *>(f)->B_Grava->Enabled();
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            // Takes the remaining dialogs, which are left without saving.
            d->Cancela();
        }
        f->Close();
    };
    it->open(h->Context(), true);
    EXPECT_FALSE(agenteGravavel);
    // The thirteen names compare as a sequence, so a dialog that is absent, repeated or out of
    // turn fails the test.
    EXPECT_EQ(dlg.ModalFormNames,
              (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Cliente",
                                    "F_Entidade2_Cliente_Proprietario", "F_Entidade2_Cliente_Local_Entrega",
                                    "F_Entidade2_Cliente_Agente", "F_Entidade2_Representante",
                                    "F_Entidade2_Cliente_CND", "F_Entidade2ClienteContaCategoria",
                                    "F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia",
                                    "F_Entidade2_Cliente_Informacao", "F_Entidade2_Cliente_Anexo",
                                    "F_Entidade2_Cliente_Anexo_Detalhe"}));
    // The list is closed: a tab that appears or vanishes under this company's settings is
    // reported, as is a renamed one.
    EXPECT_EQ(abas,
              (QStringList{"Dados pessoais", "Endereços", "Preferências", "CND", "Suframa", "Informações Comerciais",
                           "Contabilidade", "Rede",
                           "Agentes de Vendas",
                           "Bloqueios", "Ocorrências", "Informações", "Contatos", "Seções", "ECF", "Observações"}));
    EXPECT_EQ(agentes, 2); // the removed link is not listed
    EXPECT_EQ(contatos, 2);
    EXPECT_EQ(secoes, 2);
    EXPECT_EQ(certidoes, 2);
    EXPECT_EQ(categorias, 2);
    EXPECT_EQ(contasEmpresa, 2);
    // the current company creates client accounts; 1001 has its own there
    EXPECT_TRUE(painelContaAnalitica);
    EXPECT_FALSE(confirmaHabilitado);
    EXPECT_EQ(ocorrencias, 6); // every source
    EXPECT_EQ(fornecedores, 2);
    EXPECT_EQ(informacoes, 2); // of the first supplier
    EXPECT_EQ(diasFixos, "5,15,25");
    EXPECT_EQ(proprietarios, 2);
    EXPECT_EQ(locais, 2);
    EXPECT_EQ(anexos, 1);
    // the demo client's type asks for an owner and an agent, which it has
    for (const QString &t : dlg.Texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("É necessário incluir"))) << t.toStdString();
    h->Shutdown();
}

// Two menu entries are opened one after the other under one handler, first the entity with its
// client screen, then the credit request register.
TEST(ClienteMenu, CreditRequestsAndDependantsOpenOnTheDemoRowsAndTheRegisterFromItsEntry) {
    std::unique_ptr<host::Host> h;
    ASSERT_NO_FATAL_FAILURE(IniciaHost(h));
    // Issued after IniciaHost, which reloads the demo rows, and before a screen opens, so that
    // both settings are in force when the client screen is built.
    testdb::Exec("UPDATE vorna.config_vorna SET aprovacao_limite_credito = 1, controla_dependente = '1'");
    auto entrada = [](const char *caption) {
        return teste::EntradaMenu(QStringLiteral("Cadastros"), QString::fromUtf8(caption));
    };
    // Both entries are checked first because they are dereferenced below without another test.
    ASSERT_NE(entrada("&Entidade"), nullptr);
    ASSERT_NE(entrada("Solicitação de Limite de Crédito"), nullptr);
    ui::ScriptedDialogs dlg;
    int limites = 0, documentos = 0, dependentes = 0, solicitacoes = 0;
    bool credito = false;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", 1002)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            e->rbCliente->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            // The tab has to be visible and enabled; either one alone would not let the user work
            // in it.
            credito = c->tsCredito->TabVisible() && c->tsCredito->Enabled();
            limites = c->Q_Limite->RecordCount();
            documentos = c->Q_Documentacao->RecordCount();
            // Adds a document where the other two clicks modify an existing row, and comes first,
            // which is why the document dialog leads the three in the expected names.
            c->B_AdicionaDocumento->Click();
            dependentes = c->Q_Dependentes->RecordCount();
            c->B_ModificaLimite->Click();
            c->B_ModificaDependente->Click();
            c->qryCliente->Cancel();
        } else if (auto *r = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito *>(f)) {
            // The period has to be set before the search, which reads the two dates; the rows
            // counted are those found between the start of November and the end of December 2026.
            r->edtDataInicio->SetDate(QDate(2026, 11, 1));
            r->edtDataFinal->SetDate(QDate(2026, 12, 31));
            // The handlers of the register are called directly with the form as sender. The search
            // must come before the change, which opens the detail of a row it found.
            r->B_LocalizaClick(r);
            solicitacoes = r->MainTable->RecordCount();
            r->B_AlteraClick(r);
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            d->Cancela();
        }
        f->Close();
    };
    entrada("&Entidade")->open(h->Context(), true);
    // Starts after the first entry has closed all its windows, so the register's two names follow
    // the client's six in the list.
    entrada("Solicitação de Limite de Crédito")->open(h->Context(), true);
    EXPECT_EQ(dlg.ModalFormNames,
              (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Cliente",
                                    "F_Entidade2_Cliente_Documento_Credito",
                                    "F_Entidade2_Cliente_Solicitacao_Credito", "F_Entidade2_Cliente_Dependente",
                                    "F_Solicita_Alteracao_Limite_Credito",
                                    "F_Solicita_Alteracao_Limite_Credito_Detalhe"}));
    EXPECT_TRUE(credito);
    EXPECT_EQ(limites, 1);
    EXPECT_EQ(documentos, 1);
    EXPECT_EQ(dependentes, 2);
    EXPECT_EQ(solicitacoes, 8); // every state and origin of the demo
    h->Shutdown();
}

// Works in company 7 because the rural properties belong to an agricultural line of business.
TEST(ClienteMenu, TheRuralPropertiesTabOfAnAgriculturalCompanyOpensThePropertyScreen) {
    std::unique_ptr<host::Host> h;
    ASSERT_NO_FATAL_FAILURE(IniciaHost(h, 7)); // the feedlot, line of business "AGRI"
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Entidade");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    bool aba = false;
    int propriedades = 0;
    QString aberta;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", 1001)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            e->rbCliente->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            // Read when the client screen opens, before a click, so it shows the state the
            // company's settings gave the tab.
            aba = c->tsPropriedades->TabVisible() && c->tsPropriedades->Enabled();
            propriedades = c->Q_Propriedade->RecordCount();
            c->B_ModificaPropriedade->Click();
            c->qryCliente->Cancel();
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            // The general branch also serves forms that may have no main table, hence the test.
            // The name is read before Cancela, while the dialog still stands on the opened
            // property.
            if (d->MainTable) aberta = d->MainTable->FieldByName("Nome").AsString();
            d->Cancela();
        }
        f->Close();
    };
    it->open(h->Context(), true);
    EXPECT_TRUE(aba);
    EXPECT_EQ(propriedades, 2);
    // The count is expected rather than asserted, so the host is still shut down after a mismatch;
    // the condition below then keeps the index within the list.
    EXPECT_EQ(dlg.ModalFormNames.size(), 4u);
    if (dlg.ModalFormNames.size() == 4u) EXPECT_EQ(dlg.ModalFormNames[3], "F_PropriedadeRuralDetalhe");
    EXPECT_EQ(aberta, QStringLiteral("FAZENDA SANTA LÚCIA"));
    h->Shutdown();
}

} // namespace

namespace {

// The demo client's collection kinds and instructions, each opened in its
// dialog from "Preferências".
TEST(ClienteMenu, CollectionKindsAndInstructionsOpenOnTheDemoClient) {
    // The host comes from a fresh load of the demo, so changes made by the earlier tests are not
    // seen here.
    std::unique_ptr<host::Host> h;
    ASSERT_NO_FATAL_FAILURE(IniciaHost(h));
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Entidade");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList especies;
    int instrucoes = 0;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", 1001)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            e->rbCliente->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            c->PageControl1->SetActivePage(c->tsPreferencias);
            data::TQuery *q = c->Q_Especie_Cobranca.get();
            // Each entry pairs the kind's id with its default mark, for example an id followed by
            // "/Sim".
            for (q->First(); !q->Eof(); q->Next())
                especies << q->FieldByName("ID_ESPECIE_COBRANCA").AsString() + "/" +
                                q->FieldByName("DESCRICAO_PADRAO").AsString();
            instrucoes = c->Q_Instrucao_Cliente->RecordCount();
            // Each button is pressed with its own page in front: page 0 for the collection kinds,
            // page 1 for the instructions.
            c->pcPreferencias->SetActivePage(c->pcPreferencias->Pages(0));
            c->B_ModificaEspecie->Click();
            c->pcPreferencias->SetActivePage(c->pcPreferencias->Pages(1));
            c->B_ModificaInstrucao->Click();
            // Both dialogs were cancelled by the general branch, and the client edit is dropped
            // too, so nothing is saved.
            c->qryCliente->Cancel();
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            d->Cancela();
        }
        f->Close();
    };
    it->open(h->Context(), true);
    EXPECT_EQ(dlg.ModalFormNames,
              (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Cliente",
                                    "F_Entidade2_Cliente_Detalhe_Especie_Cobranca",
                                    "F_Entidade2_Cliente_Itens_Instrucao_Cobranca"}));
    EXPECT_EQ(especies.size(), 3);
    // The filter keeps the entries containing "/Sim"; one match among the three kinds means a
    // single default.
    EXPECT_EQ(especies.filter("/Sim").size(), 1);
    EXPECT_EQ(instrucoes, 2);
    h->Shutdown();
}

} // namespace
