// The cattle producer screen: its checks before the row is written, the
// Funrural and batch controls, the signature cards, the documents of the
// geo-monitoring service with their return file, the processes, the entity's
// changed CPF/CNPJ carried into the producer row, and the read-only screen
// of an inactive entity.
#include "entities/kinds/producer/ProdutorFixture.h"

#include "entities/kinds/producer/U_Entidade2_Pecuarista.h"
#include "entities/kinds/producer/U_EntidadePecuaristaDocumentos.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/os/Shell.h"
#include "support/FakeHttpServer.h"

#include <QFile>

using namespace ui;
using entidadeteste::Clica;
using produtorteste::Produtor;

namespace {

// Adds to the base fixture a shell that opens nothing: a path handed to it ends up in `abertos`,
// so a test can count the opened files and read them back from disk.
class Pecuarista : public Produtor {
protected:
    void SetUp() override {
        Produtor::SetUp();
        // The first callback records the path and reports success, the second only reports
        // success. The first captures `this`, so it must not stay installed after the fixture is
        // gone.
        os::DefineAcoesShell({[this](const QString &a) {
                                  abertos << a;
                                  return true;
                              },
                              [](const QString &) { return true; }});
    }
    void TearDown() override {
        // The empty set replaces the callbacks before the base class tears down, so that nothing
        // can call into a fixture that is already being taken apart.
        os::DefineAcoesShell({});
        Produtor::TearDown();
    }
    // A producer row of the entity, with its kind link.
    static void Semeia(qint64 entidade, const char *documento) {
        // The entity's number also serves as the producer's key, so 9001 works in either column of
        // the later queries. The person type is 'J' whatever document is passed.
        testdb::Exec("INSERT INTO vorna_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj, tipo_pessoa) VALUES "
                     "($1, $1, $2, 'J')",
                     {entidade, QString::fromUtf8(documento)});
        // The kind is looked up by its code 5, not by its id. With no such kind the SELECT gives
        // no row and the link is silently not created.
        testdb::Exec("INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                     "nextval('vorna_ven.sq_relacionamento_entidade'), $1, id_tipo_entidade FROM "
                     "vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 5",
                     {entidade});
    }
    // A value as the entity screen's open transaction sees it.
    QVariant NaTransacao(const QString &sql, const QVariantList &v = {}) {
        // Reads through the database object of the entity query, so rows a screen has written but
        // not yet committed are visible.
        return entidade->qryEntidade->Database()->ExecuteScalar(sql, v);
    }
    // Paths in the order they were opened; a test that opens several files clears the list between
    // its cases.
    QStringList abertos;
};

// Each case sets the configuration, opens a new producer for entity 9001, fills the fields,
// presses save and then drops the row again, so the cases do not see each other's data.
TEST_F(Pecuarista, SaveChecks) {
    // The trailing space belongs to the text, which is compared exactly. The RUC digit is modulo
    // 11, with weights 2 to 11 from the right that start again at 2. 1234567 sums to 112,
    // remainder 2, digit 9; 123456789012 sums to 322, remainder 3, digit 8; 6 gives 12, remainder
    // 1, and since 11 - 1 = 10 is no single digit, 0 is used.
    const QString ruc = "Dígito Verificador do RUC inválido! ";
    struct Caso {
        const char *nome;
        // Pasted as it stands after SET, so one case can change several columns, separated by
        // commas.
        const char *config; // settings of the case
        std::vector<std::pair<const char *, QVariant>> campos;
        QString texto;      // the refusal, empty when saved
    };
    // The batch rows also fix the order of the checks: a new producer has both batches empty and
    // is told about the first one only, and 5 to empty complains of a missing end, not of an end
    // below the start. 10 to 10 passes, so one batch is a valid range. A wrong CNPJ is refused
    // only when the setting is on and POSSUI_CNPJ is 1. The RUC digit counts for the types J, A
    // and C, not for F.
    const Caso casos[] = {
        {"batches on, new producer", "lotes_abate_manual_reservados = 1", {},
         "Atenção! O campo Lote Inicial deve conter valor maior que Zero. "},
        {"batches 10 to 10", "lotes_abate_manual_reservados = 1",
         {{"NR_LOTE_INICIAL", 10}, {"NR_LOTE_FINAL", 10}}, {}},
        {"batches 20 to 10", "lotes_abate_manual_reservados = 1",
         {{"NR_LOTE_INICIAL", 20}, {"NR_LOTE_FINAL", 10}},
         "Atenção! O campo Lote Final não pode ser menor que o Lote Inicial."},
        {"batches 5 to empty", "lotes_abate_manual_reservados = 1",
         {{"NR_LOTE_INICIAL", 5}, {"NR_LOTE_FINAL", QVariant()}},
         "Atenção! O campo Lote Final deve conter valor maior que Zero. "},
        {"batches off, 20 to 10", "lotes_abate_manual_reservados = 0",
         {{"NR_LOTE_INICIAL", 20}, {"NR_LOTE_FINAL", 10}}, {}},
        {"CNPJ invalid", "validar_cnpj_cpf = 1", {{"POSSUI_CNPJ", 1}, {"CNPJ", "11.222.333/0001-80"}}, "CNPJ Inválido!"},
        {"CNPJ placeholder", "validar_cnpj_cpf = 1", {{"POSSUI_CNPJ", 1}, {"CNPJ", "99.999.999/9999-99"}},
         "CNPJ Inválido!"},
        {"CNPJ valid", "validar_cnpj_cpf = 1", {{"POSSUI_CNPJ", 1}, {"CNPJ", "11.222.333/0001-81"}}, {}},
        {"CNPJ invalid, not used", "validar_cnpj_cpf = 1", {{"POSSUI_CNPJ", 0}, {"CNPJ", "11.222.333/0001-80"}}, {}},
        {"CNPJ invalid, not checked", "validar_cnpj_cpf = 0", {{"POSSUI_CNPJ", 1}, {"CNPJ", "11.222.333/0001-80"}},
         {}},
        {"RUC valid", "codigo_pais_empresa = 5860, valida_ruc_registro_exterior = 1",
         {{"CPF_CNPJ", "1234567-9"}, {"TIPO_PESSOA", "J"}}, {}},
        {"RUC of twelve digits", "codigo_pais_empresa = 5860, valida_ruc_registro_exterior = 1",
         {{"CPF_CNPJ", "123456789012-8"}, {"TIPO_PESSOA", "A"}}, {}},
        {"RUC wrong last character", "codigo_pais_empresa = 5860, valida_ruc_registro_exterior = 1",
         {{"CPF_CNPJ", "1234567-8"}, {"TIPO_PESSOA", "J"}}, ruc},
        {"RUC remainder one gives 0", "codigo_pais_empresa = 5860, valida_ruc_registro_exterior = 1",
         {{"CPF_CNPJ", "6-0"}, {"TIPO_PESSOA", "C"}}, {}},
        {"RUC of a natural person", "codigo_pais_empresa = 5860, valida_ruc_registro_exterior = 1",
         {{"CPF_CNPJ", "1234567-8"}, {"TIPO_PESSOA", "F"}}, {}},
        {"RUC not checked", "codigo_pais_empresa = 5860, valida_ruc_registro_exterior = 0",
         {{"CPF_CNPJ", "1234567-8"}, {"TIPO_PESSOA", "J"}}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts three settings back before the case applies its own. validar_cnpj_cpf is not among
        // them and keeps its last value: the RUC rows run with the 0 left by "CNPJ invalid, not
        // checked", so moving rows can change what they test.
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = 55, lotes_abate_manual_reservados = 0, "
                     "valida_ruc_registro_exterior = 0");
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET ") + QString::fromUtf8(c.config));
        Entidade(9001);
        Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
            data::TQuery *q = f->Q_Pecuarista.get();
            // The defaults and checks of a new row are wanted here, so a row left by the case
            // before would spoil the test. A failed ASSERT leaves only this lambda; the loop still
            // goes on to Desfaz.
            ASSERT_EQ(q->State(), data::TDataSetState::dsInsert);
            for (const auto &[campo, valor] : c.campos)
                q->FieldByName(campo).SetValue(valor);
            // Forgets what was shown while opening, so that the count below covers the save alone.
            dlg.ClearMessages();
            const bool gravou = Clica(f->B_Grava);
            if (c.texto.isEmpty()) {
                EXPECT_TRUE(gravou) << dlg.Texts().join(" | ").toStdString();
                // Nothing is committed at this point, which is why the row is looked for inside
                // the transaction.
                EXPECT_TRUE(NaTransacao("SELECT 1 FROM vorna_pec.pecuarista WHERE id_entidade = 9001").isValid());
            } else {
                EXPECT_FALSE(gravou);
                ASSERT_EQ(dlg.Messages().size(), 1u);
                EXPECT_EQ(dlg.Last().text, c.texto);
                // The CNPJ refusal is the one shown as a warning with its own caption; the batch
                // and RUC refusals are plain information.
                if (c.texto == "CNPJ Inválido!") {
                    EXPECT_EQ(dlg.Last().caption, "Atenção");
                    EXPECT_EQ(dlg.Last().type, mtWarning);
                } else {
                    EXPECT_EQ(dlg.Last().type, mtInformation);
                }
                // A refusal keeps the row in insert with what was typed, so the user can correct
                // it and save again, and nothing has reached the table.
                EXPECT_EQ(q->State(), data::TDataSetState::dsInsert);
                EXPECT_FALSE(NaTransacao("SELECT 1 FROM vorna_pec.pecuarista").isValid());
                // Scripts a No for whatever is asked from here on, as the refused row is still
                // pending.
                dlg.Answer(mrNo);
            }
        });
        // Entity 9001 must be without a producer again, or the next case would open in edit and
        // fail its dsInsert check.
        Desfaz();
    }
    // The last cases leave the country at 5860, and Produtor::SetUp resets the batch and RUC
    // switches but not the country.
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = 55");
}

// Opens the screen twice for the same entity: first with batches off, where the row is created,
// then with batches on, where the saved row is edited.
TEST_F(Pecuarista, NewRowDefaultsFunruralAndBatchGroup) {
    testdb::Exec("UPDATE vorna.config_vorna SET lotes_abate_manual_reservados = 0");
    Entidade(9001);
    Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
        data::TQuery *q = f->Q_Pecuarista.get();
        // The document and the person type of a new row are already filled in from the entity
        // before the user types anything.
        EXPECT_EQ(q->FieldByName("CPF_CNPJ").AsString(), "11.222.333/0001-81");
        EXPECT_EQ(q->FieldByName("TIPO_PESSOA").AsString(), "J");
        EXPECT_EQ(q->FieldByName("PREVIDENCIA_CONTRIBUICAO").AsString(), "1");
        EXPECT_EQ(q->FieldByName("INCIDENCIA_FUNRURAL").AsString(), "R");
        EXPECT_EQ(f->lblCPF_CNPJ->Caption(), "CNPJ");
        EXPECT_FALSE(f->gbLotes->Visible());
        // 413 is the height without the batch group and 502 the one with it, the same pair that
        // AlturaTela gives.
        EXPECT_EQ(f->Height(), 413);
        EXPECT_FALSE(f->dbeAliquota->Enabled());

        q->FieldByName("DESTACA_FUNRURAL").SetAsInteger(1);
        q->FieldByName("INCIDENCIA_FUNRURAL").SetAsString("F");
        // The fields are set in code here, so the method is called by hand to bring the controls
        // in line with the row.
        f->AplicaFunrural();
        EXPECT_TRUE(f->dbeAliquota->Enabled());
        EXPECT_FALSE(f->dbrgIncidencia->ReadOnly());
        q->FieldByName("ALIQUOTA_FUNRURAL").SetAsString("1.50");
        // Switching the deduction off must undo what it allowed: the rate of 1.50 goes to 0 and
        // the incidence returns from F to R, so no leftover rate is saved under a disabled field.
        q->FieldByName("DESTACA_FUNRURAL").SetAsInteger(0);
        f->AplicaFunrural();
        EXPECT_FALSE(f->dbeAliquota->Enabled());
        EXPECT_TRUE(f->dbrgIncidencia->ReadOnly());
        EXPECT_EQ(q->FieldByName("ALIQUOTA_FUNRURAL").AsFloat(), 0.0);
        EXPECT_EQ(q->FieldByName("INCIDENCIA_FUNRURAL").AsString(), "R");
        // Empties the default on purpose: the 1 read back after the commit shows that saving fills
        // the contribution in again.
        q->FieldByName("PREVIDENCIA_CONTRIBUICAO").Clear();
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT previdencia_contribuicao FROM vorna_pec.pecuarista WHERE id_entidade = 9001").toString(),
              "1");
    // Saving the producer also links the entity to kind 5. The same count after the second save
    // shows that an edit adds no second link.
    EXPECT_EQ(Vinculos(9001, 5), 1);
    // A new row is logged as a single INCLUSAO entry.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_PEC.PECUARISTA' AND "
                    "id_entidade = 9001 AND nome_campo = 'INCLUSAO'"),
              1);

    testdb::Exec("UPDATE vorna.config_vorna SET lotes_abate_manual_reservados = 1");
    Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
        // The entity now has its producer row, so the screen edits it and does not start another.
        EXPECT_EQ(f->Q_Pecuarista->State(), data::TDataSetState::dsEdit);
        EXPECT_TRUE(f->gbLotes->Visible());
        EXPECT_EQ(f->Height(), 502);
        f->Q_Pecuarista->FieldByName("NR_LOTE_INICIAL").SetAsInteger(100);
        f->Q_Pecuarista->FieldByName("NR_LOTE_FINAL").SetAsInteger(150);
        EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    });
    Confirma();
    EXPECT_EQ(Vinculos(9001, 5), 1);
    // An edit is logged per changed field: the two batch numbers give two entries.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_PEC.PECUARISTA' AND "
                    "nome_campo IN ('NR_LOTE_INICIAL', 'NR_LOTE_FINAL')"),
              2);
}

// Follows the cards through include, failed include, view and delete. The rule under test is that
// one card at most has no end date, and that one is the card in force.
TEST_F(Pecuarista, SignatureCards) {
    Semeia(9001, "11.222.333/0001-81");
    const QString primeiro = Arquivo("cartao-2025.pdf", "%PDF-1.4 primeiro cartão");
    const QString segundo = Arquivo("cartao-2026.pdf", "%PDF-1.4 segundo cartão");
    const QString ruim = Arquivo("ruim.pdf", "%PDF-1.4 recusado");
    // Makes the database refuse one file name only, so that the third include fails inside the
    // write and not in a check of the screen.
    testdb::Exec("ALTER TABLE vorna_pec.pecuarista_assinatura ADD CONSTRAINT cartao_sem_ruim CHECK "
                 "(cartao_assinatura_nome <> 'ruim.pdf')");
    Entidade(9001);
    Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
        dlg.AnswerFile(primeiro);
        EXPECT_TRUE(Clica(f->B_IncluiCartao)) << dlg.Texts().join(" | ").toStdString();
        dlg.AnswerFile(segundo);
        EXPECT_TRUE(Clica(f->B_IncluiCartao)) << dlg.Texts().join(" | ").toStdString();
        ASSERT_EQ(f->Q_Assinatura->RecordCount(), 2);
        f->Q_Assinatura->First();
        EXPECT_EQ(f->Q_Assinatura->FieldByName("CARTAO_ASSINATURA_NOME").AsString(), "cartao-2025.pdf");
        // Including the second card closes the first: it receives the server's current date, while
        // the new one stays open with no date.
        EXPECT_EQ(f->Q_Assinatura->FieldByName("DATA_VIGENCIA").AsDateTime().date(),
                  NaTransacao("SELECT vorna.data_servidor()::date").toDate());
        f->Q_Assinatura->Last();
        EXPECT_TRUE(f->Q_Assinatura->FieldByName("DATA_VIGENCIA").IsNull());
        EXPECT_EQ(f->Q_Assinatura->FieldByName("USUARIO").AsString(), "OPERADOR");

        // a failing card leaves the list and what the entity screen wrote before
        entidade->qryEntidade->Database()->Execute(
            "UPDATE vorna_ven.entidade SET fantasia = 'ALFA' WHERE id_entidade = 9001");
        // Leaves the producer row with an unsaved change, so that the dsEdit check further down
        // can show that a failed card does not cancel it.
        f->Q_Pecuarista->FieldByName("CNPJ").SetAsString("11.222.333/0001-81");
        dlg.AnswerFile(ruim);
        dlg.ClearMessages();
        // The result of the click is not used; the message and the state of the data tell the
        // outcome.
        Clica(f->B_IncluiCartao);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_TRUE(dlg.Last().text.startsWith("Problemas ao Incluir o Cartão de Assinatura \n"))
            << dlg.Last().text.toStdString();
        EXPECT_EQ(dlg.Last().type, mtError);
        EXPECT_EQ(f->Q_Assinatura->RecordCount(), 2);
        // The pending ALFA is still there, so the failed include may undo its own work but not
        // roll back the whole transaction shared with the entity screen.
        EXPECT_EQ(NaTransacao("SELECT fantasia FROM vorna_ven.entidade WHERE id_entidade = 9001").toString(), "ALFA");
        // Still exactly one open card. Had the closing of the second card survived the failed
        // insert, the count would be 0 and the producer would have no card in force.
        EXPECT_EQ(NaTransacao("SELECT count(*) FROM vorna_pec.pecuarista_assinatura WHERE data_vigencia IS NULL")
                      .toInt(),
                  1);
        EXPECT_EQ(f->Q_Pecuarista->State(), data::TDataSetState::dsEdit);

        // the current card opens byte for byte from the private folder
        f->Q_Assinatura->Last();
        EXPECT_TRUE(Clica(f->B_VisualizaCartao)) << dlg.Texts().join(" | ").toStdString();
        ASSERT_EQ(abertos.size(), 1);
        // The copy must be written below the private temporary folder, not at a path of its own.
        EXPECT_TRUE(abertos[0].startsWith(os::PastaTemporariaPrivada()));
        QFile aberto(abertos[0]);
        ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
        // Compared as bytes, accented letters included, so a text conversion on the way in or out
        // of the database would show.
        EXPECT_EQ(aberto.readAll(), QByteArray("%PDF-1.4 segundo cartão"));

        // Deletes the older, closed card, so the one left at the end must be the second.
        f->Q_Assinatura->First();
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiCartao)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(f->Q_Assinatura->RecordCount(), 1);
        // Ends the Yes given for the deletion, so that later questions are not confirmed by it.
        dlg.Answer(mrNo);
    });
    // Changes to the schema are not tied to one test's rows, so the constraint is dropped here by
    // hand. A failed ASSERT in the lambda above still reaches this line.
    testdb::Exec("ALTER TABLE vorna_pec.pecuarista_assinatura DROP CONSTRAINT cartao_sem_ruim");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.pecuarista_assinatura"), 1);
    // Both sides are turned to hex, so the binary column is compared without any escaping or
    // character set getting in between.
    EXPECT_EQ(Valor("SELECT encode(cartao_assinatura_arquivo, 'hex') FROM vorna_pec.pecuarista_assinatura")
                  .toByteArray(),
              QByteArray("%PDF-1.4 segundo cartão").toHex());
}

TEST_F(Pecuarista, Documents) {
    Semeia(9001, "11.222.333/0001-81");
    // 8001 was not sent to the service (integration 0) and can be changed and deleted; 8002
    // carries integration 77 and cannot. The date and result of 8001 are what the duplicate case
    // below runs into.
    testdb::Exec("INSERT INTO vorna_pec.pecuarista_documentos (id_pecuarista_documentos, id_pecuarista, descricao, "
                 "tipo, resultado, data_emissao_certidao, id_integracao) VALUES (8001, 9001, 'CERTIDÃO IBAMA', 1, "
                 "'N', DATE '2026-11-10', 0), (8002, 9001, 'CAR ENVIADO', 4, NULL, NULL, 77)");
    // Type 4 is one of the types that need a validity date.
    testdb::Exec("UPDATE vorna_pec.pecuarista_documentos SET data_validade = DATE '2027-06-30' WHERE "
                 "id_pecuarista_documentos = 8002");
    const QString pdf = Arquivo("licenca.pdf", "%PDF-1.7 licença");
    Entidade(9001);
    // works on the document dialog: `preenche` fills it, then it is saved
    std::function<void(TF_EntidadePecuaristaDocumentos *)> preenche;
    QStringList recusas;
    // Plays the user in the document dialog and lets other forms pass. `preenche` is captured by
    // reference, so each step only swaps that function and leaves this one installed.
    dialogo = [&](TCustomForm *form) {
        auto *d = dynamic_cast<TF_EntidadePecuaristaDocumentos *>(form);
        if (!d) return;
        preenche(d);
        dlg.ClearMessages();
        if (!Clica(d->B_Grava)) {
            // After a refusal the texts are kept for the caller, then the pending row is cancelled
            // before the dialog is closed, so nothing half filled stays in the dataset.
            recusas << dlg.Texts();
            d->MainTable->Cancel();
            d->SetModalResult(mrCancel);
        }
    };
    Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
        data::TQuery *q = f->Q_Documentos.get();
        EXPECT_EQ(q->RecordCount(), 2);
        // The cases build on each other: two documents at the start, two refusals that add none,
        // then two that are saved, which makes four. The second and third differ from each other
        // in date and result: 10 November is taken by 8001, 11 November is free.
        const struct {
            int tipo;
            QDate validade, emissao;
            const char *resultado;
            QString recusa;
        } casos[] = {
            {2, {}, {}, "", "Informe a Data de Validade! "},
            {1, {}, QDate(2026, 11, 10), "N",
             "Não é possível inserir este documento, pois já existe outro documento com a mesma data de emissão "
             "certidão! "},
            {1, {}, QDate(2026, 11, 11), "P", {}},
            {2, QDate(2027, 1, 31), {}, "", {}},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.tipo);
            recusas.clear();
            // Captures the loop's case by reference, which holds because the dialog runs within
            // the same turn; the function is replaced before it is used again after the loop.
            preenche = [&](TF_EntidadePecuaristaDocumentos *d) {
                data::TDataSet *m = d->MainTable;
                m->FieldByName("DESCRICAO").SetAsString("DOCUMENTO");
                m->FieldByName("TIPO").SetAsInteger(c.tipo);
                // A date left out of the case leaves the field untouched, so the check meets a
                // missing value.
                if (c.validade.isValid()) m->FieldByName("DATA_VALIDADE").SetValue(c.validade);
                if (c.emissao.isValid()) m->FieldByName("DATA_EMISSAO_CERTIDAO").SetValue(c.emissao);
                if (*c.resultado) m->FieldByName("RESULTADO").SetAsString(c.resultado);
            };
            const int antes = q->RecordCount();
            // True even for a refused document: the refusal happens in the dialog's own save,
            // while the button of the producer screen has done its work.
            EXPECT_TRUE(Clica(f->B_IncluiDocumento));
            if (c.recusa.isEmpty()) {
                EXPECT_TRUE(recusas.isEmpty()) << recusas.join(" | ").toStdString();
                EXPECT_EQ(q->RecordCount(), antes + 1);
            } else {
                EXPECT_EQ(recusas, QStringList{c.recusa});
                EXPECT_EQ(q->RecordCount(), antes);
            }
        }

        // the file of a document goes into its row
        ASSERT_TRUE(q->Locate("DESCRICAO", "CERTIDÃO IBAMA"));
        // From here the dialog only attaches the file; the other fields of 8001 keep their values
        // and pass the checks again.
        preenche = [&](TF_EntidadePecuaristaDocumentos *d) {
            dlg.AnswerFile(pdf);
            EXPECT_TRUE(Clica(d->sbArquivo)) << dlg.Texts().join(" | ").toStdString();
        };
        EXPECT_TRUE(Clica(f->B_AlteraDocumento));
        EXPECT_EQ(NaTransacao("SELECT arquivo FROM vorna_pec.pecuarista_documentos WHERE id_pecuarista_documentos = "
                              "8001")
                      .toByteArray(),
                  QByteArray("%PDF-1.7 licença"));
        EXPECT_EQ(NaTransacao("SELECT nome_arquivo FROM vorna_pec.pecuarista_documentos WHERE "
                              "id_pecuarista_documentos = 8001")
                      .toString(),
                  "licenca.pdf");

        // a document sent to the service is neither changed nor deleted: it is hidden
        ASSERT_TRUE(q->Locate("ID_PECUARISTA_DOCUMENTOS", 8002));
        dlg.ClearMessages();
        EXPECT_TRUE(Clica(f->B_AlteraDocumento));
        EXPECT_EQ(dlg.Last().text, "Já foi integrado a NicePlanet");
        ASSERT_TRUE(q->Locate("ID_PECUARISTA_DOCUMENTOS", 8002));
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiDocumento)) << dlg.Texts().join(" | ").toStdString();
        // The row has left the list although it is still in the table, where it is marked as
        // excluded.
        EXPECT_FALSE(q->Locate("ID_PECUARISTA_DOCUMENTOS", 8002));
        ASSERT_TRUE(q->Locate("ID_PECUARISTA_DOCUMENTOS", 8001));
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiDocumento)) << dlg.Texts().join(" | ").toStdString();
        dlg.Answer(mrNo);
    });
    // The handler refers to local variables of this test, so it must be gone before they are.
    dialogo = nullptr;
    EXPECT_EQ(Valor("SELECT excluido FROM vorna_pec.pecuarista_documentos WHERE id_pecuarista_documentos = 8002")
                  .toInt(),
              1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.pecuarista_documentos WHERE id_pecuarista_documentos = 8001"), 0);
    // Four rows less the deleted 8001: the hidden 8002 and the two added in the loop.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.pecuarista_documentos"), 3);
}

// The URL is put into the same document row for each case. A file is opened only when the address
// matches the registered service and the content is a PDF; the other cases show one message and
// open nothing.
TEST_F(Pecuarista, ReturnFileOnlyFromTheServiceAndOnlyAPdf) {
    fake::FakeHttpServer servidor;
    servidor.Start();
    // Shortens the wait to 800 ms, so the case without an answer ends soon. It is removed at the
    // end because the environment is shared by the whole process.
    qputenv("ERP_INTEGRACAO_TEMPO_MS", "800");
    testdb::Exec("DELETE FROM vorna_mat.integracao_api WHERE nome = 'SMGEO'");
    // The registered address has the path /api while the files lie under /retorno, so the path
    // need not match for a file to be accepted.
    testdb::Exec("INSERT INTO vorna_mat.integracao_api (nome, url) VALUES ('SMGEO', $1)",
                 {servidor.Url("/api").toString()});
    Semeia(9001, "11.222.333/0001-81");
    // The file name has a folder part on purpose: only "retorno car.pdf" may be left of it in the
    // private folder. The URL is a filler that each case overwrites.
    testdb::Exec("INSERT INTO vorna_pec.pecuarista_documentos (id_pecuarista_documentos, id_pecuarista, descricao, "
                 "tipo, data_validade, nome_arquivo, id_integracao, url_retorno_niceplanet) VALUES (8101, 9001, "
                 "'CAR', 4, DATE '2027-01-01', '../retorno car.pdf', 5, 'x')");
    // The refused addresses point at the same port, with a PDF ready as the answer, so the refusal
    // must come from comparing host and scheme. "*" accepts whatever message is shown, as long as
    // it is not empty.
    const struct {
        const char *nome;
        QString url;
        fake::HttpAnswer resposta;
        bool abre;
        QString texto;
    } casos[] = {
        {"the service's PDF", servidor.Url("/retorno/1.pdf").toString(),
         fake::HttpAnswer::Body("%PDF-1.4 retorno", "application/pdf"), true, {}},
        {"another host", servidor.Url("/retorno/1.pdf", "localhost").toString(),
         fake::HttpAnswer::Body("%PDF-1.4 retorno"), false,
         "O endereço do arquivo de retorno não pertence ao serviço NicePlanet cadastrado (SMGEO)."},
        {"another scheme", "https://127.0.0.1:" + QString::number(servidor.port()) + "/retorno/1.pdf",
         fake::HttpAnswer::Body("%PDF-1.4 retorno"), false,
         "O endereço do arquivo de retorno não pertence ao serviço NicePlanet cadastrado (SMGEO)."},
        {"not a PDF", servidor.Url("/retorno/1.pdf").toString(),
         fake::HttpAnswer::Body("<html>erro</html>", "text/html"), false, "Arquivo de retorno inválido!"},
        {"not found", servidor.Url("/retorno/2.pdf").toString(), fake::HttpAnswer::Status(404), false, "*"},
        {"no answer", servidor.Url("/retorno/3.pdf").toString(), [] {
             fake::HttpAnswer a;
             a.silence = true;
             return a;
         }(), false, "*"},
    };
    Entidade(9001);
    Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.nome);
            // An answer left unused by a refused address must not be served to the next case.
            servidor.ClearAnswers();
            servidor.Answer(c.resposta);
            // The method is called without arguments and works on the current document, so the
            // address has to be in the row first.
            f->Q_Documentos->Edit();
            f->Q_Documentos->FieldByName("URL_RETORNO_NICEPLANET").SetAsString(c.url);
            f->Q_Documentos->Post();
            abertos.clear();
            dlg.ClearMessages();
            f->AbreRetornoNicePlanet();
            EXPECT_EQ(abertos.size(), c.abre ? 1 : 0) << dlg.Texts().join(" | ").toStdString();
            if (c.abre) {
                EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
                ASSERT_EQ(abertos.size(), 1);
                // The "../" of the stored name is gone and the file lies directly in the private
                // folder.
                EXPECT_EQ(abertos[0], os::CaminhoTemporarioPrivado("retorno car.pdf"));
                QFile a(abertos[0]);
                ASSERT_TRUE(a.open(QIODevice::ReadOnly));
                EXPECT_EQ(a.readAll(), QByteArray("%PDF-1.4 retorno"));
            } else {
                ASSERT_EQ(dlg.Messages().size(), 1u);
                if (c.texto != "*") EXPECT_EQ(dlg.Last().text, c.texto);
                EXPECT_FALSE(dlg.Last().text.isEmpty());
            }
        }
        dlg.Answer(mrNo);
    });
    qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
}

TEST_F(Pecuarista, Processes) {
    Semeia(9001, "11.222.333/0001-81");
    // Processes 1 and 2 have the same type and the same period, so they cannot stand together.
    // Process 3 has another type and an open-ended period from 2025; it overlaps process 1 in time
    // and is still accepted.
    testdb::Exec("INSERT INTO vorna_fis.reinf_processo VALUES (1, '10000011120244013600', 2, DATE '2024-01-01', "
                 "DATE '2026-12-31', 1), (2, '10000022220244013600', 2, DATE '2024-01-01', DATE '2026-12-31', "
                 "1), (3, '0000003-33', 1, DATE '2025-01-01', NULL, 1)");
    // The search form is a global shared with the program. It is created only if there is none,
    // and freed at the end only if this test made it.
    const bool criou = F_PesquisaGlobal5 == nullptr;
    if (criou) F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    qint64 escolha = 0;
    QStringList oferecidos;
    // Plays the user in the search: notes the keys offered, moves to the one in `escolha` and
    // confirms.
    dialogo = [&](TCustomForm *form) {
        if (form != F_PesquisaGlobal5) return;
        oferecidos.clear();
        data::TQuery *q = F_PesquisaGlobal5->Query.get();
        for (q->First(); !q->Eof(); q->Next())
            oferecidos << q->Fields(0)->AsString();
        ASSERT_TRUE(q->Locate("Chave Processo", escolha));
        form->SetModalResult(mrOk);
    };
    Entidade(9001);
    Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
        escolha = 1;
        EXPECT_TRUE(Clica(f->B_IncluiProcesso)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(f->Q_Processos->RecordCount(), 1);
        EXPECT_EQ(f->Q_Processos->FieldByName("DESCRICAO_TIPO_PROCESSO").AsString(), "Judicial");

        escolha = 2;
        dlg.ClearMessages();
        EXPECT_FALSE(Clica(f->B_IncluiProcesso));
        // Process 1 is already linked and no longer offered. Process 2 still is, so its clash of
        // period is found only after the choice.
        EXPECT_EQ(oferecidos, (QStringList{"2", "3"}));
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Operação Não Permitida. Já Existe Um Processo com a mesma Validade!");
        EXPECT_EQ(dlg.Last().caption, "Atenção");
        EXPECT_EQ(f->Q_Processos->RecordCount(), 1);

        // the same process twice, however it comes
        data::TQuery *p = f->Q_Processos.get();
        // Goes past the search, which would not offer process 1 again, and shows that the dataset
        // itself refuses the duplicate when posting. 99 is just a key not in use.
        p->Append();
        p->FieldByName("ID_PECUARISTA_PROC_JUDICIAL").SetAsInteger(99);
        p->FieldByName("ID_PECUARISTA").SetAsInteger(9001);
        p->FieldByName("ID_REINF_PROCESSO").SetAsInteger(1);
        dlg.ClearMessages();
        EXPECT_THROW(p->Post(), data::EAbort);
        EXPECT_EQ(dlg.Last().text, "Operação Não Permitida. Esse mesmo processo já foi adicionado!");
        // The refused row is still pending; cancelling it lets the next include start from a clean
        // list.
        p->Cancel();

        escolha = 3;
        EXPECT_TRUE(Clica(f->B_IncluiProcesso)) << dlg.Texts().join(" | ").toStdString();
        EXPECT_EQ(f->Q_Processos->RecordCount(), 2);
        // Deletion works on the current row, so the cursor is set to process 1 and process 3 is
        // the one that must remain.
        ASSERT_TRUE(f->Q_Processos->Locate("ID_REINF_PROCESSO", 1));
        dlg.Answer(mrYes);
        EXPECT_TRUE(Clica(f->B_ExcluiProcesso));
        EXPECT_EQ(f->Q_Processos->RecordCount(), 1);
        dlg.Answer(mrNo);
    });
    dialogo = nullptr;
    if (criou) FreeAndNil(F_PesquisaGlobal5);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.pecuarista_processo_judicial WHERE id_reinf_processo = 3"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_pec.pecuarista_processo_judicial"), 1);
}

// The entity screen saving a producer whose CPF/CNPJ changed carries the new
// value into the producer row that held the former one.
TEST_F(Pecuarista, ChangedDocumentOfTheEntityReachesTheProducer) {
    Semeia(9001, "11.222.333/0001-81");
    Entidade(9001);
    // Precondition of the test: the entity screen must see the entity as a producer, by the link
    // that Semeia wrote.
    ASSERT_TRUE(entidade->cbPecuarista->Checked());
    entidade->qryEntidade->Edit();
    entidade->qryEntidade->FieldByName("CPF_CNPJ").SetAsString("33.009.911/0025-06");
    dlg.ClearMessages();
    EXPECT_TRUE(Clica(entidade->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    Confirma();
    EXPECT_EQ(Valor("SELECT cpf_cnpj FROM vorna_pec.pecuarista WHERE id_entidade = 9001").toString(),
              "33.009.911/0025-06");

    // a producer row holding another document is left alone
    testdb::Exec("UPDATE vorna_pec.pecuarista SET cpf_cnpj = 'OUTRO' WHERE id_entidade = 9001");
    // Loads the entity again after the commit, so that the former document it compares with is the
    // one just saved.
    Entidade(9001);
    entidade->qryEntidade->Edit();
    entidade->qryEntidade->FieldByName("CPF_CNPJ").SetAsString("11.222.333/0001-81");
    EXPECT_TRUE(Clica(entidade->B_Grava)) << dlg.Texts().join(" | ").toStdString();
    Confirma();
    // The former value was 33.009.911/0025-06 and the row held OUTRO, so there was no match and
    // nothing was overwritten.
    EXPECT_EQ(Valor("SELECT cpf_cnpj FROM vorna_pec.pecuarista WHERE id_entidade = 9001").toString(), "OUTRO");
}

TEST_F(Pecuarista, InactiveEntityIsReadOnly) {
    Semeia(9002, "529.982.247-25");
    Entidade(9002);
    dlg.ClearMessages();
    Abre<TF_Entidade2_Pecuarista>([&](TF_Entidade2_Pecuarista *f) {
        // The row is shown but not put into edit, so no field can be changed; leaving the screen
        // must remain possible.
        EXPECT_EQ(f->Q_Pecuarista->State(), data::TDataSetState::dsBrowse);
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_FALSE(f->B_IncluiCartao->Enabled());
        EXPECT_FALSE(f->B_IncluiDocumento->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
        // Semeia stored person type 'J' for this producer too, so the CPF caption does not follow
        // that column.
        EXPECT_EQ(f->lblCPF_CNPJ->Caption(), "CPF");
    });
    EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join(" | ").toStdString();
    // Looking at the screen and closing it must not log a change of any field.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_PEC.PECUARISTA' AND "
                    "nome_campo <> 'INCLUSAO'"),
              0);
}

} // namespace
