// TF_CEP: the postal-code lookup. Consulta asks the postal-code service for
// one CEP and copies the answer into the local register of cities and
// postal codes; Pesquisa shows the address search and looks up the chosen
// CEP. The service's address, access key and time limit are installation
// settings (README); without an address no request is made.
#pragma once

#include "platform/ui/Ui.h"

struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP; // with the dash after the fifth digit
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

class TF_CEP : public ui::TForm {
    UI_CLASS(TF_CEP, ui::TForm)
public:
    explicit TF_CEP(ui::TComponent *AOwner);
    ~TF_CEP() override;

    TDadosCEP Dados;

    // 0 found (Dados filled, local tables in step), -1 unknown code, 9 any
    // failure (no address set, communication, fault, reply or database).
    int Consulta(const QString &pCEP);
    // The search dialog; OK looks up the chosen row's CEP; cancel gives -2.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();

    ui::TEdit *edtUF = nullptr, *edtMunicipio = nullptr, *edtEndereco = nullptr, *edtBairro = nullptr;
    ui::TEdit *edtLimite = nullptr;
    ui::TSpeedButton *B_OK = nullptr, *B_Cancela = nullptr, *B_Localizar = nullptr;
    ui::TListBox *Grid = nullptr;

    void B_LocalizarClick(ui::TObject *Sender);

    // The rows of the last search (CEP with its dash, street, district,
    // municipality, state).
    struct Linha {
        QString Cep, Endereco, Bairro, Municipio, Uf;
    };
    const QList<Linha> &Linhas() const { return linhas_; }
    // The row Pesquisa looks up (the grid's current row).
    int LinhaAtual = -1;

private:
    QList<Linha> linhas_;
    void MostraLinhas();
};

extern TF_CEP *F_CEP;
