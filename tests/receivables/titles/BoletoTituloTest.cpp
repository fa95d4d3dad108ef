// The slips of a receivable title: which slip actions the title allows and
// why they refuse, the slip-issue dialog over a recording slip run (base
// date, justification, value option, stored slip reused, e-mail, the batch
// mode's inconsistencies) and the record's batch new-slip walk.
#include "ReceberFixture.h"
#include "frame/forms/U_Preview.h"
#include "receivables/titles/BoletosTituloReceber.h"
#include "receivables/titles/HistoricoRecebimento.h"
#include "receivables/titles/RegrasBoletoTitulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include <QScopeGuard>
#include <QTemporaryDir>

using namespace recebertest;
using namespace ui;

namespace {

// Runs HabilitaBotoesBoleto over a table of title states. A collection kind CO or origin F enables
// all five buttons, and so does METODO_A with the kind flag set and no invoice. An authorisation
// code leaves view and send, even where the kind allows nothing. A title consulted from the
// collection parameters keeps at most the view button, and this wins over the authorisation code.
TEST(RegrasBoleto, EnablingFollowsKindOriginInvoiceAndAuthorisation) {
    struct Caso {
        const char *nome;
        receber::EstadoBoletoTitulo e;
        receber::BotoesBoleto b;
    };
    const receber::BotoesBoleto todos{true, true, true, true, true}, nenhum{};
    // The values are positional. Neighbouring booleans, such as kind and invoice or consulted and
    // authorisation, can be swapped without a compile error, so the order must follow the struct.
    auto e = [](bool especie, bool nota, const char *calculo, const char *tipo, const char *origem, bool consulta,
                bool autorizacao) {
        return receber::EstadoBoletoTitulo{especie, nota, calculo, tipo, origem, consulta, autorizacao};
    };
    const Caso casos[] = {
        {"kind, no invoice, METODO_A", e(true, false, "METODO_A", "CA", "D", false, false), todos},
        {"kind with invoice, METODO_A", e(true, true, "METODO_A", "CA", "D", false, false), nenhum},
        {"no kind, METODO_A", e(false, false, "METODO_A", "CA", "D", false, false), nenhum},
        {"other method", e(true, false, "METODO_B", "CA", "D", false, false), nenhum},
        {"collection kind CO", e(true, true, "METODO_B", "CO", "D", false, false), todos},
        {"billing origin, other kind", e(true, true, "METODO_B", "CA", "F", false, false), todos},
        {"consulted from the collection parameters", e(true, true, "METODO_B", "CO", "D", true, false),
         receber::BotoesBoleto{true, false, false, false, false}},
        {"consulted, nothing allowed", e(false, false, "", "CA", "D", true, false), nenhum},
        {"authorisation code", e(true, true, "METODO_B", "CO", "D", false, true),
         receber::BotoesBoleto{true, true, false, false, false}},
        {"authorisation code on a kind that allows nothing", e(false, false, "", "CA", "D", false, true),
         receber::BotoesBoleto{true, true, false, false, false}},
        {"consulted wins over the authorisation code", e(true, true, "", "CO", "D", true, true),
         receber::BotoesBoleto{true, false, false, false, false}},
    };
    for (const Caso &c : casos) {
        // Puts the case's name into each failure message, as the checks below are the same lines
        // for every case.
        SCOPED_TRACE(c.nome);
        const receber::BotoesBoleto b = receber::HabilitaBotoesBoleto(c.e);
        EXPECT_EQ(b.visualiza, c.b.visualiza);
        EXPECT_EQ(b.envia, c.b.envia);
        EXPECT_EQ(b.atualizar, c.b.atualizar);
        EXPECT_EQ(b.complementar, c.b.complementar);
        EXPECT_EQ(b.substituir, c.b.substituir);
    }
}

// Checks the functions that decide whether a slip action is refused. They return an empty optional
// when the action is allowed, otherwise the text to show with its error and abort flags. The texts
// are compared word for word, so a change of wording has to be made here as well.
TEST(RegrasBoleto, PreconditionsGiveTheirTextsAndIcons) {
    const QString historico = QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. "
                                             "Por favor utilize a opção Complementar!");
    // "Atualizar"
    EXPECT_FALSE(receber::RecusaAtualizarBoleto(false, false));
    // The arguments are receipt history, then changed value. With both true the history text is
    // the one given, so history is checked first.
    EXPECT_EQ(receber::RecusaAtualizarBoleto(true, true)->texto, historico);
    const auto valor = receber::RecusaAtualizarBoleto(false, true);
    // ASSERT and not EXPECT, because the lines below read through the optional and must not run on
    // an empty one.
    ASSERT_TRUE(valor);
    EXPECT_EQ(valor->texto, QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. "
                                           "Por favor utilize a opção Substituir ou Complementar!"));
    // A refusal that is no error is shown with the information icon, as the tab's test sees for
    // this same text.
    EXPECT_FALSE(valor->erro);

    // One row for the complement and substitute rules: processo is 'C' or 'S', and the last two
    // fields are the flags expected on the refusal.
    struct Caso {
        const char *nome;
        char processo;
        receber::EstadoComplementoBoleto e;
        const char *texto;   // nullptr: allowed
        bool erro, aborta;
    };
    // An open value of zero stands for a settled title; 150.00 for one still to be received.
    const data::Currency aberto = R("150.00"), zero;
    // The instruction number 44 is carried in the state only to come back inside the refusal
    // texts.
    auto e = [](bool boleto, bool origem, bool historico, bool retirada, data::Currency v) {
        return receber::EstadoComplementoBoleto{boleto, origem, historico, retirada, v, QStringLiteral("44")};
    };
    // The rows also fix the order of the checks: a missing slip first, then a title that was
    // itself born of a slip, then the receipt history, then the withdrawal and the open value. The
    // first complement row, for example, has both a slip origin and a history, yet the expected
    // text is the one about the missing slip. Only the origin refusals are errors that abort. At
    // value zero a substitute has a text of its own, while a complement shares one with the
    // missing withdrawal.
    const Caso casos[] = {
        {"complement without slip", 'C', e(false, true, true, true, aberto),
         "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!", false, false},
        {"substitute without slip", 'S', e(false, false, false, true, aberto),
         "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!", false, false},
        {"complement of a title born of a slip", 'C', e(true, true, true, true, aberto),
         "Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou "
         "Complementar! ",
         true, true},
        {"substitute of a title born of a slip", 'S', e(true, true, false, true, aberto),
         "Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou "
         "Complementar! ",
         true, true},
        {"complement without history", 'C', e(true, false, false, true, aberto),
         "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção "
         "Substituir!",
         false, false},
        {"substitute with history", 'S', e(true, false, true, true, aberto),
         "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
         "Complementar!",
         false, false},
        {"complement allowed", 'C', e(true, false, true, true, aberto), nullptr, false, false},
        {"substitute allowed", 'S', e(true, false, false, true, aberto), nullptr, false, false},
        {"complement without withdrawal", 'C', e(true, false, true, false, aberto),
         "Operação não permitida! O título não possui a instrução (44) de retirada do banco, ou já está baixado. Por "
         "favor verifique!",
         false, false},
        {"complement withdrawn at zero", 'C', e(true, false, true, true, zero),
         "Operação não permitida! O título não possui a instrução (44) de retirada do banco, ou já está baixado. Por "
         "favor verifique!",
         false, false},
        {"substitute withdrawn at zero", 'S', e(true, false, false, true, zero),
         "Operação não permitida porque o título já foi baixado. Por favor verifique!", false, false},
        {"substitute without withdrawal", 'S', e(true, false, false, false, aberto),
         "Operação não permitida! O título não possui a instrução (44) de retirada do banco. Por favor verifique!", false,
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = receber::RecusaComplementoBoleto(c.processo, c.e);
        // An allowed case expects an empty optional, and the loop must move on here because there
        // is no refusal to read.
        if (!c.texto) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r->erro, c.erro);
        EXPECT_EQ(r->aborta, c.aborta);
    }
    // The kind is padded to five digits in the text, so 7 becomes 00007. The batch tests build
    // their expected messages with this same function, which makes this the place where its
    // wording is pinned.
    EXPECT_EQ(receber::MensagemContaNaoHomologada("12345-6", 7),
              QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 12345-6 \", espécie de "
                             "cobrança 00007 e não será possível a emissão do boleto, por favor, contacte o administrador "
                             "do sistema!"));
}

// What the dialogs asked of the slip run, in order.
struct Gravacao {
    // One line of text per call that went through, in call order, so a test can compare the whole
    // sequence at once.
    QStringList chamadas;
    QString erro;              // GerarBoleto raises it
    // The answer DivergenciaHomologacao gives; the dialog passes it on to the record's
    // vErroHomologacao in batch mode.
    bool divergencia = false;
    // The result GerarNotificacaoEnvioBoleto returns; false makes the sending of the notice fail.
    bool notifica = true;
    bool armazena = false;     // GerarBoleto stores a slip for the title first
};

// Takes the place of the real slip run and writes down what it is asked instead of drawing slips.
// The factory can make a new one for each use, so nothing is kept in the object itself: settings
// and calls live in the Gravacao, which the fixture owns and which must outlive every emitter made
// over it.
class EmissorGravado : public receber::EmissorBoleto {
public:
    explicit EmissorGravado(Gravacao *g) : g_(g) {}
    // The order of the three steps matters. The optional stored slip comes first and the error
    // second, so a test with both set gets a failure after something was already written. The call
    // is recorded last, so a run that raises leaves no line in chamadas.
    bool GerarBoleto(const QString &Origem, const QString &Operacao, qint64 OpcaoValor, const QDate &DataBase,
                     const QString &Justificativa, bool Imprimir, bool BatchTela, qint64 Titulo) override {
        if (g_->armazena) {
            data::TQuery q;
            // The titles come from key list 10 in clausula_in, where the caller must have put
            // them. A title of 0 stores a slip for the whole list; any other key stores one only
            // if the list holds it.
            q.SQL() << QStringLiteral("INSERT INTO vorna_fin.titulo_receber_boleto (sequencial_titulo_receber,"
                                      " nome_arquivo, boleto_impresso, data_criacao) SELECT numero, 'pefin.pdf',"
                                      " convert_to('%PDF-pefin', 'UTF8'), now() FROM vorna.clausula_in WHERE chave = 10"
                                      " AND (CAST(:TITULO AS numeric) = 0 OR numero = CAST(:TITULO AS numeric))");
            q.ParamByName(QStringLiteral("TITULO")).SetValue(Titulo);
            q.ExecSQL();
        }
        if (!g_->erro.isEmpty()) throw data::Exception(g_->erro);
        // Gives lines such as "gera M I 0 - [] imprime um t9702": origin, operation, value option,
        // base date, justification in brackets, print or show, batch or single, title. A date that
        // is not valid is written as "-", so a missing date can be told from today's.
        g_->chamadas << QStringLiteral("gera %1 %2 %3 %4 [%5] %6 %7 t%8")
                            .arg(Origem, Operacao)
                            .arg(OpcaoValor)
                            .arg(DataBase.isValid() ? DataBase.toString(Qt::ISODate) : QStringLiteral("-"), Justificativa)
                            .arg(Imprimir ? "imprime" : "mostra", BatchTela ? "lote" : "um")
                            .arg(NaLista(Titulo));
        return true;
    }
    // Records the printing of a slip that is already stored, for example "guardado 9701 imprime";
    // it is a line of another form than a newly drawn slip, so tests can tell the two apart.
    bool ImprimeBoletoGerado(qint64 SequencialTitulo, bool Visualizar, bool) override {
        g_->chamadas << QStringLiteral("guardado %1 %2").arg(SequencialTitulo).arg(Visualizar ? "mostra" : "imprime");
        return true;
    }
    bool GerarNotificacaoEnvioBoleto(qint64 SequencialTitulo) override {
        g_->chamadas << QStringLiteral("notifica %1").arg(SequencialTitulo);
        return g_->notifica;
    }
    bool DivergenciaHomologacao() const override { return g_->divergencia; }

private:
    // the title the run issues: the one asked for, which key list 10 must
    // hold, or the whole key list
    static QString NaLista(qint64 titulo) {
        // The list is read as one sorted text such as "9711,9713". With title 0 that whole text is
        // the answer. Otherwise the key is looked for among the split entries, so a key that is
        // only a part of another does not match. A key that is not listed comes back as a sentence
        // saying so, which makes the comparison in the test fail with the cause in view.
        data::TQuery q;
        q.SQL() << QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM vorna.clausula_in"
                                  " WHERE chave = 10");
        q.Open();
        const QString lista = q.Fields(0)->AsString();
        if (titulo == 0) return lista;
        return lista.split(QLatin1Char(',')).contains(QString::number(titulo))
                   ? QString::number(titulo)
                   : QStringLiteral("%1 fora da lista 10 (%2)").arg(titulo).arg(lista);
    }
    // Not owned; it points to the fixture's gravacao.
    Gravacao *g_;
};

// Base of the dialog tests: seeds a bank with three accounts, puts the recording slip run in place
// of the real one and offers helpers to open the slip-issue dialog or to answer it when the batch
// opens it.
class Dialogo : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        // The rows have fixed keys and are inserted once per test process; a second insert would
        // collide. The tests therefore count on these rows staying in place between them.
        static bool semeado = false;
        if (!semeado) {
            // The accounts differ on purpose. 9711 is certified for kind 1 and goes to the slip
            // run, 9712 is certified but of the remittance type PM that goes to the registration
            // service, and 9713 has no certification row. Kind 2 is certified for none of them.
            const char *sql[] = {
                "INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (971, 'Banco dos Boletos')",
                "INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES"
                " (971, 971, '0971', 'Centro')",
                "INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
                " numero_conta, nome, tipo_remessa) VALUES (9711, 971, 1, '9711-0', 'Cobrança', 'CN'),"
                " (9712, 971, 1, '9712-0', 'Registrada', 'PM'), (9713, 971, 1, '9713-0', 'Sem homologação', 'CN')",
                "INSERT INTO vorna_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) VALUES"
                " (1, 9711), (1, 9712)",
            };
            for (const char *s : sql)
                testdb::Exec(QString::fromUtf8(s));
            semeado = true;
        }
        // Sending by mail is off at the start of each test, as one of them turns it on.
        testdb::Exec("UPDATE vorna_fin.parametros SET enviar_email_boleto = 0");
        // Installs the recording factory and keeps the one it replaces. The lambda holds this
        // fixture's address, so it must not stay installed after the test.
        anterior = receber::DefineFabricaEmissorBoleto([this] { return std::make_unique<EmissorGravado>(&gravacao); });
        // Read once for the test; the due dates, base dates and expected lines are all counted
        // from this day.
        hoje = DataServidor().date();
    }
    void TearDown() override {
        // Put back before the base class cleans up, so that nothing can create an emitter over a
        // fixture that is going away.
        receber::DefineFabricaEmissorBoleto(anterior);
        Receber::TearDown();
    }
    // A dialog over title `chave` (its base date open), shown as the user would.
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> Abre(qint64 chave) {
        // The caller owns the dialog through the unique_ptr. The title and the value option are
        // set before FormShow, which is called directly because no modal loop runs here.
        std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> d(
            CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, lista));
        d->setSequencialTitulo(double(chave));
        d->habilitaOpcaoValorDocumento(false);
        d->FormShow(d.get());
        return d;
    }
    // Writes today plus d days in the same ISO form the recorder uses, so Dia(0) is today and
    // Dia(2) the day after tomorrow.
    QString Dia(int d) const { return hoje.addDays(d).toString(Qt::ISODate); }
    // The batch's slip-issue dialog answered as the user would (a
    // justification, value option `opcao`, "Imprime"), counted in `mostrado`;
    // the divergence report closed (noted in `relatorio`).
    void RespondeDialogo(int opcao, int &mostrado, bool *relatorio = nullptr) {
        // The handler stays in dlg after this function returns. It keeps the option by value but
        // mostrado by reference and relatorio as a pointer, so both must live as long as the run
        // that calls it.
        dlg->OnModal = [opcao, &mostrado, relatorio](TCustomForm *f) {
            // The report window comes through the same handler, so it is sorted out first; it is
            // closed and not counted as a slip-issue dialog.
            if (dynamic_cast<TF_Preview *>(f)) {
                if (relatorio) *relatorio = true;
                f->Close();
                return;
            }
            auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto *>(f);
            // Inside the lambda this leaves only the handler, not the test, and keeps a window of
            // an unexpected type from being used as a null pointer.
            ASSERT_NE(d, nullptr);
            ++mostrado;
            // Justification and option are filled in before the click, because the click is what
            // checks them. The text has 22 characters, above the minimum of ten.
            d->mmJustificativa->SetText("Emissão em lote do mês");
            d->rdgValorDocumento->SetItemIndex(opcao);
            d->B_Imprime->Click();
        };
    }
    // GoogleTest builds a new fixture for each test, so every test starts with an empty record and
    // the default answers.
    Gravacao gravacao;
    receber::FabricaEmissorBoleto anterior;
    QDate hoje;
};

// These texts are shared by the view button's checks and compared in full.
const char *const kAvisoData = "ATENÇÃO: É necessário informar a Data Base. Por favor verifique.";
const char *const kAvisoJustificativa =
    "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.";

// Walks the single and the batch mode through the same checks, because a refused entry must show a
// message in both and must not count as an inconsistency of the title in either.
TEST_F(Dialogo, BaseDateAndJustificationAreCheckedThenTheSlipIsIssuedAndReused) {
    Titulo(9701, "S-1", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    for (const bool lote : {false, true}) {
        SCOPED_TRACE(lote ? "batch" : "single");
        auto d = Abre(9701);
        d->ImpressaoBoletoPelaTelaTituloReceber = lote;
        EXPECT_EQ(d->DataBase(), hoje);
        d->SetDataBase(QDate());
        // Nine characters, one short of the minimum. Date and justification are both wrong here,
        // and the warning about the date must come first.
        d->mmJustificativa->SetText("123456789");
        dlg->ClearMessages();
        d->B_Visualiza->Click();
        ASSERT_FALSE(dlg->Messages().empty());
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(kAvisoData));
        EXPECT_EQ(dlg->Last().type, mtWarning);
        d->SetDataBase(hoje);
        // With the date in place the nine characters are now what is refused.
        d->B_Visualiza->Click();
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(kAvisoJustificativa));
        EXPECT_TRUE(gravacao.chamadas.isEmpty());
        EXPECT_TRUE(Inconsistencias(9701).isEmpty());   // a refused check is no inconsistency
        // Ten characters is the shortest text accepted.
        d->mmJustificativa->SetText("1234567890");
        d->B_Visualiza->Click();
        EXPECT_EQ(gravacao.chamadas,
                  QStringList{QStringLiteral("gera M V 0 %1 [1234567890] mostra %2 t9701").arg(Dia(0), lote ? "lote" : "um")});
        // The dialog leaves the action, the base date and the justification on the list form. The
        // batch needs them there to issue the following titles without asking again.
        EXPECT_EQ(lista->ImprimeVisualiza, QStringLiteral("V"));
        EXPECT_EQ(lista->ImpressaoBoletoDataBase, hoje);
        EXPECT_EQ(lista->ImpressaoBoletoJustificativa, QStringLiteral("1234567890"));
        // Once a slip was issued its value option can no longer be changed.
        EXPECT_FALSE(d->rdgValorDocumento->Enabled());
        gravacao.chamadas.clear();
        if (!lote) {
            // the slip issued is printed from the store, not drawn again
            EXPECT_TRUE(d->getNovoBoletoGerado());
            // A second button on the same dialog: since the slip was generated a moment ago, the
            // recorder must see the stored slip printed and no second "gera" line.
            d->B_Imprime->Click();
            EXPECT_EQ(gravacao.chamadas, QStringList{"guardado 9701 imprime"});
            EXPECT_EQ(lista->ImprimeVisualiza, QStringLiteral("I"));
            gravacao.chamadas.clear();
        }
    }
}

TEST_F(Dialogo, OriginalValueOnlyIssuesWithoutDateOrJustification) {
    Titulo(9702, "S-2", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    auto d = Abre(9702);
    // Abre has already shown the dialog with the base date open, so the option is switched and
    // FormShow runs again to apply it.
    d->habilitaOpcaoValorDocumento(true);
    d->FormShow(d.get());
    EXPECT_TRUE(d->edtDataBase->ReadOnly());
    EXPECT_FALSE(d->edtDataBase->TabStop());
    EXPECT_FALSE(d->rdgValorDocumento->Enabled());
    // The base date is emptied, not only locked, which is why the recorded call below has "-" in
    // its place.
    EXPECT_FALSE(d->DataBase().isValid());
    d->B_Imprime->Click();
    // No justification was typed and none is asked for in this mode, hence the empty brackets.
    EXPECT_EQ(gravacao.chamadas, QStringList{"gera M I 0 - [] imprime um t9702"});
    // closed for the batch: justification too
    d->HabilitaDesabilitaComponentes(false);
    EXPECT_FALSE(d->mmJustificativa->Enabled());
    d->HabilitaDesabilitaComponentes(true);
    EXPECT_TRUE(d->mmJustificativa->Enabled());
    // Opening the fields again also puts today back into the base date that was empty before.
    EXPECT_EQ(d->DataBase(), hoje);
}

// With value option 2 the earliest base date is the later of the due date and today. Title 9703
// falls due in 12 days, so 12 is proposed; 9704 is 8 days overdue, so today is. Each has its own
// refusal text.
TEST_F(Dialogo, UpdatedValueTakesTheDueDateOrTodayAndRefusesAnEarlierBase) {
    Titulo(9703, "S-3", "100.00", 12, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    Titulo(9704, "S-4", "100.00", -8, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    struct Caso {
        qint64 chave;
        int proposta;   // days from today
        const char *recusa;
    };
    for (const Caso &c : {Caso{9703, 12, "A Data Base não pode ser menor que a data de vencimento!"},
                          Caso{9704, 0, "A Data Base não pode ser menor que a data corrente!"}}) {
        SCOPED_TRACE(c.chave);
        gravacao.chamadas.clear();
        auto d = Abre(c.chave);
        d->mmJustificativa->SetText("Cliente pediu o valor de hoje");
        // Choosing the option is what moves the base date; the dialog opened with today in it.
        d->rdgValorDocumento->SetItemIndex(2);
        EXPECT_EQ(d->DataBase(), hoje.addDays(c.proposta));
        // One day before the proposal, which is day 11 for the first title and yesterday for the
        // second, is already too early.
        d->SetDataBase(hoje.addDays(c.proposta - 1));
        dlg->ClearMessages();
        d->B_Visualiza->Click();
        EXPECT_EQ(dlg->Last().text, QString::fromUtf8(c.recusa));
        EXPECT_EQ(dlg->Last().type, mtInformation);
        EXPECT_TRUE(gravacao.chamadas.isEmpty());
        // A later date is free to choose: day 15 for the first title and day 3 for the second, and
        // the slip run must receive that date, not the proposed one.
        d->SetDataBase(hoje.addDays(c.proposta + 3));
        d->B_Visualiza->Click();
        EXPECT_EQ(gravacao.chamadas, QStringList{QStringLiteral("gera M V 2 %1 [Cliente pediu o valor de hoje] mostra um t%2")
                                                     .arg(Dia(c.proposta + 3))
                                                     .arg(c.chave)});
    }
}

// Follows the send button from hidden, through the first sending that issues the slip and then
// notifies, to a sending that finds the slip there and only notifies.
TEST_F(Dialogo, SendIsOfferedOnlyWhenTheCompanySendsSlipsByMail) {
    Titulo(9705, "S-5", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    EXPECT_FALSE(Abre(9705)->B_Envia->Visible());
    testdb::Exec("UPDATE vorna_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1");
    // A new dialog is opened because the parameter was changed after the first one had been shown.
    auto d = Abre(9705);
    EXPECT_TRUE(d->B_Envia->Visible());
    EXPECT_TRUE(d->B_Envia->Enabled());
    // Five characters, so the send button refuses as the other two do, but with a text of its own.
    d->mmJustificativa->SetText("curta");
    d->B_Envia->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por "
                                               "favor verifique."));
    d->mmJustificativa->SetText("Envio pedido pelo cliente");
    d->B_Envia->Click();
    // The slip has to be issued before the notice about it is made. The operation is N, and the
    // slip is neither printed nor recorded as a batch.
    EXPECT_EQ(gravacao.chamadas,
              (QStringList{QStringLiteral("gera M N 0 %1 [Envio pedido pelo cliente] mostra um t9705").arg(Dia(0)),
                           "notifica 9705"}));
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"));
    EXPECT_EQ(dlg->Last().type, mtInformation);
    // the slip exists: only the notice, which now fails
    gravacao.chamadas.clear();
    // From here the notice fails. The slip itself stays issued, so a user who fills in the address
    // only needs to send again.
    gravacao.notifica = false;
    d->B_Envia->Click();
    EXPECT_EQ(gravacao.chamadas, QStringList{"notifica 9705"});
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Não foi possível gerar a notificação. Verifique se o email do "
                                               "destinatário para o tipo Financeiro está preenchido!"));
    EXPECT_EQ(dlg->Last().type, mtError);
}

// The same failure of the slip run has two ways out. In a single issue it is shown to the user; in
// the batch it is noted on the title without a message, so the run can go on.
TEST_F(Dialogo, ErrorsAreShownAloneAndBecomeInconsistenciesInTheBatch) {
    Titulo(9706, "S-6", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    Titulo(9707, "S-7", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9712");
    gravacao.erro = QStringLiteral("Conta sem convênio");
    auto d = Abre(9706);
    d->mmJustificativa->SetText("Segunda via do boleto");
    dlg->ClearMessages();
    d->B_Imprime->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Conta sem convênio"));
    EXPECT_EQ(dlg->Last().type, mtError);
    // A failed issue must not count as generated, otherwise the next click would try to print a
    // stored slip that does not exist.
    EXPECT_FALSE(d->getNovoBoletoGerado());
    EXPECT_TRUE(Inconsistencias(9706).isEmpty());
    // The dialog stays open and is only switched to batch mode, so the same title and error take
    // the other way.
    d->ImpressaoBoletoPelaTelaTituloReceber = true;
    gravacao.divergencia = true;
    dlg->ClearMessages();
    d->B_Imprime->Click();
    EXPECT_TRUE(dlg->Messages().empty());
    EXPECT_EQ(Inconsistencias(9706), QStringList{"Conta sem convênio"});
    // The flag on the record form tells the end of a batch run that a divergence was met.
    EXPECT_TRUE(lista->F_Titulo_Receber_Novo_Detalhe->vErroHomologacao);
    // an account of the registration service goes to the service, not to
    // the slip run: without the service's settings it says so, sending nothing
    gravacao.erro.clear();
    // Account 9712 is the one of type PM. The error was cleared before, so the message below can
    // only come from the registration service. This needs a test environment in which the
    // service's settings are not filled in.
    auto r = Abre(9707);
    r->mmJustificativa->SetText("Segunda via do boleto");
    r->B_Visualiza->Click();
    EXPECT_TRUE(gravacao.chamadas.isEmpty());
    // Only the beginning is compared, up to the first missing setting.
    EXPECT_TRUE(dlg->Last().text.startsWith(QStringLiteral("O registro de boletos não está configurado: falta "
                                                           "ERP_PLUGBOLETO_URL")))
        << dlg->Last().text.toStdString();
}

// One run over six titles, where each meets a different fate: issued through the dialog, refused
// for its kind, issued with the choices already made, refused for its account, refused for having
// none, and printed from the store.
TEST_F(Dialogo, BatchIssuesThroughTheShownDialogThenWithTheSameChoices) {
    Titulo(9711, "L-1", "100.00", 3, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    Titulo(9712, "L-2", "100.00", 4, "id_especie_cobranca = 2, sequencial_conta_corrente = 9711");   // not CO
    Titulo(9713, "L-3", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    Titulo(9714, "L-4", "100.00", 6, "id_especie_cobranca = 1, sequencial_conta_corrente = 9713");   // not homologated
    Titulo(9715, "L-5", "100.00", 7, "id_especie_cobranca = 1");                                    // no account
    Titulo(9716, "L-6", "100.00", 8, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");   // has a slip
    Boleto(9716);
    Pesquisa(true, true, true);
    // The ticks belong to the list, so the search must have filled it before; each key is located
    // first to make sure that the row is there.
    for (qint64 k : {9711, 9712, 9713, 9714, 9715, 9716}) {
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", k));
        lista->Marca(k, true);
    }
    int mostrado = 0;
    bool relatorio = false;
    // Option 1 is not the option used elsewhere in the batch tests, so finding it in the second
    // issued line shows that the choice was carried over from the first title.
    RespondeDialogo(1, mostrado, &relatorio);
    // The answer is laid ready before the click, for the question the batch asks at its start.
    dlg->Answer(mrYes);
    lista->b_Boleto->Click();
    EXPECT_EQ(mostrado, 1);   // once per run
    // the first through the dialog, the third with its choices, the stored slip printed again
    const QString escolha = QStringLiteral("gera M I 1 %1 [Emissão em lote do mês] imprime lote t%2");
    // The first arg fills the date and the second the title, giving for example "... imprime lote
    // t9711" and then the same line with t9713. The refused titles between them have no line at
    // all.
    EXPECT_EQ(gravacao.chamadas, (QStringList{escolha.arg(Dia(0)).arg(9711), escolha.arg(Dia(0)).arg(9713),
                                              "guardado 9716 imprime"}));
    EXPECT_EQ(Inconsistencias(9712), QStringList{"Somente é permitido gerar boletos para títulos de Espécie Cobrança do "
                                                 "Tipo Cobrança!"});
    EXPECT_EQ(Inconsistencias(9714), QStringList{receber::MensagemContaNaoHomologada("9713-0", 1)});
    EXPECT_EQ(Inconsistencias(9715), QStringList{"Não foi informado a Conta Corrente no Título a Receber!"});
    // an account not certified: the divergence report closes the run (headings only)
    EXPECT_TRUE(relatorio);
    EXPECT_TRUE(Inconsistencias(9711).isEmpty());
    // The run must undo its own state: batch mode off again and the grid open, or the next single
    // slip would hide its errors as inconsistencies.
    EXPECT_FALSE(lista->F_Titulo_Receber_Novo_Detalhe->ImpressaoBoletoPelaTelaTituloReceber);
    EXPECT_TRUE(lista->grd_TituloReceber->Enabled());
}

// The batch's receipt check over many titles at once finds the titles whose
// receipt history (as the record reads it for one title) has a row.
TEST_F(Dialogo, ReceiptsOfManyTitlesAreThoseEachHistoryShows) {
    // These tables are cleaned by key range, because the receipts are inserted with fixed keys and
    // would collide with rows left by an interrupted earlier run.
    auto limpa = [] {
        for (const char *t : {"vorna_fin.recebimento_titulo", "vorna_fin.recebimento_titulo_cheque",
                              "vorna_ger.recebimento_fatura_wf"})
            testdb::Exec(QStringLiteral("DELETE FROM %1 WHERE sequencial_titulo_receber BETWEEN 9751 AND 9759")
                             .arg(QLatin1String(t)));
    };
    limpa();
    // Runs the cleanup when the test is left in any way, also through a failed ASSERT or an
    // exception.
    auto volta = qScopeGuard(limpa);
    struct Caso {
        qint64 chave;
        const char *recebimento;   // the statement that gives the title its receipt (none: nullptr)
        bool tem;
    };
    // One title for each source a receipt can come from: the receipt itself, a cheque, an invoice
    // receipt and one awaiting approval ('P'). A write-off with no receipt row counts as history
    // too. A refused request ('R') does not.
    const Caso casos[] = {
        {9751, nullptr, false},
        {9752, "INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
               " valor_bruto, valor_liquido, data) VALUES (97520, 9752, 10, 10, current_date)",
         true},
        {9753, "INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
               " valor_bruto, valor_liquido, data) VALUES (97530, 9753, 10, 10, current_date)",
         true},
        {9754, "INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, valor_bruto,"
               " valor_liquido, data) VALUES (97540, 9754, 10, 10, current_date)",
         true},
        {9755, "INSERT INTO vorna_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber,"
               " valor_bruto, valor_liquido, situacao) VALUES (97550, 9755, 10, 10, 'P')",
         true},
        // approved or refused: the approval's own receipt, or none
        {9756, "INSERT INTO vorna_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber,"
               " valor_bruto, valor_liquido, situacao) VALUES (97560, 9756, 10, 10, 'R')",
         false},
        // written off without a receipt
        {9757, "UPDATE vorna_fin.titulo_receber SET data_baixa = current_date, valor_recebido = 100"
               " WHERE sequencial_titulo_receber = 9757",
         true},
    };
    QList<qint64> chaves;
    for (const Caso &c : casos) {
        Titulo(c.chave, QStringLiteral("R-%1").arg(c.chave), "100.00", 5, "id_especie_cobranca = 1");
        // The title must exist before its statement runs; for 9757 that statement is an update of
        // the title itself.
        if (c.recebimento) testdb::Exec(QString::fromUtf8(c.recebimento));
        chaves << c.chave;
    }
    chaves << 9759;   // no such title
    // One call for the whole list, against which the loop below sets the query for a single title.
    const QSet<qint64> juntos = TF_Titulo_Receber_Novo_Detalhe::TitulosComRecebimento(chaves);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        data::TQuery historico;
        historico.SQL() << receber::ConsultaHistoricoRecebimento();
        historico.ParamByName(QStringLiteral("sequencial")).SetValue(c.chave);
        historico.Open();
        // Both answers are held to the expected value and not only to each other, so an error
        // shared by the two would still be seen. A new source of receipts has to be added to both.
        EXPECT_EQ(!historico.IsEmpty(), c.tem);
        EXPECT_EQ(juntos.contains(c.chave), c.tem);
    }
    EXPECT_FALSE(juntos.contains(9759));
    // The empty list is a case of its own, as a batch can end up with no title to ask about.
    EXPECT_TRUE(TF_Titulo_Receber_Novo_Detalhe::TitulosComRecebimento({}).isEmpty());
}

// Ticked together, a mix of titles that pass and fail each check is refused
// title by title as each one is when it runs alone: the same titles, the
// same messages, the same slips; the run stops at the first title that needs
// another action and leaves the titles after it as they were.
TEST_F(Dialogo, BatchRefusesTheSameTitlesWithTheSameMessagesAsOneByOne) {
    // The fiscal documents point to the outgoing notes through sequencial_nota_saida, so they are
    // deleted before the notes.
    auto limpa = [] {
        testdb::Exec("DELETE FROM vorna_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN 9761 AND 9779");
        testdb::Exec("DELETE FROM vorna_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 9761 AND 9779");
        testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 9761 AND 9779");
        testdb::Exec("DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 9761 AND 9779");
    };
    limpa();
    auto volta = qScopeGuard(limpa);
    // An instruction whose campo_modificacao is 'V' marks a change of the title's value. It is
    // used at the end of the test; other tests insert the same key, hence ON CONFLICT.
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                 " tipo_complemento, atualiza_titulo) VALUES (9792, 'Valor', 'V', 'N', 1) ON CONFLICT DO NOTHING");
    const char *cobranca = "id_especie_cobranca = 1, sequencial_conta_corrente = 9711";
    Titulo(9761, "M-1", "100.00", 1, cobranca);                                                     // issued
    Titulo(9762, "M-2", "100.00", 2, cobranca);                                                     // invoice refused
    Titulo(9763, "M-3", "100.00", 3, cobranca);                                                     // first invoice authorised
    Titulo(9764, "M-4", "100.00", 4, cobranca);                                                     // first invoice refused
    Titulo(9765, "M-5", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9712");  // the service's
    Titulo(9766, "M-6", "100.00", 6, "id_especie_cobranca = 1, sequencial_conta_corrente = 9713");  // not homologated
    Titulo(9767, "M-7", "100.00", 7, "id_especie_cobranca = 2");                                    // not CO
    Titulo(9768, "M-8", "100.00", 8, cobranca);                                                     // issued
    Titulo(9769, "M-9", "100.00", 9, cobranca);                                                     // a receipt: stops
    Titulo(9770, "M-10", "100.00", 10, cobranca);                                                   // after the stop
    // invoices: 9762 its only one pending; 9763 authorised then cancelled; 9764 the other way round
    testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota) VALUES"
                 " (9762, 1, 762), (9763, 1, 763), (9764, 1, 764)");
    // Where a title's note has two documents the first one decides. 9763 has 7630 authorised
    // before 7631 cancelled and passes. 9764 has 7640 cancelled before 7641 authorised and is
    // refused with the number 7640.
    testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, numero_documento, situacao)"
                 " VALUES (9762, 9762, 7620, 'P'), (9763, 9763, 7630, 'A'), (9764, 9763, 7631, 'C'),"
                 " (9765, 9764, 7640, 'C'), (9766, 9764, 7641, 'A')");
    // This relation is the path from a title to its note and so to the documents above.
    testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido,"
                 " sequencial_nota_saida) VALUES (9762, 1, 9762), (9763, 1, 9763), (9764, 1, 9764)");
    testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
                 " valor_bruto, valor_liquido, data) VALUES (97690, 9769, 10, 10, current_date)");
    const QList<qint64> todos{9761, 9762, 9763, 9764, 9765, 9766, 9767, 9768, 9769, 9770};
    // Each title gets an old inconsistency, so that afterwards one can see which titles the run
    // reached: those have it removed or replaced, the others still show it.
    for (qint64 k : todos) lista->InsereInconsistencia(QStringLiteral("antiga"), double(k));

    int mostrado = 0;
    RespondeDialogo(0, mostrado);
    // the run over the ticked titles: what it stopped with
    auto roda = [&](const QList<qint64> &marcados) {
        // Each run searches again, so the list holds the titles as they are now, and starts with
        // an empty record and a dialog count of zero. The result is the message of the exception
        // that stopped the run, or an empty text when it came to its end.
        Pesquisa(true, true, true);
        for (qint64 k : marcados) {
            // EXPECT is needed here, because ASSERT returns without a value and this lambda
            // returns a QString.
            EXPECT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", k)) << k;
            lista->Marca(k, true);
        }
        gravacao.chamadas.clear();
        mostrado = 0;
        dlg->Answer(mrYes);
        try {
            lista->b_Boleto->Click();
        } catch (const data::Exception &e) {
            return e.Message();
        }
        return QString();
    };
    const QString recebido = QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. "
                                            "Por favor utilize a opção Complementar!");
    EXPECT_EQ(roda(todos), recebido);
    // 9761 is the first title to pass all checks and opens the dialog; 9763 and 9768 take its
    // choices.
    EXPECT_EQ(mostrado, 1);
    const QString emite = QStringLiteral("gera M I 0 %1 [Emissão em lote do mês] imprime lote t%2").arg(Dia(0));
    // Copied, because the single runs below empty and refill gravacao.chamadas.
    const QStringList juntos = gravacao.chamadas;
    // The run went on past five refusals between 9761 and 9768, and stopped at 9769 before
    // anything was issued for it or for 9770.
    EXPECT_EQ(juntos, (QStringList{emite.arg(9761), emite.arg(9763), emite.arg(9768)}));
    QMap<qint64, QStringList> problemas;
    // Kept before the single runs write the inconsistencies again; it is what each of them is
    // compared with.
    for (qint64 k : todos) problemas[k] = Inconsistencias(k);
    const QStringList nada;
    EXPECT_EQ(problemas[9761], nada);
    EXPECT_EQ(problemas[9762], QStringList{"Só é possível visualizar o boleto se a Nota Fiscal 7620 estiver Autorizada!"});
    EXPECT_EQ(problemas[9763], nada);
    EXPECT_EQ(problemas[9764], QStringList{"Só é possível visualizar o boleto se a Nota Fiscal 7640 estiver Autorizada!"});
    ASSERT_EQ(problemas[9765].size(), 1);
    EXPECT_TRUE(problemas[9765][0].startsWith(QStringLiteral("O registro de boletos não está configurado")))
        << problemas[9765][0].toStdString();
    EXPECT_EQ(problemas[9766], QStringList{receber::MensagemContaNaoHomologada("9713-0", 1)});
    EXPECT_EQ(problemas[9767], QStringList{"Somente é permitido gerar boletos para títulos de Espécie Cobrança do "
                                           "Tipo Cobrança!"});
    EXPECT_EQ(problemas[9768], nada);
    EXPECT_EQ(problemas[9769], nada);   // its old one went before it stopped the run
    EXPECT_EQ(problemas[9770], QStringList{"antiga"});   // not reached

    // each title alone
    for (qint64 k : todos) {
        // The batch never came to 9770, so there is no result to compare it with; alone it has
        // nothing that would refuse it.
        if (k == 9770) continue;
        SCOPED_TRACE(k);
        // The single run must remove or replace the old entry just as the batch did.
        lista->InsereInconsistencia(QStringLiteral("antiga"), double(k));
        // Only 9769, the title with a receipt, stops its own run with a message; for the others
        // the text is empty.
        EXPECT_EQ(roda({k}), k == 9769 ? recebido : QString());
        EXPECT_EQ(Inconsistencias(k), problemas[k]);
        QStringList sozinho;
        for (const QString &c : juntos)
            if (c.endsWith(QStringLiteral(" t%1").arg(k))) sozinho << c;
        // The expected calls are the batch's lines that end in this title's key: one for 9761,
        // none for 9762. The space before the "t" in the filter ties the match to the start of the
        // key.
        EXPECT_EQ(gravacao.chamadas, sozinho);
    }

    // a title another station gave a slip and a value change after the list
    // was read: the batch stops at it as the title alone would
    Pesquisa(true, true, true);
    for (qint64 k : {9768, 9770}) {
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", k));
        lista->Marca(k, true);
    }
    // The list was read and the titles ticked before these rows are written, so the run can only
    // notice them by asking the database again.
    Boleto(9770);
    testdb::Exec("INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                 " codigo_instrucao_cobranca, data) VALUES (9770, 9770, 9792, current_date)");
    gravacao.chamadas.clear();
    dlg->Answer(mrYes);
    QString parada;
    try {
        lista->b_Boleto->Click();
    } catch (const data::Exception &e) {
        parada = e.Message();
    }
    EXPECT_EQ(parada, QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. "
                                     "Por favor utilize a opção Substituir ou Complementar!"));
    // 9768 comes first and is issued; 9770 stops the run and gets no slip.
    EXPECT_EQ(gravacao.chamadas, QStringList{emite.arg(9768)});
    // The old entry of 9770, untouched by the first batch, is gone now: a title's entries are
    // cleared when the run reaches it, before the check that stops it.
    EXPECT_TRUE(Inconsistencias(9770).isEmpty());
}

// The first title's dialog closed without a choice ends the run: the titles
// before it got their problems anew, those after it keep theirs and get no
// slip.
TEST_F(Dialogo, BatchLeftWithoutAChoiceLeavesTheLaterTitlesAsTheyWere) {
    Titulo(9781, "N-1", "100.00", 1, "id_especie_cobranca = 2");   // not CO
    Titulo(9782, "N-2", "100.00", 2, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    Titulo(9783, "N-3", "100.00", 3, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    Titulo(9784, "N-4", "100.00", 4, "id_especie_cobranca = 1");   // no account
    // As in the test above, the old entry shows afterwards which titles the run reached.
    for (qint64 k : {9781, 9782, 9783, 9784}) lista->InsereInconsistencia(QStringLiteral("antiga"), double(k));
    Pesquisa(true, true, true);
    for (qint64 k : {9781, 9782, 9783, 9784}) {
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", k));
        lista->Marca(k, true);
    }
    int mostrado = 0;
    // Closes whatever window opens without filling in or clicking anything, as a user does who
    // gives up.
    dlg->OnModal = [&](TCustomForm *f) {
        ++mostrado;
        f->Close();
    };
    dlg->Answer(mrYes);
    lista->b_Boleto->Click();
    // 9781 is refused for its kind before any dialog is needed, so the dialog belongs to 9782.
    // Once it is closed, none opens for 9783.
    EXPECT_EQ(mostrado, 1);
    EXPECT_TRUE(gravacao.chamadas.isEmpty());
    EXPECT_EQ(Inconsistencias(9781), QStringList{"Somente é permitido gerar boletos para títulos de Espécie Cobrança do "
                                                 "Tipo Cobrança!"});
    // The run had reached 9782 and cleared its old entry; giving up is not noted as a problem.
    EXPECT_TRUE(Inconsistencias(9782).isEmpty());
    EXPECT_EQ(Inconsistencias(9783), QStringList{"antiga"});
    // 9784 has no account and would have got a new message if the run had come this far.
    EXPECT_EQ(Inconsistencias(9784), QStringList{"antiga"});
}

// Works the buttons of the slip tab on four titles and expects a refusal or a question each time.
// The rules are tested on their own above; this checks that the tab feeds them the right facts
// about the title.
TEST_F(Dialogo, TabActionsCheckTheTitleBeforeAnySlip) {
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                 " tipo_complemento, atualiza_titulo) VALUES (9791, 'Baixa', NULL, NULL, 0), (9792, 'Valor', 'V', 'N', 1)"
                 " ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING");
    // This parameter names the instruction that counts as withdrawal from the bank, and its number
    // appears in the refusal texts.
    testdb::Exec("UPDATE vorna_ven.parametros SET codigo_instrucao_cancelamento = 9791 WHERE codigo_empresa = 1");
    Titulo(9731, "T-1", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");   // no slip
    Titulo(9732, "T-2", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");   // value changed
    Titulo(9733, "T-3", "100.00", 5, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");   // withdrawal
    Titulo(9734, "T-4", "100.00", 5, "id_especie_cobranca = 2");                                    // portfolio kind
    for (qint64 k : {9732, 9733})
        Boleto(k);
    // 9732 gets the value change 9792 and 9733 the withdrawal 9791, so each has the fact that the
    // other lacks.
    testdb::Exec("INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                 " codigo_instrucao_cobranca, data) VALUES (9732, 9732, 9792, current_date), (9733, 9733, 9791, current_date)");
    TF_Titulo_Receber_Novo_Detalhe *detalhe = lista->F_Titulo_Receber_Novo_Detalhe;
    // Opens the record on the located title and goes to the slip tab. The change handler is called
    // by hand after the page is set, so the tab's data is loaded for this title.
    auto abre = [&](qint64 chave) {
        Pesquisa(true, true, true);
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", chave));
        detalhe->FormShow(detalhe);
        detalhe->PageControl1->SetActivePage(detalhe->TabBoleto);
        detalhe->PageControl1Change(detalhe->PageControl1);
    };
    abre(9734);
    EXPECT_FALSE(detalhe->btnVisualizaBoleto->Enabled());
    EXPECT_FALSE(detalhe->btnSubstituirBoleto->Enabled());
    abre(9731);
    EXPECT_TRUE(detalhe->btnNovoBoleto->Enabled());
    dlg->ClearMessages();
    // The answer No goes to the offer to generate the missing slip, so the click ends there.
    dlg->Answer(mrNo);
    detalhe->btnVisualizaBoleto->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"));
    detalhe->btnComplementar->Click();
    EXPECT_EQ(dlg->Last().text,
              QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"));
    abre(9732);
    EXPECT_EQ(detalhe->qryTituloReceberBoleto->RecordCount(), 1);
    detalhe->btnNovoBoleto->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação não permitida porque o valor original do título já foi "
                                               "modificado. Por favor utilize a opção Substituir ou Complementar!"));
    EXPECT_EQ(dlg->Last().type, mtInformation);
    // 9732 has an instruction, but 9792 is not the withdrawal instruction 9791, so substituting is
    // still refused.
    detalhe->btnSubstituirBoleto->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação não permitida! O título não possui a instrução (9791) de "
                                               "retirada do banco. Por favor verifique!"));
    abre(9733);
    // The withdrawal of 9733 is in order, but the history is checked before it, and without a
    // receipt the way is to substitute.
    detalhe->btnComplementar->Click();   // no receipt history
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação não permitida porque o título não possui histórico de "
                                               "recebimento! Por favor utilize a opção Substituir!"));
    // None of the clicks above came as far as the slip run.
    EXPECT_TRUE(gravacao.chamadas.isEmpty());
}

// The slip of a Serasa item is drawn over a title that exists only for that purpose. The test
// checks that the slip ends up on the item, that no such title remains, and that a failure half
// way leaves both as they were.
TEST_F(Dialogo, SerasaSlipOfAClosedBatchIsKeptOnTheItemAndLeavesNoTitle) {
    Titulo(9741, "P-1", "300.00", -30, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    Titulo(9742, "P-2", "200.00", -20, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711");
    // Documents, then items, then batches: each table refers to the one after it.
    for (const char *t : {"vorna_fin.serasa_pefin_item_documento", "vorna_fin.serasa_pefin_item", "vorna_fin.serasa_pefin"})
        testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // Batch 1 has no closing date and is open; batch 2 is closed.
    testdb::Exec("INSERT INTO vorna_fin.serasa_pefin (id_serasa_pefin, codigo_empresa, numero_remessa, data_fechamento,"
                 " usuario_fechamento) VALUES (1, 1, 71, NULL, NULL), (2, 1, 72, now(), 'OPERADOR')");
    testdb::Exec("INSERT INTO vorna_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, codigo_empresa,"
                 " indicador_tipo_comunicado, data_emissao, data_vencimento, data_base, valor_boleto, numero_titulo)"
                 " VALUES (11, 1, 1, 'B', current_date, current_date + 10, current_date, 510.00, 'PEFIN-11'),"
                 " (12, 2, 1, 'B', current_date, current_date + 10, current_date + 2, 520.00, 'PEFIN-12')");
    // Item 12 stands for both titles, and title 9741 belongs to an item of each batch.
    testdb::Exec("INSERT INTO vorna_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento,"
                 " id_serasa_pefin_item, sequencial_titulo_receber) VALUES (1, 11, 9741), (2, 12, 9742), (3, 12, 9741)");
    TF_Titulo_Receber_Novo_Detalhe *detalhe = lista->F_Titulo_Receber_Novo_Detalhe;
    auto abre = [&](qint64 chave) {
        Pesquisa(true, true, true);
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", chave));
        detalhe->FormShow(detalhe);
        detalhe->PageControl1->SetActivePage(detalhe->TabSerasa);
        detalhe->PageControl1Change(detalhe->PageControl1);
    };
    // Counted over the whole table, so a leftover title is noticed whatever key it was given.
    const int titulos = Conta("SELECT count(*) FROM vorna_fin.titulo_receber");
    abre(9742);
    EXPECT_EQ(detalhe->Q_OrigemSerasa->RecordCount(), 2);   // both titles of item 12
    ASSERT_TRUE(detalhe->btnVisualizaBoletoSerasa->Enabled());
    // a failure after the slip: the item and the titles as before
    gravacao.armazena = true;
    gravacao.erro = QStringLiteral("Falha na impressão");
    // The recorder stores the slip and then raises, so what was written before the failure must be
    // undone.
    EXPECT_THROW(detalhe->btnVisualizaBoletoSerasa->Click(), data::Exception);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber"), titulos);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.serasa_pefin_item WHERE boleto_impresso IS NOT NULL"
                    " OR sequencial_titulo_gerado IS NOT NULL"),
              0);
    gravacao.erro.clear();
    // The same click again, now without the error: the failed attempt must not stand in the way of
    // a new one.
    detalhe->btnVisualizaBoletoSerasa->Click();
    EXPECT_EQ(gravacao.chamadas.size(), 1);
    // The base date is the item's own, two days from now, and not today. Only the beginning is
    // compared, because the line ends in the key of the temporary title, which is not known here.
    EXPECT_TRUE(gravacao.chamadas.value(0).startsWith(QStringLiteral("gera M N 0 %1 [] mostra").arg(Dia(2))));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber"), titulos);
    // The bytes and the file name are those the recorder stored, so they were copied to the item.
    // The link to the generated title stays empty, as that title is gone.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 12"
                    " AND convert_from(boleto_impresso, 'UTF8') = '%PDF-pefin' AND nome_arquivo = 'pefin.pdf'"
                    " AND sequencial_titulo_gerado IS NULL"),
              1);
    // an open batch is refused
    abre(9741);
    // 9741 appears in items 11 and 12, so the row of the open batch has to be chosen before the
    // click.
    ASSERT_TRUE(detalhe->Q_BoletoSerasa->Locate("ID_SERASA_PEFIN_ITEM", 11));
    gravacao.chamadas.clear();
    // The message is shown first and EAbort then ends the action.
    EXPECT_THROW(detalhe->btnVisualizaBoletoSerasa->Click(), data::EAbort);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa 71 ainda não foi "
                                               "fechada. Por favor, verifique!"));
    EXPECT_TRUE(gravacao.chamadas.isEmpty());
}

// Runs the substitute window from its proposal to the undoing, inside the modal handler. The
// windows it opens in turn come back into the same handler, which tells them apart by type.
TEST_F(Dialogo, ComplementaryTitleIsProposedGeneratedIssuedAndUndone) {
    testdb::Exec("INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9791, 'Baixa')"
                 " ON CONFLICT DO NOTHING");
    testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING");
    testdb::Exec("UPDATE vorna_ven.parametros SET codigo_instrucao_cancelamento = 9791 WHERE codigo_empresa = 1");
    // An account with ativo 0, there only to be refused in the account field below.
    testdb::Exec("INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo, "
                 "tipo_empenho_financeiro) VALUES (9791, 'Desativada', 3, 0, 1) ON CONFLICT DO NOTHING");
    Titulo(9751, "C-77/01", "100.00", -5,
           "id_especie_cobranca = 1, sequencial_conta_corrente = 9711, codigo_banco = 971");   // overdue
    // Takes number 02, so the proposal for C-77/01 has to skip to 03.
    Titulo(9752, "C-77/02", "10.00", 30, "id_especie_cobranca = 1");   // the next instalment is taken
    // The slip and the withdrawal instruction below are what a substitute needs; without either
    // the button would refuse and the window would not open.
    Boleto(9751);
    testdb::Exec("INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                 " codigo_instrucao_cobranca, data) VALUES (9751, 9751, 9791, current_date)");
    Pesquisa(true, true, true);
    ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", 9751));
    TF_Titulo_Receber_Novo_Detalhe *detalhe = lista->F_Titulo_Receber_Novo_Detalhe;
    detalhe->FormShow(detalhe);
    // Filled by the window's part of the handler and read when a nested window enters it, so these
    // live outside the lambda.
    qint64 gerado = 0;
    int emissoes = 0;
    QMap<QString, QString> detalhes;   // what the details window showed
    dlg->OnModal = [&](TCustomForm *f) {
        if (auto *v = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza *>(f)) {
            for (const char *r : {"Chave", "Número", "Banco", "Espécie Cobrança", "Observação"})
                detalhes.insert(QString::fromUtf8(r), v->Valor(QString::fromUtf8(r)));
            f->Close();
            return;
        }
        if (auto *s = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto *>(f)) {
            ++emissoes;
            // The slip is issued for the generated title, not for the one it replaces.
            EXPECT_EQ(s->SequencialTitulo, gerado);
            f->Close();
            return;
        }
        auto *c = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *>(f);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Caption(), QStringLiteral("Título a Receber Detalhe - Boleto Substituto"));
        EXPECT_EQ(c->v_origem_processo, QStringLiteral("S"));
        EXPECT_EQ(c->edtTitulo->Text(), QStringLiteral("C-77/03"));
        // The original fell due five days ago, so today is proposed instead of a date in the past.
        EXPECT_EQ(c->edtDataVencimento->Text(), hoje.toString(QStringLiteral("dd/MM/yyyy")));
        // There is nothing to print until a title has been generated.
        EXPECT_FALSE(c->b_imprime->Enabled());
        // the title's collection fields, each checked as it is left
        EXPECT_EQ(c->edtContaContabil->Text(), QStringLiteral("5101"));
        EXPECT_EQ(c->lblEspecieCobrancaDesc->Caption(), QStringLiteral("Cobrança"));
        EXPECT_EQ(c->edtBanco->Text(), QStringLiteral("971"));
        EXPECT_EQ(c->lblBancoDesc->Caption(), QStringLiteral("Banco dos Boletos"));
        EXPECT_EQ(c->edtContaCorrente->Text(), QStringLiteral("9711-0"));
        EXPECT_EQ(c->v_sequencial_conta_corrente, 9711);
        // Each row has a field, a value it must refuse, the message for it and the exit handler,
        // called directly because no focus moves in the test.
        const struct {
            TEdit *campo;
            const char *texto, *mensagem;
            std::function<void()> sai;
        } recusas[] = {
            {c->edtContaContabil, "9791", "Empenho Desativado!!", [c] { c->edtContaContabilExit(c->edtContaContabil); }},
            {c->edtBanco, "999", "Banco inválido! Verifique!", [c] { c->edtBancoExit(c->edtBanco); }},
        };
        for (const auto &r : recusas) {
            SCOPED_TRACE(r.texto);
            const QString antes = r.campo->Text();
            r.campo->SetText(QString::fromUtf8(r.texto));
            EXPECT_THROW(r.sai(), data::EAbort);
            EXPECT_EQ(dlg->Last().text, QString::fromUtf8(r.mensagem));
            r.campo->SetText(antes);
            // The good value is left through the same handler, so the fields are valid again for
            // the generation further down.
            r.sai();
        }
        // a kind that is no bank collection leaves the bank open and empties the account
        c->edtEspecieCobranca->SetText("2");
        c->edtEspecieCobrancaExit(c->edtEspecieCobranca);
        EXPECT_EQ(c->lblEspecieCobrancaDesc->Caption(), QStringLiteral("Carteira"));
        EXPECT_TRUE(c->edtBanco->Enabled());
        EXPECT_TRUE(c->edtContaCorrente->Text().isEmpty());
        // The account was emptied by the change of kind, so going back to kind 1 still needs it
        // typed again.
        c->edtEspecieCobranca->SetText("1");
        // an account the bank does not have is refused when generating
        c->edtContaCorrente->SetText("0000");
        c->edtContaCorrenteExit(c->edtContaCorrente);
        // Leaving the field with an unknown number does not refuse; it only sets the account's key
        // to 0, and generating then refuses on it.
        EXPECT_EQ(c->v_sequencial_conta_corrente, 0);
        EXPECT_THROW(c->B_GravarClick(c->B_Gravar), data::EAbort);
        EXPECT_EQ(dlg->Last().text, QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"));
        EXPECT_EQ(c->TituloGerado(), 0);
        c->edtContaCorrente->SetText("9711-0");
        c->edtContaCorrenteExit(c->edtContaCorrente);
        EXPECT_EQ(c->v_sequencial_conta_corrente, 9711);
        c->B_Gravar->Click();
        // Must be set before the print click below, because the slip-issue dialog's branch
        // compares its title with it.
        gerado = c->TituloGerado();
        ASSERT_GT(gerado, 0);
        EXPECT_EQ(dlg->Last().text, QStringLiteral("Conversão realizada com sucesso! Gerado a Chave %1").arg(gerado));
        // The same button undoes what it did, and its caption is how the user knows which of the
        // two comes next.
        EXPECT_EQ(c->B_Gravar->Caption(), QStringLiteral("&Desfazer"));
        // Checks the stored row against the fields left in the window, among them the account that
        // was typed again and today as the due date.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1"
                        " AND numero_titulo = 'C-77/03' AND data_vencimento = current_date AND valor > 0"
                        " AND codigo_banco = 971 AND sequencial_conta_corrente = 9711 AND id_especie_cobranca = 1"
                        " AND codigo_empenho = 5101",
                        {gerado}),
                  1);
        c->b_imprime->Click();   // no slip yet: the slip-issue dialog
        EXPECT_EQ(emissoes, 1);
        c->b_detalheClick(c->b_detalhe);   // the generated title's details
        EXPECT_EQ(detalhes.value("Chave"), QString::number(gerado));
        EXPECT_EQ(detalhes.value("Número"), QStringLiteral("C-77/03"));
        EXPECT_EQ(detalhes.value("Banco"), QStringLiteral("971 - Banco dos Boletos"));
        EXPECT_EQ(detalhes.value("Espécie Cobrança"), QStringLiteral("1 - Cobrança"));
        EXPECT_EQ(detalhes.value("Observação"), QStringLiteral("Boleto substituto do título C-77/01"));
        // undone while it has no slip
        dlg->Answer(mrYes);
        c->B_Gravar->Click();
        EXPECT_EQ(dlg->Last().text, QStringLiteral("Conversão desfeita com sucesso!"));
        // The key is still in gerado, so this asks for the very title that was undone.
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1", {gerado}), 0);
        // generated again and given a slip: undo refused, print shows the stored slip
        c->B_Gravar->Click();
        // Generating again makes another title, so its key is read anew before it is given a slip.
        gerado = c->TituloGerado();
        Boleto(gerado);
        dlg->Answer(mrYes);
        c->B_Gravar->Click();
        EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação não permitida o boleto já foi impresso!"));
        EXPECT_EQ(dlg->Last().type, mtError);
        c->b_imprime->Click();
        // The only line in the whole test: the slip-issue dialog opened earlier was closed without
        // issuing. Once a slip is stored, the print button shows it and opens no dialog.
        EXPECT_EQ(gravacao.chamadas, QStringList{QStringLiteral("guardado %1 mostra").arg(gerado)});
        f->Close();
    };
    detalhe->btnSubstituirBoleto->Click();
    // Most checks stand inside the handler. Without this line the test would pass even if the
    // window had not opened.
    EXPECT_GT(gerado, 0);
    QString prefixo;
    // Splits at the separator and returns the instalment, with the part before it in prefixo:
    // "C-77/03" gives 3 and "C-77". A number without the separator gives 0 and comes back whole.
    EXPECT_EQ(receber::ParcelaDoNumero("C-77/03", "/", prefixo), 3);
    EXPECT_EQ(prefixo, QStringLiteral("C-77"));
    EXPECT_EQ(receber::ParcelaDoNumero("SEM-PARCELA", "/", prefixo), 0);
    EXPECT_EQ(prefixo, QStringLiteral("SEM-PARCELA"));
}

TEST_F(Dialogo, DivergenceReportListsOnlyTheRunsRowsSortedByField) {
    Titulo(9721, "D-1", "100.00", 3, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711, codigo_banco = 971");
    Titulo(9722, "D-2", "100.00", 3, "id_especie_cobranca = 1, sequencial_conta_corrente = 9711, codigo_banco = 971");
    testdb::Exec("DELETE FROM vorna_fin.divergencia_homologacao_boleto");
    // this session's rows (the application's connection), one of a title outside the run
    data::TQuery ins;
    // Inserted through the application's own connection and without naming the sessao column, so
    // the rows carry this session's mark. The row below goes in with 'outra' instead.
    ins.SQL() << QStringLiteral("INSERT INTO vorna_fin.divergencia_homologacao_boleto (sequencial_conta_corrente,"
                                " id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo)"
                                " VALUES (9711, 1, 9721, 'NOME_CEDENTE', 'Serra Antiga', 'Serra Nova'),"
                                " (9711, 1, 9721, 'CARTEIRA', '17', '18'), (9711, 1, 9722, 'AGENCIA', 'FORA', 'DO LOTE')");
    ins.ExecSQL();
    // another workstation's row of the same title
    testdb::Exec("INSERT INTO vorna_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca,"
                 " sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo, sessao)"
                 " VALUES (9711, 1, 9721, 'ACEITE', 'OUTRA', 'SESSAO', 'outra')");
    Pesquisa(true, true, true);
    // Only 9721 is ticked, so the row of 9722 lies outside the run although it belongs to this
    // session.
    lista->Marca(9721, true);
    QTemporaryDir dir;
    QString texto;
    dlg->OnModal = [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_Preview *>(f);
        ASSERT_NE(p, nullptr);
        // The paper size is set by the report itself, so it is read before the export.
        EXPECT_EQ(p->Report()->Page.PaperSize, report::TPaperSize::Letter);
        p->Report()->ExportToPdf(dir.filePath("divergencia.pdf"));
        // The text is taken while the preview is still open and kept outside the handler, to be
        // checked once the report call has returned.
        texto = TextoPdf(dir.filePath("divergencia.pdf"));
        f->Close();
    };
    // The report is called directly over the ticked titles, with no slip run before it.
    receber::ServicoBoletosPadrao()->RelatorioDivergencia(lista);
    EXPECT_TRUE(texto.contains(QStringLiteral("Divergências Homologação Boleto")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Empresa: (01)Frigor")));   // (the PDF joins "fi")
    EXPECT_TRUE(texto.contains(QStringLiteral("Conta Corrente: 9711-0- - Cobrança")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Agência: 0971 - Centro")));
    // The position in the extracted text stands for the order on paper. NOME_CEDENTE was inserted
    // first, so CARTEIRA coming before it shows that the rows are sorted by field.
    const int carteira = texto.indexOf(QStringLiteral("CARTEIRA")), cedente = texto.indexOf(QStringLiteral("NOME_CEDENTE"));
    // A missing word gives -1, and the comparison below would then pass for the wrong reason.
    EXPECT_GE(carteira, 0);
    EXPECT_GT(cedente, carteira);
    EXPECT_TRUE(texto.contains(QStringLiteral("Serra Antiga")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Serra Nova")));
    // The text of the title outside the run, and below it that of the other session: each has
    // words found in no other row.
    EXPECT_FALSE(texto.contains(QStringLiteral("DO LOTE")));
    EXPECT_FALSE(texto.contains(QStringLiteral("SESSAO")));
}

} // namespace
