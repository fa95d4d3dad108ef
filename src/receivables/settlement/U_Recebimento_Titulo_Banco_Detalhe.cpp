/*
 * Edits the current row of the settlement's work query through data-bound controls, so amounts and
 * accounts live in MainTable and the methods read them back from there. Leaving an amount field
 * recalculates gross or net, whichever the radio buttons leave closed, and leaving an account
 * field refreshes its description. The confirm button repeats the calculation, stores the two
 * sums, demands an account for each amount above zero and then calls Grava. Grava either uses the
 * base class save or writes into a transaction the caller already holds. The settlement screen
 * supplies the data source, the company and the return mode flag.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "payments/RotinasPagamento.h"
#include "receivables/settlement/CalculoRecebimento.h"
#include "receivables/settlement/RotinasRecebimento.h"
#include "receivables/settlement/RotinasRecebimento.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

using namespace ui;
using data::Currency;
using pagamentos::Para;
using pagamentos::Valor;

TF_Recebimento_Titulo_Banco_Detalhe *F_Recebimento_Titulo_Banco_Detalhe = nullptr;


namespace {
// These parallel tables share one index with the edit arrays in the constructor and FormShow, and
// with b_conta and DescricaoConta: 0 and 1 are the additions, 2 and 3 the discounts. Index 2, for
// example, ties DESCONTO1 to CONTA_CD1, REC_DESCONTO1_PERMITE_CONTA, DBEdit9 and DBEdit13.
// Reordering one table means reordering them all.
const char *const kValores[] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
const char *const kContas[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char *const kPermiteConta[] = {"REC_ACRESCIMO1_PERMITE_CONTA", "REC_ACRESCIMO2_PERMITE_CONTA",
                                     "REC_DESCONTO1_PERMITE_CONTA", "REC_DESCONTO2_PERMITE_CONTA"};
const char *const kPermiteValor[] = {"REC_ACRESCIMO1_PERMITE_VALOR", "REC_ACRESCIMO2_PERMITE_VALOR",
                                     "REC_DESCONTO1_PERMITE_VALOR", "REC_DESCONTO2_PERMITE_VALOR"};
// Holds accented text, so it is decoded with fromUtf8, while the plain ASCII column names above go
// through QLatin1String.
const char *const kFaltaConta[] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !", "Falta Conta Desconto 1 !",
                                   "Falta Conta Desconto 2 !"};
} // namespace

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Recebimento Título"));
    SetWidth(640);
    SetHeight(420);
    F_Recebimento_Titulo_Banco_Detalhe = this;
    auto *corpo = Make<TPanel>(this, QStringLiteral("Panel_Linha"), this);
    corpo->SetAlign(alClient);
    // Points at a member of the settlement screen. Without that screen the controls are built with
    // no data source.
    data::TDataSource *ds = F_Recebimento_Titulo ? &F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr;
    // Numbers the labels so that each gets its own component name: Lbl1, Lbl2 and so on.
    int n = 0;
    auto rotulo = [&](const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl%1").arg(++n), corpo);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    auto campo = [&](const QString &nome, const QString &coluna, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, corpo);
        e->SetLeft(x);
        e->SetTop(y);
        e->SetWidth(w);
        e->SetDataSource(ds);
        e->SetDataField(coluna);
        return e;
    };
    rotulo(QStringLiteral("Espécie"), 8, 8);
    // The DBText labels are plain labels, not bound to a column; they stay empty until
    // MostraTitulo fills them.
    DBText1 = rotulo(QString(), 100, 8);
    rotulo(QStringLiteral("Título"), 200, 8);
    DBText2 = rotulo(QString(), 260, 8);
    rotulo(QStringLiteral("Vencimento"), 8, 28);
    DBText3 = rotulo(QString(), 100, 28);
    rotulo(QStringLiteral("Valor"), 200, 28);
    DBText4 = rotulo(QString(), 260, 28);
    rotulo(QStringLiteral("Valor em Aberto"), 360, 28);
    DBText5 = rotulo(QString(), 460, 28);
    rotulo(QStringLiteral("Data"), 8, 52);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, QStringLiteral("AdrockDBDateTimeEdit1"), corpo);
    AdrockDBDateTimeEdit1->SetLeft(100);
    AdrockDBDateTimeEdit1->SetTop(48);
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    // Closed by default. FormShow tests this state, so the date becomes the first tab field only
    // if something enables it beforehand.
    AdrockDBDateTimeEdit1->SetEnabled(false);
    Radio_Bruto = Make<TRadioButton>(this, QStringLiteral("Radio_Bruto"), corpo);
    Radio_Bruto->SetCaption(QStringLiteral("&Bruto"));
    Radio_Bruto->SetBounds(8, 80, 80, 17);
    Radio_Bruto->SetChecked(true);
    Radio_Liquido = Make<TRadioButton>(this, QStringLiteral("Radio_Liquido"), corpo);
    Radio_Liquido->SetCaption(QStringLiteral("&Líquido"));
    Radio_Liquido->SetBounds(8, 212, 80, 17);
    // Each radio handler sets the other button to the opposite state before calling
    // Verifica_Opcao, which reads Radio_Bruto alone to decide which amount is open.
    Radio_Bruto->OnClick = [this](TObject *) {
        Radio_Liquido->SetChecked(!Radio_Bruto->Checked());
        Verifica_Opcao();
    };
    Radio_Liquido->OnClick = [this](TObject *) {
        Radio_Bruto->SetChecked(!Radio_Liquido->Checked());
        Verifica_Opcao();
    };
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("VALOR_BRUTO"), 100, 76, 120);
    rotulo(QStringLiteral("Acréscimo"), 8, 108);
    DBEdit7 = campo(QStringLiteral("DBEdit7"), QStringLiteral("ACRESCIMO1"), 100, 104, 120);
    DBEdit11 = campo(QStringLiteral("DBEdit11"), QStringLiteral("CONTA_CA1"), 230, 104, 120);
    DBEdit8 = campo(QStringLiteral("DBEdit8"), QStringLiteral("ACRESCIMO2"), 100, 130, 120);
    DBEdit12 = campo(QStringLiteral("DBEdit12"), QStringLiteral("CONTA_CA2"), 230, 130, 120);
    rotulo(QStringLiteral("Desconto"), 8, 160);
    DBEdit9 = campo(QStringLiteral("DBEdit9"), QStringLiteral("DESCONTO1"), 100, 156, 120);
    DBEdit13 = campo(QStringLiteral("DBEdit13"), QStringLiteral("CONTA_CD1"), 230, 156, 120);
    DBEdit10 = campo(QStringLiteral("DBEdit10"), QStringLiteral("DESCONTO2"), 100, 182, 120);
    DBEdit14 = campo(QStringLiteral("DBEdit14"), QStringLiteral("CONTA_CD2"), 230, 182, 120);
    DBEdit6 = campo(QStringLiteral("DBEdit6"), QStringLiteral("VALOR_LIQUIDO"), 100, 208, 120);
    rotulo(QStringLiteral("Observações"), 8, 240);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), corpo);
    DBMemo1->SetLeft(100);
    DBMemo1->SetTop(236);
    DBMemo1->SetWidth(400);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(512);
    // Both totals and the four partial amounts lead to the same recalculation. The account fields
    // are left out because they do not affect the amounts and have their own exit handler.
    for (TDBEdit *e : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        e->OnExit = [this](TObject *) { Atualiza_Valor(); };
    TDBEdit *contas[] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    const char *nomes[] = {"b_ca1", "b_ca2", "b_cd1", "b_cd2"};
    for (int i = 0; i < 4; ++i) {
        b_conta[i] = Make<TSpeedButton>(this, QLatin1String(nomes[i]), corpo);
        b_conta[i]->SetCaption(QStringLiteral("..."));
        b_conta[i]->SetLeft(352);
        b_conta[i]->SetTop(contas[i]->Top());
        b_conta[i]->SetWidth(24);
        // The index is captured by value: the handler runs long after the loop variable is gone
        // and must keep its own row.
        b_conta[i]->OnClick = [this, i](TObject *) { ContaClick(i); };
        DescricaoConta[i] = rotulo(QString(), 380, contas[i]->Top() + 4);
        contas[i]->OnExit = [this, i](TObject *) { ContaExit(i); };
        contas[i]->OnKeyDown = [this, i](TObject *, Word &Key, TShiftState) {
            // F3 stands in for the button, so it also respects the permit that FormShow applied to
            // it.
            if (Key == VK_F3 && b_conta[i]->Enabled()) b_conta[i]->Click();
        };
    }
}

bool TF_Recebimento_Titulo_Banco_Detalhe::EmDevolucao() const {
    return F_Recebimento_Titulo && F_Recebimento_Titulo->Em_Devolucao;
}

// Without a settlement screen the company is 0, and the account and permit queries run with that
// value.
qint64 TF_Recebimento_Titulo_Banco_Detalhe::Empresa() const {
    return F_Recebimento_Titulo ? F_Recebimento_Titulo->Local() : 0;
}

// Copies the title's data from the current row into the labels. It is a snapshot taken by
// FormShow, so later changes to the row do not show here.
void TF_Recebimento_Titulo_Banco_Detalhe::MostraTitulo() {
    if (!MainTable) return;
    data::TDataSet &l = *MainTable;
    DBText1->SetCaption(l.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString());
    DBText2->SetCaption(l.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
    DBText3->SetCaption(l.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    DBText4->SetCaption(pagamentos::FormataValor(Valor(l, "VALOR")));
    DBText5->SetCaption(pagamentos::FormataValor(Valor(l, "VALOR_ABERTO")));
}

// Keeps one of the two amounts open for typing and the other closed as the calculated one. With
// "Bruto" checked, DBEdit1 is open and DBEdit6 closed; SoContas closes both whatever the choice.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao() {
    const bool bruto = Radio_Bruto->Checked();
    DBEdit1->SetEnabled(!SoContas && bruto);
    DBEdit1->SetColor(bruto ? clWindow : clMenu);
    DBEdit6->SetEnabled(!SoContas && !bruto);
    DBEdit6->SetColor(bruto ? clMenu : clWindow);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor() {
    // In browse state nothing was edited, and assigning a field would need edit mode, so merely
    // tabbing through the row leaves it untouched.
    if (SoContas || !MainTable || MainTable->State() == data::TDataSetState::dsBrowse) return;
    data::TDataSet &l = *MainTable;
    Currency bruto = Valor(l, "VALOR_BRUTO"), liquido = Valor(l, "VALOR_LIQUIDO");
    recebimento::AtualizaValor(Radio_Bruto->Checked(), bruto, liquido, Valor(l, "ACRESCIMO1"), Valor(l, "ACRESCIMO2"),
                               Valor(l, "DESCONTO1"), Valor(l, "DESCONTO2"));
    // Assigned only on a real difference, so a recalculation that gives the same amount does not
    // touch the field.
    if (bruto != Valor(l, "VALOR_BRUTO")) l.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsCurrency(bruto);
    if (liquido != Valor(l, "VALOR_LIQUIDO")) l.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsCurrency(liquido);
}

// Only looks up the description to show. An account that is unknown or does not belong to the
// company blanks the label but is not refused, and the typed number stays in the row.
void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(int i) {
    if (!MainTable) return;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND ") +
                 QLatin1String(recebimento::kContaDaEmpresa));
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(MainTable->FieldByName(QLatin1String(kContas[i])).AsString().trimmed());
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    q.Open();
    DescricaoConta[i]->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaClick(int i) {
    if (!MainTable) return;
    // The search dialog is shared and created on first use, so its query text, result column and
    // search mode are set again on each call.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &p = *F_PesquisaGlobal->Query;
    p.SetSQLText(QStringLiteral("SELECT C.DESCRICAO AS \"Descrição\", C.CONTA AS \"Conta Contábil\"\n"
                                "  FROM VORNA_FIS.CONTA_CONTABIL C\n"
                                " WHERE UPPER(C.DESCRICAO) LIKE '%' || UPPER(:WordSearch) || '%'\n   AND ") +
                 QLatin1String(recebimento::kContaDaEmpresa) + QStringLiteral("\n ORDER BY C.DESCRICAO"));
    p.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    // The second selected column, the account number, is the value handed back; the description is
    // there for the user to search by.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant conta = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen, and the row keeps its account.
    if (conta.isNull()) return;
    // Fields accept a value only in edit or insert state; a row already being edited keeps its
    // pending changes.
    if (MainTable->State() == data::TDataSetState::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(QLatin1String(kContas[i])).SetAsString(conta.toString());
    // Setting the field from code does not fire the edit's OnExit, so the description is refreshed
    // by hand.
    ContaExit(i);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(TObject *Sender) {
    // DBEdit6 may still be closed from an earlier showing, yet it can be the first tab field. It
    // is opened before the base FormShow runs, and Verifica_Opcao settles its final state
    // afterwards.
    DBEdit6->SetEnabled(true);
    FirstTabField = AdrockDBDateTimeEdit1->Enabled() ? static_cast<TWinControl *>(AdrockDBDateTimeEdit1)
                    : Radio_Bruto->Checked()         ? static_cast<TWinControl *>(DBEdit1)
                                                     : static_cast<TWinControl *>(DBEdit6);
    TF_DetailGrid2::FormShow(Sender);
    B_Novo->SetEnabled(false);
    Verifica_Opcao();
    MostraTitulo();
    // the company's permit switches
    data::TQuery p;
    p.SetSQLText(QStringLiteral("SELECT * FROM VORNA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"));
    p.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    p.Open();
    TDBEdit *valores[] = {DBEdit7, DBEdit8, DBEdit9, DBEdit10};
    TDBEdit *contas[] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    for (int i = 0; i < 4; ++i) {
        // Only a value of 1 opens the field; a company without a parameter row gets all eight
        // fields closed.
        const bool conta = !p.IsEmpty() && p.FieldByName(QLatin1String(kPermiteConta[i])).AsInteger() == 1;
        // SoContas closes the amounts even where the company permits them, while the accounts
        // still follow their own switch.
        const bool valor = !SoContas && !p.IsEmpty() && p.FieldByName(QLatin1String(kPermiteValor[i])).AsInteger() == 1;
        contas[i]->SetEnabled(conta);
        contas[i]->SetColor(conta ? clWindow : clBtnFace);
        b_conta[i]->SetEnabled(conta);
        valores[i]->SetEnabled(valor);
        ContaExit(i);
    }
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(TObject *) {
    // Takes the focus away from the edit in use, so text still being typed reaches its field
    // before the amounts are read.
    SetActiveControl(nullptr);
    Atualiza_Valor();
    data::TDataSet &l = *MainTable;
    // A row confirmed without changes is still in browse state and must enter edit mode before the
    // sums can be assigned.
    if (l.State() == data::TDataSetState::dsBrowse) l.Edit();
    // The grids show these sums instead of the parts: additions of 10.00 and 2.50 store 12.50 in
    // ACRESCIMOS.
    l.FieldByName(QStringLiteral("ACRESCIMOS")).SetAsCurrency(Valor(l, "ACRESCIMO1") + Valor(l, "ACRESCIMO2"));
    l.FieldByName(QStringLiteral("DESCONTOS")).SetAsCurrency(Valor(l, "DESCONTO1") + Valor(l, "DESCONTO2"));
    // The check relies on Para not returning: the first amount without an account stops the save,
    // with the row still in edit state. An amount of zero needs no account.
    for (int i = 0; i < 4; ++i)
        if (Valor(l, kValores[i]) > Currency() && l.FieldByName(QLatin1String(kContas[i])).AsString().trimmed().isEmpty())
            Para(QString::fromUtf8(kFaltaConta[i]), mtError);
    Grava();
    // Set after Grava, so a save that throws neither changes Tag nor closes the dialog.
    Tag = 1;
    Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::Grava() {
    if (!EmDevolucao() && !SemCommit) {
        TF_DetailGrid2::Grava();
        return;
    }
    // This path bypasses the base save, so the pending exit handling is run here before the row is
    // written.
    ExecutaOnExit();
    recebimento::GravaNaTransacao(this, MainTable);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(TObject *Sender) {
    SetActiveControl(nullptr);
    Atualiza_Valor();
    Tag = 0;
    // In return mode the dialog closes directly, skipping the base class's exit handling;
    // FormClose makes the same exception.
    if (EmDevolucao()) {
        Close();
        return;
    }
    TF_DetailGrid2::B_SairClick(Sender);
}

// Only return mode skips the base handling. A caller that set just SemCommit still goes through
// it, and a save started from there reaches the overridden Grava.
void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(TObject *Sender, TCloseAction &Action) {
    if (EmDevolucao()) return;
    TF_DetailGrid2::FormClose(Sender, Action);
}
