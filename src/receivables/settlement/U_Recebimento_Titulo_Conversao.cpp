/*
 * Converts a group of receivable titles into new titles of the same total. The origins are the
 * settlement screen's work set; the new titles live in Q_Titulo_Destino and are entered through
 * the detail dialog, whose saves go into the transaction opened by FormShow. B_OKClick compares
 * the two totals, stores a conversion record that links both groups and lets a database routine
 * register it. The flag transacao_ tells whether this dialog started the transaction; only then
 * does it commit on OK or roll back on Cancel, close or destruction.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/CopiaCheque.h"
#include "payments/RotinasPagamento.h"
#include "receivables/settlement/RotinasRecebimento.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include <QScopeGuard>

using namespace ui;
using data::Currency;
using pagamentos::Para;

TF_Recebimento_Titulo_Conversao *F_Recebimento_Titulo_Conversao = nullptr;

namespace {

// Dereferences the global without a test, so it may be used only while the settlement screen
// exists. FormShow and TotalOrigem test the pointer before they call it.
TF_Recebimento_Titulo &Tela() { return *F_Recebimento_Titulo; }

// Paired by position with kValoresDestino, in the insert and in the update alike, so a column
// added, moved or removed here needs the same change there. The descriptions that the query joins
// in are left out because they belong to other tables.
const char *const kColunasDestino =
    "SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO,"
    " VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM,"
    " CODIGO_REPRESENTANTE, CODIGO_EMPRESA, NUMERO_TITULO_BANCO, ABATIMENTO, DESPESAS, CODIGO_INDICE, CODIGO_BANCO,"
    " OBSERVACAO, CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA";
// The casts give each parameter the column's type even when it arrives as text or null. Dates pass
// through TIMESTAMP so that a time of day is cut off: a value at 14:30 keeps only its day. Charges
// and discounts left empty are stored as 0, whereas an empty VALOR stays null.
const char *const kValoresDestino =
    "CAST(:SEQUENCIAL_TITULO_RECEBER AS NUMERIC), CAST(:CODIGO_EMPENHO AS NUMERIC), CAST(:CODIGO_CLIENTE AS NUMERIC),"
    " CAST(CAST(:DATA_EMISSAO AS TIMESTAMP) AS DATE), CAST(CAST(:DATA_VENCIMENTO_ORIGINAL AS TIMESTAMP) AS DATE),"
    " CAST(CAST(:DATA_VENCIMENTO AS TIMESTAMP) AS DATE), CAST(:VALOR AS NUMERIC), :NUMERO_TITULO,"
    " COALESCE(CAST(:MULTA AS NUMERIC), 0), COALESCE(CAST(:MORA_DIARIA AS NUMERIC), 0),"
    " COALESCE(CAST(:DESCONTO AS NUMERIC), 0), CAST(CAST(:DATA_DESCONTO AS TIMESTAMP) AS DATE),"
    " CAST(:SEQUENCIAL_ESPECIE_TITULO AS NUMERIC), :ORIGEM, CAST(:CODIGO_REPRESENTANTE AS NUMERIC),"
    " CAST(:CODIGO_EMPRESA AS NUMERIC), :NUMERO_TITULO_BANCO, COALESCE(CAST(:ABATIMENTO AS NUMERIC), 0),"
    " COALESCE(CAST(:DESPESAS AS NUMERIC), 0), CAST(:CODIGO_INDICE AS NUMERIC), CAST(:CODIGO_BANCO AS NUMERIC),"
    " :OBSERVACAO, CAST(:CODIGO_EMPRESA_LOCAL AS NUMERIC), CAST(:ID_ESPECIE_COBRANCA AS NUMERIC)";

// Adds up one column over all rows; a closed dataset counts as zero. The walk moves the cursor and
// the bookmark brings it back, so bound grids stay on their row. Since leaving a row ends its
// editing, it must not run while a row is being inserted or changed.
Currency Soma(data::TDataSet &q, const char *campo) {
    Currency s;
    if (!q.Active()) return s;
    const data::TBookmark b = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next()) s += pagamentos::Valor(q, campo);
    if (q.BookmarkValid(b)) q.GotoBookmark(b);
    return s;
}

// Any value other than 0 counts as unified here, which decides the wording shown to the user. The
// account check in BeforePost is narrower and asks for exactly 1.
bool PlanoUnificado() { return pagamentos::Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado"))) != 0; }

} // namespace

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    SetBounds(0, 0, 720, 520);
    F_Recebimento_Titulo_Conversao = this;
    Q_Titulo_Destino.Name = QStringLiteral("Q_Titulo_Destino");
    // The key -1 matches no title drawn from the sequence, so the query opens empty and rows come
    // only from the user's inserts. The joins are there for their columns: the grid and the detail
    // dialog need fields such as CODIGO_ESPECIE and RAZAO_SOCIAL_CLIENTE on a new row too.
    Q_Titulo_Destino.SetSQLText(QStringLiteral(
        "SELECT T.*, E.CODIGO_ESPECIE, E.DESCRICAO AS DESCRICAO_ESPECIE_TITULO,\n"
        "       SUBSTR(R.RAZAO_SOCIAL, 1, 40) AS RAZAO_SOCIAL_REPRESENTANTE, G.DESCRICAO AS DESCRICAO_EMPENHO,\n"
        "       EM.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA_ORIGEM, I.DESCRICAO AS DESCRICAO_INDICE,\n"
        "       C.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, EC.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA\n"
        "  FROM VORNA_FIN.TITULO_RECEBER T\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN VORNA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
        "  LEFT JOIN VORNA_GER.EMPENHO G ON G.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
        "  LEFT JOIN VORNA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        "  LEFT JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = -1\n"));
    // Posted rows stay in memory until ApplyUpdates sends them through the statements below. A
    // query over several joined tables needs these explicit statements, as they name the one table
    // to be written.
    Q_Titulo_Destino.CachedUpdates = true;
    Upd_Titulo_Destino.InsertSQL << QStringLiteral("INSERT INTO VORNA_FIN.TITULO_RECEBER (%1)\nVALUES (%2)")
                                        .arg(QLatin1String(kColunasDestino), QLatin1String(kValoresDestino));
    // The OLD_ parameter carries the key as it was before the change, so the row is found by its
    // stored key although the SET list writes the key column as well.
    Upd_Titulo_Destino.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.TITULO_RECEBER SET (%1) =\n(%2)\n"
                                                   " WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS NUMERIC)")
                                        .arg(QLatin1String(kColunasDestino), QLatin1String(kValoresDestino));
    Upd_Titulo_Destino.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS NUMERIC)");
    Q_Titulo_Destino.UpdateObject = &Upd_Titulo_Destino;
    DS_Titulo_Destino.SetDataSet(&Q_Titulo_Destino);
    // The formats are set after opening, when the fields exist. FindField returns null for an
    // absent column, and that column is then skipped. The daily interest shows four decimals
    // because amounts per day are often smaller than a cent.
    Q_Titulo_Destino.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR", "MULTA", "DESPESAS", "DESCONTO", "ABATIMENTO"})
            if (data::TField *f = Q_Titulo_Destino.FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
        if (data::TField *f = Q_Titulo_Destino.FindField(QStringLiteral("MORA_DIARIA")))
            f->DisplayFormat = QStringLiteral(",0.0000");
    };
    // a new title takes the current origin title's company, client,
    // commitment, representative, collection kind and currency, and what is
    // left of the origin total
    Q_Titulo_Destino.AfterInsert = [this](data::TDataSet *) {
        data::TQuery &t = Q_Titulo_Destino;
        data::TQuery &w = Tela().Q_Recebimento_Titulo;
        // The key is drawn at the start of the insert and not at the save, because it also serves
        // as the proposed title number: key 5120 gives the number "5120". A sequence does not go
        // back, so an abandoned insert leaves a gap.
        const qint64 chave = qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_titulo_receber")));
        t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(chave);
        t.FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QString::number(chave));
        for (const char *c : {"CODIGO_EMPRESA", "CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO",
                              "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
            t.FieldByName(QLatin1String(c)).SetValue(w.FieldByName(QLatin1String(c)).Value());
        t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(w.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        t.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("D"));
        t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetValue(w.FieldByName(QStringLiteral("DATA")).Value());
        for (const char *c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
            t.FieldByName(QLatin1String(c)).SetValue(0);
        t.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).SetAsString(QStringLiteral("."));
        // The kind is proposed only if NPR exists in the table; otherwise it stays empty for the
        // user to enter. Only the code and its description are set here, since BeforePost works
        // out the key that is stored.
        data::TQuery e;
        e.SetSQLText(QStringLiteral("SELECT descricao FROM vorna_fin.especie_titulo WHERE codigo_especie = 'NPR'"));
        e.Open();
        if (!e.IsEmpty()) {
            t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(QStringLiteral("NPR"));
            t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).SetValue(e.Fields(0)->Value());
        }
        // With origins of 1,000.00 and new titles of 600.00 so far, the next one starts at 400.00.
        // If the new titles already exceed the origins, the rest is negative and the proposal is
        // 0.
        t.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(resto_ > Currency() ? resto_ : Currency());
    };
    // what is left, taken before the new row exists (the sum walks the rows)
    Q_Titulo_Destino.BeforeInsert = [this](data::TDataSet *) { resto_ = TotalOrigem() - TotalDestino(); };
    // Runs at each post, for new and changed rows alike, so no title reaches the update statements
    // without these checks.
    Q_Titulo_Destino.BeforePost = [this](data::TDataSet *) {
        data::TQuery &t = Q_Titulo_Destino;
        data::TDatabase *db = pagamentos::Banco();
        // The user edits the code while the table stores the key, so the key is derived again at
        // each post. If a code occurs more than once the lowest key wins; an unknown code stores
        // null.
        t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(db->ExecuteScalar(
            QStringLiteral("SELECT sequencial_especie_titulo FROM vorna_fin.especie_titulo WHERE codigo_especie = $1"
                           " ORDER BY 1 LIMIT 1"),
            {t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().trimmed()}));
        const bool unificado = PlanoUnificado();
        const QVariant empenho = t.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
        // The commitment must belong to a group of type R or I. An empty commitment finds no row
        // either and is refused in the same way, so the field is in effect mandatory.
        const QVariant grupo = db->ExecuteScalar(
            QStringLiteral("SELECT 1 FROM vorna_ger.empenho e JOIN vorna_ger.grupo_empenho g"
                           " ON g.id_grupo_empenho = e.id_grupo_empenho"
                           " WHERE e.codigo_empenho = $1 AND g.tipo IN ('R','I')"),
            {empenho});
        if (grupo.isNull())
            Para(unificado ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não "
                                            "Operacionais' !")
                           : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                                            "Operacionais' !"),
                 mtError);
        // With the setting at exactly 1 the commitment must also be a ledger account that is
        // active, marked as financial and without child accounts. The account may belong to the
        // title's company or to a company that has it as a branch: if company 12 is a branch of
        // company 1, a title of 12 may use an account of 1.
        if (pagamentos::Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado"))) == 1 && !empenho.isNull()) {
            const QVariant conta = db->ExecuteScalar(
                QStringLiteral("SELECT 1 FROM vorna_ger.empenho e JOIN vorna_fis.conta_contabil c ON c.conta = e.codigo_empenho::text"
                               " WHERE e.codigo_empenho = $1 AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1"
                               "   AND (c.codigo_empresa = $2 OR c.codigo_empresa IN (SELECT f.codigo_empresa"
                               "        FROM vorna_fis.filial f WHERE f.codigo_empresa_filial = $2))"
                               "   AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 LIMIT 1"),
                {empenho, t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()});
            if (conta.isNull())
                Para(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                    "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                     mtError);
        }
    };

    auto *topo = Make<TPanel>(this, QStringLiteral("Panel_Cliente"), this);
    topo->SetAlign(alTop);
    topo->SetHeight(26);
    Label_Cliente = Make<TLabel>(this, QStringLiteral("Label_Cliente"), topo);
    Label_Cliente->SetBounds(8, 6, 600, 15);
    auto botao = [&](TWinControl *pai, const char *nome, const char *texto, int x) {
        return recebimento::BotaoDaGrade(this, pai, nome, texto, x);
    };
    // Null when the settlement screen does not exist; the origin grid is then built without data.
    data::TDataSource *trabalho = F_Recebimento_Titulo ? &F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr;
    // The amount column is VALOR_BRUTO, the same one that TotalOrigem adds up, so the rows shown
    // and the total under them agree.
    auto [g1, b1] = recebimento::MontaGrade(this, "DBGrid1", "Origem", trabalho, alTop,
                          {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                           {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Titulo"},
                           {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR_BRUTO", "Valor"}});
    DBGrid1 = g1;
    b_exclui_origem = botao(b1, "b_exclui_origem", "E&xclui", 4);
    Label_TotalOrigem = Make<TLabel>(this, QStringLiteral("Label_TotalOrigem"), b1);
    Label_TotalOrigem->SetBounds(300, 6, 120, 15);
    auto [g2, b2] = recebimento::MontaGrade(this, "DBGrid2", "Destino", &DS_Titulo_Destino, alClient,
                          {{"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                           {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"},
                           {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}});
    DBGrid2 = g2;
    b_adiciona = botao(b2, "b_adiciona", "&Adiciona", 4);
    b_modifica = botao(b2, "b_modifica", "&Modifica", 94);
    b_exclui = botao(b2, "b_exclui", "&Exclui", 184);
    B_Imprime = botao(b2, "B_Imprime", "Im&prime", 274);
    lbTotalTitulo = Make<TLabel>(this, QStringLiteral("lbTotalTitulo"), b2);
    lbTotalTitulo->SetBounds(380, 6, 120, 15);
    b_exclui_origem->OnClick = [this](TObject *s) { b_exclui_origemClick(s); };
    b_adiciona->OnClick = [this](TObject *s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject *s) { b_excluiClick(s); };
    B_Imprime->OnClick = [this](TObject *s) { B_ImprimeClick(s); };
    DBGrid2->OnDblClick = [this](TObject *s) { b_modificaClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    // Covers closing by the window's own button. After a successful OK or a Cancel the flag is
    // already false, so nothing is rolled back a second time.
    OnClose = [this](TObject *, TCloseAction &) {
        if (transacao_) Termina(false);
    };
    // The detail dialog finds its data source through the owner passed here, so the owner must be
    // this form.
    Detalhe = new TF_Recebimento_Titulo_Conversao_Detalhe(this);
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
    if (transacao_) Termina(false);
    if (F_Recebimento_Titulo_Conversao == this) F_Recebimento_Titulo_Conversao = nullptr;
}

void TF_Recebimento_Titulo_Conversao::Termina(bool grava) {
    // Cleared before the commit or rollback, so that an error there, or a close event that
    // follows, does not lead to a second attempt. A transaction that has already ended elsewhere
    // is left alone.
    transacao_ = false;
    data::TDatabase *db = pagamentos::Banco();
    if (!db->InTransaction()) return;
    if (grava)
        db->Commit();
    else
        db->Rollback();
}

Currency TF_Recebimento_Titulo_Conversao::TotalOrigem() {
    return F_Recebimento_Titulo ? Soma(Tela().Q_Recebimento_Titulo, "VALOR_BRUTO") : Currency();
}
Currency TF_Recebimento_Titulo_Conversao::TotalDestino() { return Soma(Q_Titulo_Destino, "VALOR"); }

void TF_Recebimento_Titulo_Conversao::AtualizaTotais() {
    Label_TotalOrigem->SetCaption(pagamentos::FormataValor(TotalOrigem()));
    lbTotalTitulo->SetCaption(pagamentos::FormataValor(TotalDestino()));
}

void TF_Recebimento_Titulo_Conversao::FormShow(TObject *) {
    if (!F_Recebimento_Titulo) return;
    data::TDatabase *db = pagamentos::Banco();
    // An already open transaction is joined and not nested. The flag then stays false, and whoever
    // opened the transaction decides on its commit or rollback.
    if (!db->InTransaction()) {
        db->StartTransaction();
        transacao_ = true;
    }
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    if (w.Active() && !w.IsEmpty())
        Label_Cliente->SetCaption(QStringLiteral("Cliente: ") + w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() +
                                  QStringLiteral(" - ") +
                                  BuscaCampo(QStringLiteral("vorna_fin.cliente"), QStringLiteral("razao_social"),
                                             QStringLiteral("codigo_cliente"), QString(),
                                             w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                                      .toString());
    if (!Q_Titulo_Destino.Active()) Q_Titulo_Destino.Open();
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(TObject *) {
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Delete only marks the row in the cache, ApplyUpdates sends the deletion to the database, and
    // CommitUpdates empties the cache's change log. Despite its name, the last call does not
    // commit the database transaction.
    w.Delete();
    w.ApplyUpdates();
    w.CommitUpdates();
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(TObject *) {
    // Starting the new row fires BeforeInsert and then AfterInsert, which fill in the proposals.
    // The totals are refreshed whether the user saved or gave up.
    Detalhe->NovoRegistro(&Q_Titulo_Destino);
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(TObject *) {
    if (Q_Titulo_Destino.IsEmpty()) return;
    Detalhe->AlteraRegistro(&Q_Titulo_Destino);
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(TObject *) {
    if (Q_Titulo_Destino.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The title was written to the open transaction when it was saved, so removing it needs the
    // same three steps as for an origin; dropping the row from memory would leave it in the table.
    Q_Titulo_Destino.Delete();
    Q_Titulo_Destino.ApplyUpdates();
    Q_Titulo_Destino.CommitUpdates();
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(TObject *) {
    if (Q_Titulo_Destino.IsEmpty()) return;
    // Prints the current title by its key. The title may still be uncommitted at this point, so
    // the report can find it only if it reads within the same transaction.
    ImprimeNotasPromissorias({Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt()});
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(TObject *Sender) {
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    // Refuses only when both sides are empty. With one side empty the comparison of totals below
    // decides, because an empty side counts as zero.
    if (Q_Titulo_Destino.IsEmpty() && (!w.Active() || w.IsEmpty()))
        Para(QStringLiteral("Dados inválidos ! Processo Cancelado."), mtError);
    // the gross amounts of the origins against the new titles, in cents
    if (TotalDestino() != TotalOrigem())
        Para(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
                            "Processamento Cancelado."),
             mtWarning);
    data::TDatabase *db = pagamentos::Banco();
    if (!db->InTransaction()) {
        db->StartTransaction();
        transacao_ = true;
    }
    // The keys are collected before anything is written. The loop leaves the work set past its
    // last row, so w.First() must follow: the date and the customer of the conversion are read
    // from its current row.
    QList<qint64> origens, destinos;
    for (w.First(); !w.Eof(); w.Next()) origens << w.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    for (Q_Titulo_Destino.First(); !Q_Titulo_Destino.Eof(); Q_Titulo_Destino.Next())
        destinos << Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    w.First();
    // the OK's own writes roll back alone; the new titles stay for a new try
    db->Execute(QStringLiteral("SAVEPOINT conversao"));
    // In PostgreSQL one failed statement blocks the whole transaction until it goes back to a
    // savepoint. Without the savepoint set just before, an error here would take the titles
    // already entered with it.
    try {
        if (w.UpdatesPending()) {
            w.ApplyUpdates();
            w.CommitUpdates();
        }
        // Comes before the first insert, so a refusal stops the conversion before any of its
        // records exist.
        recebimento::ConfereTitulosAbertos(db);
        // One conversion key joins both groups. Each item row fills either the origin or the
        // destination column, so two origins replaced by three new titles give five item rows.
        sequencial_conversao = qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_conversao_titulo_receber")));
        db->Execute(QStringLiteral("INSERT INTO vorna_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)"
                                   " VALUES ($1, $2::date, $3)"),
                    {sequencial_conversao, w.FieldByName(QStringLiteral("DATA")).AsDateTime().date(),
                     w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()});
        // Unnesting the array stores all keys of one group with a single statement, however many
        // titles there are.
        db->Execute(QStringLiteral("INSERT INTO vorna_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem)"
                                   " SELECT $1, o FROM unnest($2::numeric[]) o"),
                    {sequencial_conversao, ListaChaves(origens)});
        db->Execute(QStringLiteral("INSERT INTO vorna_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino)"
                                   " SELECT $1, d FROM unnest($2::numeric[]) d"),
                    {sequencial_conversao, ListaChaves(destinos)});
        // The routine receives only the conversion key and the settlement type, so the header and
        // both groups of items must be stored before this call.
        db->Execute(QStringLiteral("SELECT pkg_titulo_receber.registra_conversao($1, $2)"),
                    {sequencial_conversao, Tela().TipoBaixa()});
    } catch (const data::EAbort &) {
        throw;
    } catch (const data::Exception &e) {
        // Undoes the conversion's records but keeps the transaction open, and with it the new
        // titles. Returning without a modal result leaves the dialog open, so the user can correct
        // the data and press OK again. The key is reset because its record no longer exists; the
        // next try draws another.
        db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT conversao"));
        sequencial_conversao = 0;
        MessageDlg(e.Message(), mtError, {mbOK});
        return;
    }
    // Commits only a transaction of its own. The notice and the click on the settlement screen's
    // button come afterwards, so that what they read is the stored result.
    if (transacao_) Termina(true);
    recebimento::AvisaLiquidacao();
    Tela().b_executa->Click();
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TObject *Sender) {
    // the new titles go with the transaction
    if (transacao_) Termina(false);
    // The rollback reaches only what was sent to the database; changes still waiting in the cache
    // have to be dropped separately.
    Q_Titulo_Destino.CancelUpdates();
    TFilter::B_CancelaClick(Sender);
}

// ---------------------------------------------------------------- the new title

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner) {
    // Only an owner of the conversion form's type supplies a data source. With any other owner the
    // cast gives null and the controls stay unbound.
    SetName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    SetWidth(640);
    SetHeight(440);
    auto *corpo = Make<TPanel>(this, QStringLiteral("Panel_Titulo"), this);
    corpo->SetAlign(alClient);
    auto *c = dynamic_cast<TF_Recebimento_Titulo_Conversao *>(AOwner);
    data::TDataSource *ds = c ? &c->DS_Titulo_Destino : nullptr;
    // The helpers below capture y by reference and place their controls on the current line, so
    // the order of the calls and of the 26-pixel steps is the layout. A control moved in the code
    // moves on the screen.
    int n = 0, y = 8;
    auto rotulo = [&](const QString &texto, int x, int yy) {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl%1").arg(++n), corpo);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(yy);
        return l;
    };
    // Captions are decoded as UTF-8 because they contain accented letters, while control and
    // column names are plain ASCII and can go through QLatin1String. The edit sits 110 pixels
    // right of its label, so a label at 320 has its edit at 430.
    auto campo = [&](const char *nome, const char *coluna, const char *titulo, int x, int w) {
        rotulo(QString::fromUtf8(titulo), x, y + 4);
        auto *e = Make<TDBEdit>(this, QLatin1String(nome), corpo);
        e->SetBounds(x + 110, y, w, 21);
        e->SetDataSource(ds);
        e->SetDataField(QLatin1String(coluna));
        return e;
    };
    // The name does not get in the way of data::TDataSetState further down, because a name before
    // :: is looked up among namespaces and types only, not among variables.
    auto data = [&](const char *nome, const char *coluna, const char *titulo, int x) {
        rotulo(QString::fromUtf8(titulo), x, y + 4);
        auto *e = Make<TDBDateEdit>(this, QLatin1String(nome), corpo);
        e->SetBounds(x + 110, y, 100, 21);
        e->SetDataSource(ds);
        e->SetDataField(QLatin1String(coluna));
        return e;
    };
    Edt_Local = campo("Edt_Local", "CODIGO_EMPRESA_LOCAL", "Local", 8, 60);
    Edt_Empresa = campo("Edt_Empresa", "CODIGO_EMPRESA", "Empresa", 320, 60);
    y += 26;
    Edt_Numero = campo("Edt_Numero", "NUMERO_TITULO", "Número", 8, 140);
    Edt_Especie = campo("Edt_Especie", "CODIGO_ESPECIE", "Espécie", 320, 60);
    y += 26;
    rotulo(QStringLiteral("Cliente"), 8, y + 4);
    Label_Cliente = rotulo(QString(), 118, y + 4);
    y += 26;
    LblEmpenho = rotulo(QStringLiteral("Empenho"), 8, y + 4);
    Edt_Empenho = Make<TDBEdit>(this, QStringLiteral("Edt_Empenho"), corpo);
    Edt_Empenho->SetBounds(118, y, 80, 21);
    Edt_Empenho->SetDataSource(ds);
    Edt_Empenho->SetDataField(QStringLiteral("CODIGO_EMPENHO"));
    Label_Empenho = rotulo(QString(), 210, y + 4);
    y += 26;
    Edt_Representante = campo("Edt_Representante", "CODIGO_REPRESENTANTE", "Agente", 8, 60);
    Edt_EspecieCobranca = campo("Edt_EspecieCobranca", "ID_ESPECIE_COBRANCA", "Espécie Cobrança", 320, 60);
    y += 26;
    Edt_Banco = campo("Edt_Banco", "CODIGO_BANCO", "Banco", 8, 60);
    Edt_Indice = campo("Edt_Indice", "CODIGO_INDICE", "Moeda", 320, 60);
    y += 26;
    Edt_Emissao = data("Edt_Emissao", "DATA_EMISSAO", "Emissão", 8);
    Edt_VencimentoOriginal = data("Edt_VencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL", "Vencimento Original", 320);
    y += 26;
    Edt_Vencimento = data("Edt_Vencimento", "DATA_VENCIMENTO", "Vencimento", 8);
    Edt_Valor = campo("Edt_Valor", "VALOR", "Valor", 320, 100);
    y += 26;
    Edt_Multa = campo("Edt_Multa", "MULTA", "Multa", 8, 80);
    Edt_Mora = campo("Edt_Mora", "MORA_DIARIA", "Mora Diária", 320, 80);
    y += 26;
    Edt_Desconto = campo("Edt_Desconto", "DESCONTO", "%  até", 8, 60);
    // Shares the line with the discount: that edit ends at 118 + 60 = 178, and this one runs from
    // 186 to 286, clear of the column at 320. The caption before both reads as a percentage valid
    // until a day.
    Edt_DataDesconto = Make<TDBDateEdit>(this, QStringLiteral("Edt_DataDesconto"), corpo);
    Edt_DataDesconto->SetBounds(186, y, 100, 21);
    Edt_DataDesconto->SetDataSource(ds);
    Edt_DataDesconto->SetDataField(QStringLiteral("DATA_DESCONTO"));
    Edt_Despesas = campo("Edt_Despesas", "DESPESAS", "Despesas", 320, 80);
    y += 26;
    Edt_NumeroBanco = campo("Edt_NumeroBanco", "NUMERO_TITULO_BANCO", "Nº Título Banco", 8, 140);
    y += 26;
    rotulo(QStringLiteral("Observação"), 8, y + 4);
    Memo_Observacao = Make<TDBMemo>(this, QStringLiteral("Memo_Observacao"), corpo);
    Memo_Observacao->SetBounds(118, y, 480, 50);
    Memo_Observacao->SetDataSource(ds);
    Memo_Observacao->SetDataField(QStringLiteral("OBSERVACAO"));
    Memo_Observacao->SetMaxLength(1024);
    // the due date follows the original one when a title is new
    Edt_VencimentoOriginal->OnExit = [this](TObject *) {
        // When an existing title is changed the two dates are independent, so nothing is copied.
        if (!MainTable || MainTable->State() != data::TDataSetState::dsInsert) return;
        MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO"))
            .SetValue(MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
        // The copied date is locked for the rest of this entry, and the focus moves on to the
        // currency. FormShow unlocks it for the next title.
        Edt_Vencimento->SetEnabled(false);
        if (Edt_Indice->CanFocus()) Edt_Indice->SetFocus();
    };
    Edt_Empenho->OnExit = [this](TObject *) {
        if (!MainTable) return;
        Label_Empenho->SetCaption(BuscaCampo(QStringLiteral("vorna_ger.empenho"), QStringLiteral("descricao"),
                                             QStringLiteral("codigo_empenho"), QString(),
                                             MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value())
                                      .toString());
    };
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(TObject *Sender) {
    FirstTabField = Edt_Local;
    TF_DetailGrid2::FormShow(Sender);
    if (!MainTable) return;
    // One dialog instance serves all titles, so a lock left by the previous new title has to be
    // lifted here.
    Edt_Vencimento->SetEnabled(true);
    // The joined name exists only on rows read by the query. AfterInsert copies just the
    // customer's code, so for a new title the name is looked up.
    Label_Cliente->SetCaption(MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).AsString().isEmpty()
                                  ? BuscaCampo(QStringLiteral("vorna_fin.cliente"), QStringLiteral("razao_social"),
                                               QStringLiteral("codigo_cliente"), QString(),
                                               MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                                        .toString()
                                  : MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).AsString());
    LblEmpenho->SetCaption(PlanoUnificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Calls the handler directly, because showing the form does not fire an exit event and the
    // commitment's description would stay blank or show the previous title's.
    Edt_Empenho->OnExit(Edt_Empenho);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::Grava() {
    // The exit handler of the original due date may still fill DATA_VENCIMENTO, so it gets its
    // turn before the null test. A new title that still lacks the date takes the original one; if
    // that is empty too, the date stays null.
    ExecutaOnExit();
    if (MainTable->State() == data::TDataSetState::dsInsert &&
        MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
        MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO"))
            .SetValue(MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    recebimento::GravaNaTransacao(this, MainTable);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::B_GravaClick(TObject *) {
    // Moves the focus off the current edit so that its text reaches the row before the save. A
    // refusal in BeforePost leaves by exception, so Close is skipped and the entry stays on the
    // screen.
    SetActiveControl(nullptr);
    Grava();
    Close();
}
