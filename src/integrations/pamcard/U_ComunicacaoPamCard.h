// Client of the freight-payment card service: a transaction (its context) and
// a list of (field, value) pairs become one call of `execute`; the returned
// fields come back in reply order, the first one's value being the result
// code (0 success). Every failure of the call (transport, HTTP status, SOAP
// fault, deadline, an answer that is not the contract) throws soap::ESoapError
// with a Portuguese message; nothing half-read reaches the caller.
#pragma once

#include "platform/net/soap/Client.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace pamcard {

enum class TContext {
    cFinCard,
    cFindFavored,
    cFindRNTRC,
    cFindFleet,
    cInsertCardFreight,
    cInsertFreightContract,
    cCancelTrip,
    cCloseFreightContract
};

// The request fields by ordinal; kChavesCampos gives each one's key. Members
// the module sends are named; any other field is TFields(ordinal).
enum TFields : int {
    fContratanteDocNum = 0,
    fUnidadeDocTipo = 1,
    fUnidadeDocNum = 2,
    fCartaoNum = 3,
    fCartaoNumero = 20,
    fCartaoNumeroControle = 21,
    fCartaoPortadorDocTipo = 22,
    fCartaoPortadorDocNum = 23,
    fCartaoPortadorRg = 24,
    fCartaoPortadorUfrg = 25,
    fCartaoPortadorRgEmissorId = 26,
    fCartaoPortadorRgEmissaoData = 27,
    fCartaoPortadorRntrc = 28,
    fCartaoPortadorNome = 29,
    fCartaoPortadorDataNasc = 30,
    fCartaoPortadorNacionalidadeId = 31,
    fCartaoPortadorNaturalidadeIbge = 32,
    fCartaoPortadorSexo = 33,
    fCartaoPortadorEndLogradouro = 34,
    fCartaoPortadorEndNum = 35,
    fCartaoPortadorEndCocomplemento = 36,
    fCartaoPortadorEndBairro = 37,
    fCartaoPortadorEndCidade = 38,
    fCartaoPortadorEndUf = 39,
    fCartaoPortadorEndPais = 40,
    fCartaoPortadorEndCep = 41,
    fCartaoPortadorEndPropTipoId = 42,
    fCartaoPortadorEndResideDesde = 43,
    fCartaoPortadorTelFoneDdd = 44,
    fCartaoPortadorTelFoneNum = 45,
    fCartaoPortadorCelOperadoraId = 46,
    fCartaoPortadorCelDdd = 47,
    fCartaoPortadorCelNumero = 48,
    fCartaoPortadorEmail = 49,
    fCartaoEmpresaNome = 50,
    fCartaoEmpresaCnpj = 51,
    fCartaoEmpresaRntrc = 52,
    fId = 269,
    // templates: the running item number takes the place of "%s"
    fFreteItemTipo = 272,
    fFreteItemValor = 273,
};
inline constexpr int kTotalCampos = 274;
extern const char *const kChavesCampos[kTotalCampos];

struct RFields {
    TFields field;
    QString value;
};
using ARFields = std::vector<RFields>;
using AFields = std::vector<TFields>;

struct TRecResposta {
    QString codigo;
    QString valor;
    bool operator==(const TRecResposta &o) const = default;
};
using TArrayReturn = std::vector<TRecResposta>;

class TReturnPamCard {
public:
    int codigoResultado() const { return FCodigoResultado; }
    int codigoStatus() const { return FCodigoStatus; }
    const TArrayReturn &retorno() const { return FArrayReturn; }
    // Each pair as a carriage return, codigo, " - " and valor.
    QString toString() const;
    // The key of the card's status text in a reply of the context.
    static QString status(TContext context);
    // Swaps the decimal separators: every "," becomes "." and every "." ",".
    static QString TrocaVirgPPto(const QString &Valor);

    int FCodigoResultado = 0;
    int FCodigoStatus = 0;
    TArrayReturn FArrayReturn;
};

class TTComunicacaoPamCard {
public:
    // endpoint: the service address the integration registry keeps; options
    // default to the integrations' deadline and trusted authorities.
    explicit TTComunicacaoPamCard(const QUrl &endpoint);
    TTComunicacaoPamCard(const QUrl &endpoint, soap::ClientOptions options);

    static QString contextTitle(TContext context);
    static QString fieldsTitle(TFields field);
    static AFields getFields(TContext context);

    TReturnPamCard getPamCard(TContext context, const ARFields &keys);
    // The request record as getPamCard sends it (context and non-empty fields).
    static soap::Value MontaRequisicao(TContext context, const ARFields &keys);

private:
    QUrl endpoint_;
    soap::ClientOptions options_;
};

} // namespace pamcard
