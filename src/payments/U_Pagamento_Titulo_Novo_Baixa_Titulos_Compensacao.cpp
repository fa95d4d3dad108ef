/*
 * Lists the open receivable titles of the party being paid and lets the user tick which ones to
 * offset. AbreTitulos must run first, since it fills the three parameters and opens the query the
 * grid shows. Ticks live in the SELECIONADO column of the cached rows: MarcaTodos and
 * InverteSelecao rewrite them and QuantidadeSelecionados counts them. btnAdicionaClick then passes
 * each ticked key to list 7, sets InseriuCompensacao and ends with mrOk, while cancelling clears
 * that flag.
 */
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "payments/RotinasPagamento.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

using namespace ui;

TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao *F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao = nullptr;

TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao(
    TComponent *AOwner)
    : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao"));
    SetCaption(QStringLiteral("Adicionar Títulos a Receber"));
    SetWidth(860);
    SetHeight(420);
    btnAdiciona = NewToolButton(this, ToolBar1, QStringLiteral("btnAdiciona"), QStringLiteral("&OK"),
                                QStringLiteral("Adiciona à Compensação"));
    btnAdiciona->Tag = 1;
    B_Sair->SetCaption(QStringLiteral("&Cancela"));
    B_Sair->Tag = 2;
    btnAdiciona->OnClick = [this](TObject *s) { btnAdicionaClick(s); };

    GrpSelecionar = Make<TGroupBox>(this, QStringLiteral("GrpSelecionar"), this);
    GrpSelecionar->SetCaption(QStringLiteral(" Selecionar Títulos "));
    GrpSelecionar->SetAlign(alClient);
    auto *botoes = Make<TPanel>(this, QStringLiteral("Panel_Botoes"), GrpSelecionar);
    botoes->SetAlign(alBottom);
    botoes->SetHeight(28);
    // The three selection buttons differ only in name, hint and position, and all sit on the
    // bottom panel. Each gets its click handler below, once it exists.
    auto botao = [&](const QString &nome, const QString &dica, int x) {
        auto *b = Make<TSpeedButton>(this, nome, botoes);
        b->SetHint(dica);
        b->ShowHint = true;
        b->SetLeft(x);
        b->SetWidth(28);
        return b;
    };
    b_DesmarcarTodos = botao(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 4);
    b_MarcarTodos = botao(QStringLiteral("b_MarcarTodos"), QStringLiteral("Selecionar Todos"), 34);
    b_InverterSelecao = botao(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"), 64);
    b_DesmarcarTodos->OnClick = [this](TObject *) { MarcaTodos(0); };
    b_MarcarTodos->OnClick = [this](TObject *) { MarcaTodos(1); };
    b_InverterSelecao->OnClick = [this](TObject *) { InverteSelecao(); };

    GridTitulos = Make<TDBGrid>(this, QStringLiteral("GridTitulos"), GrpSelecionar);
    GridTitulos->SetAlign(alClient);
    Q_Titulo_Compensacao.Name = QStringLiteral("Q_Titulo_Compensacao");
    // The party is matched by entity, so a supplier code that is not found, or has no entity,
    // gives an empty list. Company and currency filter only when they are not 0. The inner
    // C.NUMERO IS NOT NULL is needed because NOT IN against a list holding a null is never true,
    // so a single null key would empty the whole result. SELECIONADO starts as '0' on each row, so
    // nothing is ticked after opening.
    Q_Titulo_Compensacao.SetSQLText(QStringLiteral(
        "SELECT '0' AS SELECIONADO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, ES.CODIGO_ESPECIE,\n"
        "       T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
        "       SUBSTR(CL.RAZAO_SOCIAL, 1, 40) AS FAVORECIDO,\n"
        "       PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) AS VALOR_ABERTO,\n"
        "       CL.ID_ENTIDADE, I.CIFRA\n"
        "  FROM VORNA_FIN.TITULO_RECEBER T\n"
        "  JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        " WHERE CL.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM VORNA_MAT.FORNECEDOR F\n"
        "                          WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS NUMERIC))\n"
        "   AND (COALESCE(CAST(:CODIGO_EMPRESA AS NUMERIC), 0) = 0 OR T.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC))\n"
        "   AND (COALESCE(CAST(:MOEDA AS NUMERIC), 0) = 0 OR T.CODIGO_INDICE = CAST(:MOEDA AS NUMERIC))\n"
        "   AND T.DATA_BAIXA IS NULL\n"
        "   AND T.SEQUENCIAL_TITULO_RECEBER NOT IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C\n"
        "                                            WHERE C.CHAVE = 7 AND C.NUMERO IS NOT NULL)\n"
        "   AND PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) > 0\n"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"));
    // The ticks stay on the list.
    Q_Titulo_Compensacao.CachedUpdates = true;
    // Runs again after each opening, so the format survives the Close and Open in AbreTitulos.
    Q_Titulo_Compensacao.AfterOpen = [this](data::TDataSet *) {
        if (data::TField *f = Q_Titulo_Compensacao.FindField(QStringLiteral("VALOR_ABERTO")))
            f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    DS_Titulo_Compensacao.SetDataSet(&Q_Titulo_Compensacao);
    GridTitulos->SetDataSource(&DS_Titulo_Compensacao);
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::FormCreate(TObject *Sender) {
    TF_Single_Form::FormCreate(Sender);
    InseriuCompensacao = false;
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    OrganizaBotoesBarra(ToolBar1);
}

// The query is closed before its parameters change, so a second call replaces the list and drops
// the ticks made on the earlier one. Pass 0 in empresa or moeda to leave that filter out.
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::AbreTitulos(qint64 fornecedor, qint64 empresa,
                                                                      qint64 moeda) {
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor);
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Titulo_Compensacao.ParamByName(QStringLiteral("MOEDA")).SetValue(moeda);
    Q_Titulo_Compensacao.Open();
}

// Only 1 ticks; any other value clears. Returns early on a closed or empty list, so the bookmark
// below always refers to a real row.
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::MarcaTodos(int valor) {
    data::TQuery &q = Q_Titulo_Compensacao;
    if (!q.Active() || q.IsEmpty()) return;
    const QString novo = valor == 1 ? QStringLiteral("1") : QStringLiteral("0");
    const data::TBookmark b = q.GetBookmark();
    // Controls stay disabled during the walk so the grid does not follow the cursor row by row.
    // They must be enabled again on the way out, after the bookmark has restored the user's row.
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        // Rows already in the wanted state are skipped, which avoids a needless Edit and Post.
        if (q.FieldByName(QStringLiteral("SELECIONADO")).AsString() == novo) continue;
        q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(novo);
        q.Post();
    }
    q.GotoBookmark(b);
    q.EnableControls();
}

// Flips each row on its own, so ticks 1, 0, 0 become 0, 1, 1. Anything other than "1" counts as
// not ticked and becomes "1".
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::InverteSelecao() {
    data::TQuery &q = Q_Titulo_Compensacao;
    if (!q.Active() || q.IsEmpty()) return;
    const data::TBookmark b = q.GetBookmark();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        const bool marcado = q.FieldByName(QStringLiteral("SELECIONADO")).AsString() == QLatin1String("1");
        q.Edit();
        q.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(marcado ? QStringLiteral("0") : QStringLiteral("1"));
        q.Post();
    }
    q.GotoBookmark(b);
    q.EnableControls();
}

// Counts by walking the rows, because the ticks exist only in the cached list and cannot be
// counted by the database. A closed query gives 0.
int TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::QuantidadeSelecionados() {
    data::TQuery &q = Q_Titulo_Compensacao;
    if (!q.Active()) return 0;
    int n = 0;
    const data::TBookmark b = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("SELECIONADO")).AsString() == QLatin1String("1")) ++n;
    // An empty list gets this far too, hence the validity check that MarcaTodos does not need.
    if (q.BookmarkValid(b)) q.GotoBookmark(b);
    return n;
}

// Counts first, so that a click with nothing ticked ends in the warning instead of closing the
// dialog with mrOk.
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::btnAdicionaClick(TObject *) {
    if (QuantidadeSelecionados() == 0) pagamentos::Para(QStringLiteral("Não há Títulos selecionados!"), mtWarning);
    data::TQuery &q = Q_Titulo_Compensacao;
    const data::TBookmark b = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("SELECIONADO")).AsString() == QLatin1String("1")) {
            // Once in list 7, a title is left out by the NOT IN of the query the next time
            // AbreTitulos runs, so it is not offered twice.
            InsereClausulaIn(7, q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt());
            InseriuCompensacao = true;
        }
    if (q.BookmarkValid(b)) q.GotoBookmark(b);
    SetModalResult(mrOk);
    Close();
}

// The flag is cleared before the base class closes the form, so the caller reads false after a
// cancel.
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::B_SairClick(TObject *Sender) {
    InseriuCompensacao = false;
    TF_Single_Form::B_SairClick(Sender);
}
