/*
 * Edits the one livestock advisor row of the entity that F_Entidade2_Detalhe holds open. The
 * constructor builds the query, its write commands and the bound controls, then opens the query by
 * the entity's key. FormShow decides between a locked screen and an editable one, so it has to run
 * before any save. The search buttons and the exit handlers keep the two descriptions in step with
 * the typed codes. The save button and the close question both end in GravaAssessor, which hands
 * the row to the shared kind save.
 */
#include "entities/kinds/producer/U_Entidade2_AssessorPecuario.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/ComandosTabela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/producer/TelaTipo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QScopeGuard>

using namespace ui;

// Set by the opener at the end of the file and reset to null when the screen goes away; it does
// not own the form.
TF_Entidade2_AssessorPecuario *F_Entidade2_AssessorPecuario = nullptr;

TF_Entidade2_AssessorPecuario::TF_Entidade2_AssessorPecuario(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Q_AssessorPecuario(std::make_unique<data::TQuery>()),
      U_AssessorPecuario(std::make_unique<data::TUpdateSQL>()),
      DS_AssessorPecuario(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_AssessorPecuario"));
    SetCaption(QStringLiteral("Entidade Assessor Pecuário"));
    SetBounds(0, 0, 520, 210);
    SetBorderStyle(bsSingle);
    // The screen works on a single row per entity, so the inherited button for a new row is hidden
    // and takes no width.
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);

    Q_AssessorPecuario->Name = QStringLiteral("Q_AssessorPecuario");
    // Posting only changes the row in memory; the table is written when the cached updates are
    // applied, which lets the shared save keep both steps under its savepoint.
    Q_AssessorPecuario->CachedUpdates = true;
    // The LEFT JOINs keep the advisor row even when one of its two codes is null or has no match;
    // only the description then comes back null.
    Q_AssessorPecuario->SQL()
        << QStringLiteral("SELECT A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO, "
                          "A.ID_TIPO_FECHAMENTO_COMISSAO, T.DESCRICAO AS DESCRICAO_TIPO_COMISSAO, "
                          "F.DESCRICAO AS DESCRICAO_TIPO_FECHAMENTO")
        << QStringLiteral("  FROM VORNA_PEC.ASSESSOR_PECUARIO A")
        << QStringLiteral("  LEFT JOIN VORNA_PEC.TIPO_COMISSAO T ON T.ID_TIPO_COMISSAO = A.ID_TIPO_COMISSAO")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.TIPO_FECHAMENTO_COMISSAO F ON F.ID_TIPO_FECHAMENTO_COMISSAO = "
                          "A.ID_TIPO_FECHAMENTO_COMISSAO")
        << QStringLiteral(" WHERE A.ID_ENTIDADE = :ID_ENTIDADE");
    // The two joined descriptions are not in this column list, so the exit handlers can set them
    // on the row without their being written to the table.
    entidade::ComandosPorChave(U_AssessorPecuario.get(), QStringLiteral("VORNA_PEC.ASSESSOR_PECUARIO"),
                             QStringLiteral("ID_ASSESSOR_PECUARIO"),
                             {"ID_ENTIDADE", "ID_TIPO_COMISSAO", "ID_TIPO_FECHAMENTO_COMISSAO"});
    // Has to follow ComandosPorChave, so that no delete command is left: this screen inserts and
    // updates the row but does not delete it.
    U_AssessorPecuario->DeleteSQL.clear();
    Q_AssessorPecuario->UpdateObject = U_AssessorPecuario.get();
    // A new row gets its own key and the entity's key as soon as it is inserted, before the user
    // types anything.
    Q_AssessorPecuario->AfterInsert = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_ASSESSOR_PECUARIO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_ASSESSOR_PECUARIO"))));
        if (F_Entidade2_Detalhe)
            d->FieldByName(QStringLiteral("ID_ENTIDADE"))
                .SetValue(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    };
    DS_AssessorPecuario->SetDataSet(Q_AssessorPecuario.get());
    // Keeps the save button in step with the dataset: it is on only while the row is in editing
    // and the entity may be changed.
    DS_AssessorPecuario->OnStateChange = [this](data::TDataSource *) {
        B_Grava->SetEnabled(editavel_ && Editando());
    };

    const entidade::Construtor k{this, DS_AssessorPecuario.get()};
    lblEntidade = k.Rotulo(this, QString(), 8, 48, 500);
    lblEntidade->SetName(QStringLiteral("lblEntidade"));
    k.Rotulo(this, QStringLiteral("Tipo Comissão"), 8, 76);
    dbeTipoComissao =
        k.Edit(this, QStringLiteral("dbeTipoComissao"), QStringLiteral("ID_TIPO_COMISSAO"), 8, 92, 70);
    // A value set from the search does not pass through the edit's OnExit, so the exit handler is
    // handed over to be run after the choice.
    sbTipoComissao = k.Pesquisa(this, QStringLiteral("sbTipoComissao"), dbeTipoComissao, 80, 92, [this] {
        Escolhe(QStringLiteral("SELECT ID_TIPO_COMISSAO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                               "VORNA_PEC.TIPO_COMISSAO ORDER BY 1"),
                QStringLiteral("ID_TIPO_COMISSAO"), [this] { dbeTipoComissaoExit(dbeTipoComissao); });
    });
    dbeDescricaoTipoComissao = k.Edit(this, QStringLiteral("dbeDescricaoTipoComissao"),
                                      QStringLiteral("DESCRICAO_TIPO_COMISSAO"), 106, 92, 400);
    k.Rotulo(this, QStringLiteral("Tipo Fechamento"), 8, 120);
    dbeTipoFechamento = k.Edit(this, QStringLiteral("dbeTipoFechamento"),
                               QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"), 8, 136, 70);
    sbTipoFechamento = k.Pesquisa(this, QStringLiteral("sbTipoFechamento"), dbeTipoFechamento, 80, 136, [this] {
        Escolhe(QStringLiteral("SELECT ID_TIPO_FECHAMENTO_COMISSAO AS \"Código\", DESCRICAO AS \"Descrição\" "
                               "FROM VORNA_FIN.TIPO_FECHAMENTO_COMISSAO ORDER BY 1"),
                QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"),
                [this] { dbeTipoFechamentoExit(dbeTipoFechamento); });
    });
    dbeDescricaoTipoFechamento = k.Edit(this, QStringLiteral("dbeDescricaoTipoFechamento"),
                                        QStringLiteral("DESCRICAO_TIPO_FECHAMENTO"), 106, 136, 400);
    for (TDBEdit *e : {dbeDescricaoTipoComissao, dbeDescricaoTipoFechamento}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    FirstTabField = dbeTipoComissao;
    dbeTipoComissao->OnExit = [this](TObject *s) { dbeTipoComissaoExit(s); };
    dbeTipoFechamento->OnExit = [this](TObject *s) { dbeTipoFechamentoExit(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };

    // The parameter must have its value before Open. Without an entity screen the query stays
    // closed, which is why FormShow tests Active() before editing.
    if (F_Entidade2_Detalhe) {
        Q_AssessorPecuario->ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        Q_AssessorPecuario->Open();
    }
}

// Detaches the data source while the query still exists, then resets the global only if it still
// points to this instance, so another open instance would keep its pointer.
TF_Entidade2_AssessorPecuario::~TF_Entidade2_AssessorPecuario() {
    DS_AssessorPecuario->SetDataSet(nullptr);
    if (F_Entidade2_AssessorPecuario == this) F_Entidade2_AssessorPecuario = nullptr;
}

bool TF_Entidade2_AssessorPecuario::Editando() const {
    return basecomum::EmEdicao(Q_AssessorPecuario.get());
}

// The editable flag is read first because the lock, the state handler and the save button all
// depend on it.
void TF_Entidade2_AssessorPecuario::FormShow(TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    editavel_ = pecuarista::EntidadeAtiva();
    if (F_Entidade2_Detalhe) {
        data::TQuery *e = F_Entidade2_Detalhe->qryEntidade;
        lblEntidade->SetCaption(e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() +
                                QStringLiteral(" - ") + e->FieldByName(QStringLiteral("NOME")).AsString());
    }
    if (!editavel_) {
        // an inactive entity's advisor is only shown: nothing to save
        pecuarista::TravaTela(this);
    } else {
        HabilitaControles(this, true);
        if (Q_AssessorPecuario->Active()) Q_AssessorPecuario->Edit();
    }
    // Repeated after HabilitaControles, so that the descriptions end up read-only whatever
    // enabling the controls did to them.
    for (TDBEdit *e : {dbeDescricaoTipoComissao, dbeDescricaoTipoFechamento})
        e->SetReadOnly(true);
    // Set here as well, since no state change need have fired while the screen was shown, as with
    // an inactive entity.
    B_Grava->SetEnabled(editavel_ && Editando());
}

// Shared by both search buttons. A cancelled search gives an invalid or null value and leaves the
// row untouched. The order matters: Edit comes first because the exit handler returns at once on a
// row not in editing. Picking code 3 stores 3 in the field, and the handler then reads that 3 back
// to fetch its description.
void TF_Entidade2_AssessorPecuario::Escolhe(const QString &sql, const QString &campo,
                                             const std::function<void()> &saida) {
    if (!editavel_ || !F_PesquisaGlobal2) return;
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    Q_AssessorPecuario->Edit();
    Q_AssessorPecuario->FieldByName(campo).SetValue(v);
    saida();
}

// Fetches the description for the code now in the row. A null code clears the description without
// a lookup, and outside editing nothing is touched.
void TF_Entidade2_AssessorPecuario::dbeTipoComissaoExit(TObject *) {
    if (!Editando()) return;
    const QVariant tipo = Q_AssessorPecuario->FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value();
    Q_AssessorPecuario->FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO"))
        .SetValue(tipo.isNull() ? QVariant()
                                : BuscaCampo(QStringLiteral("VORNA_PEC.TIPO_COMISSAO"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("ID_TIPO_COMISSAO"), {}, tipo));
}

// Same steps as for the commission type, against the closing types, which live in the VORNA_FIN
// schema.
void TF_Entidade2_AssessorPecuario::dbeTipoFechamentoExit(TObject *) {
    if (!Editando()) return;
    const QVariant tipo = Q_AssessorPecuario->FieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO")).Value();
    Q_AssessorPecuario->FieldByName(QStringLiteral("DESCRICAO_TIPO_FECHAMENTO"))
        .SetValue(tipo.isNull() ? QVariant()
                                : BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_FECHAMENTO_COMISSAO"),
                                             QStringLiteral("DESCRICAO"),
                                             QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"), {}, tipo));
}

// False means nothing was written, either because the entity is inactive or because the shared
// save said so; a failed write arrives as an exception.
bool TF_Entidade2_AssessorPecuario::GravaAssessor() {
    if (!editavel_) return false;
    return pecuarista::GravaLinhaDoTipo(Q_AssessorPecuario.get(), entidade::TipoAssessor,
                                        QStringLiteral("grava_assessor"));
}

// Exit handling runs before the save so that the field still in focus is settled first. The screen
// closes only on true; on false or an exception it stays open with the row.
void TF_Entidade2_AssessorPecuario::B_GravaClick(TObject *) {
    ExecutaOnExit();
    if (GravaAssessor()) SetModalResult(mrOk);
}

void TF_Entidade2_AssessorPecuario::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

// CanClose is set to false before the call so that an exception from the save leaves the screen
// open.
void TF_Entidade2_AssessorPecuario::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = false;
    CanClose = pecuarista::PodeFechar(Q_AssessorPecuario.get(), editavel_, [this] { return GravaAssessor(); });
}

namespace {
// "&Detalhe" on the livestock advisor kind opens this screen.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoAssessor, [] {
    // The registration runs during static initialisation; this body runs later, each time the
    // screen is asked for. The guard resets the global on every way out, exceptions included.
    F_Entidade2_AssessorPecuario = CreateForm<TF_Entidade2_AssessorPecuario>(Application);
    auto limpa = qScopeGuard([] { F_Entidade2_AssessorPecuario = nullptr; });
    entidade::MostraELibera(F_Entidade2_AssessorPecuario);
});
} // namespace
