// The member, advisor and producer screens and the document dialog open from
// the entity screen on the demo rows, as Cadastros → "Entidade" → "&Detalhe"
// reaches them.
#include "entities/core/EntidadeFixture.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/producer/U_Entidade2_AssessorPecuario.h"
#include "entities/kinds/producer/U_Entidade2_Cooperado.h"
#include "entities/kinds/producer/U_Entidade2_Pecuarista.h"
#include "entities/kinds/producer/U_EntidadePecuaristaDocumentos.h"

using namespace ui;

namespace {

// The demo rows are loaded once for the whole suite and not per test, so a test added here sees
// what earlier ones changed.
class DemoProdutor : public frametest::DataBaseFixture {
protected:
    static void SetUpTestSuite() {
        testdb::Reset();
        testdb::LoadDemo();
    }
    // the other tests of the binary start from a clean database
    static void TearDownTestSuite() { testdb::Reset(); }
};

TEST_F(DemoProdutor, EveryScreenOpensOnTheDemoRows) {
    ScriptedDialogs dlg;
    QStringList vistos;
    // Opens one kind's screen for one entity. AbreTela receives only the kind, so the detail form
    // is created and prepared with the id first, and it is freed after the screen closes. `olha`
    // holds the checks for that kind.
    auto abre = [&](qint64 id, int tipo, const std::function<void(TCustomForm *)> &olha) {
        auto *e = CreateForm<TF_Entidade2_Detalhe>(nullptr);
        e->PreparaDetalhe(id, false);
        e->situacao = "A";
        dlg.OnModal = [&](TCustomForm *f) {
            vistos << f->Name();
            // The document dialog is opened from inside the producer's screen and reaches this
            // same hook, so it is recognised before `olha` runs, which expects the producer's
            // form.
            if (auto *doc = dynamic_cast<TF_EntidadePecuaristaDocumentos *>(f)) {
                EXPECT_EQ(doc->cbTipo->DisplayText(), "2-Licença ambiental da propriedade");
                // The pending edit is dropped before closing, so the demo document stays as it was
                // loaded.
                doc->MainTable->Cancel();
                doc->Close();
                return;
            }
            olha(f);
            // Set before Close because a screen with an unsaved row asks whether to save; No
            // leaves the demo rows unchanged.
            dlg.Answer(mrNo);
            f->Close();
        };
        entidade::AbreTela(tipo);
        // The hook refers to this call's own parameters, so it must not outlive the call.
        dlg.OnModal = nullptr;
        e->Free();
    };
    abre(1022, entidade::TipoCooperado, [](TCustomForm *f) {
        auto *c = dynamic_cast<TF_Entidade2_Cooperado *>(f);
        // A form of another type ends the checks here, but the hook still goes on to close it, so
        // the test does not hang on an open screen.
        ASSERT_TRUE(c);
        EXPECT_EQ(c->QryCooperado->FieldByName("FORMA_PAGAMENTO").AsString(), "B");
        EXPECT_TRUE(c->dbeBanco->Visible());
        EXPECT_EQ(c->QryCooperado->FieldByName("NOME_BANCO").AsString(), "Banco Bradesco S.A.");
    });
    abre(1016, entidade::TipoAssessor, [](TCustomForm *f) {
        auto *a = dynamic_cast<TF_Entidade2_AssessorPecuario *>(f);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Q_AssessorPecuario->FieldByName("DESCRICAO_TIPO_COMISSAO").AsString(), "POR ARROBA");
    });
    abre(1013, entidade::TipoPecuarista, [&](TCustomForm *f) {
        auto *p = dynamic_cast<TF_Entidade2_Pecuarista *>(f);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->gbLotes->Visible());
        EXPECT_EQ(p->Q_Assinatura->RecordCount(), 2);
        EXPECT_EQ(p->Q_Documentos->RecordCount(), 3);
        EXPECT_EQ(p->Q_Processos->RecordCount(), 1);
        // The change button works on the current row, so the document is chosen first. The press
        // opens the nested dialog, whose type text is checked in the hook above.
        ASSERT_TRUE(p->Q_Documentos->Locate("ID_PECUARISTA_DOCUMENTOS", 2));
        EXPECT_TRUE(entidadeteste::Clica(p->B_AlteraDocumento)) << dlg.Texts().join(" | ").toStdString();
    });
    // Names are added as each form opens, so the dialog comes after the producer's screen that
    // opened it. This also proves that the checks inside the hook ran for all four forms.
    EXPECT_EQ(vistos, (QStringList{"F_Entidade2_Cooperado", "F_Entidade2_AssessorPecuario", "F_Entidade2_Pecuarista",
                                   "F_EntidadePecuaristaDocumentos"}));
}

} // namespace
