// TF_NotasEntradaDetalhe ("Detalhes Nota Entrada"): the invoice editor. It
// edits the list's current header row (its controls are bound to the list's
// DS_Nota_Entrada) and the invoice's items (Q_Item_Entrada, cached, written
// back to VORNA_MAT.ITEM_ENTRADA); an item row is posted only when the item
// fiscal rules pass. Saving writes the header and then runs the invoice's
// stored procedure in the same transaction.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

#include <functional>

class TF_NotasEntrada;
class TF_NotasEntradaDetalheItem;
class TF_NotasEntradaDetalheTributacao;
class TF_NotasEntradaDetalheOutraTributacao;

namespace notasentrada {
// The write-back of a changed item of VORNA_MAT.ITEM_ENTRADA.
QStringList TextoAtualizacaoItem();
// The item rows' display formats (amounts with cents and thousands,
// quantities to four places, rates with their decimals) and the CFOP shown
// and typed as its digits in its column CFOP, kept in step with the number.
void FormataItem(data::TDataSet *item);
// The ledger account a commitment names under the unified chart, for a
// company or its head office (:codigo_empenho, :codigo_empresa): whether it
// takes a cost object, how many are linked to it and the single one.
QStringList TextoContaContabil();
// The commitment is the number of a posting account (no child accounts) of
// the company or of its head office, active and financial; with
// grupoDespesa, of an expense or non-operating group ("D", "I") too.
bool EmpenhoContaValida(const QVariant &empenho, const QVariant &empresa, bool grupoDespesa);
// Whether a tax kind may be an other tax of an invoice: usable on entries,
// offered in the company's country (Brazil, 55: none of ICMS, IPI, PIS,
// COFINS, nor ISS unless on a freight invoice) and permitted for its category.
bool TipoOutroImpostoValido(const QVariant &tipo, const QVariant &pais, const QVariant &categoria, bool notaFrete);
} // namespace notasentrada

class TF_NotasEntradaDetalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_NotasEntradaDetalhe, TF_DetailGrid2)
public:
    TF_NotasEntradaDetalhe(ui::TComponent *AOwner, TF_NotasEntrada *Lista);
    ~TF_NotasEntradaDetalhe() override;

    TF_NotasEntrada *Lista;
    ui::TPanel *Panel1;
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabSheet1, *TabSheet4;
    ui::TDBEdit *DBEdit5, *DBEdtModeloDocumento, *DBEdit4, *DBEdit44, *DBEdit_ChaveAcessoNFe;
    ui::TDBEdit *DBEdtObjetoCusto;
    ui::TSpeedButton *b_empresa, *b_objeto_custo, *b_modifica_item, *b_modifica_item_devolucao;
    ui::TDBLookupComboBox *DBLookupComboBox1, *DBLookupComboBox2;
    ui::TDBGrid *DBGridItens, *DBGridDevolucao;

    data::TQuery *Q_Item_Entrada, *Q_ContaContabil, *Q_CategoriaLookup, *Q_IndiceLookup;
    data::TUpdateSQL *Upd_Item_Entrada;
    data::TDataSource *DS_Item_Entrada, *DS_CategoriaLookup, *DS_IndiceLookup;

    // the tax summary (kinds 1 to 4 and 11, taxation types 1 to 5) and the
    // other taxes (taxation type 1, with their kind's columns), both cached
    data::TQuery *Q_Grid_Tributacao, *Q_Outra_Tributacao, *Q_Divergencia;
    data::TUpdateSQL *Upd_Grid_Tributacao, *Upd_Outra_Tributacao;
    data::TDataSource *ds_grid_tributacao, *DS_Outra_Tributacao, *DS_Divergencia;
    ui::TTabSheet *TabSheetTributacao, *TabSheetDivergencia;
    ui::TDBGrid *DBGridTributacao, *DBGridOutrosImpostos, *DBGridDivergencia;
    ui::TGroupBox *GroupBoxOutrosImpostos;   // "Outros Impostos"
    ui::TSpeedButton *b_update_tributacao, *b_adiciona_outros_impostos, *b_modifica_outros_impostos,
        *b_exclui_outros_impostos, *b_baixar;
    TF_NotasEntradaDetalheTributacao *F_NotasEntradaDetalheTributacao = nullptr;
    TF_NotasEntradaDetalheOutraTributacao *F_NotasEntradaDetalheOutraTributacao = nullptr;

    // The item's tax edits and description labels the fiscal rules read
    // before an item is posted (the item editor's own, once it is created).
    ui::TDBEdit *edtIcms, *edtValorIcms, *edtIpi, *edtValorIpi, *edtAliquotaPis, *edtValorPis, *edtAliquotaCofins,
        *edtValorCofins;
    ui::TDBText *lblTipoCredito, *lblBaseCredito;
    ui::TCheckBox *CheckBox1;   // direct application of the item: the item editor's box

    // state the item and tax editors read
    int plano_contas_unificado = 0;
    double V_PossuiRegimeEspecial = 0, vnotaTransferenciaICMS = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
    // v_ConfirmaAlteracao: set by the item editor when it saved a change, so
    // the invoice is saved and its tax rows rebuilt (a cancel leaves it false)
    bool v_AlterouQuery = false, v_ConfirmaAlteracao = false;
    bool v_RegeraTributacao = false;   // the save running now rebuilds the tax rows
    // The item editor, created with this editor; AbreItem opens it on the
    // current item for "Modifica".
    TF_NotasEntradaDetalheItem *F_NotasEntradaDetalheItem = nullptr;
    std::function<void(data::TQuery *Item)> AbreItem;
    // The text of the supplier's code of the current item (the item editor's Edit1).
    QString CodigoMaterialFornecedor;

    void FormShow(ui::TObject *Sender) override;
    void b_modifica_itemClick(ui::TObject *Sender);
    void Q_Item_EntradaAfterScroll(data::TDataSet *DataSet);
    void Q_Item_EntradaBeforePost(data::TDataSet *DataSet);
    void Q_Item_DevolucaoBeforePost(data::TDataSet *DataSet);
    // The category's VALIDAR_EMISSAO_ORDEM_COMPRA is 1.
    bool validar_emissao_compra();
    // Reads the commitment's ledger account for the invoice's company and
    // sets, unlocks or clears the invoice's cost object by it.
    void verifica_conta_contabil(const QVariant &codigo_empenho);

    // "M&odifica" of the taxes grid: the summary row in its editor.
    void b_update_tributacaoClick(ui::TObject *Sender);
    // "A&diciona", "Modifica" (and the grid's double click) and the delete
    // button of "Outros Impostos".
    void b_adiciona_outros_impostosClick(ui::TObject *Sender);
    void Q_Outra_TributacaoBeforePost(data::TDataSet *DataSet);
    // The divergence write-off: the justification asked, the header row set
    // (written with the editor's save).
    void b_baixarClick(ui::TObject *Sender);
    void PageControl1Change(ui::TObject *Sender);
    // Reopens the invoice's tax rows and divergences.
    void AbreTributacao();
    // The invoice is a freight invoice (origin "F").
    bool NotaFrete() const;

private:
    // The fiscal rules of an item in their order, validation on; false at
    // the first that fails.
    bool RegrasFiscaisItem(bool pessoaFisica);
    void AbreItens();
    // The taxes page: the summary grid, "Outros Impostos" and the divergences.
    void MontaTributacao();
};
