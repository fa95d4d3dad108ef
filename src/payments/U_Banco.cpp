/*
 * Maintains the bank register: a read-only list over Q_Banco, a detail form that edits the same
 * row through the list's DS_Banco, and small dialogs for statement texts and cheque print
 * positions. The list creates the detail form, which in turn creates its lasting child dialogs,
 * while the cheque dialogs live for a single showing. Barcode types, statement texts and financial
 * products are separate cached queries filtered by the bank's code, so they are reopened when the
 * bank is shown or saved. Most sub-table actions therefore save a pending bank edit first and then
 * put the bank row back into edit. Lookups that fail report through Para and send the user to the
 * field concerned.
 */
#include "payments/U_Banco.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "payments/U_TipoCodBar.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

#include <QScopeGuard>

using namespace ui;
using movimento::Rotulo;
using pagamentos::Para;

// One shared pointer per form, so a second instance of a form would take over the pointer of the
// first. The list's destructor clears F_Banco, its FormCreate and FormDestroy set and clear
// F_Banco_Detalhe, and the detail form's FormCreate sets the third.
TF_Banco *F_Banco = nullptr;
TF_Banco_Detalhe *F_Banco_Detalhe = nullptr;
TF_Banco_Detalhe_Extrato_Bancario *F_Banco_Detalhe_Extrato_Bancario = nullptr;

namespace {

// Every column the register writes, on insert and on update alike.
const char *const kColunasBanco[] = {
    "CODIGO_BANCO", "NOME", "HOME_PAGE", "BANCO_CORRESPONDENTE", "REMESSA_PAGAMENTO_ELETRONICO",
    "RETORNO_PAGAMENTO_ELETRONICO", "LEIAUTE_PAGFOR", "CODIGO_ISPB", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
    "DENSIDADE_GRAVACAO_PAGFOR", "NUMERO_INICIAL_REMESSA_PAGFOR", "TAXA", "ENDERECO", "CIDADE", "CEP",
    "SEQUENCIAL_CONTA_GARANTIDA", "INCIDE_FLUXO", "SEQUENCIAL_CONTA_COBRANCA", "TIPO_NUMERACAO_BOLETO",
    "NUMERO_DOCUMENTO_BOLETO", "QUANTIDADE_LINHAS", "LARGURA", "DIGITO_IMPRESSORA_CHEQUE", "QUANTIDADE_CHEQUES",
    "IMPRESSAO_OITAVOS", "LINHA_VALOR", "COLUNA_VALOR", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", "LINHA_EXTENSO2",
    "COLUNA_EXTENSO2", "LINHA_NOMINAL", "COLUNA_NOMINAL", "LINHA_DATA", "COLUNA_DATA", "LINHA_ANO", "COLUNA_ANO",
    "ANO_QUANTIDADE_CASAS", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", "DESCRICAO_VENCIMENTO",
    "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2",
    "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2", "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3",
    "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3"};

// The cheque's numbers a new bank starts with at 0 (the due date's stay empty).
const char *const kZeroCheque[] = {
    "QUANTIDADE_LINHAS", "LARGURA", "QUANTIDADE_CHEQUES", "IMPRESSAO_OITAVOS", "LINHA_VALOR", "COLUNA_VALOR",
    "LINHA_EXTENSO1", "COLUNA_EXTENSO1", "LINHA_EXTENSO2", "COLUNA_EXTENSO2", "LINHA_NOMINAL", "COLUNA_NOMINAL",
    "LINHA_DATA", "COLUNA_DATA", "LINHA_ANO", "COLUNA_ANO", "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2",
    "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2",
    "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3",
    "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3"};

// Builds the column list and the value list in one pass over kColunasBanco, so position n in one
// matches position n in the other. Parameters carry the column's own name: NOME is filled from
// :NOME. A column added to the array reaches both the insert and the update.
QString Insere() {
    QStringList c, v;
    for (const char *n : kColunasBanco) {
        c << QLatin1String(n);
        // A null first remittance number is stored as '1'. The CAST gives the parameter a definite
        // type, which a bare null inside COALESCE would lack.
        v << (QLatin1String(n) == QLatin1String("NUMERO_INICIAL_REMESSA_PAGFOR")
                  ? QStringLiteral("COALESCE(CAST(:NUMERO_INICIAL_REMESSA_PAGFOR AS VARCHAR), '1')")
                  : QLatin1Char(':') + QLatin1String(n));
    }
    // Both lists go into a single arg call, which replaces %1 and %2 together, so inserted text is
    // not scanned again for placeholders.
    return QStringLiteral("INSERT INTO VORNA_FIN.BANCO (%1) VALUES (%2)").arg(c.join(QStringLiteral(", ")),
                                                                              v.join(QStringLiteral(", ")));
}

// The SET list includes CODIGO_BANCO itself, so a bank's code can be changed. That is why the
// WHERE uses :OLD_CODIGO_BANCO, the value from before the edit: changing 33 to 34 sets
// CODIGO_BANCO = 34 where it is still 33.
QString Altera() {
    QStringList s;
    for (const char *n : kColunasBanco)
        s << QLatin1String(n) + QStringLiteral(" = ") +
                 (QLatin1String(n) == QLatin1String("NUMERO_INICIAL_REMESSA_PAGFOR")
                      ? QStringLiteral("COALESCE(CAST(:NUMERO_INICIAL_REMESSA_PAGFOR AS VARCHAR), '1')")
                      : QLatin1Char(':') + QLatin1String(n));
    // The SET text has no percent sign followed by a digit, and only %1 is filled here. The OLD_
    // parameter stays in the statement as an ordinary named parameter.
    return QStringLiteral("UPDATE VORNA_FIN.BANCO SET %1 WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")
        .arg(s.join(QStringLiteral(", ")));
}

// The form f is passed as the component's owner and pai as the control it sits on, which differ
// for buttons placed on a tab sheet. The height is fixed at 24, and an ampersand in texto marks
// the shortcut letter.
TSpeedButton *Botao(TForm *f, TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w = 90) {
    auto *b = Make<TSpeedButton>(f, nome, pai);
    b->SetCaption(texto);
    b->SetBounds(x, y, w, 24);
    return b;
}

// Ties an edit to one column of ds. The source may be null: the detail form passes null when its
// owner is not a TF_Banco. The data source is set before the field name, and a misspelt column is
// not caught by the compiler because it is plain text.
TDBEdit *Campo(TForm *f, TWinControl *pai, data::TDataSource *ds, const QString &nome, const QString &campo, int x,
               int y, int w) {
    auto *e = Make<TDBEdit>(f, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, w, 21);
    return e;
}

// Adds the column at the end, so the order of the calls is the order on screen. Field names are
// plain ASCII, but titles such as "Código" hold accents and have to be decoded as UTF-8.
TColumn *Coluna(TDBGrid *g, const char *campo, const char *titulo, int largura = 100) {
    TColumn *c = g->Columns()->Add();
    c->SetFieldName(QLatin1String(campo));
    c->Title()->SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
    return c;
}

} // namespace

// ---------------------------------------------------------------- the list

TF_Banco::TF_Banco(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
    // The constructor sets up the query, its write statements and the grid, but does not open the
    // query or create the detail form. The detail form has to wait for FormCreate.
    SetName(QStringLiteral("F_Banco"));
    SetCaption(QStringLiteral("Banco"));
    SetBounds(0, 0, 640, 460);
    Q_Banco.Name = QStringLiteral("Q_Banco");
    // The LEFT JOIN keeps banks that have no current account. The outer SELECT turns
    // NOME_CONTA_CORRENTE into an ordinary column of X, so an ORDER BY or a filter can name it
    // like the bank's own columns. The joined columns are for display and are absent from the
    // insert and update lists.
    Q_Banco.SetSQLText(QStringLiteral(
        "SELECT * FROM (SELECT B.*, CC.NUMERO_CONTA, CC.NOME AS NOME_CONTA_CORRENTE\n"
        "  FROM VORNA_FIN.BANCO B\n"
        "  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE) X\n"
        "/* Clausula ORDER BY */\n"
        "ORDER BY CODIGO_BANCO"));
    // Edits wait in the query's cache until they are applied. The SELECT is a join, so the three
    // statements in UpdateSQL1 say how a changed row is written to BANCO alone.
    Q_Banco.CachedUpdates = true;
    UpdateSQL1.InsertSQL << Insere();
    UpdateSQL1.ModifySQL << Altera();
    UpdateSQL1.DeleteSQL << QStringLiteral("DELETE FROM VORNA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
    // The query keeps a plain pointer to a member of this form, as DS_Banco does to Q_Banco, so
    // these objects have to live as long as each other.
    Q_Banco.UpdateObject = &UpdateSQL1;
    Q_Banco.AfterInsert = [this](data::TDataSet *d) { Q_BancoAfterInsert(d); };
    Q_Banco.BeforePost = [this](data::TDataSet *d) { Q_BancoBeforePost(d); };
    DS_Banco.SetDataSet(&Q_Banco);
    // MainTable is the dataset that the inherited form code works on, so it has to be set for the
    // base class to act on the banks.
    MainTable = &Q_Banco;
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetAlign(alClient);
    // Rows are not edited in the grid. Changes go through the detail form, which applies the
    // locking rules and defaults.
    Grid->SetReadOnly(true);
    Grid->SetDataSource(&DS_Banco);
    Coluna(Grid, "CODIGO_BANCO", "Código", 70);
    Coluna(Grid, "NOME", "Nome", 300);
    Coluna(Grid, "HOME_PAGE", "Home Page", 220);
    Grid->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
    // A double click presses the toolbar button instead of calling the handler, so both ways in
    // share one path, including the check for an empty list.
    Grid->OnDblClick = [this](TObject *) { B_Altera->Click(); };
    B_Print->SetEnabled(true);
}

TF_Banco::~TF_Banco() {
    // The test keeps an older instance from clearing the pointer when a newer one has already
    // taken it.
    if (F_Banco == this) F_Banco = nullptr;
}

// The detail form is created once, after the base has finished its own creation, and is reused for
// new, change and delete. Its constructor finds this list by casting its owner, so it has to be
// created with this as owner.
void TF_Banco::FormCreate(TObject *Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    Detalhe = CreateForm<TF_Banco_Detalhe>(this);
    F_Banco_Detalhe = Detalhe;
}

// The shared pointer is dropped before the form is freed, and only if it still names this list's
// detail form. Detalhe is set to null afterwards so that it does not keep pointing at a freed
// form.
void TF_Banco::FormDestroy(TObject *Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Banco_Detalhe == Detalhe) F_Banco_Detalhe = nullptr;
    if (Detalhe) Detalhe->Free();
    Detalhe = nullptr;
}

// Works on an empty list too, unlike change and delete, which need a current row. The detail form
// receives the list's own query, so the new row appears in the same dataset that the grid shows.
void TF_Banco::B_NovoClick(TObject *) {
    Detalhe->NovoRegistro(&Q_Banco);
}
void TF_Banco::B_AlteraClick(TObject *) {
    if (!Q_Banco.IsEmpty()) Detalhe->AlteraRegistro(&Q_Banco);
}
void TF_Banco::B_ExcluiClick(TObject *) {
    if (!Q_Banco.IsEmpty()) Detalhe->ExcluiRegistro(&Q_Banco);
}

// Runs as soon as a row is inserted and fills the starting values the detail form then shows.
// LINHA_VENCIMENTO and COLUNA_VENCIMENTO are left out of kZeroCheque and so begin as null, not 0.
void TF_Banco::Q_BancoAfterInsert(data::TDataSet *d) {
    d->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).SetValue(0);
    d->FieldByName(QStringLiteral("TIPO_NUMERACAO_BOLETO")).SetAsString(QStringLiteral("B"));
    d->FieldByName(QStringLiteral("NUMERO_DOCUMENTO_BOLETO")).SetAsString(QStringLiteral("T"));
    for (const char *c : kZeroCheque) d->FieldByName(QLatin1String(c)).SetValue(0);
    // Four digits for the year matches the "4 - AAAA" choice in the year dialog, so a new bank
    // opens with that option selected.
    d->FieldByName(QStringLiteral("ANO_QUANTIDADE_CASAS")).SetValue(4);
    // The trailing space is part of the stored text and separates it from what follows on the
    // cheque.
    d->FieldByName(QStringLiteral("DESCRICAO_VENCIMENTO")).SetAsString(QStringLiteral("BOM PARA "));
    // This has to be one of the texts offered by the dbLeiaute combo box.
    d->FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).SetAsString(QStringLiteral("CNAB 240"));
    d->FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR")).SetAsString(QStringLiteral("1"));
}

// Normalises the first remittance number just before the row is posted. The value is text and may
// hold letters: " 0 " and "-3" become "1", "007" stays "007", and "a12" becomes "A12".
void TF_Banco::Q_BancoBeforePost(data::TDataSet *d) {
    data::TField &n = d->FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
    const QString t = n.AsString().trimmed().toUpper();
    // The flag separates a real number below 1 from text that cannot be read as a number.
    // toLongLong returns 0 for both "0" and "A12", so testing v alone would replace "A12" with
    // "1".
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // Empty, 0 or below: the first remittance is number 1.
    if (t.isEmpty() || (ok && v < 1)) n.SetAsString(QStringLiteral("1"));
    else n.SetAsString(t);
}

// ---------------------------------------------------------------- the detail

TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Lista(dynamic_cast<TF_Banco *>(AOwner)) {
    // Builds the controls in code and prepares three sub-queries that wait for a bank code. The
    // header fields bind to the list's DS_Banco, so typing here changes the list's own row and
    // nothing has to be copied back.
    SetName(QStringLiteral("F_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Banco"));
    SetBounds(0, 0, 700, 520);
    // Lista is null when the owner is not a TF_Banco, and the bank's fields then get no data
    // source.
    data::TDataSource *ds = Lista ? &Lista->DS_Banco : nullptr;
    Rotulo(this, this, QStringLiteral("lblCodigo"), QStringLiteral("Banco"), 8, 44, 60);
    dbCodigo = Campo(this, this, ds, QStringLiteral("dbCodigo"), QStringLiteral("CODIGO_BANCO"), 8, 60, 60);
    // Leaving the code field looks the bank up and fills in its name and page, see dbCodigoExit.
    dbCodigo->OnExit = [this](TObject *s) { dbCodigoExit(s); };
    Rotulo(this, this, QStringLiteral("lblNome"), QStringLiteral("Nome"), 76, 44, 60);
    dbNome = Campo(this, this, ds, QStringLiteral("dbNome"), QStringLiteral("NOME"), 76, 60, 300);
    Rotulo(this, this, QStringLiteral("lblHomePage"), QStringLiteral("Página Web"), 384, 44, 100);
    dbHomePage = Campo(this, this, ds, QStringLiteral("dbHomePage"), QStringLiteral("HOME_PAGE"), 384, 60, 200);
    dbCorrespondente = Make<TDBCheckBox>(this, QStringLiteral("dbCorrespondente"), this);
    dbCorrespondente->SetCaption(QStringLiteral("Banco Correspondente"));
    dbCorrespondente->SetDataSource(ds);
    dbCorrespondente->SetDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
    dbCorrespondente->SetBounds(8, 88, 200, 17);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(8, 112, 684, 400);
    // Makes one tab sheet on PageControl1. The tabs follow the order of the calls below. Capturing
    // by reference is fine here because the lambda is not kept after the constructor ends.
    auto aba = [&](const char *nome, const char *titulo) {
        auto *t = Make<TTabSheet>(this, QLatin1String(nome), PageControl1);
        t->SetCaption(QString::fromUtf8(titulo));
        return t;
    };
    TTabSheet *pagamento = aba("tsPagamentoEletronico", "Pagamento Eletrônico");
    TTabSheet *cheque = aba("tsCheque", "Cheque");
    TTabSheet *tipos = aba("tsTipoCodBar", "Tipos de Códigos de Barra");
    TTabSheet *extrato = aba("tsExtrato", "Extrato Bancário");
    TTabSheet *produtos = aba("tsProdutos", "Produtos Financeiros");

    Rotulo(this, pagamento, QStringLiteral("lblRemessa"), QStringLiteral("Gera Remessa"), 8, 8);
    dbRemessa = Campo(this, pagamento, ds, QStringLiteral("dbRemessa"), QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO"),
                      8, 24, 200);
    // The text typed here and in the return field below is forced to lower case, whereas the
    // remittance number further down is forced to upper case.
    dbRemessa->SetCharCase(ecLowerCase);
    Rotulo(this, pagamento, QStringLiteral("lblRetorno"), QStringLiteral("Processa Retorno"), 220, 8);
    dbRetorno = Campo(this, pagamento, ds, QStringLiteral("dbRetorno"),
                      QStringLiteral("RETORNO_PAGAMENTO_ELETRONICO"), 220, 24, 200);
    dbRetorno->SetCharCase(ecLowerCase);
    Rotulo(this, pagamento, QStringLiteral("lblLeiaute"), QStringLiteral("Leiaute"), 432, 8);
    dbLeiaute = Make<TDBComboBox>(this, QStringLiteral("dbLeiaute"), pagamento);
    // These texts are stored as they stand in LEIAUTE_PAGFOR, so changing the spelling of one
    // would leave existing rows without a matching item. The first is also the default for a new
    // bank.
    for (const char *l : {"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"})
        dbLeiaute->Items()->Add(QLatin1String(l));
    dbLeiaute->SetDataSource(ds);
    dbLeiaute->SetDataField(QStringLiteral("LEIAUTE_PAGFOR"));
    dbLeiaute->SetBounds(432, 24, 120, 21);
    Rotulo(this, pagamento, QStringLiteral("lblIspb"), QStringLiteral("Codigo ISPB"), 8, 56);
    dbIspb = Campo(this, pagamento, ds, QStringLiteral("dbIspb"), QStringLiteral("CODIGO_ISPB"), 8, 72, 100);
    dbIspb->SetMaxLength(8);
    dbIspb->OnKeyPress = [](TObject *, char &k) {
        // Setting the key to 0 swallows it. Characters below the space, such as backspace, pass so
        // that editing keys keep working: '7' is accepted, '-' and 'x' are dropped. This filters
        // typed keys, not values that reach the field another way.
        if (k >= ' ' && (k < '0' || k > '9')) k = 0;
    };
    Rotulo(this, pagamento, QStringLiteral("lblVersao"), QStringLiteral("Versão Layout Arquivo"), 120, 56, 140);
    dbVersaoLayout = Campo(this, pagamento, ds, QStringLiteral("dbVersaoLayout"),
                           QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"), 120, 72, 60);
    dbVersaoLayout->SetMaxLength(3);
    Rotulo(this, pagamento, QStringLiteral("lblDensidade"), QStringLiteral("Densidade Gravação Remessa"), 270, 56, 170);
    dbDensidade = Campo(this, pagamento, ds, QStringLiteral("dbDensidade"), QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR"),
                        270, 72, 80);
    dbDensidade->SetMaxLength(5);
    Rotulo(this, pagamento, QStringLiteral("lblNumeroInicial"), QStringLiteral("Número Inícial Remessa"), 450, 56, 150);
    dbNumeroInicial = Campo(this, pagamento, ds, QStringLiteral("dbNumeroInicial"),
                            QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"), 450, 72, 80);
    dbNumeroInicial->SetMaxLength(5);
    // Upper case while typing agrees with Q_BancoBeforePost, which upper-cases the text again
    // before the post.
    dbNumeroInicial->SetCharCase(ecUpperCase);

    // This array and destinos below are parallel: entry i gives the column and label, and
    // destinos[i] is the member that receives the edit. Both need the same order and the same four
    // entries.
    const std::pair<const char *, const char *> paginas[] = {{"QUANTIDADE_LINHAS", "Quantidade Linhas"},
                                                            {"LARGURA", "Largura"},
                                                            {"QUANTIDADE_CHEQUES", "Quantidade Cheques"},
                                                            {"DIGITO_IMPRESSORA_CHEQUE", "Digito Impressora"}};
    TDBEdit **destinos[] = {&dbQuantidadeLinhas, &dbLargura, &dbQuantidadeCheques, &dbDigitoImpressora};
    for (int i = 0; i < 4; ++i) {
        // The fields stand 130 pixels apart, so i = 0 to 3 gives x = 8, 138, 268 and 398.
        Rotulo(this, cheque, QStringLiteral("lblCheque%1").arg(i), QString::fromUtf8(paginas[i].second), 8 + i * 130, 8);
        *destinos[i] = Campo(this, cheque, ds, QStringLiteral("dbCheque%1").arg(i), QLatin1String(paginas[i].first),
                             8 + i * 130, 24, 80);
    }
    // The buttons form a mock cheque whose captions are sample text placed roughly where it is
    // printed. Each one opens the dialog for that item's line and column.
    B_ChequeValor = Botao(this, cheque, QStringLiteral("B_ChequeValor"), QStringLiteral("&R$ 1.234,78"), 480, 64, 120);
    B_ChequeExtenso1 = Botao(this, cheque, QStringLiteral("B_ChequeExtenso1"),
                             QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "), 20, 100, 560);
    B_ChequeExtenso2 = Botao(this, cheque, QStringLiteral("B_ChequeExtenso2"),
                             QStringLiteral("&Oito Centavos)") + QString(40, QLatin1Char('*')), 20, 130, 560);
    B_ChequeNominal = Botao(this, cheque, QStringLiteral("B_ChequeNominal"), QStringLiteral("No&me da Empresa"), 20, 160, 300);
    B_ChequeData = Botao(this, cheque, QStringLiteral("B_ChequeData"), QStringLiteral("C&idade, Dia de Mês "), 300, 200, 200);
    B_ChequeAno = Botao(this, cheque, QStringLiteral("B_ChequeAno"), QStringLiteral("&Ano"), 510, 200, 60);
    B_ChequeVencimento = Botao(this, cheque, QStringLiteral("B_ChequeVencimento"), QStringLiteral("&Vencimento"), 20, 200, 120);
    // The lambda captures the button pointer by value, since the loop variable is gone by the time
    // of the click. MostraPosicaoCheque tells the items apart by this pointer.
    for (TSpeedButton *b : {B_ChequeValor, B_ChequeExtenso1, B_ChequeExtenso2, B_ChequeNominal, B_ChequeData,
                            B_ChequeAno, B_ChequeVencimento})
        b->OnClick = [this, b](TObject *) { MostraPosicaoCheque(b); };

    Q_TipoCodBar.Name = QStringLiteral("Q_TipoCodBar");
    // The bank code is a parameter that AbreDetalhes sets before opening. The query is not opened
    // in the constructor, when no bank has been chosen yet.
    Q_TipoCodBar.SetSQLText(QStringLiteral(
        "SELECT * FROM (SELECT ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO FROM VORNA_FIN.TIPO_CODBAR\n"
        " WHERE CODIGO_BANCO = CAST(:CODIGO_BANCO AS NUMERIC)) X\n"
        "/* Clausula ORDER BY */\nORDER BY ID_TIPO_CODBAR"));
    Q_TipoCodBar.CachedUpdates = true;
    // The default mark is written as 0 when it is null, here and in the update, so a row written
    // by these statements holds a number there. The drawing code below looks for 1.
    Upd_TipoCodBar.InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
        "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, COALESCE(CAST(:CODIGO_BARRA_PADRAO AS NUMERIC), 0))");
    // The key itself is among the updated columns, so the row is found by its old value.
    Upd_TipoCodBar.ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.TIPO_CODBAR SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,\n"
        "       DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = COALESCE(CAST(:CODIGO_BARRA_PADRAO AS NUMERIC), 0)\n"
        " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
    Upd_TipoCodBar.DeleteSQL << QStringLiteral("DELETE FROM VORNA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
    Q_TipoCodBar.UpdateObject = &Upd_TipoCodBar;
    DS_TipoCodBar.SetDataSet(&Q_TipoCodBar);
    GridTipoCodBar = Make<TDBGrid>(this, QStringLiteral("GridTipoCodBar"), tipos);
    GridTipoCodBar->SetBounds(8, 8, 560, 330);
    GridTipoCodBar->SetReadOnly(true);
    GridTipoCodBar->SetDataSource(&DS_TipoCodBar);
    Coluna(GridTipoCodBar, "ID_TIPO_CODBAR", "Código", 70);
    Coluna(GridTipoCodBar, "DESCRICAO", "Descrição", 400);
    // The default barcode type is drawn in blue, matching the legend under the grid. That test
    // comes first, so a selected default row stays blue and white is used for the other selected
    // rows.
    GridTipoCodBar->OnDrawColumnCell = [](TObject *, TGridDrawCell &c) {
        if (c.Value(QStringLiteral("CODIGO_BARRA_PADRAO")).toInt() == 1) c.TextColor = clBlue;
        else if (c.Selected) c.TextColor = clWhite;
    };
    GridTipoCodBar->OnTitleClick = [this](TColumn *c) { OrdenaPelaColuna(GridTipoCodBar, c); };
    Rotulo(this, tipos, QStringLiteral("lblPadrao"), QStringLiteral("Código de Barra Padrão"), 8, 344, 200)
        ->Font()->SetColor(clBlue);
    B_AdicionaTipo = Botao(this, tipos, QStringLiteral("B_AdicionaTipo"), QStringLiteral("Adiciona"), 576, 8);
    B_ModificaTipo = Botao(this, tipos, QStringLiteral("B_ModificaTipo"), QStringLiteral("Modifica"), 576, 36);
    B_ExcluiTipo = Botao(this, tipos, QStringLiteral("B_ExcluiTipo"), QStringLiteral("Exclui"), 576, 64);
    B_CopiaTipo = Botao(this, tipos, QStringLiteral("B_CopiaTipo"), QStringLiteral("&Copia"), 576, 92);
    B_AdicionaTipo->OnClick = [this](TObject *s) { B_AdicionaTipoClick(s); };
    B_ModificaTipo->OnClick = [this](TObject *s) { B_ModificaTipoClick(s); };
    B_ExcluiTipo->OnClick = [this](TObject *s) { B_ExcluiTipoClick(s); };
    B_CopiaTipo->OnClick = [this](TObject *s) { B_CopiaTipoClick(s); };
    // The double click calls the handler directly without pressing the button, which is why
    // B_ModificaTipoClick checks for itself whether the button is enabled and visible.
    GridTipoCodBar->OnDblClick = [this](TObject *s) { B_ModificaTipoClick(s); };

    Q_HistConcBanco.Name = QStringLiteral("Q_HistConcBanco");
    // HISTORICO_BANCARIO is joined twice, once for the credit code and once for the debit code.
    // Both are LEFT JOINs, so a text with one of the two codes empty still appears. The aliases
    // DESC_HIST_CRE and DESC_HIST_DEB are the names the grid and the dialog bind to.
    Q_HistConcBanco.SetSQLText(QStringLiteral(
        "SELECT * FROM (SELECT E.*, HC.DESCRICAO AS DESC_HIST_CRE, HD.DESCRICAO AS DESC_HIST_DEB\n"
        "  FROM VORNA_FIN.HISTORICO_CONCILIACAO_EXTRATO E\n"
        "  LEFT JOIN VORNA_FIN.HISTORICO_BANCARIO HC ON HC.CODIGO_HISTORICO_BANCARIO = E.CODIGO_HISTORICO_BANCARIO\n"
        "  LEFT JOIN VORNA_FIN.HISTORICO_BANCARIO HD ON HD.CODIGO_HISTORICO_BANCARIO = E.CODIGO_HISTORICO_BANCARIO_DEB\n"
        " WHERE E.CODIGO_BANCO = CAST(:CODIGO_BANCO AS NUMERIC)) X\n"
        "/* Clausula ORDER BY */\nORDER BY HISTORICO_CORRESPONDENTE"));
    Q_HistConcBanco.CachedUpdates = true;
    // Single source for the insert and the update. The loops split on a comma followed by one
    // space, so new columns have to use exactly that separator. The joined descriptions are left
    // out because they belong to another table.
    const QString colunasExtrato = QStringLiteral(
        "ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, "
        "CODIGO_HISTORICO_BANCARIO_DEB, FORMA_BUSCA_HIST_BANCARIO, ATUALIZA_EXTRATO");
    QStringList valores;
    // Turns CODIGO_BANCO into :CODIGO_BANCO, in the same order as the column list.
    for (const QString &c : colunasExtrato.split(QStringLiteral(", "))) valores << QLatin1Char(':') + c;
    Upd_HistConcBanco.InsertSQL << QStringLiteral("INSERT INTO VORNA_FIN.HISTORICO_CONCILIACAO_EXTRATO (%1) VALUES (%2)")
                                        .arg(colunasExtrato, valores.join(QStringLiteral(", ")));
    QStringList sets;
    // Turns ATUALIZA_EXTRATO into "ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO". The key is included,
    // hence the OLD_ parameter in the WHERE.
    for (const QString &c : colunasExtrato.split(QStringLiteral(", "))) sets << c + QStringLiteral(" = :") + c;
    Upd_HistConcBanco.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.HISTORICO_CONCILIACAO_EXTRATO SET %1 WHERE "
                                                  "ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO")
                                        .arg(sets.join(QStringLiteral(", ")));
    Upd_HistConcBanco.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE ID_HISTOR_CONCILIACAO_EXTRATO = "
        ":OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
    Q_HistConcBanco.UpdateObject = &Upd_HistConcBanco;
    DS_HistConcBanco.SetDataSet(&Q_HistConcBanco);
    GridExtrato = Make<TDBGrid>(this, QStringLiteral("GridExtrato"), extrato);
    GridExtrato->SetBounds(8, 8, 560, 350);
    GridExtrato->SetReadOnly(true);
    GridExtrato->SetDataSource(&DS_HistConcBanco);
    Coluna(GridExtrato, "HISTORICO_CORRESPONDENTE", "Descrição Extrato", 200);
    Coluna(GridExtrato, "CODIGO_HISTORICO_BANCARIO", "Histórico Crédito", 60);
    Coluna(GridExtrato, "DESC_HIST_CRE", "Descrição", 120);
    Coluna(GridExtrato, "CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito", 60);
    Coluna(GridExtrato, "DESC_HIST_DEB", "Descrição", 120);
    GridExtrato->OnTitleClick = [this](TColumn *c) { OrdenaPelaColuna(GridExtrato, c); };
    B_AdicionaExtrato = Botao(this, extrato, QStringLiteral("B_AdicionaExtrato"), QStringLiteral("&Adiciona"), 576, 8);
    B_ModificaExtrato = Botao(this, extrato, QStringLiteral("B_ModificaExtrato"), QStringLiteral("&Modifica"), 576, 36);
    B_ExcluiExtrato = Botao(this, extrato, QStringLiteral("B_ExcluiExtrato"), QStringLiteral("&Exclui"), 576, 64);
    B_AdicionaExtrato->OnClick = [this](TObject *s) { B_AdicionaExtratoClick(s); };
    B_ModificaExtrato->OnClick = [this](TObject *s) { B_ModificaExtratoClick(s); };
    B_ExcluiExtrato->OnClick = [this](TObject *s) { B_ExcluiExtratoClick(s); };
    GridExtrato->OnDblClick = [this](TObject *s) { B_ModificaExtratoClick(s); };

    Q_ProdutoFinanceiro.Name = QStringLiteral("Q_ProdutoFinanceiro");
    // The inner JOIN gives the product's description, and a link row without a matching product
    // would not be listed.
    Q_ProdutoFinanceiro.SetSQLText(QStringLiteral(
        "SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO\n"
        "  FROM VORNA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
        "  JOIN VORNA_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO\n"
        " WHERE BP.CODIGO_BANCO = CAST(:CODIGO_BANCO AS NUMERIC) ORDER BY BP.ID_PRODUTO_FINANCEIRO"));
    Q_ProdutoFinanceiro.CachedUpdates = true;
    // A link between bank and product is added or removed but not changed here, so there is an
    // insert and a delete statement and no update. DESCRICAO is not written because it belongs to
    // PRODUTO_FINANCEIRO.
    Upd_ProdutoFinanceiro.InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, "
        "CODIGO_BANCO) VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)");
    Upd_ProdutoFinanceiro.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_BANCO_PRODUTO_FINANCEIRO = "
        ":OLD_ID_BANCO_PRODUTO_FINANCEIRO");
    Q_ProdutoFinanceiro.UpdateObject = &Upd_ProdutoFinanceiro;
    DS_ProdutoFinanceiro.SetDataSet(&Q_ProdutoFinanceiro);
    GridProduto = Make<TDBGrid>(this, QStringLiteral("GridProduto"), produtos);
    GridProduto->SetBounds(8, 8, 560, 350);
    GridProduto->SetReadOnly(true);
    GridProduto->SetDataSource(&DS_ProdutoFinanceiro);
    Coluna(GridProduto, "ID_PRODUTO_FINANCEIRO", "Código", 70);
    Coluna(GridProduto, "DESCRICAO", "Descrição", 400);
    B_AdicionaProduto = Botao(this, produtos, QStringLiteral("B_AdicionaProduto"), QStringLiteral("Adiciona"), 576, 8);
    B_ExcluiProduto = Botao(this, produtos, QStringLiteral("B_ExcluiProduto"), QStringLiteral("Exclui"), 576, 36);
    B_AdicionaProduto->OnClick = [this](TObject *s) { B_AdicionaProdutoClick(s); };
    B_ExcluiProduto->OnClick = [this](TObject *s) { B_ExcluiProdutoClick(s); };
    FirstTabField = dbCodigo;
}

// Both dialogs get this form twice, as owner and as the form they work for. They are created here,
// after the constructor has set up the sub-queries, because the statement dialog binds to
// DS_HistConcBanco and installs its hooks on Q_HistConcBanco while it is being built.
void TF_Banco_Detalhe::FormCreate(TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    TipoCodBar = CreateForm<TF_TipoCodBar>(this, this);
    F_TipoCodBar = TipoCodBar;
    Extrato = CreateForm<TF_Banco_Detalhe_Extrato_Bancario>(this, this);
    F_Banco_Detalhe_Extrato_Bancario = Extrato;
}

// Reads the code from the current bank row, including a value not yet saved, and gives 0 when
// there is no main table. The sub-queries and new sub-rows take their bank code from here.
qint64 TF_Banco_Detalhe::BancoAtual() const {
    return MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsLargeInt() : 0;
}

// True when a current account of the bank's agencies has a row in HOMOLOGACAO_BOLETO, or when
// another account that names it in SEQ_CONTA_CORRESPONDENTE has one. For example, account 10
// without such a row still counts if account 12 has one and points to 10. FormShow uses the answer
// to lock the bank's identity.
bool TF_Banco_Detalhe::BancoHomologado(const QVariant &codigo) const {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT 1 FROM VORNA_FIN.CONTA_CORRENTE CC\n"
        "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        " WHERE A.CODIGO_BANCO = CAST(:BANCO AS NUMERIC)\n"
        "   AND (EXISTS (SELECT 1 FROM VORNA_FIN.HOMOLOGACAO_BOLETO H\n"
        "                 WHERE H.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE)\n"
        "     OR EXISTS (SELECT 1 FROM VORNA_FIN.CONTA_CORRENTE C2\n"
        "                  JOIN VORNA_FIN.HOMOLOGACAO_BOLETO H2 ON H2.SEQUENCIAL_CONTA_CORRENTE = C2.SEQUENCIAL_CONTA_CORRENTE\n"
        "                 WHERE C2.SEQ_CONTA_CORRESPONDENTE = CC.SEQUENCIAL_CONTA_CORRENTE))\n"
        " LIMIT 1"));
    q.ParamByName(QStringLiteral("BANCO")).SetValue(codigo);
    q.Open();
    // The query selects a constant and stops at the first hit, so whether a row came back is the
    // whole answer.
    return !q.IsEmpty();
}

// Reloads the three sub-tables for the current bank. Pending cached changes in them are discarded,
// so they have to be applied before this is called. Reopening also loses the current row, so a
// caller that needs it has to locate it again.
void TF_Banco_Detalhe::AbreDetalhes() {
    for (data::TQuery *q : {&Q_TipoCodBar, &Q_ProdutoFinanceiro, &Q_HistConcBanco}) {
        q->Close();
        q->CancelUpdates();
        // The parameter has to be set between Close and Open, since the rows are chosen when the
        // query opens.
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(BancoAtual());
        q->Open();
    }
}

void TF_Banco_Detalhe::FormShow(TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    // Without a main table there is no bank code to filter by and no state to test.
    if (!MainTable) return;
    AbreDetalhes();
    // A row being inserted is not checked against the homologation tables, so code and name stay
    // open for a new bank.
    const bool novo = MainTable->State() == data::TDataSetState::dsInsert;
    // Code, name and the correspondent flag are locked once the bank is in use for homologated
    // accounts. The && skips the query for a new bank.
    const bool travado = !novo && BancoHomologado(BancoAtual());
    for (TDBEdit *e : {dbCodigo, dbNome}) {
        // NO_Update also makes the fields read-only, but the grey background is kept for the
        // homologation lock. The state is set on each showing because the form is reused for
        // different banks.
        e->SetReadOnly(travado || NO_Update);
        e->SetColor(travado ? clBtnFace : clWindow);
    }
    dbCorrespondente->SetEnabled(!travado);
}

// Copies the name and home page of the bank stored under the typed code, or clears both when that
// code is not in the table. It does nothing when the row is not being edited or the code is
// locked, so merely tabbing through a locked bank changes nothing.
void TF_Banco_Detalhe::dbCodigoExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable) || dbCodigo->ReadOnly()) return;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT NOME, HOME_PAGE FROM VORNA_FIN.BANCO WHERE CODIGO_BANCO = CAST(:C AS NUMERIC)"));
    const data::TField &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO"));
    // An empty code is sent as a null parameter. The comparison with null matches no row, so both
    // fields are cleared just as for an unknown code.
    q.ParamByName(QStringLiteral("C")).SetValue(codigo.IsNull() ? QVariant() : QVariant(codigo.AsLargeInt()));
    q.Open();
    for (const char *c : {"NOME", "HOME_PAGE"}) {
        data::TField &f = MainTable->FieldByName(QLatin1String(c));
        if (q.IsEmpty()) f.Clear();
        else f.SetValue(q.FieldByName(QLatin1String(c)).Value());
    }
}

// Called before working on a sub-table so that the bank is saved before rows that carry its code.
// The sub-queries are reopened after the save because they were filtered by the code as it was
// when they were last opened. The bank row ends up in edit, also when there was nothing to save.
void TF_Banco_Detalhe::GravaAntesDoDetalhe() {
    if (!MainTable) return;
    if (basecomum::EmEdicao(MainTable)) {
        Grava();
        AbreDetalhes();
    }
    // Saving can leave the row out of edit, so the state is read again here and not assumed from
    // the test above.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
}

void TF_Banco_Detalhe::B_AdicionaExtratoClick(TObject *) {
    // Has to run before NovoRegistro, since the insert hook copies the bank code into the new row
    // through BancoAtual.
    GravaAntesDoDetalhe();
    Extrato->NovoRegistro(&Q_HistConcBanco);
}

void TF_Banco_Detalhe::B_ModificaExtratoClick(TObject *) {
    // Tested before the save, so a click or double click on an empty grid leaves the bank row
    // untouched.
    if (Q_HistConcBanco.IsEmpty()) return;
    GravaAntesDoDetalhe();
    Extrato->AlteraRegistro(&Q_HistConcBanco);
}

void TF_Banco_Detalhe::B_ExcluiExtratoClick(TObject *) {
    // As with changing, an empty list ends here before the bank is saved or put into edit.
    if (Q_HistConcBanco.IsEmpty()) return;
    GravaAntesDoDetalhe();
    Extrato->ExcluiRegistro(&Q_HistConcBanco);
}

namespace {

// The cached change of a sub-table written at once, in its own transaction.
void GravaJa(data::TQuery &q) {
    data::TDatabase *banco = pagamentos::Banco();
    // A transaction is started, committed or rolled back here only if none was open. Inside an
    // outer transaction the change joins it, and the outer code decides its fate.
    const bool propria = !banco->InTransaction();
    if (propria) banco->StartTransaction();
    try {
        q.ApplyUpdates();
        if (propria) banco->Commit();
    } catch (...) {
        // InTransaction is asked again because the failure may have come from Commit, after which
        // the transaction may already be over.
        if (propria && banco->InTransaction()) banco->Rollback();
        // Drops the failed change from the cache, so it is not sent again with the next one. The
        // exception then goes on to the caller.
        q.CancelUpdates();
        throw;
    }
    // Clears the record of pending changes once the database has accepted them. Doing it before
    // the commit would lose track of a change that could still fail.
    q.CommitUpdates();
}

} // namespace

// Offers the products not yet linked to this bank, so a product already on the list cannot be
// picked again. The bank is saved first, and the code then goes into the search text as an
// integer, which needs no quoting.
void TF_Banco_Detalhe::B_AdicionaProdutoClick(TObject *) {
    GravaAntesDoDetalhe();
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT P.ID_PRODUTO_FINANCEIRO AS \"Código\", P.DESCRICAO AS \"Descrição\"\n"
                       "  FROM VORNA_FIN.PRODUTO_FINANCEIRO P\n"
                       " WHERE NOT EXISTS (SELECT 1 FROM VORNA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
                       "                    WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO\n"
                       "                      AND BP.CODIGO_BANCO = %1)")
            .arg(BancoAtual()),
        1, 2, 0, pgWordSearch, QStringLiteral("Descrição"));
    // A null result means nothing was chosen, and no row has been appended at that point.
    if (v.isNull()) return;
    Q_ProdutoFinanceiro.Append();
    // The key is drawn from the sequence after the choice, so leaving the search without choosing
    // uses up no number.
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_banco_produto_financeiro"))));
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(BancoAtual());
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).SetValue(v);
    // The insert statement does not store this column. It is filled so that the grid can show the
    // description without running the query again.
    Q_ProdutoFinanceiro.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), v.toString()));
    Q_ProdutoFinanceiro.Post();
    // Written to the database at once, without waiting for the bank to be saved.
    GravaJa(Q_ProdutoFinanceiro);
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick(TObject *) {
    if (Q_ProdutoFinanceiro.IsEmpty()) return;
    if (MainTable && !basecomum::EmEdicao(MainTable)) MainTable->Edit();
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Removes the row from the cached dataset. The DELETE itself is sent by GravaJa on the next
    // line, and if it fails the cached deletion is cancelled.
    Q_ProdutoFinanceiro.Delete();
    GravaJa(Q_ProdutoFinanceiro);
}

// The button's state is checked inside the handler as well, so a direct call obeys the same
// restriction as a click.
void TF_Banco_Detalhe::B_AdicionaTipoClick(TObject *) {
    if (!B_AdicionaTipo->Enabled() || !B_AdicionaTipo->Visible()) return;
    GravaAntesDoDetalhe();
    TipoCodBar->NovoRegistro(&Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ModificaTipoClick(TObject *) {
    // The double click on the grid also lands here, so a disabled or hidden button blocks that
    // route too, and an empty grid is ignored without a message.
    if (!B_ModificaTipo->Enabled() || !B_ModificaTipo->Visible() || Q_TipoCodBar.IsEmpty()) return;
    GravaAntesDoDetalhe();
    TipoCodBar->AlteraRegistro(&Q_TipoCodBar);
}

// Unlike the product and statement lists, an empty list gets a warning here. Deletion goes through
// the dialog's own ExcluiTipo instead of ExcluiRegistro, and the bank is not saved beforehand.
void TF_Banco_Detalhe::B_ExcluiTipoClick(TObject *) {
    if (!B_ExcluiTipo->Enabled() || !B_ExcluiTipo->Visible()) return;
    // Active is tested first so that IsEmpty is not asked of a closed query.
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        Application->MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"),
                                QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    TipoCodBar->ExcluiTipo(&Q_TipoCodBar);
    if (MainTable && !basecomum::EmEdicao(MainTable)) MainTable->Edit();
}

// Opens the copy dialog with the current bank and barcode type as the source, then reloads the
// lists to pick up what it wrote. The bank row is neither saved nor put into edit.
void TF_Banco_Detalhe::B_CopiaTipoClick(TObject *) {
    if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
        Application->MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"),
                                QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    // Taken by value before the dialog, because AbreDetalhes closes the query and loses the
    // current row. Locate uses it at the end to return to the same type.
    const QVariant atual = Q_TipoCodBar.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    auto *copia = CreateForm<TF_Copia_Config_Boleto>(this);
    // Frees the dialog if setting it up or showing it throws.
    auto libera = qScopeGuard([copia] { copia->Free(); });
    copia->codigoBancoOrigem = BancoAtual();
    copia->idTipoCodBarOrigem = atual.toLongLong();
    copia->ShowModal();
    // The guard is switched off before the explicit Free, otherwise the dialog would be freed a
    // second time on leaving the function. Freeing it here has it gone before the lists are
    // reloaded.
    libera.dismiss();
    copia->Free();
    AbreDetalhes();
    Q_TipoCodBar.Locate(QStringLiteral("ID_TIPO_CODBAR"), atual);
}

// Picks the dialog by comparing the button pointer, and the last branch takes the due date button.
// The dialogs edit the bank row through the same data source as the list, so there is no result to
// read back afterwards.
void TF_Banco_Detalhe::MostraPosicaoCheque(TSpeedButton *botao) {
    data::TDataSource *ds = Lista ? &Lista->DS_Banco : nullptr;
    TF_Detalhe_Banco_Cheque *d = nullptr;
    if (botao == B_ChequeValor) d = CreateForm<TF_Detalhe_Banco_Cheque_Valores>(this, ds);
    else if (botao == B_ChequeExtenso1) d = CreateForm<TF_Detalhe_Banco_Cheque_Extenso>(this, ds);
    else if (botao == B_ChequeExtenso2) d = CreateForm<TF_Detalhe_Banco_Cheque_Extenso2>(this, ds);
    else if (botao == B_ChequeNominal) d = CreateForm<TF_Detalhe_Banco_Cheque_Nominal>(this, ds);
    else if (botao == B_ChequeData) d = CreateForm<TF_Detalhe_Banco_Cheque_Data>(this, ds);
    else if (botao == B_ChequeAno) d = CreateForm<TF_Detalhe_Banco_Cheque_Ano>(this, ds);
    else d = CreateForm<TF_Detalhe_Banco_Cheque_Vencimento>(this, ds);
    // Frees the dialog on a normal close and on an exception alike.
    auto libera = qScopeGuard([d] { d->Free(); });
    d->ShowModal();
}

// ---------------------------------------------------------------- statement texts

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent *AOwner, TF_Banco_Detalhe *b)
    : TF_DetailGrid2(AOwner), Banco(b) {
    // Edits one row of the detail form's Q_HistConcBanco. The pointer b is used straight away, so
    // it has to be non-null and its data source already connected.
    SetName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    SetCaption(QStringLiteral("Banco Extrato Bancário"));
    SetBounds(0, 0, 560, 300);
    data::TDataSource *ds = &b->DS_HistConcBanco;
    Rotulo(this, this, QStringLiteral("lblDescricao"), QStringLiteral("Descrição"), 8, 44);
    dbDescricao = Campo(this, this, ds, QStringLiteral("dbDescricao"), QStringLiteral("HISTORICO_CORRESPONDENTE"), 8,
                        60, 400);
    dbDescricao->SetCharCase(ecUpperCase);
    Rotulo(this, this, QStringLiteral("lblHistCredito"), QStringLiteral("Histórico Bancário Crédito"), 8, 88, 200);
    dbHistCredito = Campo(this, this, ds, QStringLiteral("dbHistCredito"), QStringLiteral("CODIGO_HISTORICO_BANCARIO"),
                          8, 104, 70);
    sbHistCredito = Botao(this, this, QStringLiteral("sbHistCredito"), QString(), 80, 104, 21);
    dbDescHistCredito = Campo(this, this, ds, QStringLiteral("dbDescHistCredito"), QStringLiteral("DESC_HIST_CRE"), 104,
                              104, 300);
    Rotulo(this, this, QStringLiteral("lblHistDebito"), QStringLiteral("Histórico Bancário Débito"), 8, 132, 200);
    dbHistDebito = Campo(this, this, ds, QStringLiteral("dbHistDebito"),
                         QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"), 8, 148, 70);
    sbHistDebito = Botao(this, this, QStringLiteral("sbHistDebito"), QString(), 80, 148, 21);
    dbDescHistDebito = Campo(this, this, ds, QStringLiteral("dbDescHistDebito"), QStringLiteral("DESC_HIST_DEB"), 104,
                             148, 300);
    // The descriptions come from the joined table and are filled by HistoricoExit. They are grey,
    // read-only and skipped by Tab, because typing there would not be stored.
    for (TDBEdit *e : {dbDescHistCredito, dbDescHistDebito}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
    }
    dbFormaBusca = Make<TDBRadioGroup>(this, QStringLiteral("dbFormaBusca"), this);
    dbFormaBusca->SetCaption(QStringLiteral("Forma Busca"));
    // Items and Values pair up by position: choosing "Texto Exato" stores 0 and "Texto Iniciado
    // Por" stores 1. Reordering one list without the other would change the meaning of stored
    // rows.
    dbFormaBusca->Items()->Add(QStringLiteral("Texto Exato"));
    dbFormaBusca->Items()->Add(QStringLiteral("Texto Iniciado Por"));
    dbFormaBusca->Values()->Add(QStringLiteral("0"));
    dbFormaBusca->Values()->Add(QStringLiteral("1"));
    dbFormaBusca->SetColumns(2);
    dbFormaBusca->SetDataSource(ds);
    dbFormaBusca->SetDataField(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"));
    dbFormaBusca->SetBounds(8, 180, 300, 40);
    dbAtualizaExtrato = Make<TDBCheckBox>(this, QStringLiteral("dbAtualizaExtrato"), this);
    dbAtualizaExtrato->SetCaption(QStringLiteral("Atualiza Extrato"));
    dbAtualizaExtrato->SetDataSource(ds);
    dbAtualizaExtrato->SetDataField(QStringLiteral("ATUALIZA_EXTRATO"));
    dbAtualizaExtrato->SetBounds(320, 196, 150, 17);
    // The handlers outlive these local strings, so the lambdas capture them by value. Each letter
    // is compared with TIPO in ESPECIE_MOVIMENTO to keep credit codes out of the debit field and
    // the reverse.
    const QString credito = QStringLiteral("C"), debito = QStringLiteral("D");
    dbHistCredito->OnExit = [this, credito](TObject *) {
        HistoricoExit(dbHistCredito, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", credito);
    };
    dbHistDebito->OnExit = [this, debito](TObject *) {
        HistoricoExit(dbHistDebito, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", debito);
    };
    sbHistCredito->OnClick = [this, credito](TObject *) {
        PesquisaHistorico(dbHistCredito, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", credito);
    };
    sbHistDebito->OnClick = [this, debito](TObject *) {
        PesquisaHistorico(dbHistDebito, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", debito);
    };
    // F3 in a code field presses the search button beside it. The button pointer is captured by
    // value because the pair exists only during the loop.
    for (auto [e, b2] : {std::pair{dbHistCredito, sbHistCredito}, std::pair{dbHistDebito, sbHistDebito}})
        e->OnKeyDown = [b2](TObject *, Word &k, TShiftState) {
            if (k == VK_F3) b2->Click();
        };
    // The query belongs to the detail form but its hooks point into this dialog, so they may fire
    // only while the dialog exists. They run for inserts and posts on that query wherever these
    // are started.
    b->Q_HistConcBanco.AfterInsert = [this](data::TDataSet *d) { Q_HistConcBancoAfterInsert(d); };
    b->Q_HistConcBanco.BeforePost = [this](data::TDataSet *d) { Q_HistConcBancoBeforePost(d); };
    FirstTabField = dbDescricao;
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject *Sender) {
    // Set again before the base call, so that the base sees the description as the first field
    // while showing the form.
    FirstTabField = dbDescricao;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(TObject *Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    // CanFocus is asked first because setting focus on a hidden or disabled control is an error.
    if (dbDescricao->CanFocus()) dbDescricao->SetFocus();
}

// Checks a typed history code and fills in its description. It serves both sides: coluna and
// descricao name the pair of fields, and tipo is "C" or "D". PesquisaHistorico calls it too, so a
// code picked from the search passes the same checks as a typed one.
void TF_Banco_Detalhe_Extrato_Bancario::HistoricoExit(TDBEdit *campo, const char *coluna, const char *descricao,
                                                      const QString &tipo) {
    if (!MainTable) return;
    const data::TField &codigo = MainTable->FieldByName(QLatin1String(coluna));
    data::TField &desc = MainTable->FieldByName(QLatin1String(descricao));
    // An empty code is allowed and just removes the old description. The null test on the
    // description avoids touching a row that has nothing to clear.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        if (!desc.IsNull() && basecomum::EmEdicao(MainTable)) desc.Clear();
        return;
    }
    data::TQuery q;
    // The LEFT JOIN keeps a history whose movement kind is missing, so it is found and then judged
    // by its TIPO instead of being reported as nonexistent.
    q.SetSQLText(QStringLiteral("SELECT H.DESCRICAO, E.TIPO FROM VORNA_FIN.HISTORICO_BANCARIO H\n"
                                "  LEFT JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
                                " WHERE H.CODIGO_HISTORICO_BANCARIO = CAST(:C AS NUMERIC)"));
    q.ParamByName(QStringLiteral("C")).SetValue(codigo.AsLargeInt());
    q.Open();
    // Existence is tested before the type, so an unknown code is first reported as unknown and not
    // as being on the wrong side.
    if (q.IsEmpty()) Para(QStringLiteral("Histórico Bancário Inexistente."), mtInformation, campo);
    if (q.FieldByName(QStringLiteral("TIPO")).AsString() != tipo)
        Para(tipo == QLatin1String("C") ? QStringLiteral("Histórico Bancário não é do tipo 'Crédito'.")
                                        : QStringLiteral("Histórico Bancário não é do tipo 'Débito'."),
             mtInformation, campo);
    // The description is written only while the row is in edit, so tabbing through a row that is
    // just being viewed does not alter it.
    if (basecomum::EmEdicao(MainTable)) desc.SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

// Lists the histories whose movement kind is on the wanted side and puts the chosen code into the
// row. The first two numbers passed to the search follow the column order: here the code is column
// 2 and the description 1, while the product search has them the other way round.
void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(TDBEdit *campo, const char *coluna, const char *descricao,
                                                          const QString &tipo) {
    // The kind's side is one of two fixed letters.
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT H.DESCRICAO AS \"Descrição\", H.CODIGO_HISTORICO_BANCARIO AS \"Código\"\n"
                       "  FROM VORNA_FIN.HISTORICO_BANCARIO H\n"
                       "  JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
                       " WHERE E.TIPO = '%1'")
            .arg(tipo == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("D")),
        2, 1, 0, pgWordSearch, QStringLiteral("Descrição"));
    // Nothing chosen leaves both the code and its description as they were.
    if (v.isNull() || !MainTable) return;
    // The row has to be in edit before the code is set. It also lets HistoricoExit write the
    // description, which it skips for a row outside edit.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QLatin1String(coluna)).SetValue(v);
    HistoricoExit(campo, coluna, descricao, tipo);
}

// Gives a new text its key from the sequence and ties it to the current bank. The caller has saved
// the bank before inserting, so BancoAtual gives the code as saved. The starting choices are to
// update the statement and to search by exact text, which is value 0 of the radio group.
void TF_Banco_Detalhe_Extrato_Bancario::Q_HistConcBancoAfterInsert(data::TDataSet *d) {
    d->FieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_histor_conciliacao_extrato"))));
    d->FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(Banco->BancoAtual());
    d->FieldByName(QStringLiteral("ATUALIZA_EXTRATO")).SetValue(1);
    d->FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).SetValue(0);
}

void TF_Banco_Detalhe_Extrato_Bancario::Q_HistConcBancoBeforePost(data::TDataSet *d) {
    // Trimming makes a description of spaces count as empty. The check sits on the post, so it
    // also covers rows that are saved without the field having been visited.
    if (d->FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).AsString().trimmed().isEmpty())
        Para(QStringLiteral("Campo descrição precisa ser preenchido."), mtInformation, dbDescricao);
}

// ---------------------------------------------------------------- cheque positions

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TComponent *AOwner, data::TDataSource *ds, const QString &caption,
                                                 const QString &linha, const QString &coluna)
    : TF_Single_Form(AOwner) {
    // Shared base of the cheque dialogs: two edits bound to the bank columns named in linha and
    // coluna. The derived constructors run after this one and replace the name with their own.
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque"));
    SetCaption(caption);
    SetBounds(0, 0, 300, 170);
    Rotulo(this, this, QStringLiteral("lblLinha"), QStringLiteral("Linha"), 8, 44, 60);
    Linha = Campo(this, this, ds, QStringLiteral("Linha"), linha, 8, 60, 60);
    Rotulo(this, this, QStringLiteral("lblColuna"), QStringLiteral("Coluna"), 80, 44, 60);
    // Inside this class Coluna is the edit member, which hides the grid helper of the same name
    // defined above.
    Coluna = Campo(this, this, ds, QStringLiteral("Coluna"), coluna, 80, 60, 60);
}

void TF_Detalhe_Banco_Cheque::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    // Starts on the line number unless the derived dialog has turned FocaLinha off. The base has
    // to show the form first, as a control cannot take focus before that.
    if (FocaLinha && Linha->CanFocus()) Linha->SetFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick(TObject *Sender) {
    // The value being typed reaches the bank row first.
    SetActiveControl(nullptr);
    TF_Single_Form::B_SairClick(Sender);
}

// Defines the constructor of a dialog that has nothing beyond line and column. The arguments have
// to be string literals because QStringLiteral builds its data at compile time. The year and due
// date dialogs have an extra control and are written out below.
#define CHEQUE_DIALOGO(Classe, Nome, Caption, Linha, Coluna)                                          \
    Classe::Classe(TComponent *AOwner, data::TDataSource *ds)                                        \
        : TF_Detalhe_Banco_Cheque(AOwner, ds, QStringLiteral(Caption), QStringLiteral(Linha),       \
                                  QStringLiteral(Coluna)) {                                          \
        SetName(QStringLiteral(Nome));                                                               \
    }
// The last two arguments are columns of BANCO. A pair also has to be in kColunasBanco, or a value
// typed in the dialog would not be written to the table.
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Valores, "F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...",
               "LINHA_VALOR", "COLUNA_VALOR")
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso, "F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...",
               "LINHA_EXTENSO1", "COLUNA_EXTENSO1")
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Extenso2, "F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...",
               "LINHA_EXTENSO2", "COLUNA_EXTENSO2")
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Nominal, "F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...",
               "LINHA_NOMINAL", "COLUNA_NOMINAL")
CHEQUE_DIALOGO(TF_Detalhe_Banco_Cheque_Data, "F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...",
               "LINHA_DATA", "COLUNA_DATA")
#undef CHEQUE_DIALOGO

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent *AOwner, data::TDataSource *ds)
    : TF_Detalhe_Banco_Cheque(AOwner, ds, QStringLiteral("Detalhes do Ano..."), QStringLiteral("LINHA_ANO"),
                              QStringLiteral("COLUNA_ANO")) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Ano"));
    // Besides line and column, the year has a digit count. The items and values pair up by
    // position, so "2 - AA" stores 2 in ANO_QUANTIDADE_CASAS.
    Casas = Make<TDBRadioGroup>(this, QStringLiteral("Casas"), this);
    Casas->SetCaption(QStringLiteral("Qtd. Caracteres"));
    Casas->Items()->Add(QStringLiteral("4 - AAAA"));
    Casas->Items()->Add(QStringLiteral("2 - AA"));
    Casas->Values()->Add(QStringLiteral("4"));
    Casas->Values()->Add(QStringLiteral("2"));
    Casas->SetDataSource(ds);
    Casas->SetDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
    Casas->SetBounds(150, 44, 130, 60);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent *AOwner, data::TDataSource *ds)
    : TF_Detalhe_Banco_Cheque(AOwner, ds, QStringLiteral("Detalhes Vencimento"), QStringLiteral("LINHA_VENCIMENTO"),
                              QStringLiteral("COLUNA_VENCIMENTO")) {
    SetName(QStringLiteral("F_Detalhe_Banco_Cheque_Vencimento"));
    // Takes effect when the form is shown, since FormShow reads the flag after construction. The
    // dialog then does not move the focus to the line number.
    FocaLinha = false;
    Rotulo(this, this, QStringLiteral("lblDescricao"), QStringLiteral("Descrição"), 8, 88, 80);
    // Binds to the text that a new bank starts with as "BOM PARA ", so it can be changed for each
    // bank.
    Descricao = Campo(this, this, ds, QStringLiteral("Descricao"), QStringLiteral("DESCRICAO_VENCIMENTO"), 8, 104, 200);
}
