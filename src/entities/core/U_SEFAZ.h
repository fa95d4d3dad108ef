// TF_SEFAZ: the taxpayer-registry lookup through the e-document middleware:
// a CNPJ's registration in one state. ConsultaNovoCNPJ lets the user pick the
// state; ConsultaCNPJ asks silently. Answers are kept a day in
// VORNA.CACHE_CADASTRO; the middleware's address and key are the company's
// e-document parameters (VORNA_NFE.PARAMETROS).
#pragma once

#include "platform/ui/Ui.h"

struct TXMLCadastro {
    QString XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE, Endereco, Numero,
        Bairro, Cidade, CEP, UF, RegimeApuracao, CNAE;
};

class TF_SEFAZ : public ui::TForm {
    UI_CLASS(TF_SEFAZ, ui::TForm)
public:
    explicit TF_SEFAZ(ui::TComponent *AOwner);

    TXMLCadastro XMLCadastro;

    // 0 an enabled taxpayer, 1 one not enabled (XMLCadastro filled); any
    // other value: nothing found or the lookup failed (XMLCadastro empty).
    int ConsultaCNPJ(double codigoEmpresa, const QString &CNPJ, const QString &UF);
    // The dialog: the user picks the state and asks. The lookup's result, 3
    // when it found the taxpayer but the postal-code service does not know the
    // answer's CEP, -1 when the user leaves without a lookup.
    int ConsultaNovoCNPJ(double codigoEmpresa, const QString &CNPJ);

    // Reads a registry answer (retConsCad) into XMLCadastro; the result as
    // ConsultaCNPJ gives it. Exposed for the cache and the tests.
    int LeResposta(const QByteArray &xml, const QString &CNPJ);

    ui::TComboBox *cbUF = nullptr;
    ui::TLabel *lblCNPJ = nullptr, *lblSituacao = nullptr;
    ui::TButton *btnConsultar = nullptr, *btnSair = nullptr;

private:
    double empresa_ = 0;
    QString cnpj_;
    int ultimo_ = -1;
    bool consultou_ = false;
};

extern TF_SEFAZ *F_SEFAZ;
