#include "integrations/pamcard/U_ComunicacaoPamCard.h"
#include "platform/net/Resposta.h"

#include "integrations/pamcard/WS_PamCard.h"
#include "integrations/registry/Registro.h"

namespace pamcard {

const char *const kChavesCampos[kTotalCampos] = {
    "viagem.contratante.documento.numero",
    "viagem.unidade.documento.tipo",
    "viagem.unidade.documento.numero",
    "viagem.cartao.numero",
    "viagem.favorecido.documento.numero",
    "viagem.favorecido.documento.tipo",
    "viagem.favorecido2.documento.numero",
    "viagem.favorecido2.documento.tipo",
    "viagem.obter.cartao",
    "viagem.obter.conta",
    "viagem.favorecido.documento.qtde",
    "viagem.favorecido.documento1.tipo",
    "viagem.favorecido.documento1.numero",
    "viagem.favorecido.documento2.tipo",
    "viagem.favorecido.documento2.numero",
    "viagem.veiculo.qtde",
    "viagem.veiculo1.placa",
    "viagem.veiculo2.placa",
    "viagem.veiculo3.placa",
    "viagem.veiculo4.placa",
    "viagem.cartao.numero",
    "viagem.cartao.numero.controle",
    "viagem.cartao.portador.documento.tipo",
    "viagem.cartao.portador.documento.numero",
    "viagem.cartao.portador.rg",
    "viagem.cartao.portador.uf.rg",
    "viagem.cartao.portador.rg.emissor.id",
    "viagem.cartao.portador.rg.emissao.data",
    "viagem.cartao.portador.rntrc",
    "viagem.cartao.portador.nome",
    "viagem.cartao.portador.data.nascimento",
    "viagem.cartao.portador.nacionalidade.id",
    "viagem.cartao.portador.naturalidade.ibge",
    "viagem.cartao.portador.sexo",
    "viagem.cartao.portador.endereco.logradouro",
    "viagem.cartao.portador.endereco.numero",
    "viagem.cartao.portador.endereco.complemento",
    "viagem.cartao.portador.endereco.bairro",
    "viagem.cartao.portador.endereco.cidade",
    "viagem.cartao.portador.endereco.uf",
    "viagem.cartao.portador.endereco.pais",
    "viagem.cartao.portador.endereco.cep",
    "viagem.cartao.portador.endereco.propriedade.tipo.id",
    "viagem.cartao.portador.endereco.reside.desde",
    "viagem.cartao.portador.telefone.ddd",
    "viagem.cartao.portador.telefone.numero",
    "viagem.cartao.portador.celular.operadora.id",
    "viagem.cartao.portador.celular.ddd",
    "viagem.cartao.portador.celular.numero",
    "viagem.cartao.portador.email",
    "viagem.cartao.empresa.nome",
    "viagem.cartao.empresa.cnpj",
    "viagem.cartao.empresa.rntrc",
    "viagem.favorecido.qtde",
    "viagem.favorecido1.tipo",
    "viagem.favorecido1.nome",
    "viagem.favorecido1.data.nascimento",
    "viagem.favorecido1.endereco.logradouro",
    "viagem.favorecido1.endereco.numero",
    "viagem.favorecido1.endereco.bairro",
    "viagem.favorecido1.endereco.complemento",
    "viagem.favorecido1.endereco.cep",
    "viagem.favorecido1.telefone.ddd",
    "viagem.favorecido1.telefone.numero",
    "viagem.favorecido1.meio.pagamento",
    "viagem.favorecido1.cartao.numero",
    "viagem.favorecido1.empresa.nome",
    "viagem.favorecido1.empresa.cnpj",
    "viagem.favorecido1.empresa.rntrc",
    "viagem.favorecido1.documento1.tipo",
    "viagem.favorecido1.documento.qtde",
    "viagem.favorecido1.documento1.numero",
    "viagem.contrato.numero",
    "viagem.id.cliente",
    "viagem.data.partida",
    "viagem.data.termino",
    "viagem.veiculo1.rntrc",
    "viagem.veiculo2.rntrc",
    "viagem.veiculo3.rntrc",
    "viagem.veiculo4.rntrc",
    "viagem.distancia.km",
    "viagem.carga.tipo",
    "viagem.carga.natureza",
    "viagem.carga.peso",
    "viagem.carga.perfil.id",
    "viagem.documento.qtde",
    "viagem.documento1.tipo",
    "viagem.documento1.numero",
    "viagem.documento1.serie",
    "viagem.documento1.quantidade",
    "viagem.documento1.especie",
    "viagem.documento1.cubagem",
    "viagem.documento1.natureza",
    "viagem.documento1.peso",
    "viagem.documento1.mercadoria.valor",
    "viagem.documento1.pessoafiscal.qtde",
    "viagem.documento1.pessoafiscal1.tipo",
    "viagem.documento1.pessoafiscal1.documento.tipo",
    "viagem.documento1.pessoafiscal1.documento.numero",
    "viagem.documento1.pessoafiscal1.nome",
    "viagem.documento1.pessoafiscal1.endereco.logradouro",
    "viagem.documento1.pessoafiscal1.endereco.numero",
    "viagem.documento1.pessoafiscal1.endereco.complemento",
    "viagem.documento1.pessoafiscal1.endereco.bairro",
    "viagem.documento1.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento1.pessoafiscal1.endereco.cep",
    "viagem.documento2.tipo",
    "viagem.documento2.numero",
    "viagem.documento2.serie",
    "viagem.documento2.quantidade",
    "viagem.documento2.especie",
    "viagem.documento2.cubagem",
    "viagem.documento2.natureza",
    "viagem.documento2.peso",
    "viagem.documento2.mercadoria.valor",
    "viagem.documento2.pessoafiscal.qtde",
    "viagem.documento2.pessoafiscal1.tipo",
    "viagem.documento2.pessoafiscal1.documento.tipo",
    "viagem.documento2.pessoafiscal1.documento.numero",
    "viagem.documento2.pessoafiscal1.nome",
    "viagem.documento2.pessoafiscal1.endereco.logradouro",
    "viagem.documento2.pessoafiscal1.endereco.numero",
    "viagem.documento2.pessoafiscal1.endereco.complemento",
    "viagem.documento2.pessoafiscal1.endereco.bairro",
    "viagem.documento2.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento2.pessoafiscal1.endereco.cep",
    "viagem.documento2.pessoafiscal2.tipo",
    "viagem.documento2.pessoafiscal2.documento.tipo",
    "viagem.documento2.pessoafiscal2.documento.numero",
    "viagem.documento2.pessoafiscal2.nome",
    "viagem.documento2.pessoafiscal2.endereco.logradouro",
    "viagem.documento2.pessoafiscal2.endereco.numero",
    "viagem.documento2.pessoafiscal2.endereco.complemento",
    "viagem.documento2.pessoafiscal2.endereco.bairro",
    "viagem.documento2.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento2.pessoafiscal2.endereco.cep",
    "viagem.documento3.tipo",
    "viagem.documento3.numero",
    "viagem.documento3.serie",
    "viagem.documento3.quantidade",
    "viagem.documento3.especie",
    "viagem.documento3.cubagem",
    "viagem.documento3.natureza",
    "viagem.documento3.peso",
    "viagem.documento3.mercadoria.valor",
    "viagem.documento3.pessoafiscal.qtde",
    "viagem.documento3.pessoafiscal1.tipo",
    "viagem.documento3.pessoafiscal1.documento.tipo",
    "viagem.documento3.pessoafiscal1.documento.numero",
    "viagem.documento3.pessoafiscal1.nome",
    "viagem.documento3.pessoafiscal1.endereco.logradouro",
    "viagem.documento3.pessoafiscal1.endereco.numero",
    "viagem.documento3.pessoafiscal1.endereco.complemento",
    "viagem.documento3.pessoafiscal1.endereco.bairro",
    "viagem.documento3.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento3.pessoafiscal1.endereco.cep",
    "viagem.documento3.pessoafiscal2.tipo",
    "viagem.documento3.pessoafiscal2.documento.tipo",
    "viagem.documento3.pessoafiscal2.documento.numero",
    "viagem.documento3.pessoafiscal2.nome",
    "viagem.documento3.pessoafiscal2.endereco.logradouro",
    "viagem.documento3.pessoafiscal2.endereco.numero",
    "viagem.documento3.pessoafiscal2.endereco.complemento",
    "viagem.documento3.pessoafiscal2.endereco.bairro",
    "viagem.documento3.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento3.pessoafiscal2.endereco.cep",
    "viagem.documento4.tipo",
    "viagem.documento4.numero",
    "viagem.documento4.serie",
    "viagem.documento4.quantidade",
    "viagem.documento4.especie",
    "viagem.documento4.cubagem",
    "viagem.documento4.natureza",
    "viagem.documento4.peso",
    "viagem.documento4.mercadoria.valor",
    "viagem.documento4.pessoafiscal.qtde",
    "viagem.documento4.pessoafiscal1.tipo",
    "viagem.documento4.pessoafiscal1.documento.tipo",
    "viagem.documento4.pessoafiscal1.documento.numero",
    "viagem.documento4.pessoafiscal1.nome",
    "viagem.documento4.pessoafiscal1.endereco.logradouro",
    "viagem.documento4.pessoafiscal1.endereco.numero",
    "viagem.documento4.pessoafiscal1.endereco.complemento",
    "viagem.documento4.pessoafiscal1.endereco.bairro",
    "viagem.documento4.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento4.pessoafiscal1.endereco.cep",
    "viagem.documento4.pessoafiscal2.tipo",
    "viagem.documento4.pessoafiscal2.documento.tipo",
    "viagem.documento4.pessoafiscal2.documento.numero",
    "viagem.documento4.pessoafiscal2.nome",
    "viagem.documento4.pessoafiscal2.endereco.logradouro",
    "viagem.documento4.pessoafiscal2.endereco.numero",
    "viagem.documento4.pessoafiscal2.endereco.complemento",
    "viagem.documento4.pessoafiscal2.endereco.bairro",
    "viagem.documento4.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento4.pessoafiscal2.endereco.cep",
    "viagem.rota.id",
    "viagem.rota.nome",
    "viagem.origem.cidade.ibge",
    "viagem.origem.cidade.latitude",
    "viagem.origem.cidade.longitude",
    "viagem.origem.cidade.cep",
    "viagem.destino.cidade.ibge",
    "viagem.destino.cidade.latitude",
    "viagem.destino.cidade.longitude",
    "viagem.destino.cidade.cep",
    "viagem.ponto.qtde",
    "viagem.ponto1.pais.nome",
    "viagem.obter.uf",
    "viagem.veiculo.categoria",
    "viagem.pedagio.cartao.numero",
    "viagem.pedagio.idavolta",
    "viagem.pedagio.obter.praca",
    "viagem.pedagio.roteirizar",
    "viagem.pedagio.solucao.id",
    "viagem.posto.qtde",
    "viagem.posto1.documento.numero",
    "viagem.frete.valor.bruto",
    "viagem.frete.item.qtde",
    "viagem.frete.item1.tipo",
    "viagem.frete.item1.tarifa.quantidade",
    "viagem.frete.item1.valor",
    "viagem.parcela.qtde",
    "viagem.parcela1.data",
    "viagem.parcela1.efetivacao.tipo",
    "viagem.parcela1.favorecido.id",
    "viagem.parcela1.numero.cliente",
    "viagem.parcela1.status.id",
    "viagem.parcela1.tipo",
    "viagem.parcela1.valor",
    "viagem.carga.valorunitario",
    "viagem.diferencafrete.credito",
    "viagem.diferencafrete.debito",
    "viagem.diferencafrete.tarifamotorista",
    "viagem.comprovacao.observacao",
    "viagem.frete.item2.tipo",
    "viagem.frete.item2.tarifa.quantidade",
    "viagem.frete.item2.valor",
    "viagem.documento1.pessoafiscal2.tipo",
    "viagem.documento1.pessoafiscal2.documento.tipo",
    "viagem.documento1.pessoafiscal2.documento.numero",
    "viagem.documento1.pessoafiscal2.nome",
    "viagem.documento1.pessoafiscal2.endereco.logradouro",
    "viagem.documento1.pessoafiscal2.endereco.numero",
    "viagem.documento1.pessoafiscal2.endereco.complemento",
    "viagem.documento1.pessoafiscal2.endereco.bairro",
    "viagem.documento1.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento1.pessoafiscal2.endereco.cep",
    "viagem.parcela1.subtipo",
    "viagem.parcela2.data",
    "viagem.parcela2.efetivacao.tipo",
    "viagem.parcela2.favorecido.id",
    "viagem.parcela2.numero.cliente",
    "viagem.parcela2.status.id",
    "viagem.parcela2.tipo",
    "viagem.parcela2.valor",
    "viagem.parcela2.subtipo",
    "viagem.pedagio.tag.emissor.id",
    "viagem.veiculo.altodesempenho.indicador",
    "viagem.carga.destinacaocomercial.indicador",
    "viagem.retorno.frete.indicador",
    "viagem.retorno.cep",
    "viagem.retorno.distancia.km",
    "viagem.ciot.emissor.cliente.documento.tipo",
    "viagem.ciot.emissor.cliente.documento.numero",
    "viagem.ciot.emissor.cliente.nome",
    "viagem.ciot.emissor.cliente.rntrc",
    "viagem.contratacao.tipo",
    "viagem.pedagio.roteirizar.tipo",
    "viagem.id",
    "viagem.antt.ciot.numero",
    "viagem.antt.cancelamento.motivo",
    "viagem.frete.item%s.tipo",
    "viagem.frete.item%s.valor",
};

QString TReturnPamCard::toString() const {
    QString s;
    for (const TRecResposta &r : FArrayReturn)
        s += QLatin1Char('\r') + r.codigo + QStringLiteral(" - ") + r.valor;
    return s;
}

QString TReturnPamCard::status(TContext context) {
    return context == TContext::cFinCard ? QStringLiteral("viagem.cartao.status.descricao") : QString();
}

QString TReturnPamCard::TrocaVirgPPto(const QString &Valor) {
    QString s = Valor;
    for (QChar &c : s) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return s;
}

TTComunicacaoPamCard::TTComunicacaoPamCard(const QUrl &endpoint)
    : TTComunicacaoPamCard(endpoint, soap::ClientOptions{integracoes::OpcoesHttp()}) {}

TTComunicacaoPamCard::TTComunicacaoPamCard(const QUrl &endpoint, soap::ClientOptions options)
    : endpoint_(endpoint), options_(std::move(options)) {}

QString TTComunicacaoPamCard::contextTitle(TContext context) {
    switch (context) {
    case TContext::cFinCard:
        return QStringLiteral("FindCard");
    case TContext::cFindFavored:
        return QStringLiteral("FindFavored");
    case TContext::cFindRNTRC:
        return QStringLiteral("FindRNTRC");
    case TContext::cFindFleet:
        return QStringLiteral("FindFleet");
    case TContext::cInsertCardFreight:
        return QStringLiteral("InsertCardFreight");
    case TContext::cInsertFreightContract:
        return QStringLiteral("InsertFreightContract");
    case TContext::cCancelTrip:
        return QStringLiteral("CancelTrip");
    case TContext::cCloseFreightContract:
        return QStringLiteral("CloseFreightContract");
    }
    return {};
}

QString TTComunicacaoPamCard::fieldsTitle(TFields field) {
    const int i = int(field);
    return i >= 0 && i < kTotalCampos ? QString::fromLatin1(kChavesCampos[i]) : QString();
}

AFields TTComunicacaoPamCard::getFields(TContext context) {
    if (context == TContext::cFinCard)
        return {fContratanteDocNum, fUnidadeDocTipo, fUnidadeDocNum, fCartaoNum};
    return {};
}

soap::Value TTComunicacaoPamCard::MontaRequisicao(TContext context, const ARFields &keys) {
    auto req = std::make_unique<soap::Record>(&requestTO);
    req->at(kContext) = soap::Value::Of(contextTitle(context));
    soap::Array campos;
    int item = 0;
    for (const RFields &p : keys) {
        QString chave = fieldsTitle(p.field);
        // each item's type comes before its value: the type opens the next item
        if (p.field == fFreteItemTipo) ++item;
        if (p.field == fFreteItemTipo || p.field == fFreteItemValor)
            chave.replace(QStringLiteral("%s"), QString::number(item));
        if (p.value.isEmpty()) continue;
        auto f = std::make_unique<soap::Record>(&fieldTO);
        f->at(kKey) = soap::Value::Of(chave);
        f->at(kValue) = soap::Value::Of(p.value);
        campos.items.push_back(soap::Value::OfRecord(std::move(f)));
    }
    if (!campos.items.empty()) req->at(kFields) = soap::Value::OfArray(std::move(campos));
    return soap::Value::OfRecord(std::move(req));
}

TReturnPamCard TTComunicacaoPamCard::getPamCard(TContext context, const ARFields &keys) {
    const std::unique_ptr<soap::Client> client = GetWSTransacional(endpoint_, options_);
    // the card's numbers are secrets of the call: no fault, status or
    // reader's text that echoes them leaves the client
    QStringList segredos;
    for (const RFields &p : keys)
        if (fieldsTitle(p.field).startsWith(QLatin1String("viagem.cartao.numero")) && !p.value.trimmed().isEmpty())
            segredos << p.value << p.value.trimmed();
    soap::CallResult r;
    try {
        r = client->Call(WSTransacional.operations[0], {MontaRequisicao(context, keys)});
    } catch (const soap::ESoapError &e) {
        if (segredos.isEmpty()) throw;
        soap::ESoapError m(e.kind(), net::Mascara(e.Message(), segredos));
        m.faultCode = net::Mascara(e.faultCode, segredos);
        m.faultString = net::Mascara(e.faultString, segredos);
        m.faultDetail = net::Mascara(e.faultDetail, segredos);
        m.httpStatus = e.httpStatus;
        m.line = e.line;
        m.column = e.column;
        m.path = e.path;
        throw m;
    }
    if (!segredos.isEmpty())
        if (soap::Array *a = r.result.array())
            for (soap::Value &v : a->items)
                if (soap::Record *f = v.record())
                    if (QString *t = std::get_if<QString>(&f->at(kValue).data)) *t = net::Mascara(*t, segredos);
    TReturnPamCard ret;
    if (const soap::Array *a = r.result.array()) {
        for (const soap::Value &v : a->items) {
            const soap::Record *f = v.record();
            if (!f) continue;
            const auto texto = [f](int i) {
                const QString *s = std::get_if<QString>(&f->at(i).data);
                return s ? *s : QString();
            };
            ret.FArrayReturn.push_back({texto(kKey), texto(kValue)});
        }
    }
    if (!ret.FArrayReturn.empty()) {
        bool ok = false;
        const QString primeiro = ret.FArrayReturn.front().valor.trimmed();
        ret.FCodigoResultado = primeiro.toInt(&ok);
        if (!ok)
            throw soap::ESoapError(
                soap::ESoapError::Kind::InvalidAnswer,
                QStringLiteral("O serviço do cartão frete respondeu a %1 com um código de resultado inválido "
                               "\"%2\".")
                    .arg(contextTitle(context), primeiro.left(40)));
    }
    return ret;
}

} // namespace pamcard
