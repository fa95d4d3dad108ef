// TF_Titulo_Pagar_Detalhe_Modalidade: one payment modality line of a payable
// title (paying bank, form of launch, the payee's bank data, slip, tribute or
// PIX data), edited on the title detail's Q_Titulo_Modalidade; and the rules
// of that query on the detail (defaults, checks before post, wallet value).
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "payables/modality/FormaLancamento.h"

#include <vector>

namespace serial {
class TComPort;
class TComDataPacket;
class TComLed;
} // namespace serial

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    UI_CLASS(TF_Titulo_Pagar_Detalhe_Modalidade, TF_DetailGrid2)
public:
    TF_Titulo_Pagar_Detalhe_Modalidade(ui::TComponent *AOwner, TF_Titulo_Pagar_Detalhe *Detalhe);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    TF_Titulo_Pagar_Detalhe *Detalhe;
    QString leiaute_pagfor;
    double NovoCodBanco = 0;

    ui::TPanel *Panel2;
    ui::TDBEdit *DBEdit2, *DBEdit1;
    ui::TDBText *DBText2;
    ui::TSpeedButton *SpeedButton6, *SpeedButton7, *B_AtualizaCadForn, *B_Leitor;
    ui::TPageControl *PageControl1;
    serial::TComPort *ComPortLeitor = nullptr;
    serial::TComDataPacket *ComDataPacketLeitor = nullptr;

    void Grava() override;
    void MostraTabBanco();

    // handlers
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_AtualizaCadFornClick(ui::TObject *Sender);
    void DBEdit2Exit(ui::TObject *Sender);
    void SpeedButton6Click(ui::TObject *Sender);
    void PageControl1Change(ui::TObject *Sender);
    void FormaLancamentoChange(modalidade::Aba aba);
    void ChavePixExit(ui::TObject *Sender);
    void AdrockRadioGroup2Click();
    void AdrockRadioGroup2Exit();
    void AdrockDBDateTimeEdit4Exit();
    void cxDBRadioGroup10Exit();
    void DBEdit115Exit();

    // The arrangement of the current line, applied to the controls by name.
    void MostraFormaLancamento();
    void Aplica(const modalidade::Arranjo &a);
    modalidade::EntradaForma Entrada() const;
    modalidade::Estado EstadoLinha() const;

    // the per-bank lists of the data-driven tabs and the slip-field grid
    data::TQuery *Q_ModalidadePagFor = nullptr, *Q_FinalidadeDocPagto = nullptr, *Q_CompTipoServicoPagto = nullptr,
                 *Q_FinalidadeTedPagto = nullptr, *Q_Grid = nullptr;
    data::TDataSource *DS_ModalidadePagFor = nullptr, *DS_FinalidadeDocPagto = nullptr, *DS_CompTipoServicoPagto = nullptr,
                      *DS_FinalidadeTedPagto = nullptr, *DS_Grid = nullptr;
    void AbreListasBanco();
    void ListaBancoChange(modalidade::Aba aba);
    void CarregaCamposBoleto();
    // slips, bills and tributes
    void SetarCodBarraBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    void CodBarExit(const QString &folha);
    void AplicaLayoutCtaTriComCodigoBarra(const QString &letra);
    void ContasCodBarExit(modalidade::Aba aba);
    void ContasBlocoExit(modalidade::Aba aba, ui::TDBEdit *bloco);
    void CodigoPagamentoExit(bool hsbc);
    // the reader
    void ComDataPacketLeitorPacket(const QString &Str);
    void B_LeitorClick();

    // bank lookups
    enum class VarianteBanco { Padrao, Brasil, Bradesco, Estrita };
    QVariant PesquisaBanco(bool soRemessa);
    QString NomeBanco(const QVariant &banco) const;
    QVariant BancoPadraoFornecedor() const;
    void SaidaBancoConta(const QString &edit, VarianteBanco variante);
    void SaidaBancoBoleto(const QString &edit, const QString &rotulo, const QString &rotuloTipo, bool bradesco);
    void SaidaTipoCodBar(const QString &rotuloTipo);
    void dbeFilialCitiBankExit(ui::TObject *Sender);
    void ckb_Banrisul_tipo_chave_pixClick(ui::TObject *Sender);
    void rgpBanrisulCamaraCompensacaoClick(ui::TObject *Sender);

    // the constant lists (see their routines)
    QString SQL_TipoDocUnb, SQL_FilialCitiBank, SQL_Boleto;
    QString V_ModalidadePagamento;

private:
    void AbreLeitorCodBar();
    void ConstroiFolhasBoleto();
    // The credit sheet of a bank tab: the payee's kind of account and, where
    // the bank has them, its clearing house or purpose of the credit.
    void ConstroiFolhaCredito(ui::TTabSheet *folha, const QString &sufixo);
    void ConstroiBancosDados();
    void LigaPesquisas();
    void FechaGrid();
    void Executa(const QString &acao);
    void TamanhoChave(const QString &grupo, const QString &memo, bool esvazia);
    void FavorecidoExit();
    void CadastroBancos();
    void ConstroiFolhasFixas();
    void ConstroiFolhasContas();
    void LigaCodigosPagamento();
    void Lampada(ui::TWinControl *pai, const QString &nome, const QString &rotulo, const QString &texto, int x, int y);
    QDate EmissaoDoTitulo() const;
    std::vector<serial::TComLed *> lampadas_;
    bool escrevendoGrid_ = false;
    void AplicaFormaLancamentoBB();
    void GravaCarteira();
};

extern TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade;

namespace modalidade {
// The open wallet of the detail's title: its net value less what was paid
// outside modality lines and the lines neither rejected nor refused; never
// below zero. `semLinhas` answers whether the title has no line.
data::Currency CarteiraDoTitulo(TF_Titulo_Pagar_Detalhe *d, bool *semLinhas = nullptr);
// Connects the lines' query, buttons and screen to a title detail.
void LigaLinhasAoDetalhe(TF_Titulo_Pagar_Detalhe *d);
} // namespace modalidade
