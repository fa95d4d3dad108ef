// TF_GerarParcelasContasReceber: copies the list's current receivable title
// into further instalments, each with its own key, the next instalment
// number and its own due date, in one transaction: every number is checked
// before the first copy is written, and a copy is born open (no settlement
// data, no slip number).
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Currency.h"

#include <QDate>
#include <QString>
#include <vector>

class TF_Titulo_Receber_Novo;

namespace receber {

// Counter and due date of each copy: the counter goes on from the source's
// instalment part; with "Projeção Dias" each due date is `dias` after the
// previous one, with "Fixo" every copy keeps the original due date.
struct Parcela {
    qint64 contador = 0;
    QDate vencimento;
};
std::vector<Parcela> PlanoParcelas(qint64 primeiroContador, int quantidade, bool projecao, int dias,
                                   const QDate &vencimentoOriginal);

// Writes the copies of title `chave` (pending changes of the list's row
// applied first) and puts their keys into key list 33. Raises with the
// refusal's text when a number exists already; nothing is written then.
// Answers the key of the last copy.
qint64 GeraParcelas(TF_Titulo_Receber_Novo *lista, qint64 chave, int quantidade, bool projecao, int dias,
                    bool contrato);

} // namespace receber

class TF_GerarParcelasContasReceber : public TF_Single_Form {
    UI_CLASS(TF_GerarParcelasContasReceber, TF_Single_Form)
public:
    TF_GerarParcelasContasReceber(ui::TComponent *AOwner, TF_Titulo_Receber_Novo *Lista);

    TF_Titulo_Receber_Novo *Lista;
    ui::TEdit *Edit1, *Edit2;
    ui::TRadioGroup *AdrockRadioGroup1;
    ui::TLabel *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *DBText1;
    ui::TSpeedButton *B_OK;

    // key and number of the last instalment created (0 after show and after a failure)
    qint64 v_new_sequencial = 0;
    QString v_numero_titulo;
    // the contract value, while the contract labels are shown
    data::Currency ValorContrato;

    // What the title record presets: the title's original due date and
    // value, one instalment, "Projeção Dias", the contract labels hidden.
    void Prepara();

    void FormShow(ui::TObject *Sender) override;
    void AdrockRadioGroup1Click(ui::TObject *Sender);
    void Edit1Exit(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);
};
