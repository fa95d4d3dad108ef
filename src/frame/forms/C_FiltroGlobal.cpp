/*
 * Builds a filtered and sorted version of a query's SQL from a criterion text and a list of order
 * fields. The caller fills SQL_MAINTABLE, MemoWhere, CONDICAO_EXTRA and the chosen order list,
 * then calls Filtro, either with the dialog visible or hidden. The operator buttons append pieces
 * to the criterion, and B_OKClick assembles the command and opens a test query before accepting
 * it. Filtro returns the new text, or the query's current text when nothing was accepted; the
 * parameter values are left in ParametersValues.
 */
#include "frame/forms/C_FiltroGlobal.h"

#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_OrdenacaoTitulo.h"

#include <algorithm>

using namespace ui;

// Makes a button of fixed height 24; the width is 40 unless given, which fits the one and two
// character operators. An empty hint leaves ShowHint alone.
static TSpeedButton *Botao(TComponent *owner, TWinControl *parent, const QString &name,
                           const QString &caption, const QString &hint, int x, int y, int w = 40) {
    auto *b = Make<TSpeedButton>(owner, name, parent);
    b->SetCaption(caption);
    if (!hint.isEmpty()) {
        b->SetHint(hint);
        b->ShowHint = true;
    }
    b->SetBounds(x, y, w, 24);
    return b;
}

TF_FiltroGlobal::TF_FiltroGlobal(TComponent *AOwner)
    : TForm(AOwner), Query1(std::make_unique<data::TQuery>()) {
    SetName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    Position = poScreenCenter;
    SetBounds(0, 0, 560, 400);
    Query1->Name = QStringLiteral("Query1");
    // Query1 is used for trying out the assembled command, so the caller's query is not disturbed
    // by a bad criterion.
    Query1->DatabaseName = QStringLiteral("Data_Base");

    Panel_ToolBar = basecomum::BarraFerramentas(this);
    // B_OK and B_Cancela are filled by this call and get their click handlers further down.
    basecomum::BotoesOkCancela(this, Panel_ToolBar, QStringLiteral("&OK"), QStringLiteral("&Cancela"), B_OK,
                               B_Cancela);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetAlign(alClient);
    TabSheet1 = Make<TTabSheet>(this, QStringLiteral("TabSheet1"));
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption(QStringLiteral("Critério de Seleção"));
    TabSheet2 = Make<TTabSheet>(this, QStringLiteral("TabSheet2"));
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption(QStringLiteral("Classificação"));

    auto *l1 = Make<TLabel>(this, QStringLiteral("Label1"), TabSheet1);
    l1->SetCaption(QStringLiteral("Campos disponíveis"));
    l1->SetBounds(8, 4, 150, 16);
    ListFieldWhere = Make<TListBox>(this, QStringLiteral("ListFieldWhere"), TabSheet1);
    ListFieldWhere->SetBounds(8, 22, 160, 250);
    auto *l2 = Make<TLabel>(this, QStringLiteral("Label2"), TabSheet1);
    l2->SetCaption(QStringLiteral("Critério"));
    l2->SetBounds(176, 4, 150, 16);
    // The criterion is plain editable text: the buttons just append to it, and the user can also
    // type in it.
    MemoWhere = Make<TMemo>(this, QStringLiteral("MemoWhere"), TabSheet1);
    MemoWhere->SetBounds(176, 22, 360, 130);
    MemoWhere->SetColor(clWindow);
    SpeedButton1 =
        Botao(this, TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"), {}, 176, 156, 70);
    SpeedButton2 = Botao(this, TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"), {},
                         250, 156, 70);
    GroupBox1 = Make<TGroupBox>(this, QStringLiteral("GroupBox1"), TabSheet1);
    GroupBox1->SetCaption(QStringLiteral("Operadores"));
    GroupBox1->SetBounds(176, 184, 360, 100);
    SpeedButton3 = Botao(this, GroupBox1, QStringLiteral("SpeedButton3"), QStringLiteral("="),
                         QStringLiteral("Igual"), 8, 18);
    SpeedButton6 = Botao(this, GroupBox1, QStringLiteral("SpeedButton6"), QStringLiteral("<>"),
                         QStringLiteral("Diferente"), 50, 18);
    SpeedButton14 = Botao(this, GroupBox1, QStringLiteral("SpeedButton14"), QStringLiteral("<"),
                          QStringLiteral("Menor"), 92, 18);
    SpeedButton16 = Botao(this, GroupBox1, QStringLiteral("SpeedButton16"), QStringLiteral(">"),
                          QStringLiteral("Maior"), 134, 18);
    SpeedButton13 = Botao(this, GroupBox1, QStringLiteral("SpeedButton13"), QStringLiteral("<="),
                          QStringLiteral("Menor ou Igual"), 176, 18);
    SpeedButton15 = Botao(this, GroupBox1, QStringLiteral("SpeedButton15"), QStringLiteral(">="),
                          QStringLiteral("Maior ou Igual"), 218, 18);
    SpeedButton4 = Botao(this, GroupBox1, QStringLiteral("SpeedButton4"), QStringLiteral("("),
                         QStringLiteral("Abre Parênteses"), 260, 18);
    SpeedButton5 = Botao(this, GroupBox1, QStringLiteral("SpeedButton5"), QStringLiteral(")"),
                         QStringLiteral("Fecha Parênteses"), 302, 18);
    SpeedButton9 = Botao(this, GroupBox1, QStringLiteral("SpeedButton9"), QStringLiteral("E"), {}, 8, 44);
    SpeedButton8 = Botao(this, GroupBox1, QStringLiteral("SpeedButton8"), QStringLiteral("OU"), {}, 50, 44);
    SpeedButton7 = Botao(this, GroupBox1, QStringLiteral("SpeedButton7"), QStringLiteral("Iniciado por"), {},
                         92, 44, 84);
    SpeedButton11 =
        Botao(this, GroupBox1, QStringLiteral("SpeedButton11"), QStringLiteral("Contendo"), {}, 178, 44, 84);
    SpeedButton10 = Botao(this, GroupBox1, QStringLiteral("SpeedButton10"), QStringLiteral("Finalizado por"),
                          {}, 264, 44, 90);
    SpeedButton12 =
        Botao(this, GroupBox1, QStringLiteral("SpeedButton12"), QStringLiteral("Período"), {}, 8, 70, 84);

    auto *l3 = Make<TLabel>(this, QStringLiteral("Label3"), TabSheet2);
    l3->SetCaption(QStringLiteral("Campos disponíveis"));
    l3->SetBounds(8, 4, 150, 16);
    ListFieldOrder = Make<TListBox>(this, QStringLiteral("ListFieldOrder"), TabSheet2);
    ListFieldOrder->SetBounds(8, 22, 180, 250);
    auto *l4 = Make<TLabel>(this, QStringLiteral("Label4"), TabSheet2);
    l4->SetCaption(QStringLiteral("Classificar por"));
    l4->SetBounds(300, 4, 150, 16);
    ListFieldOrderSelect = Make<TListBox>(this, QStringLiteral("ListFieldOrderSelect"), TabSheet2);
    ListFieldOrderSelect->SetBounds(300, 22, 180, 250);
    B_adiciona =
        Botao(this, TabSheet2, QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"), {}, 196, 60, 96);
    B_Remove =
        Botao(this, TabSheet2, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"), {}, 196, 90, 96);
    ckDesc = Make<TCheckBox>(this, QStringLiteral("ckDesc"), TabSheet2);
    ckDesc->SetCaption(QStringLiteral("Decrescente"));
    ckDesc->SetBounds(196, 120, 96, 20);

    B_OK->OnClick = [this](TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject *s) { B_CancelaClick(s); };
    SpeedButton1->OnClick = [this](TObject *) { MemoWhere->SetText(QString()); };
    // Goes back to the criterion the dialog had when Filtro was called, not to the one before the
    // last click.
    SpeedButton2->OnClick = [this](TObject *) { MemoWhere->SetText(StrWhere); };
    struct Op {
        TSpeedButton *b;
        const char *titulo, *op;
    };
    // Pairs each comparison button with the title of its input box and its SQL operator.
    for (const Op &o :
         {Op{SpeedButton3, "Valor igual a", "="}, Op{SpeedButton6, "Diferente de", "<>"},
          Op{SpeedButton14, "Menor que", "<"}, Op{SpeedButton16, "Maior que", ">"},
          Op{SpeedButton13, "Menor ou igual a", "<="}, Op{SpeedButton15, "Maior ou igual a", ">="}}) {
        // Copied into the lambda by value, because the table of the loop is gone by the time a
        // button is clicked.
        const QString titulo = QString::fromUtf8(o.titulo), op = QString::fromUtf8(o.op);
        o.b->OnClick = [this, titulo, op](TObject *) { Acrescenta(Expressao(titulo, op)); };
    }
    // The blanks on both sides keep brackets and AND/OR apart from the text already in the memo.
    SpeedButton4->OnClick = [this](TObject *) { Acrescenta(QStringLiteral(" ( ")); };
    SpeedButton5->OnClick = [this](TObject *) { Acrescenta(QStringLiteral(" ) ")); };
    SpeedButton9->OnClick = [this](TObject *) { Acrescenta(QStringLiteral(" AND ")); };
    SpeedButton8->OnClick = [this](TObject *) { Acrescenta(QStringLiteral(" OR ")); };
    // The number is the kind of match in ExpressaoLike: 1 begins with, 2 contains, 3 ends with.
    SpeedButton7->OnClick = [this](TObject *) { Acrescenta(ExpressaoLike(1)); };
    SpeedButton11->OnClick = [this](TObject *) { Acrescenta(ExpressaoLike(2)); };
    SpeedButton10->OnClick = [this](TObject *) { Acrescenta(ExpressaoLike(3)); };
    SpeedButton12->OnClick = [this](TObject *s) { PeriodoClick(s); };
    B_adiciona->OnClick = [this](TObject *s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](TObject *s) { B_RemoveClick(s); };
    ListFieldOrder->OnDblClick = [this](TObject *s) { B_adicionaClick(s); };
    ListFieldOrderSelect->OnDblClick = [this](TObject *s) { B_RemoveClick(s); };
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

QList<filtro::Campo> TF_FiltroGlobal::Campos() const {
    // Before Filtro has set MTable there are no fields to offer.
    if (!MTable) return {};
    return filtro::CamposDe(MTable);
}

std::optional<filtro::Campo> TF_FiltroGlobal::CampoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    // No row is selected in the list of available fields.
    if (i < 0) return std::nullopt;
    const QList<filtro::Campo> cs = Campos();
    const filtro::Campo *c = filtro::AchaCampo(cs, ListFieldWhere->Items()->Strings(i));
    if (!c) return std::nullopt;
    // Returned by value, because c points into the local list cs.
    return *c;
}

void TF_FiltroGlobal::Acrescenta(const QString &texto) {
    // The expression builders return an empty text when the user gives no value, and the memo then
    // stays as it was.
    if (!texto.isEmpty()) MemoWhere->SetText(MemoWhere->Text() + texto);
}

// Prepares the lists for Query and runs the filter. With Oculto true no window is shown and the OK
// step runs at once; the caller has to check Confirmado to tell success from failure, since a
// failure returns the query's present text.
QString TF_FiltroGlobal::Filtro(data::TQuery *Query, bool Oculto) {
    MTable = Query;
    ok_ = false;
    // Opened if needed, before its fields are read for the lists.
    if (!MTable->Active()) MTable->Open();
    // Starts from the values the query has now; an accepted filter adds its own to them.
    ParametersValues = filtro::ParametrosDe(MTable);
    ParametersCount = int(ParametersValues.size());

    QStringList nomes;
    for (const filtro::Campo &c : Campos())
        nomes << c.nome;
    // Sorted without regard to case for display.
    QStringList ordenados = nomes;
    std::sort(ordenados.begin(), ordenados.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    ListFieldWhere->Items()->Assign(ordenados);
    QStringList livres;
    const QStringList escolhidos = ListFieldOrderSelect->Items()->List();
    // A field already chosen for the order, plain or descending, is left out of the free list.
    // With "Nome desc" chosen, the field NOME is not offered again.
    for (const QString &n : ordenados) {
        bool usado = false;
        for (const QString &e : escolhidos)
            if (e.compare(n, Qt::CaseInsensitive) == 0 ||
                e.compare(n + QStringLiteral(" desc"), Qt::CaseInsensitive) == 0)
                usado = true;
        if (!usado) livres << n;
    }
    ListFieldOrder->Items()->Assign(livres);
    // Snapshot for the SpeedButton2 handler, taken before the user can edit the memo.
    StrWhere = MemoWhere->Text();

    if (Oculto) {
        B_OKClick(nullptr);
        return ok_ ? ResultCommand : MTable->SQLText();
    }
    // Both are needed: mrOk tells how the window ended, ok_ that the command passed its test.
    if (ShowModal() == mrOk && ok_) return ResultCommand;
    return MTable->SQLText();
}

QString TF_FiltroGlobal::Expressao(const QString &Titulo, const QString &Operador) {
    // The value is asked for before the field selection is checked, so the message about a missing
    // field comes after the input box.
    const QString valor = InputBox(Titulo, QString(), QString());
    const std::optional<filtro::Campo> c = CampoSelecionado();
    if (!c) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), mtError, {mbOK});
        return {};
    }
    // An empty or cancelled input adds nothing to the criterion.
    if (valor.isEmpty()) return {};
    bool ok = true;
    // The formatting depends on the class of the field; ok turns false when the value does not
    // fit, reported as an invalid date.
    const QString v = filtro::FormataValor(c->classe, valor, &ok);
    if (!ok) {
        MessageDlg(filtro::kDataInvalida, mtError, {mbOK});
        // Raises the silent abort exception, so the click ends here and nothing reaches the memo.
        data::Abort();
    }
    return filtro::Expressao(c->nome, Operador, v);
}

QString TF_FiltroGlobal::ExpressaoLike(int Opcao) {
    const std::optional<filtro::Campo> c = CampoSelecionado();
    // Unlike Expressao, this checks the field before asking for a value and reports a missing one
    // by exception.
    if (!c) throw data::Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString titulo = Opcao == 1   ? QStringLiteral("Iniciado por")
                           : Opcao == 2 ? QStringLiteral("Contendo")
                                        : QStringLiteral("Finalizado por");
    const QString valor = InputBox(titulo, QString(), QString());
    if (valor.isEmpty()) return {};
    return filtro::ExpressaoLike(c->nome, Opcao, valor);
}

void TF_FiltroGlobal::PeriodoClick(TObject *) {
    const std::optional<filtro::Campo> c = CampoSelecionado();
    if (!c) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), mtError, {mbOK});
        return;
    }
    // One field serves both limits, so the selection is read once, before the input boxes.
    const filtro::Campo campo = *c;
    const QString ini = InputBox(QStringLiteral("Valor Inicial"), QString(), QString());
    const QString fim = InputBox(QStringLiteral("Valor Final"), QString(), QString());
    bool ok1 = true, ok2 = true;
    const QString a = filtro::FormataValor(campo.classe, ini, &ok1);
    const QString b = filtro::FormataValor(campo.classe, fim, &ok2);
    // Both limits must be valid before anything is appended; half a period is not written.
    if (!ok1 || !ok2) {
        MessageDlg(filtro::kDataInvalida, mtError, {mbOK});
        return;
    }
    Acrescenta(filtro::ExpressaoPeriodo(campo.nome, a, b));
}

void TF_FiltroGlobal::B_adicionaClick(TObject *) {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    const QString n = ListFieldOrder->Items()->Strings(i);
    // The direction travels inside the list entry: "Nome" with ckDesc checked becomes "Nome desc".
    // The order of the entries is the order of the sort.
    ListFieldOrderSelect->Items()->Add(ckDesc->Checked() ? n + QStringLiteral(" desc") : n);
    ListFieldOrder->Items()->Delete(i);
}

void TF_FiltroGlobal::B_RemoveClick(TObject *) {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    QString n = ListFieldOrderSelect->Items()->Strings(i);
    // Takes off the 5 characters of " desc", so "Nome desc" goes back as "Nome". The field is
    // added at the end of the free list, not at its alphabetical place.
    if (n.endsWith(QLatin1String(" desc"))) n.chop(5);
    ListFieldOrder->Items()->Add(n);
    ListFieldOrderSelect->Items()->Delete(i);
}

void TF_FiltroGlobal::B_OKClick(TObject *) {
    // Cleared first, so that an attempt that fails after an earlier success does not count as
    // accepted.
    ok_ = false;
    // the criterion's parameters never reuse a name the query has now, so a
    // changed value always gives a new text (the browse screen reopens only
    // when the text changed)
    QStringList ocupados;
    for (const filtro::Parametro &p : ParametersValues)
        ocupados << p.nome;
    const QString msg =
        QStringLiteral("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n");
    filtro::ComandoFiltro cmd;
    try {
        cmd = filtro::MontaComandoFiltro(SQL_MAINTABLE, MemoWhere->Text(), CONDICAO_EXTRA,
                                         ListFieldOrderSelect->Items()->List(), Campos(), ocupados);
        // Trial run: the database itself checks the command by opening it. The result is closed at
        // once, since just the absence of an error matters.
        Query1->Close();
        Query1->SetSQLText(cmd.teste);
        // The base query's own parameters are filled as well as those of the criterion, because
        // the test text can contain both.
        filtro::PoeParametros(Query1.get(), ParametersValues);
        filtro::PoeParametros(Query1.get(), cmd.parametros);
        Query1->Open();
        Query1->Close();
    } catch (const filtro::ErroFiltro &e) {
        MessageDlg(msg + e.Message(), mtError, {mbOK});
        return;
    } catch (const data::EAbort &) {
        // An abort is silent by convention, so it is passed on; this handler stands before the
        // general one, which would show it as a filter error.
        throw;
    } catch (const data::Exception &e) {
        // The test query is closed before the message. Returning without a modal result keeps the
        // dialog open, so the user can correct the criterion.
        Query1->Close();
        MessageDlg(msg + e.Message(), mtError, {mbOK});
        return;
    } catch (const std::exception &e) {
        Query1->Close();
        MessageDlg(msg + QString::fromUtf8(e.what()), mtError, {mbOK});
        return;
    }
    // Reached just after a successful test, so a failed attempt leaves ResultCommand and
    // ParametersValues as they were.
    ResultCommand = cmd.resultado;
    for (const filtro::Parametro &p : cmd.parametros) {
        // Merges by name without regard to case. If A and B are present and the criterion brings b
        // and C, b replaces B and C is appended, which makes three.
        auto it =
            std::find_if(ParametersValues.begin(), ParametersValues.end(), [&](const filtro::Parametro &x) {
                return x.nome.compare(p.nome, Qt::CaseInsensitive) == 0;
            });
        if (it != ParametersValues.end())
            *it = p;
        else
            ParametersValues.push_back(p);
    }
    ParametersCount = int(ParametersValues.size());
    ok_ = true;
    // In a hidden run there is no modal window to end; Filtro looks at ok_ alone.
    if (Modal()) SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TObject *) {
    // Filtro sees a result other than mrOk and returns the query's present text.
    SetModalResult(mrCancel);
}
