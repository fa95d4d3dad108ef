/*
 * Lets the user choose one document type for the client and saves it with its description and due
 * date. LeTipoDocumento is the one test of whether a type belongs to the client's registration
 * type, and both leaving the code field and saving use it. The lookup hands its choice to
 * dbeCodigoExit, so a picked code and a typed one are treated alike. The due date is set in the
 * save, for a row being inserted.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Documento_Credito.h"

#include "entities/core/ConstrutorTela.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

namespace cliente {

QString MensagemDocumentoOutroTipo() {
    return QStringLiteral("Este documento não pertence ao tipo de cadastro informado no cliente !");
}

TipoDocumento LeTipoDocumento(const QVariant &tipo, const QVariant &tipoCadastro) {
    TipoDocumento t;
    data::TQuery q;
    // The keys are compared as text, so a typed "abc" simply finds no row, where a conversion to a
    // number would raise an error. The spaces around are trimmed, but "07" does not match a key
    // stored as the number 7.
    q.SQL() << QStringLiteral("SELECT DESCRICAO, COALESCE(PRAZO_ENTREGA, 0) AS PRAZO FROM "
                              "VORNA_FIN.TIPO_CADASTRO_DOCUMENTO WHERE ID_TIPO_CADASTRO_DOCUMENTO::text = :TIPO "
                              "AND ID_TIPO_CADASTRO::text = :CADASTRO");
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo.toString().trimmed());
    q.ParamByName(QStringLiteral("CADASTRO")).SetAsString(tipoCadastro.toString().trimmed());
    q.Open();
    // No row returns the structure as built: pertence false, no description, term 0.
    if (q.IsEmpty()) return t;
    t.pertence = true;
    t.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    t.prazo = q.FieldByName(QStringLiteral("PRAZO")).AsLargeInt();
    return t;
}

} // namespace cliente

TF_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(TComponent *AOwner,
                                                                               data::TDataSource *ds,
                                                                               const QVariant &tipoCadastro)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_documento_cliente")), tipoCadastro_(tipoCadastro) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Documento_Credito"));
    SetCaption(QStringLiteral("Cliente - Documento Crédito"));
    SetBounds(0, 0, 520, 160);
    B_Novo->SetVisible(false);
    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Documento"), 8, 48, 300);
    dbeCodigo = k.Edit(this, QStringLiteral("dbeCodigo"), QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO"), 8, 64, 80);
    sbDocumento = k.Pesquisa(this, QStringLiteral("sbDocumento"), dbeCodigo, 90, 64,
                             [this] { sbDocumentoClick(sbDocumento); });
    sbDocumento->SetCaption(QStringLiteral("..."));
    dbeDescricao = k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 118, 64, 380);
    dbeDescricao->SetReadOnly(true);
    dbeDescricao->SetTabStop(false);
    dbeDescricao->SetColor(clBtnFace);
    dbeCodigo->OnExit = [this](TObject *s) { dbeCodigoExit(s); };
    FirstTabField = dbeCodigo;
}

void TF_Entidade2_Cliente_Documento_Credito::sbDocumentoClick(TObject *) {
    if (!F_PesquisaGlobal) return;
    // the registration type's documents the client has not got yet
    const QVariant cliente = MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // The same two numbers are written inside the SQL text below as CHAVE = 62 and CHAVE = 63, so
    // they must change together.
    constexpr int kListaCadastro = 62, kListaCliente = 63;
    // Both keys are emptied before they are filled. The query reads each through a subquery that
    // may return one row at most, so a value left from an earlier search would make it fail.
    LimpaClausulaIn(kListaCadastro);
    LimpaClausulaIn(kListaCliente);
    InsereClausulaIn(kListaCadastro, tipoCadastro_.toLongLong());
    InsereClausulaIn(kListaCliente, cliente.toLongLong());
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT T.DESCRICAO AS \"Descrição\", T.ID_TIPO_CADASTRO_DOCUMENTO AS \"Código\" FROM "
        "VORNA_FIN.TIPO_CADASTRO_DOCUMENTO T WHERE T.ID_TIPO_CADASTRO = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K "
        "WHERE K.CHAVE = 62) AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.CLIENTE_DOCUMENTOS D WHERE "
        "D.ID_TIPO_CADASTRO_DOCUMENTO = T.ID_TIPO_CADASTRO_DOCUMENTO AND D.CODIGO_CLIENTE = (SELECT K.NUMERO FROM "
        "VORNA.CLAUSULA_IN K WHERE K.CHAVE = 63)) AND T.DESCRICAO LIKE :WordSearch ORDER BY "
        "T.ID_TIPO_CADASTRO_DOCUMENTO"));
    // The second column is the code; the description comes first only for the user to read.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull() || !v.isValid()) return;
    // The row goes into edit only after a choice, so a cancelled search leaves its state alone.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).SetValue(v);
    // Setting the field from code does not leave the edit, so the check and the description are
    // run by hand.
    dbeCodigoExit(dbeCodigo);
}

void TF_Entidade2_Cliente_Documento_Credito::dbeCodigoExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QVariant tipo = MainTable->FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).Value();
    // An empty code is passed over without a warning, so the user can leave the field blank and
    // move on.
    if (tipo.isNull() || tipo.toString().trimmed().isEmpty()) return;
    const cliente::TipoDocumento t = cliente::LeTipoDocumento(tipo, tipoCadastro_);
    if (!t.pertence) {
        MessageDlg(cliente::MensagemDocumentoOutroTipo(), mtWarning, {mbOK});
        // The refused code stays in the row, and the focus goes back to it for correction.
        if (dbeCodigo->CanFocus()) dbeCodigo->SetFocus();
        return;
    }
    MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(t.descricao);
}

void TF_Entidade2_Cliente_Documento_Credito::B_GravaClick(TObject *Sender) {
    // The exit handling comes first, so the code and description are settled before the row is
    // read below.
    ExecutaOnExit();
    // Only a new row gets a due date; saving an existing one again does not move it.
    if (MainTable->State() == data::TDataSetState::dsInsert) {
        const cliente::TipoDocumento t = cliente::LeTipoDocumento(
            MainTable->FieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).Value(),
            tipoCadastro_);
        // The term counts from the date DataServidor gives: 30 days from 1 March is 31 March. A
        // type stored without a term reads as 0 and falls due the same day.
        if (t.pertence)
            MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(DataServidor().addDays(t.prazo));
    }
    TF_DialogoFornecedor::B_GravaClick(Sender);
}
