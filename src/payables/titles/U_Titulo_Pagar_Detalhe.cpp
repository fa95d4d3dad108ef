/*
 * Builds and runs the window of one payable title. The constructor creates the controls, queries
 * and handlers once; FormShow then reopens the child queries by the title's key and sets what may
 * be edited, in passes where a later one overrides an earlier one. Exit handlers check a typed
 * code, write its description into the row and recompute the amounts. Gravar sends the row, calls
 * Commit and then confirms the updates, and Commit carries out work that flags such as gerarCusto_
 * and desvincularNotas_ had put off. Cost lines and occurrences are edited in their own dialogs,
 * after the title itself has been stored.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/Consultas.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payables/titles/RegrasTituloPagar.h"
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/titles/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <memory>

using namespace ui;
using data::Currency;
using titulos::Consulta;
using titulos::Inteiro;

// Points at the window built last: FormCreate sets it, and FormDestroy clears it when it still
// points at the window being destroyed, so destroying an older window leaves a newer one's pointer
// alone.
TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe = nullptr;

namespace {

const char *const kOrigens = "MTADPCOL";

// No owner is given to the query, so nothing here frees it by itself. FormDestroy closes and
// deletes the queries made this way; a query added to the form has to be added to both of its
// query loops.
data::TQuery *NovaQuery(const QString &nome, const QStringList &linhas) {
    auto *q = new data::TQuery();
    q->Name = nome;
    q->SQL() = linhas;
    return q;
}

// Sources are freed by hand too. FormDestroy deletes them before the queries, because each one
// holds a pointer to the data set given here.
data::TDataSource *Fonte(data::TDataSet *d) {
    auto *s = new data::TDataSource();
    s->SetDataSet(d);
    return s;
}

// Null entries are skipped, so a list may name a control that was not created. The colour is not
// touched: a field switched off here keeps its old colour until Cor or CorDeEdicao paints it.
void Habilita(std::initializer_list<TControl *> cs, bool h) {
    for (TControl *c : cs)
        if (c) c->SetEnabled(h);
}

// The sum of a money column over the rows of an open data set.
Currency SomaCampo(data::TDataSet *d, const QString &campo) {
    // A null, closed or empty set gives zero, so the callers can format the result straight into a
    // label without a test of their own.
    Currency soma;
    if (!d || !d->Active() || d->IsEmpty()) return soma;
    // The walk moves the cursor of a set that a grid is showing. The bookmark puts the user's row
    // back and DisableControls stops the grid from following each step. Rows of 100.00 and 50.00
    // give 150.00, with the selected row unchanged.
    const data::TBookmark marca = d->GetBookmark();
    d->DisableControls();
    for (d->First(); !d->Eof(); d->Next()) soma = soma + d->FieldByName(campo).AsCurrency();
    d->GotoBookmark(marca);
    d->EnableControls();
    return soma;
}

// Window colour for a field that is enabled, button-face grey for one that is not. It reads the
// state at the moment of the call, so it belongs after the last change of that state.
void Cor(TWinControl *c) {
    if (c) c->SetColor(c->Enabled() ? clWindow : clBtnFace);
}

// Closing first makes the query run again with the new value. A parameter the text does not have
// is skipped without an error, so the name passed here must be spelt as it is in the query text,
// which is why some callers write it in lower case.
void Reabre(data::TQuery *q, const QString &param, const QVariant &v) {
    q->Close();
    if (data::TParam *p = q->Params().FindParam(param)) p->SetValue(v);
    q->Open();
}

// Binds a text field to one column of the title's row. The source may be null, when the form was
// created by an owner that is not the list; the control then exists but has no data behind it.
TDBEdit *Campo(TComponent *dono, TWinControl *pai, const QString &nome, data::TDataSource *ds,
               const QString &campo, int x, int y, int w = 90) {
    auto *e = Make<TDBEdit>(dono, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, w, 21);
    return e;
}

// The date counterpart of Campo, with a fixed width. Rules that compare dates read the control
// through Date(), which can be invalid when the field is blank, so they test isValid first.
TDBDateEdit *Data(TComponent *dono, TWinControl *pai, const QString &nome, data::TDataSource *ds,
                  const QString &campo, int x, int y) {
    auto *e = Make<TDBDateEdit>(dono, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, 90, 21);
    return e;
}

// The default width of 23 fits the "..." lookup buttons placed right after a code field; buttons
// with words pass their own width.
TSpeedButton *Botao(TComponent *dono, TWinControl *pai, const QString &nome, const QString &texto, int x,
                    int y, int w = 23) {
    auto *b = Make<TSpeedButton>(dono, nome, pai);
    b->SetCaption(texto);
    b->SetBounds(x, y, w, 22);
    return b;
}

TLabel *Rotulo(TComponent *dono, TWinControl *pai, const QString &nome, const QString &texto, int x, int y) {
    auto *l = Make<TLabel>(dono, nome, pai);
    l->SetCaption(texto);
    l->SetBounds(x, y, 120, 13);
    return l;
}

// Builds a read-only grid, so changes go through buttons and dialogs and not through its cells.
// The order of the pairs is the order of the columns, and other code counts on it: FormShow
// renames column 2 of DBGrid2, DBGrid4CellClick tests column 4, and columns 6 and 7 of
// DBGridPagFor are coloured. Inserting a column shifts those numbers.
TDBGrid *Grade(TComponent *dono, TWinControl *pai, const QString &nome, data::TDataSource *ds,
               std::initializer_list<std::pair<const char *, const char *>> colunas) {
    auto *g = Make<TDBGrid>(dono, nome, pai);
    g->SetBounds(4, 4, 840, 260);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = g->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        // Titles carry accents and are decoded as UTF-8, while field names are plain ASCII.
        // Reading a title such as "Número" as Latin-1 would show two wrong characters in place of
        // the accented letter.
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    return g;
}

} // namespace

// Creates the whole window without opening its child queries, since no title is known yet;
// FormShow opens them. Controls have to exist before the handlers at the end refer to them, so new
// controls go above that block.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    SetBounds(0, 0, 880, 640);
    // The cast gives null when the owner is not the list form. The bound controls then have no
    // source, and code that needs the list tests Lista before using it.
    Lista = dynamic_cast<TF_Titulo_Pagar *>(AOwner);
    data::TDataSource *ds = Lista ? Lista->DS_TituloPagar : nullptr;
    // One flag per position of the origin group, all open at the start. They do not grey out the
    // choices: RG_OrigemClick reads the flag after the click and puts the old choice back if it is
    // closed.
    origens_.fill(true);

    b_parcela = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_parcela"),
                                      QStringLiteral("G&erar Parcelas"),
                                      QStringLiteral("Gera as parcelas do Título"), 196);

    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetBounds(0, 37, 880, 170);
    DBText1 = Make<TDBText>(this, QStringLiteral("DBText1"), Panel1);
    DBText1->SetDataSource(ds);
    DBText1->SetDataField(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    DBText1->SetBounds(60, 8, 90, 17);
    Rotulo(this, Panel1, QStringLiteral("Label1"), QStringLiteral("Chave"), 8, 8);
    Rotulo(this, Panel1, QStringLiteral("Label2"), QStringLiteral("Empresa"), 8, 34);
    DBEdit20 =
        Campo(this, Panel1, QStringLiteral("DBEdit20"), ds, QStringLiteral("CODIGO_EMPRESA"), 90, 30, 60);
    b_Empresa = Botao(this, Panel1, QStringLiteral("b_Empresa"), QStringLiteral("..."), 152, 30);
    Rotulo(this, Panel1, QStringLiteral("Label35"), QStringLiteral("Local"), 190, 34);
    DBEdit13 = Campo(this, Panel1, QStringLiteral("DBEdit13"), ds, QStringLiteral("CODIGO_EMPRESA_LOCAL"),
                     240, 30, 60);
    B_Local = Botao(this, Panel1, QStringLiteral("B_Local"), QStringLiteral("..."), 302, 30);
    Rotulo(this, Panel1, QStringLiteral("Label3"), QStringLiteral("Espécie"), 8, 60);
    DBEdit15 =
        Campo(this, Panel1, QStringLiteral("DBEdit15"), ds, QStringLiteral("CODIGO_ESPECIE"), 90, 56, 60);
    B_Especie = Botao(this, Panel1, QStringLiteral("B_Especie"), QStringLiteral("..."), 152, 56);
    Rotulo(this, Panel1, QStringLiteral("Label4"), QStringLiteral("Número"), 190, 60);
    DBEdit1 =
        Campo(this, Panel1, QStringLiteral("DBEdit1"), ds, QStringLiteral("NUMERO_TITULO"), 240, 56, 140);
    Rotulo(this, Panel1, QStringLiteral("Label5"), QStringLiteral("Fornecedor"), 8, 86);
    DBEdit2 =
        Campo(this, Panel1, QStringLiteral("DBEdit2"), ds, QStringLiteral("CODIGO_FORNECEDOR"), 90, 82, 60);
    b_Fornecedor = Botao(this, Panel1, QStringLiteral("b_Fornecedor"), QStringLiteral("..."), 152, 82);
    // Shows the supplier's name, which is not typed: DBEdit2Exit writes it into the row when the
    // code is left. The same pattern serves the company, species and bank descriptions.
    auto *razao = Make<TDBText>(this, QStringLiteral("DBText2"), Panel1);
    razao->SetDataSource(ds);
    razao->SetDataField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    razao->SetBounds(180, 86, 300, 17);
    Label40 = Rotulo(this, Panel1, QStringLiteral("Label40"), QStringLiteral("Contrato"), 8, 112);
    DBEdit18 =
        Campo(this, Panel1, QStringLiteral("DBEdit18"), ds, QStringLiteral("ID_CONTRATO"), 90, 108, 60);
    B_Contrato = Botao(this, Panel1, QStringLiteral("B_Contrato"), QStringLiteral("..."), 152, 108);
    lblDocumento =
        Rotulo(this, Panel1, QStringLiteral("lblDocumento"), QStringLiteral("Documento"), 565, 104);
    dbdtDocumento =
        Campo(this, Panel1, QStringLiteral("dbdtDocumento"), ds, QStringLiteral("DOCUMENTO"), 622, 100, 70);
    b_Matricula = Botao(this, Panel1, QStringLiteral("b_Matricula"), QStringLiteral("..."), 698, 99);
    // The contract and enrolment controls depend on the origin chosen, so they start hidden;
    // RG_OrigemChange shows one group or the other. The casts give the list a single element type,
    // which a mixed list of labels, edits and buttons lacks.
    for (TControl *c : {static_cast<TControl *>(Label40), static_cast<TControl *>(DBEdit18),
                        static_cast<TControl *>(B_Contrato), static_cast<TControl *>(lblDocumento),
                        static_cast<TControl *>(dbdtDocumento), static_cast<TControl *>(b_Matricula)})
        c->SetVisible(false);
    Label32 = Rotulo(this, Panel1, QStringLiteral("Label32"), QStringLiteral("Emissão"), 580, 145);
    RG_Origem = Make<TDBRadioGroup>(this, QStringLiteral("RG_Origem"), Panel1);
    RG_Origem->SetCaption(QStringLiteral("Origem"));
    RG_Origem->SetBounds(740, 4, 136, 160);
    RG_Origem->SetDataSource(ds);
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 210, 880, 430);
    // Sheets are created in the order of these calls, which is not the order of their numbers:
    // TabSheet4 comes before TabSheet3. Code that selects a page uses the pointer and not a
    // position.
    auto pagina = [&](const char *nome, const char *texto) {
        auto *t = Make<TTabSheet>(this, QString::fromLatin1(nome), PageControl1);
        t->SetCaption(QString::fromUtf8(texto));
        return t;
    };
    TabSheet1 = pagina("TabSheet1", "Documento");
    TabSheet2 = pagina("TabSheet2", "Distribuição Financeira");
    tbFavorecido = pagina("tbFavorecido", "Favorecido");
    TabSheet4 = pagina("TabSheet4", "Modalidade Pagamento");
    TabSheet3 = pagina("TabSheet3", "Histórico Pagamento");
    TabSheet5 = pagina("TabSheet5", "Ocorrências");
    tabAnexos = pagina("tabAnexos", "Anexos");
    TabSheet6 = pagina("TabSheet6", "Nota Entrada");
    TabSheet7 = pagina("TabSheet7", "Histórico Cancelamento PagFor");
    tbs_Conversao = pagina("tbs_Conversao", "Conversão");
    tabTitulosAdiantamento = pagina("tabTitulosAdiantamento", "Títulos de Adiantamento");
    tbHistoricoCancelamentoBaixa = pagina("tbHistoricoCancelamentoBaixa", "Hist. Cancelamento Baixa");
    tbsHistoricoAprovacao = pagina("tbsHistoricoAprovacao", "Histórico Aprovação");
    // These three tabs appear when their query finds rows for the title: ReabreHistoricoPagamento
    // decides the first, ReabreOrigens the other two.
    for (TTabSheet *t : {TabSheet7, tbs_Conversao, tabTitulosAdiantamento})
        t->SetTabVisible(false);

    // "Documento"
    TWinControl *d = TabSheet1;
    // The caption is provisional. FormShow changes it to "Movimento" or "Emissão" by the
    // configured CALCULO_FATURAMENTO, which is why the label is kept in a member.
    Label6 = Rotulo(this, d, QStringLiteral("Label6"), QStringLiteral("Emissão"), 8, 8);
    DBDateEdit1 = Data(this, d, QStringLiteral("DBDateEdit1"), ds, QStringLiteral("DATA_EMISSAO"), 8, 24);
    Rotulo(this, d, QStringLiteral("Label7"), QStringLiteral("Vencimento Original"), 110, 8);
    DBDateEdit2 =
        Data(this, d, QStringLiteral("DBDateEdit2"), ds, QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), 110, 24);
    Rotulo(this, d, QStringLiteral("Label8"), QStringLiteral("Vencimento"), 212, 8);
    DBDateEdit3 =
        Data(this, d, QStringLiteral("DBDateEdit3"), ds, QStringLiteral("DATA_VENCIMENTO"), 212, 24);
    Rotulo(this, d, QStringLiteral("Label9"), QStringLiteral("Valor"), 314, 8);
    DBEdit7 = Campo(this, d, QStringLiteral("DBEdit7"), ds, QStringLiteral("VALOR"), 314, 24, 110);
    Rotulo(this, d, QStringLiteral("Label10"), QStringLiteral("Moeda"), 436, 8);
    DBEdit4 = Campo(this, d, QStringLiteral("DBEdit4"), ds, QStringLiteral("CODIGO_INDICE"), 436, 24, 50);
    b_indice = Botao(this, d, QStringLiteral("b_indice"), QStringLiteral("..."), 488, 24);
    Rotulo(this, d, QStringLiteral("Label11"), QStringLiteral("Multa"), 8, 56);
    DBEdit8 = Campo(this, d, QStringLiteral("DBEdit8"), ds, QStringLiteral("MULTA"), 8, 72);
    dbMultaPerc =
        Campo(this, d, QStringLiteral("dbMultaPerc"), ds, QStringLiteral("JUROS_MULTA"), 100, 72, 50);
    Rotulo(this, d, QStringLiteral("Label12"), QStringLiteral("Mora Diária"), 160, 56);
    DBEdit9 = Campo(this, d, QStringLiteral("DBEdit9"), ds, QStringLiteral("MORA_DIARIA"), 160, 72);
    dbMoraPerc = Campo(this, d, QStringLiteral("dbMoraPerc"), ds, QStringLiteral("JUROS_MORA"), 252, 72, 50);
    Rotulo(this, d, QStringLiteral("Label13"), QStringLiteral("Valor Juros"), 312, 56);
    DBEdit12 = Campo(this, d, QStringLiteral("DBEdit12"), ds, QStringLiteral("VALOR_JUROS"), 312, 72);
    Rotulo(this, d, QStringLiteral("Label14"), QStringLiteral("Desconto"), 8, 104);
    AdrockDBCalcEdit4 =
        Campo(this, d, QStringLiteral("AdrockDBCalcEdit4"), ds, QStringLiteral("DESCONTO"), 8, 120);
    // The stored sign decides how DESCONTO is read: ValorLiquidoTitulo treats "$" as an amount and
    // anything else, a blank included, as a percentage.
    DBComboBox1 = Make<TDBComboBox>(this, QStringLiteral("DBComboBox1"), d);
    DBComboBox1->SetDataSource(ds);
    DBComboBox1->SetDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    DBComboBox1->Items()->Assign(QStringList{QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->SetBounds(100, 120, 40, 21);
    Rotulo(this, d, QStringLiteral("Label15"), QStringLiteral("Até"), 150, 104);
    DBDateEdit4 = Data(this, d, QStringLiteral("DBDateEdit4"), ds, QStringLiteral("DATA_DESCONTO"), 150, 120);
    Rotulo(this, d, QStringLiteral("Label16"), QStringLiteral("Desconto Diário"), 252, 104);
    DBEdit16 = Campo(this, d, QStringLiteral("DBEdit16"), ds, QStringLiteral("DESCONTO_DIARIO"), 252, 120);
    Rotulo(this, d, QStringLiteral("Label17"), QStringLiteral("Despesas"), 352, 104);
    DBEdit14 = Campo(this, d, QStringLiteral("DBEdit14"), ds, QStringLiteral("DESPESAS"), 352, 120);
    Rotulo(this, d, QStringLiteral("Label18"), QStringLiteral("Nº Título Banco"), 8, 152);
    DBEdit11 =
        Campo(this, d, QStringLiteral("DBEdit11"), ds, QStringLiteral("NUMERO_TITULO_BANCO"), 8, 168, 140);
    Rotulo(this, d, QStringLiteral("Label19"), QStringLiteral("Banco Portador"), 160, 152);
    DBEdit10 = Campo(this, d, QStringLiteral("DBEdit10"), ds, QStringLiteral("CODIGO_BANCO"), 160, 168, 50);
    b_Banco = Botao(this, d, QStringLiteral("b_Banco"), QStringLiteral("..."), 212, 168);
    Rotulo(this, d, QStringLiteral("Label20"), QStringLiteral("Taxa de Boleto"), 250, 152);
    dbEdtTaxaBoleto =
        Campo(this, d, QStringLiteral("dbEdtTaxaBoleto"), ds, QStringLiteral("TAXA_BOLETO"), 250, 168);
    Rotulo(this, d, QStringLiteral("Label21"), QStringLiteral("Valor Atualizado"), 560, 8);
    DBText_ValorAtualizado = Make<TDBText>(this, QStringLiteral("DBText3"), d);
    DBText_ValorAtualizado->SetDataSource(ds);
    DBText_ValorAtualizado->SetDataField(QStringLiteral("VALOR_ATUALIZADO"));
    DBText_ValorAtualizado->SetBounds(560, 24, 110, 17);
    Label45 = Rotulo(this, d, QStringLiteral("Label45"), QStringLiteral("Cotação Dia"), 680, 8);
    DBText28 = Make<TDBText>(this, QStringLiteral("DBText28"), d);
    DBText28->SetDataSource(ds);
    DBText28->SetDataField(QStringLiteral("COTACAO_DIA"));
    DBText28->SetBounds(680, 24, 170, 17);
    // Holds the date and amount of the exchange closing. MostraFechamentoCambio shows it for a
    // title in a foreign currency; when it hides the panel on a title being edited, it also clears
    // the two fields.
    pnlFechamentoCambio = Make<TPanel>(this, QStringLiteral("pnlFechamentoCambio"), d);
    pnlFechamentoCambio->SetBounds(560, 56, 300, 50);
    Rotulo(this, pnlFechamentoCambio, QStringLiteral("Label22"), QStringLiteral("Fechamento Câmbio"), 4, 4);
    cxDBDateEdit1 = Data(this, pnlFechamentoCambio, QStringLiteral("cxDBDateEdit1"), ds,
                         QStringLiteral("DATA_FECHAMENTO_CAMBIO"), 4, 22);
    DBEdit3 = Campo(this, pnlFechamentoCambio, QStringLiteral("DBEdit3"), ds,
                    QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), 100, 22);
    Rotulo(this, d, QStringLiteral("Label23"), QStringLiteral("Observação"), 8, 200);
    edmObservacao = Make<TDBMemo>(this, QStringLiteral("edmObservacao"), d);
    edmObservacao->SetDataSource(ds);
    edmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    edmObservacao->SetMaxLength(1024);
    edmObservacao->SetBounds(8, 216, 420, 80);
    Rotulo(this, d, QStringLiteral("Label24"), QStringLiteral("Observação Pagamento Eletrônico"), 440, 200);
    edmObservacaoPagEletronico = Make<TDBMemo>(this, QStringLiteral("edmObservacaoPagEletronico"), d);
    edmObservacaoPagEletronico->SetDataSource(ds);
    edmObservacaoPagEletronico->SetDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    edmObservacaoPagEletronico->SetMaxLength(40);
    edmObservacaoPagEletronico->SetBounds(440, 216, 300, 40);

    // "Favorecido"
    Rotulo(this, tbFavorecido, QStringLiteral("Label25"), QStringLiteral("Favorecido"), 8, 8);
    edtFavorecido = Campo(this, tbFavorecido, QStringLiteral("edtFavorecido"), ds,
                          QStringLiteral("CODIGO_FAVORECIDO"), 8, 24);
    btnFavorecido =
        Botao(this, tbFavorecido, QStringLiteral("btnFavorecido"), QStringLiteral("..."), 100, 24);
    lblCNPJ = Rotulo(this, tbFavorecido, QStringLiteral("lblCNPJ"), QStringLiteral("CNPJ"), 8, 56);
    // Five read-only texts that edtFavorecidoExit fills from the payee's bank account. They are
    // cleared together when no account matches, so a column added here needs adding to that list
    // too.
    for (auto [n, campo, y] :
         {std::tuple{"DBText4", "RAZAO_FAVORECIDO", 24}, std::tuple{"DBText5", "CGC_FAVORECIDO", 72},
          std::tuple{"DBText6", "BANCO_FAV", 96}, std::tuple{"DBText7", "CODIGO_AGENCIA_FAV", 120},
          std::tuple{"DBText8", "CONTA_CORRENTE_FAV", 144}}) {
        auto *t = Make<TDBText>(this, QString::fromLatin1(n), tbFavorecido);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        t->SetBounds(140, y, 360, 17);
    }

    // cost lines
    Q_Custo_Titulo_Pagar = NovaQuery(
        QStringLiteral("Q_Custo_Titulo_Pagar"),
        {QStringLiteral("SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.VALOR,"),
         QStringLiteral("  C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.OBSERVACAO, C.ID_HISTORICO, C.ORIGEM,"),
         QStringLiteral("  CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN NULL ELSE '(' || "
                        "TRIM(CAST(O.CODIGO_OBJETO_CUSTO AS varchar))"),
         QStringLiteral("    || ') ' || TRIM(O.DESCRICAO) END AS DESCRICAO_OBJETO_CUSTO,"),
         QStringLiteral("  '(' || TRIM(CAST(E.CODIGO_EMPENHO AS varchar)) || ') ' || TRIM(E.DESCRICAO) AS "
                        "DESCRICAO_EMPENHO,"),
         QStringLiteral("  H.CODIGO_HISTORICO, H.DESCRICAO AS DESCRICAO_HISTORICO"),
         QStringLiteral("  FROM VORNA_FIN.CUSTO_TITULO_PAGAR C"),
         QStringLiteral("  JOIN VORNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
         QStringLiteral(
             "  LEFT JOIN VORNA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"),
         QStringLiteral("  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"),
         QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(" ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR")});
    // Edits to cost lines stay in memory until ApplyUpdates. The select joins commitment, cost
    // object and history for their descriptions, so the data set cannot write itself back; the
    // update object below says how each change reaches CUSTO_TITULO_PAGAR alone.
    Q_Custo_Titulo_Pagar->CachedUpdates = true;
    Upd_Custo_Titulo_Pagar = new data::TUpdateSQL();
    // A blank amount is stored as zero, so the lines can be summed without a null among them.
    // ORIGEM is read by the select but is written by neither the insert nor the update.
    Upd_Custo_Titulo_Pagar->InsertSQL
        << QStringLiteral(
               "INSERT INTO VORNA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,")
        << QStringLiteral("  CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO)")
        << QStringLiteral("VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, "
                          ":CODIGO_EMPENHO,")
        << QStringLiteral("  COALESCE(CAST(:VALOR AS numeric), 0), :OBSERVACAO, :ID_HISTORICO)");
    // The OLD_ parameter carries the key the line had when it was read, so the right record is
    // found even if the key field has since been changed in memory.
    Upd_Custo_Titulo_Pagar->ModifySQL
        << QStringLiteral(
               "UPDATE VORNA_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,")
        << QStringLiteral("  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,")
        << QStringLiteral("  VALOR = COALESCE(CAST(:VALOR AS numeric), 0), OBSERVACAO = :OBSERVACAO, "
                          "ID_HISTORICO = :ID_HISTORICO")
        << QStringLiteral(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR");
    Upd_Custo_Titulo_Pagar->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR");
    Q_Custo_Titulo_Pagar->UpdateObject = Upd_Custo_Titulo_Pagar;
    DS_Custo_Titulo_Pagar = Fonte(Q_Custo_Titulo_Pagar);
    // Sums the lines against the stored amount of the title, not the one being typed. A title of
    // 1000.00 with lines of 600.00 and 150.00 gives VALOR_DISTRIBUIDO 750.00 and A_DISTRIBUIR
    // 250.00. With no cost line the join finds nothing and GROUP BY returns no row at all, so
    // readers must test for an empty result before taking A_DISTRIBUIR.
    Q_Total_Custo = NovaQuery(
        QStringLiteral("Q_Total_Custo"),
        {QStringLiteral("SELECT /*PRG #4044*/ SUM(C.VALOR) AS VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) AS "
                        "A_DISTRIBUIR"),
         QStringLiteral("  FROM VORNA_FIN.CUSTO_TITULO_PAGAR C JOIN VORNA_FIN.TITULO_PAGAR T"),
         QStringLiteral("    ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR GROUP BY T.VALOR")});
    DS_Total_Custo = Fonte(Q_Total_Custo);
    DBGrid2 = Grade(
        this, TabSheet2, QStringLiteral("DBGrid2"), DS_Custo_Titulo_Pagar,
        {{"VALOR", "Valor"}, {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo"}, {"DESCRICAO_EMPENHO", "Empenho"}});
    b_adiciona =
        Botao(this, TabSheet2, QStringLiteral("b_adiciona"), QStringLiteral("A&diciona"), 4, 272, 80);
    b_modifica =
        Botao(this, TabSheet2, QStringLiteral("b_modifica"), QStringLiteral("M&odifica"), 88, 272, 80);
    b_exclui = Botao(this, TabSheet2, QStringLiteral("b_exclui"), QStringLiteral("E&xclui"), 172, 272, 80);
    // A plain label despite its name: it is not bound to a field. The AfterOpen of Q_Total_Custo
    // writes the amount still to distribute into it.
    DBText12 = Rotulo(this, TabSheet2, QStringLiteral("DBText12"), QString(), 400, 276);
    // Holds the apportionment table's number and its buttons. It stays hidden until FormShow finds
    // plano_contas_unificado set to 1.
    Panel12 = Make<TPanel>(this, QStringLiteral("Panel12"), TabSheet2);
    Panel12->SetBounds(500, 268, 360, 30);
    Rotulo(this, Panel12, QStringLiteral("Label43"), QStringLiteral("Tabela"), 4, 8);
    Edit2 = Make<TEdit>(this, QStringLiteral("Edit2"), Panel12);
    Edit2->SetBounds(50, 4, 60, 21);
    SpeedButton4 = Botao(this, Panel12, QStringLiteral("SpeedButton4"), QStringLiteral("..."), 112, 4);
    SpeedButton5 = Botao(this, Panel12, QStringLiteral("SpeedButton5"), QStringLiteral("Aplica"), 138, 4, 50);
    Label44 = Rotulo(this, Panel12, QStringLiteral("Label44"), QString(), 192, 8);
    Panel12->SetVisible(false);
    SpeedButton4->OnClick = [this](TObject *s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TObject *s) { SpeedButton5Click(s); };
    Edit2->OnExit = [this](TObject *s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) SpeedButton4->Click();
    };

    // modality lines: the modality screen edits them
    Q_Titulo_Modalidade =
        NovaQuery(QStringLiteral("Q_Titulo_Modalidade"),
                  {QStringLiteral("SELECT /*PRG #4044*/ M.* FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M"),
                   QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                   QStringLiteral(" ORDER BY M.ID_TITULO_PAGAR_MODALIDADE")});
    // Held in memory like the cost lines, but with no update object set here. FormShow and a visit
    // to the tab reopen it, so changes still pending at that moment do not outlive the reopening.
    Q_Titulo_Modalidade->CachedUpdates = true;
    DS_Titulo_Modalidade = Fonte(Q_Titulo_Modalidade);
    // With no GROUP BY the sum comes back as one row even for a title without modality lines, and
    // COALESCE makes that row zero. Readers need no test for an empty result, unlike with
    // Q_Total_Custo.
    Q_Total_Modalidade =
        NovaQuery(QStringLiteral("Q_Total_Modalidade"),
                  {QStringLiteral("SELECT /*PRG #4044*/ COALESCE(SUM(M.VALOR), 0) AS VALOR_TOTAL FROM "
                                  "VORNA_FIN.TITULO_PAGAR_MODALIDADE M"),
                   QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    DBGrid3 = Grade(this, TabSheet4, QStringLiteral("DBGrid3"), DS_Titulo_Modalidade,
                    {{"CODIGO_BANCO_MODALIDADE", "Banco"},
                     {"MODALIDADE_PAGAMENTO", "Modalidade"},
                     {"DESCRICAO_MODALIDADE", "Descrição"},
                     {"VALOR", "Valor"}});
    // The three modality buttons get no handler in this constructor. FormCreate passes the
    // finished form to the function stored in LigacaoModalidade, which can attach them.
    SpeedButton1 =
        Botao(this, TabSheet4, QStringLiteral("SpeedButton1"), QStringLiteral("Ad&iciona"), 4, 272, 80);
    SpeedButton2 =
        Botao(this, TabSheet4, QStringLiteral("SpeedButton2"), QStringLiteral("&Modifica"), 88, 272, 80);
    SpeedButton3 =
        Botao(this, TabSheet4, QStringLiteral("SpeedButton3"), QStringLiteral("Excl&ui"), 172, 272, 80);

    // Has to run before the handler block below, which sets events on b_imprimir and DBGrid1; both
    // are created in there.
    CriaHistoricoPagamento();
    Q_HistoricoCancelamento = NovaQuery(
        QStringLiteral("Q_HistoricoCancelamento"),
        {QStringLiteral("SELECT /*PRG #4044*/ DATA_CRIACAO, DATA, USUARIO, VALOR FROM "
                        "VORNA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA"),
         QStringLiteral(
             " WHERE TIPO = 'P' AND ID_DOCUMENTO = :SEQUENCIAL_TITULO_PAGAR ORDER BY DATA_CRIACAO DESC")});
    DS_HistoricoCancelamento = Fonte(Q_HistoricoCancelamento);
    DBGrid5 = Grade(
        this, tbHistoricoCancelamentoBaixa, QStringLiteral("DBGrid5"), DS_HistoricoCancelamento,
        {{"DATA_CRIACAO", "Cancelamento"}, {"USUARIO", "Usuário"}, {"DATA", "Baixa"}, {"VALOR", "Valor"}});
    // Puts a made-up "Criação" row in front of the approval records. It carries ID 1 and the rows
    // sort by ID, then by date, so with approvals numbered 57 and 58 the creation comes first. The
    // title's key occurs in both halves of the union under one parameter name, so one value serves
    // both.
    Q_HistoricoAprovacao = NovaQuery(
        QStringLiteral("Q_HistoricoAprovacao"),
        {QStringLiteral("SELECT /*PRG #4044*/ * FROM (SELECT 'C' AS TIPO, 'Criação' AS TIPO_DESCRICAO, "
                        "T.USUARIO_CRIACAO AS USUARIO,"),
         QStringLiteral("    CAST(T.DATA_CRIACAO AS timestamp) AS DATA, 1 AS ID"),
         QStringLiteral(
             "    FROM VORNA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(
             "  UNION ALL SELECT A.TIPO, CASE A.TIPO WHEN 'V' THEN 'Visto' WHEN 'A' THEN 'Aprovação'"),
         QStringLiteral("    WHEN 'R' THEN 'Redirecionada' WHEN 'N' THEN 'Não Aprovado' ELSE 'Pendente' END, "
                        "A.USUARIO, A.DATA,"),
         QStringLiteral("    A.ID_TITULO_PAGAR_APROVACAO FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A"),
         QStringLiteral(
             "   WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) H ORDER BY H.ID, H.DATA")});
    DS_HistoricoAprovacao = Fonte(Q_HistoricoAprovacao);
    DBGrid6 = Grade(this, tbsHistoricoAprovacao, QStringLiteral("DBGrid6"), DS_HistoricoAprovacao,
                    {{"TIPO_DESCRICAO", "Tipo"}, {"USUARIO", "Usuário"}, {"DATA", "Data"}});
    // The highest number of approvals that any matching company asks for. A null or zero company
    // matches all of them. An aggregate without GROUP BY returns one row, so FormShow reads the
    // field without testing for an empty result; more than 1 shows the approval history tab.
    Q_Parametros = NovaQuery(
        QStringLiteral("Q_Parametros"),
        {QStringLiteral(
             "SELECT /*PRG #4044*/ MAX(COALESCE(QTDE_APROVACAO_FINANCEIRA, 1)) AS QTDE_APROVACAO_FINANCEIRA"),
         QStringLiteral(
             "  FROM VORNA_FIN.PARAMETROS WHERE (COALESCE(CAST(:CODIGO_EMPRESA AS numeric), 0) = 0"),
         QStringLiteral("     OR CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))")});
    // The database computes the updated amount from the stored title on the server's date. Edits
    // not yet saved do not count, and a title not yet inserted gives no row, which
    // Calcula_Valor_Liquido allows for.
    Q_ValorAtualizado = NovaQuery(
        QStringLiteral("Q_ValorAtualizado"),
        {QStringLiteral("SELECT /*PRG #4044*/ PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR,"),
         QStringLiteral("  CAST(VORNA.DATA_SERVIDOR() AS date)) AS VALOR_ATUALIZADO"),
         QStringLiteral(
             "  FROM VORNA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});

    // occurrences, newest first
    Q_HistoricoOcorrencia = NovaQuery(
        QStringLiteral("Q_HistoricoOcorrencia"),
        {QStringLiteral(
             "SELECT /*PRG #4044*/ H.*, O.DESCRICAO AS DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,"),
         QStringLiteral("  SUBSTR(H.OBSERVACAO, 1, 250) AS OBSERVACAO_MOSTRAR, L.ID_OCORRENCIA_LOGISTICA"),
         QStringLiteral("  FROM VORNA_FIN.HISTORICO_OCORRENCIA H"),
         QStringLiteral(
             "  LEFT JOIN VORNA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = "
                        "H.ID_HISTORICO_OCORRENCIA"),
         QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY H.DATA_CRIACAO DESC, H.ID_HISTORICO_OCORRENCIA DESC")});
    // Cached, because the select brings the occurrence's description and the logistics key from
    // other tables; the update object below writes HISTORICO_OCORRENCIA alone.
    Q_HistoricoOcorrencia->CachedUpdates = true;
    Upd_HistoricoOcorrencia = new data::TUpdateSQL();
    Upd_HistoricoOcorrencia->InsertSQL
        << QStringLiteral(
               "INSERT INTO VORNA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR,")
        << QStringLiteral("  SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)")
        << QStringLiteral("VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR,")
        << QStringLiteral("  CAST(:DATA AS date), :USUARIO, :COMPLEMENTO, :OBSERVACAO, CAST(:DATA_CRIACAO AS "
                          "timestamp))");
    // DATA_CRIACAO is written by the insert and left out here, so editing an occurrence does not
    // move it in the list, which is sorted by that moment.
    Upd_HistoricoOcorrencia->ModifySQL
        << QStringLiteral(
               "UPDATE VORNA_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,")
        << QStringLiteral("  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = CAST(:DATA AS date), "
                          "USUARIO = :USUARIO,")
        << QStringLiteral("  COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO")
        << QStringLiteral(" WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA");
    Upd_HistoricoOcorrencia->DeleteSQL
        << QStringLiteral("DELETE FROM VORNA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = "
                          ":OLD_ID_HISTORICO_OCORRENCIA");
    Q_HistoricoOcorrencia->UpdateObject = Upd_HistoricoOcorrencia;
    DS_HistoricoOcorrencia = Fonte(Q_HistoricoOcorrencia);
    DBGrid4 = Grade(this, TabSheet5, QStringLiteral("DBGrid4"), DS_HistoricoOcorrencia,
                    {{"ID_HISTORICO_OCORRENCIA", "Id"},
                     {"DATA", "Data"},
                     {"USUARIO", "Usuário"},
                     {"ID_OCORRENCIA_PAGAR", "Ocorrência"},
                     {"DESCRICAO_OCORRENCIA", "Descrição"},
                     {"COMPLEMENTO", "Complemento"},
                     {"OBSERVACAO_MOSTRAR", "Observação"}});
    b_add_ocorrencia =
        Botao(this, TabSheet5, QStringLiteral("b_add_ocorrencia"), QStringLiteral("Adiciona"), 4, 272, 80);
    b_del_ocorrencia =
        Botao(this, TabSheet5, QStringLiteral("b_del_ocorrencia"), QStringLiteral("Exclui"), 88, 272, 80);

    // attachments: the file's content is written apart from the row
    Q_TituloPagarAnexos = NovaQuery(
        QStringLiteral("Q_TituloPagarAnexos"),
        {QStringLiteral(
             "SELECT /*PRG #4044*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO"),
         QStringLiteral(
             "  FROM VORNA_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(" ORDER BY ID_TITULO_PAGAR_ANEXOS")});
    // The rows hold the description and file name, not the content, so opening the tab stays cheap
    // however large the files are. AbreAnexo passes the key when a file is to be opened.
    Q_TituloPagarAnexos->CachedUpdates = true;
    UPD_TituloPagarAnexos = new data::TUpdateSQL();
    UPD_TituloPagarAnexos->InsertSQL
        << QStringLiteral(
               "INSERT INTO VORNA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,")
        << QStringLiteral("  DESCRICAO, NOME_ARQUIVO) VALUES (:ID_TITULO_PAGAR_ANEXOS, "
                          ":SEQUENCIAL_TITULO_PAGAR, :DESCRICAO,")
        << QStringLiteral("  :NOME_ARQUIVO)");
    UPD_TituloPagarAnexos->ModifySQL
        << QStringLiteral(
               "UPDATE VORNA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,")
        << QStringLiteral("  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO,")
        << QStringLiteral(
               "  NOME_ARQUIVO = :NOME_ARQUIVO WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS");
    UPD_TituloPagarAnexos->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = "
        ":OLD_ID_TITULO_PAGAR_ANEXOS");
    Q_TituloPagarAnexos->UpdateObject = UPD_TituloPagarAnexos;
    DS_TituloPagarAnexos = Fonte(Q_TituloPagarAnexos);
    cxGridAnexos = Grade(this, tabAnexos, QStringLiteral("cxGridAnexos"), DS_TituloPagarAnexos,
                         {{"DESCRICAO", "Descrição"}, {"NOME_ARQUIVO", "Arquivo"}});
    B_AdicionaAnexos =
        Botao(this, tabAnexos, QStringLiteral("B_AdicionaAnexos"), QStringLiteral("&Adiciona"), 4, 272, 80);
    B_AdicionaAnexos->SetHint(QStringLiteral("Adiciona Anexo"));
    B_ModificaAnexos =
        Botao(this, tabAnexos, QStringLiteral("B_ModificaAnexos"), QStringLiteral("&Modifica"), 88, 272, 80);
    B_ModificaAnexos->SetHint(QStringLiteral("Modifica Anexo"));
    B_ExcluiAnexos =
        Botao(this, tabAnexos, QStringLiteral("B_ExcluiAnexos"), QStringLiteral("E&xclui   "), 172, 272, 80);
    B_ExcluiAnexos->SetHint(QStringLiteral("Exclui Anexo"));

    // Must come before the handlers: it creates SpeedButton6, B_AnexosNotaEntrada and the queries
    // of the origin tabs, which the block below refers to.
    CriaAbasOrigem();

    // handlers
    b_parcela->OnClick = [this](TObject *s) { b_parcelaClick(s); };
    // Remembers the choice in force when the user enters the group. RG_OrigemClick goes back to it
    // when the new choice is closed or the user keeps the linked invoices.
    RG_Origem->OnEnter = [this](TObject *) { oldOrigem = RG_Origem->ItemIndex(); };
    RG_Origem->OnExit = [this](TObject *) {
        // leaving a contract origin goes to the contract (once: moving the
        // focus from here leaves the group again)
        if (saindoOrigem_ || RG_Origem->Value() != QLatin1String("T") || !MainTable || !MainTable->Active() ||
            MainTable->FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() != 0 || !DBEdit18->CanFocus())
            return;
        saindoOrigem_ = true;
        DBEdit18->SetFocus();
        saindoOrigem_ = false;
    };
    B_Contrato->OnClick = [this](TObject *s) { B_ContratoClick(s); };
    b_Empresa->OnClick = [this](TObject *s) { b_EmpresaClick(s); };
    B_Local->OnClick = [this](TObject *s) { B_LocalClick(s); };
    b_Banco->OnClick = [this](TObject *s) { b_BancoClick(s); };
    b_indice->OnClick = [this](TObject *s) { b_indiceClick(s); };
    btnFavorecido->OnClick = [this](TObject *s) { btnFavorecidoClick(s); };
    // F3 in a field presses its lookup
    for (const auto &[campo, botao] : std::initializer_list<std::pair<TWinControl *, TSpeedButton *>>{
             {DBEdit20, b_Empresa}, {DBEdit13, B_Local}, {DBEdit15, B_Especie}, {DBEdit2, b_Fornecedor},
             {DBEdit10, b_Banco}, {DBEdit4, b_indice}, {edtFavorecido, btnFavorecido}, {DBEdit18, B_Contrato},
             {dbdtDocumento, b_Matricula}})
        campo->OnKeyDown = [b = botao](TObject *, Word &Key, TShiftState) {
            // The button's state is tested because the key reaches the field even when its lookup
            // is switched off. The button is captured under a name of its own, as a structured
            // binding could not be captured directly before C++20.
            if (Key == VK_F3 && b->Enabled()) b->Click();
        };
    DBEdit18->OnExit = [this](TObject *s) { DBEdit18Exit(s); };
    b_Matricula->OnClick = [this](TObject *s) { b_MatriculaClick(s); };
    RG_Origem->OnClick = [this](TObject *s) { RG_OrigemClick(s); };
    RG_Origem->OnChange = [this](TObject *) { RG_OrigemChange(); };
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](TObject *s) { DBEdit2Exit(s); };
    DBEdit15->OnExit = [this](TObject *s) { DBEdit15Exit(s); };
    DBEdit20->OnExit = [this](TObject *s) { DBEdit20Exit(s); };
    DBEdit13->OnExit = [this](TObject *s) { DBEdit13Exit(s); };
    DBEdit4->OnExit = [this](TObject *s) { DBEdit4Exit(s); };
    DBEdit7->OnExit = [this](TObject *s) { DBEdit7Exit(s); };
    // The exchange closing amount runs the same rule as the title's amount: cost generation,
    // percentages and, for a new title, the converted values.
    DBEdit3->OnExit = [this](TObject *s) { DBEdit7Exit(s); };
    DBEdit10->OnExit = [this](TObject *s) { DBEdit10Exit(s); };
    dbMultaPerc->OnExit = [this](TObject *s) { dbMultaPercExit(s); };
    dbMoraPerc->OnExit = [this](TObject *s) { dbMoraPercExit(s); };
    DBEdit12->OnExit = [this](TObject *s) { DBEdit12Exit(s); };
    // A daily interest typed by hand is taken as it stands and goes straight to the net value; it
    // does not clear VALOR_JUROS, which dbMoraPercExit does.
    DBEdit9->OnExit = [this](TObject *) { Calcula_Valor_Liquido(); };
    DBEdit16->OnExit = [this](TObject *s) { DBEdit16Exit(s); };
    AdrockDBCalcEdit4->OnExit = [this](TObject *s) { AdrockDBCalcEdit4Exit(s); };
    DBComboBox1->OnExit = [this](TObject *s) { AdrockDBCalcEdit4Exit(s); };
    // Leaving the fine runs the discount-date rule, which ends in the recalculation the fine needs
    // and also checks the limit date against the due date on the way.
    DBEdit8->OnExit = [this](TObject *s) { DBDateEdit4Exit(s); };
    DBDateEdit4->OnExit = [this](TObject *s) { DBDateEdit4Exit(s); };
    DBDateEdit2->OnExit = [this](TObject *s) { DBDateEdit2Exit(s); };
    DBDateEdit3->OnExit = [this](TObject *s) { DBDateEdit3Exit(s); };
    // A fee of zero skips the recalculation, so the net value is not refreshed here when the fee
    // is erased; it is refreshed by the next field that recalculates.
    dbEdtTaxaBoleto->OnExit = [this](TObject *) {
        if (basecomum::EmEdicao(MainTable) &&
            !MainTable->FieldByName(QStringLiteral("TAXA_BOLETO")).AsCurrency().IsZero())
            Calcula_Valor_Liquido();
    };
    edtFavorecido->OnExit = [this](TObject *s) { edtFavorecidoExit(s); };
    b_Fornecedor->OnClick = [this](TObject *s) { b_FornecedorClick(s); };
    B_Especie->OnClick = [this](TObject *s) { B_EspecieClick(s); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    b_adiciona->OnClick = [this](TObject *s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TObject *s) { b_excluiClick(s); };
    // Double-click does what the Modify button does. The handler tests the button's state itself,
    // so a locked distribution cannot be opened through the grid or the context menu either.
    DBGrid2->OnDblClick = [this](TObject *s) { b_modificaClick(s); };
    Adiciona1->OnClick = [this](TObject *s) { b_adicionaClick(s); };
    Modifica1->OnClick = [this](TObject *s) { b_modificaClick(s); };
    Exclui1->OnClick = [this](TObject *s) { b_excluiClick(s); };
    b_add_ocorrencia->OnClick = [this](TObject *s) { b_add_ocorrenciaClick(s); };
    b_del_ocorrencia->OnClick = [this](TObject *s) { b_del_ocorrenciaClick(s); };
    DBGrid4->OnCellClick = [this](TColumn *c) { DBGrid4CellClick(c); };
    B_AdicionaAnexos->OnClick = [this](TObject *s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](TObject *s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](TObject *s) { B_ExcluiAnexosClick(s); };
    cxGridAnexos->OnDblClick = [this](TObject *s) { B_ModificaAnexosClick(s); };
    // A click on the file name opens the file; a click on the other column just selects the row.
    // The column may be null, and its name is compared without regard to case.
    cxGridAnexos->OnCellClick = [this](TColumn *c) {
        if (c && c->FieldName().compare(QLatin1String("NOME_ARQUIVO"), Qt::CaseInsensitive) == 0)
            AbreAnexo(c);
    };
    B_AnexosNotaEntrada->OnClick = [this](TObject *s) { B_AnexosNotaEntradaClick(s); };
    SpeedButton6->OnClick = [this](TObject *s) { SpeedButton6Click(s); };
    b_imprimir->OnClick = [this](TObject *s) { b_imprimirClick(s); };
    DBGrid1->OnDrawColumnCell = [this](TObject *s, TGridDrawCell &c) { DBGrid1DrawColumnCell(s, c); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    // Gives Commit to the form's save hook. Gravar does not depend on the hook and calls Commit
    // itself, between sending the row and confirming it.
    OnCommit = [this](bool exclusao) { Commit(exclusao); };
    // Modify and Delete need a row to act on. Testing after every opening also covers the case of
    // the last attachment having just been deleted.
    Q_TituloPagarAnexos->AfterOpen = [this](data::TDataSet *d) {
        B_ModificaAnexos->SetEnabled(!d->IsEmpty());
        B_ExcluiAnexos->SetEnabled(!d->IsEmpty());
    };
    // No row means no cost line, so the title's whole amount is still to be distributed. A title
    // of 1000.00 shows 1000.00 here, and 250.00 once its lines add up to 750.00.
    Q_Total_Custo->AfterOpen = [this](data::TDataSet *d) {
        const Currency resto = d->IsEmpty() ? MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency()
                                            : d->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsCurrency();
        DBText12->SetCaption(titulos::FormataValor(resto));
    };
    // Moving in the cost grid runs the total again, and its own AfterOpen refreshes the label.
    // Each move therefore costs one query, and MainTable has to be open to supply the key.
    Q_Custo_Titulo_Pagar->AfterScroll = [this](data::TDataSet *) {
        if (MainTable && MainTable->Active())
            Reabre(Q_Total_Custo, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                   MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    };
}

// ---------------------------------------------------------------- origin tabs

void TF_Titulo_Pagar_Detalhe::CriaAbasOrigem() {
    // invoices of the title: the one it names, those tied by due dates and
    // those of a cattle settlement one of whose payment forms is the title
    const QString ordens = QStringLiteral(
        "  COALESCE(SUBSTR((SELECT STRING_AGG(CAST(OC.NUMERO_ORDEM_COMPRA AS varchar) || '/' ||"
        " CAST(OC.ANO_ORDEM_COMPRA AS varchar), ', ' ORDER BY OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA)"
        " FROM VORNA_MAT.ORDEM_COMPRA_ENTREGUE OC WHERE OC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),"
        " 1, 250), '0') AS ORDEM_COMPRA");
    // Keeps the first two branches of the invoice query away from titles that are a payment form
    // of a cattle settlement; the third branch lists those. Without it one invoice could appear
    // twice with different amounts, since UNION drops a row only when every column is equal.
    const QString semAcerto = QStringLiteral(
        "   AND NOT EXISTS (SELECT 1 FROM VORNA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR ="
        " :SEQUENCIAL_TITULO_PAGAR)");
    // Three sources, one branch each: the invoice the title names, if that invoice has no due
    // dates; the invoices tied by due dates; and those of a settlement. The advance column differs
    // by branch. In the second it sums the due dates paid by advance titles: an invoice with
    // 300.00 paid by an advance and 700.00 by another title shows 300.00. UNION matches columns by
    // position, so a column added to one branch goes in the same place in the others.
    Q_NotaEntrada = NovaQuery(
        QStringLiteral("Q_NotaEntrada"),
        {QStringLiteral("SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, "
                        "N.DATA_ENTRADA,"),
         QStringLiteral("  N.DATA_EMISSAO, CAST(C.NUMERO AS varchar) || ' - ' || C.DESCRICAO AS "
                        "DESC_CATEGORIA, N.VALOR_TOTAL,"),
         QStringLiteral("  N.VALOR_TOTAL AS VALOR_PAGO,"),
         QStringLiteral("  CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM VORNA_MAT.VENCIMENTOS_NOTA VT"),
         QStringLiteral("    WHERE VT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) THEN T.VALOR ELSE 0 "
                        "END AS ADIANTAMENTO,"),
         ordens,
         QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR T JOIN VORNA_MAT.NOTA_ENTRADA N ON "
                        "N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = "
                        "N.ID_CATEGORIA_NOTA_ENTRADA"),
         QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VORNA_MAT.VENCIMENTOS_NOTA V WHERE "
                        "V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)"),
         semAcerto,
         QStringLiteral("UNION"),
         QStringLiteral("SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, "
                        "N.DATA_ENTRADA, N.DATA_EMISSAO,"),
         QStringLiteral("  CAST(C.NUMERO AS varchar) || ' - ' || C.DESCRICAO, N.VALOR_TOTAL, V.VALOR_PAGO,"),
         QStringLiteral("  (SELECT COALESCE(SUM(V2.VALOR_PAGO), 0) FROM VORNA_MAT.VENCIMENTOS_NOTA V2 JOIN "
                        "VORNA_FIN.TITULO_PAGAR T2"),
         QStringLiteral("     ON T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR WHERE "
                        "V2.SEQUENCIAL_NOTA_ENTRADA ="),
         QStringLiteral("     N.SEQUENCIAL_NOTA_ENTRADA AND T2.ORIGEM = 'A'),"),
         ordens,
         QStringLiteral("  FROM VORNA_MAT.VENCIMENTOS_NOTA V JOIN VORNA_MAT.NOTA_ENTRADA N ON "
                        "N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = "
                        "N.ID_CATEGORIA_NOTA_ENTRADA"),
         QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         semAcerto,
         QStringLiteral("UNION"),
         QStringLiteral("SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, "
                        "N.DATA_ENTRADA, N.DATA_EMISSAO,"),
         QStringLiteral("  CAST(C.NUMERO AS varchar) || ' - ' || C.DESCRICAO, N.VALOR_TOTAL, N.VALOR_TOTAL,"),
         QStringLiteral("  COALESCE(A.VALOR_ADIANTAMENTO, 0) * (SELECT COUNT(*) FROM VORNA_PEC.ACERTO_NOTA_FISCAL "
                        "AN2 WHERE AN2.ID_ACERTO = A.ID_ACERTO),"),
         QStringLiteral("  CAST(A.ID_ORDEM_COMPRA_GADO AS varchar) || ' - ' || "
                        "TO_CHAR(A.DATA_ACERTO, 'DD/MM/YYYY')"),
         QStringLiteral("  FROM VORNA_PEC.ACERTO A JOIN VORNA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = "
                        "A.ID_ACERTO"),
         QStringLiteral("  JOIN VORNA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = "
                        "AN.SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = "
                        "N.ID_CATEGORIA_NOTA_ENTRADA"),
         QStringLiteral(" WHERE EXISTS (SELECT 1 FROM VORNA_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.ID_ACERTO = "
                        "A.ID_ACERTO"),
         QStringLiteral("   AND AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)")});
    DS_NotaEntrada = Fonte(Q_NotaEntrada);
    gbNotaEntrada = Make<TGroupBox>(this, QStringLiteral("gbNotaEntrada"), TabSheet6);
    gbNotaEntrada->SetCaption(QStringLiteral("Nota Entrada"));
    gbNotaEntrada->SetBounds(0, 0, 872, 300);
    DBGridNota = Grade(this, gbNotaEntrada, QStringLiteral("DBGrid8"), DS_NotaEntrada,
                       {{"NOTA_ENTRADA", "Nota Entrada"},
                        {"ESPECIE", "Espécie"},
                        {"SERIE", "Série"},
                        {"DATA_ENTRADA", "Data Entrada"},
                        {"DATA_EMISSAO", "Data Emissão"},
                        {"DESC_CATEGORIA", "Categoria"},
                        {"VALOR_TOTAL", "Valor Total"},
                        {"VALOR_PAGO", "Valor Pago"},
                        {"ADIANTAMENTO", "Valor Adiantamento"},
                        {"ORDEM_COMPRA", "Ordem Compra"}});
    // Replaces the size given by Grade, which suits a whole page, with one that fits inside the
    // group box. ArrumaAbaNota changes it again for an advance.
    DBGridNota->SetBounds(4, 16, 860, 220);
    SpeedButton6 = Botao(this, gbNotaEntrada, QStringLiteral("SpeedButton6"), QStringLiteral("&Vencimentos"),
                         4, 242, 90);
    B_AnexosNotaEntrada = Botao(this, gbNotaEntrada, QStringLiteral("B_AnexosNotaEntrada"),
                                QStringLiteral(" &Anexos"), 98, 242, 80);
    lbTotalNotas = Rotulo(this, gbNotaEntrada, QStringLiteral("lbTotalNotas"), QString(), 700, 246);

    // what was paid with an advance, and its balance
    Q_TipoBaixa = NovaQuery(
        QStringLiteral("Q_TipoBaixa"),
        {QStringLiteral("SELECT /*PRG #4044*/ P.*, T.NUMERO_TITULO, T.DATA_BAIXA, F.RAZAO_SOCIAL"),
         QStringLiteral("  FROM VORNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P"),
         QStringLiteral("  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR"),
         QStringLiteral(" WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"),
         QStringLiteral(" ORDER BY P.SEQUENCIAL_TITULO_PAGAR, P.ID_COMPENSACAO_ADIANTAMENTO")});
    // Lists the titles written off with this advance. The parameter is the advance's own key, so
    // for a title that is not an advance the grid stays empty.
    DS_TipoBaixa = Fonte(Q_TipoBaixa);
    gbTipoBaixa = Make<TGroupBox>(this, QStringLiteral("gbTipoBaixa"), TabSheet6);
    gbTipoBaixa->SetCaption(QStringLiteral("Tipo Baixa"));
    // Starts at 132, where the shortened invoice group ends, and finishes at 302, just above the
    // totals panel at 304. ArrumaAbaNota uses the same 132, so these numbers change together.
    gbTipoBaixa->SetBounds(0, 132, 872, 170);
    DBGridTipoBaixa = Grade(this, gbTipoBaixa, QStringLiteral("DBGrid9"), DS_TipoBaixa,
                            {{"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                             {"NUMERO_TITULO", "Número"},
                             {"RAZAO_SOCIAL", "Fornecedor"},
                             {"DATA_BAIXA", "Data Baixa"},
                             {"VALOR_PAGO", "Valor Pago"}});
    DBGridTipoBaixa->SetBounds(4, 16, 860, 130);
    lbTotalTipoBaixa = Rotulo(this, gbTipoBaixa, QStringLiteral("lbTotalTipoBaixa"), QString(), 700, 150);

    // The balance of an advance: reimbursed, compensated by due dates, by
    // occurrence, by its one invoice, by write-offs, and the advance itself.
    const QString adto = QStringLiteral(
        "T.ORIGEM = 'A' AND COALESCE(T.SITUACAO_APROVACAO, 'N') <> 'R'"
        " AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.ADIANTAMENTO_FORNECEDOR AV JOIN VORNA_VEN.ADIANTAMENTO_VIAGEM VG"
        " ON VG.ID_ADIANTAMENTO_FORNECEDOR = AV.ID_ADIANTAMENTO_FORNECEDOR"
        " WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)");
    // Accepts the title when at least one cost line has a commitment. EXISTS does not multiply
    // rows, so a title with three such lines still enters the sum once; a join here would count
    // the compensation three times.
    const QString comEmpenho = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM VORNA_FIN.CUSTO_TITULO_PAGAR CE JOIN VORNA_GER.EMPENHO EE ON"
        " EE.CODIGO_EMPENHO = CE.CODIGO_EMPENHO WHERE CE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
    // The looser form of the condition: any cost line will do, with or without a commitment. The
    // branch for the advance occurrence uses it.
    const QString comCusto = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM VORNA_FIN.CUSTO_TITULO_PAGAR CE WHERE CE.SEQUENCIAL_TITULO_PAGAR ="
        " T.SEQUENCIAL_TITULO_PAGAR)");
    // Each branch yields rows of compensated or reimbursed value, and the outer select nets them.
    // An advance of 1000.00 with 400.00 compensated by due dates and 100.00 reimbursed shows SALDO
    // 500.00. UNION ALL matters: two due dates of 200.00 each are equal rows, and a plain UNION
    // would count one of them. The last branch adds a row of nulls, which SUM ignores, so an
    // untouched advance still appears with its full balance.
    Q_Total = NovaQuery(
        QStringLiteral("Q_Total"),
        {QStringLiteral("SELECT /*PRG #4044*/ X.VALOR_ADIANTAMENTO, COALESCE(SUM(X.COMPENSADO), 0) AS "
                        "T_COMPENSADO,"),
         QStringLiteral("  COALESCE(SUM(X.RESARCIDO), 0) AS T_RESARCIDO,"),
         QStringLiteral("  X.VALOR_ADIANTAMENTO - (COALESCE(SUM(X.COMPENSADO), 0) + COALESCE(SUM(X.RESARCIDO), "
                        "0)) AS SALDO"),
         QStringLiteral("FROM ("),
         // reimbursed by receivable titles
         QStringLiteral("  SELECT AF.VALOR_ADIANTAMENTO, 0 AS COMPENSADO,"),
         QStringLiteral("    R.VALOR - PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, "
                        "LOCALTIMESTAMP) AS RESARCIDO, R.VALOR AS DOCUMENTO"),
         QStringLiteral("    FROM VORNA_FIN.TITULO_PAGAR T JOIN VORNA_FIN.ADIANTAMENTO_FORNECEDOR AF ON"),
         QStringLiteral("      AF.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR"),
         QStringLiteral("    JOIN VORNA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = "
                        "AF.ID_ADIANTAMENTO_FORNECEDOR"),
         QStringLiteral("    JOIN VORNA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = "
                        "AR.SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adto + comEmpenho,
         QStringLiteral("  UNION ALL"),
         // compensated by the invoices' due dates
         QStringLiteral("  SELECT T.VALOR, V.VALOR_PAGO, 0, N.VALOR_TOTAL"),
         QStringLiteral("    FROM VORNA_FIN.TITULO_PAGAR T JOIN VORNA_MAT.VENCIMENTOS_NOTA V ON "
                        "V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("    JOIN VORNA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = "
                        "V.SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adto + comEmpenho,
         QStringLiteral("  UNION ALL"),
         // compensated by the advance occurrence
         QStringLiteral("  SELECT T.VALOR, T.VALOR - COALESCE((SELECT SUM(V.VALOR_PAGO) FROM "
                        "VORNA_MAT.VENCIMENTOS_NOTA V"),
         QStringLiteral("      WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0), 0, NULL"),
         QStringLiteral("    FROM VORNA_FIN.TITULO_PAGAR T"),
         QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adto + comCusto,
         QStringLiteral("     AND EXISTS (SELECT 1 FROM VORNA_FIN.HISTORICO_OCORRENCIA H JOIN "
                        "VORNA_FIN.PARAMETROS PA ON"),
         QStringLiteral("       PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND PA.OCORRENCIA_ADIANTAMENTO = "
                        "H.ID_OCORRENCIA_PAGAR"),
         QStringLiteral("       WHERE H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
         QStringLiteral("  UNION ALL"),
         // compensated by the one invoice it names
         QStringLiteral("  SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0, N.VALOR_TOTAL"),
         QStringLiteral("    FROM VORNA_FIN.TITULO_PAGAR T JOIN VORNA_MAT.NOTA_ENTRADA N ON "
                        "N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
         QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adto + comEmpenho,
         QStringLiteral("     AND NOT EXISTS (SELECT 1 FROM VORNA_MAT.VENCIMENTOS_NOTA V WHERE "
                        "V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
         QStringLiteral("  UNION ALL"),
         // compensated by write-offs
         QStringLiteral("  SELECT T.VALOR, P.VALOR_PAGO, 0, 0"),
         QStringLiteral("    FROM VORNA_FIN.TITULO_PAGAR T JOIN VORNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P ON"),
         QStringLiteral("      P.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
         QStringLiteral("  UNION ALL"),
         // the advance itself
         QStringLiteral("  SELECT T.VALOR, NULL, NULL, NULL"),
         QStringLiteral("    FROM VORNA_FIN.TITULO_PAGAR T"),
         QStringLiteral("   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND ") + adto + comEmpenho,
         QStringLiteral("     AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL AND NOT EXISTS (SELECT 1 FROM "
                        "VORNA_FIN.ADIANTAMENTO_RESARCIMENTO AR"),
         QStringLiteral("       WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)"),
         QStringLiteral(") X GROUP BY X.VALOR_ADIANTAMENTO")});
    DS_Total = Fonte(Q_Total);
    p_Total = Make<TPanel>(this, QStringLiteral("p_Total"), TabSheet6);
    p_Total->SetBounds(0, 304, 872, 60);
    // Each caption and value pair takes 140 pixels, so the four totals start at 8, 148, 288 and
    // 428.
    int x = 8;
    for (const auto &[campo, texto] : std::initializer_list<std::pair<const char *, const char *>>{
             {"VALOR_ADIANTAMENTO", "Valor Título"},
             {"T_COMPENSADO", "Compensado"},
             {"T_RESARCIDO", "Ressarcido"},
             {"SALDO", "Saldo"}}) {
        Rotulo(this, p_Total, QStringLiteral("lbTotal_") + QString::fromLatin1(campo), QString::fromUtf8(texto),
               x, 6);
        auto *v = Make<TDBText>(this, QStringLiteral("dbTotal_") + QString::fromLatin1(campo), p_Total);
        v->SetDataSource(DS_Total);
        v->SetDataField(QString::fromLatin1(campo));
        v->SetBounds(x, 24, 120, 17);
        x += 140;
    }

    // the advance titles used to pay this one
    Q_TitulosAdiantamento = NovaQuery(
        QStringLiteral("Q_TitulosAdiantamento"),
        {QStringLiteral("SELECT /*PRG #4044*/ A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.VALOR, "
                        "A.DATA_BAIXA, A.CODIGO_FORNECEDOR,"),
         QStringLiteral("  F.RAZAO_SOCIAL, P.VALOR_PAGO, SUM(P.VALOR_PAGO) OVER () AS TOTAL_PAGO"),
         QStringLiteral("  FROM VORNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P"),
         QStringLiteral("  JOIN VORNA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = "
                        "P.SEQUENCIAL_TITULO_ADIANTAMENTO"),
         QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR"),
         QStringLiteral(" WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY A.SEQUENCIAL_TITULO_PAGAR, P.ID_COMPENSACAO_ADIANTAMENTO")});
    DS_TitulosAdiantamento = Fonte(Q_TitulosAdiantamento);
    DBGrid7 = Grade(this, tabTitulosAdiantamento, QStringLiteral("DBGrid7"), DS_TitulosAdiantamento,
                    {{"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                     {"NUMERO_TITULO", "Número Título"},
                     {"VALOR", "Valor Título"},
                     {"DATA_BAIXA", "Data Baixa"},
                     {"RAZAO_SOCIAL", "Fornecedor"},
                     {"VALOR_PAGO", "Valor Pago"}});
    Rotulo(this, tabTitulosAdiantamento, QStringLiteral("lbTotalPago"), QStringLiteral("Total Pago"), 640, 272);
    // TOTAL_PAGO is a window sum repeated in each row, so whichever row the cursor is on shows the
    // total of the whole list, and no second query is needed.
    auto *total = Make<TDBText>(this, QStringLiteral("dbTotalPago"), tabTitulosAdiantamento);
    total->SetDataSource(DS_TitulosAdiantamento);
    total->SetDataField(QStringLiteral("TOTAL_PAGO"));
    total->SetBounds(720, 272, 120, 17);

    // a conversion the title took part in, as origin or as destination
    Q_Conversao = NovaQuery(
        QStringLiteral("Q_Conversao"),
        {QStringLiteral("SELECT /*PRG #4044*/ I.* FROM VORNA_FIN.ITEM_CONVERSAO_PAGAR I"),
         QStringLiteral(" WHERE I.SEQUENCIAL_TITULO_DESTINO = :sequencial_titulo_pagar")});
    // The column list is shared by both conversion queries, so the two grids can use one layout.
    // The amount is left out because each query takes it from a different table.
    const QString colunasConversao = QStringLiteral(
        "  T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.DATA_EMISSAO, T.DATA_VENCIMENTO, "
        "T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.NUMERO_TITULO, C.SEQUENCIAL_CONVERSAO, C.DATA, E.CODIGO_ESPECIE");
    const QString deConversao = QStringLiteral(
        "  FROM VORNA_FIN.CONVERSAO_TITULO_PAGAR C JOIN VORNA_FIN.ITEM_CONVERSAO_PAGAR I ON "
        "I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO");
    // Shows the amount of the conversion item, that is, the part of each origin title that went
    // into the conversion. The title must belong to the conversion's company to appear.
    Q_ConversaoOrigem = NovaQuery(
        QStringLiteral("Q_ConversaoOrigem"),
        {QStringLiteral("SELECT /*PRG #4044*/") + colunasConversao + QStringLiteral(", I.VALOR"), deConversao,
         QStringLiteral("  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
                        "I.SEQUENCIAL_TITULO_ORIGEM AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
                        "T.SEQUENCIAL_ESPECIE_TITULO"),
         QStringLiteral(" WHERE C.SEQUENCIAL_CONVERSAO = CAST(:SEQUENCIAL_CONVERSAO AS numeric)"),
         QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR")});
    // Several items can point at one destination, for example three origins merged into one title,
    // and DISTINCT reduces them to one row. That works because the amount comes from the title;
    // taking the item's amount would make the three rows differ and keep them all.
    Q_ConversaoDestino = NovaQuery(
        QStringLiteral("Q_ConversaoDestino"),
        {QStringLiteral("SELECT /*PRG #4044*/ DISTINCT") + colunasConversao + QStringLiteral(", T.VALOR"),
         deConversao,
         QStringLiteral("  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
                        "I.SEQUENCIAL_TITULO_DESTINO AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
                        "T.SEQUENCIAL_ESPECIE_TITULO"),
         QStringLiteral(" WHERE C.SEQUENCIAL_CONVERSAO = CAST(:SEQUENCIAL_CONVERSAO AS numeric)"),
         QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR")});
    // Starts both queries on "0", the same text ReabreOrigens passes when the title belongs to no
    // conversion. It is set as a string and cast to a number inside the query.
    for (data::TQuery *q : {Q_ConversaoOrigem, Q_ConversaoDestino})
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetAsString(QStringLiteral("0"));
    DS_ConversaoOrigem = Fonte(Q_ConversaoOrigem);
    DS_ConversaoDestino = Fonte(Q_ConversaoDestino);
    auto *cabecalho = Make<TPanel>(this, QStringLiteral("pnlConversao"), tbs_Conversao);
    cabecalho->SetBounds(0, 0, 872, 30);
    x = 8;
    for (const auto &[campo, texto] : std::initializer_list<std::pair<const char *, const char *>>{
             {"SEQUENCIAL_CONVERSAO", "Conversão"}, {"DATA", "Data"}, {"VALOR", "Valor"}}) {
        Rotulo(this, cabecalho, QStringLiteral("lbConv_") + QString::fromLatin1(campo), QString::fromUtf8(texto),
               x, 8);
        auto *v = Make<TDBText>(this, QStringLiteral("dbConv_") + QString::fromLatin1(campo), cabecalho);
        // The heading takes its number, date and amount from the current row of the destination
        // grid, so it follows the cursor there and not the one in the origin grid.
        v->SetDataSource(DS_ConversaoDestino);
        v->SetDataField(QString::fromLatin1(campo));
        v->SetBounds(x + 70, 8, 100, 17);
        x += 200;
    }
    auto grupo = [&](const QString &nome, const QString &texto, int y) {
        auto *g = Make<TGroupBox>(this, nome, tbs_Conversao);
        g->SetCaption(texto);
        g->SetBounds(0, y, 872, 170);
        return g;
    };
    // Builds both grids alike, so the drawing rule and the row selection cannot drift apart. Whole
    // rows are selected, which suits a list that is read and not edited.
    auto gradeConversao = [&](TWinControl *pai, const QString &nome, data::TDataSource *ds) {
        TDBGrid *g = Grade(this, pai, nome, ds,
                           {{"CODIGO_EMPRESA_LOCAL", "Local"},
                            {"CODIGO_EMPRESA", "Empresa"},
                            {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                            {"CODIGO_ESPECIE", "Esp"},
                            {"NUMERO_TITULO", "Número Título"},
                            {"DATA_EMISSAO", "Emissão"},
                            {"DATA_VENCIMENTO", "Vencimento"},
                            {"VALOR", "Valor"}});
        g->SetBounds(4, 16, 860, 148);
        g->SetOptions(g->Options() | dgRowSelect);
        g->OnDrawColumnCell = [this](TObject *s, TGridDrawCell &c) { dbg_ConversaoDrawColumnCell(s, c); };
        return g;
    };
    dbg_Origem = gradeConversao(grupo(QStringLiteral("gbOrigem"), QStringLiteral("Origem"), 32),
                                QStringLiteral("dbg_Origem"), DS_ConversaoOrigem);
    dbg_Destino = gradeConversao(grupo(QStringLiteral("gbDestino"), QStringLiteral("Destino"), 204),
                                 QStringLiteral("dbg_Destino"), DS_ConversaoDestino);

    // The formats are set again after each opening, once the fields are there to be looked up. The
    // label adds up VALOR_PAGO and not VALOR_TOTAL: an invoice of 1000.00 of which this title pays
    // 300.00 counts as 300.00.
    Q_NotaEntrada->AfterOpen = [this](data::TDataSet *d) {
        for (const char *n : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            d->FieldByName(QString::fromLatin1(n)).DisplayFormat = QStringLiteral(",0.00");
        B_AnexosNotaEntrada->SetEnabled(!d->IsEmpty());
        lbTotalNotas->SetCaption(titulos::FormataValor(SomaCampo(d, QStringLiteral("VALOR_PAGO"))));
    };
    // The total adds the rows this grid shows, so it is the part of the advance already used in
    // write-offs, without the compensation through invoices that Q_Total also counts.
    Q_TipoBaixa->AfterOpen = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("VALOR_PAGO")).DisplayFormat = QStringLiteral(",0.00");
        lbTotalTipoBaixa->SetCaption(titulos::FormataValor(SomaCampo(d, QStringLiteral("VALOR_PAGO"))));
    };
    Q_Total->AfterOpen = [](data::TDataSet *d) {
        for (const char *n : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            d->FieldByName(QString::fromLatin1(n)).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_TitulosAdiantamento->AfterOpen = [](data::TDataSet *d) {
        for (const char *n : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
            d->FieldByName(QString::fromLatin1(n)).DisplayFormat = QStringLiteral(",0.00;-,0.00");
    };
    for (data::TQuery *q : {Q_ConversaoOrigem, Q_ConversaoDestino})
        q->AfterOpen = [](data::TDataSet *d) {
            d->FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00;-,0.00");
        };
    DBGridNota->OnDblClick = [this](TObject *s) { B_ModificaAnexosClick(s); };
    DBGridTipoBaixa->OnDblClick = [this](TObject *s) { B_ModificaAnexosClick(s); };
}

// Advance or invoice: the tab shows the compensation under a shortened
// invoice group, or the invoices alone.
void TF_Titulo_Pagar_Detalhe::ArrumaAbaNota(bool adiantamento) {
    p_Total->SetVisible(adiantamento);
    gbTipoBaixa->SetVisible(adiantamento);
    // The grid starts at 16 in both layouts: with a height of 84 it ends at 100 and the buttons go
    // to 104; with 220 it ends at 236 and they go to 242. A change to one height needs the
    // matching change to the button row.
    gbNotaEntrada->SetBounds(0, 0, 872, adiantamento ? 132 : 300);
    DBGridNota->SetBounds(4, 16, 860, adiantamento ? 84 : 220);
    const int y = adiantamento ? 104 : 242;
    SpeedButton6->SetBounds(4, y, 90, 22);
    B_AnexosNotaEntrada->SetBounds(98, y, 80, 22);
    lbTotalNotas->SetBounds(700, y + 4, 120, 13);
    // The same tab serves both uses, so its caption tells the user which one is shown.
    TabSheet6->SetCaption(adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
}

// Reloads the tabs that depend on how the title came about and hides those with nothing to show.
// MainTable must be open on the title, since its key feeds every query here.
void TF_Titulo_Pagar_Detalhe::ReabreOrigens() {
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Reabre(Q_TipoBaixa, QStringLiteral("CHAVE"), chave);
    Reabre(Q_Conversao, QStringLiteral("sequencial_titulo_pagar"), chave);
    // Finds the conversion the title belongs to, on either side of it. The lowest item key wins,
    // so a title that took part in two conversions shows the earlier item's one. With none the key
    // becomes "0" and both grids come back empty.
    auto q = Consulta({QStringLiteral("SELECT /*PRG #4044*/ SEQUENCIAL_CONVERSAO FROM "
                                      "VORNA_FIN.ITEM_CONVERSAO_PAGAR"),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_ORIGEM = :CHAVE OR SEQUENCIAL_TITULO_DESTINO = :CHAVE"),
                       QStringLiteral(" ORDER BY ID_ITEM_CONVERSAO_PAGAR LIMIT 1")});
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    q->Open();
    const QString conversao =
        q->IsEmpty() ? QStringLiteral("0") : q->FieldByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).AsString();
    Reabre(Q_ConversaoOrigem, QStringLiteral("SEQUENCIAL_CONVERSAO"), conversao);
    Reabre(Q_ConversaoDestino, QStringLiteral("SEQUENCIAL_CONVERSAO"), conversao);
    // the destination rows decide, as they are read last
    tbs_Conversao->SetTabVisible(!Q_ConversaoOrigem->IsEmpty());
    tbs_Conversao->SetTabVisible(!Q_ConversaoDestino->IsEmpty());
    // The tab appears for a title paid with at least one advance. The query must be open before
    // its emptiness is asked.
    Reabre(Q_TitulosAdiantamento, QStringLiteral("sequencial_titulo_pagar"), chave);
    tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento->IsEmpty());
}

// Marks the title on screen in bold navy among the other titles of the conversion. The cell that
// is both selected and focused returns early with white text, so it stays readable on the
// highlight.
void TF_Titulo_Pagar_Detalhe::dbg_ConversaoDrawColumnCell(TObject *, TGridDrawCell &Cell) {
    if (Cell.Selected && Cell.Focused) {
        Cell.TextColor = clWhite;
        Cell.FontStyle = 0;
        return;
    }
    const bool proprio = MainTable && MainTable->Active() &&
                         Cell.Value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toLongLong() ==
                             MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
    Cell.TextColor = proprio ? clNavy : clBlack;
    Cell.FontStyle = proprio ? fsBold : 0;
}

namespace {
// key lists that carry the title's supplier and company into the lookups
constexpr int kListaFornecedor = 41;
// The numbers are also written out in the lookup texts: K.CHAVE = 41 in B_ContratoClick and 42 in
// b_MatriculaClick. Changing a constant without its text would make the lookup read a different
// list from the one just filled.
constexpr int kListaEmpresa = 42;
} // namespace

// The focus moves to the field first, so the exit rule of the control being left runs before the
// lookup opens. Nothing is offered while the row is not being edited.
void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TObject *) {
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    if (!F_PesquisaGlobal5 || !basecomum::EmEdicao(MainTable)) return;
    // the title's supplier goes through a key list; with none the
    // restriction has no value and only contracts of no supplier remain
    LimpaClausulaIn(kListaFornecedor);
    // The list is emptied just before this line, so the subselect in the lookup finds a single
    // supplier. A leftover value would make that subselect return two rows, which the database
    // refuses in a comparison with "=".
    InsereClausulaIn(kListaFornecedor, MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT /*PRG #4044*/ C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", F.RAZAO_SOCIAL "
            "\"Fornecedor\", C.DATA \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\""
            " FROM VORNA_FIN.CONTRATO C JOIN VORNA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
            " JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = COALESCE(C.CODIGO_FORNECEDOR, "
            "TC.CODIGO_FORNECEDOR_TIT)"
            " WHERE TC.TIPO IN ('FO', 'DP', 'CG') AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = "
            "(SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 41))"
            " ORDER BY C.ID_CONTRATO"),
        2, 1, 1, pgWordSearch, QString());
    // An invalid or null value means the user closed the lookup without choosing; the contract
    // already in the row stays.
    if (!v.isValid() || v.isNull()) return;
    MainTable->FieldByName(QStringLiteral("ID_CONTRATO")).SetValue(v);
}

// True means the contract may stand. Other origins and an empty field pass without a query, since
// the rule concerns contract titles. On refusal the focus goes back and the result is false; the
// value typed is left in place for the user to correct.
bool TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TObject *) {
    if (RG_Origem->Value() != QLatin1String("T") || DBEdit18->Text().trimmed().isEmpty()) return true;
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ 1 FROM VORNA_FIN.CONTRATO C JOIN VORNA_FIN.TIPO_CONTRATO TC ON "
                        "TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"),
         QStringLiteral(" WHERE C.ID_CONTRATO = CAST(:p_id_contrato AS numeric) AND TC.TIPO IN ('FO', 'DP', 'CG')"),
         QStringLiteral("   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = CAST(:p_fornecedor AS "
                        "numeric))")});
    // Accepts a contract of type FO, DP or CG that names no supplier or names the title's own.
    // These are the conditions of the lookup in B_ContratoClick, so the two must change together
    // or a contract chosen there would be refused here.
    q->ParamByName(QStringLiteral("p_id_contrato")).SetValue(MainTable->FieldByName(QStringLiteral("ID_CONTRATO")).Value());
    q->ParamByName(QStringLiteral("p_fornecedor"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    bool ok = false;
    try {
        q->Open();
        // One row is enough. The try is there because the cast inside the query raises an error on
        // text that is not a number, and the user should see the same message as for a contract
        // that does not match.
        ok = !q->IsEmpty();
    } catch (const std::exception &) {
        ok = false;   // a contract key that is not a number
    }
    if (ok) return true;
    Application->MessageBox(QStringLiteral("Este contrato não pertence a este fornecedor !"), Caption(),
                            MB_OK | MB_ICONWARNING);
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    return false;
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TObject *) {
    // The key handler tests the state too, but the method can also be called on its own, so it
    // keeps its own test.
    if (!b_Matricula->Enabled()) return;
    if (dbdtDocumento->CanFocus()) dbdtDocumento->SetFocus();
    if (!F_PesquisaGlobal5 || !basecomum::EmEdicao(MainTable)) return;
    LimpaClausulaIn(kListaEmpresa);
    // Sends the title's company through list 42, so the lookup offers enrolments in that company's
    // courses. As with the supplier list, it was emptied first and holds one value.
    InsereClausulaIn(kListaEmpresa, MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT /*PRG #4044*/ M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", P.ID_PESSOA \"Código\", P.NOME "
            "\"Aluno\", M.SITUACAO \"Situação\""
            " FROM VORNA_ACAD.MATRICULA M JOIN VORNA_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA"
            " JOIN VORNA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN VORNA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"
            " WHERE C.CODIGO_EMPRESA = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 42) ORDER BY P.NOME, M.ANO"),
        1, 1, 1, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    // The enrolment key goes into DOCUMENTO as text, the same field a user can fill by hand.
    MainTable->FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(v.toString());
}

// ---------------------------------------------------------------- payment history

void TF_Titulo_Pagar_Detalhe::CriaHistoricoPagamento() {
    // Null when there is no list; the summary texts bound to the title's row then have no source,
    // while those fed by Q_Resumo and Q_Baixa still work.
    data::TDataSource *ds = Lista ? Lista->DS_TituloPagar : nullptr;
    // payments, bill payments (settled and awaiting approval), both sides of
    // each reversal; bank, branch and account of each movement
    const QString banco = QStringLiteral(
        "    COALESCE(AG.CODIGO_BANCO, 0) AS CODIGO_BANCO, COALESCE(AG.CODIGO_AGENCIA, '0') AS CODIGO_AGENCIA,"
        " COALESCE(CC.NUMERO_CONTA, '0') AS NUMERO_CONTA,");
    // Left joins, so a payment without a bank movement stays in the history. The pieces in banco
    // then turn the missing bank, branch and account into 0, '0' and '0'.
    const QString contaDoMovimento = QStringLiteral(
        "    LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"
        " LEFT JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA");
    // Columns shared by the two branches for bill payments. UNION ALL pairs columns by position,
    // so these pieces must keep the number and order of columns of the payment branch above them
    // in the final text.
    const QString fatura = QStringLiteral(
        "    '(' || E.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO, F.ACRESCIMO1 + F.ACRESCIMO2, F.DESCONTO1 + "
        "F.DESCONTO2,");
    // A bill payment carries no currency of its own here: the symbol is the first foreign
    // currency's when the title is in it, and the national one otherwise.
    const QString cifraFatura = QStringLiteral(
        "    (SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = CASE WHEN CV.MOEDA_ESTRANGEIRA1 = "
        "T.CODIGO_INDICE THEN CV.MOEDA_ESTRANGEIRA1 ELSE CV.MOEDA_NACIONAL END),");
    // The join to the title is an inner one, because the document text and the currency come from
    // it; the species may be missing. CONFIG_VORNA is cross-joined to reach the configured
    // currencies.
    const QString tituloFatura = QStringLiteral(
        "    JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
        " LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
        " CROSS JOIN VORNA.CONFIG_VORNA CV");
    sql_baixa =
        QStringList{
            QStringLiteral("SELECT /*PRG #4044*/ X.*, CASE WHEN X.DOCUMENTO_DEVOLUCAO IS NOT NULL THEN "
                           "X.DOCUMENTO_DEVOLUCAO"),
            QStringLiteral("       ELSE X.DOCUMENTO_MOV END AS DOCUMENTO,"),
            QStringLiteral("  (SELECT CASE WHEN T.CODIGO_INDICE <> COALESCE(CV.MOEDA_NACIONAL, T.CODIGO_INDICE)"),
            QStringLiteral("     THEN (T.VALOR - ROUND(PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, "
                           "CAST(:HOJE AS date), T.CODIGO_INDICE), 2))"),
            QStringLiteral("          * VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS date))"),
            QStringLiteral("     ELSE PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END"),
            QStringLiteral("     FROM VORNA_FIN.TITULO_PAGAR T CROSS JOIN VORNA.CONFIG_VORNA CV"),
            QStringLiteral("    WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial) AS VALOR_ABERTO,"),
            QStringLiteral("  SUM(CASE WHEN X.SITUACAO = 'Aprovado' THEN X.VALOR_LIQUIDO ELSE 0 END) OVER () "
                           "AS VALOR_LIQUIDADO"),
            QStringLiteral("FROM ("),
            QStringLiteral("  SELECT 0 AS ESTORNO, 'Aprovado' AS SITUACAO, P.DATA, P.CODIGO_TIPO_BAIXA, "
                           "P.USUARIO, P.DATA_CRIACAO,"),
            banco,
            QStringLiteral("    '(' || COALESCE(MB.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || "
                           "COALESCE(MB.DOCUMENTO, '0') AS DOCUMENTO_MOV,"),
            QStringLiteral(
                "    P.ACRESCIMO1 + P.ACRESCIMO2 AS ACRESCIMOS, P.DESCONTO1 + P.DESCONTO2 AS DESCONTOS,"),
            QStringLiteral("    P.VALOR_LIQUIDO, P.VALOR_BRUTO, CASE WHEN MB.SITUACAO = 'C' THEN '*' END AS "
                           "CONCILIADO,"),
            QStringLiteral(
                "    I.CIFRA, CAST(NULL AS varchar) AS DOCUMENTO_DEVOLUCAO, P.VALOR_COTACAO, P.OBSERVACAO"),
            QStringLiteral("    FROM VORNA_FIN.PAGAMENTO_TITULO P"),
            QStringLiteral("    LEFT JOIN VORNA_FIN.MOVIMENTO_BANCARIO MB ON "
                           "MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"),
            contaDoMovimento,
            QStringLiteral("    LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA_PAGAMENTO"),
            QStringLiteral("   WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/"),
            QStringLiteral("  UNION ALL"),
            QStringLiteral("  SELECT 0, 'Aprovado', F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO, F.DATA_CRIACAO, 0, "
                           "NULL, '0',"),
            fatura,
            QStringLiteral("    F.VALOR_LIQUIDO, F.VALOR_BRUTO, NULL,"),
            cifraFatura,
            QStringLiteral("    (SELECT '(DEV-NF: ' || ND.NUMERO_NOTA_SAIDA || ')' FROM "
                           "VORNA_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA"),
            QStringLiteral("       JOIN VORNA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = NA.ID_NOTA_DEVOLUCAO"),
            QStringLiteral("      WHERE NA.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA ORDER BY "
                           "NA.ID_NOTA_DEVOLUCAO_ABATIMENTO LIMIT 1),"),
            QStringLiteral("    0, NULL"),
            QStringLiteral("    FROM VORNA_FIN.PAGAMENTO_FATURA F"),
            tituloFatura,
            QStringLiteral("   WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
            QStringLiteral("  UNION ALL"),
            QStringLiteral("  SELECT 0, 'Aguardando Aprovação', F.DATA, F.CODIGO_TIPO_BAIXA, F.USUARIO_CRIACAO, "
                           "F.DATA_CRIACAO, 0, NULL, '0',"),
            fatura,
            QStringLiteral("    F.VALOR_LIQUIDO, F.VALOR_BRUTO, NULL,"),
            cifraFatura,
            QStringLiteral("    NULL, 0, NULL"),
            QStringLiteral("    FROM VORNA_GER.PAGAMENTO_FATURA_WF F"),
            tituloFatura,
            QStringLiteral("   WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial AND F.SITUACAO = 'P'"),
            QStringLiteral("  UNION ALL"),
            QStringLiteral("  SELECT G.ESTORNO, 'Aprovado', CASE WHEN G.ESTORNO = 1 THEN EP.DATA ELSE "
                           "MB.DATA END, ET.CODIGO_TIPO_BAIXA,"),
            QStringLiteral("    CASE WHEN G.ESTORNO = 1 THEN EP.USUARIO ELSE MB.USUARIO END,"),
            QStringLiteral("    CASE WHEN G.ESTORNO = 1 THEN EP.DATA_CRIACAO ELSE MB.DATA_CRIACAO END,"),
            banco,
            QStringLiteral("    '(' || COALESCE(MB.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || "
                           "COALESCE(MB.DOCUMENTO, '0'),"),
            QStringLiteral("    ET.ACRESCIMO1 + ET.ACRESCIMO2, ET.DESCONTO1 + ET.DESCONTO2, "
                           "ET.VALOR_LIQUIDO, ET.VALOR_BRUTO, NULL,"),
            QStringLiteral("    I.CIFRA, NULL, ET.VALOR_COTACAO, NULL"),
            QStringLiteral("    FROM VORNA_FIN.ESTORNO_PAGAMENTO EP"),
            QStringLiteral("    JOIN VORNA_FIN.ESTORNO_PAGAMENTO_TITULO ET ON ET.ID_ESTORNO_PAGAMENTO = "
                           "EP.ID_ESTORNO_PAGAMENTO"),
            QStringLiteral("    CROSS JOIN (VALUES (0), (1)) G(ESTORNO)"),
            QStringLiteral(
                "    LEFT JOIN VORNA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO ="),
            QStringLiteral("      CASE WHEN G.ESTORNO = 1 THEN EP.ID_MOVIMENTO_GERADO ELSE "
                           "EP.ID_MOVIMENTO_ESTORNADO END"),
            contaDoMovimento,
            QStringLiteral("    LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = ET.MOEDA_PAGAMENTO"),
            QStringLiteral("   WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
            QStringLiteral(") X ORDER BY X.DATA, X.DATA_CRIACAO, X.ESTORNO")}
            .join(QLatin1Char('\n'));
    Q_Baixa = NovaQuery(QStringLiteral("Q_Baixa"), sql_baixa.split(QLatin1Char('\n')));
    DS_Baixa = Fonte(Q_Baixa);
    DBGrid1 = Grade(this, TabSheet3, QStringLiteral("DBGrid1"), DS_Baixa,
                    {{"CONCILIADO", "Conc."},
                     {"DATA", "Data"},
                     {"CODIGO_TIPO_BAIXA", "Tipo"},
                     {"CIFRA", "Moeda"},
                     {"VALOR_BRUTO", "Bruto"},
                     {"ACRESCIMOS", "Acréscimos"},
                     {"DESCONTOS", "Descontos"},
                     {"VALOR_LIQUIDO", "Líquido"},
                     {"VALOR_COTACAO", "Cotação"},
                     {"CODIGO_BANCO", "Banco"},
                     {"CODIGO_AGENCIA", "Agência"},
                     {"NUMERO_CONTA", "Conta"},
                     {"SITUACAO", "Situação"},
                     {"DOCUMENTO", "Documento"},
                     {"OBSERVACAO", "Observações"},
                     {"USUARIO", "Usuário"},
                     {"DATA_CRIACAO", "Data Criação"}});
    // Shorter than Grade's usual height, leaving room for the print button at 210 and the summary
    // panel at 236.
    DBGrid1->SetBounds(4, 4, 840, 200);
    b_imprimir =
        Botao(this, TabSheet3, QStringLiteral("b_imprimir"), QStringLiteral("Im&prime"), 760, 210, 80);
    b_imprimir->SetHint(QStringLiteral("Imprime Histórico Pagamento"));

    // the settled amounts per currency
    Q_ConfigVorna = NovaQuery(
        QStringLiteral("Q_ConfigVorna"),
        {QStringLiteral("SELECT /*PRG #4044*/ COALESCE(CV.CONTA_MOEDA_INTERNACIONAL, 0) AS "
                        "CONTA_MOEDA_INTERNACIONAL,"),
         QStringLiteral("  (SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = CV.MOEDA_NACIONAL) "
                        "AS CIFRA_NACIONAL,"),
         QStringLiteral("  (SELECT I.CIFRA FROM VORNA_FIN.INDICE I WHERE I.CODIGO_INDICE = CV.MOEDA_ESTRANGEIRA1) "
                        "AS CIFRA_ESTRANGEIRA1,"),
         QStringLiteral("  M1.MOEDA AS MOEDA_INTERNACIONAL1, M1.CIFRA AS CIFRA_INTERNACIONAL1,"),
         QStringLiteral("  M2.MOEDA AS MOEDA_INTERNACIONAL2, M2.CIFRA AS CIFRA_INTERNACIONAL2"),
         QStringLiteral("  FROM VORNA.CONFIG_VORNA CV"),
         QStringLiteral("  LEFT JOIN LATERAL (SELECT P.MOEDA, I.CIFRA FROM (SELECT P.MOEDA_PAGAMENTO AS MOEDA,"
                        " MIN(P.SEQUENCIAL_MOVIMENTO_BANCARIO) AS ORDEM"),
         QStringLiteral("    FROM VORNA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = "
                        ":sequencial_titulo_pagar"),
         QStringLiteral("     AND P.MOEDA_PAGAMENTO <> COALESCE(CV.MOEDA_NACIONAL, -1) GROUP BY P.MOEDA_PAGAMENTO) P"),
         QStringLiteral("    LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA ORDER BY P.ORDEM, P.MOEDA "
                        "LIMIT 1) M1 ON TRUE"),
         QStringLiteral("  LEFT JOIN LATERAL (SELECT P.MOEDA, I.CIFRA FROM (SELECT P.MOEDA_PAGAMENTO AS MOEDA,"
                        " MIN(P.SEQUENCIAL_MOVIMENTO_BANCARIO) AS ORDEM"),
         QStringLiteral("    FROM VORNA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = "
                        ":sequencial_titulo_pagar"),
         QStringLiteral("     AND P.MOEDA_PAGAMENTO <> COALESCE(CV.MOEDA_NACIONAL, -1) GROUP BY P.MOEDA_PAGAMENTO) P"),
         QStringLiteral("    LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA ORDER BY P.ORDEM, P.MOEDA "
                        "OFFSET 1 LIMIT 1) M2 ON TRUE")});
    // Writes one conditional column: the net amount when the row's currency is the one given, zero
    // otherwise. Summing such columns splits the payments by currency in one pass. The conditions
    // passed in are fixed texts of this method.
    const auto soma = [](const QString &moeda) {
        return QStringLiteral("CASE WHEN %1 THEN X.VALOR_LIQUIDO ELSE 0 END").arg(moeda);
    };
    // Settled amounts by currency. The two foreign columns show the configured currencies when
    // CONTA is 0 and something was paid in them, and otherwise the currencies Q_ConfigVorna found
    // in the payments. With CONTA 0, 500.00 national and 100.00 in the first foreign currency give
    // 500.00 and 100.00. A title without payments gives no row, because there is nothing to group.
    Q_Resumo = NovaQuery(
        QStringLiteral("Q_Resumo"),
        {QStringLiteral("SELECT /*PRG #4044*/ SUM(Y.N) AS VALOR_LIQUIDADO_N,"),
         QStringLiteral("  CASE WHEN Y.CONTA = 0 AND SUM(Y.E1) <> 0 THEN SUM(Y.E1) ELSE SUM(Y.I1) END AS "
                        "VALOR_LIQUIDADO1_E,"),
         QStringLiteral("  CASE WHEN Y.CONTA = 0 AND SUM(Y.E2) <> 0 THEN SUM(Y.E2) ELSE SUM(Y.I2) END AS "
                        "VALOR_LIQUIDADO2_E"),
         QStringLiteral("FROM (SELECT COALESCE(CV.CONTA_MOEDA_INTERNACIONAL, 0) AS CONTA,"),
         QStringLiteral("  ") + soma(QStringLiteral("X.MOEDA = CV.MOEDA_NACIONAL")) + QStringLiteral(" AS N,"),
         QStringLiteral("  ") + soma(QStringLiteral("X.MOEDA = CV.MOEDA_ESTRANGEIRA1")) + QStringLiteral(" AS E1,"),
         QStringLiteral("  ") + soma(QStringLiteral("X.MOEDA = CV.MOEDA_ESTRANGEIRA2")) + QStringLiteral(" AS E2,"),
         QStringLiteral("  ") + soma(QStringLiteral("X.MOEDA = CAST(:moeda_internacional1 AS numeric)")) +
             QStringLiteral(" AS I1,"),
         QStringLiteral("  ") + soma(QStringLiteral("X.MOEDA = CAST(:moeda_internacional2 AS numeric)")) +
             QStringLiteral(" AS I2"),
         // payments by their currency; bill payments by the title's, the
         // national one unless the title is in the first foreign currency
         QStringLiteral("  FROM (SELECT P.MOEDA_PAGAMENTO AS MOEDA, P.VALOR_LIQUIDO FROM VORNA_FIN.PAGAMENTO_TITULO P"),
         QStringLiteral("         WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
         QStringLiteral("        UNION ALL SELECT CASE WHEN T.CODIGO_INDICE = C2.MOEDA_ESTRANGEIRA1 THEN T.CODIGO_INDICE"),
         QStringLiteral("          WHEN T.CODIGO_INDICE IN (C2.MOEDA_ESTRANGEIRA2, CAST(:moeda_internacional1 AS numeric),"),
         QStringLiteral("            CAST(:moeda_internacional2 AS numeric)) THEN T.CODIGO_INDICE ELSE "
                        "C2.MOEDA_NACIONAL END, F.VALOR_LIQUIDO"),
         QStringLiteral("          FROM VORNA_FIN.PAGAMENTO_FATURA F JOIN VORNA_FIN.TITULO_PAGAR T ON"),
         QStringLiteral("            T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR CROSS JOIN "
                        "VORNA.CONFIG_VORNA C2"),
         QStringLiteral("         WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial) X"),
         QStringLiteral("  CROSS JOIN VORNA.CONFIG_VORNA CV) Y GROUP BY Y.CONTA")});
    DS_Resumo = Fonte(Q_Resumo);

    // the summary under the grid: national, quotation and foreign panels
    Panel3 = Make<TPanel>(this, QStringLiteral("Panel3"), TabSheet3);
    Panel3->SetBounds(4, 236, 840, 140);
    pLegenda = Make<TPanel>(this, QStringLiteral("pLegenda"), Panel3);
    pLegenda->SetBounds(0, 0, 180, 140);
    // The legend repeats the colours of DBGrid1DrawColumnCell, black for a settlement and red for
    // a reversal. A change of colour there needs the same change here.
    for (const auto &[nome, texto, cor, y] : std::initializer_list<std::tuple<const char *, const char *, TColor, int>>{
             {"lbLegenda", "Legenda", clNavy, 4}, {"lbLiquidacao", "Liquidação", clBlack, 22},
             {"lbEstorno", "Estorno", clRed, 40}}) {
        TLabel *l = Rotulo(this, pLegenda, QString::fromLatin1(nome), QString::fromUtf8(texto), 8, y);
        l->Font()->SetColor(cor);
        // The style is set for the red line alone, so the word for a reversal stands out by weight
        // as well as colour.
        if (cor == clRed) l->Font()->SetStyle(fsBold);
    }
    pMoedaNacional = Make<TPanel>(this, QStringLiteral("pMoedaNacional"), Panel3);
    pCotacao = Make<TPanel>(this, QStringLiteral("pCotacao"), Panel3);
    pMoedaEstrangeira = Make<TPanel>(this, QStringLiteral("pMoedaEstrangeira"), Panel3);
    lbMoedaNacional = Rotulo(this, pMoedaNacional, QStringLiteral("lbMoedaNacional"), QStringLiteral("Moeda Nacional"),
                             100, 2);
    Rotulo(this, pCotacao, QStringLiteral("lbCotacao"), QStringLiteral("Cotação"), 4, 2);
    lbMoedaEstrangeira = Rotulo(this, pMoedaEstrangeira, QStringLiteral("lbMoedaEstrangeira"), QString(), 4, 2);
    const char *const linhas[] = {"Original", "Atualizado", "Liquidado", "Liquidado", "Liquidado", "Em Aberto"};
    TLabel *rotulos[6];
    for (int i = 0; i < 6; ++i)
        rotulos[i] = Rotulo(this, pMoedaNacional, QStringLiteral("lbLinha%1").arg(i), QString::fromLatin1(linhas[i]),
                            4, 20 + i * 18);
    LbNacional = rotulos[2];
    LbEstrangeira1 = rotulos[3];
    LbEstrangeira2 = rotulos[4];
    auto valor = [&](TWinControl *pai, const QString &nome, data::TDataSource *fonte, const char *campo, int linha) {
        auto *t = Make<TDBText>(this, nome, pai);
        t->SetDataSource(fonte);
        t->SetDataField(QString::fromLatin1(campo));
        t->SetBounds(pai == pMoedaNacional ? 100 : 4, 20 + linha * 18, 100, 17);
        return t;
    };
    valor(pMoedaNacional, QStringLiteral("DBText_Original"), ds, "VALOR_TITULO", 0);
    valor(pMoedaNacional, QStringLiteral("DBText_Atualizado"), ds, "VALOR_ATUALIZADO", 1);
    DBText_LiquidadoN = valor(pMoedaNacional, QStringLiteral("DBText_LiquidadoN"), DS_Resumo, "VALOR_LIQUIDADO_N", 2);
    DBText27 = valor(pMoedaNacional, QStringLiteral("DBText27"), DS_Resumo, "VALOR_LIQUIDADO1_E", 3);
    DBText15 = valor(pMoedaNacional, QStringLiteral("DBText15"), DS_Resumo, "VALOR_LIQUIDADO2_E", 4);
    // Starts on the open value of the history rows. The AfterOpen of Q_Baixa moves it to the
    // title's own row when the history is empty.
    DBText11 = valor(pMoedaNacional, QStringLiteral("DBText11"), DS_Baixa, "VALOR_ABERTO", 5);
    valor(pCotacao, QStringLiteral("DBText_Cambio"), ds, "VALOR_CAMBIO", 0);
    valor(pCotacao, QStringLiteral("DBText_CotacaoHoje"), ds, "COTACAO_HOJE", 1);
    valor(pCotacao, QStringLiteral("DBText_CotacaoAberto"), ds, "COTACAO_HOJE", 5);
    valor(pMoedaEstrangeira, QStringLiteral("DBText_Total"), ds, "VALOR_TOTAL", 0);
    valor(pMoedaEstrangeira, QStringLiteral("DBText_AtualizadoDolar"), ds, "VALOR_ATUALIZADO_DOLAR", 1);
    DBText_LiquidoDolar = valor(pMoedaEstrangeira, QStringLiteral("DBText_LiquidoDolar"), ds, "VALOR_LIQUIDO_DOLAR", 2);
    DBText41 = valor(pMoedaEstrangeira, QStringLiteral("DBText41"), ds, "VALOR_LIQUIDO_DOLAR", 3);
    DBText43 = valor(pMoedaEstrangeira, QStringLiteral("DBText43"), ds, "VALOR_LIQUIDO_DOLAR", 4);
    valor(pMoedaEstrangeira, QStringLiteral("DBText_AbertoDolar"), ds, "VALOR_ATUALIZADO_DOLAR", 5);
    // Starts with the national panel alone; LegendasMoeda brings in the foreign ones once a title
    // is open.
    MostraPaineisMoeda(false);

    // cancelled electronic payments
    Q_HistoricoCancelamentoPagFor = NovaQuery(
        QStringLiteral("Q_HistoricoCancelamentoPagFor"),
        {QStringLiteral("SELECT /*PRG #4044*/ H.SEQUENCIAL_PAGAMENTO, PE.NUMERO_PAGAMENTO, H.DATA_PAGAMENTO,"),
         QStringLiteral("  H.ID_TITULO_PAGAR_MODALIDADE, M.MODALIDADE_PAGAMENTO,"),
         QStringLiteral("  CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado'"
                        " WHEN 'F' THEN 'Finalizado' END AS RETORNO,"),
         QStringLiteral("  H.USUARIO_CANCELAMENTO, H.DATA_CANCELAMENTO, H.DATA_BAIXA"),
         QStringLiteral("  FROM VORNA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = "
                        "H.SEQUENCIAL_PAGAMENTO"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = "
                        "H.ID_TITULO_PAGAR_MODALIDADE"),
         QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY H.DATA_CANCELAMENTO DESC, H.ID_HISTORICO_CANCELAMENTO_PAGFOR DESC")});
    DS_HistoricoCancelamentoPagFor = Fonte(Q_HistoricoCancelamentoPagFor);
    DBGridPagFor = Grade(this, TabSheet7, QStringLiteral("DBGridPagFor"), DS_HistoricoCancelamentoPagFor,
                         {{"SEQUENCIAL_PAGAMENTO", "Chave"},
                          {"NUMERO_PAGAMENTO", "Número Pagamento"},
                          {"DATA_PAGAMENTO", "Data Pagamento"},
                          {"MODALIDADE_PAGAMENTO", "Modalidade"},
                          {"RETORNO", "Retorno"},
                          {"DATA_BAIXA", "Data Baixa"},
                          {"USUARIO_CANCELAMENTO", "Usuário"},
                          {"DATA_CANCELAMENTO", "Data"}});
    auto *cancelamento = Rotulo(this, TabSheet7, QStringLiteral("lbCancelamento"), QStringLiteral("Cancelamento"), 640, 272);
    cancelamento->SetColor(TColor(14548991));
    // the cancellation's user and time under their pale-yellow header
    for (int i = 6; i < 8; ++i)
        DBGridPagFor->Columns()->Items(i)->Color = TColor(14548991);

    // Fields are looked up with FindField, so a column missing from the history leaves its format
    // unset instead of raising an error while the screen opens.
    Q_Baixa->AfterOpen = [this](data::TDataSet *d) {
        for (const char *n : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "VALOR_ABERTO",
                              "VALOR_COTACAO", "VALOR_LIQUIDADO"})
            if (data::TField *f = d->FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
        // without a write-off the open value is the list's updated value
        if (d->IsEmpty()) {
            // VALOR_ABERTO is a column of the history rows, so an empty history has no row to take
            // it from and the text would stay blank. The other branch has to set the source back,
            // since the same window shows one title after another.
            DBText11->SetDataSource(Lista ? Lista->DS_TituloPagar : nullptr);
            DBText11->SetDataField(QStringLiteral("VALOR_ATUALIZADO"));
        } else {
            DBText11->SetDataSource(DS_Baixa);
            DBText11->SetDataField(QStringLiteral("VALOR_ABERTO"));
        }
    };
    Q_Resumo->AfterOpen = [](data::TDataSet *d) {
        for (const char *n : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
            d->FieldByName(QString::fromLatin1(n)).DisplayFormat = QStringLiteral(",0.00");
    };
}

// The foreign panels fill the space from 602 on, so the national one, which starts at 185, shrinks
// from 608 to 409 wide and ends at 594. Without a foreign currency it takes the whole room again.
void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool mostra) {
    pLegenda->SetVisible(true);
    pMoedaNacional->SetVisible(true);
    pCotacao->SetVisible(mostra);
    pMoedaEstrangeira->SetVisible(mostra);
    if (mostra) {
        pCotacao->SetBounds(602, 0, 76, 140);
        pMoedaEstrangeira->SetBounds(680, 0, 120, 140);
        pMoedaNacional->SetBounds(185, 0, 409, 140);
        pLegenda->SetBounds(0, 0, 180, 140);
    } else {
        pMoedaNacional->SetBounds(185, 0, 608, 140);
    }
}

// Shows or hides one "Liquidado" line of the summary, on both panels.
void TF_Titulo_Pagar_Detalhe::LinhaLiquidado(int linha, bool mostra, const QString &cifra) {
    TLabel *rotulo = linha == 1 ? LbEstrangeira1 : LbEstrangeira2;
    TDBText *nacional = linha == 1 ? DBText27 : DBText15, *estrangeira = linha == 1 ? DBText41 : DBText43;
    rotulo->SetCaption(cifra.isEmpty() ? QStringLiteral("Liquidado") : QStringLiteral("Liquidado ") + cifra);
    for (TControl *c : {static_cast<TControl *>(rotulo), static_cast<TControl *>(nacional),
                        static_cast<TControl *>(estrangeira)})
        c->SetVisible(mostra);
}

// The currency captions of the summary and the foreign lines that apply.
void TF_Titulo_Pagar_Detalhe::LegendasMoeda() {
    // Takes the currency from the row as it stands, saved or not, so the captions follow a
    // currency just typed.
    data::TField &indice = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE"));
    const QVariant nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // Besides the configured symbols this reads the first two foreign currencies the title was
    // actually paid in, ordered by their lowest bank movement key. ReabreHistoricoPagamento uses
    // the same open query afterwards to feed Q_Resumo.
    Reabre(Q_ConfigVorna, QStringLiteral("sequencial_titulo_pagar"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    lbMoedaEstrangeira->SetCaption(MainTable->FieldByName(QStringLiteral("CIFRA")).AsString());
    // The foreign panels need both a currency on the title and a configured national one that
    // differs from it. With either missing there is nothing to compare and they stay hidden.
    MostraPaineisMoeda(!indice.IsNull() && nacional.isValid() && !nacional.isNull() &&
                       indice.AsLargeInt() != nacional.toLongLong());
    if (Q_ConfigVorna->IsEmpty()) {
        LinhaLiquidado(1, false, {});
        LinhaLiquidado(2, false, {});
        return;
    }
    auto c = [&](const char *n) { return Q_ConfigVorna->FieldByName(QString::fromLatin1(n)).AsString(); };
    const QString cifraNacional = c("CIFRA_NACIONAL");
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional (") + cifraNacional + QStringLiteral(") "));
    LbNacional->SetCaption(QStringLiteral("Liquidado ") + cifraNacional);
    const int conta = Q_ConfigVorna->FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger();
    const QString estrangeira1 = c("CIFRA_ESTRANGEIRA1"), paga1 = c("CIFRA_INTERNACIONAL1"),
                  paga2 = c("CIFRA_INTERNACIONAL2");
    // Not null when at least one payment was made in a currency other than the national one,
    // whatever the title's own currency is.
    const bool pagaEstrangeira = !Q_ConfigVorna->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).IsNull();
    // Three cases. No foreign currency configured, account setting 0 and no foreign payment: both
    // lines hidden. No foreign payment and a setting other than 1: the first line with the
    // configured symbol. Otherwise the lines follow the currencies really paid, one or two of
    // them.
    if (estrangeira1.isEmpty() && conta == 0 && !pagaEstrangeira) {
        LinhaLiquidado(1, false, {});
        LinhaLiquidado(2, false, {});
    } else if (conta != 1 && !pagaEstrangeira) {
        LinhaLiquidado(1, true, estrangeira1);
        LinhaLiquidado(2, false, {});
    } else {
        // Appends the symbol to the caption. It does not grow with each call, because the caption
        // was written afresh from CIFRA near the top of this method.
        lbMoedaEstrangeira->SetCaption(lbMoedaEstrangeira->Caption() + QLatin1Char(' ') + paga1);
        LinhaLiquidado(1, pagaEstrangeira, paga1);
        LinhaLiquidado(2, !Q_ConfigVorna->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).IsNull(), paga2);
    }
    // Four lines are counted in any case: original, updated, settled and open. With one foreign
    // line the panel is 24 + 5 × 18 = 114 high. The two labels must already have their final
    // visibility.
    int linhas = 4 + (LbEstrangeira1->Visible() ? 1 : 0) + (LbEstrangeira2->Visible() ? 1 : 0);
    Panel3->SetBounds(4, 236, 840, 24 + linhas * 18);
}

// The order matters: LegendasMoeda reopens Q_ConfigVorna, and the currencies it finds are
// parameters of Q_Resumo, which therefore opens after it.
void TF_Titulo_Pagar_Detalhe::ReabreHistoricoPagamento() {
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Q_Baixa->Close();
    // Puts the stored text back before the values are set, because the parameters belong to the
    // text. The open value is computed for the server's date and not the workstation's.
    Q_Baixa->SetSQLText(sql_baixa);
    Q_Baixa->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).SetValue(DataServidor().date());
    Q_Baixa->Open();
    b_imprimir->SetEnabled(!Q_Baixa->IsEmpty());
    LegendasMoeda();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    // Without a configuration row the parameter goes in as null. No currency equals null, so the
    // matching sums stay at zero.
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional1"))
        .SetValue(Q_ConfigVorna->IsEmpty() ? QVariant() : Q_ConfigVorna->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value());
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional2"))
        .SetValue(Q_ConfigVorna->IsEmpty() ? QVariant() : Q_ConfigVorna->FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value());
    Q_Resumo->Open();
    Reabre(Q_HistoricoCancelamentoPagFor, QStringLiteral("sequencial_titulo_pagar"), chave);
    // The tab for cancelled electronic payments shows when there are any, so the query has to be
    // reopened for this title first.
    TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::FormCreate(TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    // Other code reaches the open window through this global, so it is set before the child
    // dialogs are created.
    F_Titulo_Pagar_Detalhe = this;
    nao_gravou = false;
    // The four dialogs live as long as this window and are shown again and again. FormDestroy
    // frees them, before the queries whose rows they edit.
    F_Custo = CreateForm<TF_Titulo_Pagar_Detalhe_Custo>(Application, this);
    F_Ocorrencia = CreateForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(Application, this);
    F_Anexos = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos>(Application, this);
    F_Parcelas = CreateForm<TF_GerarParcelasContasPagar>(Application, this);

    const bool academico = Inteiro(LeConfiguracao(QStringLiteral("utiliza_academico"))) == 1;
    // Captions and stored letters are parallel lists: the same position in both means the same
    // origin. The order starts M, T, A, D, P, so positions 0 to 4 are fixed and other methods use
    // them as numbers. With the academic module 'C' takes position 5 and moves 'O' and 'L' to 6
    // and 7; without it they are at 5 and 6.
    QStringList itens = {QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"),
                         QStringLiteral("Adiantamento"), QStringLiteral("Outras Despesas"),
                         QStringLiteral("Previsões")};
    QStringList valores = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                           QStringLiteral("P")};
    if (academico) {
        itens << QStringLiteral("Acadêmico");
        valores << QStringLiteral("C");
    }
    itens << QStringLiteral("Conversão") << QStringLiteral("Folha Pagamento");
    valores << QStringLiteral("O") << QStringLiteral("L");
    RG_Origem->Items()->Assign(itens);
    RG_Origem->Values()->Assign(valores);
    // Advances may be chosen when the setting AdiantamentoFornecedorDetalhe allows it. The
    // position is looked up by letter, as it would be for the origins whose place moves.
    HabilitaOrigem(IndiceOrigem(QStringLiteral("A")), AdiantamentoFornecedorDetalhe);
    // The stored function may be empty, and calling an empty std::function throws, so it is tested
    // before the call.
    if (LigacaoModalidade()) LigacaoModalidade()(this);
}

// Stores one data set: post, send, then confirm. CommitUpdates comes last, so when the database
// refuses the change it is still pending and can be corrected and sent again.
void GravaNaDevolucao(data::TQuery *q) {
    try {
        q->Post();
        q->ApplyUpdates();
        q->CommitUpdates();
    } catch (...) {
        // Posting has already left edit mode by the time sending fails. Going back to it lets the
        // user correct the typed values; the error still reaches the caller.
        if (!basecomum::EmEdicao(q)) q->Edit();
        throw;
    }
}

// The function sits in a local static, created on first use, so another module can register itself
// during start-up without depending on which one is initialised first. The reference returned is
// what allows the assignment.
std::function<void(TF_Titulo_Pagar_Detalhe *)> &LigacaoModalidade() {
    static std::function<void(TF_Titulo_Pagar_Detalhe *)> liga;
    return liga;
}

// The order is part of the rule: dialogs first, then the queries are closed, the sources deleted,
// the queries deleted, and last the update objects, which the queries point to until they are
// gone.
void TF_Titulo_Pagar_Detalhe::FormDestroy(TObject *) {
    FreeAndNil(F_Custo);
    FreeAndNil(F_Ocorrencia);
    FreeAndNil(F_Anexos);
    FreeAndNil(F_Parcelas);
    for (data::TQuery *q :
         {Q_Custo_Titulo_Pagar, Q_Total_Custo, Q_Titulo_Modalidade, Q_Total_Modalidade, Q_Baixa,
          Q_HistoricoCancelamento, Q_HistoricoAprovacao, Q_Parametros, Q_ValorAtualizado,
          Q_HistoricoOcorrencia, Q_TituloPagarAnexos, Q_NotaEntrada, Q_Total, Q_TipoBaixa, Q_Conversao,
          Q_ConversaoOrigem, Q_ConversaoDestino, Q_TitulosAdiantamento, Q_ConfigVorna, Q_Resumo,
          Q_HistoricoCancelamentoPagFor})
        q->Close();
    for (data::TDataSource *s :
         {DS_Custo_Titulo_Pagar, DS_Total_Custo, DS_Titulo_Modalidade, DS_Baixa, DS_HistoricoCancelamento,
          DS_HistoricoAprovacao, DS_HistoricoOcorrencia, DS_TituloPagarAnexos, DS_NotaEntrada, DS_Total,
          DS_TipoBaixa, DS_ConversaoOrigem, DS_ConversaoDestino, DS_TitulosAdiantamento, DS_Resumo,
          DS_HistoricoCancelamentoPagFor})
        delete s;
    for (data::TQuery *q :
         {Q_Custo_Titulo_Pagar, Q_Total_Custo, Q_Titulo_Modalidade, Q_Total_Modalidade, Q_Baixa,
          Q_HistoricoCancelamento, Q_HistoricoAprovacao, Q_Parametros, Q_ValorAtualizado,
          Q_HistoricoOcorrencia, Q_TituloPagarAnexos, Q_NotaEntrada, Q_Total, Q_TipoBaixa, Q_Conversao,
          Q_ConversaoOrigem, Q_ConversaoDestino, Q_TitulosAdiantamento, Q_ConfigVorna, Q_Resumo,
          Q_HistoricoCancelamentoPagFor})
        delete q;
    delete Upd_Custo_Titulo_Pagar;
    delete Upd_HistoricoOcorrencia;
    delete UPD_TituloPagarAnexos;
    // Cleared when it is still this window, so a second one created meanwhile keeps its global
    // pointer.
    if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

// ---------------------------------------------------------------- origins

int TF_Titulo_Pagar_Detalhe::IndiceOrigem(const QString &valor) const {
    // Gives -1 for a letter that is not in the group, as with 'C' when the academic module is off.
    // HabilitaOrigem ignores a negative position, so callers can pass the result on unchecked. The
    // cast is needed because the method is const and Values() is called on a non-const group.
    return const_cast<TDBRadioGroup *>(RG_Origem)->Values()->IndexOf(valor);
}

bool TF_Titulo_Pagar_Detalhe::OrigemHabilitada(int item) const {
    // A position outside the array counts as closed. That includes -1, which stands for no choice.
    return item >= 0 && item < int(origens_.size()) && origens_[size_t(item)];
}

void TF_Titulo_Pagar_Detalhe::HabilitaOrigem(int item, bool habilita) {
    // Positions outside the array are ignored, so closing an origin that this installation does
    // not list has no effect and no error.
    if (item >= 0 && item < int(origens_.size())) origens_[size_t(item)] = habilita;
}

// Closes the origins a user may not pick by hand. The flags it sets take effect at the next click
// on the group; the current value of the title is not changed.
void TF_Titulo_Pagar_Detalhe::EscolhasOrigem() {
    if (!MainTable || !MainTable->Active()) return;
    const QString origem = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString();
    const bool academico = Inteiro(LeConfiguracao(QStringLiteral("utiliza_academico"))) == 1;
    // With the academic module on, this closes 'O' and the line after the branch closes 'L'. With
    // it off, 'C' is not in the list, so this has no effect and the later line closes 'O'. A title
    // that already comes from a conversion has its whole group locked instead.
    if (origem != QLatin1String("O"))
        HabilitaOrigem(IndiceOrigem(academico ? QStringLiteral("O") : QStringLiteral("C")), false);
    else
        RG_Origem->SetEnabled(false);
    HabilitaOrigem(IndiceOrigem(academico ? QStringLiteral("L") : QStringLiteral("O")), false);
    HabilitaOrigem(IndiceOrigem(QStringLiteral("A")), AdiantamentoFornecedorDetalhe);
    desabilita_origem_avulso();
}

// Applies when the window was opened over the visible list and the title is of origin 'D' or 'P'.
// Several steps may have opened origins in between, so it is called again after a page change,
// after a cost line is added and during FormShow.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (!Lista || !Lista->Visible() || !MainTable || !MainTable->Active()) return;
    const QString origem = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origem != QLatin1String("D") && origem != QLatin1String("P")) return;
    // Position 3 is 'D', "Outras Despesas", the one choice left open among the first seven.
    for (int i = 0; i <= 6; ++i)
        HabilitaOrigem(i, i == 3);
}

// Gives an existing forecast its fields back while its approval is at 'N' or 'V'. A title being
// inserted is left alone, as its state is not dsEdit. FormShow calls this after the passes that
// lock those fields; called earlier, its effect would be undone.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (!MainTable || MainTable->State() != data::TDataSetState::dsEdit) return;
    const QString situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (RG_Origem->Value() != QLatin1String("P") ||
        (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    Habilita({DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie, edmObservacao,
              edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui, RG_Origem},
             true);
    for (TWinControl *c : {static_cast<TWinControl *>(DBDateEdit2), static_cast<TWinControl *>(DBDateEdit3),
                           static_cast<TWinControl *>(DBEdit15)})
        c->SetColor(clWindow);
    // Leaves a forecast the single step to "Outras Despesas". In the contract screens positions 0
    // and 1, invoices and contracts, are opened again below.
    for (int i = 0; i <= 6; ++i)
        HabilitaOrigem(i, i == 3);
    if (Lista && Lista->v_CadastroContrato) {
        HabilitaOrigem(0, true);
        HabilitaOrigem(1, true);
    }
}

// Runs on each choice. It first refuses a closed origin, then adapts the tab and the company
// field, and last deals with invoices the new origin would leave without a use.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TObject *) {
    const int i = RG_Origem->ItemIndex();
    // The restored choice may bring the click back here; the test i != oldOrigem then lets it
    // through, even when that origin is itself closed. With no earlier choice, oldOrigem is
    // negative and there is nothing to go back to.
    if (!OrigemHabilitada(i) && oldOrigem >= 0 && i != oldOrigem) {
        // a choice the title may not take
        RG_Origem->SetItemIndex(oldOrigem);
        return;
    }
    const bool editando = basecomum::EmEdicao(MainTable);
    if (i == 0) {
        TabSheet6->SetTabVisible(true);
        // For invoices, contracts and advances the company cannot be typed, and for the other
        // origins it can. The block below for an existing title then overrides this.
        DBEdit20->SetEnabled(false);
        if (editando) MainTable->FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    } else if (i == 1 || i == 2) {
        TabSheet6->SetTabVisible(true);
        DBEdit20->SetEnabled(false);
    } else {
        TabSheet6->SetTabVisible(false);
        DBEdit20->SetEnabled(true);
    }
    // For a stored title the replication setting has the last word on the company field: with
    // replication on it stays locked for any origin.
    if (MainTable && MainTable->State() == data::TDataSetState::dsEdit) {
        const bool replica = Inteiro(LeConfiguracao(QStringLiteral("utiliza_replicacao_dados"))) == 1;
        DBEdit20->SetEnabled(!replica);
        b_Empresa->SetEnabled(!replica);
    }
    Cor(DBEdit2);
    Cor(DBEdit20);
    // The rule there depends on the origin in the row, so it is applied again once that may have
    // changed.
    LocalCobrancaUsuario();
    // Positions above 2 have no use for linked invoices. The user is asked once: after a yes the
    // flag is up and further clicks on the group do not ask again before the save.
    if (i > 2 && Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty() && !desvincularNotas_) {
        if (MessageDlg(
                QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"),
                mtWarning, mbYesNo) == mrYes) {
            // the links go with the title's save; closing without saving keeps them
            desvincularNotas_ = true;
        } else {
            // The answer was no, so the group returns to the origin it had on entry and the links
            // stay.
            RG_Origem->SetItemIndex(oldOrigem);
            if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
        }
    }
}

// Decides by the stored letter and not by position, so it holds whether or not the academic choice
// has shifted the list.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange() {
    const QString v = RG_Origem->Value();
    const bool nota = v == QLatin1String("M") || v == QLatin1String("T") || v == QLatin1String("A");
    Label32->SetVisible(nota);
    TabSheet6->SetTabVisible(nota);
    const bool cambio = MainTable && MainTable->Active() &&
                        MainTable->FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() != 0;
    // Contract fields belong to contract titles and, in the contract screens, to forecasts. A
    // title with an exchange contract has them hidden in either case, because CONTRATO_CAMBIO
    // overrides both.
    const bool contrato =
        (v == QLatin1String("T") || (v == QLatin1String("P") && Lista && Lista->v_CadastroContrato)) &&
        !cambio;
    for (TControl *c : {static_cast<TControl *>(Label40), static_cast<TControl *>(DBEdit18),
                        static_cast<TControl *>(B_Contrato)})
        c->SetVisible(contrato);
    const bool matricula = v == QLatin1String("C");
    for (TControl *c : {static_cast<TControl *>(lblDocumento), static_cast<TControl *>(dbdtDocumento),
                        static_cast<TControl *>(b_Matricula)})
        c->SetVisible(matricula);
}

// ---------------------------------------------------------------- showing

void TF_Titulo_Pagar_Detalhe::ReabreTotal() {
    // Can be called before a title is loaded and then does nothing, whereas the other reopening
    // methods need MainTable open.
    if (!MainTable || !MainTable->Active()) return;
    Reabre(Q_Total, QStringLiteral("CHAVE"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

// Call this after anything in the database has changed the lines. Q_Total_Custo is reopened by
// name as well, because moving in the grid is not certain to have refreshed it for an empty list.
void TF_Titulo_Pagar_Detalhe::ReabreCustos() {
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Reabre(Q_Custo_Titulo_Pagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    Reabre(Q_Total_Custo, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
}

void TF_Titulo_Pagar_Detalhe::ReabreOcorrencias() {
    Reabre(Q_HistoricoOcorrencia, QStringLiteral("sequencial_titulo_pagar"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void TF_Titulo_Pagar_Detalhe::ReabreAnexos() {
    Reabre(Q_TituloPagarAnexos, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void TF_Titulo_Pagar_Detalhe::ReabreNotas() {
    Reabre(Q_NotaEntrada, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

// Loads one title and works out what may be edited. The same window is shown again for other
// titles, so it first opens everything an earlier showing locked and then restricts in passes:
// situation, settlement, origin, closed invoice, forecast, working capital and, last, approval. A
// new restriction belongs after any pass that could undo it.
void TF_Titulo_Pagar_Detalhe::FormShow(TObject *Sender) {
    data::TQuery *t = MainTable;
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    const QVariant chave = f("SEQUENCIAL_TITULO_PAGAR").Value();
    // insercao means a title not yet stored; editando also covers a stored one being changed. The
    // passes below tell the two apart.
    const bool insercao = t->State() == data::TDataSetState::dsInsert;
    const bool editando = basecomum::EmEdicao(t);
    // nothing is written while the title is only shown
    somenteLeitura_ = aprovacao || NO_Update || !editando || !B_Grava->Enabled();
    // Both flags hold work for the next save. One left over from the title shown before would
    // delete links or create lines for the wrong title.
    desvincularNotas_ = false;
    gerarCusto_ = false;
    origens_.fill(true);
    HabilitaOrigem(IndiceOrigem(QStringLiteral("A")), AdiantamentoFornecedorDetalhe);
    // what an earlier showing switched off comes back first
    HabilitaControles(Panel1, true);
    HabilitaControles(PageControl1, true);
    B_Novo->SetVisible(true);
    for (TTabSheet *t : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        t->SetTabVisible(true);

    // The balance is reloaded before ArrumaAbaNota decides whether its panel is seen, so it does
    // not appear with the previous title's figures.
    ReabreTotal();
    const QString origem = f("ORIGEM").AsString();
    ArrumaAbaNota(origem == QLatin1String("A"));
    Label6->SetCaption(LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() ==
                               QLatin1String("METODO_C")
                           ? QStringLiteral("Movimento")
                           : QStringLiteral("Emissão"));
    // Picks the first field that can take the focus, in the order origin, billing company,
    // company, species. It is set before the base FormShow is called.
    FirstTabField = RG_Origem->Enabled()  ? static_cast<TWinControl *>(RG_Origem)
                    : DBEdit13->Enabled() ? static_cast<TWinControl *>(DBEdit13)
                    : DBEdit20->Enabled() ? static_cast<TWinControl *>(DBEdit20)
                                          : static_cast<TWinControl *>(DBEdit15);
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = Inteiro(LeConfiguracao(QStringLiteral("plano_contas_unificado")));
    Panel12->SetVisible(plano_contas_unificado == 1);
    // Column 2 is the commitment's description in the order given to Grade. With the unified chart
    // of accounts the same column is headed as an accounting account.
    DBGrid2->Columns()->Items(2)->Title()->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                                 : QStringLiteral("Empenho"));
    PageControl1->SetActivePage(TabSheet1);
    // The other money fields take over the format of VALOR, so they all show alike. A field
    // without a format gets the two-decimal default.
    const QString formato =
        f("VALOR").DisplayFormat.isEmpty() ? QStringLiteral("##,###,##0.00") : f("VALOR").DisplayFormat;
    for (const char *n : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO",
                          "DESCONTO", "DESCONTO_DIARIO"})
        f(n).DisplayFormat = formato;

    // Has to come before the currency rule further down, which asks whether Q_Baixa found any
    // payment.
    ReabreHistoricoPagamento();
    {
        // "Cotação Dia" only for a third currency
        const QVariant nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")),
                       estrangeira = LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
        // With currencies 1 and 2 configured as national and foreign, a title in currency 3 shows
        // the day's rate and titles in 1 or 2 do not. If no foreign currency is configured, any
        // currency but the national one counts as third.
        const bool terceira = !f("CODIGO_INDICE").IsNull() &&
                              f("CODIGO_INDICE").AsLargeInt() != nacional.toLongLong() &&
                              (estrangeira.isNull() || f("CODIGO_INDICE").AsLargeInt() != estrangeira.toLongLong());
        Label45->SetVisible(terceira);
        DBText28->SetVisible(terceira);
    }
    ReabreCustos();
    Reabre(Q_Titulo_Modalidade, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    Reabre(Q_Total_Modalidade, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    ReabreOcorrencias();
    ReabreAnexos();
    // Opened before the approval tab is decided, which reads the number of approvals from it.
    Reabre(Q_Parametros, QStringLiteral("CODIGO_EMPRESA"), f("CODIGO_EMPRESA").Value());
    Reabre(Q_HistoricoAprovacao, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    tbsHistoricoAprovacao->SetTabVisible(
        Q_Parametros->FieldByName(QStringLiteral("QTDE_APROVACAO_FINANCEIRA")).AsInteger() > 1);
    ReabreNotas();
    ReabreOrigens();

    // A new title starts as an invoice title. The local origem was read before this default and
    // keeps the empty text, so the origin tests below see a new title as having no origin yet.
    if (editando && f("ORIGEM").AsString().isEmpty()) f("ORIGEM").SetAsString(QStringLiteral("M"));
    // The flag is read from the stored title through its key, not from the row in memory. The user
    // is told and can go on.
    if (Inteiro(BuscaCampo(QStringLiteral("VORNA_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"),
                           QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave)) == 1)
        Application->MessageBox(
            QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), Caption(),
            MB_OK | MB_ICONINFORMATION);

    // enabling by situation
    const bool aprovacaoLigada = Inteiro(LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) == 1;
    const QString situacao = f("SITUACAO_APROVACAO").AsString();
    const bool notaVisivel =
        origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    // With data replication on, the company of a title cannot be changed: the field and its lookup
    // are switched off and the field is also made read-only.
    auto regraEmpresa = [&] {
        const bool replica = Inteiro(LeConfiguracao(QStringLiteral("utiliza_replicacao_dados"))) == 1;
        DBEdit20->SetEnabled(!replica);
        b_Empresa->SetEnabled(!replica);
        DBEdit20->SetReadOnly(replica);
    };
    // Reads the user's right to change the cost distribution. A user with no employee row keeps
    // whatever the earlier passes left, both in the buttons and in altera_distribuicao.
    auto direitosCusto = [&] {
        auto q =
            Consulta({QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM VORNA_RH.FUNCIONARIO"),
                      QStringLiteral(" WHERE UPPER(USERNAME) = UPPER(:USUARIO)")});
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q->Open();
        if (q->IsEmpty()) return;
        altera_distribuicao = q->FieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).AsInteger() != 0;
        Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
    };
    const std::initializer_list<TControl *> principais = {DBEdit15,    B_Especie,   DBEdit1,  DBDateEdit2,
                                                          DBDateEdit3, DBEdit4,     b_indice, DBEdit7,
                                                          DBEdit2,     b_Fornecedor};
    // A new title has no approval yet, so its main fields open whatever the approval setting is.
    if (insercao) {
        // In the contract screens a forecast keeps its origin, so the group is locked there and
        // open in the other cases.
        RG_Origem->SetEnabled(
            !(RG_Origem->Value() == QLatin1String("P") && Lista && Lista->v_CadastroContrato));
        Habilita({DBEdit20, b_Empresa}, true);
        Habilita(principais, true);
        Label32->SetVisible(notaVisivel);
        TabSheet6->SetTabVisible(notaVisivel);
    } else if (aprovacaoLigada) {
        // Not yet approved ('A') nor seen ('V'): the title can still be changed freely, company
        // aside. When approval is not in use at all, none of these branches runs and the controls
        // keep the open state set at the top.
        if (situacao != QLatin1String("A") && situacao != QLatin1String("V")) {
            Habilita(principais, true);
            Habilita({RG_Origem, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4}, true);
            DBComboBox1->SetColor(clWindow);
            Label32->SetVisible(notaVisivel);
            TabSheet6->SetTabVisible(notaVisivel);
            regraEmpresa();
        } else if (origem != QLatin1String("P")) {
            // Approved or seen: what was approved is locked, from supplier and amount to dates and
            // discount. The title number and the remarks stay open, and the cost lines follow the
            // user's right.
            Habilita({DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2,
                      DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4,
                      DBComboBox1, DBDateEdit4},
                     false);
            DBComboBox1->SetColor(clMenu);
            DBEdit1->SetEnabled(true);
            TabSheet6->SetTabVisible(true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
            regraEmpresa();
            direitosCusto();
        } else {
            // A forecast stays editable after approval, since its amount and dates are not final.
            // Supplier and company are not opened here.
            RG_Origem->SetEnabled(
                !(RG_Origem->Value() == QLatin1String("P") && Lista && Lista->v_CadastroContrato));
            Habilita({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7},
                     true);
            TabSheet6->SetTabVisible(false);
            regraEmpresa();
            direitosCusto();
        }
    }
    // A title brought in by integration that has a record number gets its origin group back,
    // whatever the approval branches decided.
    if (!f("DATA_INTEGRACAO").IsNull() && f("NUMERO_RECNO_DATAFLEX").AsFloat() != 0)
        RG_Origem->SetEnabled(true);
    gerou_parcela = 0;
    // Applies the lock for settled and blocked titles on top of the approval rules, so its result
    // wins where the two touch the same field.
    AtivaDesativaControle();

    // A title created from a return takes company, supplier and amount from the list form, and its
    // issue moment from the server. New is switched off for this visit.
    if (Lista && Lista->utiliza_devolucao == 1 && editando) {
        f("CODIGO_EMPRESA").SetValue(Lista->v_EmpresaDevolucao);
        f("CODIGO_FORNECEDOR").SetValue(Lista->v_ClienteDevolucao);
        f("RAZAO_SOCIAL_FORNECEDOR")
            .SetValue(BuscaCampo(QStringLiteral("VORNA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_FORNECEDOR"), {}, Lista->v_ClienteDevolucao));
        f("VALOR").SetAsCurrency(Lista->v_ValorDevolucao);
        f("DATA_EMISSAO").SetValue(DataServidor());
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    // A title with payment history keeps its currency, since its payments were recorded against
    // it. The test is skipped when an earlier pass has already locked the field, so it cannot
    // unlock it.
    if (DBEdit4->Enabled()) {
        const bool comBaixa = !Q_Baixa->IsEmpty();
        Habilita({DBEdit4, b_indice}, !comBaixa);
    }
    // Repeats the opening for a new title, because the company rule inside AtivaDesativaControle
    // may have locked the field again under replication.
    if (insercao) {
        Habilita({DBEdit20, b_Empresa}, true);
        DBEdit20->SetReadOnly(false);
    }
    LocalCobrancaUsuario();
    const bool academico = Inteiro(LeConfiguracao(QStringLiteral("utiliza_academico"))) == 1;
    // A conversion title is made by the conversion and not chosen here: 'O' is closed for other
    // titles, and a title that already has it keeps it, with the group locked.
    if (origem != QLatin1String("O"))
        HabilitaOrigem(IndiceOrigem(QStringLiteral("O")), false);
    else
        RG_Origem->SetEnabled(false);
    if (editando) HabilitaOrigem(IndiceOrigem(QStringLiteral("L")), false);
    (void)academico;

    if (origem == QLatin1String("L")) {
        // payroll: only the electronic-payment remark may change
        HabilitaControles(Panel1, false);
        HabilitaControles(TabSheet1, false);
        RG_Origem->SetEnabled(false);
        edmObservacaoPagEletronico->SetEnabled(true);
        edmObservacaoPagEletronico->SetReadOnly(false);
    }
    MostraFechamentoCambio();
    HabilitaOrigem(IndiceOrigem(QStringLiteral("A")), AdiantamentoFornecedorDetalhe);
    // An advance keeps its origin and supplier and cannot be split into instalments.
    if (origem == QLatin1String("A")) Habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
    desabilita_origem_avulso();
    // A stored title opened from the visible list has its main data locked, whatever was opened so
    // far. For a forecast, habilita_origem_previsao below gives part of it back.
    if (editando && Lista && Lista->Visible() && !insercao)
        Habilita({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2,
                  DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit11, RG_Origem, AdrockDBCalcEdit4,
                  DBDateEdit4},
                 false);
    // A title of a closed entry invoice, or one created by that invoice's taxes, is locked whole.
    // The Modify buttons of costs and modalities are then opened again, so the lines can still be
    // reached.
    if (v_nota_entrada_fechado || !f("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) {
        HabilitaControles(Panel1, false);
        HabilitaControles(PageControl1, false);
        Habilita({b_modifica, SpeedButton2}, true);
        Habilita({b_adiciona, b_parcela, SpeedButton3, b_exclui}, false);
        // The two causes differ: a closed invoice also locks the discount, while a tax title keeps
        // its remarks, its occurrences and the removal of modality lines.
        if (v_nota_entrada_fechado) {
            Habilita({AdrockDBCalcEdit4, DBComboBox1}, false);
        } else {
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
            Habilita({SpeedButton3, TabSheet5, b_add_ocorrencia, b_del_ocorrencia}, true);
        }
    }
    // Has to follow the locks above, because it hands fields back to forecasts that are still
    // open.
    habilita_origem_previsao();
    // Contract titles, and forecasts in the contract screens, are not created from this window, so
    // New disappears from the toolbar and the menu.
    if (origem == QLatin1String("T") ||
        (origem == QLatin1String("P") && Lista && Lista->v_CadastroContrato)) {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
    }
    // For an invoice title the company and supplier come from the invoice and cannot be changed
    // here.
    if (origem == QLatin1String("M")) Habilita({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
    // Paints the main fields by the state the passes above have left. Painting earlier would leave
    // white fields that were locked later.
    CorDeEdicao();
    if (Lista && Lista->vCapitalGiro) {
        // working capital: only the due date may change
        for (TWinControl *c : {static_cast<TWinControl *>(Panel1), static_cast<TWinControl *>(TabSheet1),
                               static_cast<TWinControl *>(TabSheet2), static_cast<TWinControl *>(TabSheet4),
                               static_cast<TWinControl *>(TabSheet5)})
            LiberaEdicaoControles(c, false);
        LiberaEdicaoControle(DBDateEdit3, true);
        LiberaEdicaoControle(DBDateEdit2, false);
    }
    if (Lista) {
        // The list form decides whether the issue date may be changed for this title. The result
        // overrides what the passes above did to the field, so its colour is set again as well.
        const bool data = Lista->habilitarDataEmissao(t);
        DBDateEdit1->SetEnabled(data || (!insercao && DBDateEdit1->Enabled() && false));
        DBDateEdit1->SetColor(DBDateEdit1->Enabled() ? clWindow : clBtnFace);
    }
    Reabre(Q_HistoricoCancelamento, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    // Settles labels, contract and enrolment fields and the invoice tab from the group as it now
    // stands, including the origin a new title has just been given.
    RG_OrigemChange();
    // Comes last because it switches off the whole window and then opens a few parts again; a pass
    // after it could unlock a field during approval.
    if (aprovacao) PreparaAprovacao();
}

// Turns the window into a reading screen for the approver. It starts from everything disabled and
// names what comes back, so a control added to the form is locked during approval unless it is
// listed here.
void TF_Titulo_Pagar_Detalhe::PreparaAprovacao() {
    HabilitaControles(this, false);
    B_Sair->SetEnabled(true);
    Novo1->SetVisible(false);
    Grava1->SetVisible(false);
    AdrockDBCalcEdit4->SetReadOnly(true);
    for (TMenuItem *m : {Adiciona1, Modifica1, Exclui1})
        m->SetEnabled(false);
    // the grids and the pages stay readable
    PageControl1->SetEnabled(true);
    for (int i = 0; i < PageControl1->PageCount(); ++i)
        PageControl1->Pages(i)->SetEnabled(true);
    for (TDBGrid *g : {DBGrid1, DBGrid2, DBGrid4, DBGrid5, DBGrid6, DBGrid7, DBGridNota, DBGridTipoBaixa,
                       DBGridPagFor, cxGridAnexos, dbg_Origem, dbg_Destino})
        g->SetEnabled(true);
    // Approving an occurrence needs the occurrence alone: the four main tabs are hidden and the
    // occurrence tab is brought to the front. The remark fields are on a hidden tab, so the rest
    // is skipped.
    if (aprovacaoOcorrencia) {
        for (TTabSheet *t : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
            t->SetTabVisible(false);
        PageControl1->SetActivePage(TabSheet5);
        return;
    }
    TabSheet4->SetEnabled(false);
    for (TDBMemo *m : {edmObservacao, edmObservacaoPagEletronico}) {
        m->SetEnabled(true);
        // Enabled but read-only, so a long remark can still be scrolled and copied; a disabled
        // memo would allow neither.
        m->SetReadOnly(true);
        m->SetColor(clBtnFace);
    }
}

// The nine fields whose state the passes of FormShow change. A field added to those passes needs a
// place here too, or it keeps the colour of its previous state.
void TF_Titulo_Pagar_Detalhe::CorDeEdicao() {
    for (TWinControl *c : {static_cast<TWinControl *>(DBEdit20), static_cast<TWinControl *>(DBEdit15),
                           static_cast<TWinControl *>(DBEdit1), static_cast<TWinControl *>(DBDateEdit1),
                           static_cast<TWinControl *>(DBDateEdit2), static_cast<TWinControl *>(DBDateEdit3),
                           static_cast<TWinControl *>(DBEdit7), static_cast<TWinControl *>(DBEdit2),
                           static_cast<TWinControl *>(DBEdit4)})
        Cor(c);
}

// Opens or locks the title by AtivaOuDesativa. During approval it does nothing, since
// PreparaAprovacao sets the state for that case.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    if (aprovacao) return;
    auto regraEmpresa = [&] {
        const bool replica = Inteiro(LeConfiguracao(QStringLiteral("utiliza_replicacao_dados"))) == 1;
        DBEdit20->SetEnabled(!replica);
        b_Empresa->SetEnabled(!replica);
        DBEdit20->SetReadOnly(replica);
    };
    // Charges and bank number, which open and close as one group in both branches.
    const std::initializer_list<TControl *> encargos = {
        dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit14, DBEdit11, dbEdtTaxaBoleto};
    if (AtivaOuDesativa) {
        // Even in an open title the company follows the replication rule and not the general
        // unlocking.
        regraEmpresa();
        Habilita({DBEdit13, B_Local}, true);
        RG_Origem->SetReadOnly(false);
        B_Novo->SetVisible(true);
        Novo1->SetEnabled(true);
        Habilita({b_parcela, b_adiciona, b_modifica, b_exclui, DBEdit4, b_indice, DBEdit10, b_Banco,
                  b_add_ocorrencia, b_del_ocorrencia, DBEdit1, b_Matricula, cxGridAnexos},
                 true);
        Habilita(encargos, true);
        Adiciona1->SetEnabled(true);
        Modifica1->SetEnabled(true);
        Exclui1->SetEnabled(true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        return;
    }
    Habilita({DBEdit13, B_Local}, false);
    RG_Origem->SetReadOnly(true);
    // Splitting into instalments remains possible in a locked title; the cost buttons below depend
    // on the user's right.
    b_parcela->SetEnabled(true);
    Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
    for (TMenuItem *m : {Novo1, Adiciona1, Modifica1, Exclui1})
        m->SetEnabled(false);
    B_Novo->SetEnabled(false);
    Habilita({DBEdit4, b_indice, DBEdit10, b_Banco}, false);
    Habilita(encargos, false);
    // The list's query says whether this user may still change a locked title. A closed or empty
    // query counts as no, so the strict branch is the default.
    const bool altera =
        Lista && Lista->Q_BloqueiaAlteracaoTitulo->Active() && !Lista->Q_BloqueiaAlteracaoTitulo->IsEmpty() &&
        Lista->Q_BloqueiaAlteracaoTitulo->FieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).AsInteger() != 0;
    regraEmpresa();
    const std::initializer_list<TControl *> bloqueados = {
        DBEdit15, B_Especie,         DBEdit2,     b_Fornecedor, DBDateEdit2, DBDateEdit3,
        DBEdit7,  AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4,  DBEdit1,     b_Matricula};
    // With that permission the main fields open although the title is locked. The
    // electronic-payment remark stays read-only in both branches.
    if (altera) {
        Habilita(bloqueados, true);
        DBComboBox1->SetColor(clWindow);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(true);
    } else {
        Habilita(bloqueados, false);
        DBDateEdit1->SetEnabled(false);
        DBComboBox1->SetColor(clMenu);
        edmObservacao->SetReadOnly(true);
        edmObservacaoPagEletronico->SetReadOnly(true);
    }
}

// Shows the exchange closing for a title whose currency is not the national one. A title without a
// currency hides it.
void TF_Titulo_Pagar_Detalhe::MostraFechamentoCambio() {
    bool mostra = false;
    // A setting or field that cannot be read hides the panel instead of stopping the screen from
    // opening.
    try {
        const QVariant nacional = LeConfiguracao(QStringLiteral("moeda_nacional"));
        const data::TField &indice = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE"));
        mostra = !indice.IsNull() && Inteiro(nacional) != indice.AsInteger();
    } catch (const data::Exception &) {
        mostra = false;
    }
    pnlFechamentoCambio->SetVisible(mostra);
    // A title back in the national currency has no exchange closing, so its date and amount are
    // removed. Each field is written just when it holds something, because writing into an
    // untouched row would mark it as changed and bring up the question about saving on close.
    if (mostra || somenteLeitura_ || !basecomum::EmEdicao(MainTable)) return;
    if (!MainTable->FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).IsNull())
        MainTable->FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).Clear();
    if (!MainTable->FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).AsCurrency().IsZero())
        MainTable->FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).SetAsCurrency(Currency());
}

// Applies the billing company fixed for the user. Titles of other origins than 'M' are left as
// they are, so it can be called from several places without harm.
void TF_Titulo_Pagar_Detalhe::LocalCobrancaUsuario() {
    if (!MainTable || !MainTable->Active() ||
        MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M"))
        return;
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL"),
         QStringLiteral("  FROM VORNA_FIN.PARAMETRO_LOCAL_COBRANCA P"),
         QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"),
         QStringLiteral(" WHERE P.CODIGO_EMPRESA = :EMPRESA AND UPPER(P.USUARIO) = UPPER(:USUARIO)")});
    // The company comes from the list's filter; with nothing chosen there, 0 is used and must
    // match a parameter row of company 0 to have an effect.
    const QVariant empresa =
        Lista && Lista->Combo_Empresa->KeyValue().isValid() ? Lista->Combo_Empresa->KeyValue() : QVariant(0);
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q->Open();
    // No billing company is fixed for this user, so the field may be typed.
    if (q->IsEmpty()) {
        Habilita({DBEdit13, B_Local}, true);
        DBEdit13->SetColor(clWindow);
        return;
    }
    // The fixed company is written into a new title or one that has none yet (null and 0 read
    // alike here). A stored title that already has another keeps it, though the field is locked
    // either way.
    if (basecomum::EmEdicao(MainTable) &&
        (MainTable->State() == data::TDataSetState::dsInsert ||
         MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsFloat() == 0)) {
        MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))
            .SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
            .SetValue(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    }
    Habilita({DBEdit13, B_Local}, false);
    DBEdit13->SetColor(clMenu);
}

// Loads or refreshes what the chosen page needs, so work done elsewhere in the meantime is seen
// when the page opens.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(TObject *) {
    TTabSheet *p = PageControl1->ActivePage();
    if (p == TabSheet4) {
        Reabre(Q_Titulo_Modalidade, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
               MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    } else if (p == TabSheet2) {
        // Opening the cost page may create the lines from the invoice first, so the user does not
        // find it empty for a title that should have them.
        GeraCustoTituloPagar();
    }
    desabilita_origem_avulso();
    if (p == TabSheet3) {
        LegendasMoeda();
        // With nothing left open, today's rate has no amount to apply to and is shown as zero. The
        // row has to be in edit mode, because the rate is a field of the row.
        if (basecomum::EmEdicao(MainTable) &&
            MainTable->FieldByName(QStringLiteral("VALOR_ABERTO")).AsCurrency().IsZero())
            MainTable->FieldByName(QStringLiteral("COTACAO_HOJE")).SetValue(0);
    }
    // 'J' is a legal entity, whose register number is a CNPJ; anything else, a blank included, is
    // shown as CPF.
    if (p == tbFavorecido)
        lblCNPJ->SetCaption(MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).AsString() ==
                                    QLatin1String("J")
                                ? QStringLiteral("CNPJ")
                                : QStringLiteral("CPF"));
}

// ---------------------------------------------------------------- saving

void TF_Titulo_Pagar_Detalhe::Commit(bool exclusao) {
    const QVariant chave =
        MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).OldValue().isValid()
            ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).OldValue()
            : MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    data::TDatabase *db = MainTable->Database();
    // A deletion is logged and nothing more: there is no title left whose links or costs could be
    // handled.
    if (exclusao) {
        if (Lista)
            Lista->Registra_Log_Vorna(Lista->Log, QStringLiteral("Exclusão"),
                                      QStringLiteral("TF_TITULO_PAGAR"));
        return;
    }
    const QVariant atual = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    // The user accepted losing the invoices when changing the origin. Two links are removed, the
    // invoice named in the title and its due dates. Doing it here ties it to the save, so closing
    // without saving keeps both.
    if (desvincularNotas_) {
        db->Execute(QStringLiteral("UPDATE vorna_fin.titulo_pagar SET sequencial_nota_entrada = NULL"
                                   " WHERE sequencial_titulo_pagar = $1"),
                    {atual});
        db->Execute(
            QStringLiteral("DELETE FROM vorna_mat.vencimentos_nota WHERE sequencial_titulo_pagar = $1"),
            {atual});
        // Lowered once both statements have succeeded; if one raises an error the flag stays up
        // and the next save tries again.
        desvincularNotas_ = false;
    }
    // Creates the cost lines that GeraCustoTituloPagar could not create while the title was being
    // edited. In Gravar the row has been sent by now, so the database function finds the title and
    // its new amount. A title without an invoice skips the call and just lowers the flag.
    if (gerarCusto_) {
        const data::TField &nota = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        if (!nota.IsNull())
            db->Execute(QStringLiteral("SELECT pkg_nota_entrada_custo.gera_custo_titulo_pagar($1, $2, $3)"),
                        {nota.Value(), atual, DBDateEdit3->Date()});
        gerarCusto_ = false;
    }
    // An empty log text means there is no change to record, so a plain save leaves no entry.
    if (Lista && !Lista->Log.isEmpty())
        Lista->Registra_Log_Vorna(Lista->Log, QStringLiteral("Alteração"), QStringLiteral("TF_TITULO_PAGAR"));
    (void)chave;
}

// The save can also create cost lines and remove invoice links, through the flags handled in
// Commit. Those happen in the database, so the two grids are read again to show them.
void TF_Titulo_Pagar_Detalhe::Grava() {
    TF_DetailGrid2::Grava();
    // what the save wrote besides the row
    if (MainTable->Active() && !MainTable->IsEmpty()) {
        ReabreCustos();
        ReabreNotas();
    }
}

// Stores the title and leaves it in edit mode, ready for child rows. The order is post, send,
// Commit, confirm: an error in Commit comes before CommitUpdates, so the changes are still pending
// for another try.
void TF_Titulo_Pagar_Detalhe::Gravar(data::TQuery *Tabela) {
    try {
        Tabela->Post();
        Tabela->ApplyUpdates();
        Commit(false);
        Tabela->CommitUpdates();
    } catch (...) {
        // Back to edit mode with the typed values in place, and the error goes on to the caller,
        // whose next steps then do not run.
        if (!basecomum::EmEdicao(Tabela)) Tabela->Edit();
        throw;
    }
    Tabela->Edit();
}

// Child rows carry the title's key, so the title must be in the database before them. The method
// ends with the title in edit mode when it has saved.
void TF_Titulo_Pagar_Detalhe::SalvaAntesDeFilho(bool sempre) {
    const bool insercao = MainTable->State() == data::TDataSetState::dsInsert;
    const bool baixado = !MainTable->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
    // A new title is stored in any case. One being edited is stored if it is not settled, or if
    // sempre asks for it: with a write-off date and sempre false, nothing is saved.
    if (!(insercao || (MainTable->State() == data::TDataSetState::dsEdit && (sempre || !baixado)))) return;
    // A title from a return is saved by Gravar, without the base form's own save; the others take
    // the full path through Grava.
    if (Lista && Lista->utiliza_devolucao == 1)
        Gravar(MainTable);
    else {
        Grava();
        if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    }
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TObject *Sender) {
    // Number and species are required. Abort leaves by an exception, so nothing below it runs and
    // the window stays open.
    if (MainTable->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), mtError, {mbOK});
        data::Abort();
    }
    if (MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                   mtError, {mbOK});
        data::Abort();
    }
    // The save posts the row, and posting needs edit mode. It may have been left by an earlier
    // save, so it is entered again here.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    // For a return, one save finishes the work, and the window closes.
    if (Lista && Lista->utiliza_devolucao == 1) {
        Gravar(MainTable);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// The current title has to be in order before another is started: costs are generated and the
// apportionment checked. A wrong sum aborts here, and the user stays on the title that caused it.
void TF_Titulo_Pagar_Detalhe::B_NovoClick(TObject *Sender) {
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
    // The title shown before may have locked these fields; the new one starts with them open,
    // without going through FormShow.
    Habilita({DBEdit20, b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico},
             true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(clWindow);
}

void TF_Titulo_Pagar_Detalhe::FormClose(TObject *Sender, TCloseAction &Action) {
    // Taken before anything is saved or dropped, because afterwards the row no longer shows that
    // it was changed. PrazoMinimoVencimento needs to know it at the end.
    const bool alterado = MainTable->UpdatesPending() || RegistroAlterado(MainTable);
    if (Lista && Lista->utiliza_devolucao == 1) {
        // In the return flow the question is asked here and the base form's close is not used. An
        // answer other than yes writes nothing, and the cancel at the end of this method drops the
        // change.
        if ((MainTable->UpdatesPending() || RegistroAlterado(MainTable)) &&
            MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation,
                       mbYesNo) == mrYes) {
            MainTable->Post();
            MainTable->ApplyUpdates();
            MainTable->CommitUpdates();
        }
    } else {
        const bool havia = MainTable->UpdatesPending() || RegistroAlterado(MainTable);
        TF_DetailGrid2::FormClose(Sender, Action);
        // The base close refused, for instance because the user cancelled, so the window stays and
        // the later checks are not due.
        if (Action == caNone) return;
        // There were changes before the base close and none are pending now, with the row out of
        // edit mode: they were dealt with, so the mark for an unsaved title is lowered.
        if (havia && !NO_Update && MainTable->CachedUpdates && !MainTable->UpdatesPending() &&
            !basecomum::EmEdicao(MainTable))
            nao_gravou = false;
    }
    if (AtivaOuDesativa) {
        try {
            // A wrong apportionment stops the closing. The action is set before the error is
            // passed on, so the window stays open whatever becomes of the exception.
            Verifica_Rateio();
        } catch (...) {
            Action = caNone;
            throw;
        }
        if (!aprovacao) PrazoMinimoVencimento(alterado, Action);
        if (Action == caNone) return;
        // After a split the list is searched again with its filters widened, so that the
        // instalments are found whatever company or situation had been selected. The search text
        // is the one held in numero.
        if (gerou_parcela == 1 && Lista) {
            Lista->Q_TituloPagar->Close();
            Lista->Combo_Empresa->SetKeyValue(0);
            Lista->CheckBox1->SetChecked(true);
            Lista->CheckBox2->SetChecked(false);
            Lista->CheckBox3->SetChecked(false);
            Lista->ComboBox1->SetItemIndex(0);
            Lista->ComboBox2->SetItemIndex(0);
            Lista->Word_Search->SetText(numero);
            Lista->B_Pesquisa->Click();
        }
    }
    // a change the user declined is gone; the invoice links stay
    desvincularNotas_ = false;
    gerarCusto_ = false;
    LbNacional->SetCaption(QStringLiteral("Liquidado"));
    LbEstrangeira1->SetCaption(QStringLiteral("Liquidado"));
    lbMoedaNacional->SetCaption(QStringLiteral("Moeda Nacional"));
    // Undoes the locks of this title for the next use of the window. FormShow opens them too, but
    // the window may be used before it runs again.
    HabilitaControles(Panel1, true);
    HabilitaControles(TabSheet1, true);
    // Whatever is still in edit mode here was declined or already stored, so it is cancelled and
    // the list gets its row back unedited.
    basecomum::CancelaEdicao(MainTable);
}

// ---------------------------------------------------------------- field rules

data::Currency TF_Titulo_Pagar_Detalhe::ValorLiquidoTitulo() {
    auto f = [&](const char *n) -> data::TField & { return MainTable->FieldByName(QString::fromLatin1(n)); };
    // Gathers the figures from the row as it stands on screen, saved or not, and leaves the
    // arithmetic to titulos::ValorLiquido, which needs no data set.
    titulos::ValoresTitulo v;
    v.baixado = !f("DATA_BAIXA").IsNull();
    v.valor = f("VALOR").AsCurrency();
    v.abatimento = f("ABATIMENTO").AsCurrency();
    v.multa = f("MULTA").AsCurrency();
    v.moraDiaria = f("MORA_DIARIA").AsCurrency();
    v.valorJuros = f("VALOR_JUROS").AsCurrency();
    v.desconto = f("DESCONTO").AsCurrency();
    v.descontoDiario = f("DESCONTO_DIARIO").AsCurrency();
    v.taxaBoleto = f("TAXA_BOLETO").AsCurrency();
    // "$" alone makes the discount an amount. A blank type counts as a percentage, so with an
    // empty type a discount of 10 is read as 10 per cent.
    v.descontoPercentual = f("DESC_TIPO_DESCONTO").AsString() != QLatin1String("$");
    v.vencimentoOriginal = f("DATA_VENCIMENTO_ORIGINAL").AsDateTime().date();
    v.dataDesconto = f("DATA_DESCONTO").AsDateTime().date();
    // the server's date: the workstation's clock may be wrong
    return titulos::ValorLiquido(v, DataServidor().date());
}

// Fills two values from different sources: VALOR_ATUALIZADO comes from the database for the stored
// title, VALOR_LIQUIDO from the figures on screen. Until the title is saved, a newly typed amount
// shows in the second alone. Outside edit mode the query is refreshed but the row is not touched.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    Reabre(Q_ValorAtualizado, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    if (!basecomum::EmEdicao(MainTable)) return;
    if (!Q_ValorAtualizado->IsEmpty())
        MainTable->FieldByName(QStringLiteral("VALOR_ATUALIZADO"))
            .SetAsCurrency(Q_ValorAtualizado->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency());
    MainTable->FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsCurrency(ValorLiquidoTitulo());
}

data::Currency TF_Titulo_Pagar_Detalhe::TotalPagoSemModalidade() {
    // a query of its own: the history grid keeps its rows and its text
    auto q = Consulta(
        QString(sql_baixa)
            .replace(QStringLiteral("/*FILTRO*/"), QStringLiteral("AND P.ID_TITULO_PAGAR_MODALIDADE IS NULL"))
            .split(QLatin1Char('\n')));
    // The mark replaced above stands in the branch for payments, so the condition on the modality
    // applies to those rows; bill payments and reversals come through unfiltered.
    q->ParamByName(QStringLiteral("sequencial"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q->ParamByName(QStringLiteral("HOJE")).SetValue(DataServidor().date());
    q->Open();
    Currency total;
    // A reversal brings two rows with the same gross amount, side 0 added and side 1 subtracted,
    // so it cancels itself out. A payment of 300.00 plus a reversal of 100.00 gives 300.00 +
    // 100.00 - 100.00 = 300.00.
    for (q->First(); !q->Eof(); q->Next()) {
        const Currency bruto = q->FieldByName(QStringLiteral("VALOR_BRUTO")).AsCurrency();
        total += q->FieldByName(QStringLiteral("ESTORNO")).AsInteger() != 0 ? -bruto : bruto;
    }
    return total;
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable)) return;
    data::TField &n = MainTable->FieldByName(QStringLiteral("NUMERO_TITULO"));
    const QString limpo = titulos::LimpaNumeroTitulo(n.AsString());
    // Written back only if the cleaning changed something, so that just passing through the field
    // does not mark the title as altered.
    if (limpo != n.AsString()) n.SetAsString(limpo);
}

// Completes the supplier's data from the code and refuses one that may not be used. The name is
// written before the refusals, so the user can see which supplier the message is about.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable) ||
        MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).IsNull())
        return;
    auto q = Consulta(
        {QStringLiteral(
             "SELECT /*PRG #4044*/ CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, SITUACAO, TIPO_PESSOA, ID_ENTIDADE"),
         QStringLiteral(
             "  FROM VORNA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO AND SITUACAO IN ('A', 'B')")});
    q->ParamByName(QStringLiteral("CODIGO"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    q->Open();
    // Neither active nor blocked, or no such code: the name is cleared and the user may go on,
    // with the code left in the field.
    if (q->IsEmpty()) {
        MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Clear();
        return;
    }
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
        .SetValue(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    MainTable->FieldByName(QStringLiteral("CGC_FORNECEDOR"))
        .SetValue(q->FieldByName(QStringLiteral("CGC")).Value());
    MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR"))
        .SetValue(q->FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
    // The supplier may be active while the entity behind it is not; a result of 0 refuses it. A
    // supplier without an entity skips this check.
    if (!q->FieldByName(QStringLiteral("ID_ENTIDADE")).IsNull() &&
        EntidadeAtiva(q->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()) == 0) {
        MessageDlg(QStringLiteral(
                       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                       "Entidades! "),
                   mtError, {mbOK});
        data::Abort();
    }
    // Blocked suppliers are read on purpose, so that this message can be given instead of the
    // silent clearing of an unknown code. The focus returns to the field before the abort.
    if (q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("B")) {
        Application->MessageBox(
            QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
            QStringLiteral("Fornecedor bloqueado"), MB_OK | MB_ICONWARNING);
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        data::Abort();
    }
}

// A species has to exist and be granted to the user. A blank one passes here and is caught by
// B_GravaClick at the latest.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable)) return;
    data::TField &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE"));
    if (codigo.AsString().trimmed().isEmpty()) return;
    auto q = Consulta({QStringLiteral("SELECT /*PRG #4044*/ E.DESCRICAO FROM VORNA_FIN.ESPECIE_TITULO E"),
                       QStringLiteral(" WHERE E.CODIGO_ESPECIE = :CODIGO AND EXISTS (SELECT 1 FROM "
                                      "VORNA_FIN.ESPECIE_TITULO_USUARIO U"),
                       QStringLiteral("   WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND "
                                      "U.USUARIO = UPPER(TRIM(:USUARIO)))")});
    // The code is compared without surrounding blanks, and the user name in upper case, as the
    // grants are matched in that form.
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo.AsString().trimmed());
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                   mtInformation, {mbOK});
        // Code and description go together, so a refused code does not leave the previous species'
        // description on screen.
        codigo.Clear();
        MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).Clear();
        data::Abort();
    }
    MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
        .SetValue(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
}

namespace {
// The lookup asks for the company's own code among the permitted ones; null means it is not there.
// The focus is put back before the exception, because the exception ends the exit rule.
void VerificaEmpresaPermitida(const QVariant &empresa, TWinControl *campo) {
    if (!BuscaCampo(QStringLiteral("VORNA.EMPRESAS_PERMITIDAS"), QStringLiteral("CODIGO_EMPRESA"),
                    QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
             .isNull())
        return;
    if (campo && campo->CanFocus()) campo->SetFocus();
    throw data::Exception(QStringLiteral("Empresa não permitida!"));
}
} // namespace

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable) || MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull())
        return;
    const QVariant e = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // The permission comes first: an exception here leaves the billing company and the name as
    // they were.
    VerificaEmpresaPermitida(e, DBEdit20);
    LocalCobrancaUsuario();
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {}, e));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable) ||
        MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).IsNull())
        return;
    const QVariant e = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
    // The billing company obeys the same permission as the title's company, but has its own name
    // field and does not run LocalCobrancaUsuario, which could overwrite the value just typed.
    VerificaEmpresaPermitida(e, DBEdit13);
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {}, e));
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TObject *) {
    if (basecomum::EmEdicao(MainTable)) {
        data::TField &i = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE"));
        // A missing currency brings a warning and the focus back, but no abort: the part below
        // still runs and, with no currency, hides the rate and the foreign panels.
        if (i.IsNull()) {
            MessageDlg(QStringLiteral("Moeda Inválida"), mtWarning, {mbOK});
            if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        } else {
            MainTable->FieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_INDICE"), {}, i.Value()));
        }
    }
    // a third currency shows the day's rate
    data::TField &indice = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE"));
    const QVariant nacional = LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")),
                   estrangeira = LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    // The same rule as in FormShow, applied to the currency just typed. The two must agree, or the
    // rate would appear or vanish when the title is next opened.
    const bool terceira = !indice.IsNull() && indice.AsLargeInt() != nacional.toLongLong() &&
                          (estrangeira.isNull() || indice.AsLargeInt() != estrangeira.toLongLong());
    // The text is built by the database, server date first and then the rate with three decimals.
    // The column belongs to the title's row, so it is filled while the row is being edited.
    if (terceira && basecomum::EmEdicao(MainTable)) {
        auto q = Consulta({QStringLiteral("SELECT /*PRG #4044*/ TO_CHAR(CAST(VORNA.DATA_SERVIDOR() AS date), "
                                          "'DD/MM/YYYY') || ' - ' ||"),
                           QStringLiteral("  TO_CHAR(VORNA_FIN.VALOR_INDICE(CAST(:codigo_indice AS numeric), "
                                          "CAST(VORNA.DATA_SERVIDOR() AS date)), 'FM9990D000') AS COTACAO_DIA")});
        q->ParamByName(QStringLiteral("codigo_indice")).SetValue(indice.Value());
        q->Open();
        MainTable->FieldByName(QStringLiteral("COTACAO_DIA")).SetValue(q->FieldByName(QStringLiteral("COTACAO_DIA")).Value());
    }
    Label45->SetVisible(terceira);
    DBText28->SetVisible(terceira);
    // The history page follows the new currency at once; its captions catch up when LegendasMoeda
    // runs on that page.
    MostraPaineisMoeda(!indice.IsNull() && indice.AsLargeInt() != nacional.toLongLong());
    MostraFechamentoCambio();
}

// Returns the rate as text, so it reaches the Currency multiplication without passing through a
// binary floating-point number. The value comes cast from the database for the server's date.
QString TF_Titulo_Pagar_Detalhe::CotacaoDia(const QVariant &Indice) {
    auto q = Consulta({QStringLiteral("SELECT /*PRG #4044*/ CAST(VORNA_FIN.VALOR_INDICE(CAST(:INDICE AS numeric),"),
                       QStringLiteral("  CAST(VORNA.DATA_SERVIDOR() AS date)) AS varchar) AS VALOR")});
    q->ParamByName(QStringLiteral("INDICE")).SetValue(Indice);
    q->Open();
    // With no rate for the day the factor is 1, and the converted amount equals the amount typed.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("VALOR")).IsNull()) return QStringLiteral("1");
    return q->FieldByName(QStringLiteral("VALOR")).AsString();
}

// The costs, the fine and the interest all derive from the amount, so they are refreshed first,
// for new and stored titles alike. The converted values after the state test are for new titles.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TObject *) {
    GeraCustoTituloPagar();
    dbMultaPercExit(dbMultaPerc);
    dbMoraPercExit(dbMoraPerc);
    // A stored title already has these figures from the list's query; for a new one nothing has
    // computed them yet.
    if (MainTable->State() != data::TDataSetState::dsInsert) return;
    // a new title's amounts in both currencies at the day's rate
    auto f = [&](const char *n) -> data::TField & { return MainTable->FieldByName(QString::fromLatin1(n)); };
    const Currency valor = f("VALOR").AsCurrency();
    const QString cotacao = CotacaoDia(f("CODIGO_INDICE").Value());
    // the rate meets the cent once, half away from zero
    const Currency convertido = valor.Multiplica(cotacao, data::Arredondamento::MeioAcima).ArredondaMeioAcima(2);
    // An amount of 100.00 at a rate of 5.4321 converts to 543.21. With a currency code other than
    // 1, VALOR_TOTAL gets 100.00 and VALOR_TITULO 543.21; with code 1 the two are swapped, as the
    // panels read one field for the foreign and the other for the national value.
    if (f("CODIGO_INDICE").AsLargeInt() != 1) {
        f("VALOR_TOTAL").SetAsCurrency(valor);
        f("VALOR_TITULO").SetAsCurrency(convertido);
    } else {
        f("VALOR_TOTAL").SetAsCurrency(convertido);
        f("VALOR_TITULO").SetAsCurrency(valor);
    }
    f("VALOR_ATUALIZADO").SetAsCurrency(convertido);
    // The open value of a new title is the typed amount in the title's own currency, while the
    // updated value just above is the converted one.
    f("VALOR_ABERTO").SetAsCurrency(valor);
    f("VALOR_CAMBIO").SetValue(cotacao);
    f("COTACAO_HOJE").SetValue(cotacao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable) || MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull())
        return;
    // The name is display data beside the code. A code that is not found leaves it empty, and the
    // rule neither warns nor stops.
    MainTable->FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"),
                             QStringLiteral("CODIGO_BANCO"), {},
                             MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TObject *) {
    if (basecomum::EmEdicao(MainTable)) {
        // A percentage above zero replaces the fine with its share of the amount. With none, a
        // fine typed as an amount is kept, so both ways of entering it work.
        const Currency pct = MainTable->FieldByName(QStringLiteral("JUROS_MULTA")).AsCurrency();
        if (pct > Currency())
            MainTable->FieldByName(QStringLiteral("MULTA"))
                .SetAsCurrency(
                    titulos::Percentual(MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency(), pct));
    }
    // Recalculated even when no percentage was given, because DBEdit7Exit counts on this call
    // after the amount has changed.
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TObject *) {
    if (!basecomum::EmEdicao(MainTable)) return;
    const Currency pct = MainTable->FieldByName(QStringLiteral("JUROS_MORA")).AsCurrency();
    // Works like the fine: a percentage replaces the daily interest, no percentage leaves the
    // typed value.
    if (pct > Currency())
        MainTable->FieldByName(QStringLiteral("MORA_DIARIA"))
            .SetAsCurrency(
                titulos::Percentual(MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency(), pct));
    // Daily interest and a fixed interest amount exclude each other. Here the daily one wins and
    // the fixed one is cleared; DBEdit12Exit does the reverse, so the kind of interest left last
    // is the one that stays.
    if (!MainTable->FieldByName(QStringLiteral("MORA_DIARIA")).AsCurrency().IsZero() &&
        !MainTable->FieldByName(QStringLiteral("VALOR_JUROS")).AsCurrency().IsZero())
        MainTable->FieldByName(QStringLiteral("VALOR_JUROS")).SetAsCurrency(Currency());
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable)) return;
    // The percentage is cleared along with the daily amount. Left in place, it would create the
    // daily interest again the next time the amount or the percentage field is left.
    if (!MainTable->FieldByName(QStringLiteral("VALOR_JUROS")).AsCurrency().IsZero() &&
        !MainTable->FieldByName(QStringLiteral("MORA_DIARIA")).AsCurrency().IsZero()) {
        MainTable->FieldByName(QStringLiteral("MORA_DIARIA")).SetAsCurrency(Currency());
        MainTable->FieldByName(QStringLiteral("JUROS_MORA")).SetAsCurrency(Currency());
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TObject *) {
    if (!basecomum::EmEdicao(MainTable)) return;
    // Daily discount and single discount exclude each other too. The single one is cleared with
    // its limit date, which has no meaning without it; AdrockDBCalcEdit4Exit does the opposite.
    if (MainTable->FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsCurrency() > Currency() &&
        MainTable->FieldByName(QStringLiteral("DESCONTO")).AsCurrency() > Currency()) {
        MainTable->FieldByName(QStringLiteral("DESCONTO")).SetAsCurrency(Currency());
        MainTable->FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    }
    Calcula_Valor_Liquido();
}

// Serves the discount and its type field, told apart by Sender. It leads the user through amount,
// type and limit date, skipping the last two when there is no discount.
void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TObject *Sender) {
    if (!basecomum::EmEdicao(MainTable)) return;
    const bool comDesconto = !MainTable->FieldByName(QStringLiteral("DESCONTO")).AsCurrency().IsZero();
    if (comDesconto) {
        DBDateEdit4->SetEnabled(true);
        DBDateEdit4->SetColor(clWindow);
        // Coming from the amount, the next stop is the type; coming from the type, it is the limit
        // date. The target is enabled first, since a disabled control cannot take the focus.
        if (Sender == AdrockDBCalcEdit4) {
            DBComboBox1->SetEnabled(true);
            DBComboBox1->SetColor(clWindow);
            if (DBComboBox1->CanFocus()) DBComboBox1->SetFocus();
        } else if (DBDateEdit4->CanFocus()) {
            DBDateEdit4->SetFocus();
        }
        // A discount has just been given, so the daily one is dropped.
        if (!MainTable->FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsCurrency().IsZero())
            MainTable->FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetAsCurrency(Currency());
    } else {
        // Without a discount the limit date is removed and locked, so no date remains that applies
        // to nothing. The focus moves on to the daily discount, the other way of giving one.
        MainTable->FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        DBDateEdit4->SetEnabled(false);
        if (Sender == AdrockDBCalcEdit4) {
            DBComboBox1->SetEnabled(false);
            DBComboBox1->SetColor(clMenu);
        }
        if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit4Exit(TObject *) {
    // Either date may be blank and is then invalid; the comparison runs when both are there. A
    // limit equal to the due date is accepted: due on the 10th, a limit of the 10th stays and one
    // of the 12th is cleared.
    const QDate venc = DBDateEdit3->Date(), limite = DBDateEdit4->Date();
    if (venc.isValid() && limite.isValid() && venc < limite) {
        MessageDlg(
            QStringLiteral(
                "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do "
                "Título!"),
            mtInformation, {mbOK});
        if (basecomum::EmEdicao(MainTable)) MainTable->FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TObject *) {
    if (aprovacao && MainTable->State() != data::TDataSetState::dsInsert) return;
    if (!basecomum::EmEdicao(MainTable)) return;
    // Copies the original due date as a convenience when the due date is still blank. A date
    // already there is kept, so a renegotiated due date is not overwritten.
    if (DBDateEdit3->CanFocus() && MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull() &&
        !MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).IsNull())
        MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO"))
            .SetValue(MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TObject *Sender) {
    // The due date is required. The focus goes back and the abort stops the exit, unlike the limit
    // date rule, which warns and lets the user go on.
    if (MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) {
        MessageDlg(QStringLiteral("Atenção! Informe a data de vencimento! "), mtInformation, {mbOK});
        if (DBDateEdit3->CanFocus()) DBDateEdit3->SetFocus();
        data::Abort();
    }
    // A new due date may now fall before the discount limit, so that rule is run again.
    if (!MainTable->FieldByName(QStringLiteral("DATA_DESCONTO")).IsNull()) DBDateEdit4Exit(Sender);
}

// Finds the payee among the bank accounts of the supplier's entity and copies the account into the
// title. A blank payee reads as zero and is left alone.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TObject *) {
    if (!basecomum::EmEdicao(MainTable) ||
        MainTable->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsFloat() == 0)
        return;
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ F2.ID_ENTIDADE, F2.RAZAO_SOCIAL, F2.CGC, F2.TIPO_PESSOA, "
                        "CCE.CODIGO_BANCO,"),
         QStringLiteral("  CCE.AGENCIA, CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME, "
                        "CCE.TIPO_PESSOA_FAVORECIDO"),
         QStringLiteral("  FROM VORNA_FIN.CONTA_CORRENTE_ENTIDADE CCE"),
         QStringLiteral("  JOIN VORNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE"),
         QStringLiteral("  JOIN VORNA_MAT.FORNECEDOR F2 ON F2.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO"),
         QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND F2.CODIGO_FORNECEDOR = :FAVORECIDO"),
         QStringLiteral(" ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1")});
    // The account must belong to the supplier's entity and name the payee's entity. If the pair
    // has several accounts, the one with the lowest key is taken, so the result is the same each
    // time.
    q->ParamByName(QStringLiteral("FORNECEDOR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    q->ParamByName(QStringLiteral("FAVORECIDO"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).Value());
    q->Open();
    auto f = [&](const char *n) -> data::TField & { return MainTable->FieldByName(QString::fromLatin1(n)); };
    auto c = [&](const char *n) { return q->FieldByName(QString::fromLatin1(n)).AsString(); };
    // Payee and supplier share no account: the texts shown are cleared and the abort keeps the
    // user on the field's rule.
    if (q->IsEmpty()) {
        for (const char *n :
             {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            f(n).Clear();
        MessageDlg(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), mtWarning, {mbOK});
        data::Abort();
    }
    f("RAZAO_FAVORECIDO").SetAsString(c("RAZAO_SOCIAL"));
    f("CGC_FAVORECIDO").SetAsString(c("CGC"));
    // The display fields join the parts, such as bank code and name with a dash between. The _CCE
    // fields below keep the same parts separate, for uses that need each one alone.
    f("BANCO_FAV").SetAsString(c("CODIGO_BANCO") + QLatin1Char('-') + c("NOME"));
    f("CODIGO_AGENCIA_FAV").SetAsString(c("AGENCIA") + QLatin1Char('-') + c("DIGITO_AGENCIA"));
    f("CONTA_CORRENTE_FAV").SetAsString(c("CONTA") + QLatin1Char('-') + c("DIGITO_CONTA"));
    f("CODIGO_BANCO_FAVORECIDO_CCE").SetAsString(c("CODIGO_BANCO"));
    f("AGENCIA_FAVORECIDO_CCE").SetAsString(c("AGENCIA"));
    f("DIGITO_AGENCIA_CCE").SetAsString(c("DIGITO_AGENCIA"));
    f("CONTA_FAVORECIDO_CCE").SetAsString(c("CONTA"));
    f("DIGITO_CONTA_FAVORECIDO_CCE").SetAsString(c("DIGITO_CONTA"));
    f("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString(c("TIPO_PESSOA_FAVORECIDO"));
    lblCNPJ->SetCaption(c("TIPO_PESSOA_FAVORECIDO") == QLatin1String("J") ? QStringLiteral("CNPJ")
                                                                          : QStringLiteral("CPF"));
}

// The common path of the "..." buttons: focus the field, run the lookup, write the value and then
// run the field's exit rule. The rule is called by hand because writing the value from code does
// not leave the control, so its description would not be filled. Cancelling the lookup changes
// nothing.
void TF_Titulo_Pagar_Detalhe::EscolheCampo(ui::TWinControl *Edit, const char *Campo,
                                           const std::function<QVariant()> &Pesquisa,
                                           void (TF_Titulo_Pagar_Detalhe::*Sai)(ui::TObject *)) {
    if (Edit->CanFocus()) Edit->SetFocus();
    if (!basecomum::EmEdicao(MainTable)) return;
    const QVariant v = Pesquisa();
    if (!v.isValid() || v.isNull()) return;
    MainTable->FieldByName(QString::fromLatin1(Campo)).SetValue(v);
    (this->*Sai)(Edit);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(TObject *) {
    // Offers active suppliers alone. A blocked one can still be typed, and the exit rule then
    // explains why it is refused. The 2 selects the second column, the code, as the result.
    EscolheCampo(DBEdit2, "CODIGO_FORNECEDOR", [&]() -> QVariant {
        if (!F_PesquisaGlobal5) return QVariant();
        return F_PesquisaGlobal5->Open(
            QStringLiteral(
                "SELECT /*PRG #4044*/ F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\","
                " F.NOME_FANTASIA \"Nome Fantasia\" FROM VORNA_MAT.FORNECEDOR F WHERE F.SITUACAO = 'A'"),
            2, 1, 1, pgWordSearch, QString());
    }, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(TObject *) {
    // Limits the choice to the species granted to the database user, the same grant DBEdit15Exit
    // checks for a typed code.
    EscolheCampo(DBEdit15, "CODIGO_ESPECIE", [&]() -> QVariant {
        // the lookup's text is fixed; the user it serves is a bound parameter of its own
        if (!F_PesquisaGlobal5) return QVariant();
        return F_PesquisaGlobal5->Open(
            QStringLiteral(
                "SELECT /*PRG #4044*/ E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\" FROM "
                "VORNA_FIN.ESPECIE_TITULO E"
                " WHERE EXISTS (SELECT 1 FROM VORNA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO ="
                " E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(SESSION_USER)) ORDER BY E.DESCRICAO"),
            2, 1, 1, pgSingle, QString());
    }, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
}

// ---------------------------------------------------------------- cost distribution

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    // Creates cost lines from the entry invoice when a title has none or its amount has changed.
    // It is called on many occasions, so most of the method is tests that leave early; a title
    // that is just being shown is not touched.
    if (somenteLeitura_ || !MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    // The amount may still be in the edit box and not in the row. Moving the focus hands it over,
    // so the comparison below sees what the user typed.
    if (ActiveControl() == DBEdit7 && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
    const data::TField &nota = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // The lines are derived from the invoice, so a title without one has nothing to generate from.
    if (nota.IsNull()) return;
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const QVariant limite = LeConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    const QDate emissao = MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    // Automatic costs start at a configured date. A title issued on that very day takes part, an
    // earlier one does not, and without a date or an issue date nothing is generated.
    if (!limite.isValid() || limite.isNull() || !emissao.isValid() || limite.toDate() > emissao) return;
    const QVariant armazenado = BuscaCampo(QStringLiteral("VORNA_FIN.TITULO_PAGAR"), QStringLiteral("VALOR"),
                                           QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, chave);
    const bool semLinhas = !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty();
    // Compares the stored amount with the one on screen, as exact money values and not as text. A
    // title not found in the database counts as changed.
    const bool mudou = !armazenado.isValid() || armazenado.isNull() ||
                       Currency::Parse(armazenado.toString()) !=
                           MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency();
    // Lines that exist for an unchanged amount are left alone, so a distribution the user adjusted
    // by hand survives a visit to the page.
    if (!semLinhas && !mudou) return;
    data::TDatabase *db = MainTable->Database();
    // While the title is being edited, its new amount is not yet in the database, and the function
    // would work with the old one. The flag passes the job to Commit.
    if (basecomum::EmEdicao(MainTable) || db->InTransaction()) {
        // the new amount and its lines are written by the title's save
        gerarCusto_ = true;
        return;
    }
    // The title is stored and no transaction is open, so the function can run at once and the grid
    // is refreshed from the result.
    db->Execute(QStringLiteral("SELECT pkg_nota_entrada_custo.gera_custo_titulo_pagar($1, $2, $3)"),
                {nota.Value(), chave, DBDateEdit3->Date()});
    ReabreCustos();
}

// Checks that the cost lines add up to the title's amount when its species demands it, and aborts
// when they do not. Callers rely on the abort: B_NovoClick does not start a new title, and
// FormClose keeps the window open.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    if (!AtivaOuDesativa || !MainTable || !MainTable->Active()) return;
    const Currency valor = MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency();
    if (valor.IsZero()) return;
    const int obrigatorio =
        Inteiro(BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_TITULO"),
                           QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"), QStringLiteral("CODIGO_ESPECIE"),
                           {}, MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString()));
    // An approver without the right to change the distribution is let through, since he could not
    // correct it.
    if (obrigatorio != 1 || (aprovacao && !altera_distribuicao)) return;
    // Adds up the stored lines and not those in the grid, so the check judges what is really in
    // the database. COALESCE gives zero for a title with no lines, which then fails for any amount
    // the rule does not accept as equal.
    auto q =
        Consulta({QStringLiteral(
                      "SELECT /*PRG #4044*/ COALESCE(SUM(VALOR), 0) AS S FROM VORNA_FIN.CUSTO_TITULO_PAGAR"),
                  QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")});
    q->ParamByName(QStringLiteral("CHAVE"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q->Open();
    const Currency soma = q->FieldByName(QStringLiteral("S")).AsCurrency();
    if (titulos::RateioConfere(valor, soma)) return;
    if (F_Parcelas) F_Parcelas->v_new_sequencial = 0;
    // Puts the title back in edit mode before the message, so the user can correct the amount or
    // the lines right away.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MessageDlg(titulos::MensagemRateio(valor, soma), mtError, {mbOK});
    data::Abort();
}

// Stops the caller by an abort when the user may not touch the distribution. The argument is just
// the verb for the message; adding, changing and removing all need the same right.
void TF_Titulo_Pagar_Detalhe::PermiteDistribuicao(const QString &operacao) {
    auto q =
        Consulta({QStringLiteral("SELECT /*PRG #4044*/ PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO"),
                  QStringLiteral("  FROM VORNA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(:USUARIO)")});
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para ") + operacao +
                       QStringLiteral(" a Distribuição Financeira !"),
                   mtInformation, {mbOK});
        data::Abort();
    }
    // A second right covers titles approved or seen, when approval is in use and the title is not
    // a forecast. An empty setting does not refuse; an explicit 0 does.
    const QString situacao = MainTable->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (Inteiro(LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) == 1 &&
        (situacao == QLatin1String("A") || situacao == QLatin1String("V")) &&
        MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("P") &&
        !q->FieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).IsNull() &&
        q->FieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para ") + operacao +
                       QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                   mtInformation, {mbOK});
        data::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TObject *) {
    if (!b_adiciona->Enabled()) return;
    PermiteDistribuicao(QStringLiteral("adicionar"));
    // OldValue is the amount as last read from or confirmed to the database, so a difference means
    // the change has not been stored.
    const bool mudouValor = MainTable->FieldByName(QStringLiteral("VALOR")).Value() !=
                            MainTable->FieldByName(QStringLiteral("VALOR")).OldValue();
    // An unchanged title outside edit mode just enters it. In the other cases it is stored first:
    // a new title needs its key in the database before a line can refer to it, and a new amount
    // has to be there for the remaining value to be right.
    if (!basecomum::EmEdicao(MainTable) && !mudouValor) {
        MainTable->Edit();
    } else {
        Gravar(MainTable);
    }
    // In the return flow the line is inserted here and the dialog is shown on it; otherwise the
    // dialog's own NovoRegistro does the whole job.
    if (Lista && Lista->utiliza_devolucao == 1) {
        Q_Custo_Titulo_Pagar->Insert();
        F_Custo->ShowModal();
    } else {
        if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
        F_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
    }
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    desabilita_origem_avulso();
    // The line is stored by now, so the total is read again and its AfterOpen updates the
    // remaining value.
    Reabre(Q_Total_Custo, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TObject *) {
    if (!b_modifica->Enabled() || !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
    PermiteDistribuicao(QStringLiteral("alterar"));
    const bool mudouValor = MainTable->FieldByName(QStringLiteral("VALOR")).Value() !=
                            MainTable->FieldByName(QStringLiteral("VALOR")).OldValue();
    // Stored for a new title or a changed amount. A mere edit of other fields can wait for the
    // normal save, since the line to be changed already exists.
    if (MainTable->State() == data::TDataSetState::dsInsert || mudouValor) Gravar(MainTable);
    if (Lista && Lista->utiliza_devolucao == 1) {
        Q_Custo_Titulo_Pagar->Edit();
        F_Custo->ShowModal();
    } else {
        F_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
    }
    Reabre(Q_Total_Custo, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TObject *) {
    if (!b_exclui->Enabled() || !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
    PermiteDistribuicao(QStringLiteral("excluir"));
    if (Lista && Lista->utiliza_devolucao == 1)
        Q_Custo_Titulo_Pagar->Delete();
    else
        F_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    Reabre(Q_Total_Custo, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    // An approver without the right to change the distribution is spared the reminder about
    // missing costs.
    if (aprovacao && !altera_distribuicao) return;
    // With the last line gone the total query has no row, and the full amount is missing. With
    // lines of 600.00 and 400.00 on a title of 1000.00, removing the second leaves 400.00 to
    // distribute, and the user is reminded. It is a reminder and does not stop the work.
    const Currency resto = Q_Total_Custo->IsEmpty()
                               ? MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency()
                               : Q_Total_Custo->FieldByName(QStringLiteral("A_DISTRIBUIR")).AsCurrency();
    if (resto > Currency())
        MessageDlg(QStringLiteral("Atenção! Faltam ") + titulos::FormataValor(resto) +
                       QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
                   mtWarning, {mbOK});
}

// ---------------------------------------------------------------- instalments

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TObject *) {
    if (MainTable->FieldByName(QStringLiteral("VALOR")).IsNull()) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        return;
    }
    if (MainTable->FieldByName(QStringLiteral("VALOR")).AsCurrency().IsZero()) {
        // nothing to split: the count would divide by zero
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
        return;
    }
    // Costs and title are settled before the split, because the instalments are made from the
    // stored title. Whatever GeraCustoTituloPagar puts off is done by the save just below.
    GeraCustoTituloPagar();
    // A title that is locked, written off or not being edited is not saved here; the dialog then
    // works from what is stored.
    if (AtivaOuDesativa && MainTable->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() &&
        basecomum::EmEdicao(MainTable)) {
        if (Lista && Lista->utiliza_devolucao == 1)
            Gravar(MainTable);
        else
            Grava();
    }
    const bool contrato = Lista && Lista->v_CadastroContrato;
    // The dialog is reused, so it is prepared for each visit and told whether it serves the
    // contract screens. For these the window closes after the split, without reloading.
    F_Parcelas->Prepara(contrato);
    F_Parcelas->ShowModal();
    if (contrato) {
        Close();
        return;
    }
    // The dialog leaves the key of a newly created title in v_new_sequencial; zero means there is
    // none and the current title is shown again.
    const qlonglong chave =
        F_Parcelas->v_new_sequencial != 0
            ? F_Parcelas->v_new_sequencial
            : MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
    if (Lista) {
        data::TQuery *q = Lista->Q_TituloPagar;
        q->Close();
        if (!Lista->GetSQLPrincipal().isEmpty()) q->SetSQLText(Lista->sql_titulo_pagar);
        // Set so the one title is found whatever its company, due date or situation. A parameter
        // missing from the list's current text is skipped.
        for (auto [n, v] : {std::pair<const char *, QVariant>{"EMPRESA", 0},
                            {"USUARIO", UsuarioBanco()},
                            {"CHAVE", chave},
                            {"ABERTO", "S"},
                            {"LIQUIDADO", "S"},
                            {"VENCIDO", "S"}})
            if (data::TParam *p = q->Params().FindParam(QString::fromLatin1(n))) p->SetValue(v);
        q->Open();
        q->Edit();
    }
    ReabreCustos();
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    // Tells FormClose to search the list again, as it now has rows that were not there when this
    // window opened.
    gerou_parcela = 1;
}

// ---------------------------------------------------------------- occurrences

void TF_Titulo_Pagar_Detalhe::AtualizaTituloOcorrencia() {
    // the stored row is read again and shown; nothing is written
    auto q = Consulta(Lista ? TextoConsultaTituloPagar() : QStringList{});
    // Needs the list form, whose query text is reused so that the fields match those on screen one
    // by one. Without it, the cost lines and the locks are still refreshed.
    if (Lista) {
        // Switches off the optional filter pieces of that text. What is left finds the title by
        // its key, even if the list's filters would now exclude it.
        AtivaTrechoSQL(
            q.get(),
            {QStringLiteral("CRITERIO-A"),  QStringLiteral("CRITERIO-B"),  QStringLiteral("CRITERIO-C"),
             QStringLiteral("CRITERIO-D"),  QStringLiteral("CRITERIO-E"),  QStringLiteral("CRITERIO-F"),
             QStringLiteral("CRITERIO-U"),  QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-R"),
             QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-02"), QStringLiteral("CRITERIO-03"),
             QStringLiteral("CRITERIO-04"), QStringLiteral("CRITERIO-05"), QStringLiteral("CRITERIO-06"),
             QStringLiteral("CRITERIO-07"), QStringLiteral("CRITERIO-08"), QStringLiteral("CRITERIO-09"),
             QStringLiteral("CRITERIO-10"), QStringLiteral("CRITERIO-11"), QStringLiteral("CRITERIO-12"),
             QStringLiteral("CRITERIO-13")},
            false);
        data::TParams &p = q->Params();
        // Sets a parameter if the text has it, so this method does not depend on which ones the
        // shared text uses.
        auto poe = [&](const char *n, const QVariant &v) {
            if (data::TParam *x = p.FindParam(QString::fromLatin1(n))) x->SetValue(v);
        };
        poe("HOJE", DataServidor().date());
        poe("USUARIO", UsuarioBanco());
        poe("CHAVE", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        poe("ABERTO", "S");
        poe("LIQUIDADO", "S");
        poe("VENCIDO", "S");
        q->Open();
        if (!q->IsEmpty()) {
            const bool editando = basecomum::EmEdicao(MainTable);
            // Values can be written into the row in edit mode alone. The row stays in it
            // afterwards.
            if (!editando) MainTable->Edit();
            for (int i = 0; i < q->FieldCount(); ++i) {
                data::TField *src = q->Fields(i);
                if (data::TField *dst = MainTable->FindField(src->FieldName())) {
                    // The remark on screen is kept, as it may hold text the user has not saved
                    // yet.
                    if (src->FieldName().compare(QLatin1String("OBSERVACAO"), Qt::CaseInsensitive) == 0)
                        continue;
                    // Equal values are not written again, so the row is marked as changed just
                    // where the occurrence altered something.
                    if (dst->Value() != src->Value()) dst->SetValue(src->Value());
                }
            }
        }
    }
    ReabreCustos();
    // Once an occurrence has been recorded or removed, the main data can no longer be changed by
    // hand in this visit; changes of that kind go through occurrences.
    Habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4,
              b_indice, DBEdit7, DBEdit2, b_Fornecedor},
             false);
    const QString origem = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString();
    const bool nota =
        origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    Label32->SetVisible(nota);
    TabSheet6->SetTabVisible(nota);
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TObject *) {
    if (!b_add_ocorrencia->Enabled() || somenteLeitura_) return;
    // The occurrence refers to the title's key, so a new title is stored first. A settled one
    // being edited is not saved, since false is passed.
    SalvaAntesDeFilho(false);
    F_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
    // An occurrence can change the title itself, such as its due date or amount, so the stored row
    // is read back and not just the occurrence list.
    AtualizaTituloOcorrencia();
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    ReabreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TObject *) {
    if (!b_del_ocorrencia->Enabled() || somenteLeitura_ || !Q_HistoricoOcorrencia->Active() ||
        Q_HistoricoOcorrencia->IsEmpty())
        return;
    // The dialog's form holds the removal rule, and the title is reloaded afterwards in the same
    // way as when one is added.
    F_Ocorrencia->ExcluiOcorrencia();
    AtualizaTituloOcorrencia();
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    ReabreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TColumn *Column) {
    // Column 4, counted from 0, is the occurrence's description in the order given to Grade.
    // Clicks elsewhere do nothing.
    if (!Column || DBGrid4->SelectedIndex() != 4) return;
    // Shows the shortened remark of the select, at most 250 characters. An empty one opens no
    // window.
    const QString texto = Q_HistoricoOcorrencia->FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString();
    if (texto.isEmpty()) return;
    MostraObservacaoOcorrencia(this, texto);
}

// ---------------------------------------------------------------- attachments

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TObject *) {
    if (!B_AdicionaAnexos->Enabled()) return;
    F_Anexos->Adiciona();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TObject *) {
    // The double-click on the attachment grid also arrives here, so the button's state is tested
    // as the one place that says whether changes are allowed.
    if (!B_ModificaAnexos->Enabled()) return;
    F_Anexos->Modifica();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TObject *) {
    if (!B_ExcluiAnexos->Enabled()) return;
    F_Anexos->Exclui();
}

void TF_Titulo_Pagar_Detalhe::AbreAnexo(TObject *) {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    // The row holds no content, so the key is passed and the content is found through it.
    AbreArquivoAnexo(QStringLiteral("T"),
                     Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(TObject *) {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    // Opens the attachments of the invoice under the cursor, which may be one of several linked to
    // the title.
    MostraAnexosNotaEntrada(this,
                            Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(TObject *) {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    const qlonglong nota = Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsLargeInt();
    // A key below 1 does not identify an invoice, so the window is not opened for it.
    if (nota < 1) return;
    auto *f = CreateForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this);
    f->pb_Sequencial_Nota_Entrada = nota;
    // The window lives for this one visit and is freed on both paths; an error inside it is passed
    // on after the release.
    try {
        f->ShowModal();
    } catch (...) {
        f->Free();
        throw;
    }
    f->Free();
}

// ---------------------------------------------------------------- payment history

void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(TObject *, TGridDrawCell &Cell) {
    // The focused cell keeps white text on its highlight; red or black there would be hard to
    // read.
    if (Cell.Selected && Cell.Focused) {
        Cell.TextColor = clWhite;
        return;
    }
    // Red marks side 1 of a reversal, the movement that undid a payment. Side 0, the movement
    // undone, stays black like an ordinary payment, as the legend shows.
    Cell.TextColor = Cell.Value(QStringLiteral("ESTORNO")).toInt() == 1 ? clRed : clBlack;
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TObject *) {
    // The message covers calls that do not come through the button, which ReabreHistoricoPagamento
    // switches off when there is nothing to print.
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há Dados para Imprimir! "), mtInformation, {mbOK});
        data::Abort();
    }
    ImprimeHistoricoPagamento(this);
}

// Builds the printed history from the queries the window already has open, so the paper matches
// the screen. The bands are a page header with the title's data, column headings, one line per
// movement, a summary and a footer.
void ImprimeHistoricoPagamento(TF_Titulo_Pagar_Detalhe *d) {
    using namespace report;
    data::TQuery *t = d->MainTable, *b = d->Q_Baixa;
    TReport r;
    r.Name = QStringLiteral("RB_Relatorio");
    r.DataSet = b;
    r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 6.35;
    const double largura = r.BandWidth();
    TRBand *cab = r.AddBand(TBandType::rbPageHeader, QStringLiteral("Cabecalho"));
    cab->Height = 40;
    PoeLogotipo(cab);
    cab->AddLabel(QStringLiteral("Titulo"), QStringLiteral("Histórico Pagamento"), largura - 50, 2);
    cab->AddHorLine(QStringLiteral("Linha1"), 16, largura);
    // Uses the text as the screen formats it, dates included, and not the raw value.
    auto campo = [t](const char *n) { return t->FieldByName(QString::fromLatin1(n)).DisplayText(); };
    cab->AddLabel(QStringLiteral("Empresa"), QStringLiteral("Empresa: ") + campo("RAZAO_SOCIAL_EMPRESA"), 0,
                  19, 100);
    cab->AddLabel(QStringLiteral("Fornecedor"),
                  QStringLiteral("Fornecedor: ") + campo("RAZAO_SOCIAL_FORNECEDOR"), 0, 24, 100);
    cab->AddLabel(QStringLiteral("Numero"), QStringLiteral("N° Título: ") + campo("NUMERO_TITULO"), 0, 29,
                  100);
    cab->AddLabel(QStringLiteral("Vencimento"), QStringLiteral("Vencimento: ") + campo("DATA_VENCIMENTO"),
                  110, 19, 80);
    cab->AddLabel(QStringLiteral("Valor"),
                  QStringLiteral("Valor: ") +
                      titulos::FormataValor(t->FieldByName(QStringLiteral("VALOR")).AsCurrency()),
                  110, 24, 80);
    TRBand *col = r.AddBand(TBandType::rbColumnHeader, QStringLiteral("Colunas"));
    col->Height = 7;
    // One table drives headings and detail lines, so a column stays aligned with its title. Each
    // row gives the start and width: the gross amount starts at 46 and is 18 wide, ending at 64,
    // one unit before the next at 65. Amounts are marked, as they are formatted and right-aligned.
    const struct {
        const char *titulo, *campo;
        double x, w;
        bool valor;
    } colunas[] = {{"Conc.", "CONCILIADO", 0, 8, false},        {"Data", "DATA", 9, 17, false},
                   {"Tipo", "CODIGO_TIPO_BAIXA", 27, 8, false}, {"Moeda", "CIFRA", 36, 9, false},
                   {"Bruto", "VALOR_BRUTO", 46, 18, true},      {"Acréscimos", "ACRESCIMOS", 65, 17, true},
                   {"Descontos", "DESCONTOS", 83, 17, true},    {"Líquido", "VALOR_LIQUIDO", 101, 18, true},
                   {"Documento", "DOCUMENTO", 120, 45, false},  {"Usuário", "USUARIO", 166, 30, false}};
    TRBand *det = r.AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    det->Height = 5;
    for (const auto &c : colunas) {
        col->AddLabel(QStringLiteral("T_") + QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.x,
                      1, c.w);
        auto *item = det->AddLabel(QString::fromLatin1(c.campo), QString(), c.x, 0, c.w);
        // Name and kind are copied into the callback, because it runs later, while the report is
        // being printed, when the loop's own variables are gone.
        const QString nome = QString::fromLatin1(c.campo);
        const bool valor = c.valor;
        // Called for each printed line, and reads the record the report is then on. The label
        // therefore starts with an empty text.
        item->OnPrint = [b, nome, valor](TRItem *, QString &s) {
            s = valor ? titulos::FormataValor(b->FieldByName(nome).AsCurrency())
                      : b->FieldByName(nome).DisplayText();
        };
        if (c.valor) item->Alignment = report::TAlignment::taRightJustify;
    }
    TRBand *sum = r.AddBand(TBandType::rbSummary, QStringLiteral("Resumo"));
    sum->Height = 30;
    sum->AddHorLine(QStringLiteral("Linha2"), 0, largura);
    data::TQuery *resumo = d->Q_Resumo;
    // A closed or empty summary prints as zero. A title without payments gives no summary row, so
    // this is an ordinary case.
    auto doResumo = [resumo](const char *n) {
        return !resumo->Active() || resumo->IsEmpty() ? Currency()
                                                      : resumo->FieldByName(QString::fromLatin1(n)).AsCurrency();
    };
    const Currency aberto =
        b->IsEmpty() ? Currency() : b->FieldByName(QStringLiteral("VALOR_ABERTO")).AsCurrency();
    // the foreign line only when the screen shows it; "Em Aberto" moves up
    const bool estrangeira = d->LbEstrangeira1->Visible();
    struct Linha {
        QString nome, rotulo;
        Currency valor;
    };
    // The lines are collected first and placed afterwards, so an optional one leaves no gap. The
    // national line uses the plain caption when a foreign one follows, and the caption with the
    // currency symbol when it stands alone.
    std::vector<Linha> linhas = {
        {QStringLiteral("Original"), QStringLiteral("Original"), t->FieldByName(QStringLiteral("VALOR")).AsCurrency()},
        {QStringLiteral("Atualizado"), QStringLiteral("Atualizado"),
         t->FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency()},
        {QStringLiteral("LiquidadoN"), estrangeira ? QStringLiteral("Liquidado") : d->LbNacional->Caption(),
         doResumo("VALOR_LIQUIDADO_N")}};
    if (estrangeira)
        linhas.push_back({QStringLiteral("LiquidadoE"), d->LbEstrangeira1->Caption(), doResumo("VALOR_LIQUIDADO1_E")});
    linhas.push_back({QStringLiteral("EmAberto"), QStringLiteral("Em Aberto"), aberto});
    // Each line goes 4.23 further down. With the foreign line there are five, the last starting at
    // 19.92, inside the band's height of 30.
    double y = 3;
    for (const Linha &l : linhas) {
        sum->AddLabel(QStringLiteral("R_") + l.nome, l.rotulo, largura - 60, y);
        auto *v = sum->AddLabel(QStringLiteral("V_") + l.nome, titulos::FormataValor(l.valor), largura - 30, y, 30);
        v->Alignment = report::TAlignment::taRightJustify;
        y += 4.23;
    }
    TRBand *rod = r.AddBand(TBandType::rbPageFooter, QStringLiteral("Rodape"));
    rod->AddHorLine(QStringLiteral("Linha3"), 0, largura);
    rod->AddLabel(QStringLiteral("Sistema"), QStringLiteral("VORNA - Sistemas Corporativos"), 0, 2);
    auto *em = rod->AddSysData(QStringLiteral("Emissao"), TSysDataType::qrsDateTime, 80, 2, 50);
    em->OnPrint = [](TRItem *, QString &s) { s = QStringLiteral("Emissão : ") + s; };
    rod->AddSysData(QStringLiteral("Pagina"), TSysDataType::qrsPageOfPages, largura - 30, 2, 30);
    // Printing walks through the same query the grid shows. The bookmark returns the user to his
    // row, if it is still valid after the preview.
    const data::TBookmark marca = b->GetBookmark();
    MostraRelatorio(d, &r, true);
    if (b->BookmarkValid(marca)) b->GotoBookmark(marca);
}

// Holds the window open when the due date is too close to the issue date. alterado has to be what
// the caller found before saving, because by now the row looks unchanged.
void TF_Titulo_Pagar_Detalhe::PrazoMinimoVencimento(bool alterado, TCloseAction &Action) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    auto f = [&](const char *n) -> data::TField & { return MainTable->FieldByName(QString::fromLatin1(n)); };
    auto q =
        Consulta({QStringLiteral("SELECT /*PRG #4044*/ COALESCE(P.DIAS_MINIMO_VENCIMENTO, 0) AS MINIMO,"),
                  QStringLiteral("  CAST(:VENCIMENTO AS date) - CAST(:EMISSAO AS date) AS DIAS"),
                  QStringLiteral("  FROM VORNA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :LOCAL")});
    // Dates go in without their time, so the subtraction in the query counts whole days: issued on
    // the 1st and due on the 5th gives 4.
    q->ParamByName(QStringLiteral("VENCIMENTO")).SetValue(f("DATA_VENCIMENTO").AsDateTime().date());
    q->ParamByName(QStringLiteral("EMISSAO")).SetValue(f("DATA_EMISSAO").AsDateTime().date());
    q->ParamByName(QStringLiteral("LOCAL")).SetValue(f("CODIGO_EMPRESA_LOCAL").Value());
    q->Open();
    // No parameters for the billing company means no minimum term.
    if (q->IsEmpty()) return;
    int minimo = q->FieldByName(QStringLiteral("MINIMO")).AsInteger();
    const int dias = q->FieldByName(QStringLiteral("DIAS")).AsInteger();
    // The shortest term among the commitments of the cost lines replaces the company's, even when
    // it is lower, and 0 switches the rule off. The -1 stands for none defined. With a company
    // minimum of 5 and commitments asking 10 and 3, the minimum becomes 3, and a title due in 4
    // days passes.
    if (alterado) {
        // a commitment of the title's cost lines may ask for its own term
        auto e = Consulta(
            {QStringLiteral("SELECT /*PRG #4044*/ COALESCE(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) AS MINIMO"),
             QStringLiteral("  FROM VORNA_FIN.CUSTO_TITULO_PAGAR C JOIN VORNA_FIN.PARAMETROS P"),
             QStringLiteral("    ON P.CODIGO_EMPRESA = :EMPRESA JOIN VORNA_FIN.PARAMETROS_EMPENHO E"),
             QStringLiteral("    ON E.ID_PARAMETRO = P.ID_PARAMETRO AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
             QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE")});
        e->ParamByName(QStringLiteral("EMPRESA")).SetValue(f("CODIGO_EMPRESA").Value());
        e->ParamByName(QStringLiteral("CHAVE")).SetValue(f("SEQUENCIAL_TITULO_PAGAR").Value());
        e->Open();
        const int doEmpenho = e->FieldByName(QStringLiteral("MINIMO")).AsInteger();
        if (doEmpenho >= 0) minimo = doEmpenho;
    }
    // A term equal to the minimum is accepted.
    if (minimo <= 0 || dias >= minimo) return;
    // a conversion's destination is never held back
    const QVariant destino =
        BuscaCampo(QStringLiteral("VORNA_FIN.ITEM_CONVERSAO_PAGAR"), QStringLiteral("SEQUENCIAL_CONVERSAO"),
                   QStringLiteral("SEQUENCIAL_TITULO_DESTINO"), {}, f("SEQUENCIAL_TITULO_PAGAR").Value());
    if (destino.isValid() && !destino.isNull()) return;
    // Changes still pending at this point are ones the user chose not to save, so the stored title
    // is not judged by them.
    if (basecomum::EmEdicao(MainTable) && RegistroAlterado(MainTable)) return;
    MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo), mtInformation,
               {mbOK});
    // Brings the date into view on its page before moving the focus there, since a control on a
    // hidden page cannot take it. caNone is what keeps the window open.
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    Action = caNone;
}

// ---------------------------------------------------------------- lookups

namespace {

// Shared by the company and billing company lookups. It is limited to the permitted companies that
// VerificaEmpresaPermitida checks, so a choice made here passes the exit rule.
const char *const kEmpresasPermitidas =
    "select /*PRG #4044*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from vorna_fis.empresa "
    "where codigo_empresa in (select * from vorna.empresas_permitidas)";
// This number is also written in the lookup text of btnFavorecidoClick, as K.CHAVE = 45; the two
// change together.
constexpr int kListaFavorecido = 45;

// The one-column choice of the oldest lookup dialog, null when cancelled.
QVariant EscolheNaLista(const QString &sql, int coluna, bool palavra) {
    if (!F_PesquisaGlobal) return {};
    // The dialog is shared and keeps the settings of its last use, so text, result column and
    // search mode are all set before each opening.
    F_PesquisaGlobal->Query->SetSQLText(sql);
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

} // namespace

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(TObject *) {
    EscolheCampo(DBEdit20, "CODIGO_EMPRESA", [&]() -> QVariant {
        if (!F_PesquisaGlobal5) return QVariant();
        // The 1 takes the first column, the company code, as the result. DBEdit20Exit then checks
        // the permission again and fills the name.
        return F_PesquisaGlobal5->Open(QString::fromUtf8(kEmpresasPermitidas), 1, 2, 1, pgWordSearch, {});
    }, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(TObject *) {
    // The same choice as for the company, but written into the billing company and followed by
    // that field's own rule.
    EscolheCampo(DBEdit13, "CODIGO_EMPRESA_LOCAL", [&]() -> QVariant {
        if (!F_PesquisaGlobal5) return QVariant();
        return F_PesquisaGlobal5->Open(QString::fromUtf8(kEmpresasPermitidas), 1, 2, 1, pgWordSearch, {});
    }, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(TObject *) {
    EscolheCampo(DBEdit10, "CODIGO_BANCO", [&]() -> QVariant {
        // The text contains :wordsearch, so the word search is switched on for the dialog to
        // supply it. The code is the second column.
        return EscolheNaLista(QStringLiteral("SELECT /*PRG #4044*/ NOME \"Banco\", CODIGO_BANCO \"Código\" FROM "
                                             "VORNA_FIN.BANCO WHERE NOME LIKE :wordsearch ORDER BY NOME"),
                              2, true);
    }, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(TObject *) {
    EscolheCampo(DBEdit4, "CODIGO_INDICE", [&]() -> QVariant {
        // This text has no search parameter and lists every currency, hence false. The exit rule
        // then updates the rate and the panels for the currency chosen.
        return EscolheNaLista(QStringLiteral("SELECT /*PRG #4044*/ DESCRICAO \"Descricao\", CODIGO_INDICE "
                                             "\"Código\" FROM VORNA_FIN.INDICE ORDER BY DESCRICAO"),
                              2, false);
    }, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
}

// Does not use EscolheCampo, because the supplier has to be known before the lookup can be opened:
// the payees offered are those of his accounts.
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TObject *) {
    if (!btnFavorecido->Enabled()) return;
    if (edtFavorecido->CanFocus()) edtFavorecido->SetFocus();
    if (!F_PesquisaGlobal5 || !basecomum::EmEdicao(MainTable)) return;
    const QVariant fornecedor = MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    // Without a supplier the list would come up empty with no explanation, so the user is told
    // what is missing.
    if (!fornecedor.isValid() || fornecedor.isNull()) {
        MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtError, {mbOK});
        return;
    }
    // the payees of the bank accounts of the supplier's entity
    LimpaClausulaIn(kListaFavorecido);
    InsereClausulaIn(kListaFavorecido, fornecedor);
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ F2.CODIGO_FORNECEDOR \"Código\", F2.RAZAO_SOCIAL \"Razão Social\","
                       " CCE.CONTA || '-' || COALESCE(CCE.DIGITO_CONTA, '') \"Conta\","
                       " CCE.AGENCIA || '-' || COALESCE(CCE.DIGITO_AGENCIA, '') \"Agência\", F2.CGC \"CNPJ\""
                       " FROM VORNA_FIN.CONTA_CORRENTE_ENTIDADE CCE"
                       " JOIN VORNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE"
                       " JOIN VORNA_MAT.FORNECEDOR F2 ON F2.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"
                       " WHERE F.CODIGO_FORNECEDOR = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 45)"),
        1, 2, 3, pgWordSearch, {});
    if (!v.isValid() || v.isNull()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).SetValue(v);
    // Looks the account up again for the chosen payee. The same payee may be listed once per
    // account, and the exit rule takes the account with the lowest key.
    edtFavorecidoExit(edtFavorecido);
}

// ---------------------------------------------------------------- apportionment table

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(TObject *) {
    if (!F_PesquisaGlobal5) return;
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM "
                       "vorna_ger.tabela_rateio t"),
        1, 1, 1, pgWordSearch, {});
    if (!v.isValid() || v.isNull()) return;
    Edit2->SetText(v.toString());
    // The number was written by code, which does not leave the field, so the description is
    // fetched by calling the rule directly.
    Edit2Exit(Edit2);
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit(TObject *) {
    bool numero = false;
    // Text that is not a whole number gives a blank description and no query; a number that does
    // not exist comes back blank as well.
    const qlonglong tabela = Edit2->Text().trimmed().toLongLong(&numero);
    Label44->SetCaption(numero ? BuscaCampo(QStringLiteral("VORNA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("ID_TABELA_RATEIO"), {}, tabela)
                                     .toString()
                               : QString());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(TObject *) {
    // A title that is just shown gets no lines, even though the panel with this button can be
    // visible.
    if (somenteLeitura_) return;
    // the title exists in the database before its lines are added
    SalvaAntesDeFilho(false);
    if (Edit2->Text().trimmed().isEmpty()) return;
    bool numero = false;
    const qlonglong tabela = Edit2->Text().trimmed().toLongLong(&numero);
    // Checked before the question, so the user is not asked to confirm a table that cannot exist.
    if (!numero) {
        MessageDlg(QStringLiteral("Tabela de rateio inválida!"), mtWarning, {mbOK});
        return;
    }
    // Refreshes the description, which the question quotes. The number may have been changed
    // without the field being left.
    Edit2Exit(Edit2);
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") +
                       Label44->Caption() + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    data::TDatabase *db = MainTable->Database();
    // The database function adds several lines; in one transaction they are stored together or, on
    // an error, not at all. The error is passed on after the rollback.
    db->StartTransaction();
    try {
        db->Execute(QStringLiteral("SELECT pkg_tabela_rateio_item.incluir_custo_titulo_pagar($1, $2)"),
                    {tabela, MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()});
        db->Commit();
    } catch (...) {
        db->Rollback();
        throw;
    }
    // The lines were created in the database behind the grid, so they are read again, along with
    // the amount still to distribute.
    ReabreCustos();
}
