/*
 * Edits one line of a payable title's financial distribution: commitment, cost object, amount,
 * note and history. The form keeps no data of its own; its controls and handlers work on the
 * queries of Detalhe, whose dataset events the constructor takes over. While the user types or
 * looks up a code, the click and exit handlers check it and fill the descriptions, and the
 * before-post handler applies its own checks again and aborts the post on a refusal. The lookup
 * texts read the title's company and the line's commitment from two key lists in the database, so
 * PreparaListas has to run before one of them is opened.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/Consultas.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include <memory>

using namespace ui;
using data::Currency;
using titulos::Consulta;
using titulos::Inteiro;

namespace {

// Shows the message and then leaves through data::Abort, so a caller can treat whatever follows a
// Recusa as code that runs only when the check passed. Called from the before-post and
// before-delete handlers, it thereby stops the write itself, not just the handler.
[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    data::Abort();
}

// key lists that carry the title's company and the line's commitment into
// the lookups
constexpr int kListaEmpresa = 43;
// The lookup texts further down repeat 43 and 44 as literals inside their SQL. A change to one of
// these constants must be made in those texts as well, or they will read a list that PreparaListas
// no longer fills.
constexpr int kListaEmpenho = 44;

} // namespace

// Builds the controls and binds them to the data source of Detalhe, so what the user types goes
// straight into the current line of Q_Custo_Titulo_Pagar. The handlers set here, on the controls
// and on that query, capture this form and are valid only while it exists.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent *AOwner, TF_Titulo_Pagar_Detalhe *d)
    : TF_DetailGrid2(AOwner), Detalhe(d) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    SetCaption(QStringLiteral("Distribuição Financeira"));
    SetBounds(0, 0, 560, 320);
    data::TDataSource *ds = d->DS_Custo_Titulo_Pagar;
    // Serves the edits placed directly on the form, since the parent is fixed to this. An edit
    // meant for a panel has to be built by hand, as DBEdit4 is below.
    auto campo = [&](const char *nome, const char *f, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, QString::fromLatin1(nome), this);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(f));
        e->SetBounds(x, y, w, 21);
        return e;
    };
    auto botao = [&](const char *nome, int x, int y) {
        auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nome), this);
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(x, y, 23, 22);
        return b;
    };
    auto *l1 = Make<TLabel>(this, QStringLiteral("Label1"), this);
    l1->SetCaption(QStringLiteral("Valor"));
    l1->SetBounds(8, 48, 60, 13);
    DBEdit1 = campo("DBEdit1", "VALOR", 8, 64, 110);
    auto *l2 = Make<TLabel>(this, QStringLiteral("Label2"), this);
    l2->SetCaption(QStringLiteral("Objeto Custo"));
    l2->SetBounds(8, 96, 90, 13);
    DBEdit2 = campo("DBEdit2", "CODIGO_OBJETO_CUSTO", 8, 112, 80);
    b_objeto = botao("b_objeto", 90, 112);
    Label3 = Make<TLabel>(this, QStringLiteral("Label3"), this);
    Label3->SetCaption(QStringLiteral("Empenho"));
    Label3->SetBounds(8, 144, 90, 13);
    DBEdit3 = campo("DBEdit3", "CODIGO_EMPENHO", 8, 160, 80);
    b_empenho = botao("b_empenho", 90, 160);
    L_Conta_Contabil = Make<TLabel>(this, QStringLiteral("L_Conta_Contabil"), this);
    L_Conta_Contabil->SetBounds(120, 164, 300, 13);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), this);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(500);
    DBMemo1->SetBounds(8, 192, 420, 60);
    // Unlike campo, this takes the parent as an argument, because DBText4 belongs to the history
    // panel while the other two texts sit on the form.
    auto texto = [&](const char *nome, const char *f, TWinControl *pai, int x, int y) {
        auto *t = Make<TDBText>(this, QString::fromLatin1(nome), pai);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(f));
        t->SetBounds(x, y, 300, 17);
        return t;
    };
    DBText1 = texto("DBText1", "DESCRICAO_OBJETO_CUSTO", this, 120, 116);
    DBText2 = texto("DBText2", "DESCRICAO_EMPENHO", this, 120, 144);
    Panelhistorico = Make<TPanel>(this, QStringLiteral("Panelhistorico"), this);
    Panelhistorico->SetBounds(0, 256, 560, 34);
    // The history edit, its button and its text have Panelhistorico as parent, so hiding the panel
    // hides the three together and FormShow needs a single switch for them.
    DBEdit4 = Make<TDBEdit>(this, QStringLiteral("DBEdit4"), Panelhistorico);
    DBEdit4->SetDataSource(ds);
    DBEdit4->SetDataField(QStringLiteral("CODIGO_HISTORICO"));
    DBEdit4->SetBounds(8, 8, 80, 21);
    btn_historico = Make<TSpeedButton>(this, QStringLiteral("btn_historico"), Panelhistorico);
    btn_historico->SetCaption(QStringLiteral("..."));
    btn_historico->SetBounds(90, 8, 23, 22);
    DBText4 = texto("DBText4", "DESCRICAO_HISTORICO", Panelhistorico, 120, 12);
    Panelhistorico->SetVisible(false);
    FirstTabField = DBEdit1;
    b_empenho->OnClick = [this](TObject *s) { b_empenhoClick(s); };
    b_objeto->OnClick = [this](TObject *s) { b_objetoClick(s); };
    btn_historico->OnClick = [this](TObject *s) { btn_historicoClick(s); };
    DBEdit3->OnExit = [this](TObject *s) { DBEdit3Exit(s); };
    DBEdit2->OnExit = [this](TObject *s) { DBEdit2Exit(s); };
    DBEdit4->OnExit = [this](TObject *s) { DBEdit4Exit(s); };
    // Makes F3 in an edit act as a click on the lookup button next to it. The enabled test
    // matters: a button disabled for a locked line would otherwise still be reachable through the
    // keyboard. The button pointer is copied into the handler, so it does not depend on the local
    // variable.
    auto f3 = [](TSpeedButton *b) {
        return [b](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3 && b->Enabled()) b->Click();
        };
    };
    DBEdit3->OnKeyDown = f3(b_empenho);
    DBEdit2->OnKeyDown = f3(b_objeto);
    DBEdit4->OnKeyDown = f3(btn_historico);

    // These events hang on the query and not on the form's buttons, so the numbering, the checks
    // and the recalculation also apply when code elsewhere inserts, posts or deletes through the
    // same query.
    data::TQuery *q = d->Q_Custo_Titulo_Pagar;
    q->AfterInsert = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarAfterInsert(s); };
    q->BeforePost = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarBeforePost(s); };
    q->BeforeDelete = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarBeforeDelete(s); };
    q->AfterPost = [this](data::TDataSet *s) { Q_Custo_Titulo_PagarAfterPost(s); };
}

// Sets what the user may change in the current line. The base's FormShow runs first, so the states
// set here have the last word over it. Within the method later steps also override earlier ones,
// so their order is part of the result.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject *Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    // A null Lista counts as "not a return", and any non-zero utiliza_devolucao switches the
    // new-line button off. B_GravaClick is narrower and tests for exactly 1: with a value of 2 the
    // button is off, yet saving takes the ordinary route.
    B_Novo->SetEnabled(!(Detalhe->Lista && Detalhe->Lista->utiliza_devolucao != 0));
    plano_contas_unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado")));
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    // A line whose ORIGEM is "A" keeps its commitment and cost object: both edits and both lookup
    // buttons are disabled, while this step leaves amount and note alone. Disabling DBEdit2 and
    // DBEdit3 also makes their exit handlers skip the validation, since those test Enabled first.
    const bool daNota = q->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    for (TControl *c : {static_cast<TControl *>(DBEdit3), static_cast<TControl *>(DBEdit2),
                        static_cast<TControl *>(b_objeto), static_cast<TControl *>(b_empenho)})
        c->SetEnabled(!daNota);
    // A new line has no commitment yet, so the account label is just emptied. For an existing line
    // the exit handler is called for its side effect, the label; its validation part runs only if
    // the query is already being edited and DBEdit2 is enabled.
    if (q->State() == data::TDataSetState::dsInsert)
        L_Conta_Contabil->SetCaption(QString());
    else
        DBEdit2Exit(DBEdit2);
    // The history fields appear only when the parameter p$_visualiza_historico_titulo_pagar holds
    // 1 in VALOR_N.
    Panelhistorico->SetVisible(
        Inteiro(BuscaCampo(QStringLiteral("VORNA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                           QStringLiteral("NOME"), {}, QStringLiteral("p$_visualiza_historico_titulo_pagar"))) == 1);
    // The state test is needed because verifica_conta_contabil puts the query into edit mode when
    // it is not in it. Without the test, merely showing a line in browse state would start an edit
    // of it.
    if (plano_contas_unificado == 1 && q->State() == data::TDataSetState::dsEdit)
        verifica_conta_contabil(q->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    Label3->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                   : QStringLiteral("Empenho"));
    // With the unified chart the commitment code is itself the account code, which is why its
    // label changes to "Conta Contábil" and the separate account label would add nothing.
    L_Conta_Contabil->SetVisible(plano_contas_unificado != 1);
    // Stands at the end because several of these controls were enabled further up; placed earlier,
    // those calls would switch them on again.
    if (Detalhe->v_nota_entrada_fechado) {
        for (TControl *c : {static_cast<TControl *>(DBEdit2), static_cast<TControl *>(DBEdit3),
                            static_cast<TControl *>(DBMemo1), static_cast<TControl *>(DBEdit1),
                            static_cast<TControl *>(B_Novo), static_cast<TControl *>(B_Grava)})
            c->SetEnabled(false);
    }
}

// A line without a commitment is stopped here for both routes, before anything is written, and the
// Abort ends the click. With utiliza_devolucao equal to 1 the line goes to GravaNaDevolucao and
// the form closes without the base's save; in the other cases, a null Lista included, the base
// handles it.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject *Sender) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    if (q->FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) {
        MessageDlg(QStringLiteral("Cadastre um empenho válido!"), mtInformation, {mbOK});
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        data::Abort();
    }
    if (Detalhe->Lista && Detalhe->Lista->utiliza_devolucao == 1) {
        GravaNaDevolucao(q);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Gives a new line its key from the sequence, ties it to the title and proposes an amount. The
// proposal is what remains to be distributed: if Q_Total_Custo returns A_DISTRIBUIR 250.00, VALOR
// starts at 250.00; if it returns no row, VALOR starts at the title's full amount, say 1000.00.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarAfterInsert(data::TDataSet *DataSet) {
    DataSet->FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .SetValue(qlonglong(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CUSTO_TITULO_PAGAR"))));
    data::TQuery *titulo = Detalhe->MainTable;
    const QVariant chave = titulo->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    DataSet->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    data::TQuery *total = Detalhe->Q_Total_Custo;
    // The total is closed and opened again so that it is computed for this title and with the
    // lines posted so far; a result left open from an earlier insertion would propose an outdated
    // remainder.
    total->Close();
    total->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    total->Open();
    DataSet->FieldByName(QStringLiteral("VALOR"))
        .SetAsCurrency(total->IsEmpty() ? titulo->FieldByName(QStringLiteral("VALOR")).AsCurrency()
                                        : total->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsCurrency());
}

// Refuses changes to the distribution of a title that came from an incoming invoice, which has to
// be adjusted on the invoice. The lock holds only if title and invoice both have ORIGEM "M" and
// the invoice entered on or after the configured limit date. Then insertions are refused,
// deletions too, and edits that alter the commitment or the cost object; an edit of only the
// amount or the note passes. A null DataSet stands for a deletion.
void TF_Titulo_Pagar_Detalhe_Custo::TravaNota(bool insercao, data::TDataSet *DataSet) {
    data::TQuery *t = Detalhe->MainTable;
    const data::TField &nota = t->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.IsNull() || t->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return;
    auto q =
        Consulta({QStringLiteral("SELECT /*PRG #4046*/ ORIGEM, DATA_ENTRADA FROM VORNA_MAT.NOTA_ENTRADA"),
                  QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA")});
    q->ParamByName(QStringLiteral("NOTA")).SetValue(nota.Value());
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return;
    const QVariant limite = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // Without a configured limit there is no lock at all. The comparison is strict: an invoice
    // entered on the limit date itself is locked, one entered the day before is not.
    if (!limite.isValid() || limite.isNull() ||
        limite.toDate() > q->FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().date())
        return;
    // Compares the values about to be written with those loaded. Since the before-post handler
    // calls ContaDaLinha first, a cost object that method filled in or cleared counts as a change
    // here, just like one typed by the user.
    const bool reaponta = !insercao && DataSet &&
                          (DataSet->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value() !=
                               DataSet->FieldByName(QStringLiteral("CODIGO_EMPENHO")).OldValue() ||
                           DataSet->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value() !=
                               DataSet->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).OldValue());
    if (insercao || reaponta || !DataSet)
        Recusa(QStringLiteral(
                   "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                   "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"),
               mtError);
}

// The gate for each insert or edit of a line: a Recusa in one of the steps aborts the post and
// leaves the line as it was in the database. Which account checks apply depends on the chart in
// use; the group, the minimum term and the invoice lock are tested in both modes. The
// configuration is read again here, so the checks follow its value at the time of the post and not
// the one FormShow found.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforePost(data::TDataSet *DataSet) {
    data::TDataSet &d = *DataSet;
    const QVariant empenho = d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant objeto = d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const bool temObjeto = objeto.isValid() && !objeto.isNull();
    const QVariant empresa = Detalhe->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const bool insercao = d.State() == data::TDataSetState::dsInsert;
    plano_contas_unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado")));
    if (plano_contas_unificado == 1) {
        ChecaContaUnificada(DataSet);
    } else {
        // With calculo_faturamento set to "METODO_C" the commitment need not be reachable through
        // the user's cost objects. That setting lifts only this check; a cost object given in the
        // line is still tested against the user further down.
        if (LeConfiguracao(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C")) {
            // the commitment (and the cost object) must be reachable by the user
            auto q = Consulta(
                {QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C"),
                 QStringLiteral("  JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"),
                 QStringLiteral(
                     "  JOIN VORNA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"),
                 QStringLiteral("  JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"),
                 QStringLiteral(" WHERE UPPER(F.USERNAME) = UPPER(:USUARIO) AND EC.CODIGO_EMPRESA = :EMPRESA"),
                 QStringLiteral("   AND EM.CODIGO_EMPENHO = :EMPENHO"),
                 QStringLiteral("   AND (CAST(:OBJETO AS numeric) IS NULL OR C.CODIGO_OBJETO_CUSTO = "
                                "CAST(:OBJETO AS numeric))")});
            q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
            q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
            // The query runs up to twice to tell the two refusals apart. A null OBJETO switches
            // the object condition off, so zero rows mean that the commitment itself is out of
            // reach. Only then is the line's object added, and zero rows can now be blamed on it.
            // The casts in the text give the parameter a type even while it is null.
            q->ParamByName(QStringLiteral("OBJETO")).SetValue(QVariant());
            q->Open();
            if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
                Recusa(QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"), mtWarning);
            if (temObjeto) {
                q->Close();
                q->ParamByName(QStringLiteral("OBJETO")).SetValue(objeto);
                q->Open();
                if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
                    Recusa(QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"),
                           mtWarning);
            }
        }
        {
            // This check looks at the commitment and not at the user: it must be active, financial
            // and linked to the title's company. With a cost object the link must be to that
            // object; without one, a single row of the commitment for the company is enough.
            auto q =
                Consulta({QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.EMPENHO_CONTA EC"),
                          QStringLiteral("  JOIN VORNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"),
                          QStringLiteral(" WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"),
                          QStringLiteral("   AND (CAST(:OBJETO AS numeric) IS NULL OR EC.CODIGO_OBJETO_CUSTO = "
                                         "CAST(:OBJETO AS numeric))"),
                          QStringLiteral("   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")});
            q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
            q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
            q->ParamByName(QStringLiteral("OBJETO")).SetValue(temObjeto ? objeto : QVariant());
            q->Open();
            if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
                Recusa(QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"),
                       mtWarning);
        }
        // Asks only whether the object is assigned to the user, whatever the commitment, and is
        // not subject to the METODO_C exception. A line without an object skips it.
        if (temObjeto) {
            auto q = Consulta(
                {QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C"),
                 QStringLiteral("  JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"),
                 QStringLiteral(
                     " WHERE UPPER(F.USERNAME) = UPPER(:USUARIO) AND C.CODIGO_OBJETO_CUSTO = :OBJETO")});
            q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            q->ParamByName(QStringLiteral("OBJETO")).SetValue(objeto);
            q->Open();
            if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
                Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
        }
    }
    {
        // An unknown commitment, or one without a group, yields an empty type and is refused by
        // the same test as a group of another type. This also catches a null commitment in posts
        // that do not come through B_GravaClick.
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4046*/ G.TIPO FROM VORNA_GER.EMPENHO E"),
             QStringLiteral("  JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO"),
             QStringLiteral(" WHERE E.CODIGO_EMPENHO = :EMPENHO")});
        q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
        q->Open();
        const QString tipo = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("TIPO")).AsString();
        if (tipo != QLatin1String("D") && tipo != QLatin1String("I"))
            Recusa(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não "
                                  "Operacionais' !"),
                   mtError);
    }
    // ContaDaLinha must come before TravaNota because it may replace or clear the cost object, and
    // the lock has to judge the values that will really be written.
    PrazoMinimo(DataSet);
    if (plano_contas_unificado == 1) ContaDaLinha(DataSet);
    TravaNota(insercao, DataSet);
    // The identifier is derived from the code at each post, because typing a code in DBEdit4 fills
    // just the description. Without this step a typed change would keep the identifier of the
    // former history; an empty code clears it.
    const QVariant historico = d.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    d.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(historico.isValid() && !historico.isNull()
                      ? BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                   QStringLiteral("CODIGO_HISTORICO"), {}, historico)
                      : QVariant());
}

// The null argument tells TravaNota that this is a deletion, which a locked invoice refuses
// whatever the line contains.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforeDelete(data::TDataSet *) {
    TravaNota(false, nullptr);
}

// Runs after the line has been written, so the recalculation in Detalhe can count it; from the
// before-post handler it would still miss the new values.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarAfterPost(data::TDataSet *) {
    Detalhe->GeraCustoTituloPagar();
}

// ---------------------------------------------------------------- minimum term

void TF_Titulo_Pagar_Detalhe_Custo::PrazoMinimo(data::TDataSet *DataSet) {
    // Refuses a due date too close to the issue date. The minimum comes from the parameters of the
    // title's local company, but a figure for the commitment replaces it. With a company minimum
    // of 10 and 7 days between the dates the post is refused; if the commitment has its own
    // minimum of 5, the same 7 days pass.
    data::TQuery *t = Detalhe->MainTable;
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    auto q = Consulta({QStringLiteral("SELECT /*PRG #4046*/ COALESCE(P.DIAS_MINIMO_VENCIMENTO, 0) AS MINIMO,"),
                       QStringLiteral("  CAST(:VENCIMENTO AS date) - CAST(:EMISSAO AS date) AS DIAS"),
                       QStringLiteral("  FROM VORNA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :LOCAL")});
    q->ParamByName(QStringLiteral("VENCIMENTO")).SetValue(f("DATA_VENCIMENTO").AsDateTime().date());
    q->ParamByName(QStringLiteral("EMISSAO")).SetValue(f("DATA_EMISSAO").AsDateTime().date());
    q->ParamByName(QStringLiteral("LOCAL")).SetValue(f("CODIGO_EMPRESA_LOCAL").Value());
    q->Open();
    // a title written off asks for no term
    int minimo = q->IsEmpty() || !f("DATA_BAIXA").IsNull() ? 0 : q->FieldByName(QStringLiteral("MINIMO")).AsInteger();
    const int dias = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("DIAS")).AsInteger();
    // MIN without grouping returns one row even when nothing matches, so the result can be read
    // without an IsEmpty test. The -1 separates "no figure for this commitment" from a real 0:
    // with -1 the company's minimum stays, while 0 replaces it and drops the requirement. Of
    // several figures the smallest applies.
    auto e = Consulta({QStringLiteral("SELECT /*PRG #4046*/ COALESCE(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) AS MINIMO"),
                       QStringLiteral("  FROM VORNA_FIN.PARAMETROS P JOIN VORNA_FIN.PARAMETROS_EMPENHO E"),
                       QStringLiteral("    ON E.ID_PARAMETRO = P.ID_PARAMETRO"),
                       QStringLiteral(" WHERE P.CODIGO_EMPRESA = :EMPRESA AND E.CODIGO_EMPENHO = :EMPENHO")});
    e->ParamByName(QStringLiteral("EMPRESA")).SetValue(f("CODIGO_EMPRESA").Value());
    e->ParamByName(QStringLiteral("EMPENHO")).SetValue(DataSet->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    e->Open();
    const int doEmpenho = e->FieldByName(QStringLiteral("MINIMO")).AsInteger();
    if (doEmpenho >= 0) minimo = doEmpenho;
    // A term equal to the minimum is accepted: 10 days against a minimum of 10 pass, 9 do not. A
    // zero or negative minimum means no requirement.
    if (minimo <= 0 || dias >= minimo) return;
    // A short term can still be let through: a non-zero answer for this user, title, supplier and
    // due date accepts the line. It is asked last, so it is consulted only for lines that would
    // otherwise be refused.
    if (VerificaLiberacaoVencimento(f("NUMERO_TITULO").AsString(), UsuarioBanco().trimmed().toUpper(),
                                    f("CODIGO_EMPRESA").AsFloat(), f("CODIGO_FORNECEDOR").AsFloat(),
                                    f("DATA_VENCIMENTO").AsDateTime()) != 0)
        return;
    Recusa(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo), mtInformation);
}

// ---------------------------------------------------------------- lookups and exits

void TF_Titulo_Pagar_Detalhe_Custo::PreparaListas() {
    // Passes the title's company and the line's commitment to the lookup texts, which have no
    // parameters for them. The texts compare with a subselect on each list, which may return one
    // row at most, hence the clearing before each insertion. The lists do not follow the line:
    // after a change of commitment this must run again before a cost object text is opened.
    LimpaClausulaIn(kListaEmpresa);
    InsereClausulaIn(kListaEmpresa, Detalhe->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    LimpaClausulaIn(kListaEmpenho);
    InsereClausulaIn(kListaEmpenho,
                     Detalhe->Q_Custo_Titulo_Pagar->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
}

namespace {
// The ledger account of the commitment (key list 44) of the title's company
// (key list 43) or of a company it is a branch of.
const char *const kContaDoEmpenho =
    "VORNA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = CAST((SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 44)"
    " AS varchar) AND (CC.CODIGO_EMPRESA = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 43)"
    " OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL ="
    " (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 43)))";
} // namespace

// One text serves both the lookup window and the check of a typed code, so the two cannot drift
// apart; comCodigo only adds the :CODIGO condition, and then that parameter has to be set. The
// description must stay the first column, because DBEdit3Exit takes it from Fields(0).
QString TF_Titulo_Pagar_Detalhe_Custo::TextoEmpenhosUnificado(bool comCodigo) {
    // active financial commitments of an expense or non-operating group whose
    // code is a posting account of the title's company or of its head office
    return QStringLiteral(
               "SELECT /*PRG #4046*/ DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Conta Contábil\""
               " FROM VORNA_GER.EMPENHO EM"
               " JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = EM.ID_GRUPO_EMPENHO"
               " JOIN VORNA_FIS.CONTA_CONTABIL CC ON CC.CONTA = CAST(EM.CODIGO_EMPENHO AS varchar)"
               " WHERE EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
               " AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
               " AND (CC.CODIGO_EMPRESA = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 43)"
               " OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F WHERE"
               " F.CODIGO_EMPRESA_FILIAL = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 43)))") +
           (comCodigo ? QStringLiteral(" AND EM.CODIGO_EMPENHO = :CODIGO") : QString());
}

// An account with none or one listed object leaves the choice open to all active objects of the
// user; with three listed, only those of the three that the user also has are offered. The
// description comes first here too, for DBEdit2Exit.
QString TF_Titulo_Pagar_Detalhe_Custo::TextoObjetosUnificado(bool comCodigo) {
    // the user's active cost objects; for an account with more than one,
    // only those listed for it
    const QString conta = QString::fromLatin1(kContaDoEmpenho);
    // The account fragment is spliced in twice, each time directly after a FROM. It therefore
    // starts with the table name, brings its own WHERE, and leaves the closing parentheses to the
    // text that follows it.
    return QStringLiteral(
               "SELECT /*PRG #4046*/ DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
               " FROM VORNA_GER.OBJETO_CUSTO O"
               " JOIN VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
               " JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"
               " WHERE UPPER(F.USERNAME) = UPPER(SESSION_USER) AND O.ATIVO = 1"
               " AND ((SELECT COUNT(*) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E WHERE E.CODIGO_CONTA_CONTABIL IN"
               " (SELECT CC.CODIGO_CONTA_CONTABIL FROM ") + conta + QStringLiteral(")) <= 1"
               " OR EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E WHERE E.CODIGO_OBJETO_CUSTO ="
               " O.CODIGO_OBJETO_CUSTO AND E.CODIGO_CONTA_CONTABIL IN (SELECT CC.CODIGO_CONTA_CONTABIL FROM ") +
           conta + QStringLiteral(")))") +
           (comCodigo ? QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :CODIGO") : QString());
}

// The DISTINCT is needed because the joins yield one row per cost object through which the user
// reaches the commitment; one linked to four of them would otherwise be listed four times. Only
// the company list is read here, not the commitment list.
QString TF_Titulo_Pagar_Detalhe_Custo::TextoEmpenhos(bool comCodigo) {
    // the title's company's commitments reachable through the user's cost
    // objects: active, financial, of an expense or non-operating group
    return QStringLiteral(
               "SELECT /*PRG #4046*/ DISTINCT EM.DESCRICAO \"Descrição\", EM.CODIGO_EMPENHO \"Código Empenho\""
               " FROM VORNA_GER.EMPENHO EM"
               " JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = EM.ID_GRUPO_EMPENHO"
               " JOIN VORNA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = EM.CODIGO_EMPENHO"
               " JOIN VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
               " JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"
               " WHERE UPPER(F.USERNAME) = UPPER(SESSION_USER) AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1"
               " AND G.TIPO IN ('D', 'I')"
               " AND EC.CODIGO_EMPRESA = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 43)") +
           (comCodigo ? QStringLiteral(" AND EM.CODIGO_EMPENHO = :CODIGO") : QString());
}

// Reads both key lists, so its result depends on the commitment stored by the last PreparaListas.
// With no commitment in the line the comparison matches nothing and the lookup is empty.
QString TF_Titulo_Pagar_Detalhe_Custo::TextoObjetos(bool comCodigo) {
    // the user's active cost objects of the commitment's rows of the company
    return QStringLiteral(
               "SELECT /*PRG #4046*/ DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
               " FROM VORNA_GER.OBJETO_CUSTO O"
               " JOIN VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
               " JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"
               " JOIN VORNA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
               " WHERE UPPER(F.USERNAME) = UPPER(SESSION_USER) AND O.ATIVO = 1"
               " AND EC.CODIGO_EMPRESA = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 43)"
               " AND EC.CODIGO_EMPENHO = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 44)") +
           (comCodigo ? QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :CODIGO") : QString());
}

// Does nothing outside insert or edit. A null answer from the lookup leaves the line untouched.
// After a choice the exit handler is called by hand, because setting the field from code does not
// raise the edit's exit event, and the description would stay that of the former commitment.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TObject *) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    if (!F_PesquisaGlobal2 || !basecomum::EmEdicao(q)) return;
    PreparaListas();
    const bool unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado"))) == 1;
    const QVariant v = F_PesquisaGlobal2->Open(unificado ? TextoEmpenhosUnificado(false) : TextoEmpenhos(false), 2, 1,
                                               1, pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    q->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(v);
    DBEdit3Exit(DBEdit3);
}

// Checks the commitment in the line and fills its description. True means valid or nothing to
// check (disabled edit, query not being edited, empty code); false means that the user was told
// and sent back to the edit. A refused code stays in the field, so the checks at the post are
// still needed.
bool TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TObject *) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    const QVariant codigo = q->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    if (!DBEdit3->Enabled() || !basecomum::EmEdicao(q) || !codigo.isValid() || codigo.isNull()) return true;
    const bool unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado"))) == 1;
    // Adjusts the cost object to the new account before the code itself is validated, so it takes
    // effect even if the code is then refused. It may precede PreparaListas because
    // LeContaContabil uses parameters and not the key lists.
    if (unificado) verifica_conta_contabil(codigo);
    PreparaListas();
    auto c = Consulta((unificado ? TextoEmpenhosUnificado(true) : TextoEmpenhos(true)).split(QLatin1Char('\n')));
    c->ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
    c->Open();
    if (c->IsEmpty()) {
        MessageDlg(unificado ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou "
                                              "não estar marcada como visível para o módulo financeiro! Verifique o "
                                              "cadastro de Conta Contábil!")
                             : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o "
                                              "usuário, pode não estar ativo ou não ser um empenho financeiro! "
                                              "Verifique no cadastro de empenho!"),
                   mtWarning, {mbOK});
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        return false;
    }
    // Code and name are joined for display: commitment 123 named "Energia" becomes "(123)
    // Energia".
    q->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetAsString(QStringLiteral("(") + codigo.toString().trimmed() + QStringLiteral(") ") +
                     c->Fields(0)->AsString().trimmed());
    return true;
}

// The lookup for cost objects depends on the commitment already in the line, which PreparaListas
// hands to the text. With the unified chart the account's rules are applied to the line first. As
// with the commitment, the exit handler is then called by hand to check the choice and refresh
// description and label.
void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TObject *) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    if (!b_objeto->Enabled() || !F_PesquisaGlobal2 || !basecomum::EmEdicao(q)) return;
    PreparaListas();
    const bool unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado"))) == 1;
    if (unificado) verifica_conta_contabil(q->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    const QVariant v = F_PesquisaGlobal2->Open(unificado ? TextoObjetosUnificado(false) : TextoObjetos(false), 2, 1, 1,
                                               pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(v);
    DBEdit2Exit(DBEdit2);
}

// Works in two parts. The first validates the cost object, but only while it can be edited; the
// second always looks up the ledger account for the label, which is why FormShow can call this for
// a line in browse state. A refusal returns before the second part, so the label then keeps its
// former text.
bool TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TObject *) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    const QVariant codigo = q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    if (DBEdit2->Enabled() && basecomum::EmEdicao(q) && codigo.isValid() && !codigo.isNull()) {
        const bool unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado"))) == 1;
        PreparaListas();
        auto c = Consulta((unificado ? TextoObjetosUnificado(true) : TextoObjetos(true)).split(QLatin1Char('\n')));
        c->ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
        c->Open();
        if (c->IsEmpty()) {
            MessageDlg(unificado ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                                  "para o usuário, pode não estar ativo ou não pertencer a esta conta "
                                                  "contábil! Verifique no cadastro de Conta Contábil!")
                                 : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                                  "para o usuário, pode não estar ativo ou não pertencer a este "
                                                  "empenho! Verifique no cadastro de empenho!"),
                       mtWarning, {mbOK});
            if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
            return false;
        }
        q->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetAsString(c->Fields(0)->AsString().trimmed());
    }
    // the ledger account the commitment and object post to
    auto conta = Consulta({QStringLiteral("SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO AS CONTA"),
                           QStringLiteral("  FROM VORNA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA ="),
                           QStringLiteral("  VORNA_FIN.PROCURA_CONTA_EMPENHO(CAST(:EMPENHO AS numeric), "
                                          "CAST(:EMPRESA AS numeric), CAST(:OBJETO AS numeric))")});
    // The object may be null here, as an empty code skips the validation but not this query. If no
    // account is found the label is emptied, so it does not go on showing the account of the
    // previous combination.
    conta->ParamByName(QStringLiteral("EMPENHO")).SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    conta->ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(Detalhe->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    conta->ParamByName(QStringLiteral("OBJETO")).SetValue(codigo);
    conta->Open();
    L_Conta_Contabil->SetCaption(conta->IsEmpty() ? QString() : conta->FieldByName(QStringLiteral("CONTA")).AsString());
    return true;
}

// Stores both the code and its identifier, then has DBEdit4Exit fetch the description. A null
// answer from the lookup changes nothing.
void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TObject *) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    if (!btn_historico->Enabled() || !F_PesquisaGlobal5 || !basecomum::EmEdicao(q)) return;
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral(" SELECT /*PRG #6101*/ codigo_historico \"Código\", descricao \"Descrição\" FROM "
                       "vorna_fis.historico order by descricao"),
        1, 2, 3, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    q->FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(v);
    q->FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                             QStringLiteral("CODIGO_HISTORICO"), {}, v));
    DBEdit4Exit(DBEdit4);
}

// Fills the history's description from its code, or clears it together with the code. Unlike the
// exits of the other two codes it refuses nothing and shows no message.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TObject *) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    if (!basecomum::EmEdicao(q)) return;
    const QVariant codigo = q->FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    q->FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .SetValue(codigo.isValid() && !codigo.isNull()
                      ? BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_HISTORICO"), {}, codigo)
                      : QVariant());
}

// ---------------------------------------------------------------- unified chart of accounts

ContaContabil TF_Titulo_Pagar_Detalhe_Custo::LeContaContabil(const QVariant &empenho) {
    // Reads the account and its cost objects in one query for the callers that apply the unified
    // chart's rules. If both the title's company and its head office have the account, the ORDER
    // BY puts the company's own first and LIMIT 1 keeps that one. When none is found, the
    // structure is returned as constructed, and existe tells the caller so.
    ContaContabil c;
    // the account whose code is the commitment's, of the title's company or
    // of a company it is a branch of
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4046*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA, COALESCE(CC.POSSUI_CENTRO_CUSTO, 1) AS "
                        "POSSUI_CENTRO_CUSTO,"),
         QStringLiteral("  (SELECT COUNT(*) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E WHERE E.CODIGO_CONTA_CONTABIL ="),
         QStringLiteral("     CC.CODIGO_CONTA_CONTABIL) AS POSSUI_OBJETO_CUSTO,"),
         QStringLiteral("  (SELECT MIN(E.CODIGO_OBJETO_CUSTO) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E WHERE"),
         QStringLiteral("     E.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) AS CODIGO_OBJETO_CUSTO,"),
         QStringLiteral("  (SELECT O.DESCRICAO FROM VORNA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = (SELECT"),
         QStringLiteral("     MIN(E.CODIGO_OBJETO_CUSTO) FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E WHERE"),
         QStringLiteral("     E.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)) AS DESCRICAO"),
         QStringLiteral("  FROM VORNA_FIS.CONTA_CONTABIL CC"),
         QStringLiteral(" WHERE CC.CONTA = CAST(CAST(:EMPENHO AS numeric) AS varchar)"),
         QStringLiteral("   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM"),
         QStringLiteral("        VORNA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"),
         QStringLiteral(" ORDER BY CASE WHEN CC.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END LIMIT 1")});
    q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
    q->ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(Detalhe->MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q->Open();
    if (q->IsEmpty()) return c;
    c.existe = true;
    c.codigo = q->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsLargeInt();
    c.possuiCentroCusto = q->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    c.objetos = q->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    // The query returns the smallest object code whatever the count. It stands for the account's
    // object only when there is exactly one; with two or more it would be an arbitrary pick, so
    // the object is then left unset.
    if (c.objetos == 1) {
        c.objeto = q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
        c.descricaoObjeto = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    }
    return c;
}

// Applies the account's cost-centre rule to the line on screen. With the switch at 1 and one
// listed object, that object is filled in and locked. With the switch at 0 the object is cleared
// and locked. Otherwise, for example with the switch at 1 and three objects, the user chooses. A
// null switch in the table was already read as 1.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant &codigo_empenho) {
    data::TQuery *q = Detalhe->Q_Custo_Titulo_Pagar;
    const ContaContabil c = LeContaContabil(codigo_empenho);
    // The branches below write to the line, so the query must be in insert or edit. This makes the
    // call itself start an edit when there is none, which callers have to allow for.
    if (!basecomum::EmEdicao(q)) q->Edit();
    const bool daNota = q->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    if (c.possuiCentroCusto == 1 && c.objetos == 1) {
        // the account's one cost object
        q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(c.objeto);
        q->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetAsString(c.descricaoObjeto);
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
    } else if (c.possuiCentroCusto != 0) {
        // For a line with ORIGEM "A" the controls stay as FormShow locked them; without this test,
        // applying the account's rule would open the cost object again.
        if (!daNota) {
            b_objeto->SetEnabled(true);
            DBEdit2->SetReadOnly(false);
        }
    } else {
        q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        q->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
    }
}

// What the user may charge with the unified chart: the messages come only
// for an account with more than one cost object.
void TF_Titulo_Pagar_Detalhe_Custo::ChecaContaUnificada(data::TDataSet *DataSet) {
    // Runs before ContaDaLinha, which handles accounts with a single object by filling it in, so
    // this method has nothing to refuse there. For accounts with several objects it tests the
    // user's access first and then, regardless of METODO_C, that the object is listed for the
    // account and assigned to the user.
    data::TDataSet &d = *DataSet;
    const QVariant empenho = d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant objeto = d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const bool temObjeto = objeto.isValid() && !objeto.isNull();
    const ContaContabil c = LeContaContabil(empenho);
    const bool varios = c.objetos > 1;
    // Runs a counting text for the account read above and returns its N. It sets both parameters
    // each time, so each text passed in has to mention :CONTA and :OBJETO; the last text below has
    // a condition on :CONTA that serves no other purpose.
    auto conta = [&](const QString &sql, const QVariant &o) {
        auto q = Consulta(sql.split(QLatin1Char('\n')));
        q->ParamByName(QStringLiteral("CONTA")).SetValue(c.codigo);
        q->ParamByName(QStringLiteral("OBJETO")).SetValue(o);
        q->Open();
        return q->FieldByName(QStringLiteral("N")).AsInteger();
    };
    // the user's active cost objects the account allows (any, for an
    // account without objects)
    const QString usuario = QStringLiteral(
        "SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.OBJETO_CUSTO O\n"
        "  JOIN VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        "  JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
        " WHERE UPPER(F.USERNAME) = UPPER(SESSION_USER) AND COALESCE(O.ATIVO, 1) = 1\n"
        "   AND (NOT EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E WHERE E.CODIGO_CONTA_CONTABIL ="
        " CAST(:CONTA AS numeric))\n"
        "        OR EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E WHERE E.CODIGO_CONTA_CONTABIL ="
        " CAST(:CONTA AS numeric) AND E.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))\n"
        "   AND (CAST(:OBJETO AS numeric) IS NULL OR O.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS numeric))");
    if (LeConfiguracao(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C")) {
        // A null object turns off the object condition of the text, so zero means that the user
        // has no active object among those of the account. The next check passes the line's own
        // object to the same text and so narrows the question to that one.
        if (varios && (!c.existe || conta(usuario, QVariant()) == 0))
            Recusa(QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"), mtWarning);
        if (temObjeto && varios && conta(usuario, objeto) == 0)
            Recusa(QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado "
                                  "para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"),
                   mtWarning);
    }
    // Concerns only the account's list and not the user, so it stands outside the METODO_C
    // exception.
    if (temObjeto && varios &&
        conta(QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E\n"
                             " WHERE E.CODIGO_CONTA_CONTABIL = CAST(:CONTA AS numeric) AND E.CODIGO_OBJETO_CUSTO ="
                             " CAST(:OBJETO AS numeric)"),
              objeto) == 0)
        Recusa(QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"), mtWarning);
    if (temObjeto && varios &&
        conta(QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO C\n"
                             "  JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO\n"
                             " WHERE UPPER(F.USERNAME) = UPPER(SESSION_USER) AND C.CODIGO_OBJETO_CUSTO ="
                             " CAST(:OBJETO AS numeric) AND CAST(:CONTA AS numeric) IS NOT NULL"),
              objeto) == 0)
        Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
}

// The line's ledger account with the unified chart: the account's cost
// objects, its cost-centre switch and a posting account the module sees.
void TF_Titulo_Pagar_Detalhe_Custo::ContaDaLinha(data::TDataSet *DataSet) {
    // Settles the cost object to be written and then checks the account. It repeats the rule of
    // verifica_conta_contabil on the dataset, because a line can be posted without the exit
    // handlers having run on it. It may change the line, so it must be done before the lock
    // compares old and new values.
    data::TDataSet &d = *DataSet;
    const QVariant empenho = d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const ContaContabil c = LeContaContabil(empenho);
    if (c.possuiCentroCusto == 1 && c.objetos == 1) {
        d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(c.objeto);
        d.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetAsString(c.descricaoObjeto);
    }
    if (c.objetos >= 1) {
        // Also covers the single object just filled in, which may have been deactivated since it
        // was listed for the account. A null object matches no row, so an account that lists
        // objects does not accept a line without one.
        auto q = Consulta({QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.OBJETO_CUSTO O"),
                           QStringLiteral("  JOIN VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO E ON E.CODIGO_OBJETO_CUSTO = "
                                          "O.CODIGO_OBJETO_CUSTO"),
                           QStringLiteral(" WHERE E.CODIGO_CONTA_CONTABIL = :CONTA AND O.ATIVO = 1"),
                           QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS numeric)")});
        q->ParamByName(QStringLiteral("CONTA")).SetValue(c.codigo);
        q->ParamByName(QStringLiteral("OBJETO")).SetValue(d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        q->Open();
        if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
            Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                   mtError);
    }
    // The existe test keeps the object when no account was found: the switch then comes from no
    // row and says nothing about the account.
    if (c.existe && c.possuiCentroCusto == 0) {
        d.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        d.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
    }
    // One query covers several refusals: a commitment that is unknown, inactive, not financial or
    // of another group, and an account that has child accounts and so takes no postings itself.
    auto q = Consulta({QStringLiteral("SELECT /*PRG #4046*/ COUNT(*) AS N FROM VORNA_GER.EMPENHO EM"),
                       QStringLiteral("  JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = EM.ID_GRUPO_EMPENHO"),
                       QStringLiteral(" WHERE EM.CODIGO_EMPENHO = CAST(:EMPENHO AS numeric) AND EM.ATIVO = 1"),
                       QStringLiteral("   AND EM.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"),
                       QStringLiteral("   AND CAST(:CONTA AS numeric) IS NOT NULL"),
                       QStringLiteral("   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CAST(:CONTA AS numeric)) = 0")});
    q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
    // A null account makes the IS NOT NULL condition fail, so a commitment without an account
    // counts zero and gets the same refusal, without a separate test.
    q->ParamByName(QStringLiteral("CONTA")).SetValue(c.existe ? QVariant(c.codigo) : QVariant());
    q->Open();
    if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
        Recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la "
                              "no cadastro de Plano de Contas! "),
               mtError);
}
