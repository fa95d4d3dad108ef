/*
 * Settles the titles of the work query with cheques and keeps the whole job in one database
 * transaction. FormShow starts that transaction unless one is already open, and transacao_ records
 * whether this dialog owns it. Title rows changed in the detail dialog, and deletions made here,
 * go into the transaction at once, so cancelling can undo them. B_OKClick compares both totals,
 * writes the receipts and their cheque links behind a savepoint, and commits only an owned
 * transaction. Both queries belong to the settlement screen, which must exist while the dialog is
 * in use.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/CopiaCheque.h"
#include "payments/RotinasPagamento.h"
#include "receivables/settlement/RotinasRecebimento.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

using namespace ui;
using data::Currency;
using pagamentos::Para;

TF_Recebimento_Titulo_Cheque *F_Recebimento_Titulo_Cheque = nullptr;

namespace {

// Dereferences without a test, so callers need the settlement screen to exist; FormShow returns
// early when it does not.
TF_Recebimento_Titulo &Tela() { return *F_Recebimento_Titulo; }

// Adds up one column over all rows and puts the cursor back where it was. A closed query gives
// zero. Controls are disabled during the walk so the grid does not scroll along.
Currency Soma(data::TDataSet &q, const char *campo) {
    Currency s;
    if (!q.Active()) return s;
    const data::TBookmark b = q.GetBookmark();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) s += pagamentos::Valor(q, campo);
    // The bookmark is tested first because an empty query has no row to return to.
    if (q.BookmarkValid(b)) q.GotoBookmark(b);
    q.EnableControls();
    return s;
}

// Deletes the current row of a cached query inside the open transaction.
void ExcluiNaTransacao(data::TQuery &q) {
    if (!q.Active() || q.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Delete only marks the row in the cache, ApplyUpdates sends it to the database, and
    // CommitUpdates clears the cache. None of them commits the transaction, so a later rollback
    // restores the row.
    q.Delete();
    q.ApplyUpdates();
    q.CommitUpdates();
}

} // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    // Removes the title bar buttons, which together with the swallowed F4 leaves the dialog's own
    // buttons as the way out.
    SetBorderIcons(0);
    SetBounds(0, 0, 720, 520);
    F_Recebimento_Titulo_Cheque = this;
    auto *topo = Make<TPanel>(this, QStringLiteral("Panel_Conta"), this);
    topo->SetAlign(alTop);
    topo->SetHeight(56);
    int n = 0;
    auto rotulo = [&](TWinControl *pai, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl%1").arg(++n), pai);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    rotulo(topo, QStringLiteral("Conta"), 8, 8);
    Edit3 = Make<TEdit>(this, QStringLiteral("Edit3"), topo);
    Edit3->SetBounds(90, 4, 110, 21);
    b_conta = Make<TSpeedButton>(this, QStringLiteral("b_conta"), topo);
    b_conta->SetCaption(QStringLiteral("..."));
    b_conta->SetBounds(202, 4, 24, 21);
    Edit3->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b_conta->Enabled()) b_conta->Click();
    };
    Label_NomeConta = rotulo(topo, QString(), 240, 8);
    Label_Banco = rotulo(topo, QString(), 90, 32);
    Label_NomeBanco = rotulo(topo, QString(), 140, 32);
    Label_Agencia = rotulo(topo, QString(), 360, 32);
    Label_NomeAgencia = rotulo(topo, QString(), 420, 32);

    auto botao = [&](TWinControl *pai, const char *nome, const char *texto, int x) {
        return recebimento::BotaoDaGrade(this, pai, nome, texto, x);
    };
    // Without the settlement screen both grids are built with no data source.
    data::TDataSource *trabalho = F_Recebimento_Titulo ? &F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr;
    data::TDataSource *cheques = F_Recebimento_Titulo ? &F_Recebimento_Titulo->DS_Cheque_Pre : nullptr;
    // MontaGrade returns the grid together with the panel that carries its buttons and total
    // label.
    auto [g1, b1] = recebimento::MontaGrade(
        this, "DBGrid1", "Títulos", trabalho, alTop,
        {{"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Título"}, {"VALOR_BRUTO", "Valor"},
         {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Líquido"}});
    DBGrid1 = g1;
    b_modifica = botao(b1, "b_modifica", "Modifica", 4);
    b_exclui = botao(b1, "b_exclui", "Exclui", 100);
    Label_Total = rotulo(b1, QString(), 300, 6);
    auto [g2, b2] = recebimento::MontaGrade(
        this, "DBGrid2", "Cheques", cheques, alClient,
        {{"CODIGO_BANCO", "Banco"}, {"CODIGO_AGENCIA", "Agência"}, {"NUMERO_CONTA", "Conta"},
         {"NUMERO_CHEQUE", "Cheque"}, {"CLIENTE", "Sacado"}, {"VALOR", "Valor"}});
    DBGrid2 = g2;
    SpeedButton1 = botao(b2, "SpeedButton1", "Adiciona", 4);
    SpeedButton2 = botao(b2, "SpeedButton2", "Modifica", 100);
    SpeedButton3 = botao(b2, "SpeedButton3", "Exclui", 196);
    lbTotalCheque = rotulo(b2, QString(), 300, 6);

    Edit3->OnExit = [this](TObject *s) { Edit3Exit(s); };
    b_conta->OnClick = [this](TObject *s) { b_contaClick(s); };
    b_modifica->OnClick = [this](TObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject *s) { b_excluiClick(s); };
    DBGrid1->OnDblClick = [this](TObject *s) { b_modificaClick(s); };
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    DBGrid2->OnDblClick = [this](TObject *s) { SpeedButton2Click(s); };
    // F4 is swallowed (Alt+F4 does not close the dialog)
    KeyPreview = true;
    OnKeyDown = [](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F4) Key = 0;
    };
    OnShow = [this](TObject *s) { FormShow(s); };
    // Catches any close that leaves an owned transaction open. After OK or Cancel the flag is
    // already false and nothing happens here.
    OnClose = [this](TObject *, TCloseAction &) {
        if (transacao_) Termina(false);
    };
    Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this);
    // Makes the title detail write its row into this dialog's transaction; otherwise it would take
    // the base class save path.
    Detalhe->SemCommit = true;
    DetalheCheque = new TF_Recebimento_Titulo_Cheque_Detalhe(this);
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
    // Covers destruction without a close, so an owned transaction is not left open on the shared
    // connection.
    if (transacao_) Termina(false);
    // Clears the global only if it still refers to this object, since a newer instance may have
    // replaced it.
    if (F_Recebimento_Titulo_Cheque == this) F_Recebimento_Titulo_Cheque = nullptr;
}

// Ends the transaction by commit or rollback. Callers test transacao_ first, so a transaction
// begun elsewhere is left to its owner.
void TF_Recebimento_Titulo_Cheque::Termina(bool grava) {
    // Cleared before the database call so that the close that follows does not try to end the
    // transaction a second time.
    transacao_ = false;
    data::TDatabase *db = pagamentos::Banco();
    if (!db->InTransaction()) return;
    if (grava)
        db->Commit();
    else
        db->Rollback();
}

void TF_Recebimento_Titulo_Cheque::FormShow(TObject *) {
    if (!F_Recebimento_Titulo) return;
    // A recorded receipt keeps its set of titles and cheques: rows can be modified, but not added
    // or deleted.
    for (TControl *c : std::initializer_list<TControl *>{SpeedButton1, SpeedButton3, b_exclui})
        c->SetEnabled(NovoRecebimento);
    // the whole settlement is one transaction (the returns wizard's in return mode)
    data::TDatabase *db = pagamentos::Banco();
    // If a transaction is already open, transacao_ stays false, and neither OK nor Cancel will
    // commit or roll it back.
    if (!db->InTransaction()) {
        db->StartTransaction();
        transacao_ = true;
    }
    data::TQuery q;
    // The left join keeps the settlement type's row even when it has no default account, so the
    // permission to change the account is still read and the account field is simply empty.
    q.SetSQLText(QStringLiteral(
        "SELECT cc.numero_conta, t.permite_alterar_conta FROM vorna_fin.tipo_baixa t\n"
        "  LEFT JOIN vorna_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente\n"
        " WHERE t.codigo_tipo_baixa = CAST(:tipo_baixa AS NUMERIC)"));
    q.ParamByName(QStringLiteral("tipo_baixa")).SetValue(Tela().TipoBaixa());
    q.Open();
    if (!q.IsEmpty()) {
        Edit3->SetText(q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
        const bool altera = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).AsInteger() != 0;
        Edit3->SetEnabled(altera);
        b_conta->SetEnabled(altera);
    }
    // The null sender keeps the check silent, so opening with an empty or refused account shows no
    // error box.
    Edit3Exit(nullptr);
    // Must come after the loop above, because it sets SpeedButton1 again with the stricter rule.
    RegraUmCheque();
    AtualizaTotais();
}

// Resolves the typed account among those allowed for the settlement type and company. The key and
// labels are updated on failure too, leaving sequencial_conta at 0. With a sender, a failure ends
// in Para, which does not return.
bool TF_Recebimento_Titulo_Cheque::Edit3Exit(TObject *Sender) {
    const recebimento::ContaRecebimento c =
        recebimento::ContaPermitida(Edit3->Text(), Tela().TipoBaixa(), Tela().Local());
    sequencial_conta = c.chave;
    recebimento::MostraConta(c, Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia, Label_NomeAgencia);
    if (c.chave != 0 || !Sender) return c.chave != 0;
    Para(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, Edit3);
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(TObject *) {
    const QVariant v = recebimento::PesquisaContaPermitida(Tela().TipoBaixa(), Tela().Local());
    if (v.isNull()) return;
    Edit3->SetText(v.toString());
    // Passing Edit3 as sender makes a refused account raise the message, as if the user had left
    // the field.
    Edit3Exit(Edit3);
}

// Several titles may share only one cheque, while one title may take several. With 2 titles and no
// cheque the add button is open; with 2 titles and 1 cheque it is closed; with 1 title and 3
// cheques it stays open. Adding or deleting rows changes these counts, so the rule has to be
// applied again afterwards.
void TF_Recebimento_Titulo_Cheque::RegraUmCheque() {
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    data::TQuery &c = Tela().Q_Cheque_Pre;
    const bool varios = w.Active() && w.RecordCount() > 1;
    SpeedButton1->SetEnabled(NovoRecebimento && !(varios && c.Active() && c.RecordCount() > 0));
}

// Both labels are recalculated from the rows, so they need a call after each change to either
// query.
void TF_Recebimento_Titulo_Cheque::AtualizaTotais() {
    Label_Total->SetCaption(pagamentos::FormataValor(Soma(Tela().Q_Recebimento_Titulo, "VALOR_LIQUIDO")));
    lbTotalCheque->SetCaption(pagamentos::FormataValor(Soma(Tela().Q_Cheque_Pre, "VALOR")));
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(TObject *) {
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty()) return;
    Detalhe->AlteraRegistro(&w);
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(TObject *) {
    ExcluiNaTransacao(Tela().Q_Recebimento_Titulo);
    // Deleting a title can bring the count down to one, which lets further cheques be added again.
    RegraUmCheque();
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(TObject *) {
    // Repeats the button state so that a call made from code also obeys the one-cheque rule.
    if (!SpeedButton1->Enabled()) return;
    data::TQuery &c = Tela().Q_Cheque_Pre;
    NovoCheque = true;
    // Read before NovoRegistro adds a row: it is true only for the first cheque of the settlement.
    Preenche = c.IsEmpty();
    DetalheCheque->NovoRegistro(&c);
    RegraUmCheque();
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(TObject *) {
    data::TQuery &c = Tela().Q_Cheque_Pre;
    if (!c.Active() || c.IsEmpty()) return;
    NovoCheque = false;
    Preenche = false;
    // The detail dialog has its own button for new rows, so it must follow the same condition as
    // the add button here.
    DetalheCheque->B_Novo->SetEnabled(NovoRecebimento);
    DetalheCheque->AlteraRegistro(&c);
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(TObject *) {
    ExcluiNaTransacao(Tela().Q_Cheque_Pre);
    // With 2 titles and 1 cheque, deleting that cheque opens the add button again for a
    // replacement.
    RegraUmCheque();
    AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(TObject *Sender) {
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    data::TQuery &c = Tela().Q_Cheque_Pre;
    // the amounts compared in cents
    if (Soma(w, "VALOR_LIQUIDO") != Soma(c, "VALOR"))
        Para(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                            "Processamento Cancelado."),
             mtWarning);
    QList<qint64> cheques;
    // The keys are collected up front because the insert takes them as one array parameter.
    for (c.First(); !c.Eof(); c.Next()) cheques << c.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).AsLargeInt();
    data::TDatabase *db = pagamentos::Banco();
    // A savepoint exists only inside a transaction, so one is started here if none is open.
    if (!db->InTransaction()) {
        db->StartTransaction();
        transacao_ = true;
    }
    // the OK's own writes roll back alone: the cheques stay for a new try
    db->Execute(QStringLiteral("SAVEPOINT recebimento_cheque"));
    try {
        // A recorded receipt writes nothing here. For a new one, a single statement inserts a
        // receipt per work row, with null amounts and accounts stored as 0, and pairs each
        // returned key with each cheque key. Three titles and 1 cheque give 3 receipts and 3
        // links; 1 title and 2 cheques give 1 receipt and 2 links.
        if (NovoRecebimento) {
            // The insert reads the work table, not the query's cache, so pending edits have to
            // reach the database first.
            if (w.UpdatesPending()) {
                w.ApplyUpdates();
                w.CommitUpdates();
            }
            // the titles, locked, still open: another session may have settled one
            recebimento::ConfereTitulosAbertos(db);
            // a receipt row per title, linked to every cheque of the settlement
            db->Execute(QStringLiteral(
                            "WITH r AS (\n"
                            "  INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque,"
                            " sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido,"
                            " acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2, conta_desconto1,"
                            " conta_desconto2)\n"
                            "  SELECT nextval('vorna_fin.sq_recebimento_titulo_cheque'), w.sequencial_titulo_receber,"
                            " coalesce(w.conta_acrescimo1, 0), w.codigo_tipo_baixa, coalesce(w.valor_bruto, 0),"
                            " coalesce(w.valor_liquido, 0), coalesce(w.acrescimo1, 0), coalesce(w.acrescimo2, 0),"
                            " coalesce(w.desconto1, 0), coalesce(w.desconto2, 0), w.data, coalesce(w.conta_acrescimo2, 0),"
                            " coalesce(w.conta_desconto1, 0), coalesce(w.conta_desconto2, 0)\n"
                            "    FROM vorna_fin.work_recebimento w WHERE w.sequencial_movimento_bancario = 1\n"
                            "  RETURNING id_recebimento_titulo_cheque)\n"
                            "INSERT INTO vorna_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)\n"
                            "SELECT r.id_recebimento_titulo_cheque, ch FROM r, unnest($1::numeric[]) ch"),
                        {ListaChaves(cheques)});
        }
    } catch (const data::EAbort &) {
        // EAbort is the silent exception, so it is passed on without a second message box.
        throw;
    } catch (const data::Exception &e) {
        // After a failed statement PostgreSQL refuses further commands until a rollback. Going
        // back to the savepoint makes the transaction usable again, and doing so before the
        // message releases the locks taken since then while the user reads it.
        db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT recebimento_cheque"));
        MessageDlg(e.Message(), mtError, {mbOK});
        return;
    }
    // Has to happen before the dialog closes, because OnClose rolls back a transaction that is
    // still owned. One begun elsewhere stays open for its owner to commit.
    if (transacao_) Termina(true);
    recebimento::AvisaLiquidacao();
    // Triggered after the commit, so the settlement screen works from the stored result.
    Tela().b_executa->Click();
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TObject *Sender) {
    // nothing of the settlement stays: the cheques go with the transaction
    if (transacao_) Termina(false);
    // The rollback undoes only what reached the database; edits still waiting in the two caches
    // are dropped separately. Under a transaction begun elsewhere, this is all that is discarded
    // here.
    Tela().Q_Cheque_Pre.CancelUpdates();
    Tela().Q_Recebimento_Titulo.CancelUpdates();
    TFilter::B_CancelaClick(Sender);
}
