// The outside COM slip component an account may print its slips with
// (UTILIZA_COBREBEMX = 1): what the slip screen sets on it and calls. There is
// no such component on this platform: an installation that has a replacement
// registers its factory; without one a title of such an account is refused
// before it is numbered. Tests register a recording fake.
#pragma once

#include "platform/data/Currency.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The account, e-mail defaults and printed layout set on the component.
struct TContaCobreBemX {
    QString CodigoAgencia, NumeroContaCorrente, CodigoCedente;
    QString InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
    QString SMTPServidor;
    qint64 SMTPPorta = 0;
    QString URLImagensCodigoBarras, URLLogotipo;
    QString Assunto, EmailFromEndereco, EmailFromNome;
    qint64 FormaEnvio = 0;
    QString CaminhoImagensCodigoBarras, ArquivoLogotipo;
    qint64 MargemSuperior = 0;
    QString LayoutBoleto, HTMLReciboPersonalizado;
};

// One collection document (one slip).
struct TDocumentoCobreBemX {
    QString NumeroDocumento, NomeSacado, CPFSacado, CNPJSacado, EnderecoSacado, BairroSacado, CidadeSacado,
        EstadoSacado, CepSacado, DataDocumento, DataVencimento, DataProcessamento;
    data::Currency ValorDocumento, PercentualJurosDiaAtraso, ValorJurosDiaAtraso, PercentualMultaAtraso,
        valorMultaAtraso, ValorDesconto, ValorOutrosAcrescimos;
    QString NossoNumero;
    bool CalculaDacNossoNumero = false;
    QString Demonstrativo, InstrucoesCaixa;
    QString EmailSacadoNome, EmailSacadoEndereco;
    qint64 Imprime = 0, EnviaEmail = 0, GravaRemessa = 0;
};

class ICobreBemX {
public:
    virtual ~ICobreBemX() = default;
    // The width of the slip-number mask the component reports.
    virtual qint64 MascaraNossoNumero() const = 0;
    // Prints the documents without preview; failures are exceptions.
    virtual void ImprimeBoletosSemPreview(const TContaCobreBemX &Conta,
                                          const std::vector<TDocumentoCobreBemX> &Documentos) = 0;
};

using TFabricaCobreBemX = std::function<std::unique_ptr<ICobreBemX>()>;
// Registers the component's factory (empty: none); the previous one is returned.
TFabricaCobreBemX DefineFabricaCobreBemX(TFabricaCobreBemX Fabrica);
const TFabricaCobreBemX &FabricaCobreBemX();
