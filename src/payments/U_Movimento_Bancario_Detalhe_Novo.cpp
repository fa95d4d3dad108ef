/*
 * Edits one bank movement of the list screen's query: the controls are bound to the list's data
 * source, and that query's insert and post events are answered here. Showing the form decides
 * which fields are open, from the row's state, its origin and the user's rights. Leaving history,
 * kind, commitment or cost object runs that field's rule, which fills the dependent fields; the
 * history's rule runs the other three in turn. BeforePost checks the row again before it is
 * stored. The setting plano_contas_unificado decides whether a commitment is checked through
 * EMPENHO_CONTA or read as a ledger account number.
 */
#include "payments/U_Movimento_Bancario_Detalhe_Novo.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "platform/ui/Dialogs.h"

#include <QScopeGuard>

using namespace ui;
using movimento::Rotulo;
using pagamentos::Para;

TF_Movimento_Bancario_Detalhe_Novo *F_Movimento_Bancario_Detalhe_Novo = nullptr;

namespace {

const QString kTabelaHistorico = QStringLiteral("VORNA_FIN.HISTORICO_BANCARIO");

// Trimmed, so that comparisons with codes such as "CHE" or "P" do not fail on blanks around the
// stored text.
QString Texto(const data::TDataSet &d, const char *campo) {
    return d.FieldByName(QLatin1String(campo)).AsString().trimmed();
}

// Keeps a null field null instead of turning it into 0. Bound to a query, the null then matches no
// row in an equality test, and callers can still tell a missing code from a code of zero.
QVariant Numero(const data::TField &f) {
    return f.IsNull() ? QVariant() : QVariant(f.AsLargeInt());
}

// A ledger account (alias CC) of the company or of the company it is a branch of.
QString ContaDaEmpresa(const QString &empresa) {
    // The argument goes into the SQL text in both places of %1, so it has to be a number or a
    // parameter expression such as kEmpresaLigada, not typed text.
    return QStringLiteral("(CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                          "VORNA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))")
        .arg(empresa);
}

// Under the unified chart a commitment (alias E) stands for the posting
// ledger account of the same number, visible to the financial module.
QString EmpenhoDaConta(const QString &empresa) {
    // The numeric code is compared with the account as text: commitment 4101 stands for the
    // account whose CONTA is "4101". POSSUI_FILHOS = 0 leaves out the accounts that have others
    // below them.
    return QStringLiteral("E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1 FROM "
                          "VORNA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR) AND ") +
           ContaDaEmpresa(empresa) + QStringLiteral(" AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)");
}

// Company expression for queries that bind the company; a statement built with it has to set the
// parameter EMPRESA before it is opened.
const QString kEmpresaLigada = QStringLiteral("CAST(:EMPRESA AS NUMERIC)");

// The cost object's pair: -1 none, 0 with an inactive cost object, 1 active.
// `sql` counts the pairs of :CHAVE and :OBJETO joined to OBJETO_CUSTO as O.
int Par(const QString &sql, const QVariant &chave, const QVariant &objeto) {
    // An aggregate without GROUP BY gives one row even when nothing matches, so N can be read
    // without testing for an empty result. MAX means that one active match is enough. Two inactive
    // matches give N = 2 and ATIVO = 0, hence 0; a null key or cost object matches nothing and
    // gives -1.
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT MAX(COALESCE(O.ATIVO, 0)) AS ATIVO, COUNT(*) AS N ") + sql);
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    q.ParamByName(QStringLiteral("OBJETO")).SetValue(objeto);
    q.Open();
    if (q.FieldByName(QStringLiteral("N")).AsLargeInt() == 0) return -1;
    return q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 1 ? 1 : 0;
}

// Outside the unified chart: the commitment's pair in VORNA_GER.EMPENHO_CONTA.
int ParEmpenhoObjeto(const QVariant &empenho, const QVariant &objeto) {
    // The company plays no part in this test, unlike in Q_Conta_Contabil, which looks for the
    // ledger account of the same pair within one company.
    return Par(QStringLiteral("FROM VORNA_GER.EMPENHO_CONTA EC\n"
                              "  JOIN VORNA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
                              " WHERE EC.CODIGO_EMPENHO = CAST(:CHAVE AS NUMERIC)\n"
                              "   AND EC.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS NUMERIC)"),
               empenho, objeto);
}

// Under it: the cost objects allowed for the ledger account.
int ParContaObjeto(const QVariant &conta, const QVariant &objeto) {
    // The key here is CODIGO_CONTA_CONTABIL, not the account number in CONTA that the commitment
    // carries. Callers get it from Q_ContaContabil, so that query has to be open on the right
    // commitment first.
    return Par(QStringLiteral("FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
                              "  JOIN VORNA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO\n"
                              " WHERE X.CODIGO_CONTA_CONTABIL = CAST(:CHAVE AS NUMERIC)\n"
                              "   AND X.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS NUMERIC)"),
               conta, objeto);
}

} // namespace

// The owner is expected to be the list screen. With another owner Lista is null: the controls get
// no data source and the dataset events are not hooked up, which is why the other methods test
// Lista before using it.
TF_Movimento_Bancario_Detalhe_Novo::TF_Movimento_Bancario_Detalhe_Novo(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Lista(dynamic_cast<TF_Movimento_Bancario_Novo *>(AOwner)) {
    SetName(QStringLiteral("F_Movimento_Bancario_Detalhe_Novo"));
    SetCaption(QStringLiteral("Detalhes Movimento de Contas"));
    SetBounds(0, 0, 720, 480);
    data::TDataSource *ds = Lista ? &Lista->DS_Movimento_Bancario : nullptr;
    // With leitura the field only displays: read-only, left out of the tab order and grey. The
    // account, bank and agency fields, the date, the type and the descriptions are made this way,
    // and no later call to Habilita opens them.
    auto edit = [&](const char *nome, const char *campo, int x, int y, int w, bool leitura = false) {
        auto *e = Make<TDBEdit>(this, QLatin1String(nome), this);
        e->SetDataSource(ds);
        e->SetDataField(QLatin1String(campo));
        e->SetBounds(x, y, w, 21);
        if (leitura) {
            e->SetReadOnly(true);
            e->SetTabStop(false);
            e->SetColor(clBtnFace);
        }
        return e;
    };
    auto botao = [&](const char *nome, int x, int y) {
        auto *b = Make<TSpeedButton>(this, QLatin1String(nome), this);
        b->SetBounds(x, y, 21, 21);
        return b;
    };
    Rotulo(this, this, QStringLiteral("lblConta"), QStringLiteral("Conta"), 8, 44);
    dbConta = edit("dbConta", "NUMERO_CONTA", 100, 44, 100, true);
    dbNomeConta = edit("dbNomeConta", "NOME_CONTA", 204, 44, 250, true);
    Rotulo(this, this, QStringLiteral("lblBanco"), QStringLiteral("Banco"), 8, 68);
    dbBanco = edit("dbBanco", "CODIGO_BANCO", 100, 68, 60, true);
    dbNomeBanco = edit("dbNomeBanco", "NOME_BANCO", 164, 68, 290, true);
    Rotulo(this, this, QStringLiteral("lblAgencia"), QStringLiteral("Agência"), 8, 92);
    dbAgencia = edit("dbAgencia", "CODIGO_AGENCIA", 100, 92, 60, true);
    dbNomeAgencia = edit("dbNomeAgencia", "NOME_AGENCIA", 164, 92, 290, true);
    Rotulo(this, this, QStringLiteral("lblData"), QStringLiteral("Data"), 470, 44, 40);
    dbData = edit("dbData", "DATA", 520, 44, 90, true);

    Rotulo(this, this, QStringLiteral("lblHistorico"), QStringLiteral("Histórico"), 8, 124);
    dbHistorico = edit("dbHistorico", "CODIGO_HISTORICO", 100, 124, 70);
    sbHistorico = botao("sbHistorico", 172, 124);
    dbDescricaoHistorico = edit("dbDescricaoHistorico", "DESCRICAO_HISTORICO", 196, 124, 300, true);
    Rotulo(this, this, QStringLiteral("lblEspecie"), QStringLiteral("Espécie"), 8, 148);
    dbEspecie = edit("dbEspecie", "CODIGO_ESPECIE_MOVIMENTO", 100, 148, 70);
    // The kinds are compared with upper-case codes such as "CHE", so typed text is raised to
    // match.
    dbEspecie->SetCharCase(ecUpperCase);
    sbEspecie = botao("sbEspecie", 172, 148);
    dbTipo = edit("dbTipo", "TIPO", 196, 148, 100, true);
    Rotulo(this, this, QStringLiteral("lblDocumento"), QStringLiteral("Documento"), 8, 172);
    dbDocumento = edit("dbDocumento", "DOCUMENTO", 100, 172, 150);
    // Kept in a member because FormShow changes its caption according to the chart of accounts in
    // use.
    lblEmpenho = Rotulo(this, this, QStringLiteral("lblEmpenho"), QStringLiteral("Empenho"), 8, 196);
    dbEmpenho = edit("dbEmpenho", "CODIGO_EMPENHO", 100, 196, 90);
    sbEmpenho = botao("sbEmpenho", 192, 196);
    dbDescricaoEmpenho = edit("dbDescricaoEmpenho", "DESCRICAO_EMPENHO", 216, 196, 280, true);
    Rotulo(this, this, QStringLiteral("lblObjetoCusto"), QStringLiteral("Objeto Custo"), 8, 220);
    dbObjetoCusto = edit("dbObjetoCusto", "CODIGO_OBJETO_CUSTO", 100, 220, 90);
    sbObjetoCusto = botao("sbObjetoCusto", 192, 220);
    dbDescricaoObjetoCusto = edit("dbDescricaoObjetoCusto", "DESCRICAO_OBJETO_CUSTO", 216, 220, 280, true);
    Rotulo(this, this, QStringLiteral("lblComplemento"), QStringLiteral("Complemento"), 8, 244);
    dbComplemento = edit("dbComplemento", "COMPLEMENTO", 100, 244, 396);
    Rotulo(this, this, QStringLiteral("lblNominal"), QStringLiteral("Nominal"), 8, 268);
    dbNominal = edit("dbNominal", "NOMINAL", 100, 268, 300);
    Rotulo(this, this, QStringLiteral("lblValor"), QStringLiteral("Valor"), 8, 292);
    dbValor = edit("dbValor", "VALOR", 100, 292, 120);
    lblVencimento = Rotulo(this, this, QStringLiteral("lblVencimento"), QStringLiteral("Data Vencimento"), 240, 292);
    dbVencimento = Make<TDBDateEdit>(this, QStringLiteral("dbVencimento"), this);
    dbVencimento->SetDataSource(ds);
    dbVencimento->SetDataField(QStringLiteral("DATA_VENCIMENTO"));
    dbVencimento->SetBounds(360, 292, 100, 21);
    lblCambio = Rotulo(this, this, QStringLiteral("lblCambio"), QStringLiteral("Valor Câmbio"), 8, 316);
    dbCambio = edit("dbCambio", "TC_VALOR", 100, 316, 120);

    pnlContaContabil = Make<TPanel>(this, QStringLiteral("pnlContaContabil"), this);
    pnlContaContabil->SetBounds(8, 344, 700, 40);
    Rotulo(this, pnlContaContabil, QStringLiteral("lblTituloContaContabil"), QStringLiteral("Conta Contábil"), 4, 2);
    lblContaContabil = Rotulo(this, pnlContaContabil, QStringLiteral("lblContaContabil"), QString(), 4, 20, 120);
    lblDescricaoContaContabil =
        Rotulo(this, pnlContaContabil, QStringLiteral("lblDescricaoContaContabil"), QString(), 130, 20, 400);
    // Ledger account of a commitment and cost object outside the unified chart, read by
    // AbreContaContabil. A null cost object matches only the pair stored without one, hence the
    // separate IS NULL branch: an equality with null would find nothing. If several accounts fit,
    // the lowest CONTA is shown.
    Q_Conta_Contabil.Name = QStringLiteral("Q_Conta_Contabil");
    Q_Conta_Contabil.SetSQLText(QStringLiteral(
        "SELECT CC.CONTA, CC.DESCRICAO FROM VORNA_GER.EMPENHO_CONTA EC\n"
        "  JOIN VORNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL\n"
        " WHERE EC.CODIGO_EMPENHO = CAST(:EMPENHO AS NUMERIC)\n"
        "   AND (EC.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS NUMERIC)\n"
        "        OR (CAST(:OBJETO AS NUMERIC) IS NULL AND EC.CODIGO_OBJETO_CUSTO IS NULL))\n"
        "   AND (CC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
        "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F\n"
        "                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS NUMERIC)))\n"
        " ORDER BY CC.CONTA LIMIT 1"));
    // Ledger account under the unified chart with the number of cost objects allowed for it. The
    // lateral count gives a row even when there are none, so the account is still found with N =
    // 0. The cost object's code and description come back only when N = 1; with N = 3 both are
    // null, as there is no single one to propose. An account of the company itself goes before one
    // of the company it is a branch of.
    Q_ContaContabil.Name = QStringLiteral("Q_ContaContabil");
    Q_ContaContabil.SetSQLText(
        QStringLiteral(
            "SELECT CC.CODIGO_CONTA_CONTABIL, CC.CONTA, CC.POSSUI_CENTRO_CUSTO, P.N AS POSSUI_OBJETO_CUSTO,\n"
            "       CASE WHEN P.N = 1 THEN P.UNICO END AS CODIGO_OBJETO_CUSTO,\n"
            "       CASE WHEN P.N = 1 THEN (SELECT O.DESCRICAO FROM VORNA_GER.OBJETO_CUSTO O\n"
            "                                WHERE O.CODIGO_OBJETO_CUSTO = P.UNICO) END AS DESCRICAO\n"
            "  FROM VORNA_FIS.CONTA_CONTABIL CC\n"
            " CROSS JOIN LATERAL (SELECT COUNT(*) AS N, MIN(X.CODIGO_OBJETO_CUSTO) AS UNICO\n"
            "                       FROM VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
            "                      WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) P\n"
            " WHERE CC.CONTA = :CONTA AND ") +
        ContaDaEmpresa(kEmpresaLigada) +
        QStringLiteral("\n ORDER BY CASE WHEN CC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) THEN 0 ELSE 1 END,\n"
                       "          CC.CODIGO_CONTA_CONTABIL LIMIT 1"));

    auto *saldos = Make<TPanel>(this, QStringLiteral("Panel_Saldo"), this);
    saldos->SetBounds(8, 392, 700, 44);
    movimento::MontaSaldos(this, saldos, lblSaldo, 116);

    // Both leaving a field and picking from a lookup end in these handlers, so a chosen code
    // passes through the same rule as a typed one.
    dbHistorico->OnExit = [this](TObject *s) { dbHistoricoExit(s); };
    dbEspecie->OnExit = [this](TObject *s) { dbEspecieExit(s); };
    dbEmpenho->OnExit = [this](TObject *s) { dbEmpenhoExit(s); };
    dbObjetoCusto->OnExit = [this](TObject *s) { dbObjetoCustoExit(s); };
    sbHistorico->OnClick = [this](TObject *s) { sbHistoricoClick(s); };
    sbEspecie->OnClick = [this](TObject *s) { sbEspecieClick(s); };
    sbEmpenho->OnClick = [this](TObject *s) { sbEmpenhoClick(s); };
    sbObjetoCusto->OnClick = [this](TObject *s) { sbObjetoCustoClick(s); };
    // The returned handler holds the button and the flag by value, because it runs long after this
    // helper and its arguments are gone.
    auto f3 = [](TSpeedButton *b, bool sempre) {
        return [b, sempre](TObject *, Word &k, TShiftState) {
            if (k == VK_F3 && (sempre || b->Enabled())) b->Click();
        };
    };
    dbHistorico->OnKeyDown = f3(sbHistorico, true);
    dbEspecie->OnKeyDown = f3(sbEspecie, false);
    dbObjetoCusto->OnKeyDown = f3(sbObjetoCusto, false);
    // Return runs the commitment's rule at once when the cost object cannot take the focus, since
    // under the unified chart that very rule may open the cost object field.
    dbEmpenho->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3 && sbEmpenho->Enabled()) sbEmpenho->Click();
        if (k == VK_RETURN && !dbObjetoCusto->CanFocus()) dbEmpenhoExit(dbEmpenho);
    };
    FirstTabField = dbHistorico;
    // The events belong to the list's query but act through this form, which therefore has to
    // exist whenever that query inserts or posts. Assigning them replaces handlers set on these
    // two events before.
    if (Lista) {
        Lista->Q_Movimento_Bancario.AfterInsert = [this](data::TDataSet *d) { Q_Movimento_BancarioAfterInsert(d); };
        Lista->Q_Movimento_Bancario.BeforePost = [this](data::TDataSet *d) { Q_Movimento_BancarioBeforePost(d); };
    }
}

// FormShow and the kind's rule read consulta, so a caller that wants the form for viewing sets it
// after creation and before showing.
void TF_Movimento_Bancario_Detalhe_Novo::FormCreate(TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    consulta = false;
}

// False also when no table is attached, so rules that begin with this test need no null check of
// their own.
bool TF_Movimento_Bancario_Detalhe_Novo::Editando() const {
    return MainTable && basecomum::EmEdicao(MainTable);
}

// Keeps the lock, the tab order, the colour and the lookup button in step. The rules of history
// and kind later take ReadOnly as the sign that the user could not change the field, so locking
// has to go through here. Without a button argument the button keeps its state.
void TF_Movimento_Bancario_Detalhe_Novo::Habilita(TDBEdit *e, bool habilita, TSpeedButton *botao) {
    e->SetReadOnly(!habilita);
    e->SetTabStop(habilita);
    e->SetColor(habilita ? clWindow : clBtnFace);
    if (botao) botao->SetEnabled(habilita);
}

// True when a foreign currency is configured and the movement's index is not the national one. A
// missing national setting converts to 0, so the rate then shows for an index other than 0.
// CODIGO_INDICE must be filled before this is asked, as AfterInsert does.
bool TF_Movimento_Bancario_Detalhe_Novo::MostraCambio() const {
    if (!MainTable) return false;
    const QVariant estrangeira = LeConfiguracao(QStringLiteral("moeda_estrangeira1"));
    const QVariant nacional = LeConfiguracao(QStringLiteral("moeda_nacional"));
    return !estrangeira.isNull() &&
           nacional.toLongLong() != MainTable->FieldByName(QStringLiteral("CODIGO_INDICE")).AsLargeInt();
}

// Copies the list's balance into six labels matched by position with kCamposSaldo. It does not
// query: callers refresh Q_Saldo first, and while that query is closed the old captions stay.
void TF_Movimento_Bancario_Detalhe_Novo::MostraSaldo() {
    if (!Lista || !Lista->Q_Saldo.Active()) return;
    for (int i = 0; i < 6; ++i) lblSaldo[i]->SetCaption(TextoSaldo(Lista->Q_Saldo, movimento::kCamposSaldo[i]));
}

// The captions are emptied before the test for a commitment, so a movement without one does not
// keep showing the account of the previous row.
void TF_Movimento_Bancario_Detalhe_Novo::AbreContaContabil() {
    lblContaContabil->SetCaption(QString());
    lblDescricaoContaContabil->SetCaption(QString());
    if (!MainTable || MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) return;
    Q_Conta_Contabil.Close();
    Q_Conta_Contabil.ParamByName(QStringLiteral("EMPENHO"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    Q_Conta_Contabil.ParamByName(QStringLiteral("OBJETO"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    Q_Conta_Contabil.ParamByName(QStringLiteral("EMPRESA")).SetValue(Lista ? Lista->EmpresaSelecionada() : 0);
    Q_Conta_Contabil.Open();
    lblContaContabil->SetCaption(Texto(Q_Conta_Contabil, "CONTA"));
    const QString d = Texto(Q_Conta_Contabil, "DESCRICAO");
    // An empty description covers both no account for the pair and an account stored without a
    // description.
    lblDescricaoContaContabil->SetCaption(d.isEmpty() ? QStringLiteral("Conta Contábil não cadastrada") : d);
}

qint64 TF_Movimento_Bancario_Detalhe_Novo::Empresa() const {
    return Lista ? Lista->EmpresaSelecionada() : 0;
}

// Opens Q_ContaContabil on the account that the commitment stands for and leaves it open for the
// caller to read. CONTA is text, so 4101 is bound as "4101"; a null commitment is bound as null
// and finds no account.
void TF_Movimento_Bancario_Detalhe_Novo::AbreContaUnificada(const QVariant &empenho) {
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("CONTA"))
        .SetValue(empenho.isNull() ? QVariant() : QVariant(QString::number(empenho.toLongLong())));
    Q_ContaContabil.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    Q_ContaContabil.Open();
}

// Applies the account's rule to the cost object, with three outcomes. With a cost centre and
// exactly one allowed cost object, that one is filled in and locked. With a cost centre and none
// or several allowed, the value stays and the field is opened. Without a cost centre the value is
// cleared and the field locked. Afterwards Q_ContaContabil stands on this account, which
// dbObjetoCustoRegra and BeforePost rely on.
void TF_Movimento_Bancario_Detalhe_Novo::verifica_conta_contabil(const QVariant &empenho) {
    if (!MainTable) return;
    AbreContaUnificada(empenho);
    // The branches below write to the row, so it has to be in edit mode even when the caller only
    // wanted a check.
    if (!Editando()) MainTable->Edit();
    data::TField &objeto = MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    data::TField &descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    // No such ledger account reads as one without a cost centre.
    const int centro =
        Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const qint64 permitidos = Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsLargeInt();
    // Example: POSSUI_CENTRO_CUSTO = 1 with one allowed cost object 70 writes 70 over whatever the
    // row held; with 70 and 71 allowed the count is 2 and the user chooses.
    if (centro == 1 && permitidos == 1) {
        objeto.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        descricao.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        Habilita(dbObjetoCusto, false, sbObjetoCusto);
    } else if (centro != 0) {
        Habilita(dbObjetoCusto, true, sbObjetoCusto);
    } else {
        // A field that is already null is left alone, so nothing is written when there is nothing
        // to clear.
        if (!objeto.IsNull()) objeto.Clear();
        if (!descricao.IsNull()) descricao.Clear();
        Habilita(dbObjetoCusto, false, sbObjetoCusto);
    }
}

// Sets the locks in passes: first by origin, then for a stored movement that is not of origin "P",
// then for a new one. Later passes override earlier ones, so their order matters. In a viewing run
// the passes are skipped.
void TF_Movimento_Bancario_Detalhe_Novo::FormShow(TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = LeConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    if (!MainTable) return;
    // The starting code is remembered so that leaving an unchanged history does not put its
    // defaults over the kind, commitment and cost object already stored in the row.
    CodigoHistorico = MainTable->FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    const bool alterando = MainTable->State() == data::TDataSetState::dsEdit;
    const bool inserindo = MainTable->State() == data::TDataSetState::dsInsert;
    const QString origem = Texto(*MainTable, "ORIGEM");
    const movimento::Direitos direitos = Lista ? Lista->Direitos : movimento::Direitos{};
    const bool temVencimento = !MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull();
    // Commitment and cost object of a stored movement, by the account right;
    // the ledger account may then lock or clear the cost object.
    auto ContaEObjeto = [&](bool pode) {
        const bool verifica = plano_contas_unificado == 1;
        // The order differs on purpose. Without the right the check runs first and the locks come
        // last, so the check cannot leave the cost object open. With the right the fields are
        // opened first and the account's rule has the final word, for example locking a single
        // allowed cost object.
        if (verifica && !pode) verifica_conta_contabil(Numero(MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))));
        Habilita(dbEmpenho, pode, sbEmpenho);
        Habilita(dbObjetoCusto, pode, sbObjetoCusto);
        if (verifica && pode) verifica_conta_contabil(Numero(MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"))));
    };
    if (!consulta) {
        // In a stored movement of origin "P" the history, kind, document, complement, payee and
        // value stay closed. Only the due date and the commitment with its cost object may open,
        // each by its own right.
        if (alterando && origem == QLatin1String("P")) {
            for (TDBEdit *e : {dbHistorico, dbEspecie, dbDocumento, dbComplemento, dbNominal, dbValor})
                Habilita(e, false);
            sbHistorico->SetEnabled(false);
            sbEspecie->SetEnabled(false);
            // The right alone is not enough: the due date appears only in a row that already has
            // one.
            const bool vencimento = direitos.alterarMovimento && temVencimento;
            dbVencimento->SetVisible(vencimento);
            lblVencimento->SetVisible(vencimento);
            dbVencimento->SetReadOnly(!vencimento);
            ContaEObjeto(direitos.alterarConta);
        } else {
            dbVencimento->SetVisible(false);
            lblVencimento->SetVisible(false);
            Habilita(dbHistorico, true, sbHistorico);
            Habilita(dbEspecie, true, sbEspecie);
            Habilita(dbEmpenho, true, sbEmpenho);
            Habilita(dbObjetoCusto, true, sbObjetoCusto);
            // The payee is missing from this list because it depends on the kind; the passes below
            // set it for stored and new movements.
            for (TDBEdit *e : {dbDocumento, dbComplemento, dbValor}) Habilita(e, true);
        }
    }
    const bool cambio = MostraCambio();
    dbCambio->SetVisible(cambio);
    lblCambio->SetVisible(cambio);
    lblEmpenho->SetCaption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    pnlContaContabil->SetVisible(plano_contas_unificado == 0);
    // Narrows what the general branch above opened: history and kind are closed again in a stored
    // movement, and a transfer also loses document, complement, value and payee. The payee opens
    // only for kind "CHE" outside a transfer.
    if (!consulta && alterando && origem != QLatin1String("P")) {
        const bool transferencia = MainTable->FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() == 1;
        for (TDBEdit *e : {dbDocumento, dbComplemento, dbValor}) Habilita(e, !transferencia);
        const bool cheque = Texto(*MainTable, "CODIGO_ESPECIE_MOVIMENTO") == QLatin1String("CHE");
        Habilita(dbNominal, !transferencia && cheque);
        Habilita(dbHistorico, false, sbHistorico);
        Habilita(dbEspecie, false, sbEspecie);
        ContaEObjeto(direitos.alterarConta);
    }
    // A new movement gets commitment and cost object open whatever the account right says;
    // direitos.alterarConta is consulted for stored rows only.
    if (!consulta && inserindo) {
        Habilita(dbHistorico, true, sbHistorico);
        Habilita(dbEspecie, true, sbEspecie);
        Habilita(dbEmpenho, true, sbEmpenho);
        Habilita(dbObjetoCusto, true, sbObjetoCusto);
        Habilita(dbNominal, Texto(*MainTable, "CODIGO_ESPECIE_MOVIMENTO") == QLatin1String("CHE"));
    }
    MostraSaldo();
    if (plano_contas_unificado == 0) AbreContaContabil();
    // Focus goes to the first of these that can take it and is not a read-only edit. For a stored
    // movement of origin "P" whose user holds the account right, history and document are locked,
    // so it lands on the commitment.
    for (TWinControl *c : std::initializer_list<TWinControl *>{dbHistorico, dbDocumento, dbEmpenho, dbVencimento}) {
        auto *e = dynamic_cast<TDBEdit *>(c);
        if (c->CanFocus() && !(e && e->ReadOnly())) {
            c->SetFocus();
            break;
        }
    }
}

// A refused exit puts the focus back, which leaves another field: that
// field's rule does not run inside the first one's.
void TF_Movimento_Bancario_Detalhe_Novo::Saida(TObject *Sender, void (TF_Movimento_Bancario_Detalhe_Novo::*regra)(TObject *)) {
    if (saidaEmCurso_) return;
    saidaEmCurso_ = true;
    // Runs on every way out, an exception included. If the flag stayed set after one refusal, none
    // of the four exit handlers would run its rule again.
    auto fim = qScopeGuard([this] { saidaEmCurso_ = false; });
    (this->*regra)(Sender);
}

void TF_Movimento_Bancario_Detalhe_Novo::dbHistoricoExit(TObject *Sender) {
    Saida(Sender, &TF_Movimento_Bancario_Detalhe_Novo::dbHistoricoRegra);
}
void TF_Movimento_Bancario_Detalhe_Novo::dbEspecieExit(TObject *Sender) {
    Saida(Sender, &TF_Movimento_Bancario_Detalhe_Novo::dbEspecieRegra);
}
void TF_Movimento_Bancario_Detalhe_Novo::dbEmpenhoExit(TObject *Sender) {
    Saida(Sender, &TF_Movimento_Bancario_Detalhe_Novo::dbEmpenhoRegra);
}
void TF_Movimento_Bancario_Detalhe_Novo::dbObjetoCustoExit(TObject *Sender) {
    Saida(Sender, &TF_Movimento_Bancario_Detalhe_Novo::dbObjetoCustoRegra);
}

// Refreshes the history's description on each exit, but copies its defaults and permissions only
// when the code differs from the last one seen. The rules of kind, commitment and cost object
// follow in both cases.
void TF_Movimento_Bancario_Detalhe_Novo::dbHistoricoRegra(TObject *Sender) {
    // A locked field was not changed by the user.
    if (!Editando() || dbHistorico->ReadOnly()) return;
    data::TField &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_HISTORICO"));
    MainTable->FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .SetValue(BuscaCampo(kTabelaHistorico, QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_HISTORICO_BANCARIO"),
                             QStringLiteral("COALESCE(TRANSFERENCIA, 0) = 0"), codigo.AsString()));
    // The new code is remembered before the defaults are read, so a second exit with the same code
    // leaves later changes by the user in place.
    if (codigo.Value() != CodigoHistorico) {
        CodigoHistorico = codigo.Value();
        data::TQuery h;
        h.SetSQLText(QStringLiteral(
            "SELECT CODIGO_ESPECIE_MOVIMENTO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERMITE_ALTERAR_ESPECIE,\n"
            "       PERMITE_ALTERAR_EMPENHO, PERMITE_ALTERAR_OBJETO_CUSTO\n"
            "  FROM VORNA_FIN.HISTORICO_BANCARIO\n"
            " WHERE CODIGO_HISTORICO_BANCARIO = CAST(:CODIGO AS NUMERIC) AND COALESCE(TRANSFERENCIA, 0) = 0"));
        h.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo.IsNull() ? QVariant() : QVariant(codigo.AsLargeInt()));
        h.Open();
        // A default missing from the history clears the field rather than keeping the old value.
        // Going from a history with kind "CHE" to one without a kind leaves the kind empty, so
        // nothing of the former history remains.
        for (const char *c : {"CODIGO_ESPECIE_MOVIMENTO", "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO"}) {
            data::TField &f = MainTable->FieldByName(QLatin1String(c));
            if (h.IsEmpty() || h.FieldByName(QLatin1String(c)).IsNull()) f.Clear();
            else f.SetValue(h.FieldByName(QLatin1String(c)).Value());
        }
        // With no matching history all three answers are false, so kind, commitment and cost
        // object are locked until a valid code is entered.
        auto permite = [&](const char *c) { return !h.IsEmpty() && h.FieldByName(QLatin1String(c)).AsInteger() != 0; };
        Habilita(dbEspecie, permite("PERMITE_ALTERAR_ESPECIE"), sbEspecie);
        Habilita(dbEmpenho, permite("PERMITE_ALTERAR_EMPENHO"), sbEmpenho);
        Habilita(dbObjetoCusto, permite("PERMITE_ALTERAR_OBJETO_CUSTO"), sbObjetoCusto);
    }
    // The rules are called directly because the exit handlers would return at once while
    // saidaEmCurso_ is set. The history field is passed as sender to get past the lock test on the
    // kind. The commitment goes before the cost object, since under the unified chart its rule may
    // fill, clear or lock the cost object and so override the permission just set.
    dbEspecieRegra(dbHistorico);
    dbEmpenhoRegra(dbEmpenho);
    dbObjetoCustoRegra(dbObjetoCusto);
}

void TF_Movimento_Bancario_Detalhe_Novo::dbEspecieRegra(TObject *Sender) {
    // Run by the history's rule the kind may have changed even when locked.
    if (!MainTable || (Sender != dbHistorico && dbEspecie->ReadOnly())) return;
    const QString especie = Texto(*MainTable, "CODIGO_ESPECIE_MOVIMENTO").toUpper();
    const bool cheque = especie == QLatin1String("CHE");
    // Only a cheque has a payee, so a change to another kind removes the name instead of storing
    // it out of sight in a locked field.
    if (!cheque && Editando() && !MainTable->FieldByName(QStringLiteral("NOMINAL")).IsNull())
        MainTable->FieldByName(QStringLiteral("NOMINAL")).Clear();
    // Comes before the edit test, so the payee's lock follows the kind even when the row is only
    // being browsed.
    Habilita(dbNominal, cheque && !consulta);
    if (!Editando()) return;
    const QString tipo = BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_MOVIMENTO"), QStringLiteral("TIPO"),
                                    QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), QString(), especie)
                             .toString();
    // "C" alone gives credit; other results, such as an empty kind, show as debit.
    MainTable->FieldByName(QStringLiteral("TIPO"))
        .SetAsString(tipo == QLatin1String("C") ? QStringLiteral("Crédito") : QStringLiteral("Débito"));
}

// Refreshes the description, then checks that the commitment is active and open to the financial
// module. An empty code or one not found skips these two checks. Under the unified chart the
// ledger account's rule for the cost object follows.
void TF_Movimento_Bancario_Detalhe_Novo::dbEmpenhoRegra(TObject *Sender) {
    if (!Editando()) return;
    data::TField &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    data::TQuery e;
    e.SetSQLText(QStringLiteral("SELECT DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO FROM VORNA_GER.EMPENHO\n"
                                " WHERE CODIGO_EMPENHO = CAST(:CODIGO AS NUMERIC)"));
    e.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo.IsNull() ? QVariant() : QVariant(codigo.AsLargeInt()));
    e.Open();
    MainTable->FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).SetValue(e.FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (!codigo.IsNull() && !e.IsEmpty()) {
        if (e.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0)
            Para(QStringLiteral("Empenho Desativado!!"), mtWarning, dbEmpenho);
        if (e.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
            Para(QStringLiteral("Empenho não ativado para Financeiro!!"), mtWarning, dbEmpenho);
    }
    if (plano_contas_unificado == 1) verifica_conta_contabil(Numero(codigo));
}

void TF_Movimento_Bancario_Detalhe_Novo::dbObjetoCustoRegra(TObject *Sender) {
    if (!Editando()) return;
    // Both are references to the live fields, so a cost object filled or cleared by
    // verifica_conta_contabil is what the lines below read.
    data::TField &objeto = MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    data::TField &empenho = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    const bool unificado = plano_contas_unificado == 1;
    // Has to run before the description and the pair test: it may replace the cost object, and it
    // leaves Q_ContaContabil on the account whose key the pair test needs.
    if (unificado) verifica_conta_contabil(Numero(empenho));
    MainTable->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .SetValue(objeto.IsNull() ? QVariant()
                                  : BuscaCampo(QStringLiteral("VORNA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), objeto.AsString()));
    // Outside the unified chart the displayed ledger account depends on the pair, so a new cost
    // object means looking it up again.
    if (plano_contas_unificado == 0) AbreContaContabil();
    // The pair test needs both codes. It is also left out when the setting holds something other
    // than 0 or 1, as neither table is chosen for that case.
    if (objeto.IsNull() || empenho.IsNull() || (!unificado && plano_contas_unificado != 0)) return;
    // Under the unified chart a pair is missing only among several allowed cost objects.
    const int par = unificado ? ParContaObjeto(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value(),
                                               Numero(objeto))
                              : ParEmpenhoObjeto(Numero(empenho), Numero(objeto));
    if (par == 0) Para(QStringLiteral("Objeto de Custo não esta Ativo !"), mtWarning, dbObjetoCusto);
    // Under the unified chart, an account with three allowed cost objects refuses a fourth one
    // here, while an account with none listed lets the code through.
    if (par < 0 && (!unificado || Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsLargeInt() > 1))
        Para(QStringLiteral("Objeto de Custo não cadastrado ou não pertence ao empenho informado !"), mtWarning,
             dbObjetoCusto);
}

// Writing the field from code does not fire its exit event, so the exit handler is called by hand
// to bring in the description and defaults. A null result leaves the row untouched. Focus then
// moves to the kind if the history left it reachable.
void TF_Movimento_Bancario_Detalhe_Novo::sbHistoricoClick(TObject *) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT H.DESCRICAO AS \"Descrição\", H.CODIGO_HISTORICO_BANCARIO AS \"Código\",\n"
                       "       H.CODIGO_ESPECIE_MOVIMENTO AS \"Movimento\"\n"
                       "  FROM VORNA_FIN.HISTORICO_BANCARIO H WHERE COALESCE(H.TRANSFERENCIA, 0) = 0"),
        2, 1, 0, pgWordSearch, QStringLiteral("Descrição"));
    if (v.isNull() || !MainTable) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(v);
    dbHistoricoExit(dbHistorico);
    if (dbEspecie->CanFocus()) dbEspecie->SetFocus();
}

void TF_Movimento_Bancario_Detalhe_Novo::sbEspecieClick(TObject *) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO AS \"ESPÉCIE\", TIPO AS \"TIPO\" FROM VORNA_FIN.ESPECIE_MOVIMENTO"),
        1, 1, 0, pgSingle, QStringLiteral("ESPÉCIE"));
    if (v.isNull() || !MainTable) return;
    // Only now is the row put in edit mode, so closing the lookup without a choice does not start
    // an edit.
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetValue(v);
    dbEspecieExit(dbEspecie);
}

// Under the unified chart the list uses the same condition as the last check in BeforePost, so the
// commitments offered are those that this check accepts for the company.
void TF_Movimento_Bancario_Detalhe_Novo::sbEmpenhoClick(TObject *) {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT E.CODIGO_EMPENHO AS \"Código\", E.DESCRICAO AS \"Descrição\" FROM VORNA_GER.EMPENHO E\n"
                       " WHERE ") +
            (plano_contas_unificado != 0 ? EmpenhoDaConta(QString::number(Empresa()))
                                         : QStringLiteral("E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")),
        1, 2, 0, pgWordSearch, QStringLiteral("Descrição"));
    if (v.isNull() || !MainTable) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(v);
    dbEmpenhoExit(dbEmpenho);
}

void TF_Movimento_Bancario_Detalhe_Novo::sbObjetoCustoClick(TObject *) {
    if (!MainTable) return;
    const data::TField &empenho = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // Done only for a row already being edited, because the check would otherwise switch it to
    // edit mode just for opening the lookup.
    if (plano_contas_unificado == 1 && Editando()) verifica_conta_contabil(Numero(empenho));
    QString sql = QStringLiteral("SELECT O.CODIGO_OBJETO_CUSTO AS \"Código\", O.DESCRICAO AS \"Descrição\"\n"
                                 "  FROM VORNA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
    // The commitment's key is a number read from the row, not typed text.
    if (!empenho.IsNull() && plano_contas_unificado == 0)
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM VORNA_GER.EMPENHO_CONTA "
                              "EC WHERE EC.CODIGO_EMPENHO = %1)")
                   .arg(empenho.AsLargeInt());
    // Opened again because the check above is skipped while browsing, and the filter must not use
    // the account of another row. The list is narrowed only when several cost objects are allowed;
    // with none or one it offers the active ones.
    if (!empenho.IsNull() && plano_contas_unificado != 0) {
        AbreContaUnificada(Numero(empenho));
        if (Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsLargeInt() > 1)
            sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM "
                                  "VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = %1)")
                       .arg(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsLargeInt());
    }
    const QVariant v = F_PesquisaGlobal5->Open(sql, 1, 2, 0, pgWordSearch, QStringLiteral("Descrição"));
    if (v.isNull()) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(v);
    dbObjetoCustoExit(dbObjetoCusto);
}

// Fills a new row from the list screen's current account and date. Key, account, origin, situation
// and index are set here because the form has no open field for them.
void TF_Movimento_Bancario_Detalhe_Novo::Q_Movimento_BancarioAfterInsert(data::TDataSet *d) {
    if (!Lista) return;
    d->FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_movimento_bancario"))));
    d->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(Lista->seq_conta);
    d->FieldByName(QStringLiteral("DATA")).SetValue(Lista->dtData->Date());
    // The names and numbers of account, bank and agency are copied from what the list displays, so
    // the read-only fields have content without another query.
    d->FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(Lista->Edit2->Text().trimmed());
    d->FieldByName(QStringLiteral("NOME_CONTA")).SetAsString(Lista->lblNomeConta->Caption());
    d->FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(Lista->lblCodigoBanco->Caption());
    d->FieldByName(QStringLiteral("NOME_BANCO")).SetAsString(Lista->lblNomeBanco->Caption());
    d->FieldByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(Lista->lblCodigoAgencia->Caption());
    d->FieldByName(QStringLiteral("NOME_AGENCIA")).SetAsString(Lista->lblNomeAgencia->Caption());
    d->FieldByName(QStringLiteral("IMPRIME_RECIBO")).SetValue(0);
    // Origin "B" with TRANSFERENCIA 0 marks the row as one that, under the unified chart,
    // BeforePost will not accept without a ledger account.
    d->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("B"));
    d->FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("L"));
    d->FieldByName(QStringLiteral("TRANSFERENCIA")).SetValue(0);
    d->FieldByName(QStringLiteral("CODIGO_INDICE")).SetValue(qint64(Lista->indice_conta));
    // The rate is 1 unless the exchange field applies; otherwise it is the index's value on the
    // movement's date. CODIGO_INDICE is set just above because MostraCambio compares it with the
    // national currency.
    QVariant taxa = 1;
    if (MostraCambio()) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT VORNA_FIN.VALOR_INDICE(CAST(:INDICE AS NUMERIC), CAST(:DATA AS DATE)) AS V"));
        q.ParamByName(QStringLiteral("INDICE")).SetValue(qint64(Lista->indice_conta));
        q.ParamByName(QStringLiteral("DATA")).SetAsDate(Lista->dtData->Date());
        q.Open();
        taxa = q.FieldByName(QStringLiteral("V")).Value();
    }
    d->FieldByName(QStringLiteral("TC_VALOR")).SetValue(taxa);
}

// Last check before the row is stored. The exit rules run when a field is left or a lookup
// returns, so the same conditions are tested here on the row itself, followed by those that need
// the whole row. The checks for both charts come first, then those for the unified chart.
void TF_Movimento_Bancario_Detalhe_Novo::Q_Movimento_BancarioBeforePost(data::TDataSet *d) {
    const data::TField &historico = d->FieldByName(QStringLiteral("CODIGO_HISTORICO"));
    // The list shows only movements with a history code: without one the row would vanish.
    if (historico.IsNull()) Para(QStringLiteral("É obrigatório informar o Histórico!"), mtWarning, dbHistorico);
    const QVariant empenho = Numero(d->FieldByName(QStringLiteral("CODIGO_EMPENHO")));
    const QVariant objeto = Numero(d->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")));
    const QVariant obrigatorio = BuscaCampo(kTabelaHistorico, QStringLiteral("OBJETO_CUSTO_OBRIGATORIO"),
                                            QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(), historico.AsString());
    // The history decides whether a cost object is compulsory. This looks at the value as entered,
    // before the ledger account's rule further down could fill one in.
    if (obrigatorio.toInt() == 1 && objeto.isNull())
        Para(QStringLiteral("É obrigatório informar um Objeto de Custo!"), mtWarning, dbObjetoCusto);
    QVariant permite;   // null: no such commitment
    if (!empenho.isNull()) {
        data::TQuery e;
        e.SetSQLText(QStringLiteral("SELECT COALESCE(PERMITE_MOVIMENTO_BANCARIO, 0) AS P FROM VORNA_GER.EMPENHO\n"
                                    " WHERE CODIGO_EMPENHO = CAST(:CODIGO AS NUMERIC)"));
        e.ParamByName(QStringLiteral("CODIGO")).SetValue(empenho);
        e.Open();
        if (!e.IsEmpty()) permite = e.FieldByName(QStringLiteral("P")).AsInteger();
    }
    // Three cases: 1 allows the commitment, 0 refuses it, and null, for an empty or unknown code,
    // passes here and is dealt with by the next check.
    if (!permite.isNull() && permite.toInt() == 0) {
        Para(plano_contas_unificado == 1
                 ? QStringLiteral("Esta conta contábil não está permitida para lançamentos no movimento bancário! "
                                  "Verifique no cadastro de Plano de Contas, na aba \"Financeiro\".")
                 : QStringLiteral("Este empenho não está permitido para lançamentos no movimento bancário! Verifique "
                                  "no cadastro de Empenho."),
             mtError);
    }
    // Only rows of origin "B" that are not transfers must name a ledger account; others may be
    // stored without one.
    if (permite.isNull() && plano_contas_unificado == 1 && Texto(*d, "ORIGEM") == QLatin1String("B") &&
        d->FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() != 1)
        Para(QStringLiteral("ATENÇÃO: É necessário informar a conta contábil !"), mtError, dbEmpenho);
    // A commitment without a cost object, or the reverse, has no pair to look up and is not
    // tested.
    if (plano_contas_unificado != 1 && !empenho.isNull() && !objeto.isNull()) {
        const int par = ParEmpenhoObjeto(empenho, objeto);
        if (par == 0) Para(QStringLiteral("Objeto de Custo não esta Ativo !"), mtWarning, dbObjetoCusto);
        if (par < 0)
            Para(QStringLiteral("Objeto de Custo não cadastrado ou não pertence ao empenho informado !"), mtWarning,
                 dbObjetoCusto);
    }
    if (plano_contas_unificado != 1) return;
    AbreContaUnificada(empenho);
    // Copied out because verifica_conta_contabil closes and reopens this query. It does so for the
    // same commitment, so the key still fits the later test.
    const QVariant conta = Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    if (!empenho.isNull() && !objeto.isNull() &&
        Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsLargeInt() > 1 &&
        ParContaObjeto(conta, objeto) < 0)
        Para(QStringLiteral("Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !"), mtWarning,
             dbObjetoCusto);
    // May fill in, clear or keep the cost object. From here on the live field counts and no longer
    // the copy in objeto: if the cost object was left empty and the account has a cost centre and
    // one allowed, the test below already sees that one.
    verifica_conta_contabil(empenho);
    data::TField &campoObjeto = d->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    // Anything but 1 is refused, so an allowed but inactive cost object is stopped as well as one
    // that is not linked to the account.
    if (Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsLargeInt() >= 1 &&
        ParContaObjeto(conta, Numero(campoObjeto)) != 1)
        Para(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
             mtError);
    if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0 &&
        !campoObjeto.IsNull()) {
        campoObjeto.Clear();
        d->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
    }
    if (!empenho.isNull()) {
        data::TQuery v;
        // The company is bound once as EMPRESA although the condition mentions it twice. A count
        // of 0 means that the commitment is inactive or not financial, or that no account without
        // children bears its number in the company or the one it is a branch of.
        v.SetSQLText(QStringLiteral("SELECT COUNT(*) AS N FROM VORNA_GER.EMPENHO E\n"
                                    " WHERE E.CODIGO_EMPENHO = CAST(:CODIGO AS NUMERIC) AND ") +
                     EmpenhoDaConta(kEmpresaLigada));
        v.ParamByName(QStringLiteral("CODIGO")).SetValue(empenho);
        v.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
        v.Open();
        if (v.FieldByName(QStringLiteral("N")).AsLargeInt() == 0)
            Para(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                 mtError);
    }
}

// The base form saves first, and the balance is read after it so that it includes the stored
// movement. The scroll handler is then called by hand to bring the list's display up to date. If
// saving throws, neither refresh happens.
void TF_Movimento_Bancario_Detalhe_Novo::B_GravaClick(TObject *Sender) {
    TF_DetailGrid2::B_GravaClick(Sender);
    if (Lista) {
        Lista->AbreSaldo(Lista->seq_conta, Lista->dtData->Date());
        Lista->Q_Movimento_BancarioAfterScroll(&Lista->Q_Movimento_Bancario);
    }
}

// The list reloads the balance once the base form has done its work, and only then are this form's
// six labels copied from it; the reverse order would show the earlier figures.
void TF_Movimento_Bancario_Detalhe_Novo::B_NovoClick(TObject *Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    if (Lista) Lista->AbreSaldo(Lista->seq_conta, Lista->dtData->Date());
    MostraSaldo();
}
