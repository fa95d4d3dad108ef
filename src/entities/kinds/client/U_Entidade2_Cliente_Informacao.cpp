/*
 * Edits one supplier-specific value of a client in three lines of code and description: supplier,
 * information type and value. A code arrives by typing or through the global search, and both ways
 * end in the same exit handler, which writes the matching description into the row of MainTable.
 * The value line depends on the type line: its search lists the values of the row's type, and
 * ValorPermitido tests the entry against that type. The exit handlers leave a row alone unless it
 * is being edited, while a search choice first puts it into edit.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Informacao.h"

#include "entities/core/ConstrutorTela.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

namespace cliente {

QString MensagemValorInvalido() {
    return QStringLiteral("Valor inválido para este tipo de informação !");
}

// One query answers both questions. The LEFT JOIN keeps the type's row even when the value is not
// listed, so a missing value shows as LISTADO false and not as an empty result. With
// RESTRICAO_VALOR 1 and an unlisted value both tests fail and the result is false; with
// RESTRICAO_VALOR 0 the same value passes. The type is compared as text, so a blank or non-numeric
// code finds no row instead of failing a conversion.
bool ValorPermitido(const QVariant &tipo, const QString &valor, QString *descricao) {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT T.RESTRICAO_VALOR, V.DESCRICAO, V.VALOR IS NOT NULL AS LISTADO FROM "
                              "VORNA_FIN.TIPO_INFORMACAO T LEFT JOIN VORNA_FIN.TIPO_INFORMACAO_VALOR V ON "
                              "V.ID_TIPO_INFORMACAO = T.ID_TIPO_INFORMACAO AND V.VALOR = :VALOR WHERE "
                              "T.ID_TIPO_INFORMACAO::text = :TIPO");
    q.ParamByName(QStringLiteral("VALOR")).SetAsString(valor);
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(tipo.toString().trimmed());
    q.Open();
    // Filled before the early return, so the caller's text is replaced on every path, with an
    // empty one when the type is unknown.
    if (descricao) *descricao = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // An unknown type has no restriction to apply, so it passes like an empty value.
    if (q.IsEmpty() || valor.isEmpty()) return true;
    return q.FieldByName(QStringLiteral("RESTRICAO_VALOR")).AsInteger() != 1 ||
           q.FieldByName(QStringLiteral("LISTADO")).AsBoolean();
}

} // namespace cliente

TF_Entidade2_Cliente_Informacao::TF_Entidade2_Cliente_Informacao(TComponent *AOwner, data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_informacao_cliente")) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Informacao"));
    SetCaption(QStringLiteral("Cliente Informações"));
    SetBounds(0, 0, 560, 220);
    const entidade::Construtor k{this, ds};
    // a code with its lookup and the read-only description beside it
    auto linha = [&](const QString &rotulo, const QString &nome, const QString &campo, const QString &campoDescricao,
                     int y, TSpeedButton *&botao, const std::function<void()> &pesquisa) {
        k.Rotulo(this, rotulo, 8, y, 200);
        TDBEdit *e = k.Edit(this, QStringLiteral("dbe") + nome, campo, 8, y + 16, 110);
        // The button goes out through a reference to the member, while the two edits come back as
        // a pair for std::tie.
        botao = k.Pesquisa(this, QStringLiteral("sb") + nome, e, 120, y + 16, pesquisa);
        auto *d = k.Edit(this, QStringLiteral("dbeDescricao") + nome, campoDescricao, 148, y + 16, 390);
        d->SetReadOnly(true);
        d->SetTabStop(false);
        d->SetColor(clBtnFace);
        return std::pair{e, d};
    };
    // Shared by the three search buttons. It holds just `this` and is copied into their handlers,
    // because those run long after the constructor's locals are gone.
    auto pesquisa = [this](TDBEdit *e, const QString &sql, const QString &campo, const std::function<void()> &saida,
                           const QVariant &tipo) {
        if (!F_PesquisaGlobal || !e->Enabled()) return;
        if (e->CanFocus()) e->SetFocus();
        F_PesquisaGlobal->Query->SetSQLText(sql);
        // Bound after the SQL text is set, since the parameter belongs to that text. The supplier
        // and type searches pass an invalid variant, as their SQL has no :TIPO.
        if (tipo.isValid()) F_PesquisaGlobal->Query->ParamByName(QStringLiteral("TIPO")).SetValue(tipo);
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open();
        if (!v.isValid() || v.isNull()) return;
        if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
        MainTable->FieldByName(campo).SetValue(v);
        // Setting the field from code does not make the edit lose focus, so the exit handler is
        // called here to refresh the description.
        saida();
    };
    std::tie(dbeFornecedor, dbeRazaoSocial) =
        linha(QStringLiteral("Código Fornecedor"), QStringLiteral("Fornecedor"), QStringLiteral("CODIGO_FORNECEDOR"),
              QStringLiteral("RAZAO_SOCIAL"), 48, sbFornecedor, [this, pesquisa] {
                  pesquisa(dbeFornecedor,
                           QStringLiteral("SELECT CODIGO_FORNECEDOR AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\" "
                                          "FROM VORNA_MAT.FORNECEDOR WHERE RAZAO_SOCIAL LIKE :WordSearch ORDER BY 2"),
                           QStringLiteral("CODIGO_FORNECEDOR"), [this] { dbeFornecedorExit(dbeFornecedor); }, {});
              });
    std::tie(dbeTipo, dbeDescricaoTipo) =
        linha(QStringLiteral("Tipo Informação"), QStringLiteral("Tipo"), QStringLiteral("ID_TIPO_INFORMACAO"),
              QStringLiteral("DESCRICAO"), 92, sbTipo, [this, pesquisa] {
                  pesquisa(dbeTipo,
                           QStringLiteral("SELECT ID_TIPO_INFORMACAO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                                          "VORNA_FIN.TIPO_INFORMACAO WHERE DESCRICAO LIKE :WordSearch ORDER BY 2"),
                           QStringLiteral("ID_TIPO_INFORMACAO"), [this] { dbeTipoExit(dbeTipo); }, {});
              });
    std::tie(dbeValor, dbeDescricaoValor) =
        linha(QStringLiteral("Valor"), QStringLiteral("Valor"), QStringLiteral("VALOR"),
              QStringLiteral("DESCRICAO_VALOR"), 136, sbValor, [this, pesquisa] {
                  // The type is read from the row at the click, so the list follows a type changed
                  // since the dialogue opened.
                  pesquisa(dbeValor,
                           QStringLiteral("SELECT VALOR AS \"Valor\", DESCRICAO AS \"Descrição\" FROM "
                                          "VORNA_FIN.TIPO_INFORMACAO_VALOR WHERE ID_TIPO_INFORMACAO::text = "
                                          ":TIPO AND DESCRICAO LIKE :WordSearch ORDER BY 1"),
                           QStringLiteral("VALOR"), [this] { dbeValorExit(dbeValor); },
                           MainTable->FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).AsString());
              });
    dbeFornecedor->OnExit = [this](TObject *s) { dbeFornecedorExit(s); };
    dbeTipo->OnExit = [this](TObject *s) { dbeTipoExit(s); };
    dbeValor->OnExit = [this](TObject *s) { dbeValorExit(s); };
    FirstTabField = dbeFornecedor;
}

void TF_Entidade2_Cliente_Informacao::FormShow(TObject *Sender) {
    // the supplier and the type are chosen for a new row only
    const bool novo = MainTable && MainTable->State() == data::TDataSetState::dsInsert;
    for (TControl *c : std::initializer_list<TControl *>{dbeFornecedor, sbFornecedor, dbeTipo, sbTipo})
        c->SetEnabled(novo);
    // The first stop must be a control that can take focus: the supplier is disabled on an
    // existing row, which leaves the value.
    FirstTabField = novo ? static_cast<TWinControl *>(dbeFornecedor) : dbeValor;
    TF_DialogoFornecedor::FormShow(Sender);
}

void TF_Entidade2_Cliente_Informacao::dbeFornecedorExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_FORNECEDOR"), {},
                             MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString()));
}

void TF_Entidade2_Cliente_Informacao::dbeTipoExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    MainTable->FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_INFORMACAO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_TIPO_INFORMACAO"), {},
                             MainTable->FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).AsString()));
}

// Tests the value against the type now in the row. A refused value stays in its field; the user
// gets the message and the focus back to correct it.
void TF_Entidade2_Cliente_Informacao::dbeValorExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    QString descricao;
    const bool permitido =
        cliente::ValorPermitido(MainTable->FieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).Value(),
                                MainTable->FieldByName(QStringLiteral("VALOR")).AsString(), &descricao);
    // Written before the verdict is looked at, so an unlisted value also clears the description of
    // the previous one.
    MainTable->FieldByName(QStringLiteral("DESCRICAO_VALOR")).SetAsString(descricao);
    if (permitido) return;
    MessageDlg(cliente::MensagemValorInvalido(), mtError, {mbOK});
    if (dbeValor->CanFocus()) dbeValor->SetFocus();
}
