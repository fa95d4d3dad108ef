// TF_Historico_Consumo_Compras: purchase requests by period, material,
// request number and company, and the printed consumption history of the
// ones selected (TF_Rel_Historico_Consumo_Compras: the request, the
// material's consumption of the last six months, its stock, the last
// purchases and the last requests).
#pragma once

#include "frame/forms/C_Print_Form.h"
#include "frame/forms/U_Relatorio_Default.h"
#include "payables/approval/U_Aprovacao_Consultas.h"

class TF_Rel_Historico_Consumo_Compras : public TF_Relatorio_Default {
public:
    TF_Rel_Historico_Consumo_Compras();
    data::TQuery *Q_Relatorio = nullptr, *Q_Mes = nullptr, *Q_Dados = nullptr, *Q_Ultima_Compra = nullptr,
                 *Q_Ultimo_Pedido = nullptr;
    report::TRBand *DetailBand1 = nullptr;
    report::TRLabel *QRLabelNumeroSolicitacao = nullptr, *lblMedia = nullptr, *lblMinimo = nullptr,
                    *lblEstoque = nullptr, *lblLeadTime = nullptr;
    report::TRRichText *QRRichText1 = nullptr;
    // Opens the material's last purchases and requests.
    void AbreUltimos(double Material);
    // Restricts the report to the requests (keys as the consultation builds them).
    void Restringe(const QString &Chaves);

private:
    void DetalheAntes(bool &imprime);
    aprovacao::Componentes componentes_;
};

extern TF_Rel_Historico_Consumo_Compras *F_Rel_Historico_Consumo_Compras;

class TF_Historico_Consumo_Compras : public TF_Print_Form {
    UI_CLASS(TF_Historico_Consumo_Compras, TF_Print_Form)
public:
    explicit TF_Historico_Consumo_Compras(ui::TComponent *AOwner);

    QString sql_test;
    ui::TcxDateEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    ui::TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit_Ano_Sol_Inicial = nullptr,
              *Edit_Numero_Sol_Inicial = nullptr, *Edit_Ano_Sol_Final = nullptr,
              *Edit_Numero_Sol_Final = nullptr;
    ui::TLabel *Label4 = nullptr, *Label8 = nullptr;
    ui::TSpeedButton *b_material = nullptr, *b_Empresa = nullptr, *SpeedButton2 = nullptr;
    ui::TButton *Button1 = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    data::TQuery *Q_Solicitacao = nullptr;
    data::TDataSource *DS_Solicitacao = nullptr;

    void SpeedButton2Click(ui::TObject *Sender);
    void Button1Click(ui::TObject *Sender);
    void B_VisualizaClick(ui::TObject *Sender) override;
    void B_ImprimeClick(ui::TObject *Sender) override;
    void Edit1Exit(ui::TObject *Sender);
    void Edit2Exit(ui::TObject *Sender);

    // The report of the selected requests; null after the error when none is selected.
    std::unique_ptr<TF_Rel_Historico_Consumo_Compras> Relatorio();

private:
    void Imprime(bool visualiza);
    aprovacao::Componentes componentes_;
};

extern TF_Historico_Consumo_Compras *F_Historico_Consumo_Compras;

// A request number as the consultation compares them: the year followed by
// the number in six digits.
qint64 NumeroSolicitacao(const QString &Ano, const QString &Numero);
