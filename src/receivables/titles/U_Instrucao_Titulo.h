// TF_Instrucao_Titulo: attaches one collection instruction to open
// receivable titles. The user picks the instruction (and, for one that
// changes the collection kind, the new kind and the account the titles are
// collected on), gathers titles into a pending list held in memory, each with
// a complement and an observation, and confirms: every entry becomes one
// instruction row, all in one transaction. Opened stand-alone from the host's
// menu, or by the goods-return wizard in returns mode, where the wizard fixes
// the titles and the instruction and owns the transaction.
#pragma once

#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Form.h"
#include "receivables/titles/RegrasInstrucao.h"

#include <QList>

// One current account of a company, with its bank and agency.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0;   // 0 or less: none
    double numeroConta = 0, codigoBanco = 0;
    QString numeroContaTexto;
    QString descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;

    // Reads the account `key`; without such an account, limpaDados.
    void carregaDados(double key);
    void limpaDados();
    double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

class TF_Instrucao_Titulo;

// The complement, observation and date of the entries being added.
class TF_Instrucao_Titulo_Detalhe : public TFilter {
    UI_CLASS(TF_Instrucao_Titulo_Detalhe, TFilter)
public:
    TF_Instrucao_Titulo_Detalhe(ui::TComponent *AOwner, TF_Instrucao_Titulo *Tela);

    TF_Instrucao_Titulo *Tela;
    ui::TDBEdit *DBEdit1;
    ui::TDBMemo *DBMemo1;
    ui::TDBDateEdit *AdrockDBDateTimeEdit1;
    ui::TMenuItem *OK1, *Cancela1;

    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
    void B_CancelaClick(ui::TObject *Sender) override;
};

class TF_Instrucao_Titulo : public TF_Single_Form {
    UI_CLASS(TF_Instrucao_Titulo, TF_Single_Form)
public:
    explicit TF_Instrucao_Titulo(ui::TComponent *AOwner);
    ~TF_Instrucao_Titulo() override;

    data::TQuery *Q_Titulo, *Q_Instrucao, *Q_Empresa, *Q_Auxiliar;
    data::TDataSource *DS_Titulo, *DS_Instrucao, *DS_Empresa;

    ui::TEdit *Edit_Instrucao, *Edit_Especie, *Word_Search, *edEspecie, *EdtEmpresaLocal, *EdtContaCorrente;
    ui::TSpeedButton *b_instrucao, *b_especie, *SpeedButton1, *b_pesquisaEmpresaLocal, *b_pesquisaContaCorrente;
    ui::TLabel *Lb_Instrucao, *Lb_Especie, *lbEspecie, *Label6, *lblDescricaoEmpresaLocal,
        *lblDescricaoContaCorrente, *lblDescricaoBanco, *lblDescricaoAgencia;
    ui::TDBLookupComboBox *DBLookupComboBox1;
    ui::TComboBox *ComboBox1, *ComboBox2;
    ui::TRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico, *RadioButton1, *RadioButton2;
    ui::TCheckBox *CheckBox1, *CheckBox2, *cbEspecie;
    ui::TDateTimePicker *AdrockDateTimeEdit1, *AdrockDateTimeEdit2;
    ui::TSpeedButton *B_Pesquisa, *SpeedButton2, *b_seleciona, *b_adiciona, *b_remove, *b_confirmar;
    ui::TDBGrid *DBGrid1, *DBGrid2;
    ui::TPanel *pnlContaCorrente;
    TF_Instrucao_Titulo_Detalhe *F_Instrucao_Titulo_Detalhe = nullptr;

    // 1: opened by the goods-return wizard
    int devolucao = 0;
    QString sql_anterior_titulo, sql_apos_pesquisa, sql_apos_pesquisa2;
    data::Currency valor_total;
    TContaCorrente contaCorrenteSelecionada;
    // the returns mode's return, and the company's return instructions
    receber::Devolucao Devolucao;
    receber::ParametrosDevolucao ParametrosDevolucao;
    // the instruction rows this screen wrote in returns mode
    QList<qint64> InseridasDevolucao;

    // the title list's statements as designed
    static QString ConsultaTitulos();

    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);
    void Edit_InstrucaoExit(ui::TObject *Sender);
    void Edit_EspecieExit(ui::TObject *Sender);
    void b_instrucaoClick(ui::TObject *Sender);
    void b_especieClick(ui::TObject *Sender);
    void EdtEmpresaLocalExit(ui::TObject *Sender);
    void b_pesquisaEmpresaLocalClick(ui::TObject *Sender);
    void EdtContaCorrenteExit(ui::TObject *Sender);
    void b_pesquisaContaCorrenteClick(ui::TObject *Sender);
    // The account check of the account panel; false after its message.
    bool ValidaContaCorrente(bool pesquisa);
    void B_PesquisaClick(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender);
    void b_selecionaClick(ui::TObject *Sender);
    void b_adicionaClick(ui::TObject *Sender);
    void b_removeClick(ui::TObject *Sender);
    void b_confirmarClick(ui::TObject *Sender);
    void CheckBox1Click(ui::TObject *Sender);
    void CheckBox2Click(ui::TObject *Sender);
    void cbEspecieClick(ui::TObject *Sender);
    void DBGrid1TitleClick(ui::TColumn *Column);

    // The complement edit of the dialog prepared for the instruction.
    void PreparaComplemento(int complemento, const QString &tipo);
    // Returns mode: the titles of `pedido` (the wizard's statement) opened.
    void AbreTitulosDevolucao(qint64 pedido);
    // Returns mode for return `idDevolucao`: its values and the company's
    // return instructions read, its order's titles listed, the instruction
    // the return gives preset; false when there is no such return.
    bool PreparaDevolucao(qint64 idDevolucao);

    // What the dialog's OK checks of the complement; false after its message.
    bool ValidaComplemento(const QString &complemento);

private:
    // The base statement of the search (period, closed load lists or designed)
    // and its filter; `sql_apos_pesquisa` takes it.
    QString MontaBase() const;
    QString Filtro(QString &valor) const;
    void ReconstroiTitulos();
    void LigaParametros(data::TQuery *q) const;
    void AtualizaTotal();
    // One pending entry for the current title row of Q_Titulo.
    void NovaEntrada(const QString &complemento, const QString &observacao, const QDate &data);
    QString ordem_;
    QString filtroValor_;
    bool filtroAtivo_ = false;
    bool saindo_ = false;   // inside a field's exit
};

extern TF_Instrucao_Titulo *F_Instrucao_Titulo;
