/*
 * Edits one substitute of the agent and the period in which it acts. Only the code and the two
 * dates are typed; name, phones and e-mail are copied from the substitute's own record by
 * DBEdit1Exit. The search button sets the code and calls that method too, so a chosen and a typed
 * code pass the same test: an agent of kind 'P' that has an entity record.
 */
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Suplente.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

TF_Entidade2_Representante_Detalhe_Suplente *F_Entidade2_Representante_Detalhe_Suplente = nullptr;

TF_Entidade2_Representante_Detalhe_Suplente::TF_Entidade2_Representante_Detalhe_Suplente(TComponent *AOwner,
                                                                                         data::TDataSource *ds)
    : TDialogoListaRepresentante5(AOwner, ds, QStringLiteral("grava_suplente")) {
    SetName(QStringLiteral("F_Entidade2_Representante_Detalhe_Suplente"));
    SetCaption(QStringLiteral("Detalhes Suplente"));
    SetBounds(0, 0, 540, 250);
    const entidade::Construtor k{this, ds};
    // Makes an edit for data that is shown but not typed; DBEdit1Exit supplies the values.
    auto fixo = [&](const QString &nome, const QString &campo, int x, int y, int w) {
        TDBEdit *e = k.Edit(this, nome, campo, x, y, w);
        e->SetReadOnly(true);
        e->SetTabStop(false);
        return e;
    };
    k.Rotulo(this, QStringLiteral("Suplente"), 8, 44, 80);
    DBEdit1 = k.Edit(this, QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_SUPLENTE"), 8, 60, 80);
    SpeedButton3 = k.Pesquisa(this, QStringLiteral("SpeedButton3"), DBEdit1, 90, 60, [this] { SpeedButton3Click(SpeedButton3); });
    dbeRazaoSocial = fixo(QStringLiteral("dbeRazaoSocial"), QStringLiteral("RAZAO_SOCIAL"), 116, 60, 410);
    k.Rotulo(this, QStringLiteral("Período"), 8, 88, 80);
    dbeDataInicial = k.Data(this, QStringLiteral("dbeDataInicial"), QStringLiteral("DATA_INICIAL"), 8, 104);
    dbeDataFinal = k.Data(this, QStringLiteral("dbeDataFinal"), QStringLiteral("DATA_FINAL"), 126, 104);
    k.Rotulo(this, QStringLiteral("Telefone"), 8, 132, 100);
    dbeFone = fixo(QStringLiteral("dbeFone"), QStringLiteral("FONE"), 8, 148, 120);
    k.Rotulo(this, QStringLiteral("Celular"), 136, 132, 100);
    dbeCelular = fixo(QStringLiteral("dbeCelular"), QStringLiteral("FONE_CELULAR"), 136, 148, 120);
    k.Rotulo(this, QStringLiteral("E-Mail"), 264, 132, 100);
    dbeEmail = fixo(QStringLiteral("dbeEmail"), QStringLiteral("E_MAIL"), 264, 148, 262);
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
}

void TF_Entidade2_Representante_Detalhe_Suplente::FormShow(TObject *Sender) {
    // The constructor does not set the first field, so it has to be set here, before the base
    // handler runs.
    FirstTabField = DBEdit1;
    TF_DetailGrid5::FormShow(Sender);
}

// Lists agents of kind 'P' that are not yet substitutes of this agent. The join also drops agents
// without a row in VORNA_VEN.ENTIDADE.
void TF_Entidade2_Representante_Detalhe_Suplente::SpeedButton3Click(TObject *) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!F_PesquisaGlobal || !MainTable) return;
    // The subquery takes the agent from this key, so the key is emptied and refilled before the
    // search opens.
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, representante::CodigoDoAgente());
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral("SELECT R.CODIGO_REPRESENTANTE AS \"Código\", R.RAZAO_SOCIAL AS \"Descrição\" FROM "
                       "VORNA_FIN.REPRESENTANTE R JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE WHERE "
                       "R.TIPO_AGENTE = 'P' AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.SUPLENTE S WHERE S.CODIGO_SUPLENTE = "
                       "R.CODIGO_REPRESENTANTE AND S.CODIGO_REPRESENTANTE = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K "
                       "WHERE K.CHAVE = %1)) ORDER BY 2")
            .arg(representante::kListaRepresentante));
    // Here the code is the first column selected, unlike the searches that show the description
    // first; the number must follow the SELECT list.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull() || !v.isValid()) return;
    // Outside edit state DBEdit1Exit would return without filling the name and contacts.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("CODIGO_SUPLENTE").SetValue(v);
    DBEdit1Exit(DBEdit1);
}

// Accepts the code only if it is a number and belongs to an agent of kind 'P' with an entity. Kind
// and join must agree with those of the search, or a code chosen there would be refused here.
void TF_Entidade2_Representante_Detalhe_Suplente::DBEdit1Exit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = Campo("CODIGO_SUPLENTE").AsString().trimmed();
    bool numero = false;
    const qlonglong c = codigo.toLongLong(&numero);
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL FROM VORNA_FIN.REPRESENTANTE R "
                              "JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE WHERE R.CODIGO_REPRESENTANTE "
                              "= :CODIGO AND R.TIPO_AGENTE = 'P'");
    // "45" is bound as the number 45. "45B" or an empty code is bound as null, which = never
    // matches, so the query runs but finds nothing.
    q.ParamByName(QStringLiteral("CODIGO")).SetValue(numero ? QVariant(c) : QVariant());
    q.Open();
    if (!numero || q.IsEmpty()) {
        MessageDlg(QStringLiteral("Suplente Inválido !"), mtError, {mbOK});
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        // Throws, so the contact fields are written only for an accepted code.
        data::Abort();
    }
    // Query and row use the same field names, so one loop copies them. A further field has to be
    // added to the SELECT, to this list and to the row's dataset.
    for (const char *n : {"RAZAO_SOCIAL", "FONE", "FONE_CELULAR", "E_MAIL"})
        Campo(n).SetValue(q.FieldByName(QLatin1String(n)).Value());
}
