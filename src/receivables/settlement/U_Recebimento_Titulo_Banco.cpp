/*
 * Builds the dialog that settles the picked titles as one bank movement, and writes it. FormShow
 * fills account, history and species from the write-off type chosen on the settlement screen and
 * locks what that type does not let the user change. The exit handlers validate the fields; a null
 * Sender makes them report by return value alone, while a real Sender makes a failure show a
 * message. B_OKClick repeats the account and document checks and then calls Grava, which turns the
 * waiting work rows into a movement and its receipts. Grid and total read the settlement screen's
 * work query, so that screen must exist while the dialog is in use.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/RotinasPagamento.h"
#include "receivables/settlement/RotinasRecebimento.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

using namespace ui;
using pagamentos::Banco;
using pagamentos::Inteiro;
using pagamentos::Para;

TF_Recebimento_Titulo_Banco *F_Recebimento_Titulo_Banco = nullptr;

namespace {

// Dereferences the global pointer unchecked, so it may be called only while the settlement screen
// exists. The constructor, FormShow and the OnClose handler test the pointer themselves first.
TF_Recebimento_Titulo &Tela() { return *F_Recebimento_Titulo; }

// Reads the setting anew on each call. Only the value 1 turns sequential document numbers on;
// other values count as off.
bool GeraDocumentoSequencial() { return Inteiro(LeConfiguracao(QStringLiteral("gera_doc_sequencial_bancario"))) == 1; }

} // namespace

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    SetCaption(QStringLiteral("Recebimento Título"));
    SetBorderIcons(0);
    SetBounds(0, 0, 700, 460);
    F_Recebimento_Titulo_Banco = this;
    auto *topo = Make<TPanel>(this, QStringLiteral("Panel_Movimento"), this);
    topo->SetAlign(alTop);
    topo->SetHeight(150);
    int n = 0;
    // The counter n gives each label a name of its own (Lbl1, Lbl2 and so on), so labels can be
    // added or moved without renaming others.
    auto rotulo = [&](const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl%1").arg(++n), topo);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    auto edit = [&](const QString &nome, int x, int y, int w) {
        auto *e = Make<TEdit>(this, nome, topo);
        e->SetLeft(x);
        e->SetTop(y);
        e->SetWidth(w);
        return e;
    };
    // Places the search button from the edit's current bounds, so the edit must already be
    // positioned and sized: Edit5 at 90 with width 60 puts its button at 152.
    auto busca = [&](const QString &nome, TEdit *e) {
        auto *b = Make<TSpeedButton>(this, nome, topo);
        b->SetCaption(QStringLiteral("..."));
        b->SetLeft(e->Left() + e->Width() + 2);
        b->SetTop(e->Top());
        b->SetWidth(24);
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            // F3 presses the button only while it is enabled, so a field locked by the write-off
            // type cannot be changed through the keyboard search.
            if (Key == VK_F3 && b->Enabled()) b->Click();
        };
        return b;
    };
    rotulo(QStringLiteral("Conta"), 8, 8);
    Edit3 = edit(QStringLiteral("Edit3"), 90, 4, 110);
    b_conta = busca(QStringLiteral("b_conta"), Edit3);
    Label_NomeConta = rotulo(QString(), 240, 8);
    rotulo(QStringLiteral("Banco"), 8, 30);
    Label_Banco = rotulo(QString(), 90, 30);
    Label_NomeBanco = rotulo(QString(), 140, 30);
    rotulo(QStringLiteral("Agência"), 360, 30);
    Label_Agencia = rotulo(QString(), 420, 30);
    Label_NomeAgencia = rotulo(QString(), 480, 30);
    rotulo(QStringLiteral("Histórico"), 8, 56);
    Edit5 = edit(QStringLiteral("Edit5"), 90, 52, 60);
    b_historico = busca(QStringLiteral("b_historico"), Edit5);
    Label_Historico = rotulo(QString(), 190, 56);
    rotulo(QStringLiteral("Espécie"), 8, 82);
    Edit6 = edit(QStringLiteral("Edit6"), 90, 78, 60);
    b_especie = busca(QStringLiteral("b_especie"), Edit6);
    rotulo(QStringLiteral("Documento"), 200, 82);
    Edit7 = edit(QStringLiteral("Edit7"), 280, 78, 150);
    rotulo(QStringLiteral("Data"), 8, 108);
    DateEdit1 = Make<TcxDateEdit>(this, QStringLiteral("DateEdit1"), topo);
    DateEdit1->SetBounds(90, 104, 100, 21);
    rotulo(QStringLiteral("Total"), 300, 108);
    Label_Total = rotulo(QString(), 350, 108);
    Label_Moeda = rotulo(QString(), 460, 108);
    auto *meio = Make<TPanel>(this, QStringLiteral("Panel_Titulos"), this);
    meio->SetAlign(alClient);
    auto *titulo = Make<TLabel>(this, QStringLiteral("LblTitulos"), meio);
    titulo->SetCaption(QStringLiteral("Títulos Selecionados"));
    titulo->SetAlign(alTop);
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), meio);
    DBGrid1->SetAlign(alClient);
    // Rows are changed only through the detail dialog; the grid itself takes no typing.
    DBGrid1->SetReadOnly(true);
    // The grid shares the settlement screen's data source, so its current row is the one Modifica
    // and Exclui act on.
    if (F_Recebimento_Titulo) DBGrid1->SetDataSource(&F_Recebimento_Titulo->DS_Recebimento_Titulo);
    const char *colunas[][2] = {{"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Título"}, {"VALOR_BRUTO", "Bruto"},
                                {"ACRESCIMOS", "Acréscimos"},   {"DESCONTOS", "Descontos"},  {"VALOR_LIQUIDO", "Líquido"}};
    for (auto &c : colunas) {
        TColumn *col = DBGrid1->Columns()->Add();
        // Field names are plain ASCII, but the captions carry accents and therefore go through
        // fromUtf8.
        col->SetFieldName(QLatin1String(c[0]));
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    auto *botoes = Make<TPanel>(this, QStringLiteral("Panel_Botoes"), meio);
    botoes->SetAlign(alBottom);
    botoes->SetHeight(30);
    b_modifica = Make<TSpeedButton>(this, QStringLiteral("b_modifica"), botoes);
    b_modifica->SetCaption(QStringLiteral("Modifica"));
    b_modifica->SetBounds(4, 2, 100, 25);
    b_exclui = Make<TSpeedButton>(this, QStringLiteral("b_exclui"), botoes);
    b_exclui->SetCaption(QStringLiteral("Exclui"));
    b_exclui->SetBounds(110, 2, 100, 25);
    auto *menu = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    AddItem(this, menu, "Modifica1", "&Modifica", "Enter")->OnClick = [this](TObject *s) { b_modificaClick(s); };
    AddItem(this, menu, "Exclui1", "&Exclui", "Ctrl+Del")->OnClick = [this](TObject *s) {
        // The shortcut reaches this handler without passing through the button, so the button's
        // enabled state has to be tested here.
        if (b_exclui->Enabled()) b_excluiClick(s);
    };
    DBGrid1->PopupMenu = menu;
    DBGrid1->OnDblClick = [this](TObject *s) { b_modificaClick(s); };

    Edit3->OnExit = [this](TObject *s) { Edit3Exit(s); };
    Edit5->OnExit = [this](TObject *s) { Edit5Exit(s); };
    Edit7->OnExit = [this](TObject *s) { Edit7Exit(s); };
    b_conta->OnClick = [this](TObject *s) { b_contaClick(s); };
    b_historico->OnClick = [this](TObject *s) { b_historicoClick(s); };
    b_especie->OnClick = [this](TObject *s) { b_especieClick(s); };
    b_modifica->OnClick = [this](TObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject *s) { b_excluiClick(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    // Runs at each close and drops changes still pending in the shared work query, so they do not
    // linger on the settlement screen. Grava writes with direct statements and does not depend on
    // this query's pending updates.
    OnClose = [this](TObject *, TCloseAction &) {
        if (F_Recebimento_Titulo) F_Recebimento_Titulo->Q_Recebimento_Titulo.CancelUpdates();
    };
    Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this);
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() {
    // Clears the global only if it still points here, so destroying an older instance does not cut
    // off a newer one.
    if (F_Recebimento_Titulo_Banco == this) F_Recebimento_Titulo_Banco = nullptr;
}

void TF_Recebimento_Titulo_Banco::FormShow(TObject *) {
    // a dialog of the settlement screen: nothing to show without it
    if (!F_Recebimento_Titulo) return;
    // Zero means no number was drawn, and Grava then draws its own. Resetting it at each showing
    // keeps the number of an earlier movement from being used again.
    movimento_sorteado = 0;
    if (GeraDocumentoSequencial()) {
        // The drawn number serves twice: as the proposed document and, in Grava, as the movement's
        // key. If 5012 is drawn, Edit7 shows 5012 and the movement is stored under 5012 even if
        // the user types another document.
        movimento_sorteado = qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_movimento_bancario")));
        Edit7->SetText(QString::number(movimento_sorteado));
    }
    // Sets the base state first; the write-off type and the history below narrow it further.
    // Moving this loop after them would re-enable fields they had locked.
    for (TControl *c : std::initializer_list<TControl *>{Edit3, Edit6, DateEdit1, b_especie, b_exclui})
        c->SetEnabled(NovoMovimento);
    data::TQuery q;
    // The left join keeps the row of a type that has no account of its own, so its permissions and
    // history still apply.
    q.SetSQLText(QStringLiteral(
        "SELECT cc.numero_conta, t.permite_alterar_conta, t.codigo_historico_bancario, t.permite_alterar_historico\n"
        "  FROM vorna_fin.tipo_baixa t\n"
        "  LEFT JOIN vorna_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente\n"
        " WHERE t.codigo_tipo_baixa = CAST(:tipo_baixa AS NUMERIC)"));
    q.ParamByName(QStringLiteral("tipo_baixa")).SetValue(Tela().TipoBaixa());
    q.Open();
    if (!q.IsEmpty()) {
        const bool conta = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).AsInteger() != 0;
        Edit3->SetText(q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
        // The account is open only when this is a new movement and the type permits another
        // account; either condition alone is not enough.
        Edit3->SetEnabled(NovoMovimento && conta);
        Edit3->SetColor(conta ? clWindow : clBtnFace);
        b_conta->SetEnabled(NovoMovimento && conta);
        if (!q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).IsNull()) {
            Edit5->SetText(q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsString());
            // The null Sender keeps this check silent while the form is opening. The call also
            // fills the species and sets whether it may be edited.
            Edit5Exit(nullptr);
        }
        const bool historico = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_HISTORICO")).AsInteger() != 0;
        Edit5->SetEnabled(historico);
        b_historico->SetEnabled(historico);
    }
    // An account proposed by the type is resolved at once, so its key and bank labels are present
    // without the user having to leave the field.
    if (!Edit3->Text().trimmed().isEmpty()) Edit3Exit(nullptr);
    AtualizaTotal();
}

// Resolves the typed number to an account allowed for this write-off type and working company.
// Returns true when one is found; otherwise a null Sender gets false, and the user gets the
// message with Edit3 as the field at fault.
bool TF_Recebimento_Titulo_Banco::Edit3Exit(TObject *Sender) {
    const recebimento::ContaRecebimento c =
        recebimento::ContaPermitida(Edit3->Text(), Tela().TipoBaixa(), Tela().Local());
    // Stored before the test on purpose: a rejected number sets the key to 0, so the key of a
    // previously accepted account cannot survive and be written.
    sequencial_conta = c.chave;
    recebimento::MostraConta(c, Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia, Label_NomeAgencia);
    if (c.chave != 0) return true;
    if (!Sender) return false;
    Para(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, Edit3);
}

// Looks up the history and lets it decide the species: its code replaces whatever Edit6 holds, and
// its permission decides whether Edit6 can be edited. Leaving Edit5 again therefore overwrites a
// species chosen by hand.
bool TF_Recebimento_Titulo_Banco::Edit5Exit(TObject *Sender) {
    const QString codigo = Edit5->Text().trimmed();
    data::TQuery q;
    if (!codigo.isEmpty()) {
        q.SetSQLText(QStringLiteral("SELECT descricao, codigo_especie_movimento, permite_alterar_especie\n"
                                    "  FROM vorna_fin.historico_bancario\n"
                                    " WHERE codigo_historico_bancario = CAST(:codigo_historico AS NUMERIC)"));
        q.ParamByName(QStringLiteral("codigo_historico")).SetValue(pagamentos::Numero(codigo));
        q.Open();
    }
    // The query is opened only for a non-empty code, so the empty test must come first and spare
    // IsEmpty on a query that never ran.
    if (codigo.isEmpty() || q.IsEmpty()) {
        Label_Historico->SetCaption(QStringLiteral("-"));
        if (!Sender) return false;
        // The code below reads the found row and relies on Para not returning here.
        Para(QStringLiteral("Histórico Inexistente !"), mtError, Edit5);
    }
    Label_Historico->SetCaption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    Edit6->SetText(q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString());
    const bool especie = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_ESPECIE")).AsInteger() != 0;
    Edit6->SetEnabled(NovoMovimento && especie);
    b_especie->SetEnabled(NovoMovimento && especie);
    return true;
}

// Looks for a movement with the same account, document and species. The same document number is
// accepted for another account or another species.
bool TF_Recebimento_Titulo_Banco::Edit7Exit(TObject *Sender) {
    // The check applies only under sequential numbering, and it needs a resolved account; without
    // one there is nothing to compare, and B_OKClick refuses a zero key anyway.
    if (!GeraDocumentoSequencial() || sequencial_conta == 0) return true;
    const QVariant existe = Banco()->ExecuteScalar(
        QStringLiteral("SELECT 1 FROM vorna_fin.movimento_bancario WHERE sequencial_conta_corrente = $1"
                       " AND documento = $2 AND codigo_especie_movimento = $3 LIMIT 1"),
        {sequencial_conta, Edit7->Text().trimmed(), Edit6->Text().trimmed()});
    // A null scalar means no row matched, so the document is free.
    if (existe.isNull()) return true;
    if (!Sender) return false;
    Para(QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"), mtError, Edit7);
}

void TF_Recebimento_Titulo_Banco::b_contaClick(TObject *) {
    const QVariant v = recebimento::PesquisaContaPermitida(Tela().TipoBaixa(), Tela().Local());
    // A null result means nothing was picked, and the current account stays.
    if (v.isNull()) return;
    Edit3->SetText(v.toString());
    // Setting the text does not resolve the account, so the check is called directly, with a real
    // Sender so that a failure is shown.
    Edit3Exit(Edit3);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(TObject *) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &q = *F_PesquisaGlobal->Query;
    q.SetSQLText(QStringLiteral("SELECT descricao AS \"Descrição\", codigo_historico_bancario AS \"Código\"\n"
                                "  FROM vorna_fin.historico_bancario\n"
                                " WHERE UPPER(descricao) LIKE '%' || UPPER(:WordSearch) || '%' ORDER BY 1"));
    // Column 2 is the code, which Edit5 expects; column 1 is only the description shown to the
    // user. The statement's :WordSearch parameter goes with WordSearch being on.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    Edit5->SetText(v.toString());
    Edit5Exit(Edit5);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(TObject *) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &q = *F_PesquisaGlobal->Query;
    // Only species of type C are offered, matching the type Grava writes on the movement.
    q.SetSQLText(QStringLiteral("SELECT codigo_especie_movimento AS \"Espécie\", tipo AS \"Tipo\"\n"
                                "  FROM vorna_fin.especie_movimento WHERE tipo = 'C' ORDER BY 1"));
    F_PesquisaGlobal->ResultField = 1;
    // This statement has no search parameter and lists everything at once, so the word search is
    // switched off. The form is shared, and the history search leaves it on.
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (!v.isNull()) Edit6->SetText(v.toString());
}

// Sums the work set again instead of adjusting the old figure, so it has to be called after each
// change or removal of a row.
void TF_Recebimento_Titulo_Banco::AtualizaTotal() {
    Label_Total->SetCaption(pagamentos::FormataValor(Tela().SomaLiquidoTrabalho()));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(TObject *) {
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    // Without an open, non-empty work query there is no current row to hand to the detail dialog.
    if (!w.Active() || w.IsEmpty()) return;
    Detalhe->AlteraRegistro(&w);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(TObject *) {
    data::TQuery &w = Tela().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty()) return;
    Detalhe->ExcluiRegistro(&w);
    AtualizaTotal();
}

// Writes the settlement in one transaction: recheck the titles, insert the movement, stamp the
// work rows with its key, copy them as receipts. Movement number 1 in the work table marks rows
// still waiting for a movement, and the steps depend on that mark, so their order must stay.
void TF_Recebimento_Titulo_Banco::Grava() {
    data::TDatabase *db = Banco();
    // in return mode the wizard's transaction holds the settlement
    const bool propria = !db->InTransaction();
    // A transaction already open belongs to the caller: it is neither committed nor rolled back
    // here, and an error is only passed on to its owner.
    if (propria) db->StartTransaction();
    try {
        // the titles, locked, still open: another session may have settled one
        recebimento::ConfereTitulosAbertos(db);
        const qint64 movimento =
            movimento_sorteado != 0 ? movimento_sorteado
                                    : qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_movimento_bancario")));
        data::TQuery &w = Tela().Q_Recebimento_Titulo;
        // The movement carries a single company, that of the row the work query stands on; with no
        // row it falls back to the working company.
        const QVariant empresa = w.Active() && !w.IsEmpty() ? w.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                            : QVariant(Tela().Local());
        // Takes its value from the rows still marked 1, so it must run before the update below.
        // Two rows with net amounts 100.00 and 50.00 give one movement of 150.00.
        db->Execute(QStringLiteral(
                        "INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                        " data, codigo_historico, codigo_especie_movimento, tipo, documento, origem, valor, codigo_empresa,"
                        " usuario, data_criacao)\n"
                        "SELECT $1, $2, $3::date, $4, $5, 'C', $6, 'R', coalesce(sum(w.valor_liquido), 0), $7,"
                        " upper(session_user), vorna.data_servidor()\n"
                        "  FROM vorna_fin.work_recebimento w WHERE w.sequencial_movimento_bancario = 1"),
                    {movimento, sequencial_conta, DateEdit1->Date(), pagamentos::Numero(Edit5->Text()),
                     Edit6->Text().trimmed(), Edit7->Text().trimmed(), empresa});
        // Replaces the waiting mark with the real key and gives the rows the movement's date. From
        // here on they no longer count as waiting.
        db->Execute(QStringLiteral("UPDATE vorna_fin.work_recebimento SET sequencial_movimento_bancario = $1, data = $2::date"
                                   " WHERE sequencial_movimento_bancario = 1"),
                    {movimento, DateEdit1->Date()});
        // Selects by the new key, so it finds rows only after the stamp above. Missing amounts and
        // accounts are stored as 0 rather than null.
        db->Execute(QStringLiteral(
                        "INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
                        " conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2,"
                        " desconto1, desconto2, data, conta_acrescimo2, conta_desconto1, conta_desconto2)\n"
                        "SELECT w.sequencial_movimento_bancario, w.sequencial_titulo_receber, coalesce(w.conta_acrescimo1, 0),"
                        " w.codigo_tipo_baixa, coalesce(w.valor_bruto, 0), coalesce(w.valor_liquido, 0),"
                        " coalesce(w.acrescimo1, 0), coalesce(w.acrescimo2, 0), coalesce(w.desconto1, 0),"
                        " coalesce(w.desconto2, 0), w.data, coalesce(w.conta_acrescimo2, 0), coalesce(w.conta_desconto1, 0),"
                        " coalesce(w.conta_desconto2, 0)\n"
                        "  FROM vorna_fin.work_recebimento w WHERE w.sequencial_movimento_bancario = $1"),
                    {movimento});
        if (propria) db->Commit();
        // Set only once the writing has succeeded. Inside a caller's transaction, however, the
        // movement is not yet committed at this point.
        movimento_gravado = movimento;
    } catch (...) {
        // The error may come from Commit itself, so an open transaction is confirmed before
        // rolling back.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
}

void TF_Recebimento_Titulo_Banco::B_OKClick(TObject *Sender) {
    // Checked again because the key must match the text now in Edit3. A null Sender is replaced by
    // the form, since the silent mode would only return false and the result is not looked at
    // here.
    Edit3Exit(Sender ? Sender : this);
    Edit7Exit(Sender ? Sender : this);
    // The last barrier before writing: account key, species, date and history are all required.
    // The document is not among them.
    if (sequencial_conta == 0 || Edit6->Text().trimmed().isEmpty() || !DateEdit1->Date().isValid() ||
        Edit5->Text().trimmed().isEmpty())
        Para(QStringLiteral("Falta Dados !"), mtError);
    try {
        Grava();
    } catch (const data::EAbort &) {
        throw;
    } catch (const data::Exception &e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        // The dialog stays open with its fields intact, so the user can correct the data and press
        // OK again.
        return;
    }
    // Reached only after Grava succeeded. The open-titles list is run again so that it reflects
    // the settlement, and only then does the dialog close with mrOk.
    recebimento::AvisaLiquidacao();
    Tela().Reativa_Sql(this);
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(TObject *Sender) {
    TFilter::B_CancelaClick(Sender);
}
