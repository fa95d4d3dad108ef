// TF_NotasEntradaDetalheItem ("Detalhes Item Entrada - Suprimentos"): the
// modal editor of one supply item of an incoming invoice. It edits the
// invoice editor's current item row (Q_Item_Entrada, its MainTable; every
// data control bound to the invoice editor's DS_Item_Entrada): material,
// warehouse, units and the remittance invoice it answers, the invoice and
// stock values with the stock unit cost over the item's complement chain,
// the item's expiry batches and its cost split. Saving posts the row through
// the invoice editor's item rules and tells the invoice editor that an item
// changed, so the invoice is saved and its tax rows rebuilt.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "incoming/RegrasValoresItem.h"
#include "incoming/TributacaoItemEntrada.h"

#include <QHash>

#include <map>
#include <optional>

#include <functional>
#include <utility>
#include <vector>

class TF_NotasEntradaDetalhe;
class TF_NotasEntradaDetalheItemObjetoCustoDetalhe;

namespace notasentrada {
// The item's tax-page columns the item update writes ("COLUMN = CAST(:COLUMN
// AS type)").
QStringList AtribuicoesTributosItem();
// The lookup dialog over a statement with its values bound (and :WordSearch
// with a word search); the chosen row's column (1-based), or null.
QVariant Pesquisa(ui::TComponent *dono, const QStringList &sql,
                  const std::vector<std::pair<QString, QVariant>> &valores, int coluna, bool porPalavra);
// Spreads the controls of each row of a container, and of the containers in
// it, so that no caption runs into the caption or control beside it: a
// caption wider than the control under it widens that column, and what
// stands right of it in the row moves along.
void EspacaColunas(ui::TWinControl *pai);
} // namespace notasentrada

class TF_NotasEntradaDetalheItem : public TF_DetailGrid2 {
    UI_CLASS(TF_NotasEntradaDetalheItem, TF_DetailGrid2)
public:
    TF_NotasEntradaDetalheItem(ui::TComponent *AOwner, TF_NotasEntradaDetalhe *Nota);
    ~TF_NotasEntradaDetalheItem() override;

    TF_NotasEntradaDetalhe *Nota;   // the invoice editor
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe *F_NotasEntradaDetalheItemObjetoCustoDetalhe = nullptr;

    // top panel and the "Material" group
    ui::TPanel *Panel1, *pnlCodigoMaterial, *pnlNotaSaida, *pnlFabricante, *Panel5;
    ui::TGroupBox *GroupBox3, *GroupBox2, *GroupBox4;
    ui::TDBEdit *DBEdit11, *DBEdit1;
    ui::TSpeedButton *b_almoxarifado, *b_fornecedor, *btnNotaRemessa;
    ui::TDBText *DBText3, *DBText1;
    ui::TEdit *edtNotaRemessa, *Edit1;
    ui::TCheckBox *CheckBox1;
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabSheet1, *TabSheet2, *TabLoteValidade;
    // "Entrada": quantities, units and values
    ui::TLabel *Label19;
    ui::TDBEdit *DBEdit19, *DBEdit13, *DBEdit2, *DBEdit3, *DBEdit12, *DBEdit17, *DBEdit14, *DBEdit15, *DBEdit16;
    ui::TDBLookupComboBox *DBLookupComboBox1, *DBLookupComboBox2;
    // "Estoque": credits, stock discount and surcharge, unit cost
    ui::TDBCheckBox *cbIcms, *cbIpi, *cbPis, *cbCofins, *CBICMSST, *cbxDifAliquota;
    ui::TLabel *Label6, *Label8, *Label10;
    ui::TDBEdit *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10;
    // "Tributação": CFOP, NCM and the tax pages
    ui::TDBEdit *DBEdit22, *DBEdit24;
    ui::TSpeedButton *b_cfop;
    ui::TDBText *DBText5;
    ui::TPageControl *PageControl2;
    ui::TTabSheet *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6, *TabSheet7, *TabIVA, *tbDifal;
    ui::TCheckBox *chkBaseIcmsPauta, *chkBaseIcmsStPauta;

    // "Lote Validade": the item's expiry batches
    ui::TDBGrid *DBGrid2;
    ui::TSpeedButton *b_ModificaLote;
    ui::TLabel *LabelTotalLote;
    ui::TDBText *DBTextTotalLote;
    data::TQuery *Q_LoteValidade, *Q_TotalLote;
    data::TUpdateSQL *Upd_LoteValidade;
    data::TDataSource *DS_LoteValidade, *DS_TotalLote;

    // "Distribuição Financeira": the item's cost split
    ui::TDBGrid *DBGrid1;
    ui::TSpeedButton *b_modify_obj_custo_empenho;
    data::TQuery *Q_Objeto_Custo_Empenho, *Q_Total_Custo;
    data::TUpdateSQL *UPD_Objeto_Custo_Empenho;
    data::TDataSource *DS_Objeto_Custo_Empenho, *DS_Total_Custo;

    // queries
    data::TQuery *Q_Unidade, *Q_UndEquivalente, *Q_Bloqueado, *Q_NF_Item, *Q_NF_Complementar, *Q_NF_Origem;
    data::TDataSource *DS_Unidade, *DS_UndEquivalente;

    // own state (the old/new pairs of the fields the user may change)
    double Qtde_Conv = 0, Qtde_Old = 0;
    data::Currency valor_total_Old, valor_total_New, desconto_Old, desconto_New, qtde_caixas_Old, qtde_caixas_New,
        base_Old, base_New, aliq_Old, aliq_New, aliq_red_Old, aliq_red_New, aliq_Desoneracao_New,
        aliq_Desoneracao_Old, aliq_estado_origem_new, aliq_estado_origem_old, aliq_icms_interno_new,
        aliq_icms_interno_old;
    QString sit_trib_Old, sit_trib_New, sit_trib_pis_cofins_new, sit_trib_pis_cofins_old, sitTribIPIOld,
        sitTribIPINew;
    int LoteValidadeCompra = 0, plano_contas_unificado = 0;
    int V_CodigoTipoTributacao = -1;
    data::Currency ValorAntigo;
    bool ClickAdiciona = false;

    // The tax routines the show and the values call (set by the tax pages):
    // the recalculation on show, the ICMS-highlighted field, the release boxes
    // and the desoneration edits, the tax-situation exits, the DIFAL tab, and
    // the DIFAL recomputation of the stock cost.
    std::function<void()> verifica_situacao, HabilitaIcmsDestacado, PreparaLiberacoes, SaidasSituacao,
        HabilitaAbaDifal, AtualizaIcmsDestacado, AtualizaDiferencialAliquota;

    // ---- the tax pages (U_NotasEntradaDetalheItemTributos.cpp)
    // "ICMS": code, rate, reduction, base, value, deferral, relief,
    // highlighted ICMS, the rate difference group and the DIEF operation
    ui::TDBEdit *DBEdit23, *DBEdit18, *DBEdit20, *DBEdit4, *DBEdit5, *edtIcmsDiferido, *DBEdit25, *DBEdit26,
        *Edt_ValorIcmsDestacadoNfe, *Edt_AliquotaEstadoOrigem, *DBEdit37, *DBEdit45, *DBEditbasedif,
        *Edt_ValorDiferencialAliquota;
    ui::TSpeedButton *b_STributaria;
    ui::TDBText *DBText6;
    ui::TDBCheckBox *chkLiberadaBaseICMS, *chkLiberadoICMS, *chkLiberadaValorDesoneracao, *chkliberadifaliq;
    ui::TDBLookupComboBox *lkpcb_Dief;
    data::TQuery *qryDief, *Q_BaseCreditoCFOP, *Q_FormatoICMSSTRetido, *Q_TiposIcms;
    data::TDataSource *dsDief, *DS_FormatoICMSSTRetido;
    // "ICMS ST": with credit (base, rate, reduction, value, proportional
    // annulment) and without (format, retained base, rate, reduction, value)
    ui::TGroupBox *GBAproveitamentoCreditoICMSST, *GBSemAproveitamentoCreditoICMSST;
    ui::TDBEdit *DBEdtBaseICMSST, *DBEdtAliquotaICMSST, *DBEdtReducaoICMSST, *DbEdtValorAproveitamentoICMSST,
        *DBEdtANULACAO_PROPORCIONAL, *DBEdtBaseICMSSTRetido, *DBEdtAliquotaICMSSTRetido, *DBEdtReducaoICMSSTRetido,
        *DbEdtValorSAproveitamentoICMSST;
    ui::TDBLookupComboBox *DBLCBFormatoICMSST;
    // "IPI"
    ui::TDBEdit *DBEdit38, *DBEdit21, *DBEdit47, *DBEdit48;
    ui::TSpeedButton *SpeedButton11;
    ui::TDBText *DBText13;
    ui::TDBCheckBox *chkLiberadoIPI;
    // "PIS/COFINS"
    ui::TDBEdit *DBEdit51, *DBEdit52, *Edt_BaseCalculoCofins, *DBEdit53, *DBEdit54, *DBEdit56, *DBEdit57, *DBEdit49,
        *DBEdit50;
    ui::TSpeedButton *b_sit_pis_cofins, *b_base_credito, *b_tipo_credito;
    ui::TDBText *DBText16, *DBText14, *DBText15;
    ui::TDBCheckBox *chkLiberadoPIS, *chkLiberadoCOFINS;
    // "ISS"
    ui::TDBEdit *DBEdit58, *DBEdit59, *DBEdit60;
    ui::TDBCheckBox *chkLiberadoISS;
    // "IVA"
    ui::TDBEdit *DBEditRubro, *DBEditAliquotaIVA, *DBEditBaseIVA, *DBEditImpostoIVA, *DBEditInciso, *DBEditCasilla;
    ui::TSpeedButton *B_Rubro;
    ui::TDBText *DBText20;
    // "DIFAL"
    ui::TDBEdit *edtDifaBaseCalcUFTermino, *edtDifaAliquotaUFDestino, *edtAliquotaReducaoUfDest,
        *edtDifaPercentualPartilha, *edtDifaAliquotaInterEstadual, *edtDifaValorICMSInicio, *edtDifaValorICMSDestino,
        *edtDifaPercentualPobreza, *edtDifaValorCombatePobreza;
    ui::TButton *btnCalculoDifal;
    QString Cfop_Old;
    int V_Diferimento = 0, V_CodigoTipoReducao = 0;

    // The recalculation of the item's taxes with the routine's eleven flags
    // (the item's three codes are read from the row).
    void VerificaSituacao(const tributacaoitem::Flags &flags);
    // The old value of an edit (0 until it was entered) and whether its
    // field now differs from it.
    void EntraTributo(ui::TDBEdit *e);
    bool MudouTributo(ui::TDBEdit *e) const;
    // Unticks a ticked release box (its click runs), or runs the click of an
    // unticked one.
    void ReiniciaLiberacao(ui::TDBCheckBox *c);
    void chkLiberadoICMSClick(ui::TObject *Sender);
    // exits of the tax fields
    void DBEdit12Exit(ui::TObject *Sender);
    void DBEdit19Exit(ui::TObject *Sender);
    void DBEdit4Exit(ui::TObject *Sender);
    void DBEdit18Exit(ui::TObject *Sender);
    void DBEdit20Exit(ui::TObject *Sender);
    void DBEdit21Exit(ui::TObject *Sender);
    void DBEdit47Exit(ui::TObject *Sender);
    void DBEdit52Exit(ui::TObject *Sender);
    void DBEdit53Exit(ui::TObject *Sender);
    void DBEdit54Exit(ui::TObject *Sender);
    void DBEdit58Exit(ui::TObject *Sender);
    void DBEdit59Exit(ui::TObject *Sender);
    void DBEdit25Exit(ui::TObject *Sender);
    void edtIcmsDiferidoExit(ui::TObject *Sender);
    void Edt_AliquotaEstadoOrigemExit(ui::TObject *Sender);
    void Edt_BaseCalculoCofinsExit(ui::TObject *Sender);
    void Edt_ValorIcmsDestacadoNfeExit(ui::TObject *Sender);
    void edtDifaValorCombatePobrezaExit(ui::TObject *Sender);
    void DbEdtValorAproveitamentoICMSSTExit(ui::TObject *Sender);
    // codes and CFOP
    void DBEdit22Exit(ui::TObject *Sender);
    // Why the item's CFOP cannot be saved on this invoice ("CFOP inexistente
    // !" or its geography's message), empty when it can.
    QString RecusaCfop();
    // OPERACAO_ST_DIEF by the CFOP and the item's ST values.
    void AtualizaOperacaoDief();
    void DBEdit23Exit(ui::TObject *Sender);
    void DBEdit38Exit(ui::TObject *Sender);
    void DBEdit51Exit(ui::TObject *Sender);
    void DBEdit49Exit(ui::TObject *Sender);
    void DBEdit50Exit(ui::TObject *Sender);
    void configurarDief(const QString &p_operacao, const QString &p_localOperacao, data::Currency p_valorImposto);
    // The DIEF list of an item row: its CFOP's operation and nature type, its ST value.
    void ConfiguraDiefItem(data::TDataSet *item);
    // the average-cost boxes by the item's PIS/COFINS code
    void CaixasCustoMedio();
    // rate difference and DIFAL
    void CalculaDiferencialAliquotaItem();
    void RecalculaDiferencialAliquota();
    void DBEdit37Exit(ui::TObject *Sender);
    void DBEditbasedifExit(ui::TObject *Sender);
    void chkliberadifaliqClick(ui::TObject *Sender);
    void btnCalculoDifalClick(ui::TObject *Sender);
    void CalculaDifalPartilha();
    // the item's DIFAL calculation form by the fiscal rules
    QString FormaCalculoDifal();
    // relief
    void CalculaValorDesoneracao();
    void HabilitaDesoneracao();
    // IVA
    void DBEditRubroExit(ui::TObject *Sender);
    void DBEditAliquotaIVAExit(ui::TObject *Sender);
    void DBEditBaseIVAExit(ui::TObject *Sender);

    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void B_GravaClick(ui::TObject *Sender) override;

    // the database's round (halves away from zero) and the processor's (halves to even)
    static data::Currency Redonda(data::Currency VR, int casasDecimais);
    static data::Currency RedondaValores(data::Currency Vr, int Casas);
    void Valor_Unitario_Item(ui::TObject *Sender);
    void Valor_Total_Item(ui::TObject *Sender);
    void Valor_Total(ui::TObject *Sender);
    void Valor_Unitario(ui::TObject *Sender);
    // the stock cost of a row holding item and header columns
    valoresitem::LinhaCusto LinhaDe(data::TDataSet *R) const;

    // material, warehouse, units, remittance
    void b_fornecedorClick(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
    void Edit1Exit(ui::TObject *Sender);
    void b_almoxarifadoClick(ui::TObject *Sender);
    void DBEdit11Exit(ui::TObject *Sender);
    void DBEdit13Exit(ui::TObject *Sender);   // purchase quantity and unit
    void DBEdit2Exit(ui::TObject *Sender);    // stock quantity
    void DBLookupComboBox2Exit(ui::TObject *Sender);
    void edtNotaRemessaExit(ui::TObject *Sender);
    void btnNotaRemessaClick(ui::TObject *Sender);
    void CheckBox1Click(ui::TObject *Sender);
    // The lookup's rows of blocked materials in red, the selected row white.
    void CorGridPesquisa(ui::TGridDrawCell &Cell);
    // the values and the credit boxes
    void DBEdit3Exit(ui::TObject *Sender);
    void DBEdit14Exit(ui::TObject *Sender);
    void DBEdit15Exit(ui::TObject *Sender);
    void DBEdit6Exit(ui::TObject *Sender);
    void CreditoClick(ui::TObject *Sender);

    // batches (U_NotasEntradaDetalheItemLote.cpp)
    void PageControl1Change(ui::TObject *Sender);
    void b_ModificaLoteClick(ui::TObject *Sender);
    void Q_LoteValidadeAfterOpen(data::TDataSet *DataSet);
    void Q_LoteValidadeBeforePost(data::TDataSet *DataSet);
    void Q_LoteValidadeAfterPost(data::TDataSet *DataSet);
    void DBGrid2ColExit(ui::TObject *Sender);
    // The item keeps batches here: it uses them, the invoice is no transfer
    // and is neither cancelled nor denied.
    bool UsaLotes() const;
    // Reopens the batches and their total for the item; the total alone.
    void AbreLotes();
    void AbreTotalLote();
    // The batches' total in stock units (0 with none).
    data::Currency TotalLote() const;
    // The close's batch check: the total must be the stock quantity; then a
    // batch in edit is posted and the empty batches removed. False refuses the close.
    bool FechaLotes();
    // The batches' total is the stock quantity; otherwise the message, the
    // item row in edit, and false.
    bool LotesConferem();
    // The batch update statement: everything, or the expiry date alone for
    // an invoice of origin "R".
    void MontaAtualizacaoLote(bool origemR);

    // cost split (U_NotasEntradaDetalheItemRateio.cpp)
    void b_modify_obj_custo_empenhoClick(ui::TObject *Sender);
    void Q_Objeto_Custo_EmpenhoAfterOpen(data::TDataSet *DataSet);
    void Q_Objeto_Custo_EmpenhoBeforePost(data::TDataSet *DataSet);
    // The split adds up to the item's value (to the cent); false, with its
    // message and the item row in edit, when it does not.
    bool Verifica_Rateio();
    // Reopens the split lines and the item's split totals.
    void AbreRateio();
    void AbreTotalCusto();

    // The remittance-invoice and supplier-code panels placed by the
    // invoice editor's remittance setting.
    void PosicionaPaineisMaterial();
    // QUANTIDADE := the stock quantity in the entry unit (the purchase
    // quantity when nothing converts it).
    void ConverteQuantidade(data::TDataSet *Item);
    // Reopens both unit lists for the item's material.
    void AbreUnidades();

    // the invoice list's current header
    data::TQuery *Cabecalho() const;

    // Reads of what does not change while an invoice is edited (its
    // category, its company, the settings, the code tables) are made once per
    // invoice and value: a column of the table's row whose key column holds
    // the value, and a setting. EsqueceNota forgets them (another invoice, or
    // the same shown again).
    QVariant Tabela(const QString &tabela, const QString &coluna, const QString &chave, const QVariant &valor);
    QVariant Configuracao(const QString &coluna);
    void EsqueceNota();

protected:
    // The save of the button and of the closing question's Yes: the values,
    // the row, and the invoice editor told that an item changed.
    void GravaVirtual() override;

private:
    data::TQuery *Item() const { return MainTable; }
    void CriaRateio();
    void FocaQuantidade();
    void Foca(ui::TWinControl *c);
    // A refused exit of `saindo`: the message and the focus on the field to
    // fix (the one left, or another). The move is abandoned silently when the
    // field to fix is the one left or a tab is still moving the focus; the
    // caller's rule stops either way.
    void RecusaSaida(const QString &texto, ui::TMsgDlgType tipo, ui::TWinControl *campo, ui::TWinControl *saindo);
    void CriaLotes();
    // Runs f and commits it at once, without committing the caller's open
    // work: inside a running transaction it joins it under a savepoint.
    void GravaJa(const QString &nome, const std::function<void()> &f);
    bool focando_ = false, movendoColuna_ = false;
    int colunaLote_ = 0;   // the batch grid's column entered last
    QString UnidadeCompra();
    bool EmEdicao() const;
    // the valid storage remittances for this item, bound
    QString TextoRemessas() const;
    void CriaTributos();
    // The exit handler of a control (skipped while a refused exit moves the
    // focus); F3 in an edit clicks its lookup button while it is enabled.
    void Saida(ui::TWinControl *c, void (TF_NotasEntradaDetalheItem::*h)(ui::TObject *));
    static void TeclaF3(ui::TWinControl *e, ui::TSpeedButton *b);
    // the released edit as its box shows it, without recalculating
    void ReiniciaLiberacaoVisual(ui::TDBCheckBox *c);
    bool atualizandoDestacado_ = false;
    // Whether the user typed or chose something since the show, and the
    // check boxes as the show left them: closing with neither asks nothing
    // and keeps nothing of what the show computed.
    bool digitou_ = false;
    QStringList mostrado_;
    // The controls whose exit checks their value, and the value each was
    // last checked with (the shown value after the show).
    std::vector<ui::TWinControl *> saidas_;
    std::map<ui::TWinControl *, QString> verificados_;
    std::optional<QString> ValorControle(ui::TWinControl *c) const;
    void MarcaVerificados();
    QHash<QString, QVariant> daNota_;
    QVariant notaLida_;   // the invoice daNota_ holds reads of
    QString diefLida_;    // the choice the DIEF list was read for
    // the invoice's item discounts summed once per invoice (the split's totals)
    std::optional<data::Currency> somaDescontos_;
    QStringList Retrato() const;
    std::map<const ui::TDBEdit *, data::Currency> antigos_;
};
