/*
 * Edits one line of a payment: the user finds a title by key or number, and its amounts, accounts
 * and currency data are written into the current row of MainTable, which the payment screen's grid
 * shares. Edt_CriterioExit runs the lookup and its checks in order; Atualiza_Valor then keeps the
 * net and the four accounts in step with the amounts, and runs again before saving or leaving. Tag
 * carries the progress: 8 while a lookup is unfinished, 9 once a title is loaded, 1 after a save,
 * 0 when left without one. Most steps read F_Pagamento_Titulo_Novo, so that screen must exist
 * before this form is built.
 */
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"

#include "payments/CalculoLinhaPagamento.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/SqlPagamento.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;
using namespace pagamentos;

TF_Pagamento_Titulo_Novo_Baixa_Detalhe *F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;

TF_Pagamento_Titulo_Novo_Baixa_Detalhe::TF_Pagamento_Titulo_Novo_Baixa_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Pagamento Título"));
    SetWidth(640);
    SetHeight(420);
    Pn_Criterio = Make<TPanel>(this, QStringLiteral("Pn_Criterio"), this);
    Pn_Criterio->SetAlign(alTop);
    Pn_Criterio->SetHeight(31);
    auto *corpo = Make<TPanel>(this, QStringLiteral("Panel_Linha"), this);
    corpo->SetAlign(alClient);
    // Taken once, at construction: with no payment screen at that moment the edits stay bound to
    // nothing.
    data::TDataSource *ds = F_Pagamento_Titulo_Novo ? &F_Pagamento_Titulo_Novo->DS_Pagamento_Titulo : nullptr;
    int linha = 0;
    // The running number gives each label a component name of its own (Lbl1, Lbl2 and so on), also
    // for those without a caption yet.
    auto rotulo = [&](const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("Lbl%1").arg(++linha), corpo);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    // Creates an edit bound to one column of the payment row, so what is typed goes to the dataset
    // and the methods below read the row, not the edits.
    auto campo = [&](const QString &nome, const QString &coluna, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, corpo);
        e->SetLeft(x);
        e->SetTop(y);
        e->SetWidth(w);
        e->SetDataSource(ds);
        e->SetDataField(coluna);
        return e;
    };
    rotulo(QStringLiteral("Vencimento"), 8, 8);
    // DBText3 and DBText4 are plain labels, not bound to the row: FormShow and a successful lookup
    // have to fill them by hand.
    DBText3 = rotulo(QString(), 100, 8);
    rotulo(QStringLiteral("Favorecido"), 8, 28);
    DBText4 = rotulo(QString(), 100, 28);
    rotulo(QStringLiteral("Documento"), 8, 52);
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("NUMERO_RECIBO"), 100, 48, 120);
    rotulo(QStringLiteral("Data"), 240, 52);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, QStringLiteral("AdrockDBDateTimeEdit1"), corpo);
    AdrockDBDateTimeEdit1->SetLeft(290);
    AdrockDBDateTimeEdit1->SetTop(48);
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->SetEnabled(false);
    rotulo(QStringLiteral("Bruto"), 8, 80);
    DBEdit6 = campo(QStringLiteral("DBEdit6"), QStringLiteral("VALOR_BRUTO"), 100, 76, 120);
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
    rotulo(QStringLiteral("Líquido"), 8, 212);
    DBEdit19 = campo(QStringLiteral("DBEdit19"), QStringLiteral("VALOR_LIQUIDO"), 100, 208, 120);
    // The net is only ever computed, by Atualiza_Valor; typing here would be overwritten at the
    // next exit.
    DBEdit19->SetReadOnly(true);
    rotulo(QStringLiteral("Observações"), 8, 240);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), corpo);
    DBMemo1->SetLeft(100);
    DBMemo1->SetTop(236);
    DBMemo1->SetWidth(400);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(128);
    // Leaving an amount can change the net and also whether its account is needed, and
    // Atualiza_Valor handles both.
    for (TDBEdit *e : {DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        e->OnExit = [this](TObject *) { Atualiza_Valor(); };
    // The gross needs more than the net: DBEdit6Exit also refreshes VALOR_BRUTO2. The document
    // edit shares the handler.
    for (TDBEdit *e : {DBEdit6, DBEdit1})
        e->OnExit = [this](TObject *s) { DBEdit6Exit(s); };
    {
        // One index serves all four lines: 0 and 1 are the surcharges, 2 and 3 the discounts. The
        // same order holds in kValores, kContas, v_conta and the arrays of FormShow and
        // B_GravaClick; changing one means changing them all.
        TDBEdit *contas[] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
        const char *nomes[] = {"b_ca1", "b_ca2", "b_cd1", "b_cd2"};
        for (int i = 0; i < 4; ++i) {
            b_conta[i] = Make<TSpeedButton>(this, QLatin1String(nomes[i]), corpo);
            b_conta[i]->SetCaption(QStringLiteral("..."));
            b_conta[i]->SetLeft(352);
            b_conta[i]->SetTop(contas[i]->Top());
            b_conta[i]->SetWidth(24);
            // The index is captured by value, since the loop variable is gone when the click
            // comes.
            b_conta[i]->OnClick = [this, i](TObject *) { ContaClick(i); };
            DescricaoConta[i] = rotulo(QString(), 380, contas[i]->Top() + 4);
            contas[i]->OnExit = [this, i](TObject *) { ContaExit(i); };
            contas[i]->OnKeyDown = [this, i](TObject *, Word &Key, TShiftState) {
                // F3 goes through the button, so an account locked by the company's parameters
                // cannot be changed by the keyboard either.
                if (Key == VK_F3 && b_conta[i]->Enabled()) b_conta[i]->Click();
            };
        }
    }
    Label45 = rotulo(QStringLiteral("Cotação Dia"), 360, 104);
    Label1 = rotulo(QString(), 460, 104);
    // The rate stays hidden until FormShow finds that the title and the account have different
    // currencies.
    Label45->Hide();
    Label1->Hide();

    CBox_Criterio = Make<TComboBox>(this, QStringLiteral("CBox_Criterio"), Pn_Criterio);
    CBox_Criterio->SetLeft(8);
    CBox_Criterio->SetTop(4);
    CBox_Criterio->SetWidth(130);
    // The order of the items matters: Edt_CriterioExit takes index 0 as the key and the other as
    // the title number.
    CBox_Criterio->Items()->Add(QStringLiteral("Chave"));
    CBox_Criterio->Items()->Add(QStringLiteral("Número Título"));
    Edt_Criterio = Make<TEdit>(this, QStringLiteral("Edt_Criterio"), Pn_Criterio);
    Edt_Criterio->SetLeft(146);
    Edt_Criterio->SetTop(4);
    Edt_Criterio->SetWidth(160);
    Edt_Criterio->OnExit = [this](TObject *s) { Edt_CriterioExit(s); };
    // Changing the criterion discards the title found with the former one. Due date and
    // description are cleared here because LimpaCamposTitulo leaves them alone; in browse state no
    // field may be written, hence the test.
    CBox_Criterio->OnChange = [this](TObject *) {
        Edt_Criterio->SetText(QString());
        LimpaCamposTitulo();
        if (MainTable && MainTable->State() != data::TDataSetState::dsBrowse) {
            MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Clear();
            MainTable->FieldByName(QStringLiteral("DESCRICAO_TITULO")).Clear();
        }
    };
    Q_Titulo.Name = QStringLiteral("Q_Titulo");
}

namespace {
// Amount and account columns of the same line share an index, e.g. 2 pairs DESCONTO1 with
// CONTA_CD1.
const char *const kValores[] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
const char *const kContas[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
} // namespace

// Recomputes the net from the row's gross and its four amounts, then sets right the account of
// each line. It returns at once without a row in edit or insert, so exits and buttons can call it
// freely.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Atualiza_Valor() {
    if (!MainTable || MainTable->State() == data::TDataSetState::dsBrowse) return;
    data::TQuery &l = *MainTable;
    l.FieldByName(QStringLiteral("VALOR_LIQUIDO"))
        .SetAsCurrency(Liquido(Valor(l, "VALOR_BRUTO"), Valor(l, "ACRESCIMO1"), Valor(l, "ACRESCIMO2"),
                               Valor(l, "DESCONTO1"), Valor(l, "DESCONTO2")));
    for (int i = 0; i < 4; ++i) AjustaContaPadrao(i);
}

// Keeps an amount and its account together: a line at zero has no account, and a line with an
// amount gets the company's default when none was given. With v_conta[0] = "310", ACRESCIMO1 at 0
// empties CONTA_CA1, while 5.00 with a blank account writes "310"; an account already there is
// kept. The caller must have checked that MainTable is set and not in browse.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::AjustaContaPadrao(int i) {
    data::TQuery &l = *MainTable;
    data::TField &conta = l.FieldByName(QLatin1String(kContas[i]));
    if (Valor(l, kValores[i]).IsZero()) {
        conta.Clear();
        DescricaoConta[i]->SetCaption(QString());
    } else if (conta.AsString().trimmed().isEmpty() && !v_conta[i].isEmpty()) {
        conta.SetAsString(v_conta[i]);
        // A value set by code fires no exit of the edit, so the description is looked up
        // explicitly.
        ContaExit(i);
    }
}

// Refreshes the net first, then VALOR_BRUTO2. The second part also needs the payment screen,
// because the conversion factor comes from it.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::DBEdit6Exit(TObject *) {
    Atualiza_Valor();
    if (!MainTable || MainTable->State() == data::TDataSetState::dsBrowse || !F_Pagamento_Titulo_Novo) return;
    data::TQuery &l = *MainTable;
    // The gross in the account's currency: the open value converted when
    // untouched, else as typed.
    const int indiceAberto = l.FieldByName(QStringLiteral("INDICE_VLR_ABERTO")).AsInteger();
    if (indiceAberto == 0) return;   // no title yet
    // With an open value of 100.00 and a factor of 5.5, a gross of 100.00 gives VALOR_BRUTO2 =
    // 550.00, whereas a gross of 90.00 is stored as 90.00.
    if (Valor(l, "VALOR_BRUTO") != Valor(l, "VALOR_ABERTO")) {
        l.FieldByName(QStringLiteral("VALOR_BRUTO2")).SetAsCurrency(Valor(l, "VALOR_BRUTO"));
    } else {
        TF_Pagamento_Titulo_Novo *t = F_Pagamento_Titulo_Novo;
        const QString f = t->ConversaoMoedas(indiceAberto, t->indice_conta_default, t->DataBase());
        // Rounding comes after the multiplication, so the factor is applied with all its decimals.
        l.FieldByName(QStringLiteral("VALOR_BRUTO2")).SetAsCurrency(Valor(l, "VALOR_ABERTO").Multiplica(f).Redonda());
    }
}

namespace {
// Accounts of the payment screen's company or of one it is a branch of.
const char *const kContaDaEmpresa =
    "(C.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F "
    "WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS NUMERIC)))";

// The company chosen on the payment screen, or its local company when that is 0; without the
// screen the result is 0.
qint64 EmpresaDaTela() {
    TF_Pagamento_Titulo_Novo *t = F_Pagamento_Titulo_Novo;
    return t ? qint64(t->empresa != 0 ? t->empresa : t->EmpresaLocal()) : 0;
}
} // namespace

// Shows the description of the account now in the row. The query asks for an active account of the
// company, so an unknown, inactive or foreign one leaves the label blank; it gives no message and
// does not touch the account itself.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::ContaExit(int i) {
    if (!MainTable) return;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND ") +
                 QLatin1String(kContaDaEmpresa) + QStringLiteral(" AND C.ATIVA = 1"));
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(MainTable->FieldByName(QLatin1String(kContas[i])).AsString().trimmed());
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaDaTela());
    q.Open();
    DescricaoConta[i]->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

// Lets the user pick an account by description and writes it to the row. The search offers only
// active accounts of the company without child accounts; the choice is checked against the company
// once more before it is stored.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::ContaClick(int i) {
    TDBEdit *contas[] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    if (!MainTable) return;
    if (contas[i]->CanFocus()) contas[i]->SetFocus();
    // The search form is created on first use, belongs to Application and is shared, so its
    // statement, company, result column and search mode are set again on each click.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &p = *F_PesquisaGlobal->Query;
    p.SetSQLText(QStringLiteral("SELECT C.DESCRICAO AS \"Descrição\", C.CONTA AS \"Conta Contábil\"\n"
                                "  FROM VORNA_FIS.CONTA_CONTABIL C WHERE UPPER(C.DESCRICAO) LIKE :WordSearch AND ") +
                 QLatin1String(kContaDaEmpresa) +
                 QStringLiteral(" AND C.ATIVA = 1 AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
                                " ORDER BY C.DESCRICAO"));
    p.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaDaTela());
    // Column 2 of the select is the account, the value wanted back; the description in column 1 is
    // only for the user to read. Reordering the columns would break this.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant conta = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen: the row is left as it was and is not put into edit.
    if (conta.isNull()) return;
    data::TQuery v;
    v.SetSQLText(QStringLiteral("SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND ") +
                 QLatin1String(kContaDaEmpresa));
    v.ParamByName(QStringLiteral("CONTA")).SetAsString(conta.toString());
    v.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaDaTela());
    v.Open();
    if (v.IsEmpty()) Para(QStringLiteral("Conta inexistente para esta empresa !"), mtError);
    // The dataset must be in edit or insert before a field is written; a row already there keeps
    // its state.
    if (MainTable->State() == data::TDataSetState::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(QLatin1String(kContas[i])).SetAsString(conta.toString());
    ContaExit(i);
}

// Empties what a lookup brought in. TituloAdicionado is reset even when there is no row to clear,
// so no earlier title is still reported as added. Columns the row's dataset lacks are skipped.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::LimpaCamposTitulo() {
    TituloAdicionado = 0;
    if (!MainTable || MainTable->State() == data::TDataSetState::dsBrowse) return;
    for (const char *c : {"VALOR", "VALOR_ABERTO", "NUMERO_RECIBO", "DATA", "VALOR_BRUTO", "ACRESCIMO1", "CONTA_CA1",
                          "ACRESCIMO2", "CONTA_CA2", "DESCONTO1", "CONTA_CD1", "DESCONTO2", "CONTA_CD2", "VALOR_LIQUIDO",
                          "OBSERVACAO", "SEQUENCIAL_TITULO_PAGAR"})
        if (data::TField *f = MainTable->FindField(QLatin1String(c))) f->Clear();
}

// Turns the typed key or number into a filled row. Cheap checks on the input come first, then the
// candidates, then the full open-title statement, then the rules on currency, duplicates, supplier
// and bank; the row gets its values only when all have passed. Each refusal goes through recusa,
// which empties the row and ends the lookup.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::Edt_CriterioExit(TObject *) {
    TF_Pagamento_Titulo_Novo *t = F_Pagamento_Titulo_Novo;
    if (!t || !MainTable) return;
    // An empty edit left (the focus passing by) asks for nothing.
    const QString texto = Edt_Criterio->Text().trimmed();
    if (texto.isEmpty()) return;
    if (CBox_Criterio->ItemIndex() < 0) Para(QStringLiteral("Critério deve ser informado."), mtWarning);
    data::TQuery &l = *MainTable;
    // Needed before anything else: both the clearing on a refusal and the filling on success write
    // to the row.
    if (l.State() == data::TDataSetState::dsBrowse) l.Edit();
    // Marks the lookup as unfinished. Every refusal below leaves the 8 in place, and B_GravaClick
    // then drops an inserted row instead of saving it; only the end of this method turns it into
    // 9.
    Tag = 8;
    // Clears first and shows the message last, because the code after each call counts on Para not
    // coming back. After a bad key, for instance, chave could still be 0, which switches the key
    // filter off.
    auto recusa = [&](const QString &m, TMsgDlgType tipo) {
        LimpaCamposTitulo();
        Para(m, tipo, Edt_Criterio);
    };
    // With the release of payments, only titles released for the base date.
    const bool liberacao = Inteiro(BuscaCampo(QStringLiteral("vorna_fin.parametros"),
                                              QStringLiteral("utiliza_liberacao_pagamento"),
                                              QStringLiteral("codigo_empresa"), QString(), qint64(t->EmpresaLocal()))) == 1;
    // Used twice, for a key that is not a positive number and for an empty candidate list, so both
    // look the same to the user.
    const QString inexistente =
        liberacao ? QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou não autorizado para pagamento!")
                  : QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado para "
                                   "pagamento eletrônico!");
    // 3. The candidates: by key (digits only; no key is no title) or by number.
    qint64 chave = 0;
    // 0 and '0' mean "do not filter" in the statement below. Key "123" gives chave 123 and numero
    // '0', so only the key counts; number "A77" gives chave 0 and numero 'A77', so only the number
    // counts.
    QString numero = QStringLiteral("0");
    if (CBox_Criterio->ItemIndex() == 0) {
        bool ok = false;
        chave = texto.toLongLong(&ok);
        if (!ok || chave <= 0) recusa(inexistente, mtError);
    } else {
        numero = texto;
    }
    data::TQuery candidatos;
    // Takes unsettled titles of the local company; the company filter is off when EMPRESA is 0.
    // With LIBERACAO = 1 a title also needs an entry in an electronic payment of type 'C' and
    // situation 'A' dated on the base date. A number may match several titles, so the order by key
    // fixes which one is tried first.
    candidatos.SetSQLText(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM, T.DATA_APROVACAO_PAGTO FROM VORNA_FIN.TITULO_PAGAR T\n"
        " WHERE (CAST(:CHAVE AS NUMERIC) = 0 OR T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC))\n"
        "   AND (CAST(:EMPRESA AS NUMERIC) = 0 OR T.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC))\n"
        "   AND T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC)\n"
        "   AND (CAST(:NUMERO AS TEXT) = '0' OR BTRIM(T.NUMERO_TITULO) = CAST(:NUMERO AS TEXT))\n"
        "   AND T.DATA_BAIXA IS NULL\n"
        "   AND (CAST(:LIBERACAO AS NUMERIC) = 0\n"
        "        OR EXISTS (SELECT 1 FROM VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO IL\n"
        "                     JOIN VORNA_FIN.PAGAMENTO_ELETRONICO PL ON PL.SEQUENCIAL_PAGAMENTO = IL.SEQUENCIAL_PAGAMENTO\n"
        "                    WHERE IL.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND PL.TIPO = 'C'\n"
        "                      AND PL.SITUACAO = 'A' AND CAST(PL.DATA_PAGAMENTO AS DATE) = CAST(:DATA_BASE AS DATE)))\n"
        " ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    candidatos.ParamByName(QStringLiteral("LIBERACAO")).SetValue(liberacao ? 1 : 0);
    candidatos.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(t->DataBase());
    candidatos.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    candidatos.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(t->EmpresaSelecionada()));
    candidatos.ParamByName(QStringLiteral("LOCAL")).SetValue(qint64(t->EmpresaLocal()));
    candidatos.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
    candidatos.Open();
    if (candidatos.IsEmpty()) recusa(inexistente, mtError);
    // 5. Acceptance.
    if (Inteiro(LeConfiguracao(QStringLiteral("obrigatorio_aceite_pagamento"))) == 1 &&
        !QStringList{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C")}.contains(
            candidatos.FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed()) &&
        candidatos.FieldByName(QStringLiteral("DATA_APROVACAO_PAGTO")).IsNull())
        recusa(QStringLiteral("Este título deve passar pelo processo de aceite !"), mtError);
    // 6. The first candidate the open-title statement offers.
    Q_Titulo.Close();
    // The text is loaded afresh on each lookup, so AtivaTrechoSQL always works on the complete
    // statement and not on one it has already changed.
    Q_Titulo.SetSQLText(pagamentos::sql::TituloAberto());
    AtivaTrechoSQL(&Q_Titulo, {QStringLiteral("FORNECEDOR"), QStringLiteral("VENCIMENTO"), QStringLiteral("CHAVE"),
                               QStringLiteral("RETENCAO"), QStringLiteral("GRUPOEMPENHO")},
                   false);
    // Sets a parameter only if the statement has it, so the list below can stay the same whichever
    // sections are in use.
    auto p = [&](const char *n, const QVariant &v) {
        if (data::TParam *x = Q_Titulo.Params().FindParam(QLatin1String(n))) x->SetValue(v);
    };
    bool achou = false;
    // Runs the open-title statement for one candidate after another and stops at the first that
    // yields a row. Next still runs after a hit, so candidatos may already stand one further: from
    // here on the title must be read from Q_Titulo.
    for (candidatos.First(); !candidatos.Eof() && !achou; candidatos.Next()) {
        Q_Titulo.Close();
        p("EMPRESA", qint64(t->EmpresaSelecionada()));
        p("LOCAL", qint64(t->EmpresaLocal()));
        p("UTILIZA_EMPRESA_LOCAL_CC", qint64(t->V_UtilizaEmpresaLocalConformeContaCorrente));
        p("DATA_BASE", t->DataBase());
        p("CODIGO_GRUPO_EMPENHO", qint64(0));
        p("SEQUENCIAL_PAGAMENTO", qint64(0));
        p("FORNECEDOR", qint64(0));
        p("INICIAL", QVariant());
        p("FINAL", QVariant());
        p("codigoRetencao", QStringLiteral("0"));
        p("CHAVE", QStringLiteral("N"));
        p("VENCIMENTO", QStringLiteral("N"));
        p("CODIGO_INDICE", qint64(Numero(t->edtIndice->Text())));
        p("USUARIO", Usuario());
        p("HOJE", pagamentos::Hoje());
        // The one parameter that differs between rounds; the others carry the payment screen's
        // settings or neutral values.
        p("TITULO", candidatos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt());
        Q_Titulo.Open();
        achou = !Q_Titulo.IsEmpty();
    }
    if (!achou)
        recusa(QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou não autorizado para pagamento!"),
               mtInformation);
    const qint64 titulo = Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
    const int indice = Q_Titulo.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    // 7, 8. The title's currency and the local company's parameters.
    t->AtualizaMoeda(double(titulo), double(indice));
    t->indice_titulo = indice;
    if (!t->LeParametrosLiquidacao())
        recusa(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), mtWarning);
    // 10. Already in this payment.
    if (v_filtro_titulo_pagar.contains(titulo) ||
        Banco()->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.temp_transacao_titulo_pagar "
                                              "WHERE sequencial_titulo_pagar = $1 AND id_transacao_pagamento = $2"),
                               {titulo, qint64(t->seqTransacaoPag)})
            .isValid())
        recusa(QStringLiteral("O Título Nº %1 para o Favorecido %2 já existe nesta Liquidação! ")
                   .arg(Q_Titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                        Q_Titulo.FieldByName(QStringLiteral("DESCRICAO")).AsString()),
               mtError);
    // 11. Country 5860: one supplier, one currency.
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString().trimmed() == QLatin1String("5860")) {
        // Compares with the supplier and currency already in the payment; v_cgc_fornecedor and
        // v_codigo_indice are only read in this file, so whoever opens the form must set them.
        if (Q_Titulo.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString() != v_cgc_fornecedor)
            recusa(QStringLiteral("ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um fornecedor. Por favor "
                                  "selecione apenas títulos do mesmo fornecedor!\""),
                   mtWarning);
        if (indice != int(v_codigo_indice))
            recusa(QStringLiteral("ATENÇÃO: Exístem títulos selecionados que contém índices diferentes. Por favor "
                                  "selecione apenas títulos que contenham o mesmo indice!\""),
                   mtWarning);
    }
    t->codigo_fornecedor = Q_Titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
    // 12. Type A.
    if (t->Q_Tipo_Baixa.FieldByName(QStringLiteral("TIPO")).AsString().trimmed() == QLatin1String("A")) {
        // Any origin beginning with 'A' counts as an advance, and an advance cannot be settled by
        // offsetting another advance.
        if (Q_Titulo.FieldByName(QStringLiteral("ORIGEM")).AsString().trimmed().startsWith(QLatin1Char('A')))
            recusa(QStringLiteral("ATENÇÃO! Não é permitido realizar a baixa de um título de Adiantamento\r\nutilizando o "
                                  "tipo de Baixa \"Compensação Adiantamento\". Por favor verifique."),
                   mtWarning);
        // v_codigoFornecedorAnterior must be set by the opener as well: under this type all titles
        // have to belong to that supplier.
        if (Q_Titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat() != v_codigoFornecedorAnterior)
            recusa(QStringLiteral("ATENÇÃO! Para Baixa do Tipo \"Adiantamento Fornecedor\" os títulos selecionados devem "
                                  "\r\npertencer ao mesmo fornecedor. Por favor verifique."),
                   mtWarning);
        // The payment screen's own query, reopened for this title's supplier and company and left
        // open. An empty result means there is no advance to offset, so the title is refused.
        data::TQuery &adto = t->Q_TitulosAdiantamento;
        adto.Close();
        adto.ParamByName(QStringLiteral("CGC_FORNECEDOR")).SetAsString(Q_Titulo.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString());
        adto.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        adto.Open();
        if (adto.IsEmpty())
            recusa(QStringLiteral("ATENÇÃO! Não será possível realizar a baixa do(s) títulos(s) selecionado(s) utilizando o "
                                  "tipo\r\nde baixa \"Compensação de Adiantamentos\", pois o fornecedor não possue saldo de "
                                  "Adiantamento.\r\nPor favor verifique."),
                   mtWarning);
    }
    // 13. A bearer bank, when required.
    if (Inteiro(LeConfiguracao(QStringLiteral("obrigatorio_banco_pagar"))) == 1 &&
        (Q_Titulo.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull() ||
         !Banco()->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.banco WHERE codigo_banco = $1"),
                                 {Q_Titulo.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()})
              .isValid()))
        recusa(QStringLiteral("Título %1, não possui banco portador, processamento cancelado !")
                   .arg(Q_Titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()),
               mtInformation);
    // 14 to 20. The row from the title, in the account's currency.
    const pagamentos::LinhaCalculada c = t->CalculaLinhaDe(Q_Titulo, t->DataBase());
    // Copies the columns that have the same name on both sides; one missing on either side is
    // skipped without a message.
    for (const char *k : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "CODIGO_ESPECIE", "VALOR", "DATA_VENCIMENTO",
                          "CODIGO_INDICE", "INDICE_VLR_ABERTO", "CGC_FORNECEDOR", "CODIGO_EMPRESA"})
        if (data::TField *f = l.FindField(QLatin1String(k)))
            if (data::TField *o = Q_Titulo.FindField(QLatin1String(k))) f->SetValue(o->Value());
    // The supplier's description changes its name on the way, so the loop above cannot carry it.
    l.FieldByName(QStringLiteral("DESCRICAO_TITULO")).SetValue(Q_Titulo.FieldByName(QStringLiteral("DESCRICAO")).Value());
    l.FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).SetValue(qint64(t->seqTransacaoPag));
    EscreveLinha(l, c);
    // Starts with the payment screen's accounts for all four lines. Atualiza_Valor below then
    // clears those whose amount is zero, e.g. CONTA_CD2 when DESCONTO2 is 0, and fills blank ones
    // from v_conta. Written after that call, accounts would remain on lines without an amount.
    l.FieldByName(QStringLiteral("CONTA_CA1")).SetAsString(t->conta_ca[0]);
    l.FieldByName(QStringLiteral("CONTA_CA2")).SetAsString(t->conta_ca[1]);
    l.FieldByName(QStringLiteral("CONTA_CD1")).SetAsString(t->conta_cd[0]);
    l.FieldByName(QStringLiteral("CONTA_CD2")).SetAsString(t->conta_cd[1]);
    l.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).SetValue(Numero(t->Edit2->Text()));
    // An empty QTime beside a valid date makes QDateTime use midnight.
    l.FieldByName(QStringLiteral("DATA")).SetValue(QDateTime(t->DataBase(), QTime()));
    l.FieldByName(QStringLiteral("MOEDA_PAGAMENTO")).SetValue(t->indice_conta_default);
    // The rate from the title's currency to the account's, on the base date, kept with the row as
    // text given by the conversion.
    l.FieldByName(QStringLiteral("VALOR_COTACAO")).SetAsString(t->ConversaoMoedas(indice, t->indice_conta_default, t->DataBase()));
    Atualiza_Valor();
    // Set only here, after every check, so a value other than 0 means that the row holds a
    // complete title.
    TituloAdicionado = titulo;
    Tag = 9;
    DBText3->SetCaption(l.FieldByName(QStringLiteral("DATA_VENCIMENTO")).DisplayText());
    DBText4->SetCaption(l.FieldByName(QStringLiteral("DESCRICAO_TITULO")).AsString());
}

// Prepares the form for the row it is opened on. The order matters: state is reset and the first
// field chosen before the inherited FormShow, then the company's parameters lock or open the
// edits, and only then do the special cases below lock more of them.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::FormShow(TObject *Sender) {
    DBEdit6->SetEnabled(true);
    Edt_Criterio->SetText(QString());
    CBox_Criterio->SetItemIndex(-1);
    TituloAdicionado = 0;
    // The first enabled one of document, date and gross. The gross is enabled just above, so there
    // is always a field to start on.
    FirstTabField = DBEdit1->Enabled() ? static_cast<TWinControl *>(DBEdit1)
                                       : AdrockDBDateTimeEdit1->Enabled() ? static_cast<TWinControl *>(AdrockDBDateTimeEdit1)
                                                                          : static_cast<TWinControl *>(DBEdit6);
    TF_DetailGrid2::FormShow(Sender);
    // After the inherited FormShow, so that nothing done there can enable the button again.
    B_Novo->SetEnabled(false);
    if (!MainTable) return;
    DBText3->SetCaption(MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).DisplayText());
    DBText4->SetCaption(MainTable->FieldByName(QStringLiteral("DESCRICAO_TITULO")).AsString());
    TF_Pagamento_Titulo_Novo *t = F_Pagamento_Titulo_Novo;
    if (!t) return;
    // With Tag at 9 and a row open for writing, the title's currency comes from v_Indice_titulo,
    // and it must be there before the rate display below reads CODIGO_INDICE.
    if (Tag == 9 && MainTable->State() != data::TDataSetState::dsBrowse)
        MainTable->FieldByName(QStringLiteral("CODIGO_INDICE")).SetValue(v_Indice_titulo);
    // What the company's parameters let the user change on each line, and
    // the lines' default accounts.
    data::TQuery q;
    // The accounts are left joins, so a parameter without an account still returns the
    // permissions, with a null account. The aliases CONTA1 to CONTA4 follow the common line order,
    // surcharges before discounts.
    q.SetSQLText(QStringLiteral(
        "SELECT P.PAG_ACRESCIMO1_PERMITE_CONTA, P.PAG_ACRESCIMO2_PERMITE_CONTA, P.PAG_DESCONTO1_PERMITE_CONTA,\n"
        "       P.PAG_DESCONTO2_PERMITE_CONTA, P.PAG_ACRESCIMO1_PERMITE_VALOR, P.PAG_ACRESCIMO2_PERMITE_VALOR,\n"
        "       P.PAG_DESCONTO1_PERMITE_VALOR, P.PAG_DESCONTO2_PERMITE_VALOR,\n"
        "       A1.CONTA AS CONTA1, A2.CONTA AS CONTA2, D1.CONTA AS CONTA3, D2.CONTA AS CONTA4\n"
        "  FROM VORNA_FIN.PARAMETROS P\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL A1 ON A1.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO1\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL A2 ON A2.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO2\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL D1 ON D1.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO1\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL D2 ON D2.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO2\n"
        " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(t->empresa != 0 ? t->empresa : t->EmpresaLocal()));
    q.Open();
    static const char *permiteConta[] = {"PAG_ACRESCIMO1_PERMITE_CONTA", "PAG_ACRESCIMO2_PERMITE_CONTA",
                                         "PAG_DESCONTO1_PERMITE_CONTA", "PAG_DESCONTO2_PERMITE_CONTA"};
    static const char *permiteValor[] = {"PAG_ACRESCIMO1_PERMITE_VALOR", "PAG_ACRESCIMO2_PERMITE_VALOR",
                                         "PAG_DESCONTO1_PERMITE_VALOR", "PAG_DESCONTO2_PERMITE_VALOR"};
    TDBEdit *contas[] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    TDBEdit *valores[] = {DBEdit7, DBEdit8, DBEdit9, DBEdit10};
    for (int i = 0; i < 4; ++i) {
        // i = 2 reads CONTA3, the first discount. Without a parameter row the defaults are empty
        // and all accounts and amounts are locked.
        v_conta[i] = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CONTA%1").arg(i + 1)).AsString();
        const bool conta = !q.IsEmpty() && q.FieldByName(QLatin1String(permiteConta[i])).AsInteger() == 1;
        const bool valor = !q.IsEmpty() && q.FieldByName(QLatin1String(permiteValor[i])).AsInteger() == 1;
        contas[i]->SetEnabled(conta);
        contas[i]->SetColor(conta ? clWindow : clBtnFace);
        b_conta[i]->SetEnabled(conta);
        // Shows the description of the account the row already has, which the user may see even
        // where the edit is locked.
        ContaExit(i);
        valores[i]->SetEnabled(valor);
        valores[i]->SetColor(valor ? clWindow : clBtnFace);
    }
    // Country 5860: discount 1 is the title's IVA retention.
    if (!Modificacao && LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString().trimmed() == QLatin1String("5860") &&
        Valor(*MainTable, "DESCONTOS") > data::Currency()) {
        if (MainTable->State() == data::TDataSetState::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("DESCONTO1")).SetAsCurrency(Valor(*MainTable, "DESCONTOS"));
        DBEdit9->SetEnabled(false);
        DBEdit9->SetColor(clBtnFace);
    }
    if (Modificacao) {
        // So low a panel hides the criterion and its edit: an existing line cannot be switched to
        // another title.
        Pn_Criterio->SetHeight(6);
        AdrockDBDateTimeEdit1->SetEnabled(false);
        // Amounts become read-only even where the parameters allow changes; the accounts keep what
        // the loop gave them, and the document follows ReciboEditavel.
        for (TDBEdit *e : {DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10}) {
            e->SetReadOnly(true);
            e->SetColor(clBtnFace);
        }
        DBEdit1->SetReadOnly(!ReciboEditavel);
    }
    // The exchange rate of the line's title against the account's currency.
    const int indice = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    // A rate makes sense only between two known, different currencies. With account currency 1, a
    // title in 2 shows it; a title in 1 or with 0 does not.
    const bool mostra = t->indice_conta_default != 0 && indice != 0 && indice != t->indice_conta_default;
    Label45->SetVisible(mostra);
    Label1->SetVisible(mostra);
    if (mostra) {
        const QString data = MainTable->FieldByName(QStringLiteral("DATA")).DisplayText();
        const QString base = t->DataBase().toString(QStringLiteral("dd/MM/yyyy"));
        // Three cases follow. An account in national currency shows the day's factor with the
        // national symbol; another account shows it with the foreign symbol, unless the title has
        // an exchange closing value above zero, in which case that value and its date replace the
        // factor and the base date.
        const data::Currency fechamento = Valor(*MainTable, "VALOR_FECHAMENTO_CAMBIO");
        const QString fator = t->ConversaoMoedas(indice, t->indice_conta_default, t->DataBase());
        if (t->indice_conta_default == t->moeda_nacional) {
            Label1->SetCaption(data + QStringLiteral(" - ") + t->cifra_nacional + QLatin1Char(' ') + fator);
            Label45->SetCaption(QStringLiteral("Cotação Dia(%1)").arg(base));
        } else if (fechamento <= data::Currency()) {
            Label1->SetCaption(data + QStringLiteral(" - ") + t->cifra_estrangeira1 + QLatin1Char(' ') + fator);
            Label45->SetCaption(QStringLiteral("Cotação Dia(%1)").arg(base));
        } else {
            Label1->SetCaption(data + QStringLiteral(" - ") + t->cifra_estrangeira1 + QLatin1Char(' ') +
                               FormataValor(fechamento));
            Label45->SetCaption(QStringLiteral("Fechamento Câmbio(%1)")
                                    .arg(MainTable->FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"))
                                             .AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))));
        }
    }
}

// Saves the line once each amount has an account. Tag becomes 1 only after the inherited save has
// returned, so an exception there leaves the former value.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_GravaClick(TObject *Sender) {
    // Comes before the check, since it fills in default accounts; without it a line that has a
    // default could be refused for lacking one.
    Atualiza_Valor();
    // Same order as kValores and kContas, so the message names the line that failed.
    static const char *nomes[] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};
    if (MainTable)
        for (int i = 0; i < 4; ++i)
            if (Valor(*MainTable, kValores[i]) > data::Currency() &&
                MainTable->FieldByName(QLatin1String(kContas[i])).AsString().trimmed().isEmpty())
                Para(QStringLiteral("Falta Conta %1 !").arg(QString::fromUtf8(nomes[i])), mtError);
    // A lookup that did not end in a title: the incomplete row is dropped.
    if (Tag == 8 && MainTable && MainTable->State() == data::TDataSetState::dsInsert) {
        // The check above lets such a row through, because a refusal has emptied its amounts. Only
        // an inserted row is dropped; Tag 0 tells the opener that nothing was saved.
        MainTable->Cancel();
        Tag = 0;
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
    Tag = 1;
}

// Brings net and accounts up to date before the inherited exit deals with the row. A Tag of 1 from
// an earlier save survives; 8, 9 or anything else ends as 0, so the opener can tell a saved line
// from an abandoned one.
void TF_Pagamento_Titulo_Novo_Baixa_Detalhe::B_SairClick(TObject *Sender) {
    Atualiza_Valor();
    TF_DetailGrid2::B_SairClick(Sender);
    if (Tag != 1) Tag = 0;
}
