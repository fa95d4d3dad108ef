/*
 * Runs the entry form for the occurrences recorded on a payable title and enforces the rules for
 * adding and removing them. The form edits a query owned by the detail form and hooks its insert,
 * post and delete events, so the rules sit on the dataset rather than on the buttons. Leaving the
 * type code reads that type from the database and decides what the complement box holds and
 * whether it can be typed in. Posting then checks permission and complement, and keeps a log text
 * that the commit step hands to the title list. Deletion has its own entry point, which checks the
 * user before the dataset's delete rules.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/Consultas.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include <memory>

using namespace ui;
using titulos::Consulta;
using titulos::Inteiro;

namespace {

// Snapshot of one occurrence type. When existe is false the other members keep their defaults, so
// permissao is 0 without meaning a refusal; test existe first.
struct TipoOcorrencia {
    bool existe = false;
    QString descricao, tipoComplemento, campoModificacao;
    bool complemento = false, atualiza = false;
    int permissao = 0;
};

// Reads the type afresh on each call, including the database's permission answer for it. A null
// code, or one with no row, comes back with existe false instead of an error.
TipoOcorrencia LeTipo(const QVariant &id) {
    TipoOcorrencia t;
    if (!id.isValid() || id.isNull()) return t;
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO,"),
         QStringLiteral(
             "  ATUALIZA_TITULO, PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) AS PERMISSAO"),
         QStringLiteral("  FROM VORNA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :ID")});
    q->ParamByName(QStringLiteral("ID")).SetValue(id);
    q->Open();
    if (q->IsEmpty()) return t;
    t.existe = true;
    t.descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    t.complemento = q->FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger() == 1;
    t.tipoComplemento = q->FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    t.campoModificacao = q->FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
    t.atualiza = q->FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger() == 1;
    t.permissao = q->FieldByName(QStringLiteral("PERMISSAO")).AsInteger();
    return t;
}

} // namespace

// Builds the controls and wires both them and the detail's query to this form. The detail must
// already have its data source and query, since both are used here. The handlers put on the query
// capture this form, so it has to stay alive for as long as the query can fire them.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent *AOwner,
                                                                       TF_Titulo_Pagar_Detalhe *d)
    : TF_DetailGrid2(AOwner), Detalhe(d) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    SetCaption(QStringLiteral("Detalhes Ocorrências"));
    SetBounds(0, 0, 520, 320);
    data::TDataSource *ds = d->DS_HistoricoOcorrencia;
    auto rotulo = [&](const char *n, const char *t, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(n), this);
        l->SetCaption(QString::fromUtf8(t));
        l->SetBounds(8, y, 100, 13);
    };
    rotulo("Label1", "Data", 48);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, QStringLiteral("AdrockDBDateTimeEdit1"), this);
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->SetBounds(110, 44, 90, 21);
    rotulo("Label2", "Ocorrência", 76);
    DBEdit1 = Make<TDBEdit>(this, QStringLiteral("DBEdit1"), this);
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    DBEdit1->SetBounds(110, 72, 70, 21);
    b_ocorrencia = Make<TSpeedButton>(this, QStringLiteral("b_ocorrencia"), this);
    b_ocorrencia->SetCaption(QStringLiteral("..."));
    b_ocorrencia->SetBounds(182, 72, 23, 22);
    DBText1 = Make<TDBText>(this, QStringLiteral("DBText1"), this);
    DBText1->SetDataSource(ds);
    DBText1->SetDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
    DBText1->SetBounds(212, 76, 290, 17);
    rotulo("Label3", "Complemento", 104);
    AdrockMaskEdit1 = Make<TMaskEdit>(this, QStringLiteral("AdrockMaskEdit1"), this);
    AdrockMaskEdit1->SetBounds(110, 100, 200, 21);
    rotulo("Label4", "Observação", 132);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), this);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);
    DBMemo1->SetBounds(110, 128, 390, 150);

    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    b_ocorrencia->OnClick = [this](TObject *s) { b_ocorrenciaClick(s); };
    // The complement box is not data-bound, unlike its neighbours, because its mask and content
    // depend on the type. This handler carries typed text into COMPLEMENTO, and only while the row
    // is being edited.
    AdrockMaskEdit1->OnChange = [this](TObject *) {
        data::TQuery *q = Detalhe->Q_HistoricoOcorrencia;
        if (basecomum::EmEdicao(q))
            q->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(AdrockMaskEdit1->Text());
    };
    data::TQuery *q = d->Q_HistoricoOcorrencia;
    q->AfterInsert = [this](data::TDataSet *s) { Q_HistoricoOcorrenciaAfterInsert(s); };
    q->BeforePost = [this](data::TDataSet *s) { Q_HistoricoOcorrenciaBeforePost(s); };
    q->BeforeDelete = [this](data::TDataSet *s) { Q_HistoricoOcorrenciaBeforeDelete(s); };
    q->AfterPost = [this](data::TDataSet *s) { Q_HistoricoOcorrenciaAfterPost(s); };
    // the audit row is written inside the occurrence's own save
    OnCommit = [this](bool exclusao) {
        // Without a title list there is nothing to log through, so the save goes on with no audit
        // entry.
        TF_Titulo_Pagar *l = Detalhe->Lista;
        if (!l) return;
        // A deletion posts nothing, so Q_HistoricoOcorrenciaAfterPost has not filled Log for it;
        // the description is taken here instead. For an inclusion, Log already holds the text from
        // that post.
        if (exclusao) Log = l->DescricaoLog(false);
        l->Registra_Log_Vorna(
            Log, exclusao ? QStringLiteral("Exclusão Ocorrência") : QStringLiteral("Inclusão Ocorrência"),
            QStringLiteral("TF_TITULO_PAGAR"));
    };
}

// Prepares the form for a row: the date comes from the server, not the workstation, and is locked
// against typing.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TObject *Sender) {
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow(Sender);
    data::TQuery *q = Detalhe->Q_HistoricoOcorrencia;
    if (basecomum::EmEdicao(q)) q->FieldByName(QStringLiteral("DATA")).SetValue(DataServidor().date());
    AdrockDBDateTimeEdit1->SetEnabled(false);
    // The box is not bound to the query, so the mask, text and disabled state left by the previous
    // type would otherwise carry over to this showing. DBEdit1Exit sets them again once a type is
    // chosen.
    AdrockMaskEdit1->SetEditMask(QString());
    AdrockMaskEdit1->Clear();
    AdrockMaskEdit1->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TObject *Sender) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Answers whether the user may use the type, showing the message itself when not. An empty or
// unknown code answers true, because there is no type to refuse; only an existing type with
// permission 0 is turned down.
bool TF_Titulo_Pagar_Detalhe_Ocorrencia::PermissaoTipo(const QVariant &tipo, bool) {
    const TipoOcorrencia t = LeTipo(tipo);
    if (!t.existe || t.permissao != 0) return true;
    MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco() +
                   QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + t.descricao +
                   QStringLiteral("\".  Por favor, verifique!"),
               mtError, {mbOK});
    return false;
}

// Applies the chosen type to the row: permission, complement and description. It serves both the
// exit of the code field and the lookup button, and does nothing when the row is not in edit.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TObject *) {
    data::TQuery *q = Detalhe->Q_HistoricoOcorrencia;
    if (!basecomum::EmEdicao(q)) return;
    const TipoOcorrencia t = LeTipo(q->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (t.existe) {
        // Cleared before any new text goes in, so a date mask from an earlier type is not applied
        // to this type's complement.
        AdrockMaskEdit1->SetEditMask(QString());
        if (!PermissaoTipo(q->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value(), false)) {
            if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
            data::Abort();
        }
        data::TQuery *titulo = Detalhe->MainTable;
        // Starting point is an empty, editable box. The cases below change that, and one that
        // matches none of them leaves the user to type the complement freely.
        bool livre = true;
        QString texto;
        TColor cor = clWindow;
        // A type that takes no complement still stores "." and locks the box. The dot matters:
        // Q_HistoricoOcorrenciaBeforePost refuses a blank COMPLEMENTO, and the user could not fill
        // a disabled box.
        if (!t.complemento || t.tipoComplemento == QLatin1String("V")) {
            texto = QStringLiteral(".");
            livre = false;
            cor = clMenu;
        } else if (t.tipoComplemento == QLatin1String("D")) {
            // Only the mask is set for a date; the text stays empty, so the row cannot be posted
            // until something is entered.
            AdrockMaskEdit1->SetEditMask(QStringLiteral("!99/99/0000;0;"));
        } else if (t.tipoComplemento == QLatin1String("C")) {
            // Character complements start from the title's present value where the type names one.
            // With "U" and a title numbered 12345, the box opens with 12345, ready to be changed.
            if (t.campoModificacao == QLatin1String("U"))
                texto = titulo->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
            else if (t.campoModificacao == QLatin1String("R"))
                texto = titulo->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString();
            else if (t.campoModificacao == QLatin1String("G")) {
                texto = QStringLiteral(".");
                livre = false;
                cor = clBtnFace;
            }
        }
        AdrockMaskEdit1->SetText(texto);
        // Written straight to the field as well, so the row matches the box without depending on
        // the change handler.
        q->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(texto);
        AdrockMaskEdit1->SetEnabled(livre);
        AdrockMaskEdit1->SetColor(cor);
    }
    // Also runs for an unknown code, where the description is empty, so the text of the former
    // type does not stay beside the new code.
    q->FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).SetAsString(t.descricao);
}

// Lists only types whose permission is 1, then follows the same path as a typed code.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TObject *) {
    if (!b_ocorrencia->Enabled() || !F_PesquisaGlobal5) return;
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\""
                       " FROM VORNA_FIN.OCORRENCIA_PAGAR WHERE "
                       "PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) = 1"),
        2, 1, 1, pgWordSearch, QString());
    // No choice made: the row keeps its current type and complement.
    if (!v.isValid() || v.isNull()) return;
    Detalhe->Q_HistoricoOcorrencia->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(v);
    // Setting the field does not make the user leave the code box, so the exit rules are called
    // directly to bring complement and description in line.
    DBEdit1Exit(DBEdit1);
}

// Fills the key, the owning title, the user and the dates of a new row. The title's own key must
// already be set in the main table, as it is copied here.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaAfterInsert(data::TDataSet *DataSet) {
    auto f = [&](const char *n) -> data::TField & { return DataSet->FieldByName(QString::fromLatin1(n)); };
    f("ID_HISTORICO_OCORRENCIA")
        .SetValue(qlonglong(ProximoSequencial(QStringLiteral("vorna_fin.sq_historico_ocorrencia"))));
    f("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(Detalhe->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    f("USUARIO").SetAsString(UsuarioBanco());
    // One reading serves both fields: DATA keeps the day, DATA_CRIACAO the full time. The delete
    // rule sorts on DATA_CRIACAO, so the time part is what orders occurrences of the same day.
    const QDateTime agora = DataServidor();
    f("DATA").SetValue(agora.date());
    f("DATA_CRIACAO").SetValue(agora);
}

// Last check before the row is stored. Permission is asked again here, as a post can come without
// the code field having been left. Each refusal aborts the post and keeps the row open with the
// focus on the code.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaBeforePost(data::TDataSet *DataSet) {
    auto foca = [&] {
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    };
    if (!PermissaoTipo(DataSet->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value(), false)) {
        foca();
        data::Abort();
    }
    if (DataSet->FieldByName(QStringLiteral("COMPLEMENTO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), mtWarning, {mbOK});
        foca();
        data::Abort();
    }
}

// Refuses two kinds of deletion: rows generated by the fixed due-day rule, and title-changing
// occurrences taken out of order. Other rows pass.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaBeforeDelete(data::TDataSet *DataSet) {
    auto f = [&](const char *n) -> data::TField & { return DataSet->FieldByName(QString::fromLatin1(n)); };
    // All three marks are needed to block: an entry note, origin "A" and an observation starting
    // with "(CVF)". A row lacking one of them goes on to the order rule.
    if (!f("SEQUENCIAL_NOTA_ENTRADA").IsNull() && f("ORIGEM").AsString() == QLatin1String("A") &&
        f("OBSERVACAO").AsString().startsWith(QLatin1String("(CVF)"))) {
        MessageDlg(QStringLiteral(
                       "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                       "Vencimento em dias Fixo. Por favor verifique."),
                   mtError, {mbOK});
        data::Abort();
    }
    // Types that leave the title alone can be deleted in any order.
    if (!LeTipo(f("ID_OCORRENCIA_PAGAR").Value()).atualiza) return;
    // occurrences that change the title go newest first
    auto q =
        Consulta({QStringLiteral(
                      "SELECT /*PRG #4044*/ H.ID_HISTORICO_OCORRENCIA FROM VORNA_FIN.HISTORICO_OCORRENCIA H"),
                  QStringLiteral(
                      "  JOIN VORNA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
                  QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND O.ATUALIZA_TITULO = 1"),
                  QStringLiteral(" ORDER BY H.DATA_CRIACAO DESC, H.ID_HISTORICO_OCORRENCIA DESC LIMIT 1")});
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(f("SEQUENCIAL_TITULO_PAGAR").Value());
    q->Open();
    // The query gives the title's newest title-changing occurrence, with the higher id winning
    // when creation times are equal. If 10, 11 and 12 were created in that order, deleting 11
    // finds 12 and is refused; 12 must go first, then 11.
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsLargeInt() !=
                             f("ID_HISTORICO_OCORRENCIA").AsLargeInt()) {
        MessageDlg(
            QStringLiteral(
                "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
                "deverá ser a primeira a ser excluída."),
            mtError, {mbOK});
        data::Abort();
    }
}

// Keeps the description for the audit entry that OnCommit writes after an inclusion.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaAfterPost(data::TDataSet *) {
    if (Detalhe->Lista) Log = Detalhe->Lista->DescricaoLog(false);
}

// Deletes the current occurrence after checking the user's general right, then the right to its
// type, then its origin. Each refusal shows a message and returns without aborting.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::ExcluiOcorrencia() {
    data::TQuery *q = Detalhe->Q_HistoricoOcorrencia;
    auto r =
        Consulta({QStringLiteral("SELECT /*PRG #4044*/ PERMITE_EXCLUIR_OCORRENCIA FROM VORNA_RH.FUNCIONARIO"),
                  QStringLiteral(" WHERE UPPER(USERNAME) = UPPER(:USUARIO)")});
    r->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    r->Open();
    // A user with no employee row is treated like one without the right. The name is compared
    // without regard to case.
    if (r->IsEmpty() || r->FieldByName(QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), mtInformation,
                   {mbOK});
        return;
    }
    const TipoOcorrencia t = LeTipo(q->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (t.existe && t.permissao == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"") + UsuarioBanco() +
                       QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
                   mtError, {mbOK});
        return;
    }
    // The key is kept before the title is saved, because that save may leave the query on another
    // row.
    const qlonglong chave = q->FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsLargeInt();
    Detalhe->SalvaAntesDeFilho(false);
    // Back to the chosen row; if it is no longer there, nothing is deleted, rather than whichever
    // row happens to be current.
    if (!q->Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), chave)) return;
    // An occurrence tied to a logistics one is removed from the logistics screen, so the message
    // gives that number.
    const qlonglong logistica = q->FieldByName(QStringLiteral("ID_OCORRENCIA_LOGISTICA")).AsLargeInt();
    if (logistica > 0) {
        MessageDlg(
            QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (") +
                QString::number(logistica) +
                QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
            mtInformation, {mbOK});
        return;
    }
    // The query's own BeforeDelete rules still apply to this deletion and can refuse it.
    ExcluiRegistro(q);
}
