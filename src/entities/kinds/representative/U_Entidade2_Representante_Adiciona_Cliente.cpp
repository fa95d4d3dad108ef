/*
 * Lets the user choose which clients to link to the current agent and inserts the links with a
 * single INSERT ... SELECT. A radio button picks the criterion, and AtivaCampos opens that row and
 * zeroes all four codes. A code then comes from typing or from Pesquisa, and both paths run the
 * same exit check, which shows the name or refuses the code. B_OKClick turns the ticked option
 * into a WHERE clause and depends on the unused codes being 0. The agent's own form supplies the
 * database connection and is told to show the clients after the commit.
 */
#include "entities/kinds/representative/U_Entidade2_Representante_Adiciona_Cliente.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/kinds/representative/DialogoLista.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "frame/forms/NumEdit.h"

using namespace ui;

TF_Entidade2_Representante_Adiciona_Cliente *F_Entidade2_Representante_Adiciona_Cliente = nullptr;

namespace {
// The agent's regions (every region row, or only those above 0), by the
// agent's code in parameter $1.
const char *kRegioes = "SELECT RR.SEQUENCIAL_REGIAO_VENDA FROM VORNA_FIN.REGIAO_REPRESENTANTE RR WHERE "
                       "RR.CODIGO_REPRESENTANTE = $1";
// Used by the group inserts in B_OKClick, where $1 is already the agent, so it goes in without
// renumbering. The lookups and exit checks go by the wider set above. The join also drops rows
// whose region is not in REGIAO_VENDA.
const char *kRegioesValidas = "SELECT RR.SEQUENCIAL_REGIAO_VENDA FROM VORNA_FIN.REGIAO_REPRESENTANTE RR JOIN "
                              "VORNA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA "
                              "WHERE RR.CODIGO_REPRESENTANTE = $1 AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0";
// The same for the lookups, whose statements take the agent from the key list.
QString RegioesDaLista() {
    // Holds no bound parameter, so Pesquisa must have put the agent in the key list before a
    // statement built with this text runs.
    return QStringLiteral("SELECT RR.SEQUENCIAL_REGIAO_VENDA FROM VORNA_FIN.REGIAO_REPRESENTANTE RR WHERE "
                          "RR.CODIGO_REPRESENTANTE = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)")
        .arg(representante::kListaRepresentante);
}
// The agent's every region row, the agent in parameter $2.
QString RegioesDoAgente2() {
    // In the exit checks $1 is the typed code, so the agent moves one place:
    // "RR.CODIGO_REPRESENTANTE = $1" becomes "RR.CODIGO_REPRESENTANTE = $2".
    return QString::fromLatin1(kRegioes).replace(QLatin1String("$1"), QLatin1String("$2"));
}
// Whole-number form of a code for comparing and binding; 0 stands for no code entered throughout
// this dialog.
qint64 Valor(const TNumEdit *e) {
    return qint64(e->Value());
}
// The first column of the first row of a bound statement, invalid when none.
QVariant qryDe(const QString &sql, qint64 valor, const QVariant &agente) {
    // The order of the list fixes the numbering: the typed code is $1 and the agent is $2. Without
    // the agent's form the result is invalid, which Confere handles like a code that was not
    // found.
    return F_Entidade2_Representante
               ? F_Entidade2_Representante->qryRepresentante->Database()->ExecuteScalar(sql, {valor, agente})
               : QVariant();
}
} // namespace

TF_Entidade2_Representante_Adiciona_Cliente::TF_Entidade2_Representante_Adiciona_Cliente(TComponent *AOwner)
    : TDetail_Form(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Representante_Adiciona_Cliente"));
    SetCaption(QStringLiteral("Adiciona Cliente"));
    Position = poScreenCenter;
    SetBounds(0, 0, 520, 250);
    // Ticking an option runs AtivaCampos, so a code typed under the previous option is lost on the
    // switch.
    auto opcao = [this](const QString &nome, const QString &texto, int y) {
        auto *r = Make<TRadioButton>(this, nome, this);
        r->SetCaption(texto);
        r->SetBounds(8, y, 130, 17);
        r->OnClick = [this](TObject *) { AtivaCampos(); };
        return r;
    };
    // Builds one edit, button and label row and stores them through the references, so the members
    // are null until their row is made. The key handler copies the button pointer, which is why it
    // is set after the button exists; F3 in the edit then acts as a click on the button.
    auto linha = [this](int i, int y, TNumEdit *&e, TSpeedButton *&b, TLabel *&l) {
        e = Make<TNumEdit>(this, QStringLiteral("NumEdit%1").arg(i), this);
        e->SetDecimals(0);
        e->SetShowSeparator(false);
        e->SetBounds(146, y, 80, 21);
        b = Make<TSpeedButton>(this, QStringLiteral("SpeedButton%1").arg(i), this);
        b->SetBounds(228, y, 23, 22);
        l = Make<TLabel>(this, QStringLiteral("Label%1").arg(i), this);
        l->SetBounds(258, y + 4, 250, 15);
        l->SetCaption(QStringLiteral("-"));
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) b->Click();
        };
    };
    // The numbers do not match here: RadioButton5 goes with NumEdit4, SpeedButton4 and Label4. The
    // tables in AtivaCampos and B_OKClick repeat this pairing and must change along with it.
    RadioButton5 = opcao(QStringLiteral("RadioButton5"), QStringLiteral("Cliente"), 52);
    linha(4, 50, NumEdit4, SpeedButton4, Label4);
    RadioButton1 = opcao(QStringLiteral("RadioButton1"), QStringLiteral("Região de Venda"), 82);
    linha(1, 80, NumEdit1, SpeedButton1, Label1);
    RadioButton2 = opcao(QStringLiteral("RadioButton2"), QStringLiteral("Setor de Entrega"), 112);
    linha(2, 110, NumEdit2, SpeedButton2, Label2);
    RadioButton3 = opcao(QStringLiteral("RadioButton3"), QStringLiteral("Agente"), 142);
    linha(3, 140, NumEdit3, SpeedButton3, Label3);
    RadioButton4 = opcao(QStringLiteral("RadioButton4"), QStringLiteral("Todos"), 172);
    SpeedButton1->OnClick = [this](TObject *) { Pesquisa(1); };
    SpeedButton2->OnClick = [this](TObject *) { Pesquisa(2); };
    SpeedButton3->OnClick = [this](TObject *) { Pesquisa(3); };
    SpeedButton4->OnClick = [this](TObject *) { Pesquisa(4); };
    NumEdit1->OnExit = [this](TObject *s) { NumEdit1Exit(s); };
    NumEdit2->OnExit = [this](TObject *s) { NumEdit2Exit(s); };
    NumEdit3->OnExit = [this](TObject *s) { NumEdit3Exit(s); };
    NumEdit4->OnExit = [this](TObject *s) { NumEdit4Exit(s); };
    B_OK->OnClick = [this](TObject *s) { B_OKClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    // The option without a code is ticked last, when all rows and handlers exist, and is the
    // starting choice.
    RadioButton4->SetChecked(true);
}

QVariant TF_Entidade2_Representante_Adiciona_Cliente::Agente() const {
    return representante::CodigoDoAgente();
}

void TF_Entidade2_Representante_Adiciona_Cliente::FormShow(TObject *) {
    // Showing the form clears the codes and names but keeps the ticked option.
    AtivaCampos();
}

void TF_Entidade2_Representante_Adiciona_Cliente::AtivaCampos() {
    const struct {
        TRadioButton *r;
        TNumEdit *e;
        TSpeedButton *b;
        TLabel *l;
    } linhas[] = {{RadioButton1, NumEdit1, SpeedButton1, Label1},
                  {RadioButton2, NumEdit2, SpeedButton2, Label2},
                  {RadioButton3, NumEdit3, SpeedButton3, Label3},
                  {RadioButton5, NumEdit4, SpeedButton4, Label4}};
    // The ticked row is reset to 0 and "-" as well, not just the disabled ones. B_OKClick needs
    // this: with a region ticked, the sector edit must hold 0 or both filters would apply
    // together.
    for (const auto &x : linhas) {
        if (!x.e) return; // still being built
        const bool liga = x.r->Checked();
        x.e->SetEnabled(liga);
        x.e->SetColor(liga ? clWindow : clMenu);
        x.b->SetEnabled(liga);
        x.e->SetValue(0);
        x.l->SetCaption(QStringLiteral("-"));
    }
}

// Opens the search for one row: 1 is region, 2 sector, 3 another agent and 4 client, matching the
// NumEdit numbers. The choices are limited to what the agent's regions reach, and a picked code
// goes through the row's exit check like a typed one.
void TF_Entidade2_Representante_Adiciona_Cliente::Pesquisa(int opcao) {
    // Cleared first because the statements compare with a scalar subquery on this key, and a
    // second row there would make them fail.
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, Agente());
    QVariant v;
    TNumEdit *e = nullptr;
    if (opcao == 1 || opcao == 2) {
        if (!F_PesquisaGlobal) return;
        F_PesquisaGlobal->Query->SetSQLText(
            opcao == 1 ? QStringLiteral("SELECT RV.SEQUENCIAL_REGIAO_VENDA AS \"Código\", RV.NOME AS \"Descrição\" FROM "
                                        "VORNA_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_REGIAO_VENDA IN (") +
                             RegioesDaLista() + QStringLiteral(") ORDER BY 1")
                       : QStringLiteral("SELECT DISTINCT S.SEQUENCIAL_SETOR_VENDA AS \"Código\", S.NOME AS \"Descrição\" "
                                        "FROM VORNA_FIN.SETOR_VENDA S JOIN VORNA_FIN.REGIAO_VENDA RV ON "
                                        "RV.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA WHERE "
                                        "RV.SEQUENCIAL_REGIAO_VENDA IN (") +
                             RegioesDaLista() + QStringLiteral(") ORDER BY 1"));
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = false;
        v = F_PesquisaGlobal->Open();
        e = opcao == 1 ? NumEdit1 : NumEdit2;
    } else {
        if (!F_PesquisaGlobal5) return;
        // The client search leaves out clients already linked to this agent. The agent search
        // leaves out the agent itself and uses DISTINCT because another agent may share several
        // regions and would otherwise appear once for each.
        v = F_PesquisaGlobal5->Open(
            opcao == 4 ? QStringLiteral("SELECT C.CODIGO_CLIENTE AS \"Código\", C.RAZAO_SOCIAL AS \"Razão Social\", C.CGC AS "
                                        "\"CNPJ/CPF\" FROM VORNA_FIN.CLIENTE C WHERE C.SEQUENCIAL_REGIAO_VENDA IN (") +
                             RegioesDaLista() +
                             QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.CLIENTE_REPRESENTANTE X WHERE "
                                            "X.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND X.CODIGO_REPRESENTANTE = (SELECT "
                                            "K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)) ORDER BY 2")
                                 .arg(representante::kListaRepresentante)
                       : QStringLiteral("SELECT DISTINCT R.CODIGO_REPRESENTANTE AS \"Código\", R.RAZAO_SOCIAL AS \"Razão "
                                        "Social\" FROM VORNA_FIN.REPRESENTANTE R JOIN VORNA_FIN.REGIAO_REPRESENTANTE RR ON "
                                        "RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE WHERE RR.SEQUENCIAL_REGIAO_VENDA "
                                        "IN (") +
                             RegioesDaLista() +
                             QStringLiteral(") AND R.CODIGO_REPRESENTANTE <> (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K "
                                            "WHERE K.CHAVE = %1) ORDER BY 2")
                                 .arg(representante::kListaRepresentante),
            1, 2, 1, pgWordSearch, QString());
        e = opcao == 4 ? NumEdit4 : NumEdit3;
    }
    // With nothing picked, the code and name already in the row stay.
    if (!v.isValid() || v.isNull()) return;
    e->SetValue(v.toLongLong());
    // Setting the value does not leave the edit, so the exit handler is called here to check the
    // code and fill the label.
    if (e->OnExit) e->OnExit(e);
}

// Shared exit check. The statement must take the code as $1 and the agent as $2 and return the
// name in its first column. Code 0 resets the label without a query, so an empty row can be left
// freely.
void TF_Entidade2_Representante_Adiciona_Cliente::Confere(TNumEdit *edit, TLabel *rotulo, const QString &sql,
                                                          const QString &mensagem) {
    if (Valor(edit) == 0) {
        rotulo->SetCaption(QStringLiteral("-"));
        return;
    }
    const QVariant nome = qryDe(sql, Valor(edit), Agente());
    if (!nome.isValid()) {
        MessageDlg(mensagem, mtInformation, {mbOK});
        rotulo->SetCaption(QStringLiteral("-"));
        if (edit->CanFocus()) edit->SetFocus();
        // Comes after the label and focus are put right, because the code counts on not continuing
        // from here: going on would replace "-" with the text of an invalid value.
        data::Abort();
    }
    rotulo->SetCaption(nome.toString());
}

// A client passes when its own region is among the agent's.
void TF_Entidade2_Representante_Adiciona_Cliente::NumEdit4Exit(TObject *) {
    Confere(NumEdit4, Label4,
            QStringLiteral("SELECT C.RAZAO_SOCIAL FROM VORNA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = $1 AND "
                           "C.SEQUENCIAL_REGIAO_VENDA IN (") +
                RegioesDoAgente2() + QLatin1Char(')'),
            QStringLiteral("Cliente Inválido!"));
}

void TF_Entidade2_Representante_Adiciona_Cliente::NumEdit1Exit(TObject *) {
    Confere(NumEdit1, Label1,
            QStringLiteral("SELECT RV.NOME FROM VORNA_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_REGIAO_VENDA = $1 AND "
                           "RV.SEQUENCIAL_REGIAO_VENDA IN (") +
                RegioesDoAgente2() + QLatin1Char(')'),
            QStringLiteral("Região de Venda Inválida!"));
}

// A sector passes when at least one of its regions is the agent's. If it has regions 4 and 9 and
// the agent has only 9, it is accepted.
void TF_Entidade2_Representante_Adiciona_Cliente::NumEdit2Exit(TObject *) {
    Confere(NumEdit2, Label2,
            QStringLiteral("SELECT S.NOME FROM VORNA_FIN.SETOR_VENDA S WHERE S.SEQUENCIAL_SETOR_VENDA = $1 AND EXISTS "
                           "(SELECT 1 FROM VORNA_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_SETOR_VENDA = "
                           "S.SEQUENCIAL_SETOR_VENDA AND RV.SEQUENCIAL_REGIAO_VENDA IN (") +
                RegioesDoAgente2() + QStringLiteral("))"),
            QStringLiteral("Setor de Entrega Inválido!"));
}

// $2 serves twice: it bars the agent from choosing itself and selects the regions the other agent
// must share, of which one is enough.
void TF_Entidade2_Representante_Adiciona_Cliente::NumEdit3Exit(TObject *) {
    Confere(NumEdit3, Label3,
            QStringLiteral("SELECT R.RAZAO_SOCIAL FROM VORNA_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE = $1 AND "
                           "R.CODIGO_REPRESENTANTE <> $2 AND EXISTS (SELECT 1 FROM VORNA_FIN.REGIAO_REPRESENTANTE RR "
                           "WHERE RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND RR.SEQUENCIAL_REGIAO_VENDA IN (") +
                RegioesDoAgente2() + QStringLiteral("))"),
            QStringLiteral("Representante Inválido!"));
}

void TF_Entidade2_Representante_Adiciona_Cliente::B_OKClick(TObject *) {
    const struct {
        TRadioButton *r;
        TNumEdit *e;
        const char *falta;
    } opcoes[] = {{RadioButton5, NumEdit4, "Cliente não Informado!"},
                  {RadioButton1, NumEdit1, "Região de Venda não Informada!"},
                  {RadioButton2, NumEdit2, "Setor de Entrega não Informado!"},
                  {RadioButton3, NumEdit3, "Agente não Informado!"}};
    // Only the ticked option needs a code. RadioButton4 is not in the table because it takes none.
    for (const auto &o : opcoes)
        if (o.r->Checked() && Valor(o.e) == 0) {
            MessageDlg(QString::fromUtf8(o.falta), mtInformation, {mbOK});
            return;
        }
    if (!F_Entidade2_Representante) return;
    data::TDatabase *db = F_Entidade2_Representante->qryRepresentante->Database();
    // Bound as $1 in each branch, both as the agent written to the new links and in the filters.
    const QVariant agente = Agente();
    // one statement, written and committed as a whole: all the links or none
    const QString naoBloqueado =
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = "
                       "C.CODIGO_CLIENTE AND H.TIPO = 'B' AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) "
                       "FROM VORNA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE))"
                       " AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.CLIENTE_REPRESENTANTE X WHERE X.CODIGO_CLIENTE = "
                       "C.CODIGO_CLIENTE AND X.CODIGO_REPRESENTANTE = $1) AND C.SEQUENCIAL_REGIAO_VENDA IN (") +
        QLatin1String(kRegioesValidas) + QLatin1Char(')');
    const QString insere = QStringLiteral("INSERT INTO VORNA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, "
                                          "CODIGO_CLIENTE, CODIGO_REPRESENTANTE) SELECT "
                                          "nextval('vorna_fin.sq_cliente_representante'), C.CODIGO_CLIENTE, $1 FROM "
                                          "VORNA_FIN.CLIENTE C");
    QString sql;
    // The values must follow the parameter numbers: the agent first, then $2 and, in the last
    // branch, $3.
    QVariantList valores{agente};
    if (RadioButton5->Checked()) {
        sql = insere + QStringLiteral(" WHERE C.CODIGO_CLIENTE = $2");
        valores << Valor(NumEdit4);
    } else if (RadioButton3->Checked()) {
        // Starts from the clients linked to the other agent, then narrows them with the shared
        // filter: not yet linked to this agent, in one of its regions above 0, and not blocked.
        // Blocking goes by the newest history row alone. With row 10 of type 'B' and row 15 of
        // another type the client is taken; if row 15 is the 'B', it is left out. A client with no
        // history passes.
        sql = insere + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM VORNA_FIN.CLIENTE_REPRESENTANTE O WHERE "
                                      "O.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND O.CODIGO_REPRESENTANTE = $2)") +
              naoBloqueado + QStringLiteral(" ORDER BY C.CODIGO_CLIENTE");
        valores << Valor(NumEdit3);
    } else {
        sql = insere + QStringLiteral(" WHERE ($2 = 0 OR C.SEQUENCIAL_REGIAO_VENDA = $2) AND ($3 = 0 OR "
                                      "C.SEQUENCIAL_REGIAO_VENDA IN (SELECT RV.SEQUENCIAL_REGIAO_VENDA FROM "
                                      "VORNA_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_SETOR_VENDA = $3))") +
              naoBloqueado + QStringLiteral(" ORDER BY C.CODIGO_CLIENTE");
        valores << Valor(NumEdit1) << Valor(NumEdit2);
    }
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("adiciona_clientes"), [&] { db->Execute(sql, valores); });
    db->Commit();
    // Runs after the commit, so the new links are already stored when the clients are shown.
    F_Entidade2_Representante->MostraClientes(true);
    Close();
}
