// TF_SEFAZ: the taxpayer-registry lookup through the e-document middleware:
// a CNPJ's registration in one state. ConsultaNovoCNPJ lets the user pick the
// state; ConsultaCNPJ asks silently. Answers are kept a day in
// VORNA.CACHE_CADASTRO; the middleware's address and key are the company's
// e-document parameters (VORNA_NFE.PARAMETROS).
#pragma once

#include "platform/ui/Ui.h"

class TF_CEP;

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
    // other value: nothing found or the lookup failed (XMLCadastro keeps the
    // reply and its reason only). The progress label follows each step.
    int ConsultaCNPJ(double codigoEmpresa, const QString &CNPJ, const QString &UF);
    // The dialog: the user picks the state and proceeds; a registration found
    // shows its name and its two addresses (the registry's and the postal
    // service's for its CEP) and "Confirmar" takes the chosen one. The
    // result: 0 found (its CEP confirmed, or enabled without a CEP), 1 found
    // not enabled without a CEP, 3 found with a CEP the postal service does
    // not know, -1 no registration, or the dialog left without confirming.
    int ConsultaNovoCNPJ(double codigoEmpresa, const QString &CNPJ);

    // Reads a registry answer (retConsCad) into XMLCadastro; the result as
    // ConsultaCNPJ gives it. Exposed for the cache and the tests.
    int LeResposta(const QByteArray &xml, const QString &CNPJ);

    // outcome of the dialog's last lookup (9: the postal service failed)
    int Resultado = -1;

    ui::TComboBox *cbUF = nullptr;
    ui::TLabel *lblDocumento = nullptr, *lblProgresso = nullptr;
    ui::TEdit *edtDocumento = nullptr;
    ui::TButton *btnConsultar = nullptr, *btnSair = nullptr, *btnConfirmar = nullptr;
    // the registration found: its name and the two addresses to choose from
    ui::TPanel *pnlResultado = nullptr;
    ui::TLabel *lblNome = nullptr, *lblEnderecoSefaz = nullptr, *lblEnderecoCEP = nullptr, *lblCEP = nullptr;
    ui::TRadioButton *rbEnderecoSefaz = nullptr, *rbEnderecoCEP = nullptr;
    // the postal-code lookup the registry's CEP is checked with
    TF_CEP *CEPTela = nullptr;

    void btnConsultarClick(ui::TObject *Sender);
    void btnConfirmarClick(ui::TObject *Sender);

private:
    void Progresso(const QString &texto);
    double empresa_ = 0;
    QString cnpj_;
    bool confirmou_ = false;
    int alturaCheia_ = 0;
};

extern TF_SEFAZ *F_SEFAZ;
