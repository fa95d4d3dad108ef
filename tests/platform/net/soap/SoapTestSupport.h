// Filled values of the test contract shared by the runtime's tests.
#pragma once

#include "TestContract.h"

#include <memory>
#include <vector>

namespace tc {

inline soap::Value Str(const char *s) {
    return soap::Value::Of(QString::fromUtf8(s));
}
inline soap::Value Int(qint64 i) {
    return soap::Value::Of(i);
}
inline soap::Value Dec(const char *s) {
    return soap::Value::Of(*soap::Decimal::Parse(QString::fromUtf8(s)));
}
inline soap::Value Dt(const char *s) {
    return soap::Value::Of(*soap::DateTime::Parse(QString::fromUtf8(s)));
}

inline std::unique_ptr<soap::Record> NewItem(qint64 codigo, const char *nome) {
    auto r = std::make_unique<soap::Record>(&Item);
    r->at(I_Codigo) = Int(codigo);
    if (nome) r->at(I_Nome) = Str(nome);
    return r;
}

// A request with most members set and a few left as they start.
inline std::unique_ptr<soap::Record> FullPedido() {
    auto p = std::make_unique<soap::Record>(&Pedido);
    p->at(P_Numero) = Int(4294967296LL);
    p->at(P_Ativo) = soap::Value::Of(false);
    p->at(P_Criado) = Dt("2024-02-29T23:59:59.1234567-03:00");
    p->at(P_Cliente) = Str("Açúcar & Cia <Ltda>");
    soap::Array itens;
    itens.items.push_back(soap::Value::OfRecord(NewItem(1, "Primeiro")));
    auto segundo = NewItem(2, nullptr);
    segundo->at(I_Filho) = soap::Value::OfRecord(NewItem(21, "Neto"));
    itens.items.push_back(soap::Value::OfRecord(std::move(segundo)));
    p->at(P_Itens) = soap::Value::OfArray(std::move(itens));
    soap::Array codigos;
    codigos.items = {Int(0), Int(-2147483648LL), Int(2147483647)};
    p->at(P_Codigos) = soap::Value::OfArray(std::move(codigos));
    p->at(P_Principal) = soap::Value::OfRecord(NewItem(0, ""));
    p->at(P_Quantidade) = Int(-32768);
    p->at(P_Senha) = Str("s3nh@-secreta");
    p->at(P_Situacao) = Int(2);
    p->at(P_Taxa) = soap::Value::Of(1.0e-7);
    p->at(P_Nivel) = Int(255);
    p->at(P_Total) = Dec("-0.50");
    // Versao, Observacao, Ref, Vencimento: nillable, never set.
    p->at(P_Extra) = soap::Value::Of(soap::AnyType::String("livre"));
    p->at(P_Desconto) = soap::Value::Nil();
    // Marcado, Contador, Fator, Estado: left as they start.
    return p;
}

inline std::vector<soap::Value> EnviarParams(std::unique_ptr<soap::Record> pedido) {
    return {soap::Value::OfRecord(std::move(pedido)), soap::Value::Of(QByteArray("PDF\x00\x01\xff", 6)),
            Int(7), Str("tok-123")};
}

} // namespace tc
