// TF_Entidade2: the entity list. It lists the entities of the ticked kinds
// (an entity without a kind always) in the chosen state, searches them by a
// field, and opens the entity record for a new or the current entity.
#pragma once

#include "frame/forms/C_EntryGrid2.h"

class TF_Entidade2 : public TF_EntryGrid2 {
    UI_CLASS(TF_Entidade2, TF_EntryGrid2)
public:
    explicit TF_Entidade2(ui::TComponent *AOwner);
    ~TF_Entidade2() override;

    bool isNovoCliente = false;
    bool alterandoCliente = false;

    std::unique_ptr<data::TQuery> qryEntidades;
    std::unique_ptr<data::TDataSource> dsEntidades;
    std::unique_ptr<data::TQuery> Q_Tipo_Entidade;
    ui::TDBGrid *ListaEntidades = nullptr;
    ui::TGroupBox *GroupBox1 = nullptr;
    // CheckBox1..CheckBox8 and cbxTerceiro in slot order (tipo1..tipo9)
    ui::TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
                  *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
                  *cbxTerceiro = nullptr, *ckTodas = nullptr;
    ui::TRadioGroup *cxRGAtivas = nullptr;
    ui::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    ui::TEdit *Word_Search = nullptr;
    ui::TRadioButton *RadioMaiuscula = nullptr, *RadioMinuscula = nullptr, *RadioIdentico = nullptr;
    ui::TSpeedButton *B_Pesquisa = nullptr, *B_PreCadastros = nullptr;

    // The search fields of ComboBox1, by index.
    static QStringList CamposPesquisa();
    // The search predicate of an operator (ComboBox2's index) and a value:
    // its text and the value to bind as :PESQUISA.
    QString Predicado(int operador, const QString &valor, QString *valorLigado = nullptr) const;
    void Atualiza_Grid();
    // A vehicle register's third party: "INSERT" makes a new one, any other
    // operation edits the one whose employee code is `table`'s current
    // CODIGO_FUNCIONARIO; the record opens as a third party only. Afterwards
    // the driver's employee code goes into `table` (cleared when there is
    // none); a driver not found leaves `table` as it was.
    void entidadeTerceiroPeloCadastroVeiculo(const QString &operacao, data::TQuery *table);

    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void B_PrintClick(ui::TObject *Sender) override;
    void B_PesquisaClick(ui::TObject *Sender);
    void B_PreCadastrosClick(ui::TObject *Sender);
    void ListaEntidadesTitleClick(ui::TColumn *Column);

private:
    QStringList textoBase_;
    bool atualizando_ = false;
    std::vector<ui::TCheckBox *> caixas_;
    // the kind code of each slot, tipo1..tipo9
    std::vector<int> codigos_;
    void ParametrosDeTipo(bool todasPelasCaixas);
    void CaixaClick(ui::TObject *Sender);
};

extern TF_Entidade2 *F_Entidade2;
