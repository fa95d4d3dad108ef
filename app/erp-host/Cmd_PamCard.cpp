// "erp-host pamcard --contexto CONTEXTO --cnpj CNPJ --cartao NUMERO": one
// transaction of the freight-payment card service at the registry's "PAMCARD"
// address, with the contractor's CNPJ and the card number as its fields;
// prints the result code and the returned fields. Against the demo registry,
// start fake-services first and trust its authority (ERP_INTEGRACAO_CA=the
// file it prints); the service namespace is ERP_PAMCARD_NAMESPACE.
#include "erp-host/HostCommands.h"

#include "integrations/pamcard/U_ComunicacaoPamCard.h"
#include "platform/data/Data.h"

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

constexpr pamcard::TContext kContextos[] = {
    pamcard::TContext::cFinCard,           pamcard::TContext::cFindFavored,
    pamcard::TContext::cFindRNTRC,         pamcard::TContext::cFindFleet,
    pamcard::TContext::cInsertCardFreight, pamcard::TContext::cInsertFreightContract,
    pamcard::TContext::cCancelTrip,        pamcard::TContext::cCloseFreightContract,
};

int pamcardCmd(HostContext &, const QStringList &args) {
    const QString nome = Argumento(args, "--contexto");
    const pamcard::TContext *contexto = nullptr;
    for (const pamcard::TContext &c : kContextos)
        if (pamcard::TTComunicacaoPamCard::contextTitle(c) == nome) contexto = &c;
    if (!contexto) {
        Say("uso: erp-host pamcard --contexto FindCard|InsertCardFreight|... --cnpj CNPJ --cartao NUMERO");
        return 2;
    }
    if (!data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))) {
        Say("FALHOU: sem conexão com o banco de dados");
        return 1;
    }
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT URL FROM VORNA_MAT.INTEGRACAO_API WHERE UPPER(NOME) = 'PAMCARD'"
                                " ORDER BY ID_INTEGRACAO_API LIMIT 1"));
    q.Open();
    if (q.IsEmpty()) {
        Say("FALHOU: nenhuma API \"PAMCARD\" cadastrada");
        return 1;
    }
    try {
        pamcard::TTComunicacaoPamCard cliente{QUrl(q.FieldByName("URL").AsString().trimmed())};
        const pamcard::TReturnPamCard r = cliente.getPamCard(
            *contexto,
            {{pamcard::fContratanteDocNum, Argumento(args, "--cnpj")}, {pamcard::fCartaoNum, Argumento(args, "--cartao")}});
        Say(QStringLiteral("codigoResultado: %1").arg(r.codigoResultado()));
        // each returned field on a line of its own (the text joins them with carriage returns)
        for (const QString &linha : r.toString().split(QLatin1Char('\r'), Qt::SkipEmptyParts))
            Say(QStringLiteral("  ") + linha);
        return r.codigoResultado() == 0 ? 0 : 1;
    } catch (const data::Exception &e) {
        Say(QStringLiteral("FALHOU: ") + e.Message());
        return 1;
    }
}

const bool registrado = RegisterCommand(
    "pamcard", "pamcard --contexto CONTEXTO --cnpj CNPJ --cartao NUMERO: transação do cartão frete PamCard",
    pamcardCmd);

} // namespace
} // namespace host
