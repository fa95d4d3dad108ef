/*
 * Builds the form for one cost split line and checks its codes against the database as the user
 * leaves the fields. Edits go straight into the item editor's query, borrowed here as MainTable,
 * and the two search buttons finish in the same exit handlers that check typed codes.
 * plano_contas_unificado, read on show, selects the rules: 0 goes by commitment and company links,
 * other values go by ledger accounts, and 1 also resolves the account through
 * verifica_conta_contabil. That method fills Q_ContaContabil, whose link count later checks read,
 * so it has to run before them. A refused code ends in Recusa, which aborts the handler.
 */
#include "incoming/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"

using namespace ui;

namespace {

// Shorthand for a field reference by name. The data set must not be null, as it is dereferenced at
// once.
data::TField &F(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QString::fromLatin1(campo));
}

// Blank text counts as empty too: a field holding three spaces is treated like a null one, so the
// exit handlers skip their lookups for it.
bool Vazio(const data::TField &f) {
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// The user's cost objects (O the cost object's alias).
const char *const kDoUsuario =
    "EXISTS (SELECT 1 FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO OF JOIN VORNA_RH.FUNCIONARIO FU ON "
    "FU.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO WHERE OF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND "
    "UPPER(FU.USERNAME) = UPPER(SESSION_USER))";
// The posting accounts of the company or its head office numbered by the
// commitment E (the company bound as :empresa).
const char *const kContaDoEmpenho =
    "VORNA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = CAST(E.CODIGO_EMPENHO AS varchar) AND "
    "PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND (CC.CODIGO_EMPRESA = CAST(:empresa AS numeric) "
    "OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = "
    "CAST(:empresa AS numeric)))";

// Runs the SQL and tells whether it gives at least one row; the values selected don't matter,
// hence the SELECT 1 of its callers. Values are bound by name, so each name in the list needs its
// :name in the text. The query is local and goes away with the call.
bool Existe(const QStringList &sql, const std::vector<std::pair<QString, QVariant>> &valores) {
    data::TQuery q;
    q.DatabaseName = QStringLiteral("Data_Base");
    q.SQL() = sql;
    for (const auto &[nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

} // namespace

// Item must not be null and has to outlive the form's use of it: its queries and data sources are
// borrowed, not copied. The controls are built in code and bound to two sources, the split line
// itself and the item's totals. Only Q_ContaContabil is created as a query of this form.
TF_NotasEntradaDetalheItemObjetoCustoDetalhe::TF_NotasEntradaDetalheItemObjetoCustoDetalhe(TComponent *AOwner,
                                                                                           TF_NotasEntradaDetalheItem *Item)
    : TF_DetailGrid2(AOwner), ItemEditor(Item) {
    SetName(QStringLiteral("F_NotasEntradaDetalheItemObjetoCustoDetalhe"));
    SetCaption(QStringLiteral("Detalhes da Distribuição Financeira"));
    SetBounds(0, 0, 520, 240);
    B_Novo->SetVisible(false);
    Novo1->SetVisible(false);
    MainTable = Item->Q_Objeto_Custo_Empenho;
    data::TDataSource *ds = Item->DS_Objeto_Custo_Empenho;
    // The three helpers capture by reference, which is fine because they are used only while the
    // constructor runs. Each takes the parent separately from the owner, so coordinates count from
    // the group box when one is passed.
    auto edit = [&](const char *nome, TWinControl *pai, data::TDataSource *fonte, const char *campo, int x, int y,
                    int w) {
        auto *e = Make<TDBEdit>(this, QString::fromLatin1(nome), pai);
        e->SetDataSource(fonte);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetBounds(x, y, w, 21);
        return e;
    };
    auto texto = [&](const char *nome, TWinControl *pai, data::TDataSource *fonte, const char *campo, int x, int y,
                     int w) {
        auto *t = Make<TDBText>(this, QString::fromLatin1(nome), pai);
        t->SetDataSource(fonte);
        t->SetDataField(QString::fromLatin1(campo));
        t->SetBounds(x, y, w, 17);
        return t;
    };
    auto rotulo = [&](const char *nome, TWinControl *pai, const QString &c, int x, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), pai);
        l->SetCaption(c);
        l->SetBounds(x, y, 110, 13);
        return l;
    };
    rotulo("Label3", this, QStringLiteral("Valor"), 8, 44);
    DBEdit3 = edit("DBEdit3", this, ds, "VALOR", 8, 58, 110);
    rotulo("Label4", this, QStringLiteral("Distribuído R$ "), 140, 44);
    // The two amounts come from the item editor's totals source, not from the line, so they change
    // only when that total is opened again through Atualiza_Valores.
    DBText3 = texto("DBText3", this, Item->DS_Total_Custo, "VALOR_DISTRIBUIDO", 140, 60, 110);
    rotulo("Label5", this, QStringLiteral("A Distribuir R$ "), 270, 44);
    DBText4 = texto("DBText4", this, Item->DS_Total_Custo, "A_DISTRIBUIR", 270, 60, 110);
    GroupBox1 = Make<TGroupBox>(this, QStringLiteral("GroupBox1"), this);
    GroupBox1->SetCaption(QStringLiteral("Destino"));
    GroupBox1->SetBounds(4, 86, 510, 100);
    Label2 = rotulo("Label2", GroupBox1, QStringLiteral("Empenho"), 8, 16);
    DBEdit2 = edit("DBEdit2", GroupBox1, ds, "CODIGO_EMPENHO", 8, 30, 90);
    b_empenho = Make<TSpeedButton>(this, QStringLiteral("b_empenho"), GroupBox1);
    b_empenho->SetBounds(100, 30, 21, 21);
    DBText2 = texto("DBText2", GroupBox1, ds, "DESCRICAO_EMPENHO", 126, 34, 370);
    rotulo("Label1", GroupBox1, QStringLiteral("Objeto Custo"), 8, 56);
    DBEdit1 = edit("DBEdit1", GroupBox1, ds, "CODIGO_OBJETO_CUSTO", 8, 70, 90);
    b_objeto_custo = Make<TSpeedButton>(this, QStringLiteral("b_objeto_custo"), GroupBox1);
    b_objeto_custo->SetBounds(100, 70, 21, 21);
    DBText1 = texto("DBText1", GroupBox1, ds, "DESCRICAO_OBJETO_CUSTO", 126, 74, 370);
    gpbFrotas = Make<TGroupBox>(this, QStringLiteral("gpbFrotas"), this);
    gpbFrotas->SetCaption(QStringLiteral("Frotas"));
    // The box spans 190 to 260, past the 240 height of the plain form; FormShow therefore raises
    // the height to 325 when it shows the box.
    gpbFrotas->SetBounds(4, 190, 510, 70);
    rotulo("Label6", gpbFrotas, QStringLiteral("Quantidade"), 8, 16);
    DBText5 = texto("DBText5", gpbFrotas, ds, "QUANTIDADE_COMBUSTIVEL", 8, 32, 110);
    rotulo("Label7", gpbFrotas, QStringLiteral("KM Atual"), 140, 16);
    edtKMAtual = edit("edtKMAtual", gpbFrotas, ds, "KM_ATUAL", 140, 30, 110);

    Q_ContaContabil = new data::TQuery();
    Q_ContaContabil->Name = QStringLiteral("Q_ContaContabil");
    Q_ContaContabil->DatabaseName = QStringLiteral("Data_Base");
    // The shared text has to offer the parameters codigo_empenho and codigo_empresa, and the
    // fields that verifica_conta_contabil, the two Possui methods and the cost object search read
    // by name.
    Q_ContaContabil->SQL() = notasentrada::TextoContaContabil();

    // These handlers stay in the controls after the constructor ends, so they capture only this
    // and none of its locals.
    DBEdit2->OnExit = [this](TObject *s) { DBEdit2Exit(s); };
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    DBEdit3->OnExit = [this](TObject *s) { DBEdit3Exit(s); };
    // The odometer field shares the amount's exit handler, so leaving it refreshes the totals as
    // well.
    edtKMAtual->OnExit = [this](TObject *s) { DBEdit3Exit(s); };
    b_empenho->OnClick = [this](TObject *s) { b_empenhoClick(s); };
    b_objeto_custo->OnClick = [this](TObject *s) { b_objeto_custoClick(s); };
    DBEdit2->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == 114) b_empenho->Click();
    };
    DBEdit1->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        // The button's state is tested here so that the key respects the lock set by
        // verifica_conta_contabil; the commitment button has no such lock.
        if (Key == 114 && b_objeto_custo->Enabled()) b_objeto_custo->Click();
    };
}

TF_NotasEntradaDetalheItemObjetoCustoDetalhe::~TF_NotasEntradaDetalheItemObjetoCustoDetalhe() {
    // Q_ContaContabil was made with plain new and no owner, so it is released here. The queries of
    // the item editor are left alone.
    delete Q_ContaContabil;
}

// Reads 0 while no account has been looked up or when the lookup found none.
// verifica_conta_contabil thus treats a commitment without an account like one that takes no cost
// object.
int TF_NotasEntradaDetalheItemObjetoCustoDetalhe::PossuiCentroCusto() const {
    return Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty()
               ? Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger()
               : 0;
}

// The same fallback to 0 applies here. Callers compare with 1 (a single linked object, which can
// be filled in) and with more than 1 (a choice that has to be checked), so a missing account
// triggers neither.
int TF_NotasEntradaDetalheItemObjetoCustoDetalhe::PossuiObjetoCusto() const {
    return Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty()
               ? Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger()
               : 0;
}

// Tests the object against the employees linked to it, matching their user name to the database
// session user without regard to case. The table must carry the alias O, because the shared
// condition refers to it.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::ObjetoDoUsuario(const QVariant &objeto) {
    return Existe({QStringLiteral("SELECT 1 FROM VORNA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = CAST(:objeto AS "
                                  "numeric) AND ") +
                   QString::fromLatin1(kDoUsuario)},
                  {{QStringLiteral("objeto"), objeto}});
}

// Does not return: Abort leaves by exception, so callers need no return after it, and the focus
// has to be set before it. Nothing here clears the refused code, which the user can then correct
// in place.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Recusa(const QString &texto, TWinControl *campo) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (campo->CanFocus()) campo->SetFocus();
    data::Abort();
}

// Looks up the account for the commitment and the note's company, then adapts the line and the
// cost object controls to it. With centre 1 and one linked object, that object is filled in and
// locked; with centre 1 and three linked, the field is free and keeps its value; with centre 0, or
// no account found, it is cleared and locked.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::verifica_conta_contabil(const QVariant &codigo_empenho) {
    // Closed first so that Open runs the query again with the new parameters; otherwise the
    // previous commitment's account could remain in use.
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empenho")).SetValue(codigo_empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(F(ItemEditor->Cabecalho(), "CODIGO_EMPRESA").Value());
    Q_ContaContabil->Open();
    data::TQuery *l = Linha();
    // Two of the three branches write to the line, so it is put in edit beforehand. As FormShow
    // calls this method, merely showing an existing line in mode 1 also starts an edit.
    if (!basecomum::EmEdicao(l)) l->Edit();
    // Button and field are switched together, so a locked cost object can be changed neither by
    // search nor by typing.
    auto trava = [this](bool livre) {
        b_objeto_custo->SetEnabled(livre);
        DBEdit1->SetReadOnly(!livre);
    };
    if (PossuiCentroCusto() == 1 && PossuiObjetoCusto() == 1) {
        F(l, "CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        F(l, "DESCRICAO_OBJETO_CUSTO")
            .SetValue(Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Value());
        trava(false);
    } else if (PossuiCentroCusto() != 0) {
        trava(true);
    } else {
        F(l, "CODIGO_OBJETO_CUSTO").Clear();
        F(l, "DESCRICAO_OBJETO_CUSTO").Clear();
        trava(false);
    }
}

// Prepares the form for the current line. The setting has to be read before the account lookup and
// the caption, which both depend on it.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow(TObject *Sender) {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    Atualiza_Valores();
    plano_contas_unificado = LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    // The lock is lifted first because the form may still carry the one set for an earlier line. A
    // line being inserted, or any mode other than 1, keeps the field free at this point; otherwise
    // the lookup below decides again.
    b_objeto_custo->SetEnabled(true);
    DBEdit1->SetReadOnly(false);
    if (Linha()->State() != data::TDataSetState::dsInsert && plano_contas_unificado == 1)
        verifica_conta_contabil(F(Linha(), "CODIGO_EMPENHO").Value());
    Label2->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    const bool combustivel = EhMaterialCombustivel();
    gpbFrotas->SetVisible(combustivel);
    SetHeight(combustivel ? 325 : 240);
}

// One parameter row of the company must match both the fuel group and the fuel family of the
// material; a match on the group alone is not enough.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::EhMaterialCombustivel() {
    data::TQuery *i = ItemEditor->MainTable;
    return Existe({QStringLiteral("SELECT 1 FROM VORNA_MAT.MATERIAL M"),
                   QStringLiteral("  JOIN VORNA_FRO.PARAMETRO_EMPRESA P ON P.CODIGO_GRUPO_COMBUSTIVEL = M.CODIGO_GRUPO"),
                   QStringLiteral("   AND P.CODIGO_FAMILIA_COMBUSTIVEL = M.CODIGO_FAMILIA"),
                   QStringLiteral(" WHERE M.CODIGO_MATERIAL = CAST(:material AS numeric)"),
                   QStringLiteral("   AND P.CODIGO_EMPRESA = CAST(:empresa AS numeric)")},
                  {{QStringLiteral("material"), F(i, "CODIGO_MATERIAL").Value()},
                   {QStringLiteral("empresa"), F(i, "CODIGO_EMPRESA").IsNull()
                                                   ? F(ItemEditor->Cabecalho(), "CODIGO_EMPRESA").Value()
                                                   : F(i, "CODIGO_EMPRESA").Value()}});
}

// Reopens the item editor's total, which the two amount texts display.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores() {
    ItemEditor->AbreTotalCusto();
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit3Exit(TObject *) {
    Atualiza_Valores();
}

// Offers commitments of group types D and I, then passes the chosen code through the same checks
// as a typed one.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick(TObject *) {
    const QVariant empresa = F(ItemEditor->Cabecalho(), "CODIGO_EMPRESA").Value();
    QStringList sql;
    // Any nonzero mode searches by ledger account. The other branch joins the cost objects to
    // apply the user's condition on alias O, so DISTINCT is needed: a commitment linked to three
    // of the user's objects would otherwise appear three times.
    if (plano_contas_unificado != 0)
        sql << QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"")
            << QStringLiteral("  FROM VORNA_GER.EMPENHO E JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = "
                              "E.ID_GRUPO_EMPENHO")
            << QStringLiteral(" WHERE G.TIPO IN ('D', 'I') AND EXISTS (SELECT 1 FROM ") +
                   QString::fromLatin1(kContaDoEmpenho) + QStringLiteral(")")
            << QStringLiteral("   AND UPPER(E.DESCRICAO) LIKE '%' || UPPER(COALESCE(:WordSearch, '')) || '%'");
    else
        sql << QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"")
            << QStringLiteral("  FROM VORNA_GER.EMPENHO E JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = "
                              "E.ID_GRUPO_EMPENHO")
            << QStringLiteral("  JOIN VORNA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO")
            << QStringLiteral("  JOIN VORNA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO")
            << QStringLiteral(" WHERE EC.CODIGO_EMPRESA = CAST(:empresa AS numeric) AND G.TIPO IN ('D', 'I')")
            << QStringLiteral("   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND ") + QString::fromLatin1(kDoUsuario)
            << QStringLiteral("   AND E.DESCRICAO LIKE '%' || COALESCE(:WordSearch, '') || '%'");
    // :WordSearch is not in the list passed here, though both texts contain it; the list supplies
    // only the company.
    const QVariant codigo = notasentrada::Pesquisa(this, sql, {{QStringLiteral("empresa"), empresa}}, 2, true);
    // No choice leaves the line as it was, without starting an edit.
    if (!codigo.isValid() || codigo.isNull()) return;
    if (!basecomum::EmEdicao(Linha())) Linha()->Edit();
    F(Linha(), "CODIGO_EMPENHO").SetValue(codigo);
    // Called directly because writing to the field is not the same as the user leaving the
    // control; this call checks the code and fills in the description.
    DBEdit2Exit(DBEdit2);
}

// Offers the user's active cost objects, narrowed by account or by commitment according to the
// mode, and checks the choice through DBEdit1Exit.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick(TObject *) {
    // The focus moves before the commitment is read below, so a commitment field that still has it
    // is left first.
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // Resolved again so that the link count and account code used below belong to the commitment
    // now in the line.
    if (plano_contas_unificado == 1) verifica_conta_contabil(F(Linha(), "CODIGO_EMPENHO").Value());
    QStringList sql;
    sql << QStringLiteral("SELECT DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"")
        << QStringLiteral("  FROM VORNA_GER.OBJETO_CUSTO O")
        << QStringLiteral(" WHERE O.ATIVO = 1 AND ") + QString::fromLatin1(kDoUsuario)
        << QStringLiteral("   AND O.DESCRICAO LIKE '%' || COALESCE(:WordSearch, '') || '%'");
    std::vector<std::pair<QString, QVariant>> valores;
    if (plano_contas_unificado != 0) {
        // The list is narrowed only when the account has several linked objects. With three
        // linked, only those among them that are active and the user's appear; with none linked,
        // all of the user's active objects do.
        if (plano_contas_unificado == 1 && PossuiObjetoCusto() > 1) {
            sql << QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO IN (SELECT L.CODIGO_OBJETO_CUSTO FROM "
                                  "VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L WHERE L.CODIGO_CONTA_CONTABIL = CAST(:conta "
                                  "AS numeric))");
            valores.push_back({QStringLiteral("conta"),
                               Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()});
        }
    } else {
        // Without ledger accounts, the object must be linked to this very commitment in the note's
        // company.
        sql << QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM VORNA_GER.EMPENHO_CONTA "
                              "EC WHERE EC.CODIGO_EMPENHO = CAST(:empenho AS numeric) AND EC.CODIGO_EMPRESA = CAST(:empresa "
                              "AS numeric))");
        valores.push_back({QStringLiteral("empenho"), F(Linha(), "CODIGO_EMPENHO").Value()});
        valores.push_back({QStringLiteral("empresa"), F(ItemEditor->Cabecalho(), "CODIGO_EMPRESA").Value()});
    }
    const QVariant codigo = notasentrada::Pesquisa(this, sql, valores, 2, true);
    if (!codigo.isValid() || codigo.isNull()) return;
    if (!basecomum::EmEdicao(Linha())) Linha()->Edit();
    F(Linha(), "CODIGO_OBJETO_CUSTO").SetValue(codigo);
    DBEdit1Exit(DBEdit1);
}

// Checks the commitment in the line and fills in its description. An empty field passes without
// any lookup, so the user can leave it blank and move on.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit(TObject *) {
    data::TQuery *l = Linha();
    if (Vazio(F(l, "CODIGO_EMPENHO"))) return;
    const QVariant empenho = F(l, "CODIGO_EMPENHO").Value();
    const QVariant empresa = F(ItemEditor->Cabecalho(), "CODIGO_EMPRESA").Value();
    // Has to come before the permission test below, which reads the link count from the account
    // resolved here.
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
    const QString naoPermitido = QStringLiteral("Empenho não cadastrado ou não permitido para o usuário!");
    const std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("empenho"), empenho},
                                                            {QStringLiteral("empresa"), empresa}};
    // Under this setting it is enough that the commitment exists; neither the company nor the
    // user's cost objects are considered.
    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C")) {
        if (!Existe({QStringLiteral("SELECT 1 FROM VORNA_GER.EMPENHO WHERE CODIGO_EMPENHO = CAST(:empenho AS numeric)")},
                    {{QStringLiteral("empenho"), empenho}}))
            Recusa(naoPermitido, DBEdit2);
    } else {
        bool achou;
        if (plano_contas_unificado != 0)
            // an account without linked cost objects takes any of the user's
            achou = Existe({QStringLiteral("SELECT 1 FROM VORNA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = CAST(:empenho AS "
                                           "numeric) AND EXISTS (SELECT 1 FROM ") +
                                QString::fromLatin1(kContaDoEmpenho) +
                                QStringLiteral(" AND EXISTS (SELECT 1 FROM VORNA_GER.OBJETO_CUSTO O WHERE ") +
                                QString::fromLatin1(kDoUsuario) +
                                QStringLiteral(" AND (NOT EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L "
                                               "WHERE L.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) OR EXISTS "
                                               "(SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L WHERE "
                                               "L.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL AND "
                                               "L.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))))")},
                           valores);
        else
            achou = Existe({QStringLiteral("SELECT 1 FROM VORNA_GER.EMPENHO_CONTA EC JOIN VORNA_GER.OBJETO_CUSTO O ON "
                                           "O.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO WHERE EC.CODIGO_EMPENHO = "
                                           "CAST(:empenho AS numeric) AND EC.CODIGO_EMPRESA = CAST(:empresa AS numeric) "
                                           "AND ") +
                            QString::fromLatin1(kDoUsuario)},
                           valores);
        // A failed lookup always refuses in mode 0. In the account modes it refuses only if
        // several objects are linked: with three linked and none of them the user's, the code is
        // refused, while with one or none the handler goes on.
        if (!achou && (plano_contas_unificado == 0 || PossuiObjetoCusto() > 1)) Recusa(naoPermitido, DBEdit2);
    }
    const auto e = BuscaRegistro(QStringLiteral("VORNA_GER.EMPENHO"), QStringLiteral("DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO"),
                                 QStringLiteral("CODIGO_EMPENHO"), {}, empenho);
    if (!basecomum::EmEdicao(l)) l->Edit();
    // Written before the flags are tested, so the user sees the name of a commitment that is then
    // refused. When no record is found, the text is emptied so that the previous commitment's name
    // doesn't remain.
    F(l, "DESCRICAO_EMPENHO").SetValue(e ? e->ParamByName(QStringLiteral("DESCRICAO")).AsString() : QString());
    // An unknown code can get this far in the account modes; without a record there are no flags
    // to test, and the handler ends here.
    if (!e) return;
    // Only a stored 0 refuses, here and in the next test. Recusa aborts, so an inactive commitment
    // gives this one message even if it is also closed to finance.
    if (e->ParamByName(QStringLiteral("ATIVO")).AsString() == QLatin1String("0"))
        Recusa(QStringLiteral("Empenho Desativado!!"), DBEdit2);
    if (e->ParamByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsString() == QLatin1String("0"))
        Recusa(QStringLiteral("Empenho não ativado para Financeiro!!"), DBEdit2);
}

// Checks the cost object in the line and fills in its description. The user's right to the object
// is required in each mode; what else must hold depends on the mode.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit(TObject *) {
    data::TQuery *l = Linha();
    if (Vazio(F(l, "CODIGO_OBJETO_CUSTO"))) return;
    const QVariant objeto = F(l, "CODIGO_OBJETO_CUSTO").Value();
    const QString naoPermitido = QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!");
    // a cost object the user types is one of his own, whatever the mode
    const bool doUsuario = ObjetoDoUsuario(objeto);
    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C")) {
        if (!doUsuario) Recusa(naoPermitido, DBEdit1);
    } else if (plano_contas_unificado != 0) {
        const std::vector<std::pair<QString, QVariant>> valores{
            {QStringLiteral("objeto"), objeto},
            {QStringLiteral("empenho"), F(l, "CODIGO_EMPENHO").Value()},
            {QStringLiteral("empresa"), F(ItemEditor->Cabecalho(), "CODIGO_EMPRESA").Value()}};
        // Ends inside an open EXISTS parenthesis on purpose: each of the two texts below adds its
        // own ending, and the second first adds conditions on the account alias CC. A change here
        // must keep the parentheses of both balanced.
        const QString conta = QStringLiteral("SELECT 1 FROM VORNA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = CAST(:empenho AS "
                                             "numeric) AND EXISTS (SELECT 1 FROM ") +
                              QString::fromLatin1(kContaDoEmpenho);
        // active and the commitment a posting account, or one of the account's own
        const bool ativaNaConta =
            Existe({QStringLiteral("SELECT 1 FROM VORNA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = CAST(:objeto AS "
                                   "numeric) AND O.ATIVO = 1 AND EXISTS (") +
                    conta + QStringLiteral("))")},
                   valores);
        const bool daConta = Existe({conta + QStringLiteral(" AND (NOT EXISTS (SELECT 1 FROM "
                                                            "VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L WHERE "
                                                            "L.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) OR "
                                                            "EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO "
                                                            "L WHERE L.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL "
                                                            "AND L.CODIGO_OBJETO_CUSTO = CAST(:objeto AS numeric))))")},
                                    valores);
        // An object that is not the user's is refused at once. The account tests refuse only in
        // mode 1, with several linked objects and both lookups failing. An inactive but linked
        // object passes here through daConta and is stopped by the ATIVO test at the end.
        if (!doUsuario || (!ativaNaConta && !daConta && plano_contas_unificado == 1 && PossuiObjetoCusto() > 1))
            Recusa(naoPermitido, DBEdit1);
    } else {
        // The link must match object, commitment and company together. The right is tested first,
        // so this query is not run for an object that is already refused.
        if (!doUsuario ||
            !Existe({QStringLiteral("SELECT 1 FROM VORNA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = CAST(:objeto AS "
                                    "numeric) AND EC.CODIGO_EMPENHO = CAST(:empenho AS numeric) AND EC.CODIGO_EMPRESA = "
                                    "CAST(:empresa AS numeric)")},
                    {{QStringLiteral("objeto"), objeto},
                     {QStringLiteral("empenho"), F(l, "CODIGO_EMPENHO").Value()},
                     {QStringLiteral("empresa"), F(ItemEditor->Cabecalho(), "CODIGO_EMPRESA").Value()}}))
            Recusa(naoPermitido, DBEdit1);
    }
    const auto o = BuscaRegistro(QStringLiteral("VORNA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO, ATIVO"),
                                 QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, objeto);
    if (!basecomum::EmEdicao(l)) l->Edit();
    F(l, "DESCRICAO_OBJETO_CUSTO").SetValue(o ? o->ParamByName(QStringLiteral("DESCRICAO")).AsString() : QString());
    // Stricter than the commitment's check: a missing record is refused too, with the same message
    // as an inactive one. The description has been written or emptied by then.
    if (!o || o->ParamByName(QStringLiteral("ATIVO")).AsString() == QLatin1String("0"))
        Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), DBEdit1);
}
