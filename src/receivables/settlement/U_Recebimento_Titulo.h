// TF_Recebimento_Titulo: the screen on which open receivable titles of a
// company are found at a base date, picked and settled by a write-off type.
// It writes one work row per picked title (the session's rows of
// VORNA_FIN.WORK_RECEBIMENTO) and hands that work set to the dialog of the
// type's kind; the dialogs reach the work set through F_Recebimento_Titulo.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"
#include "receivables/settlement/CalculoRecebimento.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class TF_Recebimento_Titulo : public TF_Single_Form {
    UI_CLASS(TF_Recebimento_Titulo, TF_Single_Form)
public:
    explicit TF_Recebimento_Titulo(ui::TComponent *AOwner);
    ~TF_Recebimento_Titulo() override;

    // Criteria (indices of ComboBox1).
    enum Criterio { crChave, crNumeroTitulo, crCliente, crPeriodo, crCodigoBarras, crRepresentante };

    // ---------------------------------------------------------------- data sets
    data::TQuery Q_Local, Q_Empresa, Q_Titulo_Aberto, Q_Recebimento_Titulo, Q_Movimento, Q_Parametros;
    data::TUpdateSQL Upd_Recebimento_Titulo;
    data::TDataSource DS_Local, DS_Empresa, DS_Titulo_Aberto, DS_Recebimento_Titulo;
    // The cheques the settlement in progress enters.
    data::TQuery Q_Cheque_Pre;
    data::TUpdateSQL Upd_Cheque_Pre;
    data::TDataSource DS_Cheque_Pre;

    // ---------------------------------------------------------------- controls
    ui::TDBLookupComboBox *DBLookupComboBox1;   // "&Local"
    ui::TDBLookupComboBox *DBLookupComboBox3;   // "&Empresa"
    ui::TcxDateEdit *DataBase;                  // "Da&ta Base"
    ui::TComboBox *ComboBox1;                   // "&Critério"
    ui::TEdit *Edit1;                           // key
    ui::TEdit *Edit4;                           // number or bank number
    ui::TEdit *Edit2;                           // client or representative
    ui::TSpeedButton *b_cliente;
    ui::TLabel *Label2;
    ui::TLabel *LblMes;
    ui::TEdit *Edit_Mes;                        // "Mês &Vencimento"
    ui::TcxDateEdit *DateEdit1, *DateEdit2;
    ui::TSpeedButton *b_executa;
    ui::TEdit *Edit3;                           // "T&ipo Baixa"
    ui::TSpeedButton *b_tipobaixa;
    ui::TLabel *Label4;
    ui::TSpeedButton *b_baixar;                 // "&Baixar"
    ui::TSpeedButton *b_detalhes;               // "&Detalhes"
    ui::TSpeedButton *B_Imprime;
    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabPendentes, *TabLiquidados;
    ui::TDBGrid *DBGrid3;

    // ---------------------------------------------------------------- "Títulos Liquidados"
    // The settlements of a period (bill, bank, cheque, conversion), the receipts of the current
    // one, and the account-only updates of the recorded receipts.
    data::TQuery Q_Baixa, Q_Tipo_Baixa, Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque,
        Q_Recebimento_Conversao;
    data::TUpdateSQL Upd_Recebimento_Titulo2, Upd_Recebimento_Titulo3, Upd_Recebimento_Titulo4;
    data::TDataSource DS_Baixa, DS_Tipo_Baixa, DS_Detalhe;
    ui::TcxDateEdit *AdrockDateTimeEdit1, *AdrockDateTimeEdit2;   // "Período"
    ui::TDBLookupComboBox *DBLookupComboBox2;                     // "Tipo Baixa"
    ui::TSpeedButton *SpeedButton1;                               // runs the list
    ui::TDBGrid *DBGrid1, *DBGrid2;                               // "Movimento", "Detalhes do Movimento"
    ui::TLabel *Label_ValorTotal, *Label_Quantidade;
    ui::TSpeedButton *b_cancelar;                                 // "C&ancelar": undo a settlement
    ui::TSpeedButton *SpeedButton2;                               // "Ca&ncelar": one title out of a bank receipt
    ui::TSpeedButton *b_modifica;                                 // "&Modifica": the receipt's accounts
    // "Im&prime" of a conversion: the promissory notes of its new titles.
    void B_ImprimeClick(ui::TObject *Sender);

    // ---------------------------------------------------------------- fields
    bool Em_Devolucao = false;
    bool Devolucao_Total = false;
    // CANCELAR_LIQUIDACAO of the session user's employee row (1 may undo).
    int cancelar_liquidacao = 0;
    // The kind (TIPO) of the write-off type in Edit3.
    QString tipo_baixa;
    // The sum of the work set's net amounts.
    data::Currency total_liquido;

    // ---------------------------------------------------------------- operations
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;

    qint64 Local() const;          // the working company
    qint64 Empresa() const;        // the title company filter (0: all)
    QDate Data_Base() const;
    qint64 TipoBaixa() const;      // the code in Edit3
    const QList<qint64> &ChavesDigitadas() const { return chaves_; }

    void ComboBox1Change(ui::TObject *Sender);
    // The key criteria: the typed key, number or bank number joins the list.
    void Edit1Exit(ui::TObject *Sender);
    void Edit4Exit(ui::TObject *Sender);
    void Edit2Exit(ui::TObject *Sender);
    void b_clienteClick(ui::TObject *Sender);
    void b_executaClick(ui::TObject *Sender);
    void DataBaseExit(ui::TObject *Sender);
    // Re-runs the open-titles list.
    void Reativa_Sql(ui::TObject *Sender);
    // The write-off type check: false (and "&Baixar" off) when it may not be used.
    bool Edit3Exit(ui::TObject *Sender);
    void b_tipobaixaClick(ui::TObject *Sender);
    // "&Baixar".
    void b_baixarClick(ui::TObject *Sender);
    void b_detalhesClick(ui::TObject *Sender);

    // The settled tab: entering it, the list, the current row's receipts.
    void EntraLiquidados();
    void SpeedButton1Click(ui::TObject *Sender);
    void MostraDetalhe();
    void b_cancelarClick(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender);
    void b_modificaClick(ui::TObject *Sender);

    // Marks a row of the open list (multi-title kinds).
    void MarcaLinha(bool marca);
    QList<qint64> ChavesMarcadas();

    // Re-opens the work query on the given titles (the bank, cheque and
    // conversion dialogs: only rows not yet given a movement).
    void AbreTrabalho(const QList<qint64> &chaves, bool soNovos);
    data::Currency SomaLiquidoTrabalho();

private:
    void CriaConsultas();
    void CriaControles();
    void CriaLiquidados();
    // Runs `acao` in a transaction of its own (the returns wizard's when one
    // is open, then not committed).
    void EmTransacao(const std::function<void(data::TDatabase *)> &acao);
    // The right to undo, checked by every undo action.
    void ConfereDireitoCancelar();
    void AbreLista(const QString &filtro);
    void InsereChave(const QString &condicao, const QVariant &valor, const QString &mensagem, bool abertos,
                     ui::TEdit *campo);
    void MostraCriterio(int criterio);
    // The work rows of the titles (key and amounts), in one statement.
    void GravaLinhas(const QList<QPair<qint64, recebimento::LinhaRecebimento>> &linhas);
    // The single-title kinds: the receipt detail dialog, then the bill receipt.
    void BaixaUmTitulo(qint64 chave);
    void BaixaBanco();
    void BaixaCheque();
    void BaixaConversao();
    void CriaCheques();
    QString sql_titulo_aberto_, sql_recebimento_;
    QString filtro_;            // the filter of the last search
    QList<qint64> chaves_;      // keys typed under the key criteria
    QDate dataEntrada_;
    int criterio_ = crChave;
};

extern TF_Recebimento_Titulo *F_Recebimento_Titulo;
